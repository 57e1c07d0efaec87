// The page's reader of the search's trace and tallies, under Node's test
// runner: fed the texts of the site's own trace module, it must read exactly
// the search these tests make by their own reading of the puzzle, and refuse
// every way of spoiling those texts, naming the line.
//
// RIVER_CROSSING_MODULE=<site>/river-crossing.js
// RIVER_CROSSING_EXPECTED_SWEEP=<expected-sweep program> node --test trace_reader_test.js
"use strict";

const { describe, test, before } = require("node:test");
const assert = require("node:assert/strict");
const { runScripts, plain, expectedOutput, traceTexts, traceDump, crossed, loadsFor } = require("./unit");

const { get } = runScripts(["reader.js", "scene.js", "differences.js", "trace_reader.js"]);
const traceReader = get("river_trace_reader");
const reader = get("river_reader");

const TOTALS = { m: 3, c: 3 };
const LIMITS = [10, 11, 12, 13, 14];
// The loads in the order the program's search tries them.
const LOADS = [{ m: 2, c: 0 }, { m: 0, c: 2 }, { m: 1, c: 1 }, { m: 1, c: 0 }, { m: 0, c: 1 }];
const PROGRAM = { totals: TOTALS, loads: LOADS };

// The tests' own reading of the puzzle: a bank with missionaries on it must
// not have more cannibals; a load must all be on the bank where the boat is.
const outnumbered = (bank) => bank.m > 0 && bank.c > bank.m;
const sameState = (a, b) => a.left.m === b.left.m && a.left.c === b.left.c && a.boat === b.boat;
const key = (state) => `${state.left.m} ${state.left.c} ${state.boat}`;

// A depth-limited depth-first search written here from the puzzle, emitting
// the events the trace describes. `check` is "branch" (a state already on the
// branch is a repeat), "off" (no check) or "shared" (one list of the states
// seen, for every branch). `sweep.diagrams` numbers the goals across runs.
// Each event goes to `emit` as it is made: with no check the search is too
// big to hold. The puzzle is the program's unless another's totals and
// loads are given.
function search(limit, check, sweep, emit, puzzle = PROGRAM) {
    const seen = new Set();
    const start = { left: { ...puzzle.totals }, right: { m: 0, c: 0 }, boat: "left" };
    const visit = (state, depth, branch) => {
        emit({ kind: "call", depth, left: state.left, right: state.right });
        seen.add(key(state));
        if (depth > limit) {
            emit({ kind: "cut", depth });
        } else if (state.left.m + state.left.c === 0) {
            emit(depth === limit ? { kind: "goal", depth, diagram: ++sweep.diagrams } : { kind: "early", depth });
            if (depth === limit) {
                sweep.printed.push(branch.slice(1).map((step) => step.load));
            }
        } else {
            for (const load of puzzle.loads) {
                const from = state.boat === "left" ? state.left : state.right;
                const next = crossed(state, load);
                const repeat = branch.findIndex((step) => sameState(step.state, next));
                let verdict = { reason: "admitted" };
                if (load.m > from.m || load.c > from.c) {
                    verdict = { reason: "absent" };
                } else if (check === "branch" && repeat >= 0) {
                    verdict = { reason: "repeat", crossing: repeat };
                } else if (check === "shared" && seen.has(key(next))) {
                    verdict = { reason: "seen" };
                } else if (outnumbered(next.left)) {
                    verdict = { reason: "unsafe", side: "left", bank: next.left };
                } else if (outnumbered(next.right)) {
                    verdict = { reason: "unsafe", side: "right", bank: next.right };
                }
                emit({ kind: "load", depth, load, verdict });
                if (verdict.reason === "admitted") {
                    visit(next, depth + 1, [...branch, { state: next, load }]);
                }
            }
        }
        emit({ kind: "back", depth });
    };
    visit(start, 0, [{ state: start, load: null }]);
}

// The tests' own tally of a search, in the tally's terms: `count` takes its
// events one by one, `tally` gives the figures.
function tallier(limit, check) {
    const figures = { limit, check, calls: [],
        verdicts: { absent: 0, repeat: 0, seen: 0, unsafe_left: 0, unsafe_right: 0, admitted: 0 }, cuts: 0, early: 0 };
    const count = (event) => {
        if (event.kind === "call") {
            figures.calls[event.depth] = (figures.calls[event.depth] || 0) + 1;
        } else if (event.kind === "load") {
            const verdict = event.verdict;
            figures.verdicts[verdict.reason === "unsafe" ? `unsafe_${verdict.side}` : verdict.reason] += 1;
        } else if (event.kind === "cut") {
            figures.cuts += 1;
        } else if (event.kind === "early") {
            figures.early += 1;
        }
    };
    return { count, tally: (printed) => ({ ...figures, printed }) };
}

function tallyOf(limit, check, events, printed) {
    const own = tallier(limit, check);
    events.forEach(own.count);
    return own.tally(printed);
}

// The sweep of searches these tests expect with the program's own check.
function expectedSearches() {
    const sweep = { diagrams: 0, printed: [] };
    return LIMITS.map((limit) => {
        const events = [];
        search(limit, "branch", sweep, (event) => events.push(event));
        return { limit, check: "branch", events };
    });
}

// The tallies these tests expect for one check: each limit's figures and the
// loads of the goals it prints.
function expectedTallies(check) {
    const sweep = { diagrams: 0, printed: [] };
    return LIMITS.map((limit) => {
        sweep.printed = [];
        const own = tallier(limit, check);
        search(limit, check, sweep, own.count);
        return own.tally(sweep.printed);
    });
}

let texts = null;
const expected = expectedSearches();
before(async () => {
    texts = await traceTexts();
});

// The searches at limits `first` to `last` with one check, one text, its
// goals numbered from 1 across them, as these tests' own search makes them.
function expectedRange(first, last, check, puzzle = PROGRAM) {
    const sweep = { diagrams: 0, printed: [] };
    const searches = [];
    for (let limit = first; limit <= last; ++limit) {
        const events = [];
        search(limit, check, sweep, (event) => events.push(event), puzzle);
        searches.push({ limit, check, events });
    }
    return searches;
}

// The loads of each solution the program prints, read by the page's reader
// from the program's own output.
function printedSolutionsLoads() {
    const read = plain(reader.read_output(expectedOutput()));
    return read.solutions.map((solution) => solution.states.slice(1).map((state, k) => {
        const before = solution.states[k];
        const from = state.boat === "right" ? before.left : before.right;
        const to = state.boat === "right" ? state.left : state.right;
        return { m: from.m - to.m, c: from.c - to.c };
    }));
}

describe("the reader reads the search's own trace", () => {
    test("every search of the sweep is the one these tests make by the puzzle's rules", () => {
        const read = plain(traceReader.read_trace(texts.trace));
        assert.equal(read.length, LIMITS.length);
        read.forEach((searchRead, s) => {
            assert.equal(searchRead.limit, LIMITS[s]);
            assert.equal(searchRead.check, "branch");
            assert.equal(searchRead.events.length, expected[s].events.length, `limit ${LIMITS[s]}: the number of events`);
            searchRead.events.forEach((event, k) => {
                assert.deepEqual(event, expected[s].events[k], `limit ${LIMITS[s]}, event ${k}`);
            });
        });
    });

    test("each search: 30 calls, 1,3,2,4,2,2,2,2,2,2,4,4 a depth, 130 loads of which 90 judged", () => {
        for (const searchRead of plain(traceReader.read_trace(texts.trace))) {
            const calls = searchRead.events.filter((event) => event.kind === "call");
            const perDepth = Array.from({ length: 12 }, (_, d) => calls.filter((event) => event.depth === d).length);
            assert.deepEqual(perDepth, [1, 3, 2, 4, 2, 2, 2, 2, 2, 2, 4, 4]);
            assert.equal(calls.length, 30);
            const loads = searchRead.events.filter((event) => event.kind === "load");
            assert.equal(loads.length, 130);
            assert.equal(loads.filter((event) => event.verdict.reason !== "absent").length, 90);
        }
    });

    test("the goals at limit 11 are the program's four printed solutions, in order", () => {
        const [, eleven] = plain(traceReader.read_trace(texts.trace));
        const branch = [];
        const found = [];
        for (const event of eleven.events) {
            if (event.kind === "load" && event.verdict.reason === "admitted") {
                branch.push({ m: event.load.m, c: event.load.c });
            } else if (event.kind === "goal") {
                found.push({ diagram: event.diagram, loads: [...branch] });
            } else if (event.kind === "back") {
                branch.pop();
            }
        }
        const solutions = printedSolutionsLoads();
        assert.equal(solutions.length, 4);
        assert.deepEqual(found, solutions.map((loads, s) => ({ diagram: s + 1, loads })));
    });

    test("only limit 11 prints: cuts at 10, early goals at 12 to 14, each on the four branches", () => {
        const stops = plain(traceReader.read_trace(texts.trace)).map((searchRead) =>
            searchRead.events.filter((event) => ["cut", "goal", "early"].includes(event.kind)).map((event) => event.kind));
        assert.deepEqual(stops, LIMITS.map((limit) => Array(4).fill(limit === 10 ? "cut" : limit === 11 ? "goal" : "early")));
    });
});

describe("the reader reads the search's tallies, for each repeat check", () => {
    for (const check of ["branch", "off", "shared"]) {
        test(`${check}: every limit's figures as these tests' own search of that check makes them`, () => {
            assert.deepEqual(plain(traceReader.read_tally(texts.tallies[check])), plain(expectedTallies(check)));
        });
    }

    test("the program's own check: the tallies agree with its trace", () => {
        const read = plain(traceReader.read_tally(texts.tallies.branch));
        read.forEach((entry, s) => {
            assert.deepEqual(entry, plain(tallyOf(LIMITS[s], "branch", traceReader.read_trace(texts.trace)[s].events,
                entry.printed)));
        });
        assert.deepEqual(read[1].printed, printedSolutionsLoads());
    });

    test("no repeat check: the four at 11 again, 56 of 13 crossings, none of an even number", () => {
        const read = plain(traceReader.read_tally(texts.tallies.off));
        assert.deepEqual(read.map((entry) => entry.printed.length), [0, 4, 0, 56, 0]);
        assert.deepEqual(read[1].printed, printedSolutionsLoads());
        // Each crossing moves the boat, so everyone is across, with the boat on
        // the right, only after an odd number of them.
        assert.deepEqual(read.map((entry) => entry.early), [0, 0, 4, 4, 60]);
        for (const loads of read[3].printed) {
            let state = { left: { ...TOTALS }, right: { m: 0, c: 0 }, boat: "left" };
            for (const load of loads) {
                const from = state.boat === "left" ? state.left : state.right;
                assert.ok(load.m <= from.m && load.c <= from.c, "a load not on the bank");
                state = crossed(state, load);
                assert.ok(!outnumbered(state.left) && !outnumbered(state.right), "an unsafe state");
            }
            assert.deepEqual(state.right, TOTALS);
        }
        assert.equal(new Set(read[3].printed.map((loads) => JSON.stringify(loads))).size, 56);
        assert.ok(read.every((entry, s) => s === 0 || entry.calls.reduce((a, b) => a + b) > read[s - 1].calls.reduce((a, b) => a + b)));
    });

    test("one shared list: 15 calls at every limit, solution (01) alone printed, at 11", () => {
        const read = plain(traceReader.read_tally(texts.tallies.shared));
        assert.deepEqual(read.map((entry) => entry.calls.reduce((a, b) => a + b)), [15, 15, 15, 15, 15]);
        assert.deepEqual(read.map((entry) => entry.printed), [[], [printedSolutionsLoads()[0]], [], [], []]);
        assert.ok(read.every((entry) => entry.verdicts.repeat === 0 && entry.verdicts.seen > 0));
    });
});

describe("the reader reads the searches at any limits, with any repeat check", () => {
    const CHECKS = { branch: 0, off: 1, shared: 2 };
    test("limits 0 to 15 with the program's check and with one shared list, 0 to 5 with none: the tests' own searches", () => {
        for (const [check, last] of [["branch", 15], ["shared", 15], ["off", 5]]) {
            const read = plain(traceReader.read_searches(texts.searches(0, last, CHECKS[check]), 0, last, check));
            const own = expectedRange(0, last, check);
            assert.equal(read.length, own.length, check);
            read.forEach((searchRead, s) => assert.deepEqual(searchRead, own[s], `${check}, limit ${s}`));
        }
    });

    test("below 11 the limit cuts ordinary branches: limit 3 cuts the calls at depth 4, and none reaches the goal", () => {
        const [three] = plain(traceReader.read_searches(texts.searches(3, 3, 0), 3, 3, "branch"));
        const cuts = three.events.filter((event) => event.kind === "cut");
        assert.deepEqual(cuts.map((event) => event.depth), [4, 4]);
        assert.ok(!three.events.some((event) => ["goal", "early"].includes(event.kind)));
    });

    test("each text numbers its goals from 1, whatever the module has printed before", () => {
        const again = plain(traceReader.read_searches(texts.searches(11, 11, 0), 11, 11, "branch"));
        const goals = again[0].events.filter((event) => event.kind === "goal").map((event) => event.diagram);
        assert.deepEqual(goals, [1, 2, 3, 4]);
    });

    test("the tallies of any limits: no check from 6 to 9, as the tests' own search counts them", () => {
        const read = plain(traceReader.read_tallies(texts.tallies_of(6, 9, CHECKS.off), 6, 9));
        const own = [6, 7, 8, 9].map((limit) => {
            const counted = tallier(limit, "off");
            search(limit, "off", { diagrams: 0, printed: [] }, counted.count);
            return counted.tally([]);
        });
        assert.deepEqual(read, plain(own));
    });

    test("refused: a verdict the check does not give, a search of another check, another range, an unknown check", () => {
        const branch = texts.searches(0, 3, 0);
        const shared = texts.searches(0, 3, 2);
        const firstRepeat = lineOf(branch.split("\n"), / repeat /);
        const seenLines = shared.split("\n");
        const firstSeen = lineOf(seenLines, / seen$/);
        const swap = (text, number, from, to) => {
            const lines = text.split("\n");
            lines[number - 1] = lines[number - 1].replace(from, to);
            return lines.join("\n");
        };
        assertRefused((text) => traceReader.read_searches(text, 0, 3, "branch"),
            swap(branch, firstRepeat, / repeat \d+$/, " seen"), "trace", firstRepeat, "only the shared list finds states seen before");
        assertRefused((text) => traceReader.read_searches(text, 0, 3, "shared"),
            swap(shared, firstSeen, / seen$/, " repeat 0"), "trace", firstSeen, "only the program's own check finds repeats");
        assertRefused((text) => traceReader.read_searches(text, 0, 3, "shared"), branch, "trace", 1,
            "must begin with \"search 0 shared\"");
        assertRefused((text) => traceReader.read_searches(text, 1, 4, "branch"), branch, "trace", 1,
            "must begin with \"search 1 branch\"");
        assertRefused((text) => traceReader.read_searches(text, 0, 2, "branch"), branch,
            "trace", lineOf(branch.split("\n"), /^search 3 /), "the searches are over after \"end 2\"");
        assert.throws(() => traceReader.read_searches(branch, 0, 3, "none"), { name: "RangeError", message: "no repeat check is called \"none\"" });
    });
});

// Other puzzles of the family: four of each with a boat for three, first
// across at 9 crossings, and with a boat for two, which no limit brings
// across and whose search ends every branch by limit 6.
const PUZZLES = [{ m: 4, c: 4, boat: 3, last: 9 }, { m: 4, c: 4, boat: 2, last: 6 }];
const pairs = (loads) => loads.map(({ m, c }) => [m, c]);
const named = (p) => `${p.m} + ${p.c}, a boat for ${p.boat}`;

describe("the reader reads another puzzle by its own totals and loads", () => {
    for (const p of PUZZLES) {
        const own = { totals: { m: p.m, c: p.c }, loads: loadsFor(p.boat) };
        const reading = { totals: own.totals, loads: pairs(own.loads) };
        test(`${named(p)}: its loads, and its searches from limit 0 to ${p.last}, as the tests' own search makes them`, () => {
            assert.deepEqual(plain(traceReader.read_loads(texts.loads(p.boat))), reading.loads);
            const read = plain(traceReader.read_searches(texts.puzzle_searches(p, 0, p.last, 0), 0, p.last, "branch", reading));
            const expectedSearches = expectedRange(0, p.last, "branch", own);
            assert.equal(read.length, expectedSearches.length);
            read.forEach((searchRead, s) => assert.deepEqual(searchRead, expectedSearches[s], `limit ${s}`));
            // The last search's loads, in turn, are the items of the tests' own dump of it.
            const loadsRead = read[p.last].events.filter((event) => event.kind === "load")
                .map((event) => [event.load, event.verdict.reason === "admitted" ? "state" : "refused"]);
            assert.deepEqual(loadsRead, traceDump(p.last, "branch", p).slice(1).map((item) => [item.load, item.kind]));
        });

        test(`${named(p)}: its tallies from limit 0 to ${p.last}, with each check, as the tests' own search counts them`, () => {
            for (const [check, number] of [["branch", 0], ["off", 1], ["shared", 2]]) {
                const last = check === "off" ? 4 : p.last;
                const read = plain(traceReader.read_tallies(texts.puzzle_tallies(p, 0, last, number), 0, last, reading));
                const sweep = { diagrams: 0, printed: [] };
                const owns = [];
                for (let limit = 0; limit <= last; ++limit) {
                    sweep.printed = [];
                    const counted = tallier(limit, check);
                    search(limit, check, sweep, counted.count, own);
                    owns.push(counted.tally(sweep.printed));
                }
                assert.deepEqual(read, plain(owns), check);
            }
        });
    }

    test("refused: a puzzle's texts read as another's, by its totals, its loads or the people its boat holds", () => {
        const [three, two] = PUZZLES;
        const reading = (p, boat = p.boat) => ({ totals: { m: p.m, c: p.c }, loads: pairs(loadsFor(boat)) });
        const trace = texts.puzzle_searches(three, 0, 3, 0);
        const read = (text, puzzle) => traceReader.read_searches(text, 0, 3, "branch", puzzle);
        assertRefused((text) => read(text), trace, "trace", 2, "must add up to 3 missionaries and 3 cannibals");
        assertRefused((text) => read(text, reading(three, 2)), trace, "trace", 3, "load 1 of a call must be 2 missionaries and 0 cannibals");
        assertRefused((text) => read(text, reading(three)), texts.searches(0, 3, 0), "trace", 2, "must add up to 4 missionaries and 4 cannibals");
        assertRefused((text) => read(text, reading(three)), texts.puzzle_searches(two, 0, 3, 0), "trace", 3,
            "load 1 of a call must be 3 missionaries and 0 cannibals");
        const tally = texts.puzzle_tallies(three, 0, 0, 0);
        assertRefused((text) => traceReader.read_tallies(text, 0, 0), tally, "tally", lineOf(tally.split("\n"), /^end 0$/),
            "each call that does not stop must try 5 loads");
        const printed = texts.puzzle_tallies(three, 9, 9, 0).split("\n");
        const first = lineOf(printed, /^printed 0 3 /);
        printed[first - 1] = printed[first - 1].replace("printed 0 3 ", "printed 1 3 ");
        assertRefused((text) => traceReader.read_tallies(text, 9, 9, reading(three)), printed.join("\n"), "tally", first,
            "a printed goal is 9 loads, each of one to 3 people");
    });

    test("the loads of a boat: refused unless each is some people, none twice, on one line", () => {
        const cases = [
            ["", 1, "the list of loads is empty"],
            ["loads\n", 1, "a count of missionaries and of cannibals"],
            ["loads 1\n", 1, "a count of missionaries and of cannibals"],
            ["load 1 0\n", 1, "a count of missionaries and of cannibals"],
            ["loads 1 0 0 0\n", 1, "none twice"],
            ["loads 1 0 0 1 1 0\n", 1, "none twice"],
            ["loads 1 0 0 x\n", 1, "a count of missionaries and of cannibals"],
            ["loads 1 0\nloads 0 1\n", 2, "the loads are one line"],
            ["loads 1 0", 1, "every line must end with a newline"],
        ];
        for (const [text, lineNumber, words] of cases) {
            assertRefused(traceReader.read_loads, text, "list of loads", lineNumber, words);
        }
        assert.deepEqual(plain(traceReader.read_loads(texts.loads(2))), pairs(LOADS));
    });
});

describe("the reader reads what a search cost in the textbook's terms", () => {
    const line = (fields, result = "solution 11") => `costs generated ${fields[0]} expanded ${fields[1]} tested ${fields[2]} ` +
        `cycles ${fields[3]} cutoffs ${fields[4]} frontier ${fields[5]} deepest ${fields[6]} passes ${fields[7]} result ${result}\n`;
    test("each figure by its name, the calls the nodes generated less the cycles, and the result", () => {
        assert.deepEqual(plain(traceReader.read_textbook_costs(line([293, 134, 161, 132, 26, 10, 11, 12]))), {
            generated: 293, expanded: 134, tested: 161, cycles: 132, cutoffs: 26, frontier: 10, deepest: 11, passes: 12,
            calls: 161, result: "solution", length: 11,
        });
        const cut = plain(traceReader.read_textbook_costs(line([1, 0, 1, 0, 1, 0, 0, 1], "cutoff -1")));
        assert.deepEqual([cut.generated, cut.calls, cut.result, cut.length], [1, 1, "cutoff", -1]);
        assert.equal(plain(traceReader.read_textbook_costs(line([41, 20, 20, 21, 0, 8, 7, 1], "failure -1"))).result, "failure");
    });

    test("the module's lines for three of each with a boat of two, read whole", () => {
        const three = { m: 3, c: 3, boat: 2 };
        for (const [edition, limit] of [[0, 0], [3, 0], [4, 0], [4, 10], [3, -1], [4, -1], [0, -1]]) {
            const read = plain(traceReader.read_textbook_costs(texts.textbook_costs(three, edition, limit)));
            assert.equal(read.calls, read.generated - read.cycles, `edition ${edition}, limit ${limit}`);
        }
        // The independent search: limit 0 is one node in the 3rd
        // edition's form, four in the 4th's; deepening 161 calls in the 3rd's.
        assert.equal(traceReader.read_textbook_costs(texts.textbook_costs(three, 3, 0)).generated, 1);
        assert.equal(traceReader.read_textbook_costs(texts.textbook_costs(three, 4, 0)).generated, 4);
        assert.equal(traceReader.read_textbook_costs(texts.textbook_costs(three, 3, -1)).calls, 161);
    });

    test("refused: another shape, a name out of place, a result it cannot be, more cycles than nodes, no pass, more lines", () => {
        const good = line([4, 1, 4, 0, 3, 3, 1, 1], "cutoff -1");
        const cases = [
            ["", 1, "the line of costs is empty"],
            [good.replace("costs ", "cost "), 1, "the costs are \"costs\""],
            [good.replace(" expanded 1", " expand 1"), 1, "\"expanded\" N"],
            [good.replace(" tested 4", ""), 1, "\"tested\" N"],
            [good.replace("frontier 3", "frontier -3"), 1, "\"frontier\" N"],
            [good.replace("frontier 3", "frontier 03"), 1, "\"frontier\" N"],
            [good.replace("result", "returns"), 1, "then \"result\" and R L"],
            [good.replace("cutoff -1", "goal -1"), 1, "solution, failure or cutoff"],
            [good.replace("cutoff -1", "cutoff 3"), 1, "no other result has any: -1"],
            [good.replace("cutoff -1", "solution -1"), 1, "a solution has its crossings"],
            [line([4, 1, 4, 5, 3, 3, 1, 1], "cutoff -1"), 1, "fewer nodes than it generates"],
            [line([4, 1, 4, 4, 3, 3, 1, 1], "cutoff -1"), 1, "fewer nodes than it generates"],
            [good.replace(" result", " 7 result"), 1, "then \"result\" and R L"],
            [line([4, 1, 4, 0, 3, 3, 1, 0], "cutoff -1"), 1, "at least one pass"],
            [good + good, 2, "the costs are one line"],
            [good.slice(0, -1), 1, "every line must end with a newline"],
        ];
        for (const [text, lineNumber, words] of cases) {
            assertRefused(traceReader.read_textbook_costs, text, "line of costs", lineNumber, words);
        }
        assertRefused(traceReader.read_textbook_costs, good.replace("costs ", ""), "line of costs", 1, "the costs are \"costs\" " +
            "and \"generated\" N, \"expanded\" N, \"tested\" N, \"cycles\" N, \"cutoffs\" N, \"frontier\" N, \"deepest\" N, " +
            "\"passes\" N, then \"result\" and R L.");
        // Three nodes, two of them cycles: the least a search can hold.
        assert.equal(traceReader.read_textbook_costs(line([3, 1, 1, 2, 0, 2, 1, 1], "failure -1")).calls, 1);
    });
});

// Where things are in the real trace, found by their text rather than by
// number, so that a spoiling names the line it changed.
function lineOf(lines, pattern, from = 0) {
    const index = lines.findIndex((line, i) => i >= from && pattern.test(line));
    assert.ok(index >= 0, `no line matches ${pattern}`);
    return index + 1;
}

// Replaces line `number` (from 1), or edits it by replacing `from` with `to`.
const put = (number, text) => (lines) => { lines[number - 1] = text; };
const edit = (number, from, to) => (lines) => {
    assert.ok(lines[number - 1].includes(from), `line ${number} has no ${JSON.stringify(from)}`);
    lines[number - 1] = lines[number - 1].replace(from, to);
};
const remove = (number) => (lines) => { lines.splice(number - 1, 1); };
const insert = (number, text) => (lines) => { lines.splice(number - 1, 0, text); };
const duplicate = (number) => (lines) => { lines.splice(number, 0, lines[number - 1]); };

// Each spoiling of the real trace: what it does, the line the reader must
// name, and words the reason must hold.
function traceSpoilings(lines) {
    const firstLoad = lineOf(lines, /^load 0 2 0 /);
    const firstAdmitted = lineOf(lines, / admitted$/);
    const firstBack = lineOf(lines, /^back /);
    const eleven = lineOf(lines, /^search 11 /);
    const twelve = lineOf(lines, /^search 12 /);
    const firstCut = lineOf(lines, /^cut /);
    const firstGoal = lineOf(lines, /^goal /);
    const secondGoal = lineOf(lines, /^goal /, firstGoal);
    const firstEarly = lineOf(lines, /^early /);
    const firstRepeat = lineOf(lines, / repeat 0$/);
    const firstUnsafe = lineOf(lines, / unsafe left 1 3$/);
    const endTen = lineOf(lines, /^end 10$/);
    // A back whose call tried its loads, the last of them refused.
    const backAfterRefusal = lineOf(lines, /^back /, lines.findIndex((line, i) =>
        /^load .* (absent|repeat|unsafe)/.test(line) && /^back /.test(lines[i + 1])));
    const last = lines.length;
    return [
        ["a verdict the search never gives", edit(firstLoad, "unsafe left 1 3", "sideways"), firstLoad, "verdict must be"],
        ["an event the search never writes", put(firstLoad, "jump 0"), firstLoad, "an event must be"],
        ["a call removed", remove(firstAdmitted + 1), firstAdmitted + 1, "must be followed by the call"],
        ["a load tried twice", duplicate(firstLoad), firstLoad + 1, "load 2 of a call"],
        ["a load removed before a back", remove(backAfterRefusal - 1), backAfterRefusal - 1, "has not tried all its loads"],
        ["a back duplicated", duplicate(firstBack), firstBack + 1, "open call is at depth"],
        ["an extra space between fields", edit(2, "call 0 ", "call 0  "), 2, "five counts"],
        ["a space at the end of a line", edit(firstLoad, "1 3", "1 3 "), firstLoad, "left or right, and its"],
        ["a space at the start of a line", edit(firstLoad, "load", " load"), firstLoad, "an event must be"],
        ["a depth with a leading zero", edit(firstAdmitted + 1, "call 1 ", "call 01 "), firstAdmitted + 1, "five counts"],
        ["a count that is not a number", edit(2, "3 3 0 0", "3 3 0 x"), 2, "five counts"],
        ["a call at the wrong depth", edit(firstAdmitted + 1, "call 1 ", "call 2 "), firstAdmitted + 1, "must be at depth 1"],
        ["a load at the wrong depth", edit(firstAdmitted + 2, "load 1 ", "load 2 "), firstAdmitted + 2, "open call is at depth 1"],
        ["a state after an admitted load that the load does not make", put(firstAdmitted + 1, "call 1 3 2 0 1"), firstAdmitted + 1,
            "the banks must be those the load"],
        ["banks that do not add up to everyone", put(firstAdmitted + 1, "call 1 3 1 0 1"), firstAdmitted + 1, "must add up"],
        ["a first call without everyone on the left", put(2, "call 0 2 2 1 1"), 2, "everyone on the left bank"],
        ["a load of three", edit(firstLoad, "load 0 2 0", "load 0 2 1"), firstLoad, "load 1 of a call must be"],
        ["a repeat of a crossing not yet made", edit(firstRepeat, "repeat 0", "repeat 2"), firstRepeat, "can only repeat"],
        ["a repeat without its crossing", edit(firstRepeat, " repeat 0", " repeat"), firstRepeat, "the crossing it repeats"],
        ["an unsafe bank of the middle", edit(firstUnsafe, "left", "middle"), firstUnsafe, "left or right"],
        ["an unsafe bank where nobody is outnumbered", edit(firstUnsafe, "1 3", "3 1"), firstUnsafe, "outnumbered"],
        ["a back of the wrong depth", edit(firstBack, /\d+$/.exec(lines[firstBack - 1])[0], "1"), firstBack, "open call is at depth"],
        ["a goal not at the limit", put(firstCut, "goal 11 1"), firstCut, "so it must be cut"],
        ["a goal below the limit", put(firstEarly, "goal 11 5"), firstEarly, "a goal must be at the limit"],
        ["a goal where people are still on the left", insert(firstAdmitted + 2, "goal 1 1"), firstAdmitted + 2,
            "must come right after its call"],
        ["an early goal at the limit", put(firstGoal, "early 11"), firstGoal, "is a goal, not an early one"],
        ["diagrams numbered out of order", edit(secondGoal, "goal 11 2", "goal 11 3"), secondGoal, "diagram 2 was expected"],
        ["the first diagram numbered 0", edit(firstGoal, "goal 11 1", "goal 11 0"), firstGoal, "diagram 1 was expected"],
        ["a cut at the limit", put(firstGoal, "cut 11"), firstGoal, "only a call past the limit"],
        ["a call past the limit that tries a load", insert(firstCut, "load 11 2 0 absent"), firstCut, "so it must be cut"],
        ["a load after a cut", insert(firstCut + 1, "load 11 2 0 absent"), firstCut + 1, "tries no loads"],
        ["searches out of order", edit(eleven, "11", "12"), eleven, "must begin with \"search 11 branch\""],
        ["a search of another check", edit(twelve, "branch", "off"), twelve, "must begin with \"search 12 branch\""],
        ["a search that does not end", remove(endTen), endTen, "must end with \"end 10\""],
        ["a search that ends at the wrong limit", put(endTen, "end 11"), endTen, "must end with \"end 10\""],
        ["a search that ends with a call open", insert(firstBack, "end 10"), firstBack, "cannot end while"],
        ["more after the last search", insert(last + 1, "more"), last + 1, "the searches are over"],
        ["a trace that stops after a whole line", (spoilt) => { spoilt.splice(500); }, 500, "the trace ends here"],
        ["a trace that stops before its last end", remove(last), last - 1, "the trace ends here, before \"end 14\""],
        ["a trace that stops after a search", (spoilt) => { spoilt.splice(endTen); }, endTen, "before the search at limit 11"],
    ];
}

// Holds an Unreadable to the line it must name and the words it must say.
function assertRefused(read, text, what, lineNumber, words) {
    assert.throws(() => read(text), (error) => {
        assert.ok(error instanceof traceReader.Unreadable, `not an Unreadable: ${error.stack}`);
        assert.equal(error.name, "Unreadable");
        const line = text.split("\n")[lineNumber - 1] ?? "";
        const opening = `The search's ${what} could not be read at line ${lineNumber}, ${JSON.stringify(line)}: `;
        assert.ok(error.message.startsWith(opening), `${error.message} does not begin ${opening}`);
        assert.ok(error.message.includes(words), `${error.message} does not say ${words}`);
        assert.ok(error.message.endsWith("."));
        return true;
    });
}

describe("the reader refuses a spoilt trace, naming the line", () => {
    test("the spoilings, each against the real trace", async (t) => {
        const lines = texts.trace.split("\n").slice(0, -1);
        for (const [name, spoil, lineNumber, words] of traceSpoilings(lines)) {
            await t.test(name, () => {
                const spoilt = [...lines];
                spoil(spoilt);
                const text = spoilt.join("\n") + "\n";
                assert.notEqual(text, texts.trace);
                assertRefused(traceReader.read_trace, text, "trace", lineNumber, words);
            });
        }
    });

    test("an empty trace", () => {
        assertRefused(traceReader.read_trace, "", "trace", 1, "the trace is empty");
    });

    test("a last line without its newline", () => {
        const cut = texts.trace.slice(0, -1);
        assertRefused(traceReader.read_trace, cut, "trace", cut.split("\n").length, "every line must end with a newline");
        const midLine = texts.trace.slice(0, texts.trace.indexOf("\n", 300) - 3);
        assertRefused(traceReader.read_trace, midLine, "trace", midLine.split("\n").length, "every line must end with a newline");
    });

    test("the whole message, for a verdict the search never gives", () => {
        const lines = texts.trace.split("\n");
        const number = lineOf(lines, /^load 3 2 0 /);
        lines[number - 1] = "load 3 2 0 sideways";
        assert.throws(() => traceReader.read_trace(lines.join("\n")), {
            name: "Unreadable",
            message: `The search's trace could not be read at line ${number}, "load 3 2 0 sideways": ` +
                "a load's verdict must be absent, repeat, seen, unsafe or admitted.",
        });
    });
});

describe("the reader refuses a spoilt tally, naming the line", () => {
    test("the spoilings, each against a real tally", async (t) => {
        const branch = texts.tallies.branch.split("\n").slice(0, -1);
        const off = texts.tallies.off.split("\n").slice(0, -1);
        const calls = lineOf(branch, /^calls /);
        const verdicts = lineOf(branch, /^verdicts /);
        const ends = lineOf(branch, /^ends /);
        const endTen = lineOf(branch, /^end 10$/);
        const printed = lineOf(branch, /^printed /);
        const endEleven = lineOf(branch, /^end 11$/);
        const secondTally = lineOf(branch, /^tally 11 /);
        const spoilings = [
            [branch, "a tally of no known check", edit(1, "branch", "both"), 1, "branch, off or shared"],
            [branch, "a later tally of another check", edit(secondTally, "branch", "off"), secondTally, "and its check, branch"],
            [branch, "a tally out of order", edit(secondTally, "11", "12"), secondTally, "\"tally 11\""],
            [branch, "calls without counts", put(calls, "calls"), calls, "a count for each depth"],
            [branch, "a call count with a leading zero", edit(calls, "calls 1 ", "calls 01 "), calls, "a count for each depth"],
            [branch, "a verdict missing", edit(verdicts, "verdicts 40 ", "verdicts "), verdicts, "six counts"],
            [branch, "an extra space in the ends", edit(ends, "ends ", "ends  "), ends, "cuts and early goals"],
            [branch, "one call too many at a depth", edit(calls, "calls 1 3 ", "calls 1 4 "), endTen, "do not agree"],
            [branch, "one admitted load too many", edit(verdicts, / \d+$/.exec(branch[verdicts - 1])[0], " 30"), endTen,
                "admitted load"],
            [branch, "a cut too many", edit(ends, "ends 4 0", "ends 5 0"), endTen, "the cuts must be"],
            [branch, "a repeat found by the shared list", edit(verdicts, "verdicts 40 27 0 ", "verdicts 40 0 27 "), endTen,
                "only the shared list"],
            [off, "a repeat found with no check", edit(lineOf(off, /^verdicts /), "verdicts 7995 0 ", "verdicts 7995 1 "),
                lineOf(off, /^end 10$/), "do not agree"],
            [branch, "a printed goal one load short", edit(printed, "printed 0 2 ", "printed "), printed, "11 loads"],
            [branch, "a printed load of nobody", edit(printed, "printed 0 2 ", "printed 0 0 "), printed, "one or two people"],
            [branch, "a printed goal removed", remove(printed), endEleven - 1, "do not agree"],
            [branch, "a tally without its end", remove(endTen), endTen, "must end with \"end 10\""],
            [branch, "more after the last tally", insert(branch.length + 1, "more"), branch.length + 1, "the tallies are over"],
            [branch, "a tally cut short", (lines) => { lines.splice(verdicts); }, verdicts, "before its \"ends\" line"],
        ];
        for (const [lines, name, spoil, lineNumber, words] of spoilings) {
            await t.test(name, () => {
                const spoilt = [...lines];
                spoil(spoilt);
                const text = spoilt.join("\n") + "\n";
                assert.notEqual(text, lines.join("\n") + "\n");
                assertRefused(traceReader.read_tally, text, "tally", lineNumber, words);
            });
        }
    });

    test("an empty tally, and one without its last newline", () => {
        assertRefused(traceReader.read_tally, "", "tally", 1, "the tally is empty");
        const cut = texts.tallies.shared.slice(0, -1);
        assertRefused(traceReader.read_tally, cut, "tally", cut.split("\n").length, "every line must end with a newline");
    });
});

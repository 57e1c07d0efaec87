// The search's story on its own, under Node's test runner: the tree grown
// from each search of the site's real trace, held to the tree these tests
// build from the same events by their own walk; the sentence of every step,
// against the wording written out here; and what each limit costs, against
// the tests' own counts.
//
// RIVER_CROSSING_MODULE=<site>/river-crossing.js node --test search_test.js
"use strict";

const { describe, test, before } = require("node:test");
const assert = require("node:assert/strict");
const { runScripts, plain, traceTexts, traceDump, crossed, loadsFor } = require("./unit");

const { get } = runScripts(["reader.js", "scene.js", "differences.js", "trace_reader.js", "search.js"]);
const traceReader = get("river_trace_reader");
const riverSearch = get("river_search");

const LIMITS = [10, 11, 12, 13, 14];

let texts = null;
let searches = null;
// Each check's searches from limit 0, as the view reads them: the
// program's and the shared list's to 15, none's to 5.
const CHECKS = { branch: 0, off: 1, shared: 2 };
const DRAWN = { branch: 15, shared: 15, off: 5 };
const ranges = {};
before(async () => {
    texts = await traceTexts();
    searches = traceReader.read_trace(texts.trace);
    for (const [check, last] of Object.entries(DRAWN)) {
        ranges[check] = traceReader.read_searches(texts.searches(0, last, CHECKS[check]), 0, last, check);
    }
});

const searchAt = (limit) => searches[LIMITS.indexOf(limit)];
const grownAt = (limit) => plain(riverSearch.grow(searchAt(limit)));

// The tests' own tree of one search: a walk of its events with a stack of the
// open calls. An admitted load's state is taken from the call line after it,
// as the C++ wrote it.
function ownTree(search) {
    const items = [];
    const steps = [];
    const open = [];
    // The open calls and how many loads each has tried.
    const frames = [];
    // How many states a shared list would hold: the start from the first
    // step, and each state a load is admitted to from that load's step.
    let listed = 0;
    const sameState = (a, b) => a.left.m === b.left.m && a.left.c === b.left.c && a.boat === b.boat;
    search.events.forEach((event, k) => {
        let id = null;
        if (event.kind === "call") {
            if (open.length === 0) {
                items.push({ id: 0, parent: -1, level: 1, kind: "start", load: null,
                    state: { left: event.left, right: event.right, boat: "left" }, verdict: null, repeats: null,
                    outcome: null, diagram: null, created: k });
            }
            id = open.length === 0 ? 0 : items.length - 1;
            listed += open.length === 0 ? 1 : 0;
            open.push(id);
            frames.push({ item: id, tried: 0 });
        } else if (event.kind === "load") {
            const parent = items[open[open.length - 1]];
            const admitted = event.verdict.reason === "admitted";
            listed += admitted ? 1 : 0;
            const next = search.events[k + 1];
            frames[frames.length - 1].tried += 1;
            const reached = crossed(parent.state, event.load);
            const first = items.find((other) => other.kind !== "refused" && sameState(other.state, reached));
            id = items.length;
            items.push({ id, parent: parent.id, level: parent.level + 1, kind: admitted ? "state" : "refused", load: event.load,
                state: admitted ? { left: next.left, right: next.right, boat: next.depth % 2 === 0 ? "left" : "right" } : parent.state,
                verdict: admitted ? null : event.verdict,
                repeats: event.verdict.reason === "repeat" ? open[event.verdict.crossing]
                    : event.verdict.reason === "seen" ? first.id : null,
                outcome: null, diagram: null, created: k });
        } else {
            id = open[open.length - 1];
            if (event.kind === "back") {
                // After the first call's back the search is over: the branch
                // is the start alone, where the search began.
                if (open.length > 1) {
                    open.pop();
                }
                frames.pop();
            } else {
                items[id].outcome = event.kind;
                items[id].diagram = event.kind === "goal" ? event.diagram : null;
            }
        }
        const branch = [...open];
        steps.push({ event, item: id, branch, frames: frames.map((frame) => ({ ...frame })),
            crossings: branch.slice(1).map((b) => ({ m: items[b].load.m, c: items[b].load.c, to: items[b].state.boat })), listed });
    });
    for (const item of items) {
        const siblings = items.filter((other) => other.parent === item.parent);
        item.posinset = item.parent < 0 ? 1 : siblings.indexOf(item) + 1;
        item.setsize = item.parent < 0 ? 1 : siblings.length;
    }
    return { items, steps };
}

describe("grow: the tree of each search, as the search made it", () => {
    test("items and steps are those of the tests' own walk of the events", () => {
        for (const limit of LIMITS) {
            const grown = grownAt(limit);
            const own = plain(ownTree(plain(searchAt(limit))));
            assert.equal(grown.limit, limit);
            assert.deepEqual(grown.totals, { m: 3, c: 3 });
            assert.equal(grown.items.length, own.items.length, `limit ${limit}: the number of items`);
            grown.items.forEach((item, i) => assert.deepEqual(item, own.items[i], `limit ${limit}, item ${i}`));
            assert.equal(grown.steps.length, own.steps.length, `limit ${limit}: the number of steps`);
            grown.steps.forEach((step, k) => assert.deepEqual(step, own.steps[k], `limit ${limit}, step ${k}`));
        }
    });

    test("one item for the start and one for each of the 130 loads; five children to each call that tried loads", () => {
        for (const limit of LIMITS) {
            const { items } = grownAt(limit);
            assert.equal(items.length, 131);
            assert.deepEqual(items.filter((item) => item.kind === "start").map((item) => item.id), [0]);
            assert.equal(items.filter((item) => item.kind === "state").length, 29);
            assert.ok(items.slice(1).every((item) => item.setsize === 5 && item.posinset >= 1 && item.posinset <= 5));
            for (const parent of items.filter((item) => item.kind !== "refused" && item.outcome === null)) {
                const children = items.filter((item) => item.parent === parent.id);
                assert.deepEqual(children.map((child) => child.posinset), [1, 2, 3, 4, 5]);
                assert.ok(children.every((child) => child.level === parent.level + 1));
            }
        }
    });

    test("a state item is where its load takes its parent's state; a refused one stays there", () => {
        for (const limit of LIMITS) {
            const { items } = grownAt(limit);
            for (const item of items.slice(1)) {
                const parent = items[item.parent];
                assert.deepEqual(item.state, item.kind === "state" ? crossed(parent.state, item.load) : parent.state);
            }
        }
    });

    test("each repeat points at the item on its branch with the very state it would make", () => {
        for (const limit of LIMITS) {
            const { items, steps } = grownAt(limit);
            const repeats = items.filter((item) => item.verdict && item.verdict.reason === "repeat");
            assert.equal(repeats.length, 27);
            for (const item of repeats) {
                const target = items[item.repeats];
                assert.deepEqual(target.state, crossed(items[item.parent].state, item.load), `item ${item.id}`);
                assert.equal(target.level, item.verdict.crossing + 1);
                assert.ok(steps[item.created].branch.includes(target.id));
            }
        }
    });

    test("the outcomes: cut at 10, goals (01) to (04) at 11, early goals above, all at depth 11", () => {
        const outcomes = LIMITS.map((limit) => grownAt(limit).items.filter((item) => item.outcome !== null)
            .map((item) => [item.level - 1, item.outcome, item.diagram]));
        assert.deepEqual(outcomes, LIMITS.map((limit) => [1, 2, 3, 4].map((n) =>
            [11, limit === 10 ? "cut" : limit === 11 ? "goal" : "early", limit === 11 ? n : null])));
    });

    test("each step's branch runs from the start down parent to child; items appear in the order of their steps", () => {
        for (const limit of LIMITS) {
            const { items, steps } = grownAt(limit);
            steps.forEach((step, k) => {
                assert.equal(step.branch[0], 0, `step ${k}`);
                step.branch.slice(1).forEach((id, i) => assert.equal(items[id].parent, step.branch[i], `step ${k}`));
                assert.equal(step.crossings.length, step.branch.length - 1);
                if (step.event.kind === "call" || step.event.kind === "load") {
                    const made = step.event.kind === "call" ? step.branch[step.branch.length - 1] : step.item;
                    assert.ok(items[made].created <= k);
                }
                if (step.event.kind === "call") {
                    assert.equal(step.item, step.branch[step.branch.length - 1]);
                    assert.equal(step.branch.length, step.event.depth + 1);
                }
            });
            items.forEach((item, i) => {
                assert.ok(i === 0 || item.created > items[i - 1].created, `item ${i} made out of turn`);
                assert.equal(steps[item.created].item, item.id);
            });
            // The call on an admitted load's state is the very next step, and
            // says the same item.
            for (const item of items.filter((other) => other.kind === "state")) {
                assert.deepEqual([steps[item.created + 1].event.kind, steps[item.created + 1].item], ["call", item.id]);
            }
        }
    });

    test("next_goal jumps from goal to goal, and finds none at the other limits", () => {
        const grown = plain(riverSearch.grow(searchAt(11)));
        const goals = grown.steps.flatMap((step, k) => (step.event.kind === "goal" ? [k] : []));
        assert.equal(goals.length, 4);
        const jumps = [];
        for (let k = riverSearch.next_goal(grown, -1); k >= 0; k = riverSearch.next_goal(grown, k)) {
            jumps.push(k);
        }
        assert.deepEqual(jumps, goals);
        assert.equal(riverSearch.next_goal(grown, goals[1] - 1), goals[1]);
        for (const limit of [10, 12, 13, 14]) {
            assert.equal(riverSearch.next_goal(riverSearch.grow(searchAt(limit)), -1), -1);
        }
    });
});

// The tests' own wording of one step, from the templates of the page: in a
// load of three or more, one of a kind is "a".
const NUMBERS = ["no", "one", "two", "three", "four", "five"];
const count = (n, one, many) => `${n} ${n === 1 ? one : many}`;
function bankWords(bank) {
    const parts = [bank.m > 0 ? count(bank.m, "missionary", "missionaries") : "", bank.c > 0 ? count(bank.c, "cannibal", "cannibals") : ""];
    return parts.filter((part) => part !== "").join(", ") || "nobody";
}
function loadWords(load) {
    const number = (n) => (n === 1 && load.m + load.c > 2 ? "a" : NUMBERS[n]);
    const words = [load.m > 0 ? `${number(load.m)} ${load.m === 1 ? "missionary" : "missionaries"}` : "",
        load.c > 0 ? `${number(load.c)} ${load.c === 1 ? "cannibal" : "cannibals"}` : ""].filter((part) => part !== "").join(" and ");
    return words[0].toUpperCase() + words.slice(1);
}
function ownSentence(limit, event, before = null, check = "branch") {
    const d = event.depth;
    const boat = d % 2 === 0 ? "left" : "right";
    const other = boat === "left" ? "right" : "left";
    const point = (i) => (i === 0 ? "the start" : `the state after crossing ${i}`);
    if (event.kind === "call") {
        return d === 0 ? `The search starts with everyone on the left bank, at a limit of ${count(limit, "crossing", "crossings")}.`
            : `After crossing ${d} the search looks from here: ${bankWords(event.left)} on the left bank, ` +
              `${bankWords(event.right)} on the right bank, the boat on the ${boat}.`;
    }
    if (event.kind === "load") {
        const verdict = event.verdict;
        const said = loadWords(event.load);
        const people = event.load.m + event.load.c;
        return {
            absent: () => `${said} cannot board: the ${boat} bank, where the boat lies, has not got them.`,
            repeat: () => `${said} rowing ${boat === "left" ? "across" : "back"} would repeat ${point(verdict.crossing)}, so the search does not go there.`,
            unsafe: () => `${said} rowing ${boat === "left" ? "across" : "back"} would leave ` +
                `${count(verdict.bank.m, "missionary", "missionaries")} outnumbered by ` +
                `${count(verdict.bank.c, "cannibal", "cannibals")} on the ${verdict.side} bank, so the search does not go there.`,
            admitted: () => `${said} ${people === 1 ? "rows" : "row"} to the ${other} bank: no rule is broken, so the search goes on from there.`,
        }[verdict.reason]();
    }
    return {
        cut: () => `Crossing ${d} is past the limit of ${limit}: the limit cuts this branch here, ` +
            (before.left.m + before.left.c === 0 ? "so the search never sees that everyone is across."
                : "though it might still have led somewhere."),
        goal: () => `Everyone is across after ${d} crossings, exactly the limit: ` + (check === "branch" ? "the program prints this"
            : "with this check the program would print it") + ` as diagram (${String(event.diagram).padStart(2, "0")}).`,
        early: () => `Everyone is across after ${d} crossings, but this pass prints only solutions of exactly ${limit} crossings.`,
        back: () => (d === 0 ? `The search at limit ${limit} is over.` : `Back to ${point(d - 1)}: the search tries the next load from there.`),
    }[event.kind]();
}

// Cases by kind: the first step of a search whose event is as described, and
// the sentence it must be, written out by hand.
const call = (depth, lm, lc) => (e) => e.kind === "call" && e.depth === depth && e.left.m === lm && e.left.c === lc;
const load = (depth, m, c, reason, extra = () => true) => (e) =>
    e.kind === "load" && e.depth === depth && e.load.m === m && e.load.c === c && e.verdict.reason === reason && extra(e.verdict);
const ended = (kind, depth) => (e) => e.kind === kind && e.depth === depth;
const sentenceCases = [
    ["the first call", 11, call(0, 3, 3), "The search starts with everyone on the left bank, at a limit of 11 crossings."],
    ["a call after crossing 1, one cannibal left, two across", 11, call(1, 3, 1),
        "After crossing 1 the search looks from here: 3 missionaries, 1 cannibal on the left bank, 2 cannibals on the right bank, the boat on the right."],
    ["a call after crossing 2, the boat back on the left", 11, call(2, 3, 2),
        "After crossing 2 the search looks from here: 3 missionaries, 2 cannibals on the left bank, 1 cannibal on the right bank, the boat on the left."],
    ["a call with nobody on the left", 11, call(11, 0, 0),
        "After crossing 11 the search looks from here: nobody on the left bank, 3 missionaries, 3 cannibals on the right bank, the boat on the right."],
    ["two missionaries not on the right bank", 11, load(1, 2, 0, "absent"),
        "Two missionaries cannot board: the right bank, where the boat lies, has not got them."],
    ["one missionary and one cannibal not there", 11, load(1, 1, 1, "absent"),
        "One missionary and one cannibal cannot board: the right bank, where the boat lies, has not got them."],
    ["one missionary not there", 11, load(1, 1, 0, "absent"),
        "One missionary cannot board: the right bank, where the boat lies, has not got them."],
    ["two cannibals not on the left bank", 11, load(10, 0, 2, "absent"),
        "Two cannibals cannot board: the left bank, where the boat lies, has not got them."],
    ["a repeat of the start", 11, load(1, 0, 2, "repeat", (v) => v.crossing === 0),
        "Two cannibals rowing back would repeat the start, so the search does not go there."],
    ["a repeat of crossing 2, rowing back", 11, load(3, 0, 2, "repeat", (v) => v.crossing === 2),
        "Two cannibals rowing back would repeat the state after crossing 2, so the search does not go there."],
    ["a repeat of crossing 9, rowing across", 11, load(10, 1, 0, "repeat", (v) => v.crossing === 9),
        "One missionary rowing across would repeat the state after crossing 9, so the search does not go there."],
    ["unsafe on the left, one missionary", 11, load(0, 2, 0, "unsafe"),
        "Two missionaries rowing across would leave 1 missionary outnumbered by 3 cannibals on the left bank, " +
        "so the search does not go there."],
    ["unsafe on the right, one missionary", 11, load(9, 2, 0, "unsafe", (v) => v.side === "right"),
        "Two missionaries rowing back would leave 1 missionary outnumbered by 2 cannibals on the right bank, " +
        "so the search does not go there."],
    ["unsafe on the right, two missionaries", 11, load(10, 0, 1, "unsafe", (v) => v.side === "right" && v.bank.m === 2),
        "One cannibal rowing across would leave 2 missionaries outnumbered by 3 cannibals on the right bank, " +
        "so the search does not go there."],
    ["two cannibals across", 11, load(0, 0, 2, "admitted"),
        "Two cannibals row to the right bank: no rule is broken, so the search goes on from there."],
    ["one cannibal back", 11, load(1, 0, 1, "admitted"),
        "One cannibal rows to the left bank: no rule is broken, so the search goes on from there."],
    ["one missionary and one cannibal back", 11, load(5, 1, 1, "admitted"),
        "One missionary and one cannibal row to the left bank: no rule is broken, so the search goes on from there."],
    ["two missionaries across", 11, load(4, 2, 0, "admitted"),
        "Two missionaries row to the right bank: no rule is broken, so the search goes on from there."],
    ["a cut", 10, ended("cut", 11),
        "Crossing 11 is past the limit of 10: the limit cuts this branch here, so the search never sees that everyone is across."],
    ["the first goal", 11, (e) => e.kind === "goal" && e.diagram === 1,
        "Everyone is across after 11 crossings, exactly the limit: the program prints this as diagram (01)."],
    ["the fourth goal", 11, (e) => e.kind === "goal" && e.diagram === 4,
        "Everyone is across after 11 crossings, exactly the limit: the program prints this as diagram (04)."],
    ["an early goal", 13, ended("early", 11),
        "Everyone is across after 11 crossings, but this pass prints only solutions of exactly 13 crossings."],
    ["back from a goal", 11, ended("back", 11), "Back to the state after crossing 10: the search tries the next load from there."],
    ["back to the start", 11, ended("back", 1), "Back to the start: the search tries the next load from there."],
    ["back to crossing 1", 11, ended("back", 2), "Back to the state after crossing 1: the search tries the next load from there."],
    ["the end", 14, ended("back", 0), "The search at limit 14 is over."],
];

describe("sentence: what each step says", () => {
    for (const [name, limit, matches, expected] of sentenceCases) {
        test(name, () => {
            const search = searchAt(limit);
            const k = search.events.findIndex(matches);
            assert.ok(k >= 0, "the trace has no such step");
            assert.equal(riverSearch.sentence(riverSearch.grow(search), k), expected);
        });
    }

    test("every step of every search, against the tests' own wording", () => {
        for (const limit of LIMITS) {
            const search = plain(searchAt(limit));
            const grown = riverSearch.grow(searchAt(limit));
            search.events.forEach((event, k) => {
                assert.equal(riverSearch.sentence(grown, k), ownSentence(limit, event, search.events[k - 1]), `limit ${limit}, step ${k}`);
            });
        }
    });

    // A search of one missionary, who rows alone and is across at once.
    const single = {
        limit: 1,
        check: "branch",
        events: [
            { kind: "call", depth: 0, left: { m: 1, c: 0 }, right: { m: 0, c: 0 } },
            { kind: "load", depth: 0, load: { m: 2, c: 0 }, verdict: { reason: "absent" } },
            { kind: "load", depth: 0, load: { m: 0, c: 2 }, verdict: { reason: "absent" } },
            { kind: "load", depth: 0, load: { m: 1, c: 1 }, verdict: { reason: "absent" } },
            { kind: "load", depth: 0, load: { m: 1, c: 0 }, verdict: { reason: "admitted" } },
            { kind: "call", depth: 1, left: { m: 0, c: 0 }, right: { m: 1, c: 0 } },
            { kind: "goal", depth: 1, diagram: 1 },
            { kind: "back", depth: 1 },
            { kind: "load", depth: 0, load: { m: 0, c: 1 }, verdict: { reason: "absent" } },
            { kind: "back", depth: 0 },
        ],
    };

    test("one crossing and one person, in the singular", () => {
        const grown = riverSearch.grow(single);
        assert.deepEqual([0, 4, 5, 6].map((k) => riverSearch.sentence(grown, k)), [
            "The search starts with everyone on the left bank, at a limit of 1 crossing.",
            "One missionary rows to the right bank: no rule is broken, so the search goes on from there.",
            "After crossing 1 the search looks from here: nobody on the left bank, 1 missionary on the right bank, the boat on the right.",
            "Everyone is across after 1 crossing, exactly the limit: the program prints this as diagram (01).",
        ]);
        assert.deepEqual(plain(riverSearch.grow(single).totals), { m: 1, c: 0 });
    });
});

// The tests' own counts of one search's events.
function ownCosts(search) {
    const kinds = (kind) => search.events.filter((event) => event.kind === kind);
    const verdicts = kinds("load").map((event) => event.verdict);
    const reasons = (reason) => verdicts.filter((verdict) => verdict.reason === reason).length;
    const depths = kinds("call").map((event) => event.depth);
    const deepest = Math.max(...depths);
    return {
        limit: search.limit,
        calls: depths.length,
        calls_per_depth: Array.from({ length: deepest + 1 }, (_, d) => depths.filter((depth) => depth === d).length),
        judged: verdicts.length - reasons("absent"),
        refused: { absent: reasons("absent"), repeat: reasons("repeat"), seen: reasons("seen"), unsafe: reasons("unsafe") },
        admitted: reasons("admitted"),
        cuts: kinds("cut").length,
        early: kinds("early").length,
        printed: kinds("goal").map((event) => event.diagram),
    };
}

// The fields every figure of costs() and costs_from_tally() has.
const common = (cost) => ({ limit: cost.limit, calls: cost.calls, calls_per_depth: cost.calls_per_depth, judged: cost.judged,
    refused: { absent: cost.refused.absent, repeat: cost.refused.repeat, seen: cost.refused.seen, unsafe: cost.refused.unsafe },
    admitted: cost.admitted, cuts: cost.cuts, early: cost.early });

describe("costs: what each limit's search did", () => {
    test("counted from the trace, as the tests count its events", () => {
        for (const limit of LIMITS) {
            const search = plain(searchAt(limit));
            const cost = plain(riverSearch.costs(searchAt(limit)));
            const own = ownCosts(search);
            assert.deepEqual({ ...common(cost), printed: cost.printed }, own);
            assert.equal(cost.calls, 30);
            assert.equal(cost.judged, 90);
        }
    });

    test("from the program's own tally, the same figures as from its trace", () => {
        const tallies = traceReader.read_tally(texts.tallies.branch);
        tallies.forEach((tally, s) => {
            const fromTally = plain(riverSearch.costs_from_tally(tally));
            const own = ownCosts(plain(searches[s]));
            const { printed, ...rest } = own;
            assert.deepEqual(common(fromTally), rest);
            assert.equal(fromTally.printed_count, printed.length);
            assert.equal(fromTally.printed_loads.length, printed.length);
            assert.ok(fromTally.printed_loads.every((loads) => loads.length === LIMITS[s]));
        });
    });

    test("from the other tallies: the verdicts add up to the loads, and the shared list finds states seen", () => {
        for (const check of ["off", "shared"]) {
            for (const tally of plain(traceReader.read_tally(texts.tallies[check]))) {
                const cost = plain(riverSearch.costs_from_tally(tally));
                const v = tally.verdicts;
                assert.equal(cost.calls, tally.calls.reduce((a, b) => a + b));
                assert.equal(cost.judged, v.repeat + v.seen + v.unsafe_left + v.unsafe_right + v.admitted);
                assert.deepEqual([cost.refused.unsafe, cost.refused.seen, cost.admitted],
                    [v.unsafe_left + v.unsafe_right, v.seen, v.admitted]);
                assert.equal(cost.printed_count, tally.printed.length);
                assert.deepEqual(cost.printed_loads, tally.printed);
            }
        }
    });
});

describe("across: the limits side by side", () => {
    test("the program's sweep: cut at 10, printed at 11, early at 12 to 14", () => {
        const owns = LIMITS.map((limit) => ownCosts(plain(searchAt(limit))));
        const rows = plain(riverSearch.across(LIMITS.map((limit) => riverSearch.costs(searchAt(limit)))));
        const calls = owns[0].calls;
        assert.ok(owns.every((own) => own.calls === calls));
        const goalDepth = 11;
        assert.deepEqual(rows, owns.map((own) => ({
            limit: own.limit,
            calls_per_depth: own.calls_per_depth,
            printed: own.printed,
            sentence: own.limit === 10
                ? `Limit 10 makes the same ${calls} calls and stops one crossing short: the ${own.cuts} calls at depth 11 are cut, so it prints nothing and returns cutoff.`
                : own.limit === 11
                    ? `Limit 11 makes the same ${calls} calls and finds everyone across at exactly 11 crossings and prints the ${own.printed.length} solutions.`
                    : `Limit ${own.limit} makes the same ${calls} calls and reaches the goal early, at ${goalDepth} crossings, ` +
                      `on the same ${own.early} branches, and prints nothing.`,
        })));
        assert.deepEqual(rows.map((row) => row.printed), [[], [1, 2, 3, 4], [], [], []]);
    });

    test("worded from the figures: with no repeat check the calls differ and 13 prints too", () => {
        const tallies = plain(traceReader.read_tally(texts.tallies.off));
        const rows = plain(riverSearch.across(tallies.map((tally) => riverSearch.costs_from_tally(tally))));
        const calls = tallies.map((tally) => tally.calls.reduce((a, b) => a + b));
        assert.deepEqual(rows.map((row) => row.sentence), [
            `Limit 10 makes ${calls[0]} calls and stops one crossing short: the ${tallies[0].cuts} calls at depth 11 are cut, so it prints nothing and returns cutoff.`,
            `Limit 11 makes ${calls[1]} calls and finds everyone across at exactly 11 crossings and prints the 4 solutions.`,
            `Limit 12 makes ${calls[2]} calls and reaches the goal early on the same 4 branches and prints nothing.`,
            `Limit 13 makes ${calls[3]} calls and finds everyone across at exactly 13 crossings and prints the 56 solutions.`,
            `Limit 14 makes ${calls[4]} calls and reaches the goal early on 60 branches and prints nothing.`,
        ]);
    });

    test("worded from the figures: one shared list, a single branch", () => {
        const tallies = plain(traceReader.read_tally(texts.tallies.shared));
        const rows = plain(riverSearch.across(tallies.map((tally) => riverSearch.costs_from_tally(tally))));
        assert.deepEqual(rows.map((row) => row.sentence).slice(0, 3), [
            "Limit 10 makes the same 15 calls and stops one crossing short: the 1 call at depth 11 is cut, so it prints nothing and returns cutoff.",
            "Limit 11 makes the same 15 calls and finds everyone across at exactly 11 crossings and prints the one solution.",
            "Limit 12 makes the same 15 calls and reaches the goal early on the same 1 branch and prints nothing.",
        ]);
    });
});

// The searches of every limit the view draws, with each check.
const everyRange = () => Object.keys(DRAWN).flatMap((check) => ranges[check].map((search) => [check, search]));

describe("any limit from 0, with each repeat check", () => {
    test("the tree and steps are the tests' own walk of the events", () => {
        for (const [check, search] of everyRange()) {
            const grown = plain(riverSearch.grow(search));
            const own = plain(ownTree(plain(search)));
            const where = `${check}, limit ${search.limit}`;
            assert.deepEqual([grown.limit, grown.check], [search.limit, check], where);
            assert.deepEqual(grown.items, own.items, where);
            assert.deepEqual(grown.steps, own.steps, where);
        }
    });

    test("every step's sentence but a shared list's refusals, in the tests' own wording", () => {
        for (const [check, search] of everyRange()) {
            const grown = riverSearch.grow(search);
            search.events.forEach((event, k) => {
                if (event.kind !== "load" || event.verdict.reason !== "seen") {
                    assert.equal(riverSearch.sentence(grown, k), ownSentence(search.limit, plain(event), search.events[k - 1], check),
                        `${check}, limit ${search.limit}, step ${k}`);
                }
            });
        }
    });

    // How a load's sentence must open for each thing the search can do with
    // it: the load first, then which way it rows or would row.
    const loadOpenings = [
        ["admitted", (said, load, way) => `${said} ${load.m + load.c === 1 ? "rows" : "row"} to the ` +
            `${way === "across" ? "right" : "left"} bank: `],
        ["absent", (said) => `${said} cannot board: `],
        ["repeat", (said, load, way) => `${said} rowing ${way} would repeat `],
        ["seen", (said, load, way) => `${said} rowing ${way} would reach a state `],
        ["unsafe", (said, load, way) => `${said} rowing ${way} would leave `],
    ];
    test("every load's sentence names the load first, whatever the search does with it", () => {
        const reasons = new Set();
        for (const [check, search] of everyRange()) {
            const grown = riverSearch.grow(search);
            search.events.forEach((event, k) => {
                if (event.kind !== "load") {
                    return;
                }
                reasons.add(event.verdict.reason);
                const opening = loadOpenings.find(([reason]) => reason === event.verdict.reason)[1](
                    loadWords(event.load), event.load, event.depth % 2 === 0 ? "across" : "back");
                const said = riverSearch.sentence(grown, k);
                assert.ok(said.startsWith(opening), `${check}, limit ${search.limit}, step ${k}: ${JSON.stringify(said)}`);
            });
        }
        assert.deepEqual([...reasons].sort(), loadOpenings.map(([reason]) => reason).sort());
    });

    test("below 10 the limit cuts branches that had not arrived", () => {
        const three = ranges.branch[3];
        const k = three.events.findIndex((event) => event.kind === "cut");
        assert.equal(riverSearch.sentence(riverSearch.grow(three), k),
            "Crossing 4 is past the limit of 3: the limit cuts this branch here, though it might still have led somewhere.");
        const cuts = plain(ranges.branch.slice(0, 10).map((search) => search.events.filter((event) => event.kind === "cut").length));
        assert.deepEqual(cuts, [3, 2, 4, 2, 2, 2, 2, 2, 2, 4]);
    });

    test("a shared list's refusal names the branch that reached its state first", () => {
        const eleven = ranges.shared[11];
        const grown = riverSearch.grow(eleven);
        const own = ownTree(plain(eleven));
        const seen = eleven.events.flatMap((event, k) => (event.kind === "load" && event.verdict.reason === "seen" ? [k] : []));
        assert.ok(seen.length > 0);
        const way = (item) => `${loadWords(item.load).toLowerCase()} ${item.state.boat === "right" ? "across" : "back"}`;
        for (const k of seen) {
            const item = own.items[own.steps[k].item];
            const first = own.items[item.repeats];
            const loads = [];
            for (let at = first; at.parent >= 0; at = own.items[at.parent]) {
                loads.unshift(way(at));
            }
            const reached = first.parent < 0 ? "it is the start, where the search began"
                : `the branch that rowed ${loads.join(", then ")} reached it first`;
            const rowing = item.state.boat === "left" ? "across" : "back";
            assert.equal(riverSearch.sentence(grown, k), `${loadWords(item.load)} rowing ${rowing} would reach a state the ` +
                `shared list already holds: ${reached}, so the search does not go there.`, `step ${k}`);
        }
    });
});

// The loads in the order every call tries them, as the tests list them.
const OWN_LOADS = [{ m: 2, c: 0 }, { m: 0, c: 2 }, { m: 1, c: 1 }, { m: 1, c: 0 }, { m: 0, c: 1 }];
const OWN_ORDER = OWN_LOADS;

// The tests' own call stack after each step: a frame pushed by each call,
// popped by its return, each trying its loads in turn; and the frontier as
// the textbook counts it, by the puzzle's rules as these tests write them: a
// call within the limit that is not the goal is expanded, and its actions,
// the loads on its bank that leave both banks safe, go on the frontier, each
// coming off as it is tried.
function ownStacks(search, OWN_LOADS = OWN_ORDER) {
    const frames = [];
    const totals = { m: search.events[0].left.m, c: search.events[0].left.c };
    const safe = (bank) => bank.m === 0 || bank.m >= bank.c;
    const actions = (event) => {
        const sign = event.depth % 2 === 0 ? -1 : 1;
        const from = event.depth % 2 === 0 ? event.left : event.right;
        return OWN_LOADS.filter((load) => {
            const left = { m: event.left.m + sign * load.m, c: event.left.c + sign * load.c };
            return from.m >= load.m && from.c >= load.c && safe(left) && safe({ m: totals.m - left.m, c: totals.c - left.c });
        }).length;
    };
    return search.events.map((event, k) => {
        if (event.kind === "call") {
            const expanded = event.depth <= search.limit && event.left.m + event.left.c > 0;
            frames.push({ depth: event.depth, left: event.left, right: event.right, tried: 0, stopped: null,
                actions: expanded ? actions(event) : 0 });
        } else if (event.kind === "load") {
            frames[frames.length - 1].tried += 1;
            frames[frames.length - 1].actions -= ["absent", "unsafe"].includes(event.verdict.reason) ? 0 : 1;
        } else if (event.kind === "back") {
            frames.pop();
        }
        const stops = ["cut", "goal", "early"].includes(event.kind) ? event.kind : null;
        return {
            frames: frames.map((frame, i) => {
                const stopped = i === frames.length - 1 ? stops : null;
                return {
                    depth: frame.depth,
                    state: { left: frame.left, right: frame.right, boat: frame.depth % 2 === 0 ? "left" : "right" },
                    trying: frame.tried === 0 ? null : OWN_LOADS[frame.tried - 1],
                    tried: OWN_LOADS.slice(0, Math.max(0, frame.tried - 1)),
                    to_try: stopped ? [] : OWN_LOADS.slice(frame.tried),
                    stopped,
                };
            }),
            pushed: event.kind === "call" ? event.depth : null,
            popped: event.kind === "back" ? event.depth : null,
            frontier: frames.reduce((sum, frame) => sum + frame.actions, 0),
            trying: frames.filter((frame) => frame.actions > 0).length,
        };
    });
}

describe("stack: the call stack at each step", () => {
    test("every step of limits 3 and 11, and of the shared list at 11, is the tests' own stack", () => {
        for (const search of [ranges.branch[3], ranges.branch[11], ranges.shared[11]]) {
            const grown = riverSearch.grow(search);
            const own = ownStacks(plain(search));
            search.events.forEach((event, k) => {
                assert.deepEqual(plain(riverSearch.stack(grown, k)), own[k], `${search.check}, limit ${search.limit}, step ${k}`);
            });
        }
    });

    test("a call pushes, a return pops; the last return leaves it empty", () => {
        const grown = riverSearch.grow(ranges.branch[11]);
        const depths = grown.steps.map((_, k) => riverSearch.stack(grown, k).frames.length);
        grown.steps.forEach((step, k) => {
            const change = step.event.kind === "call" ? 1 : step.event.kind === "back" ? -1 : 0;
            assert.equal(depths[k] - (k === 0 ? 0 : depths[k - 1]), change, `step ${k}`);
        });
        assert.equal(depths[depths.length - 1], 0);
        assert.deepEqual(plain(riverSearch.LOADS), OWN_LOADS);
    });
});

// The source the page's code view is made from, its two listings as the
// tests cut them out (the search step, solve to cross_from; the judge of a
// load, is_safe to judge), and the lines the tests find, by the code's shape,
// that take part in each kind of event.
const sourceLines = require("fs").readFileSync(require("path").join(__dirname, "..", "..", "src", "crossing.cpp"), "utf8").split("\n");
function ownListing(lines, first, last) {
    const from = lines.findIndex((line) => first.test(line));
    const to = lines.findIndex((line, i) => i > lines.findIndex((other) => last.test(other)) && line === "}");
    return lines.slice(from, to + 1);
}
const stepListing = (lines) => ownListing(lines, /^void Crossing::solve\(/, /^void Crossing::cross_from\(/);
const judgeListing = (lines) => ownListing(lines, /^bool is_safe\(/, /^inline Verdict Crossing::judge\(/);

// The tests that hold line `at`: each opening brace it lies within, up to
// the function's, that is an if, or an else of one, as that if.
function enclosingIfs(lines, at) {
    const indent = (line) => line.length - line.trimStart().length;
    const found = [];
    let within = indent(lines[at]);
    for (let i = at - 1; i >= 0 && within > 0; --i) {
        if (lines[i].trim() === "" || indent(lines[i]) >= within || !lines[i].endsWith("{")) {
            continue;
        }
        within = indent(lines[i]);
        let opener = i;
        if (/^\s*\} else \{$/.test(lines[i])) {
            opener = lines.findLastIndex((line, k) => k < i && indent(line) === within && /^\s*if \(/.test(line));
        }
        if (/^\s*if \(/.test(lines[opener])) {
            found.unshift(opener);
        }
    }
    return found;
}

function ownMarks(step, judge, event) {
    const find = (lines, pattern, from = 0) => lines.findIndex((line, k) => k >= from && pattern.test(line));
    const solveAt = find(step, /^void Crossing::solve\(/);
    const stepCall = find(step, /^\s+step\(depth\);$/, solveAt);
    const printed = find(step, /print_solution\(\);/);
    const judgedTell = find(step, /path\.push_back\(to\);/) + 1;
    const tells = {
        call: () => stepCall - 1,
        back: () => stepCall + 1,
        cut: () => find(step, /if \(depth > limit\) \{/) + 1,
        goal: () => printed + 1,
        early: () => find(step, /\} else \{/, printed) + 1,
        load: () => (event.verdict.reason === "absent" ? find(step, /if \(!can_carry\(from, load\)\) \{/) + 1 : judgedTell),
    }[event.kind]();
    const decides = event.kind === "load" && event.verdict.reason !== "absent" ? [judgedTell + 1]
        : ["cut", "goal", "early", "load"].includes(event.kind) ? enclosingIfs(step, tells) : [];
    // After a call's return, what follows the test that made the call, to
    // the end of the loop over the loads.
    const called = find(step, /^\s+solve\(depth \+ 1\);$/);
    const closing = find(step, /^ {8}\}$/, called);
    const restores = event.kind === "back" && event.depth > 0
        ? Array.from({ length: find(step, /^ {4}\}$/, closing) - closing - 1 }, (_, i) => closing + 1 + i) : [];
    const line = (pattern) => find(judge, pattern);
    const after = (pattern) => [line(pattern), line(pattern) + 1];
    const isSafe = line(/^bool is_safe\(/) + 1;
    const carry = line(/^bool can_carry\(/);
    const verdict = event.kind === "load" ? event.verdict : null;
    const judges = verdict === null ? [] : {
        absent: () => Array.from({ length: find(judge, /^\}$/, carry) - carry - 1 }, (_, i) => carry + 1 + i),
        repeat: () => after(/if \(is_equal\(path\.back\(\), path\[i\]\)\) \{/),
        seen: () => after(/std::find\(visited\.begin\(\), visited\.end\(\), latest_state\(\)\)/),
        unsafe: () => [isSafe, ...after(new RegExp(`if \\(!is_safe\\(${verdict.side}_bank\\)\\) \\{`))],
        admitted: () => [judge.findLastIndex((text) => /^\s+return /.test(text))],
    }[verdict.reason]();
    return { tells, decides, judges, restores };
}

describe("code_marks: the lines of the code that make each step", () => {
    test("every event of limits 3, 10, 11 and 13 and the shared list at 11, found by the code's shape", () => {
        const [step, judge] = [stepListing(sourceLines), judgeListing(sourceLines)];
        const seen = new Set();
        for (const search of [ranges.branch[3], ranges.branch[10], ranges.branch[11], ranges.branch[13], ranges.shared[11]]) {
            for (const event of search.events) {
                const marks = plain(riverSearch.code_marks(step, judge, event));
                assert.deepEqual(marks, ownMarks(step, judge, event), `${search.check}, limit ${search.limit}: ${JSON.stringify(event)}`);
                assert.ok(marks.tells >= 0);
                seen.add(JSON.stringify(marks));
            }
        }
        // Each kind of step and verdict marks its own lines: a call, a return
        // to the start and one to a call, a cut, a goal, an early goal, and a
        // load not on the bank, a repeat, seen, unsafe either side, admitted.
        assert.equal(seen.size, 12);
    });

    test("each kind's lines, as these tests read them in the code", () => {
        const [step, judge] = [stepListing(sourceLines), judgeListing(sourceLines)];
        const text = (lines, indices) => indices.map((i) => lines[i].trim());
        const marks = (event) => plain(riverSearch.code_marks(step, judge, event));
        const cut = marks({ kind: "cut", depth: 4 });
        assert.deepEqual(text(step, cut.decides), ["if (depth > limit) {"]);
        assert.deepEqual(text(step, marks({ kind: "goal", depth: 11, diagram: 1 }).decides),
            ["if (is_equal(left_bank, Member(0, 0))) {", "if (depth == limit) {"]);
        const back = marks({ kind: "back", depth: 3 });
        assert.deepEqual(text(step, back.restores), ["left_bank = l_bank;", "right_bank = r_bank;", "path.pop_back();"]);
        assert.deepEqual(marks({ kind: "back", depth: 0 }).restores, []);
        const unsafe = marks({ kind: "load", depth: 0, load: { m: 2, c: 0 }, verdict: { reason: "unsafe", side: "left", bank: { m: 1, c: 3 } } });
        assert.deepEqual(text(step, unsafe.decides), ["if (is_valid()) {"]);
        assert.deepEqual(text(judge, unsafe.judges).map((line) => line.slice(0, 30)),
            ["return bank.get_missionaries()", "if (!is_safe(left_bank)) {", "return Verdict::unsafe(Reason:"]);
        const absent = marks({ kind: "load", depth: 1, load: { m: 2, c: 0 }, verdict: { reason: "absent" } });
        assert.deepEqual(text(step, absent.decides), ["if (!can_carry(from, load)) {"]);
        assert.equal(absent.judges.length, 2);
        assert.ok(text(judge, absent.judges).every((line) => line.includes("load.get_")));
    });

    test("the lines follow the text wherever it is, and none is found in code without it", () => {
        const step = ["bool Crossing::is_valid() const { return judge().is_admitted(); }", "    return Verdict::absent();",
            "    tell([&] { return Search_event::back(depth); });", "        tell([&] { return Search_event::cut(depth); });",
            "tell([&] { return Search_event::load(depth, load, judge()); });",
            "tell([&] { return Search_event::load(depth, load, Verdict::absent()); });", "if (depth > limit) {",
            "path.pop_back();", "left_bank = l_bank;"];
        const judge = ["return Verdict::admitted();", "if (!is_safe(right_bank)) {"];
        const cases = [
            [{ kind: "back", depth: 0 }, { tells: 2, decides: [], judges: [], restores: [] }],
            [{ kind: "back", depth: 2 }, { tells: 2, decides: [], judges: [], restores: [7, 8] }],
            [{ kind: "cut", depth: 4 }, { tells: 3, decides: [6], judges: [], restores: [] }],
            [{ kind: "load", depth: 0, load: { m: 2, c: 0 }, verdict: { reason: "unsafe", side: "right" } },
                { tells: 4, decides: [], judges: [1], restores: [] }],
            [{ kind: "load", depth: 0, load: { m: 2, c: 0 }, verdict: { reason: "admitted" } }, { tells: 4, decides: [], judges: [0], restores: [] }],
            [{ kind: "load", depth: 0, load: { m: 2, c: 0 }, verdict: { reason: "seen" } }, { tells: 4, decides: [], judges: [], restores: [] }],
            [{ kind: "load", depth: 0, load: { m: 2, c: 0 }, verdict: { reason: "absent" } }, { tells: 5, decides: [], judges: [], restores: [] }],
            [{ kind: "call", depth: 0 }, { tells: -1, decides: [], judges: [], restores: [] }],
            [{ kind: "goal", depth: 11, diagram: 1 }, { tells: -1, decides: [], judges: [], restores: [] }],
            [{ kind: "early", depth: 11 }, { tells: -1, decides: [], judges: [], restores: [] }],
        ];
        for (const [event, expected] of cases) {
            assert.deepEqual(plain(riverSearch.code_marks(step, judge, event)), expected, JSON.stringify(event));
        }
    });
});

// The tests' own answer to "what will the search do with this load?".
function ownAnswer(own, k) {
    const event = own.steps[k].event;
    const item = own.items[own.steps[k].item];
    if (event.verdict.reason !== "admitted") {
        return event.verdict.reason === "seen" ? "repeat" : event.verdict.reason;
    }
    return item.outcome === "cut" ? "cut" : item.outcome === null ? "go" : "goal";
}

describe("predicting: what the search does with each load", () => {
    test("every load of limits 3, 10, 11 and 13 and the shared list at 11, judged by the tests' own answer", () => {
        const GUESSES = ["go", "absent", "repeat", "unsafe", "cut", "goal"];
        const answers = new Set();
        for (const search of [ranges.branch[3], ranges.branch[10], ranges.branch[11], ranges.branch[13], ranges.shared[11]]) {
            const grown = riverSearch.grow(search);
            const own = ownTree(plain(search));
            search.events.forEach((event, k) => {
                if (event.kind !== "load") {
                    assert.equal(riverSearch.verdict_of(grown, k), null);
                    return;
                }
                const answer = ownAnswer(own, k);
                answers.add(answer);
                const stops = answer === "cut" || answer === "goal";
                const why = riverSearch.sentence(grown, k) + (stops ? ` ${riverSearch.sentence(grown, k + 2)}` : "");
                for (const guess of GUESSES) {
                    assert.deepEqual(plain(riverSearch.judge_prediction(grown, k, guess)), { right: guess === answer, answer, why },
                        `limit ${search.limit}, step ${k}, guess ${guess}`);
                }
            });
        }
        assert.deepEqual([...answers].sort(), [...GUESSES].sort());
    });
});

describe("deepen: iterative deepening, pass by pass", () => {
    test("passes from limit 0 to the first that prints, 11, each with its calls and the total so far", () => {
        const owns = [...ranges.branch].map((search) => ownCosts(plain(search)));
        const passes = plain(riverSearch.deepen(ranges.branch.map(riverSearch.costs)));
        let total = 0;
        const expected = owns.slice(0, 12).map((own) => {
            total += own.calls;
            return { limit: own.limit, calls: own.calls, total, printed_count: own.printed.length, cuts: own.cuts };
        });
        assert.deepEqual(passes, expected);
        assert.deepEqual(passes.map((pass) => pass.calls), [4, 6, 10, 12, 14, 16, 18, 20, 22, 26, 30, 30]);
        assert.equal(passes[passes.length - 1].total, 208);
    });

    test("with nothing printed, every pass given; with the first pass printing, that pass alone", () => {
        const cost = (limit, calls, printed) => ({ limit, calls, printed_count: printed, cuts: 0 });
        assert.deepEqual(plain(riverSearch.deepen([cost(0, 1, 0), cost(1, 3, 0)])),
            [{ limit: 0, calls: 1, total: 1, printed_count: 0, cuts: 0 }]);
        assert.deepEqual(plain(riverSearch.deepen([{ ...cost(0, 1, 0), cuts: 2 }, cost(1, 3, 0)])),
            [{ limit: 0, calls: 1, total: 1, printed_count: 0, cuts: 2 }, { limit: 1, calls: 3, total: 4, printed_count: 0, cuts: 0 }]);
        assert.deepEqual(plain(riverSearch.deepen([cost(0, 2, 1), cost(1, 3, 1)])), [{ limit: 0, calls: 2, total: 2, printed_count: 1, cuts: 0 }]);
        // A pass that prints stops deepening, though the limit cut other branches.
        assert.deepEqual(plain(riverSearch.deepen([{ ...cost(0, 2, 1), cuts: 1 }, cost(1, 3, 1)])),
            [{ limit: 0, calls: 2, total: 2, printed_count: 1, cuts: 1 }]);
    });
});

describe("the tables explain themselves", () => {
    test("across the limits from 0: the parity, and the same 30 calls from 11 on", () => {
        const notes = plain(riverSearch.across_notes(ranges.branch.map(riverSearch.costs)));
        assert.deepEqual(notes, [
            "Every crossing takes the boat to the other bank, and everyone can be across only with the boat on the right bank, " +
            "so everyone arrives after an odd number of crossings (here 11): no even limit prints anything.",
            "Every limit from 11 makes the same 30 calls and cuts none: by crossing 11 every branch has ended, at the goal, " +
            "at a state from which every load is refused, or refused itself, so a higher limit has nothing more to search.",
        ]);
        const evenArrival = ranges.branch.map(riverSearch.costs).map((cost) => ({ ...cost, early_depths: cost.limit > 11 ? [12] : [] }));
        assert.equal(riverSearch.across_notes(evenArrival).length, 1);
    });

    test("the what-if rows: what the 56 of 13 crossings are, and why one shared list prints one", () => {
        const costs = (check) => traceReader.read_tally(texts.tallies[check]).map(riverSearch.costs_from_tally);
        const [branch, off, shared] = [costs("branch"), costs("off"), costs("shared")];
        // Which of the program's four the shared list keeps, by the tests'
        // own comparison of their loads.
        const kept = [...branch[1].printed_loads].map((loads, i) => (JSON.stringify(loads) === JSON.stringify(shared[1].printed_loads[0]) ? i + 1 : 0))
            .filter((n) => n > 0);
        assert.deepEqual(kept, [1]);
        const losses = ownLosses({ m: 3, c: 3, boat: 2 }, 11);
        assert.deepEqual(plain(riverSearch.what_if_notes(branch, off, shared, losses)), [
            "With no repeat check, limit 13 prints 56 diagrams where the program prints none: each is one of the 4 solutions " +
            "of 11 crossings with one load rowed there and straight back, a repeat that the program's check turns down.",
            "With one list of visited states shared by every branch, limit 11 makes 15 calls and prints only diagram (01) of " +
            "the program's 4, losing (02), (03) and (04): (03) and (04) come, after 1 crossing, to a state the list was given by " +
            "a branch that got there only after 3 crossings, with too few crossings left to finish within the limit; (02) comes to the " +
            "goal itself, which a solution found before had put on the list. The list keeps a state once, however many " +
            "crossings it took to get there, so another way to it is turned down as seen before.",
        ]);
        // The tests' own look at the 56: each loses a load and its return to
        // become one of the four.
        const shortest = branch[1].printed_loads.map((loads) => JSON.stringify(loads));
        for (const loads of off[3].printed_loads) {
            const cut = loads.findIndex((load, i) => i + 1 < loads.length && load.m === loads[i + 1].m && load.c === loads[i + 1].c &&
                shortest.includes(JSON.stringify([...loads.slice(0, i), ...loads.slice(i + 2)])));
            assert.ok(cut >= 0, JSON.stringify(loads));
        }
        const spoilt = off.map((cost) => (cost.limit === 13 ? { ...cost, printed_loads: [branch[1].printed_loads[0].concat(
            [{ m: 0, c: 1 }, { m: 0, c: 2 }])] } : cost));
        assert.equal(riverSearch.what_if_notes(branch, spoilt, shared, losses).length, 1);
        assert.equal(riverSearch.what_if_notes(branch, off, shared).length, 1, "a shared note without the losses");
    });
});

// The tests' own dump of one search as a tree: each item's parent, by the
// levels, and the loads from the start to it. Each is dumped once.
const dumpTrees = new Map();
function dumpTree(limit, check, p) {
    const key = JSON.stringify([limit, check, p]);
    if (!dumpTrees.has(key)) {
        dumpTrees.set(key, treeOfDump(traceDump(limit, check, p)));
    }
    return dumpTrees.get(key);
}

function treeOfDump(items) {
    const open = [];
    items.forEach((item, index) => {
        while (open.length > 0 && items[open[open.length - 1]].level >= item.level) {
            open.pop();
        }
        item.parent = open.length > 0 ? open[open.length - 1] : null;
        item.loads = item.parent === null ? [] : [...items[item.parent].loads, item.load];
        if (item.kind !== "refused") {
            open.push(index);
        }
    });
    return items;
}

// What one shared list loses at `limit`, by the tests' own dumps: each
// solution the program's check prints there followed down the shared list's
// tree to the load it turns down, and the state it would reach looked up
// among the states the list was given before, the first with it being the
// branch that got there first.
function ownLosses(p, limit) {
    const solutions = dumpTree(limit, "branch", p).filter((item) => item.outcome === "goal").map((item) => item.loads);
    const shared = dumpTree(limit, "shared", p);
    const key = (left, level) => `${left.m} ${left.c} ${level % 2}`;
    return solutions.map((loads) => {
        let at = 0;
        for (let d = 0; d < loads.length; ++d) {
            const child = shared.findIndex((item) => item.parent === at && item.load.m === loads[d].m && item.load.c === loads[d].c);
            if (shared[child].kind === "refused") {
                assert.equal(shared[child].verdict.reason, "seen");
                const sign = d % 2 === 0 ? -1 : 1;
                const from = shared[at].left;
                const reached = key({ m: from.m + sign * loads[d].m, c: from.c + sign * loads[d].c }, d + 2);
                const first = shared.find((item, i) => i < child && item.kind !== "refused" && key(item.left, item.level) === reached);
                return { kept: false, at: d + 1, first: first.level - 1, cut: first.outcome === "cut" };
            }
            at = child;
        }
        return { kept: true };
    });
}

describe("shared_losses and shared_note: what one shared list loses, and why", () => {
    // Each of the four ways a solution is kept or lost, among them.
    const PUZZLES = [[{ m: 3, c: 3, boat: 2 }, [11]], [{ m: 3, c: 3, boat: 3 }, [5]], [{ m: 4, c: 4, boat: 3 }, [9]]];
    const read = (p, limit) => {
        const reading = { totals: { m: p.m, c: p.c }, loads: loadsFor(p.boat).map(({ m, c }) => [m, c]) };
        const shared = traceReader.read_searches(texts.puzzle_searches(p, 0, limit, 2), 0, limit, "shared", reading)[limit];
        const tally = traceReader.read_tallies(texts.puzzle_tallies(p, limit, limit, 0), limit, limit, reading)[0];
        return { shared: riverSearch.grow(shared, loadsFor(p.boat)), solutions: riverSearch.costs_from_tally(tally).printed_loads };
    };

    test("each solution of the program's check followed through the shared list's search, as the tests' own dumps show it", () => {
        const kinds = new Set();
        for (const [p, limits] of PUZZLES) {
            for (const limit of limits) {
                const { shared, solutions } = read(p, limit);
                const losses = plain(riverSearch.shared_losses(shared, solutions));
                assert.deepEqual(losses, ownLosses(p, limit), `${JSON.stringify(p)}, limit ${limit}`);
                losses.forEach((loss) => kinds.add(loss.kept ? "kept" : loss.cut ? "cut" : loss.first > loss.at ? "later" : "as soon"));
            }
        }
        assert.deepEqual([...kinds].sort(), ["as soon", "cut", "kept", "later"]);
    });

    test("three of each with a boat of three at limit 5: none of the six, every one turned down by a state reached later", () => {
        const losses = ownLosses({ m: 3, c: 3, boat: 3 }, 5);
        assert.equal(losses.length, 6);
        assert.ok(losses.every((loss) => !loss.kept && loss.first > loss.at));
        assert.equal(riverSearch.shared_note(5, losses), "With one list of visited states shared by every branch, limit 5 " +
            "prints none of the 6 solutions that the program's check prints at this limit: all 6 come, after 1, 2 and 4 " +
            "crossings, to a state the list was given by a branch that got there only after 3 and 6 crossings, with too few crossings " +
            "left to finish within the limit (4 of them by calls past the limit, which the limit then cut). The list keeps a " +
            "state once, however many crossings it took to get there, so another way to it is turned down as seen before. " +
            "With the list, depth-limited search can miss every solution within its limit: it is not complete.");
    });

    test("the note from losses made up to show each case", () => {
        const lost = (at, first, cut = false) => ({ kept: false, at, first, cut });
        assert.equal(riverSearch.shared_note(4, []), "At limit 4 the program's check prints nothing, so one shared list has no " +
            "solution to lose here.");
        assert.equal(riverSearch.shared_note(3, [{ kept: true }, { kept: true }]), "With one list of visited states shared by " +
            "every branch, limit 3 prints all of the 2 solutions that the program's check prints at this limit.");
        assert.equal(riverSearch.shared_note(7, [{ kept: true }, lost(7, 7)]), "With one list of visited states shared by every " +
            "branch, limit 7 prints 1 of the 2 solutions that the program's check prints at this limit: it comes to the goal " +
            "itself, which a solution found before had put on the list. The list keeps a state once, however many crossings it " +
            "took to get there, so another way to it is turned down as seen before.");
        const sooner = riverSearch.shared_note(7, [lost(3, 2), lost(5, 5)]);
        assert.ok(sooner.includes("prints none of the 2 solutions") && sooner.includes(": both come, after 3 and 5 crossings, to a " +
            "state the list was given by a branch that got there after 2 and 5 crossings, and whose own ways on the list then turned down.") &&
            sooner.endsWith("it is not complete."), sooner);
        const mixed = riverSearch.shared_note(9, [lost(1, 3), lost(2, 10, true), { kept: true }]);
        assert.ok(mixed.includes(": both come, after 1 and 2 crossings, to a state the list was given by a branch that got there " +
            "only after 3 and 10 crossings, with too few crossings left to finish within the limit (1 of them by a call past the limit, " +
            "which the limit then cut)."), mixed);
        const cut = riverSearch.shared_note(9, [lost(1, 10, true), { kept: true }]);
        assert.ok(cut.includes(": it comes, after 1 crossing, to a state the list was given by a branch that got there only " +
            "after 10 crossings, with too few crossings left to finish within the limit, by a call past the limit, which the limit then cut."), cut);
        const end = " The list keeps a state once, however many crossings it took to get there, so another way to it is turned " +
            "down as seen before.";
        const opening = (limit, kept, n) => `With one list of visited states shared by every branch, limit ${limit} prints ${kept} of ` +
            `the ${n} that the program's check prints at this limit: `;
        const cases = [
            [9, [lost(1, 10, true), lost(2, 10, true)], `${opening(9, "none", "2 solutions")}both come, after 1 and 2 crossings, to a ` +
                "state the list was given by a branch that got there only after 10 crossings, with too few crossings left to finish within the " +
                "limit, by calls past the limit, which the limit then cut."],
            [7, [lost(7, 8), { kept: true }], `${opening(7, 1, "2 solutions")}it comes, after 7 crossings, to a state the list was ` +
                "given by a branch that got there only after 8 crossings, with too few crossings left to finish within the limit."],
            [7, [lost(7, 7), lost(7, 7), { kept: true }], `${opening(7, 1, "3 solutions")}both come to the goal itself, which a ` +
                "solution found before had put on the list."],
            [7, [lost(7, 5), { kept: true }], `${opening(7, 1, "2 solutions")}it comes, after 7 crossings, to a state the list was ` +
                "given by a branch that got there after 5 crossings, and whose own ways on the list then turned down."],
            [7, [lost(1, 1), lost(3, 4), lost(3, 4), lost(7, 7)], `${opening(7, "none", "4 solutions")}2 of them come, after 3 ` +
                "crossings, to a state the list was given by a branch that got there only after 4 crossings, with too few crossings left to " +
                "finish within the limit; one comes to the goal itself, which a solution found before had put on the list; one " +
                "comes, after 1 crossing, to a state the list was given by a branch that got there after 1 crossing, and whose own ways on " +
                "the list then turned down."],
            [5, [lost(2, 3)], `${opening(5, "none", "1 solution")}it comes, after 2 crossings, to a state the list was given by a ` +
                "branch that got there only after 3 crossings, with too few crossings left to finish within the limit."],
        ];
        for (const [limit, losses, words] of cases) {
            const complete = losses.some((loss) => loss.kept) ? "" : " With the list, depth-limited search can miss every solution " +
                "within its limit: it is not complete.";
            assert.equal(riverSearch.shared_note(limit, losses), `${words}${end}${complete}`);
        }
    });
});

describe("what a search measures beside the textbook: its path and frontier, its counts, deepening", () => {
    test("path_costs: the most frames open at once and the most loads left to try, as the tests' own stacks have them", () => {
        for (const search of [ranges.branch[0], ranges.branch[3], ranges.branch[11], ranges.shared[11]]) {
            const own = ownStacks(plain(search));
            assert.deepEqual(plain(riverSearch.path_costs(riverSearch.grow(search))), {
                deepest: Math.max(...own.map((stack) => stack.frames.length)),
                frontier: Math.max(...own.map((stack) => stack.frontier)),
            }, `${search.check}, limit ${search.limit}`);
        }
        // At limit 0 the path is two calls deep at most: the first call and
        // one it follows, which the limit cuts; the frontier the first call's
        // three actions, the loads of two cannibals, of one of each and of one
        // cannibal.
        assert.deepEqual(plain(riverSearch.path_costs(riverSearch.grow(ranges.branch[0]))), { deepest: 2, frontier: 3 });
        assert.equal(plain(riverSearch.path_costs(riverSearch.grow(ranges.branch[11]))).deepest, 12);
    });

    test("path_costs: the same frontier, and the path one call deeper than the crossings, as the C++ counts the program's search", () => {
        for (const search of ranges.branch) {
            const path = plain(riverSearch.path_costs(riverSearch.grow(search)));
            const counted = traceReader.read_textbook_costs(texts.textbook_costs({ m: 3, c: 3, boat: 2 }, 0, search.limit));
            assert.deepEqual(path, { deepest: counted.deepest + 1, frontier: counted.frontier }, `limit ${search.limit}`);
        }
    });

    test("counts_words: a step, a call and a load tried, with the search's own numbers", () => {
        const own = (limit) => ownCosts(plain(ranges.branch[limit]));
        const [eleven, ten] = [own(11), own(10)];
        assert.equal(eleven.calls + (eleven.judged + eleven.refused.absent) + eleven.printed.length + eleven.calls, 194);
        assert.equal(riverSearch.counts_words(riverSearch.costs(ranges.branch[11])), "A step is one thing the search does: a call, " +
            "a load tried, a cut, a goal reached or a return; here 30 calls, 130 loads, 4 goals and 30 returns make its 194 steps. " +
            `The calls count those the limit cuts, none here, and the loads tried count the ${eleven.refused.absent} not on the ` +
            "bank, which are not among the moves the textbook's ACTIONS(s) offers (Russell and Norvig, 3rd and 4th editions): " +
            "the textbook counts the nodes a search generates, which here are its calls.");
        const steps = 2 * ten.calls + ten.judged + ten.refused.absent + ten.cuts;
        assert.ok(riverSearch.counts_words(riverSearch.costs(ranges.branch[10])).includes(`here ${ten.calls} calls, ` +
            `${ten.judged + ten.refused.absent} loads, ${ten.cuts} cuts and ${ten.calls} returns make its ${steps} steps. The calls ` +
            `count those the limit cuts, here ${ten.cuts} calls at depth 11,`));
        const thirteen = riverSearch.counts_words(riverSearch.costs(ranges.branch[13]));
        assert.ok(thirteen.includes(`, 4 goals reached early and 30 returns make its ${ranges.branch[13].events.length} steps.`), thirteen);
        // One of each: a call, a load, a cut, a goal, a goal reached early, a return.
        const one = riverSearch.counts_words({ limit: 2, calls: 1, loads: 1, cuts: 1, early: 1, printed_count: 1, refused: { absent: 1 } });
        assert.ok(one.includes("here 1 call, 1 load, 1 cut, 1 goal, 1 goal reached early and 1 return make its 6 steps. The calls " +
            "count those the limit cuts, here 1 call at depth 3, and the loads tried count the 1 not on the bank"), one);
    });

    test("limited_words, deepening_words and deepening_note: figures made up to show each case", () => {
        const cost = (extra) => ({ limit: 0, calls: 1, cuts: 0, early: 0, printed_count: 0, admitted: 0, ...extra });
        assert.equal(riverSearch.limited_words(cost({ printed_count: 1 }), { deepest: 1, frontier: 1 }, "shared", 2),
            "At limit 0: 1 call, its path at most 1 call deep and its frontier at most 1 load; its shared list, its memory, holds " +
            "1 state at the end. Here b is the 2 loads a call tries, none of its calls tries a load, and \u2113 is 0.");
        assert.ok(riverSearch.limited_words(cost({ calls: 2, admitted: 1, printed_count: 1 }), { deepest: 2, frontier: 2 }, "branch", 5)
            .includes("1.0 followed on average, 1 from 1 call that tried them"));
        // Limit 13 reaches the goal early on four branches, which try no loads.
        const thirteen = ownCosts(plain(ranges.branch[13]));
        assert.ok(riverSearch.limited_words(riverSearch.costs(ranges.branch[13]), { deepest: 12, frontier: 10 }, "branch", 5)
            .includes(`, 29 from ${thirteen.calls - thirteen.early} calls that tried them`));
        // Limit 10 cuts the four calls at depth 11, which try no loads.
        const ten = ownCosts(plain(ranges.branch[10]));
        assert.ok(riverSearch.limited_words(riverSearch.costs(ranges.branch[10]), { deepest: 12, frontier: 10 }, "branch", 5)
            .includes(`, 29 from ${ten.calls - ten.cuts} calls that tried them`));
        const passes = (list) => riverSearch.deepen(list.map(([limit, calls, printed, cuts]) => ({ limit, calls, printed_count: printed, cuts })));
        assert.ok(riverSearch.deepening_words(passes([[0, 1234567, 1, 0]]), { deepest: 1, frontier: 0 }).includes(": 1,234,567 calls in all"));
        assert.equal(riverSearch.deepening_words(passes([[0, 12345, 0, 3], [1, 67890, 1, 0]]), { deepest: 3, frontier: 1 }),
            "2 passes, from limit 0 to limit 1, the first that prints, so d is 1: 80,235 calls in all, its path at most 3 calls " +
            "deep and its frontier at most 1 load.");
        const two = passes([[0, 2, 0, 1], [1, 6, 1, 0]]);
        const note = (last) => riverSearch.deepening_note(two, { calls: 6, cuts: 0, early: 0, printed_count: 1, ...last });
        assert.equal(note({ admitted: 5 }), "Deepening makes 8 calls in its 2 passes: the passes before the last make 2, 0.3 times " +
            "the 6 of the last. The textbook's reckoning (3rd edition and 4th) that the passes before the last add little holds for " +
            "a tree that branches widely, most of whose nodes lie in its deepest level; here a call that tries its loads is followed " +
            "by 1.0 calls on average (5 from 5 at limit 1), so the tree barely branches, and the pass before the last makes 2 calls " +
            "against the last's 6.");
        // Each call that tries its loads followed by one and a half, or by three: no longer barely branching.
        assert.ok(note({ calls: 5, admitted: 6, printed_count: 1 }).includes("(6 from 4 at limit 1), and the pass before"));
        assert.ok(note({ calls: 7, admitted: 9, printed_count: 1 }).includes("(9 from 6 at limit 1), and the pass before"));
        assert.equal(note({ calls: 1, admitted: 0, printed_count: 1 }), "");
    });

    test("limited_words, deepening_words and deepening_note: the program's search at 11, and deepening to it", () => {
        const own = ownCosts(plain(ranges.branch[11]));
        const stacks = ownStacks(plain(ranges.branch[11]));
        const frontier = Math.max(...stacks.map((stack) => stack.frontier));
        const expanded = own.calls - own.printed.length;
        assert.equal(riverSearch.limited_words(riverSearch.costs(ranges.branch[11]), { deepest: 12, frontier }, "branch", 5),
            `At limit 11: 30 calls, its path at most 12 calls deep and its frontier at most ${frontier} loads. Here b is the 5 ` +
            `loads a call tries, 1.1 followed on average, 29 from ${expanded} calls that tried them, and \u2113 is 11.`);
        assert.equal(expanded, 26);
        const shared = riverSearch.limited_words(riverSearch.costs(ranges.shared[11]), { deepest: 12, frontier: null }, "shared", 5);
        assert.ok(shared.startsWith("At limit 11: 15 calls, its path at most 12 calls deep; its shared list, its memory, holds 15 " +
            "states at the end. "), shared);
        const passes = riverSearch.deepen(ranges.branch.map(riverSearch.costs));
        assert.equal(riverSearch.deepening_words(passes, { deepest: 12, frontier: 9 }), "12 passes, from limit 0 to limit 11, the " +
            "first that prints, so d is 11: 208 calls in all, its path at most 12 calls deep and its frontier at most 9 loads.");
        assert.equal(riverSearch.deepening_note(passes, riverSearch.costs(ranges.branch[11])), "Deepening makes 208 calls in its 12 " +
            "passes: the passes before the last make 178, 5.9 times the 30 of the last. The textbook's reckoning (3rd edition and " +
            "4th) that the passes before the last add little holds for a tree that branches widely, most of whose nodes lie in its " +
            "deepest level; here a call that tries its loads is followed by 1.1 calls on average (29 from 26 at limit 11), so the " +
            "tree barely branches, and the pass before the last makes 30 calls against the last's 30.");
        const failed = [{ limit: 0, calls: 1, total: 1, printed_count: 0, cuts: 0 }];
        assert.equal(riverSearch.deepening_words(failed, { deepest: 1, frontier: null }), "1 pass, from limit 0 to limit 0, which " +
            "returns failure: there is no goal, so no d: 1 call in all, its path at most 1 call deep.");
        assert.equal(riverSearch.deepening_note(failed, { calls: 1, cuts: 0, early: 0, printed_count: 0, admitted: 0 }), "");
    });
});

describe("textbook_notes: how this search and deepening differ from the textbook's, in the 3rd edition's form and the 4th's", () => {
    const textbook = (p, edition, limit) => traceReader.read_textbook_costs(texts.textbook_costs(p, edition, limit));
    const figures = (p, program) => {
        const printing = program.find((cost) => cost.printed_count > 0);
        const at = (edition, limit) => (limit === null ? null : textbook(p, edition, limit));
        return {
            program,
            passes: riverSearch.deepen(program),
            third: { at0: textbook(p, 3, 0), after: at(3, printing ? printing.limit + 1 : null), deepening: textbook(p, 3, -1) },
            fourth: { at0: textbook(p, 4, 0), before: at(4, printing && printing.limit > 0 ? printing.limit - 1 : null),
                deepening: textbook(p, 4, -1) },
        };
    };

    test("three of each with a boat of two: the issue's figures, and the C++'s for the rest", () => {
        const three = { m: 3, c: 3, boat: 2 };
        const fourth = textbook(three, 4, -1);
        const notes = plain(riverSearch.textbook_notes(figures(three, ranges.branch.map(riverSearch.costs))));
        assert.deepEqual(notes, [
            "Where the limit is tested. This program tests it as a call starts, so each pass makes, and counts, the calls one " +
            "crossing past its limit: at limit 0 it makes 4 calls, 3 of them cut. The 3rd edition's recursive depth-limited search " +
            "tests the limit before it makes a node's children: at limit 0 it generates 1 node and returns cutoff. The 4th " +
            "edition's (its Figure 3.12, on a stack) generates and goal-tests the nodes one past its limit, as this program does, " +
            "4 at limit 0, and then also returns a goal it finds there: at limit 10, one short of the 11 crossings of the first " +
            "solutions, it returns a solution of 11 crossings, where this program's pass at limit 10 prints nothing.",
            "Where a pass stops. A pass of this program does not stop at its first goal: it prints every solution of its length, " +
            "4 at limit 11, so deepening to the pass that first prints makes 208 calls in 12 passes. The textbook's iterative " +
            "deepening stops at its first goal: in the 3rd edition's form, with the same loads in the same order, it makes 161 " +
            "calls in 12 passes, returning a solution of 11 crossings; in the 4th edition's, it generates " +
            `${fourth.generated} nodes in 11 passes, returning a solution of 11 crossings.`,
            "What counts as a goal. This program prints a goal only after exactly as many crossings as its limit: at limit 12 it " +
            "reaches everyone across after 11 crossings on 4 branches and prints nothing (\u25c6). The textbook's search, in the 3rd " +
            "edition as in the 4th, returns a goal found at any depth within its limit: the 3rd edition's at limit 12 returns a " +
            "solution of 11 crossings.",
        ]);
        // The 4th edition's deepening stops at limit 10, whose pass returns
        // the goal one past it: eleven passes, limits 0 to 10.
        assert.deepEqual([fourth.passes, fourth.result, fourth.length], [11, "solution", 11]);
    });

    test("four of each with a boat of two, which no limit brings across: no goal to speak of, failure at the ends", () => {
        const p = { m: 4, c: 4, boat: 2 };
        const reading = { totals: { m: 4, c: 4 }, loads: loadsFor(2).map(({ m, c }) => [m, c]) };
        const program = traceReader.read_searches(texts.puzzle_searches(p, 0, 9, 0), 0, 9, "branch", reading).map(riverSearch.costs);
        const notes = plain(riverSearch.textbook_notes(figures(p, program)));
        assert.equal(notes.length, 2);
        assert.ok(notes[0].endsWith("as this program does, 4 at limit 0."), notes[0]);
        const passes = riverSearch.deepen(program);
        const [third, fourth] = [textbook(p, 3, -1), textbook(p, 4, -1)];
        assert.equal(notes[1], "Where a pass stops. A pass of this program does not stop at its first goal: it prints every " +
            `solution of its length, so deepening to the pass that cuts nothing makes ${passes[passes.length - 1].total} calls in ` +
            `${passes.length} passes. The textbook's iterative deepening stops at its first goal: in the 3rd edition's form, with ` +
            `the same loads in the same order, it makes ${third.calls} calls in ${third.passes} passes, returning failure; in the ` +
            `4th edition's, it generates ${fourth.generated} nodes in ${fourth.passes} passes, returning failure.`);
        // Each limit's own sentence: cut short until one cuts nothing, and fails.
        const sentences = plain(riverSearch.across(program)).map((row) => row.sentence);
        const proof = program.findIndex((cost) => cost.cuts === 0);
        sentences.forEach((sentence, limit) => {
            assert.ok(limit < proof ? sentence.endsWith("are cut, so it prints nothing and returns cutoff.")
                : sentence === `Limit ${limit} makes ${program[limit].calls} calls and never finds everyone across and cuts ` +
                    "nothing, so it prints nothing and returns failure.", sentence);
        });
        assert.equal(proof, 6);
    });

    test("the shared list's note at the program's limit 11, its solutions not named", () => {
        assert.equal(riverSearch.shared_note(11, ownLosses({ m: 3, c: 3, boat: 2 }, 11)), "With one list of visited states shared " +
            "by every branch, limit 11 prints 1 of the 4 solutions that the program's check prints at this limit: 2 of them come, " +
            "after 1 crossing, to a state the list was given by a branch that got there only after 3 crossings, with too few crossings left " +
            "to finish within the limit; one comes to the goal itself, which a solution found before had put on the list. The list " +
            "keeps a state once, however many crossings it took to get there, so another way to it is turned down as seen before.");
    });

    test("each clause from the figures it is given, made up to show each", () => {
        const cost = (limit, calls, extra = {}) => ({ limit, calls, cuts: 0, early: 0, printed_count: 0, early_depths: [], ...extra });
        const book = (generated, result, length = -1, extra = {}) => ({ generated, calls: generated, passes: 1, result, length, ...extra });
        const program = [cost(0, 2, { cuts: 1 }), cost(1, 3, { printed_count: 1 }), cost(2, 3, { early: 1, early_depths: [1] })];
        const given = { program, passes: riverSearch.deepen(program), third: { at0: book(1, "cutoff"), after: book(2, "solution", 1),
            deepening: book(3, "solution", 1, { calls: 2, passes: 2 }) }, fourth: { at0: book(2, "cutoff"), before: book(2, "solution", 1),
            deepening: book(1234, "solution", 1) } };
        const [limit, pass, goal] = plain(riverSearch.textbook_notes(given));
        assert.ok(limit.includes("at limit 0 it makes 2 calls, 1 of them cut") && limit.includes("at limit 0 it generates 1 node and " +
            "returns cutoff") && limit.includes("2 at limit 0, and then also returns a goal it finds there: at limit 0, one short of " +
            "the 1 crossing of the first solutions, it returns a solution of 1 crossing, where this program's pass at limit 0 prints " +
            "nothing."), limit);
        assert.ok(pass.includes("1 at limit 1, so deepening to the pass that first prints makes 5 calls in 2 passes") &&
            pass.includes("it makes 2 calls in 2 passes, returning a solution of 1 crossing") &&
            pass.includes("it generates 1,234 nodes in 1 pass, returning a solution of 1 crossing."), pass);
        assert.ok(goal.includes("at limit 2 it reaches everyone across after 1 crossing on 1 branch and prints nothing") &&
            goal.endsWith("the 3rd edition's at limit 2 returns a solution of 1 crossing."), goal);
        // Two nodes at limit 0, a call each way, the 4th edition's limit short
        // of the first solutions returning cutoff, and a deepening that stops
        // at a pass which prints though it cut other branches.
        const more = { program: [cost(0, 1, { cuts: 1 }), cost(1, 1, { printed_count: 1, cuts: 2 }),
            cost(2, 3, { early: 2, early_depths: [1, 3] })], third: { ...given.third, at0: book(2, "cutoff"),
            deepening: book(1, "solution", 1, { calls: 1 }) }, fourth: { ...given.fourth, before: book(5, "cutoff") } };
        const [cutLimit, cutPass, twoDepths] = plain(riverSearch.textbook_notes({ ...more, passes: riverSearch.deepen(more.program) }));
        assert.ok(cutLimit.includes("at limit 0 it makes 1 call, 1 of them cut") && cutLimit.includes("it generates 2 nodes and " +
            "returns cutoff") && cutLimit.includes("it returns cutoff, where this program's pass at limit 0 prints nothing."), cutLimit);
        assert.ok(cutPass.includes("1 at limit 1, so deepening to the pass that first prints makes 2 calls in 2 passes") &&
            cutPass.includes("it makes 1 call in 1 pass, returning a solution of 1 crossing"), cutPass);
        assert.ok(twoDepths.includes("at limit 2 it reaches everyone across after 1 and 3 crossings on 2 branches"), twoDepths);
        const quiet = [cost(0, 1, { cuts: 1 }), cost(1, 1, { printed_count: 1 }), cost(2, 1)];
        assert.equal(plain(riverSearch.textbook_notes({ ...given, program: quiet, passes: riverSearch.deepen(quiet) })).length, 2,
            "the limit after the first to print reaches no goal early, and there is nothing to say of it");
        // A deepening not counted to its end says nothing of it; a first
        // printing limit of 0 has no limit short of it.
        const unended = [cost(0, 2, { cuts: 1 }), cost(1, 5, { cuts: 2 })];
        assert.equal(plain(riverSearch.textbook_notes({ ...given, program: unended, passes: riverSearch.deepen(unended) })).length, 1);
        const atOnce = [cost(0, 1, { printed_count: 1 }), cost(1, 1, { early: 1 })];
        const notes = plain(riverSearch.textbook_notes({ ...given, program: atOnce, passes: riverSearch.deepen(atOnce) }));
        assert.ok(notes[0].endsWith("as this program does, 2 at limit 0."), notes[0]);
        assert.ok(notes[1].includes("so deepening to the pass that first prints makes 1 call in 1 pass."), notes[1]);
        assert.ok(notes[2].includes("at limit 1 it reaches everyone across on 1 branch and prints nothing"), notes[2]);
    });
});

describe("costs and rows of any limit, with each check", () => {
    test("every search drawn, counted as the tests count its events", () => {
        for (const [check, search] of everyRange()) {
            const cost = plain(riverSearch.costs(search));
            assert.deepEqual({ ...common(cost), printed: cost.printed }, ownCosts(plain(search)), `${check}, limit ${search.limit}`);
        }
    });

    test("the limits from 0 side by side: each cut short of 11 by so many crossings, in words", () => {
        const owns = [...ranges.branch].map((search) => ownCosts(plain(search)));
        const rows = plain(riverSearch.across(ranges.branch.map(riverSearch.costs)));
        const WORDS = ["", "one crossing", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven"];
        assert.deepEqual(rows.map((row) => row.sentence), owns.map((own) => {
            const opening = `Limit ${own.limit} makes ${own.calls} calls and`;
            if (own.limit < 11) {
                const short = 11 - own.limit;
                const cut = own.cuts === 1 ? `the 1 call at depth ${own.limit + 1} is cut` : `the ${own.cuts} calls at depth ${own.limit + 1} are cut`;
                return `${opening} stops ${short === 1 ? WORDS[1] : `${WORDS[short]} crossings`} short: ${cut}, so it prints nothing and returns cutoff.`;
            }
            return own.limit === 11 ? `${opening} finds everyone across at exactly 11 crossings and prints the 4 solutions.`
                : `${opening} reaches the goal early, at 11 crossings, on the same 4 branches, and prints nothing.`;
        }));
    });
});

// A limit's figures, as a fixture: its calls, cuts, the depths it arrived
// at, the loads of the goals it printed.
const figures = (limit, calls, cuts, arrivals = [], printed = []) => ({ limit, calls, cuts, printed_count: printed.length,
    printed_loads: printed, calls_per_depth: [1, calls - 1], goal_depths: printed.length > 0 ? [limit] : [],
    early_depths: arrivals });

describe("the tables' notes, from figures made up to show each rule", () => {
    test("across: no arrival, no parity; no run of alike limits at the end, no same calls", () => {
        const cases = [
            ["nothing arrives, every search alike", [figures(0, 4, 0), figures(1, 4, 0)], 1],
            ["the last two differ in calls", [figures(0, 4, 0, [1]), figures(1, 6, 0, [1])], 1],
            ["the last two alike but cut", [figures(0, 4, 2, [1]), figures(1, 4, 2, [1])], 1],
            ["the first of the run cut", [figures(0, 4, 1, [1]), figures(1, 4, 0, [1])], 1],
            ["the last of the run cut", [figures(0, 4, 0, [1]), figures(1, 4, 2, [1])], 1],
            ["a single limit", [figures(0, 4, 0, [1])], 1],
            ["all alike and arrived at odd depths", [figures(0, 4, 0, [1]), figures(1, 4, 0, [1]), figures(2, 4, 0, [1])], 2],
        ];
        for (const [name, list, count] of cases) {
            assert.equal(riverSearch.across_notes(list).length, count, name);
        }
        const [, same] = riverSearch.across_notes([figures(3, 4, 2, [5]), figures(4, 9, 0, [5]), figures(5, 9, 0, [5])]);
        assert.equal(same, "Every limit from 4 makes the same 9 calls and cuts none: by crossing 1 every branch has ended, " +
            "at the goal, at a state from which every load is refused, or refused itself, so a higher limit has nothing more to search.");
        assert.equal(plain(riverSearch.across_notes([figures(0, 4, 0, [1, 3])]))[0].includes("(here 1 and 3)"), true);
    });

    test("what if: a note only where the other check prints a detour of the shortest, or fewer with one list", () => {
        const a = { m: 0, c: 2 };
        const b = { m: 0, c: 1 };
        const shortest = [a, b, a];
        const detour = [a, a, a, b, a];
        const branch = [figures(3, 9, 0, [], [shortest]), figures(4, 9, 0), figures(5, 9, 0, [3])];
        const off = (at5) => [figures(3, 20, 0, [], [shortest]), figures(4, 30, 0), figures(5, 40, 0, [3], at5)];
        const shared = (printed) => [figures(3, 5, 0, [], printed), figures(4, 5, 0), figures(5, 5, 0, [3])];
        // What the shared list lost of the first limit to print, made up
        // too: each solution it did not print lost after a crossing, at a
        // state it was given after two.
        const lossesOf = (b, s) => {
            const first = b.find((cost) => cost.printed_count > 0);
            const listed = first && s.find((cost) => cost.limit === first.limit);
            return first === undefined || listed === undefined ? [] : first.printed_loads.map((loads) =>
                (listed.printed_loads.some((kept) => JSON.stringify(kept) === JSON.stringify(loads)) ? { kept: true }
                    : { kept: false, at: 1, first: 2, cut: false }));
        };
        const notes = (b, o, s) => plain(riverSearch.what_if_notes(b, o, s, lossesOf(b, s))).map((note) => note.split(",")[0]);
        const OFF = "With no repeat check";
        const SHARED = "With one list of visited states shared by every branch";
        const other = [b, a, b];
        const two = [figures(3, 9, 0, [], [shortest, other]), figures(4, 9, 0), figures(5, 9, 0, [3])];
        const whole = (b, s) => plain(riverSearch.what_if_notes(b, off([]), s, lossesOf(b, s))).pop();
        assert.ok(whole(two, shared([other])).includes("prints only diagram (02) of the program's 2, losing (01): it comes, after 1 crossing, "),
            "the second kept");
        assert.ok(whole(two, shared([])).includes("prints none of the program's 2, losing (01) and (02): they come, after 1 crossing, "),
            "none kept, not named twice");
        const three = [figures(3, 9, 0, [], [shortest, other, [b, b, b]]), figures(4, 9, 0), figures(5, 9, 0, [3])];
        assert.ok(whole(three, shared([shortest, [b, b, b]])).includes("prints only diagrams (01) and (03) of the program's 3, losing (02): it comes, "),
            "two kept");
        const cases = [
            ["a detour at two past the shortest, and one list printing none", branch, off([detour]), shared([]), [OFF, SHARED]],
            ["one list printing as many", branch, off([detour]), shared([shortest]), [OFF]],
            ["no detour: another load in its place", branch, off([[a, a, a, b, { m: 1, c: 1 }]]), shared([shortest]), []],
            ["no detour: a load and its return around another", branch, off([[a, b, a, a, b]]), shared([shortest]), []],
            ["no detour: one missionary in place of none", branch, off([[{ m: 2, c: 2 }, a, a, b, a]]), shared([shortest]), []],
            ["one of two a detour", branch, off([detour, [b, a, b, a, b]]), shared([shortest]), []],
            ["the program printing there too", [branch[0], branch[1], { ...branch[2], printed_count: 1 }], off([detour]), shared([shortest]), []],
            ["nothing printed by the program", [figures(3, 9, 0), figures(4, 9, 0), figures(5, 9, 0)], off([detour]), shared([]), []],
            ["the program printing there too, fewer", [branch[0], branch[1], { ...branch[2], printed_count: 1 }], off([detour, detour]),
                shared([shortest]), []],
            ["no shared search at the limit that prints", branch, off([detour]), [figures(4, 5, 0), figures(5, 5, 0, [3])], [OFF]],
        ];
        for (const [name, b, o, s, expected] of cases) {
            assert.deepEqual(notes(b, o, s), expected, name);
        }
        const detourAtFour = [figures(3, 20, 0, [], [shortest]), figures(4, 30, 0, [], [detour]), figures(5, 40, 0)];
        assert.deepEqual(notes(branch, detourAtFour, shared([shortest])), [], "a detour one past the shortest");
    });
});

// Other puzzles of the family, their trees held to the tests' own dump of
// the library's search: four of each with a boat for three, first across at
// 9 crossings, and with a boat for two, which no limit brings across.
describe("another puzzle's story: four of each, with a boat for three and for two", () => {
    const PUZZLES = [{ m: 4, c: 4, boat: 3, limits: [3, 9] }, { m: 4, c: 4, boat: 2, limits: [5, 6] }];
    const named = (p, limit) => `${p.m} + ${p.c}, a boat for ${p.boat}, limit ${limit}`;
    const read = {};
    before(() => {
        for (const p of PUZZLES) {
            const reading = { totals: { m: p.m, c: p.c }, loads: loadsFor(p.boat).map(({ m, c }) => [m, c]) };
            read[p.boat] = traceReader.read_searches(texts.puzzle_searches(p, 0, 9, 0), 0, 9, "branch", reading);
        }
    });
    const grownOf = (p, limit) => riverSearch.grow(read[p.boat][limit], loadsFor(p.boat));

    test("each tree's items are those of the tests' own dump, in its order", () => {
        for (const p of PUZZLES) {
            for (const limit of p.limits) {
                const grown = plain(grownOf(p, limit));
                const dump = traceDump(limit, "branch", p);
                assert.deepEqual(grown.totals, { m: p.m, c: p.c });
                assert.equal(grown.items.length, dump.length, named(p, limit));
                grown.items.forEach((item, i) => {
                    const own = dump[i];
                    const shown = { level: item.level, posinset: item.posinset, setsize: item.setsize, kind: item.kind, load: item.load,
                        left: own.kind === "refused" ? null : item.state.left, right: own.kind === "refused" ? null : item.state.right,
                        verdict: item.verdict, outcome: item.outcome, diagram: item.diagram };
                    assert.deepEqual(shown, own, `${named(p, limit)}, item ${i}`);
                    if (own.kind !== "refused") {
                        assert.equal(item.state.boat, (own.level - 1) % 2 === 0 ? "left" : "right");
                    }
                });
            }
        }
    });

    test("each step's tree, sentence and stack, by the tests' own walk, wording and stack", () => {
        for (const p of PUZZLES) {
            for (const limit of p.limits) {
                const search = read[p.boat][limit];
                const grown = grownOf(p, limit);
                const own = plain(ownTree(plain(search)));
                assert.deepEqual(plain(grown.items), own.items, named(p, limit));
                assert.deepEqual(plain(grown.steps), own.steps, named(p, limit));
                const stacks = ownStacks(plain(search), loadsFor(p.boat));
                search.events.forEach((event, k) => {
                    assert.equal(riverSearch.sentence(grown, k), ownSentence(limit, plain(event), search.events[k - 1]),
                        `${named(p, limit)}, step ${k}`);
                    assert.deepEqual(plain(riverSearch.stack(grown, k)), stacks[k], `${named(p, limit)}, step ${k}`);
                });
            }
        }
    });

    test("loads of three read as a pupil says them", () => {
        const grown = grownOf(PUZZLES[0], 3);
        const said = (m, c, reason) => {
            const k = read[3][3].events.findIndex((event) => event.kind === "load" && event.load.m === m && event.load.c === c &&
                event.verdict.reason === reason);
            assert.ok(k >= 0, `no load ${m} ${c} ${reason}`);
            return riverSearch.sentence(grown, k);
        };
        assert.equal(said(3, 0, "unsafe"), "Three missionaries rowing across would leave 1 missionary outnumbered by 4 cannibals " +
            "on the left bank, so the search does not go there.");
        assert.equal(said(0, 3, "admitted"), "Three cannibals row to the right bank: no rule is broken, so the search goes on from there.");
        assert.ok(said(2, 1, "absent").startsWith("Two missionaries and a cannibal cannot board: "));
        assert.ok(said(1, 2, "absent").startsWith("A missionary and two cannibals cannot board: "));
    });

    test("deepening: to the first pass that prints with a boat for three, to the one that cuts nothing with a boat for two", () => {
        const [three, two] = PUZZLES.map((p) => read[p.boat].map(riverSearch.costs));
        // Each pass's calls, and whether it cuts or prints, by the dumps.
        const dumped = (p, last) => Array.from({ length: last + 1 }, (_, limit) => traceDump(limit, "branch", p));
        const calls = (dumps) => dumps.map((dump) => dump.filter((item) => item.kind !== "refused").length);
        const total = (list) => list.reduce((a, b) => a + b, 0);
        const ends = (dumps, outcome) => dumps.map((dump) => dump.some((item) => item.outcome === outcome));
        const threes = dumped(PUZZLES[0], 9);
        const passes = plain(riverSearch.deepen(three));
        assert.deepEqual(passes.map((pass) => pass.calls), calls(threes));
        assert.deepEqual(passes.map((pass) => pass.printed_count > 0), ends(threes, "goal"));
        assert.deepEqual(ends(threes, "goal"), [...Array(9).fill(false), true]);
        assert.equal(passes[passes.length - 1].total, total(calls(threes)));
        const twos = dumped(PUZZLES[1], 6);
        const proof = plain(riverSearch.deepen(two));
        assert.deepEqual(proof.map((pass) => pass.calls), calls(twos));
        assert.ok(proof.every((pass) => pass.printed_count === 0) && !ends(twos, "goal").includes(true));
        // Limit 6 is the first to cut nothing.
        assert.deepEqual(ends(twos, "cut"), [true, true, true, true, true, true, false]);
        assert.equal(proof[proof.length - 1].total, total(calls(twos)));
        assert.equal(riverSearch.unsolvable(two), "No limit can bring everyone across: at limit 6 the search ended every branch " +
            "before the limit without a goal, and returned failure.");
        assert.equal(riverSearch.unsolvable(three), null);
        assert.equal(riverSearch.unsolvable(ranges.branch.map(riverSearch.costs)), null);
    });
});

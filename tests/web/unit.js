// What the unit tests of the page's pure scripts share: those scripts loaded
// as the page loads them, classic scripts one after another in one global
// scope, here a vm context with no document in it; the program's output
// as the expected-sweep program writes it; and the tests' own reading of the
// puzzle's rules, with its fewest crossings and the calls the program's
// deepening makes to find them, which the browser tests share.
//
// RIVER_CROSSING_EXPECTED_SWEEP names that program: a native one, or the
// web build's JavaScript, which runs under this same Node; and
// RIVER_CROSSING_TRACE_DUMP the tests' own dump of a search's tree.
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const pageFolder = path.join(__dirname, "..", "..", "packaging", "web");

// The scripts index.html loads from the page's own folder, in its order: the
// programs Emscripten builds are not there.
function pageScripts() {
    const html = fs.readFileSync(path.join(pageFolder, "index.html.in"), "utf8");
    return [...html.matchAll(/<script src="([^"]+)"/g)].map((match) => match[1])
        .filter((name) => fs.existsSync(path.join(pageFolder, name)));
}

function scriptSource(name) {
    return fs.readFileSync(path.join(pageFolder, name), "utf8");
}

// Runs the named scripts, in order, in a new context holding only `globals`,
// and returns the context and a way to read a top-level name from it.
function runScripts(names, globals = {}) {
    // Under the mutation tester the scripts are its instrumented copies, which
    // read the mutant to switch on from the process's environment; the page's
    // context has no process of its own, so the choice is handed in.
    const mutant = process.env.__STRYKER_ACTIVE_MUTANT__;
    const context = vm.createContext({ ...globals, ...(mutant === undefined ? {} : { __stryker__: { activeMutant: mutant } }) });
    for (const name of names) {
        vm.runInContext(scriptSource(name), context, { filename: path.join(pageFolder, name) });
    }
    return { context, get: (name) => vm.runInContext(`typeof ${name} === "undefined" ? undefined : ${name}`, context) };
}

// The pure parts of the page: the reader, the scene and the differences.
function loadPage() {
    const { get } = runScripts(["reader.js", "scene.js", "differences.js"]);
    return { reader: get("river_reader"), scene: get("river_scene"), differences: get("river_differences") };
}

// A value made in the page's context, as plain data of this one, so that
// assert's deep comparisons, which compare prototypes, can compare it.
function plain(value) {
    return JSON.parse(JSON.stringify(value));
}

// The output of the program the environment variable `name` names.
function programOutput(name, args) {
    const program = process.env[name];
    if (!program) {
        throw new Error(`${name} must name the program`);
    }
    const [command, words] = program.endsWith(".js") ? [process.execPath, [program, ...args]] : [program, args];
    return childProcess.execFileSync(command, words, { encoding: "latin1", maxBuffer: 1 << 28 });
}

function expectedOutput(...args) {
    return programOutput("RIVER_CROSSING_EXPECTED_SWEEP", args);
}

// The tree the tests' own listener on the library's search dumps for one
// search of a puzzle ({ m, c, boat }): an item a line, each as its place,
// its kind, its load, the banks of a state, the verdict of a refused load
// and the outcome of a call that stops (see trace_dump.cpp).
function traceDump(limit, check, puzzle) {
    const lines = programOutput("RIVER_CROSSING_TRACE_DUMP", [limit, check, puzzle.m, puzzle.c, puzzle.boat].map(String))
        .split("\n").slice(0, -1);
    return lines.map((line) => {
        const words = line.split(" ");
        const [level, posinset, setsize] = words.slice(0, 3).map(Number);
        const kind = words[3];
        const numbers = (from, n) => words.slice(from, from + n).map(Number);
        const item = { level, posinset, setsize, kind, load: null, left: null, right: null, verdict: null, outcome: null, diagram: null };
        let rest = 4;
        if (kind !== "start") {
            const [m, c] = numbers(4, 2);
            item.load = { m, c };
            rest = 6;
        }
        if (kind === "refused") {
            const reason = words[rest];
            item.verdict = { reason: reason.startsWith("unsafe") ? "unsafe" : reason };
            if (reason === "repeat") {
                item.verdict.crossing = Number(words[rest + 1]);
            } else if (reason === "unsafe") {
                const [m, c] = numbers(rest + 2, 2);
                item.verdict.side = words[rest + 1];
                item.verdict.bank = { m, c };
            }
            return item;
        }
        const [lm, lc, rm, rc] = numbers(rest, 4);
        item.left = { m: lm, c: lc };
        item.right = { m: rm, c: rc };
        if (words[rest + 4] !== undefined) {
            item.outcome = words[rest + 4];
            item.diagram = item.outcome === "goal" ? Number(words[rest + 5]) : null;
        }
        return item;
    });
}

// The search's account of itself, from the program's module that
// RIVER_CROSSING_MODULE names (the site's river-crossing.js), asked as the
// page asks it: one start of the module that does not run the program, then
// the sweep's trace, the searches at any limits, and a tally for each repeat check (0 the program's own,
// 1 none, 2 one list shared by every branch). Each tally is made when it is
// first read: with no check the C++ makes a million calls, which tests that
// do not read it should not wait for, under the mutation tester least of all.
async function traceTexts() {
    const file = process.env.RIVER_CROSSING_MODULE;
    if (!file) {
        throw new Error("RIVER_CROSSING_MODULE must name the site's river-crossing.js");
    }
    const context = vm.createContext({ console });
    vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
    const library = await vm.runInContext("river_crossing({ noInitialRun: true })", context);
    const text = (pointer) => library.UTF8ToString(pointer);
    const made = new Map();
    const tally = (check) => {
        if (!made.has(check)) {
            made.set(check, text(library._river_crossing_tally(check)));
        }
        return made.get(check);
    };
    return {
        trace: text(library._river_crossing_trace()),
        // The searches at limits `first` to `last` with a check, by its
        // number, event by event; and tallied.
        searches: (first, last, check) => text(library._river_crossing_searches(first, last, check)),
        tallies_of: (first, last, check) => text(library._river_crossing_tallies(first, last, check)),
        // The same of any puzzle ({ m, c, boat }), and the loads of a boat.
        puzzle_searches: (p, first, last, check) => text(library._river_crossing_puzzle_searches(p.m, p.c, p.boat, first, last, check)),
        puzzle_tallies: (p, first, last, check) => text(library._river_crossing_puzzle_tallies(p.m, p.c, p.boat, first, last, check)),
        loads: (boat) => text(library._river_crossing_loads(boat)),
        // What a search cost in the textbook's terms: edition 3 or 4 of its
        // depth-limited search, or 0 the program's, at a limit, or deepened
        // with -1.
        textbook_costs: (p, edition, limit) => text(library._river_crossing_textbook_costs(p.m, p.c, p.boat, edition, limit)),
        tallies: {
            get branch() { return tally(0); },
            get off() { return tally(1); },
            get shared() { return tally(2); },
        },
    };
}

// The textbook's strategies as the program's module writes them, asked as the
// page asks: their names, and for a puzzle ({ m, c, boat }) and a strategy's
// number its events and its costs.
async function strategyTexts() {
    const file = process.env.RIVER_CROSSING_MODULE;
    if (!file) {
        throw new Error("RIVER_CROSSING_MODULE must name the site's river-crossing.js");
    }
    const context = vm.createContext({ console });
    vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
    const library = await vm.runInContext("river_crossing({ noInitialRun: true })", context);
    const text = (pointer) => library.UTF8ToString(pointer);
    return {
        names: () => text(library._river_crossing_strategies()),
        events: (p, strategy) => text(library._river_crossing_strategy_events(p.m, p.c, p.boat, strategy)),
        costs: (p, strategy) => text(library._river_crossing_strategy_costs(p.m, p.c, p.boat, strategy)),
    };
}

// The tests' own readings of the strategies (strategy_dump.cpp), which
// RIVER_CROSSING_STRATEGY_DUMP names: for a puzzle, each strategy's steps as
// the module writes them, each with the frontier, in the order it will be
// taken off, and the reached set's states that the tests' search held
// after it, for either half; and over the family, each strategy's counts.
function strategyDump(puzzle) {
    const lines = programOutput("RIVER_CROSSING_STRATEGY_DUMP", ["all", puzzle.m, puzzle.c, puzzle.boat].map(String))
        .split("\n").slice(0, -1);
    const dumped = {};
    let steps = null;
    const halves = (text) => text.split(" |").map((half) => half.trim());
    for (let i = 0; i < lines.length; ++i) {
        if (lines[i].startsWith("strategy ")) {
            steps = [];
            dumped[lines[i].slice("strategy ".length)] = steps;
            continue;
        }
        const frontier = halves(lines[i + 1].slice("frontier".length)).map((half) => (half === "" ? [] : half.split(" ").map(Number)));
        const reached = halves(lines[i + 2].slice("reached".length)).map((half) => (half === "" ? [] : half.split(", ")));
        steps.push({ line: lines[i], frontier, reached });
        i += 2;
    }
    return dumped;
}

function strategyFamily() {
    return programOutput("RIVER_CROSSING_STRATEGY_DUMP", ["family"]).split("\n").slice(0, -1).map((line) => {
        const words = line.split(" ");
        const field = (name) => words[words.indexOf(name) + 1];
        return { each: Number(words[0]), boat: Number(words[1]), strategy: words[2], generated: Number(field("generated")),
            expanded: Number(field("expanded")), frontier: Number(field("frontier")), reached: Number(field("reached")),
            length: Number(field("length")), shortest: field("shortest") };
    });
}

// The tests' own rule for a crossing: the state a load makes, rowing from
// where the boat lies.
function crossed(state, load) {
    const sign = state.boat === "left" ? 1 : -1;
    return {
        left: { m: state.left.m - sign * load.m, c: state.left.c - sign * load.c },
        right: { m: state.right.m + sign * load.m, c: state.right.c + sign * load.c },
        boat: state.boat === "left" ? "right" : "left",
    };
}

// The tests' own reading of the puzzle: a load is one up to `boat` people
// from the bank the boat lies at, and no bank has its missionaries
// outnumbered.
const safe = (bank) => bank.m === 0 || bank.m >= bank.c;
function loadsOf(boat) {
    const loads = [];
    for (let m = 0; m <= boat; ++m) {
        for (let c = 0; m + c <= boat; ++c) {
            if (m + c > 0) {
                loads.push({ m, c });
            }
        }
    }
    return loads;
}

const possible = (state) => [state.left, state.right].every((bank) => bank.m >= 0 && bank.c >= 0 && safe(bank));

// Breadth first, so that the first path to the goal is a shortest; null
// when the goal cannot be reached.
function shortestPath(each, boat) {
    const loads = loadsOf(boat);
    const start = { left: { m: each, c: each }, right: { m: 0, c: 0 }, boat: "left" };
    const key = (state) => JSON.stringify([state.left, state.boat]);
    const seen = new Map([[key(start), null]]);
    const queue = [start];
    while (queue.length > 0) {
        const state = queue.shift();
        if (state.left.m + state.left.c === 0) {
            const path = [state];
            for (let back = seen.get(key(state)); back !== null; back = seen.get(key(back))) {
                path.unshift(back);
            }
            return path;
        }
        for (const load of loads) {
            const next = crossed(state, load);
            if (possible(next) && !seen.has(key(next))) {
                seen.set(key(next), state);
                queue.push(next);
            }
        }
    }
    return null;
}

// The calls the program's deepening makes to find a puzzle's fewest
// crossings, counted from the rules as a depth-first search makes them: at
// each limit from 0, one call for the start and one for each load that
// leaves both banks safe and repeats no state of its own branch, made from
// a call that is neither past the limit (it is cut there, and counted) nor
// everyone across; the deepening stops at the first limit whose search
// reaches everyone across at exactly the limit, or cuts no call.
function deepeningCalls(each, boat) {
    const loads = loadsOf(boat);
    const key = (state) => JSON.stringify([state.left, state.boat]);
    let total = 0;
    for (let limit = 0; ; ++limit) {
        const pass = { calls: 0, reached: false, cut: false };
        const branch = new Set();
        const call = (state, depth) => {
            pass.calls += 1;
            if (depth > limit) {
                pass.cut = true;
                return;
            }
            if (state.left.m + state.left.c === 0) {
                pass.reached = pass.reached || depth === limit;
                return;
            }
            branch.add(key(state));
            for (const load of loads) {
                const next = crossed(state, load);
                if (possible(next) && !branch.has(key(next))) {
                    call(next, depth + 1);
                }
            }
            branch.delete(key(state));
        };
        call({ left: { m: each, c: each }, right: { m: 0, c: 0 }, boat: "left" }, 0);
        total += pass.calls;
        if (pass.reached || !pass.cut) {
            return total;
        }
    }
}

// The loads of a boat for `seats`, in the order the search tries them, as
// these tests list them: the fullest first; of one size, the most one-sided
// first, and of two as one-sided, the one with more missionaries.
function loadsFor(seats) {
    const loads = [];
    for (let size = seats; size >= 1; --size) {
        for (let lesser = 0; 2 * lesser <= size; ++lesser) {
            loads.push({ m: size - lesser, c: lesser });
            if (2 * lesser !== size) {
                loads.push({ m: lesser, c: size - lesser });
            }
        }
    }
    return loads;
}

module.exports = { pageScripts, scriptSource, runScripts, loadPage, plain, expectedOutput, traceTexts, traceDump, strategyTexts,
    strategyDump, strategyFamily, crossed, loadsOf, possible, shortestPath, deepeningCalls, loadsFor };

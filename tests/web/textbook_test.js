// The textbook's searches as the program's module river-crossing.js gives
// them to the page (packaging/web/textbook.cpp): every line read by the
// format its comment states, each node's state one crossing from its
// parent's by the tests' own reading of the puzzle, each costs line the
// tally of the events lines, and the figures the lesson states for 3 of
// each with a boat of 2, as the independent search counted them.
//
// RIVER_CROSSING_MODULE=<site>/river-crossing.js node --test textbook_test.js
"use strict";

const { describe, test, before } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const vm = require("vm");

const file = process.env.RIVER_CROSSING_MODULE;

let library = null;
before(async () => {
    assert.ok(file, "RIVER_CROSSING_MODULE must name the site's river-crossing.js");
    const context = vm.createContext({ console });
    vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
    library = await vm.runInContext("river_crossing({ noInitialRun: true })", context);
});

const events = (p, edition, limit) => library.UTF8ToString(library._river_crossing_textbook_events(p.m, p.c, p.boat, edition, limit));
const costs = (p, edition, limit) => library.UTF8ToString(library._river_crossing_textbook_costs(p.m, p.c, p.boat, edition, limit));

const nodeKinds = ["generated", "tested", "expanded", "pushed", "popped", "cycle", "cutoff"];
const nodeLine = /^(\w+) (-1|\d+) (-1|\d+) (\d+) (\d+) (left|right) (\d+)$/;
const startedLine = /^started (\d+)$/;
const resultLine = /^result (solution|failure|cutoff) (-1|\d+) (-1|\d+)$/;
const unwrittenLine = /^unwritten (\d+)$/;
const costsLine = new RegExp("^costs generated (\\d+) expanded (\\d+) tested (\\d+) cycles (\\d+) cutoffs (\\d+) " +
    "frontier (\\d+) deepest (\\d+) passes (\\d+) result (solution|failure|cutoff) (-1|\\d+)\\n$");

// The tests' own rule: a crossing takes one to `boat` people from the boat's
// bank, and leaves no missionaries outnumbered on either bank.
function oneCrossingApart(p, from, to) {
    const sign = from.side === "left" ? 1 : -1;
    const m = sign * (from.m - to.m);
    const c = sign * (from.c - to.c);
    const safe = (bm, bc) => bm === 0 || bm >= bc;
    return to.side !== from.side && m >= 0 && c >= 0 && m + c >= 1 && m + c <= p.boat &&
        to.m >= 0 && to.c >= 0 && to.m <= p.m && to.c <= p.c && safe(to.m, to.c) && safe(p.m - to.m, p.c - to.c);
}

// Reads the events strictly, checking each node against the puzzle, and
// tallies them as the costs line counts.
function read(p, text) {
    assert.ok(text.endsWith("\n"), "the text ends its last line");
    const tally = { generated: 0, expanded: 0, tested: 0, cycles: 0, cutoffs: 0, frontier: 0, deepest: 0, passes: 0, unwritten: 0 };
    let nodes = [];
    let frontier = 0;
    let result = null;
    for (const line of text.slice(0, -1).split("\n")) {
        assert.equal(result, null, `a line after the result: ${line}`);
        const started = startedLine.exec(line);
        const returned = resultLine.exec(line);
        const about = nodeLine.exec(line);
        const unwritten = unwrittenLine.exec(line);
        if (unwritten) {
            tally.unwritten += Number(unwritten[1]);
        } else if (started) {
            nodes = [];
            frontier = 0;
            tally.passes += 1;
        } else if (returned) {
            const [, outcome, goal, length] = returned;
            if (outcome === "solution" && Number(goal) < nodes.length) {
                const node = nodes[Number(goal)];
                assert.deepEqual([node.m, node.c, node.g], [0, 0, Number(length)], line);
            } else if (outcome === "solution") {
                assert.ok(tally.unwritten > 0, `a goal never generated: ${line}`);
            } else {
                assert.deepEqual([goal, length], ["-1", "-1"], line);
            }
            if (outcome !== "cutoff") {
                result = { outcome, length: Number(length) };
            }
        } else {
            assert.ok(about && nodeKinds.includes(about[1]), `a line the format does not have: ${line}`);
            const [, kind, number, parent, m, c, side, g] = about;
            const node = { m: Number(m), c: Number(c), side, g: Number(g), parent: Number(parent) };
            if (kind === "generated") {
                assert.equal(Number(number), nodes.length, `nodes numbered in order: ${line}`);
                nodes.push(node);
                tally.generated += 1;
                tally.deepest = Math.max(tally.deepest, node.g);
            } else if (number !== "-1") {
                assert.deepEqual(nodes[Number(number)], node, `the node as generated: ${line}`);
            }
            if (node.parent === -1) {
                assert.deepEqual([node.m, node.c, node.side, node.g], [p.m, p.c, "left", 0], line);
            } else {
                const from = nodes[node.parent];
                assert.ok(from && oneCrossingApart(p, from, node) && node.g === from.g + 1, `a child of its parent: ${line}`);
            }
            const counted = { expanded: "expanded", tested: "tested", cycle: "cycles", cutoff: "cutoffs" }[kind];
            if (counted) {
                tally[counted] += 1;
            }
            frontier += { pushed: 1, popped: -1 }[kind] || 0;
            tally.frontier = Math.max(tally.frontier, frontier);
        }
    }
    return { tally, result };
}

function readCosts(line) {
    const found = costsLine.exec(line);
    assert.ok(found, `a costs line the format does not have: ${line}`);
    const [generated, expanded, tested, cycles, cutoffs, frontier, deepest, passes] = found.slice(1, 9).map(Number);
    return { tally: { generated, expanded, tested, cycles, cutoffs, frontier, deepest, passes }, outcome: found[9], length: Number(found[10]) };
}

const puzzles = [{ m: 3, c: 3, boat: 2 }, { m: 1, c: 1, boat: 1 }, { m: 4, c: 4, boat: 2 }, { m: 4, c: 4, boat: 3 }, { m: 5, c: 5, boat: 4 }];

describe("the textbook's searches as the module writes them", () => {
    for (const p of puzzles) {
        for (const edition of [3, 4]) {
            test(`${p.m} of each, a boat of ${p.boat}, the ${edition === 3 ? "3rd" : "4th"} edition's form`, () => {
                for (const limit of [0, 1, 2, 5, 9, -1]) {
                    const { tally, result } = read(p, events(p, edition, limit));
                    const summary = readCosts(costs(p, edition, limit));
                    assert.equal(tally.unwritten, 0);
                    delete tally.unwritten;
                    assert.deepEqual(summary.tally, tally, `limit ${limit}`);
                    assert.equal(tally.passes > 1, limit === -1 && tally.passes > 1);
                    if (result) {
                        assert.deepEqual([summary.outcome, summary.length], [result.outcome, result.length], `limit ${limit}`);
                    } else {
                        assert.deepEqual([summary.outcome, summary.length], ["cutoff", -1], `limit ${limit}`);
                    }
                }
            });
        }
    }
});

describe("a search too long to write out whole", () => {
    test("8 of each, a boat of 4, deepened in the 4th edition's form: its first 50,000 lines, what is left out, its result", () => {
        const p = { m: 8, c: 8, boat: 4 };
        const text = events(p, 4, -1);
        const { tally, result } = read(p, text);
        const summary = readCosts(costs(p, 4, -1));
        // Each pass is begun and ends in the text, however much of it is left out.
        assert.equal(tally.passes, summary.tally.passes);
        assert.equal((text.match(/^result /gm) || []).length, summary.tally.passes);
        const lines = text.slice(0, -1).split("\n");
        const cut = lines.findIndex((line) => line.startsWith("unwritten "));
        assert.equal(cut, 50000);
        assert.deepEqual(lines.slice(cut).filter((line) => !/^(started|result|unwritten) /.test(line)), []);
        // Each node not written out is at least its generated line left out.
        assert.ok(summary.tally.generated > tally.generated);
        assert.ok(tally.unwritten >= summary.tally.generated - tally.generated, `${tally.unwritten} left out`);
        assert.deepEqual([result.outcome, result.length], [summary.outcome, summary.length]);
        assert.equal(summary.outcome, "solution");
    });
});

describe("the figures for 3 of each with a boat of 2", () => {
    const three = { m: 3, c: 3, boat: 2 };
    const calls = (summary) => summary.tally.generated - summary.tally.cycles;
    test("at limit 0: one node in the 3rd edition's form, cut; four in the 4th's; four calls of the program's", () => {
        const third = readCosts(costs(three, 3, 0));
        assert.deepEqual([third.tally.generated, third.outcome], [1, "cutoff"]);
        assert.equal(readCosts(costs(three, 4, 0)).tally.generated, 4);
        assert.equal(calls(readCosts(costs(three, 0, 0))), 4);
    });
    test("the 4th edition's form at limit 10 returns the goal at depth 11", () => {
        const fourth = readCosts(costs(three, 4, 10));
        assert.deepEqual([fourth.outcome, fourth.length, fourth.tally.deepest], ["solution", 11, 11]);
    });
    test("deepening: 161 calls to the first goal in the 3rd edition's form, 208 to the program's first pass that prints", () => {
        const third = readCosts(costs(three, 3, -1));
        assert.deepEqual([calls(third), third.outcome, third.length], [161, "solution", 11]);
        const program = readCosts(costs(three, 0, -1));
        assert.deepEqual([calls(program), program.outcome, program.length], [208, "solution", 11]);
    });
});

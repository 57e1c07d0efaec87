// The printer as the page's module has it, writing through its sink, held to
// the printer as the console program has it, writing to std::cout, byte for
// byte: every diagram of every puzzle the page offers, at every limit whose
// search the page counts (print_family.cpp, built both ways), under Node's
// test runner. The program's own sweep, as the page prints it, is held to
// the tests' own by the page's tests.
//
// node --test printer_test.js (RIVER_CROSSING_PRINT_STREAMS and
// RIVER_CROSSING_PRINT_SINK name the two builds)
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const childProcess = require("child_process");

const run = (name) => {
    const program = process.env[name];
    assert.ok(program, `${name} must name the program`);
    return childProcess.execFileSync(process.execPath, [program], { maxBuffer: 1 << 30 });
};

test("the sink prints every puzzle's diagrams as std::cout does", () => {
    const streams = run("RIVER_CROSSING_PRINT_STREAMS");
    const sink = run("RIVER_CROSSING_PRINT_SINK");
    // Diagrams of other puzzles than the program's, from a single crossing
    // on, so that other widths of the banks are met: the trees the page
    // draws reach goals for 1 to 4 of each.
    const text = streams.toString("latin1");
    assert.match(text, /^\(01\) tamam harekathay momken : 1\n\n/);
    for (const each of [1, 2, 3, 4]) {
        assert.ok(text.includes(`\n${"a".repeat(each)} ${"C".repeat(each)}  [00>>>>`), `no diagram of ${each} of each`);
    }
    assert.ok(sink.equals(streams), `the sink's ${sink.length} bytes differ from the streams' ${streams.length}, first at ` +
        `${[...sink].findIndex((byte, i) => byte !== streams[i])}`);
});

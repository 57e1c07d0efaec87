// The page's strict reader on its own, under Node's test runner: it reads
// the program's real output as the tests' own reading in diagrams.js does,
// and it refuses every way of spoiling that output, naming the line and the
// reason.
//
// RIVER_CROSSING_EXPECTED_SWEEP=<expected-sweep program> node --test reader_test.js
"use strict";

const { describe, test } = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain, expectedOutput } = require("./unit");
const { readDiagrams } = require("./diagrams");

const { reader } = loadPage();
const sweepText = expectedOutput();
const sweepLines = sweepText.split("\n");
const FRAME = "         ++++++++++++++++++";

// Holds what the reader read to the tests' own reading of the same text.
function assertReadAsTheTestsRead(text, totals) {
    const read = plain(reader.read_output(text));
    const expected = readDiagrams(text);
    assert.deepEqual(read.totals, totals);
    assert.deepEqual(read.solutions.map((solution) => solution.name), expected.map((solution) => solution.name));
    read.solutions.forEach((solution, s) => {
        assert.equal(solution.states.length, expected[s].crossings + 1, `${solution.name}: the number of states`);
        assert.equal(solution.states.length, expected[s].states.length, `${solution.name}: the number of states`);
        solution.states.forEach((state, k) => {
            const where = `${solution.name}, state ${k}`;
            const want = expected[s].states[k];
            assert.deepEqual({ left: state.left, right: state.right, boat: state.boat },
                { left: want.left, right: want.right, boat: want.boat }, where);
            assert.equal(state.lines.length, 3, where);
            assert.equal(state.lines[1], want.line, where);
        });
    });
    return read;
}

describe("the reader reads the program's own output", () => {
    test("the sweep: four solutions of 11 crossings, every state's banks and boat", () => {
        assert.equal(sweepLines.length - 1, 252, "the expected sweep is not 252 lines");
        const read = assertReadAsTheTestsRead(sweepText, { m: 3, c: 3 });
        assert.deepEqual(read.solutions.map((solution) => solution.states.length), [12, 12, 12, 12]);
        const riverLines = read.solutions.flatMap((solution) => solution.states.flatMap((state) => [state.lines[0], state.lines[2]]));
        assert.ok(riverLines.every((line) => line === FRAME), "a state's river lines are not the program's");
    });

    test("a run that found one solution only", () => {
        const first = sweepLines.slice(0, 63).join("\n") + "\n";
        const read = assertReadAsTheTestsRead(first, { m: 3, c: 3 });
        assert.equal(read.solutions.length, 1);
    });

    test("a puzzle of two missionaries and two cannibals, which the program never prints", () => {
        const other = expectedOutput("--other-start");
        const read = assertReadAsTheTestsRead(other, { m: 2, c: 2 });
        assert.deepEqual(read.solutions.map((solution) => solution.name), ["(01)", "(02)"]);
        assert.equal(read.solutions[0].states[0].lines[0], other.split("\n")[2]);
    });
});

const REASON = {
    whole: "the output must be whole lines, and at least one solution",
    header: "a header such as \"(01) tamam harekathay momken : 11\" was expected",
    afterHeader: "an empty line was expected after the header",
    first: "the first state must show everyone on the left bank",
    river: "a river line was expected",
    empty: "an empty line was expected",
    run: "a bank is not a run of people padded with spaces",
    sum: "the two banks do not add up to everyone",
    start: "a solution must start with everyone on the left bank",
    crossing: "a crossing must carry one or two people from the bank the boat left",
    end: "a solution must end with everyone on the right bank",
    ending: "the empty line that ends a solution was expected",
    numbered: (n) => `solution (${String(n).padStart(2, "0")}) was expected: the solutions are numbered in turn from (01)`,
    state: (k) => `state ${String(k).padStart(2, "0")}, with the boat at the ${k % 2 === 0 ? "left" : "right"} bank, was expected`,
};

// Where things are in the sweep, by the layout: each solution's header, an
// empty line, then five lines a state (river, row, river, two empty lines),
// then the empty line that ends it.
const headerLines = sweepLines.flatMap((line, i) => (/^\(\d+\) tamam/.test(line) ? [i + 1] : []));
const rowLine = (s, k) => headerLines[s] + 3 + 5 * k;
const endLine = (s) => rowLine(s, 11) + 4;

// A state's row as the program lays it out, from its two bank fields of
// seven characters each ("aaa CC ").
function row(k, left, right) {
    const number = String(k).padStart(2, "0");
    return k % 2 === 0 ? `${left}  [${number}>>>>${" ".repeat(15)}${right}` : `${left}${" ".repeat(11)}<<<<${number}]  ${right}`;
}

test("the layout the table below relies on", () => {
    assert.deepEqual(headerLines, [1, 64, 127, 190]);
    for (let s = 0; s < 4; ++s) {
        for (let k = 0; k <= 11; ++k) {
            const line = sweepLines[rowLine(s, k) - 1];
            assert.ok(line.includes(`[${String(k).padStart(2, "0")}>>>>`) || line.includes(`<<<<${String(k).padStart(2, "0")}]`),
                `line ${rowLine(s, k)} is not state ${k} of solution ${s + 1}: ${JSON.stringify(line)}`);
        }
        assert.equal(sweepLines[endLine(s) - 1], "");
    }
    assert.equal(row(2, "aaa CC ", "    C  "), sweepLines[rowLine(0, 2) - 1]);
    assert.equal(row(3, "aaa    ", "    CCC"), sweepLines[rowLine(0, 3) - 1]);
});

// Replaces line `number` (counted from 1) of the lines.
const put = (number, text) => (lines) => { lines[number - 1] = text; };
// Edits line `number` by replacing `from` with `to` in it, which must be there.
const edit = (number, from, to) => (lines) => {
    assert.ok(lines[number - 1].includes(from), `line ${number} has no ${JSON.stringify(from)}`);
    lines[number - 1] = lines[number - 1].replace(from, to);
};

// Each spoiling of the sweep: what it does to the lines, the line the reader
// must name and the reason it must give. (01)'s states 2 and 3 are
// "aaa CC / C" with the boat at the left and "aaa / CCC" with it at the right.
const even = rowLine(0, 2);
const odd = rowLine(0, 3);
const spoilings = [
    // Crossings that are not one or two people from the bank the boat left.
    ["a crossing of nobody, to the left bank", put(even, row(2, "aaa C  ", "    CC ")), even, REASON.crossing],
    ["a crossing of nobody, to the right bank", put(odd, row(3, "aaa CC ", "    C  ")), odd, REASON.crossing],
    ["a crossing of three, to the right bank", put(rowLine(0, 1), row(1, "a   CC ", "aa  C  ")), rowLine(0, 1), REASON.crossing],
    ["a crossing of three, to the left bank", put(rowLine(0, 4), row(4, "aaa CCC", "       ")), rowLine(0, 4), REASON.crossing],
    ["a crossing that takes people away from the bank it comes to", put(even, row(2, "aaa    ", "    CCC")), even, REASON.crossing],
    // (01) has "aa  CC " before crossing 7: two cannibals over and a
    // missionary back, one person in all, the missionary the wrong way.
    ["a crossing to the right bank that brings a missionary back", put(rowLine(0, 7), row(7, "aaa    ", "    CCC")),
        rowLine(0, 7), REASON.crossing],
    // Both ends of a solution.
    ["a first solution that does not start with everyone on the left", put(rowLine(0, 0), row(0, "aa  CCC", "a      ")),
        rowLine(0, 0), REASON.first],
    ["a later solution that does not start with everyone on the left", put(rowLine(1, 0), row(0, "aa  CCC", "a      ")),
        rowLine(1, 0), REASON.start],
    ["a later solution that starts with a cannibal on the right", put(rowLine(1, 0), row(0, "aaa CC ", "    C  ")),
        rowLine(1, 0), REASON.start],
    ["a solution that ends with someone left behind", put(rowLine(0, 11), row(11, "    C  ", "aaa CC ")),
        rowLine(0, 11), REASON.end],
    // The spaces on either side of the boat marker, in even and odd rows.
    ...[[2, even], [3, odd]].flatMap(([k, line]) => {
        const [before, after] = k % 2 === 0 ? ["  [02", ">>>> "] : [" <<<<", "03]  "];
        return [
            ["a space too many before", edit(line, before, ` ${before}`)],
            ["a space too few before", edit(line, before, before.slice(1))],
            ["a space too many after", edit(line, after, `${after} `)],
            ["a space too few after", edit(line, after, after.slice(0, -1))],
        ].map(([name, spoil]) => [`${name} the marker of state ${k}`, spoil, line, REASON.state(k)]);
    }),
    ["a state numbered out of turn", edit(even, "[02", "[03"), even, REASON.state(2)],
    ["a boat marker of the other bank", put(even, row(3, "aaa CC ", "    C  ")), even, REASON.state(2)],
    // Banks that are not what the program draws.
    ["a left bank with one too many", put(even, row(2, "aaa CCC", "    C  ")), even, REASON.sum],
    ["a right bank with one too many", put(odd, row(3, "aaa    ", "a   CCC")), odd, REASON.sum],
    ["cannibals with a gap between them", put(even, row(2, "aaa C C", "    C  ")), even, REASON.run],
    ["missionaries that do not start the field", put(odd, row(3, " aa    ", "a   CCC")), odd, REASON.run],
    // The frame around the states.
    ["a river line one space short above a state", (lines) => { lines[rowLine(0, 0) - 2] = FRAME.slice(1); },
        rowLine(0, 0) - 1, REASON.river],
    ["a river line one plus short below a state", put(rowLine(1, 5) + 1, FRAME.slice(0, -1)), rowLine(1, 5) + 1, REASON.river],
    ["a line where the empty line after a state goes", put(rowLine(0, 3) + 2, " "), rowLine(0, 3) + 2, REASON.empty],
    ["a line where the second empty line after a state goes", put(rowLine(0, 3) + 3, " "), rowLine(0, 3) + 3, REASON.empty],
    // Solutions numbered otherwise than in turn from (01).
    ["the first solution numbered (00)", edit(headerLines[0], "(01)", "(00)"), headerLines[0], REASON.numbered(1)],
    ["the second solution numbered as the first", edit(headerLines[1], "(02)", "(01)"), headerLines[1], REASON.numbered(2)],
    ["a solution left out of the numbering", edit(headerLines[2], "(03)", "(04)"), headerLines[2], REASON.numbered(3)],
    ["a number with a zero too many", edit(headerLines[3], "(04)", "(004)"), headerLines[3], REASON.numbered(4)],
    ["a header without its space", edit(headerLines[1], "momken : ", "momken: "), headerLines[1], REASON.header],
    ["a header with a space before it", edit(headerLines[1], "(02)", " (02)"), headerLines[1], REASON.header],
    ["a header with a space after it", edit(headerLines[1], ": 11", ": 11 "), headerLines[1], REASON.header],
    ["no empty line after the header", (lines) => { lines.splice(1, 1); }, 2, REASON.afterHeader],
    ["a header that says 10 crossings for 11", edit(headerLines[0], ": 11", ": 10"), rowLine(0, 10), REASON.end],
    ["a header that says 12 crossings for 11", edit(headerLines[0], ": 11", ": 12"), endLine(0), REASON.river],
    ["a solution not ended by its empty line", put(endLine(0), "x"), endLine(0), REASON.ending],
    // Where the output stops.
    ["output that stops inside a solution", (lines) => { lines.splice(100, lines.length - 101); }, 101, REASON.river],
    ["no empty line after the last solution", (lines) => { lines.pop(); }, 252, REASON.ending],
    ["more after the last solution", (lines) => { lines.splice(-1, 0, "more"); }, 253, REASON.header],
];

describe("the reader refuses spoilt output, naming the line and the reason", () => {
    for (const [name, spoil, lineNumber, reason] of spoilings) {
        test(name, () => {
            const lines = sweepText.split("\n");
            spoil(lines);
            const text = lines.join("\n");
            assert.notEqual(text, sweepText);
            assert.throws(() => reader.read_output(text), (error) => {
                assert.ok(error instanceof reader.Unreadable, `not an Unreadable: ${error.stack}`);
                // The name a console or a stack trace shows it by.
                assert.equal(error.name, "Unreadable");
                assert.deepEqual({ line: error.line_number, reason: error.reason }, { line: lineNumber, reason });
                const line = text.split("\n")[lineNumber - 1] ?? "";
                assert.equal(error.message,
                    `The page could not read line ${lineNumber} of the program's output, ${JSON.stringify(line)}: ${reason}.`);
                return true;
            });
        });
    }

    test("no output at all", () => {
        assert.throws(() => reader.read_output(""), (error) =>
            error instanceof reader.Unreadable && error.line_number === 1 && error.reason === REASON.whole);
    });

    test("a last line without its newline is named", () => {
        const cut = sweepText.slice(0, sweepText.lastIndexOf("<<<<11]"));
        const lastLine = cut.split("\n").length;
        assert.equal(lastLine, rowLine(3, 11));
        assert.throws(() => reader.read_output(cut), (error) =>
            error instanceof reader.Unreadable && error.reason === REASON.whole &&
            error.message.includes(`line ${lastLine} of the program's output, ${JSON.stringify(cut.slice(cut.lastIndexOf("\n") + 1))}:`));
    });
});

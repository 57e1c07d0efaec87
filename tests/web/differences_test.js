// Where the solutions differ, worked out by the page's script on its own
// under Node's test runner: on the program's real output, and on a small
// made-up run whose solutions part and meet again.
//
// RIVER_CROSSING_EXPECTED_SWEEP=<expected-sweep program> node --test differences_test.js
"use strict";

const { describe, test } = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, expectedOutput } = require("./unit");

const { reader, differences } = loadPage();

describe("where the program's four solutions differ", () => {
    const { solutions } = reader.read_output(expectedOutput());
    // Read off the diagrams: (01) and (02) begin with two cannibals across,
    // (03) and (04) with a missionary and a cannibal; all four meet after
    // crossing 2 and part after crossing 9, where (01) and (03) bring back a
    // missionary, (02) and (04) a cannibal.
    const expected = [
        ["(01)", ["Crossings 1 and 2: the same in (01) and (02) only.", "Crossings 3 to 9: the same in every solution.",
            "Crossings 10 and 11: the same in (01) and (03) only."]],
        ["(02)", ["Crossings 1 and 2: the same in (01) and (02) only.", "Crossings 3 to 9: the same in every solution.",
            "Crossings 10 and 11: the same in (02) and (04) only."]],
        ["(03)", ["Crossings 1 and 2: the same in (03) and (04) only.", "Crossings 3 to 9: the same in every solution.",
            "Crossings 10 and 11: the same in (01) and (03) only."]],
        ["(04)", ["Crossings 1 and 2: the same in (03) and (04) only.", "Crossings 3 to 9: the same in every solution.",
            "Crossings 10 and 11: the same in (02) and (04) only."]],
    ];
    expected.forEach(([name, lines], i) => {
        test(name, () => {
            assert.equal(solutions[i].name, name);
            assert.deepEqual([...differences.describe(solutions, i)], lines);
        });
    });
});

// A made-up run of three: (02) leaves (01) for crossings 4 and 5 and rejoins
// it; (03) follows (01) for four crossings and stops there. Only the left
// banks matter to where solutions differ, so only they are given.
const solution = (name, lefts) => ({ name, states: lefts.map(([m, c]) => ({ left: { m, c } })) });
const made = [
    solution("(01)", [[3, 3], [3, 1], [3, 2], [3, 0], [3, 1], [1, 1], [2, 2], [0, 2]]),
    solution("(02)", [[3, 3], [3, 1], [3, 2], [3, 0], [2, 1], [1, 1], [2, 2], [0, 2]]),
    solution("(03)", [[3, 3], [3, 1], [3, 2], [3, 0], [3, 1]]),
];

describe("where the solutions of a made-up run differ", () => {
    const expected = [
        ["(01)", ["Crossings 1 to 3: the same in every solution.", "Crossing 4: the same in (01) and (03) only.",
            "Crossing 5: in this solution only.", "Crossings 6 and 7: the same in (01) and (02) only."]],
        ["(02)", ["Crossings 1 to 3: the same in every solution.", "Crossings 4 and 5: in this solution only.",
            "Crossings 6 and 7: the same in (01) and (02) only."]],
        ["(03)", ["Crossings 1 to 3: the same in every solution.", "Crossing 4: the same in (01) and (03) only."]],
    ];
    expected.forEach(([name, lines], i) => {
        test(name, () => {
            assert.deepEqual([...differences.describe(made, i)], lines);
        });
    });

    test("a solution alone", () => {
        assert.deepEqual([...differences.describe([made[2]], 0)], ["Crossings 1 to 4: in this solution only."]);
    });
});

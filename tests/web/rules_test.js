// The rules the game plays by, in the program's module river-crossing.js as
// the site holds it, loaded under Node the way the page loads it (a classic
// script declaring one factory, started without running the program) and
// asked about every bank and every load, against
// the puzzle as these tests read it: the boat carries one or two people (one
// up to its size, for the page's other boats), who must be on the bank where
// it lies, and on a bank with missionaries they are never outnumbered by
// cannibals.
//
// RIVER_CROSSING_MODULE=<site>/river-crossing.js node --test rules_test.js
"use strict";

const { describe, test, before } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const vm = require("vm");

const file = process.env.RIVER_CROSSING_MODULE;

// Up to three of each: the most a bank holds in the program's puzzle.
const counts = [0, 1, 2, 3];
const pairs = counts.flatMap((m) => counts.map((c) => ({ m, c })));
const name = ({ m, c }) => `${m} M ${c} C`;

// The tests' own reading of the puzzle, written without the program's code.
const carriesSoMany = (load) => load.m + load.c >= 1 && load.m + load.c <= 2;
const onTheBank = (bank, load) => load.m <= bank.m && load.c <= bank.c;
const safe = (bank) => bank.m === 0 || bank.m >= bank.c;

let rules = null;
before(async () => {
    assert.ok(file, "RIVER_CROSSING_MODULE must name the site's river-crossing.js");
    // A context with no document and no window: the module must need nothing
    // of the page but itself, its WebAssembly inside it.
    const context = vm.createContext({ console });
    vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
    rules = await vm.runInContext("river_crossing({ noInitialRun: true })", context);
});

describe("the rules module: which loads the boat takes at all", () => {
    test("one or two people, of either kind; never nobody, never three or more", () => {
        const wrong = pairs.filter((load) => (rules._river_crossing_is_load(load.m, load.c) === 1) !== carriesSoMany(load))
            .map(name);
        assert.deepEqual(wrong, []);
        // Each answer is 0 or 1, as game.js compares it.
        for (const load of pairs) {
            assert.ok([0, 1].includes(rules._river_crossing_is_load(load.m, load.c)), name(load));
        }
    });

    // The loads the tests count as carried, by hand: the five the puzzle allows.
    test("the five loads, listed by hand", () => {
        const carried = pairs.filter((load) => rules._river_crossing_is_load(load.m, load.c) === 1).map(name);
        assert.deepEqual(carried.sort(), ["0 M 1 C", "0 M 2 C", "1 M 0 C", "1 M 1 C", "2 M 0 C"]);
    });
});

describe("the rules module: whether a bank holds a load, for every bank of 0 to 3 of each", () => {
    for (const bank of pairs) {
        test(`from a bank of ${name(bank)}`, () => {
            const wrong = pairs.filter((load) =>
                (rules._river_crossing_can_carry(bank.m, bank.c, load.m, load.c) === 1) !== onTheBank(bank, load))
                .map(name);
            assert.deepEqual(wrong, [], "loads answered wrongly");
            // What the game lets board and row: a load it takes, all of it from this bank.
            const boards = pairs.filter((load) => rules._river_crossing_is_load(load.m, load.c) === 1 &&
                rules._river_crossing_can_carry(bank.m, bank.c, load.m, load.c) === 1).map(name);
            assert.deepEqual(boards, pairs.filter((load) => carriesSoMany(load) && onTheBank(bank, load)).map(name));
        });
    }
});

// The page's other puzzles: up to eight of each, and a boat of one to six.
const many = [0, 1, 2, 3, 4, 5, 6, 7, 8].flatMap((m) => [0, 1, 2, 3, 4, 5, 6, 7, 8].map((c) => ({ m, c })));

describe("the rules module: which loads a boat of one to six takes", () => {
    for (const boat of [1, 2, 3, 4, 5, 6]) {
        test(`a boat of ${boat}: one to ${boat} people, of either kind or both`, () => {
            const wrong = many.filter((load) => (rules._river_crossing_is_load_of(boat, load.m, load.c) === 1) !==
                (load.m + load.c >= 1 && load.m + load.c <= boat)).map(name);
            assert.deepEqual(wrong, []);
        });
    }

    test("the boat of two is the program's, load for load", () => {
        const differ = many.filter((load) => rules._river_crossing_is_load_of(2, load.m, load.c) !==
            rules._river_crossing_is_load(load.m, load.c)).map(name);
        assert.deepEqual(differ, []);
    });

    // Written out by hand: what a boat of three takes.
    test("the nine loads of a boat of three, listed by hand", () => {
        const carried = many.filter((load) => rules._river_crossing_is_load_of(3, load.m, load.c) === 1).map(name);
        assert.deepEqual(carried.sort(), ["0 M 1 C", "0 M 2 C", "0 M 3 C", "1 M 0 C", "1 M 1 C", "1 M 2 C", "2 M 0 C",
            "2 M 1 C", "3 M 0 C"]);
    });
});

describe("the rules module: banks of up to eight of each", () => {
    test("which are safe", () => {
        assert.deepEqual(many.filter((bank) => (rules._river_crossing_is_safe(bank.m, bank.c) === 1) !== safe(bank)).map(name), []);
    });

    test("which loads of up to five each holds", () => {
        const wrong = many.flatMap((bank) => many.filter((load) => load.m + load.c <= 5 &&
            (rules._river_crossing_can_carry(bank.m, bank.c, load.m, load.c) === 1) !== onTheBank(bank, load))
            .map((load) => `${name(load)} from ${name(bank)}`));
        assert.deepEqual(wrong, []);
    });
});

describe("the rules module: which banks are safe", () => {
    test("every bank of 0 to 3 of each", () => {
        const wrong = pairs.filter((bank) => (rules._river_crossing_is_safe(bank.m, bank.c) === 1) !== safe(bank)).map(name);
        assert.deepEqual(wrong, []);
    });

    // Written out by hand: one or two missionaries with more cannibals.
    test("the three unsafe banks, listed by hand", () => {
        const unsafe = pairs.filter((bank) => rules._river_crossing_is_safe(bank.m, bank.c) === 0).map(name);
        assert.deepEqual(unsafe.sort(), ["1 M 2 C", "1 M 3 C", "2 M 3 C"]);
    });
});

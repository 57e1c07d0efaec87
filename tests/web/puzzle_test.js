// The page's puzzle on its own, under Node's test runner: the puzzle a link
// names, or the program's with the problem said, for links written out here
// by hand; how many the boat holds, in words; and the module's line on a
// puzzle, read strictly, against lines written here and against the
// fewest crossings of the site's own module for a few puzzles whose answers
// are worked out by hand below.
//
// RIVER_CROSSING_MODULE=<site>/river-crossing.js node --test puzzle_test.js
"use strict";

const { describe, test, before } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const vm = require("vm");
const { runScripts, plain } = require("./unit");

const puzzle = runScripts(["puzzle.js"]).get("river_puzzle");
const PROGRAMS = { each: 3, boat: 2 };
const OWN = "Here is the program's own puzzle, 3 of each and a boat of 2.";

describe("the puzzle a link names", () => {
    const good = [
        ["#play?missionaries=4&boat=3", "play", { each: 4, boat: 3 }],
        ["#watch?missionaries=4&boat=3", "watch", { each: 4, boat: 3 }],
        ["#compare?missionaries=4&boat=3", "compare", { each: 4, boat: 3 }],
        ["#play?boat=3&missionaries=4", "play", { each: 4, boat: 3 }],
        ["#play?cannibals=5", "play", { each: 5, boat: 2 }],
        ["#play?missionaries=6&cannibals=6&boat=4", "play", { each: 6, boat: 4 }],
        ["#fewest?boat=1", "fewest", { each: 3, boat: 1 }],
        ["#play?missionaries=1&boat=5", "play", { each: 1, boat: 5 }],
        ["#play?missionaries=8&boat=1", "play", { each: 8, boat: 1 }],
        ["#play%3Fmissionaries%3D7%26boat%3D4", "play", { each: 7, boat: 4 }],
    ];
    for (const [fragment, part, named] of good) {
        test(fragment, () => {
            assert.deepEqual(plain(puzzle.read_link(fragment)), { part, puzzle: named, problem: null });
        });
    }

    test("a fragment without a query names a part and no puzzle", () => {
        for (const [fragment, part] of [["#solutions", "solutions"], ["", ""], ["#play", "play"]]) {
            assert.deepEqual(plain(puzzle.read_link(fragment)), { part, puzzle: null, problem: null }, fragment);
        }
    });

    const bad = [
        ["#play?missionaries=9&boat=3", "The link gives missionaries as \"9\", not 1 to 8."],
        ["#play?missionaries=0", "The link gives missionaries as \"0\", not 1 to 8."],
        ["#play?missionaries=4&boat=6", "The link gives boat as \"6\", not 1 to 5."],
        ["#play?boat=0", "The link gives boat as \"0\", not 1 to 5."],
        ["#play?cannibals=10", "The link gives cannibals as \"10\", not 1 to 8."],
        ["#play?missionaries=04", "The link gives missionaries as \"04\", not 1 to 8."],
        ["#play?missionaries=four", "The link gives missionaries as \"four\", not 1 to 8."],
        ["#play?missionaries=-4", "The link gives missionaries as \"-4\", not 1 to 8."],
        ["#play?missionaries=4.0", "The link gives missionaries as \"4.0\", not 1 to 8."],
        ["#play?missionaries= 4", "The link gives missionaries as \" 4\", not 1 to 8."],
        ["#play?missionaries=", "The link gives missionaries as \"\", not 1 to 8."],
        ["#play?boat", "The link gives boat as \"\", not 1 to 5."],
        ["#play?missionaries=4&missionaries=4", "The link gives missionaries twice."],
        ["#play?boats=3", "The link names \"boats\", which no puzzle has."],
        ["#play?toString=1", "The link names \"toString\", which no puzzle has."],
        ["#play?", "The link names \"\", which no puzzle has."],
        ["#play?=3", "The link names \"\", which no puzzle has."],
        ["#play?missionaries=4&cannibals=5", "The link gives more of one kind than of the other: each puzzle here has as " +
            "many cannibals as missionaries."],
    ];
    for (const [fragment, problem] of bad) {
        test(`${fragment}: the program's puzzle, and what is wrong`, () => {
            assert.deepEqual(plain(puzzle.read_link(fragment)), { part: "play", puzzle: PROGRAMS, problem: `${problem} ${OWN}` });
        });
    }

    test("every part of a link the page cannot use is named, in the order given, each fault once", () => {
        const cases = [
            ["#play?missionaries=99&boat=x", "The link gives missionaries as \"99\", not 1 to 8; it gives boat as \"x\", not 1 to 5."],
            ["#play?oars=2&boat=9&missionaries=4&missionaries=5", "The link names \"oars\", which no puzzle has; it gives " +
                "boat as \"9\", not 1 to 5; it gives missionaries twice."],
            ["#play?boat=9&boat=9", "The link gives boat as \"9\", not 1 to 5; it gives boat twice."],
            ["#play?x&x&x&boat=2", "The link names \"x\", which no puzzle has."],
            ["#play?a&b&c&d&e&f&g", "The link names \"a\", which no puzzle has; it names \"b\", which no puzzle has; it names " +
                "\"c\", which no puzzle has; it names \"d\", which no puzzle has; it names \"e\", which no puzzle has; it has " +
                "2 more parts the page cannot use."],
        ];
        for (const [fragment, problem] of cases) {
            assert.deepEqual(plain(puzzle.read_link(fragment)), { part: "play", puzzle: PROGRAMS, problem: `${problem} ${OWN}` },
                fragment);
        }
    });

    test("a long value or name is quoted by its first 24 characters, an ellipsis and its length", () => {
        const digits = "1234567890".repeat(30);
        const start = "123456789012345678901234";
        for (const [fragment, problem] of [
            [`#watch?boat=${digits}`, `The link gives boat as "${start}\u2026" (300 characters), not 1 to 5.`],
            [`#play?missionaries=${"9".repeat(200000)}`,
                `The link gives missionaries as "${"9".repeat(24)}\u2026" (200,000 characters), not 1 to 8.`],
            [`#fewest?${digits}=1`, `The link names "${start}\u2026" (300 characters), which no puzzle has.`],
            [`#play?boat=${"1".repeat(24)}`, `The link gives boat as "${"1".repeat(24)}", not 1 to 5.`],
            [`#play?boat=${"\u{1F6A3}".repeat(25)}`, `The link gives boat as "${"\u{1F6A3}".repeat(24)}\u2026" (25 characters), not 1 to 5.`],
        ]) {
            const read = plain(puzzle.read_link(fragment));
            assert.equal(read.problem, `${problem} ${OWN}`, fragment.slice(0, 40));
            assert.deepEqual(read.puzzle, PROGRAMS);
        }
    });

    const PARTS = "its parts are #play (the game), #fewest (the table of fewest crossings), #watch (the search), " +
        "#compare (the comparison of the searches), #solutions (the solutions), #lesson (the step-through), #reading (reading a diagram) and #program-output " +
        "(the program's output).";
    test("a part the page has not is answered with the parts it has, and opens none", () => {
        for (const [fragment, named] of [["#nonsense", "#nonsense"], ["#soltuions", "#soltuions"], ["#Play", "#Play"],
            ["#toString", "#toString"], ["#?boat=3", "#"], [`#${"w".repeat(300)}`, `#${"w".repeat(23)}\u2026" (301 characters)`]]) {
            const quoted = named.endsWith("characters)") ? `"${named}` : `"${named}"`;
            const read = plain(puzzle.read_link(fragment));
            assert.equal(read.part, "", fragment);
            assert.equal(read.problem, `The link names ${quoted}, which is not a part of this page: ${PARTS}`, fragment);
        }
        assert.equal(plain(puzzle.read_link("#nonsense")).puzzle, null);
        // The puzzle it names is read all the same, for the game.
        assert.deepEqual(plain(puzzle.read_link("#soltuions?missionaries=4&boat=3")).puzzle, { each: 4, boat: 3 });
        const both = plain(puzzle.read_link("#soltuions?boat=7"));
        assert.deepEqual(both, { part: "", puzzle: PROGRAMS, problem: `The link names "#soltuions", which is not a part of ` +
            `this page: ${PARTS} The link gives boat as "7", not 1 to 5. ${OWN}` });
    });

    test("a part that shows only the program's puzzle is opened, and a puzzle given to it refused", () => {
        for (const part of ["solutions", "lesson", "reading", "program-output"]) {
            assert.deepEqual(plain(puzzle.read_link(`#${part}`)), { part, puzzle: null, problem: null });
            assert.deepEqual(plain(puzzle.read_link(`#${part}?missionaries=4&boat=3`)), { part, puzzle: null,
                problem: `The link gives #${part} a puzzle, but it shows only the program's own, 3 of each and a boat of 2: ` +
                    "#play, #fewest, #watch and #compare show another." }, part);
        }
    });

    test("a search named by its limit and repeat check, with the puzzle or without", () => {
        const cases = [
            ["#watch?missionaries=3&boat=3&limit=5&check=shared", { each: 3, boat: 3 }, { limit: 5, check: "shared" }],
            ["#watch?limit=0", PROGRAMS, { limit: 0, check: null }],
            ["#watch?check=off&missionaries=4", { each: 4, boat: 2 }, { limit: null, check: "off" }],
            ["#watch?limit=15&check=branch", PROGRAMS, { limit: 15, check: "branch" }],
        ];
        for (const [fragment, named, search] of cases) {
            assert.deepEqual(plain(puzzle.read_link(fragment)), { part: "watch", puzzle: named, problem: null, search }, fragment);
        }
        const refused = [
            ["#watch?limit=16", "The link gives limit as \"16\", not 0 to 15."],
            ["#watch?limit=05", "The link gives limit as \"05\", not 0 to 15."],
            ["#watch?limit=", "The link gives limit as \"\", not 0 to 15."],
            ["#watch?check=shared&check=off", "The link gives check twice."],
            ["#watch?check=none", "The link gives check as \"none\", not branch, shared or off."],
            ["#watch?check=hasOwnProperty", "The link gives check as \"hasOwnProperty\", not branch, shared or off."],
            ["#watch?limits=5", "The link names \"limits\", which no puzzle has."],
        ];
        for (const [fragment, problem] of refused) {
            assert.deepEqual(plain(puzzle.read_link(fragment)), { part: "watch", puzzle: PROGRAMS, problem: `${problem} ${OWN}` }, fragment);
        }
    });

    test("a strategy named by its name in the comparison, with the puzzle or without, and each name the comparison has", () => {
        const cases = [
            ["#compare?missionaries=4&boat=3&search=astar", { each: 4, boat: 3 }, "astar"],
            ["#compare?search=depth-first-graph", PROGRAMS, "depth-first-graph"],
            ["#compare?search=breadth-first&missionaries=5", { each: 5, boat: 2 }, "breadth-first"],
        ];
        for (const [fragment, named, strategy] of cases) {
            assert.deepEqual(plain(puzzle.read_link(fragment)), { part: "compare", puzzle: named, problem: null, strategy }, fragment);
        }
        const both = plain(puzzle.read_link("#watch?limit=5&search=greedy"));
        assert.deepEqual(both, { part: "watch", puzzle: PROGRAMS, problem: null, search: { limit: 5, check: null }, strategy: "greedy" });
        for (const name of puzzle.STRATEGIES) {
            assert.equal(plain(puzzle.read_link(`#compare?search=${name}`)).strategy, name);
        }
        const names = "breadth-first, uniform-cost, depth-first, depth-first-graph, deepening, bidirectional, greedy or astar";
        const refused = [
            ["#compare?search=dijkstra", `The link gives search as "dijkstra", not ${names}.`],
            ["#compare?search=", `The link gives search as "", not ${names}.`],
            ["#compare?search=A*", `The link gives search as "A*", not ${names}.`],
            ["#compare?search=astar&search=greedy", "The link gives search twice."],
            ["#compare?search=constructor", `The link gives search as "constructor", not ${names}.`],
        ];
        for (const [fragment, problem] of refused) {
            assert.deepEqual(plain(puzzle.read_link(fragment)), { part: "compare", puzzle: PROGRAMS, problem: `${problem} ${OWN}` },
                fragment);
        }
    });

    test("a fragment that is not percent-encoded text is read as it is", () => {
        assert.deepEqual(plain(puzzle.read_link("#play?missionaries=%E0")).puzzle, PROGRAMS);
    });

    test("the link the page writes for a puzzle names that puzzle again", () => {
        for (let each = 1; each <= 8; ++each) {
            for (let boat = 1; boat <= 5; ++boat) {
                const written = puzzle.link("play", { each, boat });
                assert.deepEqual(plain(puzzle.read_link(written)), { part: "play", puzzle: { each, boat }, problem: null }, written);
            }
        }
    });
});

describe("what the boat holds, in words", () => {
    test("each boat of 1 to 5", () => {
        assert.deepEqual([1, 2, 3, 4, 5].map(puzzle.holds),
            ["one person", "one or two people", "one to three people", "one to four people", "one to five people"]);
    });

    test("the program's puzzle is told from every other", () => {
        assert.ok(puzzle.same(PROGRAMS, puzzle.PROGRAMS));
        for (const other of [{ each: 3, boat: 3 }, { each: 4, boat: 2 }, { each: 2, boat: 3 }]) {
            assert.ok(!puzzle.same(other, puzzle.PROGRAMS), JSON.stringify(other));
        }
    });
});

describe("the module's line on a puzzle's fewest crossings", () => {
    test("read when it is a line of two numbers", () => {
        for (const [line, read] of [["shortest 11 1234\n", { crossings: 11, calls: 1234 }],
            ["shortest -1 88\n", { crossings: null, calls: 88 }], ["shortest 0 1\n", { crossings: 0, calls: 1 }]]) {
            assert.deepEqual(plain(puzzle.read_shortest(line)), read, line);
        }
    });

    test("refused otherwise, quoting what the module said", () => {
        for (const line of ["shortest 11\n", "shortest 11 1234", "shortest 11 1234\nshortest 1 1\n", "shortest -2 5\n",
            "shortest 011 5\n", "shortest 11 0\n", "shortest 11  5\n", "fewest 11 5\n", "shortest x 5\n", "", " shortest 1 1\n"]) {
            assert.throws(() => puzzle.read_shortest(line), { message: `The program's module answered ${JSON.stringify(line)}, ` +
                "not the fewest crossings." }, JSON.stringify(line));
        }
    });

    // Worked out by hand: one of each crosses together in a boat of two or
    // more; alone in a boat of one, whoever rows first must row back, so
    // nobody is ever left across; two of each with a boat of three go over
    // three, one comes back for the last; with a boat of two, five crossings.
    let library = null;
    before(async () => {
        const file = process.env.RIVER_CROSSING_MODULE;
        assert.ok(file, "RIVER_CROSSING_MODULE must name the site's river-crossing.js");
        const context = vm.createContext({});
        vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
        library = await vm.runInContext("river_crossing({ noInitialRun: true })", context);
    });
    for (const [each, boat, crossings] of [[1, 2, 1], [1, 5, 1], [1, 1, null], [2, 3, 3], [2, 2, 5]]) {
        test(`${each} of each and a boat of ${boat}, as the site's module answers`, () => {
            const read = puzzle.read_shortest(library.UTF8ToString(library._river_crossing_shortest(each, each, boat)));
            assert.equal(read.crossings, crossings);
            assert.ok(read.calls >= 1);
        });
    }
});

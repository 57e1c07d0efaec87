// The comparison's reader and story (packaging/web/strategy_reader.js and
// compare.js), held to the tests' own readings of the textbook's strategies
// (strategy_dump.cpp, from tests/textbook_book.*): the module's events line
// for line as the tests' searches take their steps; after every step the
// frontier in the order the tests' search will take it off and the reached
// set it holds; each strategy's counts on every puzzle of the family; the
// guess of the next node judged by the node the tests' search takes off.
//
// RIVER_CROSSING_MODULE=<site>/river-crossing.js RIVER_CROSSING_STRATEGY_DUMP=<dump> node --test compare_test.js
"use strict";

const { describe, test, before } = require("node:test");
const assert = require("node:assert/strict");
const { runScripts, plain, strategyTexts, strategyDump, strategyFamily } = require("./unit.js");

const { get } = runScripts(["strategy_reader.js", "compare.js"]);
const reader = get("river_strategy_reader");
const compare = get("river_compare");

// The page's list, in the module's numbering, as the issue names them.
const NAMES = ["breadth-first", "uniform-cost", "depth-first", "depth-first-graph", "deepening", "bidirectional", "greedy", "astar"];
// Puzzles stepped through whole: the program's own, four of each with a boat
// of three, two that cannot be solved (one at once, one after a search), a
// larger one, and one whose greedy answer is longer than the shortest.
const STEPPED = [{ m: 3, c: 3, boat: 2 }, { m: 4, c: 4, boat: 3 }, { m: 1, c: 1, boat: 1 }, { m: 4, c: 4, boat: 2 },
    { m: 5, c: 5, boat: 3 }, { m: 7, c: 7, boat: 5 }];

let module_texts = null;
let family = null;
before(async () => {
    module_texts = await strategyTexts();
    family = strategyFamily();
});

const state_text = (node) => `${node.m} ${node.c} ${node.boat}`;
const sorted = (list) => [...list].sort();

describe("the strategies as the module writes them", () => {
    test("their names, in the page's order, read strictly", () => {
        assert.deepEqual(plain(reader.read_names(module_texts.names(), NAMES)), NAMES);
        assert.deepEqual([...compare.NAMES], NAMES);
        // A link names a strategy by these same names, read before the comparison's script is loaded.
        assert.deepEqual([...runScripts(["puzzle.js"]).get("river_puzzle").STRATEGIES], NAMES);
        for (const [text, why] of [[`${NAMES.slice(1).join(" ")}\n`, "one left out"], [`${NAMES.join(" ")}`, "no newline"],
            [`${[...NAMES].reverse().join(" ")}\n`, "another order"], [`${NAMES.join(" ")}\nastar\n`, "a second line"], ["", "empty"]]) {
            assert.throws(() => reader.read_names(text, NAMES), reader.Unreadable, why);
        }
    });

    for (const p of STEPPED) {
        test(`${p.m} of each, a boat of ${p.boat}: every strategy's events are the tests' steps, each after each`, () => {
            const dumped = strategyDump(p);
            NAMES.forEach((name, i) => {
                const lines = module_texts.events(p, i).split("\n").slice(0, -1);
                const steps = dumped[name].map((step) => step.line);
                // A search of more than 50,000 events is written to there, then
                // only each pass's start and result.
                const cut = lines.findIndex((line) => line.startsWith("unwritten "));
                if (cut < 0) {
                    assert.deepEqual(lines, steps, name);
                    return;
                }
                assert.equal(cut, 50000, name);
                assert.deepEqual(lines.slice(0, cut), steps.slice(0, cut), name);
                const passes = (list) => list.filter((line) => /^(started|result) /.test(line));
                assert.deepEqual(passes(lines.slice(cut)), passes(steps.slice(cut)), name);
                const left_out = lines.slice(cut).filter((line) => line.startsWith("unwritten ")).map((line) => Number(line.split(" ")[1]));
                assert.equal(left_out.reduce((a, b) => a + b, 0), steps.length - cut - passes(steps.slice(cut)).length, name);
            });
        });
    }

    test("a number that names no strategy gives nothing", () => {
        assert.equal(module_texts.events({ m: 3, c: 3, boat: 2 }, 8), "");
        assert.equal(module_texts.costs({ m: 3, c: 3, boat: 2 }, -1), "");
    });
});

describe("what each search holds after each step, as the story replays it", () => {
    for (const p of STEPPED) {
        test(`${p.m} of each, a boat of ${p.boat}: the frontier in the order taken off, the reached set, the counts`, () => {
            const dumped = strategyDump(p);
            NAMES.forEach((name, i) => {
                const read = reader.read_events(module_texts.events(p, i), p);
                const told = compare.story(name, read);
                const costs = reader.read_costs(module_texts.costs(p, i));
                const row = family.find((r) => r.each === p.m && r.boat === p.boat && r.strategy === name);
                const shown = read.unwritten === 0 ? dumped[name].length : 50000;
                assert.equal(compare.steps(told), shown, name);
                dumped[name].slice(0, shown).forEach((step, k) => {
                    const now = compare.at(told, k);
                    const halves = compare.strategy_named(name).halves ? 2 : 1;
                    assert.deepEqual(plain(now.frontier.slice(0, halves)), step.frontier, `${name}, step ${k}: ${step.line}`);
                    const reached = now.reached.slice(0, halves).map((half) => sorted(half.map((n) => state_text(now.nodes[n]))));
                    assert.deepEqual(plain(reached), step.reached.map(sorted), `${name}, step ${k}: ${step.line}`);
                    // What the grid marks: each state once, the tests' own.
                    const held = compare.held_states(told, now);
                    const once = (list) => sorted([...new Set(list)]);
                    assert.deepEqual(plain([held.frontier, held.reached, held.backward].map(sorted)),
                        [once(step.frontier.flat().map((n) => state_text(now.nodes[n]))), once(step.reached[0]), once(step.reached[1] || [])],
                        `${name}, step ${k}: ${step.line}`);
                    assert.equal(held.frontier.length, new Set(held.frontier).size, `${name}, step ${k}`);
                });
                if (read.unwritten === 0) {
                    const end = compare.at(told, compare.steps(told) - 1);
                    assert.deepEqual([end.generated, end.expanded, end.largest_frontier, end.largest_reached],
                        [row.generated, row.expanded, row.frontier, row.reached], name);
                }
                assert.deepEqual([costs.generated, costs.expanded, costs.frontier, costs.reached, costs.length],
                    [row.generated, row.expanded, row.frontier, row.reached, row.length], name);
                // The solution, from the start to everyone across, one crossing at a
                // time, where the events that make it are written.
                const found = compare.solution(told);
                if (row.length < 0 || read.unwritten > 0) {
                    assert.equal(found, null, name);
                } else {
                    assert.equal(found.crossings, row.length, name);
                    assert.equal(found.states.length, row.length + 1, name);
                    assert.deepEqual(plain(found.states[0]), { left: { m: p.m, c: p.c }, boat: "left" }, name);
                    assert.deepEqual(plain(found.states[row.length]), { left: { m: 0, c: 0 }, boat: "right" }, name);
                    found.states.slice(1).forEach((state, j) => assert.notEqual(state.boat, found.states[j].boat, name));
                }
            });
        });
    }

    test("each frontier's discipline, by the order the tests' searches take nodes off", () => {
        // 3 of each, a boat of 2: the root's children in the program's order
        // of loads are 3 1 (two cannibals), 2 2 (one of each) and 3 2 (one
        // cannibal); a queue gives them up in that order, a stack in the
        // other, and depth-first graph search deepest first, of equal depth
        // the first to go on.
        const p = { m: 3, c: 3, boat: 2 };
        const after_root = (name) => {
            const told = compare.story(name, reader.read_events(module_texts.events(p, NAMES.indexOf(name)), p));
            const k = told.read.events.findIndex((event) => event.kind === "popped" && event.node !== 0) - 1;
            const now = compare.at(told, k);
            return plain(now.frontier[0].map((n) => state_text(now.nodes[n])));
        };
        assert.deepEqual(after_root("breadth-first"), ["3 1 right", "2 2 right", "3 2 right"]);
        assert.deepEqual(after_root("depth-first"), ["3 2 right", "2 2 right", "3 1 right"]);
        assert.deepEqual(after_root("depth-first-graph"), ["3 1 right", "2 2 right", "3 2 right"]);
    });
});

describe("guessing the next node off the frontier", () => {
    test("asked before each node taken off, and judged right only for the node the tests' search takes off", () => {
        for (const p of [{ m: 3, c: 3, boat: 2 }, { m: 4, c: 4, boat: 3 }]) {
            const dumped = strategyDump(p);
            NAMES.forEach((name, i) => {
                const told = compare.story(name, reader.read_events(module_texts.events(p, i), p));
                let asked = 0;
                dumped[name].forEach((step, k) => {
                    const next = dumped[name][k + 1];
                    assert.equal(compare.asks(told, k), next !== undefined && next.line.startsWith("popped "), `${name}, step ${k}`);
                    if (!compare.asks(told, k)) {
                        return;
                    }
                    asked += 1;
                    const taken = Number(next.line.split(" ")[1]);
                    const offered = compare.choices(told, k).map((node) => node.number);
                    assert.deepEqual(sorted(offered), sorted(step.frontier.flat()), `${name}, step ${k}`);
                    for (const guess of offered) {
                        const judged = compare.judge(told, k, guess);
                        assert.equal(judged.right, guess === taken, `${name}, step ${k}, guess ${guess}`);
                        assert.equal(judged.answer, taken);
                        assert.ok(judged.words.includes(`node ${taken}`), judged.words);
                    }
                });
                assert.ok(asked > 0, name);
            });
        }
    });

    test("why: a queue's first in, a stack's last in, a priority queue's lowest key, a half's turn", () => {
        const p = { m: 3, c: 3, boat: 2 };
        const first_guess = (name) => {
            const told = compare.story(name, reader.read_events(module_texts.events(p, NAMES.indexOf(name)), p));
            // Before the second node taken off: the first is a root.
            const k = told.read.events.map((event, j) => j).filter((j) => compare.asks(told, j))[1];
            return compare.judge(told, k, -1).words;
        };
        assert.match(first_guess("breadth-first"), /^Not this time: you said node -1, but it is node 1\. A queue gives up the node that went on it first\.$/);
        assert.match(first_guess("depth-first"), /A stack gives up the node that went on it last\.$/);
        assert.match(first_guess("astar"), /of the lowest f = g \+ h, here 9;/);
        assert.match(first_guess("greedy"), /of the lowest h, here 8;/);
        assert.match(first_guess("bidirectional"), /^Not this time: .* The forward half goes next/);
    });
});

describe("the sentences of the steps", () => {
    test("each step said in one sentence that names its node, and the result its crossings", () => {
        const p = { m: 4, c: 4, boat: 3 };
        NAMES.forEach((name, i) => {
            const read = reader.read_events(module_texts.events(p, i), p);
            const told = compare.story(name, read);
            read.events.forEach((event, k) => {
                const said = compare.sentence(told, k);
                assert.match(said, /^[A-Z].*[.]$/, `${name}, step ${k}`);
                if (event.kind !== "result" && event.kind !== "started") {
                    assert.ok(said.toLowerCase().includes(`node ${event.node}`), `${name}, step ${k}: ${said}`);
                }
            });
            const costs = reader.read_costs(module_texts.costs(p, i));
            assert.equal(compare.sentence(told, read.events.length - 1), `The search returns a solution of ${costs.length} crossings.`);
        });
    });

    test("a node off the frontier said as its discipline takes it, and each expansion by its place in the pass", () => {
        // How the book's strategies give up a node: a queue its first in, a
        // stack its last in, a priority queue the lowest of its key.
        const taken = {
            "breadth-first": "off the front of the queue, the first in", "uniform-cost": "off the priority queue, of the lowest g",
            "depth-first": "off the top of the stack, the last in", "depth-first-graph": "off the priority queue, of the lowest −g (the deepest)",
            deepening: "off the top of the stack, the last in", bidirectional: "off the priority queue, of the lowest g",
            greedy: "off the priority queue, of the lowest h", astar: "off the priority queue, of the lowest f = g + h",
        };
        for (const p of [{ m: 3, c: 3, boat: 2 }, { m: 2, c: 2, boat: 3 }]) {
            const dumped = strategyDump(p);
            NAMES.forEach((name, i) => {
                const told = compare.story(name, reader.read_events(module_texts.events(p, i), p));
                let expanded = 0;
                dumped[name].forEach((step, k) => {
                    const [kind, node] = step.line.split(" ");
                    const left = step.frontier.flat().length;
                    if (kind === "started") {
                        expanded = 0;
                    } else if (kind === "popped") {
                        assert.equal(compare.sentence(told, k), `Node ${node} comes ${taken[name]}; ${left} ${left === 1 ? "node" : "nodes"} ` +
                            "left on it.", `${name}, step ${k}`);
                    } else if (kind === "expanded") {
                        expanded += 1;
                        const nth = `${expanded}${["th", "st", "nd", "rd"][expanded % 100 >= 11 && expanded % 100 <= 13 ? 0 : expanded % 10] || "th"}`;
                        assert.equal(compare.sentence(told, k), `Node ${node} is expanded, the ${nth} expanded: its children follow.`,
                            `${name}, step ${k}`);
                        assert.equal(compare.at(told, k).order.get(Number(node)), expanded, `${name}, step ${k}`);
                    }
                });
            });
        }
    });

    test("a frontier's entry shows the figures its key is made of: g, h where a heuristic orders it, and f for A*", () => {
        const p = { m: 3, c: 3, boat: 2 };
        const entries = (name) => {
            const told = compare.story(name, reader.read_events(module_texts.events(p, NAMES.indexOf(name)), p));
            const k = told.read.events.findIndex((event) => event.kind === "pushed" && event.node === 1);
            return compare.entry_words(told, compare.at(told, k).nodes[1]);
        };
        const state = "node 1: 3 missionaries and 1 cannibal on the left bank, the boat on the right";
        // From the start, two cannibals across: 4 people left and the boat on the right, 2⌈4 / 1⌉ = 8 crossings at least.
        assert.equal(entries("breadth-first"), `${state}; g 1`);
        assert.equal(entries("uniform-cost"), `${state}; g 1`);
        assert.equal(entries("greedy"), `${state}; g 1, h 8`);
        assert.equal(entries("astar"), `${state}; g 1, h 8, f 9`);
    });

    test("the words of a step, of the frontier and of the reached set, for breadth-first search of the program's puzzle", () => {
        const p = { m: 3, c: 3, boat: 2 };
        const told = compare.story("breadth-first", reader.read_events(module_texts.events(p, 0), p));
        assert.equal(compare.sentence(told, 0), "The search begins: node 0, the root, is made, 3 missionaries and 3 cannibals " +
            "on the left bank, the boat on the left.");
        // Node 0 expanded: its first child, two cannibals across.
        const k = told.read.events.findIndex((event) => event.kind === "generated" && event.node === 1);
        assert.equal(compare.sentence(told, k), "Node 1 is made, a child of node 0: 3 missionaries and 1 cannibal on the left bank, " +
            "the boat on the right, 1 crossing from the start.");
        const pushed = told.read.events.findIndex((event) => event.kind === "pushed" && event.node === 3);
        assert.equal(compare.frontier_words(told, pushed), "The frontier, a queue (first in, first out), from its front: " +
            "node 1: 3 missionaries and 1 cannibal on the left bank, the boat on the right; g 1; " +
            "node 2: 2 missionaries and 2 cannibals on the left bank, the boat on the right; g 1; " +
            "node 3: 3 missionaries and 2 cannibals on the left bank, the boat on the right; g 1.");
        assert.equal(compare.reached_words(told, pushed), "The reached set holds 4 states: 3 missionaries and 3 cannibals on the " +
            "left bank, the boat on the left; 3 missionaries and 1 cannibal on the left bank, the boat on the right; " +
            "2 missionaries and 2 cannibals on the left bank, the boat on the right; 3 missionaries and 2 cannibals on the left " +
            "bank, the boat on the right.");
        const tree_like = compare.story("depth-first", reader.read_events(module_texts.events(p, 2), p));
        assert.equal(compare.reached_words(tree_like, 3), "This search keeps no reached set: it checks a node's state against its own path alone.");
    });
});

describe("the tables", () => {
    test("each strategy measured on a puzzle: the tests' counts, a shortest answer against breadth-first's, the book's statements", () => {
        for (const p of [{ m: 3, c: 3, boat: 2 }, { m: 4, c: 4, boat: 3 }, { m: 4, c: 4, boat: 2 }]) {
            const costs = NAMES.map((name, i) => reader.read_costs(module_texts.costs(p, i)));
            const rows = compare.measured(costs);
            NAMES.forEach((name, i) => {
                const row = family.find((r) => r.each === p.m && r.boat === p.boat && r.strategy === name);
                assert.equal(rows[i].name, name);
                assert.deepEqual([rows[i].generated, rows[i].expanded, rows[i].frontier].map((n) => Number(n.replace(/,/g, ""))),
                    [row.generated, row.expanded, row.frontier]);
                assert.equal(rows[i].reached, compare.strategy_named(name).reached ? String(row.reached) : "keeps none");
                assert.equal(rows[i].length, row.length < 0 ? "none found" : String(row.length));
                assert.equal(rows[i].shortest, { yes: "yes", none: "no solution" }[row.shortest] ||
                    `no: ${family.find((r) => r.each === p.m && r.boat === p.boat && r.strategy === "breadth-first").length} is shortest`);
                assert.equal(rows[i].longer, row.shortest === "no");
            });
        }
    });

    test("across the family: each strategy's nodes expanded and largest frontier, where its answer is longer", () => {
        for (let each = 1; each <= 8; ++each) {
            for (let boat = 1; boat <= 5; ++boat) {
                const p = { m: each, c: each, boat };
                const row = compare.family_row(each, boat, NAMES.map((name, i) => reader.read_costs(module_texts.costs(p, i))));
                NAMES.forEach((name, i) => {
                    const dumped = family.find((r) => r.each === each && r.boat === boat && r.strategy === name);
                    assert.deepEqual([row.cells[i].expanded, row.cells[i].frontier], [dumped.expanded, dumped.frontier], `${each} ${boat} ${name}`);
                    assert.equal(row.cells[i].longer, dumped.shortest === "no" ? `longer: ${dumped.length} crossings` : null);
                });
                const bfs = family.find((r) => r.each === each && r.boat === boat && r.strategy === "breadth-first");
                assert.equal(row.shortest, bfs.length < 0 ? "none" : String(bfs.length));
            }
        }
    });
});

describe("the tree as the textbook draws it", () => {
    test("each node under its parent, a leaf a column, the passes of deepening side by side", () => {
        for (const [p, name] of [[{ m: 3, c: 3, boat: 2 }, "deepening"], [{ m: 3, c: 3, boat: 2 }, "bidirectional"],
            [{ m: 4, c: 4, boat: 3 }, "breadth-first"]]) {
            const read = reader.read_events(module_texts.events(p, NAMES.indexOf(name)), p);
            const passes = compare.tree_places(compare.story(name, read));
            assert.equal(passes.length, read.passes.length);
            passes.forEach((pass, j) => {
                const nodes = read.passes[j].nodes;
                assert.equal(pass.places.length, nodes.length);
                if (j > 0) {
                    assert.ok(pass.from > passes[j - 1].to, `pass ${j} after the one before`);
                }
                const leaves = nodes.filter((node) => !nodes.some((other) => other.parent === node.number));
                const columns = leaves.map((leaf) => pass.places[leaf.number].x);
                assert.equal(new Set(columns).size, leaves.length, "a leaf a column");
                nodes.forEach((node) => {
                    const place = pass.places[node.number];
                    assert.equal(place.y, node.g);
                    assert.ok(place.x >= pass.from && place.x <= pass.to);
                    const children = nodes.filter((other) => other.parent === node.number).map((child) => pass.places[child.number].x);
                    if (children.length > 0) {
                        assert.ok(place.x >= Math.min(...children) && place.x <= Math.max(...children), "over its children");
                    }
                });
            });
        }
    });
});

describe("the reader refuses what the module does not write", () => {
    const p = { m: 3, c: 3, boat: 2 };
    const spoil = (strategy, change) => {
        const lines = module_texts.events(p, strategy).split("\n").slice(0, -1);
        return `${change(lines).join("\n")}\n`;
    };
    const cases = [
        ["no newline at the end", () => module_texts.events(p, 0).slice(0, -1), /every line must end with a newline/],
        ["empty", () => "", /is empty/],
        ["a node numbered out of turn", () => spoil(0, (l) => l.map((line) => line.replace(/^generated 1 /, "generated 2 "))), /must be 1/],
        ["a child two crossings from its parent", () => spoil(0, (l) => l.map((line) => (line.startsWith("generated 1 ")
            ? line.replace(" 1 right 1 ", " 1 right 2 ") : line))), /one crossing from its parent/],
        ["a child of four people moved in a boat of two", () => spoil(0, (l) => l.map((line) => (line.startsWith("generated 1 ")
            ? "generated 1 0 1 1 right 1 -1 forward" : line))), /1 to 2 people moved/],
        ["a root that is not the start", () => spoil(0, (l) => [l[0].replace("3 3 left", "3 2 left"), ...l.slice(1)]), /a root has no parent/],
        ["a node told otherwise than made", () => spoil(0, (l) => l.map((line) => line.replace(/^pushed 0 -1 3 3 left 0 -1/, "pushed 0 -1 3 3 left 0 4"))),
            /as it was generated/],
        ["a node never made", () => spoil(0, (l) => [...l.slice(0, 2), "popped 9 0 3 1 right 1 -1 forward", ...l.slice(2)]), /no node of that number/],
        ["an estimate below -1", () => spoil(7, (l) => [l[0].replace(/ 9 forward$/, " -2 forward"), ...l.slice(1)]), /an estimate is -1/],
        ["a half not named", () => spoil(0, (l) => [l[0].replace(/ forward$/, " sideways"), ...l.slice(1)]), /a node is "KIND/],
        ["a kind of event no search tells", () => spoil(0, (l) => [...l.slice(0, 1), "visited 0 -1 3 3 left 0 -1 forward", ...l.slice(1)]),
            /an event must be started/],
        ["halves met in two states", () => spoil(5, (l) => l.map((line) => line.replace(/^met (\d+) (\d+)$/, "met $1 1"))), /meet in one state/],
        ["halves met in one count of people, their boats on either bank", () => spoil(5, (l) => {
            const met = l.findIndex((line) => line.startsWith("met "));
            const made = l.slice(0, met).filter((line) => line.startsWith("generated ")).map((line) => line.split(" "));
            const pair = made.flatMap((a) => made.filter((b) => a[8] === "forward" && b[8] === "backward" && a[3] === b[3] &&
                a[4] === b[4] && a[5] !== b[5]).map((b) => [a[1], b[1]]))[0];
            assert.ok(pair, "no forward and backward nodes of one count with their boats apart, to meet");
            return l.map((line, j) => (j === met ? `met ${pair[0]} ${pair[1]}` : line));
        }), /meet in one state/],
        ["a child whose boat stays on its parent's bank", () => spoil(0, (l) => l.map((line) => (line.startsWith("generated 1 ")
            ? "generated 1 0 3 1 left 1 -1 forward" : line))), /one crossing from its parent/],
        ["a solution that does not end with everyone across", () => spoil(0, (l) => [...l.slice(0, -1), "result solution 3 -1 1"]),
            /ends with everyone across/],
        ["a solution of the wrong length", () => spoil(0, (l) => [...l.slice(0, -1), l[l.length - 1].replace(/ 11$/, " 12")]),
            /ends with everyone across/],
        ["a failure that names a goal", () => spoil(0, (l) => [...l.slice(0, -1), "result failure 3 -1 -1"]), /only a solution names a goal/],
        ["a line after the result", () => spoil(0, (l) => [...l, "popped 0 -1 3 3 left 0 -1 forward"]), /nothing follows the search's result/],
        ["no result", () => spoil(0, (l) => l.slice(0, -1)), /must end with its result/],
        ["a node after events left out", () => spoil(0, (l) => [...l.slice(0, 3), "unwritten 4", ...l.slice(3)]), /once events are left out/],
        ["none left out", () => spoil(0, (l) => [...l.slice(0, -1), "unwritten 0", ...l.slice(-1)]), /counts the events left out/],
        ["a start without its limit", () => spoil(4, (l) => [l[0].replace(/ \d+$/, ""), ...l.slice(1)]), /a start is "started L"/],
    ];
    for (const [what, text, said] of cases) {
        test(what, () => {
            assert.throws(() => reader.read_events(text(), p), (error) => error instanceof reader.Unreadable && said.test(error.message)
                && /^The strategy's events could not be read at line \d+, ".*": /.test(error.message));
        });
    }

    test("costs: the module's read; any other shape refused", () => {
        const line = module_texts.costs(p, 0);
        assert.deepEqual(plain(reader.read_costs(line)), { generated: 28, expanded: 13, tested: 28, cycles: 0, cutoffs: 0, frontier: 3,
            reached: 14, deepest: 11, passes: 0, outcome: "solution", length: 11 });
        for (const [text, said] of [[line.replace(" reached 14", ""), /the costs are "costs"/], [line.replace("solution 11", "solution -1"),
            /a solution has its crossings/], [line.replace("solution 11", "failure 11"), /a solution has its crossings/],
        [line.replace("solution", "success"), /solution, failure or cutoff/], [line.replace("generated 28", "generated 0"), /generates a node/],
        [line.replace("expanded 13", "expanded 29"), /expands no more than it generates/], [`${line}${line}`, /one line/],
        [line.slice(0, -1), /end with a newline/], [line.replace("frontier 3", "frontier three"), /the costs are "costs"/]]) {
            assert.throws(() => reader.read_costs(text), (error) => error instanceof reader.Unreadable && said.test(error.message), text);
        }
    });
});

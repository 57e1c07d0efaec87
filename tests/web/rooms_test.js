// The rooms of the views of the search and the panels they share
// (packaging/web/panels.js, compare_room.js), each on states these tests
// build: what each panel draws of a state, and what each thing the pupil
// does makes of the comparison's state, its stories read from the program's
// module and held to the tests' own readings of the strategies
// (strategy_dump.cpp).
//
// RIVER_CROSSING_MODULE=<site>/river-crossing.js RIVER_CROSSING_STRATEGY_DUMP=<dump> node --test rooms_test.js
"use strict";

const { describe, test, before } = require("node:test");
const assert = require("node:assert/strict");
const { runScripts, plain, strategyTexts, strategyDump } = require("./unit.js");

const { get } = runScripts(["strategy_reader.js", "compare.js", "panels.js", "compare_room.js"]);
const reader = get("river_strategy_reader");
const compare = get("river_compare");
const panels = get("river_panels");
const room = get("river_compare_room");

describe("the stepping panel", () => {
    const view = (change) => ({ k: 3, last: 9, playing: false, predicting: false, asking: false, predict_first: "predict first", ...change });
    test("the position counts from 1, the slider from 0 to the last step", () => {
        const drawn = panels.stepping(view({}));
        assert.equal(drawn.position, "Step 4 of 10");
        assert.deepEqual(plain(drawn.slider), { value: 3, max: 9 });
        assert.equal(panels.stepping(view({ k: 1233, last: 1233 })).position, "Step 1,234 of 1,234");
    });
    test("each button enabled where it can act, and saying why where it cannot", () => {
        const cases = [
            [{ k: 0 }, { first: "already at the start", previous: "already at the start", next: null, last: null, play: null }],
            [{ k: 9 }, { first: null, previous: null, next: "already at the end", last: "already at the end", play: "already at the end" }],
            [{ asking: true, predicting: true }, { first: null, previous: null, next: "predict first", last: null, play: "not while predicting" }],
            [{ k: 0, back: true }, { first: "already at the start", previous: null, next: null, last: null, play: null }],
            [{ k: 9, on: true }, { first: null, previous: null, next: null, last: "already at the end", play: "already at the end" }],
            [{ k: 9, playing: true }, { first: null, previous: null, next: "already at the end", last: "already at the end", play: null }],
        ];
        for (const [change, whys] of cases) {
            const drawn = panels.stepping(view(change));
            for (const [name, why] of Object.entries(whys)) {
                assert.deepEqual([drawn[name].enabled, drawn[name].why], [why === null, why], `${JSON.stringify(change)}: ${name}`);
            }
        }
    });
    test("play's words and pressed state follow whether it plays", () => {
        assert.deepEqual([panels.stepping(view({})).play.words, panels.stepping(view({})).play.pressed], ["Play", false]);
        assert.deepEqual([panels.stepping(view({ playing: true })).play.words, panels.stepping(view({ playing: true })).play.pressed],
            ["Pause", true]);
    });
});

describe("the predicting panel", () => {
    const view = (change) => ({ predicting: true, asking: true, question: "Which?", no_question: "None here.", none_here: "none",
        judged: "", tally: { right: 2, asked: 3 }, over: false, choices: [{ value: 4, words: "node 4" }, { value: 7, words: "node 7" }],
        ...change });
    test("hidden unless predicting", () => {
        assert.deepEqual(plain(panels.predicting(view({ predicting: false }))), { hidden: true });
    });
    test("the question and its choices while a step waits for the answer; none, and why, when none does", () => {
        const asked = panels.predicting(view({}));
        assert.equal(asked.question, "Which?");
        assert.deepEqual(plain(asked.choices), [{ value: 4, words: "node 4", enabled: true, why: null },
            { value: 7, words: "node 7", enabled: true, why: null }]);
        const none = panels.predicting(view({ asking: false }));
        assert.equal(none.question, "None here.");
        assert.ok(none.choices.every((choice) => !choice.enabled && choice.why === "none"));
    });
    test("the tally, and at the end that the search is over", () => {
        assert.equal(panels.predicting(view({})).tally, "Your predictions in this search: 2 right out of 3.");
        assert.equal(panels.predicting(view({ over: true })).tally, "This search is over. Your predictions in this search: 2 right out of 3.");
        assert.equal(panels.predicting(view({ judged: "Right: node 4." })).judged, "Right: node 4.");
    });
});

describe("a table's rows", () => {
    test("a header cell and the cells of each row, a row's class where it has one", () => {
        assert.equal(panels.rows([{ head: "A", cells: ["1", "2"] }, { head: "B", class: "longer", cells: ["3"] }]),
            '<tr><th scope="row">A</th><td>1</td><td>2</td></tr><tr class="longer"><th scope="row">B</th><td>3</td></tr>');
        assert.equal(panels.rows([]), "");
    });
});

describe("the tree as the textbook draws it", () => {
    // A root expanded first, a child expanded second, one on the frontier and
    // one dropped, another cut off, and the step's node.
    const passes = [{ places: [{ x: 1.5, y: 0 }, { x: 0.5, y: 1 }, { x: 2, y: 1 }, { x: 0, y: 2 }, { x: 1, y: 2 }, { x: 3, y: 1 }],
        from: 0, to: 3, limit: null }];
    const shown = [[
        { number: 0, parent: -1, status: "expanded", order: 1, title: "root" },
        { number: 1, parent: 0, status: "expanded", order: 2, title: "one" },
        { number: 2, parent: 0, status: "frontier", order: "", title: "two", current: true },
        { number: 3, parent: 1, status: "dropped", order: "", title: "three" },
        { number: 4, parent: 1, status: "cutoff", order: "", title: "four", goal: true },
    ]];
    const svg = panels.tree(passes, shown);
    const nodes = [...svg.matchAll(/<g class="node" data-node="(\d+)" data-pass="(\d+)" data-status="(\w+)">(.*?)<\/g>/g)];
    test("a node a group, with its status, its title, and only the nodes given", () => {
        assert.deepEqual(nodes.map((n) => [Number(n[1]), n[3]]), [[0, "expanded"], [1, "expanded"], [2, "frontier"], [3, "dropped"],
            [4, "cutoff"]]);
        assert.ok(!svg.includes('data-node="5"'));
        assert.ok(nodes[1][4].startsWith("<title>one</title>"));
    });
    test("an expanded node filled and numbered in the order expanded; the frontier's open, in its own colour", () => {
        assert.match(nodes[1][4], new RegExp(`fill="${panels.COLOURS.expanded}"/><text [^>]*>2</text>`));
        assert.match(nodes[2][4], new RegExp(`fill="#fff" stroke="${panels.COLOURS.frontier}"`));
        assert.match(nodes[3][4], /stroke-dasharray/);
        assert.notEqual(panels.COLOURS.expanded, panels.COLOURS.frontier);
    });
    test("each mark's colour its own, none the lines' grey but a dropped node's, each seen against white at 3:1 at least", () => {
        const { expanded, frontier, dropped, stopped, current } = panels.COLOURS;
        const marks = [expanded, frontier, stopped, current];
        assert.equal(new Set([...marks, "#767676"]).size, 5, JSON.stringify(panels.COLOURS));
        assert.equal(dropped, "#767676");
        // The relative luminance of sRGB, as WCAG defines it.
        const luminance = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255)
            .map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
            .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
        for (const colour of [...marks, dropped]) {
            assert.ok(1.05 / (luminance(colour) + 0.05) >= 3, `${colour} against white`);
        }
    });
    test("the key's mark of each status drawn as the tree draws a node of it", () => {
        // A mark's look: its shapes, in order, each with its colours, widths and dashes.
        const look = (drawn) => [...drawn.matchAll(/<(circle|path|text)([^>]*)>/g)].map(([, shape, attributes]) => [shape,
            ...[...attributes.matchAll(/ (fill|stroke|stroke-width|stroke-dasharray|class)="([^"]+)"/g)].map((a) => `${a[1]}=${a[2]}`)]);
        for (const [i, status] of [[1, "expanded"], [2, "frontier"], [3, "dropped"], [4, "cutoff"]]) {
            const node = nodes[i][4].replace(/<title>.*?<\/title>/, "").replace(/<circle [^>]*r="15" fill="none"[^>]*\/>/, "")
                .replace(/<circle [^>]*class="current"\/>/, "");
            assert.deepEqual(look(panels.tree_mark(status)), look(node), status);
        }
        assert.deepEqual(look(panels.tree_mark("current")), look(nodes[2][4].match(/<circle [^>]*class="current"\/>/)[0]));
        assert.match(panels.tree_mark("cycle"), new RegExp(`stroke="${panels.COLOURS.stopped}"`));
    });
    test("a line from each node to its parent; the goal ringed twice and the step's node ringed", () => {
        assert.equal((svg.match(/<path d="M[\d.]+ [\d.]+L[\d.]+ [\d.]+" stroke="#767676"/g) || []).length, 4);
        assert.match(nodes[4][4], /r="15" fill="none"/);
        assert.match(nodes[2][4], /class="current"/);
        assert.equal((svg.match(/class="current"/g) || []).length, 1);
    });
    test("passes side by side, each labelled with its limit; kept from screen readers", () => {
        const two = panels.tree([{ places: [{ x: 0, y: 0 }], from: 0, to: 0, limit: 0 }, { places: [{ x: 2, y: 0 }, { x: 2, y: 1 }], from: 2, to: 2, limit: 1 }],
            [[{ number: 0, parent: -1, status: "cutoff", order: "" }], [{ number: 0, parent: -1, status: "expanded", order: 1 },
                { number: 1, parent: 0, status: "cutoff", order: "" }]]);
        assert.deepEqual([...two.matchAll(/<text x="(\d+)" y="16" font-size="14">([^<]*)</g)].map((m) => [Number(m[1]), m[2]]),
            [[20, "limit 0"], [80, "limit 1"]]);
        assert.match(two, /^<svg [^>]*aria-hidden="true"/);
        assert.deepEqual([...two.matchAll(/data-pass="(\d)"/g)].map((m) => Number(m[1])), [0, 1, 1]);
    });
});

describe("what a search holds, on the state space's grid", () => {
    // The grid as the page draws it, from the state space's own script.
    const space = runScripts(["scene.js", "state_space.js"]).get("river_state_space");
    const svg = space.space({ m: 3, c: 3 }, [{ left: { m: 3, c: 3 }, boat: "left" }]).svg;
    const held = { frontier: ["3 1 right", "2 2 right", "3 3 left"], reached: ["3 3 left", "3 1 right", "2 2 right", "1 1 left"],
        backward: ["0 0 right", "1 1 left"] };
    const drawn = panels.space_held(svg, held);
    const dots = new Map([...svg.matchAll(/<g class="state" data-state="([^"]+)"[^>]*><circle cx="([\d.]+)" cy="([\d.]+)"/g)]
        .map(([, state, x, y]) => [state, [Number(x), Number(y)]]));
    const marks = [...drawn.matchAll(/<g class="held" data-state="([^"]+)" data-held="([^"]+)">(.*?)<\/g>/g)];
    const { HELD } = panels;
    test("each state held marked, saying what holds it, and no other: a disc for either reached set, a ring for the frontier", () => {
        assert.deepEqual(marks.map((m) => `${m[1]}: ${m[2]}`).sort(), ["0 0 right: backward", "1 1 left: reached backward",
            "2 2 right: frontier", "2 2 right: reached", "3 1 right: frontier", "3 1 right: reached", "3 3 left: frontier",
            "3 3 left: reached"]);
    });
    test("each mark on its state's dot, in the colours of what holds it", () => {
        for (const [, state, names, inside] of marks) {
            const [x, y] = dots.get(state);
            const centres = [...inside.matchAll(/<circle cx="([\d.]+)" cy="([\d.]+)"/g)].map((m) => [Number(m[1]), Number(m[2])]);
            assert.ok(centres.length > 0 && centres.every(([cx, cy]) => cx === x && cy === y), state);
            const has = (colour, what) => inside.includes(`${what}="${colour}"`);
            assert.equal(has(HELD.reached, "fill") && has(HELD.reached_edge, "stroke"), names.includes("reached"), state);
            assert.equal(has(HELD.backward, "fill") && has(HELD.backward_edge, "stroke"), names.includes("backward"), state);
            assert.equal(has(HELD.frontier, "stroke"), names === "frontier", state);
            // In both halves' sets: half of the disc each.
            assert.equal(/<path d="M[\d.]+ [\d.]+A/.test(inside), names === "reached backward", state);
        }
    });
    test("the discs drawn under the crossings, the rings over the dots, the grid otherwise as it was", () => {
        const crossing = drawn.indexOf('<path class="crossing"');
        const discs = [...drawn.matchAll(/<g class="held" [^>]*data-held="(reached|backward|reached backward)"/g)].map((m) => m.index);
        const rings = [...drawn.matchAll(/<g class="held" [^>]*data-held="frontier"/g)].map((m) => m.index);
        const lastDot = drawn.lastIndexOf('<g class="state"');
        assert.ok(discs.length === 5 && discs.every((at) => at < crossing), "discs under the crossings");
        assert.ok(rings.length === 3 && rings.every((at) => at > lastDot && at < drawn.indexOf("<text", lastDot)), "rings over the dots, under the words");
        assert.equal(drawn.replace(/<g class="held".*?<\/g>/g, ""), svg);
        assert.equal(panels.space_held(svg, { frontier: [], reached: [] }), svg);
    });
    test("each colour with a contrast of 3 beside it: a disc's edge with white and its disc, the ring with white, the discs and the dots", () => {
        const luminance = (hex) => {
            const [r, g, b] = [1, 3, 5].map((i) => Number.parseInt(hex.slice(i, i + 2), 16) / 255)
                .map((v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const contrast = (a, b) => (Math.max(luminance(a), luminance(b)) + 0.05) / (Math.min(luminance(a), luminance(b)) + 0.05);
        for (const [one, other] of [[HELD.reached_edge, "#ffffff"], [HELD.reached_edge, HELD.reached], [HELD.backward_edge, "#ffffff"],
            [HELD.backward_edge, HELD.backward], [HELD.frontier, "#ffffff"], [HELD.frontier, HELD.reached], [HELD.frontier, HELD.backward],
            [HELD.frontier, "#1a1a1a"], [HELD.reached, "#1a1a1a"], [HELD.backward, "#1a1a1a"]]) {
            assert.ok(contrast(one, other) >= 3, `${one} beside ${other}: ${contrast(one, other).toFixed(2)}`);
        }
    });
});

describe("the comparison's room", () => {
    const p = { m: 3, c: 3, boat: 2 };
    const NAMES = ["breadth-first", "uniform-cost", "depth-first", "depth-first-graph", "deepening", "bidirectional", "greedy", "astar"];
    let world = null;
    let dumped = null;
    before(async () => {
        const texts = await strategyTexts();
        const made = new Map();
        world = { story: (puzzle, name) => {
            const key = `${puzzle.m} ${puzzle.c} ${puzzle.boat} ${name}`;
            if (!made.has(key)) {
                made.set(key, compare.story(name, reader.read_events(texts.events(puzzle, NAMES.indexOf(name)), puzzle)));
            }
            return made.get(key);
        } };
        dumped = strategyDump(p);
    });
    const state = (change) => ({ ...room.initial(p), ...change });
    const run = (from, events) => events.reduce((now, event) => room.update(now, event, world), from);

    test("stepping: on, back, to either end, and by the slider, each step said; never past either end", () => {
        const steps = dumped["breadth-first"].length;
        assert.deepEqual([run(state({}), [{ type: "next" }, { type: "next" }]).k, run(state({ k: 5 }), [{ type: "previous" }]).k,
            run(state({ k: 5 }), [{ type: "first" }]).k, run(state({}), [{ type: "last" }]).k, run(state({}), [{ type: "slide", to: 7 }]).k],
        [2, 4, 0, steps - 1, 7]);
        assert.equal(run(state({}), [{ type: "previous" }]).k, 0);
        assert.equal(run(state({}), [{ type: "slide", to: steps + 5 }]).k, steps - 1);
        assert.equal(run(state({}), [{ type: "slide", to: -3 }]).k, 0);
        const moved = run(state({}), [{ type: "slide", to: 7 }]);
        assert.equal(moved.said, compare.sentence(world.story(p, "breadth-first"), 7));
    });

    test("a strategy or a puzzle chosen begins its search afresh, at its first step, nothing predicted; a name no strategy has changes nothing", () => {
        const from = state({ k: 9, tally: { right: 1, asked: 2 }, judged: "Right.", playing: true });
        const chosen = room.update(from, { type: "strategy", name: "astar" }, world);
        assert.deepEqual([chosen.strategy, chosen.k, plain(chosen.tally), chosen.judged, chosen.playing], ["astar", 0, { right: 0, asked: 0 }, "", false]);
        assert.equal(room.update(from, { type: "strategy", name: "dijkstra" }, world), from);
        const other = room.update(from, { type: "puzzle", puzzle: { m: 4, c: 4, boat: 3 } }, world);
        assert.deepEqual([plain(other.puzzle), other.k, other.strategy], [{ m: 4, c: 4, boat: 3 }, 0, "breadth-first"]);
    });

    test("play: says it plays, steps a tick at a time, stops at the end and says the step; a step asked for stops it", () => {
        const playing = room.update(state({}), { type: "play" }, world);
        assert.deepEqual([playing.playing, playing.said], [true, "Playing."]);
        const ticked = room.update(playing, { type: "tick" }, world);
        assert.deepEqual([ticked.k, ticked.playing, ticked.said], [1, true, ""]);
        const last = dumped["breadth-first"].length - 1;
        const ended = room.update({ ...playing, k: last - 1 }, { type: "tick" }, world);
        assert.deepEqual([ended.k, ended.playing, ended.said], [last, false, "The search returns a solution of 11 crossings."]);
        assert.equal(room.update(playing, { type: "next" }, world).playing, false);
        assert.equal(room.update(playing, { type: "play" }, world).playing, false);
        assert.equal(room.update(state({ k: last }), { type: "play" }, world).playing, false);
        assert.equal(room.update(state({ predicting: true }), { type: "play" }, world).playing, false);
        assert.equal(room.update(state({}), { type: "tick" }, world).k, 0);
    });

    test("deepening's play stops at each pass's result", () => {
        const deepening = state({ strategy: "deepening", playing: true });
        const results = dumped.deepening.map((step, k) => (step.line.startsWith("result ") ? k : -1)).filter((k) => k >= 0);
        const stopped = room.update({ ...deepening, k: results[0] - 1 }, { type: "tick" }, world);
        assert.deepEqual([stopped.k, stopped.playing], [results[0], false]);
        assert.equal(stopped.said, "The pass returns cutoff: the limit, 0 crossings, cut a branch, so deepening goes on.");
    });

    test("predicting: Next waits for a guess before a node comes off; a guess is judged by the node the tests' search takes off, tallied, and stepped past", () => {
        const steps = dumped["breadth-first"];
        const k = steps.findIndex((step, j) => j > 3 && steps[j + 1].line.startsWith("popped "));
        const taken = Number(steps[k + 1].line.split(" ")[1]);
        const waiting = state({ predicting: true, k });
        assert.equal(room.asking(waiting, world), true);
        assert.equal(room.update(waiting, { type: "next" }, world).k, k);
        const wrong = steps[k].frontier[0].find((node) => node !== taken);
        const missed = room.update(waiting, { type: "guess", node: wrong }, world);
        assert.deepEqual([missed.k, plain(missed.tally)], [k + 1, { right: 0, asked: 1 }]);
        assert.match(missed.judged, new RegExp(`^Not this time: you said node ${wrong}, but it is node ${taken}\\.`));
        assert.equal(missed.said, `${missed.judged} ${compare.sentence(world.story(p, "breadth-first"), k + 1)}`);
        const hit = room.update(waiting, { type: "guess", node: taken }, world);
        assert.deepEqual([plain(hit.tally), hit.judged.startsWith(`Right: node ${taken}.`)], [{ right: 1, asked: 1 }, true]);
        // Where no node comes off next, a guess does nothing.
        const idle = state({ predicting: true, k: 0 });
        assert.equal(room.update(idle, { type: "guess", node: 0 }, world).k, 0);
        assert.equal(room.update(idle, { type: "next" }, world).k, 1);
        assert.equal(room.update(state({ predicting: true, playing: true }), { type: "predict", on: false }, world).playing, false);
    });

    test("what the panels are given: the steps, and the frontier's nodes to choose from as the tests' search holds them", () => {
        const steps = dumped.astar;
        const k = steps.findIndex((step, j) => j > 3 && steps[j + 1].line.startsWith("popped "));
        const at = state({ strategy: "astar", predicting: true, k });
        assert.deepEqual(plain(room.stepping_view(at, world)), { k, last: steps.length - 1, playing: false, predicting: true, asking: true,
            predict_first: "predict the next node first" });
        const offered = room.predicting_view(at, world);
        assert.deepEqual(plain(offered.choices.map((choice) => choice.value)), steps[k].frontier[0]);
        assert.ok(offered.choices.every((choice) => /^node \d+: .*; g \d+, h \d+, f \d+$/.test(choice.words)), offered.choices[0].words);
        assert.equal(room.predicting_view(state({ strategy: "astar", k: 0 }), world).choices.length, 0);
    });
});

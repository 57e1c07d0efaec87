// The state space on its own, under Node's test runner: which states and
// crossings the picture draws, where it draws them, the search's branch over
// them, and what a screen reader hears of it, all held to the puzzle's rules
// as they are written out here, not as the script has them.
//
// node --test state_space_test.js
"use strict";

const { describe, test } = require("node:test");
const assert = require("node:assert/strict");
const { runScripts, plain } = require("./unit");

// The space draws through the scene's helpers and needs nothing else.
const space = runScripts(["reader.js", "scene.js", "state_space.js"]).get("river_state_space");

// ---- The puzzle, as the tests read it

// Missionaries are outnumbered when there are some of them and more cannibals.
const outnumbered = (m, c) => m > 0 && c > m;
const isSafe = (totals, m, c) => !outnumbered(m, c) && !outnumbered(totals.m - m, totals.c - c);

// A load is one or two people, whoever they are.
const LOADS = [];
for (let m = 0; m <= 2; ++m) {
    for (let c = 0; c <= 2; ++c) {
        if (m + c >= 1 && m + c <= 2) {
            LOADS.push({ m, c });
        }
    }
}

const name = (m, c, boat) => `${m} ${c} ${boat}`;
const nameOf = (state) => name(state.left.m, state.left.c, state.boat);
const pairOf = (one, other) => [one, other].sort().join(" | ");

function everyState(totals) {
    const all = [];
    for (const boat of ["left", "right"]) {
        for (let m = 0; m <= totals.m; ++m) {
            for (let c = 0; c <= totals.c; ++c) {
                all.push({ m, c, boat, safe: isSafe(totals, m, c), name: name(m, c, boat) });
            }
        }
    }
    return all;
}

// Two safe states, the boat on either side, joined when what the boat's
// bank lost in the first is a load the boat carries.
function legalPairs(totals) {
    const all = everyState(totals).filter((state) => state.safe);
    const pairs = [];
    for (const from of all.filter((state) => state.boat === "left")) {
        for (const to of all.filter((state) => state.boat === "right")) {
            if (LOADS.some((load) => from.m - to.m === load.m && from.c - to.c === load.c)) {
                pairs.push(pairOf(from.name, to.name));
            }
        }
    }
    return pairs;
}

// A branch from the start, by the loads carried: each leaves the boat's bank.
function branchOf(totals, loads) {
    const states = [{ left: { m: totals.m, c: totals.c }, boat: "left" }];
    for (const [m, c] of loads) {
        const last = states[states.length - 1];
        const sign = last.boat === "left" ? -1 : 1;
        states.push({ left: { m: last.left.m + sign * m, c: last.left.c + sign * c }, boat: last.boat === "left" ? "right" : "left" });
    }
    return states;
}

const ONE = { m: 1, c: 1 };
const TWO = { m: 2, c: 2 };
const THREE = { m: 3, c: 3 };
// More cannibals than missionaries: the start itself is unsafe.
const UNEVEN = { m: 2, c: 3 };
const FOUR = { m: 4, c: 4 };
const TOTALS = [ONE, TWO, THREE, UNEVEN, FOUR];
const label = (totals) => `${totals.m} + ${totals.c}`;

// The first solution the program prints, by its loads.
const FIRST = [[0, 2], [0, 1], [0, 2], [0, 1], [2, 0], [1, 1], [2, 0], [0, 1], [0, 2], [1, 0], [1, 1]];

describe("the tests' own reading of the puzzle, against counts made by hand", () => {
    // For three of each: in each grid 6 splits leave missionaries outnumbered
    // (1 with 0, 2 or 3 cannibals on the left, 2 with 0, 1 or 3), and the 17
    // crossings are those listed state by state on paper.
    for (const [totals, states, unsafe, crossings] of [[ONE, 8, 0, 5], [THREE, 32, 12, 17]]) {
        test(label(totals), () => {
            const all = everyState(totals);
            assert.deepEqual([all.length, all.filter((state) => !state.safe).length, legalPairs(totals).length],
                [states, unsafe, crossings]);
        });
    }

    test("the first solution ends with everyone across, on safe states only", () => {
        const branch = branchOf(THREE, FIRST);
        assert.deepEqual(branch.map(nameOf).slice(-2), ["1 1 left", "0 0 right"]);
        assert.ok(branch.every((state) => isSafe(THREE, state.left.m, state.left.c)));
    });
});

describe("the lists the picture is made from", () => {
    for (const totals of TOTALS) {
        test(`${label(totals)}: every state once, safe as the rules say, and exactly the legal crossings`, () => {
            const states = plain(space.states(totals));
            assert.deepEqual(states.map((state) => [nameOf(state), state.safe]).sort(),
                everyState(totals).map((state) => [state.name, state.safe]).sort());
            for (const state of states) {
                assert.deepEqual(state.right, { m: totals.m - state.left.m, c: totals.c - state.left.c }, nameOf(state));
            }
            const crossings = plain(space.crossings(totals));
            assert.deepEqual(crossings.map((one) => pairOf(nameOf(one.from), nameOf(one.to))).sort(), legalPairs(totals).sort());
            for (const one of crossings) {
                assert.deepEqual(one.load, { m: one.from.left.m - one.to.left.m, c: one.from.left.c - one.to.left.c });
            }
        });
    }
});

// ---- The picture, read back

function attributes(source) {
    return Object.fromEntries([...source.matchAll(/([\w-]+)="([^"]*)"/g)].map(([, key, value]) => [key, value]));
}

// The points of a path drawn with straight lines only.
function points(d) {
    assert.match(d, /^M[-\d.]+ [-\d.]+(L[-\d.]+ [-\d.]+)+Z?$/, `the path ${d}`);
    const numbers = d.match(/-?[\d.]+/g).map(Number);
    const found = [];
    for (let i = 0; i < numbers.length; i += 2) {
        found.push({ x: numbers[i], y: numbers[i + 1] });
    }
    return found;
}

const rectBox = (a) => ({ left: Number(a.x), top: Number(a.y), right: Number(a.x) + Number(a.width), bottom: Number(a.y) + Number(a.height) });
const middleOf = (box) => ({ x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2 });

// A text's box from its font size: about 0.6 of it a character, from 0.8
// of it above the baseline to 0.2 below; turned a quarter, it stands upright.
function textBox(a, words) {
    const size = Number(a["font-size"]);
    const long = 0.6 * size * words.length;
    const from = a["text-anchor"] === "middle" ? -long / 2 : a["text-anchor"] === "end" ? -long : 0;
    const [x, y] = [Number(a.x), Number(a.y)];
    return a.transform === `rotate(-90 ${a.x} ${a.y})`
        ? { left: x - 0.8 * size, right: x + 0.2 * size, top: y - from - long, bottom: y - from }
        : { left: x + from, right: x + from + long, top: y - 0.8 * size, bottom: y + 0.2 * size };
}

const texts = (source) => [...source.matchAll(/<text ([^>]*)>([^<]*)<\/text>/g)]
    .map(([, attrs, words]) => ({ a: attributes(attrs), words, box: textBox(attributes(attrs), words) }));

function readSpace(svg) {
    const [vx, vy, vw, vh] = /^<svg [^>]*viewBox="([^"]+)"/.exec(svg)[1].split(" ").map(Number);
    const nodes = [...svg.matchAll(/<g class="state" ([^>]*)>(.*?)<\/g>/g)].map(([, attrs, inner]) => {
        const rect = attributes(/<rect ([^>]*)\/>/.exec(inner)[1]);
        return { ...attributes(attrs), rect, box: rectBox(rect), texts: texts(inner) };
    });
    const edges = [...svg.matchAll(/<path class="crossing" ([^>]*)\/>/g)].map(([, attrs]) => {
        const a = attributes(attrs);
        return { ...a, points: points(a.d) };
    });
    const steps = [...svg.matchAll(/<g class="step" ([^>]*)>(.*?)<\/g>/g)].map(([, attrs, inner]) => {
        const [line, head] = [...inner.matchAll(/<path ([^>]*)\/>/g)].map(([, one]) => attributes(one));
        return { ...attributes(attrs), line, head, linePoints: points(line.d), headPoints: points(head.d) };
    });
    const numbers = [...svg.matchAll(/<g class="number" ([^>]*)>(.*?)<\/g>/g)].map(([, attrs, inner]) => {
        const circle = attributes(/<circle ([^>]*)\/>/.exec(inner)[1]);
        return { ...attributes(attrs), circle, texts: texts(inner) };
    });
    const rings = [...svg.matchAll(/<rect class="current" ([^>]*)\/>/g)].map(([, attrs]) => attributes(attrs));
    return { view: { left: vx, top: vy, right: vx + vw, bottom: vy + vh, width: vw }, nodes, edges, steps, numbers, rings, texts: texts(svg) };
}

const inside = (box, outer, slack = 0) => box.left >= outer.left - slack && box.right <= outer.right + slack &&
    box.top >= outer.top - slack && box.bottom <= outer.bottom + slack;
const apart = (one, other) => one.right <= other.left || other.right <= one.left || one.bottom <= other.top || other.bottom <= one.top;
const near = (p, q, within = 0.11) => Math.abs(p.x - q.x) <= within && Math.abs(p.y - q.y) <= within;
const boundsOf = (boxes) => ({ left: Math.min(...boxes.map((b) => b.left)), right: Math.max(...boxes.map((b) => b.right)),
    top: Math.min(...boxes.map((b) => b.top)), bottom: Math.max(...boxes.map((b) => b.bottom)) });

// How far a point is outside a box, 0 if it is in it.
const outside = (p, box) => Math.hypot(Math.max(box.left - p.x, 0, p.x - box.right), Math.max(box.top - p.y, 0, p.y - box.bottom));

// The distance from a point to a segment.
function offSegment(p, a, b) {
    const [dx, dy] = [b.x - a.x, b.y - a.y];
    const t = Math.max(0, Math.min(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy)));
    return Math.hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// One axis whose coordinate follows one count alone, strictly one way.
function axisFor(nodes, count) {
    for (const axis of ["x", "y"]) {
        const at = new Map();
        const follows = nodes.every(({ centre, n }) => {
            const value = n[count];
            if (!at.has(value)) {
                at.set(value, centre[axis]);
            }
            return Math.abs(at.get(value) - centre[axis]) < 0.11;
        });
        const values = [...at.entries()].sort(([a], [b]) => a - b).map(([, coordinate]) => coordinate);
        const rising = values.every((v, i) => i === 0 || v > values[i - 1]);
        const falling = values.every((v, i) => i === 0 || v < values[i - 1]);
        if (follows && values.length > 1 && (rising || falling)) {
            return axis;
        }
    }
    return null;
}

const START_BRANCH = [THREE, branchOf(THREE, [])];

describe("the states as drawn", () => {
    for (const totals of TOTALS) {
        // Drawn in each test, so that a script that throws fails the tests, not the file.
        const draw = () => readSpace(space.space(totals, branchOf(totals, [])).svg);

        test(`${label(totals)}: each state once, safe or unsafe as the rules say`, () => {
            const drawn = draw();
            assert.deepEqual(drawn.nodes.map((node) => [node["data-state"], node["data-safe"]]).sort(),
                everyState(totals).map((state) => [state.name, String(state.safe)]).sort());
        });

        test(`${label(totals)}: each labelled with the left bank, unsafe marked in words and by outline, start and goal named`, () => {
            const drawn = draw();
            for (const node of drawn.nodes) {
                const [m, c, boat] = node["data-state"].split(" ");
                const safe = isSafe(totals, Number(m), Number(c));
                const marks = [
                    ...(boat === "left" && Number(m) === totals.m && Number(c) === totals.c ? ["start"] : []),
                    ...(boat === "right" && m === "0" && c === "0" ? ["goal"] : []),
                    ...(safe ? [] : ["unsafe"]),
                ];
                assert.deepEqual(node.texts.map((text) => text.words), [`${m}M ${c}C`, ...marks], node["data-state"]);
                // Not by colour alone: an unsafe box is dashed and square, a safe one whole and rounded.
                assert.equal(node.rect["stroke-dasharray"] !== undefined, !safe, node["data-state"]);
                assert.equal(Number(node.rect.rx || 0) > 0, safe, node["data-state"]);
                for (const text of node.texts) {
                    assert.ok(inside(text.box, node.box), `${text.words} in ${node["data-state"]}`);
                }
            }
        });

        test(`${label(totals)}: two separate grids, missionaries along one axis, cannibals along the other, the same in both`, () => {
            const drawn = draw();
            const nodes = drawn.nodes.map((node) => {
                const [m, c, boat] = node["data-state"].split(" ");
                return { box: node.box, centre: middleOf(node.box), boat, n: { m: Number(m), c: Number(c) } };
            });
            const grids = ["left", "right"].map((boat) => nodes.filter((node) => node.boat === boat));
            assert.ok(apart(...grids.map((grid) => boundsOf(grid.map((node) => node.box)))), "the grids overlap");
            for (const grid of grids) {
                const axes = [axisFor(grid, "m"), axisFor(grid, "c")];
                assert.ok(axes[0] && axes[1] && axes[0] !== axes[1], `axes ${axes}`);
            }
            const shift = (node) => {
                const twin = grids[1].find((other) => other.n.m === node.n.m && other.n.c === node.n.c);
                return { x: twin.centre.x - node.centre.x, y: twin.centre.y - node.centre.y };
            };
            for (const node of grids[0]) {
                assert.ok(near(shift(node), shift(grids[0][0])), "the grids are not laid out alike");
            }
            drawn.nodes.forEach((one, i) => {
                for (const other of drawn.nodes.slice(i + 1)) {
                    assert.ok(apart(one.box, other.box), `${one["data-state"]} and ${other["data-state"]} overlap`);
                }
            });
        });

        test(`${label(totals)}: each grid titled, its axes numbered and named in words`, () => {
            const drawn = draw();
            for (const boat of ["left", "right"]) {
                const grid = drawn.nodes.filter((node) => node["data-state"].endsWith(boat));
                const bounds = boundsOf(grid.map((node) => node.box));
                const other = boundsOf(drawn.nodes.filter((node) => !node["data-state"].endsWith(boat)).map((node) => node.box));
                // This grid's words: nearer its nodes than the other grid's.
                const own = drawn.texts.filter((text) => {
                    const p = middleOf(text.box);
                    return outside(p, bounds) < outside(p, other);
                });
                const centreOf = (m, c) => middleOf(grid.find((node) => node["data-state"] === name(m, c, boat)).box);
                assert.equal(own.filter((text) => text.words === `Boat on the ${boat} bank`).length, 1);
                for (const [words, count] of [["missionaries on the left bank", "m"], ["cannibals on the left bank", "c"]]) {
                    const named = own.filter((text) => text.words === words);
                    assert.equal(named.length, 1, words);
                    // Written along the axis it names.
                    const along = centreOf(count === "m" ? totals.m : 0, count === "c" ? totals.c : 0);
                    const zero = centreOf(0, 0);
                    const vertical = Math.abs(along.x - zero.x) < Math.abs(along.y - zero.y);
                    const box = named[0].box;
                    assert.equal(box.bottom - box.top > box.right - box.left, vertical, words);
                }
                for (let c = 0; c <= totals.c; ++c) {
                    const x = centreOf(0, c).x;
                    assert.ok(own.some((text) => text.words === `${c}` && Math.abs(middleOf(text.box).x - x) < 0.11 &&
                        text.box.top > bounds.bottom), `cannibals ${c} on the ${boat}`);
                }
                for (let m = 0; m <= totals.m; ++m) {
                    const y = centreOf(m, 0).y;
                    assert.ok(own.some((text) => text.words === `${m}` && Math.abs(middleOf(text.box).y - y) < 10 &&
                        text.box.right < bounds.left), `missionaries ${m} on the ${boat}`);
                }
            }
        });

        test(`${label(totals)}: everything in the picture, every text legible on a phone`, () => {
            const drawn = draw();
            assert.equal(drawn.view.width, 600);
            for (const text of drawn.texts) {
                assert.ok(inside(text.box, drawn.view), `${text.words} at ${text.a.x}, ${text.a.y}`);
                // At 328 px wide, as large as the page's other text, 11 px.
                assert.ok(Number(text.a["font-size"]) * 328 / drawn.view.width >= 10.9, text.words);
            }
            for (const node of drawn.nodes) {
                assert.ok(inside(node.box, drawn.view), node["data-state"]);
            }
        });
    }

    test("one SVG that scales to its container, its role left to the page", () => {
        const { svg } = space.space(...START_BRANCH);
        assert.match(svg, /^<svg [^>]*viewBox="0 0 600 \d+"[^>]*>.*<\/svg>$/s);
        const open = /^<svg [^>]*>/.exec(svg)[0];
        assert.doesNotMatch(open, / (width|height|role)=/);
        assert.equal(svg.split("<svg").length, 2);
        // Nothing but elements: stray text would be drawn as stray words.
        assert.equal(svg.replace(/<text\b[^>]*>[^<]*<\/text>/g, "").replace(/<[^>]*>/g, ""), "");
    });
});

describe("the crossings as drawn", () => {
    for (const totals of TOTALS) {
        test(`${label(totals)}: exactly the legal ones, each once, from the middle of one state to the middle of the other`, () => {
            const drawn = readSpace(space.space(totals, branchOf(totals, [])).svg);
            const pairs = drawn.edges.map((edge) => pairOf(edge["data-from"], edge["data-to"]));
            assert.equal(new Set(pairs).size, pairs.length, "a crossing is drawn twice");
            assert.deepEqual(pairs.sort(), legalPairs(totals).sort());
            const centreOf = (state) => middleOf(drawn.nodes.find((node) => node["data-state"] === state).box);
            for (const edge of drawn.edges) {
                assert.equal(edge.points.length, 2);
                assert.ok(near(edge.points[0], centreOf(edge["data-from"])), edge.d);
                assert.ok(near(edge.points[1], centreOf(edge["data-to"])), edge.d);
            }
        });
    }
});

// The branches drawn and said. The whole first solution's sentence, written
// out by hand from its states.
const branches = [
    ["the start alone", THREE, [],
        "The search's branch, 0 crossings so far: start (3 missionaries, 3 cannibals on the left, boat left)."],
    ["the first solution's first 4 states", THREE, FIRST.slice(0, 3),
        "The search's branch, 3 crossings so far: start (3 missionaries, 3 cannibals on the left, boat left), " +
        "then 3 missionaries, 1 cannibal on the left with the boat on the right, " +
        "then 3 missionaries, 2 cannibals on the left with the boat on the left, " +
        "then 3 missionaries on the left with the boat on the right."],
    ["the whole first solution", THREE, FIRST,
        "The search's branch, 11 crossings so far: start (3 missionaries, 3 cannibals on the left, boat left), " +
        "then 3 missionaries, 1 cannibal on the left with the boat on the right, " +
        "then 3 missionaries, 2 cannibals on the left with the boat on the left, " +
        "then 3 missionaries on the left with the boat on the right, " +
        "then 3 missionaries, 1 cannibal on the left with the boat on the left, " +
        "then 1 missionary, 1 cannibal on the left with the boat on the right, " +
        "then 2 missionaries, 2 cannibals on the left with the boat on the left, " +
        "then 2 cannibals on the left with the boat on the right, " +
        "then 3 cannibals on the left with the boat on the left, " +
        "then 1 cannibal on the left with the boat on the right, " +
        "then 1 missionary, 1 cannibal on the left with the boat on the left, " +
        "then the goal (nobody on the left, boat right)."],
    ["a crossing and its return", THREE, [[0, 1], [0, 1]],
        "The search's branch, 2 crossings so far: start (3 missionaries, 3 cannibals on the left, boat left), " +
        "then 3 missionaries, 2 cannibals on the left with the boat on the right, " +
        "then start (3 missionaries, 3 cannibals on the left, boat left)."],
    // Back and forth over the same crossings, as a search with no repeat
    // check goes: each number still finds a place of its own.
    ["to and fro", THREE, [[0, 2], [0, 1], [0, 1], [0, 1], [1, 0], [1, 0], [0, 2], [0, 2]],
        "The search's branch, 8 crossings so far: start (3 missionaries, 3 cannibals on the left, boat left), " +
        "then 3 missionaries, 1 cannibal on the left with the boat on the right, " +
        "then 3 missionaries, 2 cannibals on the left with the boat on the left, " +
        "then 3 missionaries, 1 cannibal on the left with the boat on the right, " +
        "then 3 missionaries, 2 cannibals on the left with the boat on the left, " +
        "then 2 missionaries, 2 cannibals on the left with the boat on the right, " +
        "then 3 missionaries, 2 cannibals on the left with the boat on the left, " +
        "then 3 missionaries on the left with the boat on the right, " +
        "then 3 missionaries, 2 cannibals on the left with the boat on the left."],
    ["one of each, across at once", ONE, [[1, 1]],
        "The search's branch, 1 crossing so far: start (1 missionary, 1 cannibal on the left, boat left), " +
        "then the goal (nobody on the left, boat right)."],
];

describe("the branch as drawn: a numbered path of arrows along legal crossings, the current state ringed", () => {
    for (const [title, totals, loads] of branches) {
        test(title, () => {
            const branch = branchOf(totals, loads);
            const drawn = readSpace(space.space(totals, branch).svg);
            const legal = new Set(legalPairs(totals));
            const nodeBox = (state) => drawn.nodes.find((node) => node["data-state"] === state).box;
            const wanted = branch.slice(1).map((state, k) => [String(k + 1), nameOf(branch[k]), nameOf(state)]);
            assert.deepEqual(drawn.steps.map((step) => [step["data-crossing"], step["data-from"], step["data-to"]]), wanted);
            const edgeWidth = Math.max(...drawn.edges.map((edge) => Number(edge["stroke-width"])));
            for (const step of drawn.steps) {
                const [from, to] = [step["data-from"], step["data-to"]];
                assert.ok(legal.has(pairOf(from, to)), `${from} to ${to} is no legal crossing`);
                // Told from the crossings by width and dashes.
                assert.ok(Number(step.line["stroke-width"]) >= 2 * edgeWidth && step.line["stroke-dasharray"], step.line.d);
                assert.ok(drawn.edges.every((edge) => edge["stroke-dasharray"] === undefined));
                // From one state's outline to an arrow's point at the next's.
                const [tail, base] = [step.linePoints[0], step.linePoints[step.linePoints.length - 1]];
                const tip = step.headPoints.reduce((far, p) => (Math.hypot(p.x - tail.x, p.y - tail.y) >
                    Math.hypot(far.x - tail.x, far.y - tail.y) ? p : far));
                assert.ok(outside(tail, nodeBox(from)) <= 6, `the step ${from} to ${to} starts away from it`);
                assert.ok(outside(tip, nodeBox(to)) > 0 && outside(tip, nodeBox(to)) <= 16, `the arrow ${from} to ${to} points away from it`);
                assert.ok(step.head.fill && step.head.fill !== "none" && step.head.d.endsWith("Z"));
                assert.ok(offSegment(base, tail, tip) < 1, "the arrow's head is not on its line");
            }
            // Each step numbered on itself, clear of the states and of the other numbers.
            assert.deepEqual(drawn.numbers.map((number) => [number["data-crossing"], number.texts.map((text) => text.words)]),
                wanted.map(([k]) => [k, [k]]));
            for (const number of drawn.numbers) {
                const step = drawn.steps.find((one) => one["data-crossing"] === number["data-crossing"]);
                const [cx, cy, r] = [number.circle.cx, number.circle.cy, number.circle.r].map(Number);
                const badge = { left: cx - r, right: cx + r, top: cy - r, bottom: cy + r };
                assert.ok(offSegment({ x: cx, y: cy }, step.linePoints[0], step.linePoints[1]) < 0.2, `number ${number["data-crossing"]}`);
                assert.ok(drawn.nodes.every((node) => apart(badge, node.box)), `number ${number["data-crossing"]} covers a state`);
                assert.ok(inside(badge, drawn.view));
                assert.ok(drawn.numbers.every((other) => other === number ||
                    Math.hypot(Number(other.circle.cx) - cx, Number(other.circle.cy) - cy) >= 2 * r), "numbers overlap");
            }
            // A crossing and its return are drawn side by side, not on top of
            // one another: the middle of each is off the other's line.
            for (const step of drawn.steps) {
                const middle = { x: (step.linePoints[0].x + step.linePoints[1].x) / 2, y: (step.linePoints[0].y + step.linePoints[1].y) / 2 };
                for (const back of drawn.steps.filter((other) => other["data-from"] === step["data-to"] && other["data-to"] === step["data-from"])) {
                    const [a, b] = back.linePoints;
                    const across = Math.abs((b.x - a.x) * (middle.y - a.y) - (b.y - a.y) * (middle.x - a.x)) / Math.hypot(b.x - a.x, b.y - a.y);
                    assert.ok(across >= 5, `crossings ${step["data-crossing"]} and ${back["data-crossing"]} are ${across} apart`);
                }
            }
            assert.equal(drawn.rings.length, 1);
            const ring = rectBox(drawn.rings[0]);
            const current = nodeBox(nameOf(branch[branch.length - 1]));
            assert.ok(inside(current, ring) && !inside(ring, current, 0));
            assert.deepEqual(drawn.nodes.filter((node) => inside(node.box, ring)).map((node) => node["data-state"]),
                [nameOf(branch[branch.length - 1])]);
        });
    }
});

describe("the words: the counts, then the branch", () => {
    const countsOf = (totals) => {
        const all = everyState(totals);
        const unsafe = all.filter((state) => !state.safe).length;
        return `The state space has ${all.length} states, ${unsafe === 0 ? "none" : unsafe} of them unsafe, ` +
            `and ${legalPairs(totals).length} legal crossings between safe states.`;
    };
    for (const [title, totals, loads, said] of branches) {
        test(title, () => {
            assert.equal(space.space(totals, branchOf(totals, loads)).words, `${countsOf(totals)} ${said}`);
        });
    }
    test("the counts for other totals", () => {
        for (const totals of TOTALS) {
            assert.ok(space.space(totals, branchOf(totals, [])).words.startsWith(countsOf(totals) + " "), label(totals));
        }
    });
});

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

// A load is one person or more, whoever they are, up to the boat's seats.
function loadsFor(seats) {
    const loads = [];
    for (let m = 0; m <= seats; ++m) {
        for (let c = 0; c <= seats - m; ++c) {
            if (m + c >= 1) {
                loads.push({ m, c });
            }
        }
    }
    return loads;
}
const LOADS = loadsFor(2);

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
function legalPairs(totals, loads = LOADS) {
    const all = everyState(totals).filter((state) => state.safe);
    const pairs = [];
    for (const from of all.filter((state) => state.boat === "left")) {
        for (const to of all.filter((state) => state.boat === "right")) {
            if (loads.some((load) => from.m - to.m === load.m && from.c - to.c === load.c)) {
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

// The first solution the program prints, by its loads, and all four of 11
// crossings: two ways to bring a cannibal back at first, the same middle,
// and two ways to fetch the last ones, worked out on paper.
const FIRST = [[0, 2], [0, 1], [0, 2], [0, 1], [2, 0], [1, 1], [2, 0], [0, 1], [0, 2], [1, 0], [1, 1]];
const SOLUTIONS = [[[0, 2], [0, 1]], [[1, 1], [1, 0]]].flatMap((first) => [[[1, 0], [1, 1]], [[0, 1], [0, 2]]]
    .map((last) => [...first, ...FIRST.slice(2, 9), ...last]));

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

    test("the four solutions: the first among them, each a different way across, on legal crossings only", () => {
        assert.deepEqual(SOLUTIONS[0], FIRST);
        assert.equal(new Set(SOLUTIONS.map(String)).size, 4);
        const legal = new Set(legalPairs(THREE));
        for (const solution of SOLUTIONS) {
            const branch = branchOf(THREE, solution).map(nameOf);
            assert.equal(branch[branch.length - 1], "0 0 right");
            assert.ok(branch.slice(1).every((state, k) => legal.has(pairOf(branch[k], state))), String(solution));
        }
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

    // A boat for three, its loads given: more crossings, some of three people.
    for (const totals of [THREE, FOUR]) {
        test(`${label(totals)}, a boat for three: exactly the legal crossings, drawn`, () => {
            const loads = loadsFor(3);
            const wanted = legalPairs(totals, loads).sort();
            assert.ok(wanted.length > legalPairs(totals).length);
            const crossings = plain(space.crossings(totals, loads));
            assert.deepEqual(crossings.map((one) => pairOf(nameOf(one.from), nameOf(one.to))).sort(), wanted);
            const drawn = readSpace(space.space(totals, branchOf(totals, []), loads).svg);
            assert.deepEqual(drawn.edges.map((edge) => pairOf(edge["data-from"], edge["data-to"])).sort(), wanted);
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

// A circle as drawn, its stroke taking half its width outside it.
function circleOf(a) {
    const centre = { x: Number(a.cx), y: Number(a.cy) };
    const r = Number(a.r) + (a.stroke ? Number(a["stroke-width"] || 1) / 2 : 0);
    return { ...a, centre, r, box: { left: centre.x - r, right: centre.x + r, top: centre.y - r, bottom: centre.y + r } };
}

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

const groups = (svg, kind) => [...svg.matchAll(new RegExp(`<g class="${kind}" ([^>]*)>(.*?)</g>`, "g"))]
    .map(([, attrs, inner]) => ({ ...attributes(attrs), inner }));

function readSpace(svg) {
    const [vx, vy, vw, vh] = /^<svg [^>]*viewBox="([^"]+)"/.exec(svg)[1].split(" ").map(Number);
    const cells = groups(svg, "cell").map((cell) => {
        const rect = attributes(/<rect ([^>]*)\/>/.exec(cell.inner)[1]);
        return { ...cell, rect, box: rectBox(rect), texts: texts(cell.inner) };
    });
    const nodes = groups(svg, "state").map((node) => {
        assert.equal(node.inner.match(/<circle /g).length, 1, node["data-state"]);
        return { ...node, dot: circleOf(attributes(/<circle ([^>]*)\/>/.exec(node.inner)[1])) };
    });
    const edges = [...svg.matchAll(/<path class="crossing" ([^>]*)\/>/g)].map(([, attrs]) => {
        const a = attributes(attrs);
        return { ...a, points: points(a.d) };
    });
    const steps = groups(svg, "step").map((step) => {
        const [line, head] = [...step.inner.matchAll(/<path ([^>]*)\/>/g)].map(([, one]) => attributes(one));
        return { ...step, line, head, linePoints: points(line.d), headPoints: points(head.d) };
    });
    const numbers = groups(svg, "number").map((number) =>
        ({ ...number, circle: circleOf(attributes(/<circle ([^>]*)\/>/.exec(number.inner)[1])), texts: texts(number.inner) }));
    const rings = [...svg.matchAll(/<circle ([^>]*class="current"[^>]*)\/>/g)].map(([, attrs]) => circleOf(attributes(attrs)));
    // What is left outside the groups: the key's dots, its words and the axes'.
    const loose = svg.replace(/<g .*?<\/g>|<defs>.*?<\/defs>|<circle [^>]*class="current"[^>]*>/g, "");
    const patterns = [...svg.matchAll(/<pattern id="([^"]+)"[^>]*>(.*?)<\/pattern>/g)].map(([, id, inner]) => ({ id, inner }));
    return {
        view: { left: vx, top: vy, right: vx + vw, bottom: vy + vh, width: vw }, cells, nodes, edges, steps, numbers, rings, patterns,
        keyDots: [...loose.matchAll(/<circle ([^>]*)\/>/g)].map(([, attrs]) => circleOf(attributes(attrs))),
        frameTexts: texts(loose), texts: texts(svg), labels: texts(svg.replace(/<g class="number".*?<\/g>/g, "")),
    };
}

const inside = (box, outer, slack = 0) => box.left >= outer.left - slack && box.right <= outer.right + slack &&
    box.top >= outer.top - slack && box.bottom <= outer.bottom + slack;
const apart = (one, other) => one.right <= other.left || other.right <= one.left || one.bottom <= other.top || other.bottom <= one.top;
const near = (p, q, within = 0.11) => Math.abs(p.x - q.x) <= within && Math.abs(p.y - q.y) <= within;
const distance = (p, q) => Math.hypot(p.x - q.x, p.y - q.y);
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

// How near a segment comes to a box, from points a tenth of a unit apart.
function segmentToBox(a, b, box) {
    const n = Math.ceil(distance(a, b) * 10);
    let least = Infinity;
    for (let i = 0; i <= n; ++i) {
        least = Math.min(least, outside({ x: a.x + ((b.x - a.x) * i) / n, y: a.y + ((b.y - a.y) * i) / n }, box));
    }
    return least;
}

// One axis whose coordinate follows one count alone, strictly one way.
function axisFor(cells, count) {
    for (const axis of ["x", "y"]) {
        const at = new Map();
        const follows = cells.every(({ centre, n }) => {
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
const isFilled = (dot) => dot.fill !== undefined && dot.fill !== "none" && dot.fill !== "#fff" && dot.stroke === undefined;
const isRing = (dot) => (dot.fill === "#fff" || dot.fill === "none") && dot.stroke !== undefined && Number(dot["stroke-width"]) >= 2;

describe("the states as drawn: one grid of who is on the left bank", () => {
    for (const totals of TOTALS) {
        // Drawn in each test, so that a script that throws fails the tests, not the file.
        const draw = () => readSpace(space.space(totals, branchOf(totals, [])).svg);
        const cellOf = (drawn, m, c) => drawn.cells.find((cell) => cell["data-cell"] === `${m} ${c}`);

        test(`${label(totals)}: a cell for each split, a dot in it for each side of the boat, safe or unsafe as the rules say`, () => {
            const drawn = draw();
            assert.deepEqual(drawn.nodes.map((node) => [node["data-state"], node["data-safe"]]).sort(),
                everyState(totals).map((state) => [state.name, String(state.safe)]).sort());
            assert.deepEqual(drawn.cells.map((cell) => [cell["data-cell"], cell["data-safe"]]).sort(), everyState(totals)
                .filter((state) => state.boat === "left").map((state) => [`${state.m} ${state.c}`, String(state.safe)]).sort());
            for (const node of drawn.nodes) {
                const [m, c] = node["data-state"].split(" ");
                assert.ok(inside(node.dot.box, cellOf(drawn, m, c).box), `${node["data-state"]} is drawn outside its cell`);
            }
        });

        test(`${label(totals)}: missionaries along one axis, cannibals along the other; the boat's left dot left of its right one, ` +
            "alike in every cell", () => {
            const drawn = draw();
            const cells = drawn.cells.map((cell) => {
                const [m, c] = cell["data-cell"].split(" ").map(Number);
                return { ...cell, centre: middleOf(cell.box), n: { m, c } };
            });
            const axes = [axisFor(cells, "m"), axisFor(cells, "c")];
            assert.ok(axes[0] && axes[1] && axes[0] !== axes[1], `axes ${axes}`);
            cells.forEach((one, i) => {
                for (const other of cells.slice(i + 1)) {
                    assert.ok(apart(one.box, other.box), `cells ${one["data-cell"]} and ${other["data-cell"]} overlap`);
                }
            });
            const offset = (cell, boat) => {
                const { centre } = drawn.nodes.find((node) => node["data-state"] === `${cell["data-cell"]} ${boat}`).dot;
                return { x: centre.x - cell.centre.x, y: centre.y - cell.centre.y };
            };
            for (const cell of cells) {
                assert.ok(offset(cell, "left").x < offset(cell, "right").x, cell["data-cell"]);
                for (const boat of ["left", "right"]) {
                    assert.ok(near(offset(cell, boat), offset(cells[0], boat)), `the boat ${boat} is drawn elsewhere in ${cell["data-cell"]}`);
                }
            }
            drawn.nodes.forEach((one, i) => {
                for (const other of drawn.nodes.slice(i + 1)) {
                    assert.ok(distance(one.dot.centre, other.dot.centre) > one.dot.r + other.dot.r,
                        `${one["data-state"]} and ${other["data-state"]} overlap`);
                }
            });
        });

        test(`${label(totals)}: the boat's side told by the dot's shape too, as its key says`, () => {
            const drawn = draw();
            for (const node of drawn.nodes) {
                assert.ok(node["data-state"].endsWith("left") ? isFilled(node.dot) : isRing(node.dot), node["data-state"]);
            }
            // Each of the key's two dots just before the words saying what it is.
            assert.equal(drawn.keyDots.length, 2);
            for (const [side, shape] of [["left", isFilled], ["right", isRing]]) {
                const said = drawn.frameTexts.filter((text) => text.a["text-anchor"] === "start" && text.words.includes(side));
                assert.equal(said.length, 1, side);
                const { box } = said[0];
                const before = drawn.keyDots.filter((dot) => dot.box.right <= box.left && box.left - dot.box.right < 20 &&
                    dot.centre.y > box.top && dot.centre.y < box.bottom);
                assert.ok(before.length === 1 && shape(before[0]), `the key to the boat on the ${side}`);
            }
        });

        test(`${label(totals)}: unsafe cells hatched and saying so, the start's and the goal's named and their dots larger`, () => {
            const drawn = draw();
            const hatches = drawn.patterns.filter((pattern) => /<path [^>]*stroke=/.test(pattern.inner)).map((pattern) => `url(#${pattern.id})`);
            for (const cell of drawn.cells) {
                const [m, c] = cell["data-cell"].split(" ").map(Number);
                const safe = isSafe(totals, m, c);
                const marks = [...(safe ? [] : ["unsafe"]), ...(m === totals.m && c === totals.c ? ["start"] : []),
                    ...(m === 0 && c === 0 ? ["goal"] : [])];
                assert.deepEqual(cell.texts.map((text) => text.words), marks, cell["data-cell"]);
                assert.equal(hatches.includes(cell.rect.fill), !safe, `${cell["data-cell"]} filled with ${cell.rect.fill}`);
                for (const text of cell.texts) {
                    assert.ok(inside(text.box, cell.box), `${text.words} in ${cell["data-cell"]}`);
                }
            }
            const radius = (state) => drawn.nodes.find((node) => node["data-state"] === state).dot.r;
            const others = drawn.nodes.filter((node) => ![name(totals.m, totals.c, "left"), name(0, 0, "right")].includes(node["data-state"]));
            for (const end of [name(totals.m, totals.c, "left"), name(0, 0, "right")]) {
                assert.ok(others.every((node) => node.dot.r < radius(end)), end);
            }
        });

        test(`${label(totals)}: the axes numbered and named in words`, () => {
            const drawn = draw();
            const bounds = boundsOf(drawn.cells.map((cell) => cell.box));
            const centreOf = (m, c) => middleOf(cellOf(drawn, m, c).box);
            for (const [words, count] of [["missionaries on the left bank", "m"], ["cannibals on the left bank", "c"]]) {
                const named = drawn.frameTexts.filter((text) => text.words === words);
                assert.equal(named.length, 1, words);
                // Written along the axis it names, outside the grid.
                const along = centreOf(count === "m" ? totals.m : 0, count === "c" ? totals.c : 0);
                const zero = centreOf(0, 0);
                const vertical = Math.abs(along.x - zero.x) < Math.abs(along.y - zero.y);
                const box = named[0].box;
                assert.equal(box.bottom - box.top > box.right - box.left, vertical, words);
                assert.ok(apart(box, bounds), words);
            }
            for (let c = 0; c <= totals.c; ++c) {
                const x = centreOf(0, c).x;
                assert.ok(drawn.frameTexts.some((text) => text.words === `${c}` && Math.abs(middleOf(text.box).x - x) < 0.11 &&
                    text.box.top > bounds.bottom), `cannibals ${c}`);
            }
            for (let m = 0; m <= totals.m; ++m) {
                const y = centreOf(m, 0).y;
                assert.ok(drawn.frameTexts.some((text) => text.words === `${m}` && Math.abs(middleOf(text.box).y - y) < 10 &&
                    text.box.right < bounds.left), `missionaries ${m}`);
            }
        });

        test(`${label(totals)}: everything in the picture, every text legible on a phone, clear of every other, of the dots ` +
            "and of the lines where there is room", () => {
            const drawn = draw();
            assert.equal(drawn.view.width, 600);
            for (const text of drawn.texts) {
                assert.ok(inside(text.box, drawn.view), `${text.words} at ${text.a.x}, ${text.a.y}`);
                // At 328 px wide, as large as the page's other text, 11 px.
                assert.ok(Number(text.a["font-size"]) * 328 / drawn.view.width >= 10.9, text.words);
                // Five columns leave no room in a cell for the goal's word
                // beside its dot and off the three lines that meet there.
                for (const edge of totals.c < 4 ? drawn.edges : []) {
                    assert.ok(segmentToBox(...edge.points, text.box) > 1, `${edge["data-from"]} to ${edge["data-to"]} crosses ${text.words}`);
                }
                for (const dot of [...drawn.nodes.map((node) => node.dot), ...drawn.keyDots]) {
                    assert.ok(outside(dot.centre, text.box) > dot.r, `a dot at ${dot.cx}, ${dot.cy} covers ${text.words}`);
                }
            }
            drawn.texts.forEach((one, i) => {
                for (const other of drawn.texts.slice(i + 1)) {
                    assert.ok(apart(one.box, other.box), `${one.words} and ${other.words} overlap`);
                }
            });
            for (const box of [...drawn.cells.map((cell) => cell.box), ...drawn.nodes.map((node) => node.dot.box)]) {
                assert.ok(inside(box, drawn.view));
            }
        });
    }

    test("one SVG that scales to its container, kept from screen readers, its place left to the page", () => {
        const { svg } = space.space(...START_BRANCH);
        assert.match(svg, /^<svg [^>]*viewBox="0 0 600 [\d.]+"[^>]*>.*<\/svg>$/s);
        const open = /^<svg [^>]*>/.exec(svg)[0];
        assert.doesNotMatch(open, / (width|height|role|aria-label|aria-labelledby)=/);
        assert.match(open, / aria-hidden="true"/);
        assert.equal(svg.split("<svg").length, 2);
        // Nothing but elements: stray text would be drawn as stray words.
        assert.equal(svg.replace(/<text\b[^>]*>[^<]*<\/text>/g, "").replace(/<[^>]*>/g, ""), "");
    });
});

describe("the crossings as drawn", () => {
    for (const totals of TOTALS) {
        test(`${label(totals)}: exactly the legal ones, each once, from one state's dot to the other's`, () => {
            const drawn = readSpace(space.space(totals, branchOf(totals, [])).svg);
            const pairs = drawn.edges.map((edge) => pairOf(edge["data-from"], edge["data-to"]));
            assert.equal(new Set(pairs).size, pairs.length, "a crossing is drawn twice");
            assert.deepEqual(pairs.sort(), legalPairs(totals).sort());
            const centreOf = (state) => drawn.nodes.find((node) => node["data-state"] === state).dot.centre;
            for (const edge of drawn.edges) {
                assert.equal(edge.points.length, 2);
                assert.ok(near(edge.points[0], centreOf(edge["data-from"])), edge.d);
                assert.ok(near(edge.points[1], centreOf(edge["data-to"])), edge.d);
                // Past every other state, not through its dot.
                for (const node of drawn.nodes.filter((one) => ![edge["data-from"], edge["data-to"]].includes(one["data-state"]))) {
                    assert.ok(offSegment(node.dot.centre, ...edge.points) > node.dot.r + 1, `${edge.d} runs through ${node["data-state"]}`);
                }
            }
        });
    }
});

// The branches drawn and said. The whole first solution's sentence, written
// out by hand from its states.
const branches = [
    ...SOLUTIONS.slice(1).map((solution, k) => [`solution ${k + 2} of 11 crossings`, THREE, solution, null]),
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

// How near a box comes to a closed shape's outline: 0 when the outline
// crosses it or lies in it. An arrow's head is too small to hold a word.
function shapeToBox(corners, box) {
    const round = [...corners, corners[0]];
    return Math.min(...corners.map((p, i) => segmentToBox(p, round[i + 1], box)));
}

describe("the branch as drawn: a numbered path of arrows along legal crossings, the current state ringed", () => {
    // Whichever way a branch makes a crossing, its step and arrow keep off
    // every word: each crossing drawn either way as a step of its own.
    for (const totals of TOTALS.filter((one) => one.c < 4)) {
        test(`${label(totals)}: every crossing either way clear of every word`, () => {
            for (const { from, to } of plain(space.crossings(totals))) {
                for (const step of [[from, to], [to, from]]) {
                    const drawn = readSpace(space.space(totals, step).svg);
                    const [{ line, linePoints, headPoints }] = drawn.steps;
                    for (const text of drawn.labels) {
                        assert.ok(segmentToBox(...linePoints, text.box) > Number(line["stroke-width"]) / 2 && shapeToBox(headPoints, text.box) > 0,
                            `${nameOf(step[0])} to ${nameOf(step[1])} runs over ${text.words}`);
                    }
                }
            }
        });
    }

    for (const [title, totals, loads] of branches) {
        test(title, () => {
            const branch = branchOf(totals, loads);
            const drawn = readSpace(space.space(totals, branch).svg);
            const legal = new Set(legalPairs(totals));
            const dotOf = (state) => drawn.nodes.find((node) => node["data-state"] === state).dot;
            const wanted = branch.slice(1).map((state, k) => [String(k + 1), nameOf(branch[k]), nameOf(state)]);
            assert.deepEqual(drawn.steps.map((step) => [step["data-crossing"], step["data-from"], step["data-to"]]), wanted);
            const edgeWidth = Math.max(...drawn.edges.map((edge) => Number(edge["stroke-width"])));
            assert.ok(drawn.edges.every((edge) => edge["stroke-dasharray"] === undefined));
            assert.equal(drawn.rings.length, 1);
            const [ring] = drawn.rings;
            for (const step of drawn.steps) {
                const [from, to] = [step["data-from"], step["data-to"]];
                assert.ok(legal.has(pairOf(from, to)), `${from} to ${to} is no legal crossing`);
                // Told from the crossings by width and dashes.
                assert.ok(Number(step.line["stroke-width"]) >= 2 * edgeWidth && step.line["stroke-dasharray"], step.line.d);
                // From beside one state's dot to an arrow's point by the next's, outside its ring.
                const [tail, base] = [step.linePoints[0], step.linePoints[step.linePoints.length - 1]];
                const tip = step.headPoints.reduce((far, p) => (distance(p, tail) > distance(far, tail) ? p : far));
                const [start, end] = [dotOf(from), dotOf(to)];
                assert.ok(distance(tail, start.centre) > start.r && distance(tail, start.centre) <= start.r + 10,
                    `the step ${from} to ${to} starts away from it`);
                assert.ok(distance(tip, end.centre) > Math.max(end.r, ring.r) && distance(tip, end.centre) <= ring.r + 8,
                    `the arrow ${from} to ${to} points away from it`);
                assert.ok(step.head.fill && step.head.fill !== "none" && step.head.d.endsWith("Z"));
                assert.ok(offSegment(base, tail, tip) < 1, "the arrow's head is not on its line");
                // Over no word, the step's line half its width away from each.
                for (const text of drawn.labels) {
                    assert.ok(segmentToBox(tail, base, text.box) > Number(step.line["stroke-width"]) / 2 &&
                        shapeToBox(step.headPoints, text.box) > 0, `crossing ${step["data-crossing"]} runs over ${text.words}`);
                }
            }
            // Each step numbered on itself, or beside it, touching it, where
            // it has no room clear of the others; clear of the states, the
            // ring, the words and the other numbers.
            assert.deepEqual(drawn.numbers.map((number) => [number["data-crossing"], number.texts.map((text) => text.words)]),
                wanted.map(([k]) => [k, [k]]));
            const crossingOf = (step) => pairOf(step["data-from"], step["data-to"]);
            const made = (step) => drawn.steps.filter((one) => crossingOf(one) === crossingOf(step)).length;
            for (const number of drawn.numbers) {
                const step = drawn.steps.find((one) => one["data-crossing"] === number["data-crossing"]);
                const { centre, r, box } = number.circle;
                const at = `number ${number["data-crossing"]}`;
                const off = offSegment(centre, ...step.linePoints);
                assert.ok(off < 0.2 || (off > r && off < r + Number(step.line["stroke-width"]) / 2), `${at} is ${off} off its step`);
                assert.ok(drawn.nodes.every((node) => distance(centre, node.dot.centre) > r + node.dot.r), `${at} covers a state`);
                assert.ok(distance(centre, ring.centre) > ring.r + r, `${at} covers the ring`);
                assert.ok(drawn.labels.every((text) => apart(box, text.box)), `${at} covers a word`);
                assert.ok(inside(box, drawn.view));
                assert.ok(drawn.numbers.every((other) => other === number || distance(other.circle.centre, centre) >= 2 * r), "numbers overlap");
            }
            // No step hidden by the other numbers: most of its line is in
            // sight. A crossing made a third time is drawn over the first.
            for (const step of drawn.steps.filter((one) => made(one) <= 2)) {
                const [a, b] = step.linePoints;
                const half = Number(step.line["stroke-width"]) / 2;
                const others = drawn.numbers.filter((number) => number["data-crossing"] !== step["data-crossing"]);
                const n = Math.ceil(distance(a, b));
                let seen = 0;
                for (let i = 0; i <= n; ++i) {
                    const p = { x: a.x + ((b.x - a.x) * i) / n, y: a.y + ((b.y - a.y) * i) / n };
                    seen += others.every((number) => distance(p, number.circle.centre) > number.circle.r + half) ? 1 : 0;
                }
                assert.ok(seen > n / 2, `crossing ${step["data-crossing"]} is ${seen} of ${n} in sight`);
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
            // The current state ringed, clear of every word.
            const current = dotOf(nameOf(branch[branch.length - 1]));
            assert.ok(near(ring.centre, current.centre) && ring.r > current.r && ring.fill === "none", ring["data-state"]);
            assert.equal(ring["data-state"], nameOf(branch[branch.length - 1]));
            assert.ok(drawn.labels.every((text) => outside(ring.centre, text.box) > ring.r), "the ring covers a word");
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
    for (const [title, totals, loads, said] of branches.filter((branch) => branch[3] !== null)) {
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

describe("the states on a shared list of visited states, marked", () => {
    // The start and the states after two cannibals cross and one comes back,
    // as a shared list holds them once the search has gone there.
    const branch = branchOf(THREE, [[0, 2], [0, 1]]);
    const listed = [...branch, { left: { m: 3, c: 2 }, boat: "right" }];
    const marks = (svg) => [...svg.matchAll(/<g class="state" data-state="([^"]+)"[^>]*?( data-listed="true")?>(<\w+)/g)]
        .map(([, state, on, shape]) => ({ state, on: on !== undefined, shape }));

    test("each listed state a square in place of its dot, filled or hollow as the dot would be; every other a dot", () => {
        const drawn = marks(space.space(THREE, branch, LOADS, listed).svg);
        const names = new Set(listed.map(nameOf));
        assert.equal(drawn.length, everyState(THREE).length);
        for (const { state, on, shape } of drawn) {
            assert.equal(on, names.has(state), state);
            assert.equal(shape, on ? "<path" : "<circle", state);
        }
        const squares = [...space.space(THREE, branch, LOADS, listed).svg.matchAll(
            /data-state="([^"]+)"[^>]*data-listed="true"><path d="([^"]+)" ([^/]*)\/>/g)];
        assert.equal(squares.length, 4);
        // Where each dot is drawn, and how wide, without the list.
        const dots = new Map([...space.space(THREE, branch, LOADS).svg.matchAll(
            /data-state="([^"]+)"[^>]*><circle cx="([\d.]+)" cy="([\d.]+)" r="([\d.]+)" ([^/]*)\/>/g)]
            .map(([, state, cx, cy, r, paint]) => [state, { cx: Number(cx), cy: Number(cy), r: Number(r) + (/stroke-width="3"/.test(paint) ? 1.5 : 0) }]));
        for (const [, state, d, paint] of squares) {
            const [x, y, side] = /^M([\d.]+) ([\d.]+)h([\d.]+)v\3h-\3Z$/.exec(d).slice(1).map(Number);
            // The square stands where the dot would, about as wide, no wider.
            const dot = dots.get(state);
            assert.ok(Math.abs(x + side / 2 - dot.cx) < 0.11 && Math.abs(y + side / 2 - dot.cy) < 0.11, `${state}: ${d} is not at ${JSON.stringify(dot)}`);
            assert.ok(side >= dot.r && side <= 2 * dot.r, `${state}: ${d} is not about as wide as a dot of radius ${dot.r}`);
            assert.equal(paint.startsWith('fill="#1a1a1a"'), state.endsWith("left"), `${state}: ${paint}`);
            assert.equal(/fill="#fff" stroke="#1a1a1a"/.test(paint), state.endsWith("right"), `${state}: ${paint}`);
        }
    });

    test("said in words after the branch, in the order the list was given them; nothing said without a list", () => {
        const words = space.space(THREE, branch, LOADS, listed).words;
        assert.ok(words.endsWith(" The shared list holds 4 states, drawn as squares: start (3 missionaries, 3 cannibals on " +
            "the left, boat left); 3 missionaries, 1 cannibal on the left with the boat on the right; 3 missionaries, 2 cannibals " +
            "on the left with the boat on the left; 3 missionaries, 2 cannibals on the left with the boat on the right."), words);
        assert.ok(!space.space(THREE, branch, LOADS).words.includes("shared list"));
        assert.ok(space.space(THREE, branch, LOADS, []).words.endsWith(" The shared list holds 0 states, drawn as squares."));
        assert.deepEqual(marks(space.space(THREE, branch, LOADS).svg).filter((mark) => mark.on), []);
    });
});

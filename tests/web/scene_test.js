// The page's scene on its own, under Node's test runner: the sentence a pupil
// hears for each state, as written out here by hand, and what the picture
// draws where, read from the SVG's coordinates.
//
// node --test scene_test.js
"use strict";

const { describe, test } = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain } = require("./unit");

const { scene } = loadPage();

// A solution's states from its left banks: the boat starts at the left bank
// and changes sides with every crossing; the right bank holds the rest.
function journey(totals, lefts) {
    return lefts.map(([m, c], k) => ({
        left: { m, c },
        right: { m: totals.m - m, c: totals.c - c },
        boat: k % 2 === 0 ? "left" : "right",
    }));
}

const THREE = { m: 3, c: 3 };
// Solution (01) of the program's sweep.
const first = journey(THREE, [[3, 3], [3, 1], [3, 2], [3, 0], [3, 1], [1, 1], [2, 2], [0, 2], [0, 3], [0, 1], [1, 1], [0, 0]]);
const ONE = { m: 1, c: 1 };
const single = journey(ONE, [[1, 1], [0, 0]]);

const sentences = [
    [THREE, first, 0, "Start: everyone is on the left bank with the boat. Left bank: 3 missionaries, 3 cannibals. Right bank: nobody."],
    [THREE, first, 1, "Crossing 1: two cannibals row to the right bank. Left bank: 3 missionaries, 1 cannibal. Right bank: 2 cannibals."],
    [THREE, first, 2, "Crossing 2: one cannibal rows to the left bank. Left bank: 3 missionaries, 2 cannibals. Right bank: 1 cannibal."],
    [THREE, first, 3, "Crossing 3: two cannibals row to the right bank. Left bank: 3 missionaries. Right bank: 3 cannibals."],
    [THREE, first, 4, "Crossing 4: one cannibal rows to the left bank. Left bank: 3 missionaries, 1 cannibal. Right bank: 2 cannibals."],
    [THREE, first, 5, "Crossing 5: two missionaries row to the right bank. Left bank: 1 missionary, 1 cannibal. " +
        "Right bank: 2 missionaries, 2 cannibals."],
    [THREE, first, 6, "Crossing 6: one missionary and one cannibal row to the left bank. Left bank: 2 missionaries, 2 cannibals. " +
        "Right bank: 1 missionary, 1 cannibal."],
    [THREE, first, 7, "Crossing 7: two missionaries row to the right bank. Left bank: 2 cannibals. Right bank: 3 missionaries, 1 cannibal."],
    [THREE, first, 8, "Crossing 8: one cannibal rows to the left bank. Left bank: 3 cannibals. Right bank: 3 missionaries."],
    [THREE, first, 9, "Crossing 9: two cannibals row to the right bank. Left bank: 1 cannibal. Right bank: 3 missionaries, 2 cannibals."],
    [THREE, first, 10, "Crossing 10: one missionary rows to the left bank. Left bank: 1 missionary, 1 cannibal. " +
        "Right bank: 2 missionaries, 2 cannibals."],
    [THREE, first, 11, "Crossing 11: one missionary and one cannibal row to the right bank. Everyone is across. Left bank: nobody. " +
        "Right bank: 3 missionaries, 3 cannibals."],
    [ONE, single, 0, "Start: everyone is on the left bank with the boat. Left bank: 1 missionary, 1 cannibal. Right bank: nobody."],
    [ONE, single, 1, "Crossing 1: one missionary and one cannibal row to the right bank. Everyone is across. Left bank: nobody. " +
        "Right bank: 1 missionary, 1 cannibal."],
];

describe("the sentence for each state of a solution", () => {
    for (const [totals, states, k, sentence] of sentences) {
        test(`${totals.m} + ${totals.c}, state ${k} of ${states.length - 1}`, () => {
            assert.equal(scene.depict(totals, scene.step_scene(states, k)).sentence, sentence);
        });
    }
});

// A boat for up to five: the numbers spelt out, and beside two or more
// others one of a kind is "a"; in a load of two, one of each stays "one".
const bigger = [
    [{ m: 2, c: 1 }, "Crossing 3: two missionaries and a cannibal row to the right bank."],
    [{ m: 1, c: 2 }, "Crossing 3: a missionary and two cannibals row to the right bank."],
    [{ m: 3, c: 0 }, "Crossing 3: three missionaries row to the right bank."],
    [{ m: 1, c: 4 }, "Crossing 3: a missionary and four cannibals row to the right bank."],
    [{ m: 3, c: 2 }, "Crossing 3: three missionaries and two cannibals row to the right bank."],
    [{ m: 0, c: 5 }, "Crossing 3: five cannibals row to the right bank."],
    [{ m: 4, c: 1 }, "Crossing 3: four missionaries and a cannibal row to the right bank."],
    [{ m: 1, c: 1 }, "Crossing 3: one missionary and one cannibal row to the right bank."],
    [{ m: 0, c: 1 }, "Crossing 3: one cannibal rows to the right bank."],
];

test("loads of three to five people, said as a pupil says them", () => {
    for (const [load, sentence] of bigger) {
        assert.equal(scene.crossing_words(3, load, "right"), sentence);
    }
});

const NOBODY = { m: 0, c: 0 };

// The game starts its boat from the scene's nobody and adds to it, so it
// must be none of each, not merely no one listed.
test("nobody is none of each, in the boat and among the rowers at the start", () => {
    assert.deepEqual(plain(scene.NOBODY), NOBODY);
    const start = plain(scene.step_scene(first, 0));
    assert.deepEqual({ aboard: start.aboard, rowed: start.rowed }, { aboard: NOBODY, rowed: NOBODY });
});
// Scenes as the game makes them, with people in the boat.
const aboard = [
    [{ left: { m: 2, c: 3 }, right: NOBODY, boat: "left", aboard: { m: 1, c: 0 }, said: "A missionary boards the boat." },
        "A missionary boards the boat. In the boat: 1 missionary. Left bank: 2 missionaries, 3 cannibals. Right bank: nobody."],
    [{ left: { m: 2, c: 2 }, right: NOBODY, boat: "left", aboard: { m: 1, c: 1 }, said: "A cannibal boards the boat." },
        "A cannibal boards the boat. In the boat: 1 missionary, 1 cannibal. Left bank: 2 missionaries, 2 cannibals. Right bank: nobody."],
    [{ left: { m: 3, c: 1 }, right: NOBODY, boat: "right", aboard: { m: 0, c: 2 }, said: "A cannibal boards the boat." },
        "A cannibal boards the boat. In the boat: 2 cannibals. Left bank: 3 missionaries, 1 cannibal. Right bank: nobody."],
    [{ left: { m: 3, c: 3 }, right: NOBODY, boat: "left", aboard: NOBODY, said: "Your last step is undone." },
        "Your last step is undone. Left bank: 3 missionaries, 3 cannibals. Right bank: nobody."],
];

describe("the sentence for a scene of the game", () => {
    for (const [shown, sentence] of aboard) {
        test(sentence.slice(0, sentence.indexOf(" Left")), () => {
            assert.equal(scene.depict(THREE, { ...shown, rowed: NOBODY }).sentence, sentence);
        });
    }
});

// What the SVG draws: each figure's letter by where it stands (left of the
// river, on it, right of it), the dashed rings by the figure they surround
// (which must be among those nearest the water, where the boat has just
// landed them), the boat by the side of the river's middle its hull starts on.
function readSvg(svg) {
    const river = /<rect class="river" x="([\d.]+)" y="[\d.]+" width="([\d.]+)"/.exec(svg);
    const left = Number(river[1]);
    const right = left + Number(river[2]);
    const where = (x) => (x < left ? "left" : x > right ? "right" : "boat");
    const fromWater = (x) => (x < left ? left - x : x - right);
    const shown = { left: { m: 0, c: 0 }, boat: { m: 0, c: 0 }, right: { m: 0, c: 0 }, ringed: { left: 0, boat: 0, right: 0 } };
    const letters = [...svg.matchAll(/<text x="([\d.]+)" y="([\d.]+)"[^>]*>([MC])<\/text>/g)]
        .map(([, x, y, letter]) => ({ x: Number(x), y: Number(y), kind: letter.toLowerCase(), ringed: false }));
    for (const { x, kind } of letters) {
        shown[where(x)][kind] += 1;
    }
    // A ring is drawn round a figure's middle, 24 units above its letter.
    for (const [, cx, cy] of svg.matchAll(/<ellipse cx="([\d.]+)" cy="([\d.]+)"/g)) {
        const figure = letters.find(({ x, y }) => x === Number(cx) && y === Number(cy) + 24);
        assert.ok(figure, `a ring at ${cx}, ${cy} surrounds no figure`);
        figure.ringed = true;
        shown.ringed[where(figure.x)] += 1;
    }
    for (const { x, kind, ringed } of letters.filter((figure) => figure.ringed)) {
        const nearer = letters.filter((other) => other.kind === kind && where(other.x) === where(x) && fromWater(other.x) < fromWater(x));
        assert.ok(nearer.every((other) => other.ringed), `a ringed ${kind} at ${x} stands behind one who did not row`);
    }
    const hull = Number(/<path class="boat" d="M([\d.]+) /.exec(svg)[1]);
    shown.boatSide = hull < (left + right) / 2 ? "left" : "right";
    shown.arrow = /stroke-dasharray="5 5"/.test(svg);
    return shown;
}

const pictures = [
    ["the start", THREE, scene.step_scene(first, 0),
        { left: { m: 3, c: 3 }, boat: NOBODY, right: NOBODY, ringed: { left: 0, boat: 0, right: 0 }, boatSide: "left", arrow: false }],
    ["two cannibals just across", THREE, scene.step_scene(first, 1),
        { left: { m: 3, c: 1 }, boat: NOBODY, right: { m: 0, c: 2 }, ringed: { left: 0, boat: 0, right: 2 }, boatSide: "right", arrow: true }],
    ["one missionary and one cannibal just back, beside two of each", THREE, scene.step_scene(first, 6),
        { left: { m: 2, c: 2 }, boat: NOBODY, right: { m: 1, c: 1 }, ringed: { left: 2, boat: 0, right: 0 }, boatSide: "left", arrow: true }],
    ["one missionary just back", THREE, scene.step_scene(first, 10),
        { left: { m: 1, c: 1 }, boat: NOBODY, right: { m: 2, c: 2 }, ringed: { left: 1, boat: 0, right: 0 }, boatSide: "left", arrow: true }],
    ["a missionary and a cannibal in the boat", THREE,
        { left: { m: 2, c: 2 }, right: NOBODY, boat: "left", aboard: { m: 1, c: 1 }, rowed: NOBODY, said: "" },
        { left: { m: 2, c: 2 }, boat: { m: 1, c: 1 }, right: NOBODY, ringed: { left: 0, boat: 0, right: 0 }, boatSide: "left", arrow: false }],
    ["two cannibals in the boat at the right bank", THREE,
        { left: { m: 3, c: 1 }, right: NOBODY, boat: "right", aboard: { m: 0, c: 2 }, rowed: NOBODY, said: "" },
        { left: { m: 3, c: 1 }, boat: { m: 0, c: 2 }, right: NOBODY, ringed: { left: 0, boat: 0, right: 0 }, boatSide: "right", arrow: false }],
];

describe("the picture draws everyone where they are", () => {
    for (const [name, totals, shown, expected] of pictures) {
        test(name, () => {
            assert.deepEqual(readSvg(scene.depict(totals, shown).svg), expected);
        });
    }

    test("the picture is one SVG element", () => {
        const svg = scene.depict(THREE, scene.step_scene(first, 5)).svg;
        assert.match(svg, /^<svg [^>]*aria-hidden="true"[^>]*>.*<\/svg>$/s);
        assert.equal(svg.split("<svg").length, 2);
    });
});

// ---- The picture as it is seen -------------------------------------------------
//
// The SVG read as a list of what it paints, in order, each with the box it
// covers in the picture's own units, worked out here from its attributes and
// path data; then every figure placed by the box of its body, the shape
// painted under its letter.

function attributes(source) {
    return Object.fromEntries([...source.matchAll(/([\w-]+)="([^"]*)"/g)].map(([, key, value]) => [key, value]));
}

// The points a path's data passes through or pulls towards, in absolute
// units: its corners and its curves' control points, which bound it.
function pathPoints(d) {
    const tokens = d.match(/[a-zA-Z]|-?[\d.]+(?:e-?\d+)?/g);
    const arity = { M: 2, L: 2, H: 1, V: 1, Q: 4, T: 2, C: 6, S: 4, Z: 0 };
    const points = [];
    let at = [0, 0];
    let start = [0, 0];
    let command = null;
    let i = 0;
    const closed = [];
    while (i < tokens.length) {
        if (/[a-zA-Z]/.test(tokens[i])) {
            command = tokens[i++];
        }
        const upper = command.toUpperCase();
        assert.ok(upper in arity, `the path command ${command} is not read here`);
        const relative = command !== upper;
        if (upper === "Z") {
            at = start;
            closed.push(points.length);
            command = null;
            continue;
        }
        const values = tokens.slice(i, i + arity[upper]).map(Number);
        i += arity[upper];
        const base = relative ? at : [0, 0];
        if (upper === "H") {
            at = [base[0] + values[0], at[1]];
            points.push(at);
        } else if (upper === "V") {
            at = [at[0], base[1] + values[0]];
            points.push(at);
        } else {
            for (let j = 0; j < values.length; j += 2) {
                points.push([base[0] + values[j], base[1] + values[j + 1]]);
            }
            at = points[points.length - 1];
        }
        if (upper === "M") {
            start = at;
            // Pairs after a move are lines.
            command = relative ? "l" : "L";
        }
    }
    return { points, closed: closed.length > 0 };
}

const boxOfPoints = (points, grow = 0) => ({
    left: Math.min(...points.map(([x]) => x)) - grow, right: Math.max(...points.map(([x]) => x)) + grow,
    top: Math.min(...points.map(([, y]) => y)) - grow, bottom: Math.max(...points.map(([, y]) => y)) + grow,
});

// A letter's box from its font size: about as wide as 0.6 of it a character,
// from 0.8 of it above the baseline to 0.2 below.
function textBox(a, words) {
    const size = Number(a["font-size"] || 16);
    const width = 0.6 * size * words.length;
    const start = a["text-anchor"] === "middle" ? Number(a.x) - width / 2 : a["text-anchor"] === "end" ? Number(a.x) - width : Number(a.x);
    return { left: start, right: start + width, top: Number(a.y) - 0.8 * size, bottom: Number(a.y) + 0.2 * size };
}

function paintedShapes(svg) {
    const shapes = [];
    for (const [, tag, source, words] of svg.matchAll(/<(rect|circle|ellipse|path|text)\b([^>]*?)\/?>(?:([^<]*)<\/text>)?/g)) {
        const a = attributes(source);
        const grow = a.stroke && a.stroke !== "none" ? Number(a["stroke-width"] || 1) / 2 : 0;
        let box;
        let closed = true;
        let points = null;
        if (tag === "rect") {
            box = { left: Number(a.x), top: Number(a.y), right: Number(a.x) + Number(a.width), bottom: Number(a.y) + Number(a.height) };
        } else if (tag === "circle") {
            const [x, y, r] = [a.cx, a.cy, a.r].map(Number);
            box = { left: x - r - grow, right: x + r + grow, top: y - r - grow, bottom: y + r + grow };
        } else if (tag === "ellipse") {
            const [x, y, rx, ry] = [a.cx, a.cy, a.rx, a.ry].map(Number);
            box = { left: x - rx - grow, right: x + rx + grow, top: y - ry - grow, bottom: y + ry + grow };
        } else if (tag === "path") {
            ({ points, closed } = pathPoints(a.d));
            box = boxOfPoints(points, grow);
        } else {
            box = textBox(a, words);
        }
        // What a shape paints over: only a filled, closed one hides what is under it.
        const fill = a.fill === undefined ? "#000" : a.fill;
        shapes.push({ tag, a, box, points, words, fill: closed && fill !== "none" ? fill : null });
    }
    return shapes;
}

// WCAG 2's relative luminance of a #rgb or #rrggbb colour, and the contrast
// of two colours.
function luminance(colour) {
    const hex = colour.length === 4 ? colour.replace(/[0-9a-f]/gi, (digit) => digit + digit) : colour;
    const [r, g, b] = [1, 3, 5].map((at) => {
        const value = parseInt(hex.slice(at, at + 2), 16) / 255;
        return value <= 0.04045 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(one, other) {
    const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

describe("the contrast of two colours, as WCAG 2 reckons it", () => {
    // Known values: the extremes, and the grey that just passes AA on white.
    for (const [one, other, ratio] of [["#fff", "#000", 21], ["#ffffff", "#ffffff", 1], ["#767676", "#fff", 4.54],
        ["#777777", "#fff", 4.48], ["#000", "#808080", 5.32]]) {
        test(`${one} and ${other}: ${ratio}`, () => {
            assert.ok(Math.abs(contrast(one, other) - ratio) < 0.01, `${contrast(one, other)}`);
        });
    }
});

const within = (point, box) => point[0] >= box.left && point[0] <= box.right && point[1] >= box.top && point[1] <= box.bottom;
const inside = (box, outer) => box.left >= outer.left && box.right <= outer.right && box.top >= outer.top && box.bottom <= outer.bottom;

// The picture as a pupil sees it: who stands on which bank's grass and who in
// the boat, by where each figure's body is drawn; who is ringed; which way the
// arrow points; and every flaw met on the way: a shape outside the picture, a
// figure astray, a letter hard to read on what it is drawn over.
function seeSvg(svg) {
    const view = Number.parseFloat;
    const [vx, vy, vw, vh] = /viewBox="([^"]+)"/.exec(svg)[1].split(/\s+/).map(view);
    const picture = { left: vx, top: vy, right: vx + vw, bottom: vy + vh };
    const shapes = paintedShapes(svg);
    const flaws = [];
    // Text anywhere but in a text element would be drawn as nothing, or as
    // stray words, so nothing may be left once the tags are taken out.
    const stray = svg.replace(/<text\b[^>]*>[^<]*<\/text>/g, "").replace(/<[^>]*>/g, "");
    if (stray !== "") {
        flaws.push(`text outside any element: ${JSON.stringify(stray.slice(0, 40))}`);
    }
    const riverShape = shapes.find((shape) => shape.a.class === "river");
    const river = riverShape.box;
    const boatShape = shapes.find((shape) => shape.a.class === "boat");
    const hull = boatShape.box;
    const middle = (river.left + river.right) / 2;
    for (const shape of shapes) {
        if (!inside(shape.box, picture)) {
            flaws.push(`a ${shape.tag} ${JSON.stringify(shape.box)} reaches outside the picture ${JSON.stringify(picture)}`);
        }
    }
    // Each bank named over its own grass.
    for (const [side, name] of [["left", "Left bank"], ["right", "Right bank"]]) {
        const named = shapes.filter((shape) => shape.tag === "text" && shape.words === name);
        if (named.length !== 1 || (side === "left" ? named[0].box.right > river.left : named[0].box.left < river.right)) {
            flaws.push(`the ${side} bank is not named once over it`);
        }
    }
    if (hull.left < river.left || hull.right > river.right) {
        flaws.push(`the boat's hull, ${hull.left} to ${hull.right}, is not on the water, ${river.left} to ${river.right}`);
    }
    const seen = { left: { m: 0, c: 0 }, boat: { m: 0, c: 0 }, right: { m: 0, c: 0 } };
    const ringed = { left: { m: 0, c: 0 }, boat: { m: 0, c: 0 }, right: { m: 0, c: 0 } };
    const figures = [];
    shapes.forEach((shape, i) => {
        if (shape.tag !== "text") {
            return;
        }
        // What the letter is read against: the last filled shape painted
        // under its middle, or the page's white.
        const middlePoint = [(shape.box.left + shape.box.right) / 2, (shape.box.top + shape.box.bottom) / 2];
        const under = shapes.slice(0, i).reverse().find((other) => other.fill && within(middlePoint, other.box));
        const ratio = contrast(shape.fill || "#000", under ? under.fill : "#fff");
        if (ratio < 4.5) {
            flaws.push(`the text ${shape.words} at ${shape.a.x}, ${shape.a.y} has a contrast of ${ratio.toFixed(2)} with ${under ? under.fill : "the page"}`);
        }
        if (!/^[MC]$/.test(shape.words)) {
            return;
        }
        const kind = shape.words.toLowerCase();
        if (!under || !inside(shape.box, under.box)) {
            flaws.push(`the letter ${shape.words} at ${shape.a.x} is not drawn on a figure's body`);
            return;
        }
        const body = under.box;
        const where = body.right <= river.left ? "left" : body.left >= river.right ? "right"
            : body.left >= hull.left && body.right <= hull.right && body.bottom <= hull.bottom ? "boat" : null;
        if (!where) {
            flaws.push(`a figure ${shape.words} ${JSON.stringify(body)} stands neither on a bank nor in the boat`);
            return;
        }
        // A missionary in a robe, a path narrower at the top; a cannibal in a tunic, a rectangle.
        if (under.tag !== (kind === "m" ? "path" : "rect")) {
            flaws.push(`the ${shape.words} at ${shape.a.x} is drawn in a ${under.tag}, not in the ${kind === "m" ? "robe" : "tunic"}`);
        }
        // On a bank, what is painted under the body's middle is that bank's grass.
        if (where !== "boat") {
            const bodyMiddle = [(body.left + body.right) / 2, (body.top + body.bottom) / 2];
            const ground = shapes.slice(0, shapes.indexOf(under)).reverse().find((other) => other.fill && within(bodyMiddle, other.box));
            if (!ground || ground.tag !== "rect" || !(where === "left" ? ground.box.right <= river.left : ground.box.left >= river.right)) {
                flaws.push(`a figure ${shape.words} on the ${where} bank stands on ${ground ? ground.fill : "the page"}, not on its grass`);
            }
        }
        seen[where][kind] += 1;
        figures.push({ kind, where, x: Number(shape.a.x), y: Number(shape.a.y), ringed: false,
            fromWater: where === "left" ? river.left - body.right : body.left - river.right });
    });
    for (const ring of shapes.filter((shape) => shape.tag === "ellipse")) {
        const [cx, cy, rx, ry] = [ring.a.cx, ring.a.cy, ring.a.rx, ring.a.ry].map(Number);
        const round = figures.filter(({ x, y }) => ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1);
        if (round.length !== 1) {
            flaws.push(`a ring at ${cx}, ${cy} surrounds ${round.length} figures`);
            continue;
        }
        round[0].ringed = true;
        ringed[round[0].where][round[0].kind] += 1;
        // A ring marks someone on a bank: it stays off the water.
        if (round[0].where !== "boat" && !(round[0].where === "left" ? ring.box.right <= river.left : ring.box.left >= river.right)) {
            flaws.push(`the ring at ${cx}, ${cy} reaches over the water`);
        }
    }
    // Rings side by side stay apart, so that each is seen round one figure.
    const rings = shapes.filter((shape) => shape.tag === "ellipse");
    rings.forEach((one, i) => {
        for (const other of rings.slice(i + 1)) {
            const apart = one.box.right <= other.box.left || other.box.right <= one.box.left ||
                one.box.bottom <= other.box.top || other.box.bottom <= one.box.top;
            if (!apart) {
                flaws.push(`the rings at ${one.a.cx}, ${one.a.cy} and ${other.a.cx}, ${other.a.cy} overlap`);
            }
        }
    });
    // Those who just rowed stand nearest the water, by the boat.
    for (const figure of figures.filter((one) => one.ringed)) {
        if (figures.some((other) => other.kind === figure.kind && other.where === figure.where && !other.ringed &&
            other.fromWater < figure.fromWater)) {
            flaws.push(`a ringed ${figure.kind} at ${figure.x} stands behind one who did not row`);
        }
    }
    // The arrow: a filled triangle, its point the end of a line drawn from
    // the other side of the river's middle.
    let arrow = null;
    const heads = shapes.filter((shape) => shape.tag === "path" && shape.fill && new Set(shape.points.map(String)).size === 3);
    if (heads.length > 1) {
        flaws.push(`${heads.length} arrow heads are drawn`);
    } else if (heads.length === 1) {
        const corners = heads[0].points;
        const centre = corners.reduce((sum, [x]) => sum + x, 0) / 3;
        const point = corners.reduce((far, corner) => (Math.abs(corner[0] - centre) > Math.abs(far[0] - centre) ? corner : far));
        arrow = point[0] < centre ? "left" : "right";
        const lines = shapes.filter((shape) => shape.tag === "path" && !shape.fill && shape.points.length === 2 &&
            shape.points.some(([x, y]) => Math.abs(x - point[0]) < 0.5 && Math.abs(y - point[1]) < 0.5));
        const tail = lines.length === 1 && lines[0].points.find(([x, y]) => Math.abs(x - point[0]) >= 0.5 || Math.abs(y - point[1]) >= 0.5);
        if (!tail || (arrow === "left") !== (tail[0] > middle) || (arrow === "left") !== (point[0] < tail[0]) ||
            (arrow === "left") !== (point[0] < middle)) {
            flaws.push(`the arrow pointing ${arrow} does not run from the far side of the river's middle to its point on this side`);
        }
        if (!inside(boxOfPoints([...corners, ...(tail ? [tail] : [])]), river)) {
            flaws.push("the arrow is not over the water");
        }
    }
    return { seen, ringed, boat: hull.left + hull.right < 2 * middle ? "left" : "right", arrow, flaws };
}

// Every scene of two, four, six and eight people that the
// step-through or the game could ask for, and of the game's bigger puzzles:
// each split of them between the banks, the boat at either, and those at
// the boat's bank having just rowed there (any load it takes) or sitting in
// it.
const LOADS = [{ m: 0, c: 1 }, { m: 0, c: 2 }, { m: 1, c: 0 }, { m: 1, c: 1 }, { m: 2, c: 0 }];
// Every load of one up to `boat` people.
const loadsOf = (boat) => [0, 1, 2, 3, 4, 5].flatMap((m) => [0, 1, 2, 3, 4, 5].map((c) => ({ m, c })))
    .filter((load) => load.m + load.c >= 1 && load.m + load.c <= boat);
function everyScene(totals) {
    const scenes = [];
    const fits = (load, bank) => load.m <= bank.m && load.c <= bank.c;
    const minus = (a, b) => ({ m: a.m - b.m, c: a.c - b.c });
    for (let m = 0; m <= totals.m; ++m) {
        for (let c = 0; c <= totals.c; ++c) {
            for (const boat of ["left", "right"]) {
                const banks = { left: { m, c }, right: minus(totals, { m, c }) };
                scenes.push({ ...banks, boat, aboard: NOBODY, rowed: NOBODY, said: "" });
                for (const load of (totals.boat ? loadsOf(totals.boat) : LOADS).filter((one) => fits(one, banks[boat]))) {
                    scenes.push({ ...banks, boat, aboard: NOBODY, rowed: load, said: "" });
                    scenes.push({ ...banks, [boat]: minus(banks[boat], load), boat, aboard: load, rowed: NOBODY, said: "" });
                }
            }
        }
    }
    return scenes;
}

// What a pupil must see of a scene, from the scene alone.
function mustSee(scene) {
    const ringed = { left: NOBODY, boat: NOBODY, right: NOBODY, [scene.boat]: scene.rowed };
    const rowed = scene.rowed.m + scene.rowed.c > 0;
    return { seen: { left: scene.left, boat: scene.aboard, right: scene.right }, ringed, boat: scene.boat,
        arrow: rowed ? scene.boat : null, flaws: [] };
}

const describeScene = (s) => `left ${s.left.m}M ${s.left.c}C, right ${s.right.m}M ${s.right.c}C, boat at the ${s.boat}` +
    ` holding ${s.aboard.m}M ${s.aboard.c}C, ${s.rowed.m}M ${s.rowed.c}C just rowed`;

describe("the picture as it is seen: in the frame, the boat on the water, the rowers ringed, the arrow, the letters legible", () => {
    // Four of each, more than fit at the widest spacing, must close up.
    // A boat of three to five, full, must still lie on its own side of the
    // river with everyone inside it.
    for (const totals of [{ m: 1, c: 1 }, { m: 2, c: 2 }, THREE, { m: 4, c: 4 }, { m: 4, c: 4, boat: 3 }, { m: 5, c: 5, boat: 4 },
        { m: 8, c: 8, boat: 5 }]) {
        for (const kind of ["just rowed", "in the boat"]) {
            const scenes = everyScene(totals).filter((s) => (kind === "in the boat" ? s.aboard.m + s.aboard.c > 0
                : s.aboard.m + s.aboard.c === 0));
            test(`${totals.m} + ${totals.c}${totals.boat ? `, a boat of ${totals.boat}` : ""}, everyone ${kind === "in the boat" ? "on a bank or in the boat" : "on a bank"}: ` +
                `${scenes.length} scenes`, () => {
                for (const shown of scenes) {
                    assert.deepEqual(seeSvg(scene.depict(totals, shown).svg), mustSee(shown), describeScene(shown));
                }
            });
        }
    }

    test("each state of a solution the program printed", () => {
        for (let k = 0; k < first.length; ++k) {
            // Those who rowed, from the left banks before and after.
            const rowed = k === 0 ? NOBODY : { m: Math.abs(first[k - 1].left.m - first[k].left.m),
                c: Math.abs(first[k - 1].left.c - first[k].left.c) };
            const wanted = mustSee({ ...first[k], aboard: NOBODY, rowed });
            assert.deepEqual(seeSvg(scene.depict(THREE, scene.step_scene(first, k)).svg), wanted, `state ${k}`);
        }
    });

    // By hand, so that the reading of the picture is itself checked: who is
    // ringed after crossing 6, one missionary and one cannibal back to the left.
    test("crossing 6, read by hand: one missionary and one cannibal ringed on the left, the arrow pointing left", () => {
        const seen = seeSvg(scene.depict(THREE, scene.step_scene(first, 6)).svg);
        assert.deepEqual(seen.ringed, { left: { m: 1, c: 1 }, boat: { m: 0, c: 0 }, right: { m: 0, c: 0 } });
        assert.equal(seen.arrow, "left");
        assert.deepEqual(seen.seen, { left: { m: 2, c: 2 }, boat: { m: 0, c: 0 }, right: { m: 1, c: 1 } });
    });
});

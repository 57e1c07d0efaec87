// The page's scene on its own, under Node's test runner: the sentence a pupil
// hears for each state, as written out here by hand, and what the picture
// draws where, read from the SVG's coordinates.
//
// node --test scene_test.js
"use strict";

const { describe, test } = require("node:test");
const assert = require("node:assert/strict");
const { loadPage } = require("./unit");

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

const NOBODY = { m: 0, c: 0 };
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

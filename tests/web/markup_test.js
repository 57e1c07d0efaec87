// The site's index.html as it is built, under Node's test runner: the game's
// start in its markup, picture and sentence, is the one the site's own
// scene.js draws for the program's puzzle, the script that draws every
// picture in the browser, so that the first picture a pupil sees is the
// game's own; and it is the start, read from the picture's coordinates and
// from its sentence as written out here by hand. The table of fewest
// crossings in its markup, and its sentence of the calls made, are what the
// site's module answers, and what the tests' own breadth-first search and
// count of the deepening's calls give.
//
// node --test markup_test.js (RIVER_CROSSING_MODULE names the site's river-crossing.js)
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const vm = require("vm");
const { shortestPath, deepeningCalls } = require("./unit");

const site = path.dirname(process.env.RIVER_CROSSING_MODULE || "");
const page = fs.readFileSync(path.join(site, "index.html"), "utf8");
const inside = (id) => {
    const found = new RegExp(`<(div|p) id="${id}"[^>]*>([\\s\\S]*?)</\\1>`).exec(page);
    assert.ok(found, `index.html has no element #${id}`);
    return found[2];
};
const picture = inside("play-picture");
const sentence = inside("play-sentence");

test("the markup's start is the site's scene's picture and sentence of the program's puzzle", () => {
    const scene = vm.runInNewContext(`${fs.readFileSync(path.join(site, "scene.js"), "utf8")}\nriver_scene;`);
    const everyone = { m: 3, c: 3 };
    const drawn = scene.depict({ ...everyone, boat: 2 }, { left: everyone, right: scene.NOBODY, boat: "left",
        aboard: scene.NOBODY, rowed: scene.NOBODY, said: scene.START });
    assert.equal(picture, drawn.svg);
    assert.equal(sentence, drawn.sentence);
});

test("the markup's start has everyone on the left bank with the boat, and says so", () => {
    assert.equal(sentence, "Start: everyone is on the left bank with the boat. Left bank: 3 missionaries, 3 cannibals. " +
        "Right bank: nobody.");
    // The river lies between 190 and 410 in the picture's own units; each
    // figure's letter is drawn at its middle.
    const letters = [...picture.matchAll(/<text x="([\d.]+)"[^>]*>([MC])<\/text>/g)]
        .map(([, x, kind]) => ({ kind, side: Number(x) < 190 ? "left" : Number(x) > 410 ? "right" : "river" }));
    assert.deepEqual(letters.filter((letter) => letter.side === "left").map((letter) => letter.kind).sort(),
        ["C", "C", "C", "M", "M", "M"]);
    assert.equal(letters.length, 6);
    const hull = /<path class="boat" d="M([\d.]+) /.exec(picture);
    assert.ok(hull && Number(hull[1]) < 300, "the boat is not at the left bank");
});

// The table's cells as the markup holds them: each puzzle's figure, what a
// pupil sees of it and where its link goes.
const cells = [...page.matchAll(/<td id="fewest-(\d+)-(\d+)" data-fewest="([^"]*)"><a href="([^"]*)">(.*?)<\/a><\/td>/g)]
    .map(([, each, boat, fewest, href, shown]) => ({ each: Number(each), boat: Number(boat), fewest, href, shown }));
const NONE = '<span aria-hidden="true">\u2013</span><span class="visually-hidden">no crossing can do it</span>';

test("the markup's table gives every puzzle of 1 to 8 of each and boats of 1 to 5 its fewest crossings, as the tests' " +
    "own breadth-first search finds them, and links to it", () => {
    assert.equal(cells.length, 40);
    for (let each = 1; each <= 8; ++each) {
        for (let boat = 1; boat <= 5; ++boat) {
            const path = shortestPath(each, boat);
            const wanted = path === null ? { fewest: "none", shown: NONE } : { fewest: String(path.length - 1), shown: String(path.length - 1) };
            const found = cells.find((cell) => cell.each === each && cell.boat === boat);
            assert.deepEqual(found, { each, boat, ...wanted, href: `#play?missionaries=${each}&amp;boat=${boat}` },
                `${each} of each, a boat of ${boat}`);
        }
    }
});

test("the markup's table and its sentence of calls are what the site's module answers, and the calls the tests' own " +
    "count of the deepening", () => {
    const context = vm.createContext({});
    vm.runInContext(fs.readFileSync(process.env.RIVER_CROSSING_MODULE, "utf8"), context);
    const library = vm.runInContext("river_crossing({ noInitialRun: true })", context);
    let calls = 0;
    let counted = 0;
    for (const cell of cells) {
        const answer = library.UTF8ToString(library._river_crossing_shortest(cell.each, cell.each, cell.boat));
        const [, fewest, made] = /^shortest (-?\d+) (\d+)\n$/.exec(answer);
        assert.equal(cell.fewest, fewest === "-1" ? "none" : fewest, `${cell.each} of each, a boat of ${cell.boat}`);
        calls += Number(made);
        counted += deepeningCalls(cell.each, cell.boat);
    }
    assert.equal(calls, counted);
    assert.equal(inside("fewest-status"), "Worked out by the program's search when this page was built: its searches " +
        `made ${counted.toLocaleString("en")} calls in all.`);
});

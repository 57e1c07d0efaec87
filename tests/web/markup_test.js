// The site's index.html as it is built, under Node's test runner: the game's
// start in its markup, picture and sentence, is the one the site's own
// scene.js draws for the program's puzzle, the script that draws every
// picture in the browser, so that the first picture a pupil sees is the
// game's own; and it is the start, read from the picture's coordinates and
// from its sentence as written out here by hand.
//
// node --test markup_test.js (RIVER_CROSSING_MODULE names the site's river-crossing.js)
"use strict";

const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const vm = require("vm");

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

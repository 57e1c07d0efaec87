// Writes the site's index.html: the page as configured, with the game's
// start drawn into it, picture and sentence, by the site's own scene.js, the
// script that draws every picture in the browser, so that the page's first
// picture needs no script at all and cannot differ from the game's. The
// puzzle is the program's own, as puzzle.js names it. A place to draw into
// not found fails the build rather than leaving the page without its start.
//
// node make_page.js <configured index.html> <site's scene.js> <puzzle.js> <site's index.html>
"use strict";

const fs = require("fs");
const vm = require("vm");

const [page, scene_file, puzzle_file, output] = process.argv.slice(2);
const context = vm.createContext({});
for (const file of [scene_file, puzzle_file]) {
  vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
}
const { scene, puzzle } = vm.runInContext("({ scene: river_scene, puzzle: river_puzzle })", context);

// The start as the game draws it: everyone on the left bank with the boat.
const { each, boat } = puzzle.PROGRAMS;
const everyone = { m: each, c: each };
const start = scene.depict({ ...everyone, boat }, { left: everyone, right: scene.NOBODY, boat: "left",
  aboard: scene.NOBODY, rowed: scene.NOBODY, said: scene.START });

let text = fs.readFileSync(page, "utf8");
const fill = (element, content) => {
  const empty = `${element}</`;
  if (text.split(empty).length !== 2) {
    console.error(`${page}: not one empty ${element} to draw the game's start into`);
    process.exit(1);
  }
  text = text.replace(empty, `${element}${content}</`);
};
fill('<div id="play-picture" class="picture" role="img" aria-label="Picture of the game">', start.svg);
fill('<p id="play-sentence">', start.sentence);
fs.writeFileSync(output, text);

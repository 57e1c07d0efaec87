// Writes the site's index.html: the page as configured, with the game's
// start drawn into it, picture and sentence, by the site's own scene.js, the
// script that draws every picture in the browser, so that the page's first
// picture needs no script at all and cannot differ from the game's; the
// lists that choose a puzzle, as puzzle.js ranges them; and the table of
// every puzzle's fewest crossings, worked out here by the program's own
// module, river-crossing.js, the one the page runs, its answers read by
// puzzle.js's strict reader, with the calls its searches made. The puzzle
// drawn is the program's own, as puzzle.js names it. A place to write into
// not found fails the build rather than leaving the page without its start.
//
// node make_page.js <configured index.html> <site's scene.js> <puzzle.js> <river-crossing.js> <site's index.html>
"use strict";

const fs = require("fs");
const vm = require("vm");

const [page, scene_file, puzzle_file, module_file, output] = process.argv.slice(2);
const context = vm.createContext({});
for (const file of [scene_file, puzzle_file, module_file]) {
  vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
}
const { scene, puzzle, library } = vm.runInContext(
  "({ scene: river_scene, puzzle: river_puzzle, library: river_crossing({ noInitialRun: true }) })", context);
const upto = (most) => Array.from({ length: most }, (_, i) => i + 1);

// The start as the game draws it: everyone on the left bank with the boat.
const { each, boat } = puzzle.PROGRAMS;
const everyone = { m: each, c: each };
const start = scene.depict({ ...everyone, boat }, { left: everyone, right: scene.NOBODY, boat: "left",
  aboard: scene.NOBODY, rowed: scene.NOBODY, said: scene.START });

// Each puzzle of the table as the module answers it, and the calls made.
let calls = 0;
const fewest = (puzzle_each, puzzle_boat) => {
  const found = puzzle.read_shortest(library.UTF8ToString(library._river_crossing_shortest(puzzle_each, puzzle_each, puzzle_boat)));
  calls += found.calls;
  return found.crossings;
};
const cell = (puzzle_each, puzzle_boat) => {
  const crossings = fewest(puzzle_each, puzzle_boat);
  const shown = crossings === null
    ? '<span aria-hidden="true">\u2013</span><span class="visually-hidden">no crossing can do it</span>' : crossings;
  return `<td id="fewest-${puzzle_each}-${puzzle_boat}" data-fewest="${crossings === null ? "none" : crossings}">` +
    `<a href="${puzzle.link("play", { each: puzzle_each, boat: puzzle_boat }).replace("&", "&amp;")}">${shown}</a></td>`;
};
const head = `<tr><th scope="col">Of each</th>${upto(puzzle.RANGE.boat).map((n) => `<th scope="col">Boat of ${n}</th>`).join("")}</tr>`;
const rows = upto(puzzle.RANGE.each).map((n) =>
  `<tr><th scope="row">${n}</th>${upto(puzzle.RANGE.boat).map((seats) => cell(n, seats)).join("")}</tr>`).join("\n");

let text = fs.readFileSync(page, "utf8");
const fill = (element, content) => {
  const empty = `${element}</`;
  if (text.split(empty).length !== 2) {
    console.error(`${page}: not one empty ${element} to write into`);
    process.exit(1);
  }
  text = text.replace(empty, `${element}${content}</`);
};
fill('<div id="play-picture" class="picture" role="img" aria-label="Picture of the game">', start.svg);
fill('<p id="play-sentence">', start.sentence);
fill('<select id="puzzle-each">', upto(puzzle.RANGE.each).map((n) =>
  `<option${n === each ? " selected" : ""}>${n}</option>`).join(""));
fill('<select id="puzzle-boat">', upto(puzzle.RANGE.boat).map((n) =>
  `<option value="${n}"${n === boat ? " selected" : ""}>${puzzle.holds(n)}</option>`).join(""));
fill('<thead id="fewest-head">', head);
fill('<tbody id="fewest-rows">', `\n${rows}\n`);
fill('<p id="fewest-status">', `Worked out by the program's search when this page was built: its searches made ` +
  `${calls.toLocaleString("en")} calls in all.`);
fs.writeFileSync(output, text);

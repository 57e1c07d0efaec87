// Copies one of the page's scripts into the site without its comments, which
// are for whoever reads the source in the checkout: the site is what a class
// downloads, and is held to a size. Acorn, the parser Emscripten's own
// optimizer runs on, finds them, since only a parser tells a comment from a
// string or a regular expression that holds "//". A comment alone on its
// line goes with its line; any other leaves a space, so that the code on
// either side of it stays apart. A copy that does not parse to the same
// program as the source, positions aside, fails the build.
//
// node uncommented.js <script> <copy>
"use strict";

const fs = require("fs");
const acorn = require("acorn");

const [source, output] = process.argv.slice(2);
const text = fs.readFileSync(source, "utf8");
const comments = [];
const program = (code, options = {}) => JSON.stringify(acorn.parse(code, { ecmaVersion: "latest", ...options }),
  (key, value) => (key === "start" || key === "end" ? undefined : value));
const parsed = program(text, { onComment: (block, body, start, end) => comments.push({ start, end }) });
let copy = "";
let from = 0;
for (const { start, end } of comments) {
  const before = text.slice(from, start);
  const indent = /[ \t]*$/.exec(before)[0].length;
  const alone = (start - indent === 0 || text[start - indent - 1] === "\n") && (end === text.length || text[end] === "\n");
  copy += alone ? before.slice(0, before.length - indent) : before.slice(0, before.length - indent) + (text[end] === "\n" ? "" : " ");
  from = alone && end < text.length ? end + 1 : end;
}
copy += text.slice(from);
if (program(copy) !== parsed) {
  console.error(`${source}: the copy without comments is not the same program`);
  process.exit(1);
}
fs.writeFileSync(output, copy);

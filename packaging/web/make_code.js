// Writes the search's own code for the page: the search step's functions as
// they stand in the source file when the site is built, each line with its
// number there, so that the page shows whatever the code is. A function not
// found fails the build rather than leaving the page to show stale code.
//
// node make_code.js <src/crossing.cpp> <code.js>
"use strict";

const fs = require("fs");

// The search step and the functions it calls to make its events, in the
// order the file has them.
const FUNCTIONS = ["solve", "step", "cross_from"];

const [source, output] = process.argv.slice(2);
const lines = fs.readFileSync(source, "utf8").split("\n");
const listed = [];
for (const name of FUNCTIONS) {
  const first = lines.findIndex((line) => new RegExp(`^\\S.*\\bCrossing::${name}\\(`).test(line));
  const last = first < 0 ? -1 : lines.findIndex((line, i) => i > first && line === "}");
  if (last < 0) {
    console.error(`${source}: no definition of Crossing::${name} ending in a closing brace of its own`);
    process.exit(1);
  }
  for (let i = first; i <= last; ++i) {
    listed.push({ number: i + 1, text: lines[i] });
  }
}
fs.writeFileSync(output, "// The search's own code, from src/crossing.cpp as it stood when the site\n" +
  "// was built: each line with its number in that file.\n\"use strict\";\n\n" +
  `const river_code = ${JSON.stringify({ file: "src/crossing.cpp", lines: listed })};\n`);

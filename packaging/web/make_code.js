// Writes the search's own code for the page: the search step's functions,
// and the rules a load is judged by, as they stand in the source file when
// the site is built, each line with its number there, so that the page shows
// whatever the code is. Functions that only blank lines part are shown with
// those lines, as the file has them. A function not found fails the build
// rather than leaving the page to show stale code.
//
// node make_code.js <src/crossing.cpp> <code.js>
"use strict";

const fs = require("fs");

// Each listing's functions, in the order the file has them: the search step
// and the functions it calls to make its events; then the judge of a load
// and the rules it asks.
const LISTINGS = {
  step: ["Crossing::solve", "Crossing::step", "Crossing::cross_from"],
  judge: ["is_safe", "can_carry", "Crossing::is_valid", "Crossing::judge"],
};

const [source, output] = process.argv.slice(2);
const lines = fs.readFileSync(source, "utf8").split("\n");

// The first and last line of a function's definition: from the line that
// names it before its first parenthesis to its closing brace, which is its
// own line unless the whole definition is one line.
const definition = (name) => {
  const first = lines.findIndex((line) => new RegExp(`^\\S[^(]*\\b${name}\\(`).test(line));
  const one_line = first >= 0 && lines[first].includes("{") && lines[first].endsWith("}");
  const last = first < 0 ? -1 : one_line ? first : lines.findIndex((line, i) => i > first && line === "}");
  if (last < 0) {
    console.error(`${source}: no definition of ${name} ending in a closing brace of its own`);
    process.exit(1);
  }
  return [first, last];
};

const listing = (names) => {
  const listed = [];
  let after = null;
  for (const [first, last] of names.map(definition)) {
    const blank_between = after !== null && lines.slice(after + 1, first).every((line) => line === "");
    for (let i = blank_between ? after + 1 : first; i <= last; ++i) {
      listed.push({ number: i + 1, text: lines[i] });
    }
    after = last;
  }
  return listed;
};

const listings = Object.fromEntries(Object.entries(LISTINGS).map(([name, names]) => [name, listing(names)]));
fs.writeFileSync(output, "// The search's own code, from src/crossing.cpp as it stood when the site\n" +
  "// was built: each line with its number in that file.\n\"use strict\";\n\n" +
  `const river_code = ${JSON.stringify({ file: "src/crossing.cpp", listings })};\n`);

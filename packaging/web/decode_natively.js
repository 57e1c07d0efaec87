// Run by Emscripten on the module's script as it links it (--js-transform):
// the WebAssembly inside the script, as base64, is decoded by the browser's
// own decoder where it has one, Uint8Array.fromBase64, rather than a byte
// at a time by Emscripten's loop, a millisecond or more of the page's first
// frame, which waits for the module; elsewhere, as under Node.js, the loop
// stays. The function not found once fails the link rather than leaving the
// page slower unseen.
//
// node decode_natively.js <the module's script, rewritten in place>
"use strict";

const fs = require("fs");

const [file] = process.argv.slice(2);
const text = fs.readFileSync(file, "utf8");
const start = "function intArrayFromBase64(s) {\n";
if (text.split(start).length !== 2) {
  console.error(`${file}: not one ${JSON.stringify(start)} to decode natively`);
  process.exit(1);
}
fs.writeFileSync(file, text.replace(start,
  `${start}  if (typeof Uint8Array.fromBase64 == "function") {\n    return Uint8Array.fromBase64(s);\n  }\n`));

// Runs a command that must fail, and say the text given: the control of a
// check whose failing is what is tested. Passes only when the command ends
// with a status other than 0 and its output holds the text.
//
// node fails_saying.js <text> <command> [<argument>...]
"use strict";

const childProcess = require("child_process");

const [text, command, ...words] = process.argv.slice(2);
const run = childProcess.spawnSync(command, words, { encoding: "utf8", maxBuffer: 64 * 1024 * 1024 });
const output = `${run.stdout ?? ""}${run.stderr ?? ""}`;
process.stdout.write(output);
if (run.error) {
    console.log(`could not run ${command}: ${run.error.message}`);
    process.exitCode = 1;
} else if (run.status === 0) {
    console.log(`${command} passed where it must fail`);
    process.exitCode = 1;
} else if (!output.includes(text)) {
    console.log(`${command} failed without saying: ${text}`);
    process.exitCode = 1;
}

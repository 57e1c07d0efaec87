// Runs Stryker Mutator over the page's pure scripts from the checkout, whose
// layout its sandbox copies, and keeps its clear-text summary beside the HTML
// report: the test's own output is gone once CTest has moved on.
//
// node mutation.js <stryker.js> <config> <summary file>
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const path = require("path");

const [stryker, config, summary] = process.argv.slice(2);
const checkout = path.join(__dirname, "..", "..");
fs.mkdirSync(path.dirname(summary), { recursive: true });
const kept = fs.createWriteStream(summary);
const run = childProcess.spawn(process.execPath, [stryker, "run", config], { cwd: checkout, stdio: ["ignore", "pipe", "inherit"] });
run.stdout.on("data", (chunk) => {
    process.stdout.write(chunk);
    // Its log is coloured whether or not it is read on a terminal.
    kept.write(chunk.toString().replace(/\x1b\[[0-9;]*m/g, ""));
});
run.on("close", (code, signal) => {
    kept.end();
    process.exitCode = code === null ? 1 : code;
    if (signal) {
        console.error(`Stryker was stopped by ${signal}`);
    }
});

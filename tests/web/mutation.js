// Runs Stryker Mutator over one part of the page's pure scripts from the
// checkout, whose layout its sandbox copies, on every core this process may
// use, and keeps its clear-text summary beside the HTML report: the test's own
// output is gone once CTest has moved on.
//
// Stryker starts from the results kept in the checkout for the part
// (tests/web/mutation/<part>.json, its incremental file) and tries again only
// the mutants whose code changed since. It sees changes to the scripts it
// mutates, not to the tests or to what they read, so beside the results lies
// a digest of every other input (<part>.inputs); when one differs, or when
// RIVER_CROSSING_MUTATION_FULL=1, every mutant is tried. Either way the run
// leaves its own results and digest in the build, for
// `cmake --build build/web --target web-mutation-results` to keep.
//
// A run in which no mutant was tested, or which made no report, fails, as a
// test command that runs no test does.
//
// node mutation.js <stryker.js> <config> <folder of kept results> <part> [<Stryker's options>...]
"use strict";

const childProcess = require("child_process");
const crypto = require("crypto");
const fs = require("fs");
const os = require("os");
const path = require("path");

const [stryker, configFile, keptFolder, part, ...options] = process.argv.slice(2);
const checkout = path.join(__dirname, "..", "..");
const config = JSON.parse(fs.readFileSync(configFile, "utf8"));
const results = config.incrementalFile;
const report = config.jsonReporter.fileName;
const summary = path.join(path.dirname(report), "summary.txt");
const kept = { results: path.join(keptFolder, `${part}.json`), inputs: path.join(keptFolder, `${part}.inputs`) };

function digest(bytes) {
    return crypto.createHash("sha256").update(bytes).digest("hex");
}

// Every file the sandbox holds but Stryker does not mutate, which the config
// names as the exceptions to its ignorePatterns; the program's module and the
// expected-sweep program, which the tests run (both built the same, byte for
// byte, wherever the checkout is); the config's template and the lock of
// Stryker itself. One "<sha256>  <name>" a line.
function inputs() {
    const mutated = new Set(config.mutate);
    const sandboxed = config.ignorePatterns.filter((pattern) => /^!\/.*\.[a-z]+$/.test(pattern))
        .map((pattern) => pattern.slice(2)).filter((name) => !mutated.has(name));
    const files = [...sandboxed, "tests/web/stryker.config.json.in", "tests/web/package-lock.json"];
    const lines = files.map((name) => `${digest(fs.readFileSync(path.join(checkout, name)))}  ${name}`);
    lines.push(`${digest(fs.readFileSync(process.env.RIVER_CROSSING_MODULE))}  river-crossing.js`);
    lines.push(`${digest(fs.readFileSync(process.env.RIVER_CROSSING_EXPECTED_SWEEP))}  the expected-sweep program`);
    return `${lines.sort().join("\n")}\n`;
}

// Whether every mutant must be tried, and why; else the kept results are
// where Stryker starts.
function startFrom(now) {
    fs.rmSync(results, { force: true });
    if (process.env.RIVER_CROSSING_MUTATION_FULL === "1") {
        return "RIVER_CROSSING_MUTATION_FULL=1";
    }
    if (!fs.existsSync(kept.results)) {
        return `no results are kept in ${kept.results}`;
    }
    const keptInputs = fs.existsSync(kept.inputs) ? fs.readFileSync(kept.inputs, "utf8") : "";
    const [before, after] = [keptInputs, now].map((text) => new Set(text.split("\n").filter(Boolean)));
    const differing = [...before].filter((line) => !after.has(line)).concat([...after].filter((line) => !before.has(line)));
    const changed = [...new Set(differing.map((line) => line.split("  ")[1]))];
    if (changed.length > 0) {
        return `since the kept results, these changed: ${changed.join(", ")}`;
    }
    fs.mkdirSync(path.dirname(results), { recursive: true });
    fs.copyFileSync(kept.results, results);
    return null;
}

// What the checkout keeps of the run: its results as Stryker's incremental
// file holds them, less what Stryker does not read back (the output of each
// test run that killed a mutant, by far the most of it, and the machine's own
// paths), and the digest of the inputs it was run on.
function keep(inputs) {
    const { files, schemaVersion, thresholds, testFiles } = JSON.parse(fs.readFileSync(results, "utf8"));
    for (const file of Object.values(files)) {
        file.mutants.forEach((mutant) => delete mutant.statusReason);
    }
    const folder = path.dirname(results);
    fs.writeFileSync(path.join(folder, "kept.json"), `${JSON.stringify({ files, schemaVersion, thresholds, testFiles })}\n`);
    fs.writeFileSync(path.join(folder, "inputs"), inputs);
}

// The mutants of the report by status; an error if no mutant was tested.
function tally() {
    if (!fs.existsSync(report)) {
        return { error: `Stryker made no report (${report}): no mutant was tested` };
    }
    const counts = {};
    for (const file of Object.values(JSON.parse(fs.readFileSync(report, "utf8")).files)) {
        for (const mutant of file.mutants) {
            counts[mutant.status] = (counts[mutant.status] ?? 0) + 1;
        }
    }
    const tested = ["Killed", "Survived", "Timeout"].reduce((sum, status) => sum + (counts[status] ?? 0), 0);
    const said = Object.entries(counts).map(([status, count]) => `${count} ${status}`).join(", ") || "no mutant at all";
    return tested === 0 ? { error: `no mutant was tested: ${said}` } : { said };
}

const now = inputs();
const why = startFrom(now);
fs.rmSync(report, { force: true });
const cores = os.availableParallelism ? os.availableParallelism() : os.cpus().length;
console.log(why === null ? `Starting from the results kept in ${kept.results}` : `Every mutant is tried: ${why}`);
console.log(`Concurrency ${cores}, the cores this run may use`);
const words = [stryker, "run", configFile, "--concurrency", String(cores), ...(why === null ? [] : ["--force"]), ...options];
fs.mkdirSync(path.dirname(summary), { recursive: true });
const log = fs.createWriteStream(summary);
const run = childProcess.spawn(process.execPath, words, { cwd: checkout, stdio: ["ignore", "pipe", "inherit"] });
run.stdout.on("data", (chunk) => {
    process.stdout.write(chunk);
    // Its log is coloured whether or not it is read on a terminal.
    log.write(chunk.toString().replace(/\x1b\[[0-9;]*m/g, ""));
});
run.on("close", (code, signal) => {
    log.end();
    if (signal || code !== 0) {
        console.error(signal ? `Stryker was stopped by ${signal}` : `Stryker ended with status ${code}`);
        process.exitCode = 1;
        return;
    }
    const { error, said } = tally();
    if (error) {
        console.error(error);
        process.exitCode = 1;
        return;
    }
    keep(now);
    console.log(`The part's mutants: ${said}`);
});

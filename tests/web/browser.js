// What the web release's browser tests share: Debian's Chromium driven by
// Playwright, a static server that serves the site's own files and nothing
// else, and a visit that watches everything the page does.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const { chromium } = require("playwright-core");

// Every file of the site folder: the page, its stylesheet and scripts, and
// the program's module, which also holds the game's rules and the search's
// trace.
const siteFiles = ["index.html", "page.css", "loaded.js", "puzzle.js", "scene.js", "game.js", "chooser.js",
    "river-crossing.js", "start.js", "reader.js", "differences.js", "trace_reader.js", "search.js", "state_space.js",
    "lesson.js", "tree_view.js", "code.js", "panels.js", "watch_room.js", "watch.js", "strategy_reader.js", "compare.js",
    "compare_room.js", "compare_view.js"];

function launch(executablePath) {
    return chromium.launch({
        executablePath,
        args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync"],
    });
}

// Serves the site's files at their own paths, as any static web server
// would, and answers 404 for every other path.
function serve(site) {
    const types = { ".html": "text/html; charset=utf-8", ".css": "text/css; charset=utf-8", ".js": "text/javascript" };
    const server = http.createServer((request, response) => {
        const name = new URL(request.url, "http://localhost").pathname.slice(1) || "index.html";
        const file = path.join(site, name);
        if (!siteFiles.includes(name) || !fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": types[path.extname(name)] });
        response.end(fs.readFileSync(file));
    });
    return new Promise((resolve) => {
        server.listen(0, "127.0.0.1", () => resolve({
            close: () => server.close(),
            url: `http://127.0.0.1:${server.address().port}/index.html`,
        }));
    });
}

// Opens `url` in a new page and records what a quiet, self-contained page
// must not do: write to the console, throw, open a dialog or ask for any file
// but the site's own. A dialog fails the visit at once rather than hang it.
// The visit begins once the program has run, unless `untilReady` is false,
// for a page whose module is held back.
async function visit(browser, url, options = {}, untilReady = true) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, ...options });
    const page = await context.newPage();
    page.setDefaultTimeout(5000);
    const problems = [];
    const home = url.slice(0, url.lastIndexOf("/") + 1);
    const allowed = siteFiles.map((name) => home + name);
    page.on("console", (message) => problems.push(`console ${message.type()}: ${message.text()}`));
    page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
    page.on("request", (request) => {
        if (!allowed.includes(request.url()) && !request.url().startsWith("data:")) {
            problems.push(`the page asked for ${request.url()}`);
        }
    });
    let dialog = null;
    const dialogShown = new Promise((resolve) => {
        page.on("dialog", (shown) => {
            dialog = `the page opened a ${shown.type()} dialog: ${shown.message()}`;
            problems.push(dialog);
            shown.dismiss().catch(() => {});
            resolve();
        });
    });
    // Ready once the status line no longer says the program is running; a
    // page without JavaScript, which hides it, is as ready as it gets.
    const loaded = page.goto(url).then(() => untilReady && page.waitForFunction(
        () => matchMedia("(scripting: none)").matches || !/running/.test(document.getElementById("status").textContent),
        null, { timeout: 15000 }));
    await Promise.race([loaded, dialogShown]);
    if (dialog) {
        throw new Error(dialog);
    }
    return { page, problems, close: () => context.close() };
}

// The site's files copied into a new folder, the program's module written by
// `module` from the real one's source: a stand-in in its place.
function copySite(site, prefix, module) {
    const folder = fs.mkdtempSync(path.join(require("os").tmpdir(), prefix));
    for (const name of siteFiles.filter((file) => file !== "river-crossing.js")) {
        fs.copyFileSync(path.join(site, name), path.join(folder, name));
    }
    const real = fs.readFileSync(path.join(site, "river-crossing.js"), "utf8");
    const text = module(real.replace("var river_crossing =", "var real_river_crossing ="));
    if (text !== null) {
        fs.writeFileSync(path.join(folder, "river-crossing.js"), text);
    }
    return { url: `file://${path.join(folder, "index.html")}`, remove: () => fs.rmSync(folder, { recursive: true }) };
}

// A copy of the site whose program is a stand-in that prints `text` and
// exits with `status`, or that has no program at all when `text` is null.
// Started without running the program, it is the real module, so that the
// game's rules and the search's trace are still the C++'s own.
function stubSite(site, text, status = 0) {
    return copySite(site, "river-crossing-stub-", (real) => text === null ? null : `${real}
var river_crossing = function (settings) {
  if (settings.noInitialRun) { return real_river_crossing(settings); }
  var text = ${JSON.stringify(text)};
  for (var i = 0; i < text.length; ++i) { settings.stdout(text.charCodeAt(i)); }
  settings.onExit(${status});
  return new Promise(function () {});
};
`);
}

// A copy of the site whose module gives `trace` as the search's account of
// itself at limits 0 to 15, the program's way, which is what the view of the
// search first reads, and is the real module in everything else.
function stubTrace(site, trace) {
    return copySite(site, "river-crossing-trace-", (real) => `${real}
var river_crossing = function (settings) {
  var library = real_river_crossing(settings);
  var told = library.UTF8ToString;
  var searches = library._river_crossing_searches;
  library.UTF8ToString = function (address) { return address === -1 ? ${JSON.stringify(trace)} : told(address); };
  library._river_crossing_searches = function (first, last, check) {
    return first === 0 && last === 15 && check === 0 ? -1 : searches(first, last, check);
  };
  return library;
};
`);
}

// A copy of the site whose module holds every start back until the page's
// `release_module()` is called, as a slow phone would still be readying it;
// then each start, held or later, is the real module's.
function heldSite(site) {
    return copySite(site, "river-crossing-held-", (real) => `${real}
var held_starts = [];
var release_module = function () {
  held_starts.splice(0).forEach(function (start) { start(); });
  held_starts = null;
};
var river_crossing = function (settings) {
  return new Promise(function (resolve) {
    var start = function () { resolve(real_river_crossing(settings)); };
    if (held_starts === null) { start(); } else { held_starts.push(start); }
  });
};
`);
}

// A copy of the site as it is, for a test to change one of its files in
// place: `folder` is where the copy is.
function siteCopy(site, prefix) {
    const folder = fs.mkdtempSync(path.join(require("os").tmpdir(), prefix));
    for (const name of siteFiles) {
        fs.copyFileSync(path.join(site, name), path.join(folder, name));
    }
    return { folder, url: `file://${path.join(folder, "index.html")}`, remove: () => fs.rmSync(folder, { recursive: true }) };
}

// A copy of the site with one of its files left out, as a careless upload
// might leave it.
function siteWithout(site, missing) {
    const folder = fs.mkdtempSync(path.join(require("os").tmpdir(), "river-crossing-without-"));
    for (const name of siteFiles.filter((file) => file !== missing)) {
        fs.copyFileSync(path.join(site, name), path.join(folder, name));
    }
    return { url: `file://${path.join(folder, "index.html")}`, remove: () => fs.rmSync(folder, { recursive: true }) };
}

// Runs named checks one after another, printing each one's outcome; a check
// fails by throwing. Sets the exit status from the whole run.
async function runChecks(checks) {
    let failed = 0;
    for (const [name, check] of checks) {
        try {
            await check();
            console.log(`ok: ${name}`);
        } catch (error) {
            failed += 1;
            console.log(`FAILED: ${name}\n  ${String(error.stack || error).split("\n").slice(0, 6).join("\n  ")}`);
        }
    }
    process.exitCode = failed === 0 ? 0 : 1;
}

// Runs the check of the table `checks` named `which` in a browser of its
// own, once `ready` has held what the checks rest on; the exit status says
// how it went.
function runNamedCheck(checks, which, executablePath, ready) {
    const main = async () => {
        if (!checks[which]) {
            throw new Error(`no check named ${which}; the checks are ${Object.keys(checks).join(", ")}`);
        }
        ready();
        const browser = await launch(executablePath);
        try {
            await runChecks(checks[which](browser));
        } finally {
            await browser.close();
        }
    };
    main().catch((error) => {
        console.log(error.stack);
        process.exitCode = 1;
    });
}

// What a picture shows, the step-through's, the game's or the search's, read from where
// things are drawn: each figure's letter left or right of the river, the
// boat's side of the river's middle.
function readPicture(page, which = "#picture") {
    return page.locator(which).and(page.getByRole("img")).evaluate((picture) => {
        const river = picture.querySelector(".river").getBoundingClientRect();
        const boat = picture.querySelector(".boat").getBoundingClientRect();
        const shown = { left: { m: 0, c: 0 }, right: { m: 0, c: 0 }, elsewhere: 0, aboard: { m: 0, c: 0 }, shapes: {} };
        for (const letter of picture.querySelectorAll("text")) {
            const kind = { M: "m", C: "c" }[letter.textContent];
            if (kind) {
                const box = letter.getBoundingClientRect();
                const x = box.left + box.width / 2;
                const side = x < river.left ? "left" : x > river.right ? "right" : null;
                if (side) {
                    shown[side][kind] += 1;
                } else {
                    shown.elsewhere += 1;
                    if (x >= boat.left && x <= boat.right) {
                        shown.aboard[kind] += 1;
                    }
                }
                shown.shapes[letter.previousElementSibling.tagName] = kind;
            }
        }
        shown.boat = boat.left + boat.width / 2 < (river.left + river.right) / 2 ? "left" : "right";
        return shown;
    });
}

// Runs `body` on a visit of `url`, then holds the visit to doing nothing the
// page should not: no console message, no error, no request for another file.
async function withVisit(browser, url, options, body) {
    const shown = await visit(browser, url, options);
    try {
        await body(shown.page);
        expect(shown.problems.length === 0, shown.problems.join("\n"));
    } finally {
        await shown.close();
    }
}

// Every rule axe-core holds a page to, at one state of a view. axe-core
// fetches the page's stylesheet anew for its experimental rules, which a run
// leaves out, and a page opened from disk may fetch nothing: that fetch is
// turned off, and the rules run and their results are the same.
async function expectNoViolations(page, where) {
    await page.addScriptTag({ path: require.resolve("axe-core/axe.min.js") });
    const found = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"], preload: false }));
    const violations = found.violations.map((rule) =>
        `${rule.id} (${rule.impact}): ${rule.nodes.map((node) => node.target.join(" ")).join(", ")}`);
    expect(violations.length === 0, `${where}: axe-core found\n    ${violations.join("\n    ")}`);
    console.log(`  ${where}: axe-core ${found.testEngine.version}, ${found.passes.length} rules passed, no violation`);
}

function expect(condition, message) {
    if (!condition) {
        throw new Error(message);
    }
}

module.exports = { launch, serve, visit, stubSite, stubTrace, heldSite, siteCopy, siteWithout, runChecks, runNamedCheck, readPicture, withVisit, expectNoViolations, expect };

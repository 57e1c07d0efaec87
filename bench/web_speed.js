// Measures what a visitor to the web page waits for, as a phone would load
// it (360 by 800), each page opened from disk in a fresh context of Debian's
// Chromium, at no slowdown and with the CPU slowed four times:
//
// 1. the game's first picture: the first frame in which the picture is drawn
//    and overlaps the window, against the same frame of the site's bare
//    page, made here in a temporary folder: the same index.html and
//    stylesheet with every script taken out (an older site, whose start is
//    not in its markup, has it drawn in by its own scene.js), the least any
//    page of this markup could take; goal: at most 1.15 times the bare page;
// 2. the game playable: the first frame in which its controls are enabled;
//    goal: at most 1.2 times the page's first picture;
// 3. the table of the fewest crossings complete: the first frame in which
//    every number is in; goal: at most 2 times the page's first picture;
// 4. the program's module, river-crossing.js: goal: at most 64,000 bytes;
// 5. where the site has it, the comparison's table across the family of
//    puzzles complete: the first frame in which all 40 rows are in; goal: at
//    most 3 times the page's first picture (not read from a trace).
//
// A frame is noted by the page itself, from its first moment, in a
// requestAnimationFrame callback, which runs as the frame begins: the first
// in which the element is there, laid out and in the window; and its time is
// when that frame has been drawn, by a task the callback queues, which runs
// once the frame's style, layout and paint are done. The callback's own time
// would not do: a frame's layout comes after its callbacks, and the browser
// also lays a page out before its load event, or while scripts hold its first
// frame back, so that a page laid out before the frame would be charged its
// layout and one laid out within it would not. The paint of the picture's
// text as Element Timing reports it is given as a second figure.
//
// With --trace, the same figures are read instead from a performance trace
// of each load, which Chromium records, the page itself noting nothing: each
// is the end of the first main-thread Paint after the element was painted or
// changed: for the picture, its first SVG object painted in the window; for
// the controls, the last change of the Row button's aria-disabled (none is
// traced before the page's first layout, when the first Paint shows them as
// they are); for the table, its 40th cell added to layout, and the last
// change made by chooser.js's next, which fills a cell in a site that fills
// the table as it runs.
//
// Each page is taken in turn within each run, the order swapped from
// one run to the next, so that the machine's load falls on all of them alike;
// each figure is the median of the runs, at least nine. Every figure is
// printed with its goal, and the script exits 1 when the last site named
// misses one. From the checkout, after `cmake --build build/web`:
//
// NODE_PATH=build/web/tests/web/web-driver/node_modules \
//   node bench/web_speed.js <chromium> <site> [<other site>...] [--runs N] [--trace]
//
// for instance `node bench/web_speed.js /usr/bin/chromium
// build/web/river-crossing-1.0.0-web`; another site (a build of an older
// commit) is measured in the same runs, for before and after. Runs default to
// 11, and are at least 9. It is a measurement, run by hand: continuous
// integration does not run it.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const vm = require("vm");
const { chromium } = require("playwright-core");

const GOALS = { picture: 1.15, playable: 1.2, table: 2, module: 64000, family: 3 };
const SLOWDOWNS = [1, 4];
const traced = process.argv.includes("--trace");
const argv = process.argv.slice(2).filter((word) => word !== "--trace");
const runsAt = argv.indexOf("--runs");
const runs = runsAt < 0 ? 11 : Number(argv[runsAt + 1]);
const [executablePath, ...sites] = runsAt < 0 ? argv : [...argv.slice(0, runsAt), ...argv.slice(runsAt + 2)];
if (!executablePath || sites.length === 0 || !(runs >= 9)) {
    console.error("usage: node bench/web_speed.js <chromium> <site> [<other site>...] [--runs N, at least 9] " +
        "[--trace]");
    process.exit(2);
}

// The bare page of a site: its index.html without a single script, beside
// its stylesheet. A site whose game starts hidden, its picture drawn by a
// script, has the start drawn into the copy by its own scene.js, as that
// script would draw it.
function makeBare(site, folder) {
    fs.mkdirSync(folder);
    fs.copyFileSync(path.join(site, "page.css"), path.join(folder, "page.css"));
    let bare = fs.readFileSync(path.join(site, "index.html"), "utf8");
    const scripts = bare.match(/<script\b[^>]*><\/script>\n?/g) || [];
    if (scripts.length === 0) {
        throw new Error(`${site}/index.html loads no script: it is not the page this benchmark knows`);
    }
    bare = scripts.reduce((text, script) => text.replace(script, ""), bare);
    const empty = '<div id="play-picture" class="picture" role="img" aria-label="Picture of the game"></div>';
    if (bare.includes(empty)) {
        const scene = vm.runInNewContext(`${fs.readFileSync(path.join(site, "scene.js"), "utf8")}\nriver_scene;`);
        const everyone = { m: 3, c: 3 };
        const start = scene.depict({ ...everyone, boat: 2 }, { left: everyone, right: scene.NOBODY, boat: "left",
            aboard: scene.NOBODY, rowed: scene.NOBODY, said: scene.START });
        bare = bare.replace(empty, empty.replace("></div>", `>${start.svg}</div>`))
            .replace('<section id="play" aria-labelledby="play-heading" hidden>', '<section id="play" aria-labelledby="play-heading">');
    }
    if (!/<div id="play-picture"[^>]*><svg/.test(bare) || /<section id="play"[^>]* hidden>/.test(bare)) {
        throw new Error(`${site}/index.html is not the page this benchmark knows: its game's picture cannot be shown`);
    }
    fs.writeFileSync(path.join(folder, "index.html"), bare);
    return folder;
}

// Noted by the page itself from its first moment, frame by frame: the first
// frame in which the game's picture is drawn in the window, its controls
// are enabled, and the table is complete, each at the time that frame has
// been drawn; and the paint of the picture's text by Element Timing.
function watchThePage() {
    const measured = {};
    window.measured = measured;
    const pending = [];
    const drawn = new MessageChannel();
    drawn.port1.onmessage = () => {
        const now = performance.now();
        for (const key of pending.splice(0)) {
            measured[key] = now;
        }
    };
    const note = (key) => {
        if (!(key in measured) && !pending.includes(key)) {
            pending.push(key);
        }
    };
    const inSight = (element) => {
        const box = element?.getBoundingClientRect();
        return box !== undefined && box.width > 0 && box.height > 0 && box.bottom > 0 && box.right > 0 &&
            box.top < innerHeight && box.left < innerWidth;
    };
    const complete = () => {
        const cells = document.querySelectorAll("#fewest-table td");
        return cells.length > 0 && [...cells].every((cell) => cell.textContent !== "") &&
            !document.getElementById("fewest-table").hasAttribute("aria-busy");
    };
    const frame = () => {
        if (inSight(document.querySelector("#play-picture svg"))) {
            note("picture");
        }
        if (document.querySelector("#row[aria-disabled=false]")) {
            note("playable");
        }
        if (complete()) {
            note("table");
        }
        const family = document.getElementById("compare-family");
        if (family !== null && !family.hasAttribute("aria-busy") && family.tBodies[0]?.rows.length === 40) {
            note("family");
        }
        if (pending.length > 0) {
            drawn.port2.postMessage(null);
        }
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            const seen = entry.intersectionRect.width * entry.intersectionRect.height > 0;
            if (entry.identifier === "play-picture" && seen && !("painted" in measured)) {
                measured.painted = entry.renderTime || entry.loadTime;
            }
        }
    }).observe({ type: "element", buffered: true });
    new MutationObserver(() => {
        for (const text of document.querySelectorAll("#play-picture svg text:not([elementtiming])")) {
            text.setAttribute("elementtiming", "play-picture");
        }
    }).observe(document, { childList: true, subtree: true });
}

// The milestones as a performance trace of the load shows them, in ms from
// its navigation's start (see the header).
const TRACED = ["devtools.timeline", "disabled-by-default-devtools.timeline", "blink.user_timing", "loading",
    "disabled-by-default-devtools.timeline.invalidationTracking"];
function readTrace(events, bare) {
    const started = events.filter((event) => event.name === "navigationStart" &&
        events.some((other) => other.name === "Paint" && other.pid === event.pid)).pop();
    const ours = events.filter((event) => event.pid === started.pid && event.ts > started.ts);
    const paints = ours.filter((event) => event.name === "Paint" && event.ph === "X")
        .map((event) => event.ts + event.dur).sort((a, b) => a - b);
    const paintAfter = (ts) => (paints.find((end) => end >= ts) - started.ts) / 1000;
    const inWindow = (rect) => rect.some((y, i) => i % 2 === 1 && y > 0) && rect.some((y, i) => i % 2 === 1 && y < 800);
    const svg = ours.find((event) => event.name === "PaintTimingVisualizer::LayoutObjectPainted" &&
        event.args.data.is_svg && inWindow(event.args.data.rect));
    const measured = { picture: paintAfter(svg.ts) };
    if (bare) {
        return measured;
    }
    const changes = ours.filter((event) => /InvalidationTracking/.test(event.name) && event.args.data);
    const latest = (found) => found.reduce((last, event) => Math.max(last, event.ts), svg.ts);
    measured.playable = paintAfter(latest(changes.filter((event) => event.args.data.nodeName === "BUTTON id='row'" &&
        event.args.data.changedAttribute === "aria-disabled")));
    const added = new Map();
    for (const event of changes) {
        const cell = event.args.data.nodeName;
        if (/^TD id='fewest-/.test(cell) && event.args.data.reason === "Added to layout" && !added.has(cell)) {
            added.set(cell, event.ts);
        }
    }
    const filled = changes.filter((event) => (event.args.data.stackTrace || [])
        .some((frame) => frame.functionName === "next" && /\/chooser\.js$/.test(frame.url)));
    measured.table = paintAfter(Math.max([...added.values()].sort((a, b) => a - b)[39], latest(filled)));
    return measured;
}

async function once(browser, folder, slowdown, bare) {
    const context = await browser.newContext({ viewport: { width: 360, height: 800 } });
    const trace = path.join(scratch, "trace.json");
    try {
        const page = await context.newPage();
        const session = await context.newCDPSession(page);
        await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
        if (traced) {
            await browser.startTracing(page, { path: trace, categories: TRACED });
        } else {
            await page.addInitScript(watchThePage);
        }
        await page.goto(`file://${path.resolve(folder)}/index.html`);
        if (traced) {
            // Once the page is done, two frames more, for it to be painted so.
            await page.waitForFunction((whole) => !whole || (document.querySelector("#row[aria-disabled=false]") &&
                document.querySelectorAll("#fewest-table td a").length === 40), !bare, { timeout: 60000 });
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        } else {
            const wanted = bare ? ["picture"] : ["picture", "playable", "table"];
            // A site with the comparison's family table is measured until it is complete too.
            const done = (names) => names.every((name) => name in window.measured) &&
                (names.length === 1 || !document.getElementById("compare-family") || "family" in window.measured);
            await page.waitForFunction(done, wanted, { timeout: 60000 });
        }
        // The bare page runs no script, or it is not the page it stands for.
        if (bare && await page.evaluate(() => document.scripts.length) !== 0) {
            throw new Error(`${folder}/index.html is meant to be the bare page, and it loads scripts`);
        }
        if (!traced) {
            return await page.evaluate(() => ({ ...window.measured }));
        }
        await browser.stopTracing();
        const { traceEvents } = JSON.parse(fs.readFileSync(trace, "utf8"));
        return readTrace(traceEvents, bare);
    } finally {
        await context.close();
        fs.rmSync(trace, { force: true });
    }
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "river-crossing-speed-"));
(async () => {
    const browser = await chromium.launch({ executablePath, args: ["--disable-gpu", "--no-first-run"] });
    const load = () => os.loadavg().map((n) => n.toFixed(1)).join(" ");
    try {
        console.log(`${os.cpus().length} cores, load average ${load()} at the start` +
            `${traced ? "; each figure read from a performance trace" : ""}`);
        const pages = sites.flatMap((site, i) => SLOWDOWNS.flatMap((slowdown) => [
            { site, slowdown, bare: true, folder: path.join(scratch, `bare-${i}`), times: [] },
            { site, slowdown, bare: false, folder: site, times: [] }]));
        sites.forEach((site, i) => makeBare(site, path.join(scratch, `bare-${i}`)));
        for (let run = 0; run < runs; ++run) {
            for (const page of run % 2 === 0 ? pages : [...pages].reverse()) {
                page.times.push(await once(browser, page.folder, page.slowdown, page.bare));
            }
        }
        let met = true;
        const said = (figure, goal, unit = "times") => {
            const meets = figure <= goal;
            return { meets, words: `${unit === "bytes" ? figure.toLocaleString("en") : figure.toFixed(2)} ${unit} ` +
                `(goal: at most ${unit === "bytes" ? goal.toLocaleString("en") : goal}${meets ? "" : ", MISSED"})` };
        };
        for (const site of sites) {
            met = true;
            console.log(`${site}:`);
            for (const slowdown of SLOWDOWNS) {
                const [bare, page] = pages.filter((each) => each.site === site && each.slowdown === slowdown);
                const at = (which, key) => median(which.times.map((time) => time[key]));
                const ms = (time) => `${time.toFixed(0)} ms`;
                const pairs = median(page.times.map((time, run) => time.picture / bare.times[run].picture));
                const figures = [
                    ["the game's first picture drawn", "picture", at(page, "picture") / at(bare, "picture"),
                        `the bare page's ${ms(at(bare, "picture"))}; the median of the pairs ${pairs.toFixed(2)}`],
                    ["the game playable", "playable", at(page, "playable") / at(page, "picture"), "of the first picture"],
                    ["the table complete", "table", at(page, "table") / at(page, "picture"), "of the first picture"],
                ];
                if (!traced && page.times.every((time) => "family" in time)) {
                    figures.push(["the family's table of the searches complete", "family", at(page, "family") / at(page, "picture"),
                        "of the first picture"]);
                }
                console.log(`  ${slowdown === 1 ? "no slowdown" : `${slowdown}x CPU slowdown`}, medians of ${runs} runs:`);
                for (const [what, key, ratio, against] of figures) {
                    const { meets, words } = said(ratio, GOALS[key]);
                    met = met && meets;
                    console.log(`    ${what}: ${ms(at(page, key))}, ${words}, ${against}`);
                }
                const painted = page.times.map((time) => time.painted).filter((time) => time !== undefined);
                const barePainted = bare.times.map((time) => time.painted).filter((time) => time !== undefined);
                const timed = painted.length === runs && barePainted.length === runs;
                console.log(traced ? "    (Element Timing is not read from a trace)" : timed
                    ? `    by Element Timing, the picture's text painted: ${ms(median(painted))}, ` +
                      `${(median(painted) / median(barePainted)).toFixed(2)} times the bare page's ${ms(median(barePainted))}`
                    : `    by Element Timing, the picture's text painted: not reported in every run`);
            }
            const { meets, words } = said(fs.statSync(path.join(site, "river-crossing.js")).size, GOALS.module, "bytes");
            met = met && meets;
            console.log(`  the program's module, river-crossing.js: ${words}`);
        }
        console.log(`load average ${load()} at the end`);
        process.exitCode = met ? 0 : 1;
    } finally {
        await browser.close();
        fs.rmSync(scratch, { recursive: true });
    }
})().catch((error) => {
    console.error(error.stack);
    process.exitCode = 2;
});

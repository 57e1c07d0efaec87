// Measures what a visitor to the web page waits for, as a phone would load
// it: the game's first picture in sight and painted, with Chromium slowed
// four times, each page opened from disk in a fresh context. Each site is
// measured against its floor: a copy of the same page, made here in a
// temporary folder, without the program's module and the start-up script,
// whose game shows the same start as a picture already in the markup; the
// least any page of this markup and stylesheet could take to show it. The
// pages are taken in turn within each run (the order swapped from one run
// to the next), so that the machine's load falls on all of them alike.
//
// The picture's time is the paint of its text, as Chromium's Element Timing
// reports it, and only when the picture lies in the window: a picture drawn
// but hidden, or out of sight, does not count. Where the page has the
// search's tree, the time its first item is made is given too (it is hidden
// behind "Show the solutions", so it is never painted at load), and how
// long the whole of "Deepen from 0" takes to compute, once the page is
// ready: the C++ searches at limits 0 to 11 in a fresh start of the module,
// their trace read, and the tree of every pass grown, the goal being at most
// 1.5 times the page's first picture. The time the step-through's first
// picture is made is given too (it is behind "Show the solutions" as well),
// and where the page has the table of every puzzle's fewest crossings, the
// time its last number is in, the goal being at most 3 times the
// step-through's first picture, with the calls its searches made, as the
// page says them. With two sites or more, the last one's pictures are held
// to the first's, side by side in the same runs: at most 1.25 times as late.
//
// Prints each site's median times and their ratio to the floor's, the goal
// being at most 1.5 times the floor; exits 1 when the last site named
// misses it. From the checkout, after `cmake --build build/web`:
//
// NODE_PATH=build/web/tests/web/web-driver/node_modules \
//   node bench/web_speed.js <chromium> <site> [<other site>...] [--runs N]
//
// for instance `node bench/web_speed.js /usr/bin/chromium
// build/web/river-crossing-1.0.0-web`; a second site (a build of an older
// commit) is measured in the same runs, for before and after. Runs default to
// 11, and are at least 9.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const vm = require("vm");
const { chromium } = require("playwright-core");

const GOAL = 1.5;
const TABLE_GOAL = 3;
const LATER_GOAL = 1.25;
const argv = process.argv.slice(2);
const runsAt = argv.indexOf("--runs");
const runs = runsAt < 0 ? 11 : Number(argv[runsAt + 1]);
const [executablePath, ...sites] = runsAt < 0 ? argv : [...argv.slice(0, runsAt), ...argv.slice(runsAt + 2)];
if (!executablePath || sites.length === 0 || !(runs >= 9)) {
    console.error("usage: node bench/web_speed.js <chromium> <site> [<other site>...] [--runs N, at least 9]");
    process.exit(2);
}

// The floor of a site: its page without the module and the start-up, the
// game's section shown with the start drawn by the site's own scene, as the
// page draws it.
function makeFloor(site, folder) {
    fs.mkdirSync(folder);
    for (const name of fs.readdirSync(site).filter((file) => file !== "river-crossing.js" && file !== "start.js")) {
        fs.copyFileSync(path.join(site, name), path.join(folder, name));
    }
    const scene = vm.runInNewContext(`${fs.readFileSync(path.join(site, "scene.js"), "utf8")}\nriver_scene;`);
    const nobody = { m: 0, c: 0 };
    const everyone = { m: 3, c: 3 };
    const start = scene.depict(everyone, { left: everyone, right: nobody, boat: "left", aboard: nobody, rowed: nobody,
        said: scene.START });
    // Each change must find what it changes, or this is not the page the
    // floor is made for.
    const changed = (text, from, to) => {
        if (!text.includes(from)) {
            throw new Error(`${site}/index.html is not the page this benchmark knows: it has no ${from}`);
        }
        return text.replace(from, to);
    };
    let floor = fs.readFileSync(path.join(site, "index.html"), "utf8");
    floor = changed(floor, '<script src="river-crossing.js"></script>\n', "");
    floor = changed(floor, '<script src="start.js"></script>\n', "");
    floor = changed(floor, '<section id="play" aria-labelledby="play-heading" hidden>',
        '<section id="play" aria-labelledby="play-heading">');
    floor = changed(floor, '<div id="play-picture" class="picture" role="img" aria-label="Picture of the game"></div>',
        `<div id="play-picture" class="picture" role="img" aria-label="Picture of the game">${start.svg}</div>`);
    fs.writeFileSync(path.join(folder, "index.html"), floor);
    return folder;
}

// Noted by the page itself from its first moment: the paint of the game's
// picture, by Element Timing on its text (each text of the picture named as
// it appears), and when the first item of the search's tree is made.
function watchThePage() {
    window.measured = {};
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            const seen = entry.intersectionRect.width * entry.intersectionRect.height > 0;
            if (entry.identifier === "play-picture" && seen && !("picture" in window.measured)) {
                window.measured.picture = entry.renderTime || entry.loadTime;
            }
        }
    }).observe({ type: "element", buffered: true });
    new MutationObserver(() => {
        for (const text of document.querySelectorAll("#play-picture svg text:not([elementtiming])")) {
            text.setAttribute("elementtiming", "play-picture");
        }
        if (!("tree" in window.measured) && document.querySelector("#watch-tree [role=treeitem]")) {
            window.measured.tree = performance.now();
        }
        if (!("lesson" in window.measured) && document.querySelector("#picture svg")) {
            window.measured.lesson = performance.now();
        }
        if (!("table" in window.measured) && document.querySelector("#fewest-table td") &&
            !document.querySelector("#fewest-table td:empty")) {
            window.measured.table = performance.now();
        }
    }).observe(document, { childList: true, subtree: true });
}

// In the page: the milliseconds that every pass of deepening, from limit 0
// to the first that prints, takes to search, read and grow, as the view of
// the search makes them.
async function deepen() {
    const library = await river_crossing({ noInitialRun: true });
    const began = performance.now();
    const text = library.UTF8ToString(library._river_crossing_searches(0, 11, 0));
    const searches = river_trace_reader.read_searches(text, 0, 11, "branch");
    for (const pass of river_search.deepen(searches.map(river_search.costs))) {
        river_search.grow(searches[pass.limit]);
    }
    return performance.now() - began;
}

async function once(browser, folder) {
    const context = await browser.newContext({ viewport: { width: 360, height: 800 } });
    try {
        const page = await context.newPage();
        const session = await context.newCDPSession(page);
        await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
        await page.addInitScript(watchThePage);
        await page.goto(`file://${path.resolve(folder)}/index.html`);
        await page.waitForFunction(() => "picture" in window.measured, null, { timeout: 60000 });
        const hasTree = await page.evaluate(() => typeof river_watch === "object" && typeof river_crossing === "function");
        if (hasTree) {
            await page.waitForFunction(() => "tree" in window.measured && "lesson" in window.measured, null, { timeout: 60000 })
                .catch(() => {});
        }
        if (await page.evaluate(() => document.getElementById("fewest-table") !== null && typeof river_crossing === "function")) {
            await page.waitForFunction(() => "table" in window.measured && /calls/.test(document.getElementById("fewest-status")
                .textContent), null, { timeout: 60000 }).catch(() => {});
        }
        const calls = await page.evaluate(() => document.getElementById("fewest-status")?.textContent);
        const measured = await page.evaluate(() => window.measured);
        const deepening = hasTree ? await page.evaluate(deepen) : null;
        const or_null = (time) => (time === undefined ? null : time);
        return { picture: measured.picture, tree: or_null(measured.tree), lesson: or_null(measured.lesson),
            table: or_null(measured.table), calls, deepening };
    } finally {
        await context.close();
    }
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

(async () => {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "river-crossing-speed-"));
    const browser = await chromium.launch({ executablePath, args: ["--disable-gpu", "--no-first-run"] });
    try {
        const pages = sites.flatMap((site, i) => [
            { site, kind: "floor", folder: makeFloor(site, path.join(scratch, `floor-${i}`)), times: [] },
            { site, kind: "page", folder: site, times: [] }]);
        for (let run = 0; run < runs; ++run) {
            for (const page of run % 2 === 0 ? pages : [...pages].reverse()) {
                page.times.push(await once(browser, page.folder));
            }
        }
        let met = true;
        for (let i = 0; i < sites.length; ++i) {
            const [floor, page] = pages.slice(2 * i, 2 * i + 2);
            const picture = (which) => median(which.times.map((time) => time.picture));
            // The ratio of each run's pair, beside the ratio of the medians.
            const pairs = median(page.times.map((time, run) => time.picture / floor.times[run].picture));
            const ratio = picture(page) / picture(floor);
            met = ratio <= GOAL;
            console.log(`${sites[i]}:`);
            console.log(`  the game's first picture painted, floor: ${picture(floor).toFixed(0)} ms (median of ${runs}, 4x CPU slowdown)`);
            console.log(`  the game's first picture painted, page:  ${picture(page).toFixed(0)} ms, ` +
                `${ratio.toFixed(2)} times the floor (${pairs.toFixed(2)} the median of the pairs; goal: at most ${GOAL})`);
            const trees = page.times.map((time) => time.tree).filter((time) => time !== null);
            console.log(trees.length === runs ? `  the search's tree made: ${median(trees).toFixed(0)} ms`
                : `  the search's tree made: not in ${runs - trees.length} of ${runs} runs`);
            const lessons = page.times.map((time) => time.lesson).filter((time) => time !== null);
            if (lessons.length === runs) {
                console.log(`  the step-through's first picture made: ${median(lessons).toFixed(0)} ms`);
            }
            const tables = page.times.map((time) => time.table).filter((time) => time !== null);
            if (tables.length === runs) {
                const share = median(tables) / median(lessons);
                met = met && share <= TABLE_GOAL;
                console.log(`  the table of the fewest crossings worked out: ${median(tables).toFixed(0)} ms, ${share.toFixed(2)} ` +
                    `times the step-through's first picture (goal: at most ${TABLE_GOAL}), ` +
                    `${(median(tables) / picture(page)).toFixed(2)} times the game's; ${page.times[0].calls}`);
            } else if (page.times.some((time) => time.table !== null)) {
                met = false;
                console.log(`  the table of the fewest crossings worked out: not in ${runs - tables.length} of ${runs} runs`);
            }
            const deepenings = page.times.map((time) => time.deepening).filter((time) => time !== null);
            if (deepenings.length === runs) {
                const share = median(deepenings) / picture(page);
                met = met && share <= GOAL;
                console.log(`  Deepen from 0 to 11 computed: ${median(deepenings).toFixed(0)} ms, ${share.toFixed(2)} times ` +
                    `the page's first picture (goal: at most ${GOAL})`);
            }
        }
        if (sites.length > 1) {
            const [before, after] = [pages[1], pages[pages.length - 1]];
            for (const [what, key] of [["the game's first picture painted", "picture"], ["the step-through's first picture made", "lesson"]]) {
                const ratio = median(after.times.map((time) => time[key])) / median(before.times.map((time) => time[key]));
                met = met && ratio <= LATER_GOAL;
                console.log(`${after.site} against ${before.site}: ${what}, ${ratio.toFixed(2)} times as late ` +
                    `(goal: at most ${LATER_GOAL})`);
            }
        }
        process.exitCode = met ? 0 : 1;
    } finally {
        await browser.close();
        fs.rmSync(scratch, { recursive: true });
    }
})().catch((error) => {
    console.error(error.stack);
    process.exitCode = 2;
});

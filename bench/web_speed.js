// Measures two builds of the web page side by side, as a phone would load
// them: Chromium slowed four times, each page opened from disk in a fresh
// context, the two builds taken in turn so that the machine's load falls on
// both alike. For each: the time from the start of the page's load to the
// step-through's first picture and, where the page has it, to the first item
// of the search's tree, which comes once the whole sweep's trace is read and
// the tree of the first limit shown is made; the medians of the runs, and
// their ratios.
//
// NODE_PATH=build/web/tests/web/web-driver/node_modules \
//   node bench/web_speed.js <chromium> <site before> <site after> [runs]
"use strict";

const path = require("path");
const { chromium } = require("playwright-core");

const [executablePath, before, after, runsText = "7"] = process.argv.slice(2);
if (!executablePath || !before || !after) {
    console.error("usage: node bench/web_speed.js <chromium> <site before> <site after> [runs]");
    process.exit(2);
}
const runs = Number(runsText);

// Milliseconds since the page began to load at which each selector first
// matched, noted by the page itself as its document changes, so that a long
// task right after (the what-if tallies) is not counted in.
const watched = { picture: "#picture svg", tree: "#watch-tree [role=treeitem]" };
function noteFirstMatches(selectors) {
    window.firstMatches = {};
    new MutationObserver(() => {
        for (const [name, selector] of Object.entries(selectors)) {
            if (!(name in window.firstMatches) && document.querySelector(selector)) {
                window.firstMatches[name] = performance.now();
            }
        }
    }).observe(document, { childList: true, subtree: true });
}

async function once(browser, site) {
    const context = await browser.newContext({ viewport: { width: 360, height: 800 } });
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await page.addInitScript(noteFirstMatches, watched);
    await page.goto(`file://${path.resolve(site)}/index.html`);
    const hasTree = await page.evaluate(() => document.getElementById("watch-tree") !== null);
    await page.waitForFunction((wanted) => wanted.every((name) => name in window.firstMatches),
        hasTree ? ["picture", "tree"] : ["picture"], { timeout: 60000 });
    const times = await page.evaluate(() => window.firstMatches);
    await context.close();
    return { picture: times.picture, tree: hasTree ? times.tree : null };
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

(async () => {
    const browser = await chromium.launch({ executablePath, args: ["--disable-gpu", "--no-first-run"] });
    const times = { before: [], after: [] };
    for (let run = 0; run < runs; ++run) {
        times.before.push(await once(browser, before));
        times.after.push(await once(browser, after));
    }
    await browser.close();
    const picture = (which) => median(times[which].map((time) => time.picture));
    const tree = median(times.after.map((time) => time.tree));
    console.log(`first picture, before: ${picture("before").toFixed(0)} ms (median of ${runs})`);
    console.log(`first picture, after:  ${picture("after").toFixed(0)} ms, ` +
        `${(picture("after") / picture("before")).toFixed(2)} times before (goal: at most 1.25)`);
    console.log(`search's tree drawn, after: ${tree.toFixed(0)} ms, ` +
        `${(tree / picture("after")).toFixed(2)} times its first picture (goal: at most 1.5)`);
})();

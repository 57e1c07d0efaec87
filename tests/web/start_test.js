// The page's start-up, driven in Debian's Chromium on a clock the test holds
// still and moves on itself (Playwright's page.clock), so that what runs
// before what is shown by the order of the page's own frames and tasks,
// never by how long a run takes: the game's start as the markup holds it,
// the very picture the game draws, and the game playable as the page first
// opens, before any frame is run, with nothing else started and the page's
// other scripts not even loaded; then the step-through, and the search view
// only after it. The table of fewest crossings is there and complete from
// the first, in the markup, and the game takes each puzzle's figure from it;
// the page never works it out again, at once or in tasks of its own.
//
// node start_test.js <check> <chromium> <site folder> <expected-sweep program>
"use strict";

const fs = require("fs");
const path = require("path");
const { runNamedCheck, expect } = require("./browser");

const [which, chromium, site] = process.argv.slice(2);
const siteUrl = `file://${site}/index.html`;
// One frame of the held clock, which runs the page's requestAnimationFrame
// callbacks due in it and the timeouts they set.
const FRAME = 17;

// What has started on the page, read from what each part makes first, and
// whether the page's scripts after the game's are there.
const started = (page) => page.evaluate(() => ({
    playable: document.getElementById("row").getAttribute("aria-disabled") === "false",
    lesson: !document.getElementById("solutions-line").hidden,
    later: typeof river_reader !== "undefined",
    complete: document.querySelectorAll("#fewest-table td").length === 40 &&
        [...document.querySelectorAll("#fewest-table td")].every((cell) => cell.textContent !== "") &&
        !document.getElementById("fewest").hidden,
    watch: document.getElementById("watch-tree").children.length > 0 || document.getElementById("watch-code").textContent !== "",
}));

// The page opened on a clock held still from its first moment, `before`
// run ahead of its scripts; what it writes to its console, and any error,
// fail the check.
async function heldVisit(browser, body, before = null) {
    const context = await browser.newContext({ viewport: { width: 360, height: 800 } });
    try {
        const page = await context.newPage();
        if (before) {
            await page.addInitScript(before);
        }
        page.setDefaultTimeout(10000);
        const problems = [];
        page.on("console", (message) => problems.push(`console ${message.type()}: ${message.text()}`));
        page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
        await page.clock.install();
        await page.clock.pauseAt(Date.now() + 1000);
        await page.goto(siteUrl);
        await body(page);
        expect(problems.length === 0, problems.join("\n"));
    } finally {
        await context.close();
    }
}

// Moves the held clock on a frame at a time until `wanted` holds of what
// has started, at most `frames` frames.
async function framesUntil(page, wanted, frames = 30) {
    for (let frame = 0; frame < frames; ++frame) {
        if (wanted(await started(page))) {
            return;
        }
        await page.clock.runFor(FRAME);
    }
    throw new Error(`not started within ${frames} frames: ${JSON.stringify(await started(page))}`);
}

// Ahead of the page's scripts: every module the page starts counts, in
// window.shortest_asked, the puzzles whose fewest crossings it is asked for,
// and window.shortest_counted says it was counted. river-crossing.js
// declares its factory with var, which sets the window's property, so that
// it is wrapped as it is declared.
const countShortestAsked = () => {
    window.shortest_asked = 0;
    let factory;
    window.shortest_counted = false;
    const counted = (library) => {
        window.shortest_counted = true;
        const asked = library._river_crossing_shortest;
        library._river_crossing_shortest = (...puzzle) => {
            window.shortest_asked += 1;
            return asked(...puzzle);
        };
        return library;
    };
    Object.defineProperty(window, "river_crossing", { configurable: true, get: () => factory,
        set: (made) => {
            factory = (options) => {
                const library = made(options);
                return library._river_crossing_shortest ? counted(library) : Promise.resolve(library).then(counted);
            };
        } });
};

// Waits, without moving the clock, for what the page does by itself: the
// page's other scripts loaded, and the program run once they are.
const untilRun = (page) => page.waitForFunction(() => document.getElementById("output").textContent !== "", null,
    { polling: 20 });

const checks = {
    "game-first": (browser) => [
        ["the markup's start is the game's own picture; the game is playable as the page opens, before any frame, with " +
            "nothing else started",
            () => heldVisit(browser, async (page) => {
                const first = await started(page);
                expect(first.playable && !first.lesson && !first.later && !first.watch,
                    `as the page opens, before any frame: ${JSON.stringify(first)}`);
                // The picture as the markup holds it, read as the browser
                // reads markup: the game has drawn its start as it holds it,
                // then plays, and draws its start again the same.
                const markup = await page.evaluate((html) => new DOMParser().parseFromString(html, "text/html")
                    .getElementById("play-picture").innerHTML, fs.readFileSync(path.join(site, "index.html"), "utf8"));
                expect(/^<svg/.test(markup), "the markup shows no picture of the game");
                const drawn = await page.evaluate(() => document.getElementById("play-picture").innerHTML);
                expect(drawn === markup, "the game draws its start otherwise than the markup holds it");
                await page.getByRole("button", { name: "Add a cannibal from the left bank to the boat" }).click();
                const boarded = await page.locator("#play-sentence").textContent();
                expect(/^A cannibal boards the boat\./.test(boarded), `boarding says ${JSON.stringify(boarded)}`);
                await page.getByRole("button", { name: "Start over" }).click();
                const again = await page.evaluate(() => document.getElementById("play-picture").innerHTML);
                expect(again === markup, "the game draws its start otherwise than the markup holds it");
                // Then, a frame later, the rest loads and begins, the search
                // view after the step-through.
                const now = await started(page);
                expect(!now.later && !now.lesson, `before a frame has been drawn, more has started: ${JSON.stringify(now)}`);
                await page.clock.runFor(FRAME);
                await untilRun(page);
                await framesUntil(page, (then) => then.lesson);
                expect(!(await started(page)).watch, "the search view has started with the step-through");
                await framesUntil(page, (then) => then.watch);
            })],
    ],
    table: (browser) => [
        ["the table is complete as the page opens, the search view not started, and the game takes its figures from it",
            () => heldVisit(browser, async (page) => {
                const first = await started(page);
                expect(first.complete && !first.watch, `as the page opens: ${JSON.stringify(first)}`);
                // Four of each with a boat of two cannot be done, as the
                // table says; were it to say so of three of each with a boat
                // of three, which can, the game would say so of that one.
                const lists = { each: page.getByLabel("Missionaries, and as many cannibals", { exact: true }),
                    boat: page.getByLabel("The boat holds", { exact: true }) };
                const none = page.getByText("No number of crossings brings everyone across");
                await lists.each.selectOption("4");
                expect(await none.isVisible(), "the game does not say four of each with a boat of two cannot be done");
                await lists.boat.selectOption("3");
                expect(!(await none.isVisible()), "the game says four of each with a boat of three cannot be done");
                await page.evaluate(() => { document.getElementById("fewest-3-3").dataset.fewest = "none"; });
                await lists.each.selectOption("3");
                expect(await none.isVisible(), "the game does not take the figure of three of each, a boat of three, from the table");
                expect(!(await started(page)).watch, "the search view has started");
            })],
        ["the table stays as the markup holds it through the whole start-up, the search view's included, the page " +
            "asking its module for no puzzle's fewest crossings, neither at once nor in tasks later",
        () => heldVisit(browser, async (page) => {
            // The table as it is, but for the mark of the puzzle chosen,
            // which the markup does not hold.
            const table = async () => (await page.locator("#fewest-table").evaluate((shown) => shown.outerHTML))
                .replace(' aria-current="true"', "");
            const markup = await page.evaluate((html) => new DOMParser().parseFromString(html, "text/html")
                .getElementById("fewest-table").outerHTML, fs.readFileSync(path.join(site, "index.html"), "utf8"));
            expect(await table() === markup, "the table is not as the markup holds it as the page opens");
            await page.clock.runFor(FRAME);
            await untilRun(page);
            await framesUntil(page, (then) => then.watch);
            // Long enough for a chain of a task a puzzle, each timeout
            // clamped to 4 ms, to have run through every puzzle.
            await page.clock.runFor(40 * 4 * 2);
            expect(await page.evaluate(() => window.shortest_counted), "the page's module was not counted as it started");
            const asked = await page.evaluate(() => window.shortest_asked);
            expect(asked === 0, `the page asked its module for ${asked} puzzles' fewest crossings`);
            expect(await table() === markup, "the table is not as the markup holds it once the page has started");
        }, countShortestAsked)],
    ],
};

runNamedCheck(checks, which, chromium, () => {});

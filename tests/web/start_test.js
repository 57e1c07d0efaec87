// The page's start-up, driven in Debian's Chromium on a clock the test holds
// still and moves on itself (Playwright's page.clock), so that what runs
// before what is shown by the order of the page's own frames and tasks,
// never by how long a run takes: the game's start as the markup holds it,
// the very picture the game draws; the game playable before the step-through,
// the table or the search view has started; the table filled a puzzle a
// task, with nothing else started in between, and the search view only
// after it.
//
// node start_test.js <check> <chromium> <site folder> <expected-sweep program>
"use strict";

const { runNamedCheck, expect } = require("./browser");

const [which, chromium, site] = process.argv.slice(2);
const siteUrl = `file://${site}/index.html`;
// One frame of the held clock, which runs the page's requestAnimationFrame
// callbacks due in it and the timeouts they set.
const FRAME = 17;

// What has started on the page, read from what each part makes first.
const started = (page) => page.evaluate(() => ({
    playable: document.getElementById("row").getAttribute("aria-disabled") === "false",
    lesson: !document.getElementById("solutions-line").hidden,
    table: !document.getElementById("fewest").hidden,
    filled: [...document.querySelectorAll("#fewest-table td")].filter((cell) => cell.textContent !== "").length,
    complete: document.querySelectorAll("#fewest-table td").length === 40 &&
        !document.getElementById("fewest-table").hasAttribute("aria-busy"),
    watch: document.getElementById("watch-tree").children.length > 0 || document.getElementById("watch-code").textContent !== "",
}));

// The page opened on a clock held still from its first moment; what it
// writes to its console, and any error, fail the check.
async function heldVisit(browser, body) {
    const context = await browser.newContext({ viewport: { width: 360, height: 800 } });
    try {
        const page = await context.newPage();
        page.setDefaultTimeout(10000);
        const problems = [];
        page.on("console", (message) => problems.push(`console ${message.type()}: ${message.text()}`));
        page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
        await page.clock.install();
        await page.clock.pauseAt(Date.now() + 1000);
        // The table's cells filled by each task that fills any: a mutation
        // observer is told once a task is done, of everything it changed.
        await page.addInitScript(() => {
            window.filled_by_task = [];
            new MutationObserver((changes) => {
                const cells = new Set(changes.map((change) => change.target.closest?.("#fewest-table td"))
                    .filter((cell) => cell && cell.textContent !== ""));
                if (cells.size > 0) {
                    window.filled_by_task.push(cells.size);
                }
            }).observe(document, { childList: true, subtree: true });
        });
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

// Waits, without moving the clock, for what the page does by itself: its
// module's starts and the tasks it queues by messages.
const untilStarted = (page, wanted) => page.waitForFunction(wanted, null, { polling: 20 });

// One frame, in which the page starts its module; then, without moving the
// clock again, the game playable.
async function playable(page) {
    await page.clock.runFor(FRAME);
    await untilStarted(page, () => document.getElementById("row").getAttribute("aria-disabled") === "false");
}

const checks = {
    "game-first": (browser) => [
        ["the markup's start is the game's own picture; the game is playable before anything else has started",
            () => heldVisit(browser, async (page) => {
                // The picture as the browser parsed it from the markup.
                const markup = await page.evaluate(() => document.getElementById("play-picture").innerHTML);
                expect(/^<svg/.test(markup), "before any frame the markup shows no picture of the game");
                expect(!(await started(page)).playable, "the game is playable before its module has started");
                await playable(page);
                const now = await started(page);
                expect(now.playable && !now.lesson && !now.table && !now.watch,
                    `once the game is playable, more has started: ${JSON.stringify(now)}`);
                // The game plays, and its start drawn again is the markup's.
                await page.getByRole("button", { name: "Add a cannibal from the left bank to the boat" }).click();
                const boarded = await page.locator("#play-sentence").textContent();
                expect(/^A cannibal boards the boat\./.test(boarded), `boarding says ${JSON.stringify(boarded)}`);
                await page.getByRole("button", { name: "Start over" }).click();
                const again = await page.evaluate(() => document.getElementById("play-picture").innerHTML);
                expect(again === markup, "the game draws its start otherwise than the markup holds it");
                // Then, a frame later, the rest begins, the search view last.
                await framesUntil(page, (then) => then.lesson && then.table);
                await untilStarted(page, () => !document.getElementById("fewest-table").hasAttribute("aria-busy"));
                await framesUntil(page, (then) => then.watch);
            })],
    ],
    table: (browser) => [
        ["the table is filled a puzzle a task, with the search view not started, which starts after it",
            () => heldVisit(browser, async (page) => {
                await playable(page);
                await framesUntil(page, (now) => now.table);
                // The table's tasks are queued by messages, which the held
                // clock does not hold: it fills by itself.
                await untilStarted(page, () => !document.getElementById("fewest-table").hasAttribute("aria-busy"));
                const now = await started(page);
                expect(now.complete && now.filled === 40, `the table is not complete: ${JSON.stringify(now)}`);
                expect(!now.watch, "the search view started before the table was complete");
                const tasks = await page.evaluate(() => window.filled_by_task);
                expect(tasks.length === 40 && tasks.every((cells) => cells === 1),
                    `the table's cells were filled, task by task, ${JSON.stringify(tasks)}, not one a task`);
                await framesUntil(page, (then) => then.watch);
            })],
    ],
};

runNamedCheck(checks, which, chromium, () => {});

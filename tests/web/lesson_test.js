// The web page as a lesson, driven in Debian's Chromium as a pupil would use
// it: the step-through view's picture, sentence and controls, what it makes
// of output it did not expect, how it fits each screen, and axe-core's
// accessibility rules.
//
// node lesson_test.js <check> <chromium> <site folder> <expected-sweep program>
"use strict";

const childProcess = require("child_process");
const zlib = require("zlib");
const { visit, stubSite, heldSite, siteWithout, runNamedCheck, readPicture, withVisit, expectNoViolations, expect } = require("./browser");
const { readDiagrams, expectedSentence } = require("./diagrams");
const { expectDrawnWell } = require("./drawn");

const [which, chromium, site, expectedProgram] = process.argv.slice(2);
const sweepText = childProcess.execFileSync(process.execPath, [expectedProgram], { encoding: "latin1" });
const siteUrl = `file://${site}/index.html`;
// The page opens on the puzzle; a link with this fragment opens it on the
// solutions, as a teacher would send it.
const solutionsUrl = `${siteUrl}#solutions`;

function same(a, b) {
    return JSON.stringify(a) === JSON.stringify(b);
}

// Holds the view to state k of a solution as the tests read it from the text.
async function expectState(page, solution, k) {
    const state = solution.states[k];
    const where = `${solution.name}, state ${k}`;
    const shown = await readPicture(page);
    expect(same(shown.left, state.left) && same(shown.right, state.right) && shown.elsewhere === 0,
        `${where}: the picture shows ${JSON.stringify(shown)}, the text ${JSON.stringify(state)}`);
    expect(shown.boat === state.boat, `${where}: the boat is drawn at the ${shown.boat} bank`);
    expect(Object.keys(shown.shapes).length === new Set(Object.values(shown.shapes)).size,
        `${where}: missionaries and cannibals are drawn with the same shape`);
    await expectDrawnWell(page, "#picture", where);
    const sentence = expectedSentence(solution.states, k);
    const live = await page.locator("[aria-live=polite]").allInnerTexts();
    expect(live.includes(sentence), `${where}: no polite live region says ${JSON.stringify(sentence)}: ${JSON.stringify(live)}`);
    // The picture is named for what it is; the sentence, said once, says what it shows.
    const name = k === 0 ? "Picture of the start" : `Picture after crossing ${k}`;
    expect(await page.locator("#picture").and(page.getByRole("img", { name, exact: true })).count() === 1,
        `${where}: the picture is not named ${JSON.stringify(name)}`);
    const position = `Crossing ${k} of ${solution.crossings}`;
    expect(await page.getByText(position, { exact: true }).isVisible(), `${where}: "${position}" is not shown`);
    expect((await page.locator("#rows").innerText()).split("\n").includes(state.line),
        `${where}: the program's own line is not shown beside the picture`);
}

function buttons(page) {
    return {
        previous: page.getByRole("button", { name: /^Previous crossing$/ }),
        next: page.getByRole("button", { name: /^Next crossing$/ }),
    };
}

function chooser(page) {
    return page.getByLabel("Solution", { exact: true });
}

async function focusedName(page) {
    return page.evaluate(() => document.activeElement.getAttribute("aria-label") || document.activeElement.textContent);
}

async function focusedId(page) {
    return page.evaluate(() => document.activeElement && document.activeElement.id);
}

// Walks every state of every solution, alternating the Next button and the
// right-arrow key, and checks each state as it comes.
async function walkEverySolution(page, solutions) {
    const options = await chooser(page).locator("option").allInnerTexts();
    const names = solutions.map((solution) => `${solution.name}: ${solution.crossings} crossings`);
    expect(same(options, names), `the solutions offered are ${JSON.stringify(options)}, not ${JSON.stringify(names)}`);
    const { next } = buttons(page);
    for (let s = 0; s < solutions.length; ++s) {
        await chooser(page).selectOption({ index: s });
        for (let k = 0; k <= solutions[s].crossings; ++k) {
            await expectState(page, solutions[s], k);
            if (k === solutions[s].crossings) {
                break;
            }
            if (k % 2 === 0) {
                await next.click();
            } else {
                await page.keyboard.press("ArrowRight");
            }
        }
        // Past the end, either way, nothing moves.
        await next.focus();
        await page.keyboard.press("Enter");
        await page.keyboard.press("ArrowRight");
        await expectState(page, solutions[s], solutions[s].crossings);
    }
}

// The other controls, and the ends, where a button is disabled but keeps
// the keyboard focus.
async function checkEnds(page, solution) {
    const { previous, next } = buttons(page);
    const last = solution.crossings;
    await expectState(page, solution, 0);
    expect(await page.getByRole("button", { name: /^Previous crossing$/, disabled: true }).count() === 1,
        "Previous is not disabled at the start");
    await previous.focus();
    await page.keyboard.press("Enter");
    await page.keyboard.press("ArrowLeft");
    await expectState(page, solution, 0);
    expect(await focusedId(page) === "previous", "Previous lost the focus at the start");
    await page.keyboard.press("End");
    await expectState(page, solution, last);
    expect(await page.getByRole("button", { name: /^Next crossing$/, disabled: true }).count() === 1,
        "Next is not disabled at the end");
    expect(await page.getByRole("button", { name: /^Previous crossing$/, disabled: false }).count() === 1,
        "Previous is still disabled at the end");
    await page.keyboard.press("ArrowLeft");
    await expectState(page, solution, last - 1);
    await previous.click();
    await expectState(page, solution, last - 2);
    await page.keyboard.press("Home");
    await expectState(page, solution, 0);
    await next.click();
    await page.keyboard.press("End");
    expect(await focusedId(page) === "next", "Next lost the focus at the end");
    await page.keyboard.press("Enter");
    await expectState(page, solution, last);
}

// A page that could not read what the program printed shows no picture, says
// which line it could not read, and shows the text as printed.
async function expectUnread(page, text, lineNumber) {
    const status = await page.getByRole("status").innerText();
    const line = text.split("\n")[lineNumber - 1];
    expect(status.includes(`line ${lineNumber} `) && status.includes(JSON.stringify(line)),
        `the message does not name line ${lineNumber}, ${JSON.stringify(line)}: ${JSON.stringify(status)}`);
    expect(await page.getByRole("img").count() === 0, "a picture is shown");
    expect(!(await page.getByRole("button", { name: /^Next crossing$/ }).isVisible()), "the step-through controls are shown");
    expect(await page.locator("#output").innerText() === text, "the output is not shown as printed");
}

async function withStub(browser, text, status, body, fragment = "") {
    const stub = stubSite(site, text, status);
    try {
        await withVisit(browser, stub.url + fragment, {}, body);
    } finally {
        stub.remove();
    }
}

// What a screen reader is given: the accessibility tree Chromium exposes
// under `locator`, as Playwright writes it out, and how often `words` occur
// in it.
async function readAloud(locator, words) {
    const tree = await locator.ariaSnapshot();
    return { tree, times: tree.split(words).length - 1 };
}

// Each state of a solution is said once in the step-through, its picture
// named for what it is, and nothing on the page is read as plus signs.
async function expectReadOnce(page, solution) {
    for (let k = 0; k <= solution.crossings; ++k) {
        const sentence = expectedSentence(solution.states, k);
        const { tree, times } = await readAloud(page.locator("#lesson"), sentence);
        const where = `${solution.name}, state ${k}`;
        expect(times === 1, `${where}: the sentence is read ${times} times:\n${tree}`);
        const name = k === 0 ? "Picture of the start" : `Picture after crossing ${k}`;
        expect(tree.includes(`- img "${name}"`), `${where}: the picture is not named ${JSON.stringify(name)}:\n${tree}`);
        const whole = await page.locator("body").ariaSnapshot();
        expect(!/\+\+/.test(whole), `${where}: a run of plus signs is read out:\n${whole}`);
        if (k < solution.crossings) {
            await buttons(page).next.click();
        }
    }
}

// In print, nothing but the worksheet is shown, and its title at its head.
async function expectPrintedAlone(page, sheet, heading) {
    const printed = await page.evaluate(() => document.body.innerText.trim());
    const own = await page.locator(sheet).innerText();
    expect(printed === own.trim(), `more than ${sheet} is printed: ${JSON.stringify(printed.slice(0, 300))}`);
    expect(own.startsWith(heading), `${sheet} does not start with its title: ${JSON.stringify(own.slice(0, 80))}`);
}

// The pages Chromium prints, read from its own PDF: for each page, the first
// two runs of glyphs it draws, which are the start of the title on a page
// that has it at its head.
async function printedPages(page, format) {
    const pdf = (await page.pdf({ format })).toString("latin1");
    const objects = new Map([...pdf.matchAll(/(\d+) 0 obj\b/g)].map((found) => [found[1], found.index]));
    const object = (number) => pdf.slice(objects.get(number), pdf.indexOf("endobj", objects.get(number)));
    return [...pdf.matchAll(/(\d+) 0 obj\s*<<\s*\/Type \/Page(?![a-zA-Z])/g)].map((found) => {
        const contents = object(/\/Contents (\d+) 0 R/.exec(object(found[1]))[1]);
        const stream = contents.slice(contents.indexOf("stream") + 6, contents.lastIndexOf("endstream")).replace(/^\r?\n/, "");
        const drawn = zlib.inflateSync(Buffer.from(stream, "latin1")).toString("latin1");
        return [...drawn.matchAll(/<([0-9A-Fa-f]+)> Tj/g)].slice(0, 2).map((run) => run[1]).join(" ");
    });
}

// The page each row of a worksheet is printed on: how many pages the sheet
// takes with its first rows alone, one more row each time. A row is never
// split, and a break falls the same whatever follows.
async function pagesOfRows(page, sheet, format) {
    const rows = page.locator(`${sheet} tbody tr`);
    const pages = [];
    for (let j = 1; j <= await rows.count(); ++j) {
        await rows.evaluateAll((all, shown) => all.forEach((row, i) => { row.style.display = i < shown ? "" : "none"; }), j);
        pages.push((await printedPages(page, format)).length);
    }
    await rows.evaluateAll((all) => all.forEach((row) => { row.style.display = ""; }));
    return pages;
}

async function boxOf(locator) {
    await locator.waitFor();
    return locator.boundingBox();
}

function lineStarting(text, prefix) {
    return text.split("\n").findIndex((line) => line.startsWith(prefix)) + 1;
}

// ---- Playing the puzzle ------------------------------------------------------

const KIND_NAMES = { m: "missionary", c: "cannibal" };
const NO_ONE = { m: 0, c: 0 };

function playControls(page) {
    return {
        add: (side, kind) => page.getByRole("button", { name: `Add a ${KIND_NAMES[kind]} from the ${side} bank to the boat` }),
        takeOut: (kind) => page.getByRole("button", { name: `Take a ${KIND_NAMES[kind]} out of the boat` }),
        row: page.getByRole("button", { name: /^Row/ }),
        undo: page.getByRole("button", { name: "Undo", exact: true }),
        startOver: page.getByRole("button", { name: "Start over", exact: true }),
        show: page.getByRole("button", { name: "Show the solutions", exact: true }),
    };
}

// The page opens on the puzzle, with the solutions out of sight.
async function openPlay(page) {
    expect(await page.getByRole("heading", { name: "Try it yourself" }).isVisible(), "the puzzle is not in sight");
    for (const [what, hidden] of [["the program's output", page.locator("#output")],
        ["the step-through view", page.getByRole("heading", { name: "Step through a solution" })]]) {
        expect(!(await hidden.isVisible()), `${what} is in sight in play mode`);
    }
}

// Whether the top of `locator` lies within the window.
async function inView(page, locator) {
    const box = await locator.boundingBox();
    const height = page.viewportSize().height;
    return box !== null && box.y >= -1 && box.y < height;
}

// Presses a control by a click or, with `byKey`, from the keyboard, and
// checks that the keyboard focus stays on it.
async function press(page, control, byKey) {
    if (byKey) {
        await control.focus();
        await page.keyboard.press(byKey);
        const kept = await control.evaluate((element) => element === document.activeElement);
        const focused = await focusedName(page);
        expect(kept || focused === "Show the program's solutions",
            `after ${await control.getAttribute("aria-label") || await control.innerText()} the focus moved to ${focused}`);
    } else {
        await control.click();
    }
}

// What a pupil sees and hears of the game now: the picture, as read from its
// geometry, the count of crossings, and the polite live regions.
async function playSnapshot(page) {
    return {
        picture: await readPicture(page, "#play-picture"),
        count: await page.getByText(/^Crossings made: \d+$/).innerText(),
    };
}

async function liveSays(page, words) {
    const live = await page.locator("[aria-live=polite]").allInnerTexts();
    expect(live.some((text) => text.includes(words)), `no polite live region says ${JSON.stringify(words)}: ${JSON.stringify(live)}`);
    expect(await page.getByText(words).first().isVisible(), `${JSON.stringify(words)} is not on screen`);
}

// Plays a solution the program printed, crossing by crossing, with the
// controls alone: odd crossings by clicks, even ones from the keyboard.
async function playSolution(page, solution) {
    const controls = playControls(page);
    await press(page, controls.startOver, null);
    for (let k = 1; k <= solution.crossings; ++k) {
        const before = solution.states[k - 1];
        const after = solution.states[k];
        const from = before.boat;
        const key = k % 2 === 0 ? (k % 4 === 0 ? "Enter" : " ") : null;
        const where = `playing ${solution.name}, crossing ${k}`;
        for (const kind of ["m", "c"]) {
            for (let n = before[from][kind] - after[from][kind]; n > 0; --n) {
                await press(page, controls.add(from, kind), key);
            }
        }
        await expectDrawnWell(page, "#play-picture", `${where}, the boat loaded`);
        await press(page, controls.row, key);
        await expectDrawnWell(page, "#play-picture", where);
        const shown = await readPicture(page, "#play-picture");
        expect(same(shown.left, after.left) && same(shown.right, after.right) && shown.elsewhere === 0 &&
            shown.boat === after.boat, `${where}: the picture shows ${JSON.stringify(shown)}`);
        const sentence = expectedSentence(solution.states, k);
        await liveSays(page, sentence);
        expect(await page.locator("#play-picture").and(page.getByRole("img", { name: "Picture of the game", exact: true })).count() === 1,
            `${where}: the game's picture is misnamed`);
        expect((await playSnapshot(page)).count === `Crossings made: ${k}`, `${where}: the count is wrong`);
    }
}

async function playMoves(page, moves) {
    const controls = playControls(page);
    for (const move of moves) {
        const [what, side, kind] = move.split(" ");
        const control = what === "add" ? controls.add(side, kind) : what === "out" ? controls.takeOut(side) : controls[what];
        await press(page, control, null);
    }
}

// The moves that play crossings `from` to `to` of a solution: those who
// leave the boat's bank, then the row.
function solutionMoves(solution, from = 1, to = solution.crossings) {
    const moves = [];
    for (let k = from; k <= to; ++k) {
        const before = solution.states[k - 1];
        const after = solution.states[k];
        for (const kind of ["m", "c"]) {
            for (let n = before[before.boat][kind] - after[before.boat][kind]; n > 0; --n) {
                moves.push(`add ${before.boat} ${kind}`);
            }
        }
        moves.push("row");
    }
    return moves;
}

// What a page's text is drawn at: the computed size of every piece of text
// in sight; in a picture, whose letters shrink with it, that size in the
// picture's units times the scale the picture is drawn at.
function textSizes(page) {
    return page.evaluate(() => {
        const sizes = [];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const parent = node.parentElement;
            if (node.textContent.trim() === "" || !parent.checkVisibility() || parent.getClientRects().length === 0) {
                continue;
            }
            const fontSize = parseFloat(getComputedStyle(parent).fontSize);
            const inPicture = parent.closest("svg") !== null;
            // A picture is scaled alike both ways (its aspect kept), so the
            // length of the matrix's first column is the scale of its letters,
            // turned or not.
            const matrix = inPicture ? parent.getScreenCTM() : null;
            const size = inPicture ? fontSize * Math.hypot(matrix.a, matrix.b) : fontSize;
            sizes.push({ id: inPicture ? `svg in #${parent.closest("svg").parentElement.id}` : parent.id || parent.tagName,
                size, text: node.textContent.trim().slice(0, 30) });
        }
        return sizes;
    });
}

// What tells a control's look apart: the properties that change how it is
// painted, with the pointer away from it.
async function looks(page, control) {
    await page.mouse.move(0, 0);
    return control.evaluate((element) => {
        const style = getComputedStyle(element);
        return ["color", "backgroundColor", "opacity", "borderTopColor", "filter", "textDecorationLine"]
            .map((property) => `${property}: ${style[property]}`).join("; ");
    });
}

const sweep = readDiagrams(sweepText);

const checks = {
    steps: (browser) => [
        ["every state of every solution, by the Next button and the right-arrow key",
            () => withVisit(browser, solutionsUrl, {}, (page) => walkEverySolution(page, sweep))],
        ["Previous, the left-arrow key, Home and End, and the disabled ends",
            () => withVisit(browser, solutionsUrl, {}, (page) => checkEnds(page, sweep[0]))],
        ...[["opened by a link to them", solutionsUrl, null],
            ["opened by their control", siteUrl, (page) => page.getByRole("button", { name: "Show the solutions" }).click()]]
            .map(([how, url, open]) => [`the keys step the view wherever the focus is in it, ${how}`,
                () => withVisit(browser, url, {}, async (page) => {
                    const first = sweep[0];
                    if (open) {
                        await open(page);
                    }
                    // Straight away, with nothing clicked.
                    await page.keyboard.press("ArrowRight");
                    await expectState(page, first, 1);
                    await page.keyboard.press("End");
                    await expectState(page, first, first.crossings);
                    // After a click on what is not a control.
                    for (const [what, target] of [["the picture", page.locator("#picture")],
                        ["the sentence", page.locator("#sentence")], ["the legend", page.locator(".legend")]]) {
                        await page.keyboard.press("Home");
                        await target.click();
                        await page.keyboard.press("ArrowRight");
                        const position = await page.locator("#position").innerText();
                        expect(position === `Crossing 1 of ${first.crossings}`,
                            `after a click on ${what} and the right arrow, the view is at ${JSON.stringify(position)}`);
                    }
                    // In the solution list the left and right arrows, Home and
                    // End step the view; up and down choose a solution.
                    await chooser(page).focus();
                    await page.keyboard.press("ArrowRight");
                    await expectState(page, first, 2);
                    expect(await chooser(page).inputValue() === "0", "the right arrow changed the solution");
                    await page.keyboard.press("ArrowDown");
                    await expectState(page, sweep[1], 0);
                    await page.keyboard.press("End");
                    await expectState(page, sweep[1], sweep[1].crossings);
                    await page.keyboard.press("ArrowLeft");
                    await expectState(page, sweep[1], sweep[1].crossings - 1);
                    await page.keyboard.press("Home");
                    await expectState(page, sweep[1], 0);
                    expect(await chooser(page).inputValue() === "1", "Home or End changed the solution");
                    expect(await focusedId(page) === "solution", "the solution list lost the focus");
                    const legend = await page.locator(".legend").innerText();
                    expect(/in the solution list, ↑ and ↓ choose a solution/.test(legend),
                        `the legend does not say how the solution list's keys differ: ${JSON.stringify(legend)}`);
                })]),
        ["where the solutions differ, worked out from the states",
            () => withVisit(browser, solutionsUrl, {}, async (page) => {
                const shown = await page.locator("#differences li").allInnerTexts();
                const expected = ["Crossings 1 and 2: the same in (01) and (02) only.",
                    "Crossings 3 to 9: the same in every solution.",
                    "Crossings 10 and 11: the same in (01) and (03) only."];
                expect(same(shown, expected), `the differences shown are ${JSON.stringify(shown)}`);
                await chooser(page).selectOption({ index: 3 });
                const fourth = await page.locator("#differences li").allInnerTexts();
                expect(fourth[2] === "Crossings 10 and 11: the same in (02) and (04) only.",
                    `for (04) the differences shown are ${JSON.stringify(fourth)}`);
            })],
    ],
    "other-start": (browser) => {
        const otherText = childProcess.execFileSync(process.execPath, [expectedProgram, "--other-start"],
            { encoding: "latin1" });
        return [["a program that prints diagrams of two missionaries and two cannibals",
            () => withStub(browser, otherText, 0, (page) => walkEverySolution(page, readDiagrams(otherText)), "#solutions")]];
    },
    unreadable: (browser) => {
        const third = lineStarting(sweepText, "aaa CC   [02>>>>");
        const cases = [
            ["a state row with a space too many", third,
                (lines) => { lines[third - 1] = lines[third - 1].replace("CC   [", "CC    ["); }],
            ["a header without its space", lineStarting(sweepText, "(02)"),
                (lines) => { lines[lineStarting(sweepText, "(02)") - 1] = "(02) tamam harekathay momken: 11"; }],
            ["a crossing that carries nobody", third,
                (lines) => { lines[third - 1] = "aaa C    [02>>>>                   CC "; }],
            ["a river line one space short", third + 1,
                (lines) => { lines[third] = lines[third].slice(1); }],
            ["output that stops inside a solution", 101,
                (lines) => { lines.splice(100, lines.length - 101); }],
        ];
        return cases.map(([name, lineNumber, spoil]) => [name, () => {
            const lines = sweepText.split("\n");
            spoil(lines);
            const text = lines.join("\n");
            return withStub(browser, text, 0, (page) => expectUnread(page, text, lineNumber));
        }]);
    },
    robust: (browser) => [
        ["a program that ends with status 1", () => withStub(browser, sweepText, 1, async (page) => {
            const status = await page.getByRole("status").innerText();
            expect(/exit status 1\b/.test(status), `the message is ${JSON.stringify(status)}`);
            expect(await page.getByRole("img").count() === 0, "a picture is shown");
            expect(await page.locator("#output").innerText() === sweepText, "the output is not shown as printed");
        })],
        ["a page whose program is missing", async () => {
            const stub = stubSite(site, null);
            const shown = await visit(browser, stub.url);
            try {
                // Seen in the window, in full, and read out as the status.
                const words = "The program, river-crossing.js, could not be loaded. Keep it in the same folder as this page. " +
                    "The picture of the start and the introduction stand; the game and the searches cannot start without the program.";
                const status = shown.page.getByRole("status");
                const said = await status.innerText();
                expect(said === words, `the message is ${JSON.stringify(said)}, not ${JSON.stringify(words)}`);
                expect(await status.isVisible() && await inView(shown.page, status), "the message is out of sight");
                const { tree, times } = await readAloud(shown.page.locator("body"), words);
                expect(times === 1 && tree.includes(`- status: ${words}`), `the message is not read once as the status:\n${tree}`);
                // The browser reports the missing file, and nothing else.
                const others = shown.problems.filter((problem) => !/^console error: Failed to load resource/.test(problem));
                expect(others.length === 0, others.join("\n"));
            } finally {
                await shown.close();
                stub.remove();
            }
        }],
        ["a browser without JavaScript", () => withVisit(browser, siteUrl, { javaScriptEnabled: false }, async (page) => {
            const said = await page.locator("main").innerText();
            expect(/JavaScript, which is turned off/.test(said), "no message says the page needs JavaScript");
            expect(!/running/.test(said), "the page says the program is running");
            // One paragraph, its lines broken where the window ends.
            const notice = "This page runs the program with JavaScript, which is turned off or not available in this browser. " +
                "Turn it on to try the puzzle and see the solutions, or run the program itself from a console.";
            const shown = await page.getByText(/^This page runs the program with JavaScript/).innerText();
            expect(shown === notice, `the notice reads ${JSON.stringify(shown)}`);
            // Playwright's snapshot leaves out what is inside <noscript>:
            // Chromium's own tree is read instead.
            const cdp = await page.context().newCDPSession(page);
            const { nodes } = await cdp.send("Accessibility.getFullAXTree");
            const texts = nodes.filter((node) => node.role.value === "StaticText" && /JavaScript, which/.test(node.name.value));
            const parent = texts.length === 1 && nodes.find((node) => node.nodeId === texts[0].parentId);
            expect(texts.length === 1 && texts[0].name.value === notice && parent.role.value === "paragraph",
                `the notice is not read as one paragraph: ${JSON.stringify(texts.map((node) => node.name.value))}`);
        })],
    ],
    screens: (browser) => [
        ["360 by 800, a game won: the way on to the solutions just under the message that points to it, both in the window",
            () => withVisit(browser, siteUrl, { viewport: { width: 360, height: 800 } }, async (page) => {
                await playSolution(page, sweep[0]);
                const result = await page.locator("#play-result").innerText();
                expect(result.includes("Show the program's solutions to compare your way with theirs"), `the end says ${JSON.stringify(result)}`);
                const [message, way] = [await page.locator("#play-result").boundingBox(), await page.locator("#play-to-solutions").boundingBox()];
                expect(await focusedId(page) === "play-to-solutions" && message.y >= 0 && way.y >= message.y + message.height &&
                    way.y - (message.y + message.height) < 48 && way.y + way.height <= 800,
                `the message at ${JSON.stringify(message)} and the way on at ${JSON.stringify(way)}, the focus on ${await focusedId(page)}`);
            })],
        ["1280 by 900: the picture, the controls and the sentence on one screen",
            () => withVisit(browser, solutionsUrl, {}, async (page) => {
                await page.getByRole("heading", { name: "Step through a solution" }).evaluate((h) => h.scrollIntoView());
                const { previous, next } = buttons(page);
                for (const [name, locator] of [["picture", page.locator("#picture")], ["Previous", previous],
                    ["Next", next], ["sentence", page.locator("#sentence")]]) {
                    const box = await boxOf(locator);
                    expect(box.y >= 0 && box.y + box.height <= 900, `the ${name} lies outside the window: ${JSON.stringify(box)}`);
                }
            })],
        ...[[360, 800, 1], [640, 450, 2]].map(([width, height, scale]) => [
            `${width} px wide${scale === 2 ? " (1280 at 200 %)" : ""}: nothing overflows sideways`,
            () => withVisit(browser, solutionsUrl, { viewport: { width, height }, deviceScaleFactor: scale }, async (page) => {
                const widths = await page.evaluate(() => {
                    const scroller = document.getElementById("output").parentElement;
                    return { page: document.documentElement.scrollWidth, text: scroller.scrollWidth,
                        textBox: scroller.clientWidth, reachable: scroller.tabIndex === 0 };
                });
                expect(widths.page <= width, `the page is ${widths.page} px wide`);
                expect(widths.text <= widths.textBox || widths.reachable,
                    `the text block scrolls (${widths.text} in ${widths.textBox}) and cannot be reached by keyboard`);
                expect((await boxOf(page.locator("#picture"))).width <= width, "the picture is wider than the window");
                for (const button of Object.values(buttons(page))) {
                    const box = await boxOf(button);
                    expect(box.height >= 40 && box.x + box.width <= width, `a button is cut or shrunk: ${JSON.stringify(box)}`);
                }
                await walkEverySolution(page, sweep);
            })]),
        ...[["the step-through, solutions shown", solutionsUrl, []], ["the game, someone aboard", siteUrl, ["add left c"]],
            ["the game at its end", siteUrl, null]].map(([what, url, moves]) => [
            `360 px wide, ${what}: no text in sight smaller than 11 px, the program's lines included`,
            () => withVisit(browser, url, { viewport: { width: 360, height: 800 } }, async (page) => {
                await playMoves(page, moves || solutionMoves(sweep[0]));
                const sizes = await textSizes(page);
                const small = sizes.filter(({ size }) => size < 11);
                expect(small.length === 0, `text smaller than 11 px: ${JSON.stringify(small.slice(0, 8))}`);
                const measured = new Set(sizes.map(({ id }) => id));
                const wanted = url === solutionsUrl ? ["output", "rows", "sentence", "previous", "svg in #picture"]
                    : ["play-sentence", "row", "play-count", "svg in #play-picture"];
                const missed = wanted.filter((id) => !measured.has(id));
                expect(missed.length === 0, `not measured, so not in sight: ${JSON.stringify(missed)}`);
            })]),
        // The step-through's pictures at this width are held to how they are
        // drawn by the walk above; the game's here, as it is played.
        ["360 px wide, a game played to the end: each picture drawn legible, its figures in place",
            () => withVisit(browser, siteUrl, { viewport: { width: 360, height: 800 } }, (page) => playSolution(page, sweep[3]))],
        ["a disabled control looks unlike an enabled one: Previous at the start, the game's moves at the end",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                const controls = playControls(page);
                const live = { add: await looks(page, controls.add("left", "m")), row: await looks(page, controls.row) };
                await playMoves(page, solutionMoves(sweep[0]));
                const ended = " (everyone is across: Start over to play again)";
                for (const [what, control, before] of [
                    ["Add a missionary", page.getByRole("button", { name: `Add a missionary from the left bank to the boat${ended}` }), live.add],
                    ["Row", page.getByRole("button", { name: `Row the boat to the left bank${ended}` }), live.row]]) {
                    expect(await control.getAttribute("aria-disabled") === "true", `${what} is not disabled at the end`);
                    const after = await looks(page, control);
                    expect(after !== before, `${what} looks the same disabled as enabled: ${after}`);
                }
                await controls.show.click();
                const { previous, next } = buttons(page);
                expect(await previous.getAttribute("aria-disabled") === "true", "Previous is not disabled at the start");
                const disabled = await looks(page, previous);
                await next.click();
                expect(await previous.getAttribute("aria-disabled") === "false", "Previous is not enabled after Next");
                const enabled = await looks(page, previous);
                expect(disabled !== enabled, `Previous looks the same disabled as enabled: ${enabled}`);
            })],
        ["printing gives the chosen solution as a worksheet", () => withVisit(browser, solutionsUrl, {}, async (page) => {
            await chooser(page).selectOption({ index: 2 });
            await page.emulateMedia({ media: "print" });
            const solution = sweep[2];
            const heading = `Solution ${solution.name}: ${solution.crossings} crossings`;
            expect(await page.getByRole("heading", { name: heading }).isVisible(), `no heading "${heading}" is printed`);
            const sentences = await page.locator("#solution-sheet td p").allInnerTexts();
            const expected = solution.states.map((state, k) => expectedSentence(solution.states, k));
            expect(same(sentences, expected), `the worksheet says ${JSON.stringify(sentences)}`);
            expect(await page.locator("#solution-sheet td svg").count() === expected.length, "a worksheet state has no picture");
            await expectDrawnWell(page, "#solution-sheet", "the printed solution");
            for (const hidden of [buttons(page).next, chooser(page), page.locator("#output")]) {
                expect(!(await hidden.isVisible()), "a control or the text is printed");
            }
            await expectPrintedAlone(page, "#solution-sheet", heading);
        })],
        ...[["before the solutions are shown", []], ["during play", ["add left c", "add left c", "row", "add right c"]],
            ["at the end of a game", null]].map(([when, moves]) => [
            `printing ${when} gives the blank worksheet: the start drawn, a numbered row for each crossing`,
            () => withVisit(browser, siteUrl, {}, async (page) => {
                if (moves) {
                    await playMoves(page, moves);
                } else {
                    await playSolution(page, sweep[0]);
                }
                await page.emulateMedia({ media: "print" });
                await expectPrintedAlone(page, "#blank-sheet", "Try it yourself: get everyone across");
                // Nothing of the game: not its controls, nor its picture or sentence.
                const printedControls = await page.locator("#play button, #play-picture, #play-sentence, #to-solutions")
                    .evaluateAll((all) => all.filter((element) => element.checkVisibility()).map((element) => element.id || element.textContent));
                expect(printedControls.length === 0, `the game's ${JSON.stringify(printedControls)} are printed`);
                const sheet = page.locator("#blank-sheet");
                expect(same(await sheet.locator("thead th").allInnerTexts(), ["Try it yourself: get everyone across",
                    "Crossing", "Who rows (draw or write)", "Who is on each bank after it"]), "the worksheet's headings are wrong");
                const start = await sheet.locator(".start p").first().innerText();
                expect(start === expectedSentence(sweep[0].states, 0), `the worksheet starts with ${JSON.stringify(start)}`);
                expect(await sheet.locator(".start svg").count() === 1, "the start is not drawn");
                await expectDrawnWell(page, "#blank-sheet", `the blank worksheet printed ${when}`);
                // As many rows as the shortest solutions take crossings: 11,
                // the boat going right on odd crossings; nothing filled in.
                const numbers = await sheet.locator(".crossing th").allInnerTexts();
                const wanted = Array.from({ length: 11 }, (_, i) => `${i + 1}\nto the ${i % 2 === 0 ? "right" : "left"} bank`);
                expect(same(numbers, wanted), `the rows are numbered ${JSON.stringify(numbers)}`);
                const blanks = await sheet.locator(".crossing td").allInnerTexts();
                expect(same(blanks, Array(11).fill(["", "Left bank:\nRight bank:"]).flat()),
                    `the rows are not blank: ${JSON.stringify(blanks)}`);
            })]),
        ["the printed pages on A4 and Letter: the title at the top of each, six states of a solution to a page",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                // The rows of each worksheet by the page they fall on, and so
                // which states: two to a row of a solution; the start and
                // five crossings on the blank one's first page.
                const wanted = { "#blank-sheet": [1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2], "#solution-sheet": [1, 1, 1, 2, 2, 2] };
                for (const format of ["A4", "Letter"]) {
                    for (const sheet of ["#blank-sheet", "#solution-sheet"]) {
                        if (sheet === "#solution-sheet") {
                            await page.locator("#to-solutions").click();
                        }
                        const printed = await printedPages(page, format);
                        expect(printed.length > 1 && printed.every((first) => first === printed[0]),
                            `on ${format}, the pages of ${sheet} do not all start alike, with the title: ${JSON.stringify(printed)}`);
                        const pages = await pagesOfRows(page, sheet, format);
                        console.log(`  ${format}, ${sheet}: rows on pages ${JSON.stringify(pages)}`);
                        expect(same(pages, wanted[sheet]), `on ${format}, the rows of ${sheet} fall on pages ${JSON.stringify(pages)}`);
                        expect(await page.locator(`${sheet} table > thead h2`).count() === 1,
                            `${sheet}'s title is not in the table's head, which is printed on every page`);
                    }
                    await page.locator("#to-solutions").click();
                }
            })],
    ],
    "before-ready": (browser) => [
        ["before the program's module is ready, the puzzle's start is drawn and its moves do nothing; then it plays",
            async () => {
                const held = heldSite(site);
                const shown = await visit(browser, held.url, {}, false);
                try {
                    const page = shown.page;
                    const controls = playControls(page);
                    const start = sweep[0].states[0];
                    const expectStart = async (when) => {
                        const picture = await readPicture(page, "#play-picture");
                        expect(same(picture.left, start.left) && same(picture.right, start.right) && picture.elsewhere === 0 &&
                            picture.boat === "left", `${when}: the game's picture shows ${JSON.stringify(picture)}`);
                        await liveSays(page, expectedSentence(sweep[0].states, 0));
                        expect((await playSnapshot(page)).count === "Crossings made: 0", `${when}: the count is wrong`);
                    };
                    await expectStart("before the module is ready");
                    await openPlay(page);
                    const status = await page.getByRole("status").innerText();
                    expect(/nearly ready/.test(status), `before the module is ready the status says ${JSON.stringify(status)}`);
                    expect(await page.locator("#output").textContent() === "", "the program has run");
                    // Every control of the game is there under its own name,
                    // and unavailable; pressing one changes nothing.
                    const all = [controls.add("left", "m"), controls.add("left", "c"), controls.add("right", "m"),
                        controls.add("right", "c"), controls.takeOut("m"), controls.takeOut("c"),
                        page.getByRole("button", { name: "Row the boat to the right bank", exact: true }),
                        controls.undo, controls.startOver];
                    for (const control of all) {
                        expect(await control.count() === 1 && await control.getAttribute("aria-disabled") === "true",
                            `${await control.innerText()} is not there, or not unavailable, before the module is ready`);
                    }
                    for (const control of [controls.add("left", "c"), controls.row]) {
                        await press(page, control, "Enter");
                    }
                    await expectStart("after a press before the module is ready");
                    await page.evaluate(() => release_module());
                    await page.waitForFunction(() => document.getElementById("status").textContent === "");
                    for (const control of all) {
                        expect(await control.getAttribute("aria-disabled") !== "true",
                            `${await control.innerText()} is still unavailable once the module is ready`);
                    }
                    await expectStart("once the module is ready");
                    await playMoves(page, ["add left c", "add left c", "row"]);
                    const after = await readPicture(page, "#play-picture");
                    expect(same(after.left, sweep[0].states[1].left) && same(after.right, sweep[0].states[1].right) &&
                        after.boat === "right", `after the first crossing the game's picture shows ${JSON.stringify(after)}`);
                    expect(shown.problems.length === 0, shown.problems.join("\n"));
                } finally {
                    await shown.close();
                    held.remove();
                }
            }],
    ],
    play: (browser) => [
        ["the page opens on the puzzle, then the control that shows the solutions, then the solutions",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                await openPlay(page);
                const status = await page.getByRole("status").innerText();
                expect(status === "", `once the puzzle is ready the status line still says ${JSON.stringify(status)}`);
                const order = await page.evaluate(() => ["play", "to-solutions", "solutions"]
                    .map((id) => document.getElementById(id))
                    .map((part, i, parts) => i === 0 || (parts[i - 1].compareDocumentPosition(part) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0));
                expect(order.every(Boolean), `the puzzle, the control and the solutions are not in that order: ${JSON.stringify(order)}`);
                const toggle = page.locator("#to-solutions");
                for (const [name, open] of [["Show the solutions", "false"], ["Hide the solutions", "true"], ["Show the solutions", "false"]]) {
                    expect(await toggle.innerText() === name && await toggle.getAttribute("aria-expanded") === open,
                        `the control is ${JSON.stringify(await toggle.innerText())}, expanded ${await toggle.getAttribute("aria-expanded")}`);
                    for (const part of [page.locator("#output"), page.getByRole("heading", { name: "Step through a solution" })]) {
                        expect(await part.isVisible() === (open === "true"), `the solutions are ${open === "true" ? "not " : ""}in sight`);
                    }
                    if (open === "true") {
                        await expectState(page, sweep[0], 0);
                    }
                    await toggle.click();
                }
                expect(await page.getByRole("heading", { name: "Try it yourself" }).isVisible(), "the puzzle went out of sight");
            })],
        ...[["solutions", "Step through a solution"], ["lesson", "Step through a solution"],
            ["reading", "Reading a diagram"], ["program-output", "The program's output"]].map(([fragment, heading]) => [
            `a link to #${fragment} opens the solutions there, step-through included`,
            () => withVisit(browser, `${siteUrl}#${fragment}`, {}, async (page) => {
                const target = page.getByRole("heading", { name: heading, exact: true });
                expect(await target.isVisible() && await inView(page, target), `"${heading}" is not in the window`);
                expect(await page.locator("#to-solutions").getAttribute("aria-expanded") === "true",
                    "the control does not say the solutions are shown");
                await expectState(page, sweep[0], 0);
                expect(await page.getByRole("heading", { name: "Try it yourself" }).count() === 1, "the puzzle is gone");
            })]),
        ["a link to #reading followed on the page, after play, opens the solutions there",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                await playMoves(page, ["add left c", "add left c", "row"]);
                await page.evaluate(() => { location.hash = "#reading"; });
                const target = page.getByRole("heading", { name: "Reading a diagram" });
                await target.waitFor();
                expect(await inView(page, target), "Reading a diagram is not in the window");
                expect(await page.locator("#output").isVisible(), "the solutions are not shown");
            })],
        ["each solution the program printed, played by clicks and keys, to the end",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                await openPlay(page);
                for (const solution of sweep) {
                    await playSolution(page, solution);
                    const result = await page.locator("#play-result").innerText();
                    expect(/^Everyone is across in 11 crossings: as few as the shortest solutions the program found\./.test(result),
                        `the end says ${JSON.stringify(result)}`);
                    // The way on to the solutions is beside the message: the
                    // focus goes there, both in the window, one under the other.
                    expect(await focusedId(page) === "play-to-solutions", "the focus is not on Show the program's solutions at the end");
                    const [message, way] = [await page.locator("#play-result").boundingBox(), await page.locator("#play-to-solutions").boundingBox()];
                    const height = page.viewportSize().height;
                    expect(way.y >= message.y + message.height && way.y - (message.y + message.height) < 48 && way.y + way.height <= height &&
                        message.y >= 0, `the message at ${JSON.stringify(message)} and the way on at ${JSON.stringify(way)}`);
                    expect(!(await page.locator("#output").isVisible()), "the solutions are in sight before they are asked for");
                }
                await page.locator("#play-to-solutions").click();
                expect(await page.locator("#output").isVisible() && await focusedId(page) === "lesson-heading" &&
                    !(await page.locator("#play-to-solutions").isVisible()), "Show the program's solutions does not open them");
                await expectState(page, sweep[0], 0);
            })],
        ...[
            ["unsafe on the left", ["add left m", "add left m"], "row",
                "The boat cannot leave. On the left bank, 1 missionary would be outnumbered by 3 cannibals."],
            ["unsafe on the right", ["add left c", "add left c", "row", "add right c", "row", "add left m", "add left c"], "row",
                "The boat cannot leave. On the right bank, 1 missionary would be outnumbered by 2 cannibals."],
            ["more than two in the boat", ["add left c", "add left m"], "add left c", "The boat carries one or two people."],
            ["an empty boat", [], "row", "Nobody is in the boat: one or two people must row."],
            ["boarding from the far bank", [], "add right c",
                "The boat is at the left bank: only people on the left bank can board."],
            ["boarding someone who is not on the bank", ["add left c", "add left c", "row"], "add right m",
                "There is no missionary left on the right bank to board."],
            ["taking out someone who is not in the boat", ["add left m"], "out c", "There is no cannibal in the boat."],
            // A third person, whoever is aboard and whoever it is: the boat carries two.
            ...[["two missionaries", ["add left m", "add left m"]], ["two cannibals", ["add left c", "add left c"]],
                ["a missionary and a cannibal", ["add left m", "add left c"]]].flatMap(([pair, setup]) =>
                ["m", "c"].map((kind) => [`a ${KIND_NAMES[kind]} boarding after ${pair}`, setup, `add left ${kind}`,
                    "The boat carries one or two people."])),
            // After crossing 9 of (01): three missionaries and two cannibals on the right, with the boat.
            ["a cannibal boarding after two missionaries, at the right bank", [...solutionMoves(sweep[0], 1, 9), "add right m",
                "add right m"], "add right c", "The boat carries one or two people."],
        ].map(([name, setup, refused, words]) => [`refused: ${name}`,
            () => withVisit(browser, siteUrl, {}, async (page) => {
                await openPlay(page);
                await playMoves(page, setup);
                const before = await playSnapshot(page);
                await playMoves(page, [refused]);
                await liveSays(page, words);
                const after = await playSnapshot(page);
                expect(same(before, after), `the state changed: ${JSON.stringify(before)} became ${JSON.stringify(after)}`);
            })]),
        ...[
            ["the only one aboard", ["add left c"], "out c", { m: 3, c: 3 }, NO_ONE, NO_ONE,
                "A cannibal gets out of the boat. Left bank: 3 missionaries, 3 cannibals. Right bank: nobody."],
            ["a missionary, leaving a cannibal aboard", ["add left m", "add left c"], "out m", { m: 3, c: 2 }, { m: 0, c: 1 }, NO_ONE,
                "A missionary gets out of the boat. In the boat: 1 cannibal. Left bank: 3 missionaries, 2 cannibals. Right bank: nobody."],
            ["a cannibal, leaving a missionary aboard", ["add left m", "add left c"], "out c", { m: 2, c: 3 }, { m: 1, c: 0 }, NO_ONE,
                "A cannibal gets out of the boat. In the boat: 1 missionary. Left bank: 2 missionaries, 3 cannibals. Right bank: nobody."],
            ["one of two cannibals", ["add left c", "add left c"], "out c", { m: 3, c: 2 }, { m: 0, c: 1 }, NO_ONE,
                "A cannibal gets out of the boat. In the boat: 1 cannibal. Left bank: 3 missionaries, 2 cannibals. Right bank: nobody."],
            ["at the right bank", ["add left c", "add left c", "row", "add right c"], "out c", { m: 3, c: 1 }, NO_ONE, { m: 0, c: 2 },
                "A cannibal gets out of the boat. Left bank: 3 missionaries, 1 cannibal. Right bank: 2 cannibals."],
        ].map(([name, setup, out, left, aboard, right, words]) => [`taking out ${name}: back on the bank, in the picture and in words`,
            () => withVisit(browser, siteUrl, {}, async (page) => {
                await openPlay(page);
                await playMoves(page, setup);
                const count = (await playSnapshot(page)).count;
                await playMoves(page, [out]);
                await liveSays(page, words);
                const shown = (await playSnapshot(page)).picture;
                expect(same(shown.left, left) && same(shown.aboard, aboard) && same(shown.right, right) &&
                    shown.elsewhere === aboard.m + aboard.c, `the picture shows ${JSON.stringify(shown)}`);
                expect((await playSnapshot(page)).count === count, "taking someone out counted as a crossing");
                // The one taken out is there to board again.
                const kind = out.split(" ")[1];
                const side = setup.filter((move) => move === "row").length % 2 === 0 ? "left" : "right";
                await playMoves(page, [`add ${side} ${kind}`]);
                const again = (await playSnapshot(page)).picture;
                expect(again.aboard[kind] === aboard[kind] + 1, `the one taken out cannot board again: ${JSON.stringify(again)}`);
            })]),
        ...[
            [1, false, "Everyone is across in 13 crossings: 2 more than the shortest solutions the program found, which take 11. " +
                "Show the program's solutions to compare your way with theirs, or Start over to play again."],
            [2, true, "Everyone is across in 15 crossings: 4 more than the shortest solutions the program found, which take 11. " +
                "Compare your way with the program's solutions below, or Start over to play again."],
        ].map(([detours, shownFirst, words]) => [`a longer finish, ${detours * 2} crossings more${shownFirst ? ", the solutions shown" : ""}: ` +
            "the end says by how many", () => withVisit(browser, siteUrl, {}, async (page) => {
            await openPlay(page);
            if (shownFirst) {
                await playControls(page).show.click();
            }
            // A cannibal over and back again, each time: two crossings that lead nowhere.
            const detour = ["add left c", "row", "add right c", "row"];
            await playMoves(page, [...Array(detours).fill(detour).flat(), ...solutionMoves(sweep[0])]);
            const result = await page.locator("#play-result").innerText();
            expect(result === words, `the end says ${JSON.stringify(result)}`);
            expect((await playSnapshot(page)).count === `Crossings made: ${11 + 2 * detours}`, "the count is wrong");
        })]),
        ["the end only once everyone is across and nobody is in the boat",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                await openPlay(page);
                const notEnded = async (where) => {
                    expect(!(await page.locator("#play-end").isVisible()), `${where}: the end is shown`);
                    const said = (await page.locator("[aria-live=polite]").allInnerTexts()).join(" ");
                    expect(!/Everyone is across/.test(said), `${where}: it says ${JSON.stringify(said)}`);
                    expect(await playControls(page).row.getAttribute("aria-disabled") === "false", `${where}: Row is disabled`);
                };
                // Up to crossing 10: one missionary and one cannibal left, with the boat.
                await playMoves(page, solutionMoves(sweep[0], 1, 10));
                await notEnded("after crossing 10");
                await playMoves(page, ["add left m"]);
                await notEnded("one of the last two aboard");
                await playMoves(page, ["add left c"]);
                await liveSays(page, "A cannibal boards the boat. In the boat: 1 missionary, 1 cannibal. Left bank: nobody. " +
                    "Right bank: 2 missionaries, 2 cannibals.");
                await notEnded("the left bank empty, the last two in the boat");
                await playMoves(page, ["out m"]);
                await notEnded("one taken out again");
                await playMoves(page, ["add left m", "row"]);
                expect(await page.locator("#play-end").isVisible(), "the end is not shown once everyone is across");
            })],
        ["once everyone is across, the moves are disabled and say why until Start over; Undo takes the last crossing back",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                const controls = playControls(page);
                const moves = ["Add a missionary from the left bank to the boat", "Add a cannibal from the left bank to the boat",
                    "Take a missionary out of the boat", "Take a cannibal out of the boat",
                    "Add a missionary from the right bank to the boat", "Add a cannibal from the right bank to the boat",
                    "Row the boat to the left bank"];
                const ended = " (everyone is across: Start over to play again)";
                const expectMoves = async (over) => {
                    for (const name of moves) {
                        // Out of the end, the Row button names the bank the boat is not at.
                        const wanted = over ? name + ended : name.startsWith("Row") ? /^Row the boat to the (left|right) bank$/ : name;
                        const found = await page.getByRole("button", { name: wanted, exact: true, disabled: over }).count();
                        expect(found === 1, `no ${over ? "disabled" : "enabled"} button named ${wanted}`);
                    }
                    expect(await page.locator("#play-result").isVisible() === over, `the end is ${over ? "not " : ""}shown`);
                };
                await openPlay(page);
                await playSolution(page, sweep[0]);
                await expectMoves(true);
                await expectNoViolations(page, "play, everyone across");
                // The focus is on the solutions' control, which says how the game went.
                const description = async (name = "Show the program's solutions") => {
                    const cdp = await page.context().newCDPSession(page);
                    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
                    const control = nodes.find((node) => node.role.value === "button" && node.name.value === name);
                    return control === undefined ? null : control.description ? control.description.value : "";
                };
                const told = await description();
                expect(told === "Everyone is across in 11 crossings: as few as the shortest solutions the program found. " +
                    "Show the program's solutions to compare your way with theirs, or Start over to play again.",
                    `the control that has the focus at the end says ${JSON.stringify(told)}`);
                const end = await playSnapshot(page);
                for (const name of moves) {
                    await press(page, page.getByRole("button", { name: name + ended, exact: true }), "Enter");
                    await liveSays(page, "Everyone is across: Start over to play again, or Undo to take back the last crossing.");
                    expect(same(await playSnapshot(page), end), `${name} moved someone after the end`);
                    await expectMoves(true);
                }
                expect(await controls.undo.isEnabled() && await controls.startOver.isEnabled(), "Undo or Start over is disabled at the end");
                await playMoves(page, ["undo"]);
                await expectMoves(false);
                expect((await playSnapshot(page)).picture.elsewhere === 2, "Undo did not put the last two back in the boat");
                await playMoves(page, ["row"]);
                await expectMoves(true);
                await playMoves(page, ["startOver"]);
                await expectMoves(false);
                expect(await description() === null && await description("Show the solutions") === "" &&
                    await page.locator("#play-to-solutions").getAttribute("aria-describedby") === null,
                "after Start over the way on to the solutions is still offered, or a control still tells of the last game");
                expect((await playSnapshot(page)).count === "Crossings made: 0", "Start over does not begin again");
            })],
        ...[
            ["back to the start", ["add left c", "row", "add right c", "row"], "the start", 2],
            ["back to the state after crossing 1", ["add left c", "add left c", "row", "add right c", "row", "add left c", "row"],
                "the state after crossing 1", 3],
            ["back to the state after crossing 2, which crossing 4 repeats first",
                ["add left c", "add left c", "row", "add right c", "row", "add left c", "row", "add right c", "row"],
                "the state after crossing 2", 4],
            ["to a state not met before", ["add left c", "add left c", "row"], null, 1],
            ["back to a state taken back by Undo, no longer on the path",
                ["add left c", "add left c", "row", "add right c", "row", "undo", "undo", "add right c", "row"], null, 2],
        ].map(([name, moves, repeated, crossings]) => [`a crossing ${name}: ${repeated ? "named as it happens, and allowed" : "nothing said"}`,
            () => withVisit(browser, siteUrl, {}, async (page) => {
                await openPlay(page);
                await playMoves(page, moves);
                expect((await playSnapshot(page)).count === `Crossings made: ${crossings}`, "the crossing was not made");
                const said = (await page.locator("[aria-live=polite]").allInnerTexts()).join(" ");
                if (repeated) {
                    await liveSays(page, `This is ${repeated} again: the program's search would refuse this crossing here, ` +
                        "since it never goes back to a state on its own path; the game allows it.");
                    await expectNoViolations(page, `play, a crossing ${name}`);
                    await playMoves(page, [crossings % 2 === 0 ? "add left c" : "add right c"]);
                    const next = (await page.locator("[aria-live=polite]").allInnerTexts()).join(" ");
                    expect(!/ again: /.test(next), `the next step still says ${JSON.stringify(next)}`);
                } else {
                    expect(!/ again: /.test(said), `a crossing ${name} is said to repeat: ${JSON.stringify(said)}`);
                }
            })]),
        ["Undo steps back, boat and all, and Start over begins again",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                await openPlay(page);
                const start = await playSnapshot(page);
                await playMoves(page, ["add left c"]);
                const oneAboard = await playSnapshot(page);
                await playMoves(page, ["add left c"]);
                const twoAboard = await playSnapshot(page);
                expect(twoAboard.picture.elsewhere === 2 && twoAboard.picture.left.c === 1, "two cannibals are not drawn in the boat");
                await playMoves(page, ["row"]);
                expect((await playSnapshot(page)).picture.boat === "right", "the boat did not cross");
                for (const expected of [twoAboard, oneAboard, start, start]) {
                    await playMoves(page, ["undo"]);
                    const now = await playSnapshot(page);
                    expect(same(now, expected), `Undo gave ${JSON.stringify(now)}, not ${JSON.stringify(expected)}`);
                }
                await liveSays(page, "There is nothing to undo.");
                await playMoves(page, ["add left c", "add left c", "row", "add right c", "row", "add left m"]);
                await playMoves(page, ["startOver"]);
                expect(same(await playSnapshot(page), start), "Start over does not give the start");
                await liveSays(page, "Start: everyone is on the left bank with the boat. Left bank: 3 missionaries, 3 cannibals. Right bank: nobody.");
            })],
        ["every control of the game is reached by the Tab key", () => withVisit(browser, siteUrl, {}, async (page) => {
            await openPlay(page);
            // Those in sight: the way on to the solutions is shown once the game is won.
            const names = await page.locator("#play button").evaluateAll((controls) => controls.filter((control) => control.checkVisibility())
                .map((control) => control.getAttribute("aria-label") || control.textContent));
            const reached = new Set();
            for (let i = 0; i < 40; ++i) {
                await page.keyboard.press("Tab");
                reached.add(await focusedName(page));
            }
            const missed = names.filter((name) => !reached.has(name));
            expect(missed.length === 0, `the Tab key never reaches ${JSON.stringify(missed)}`);
        })],
        ...[[1280, 900], [360, 800]].map(([width, height]) => [`axe-core in play mode at ${width} px`,
            () => withVisit(browser, siteUrl, { viewport: { width, height } }, async (page) => {
                await openPlay(page);
                await expectNoViolations(page, `${width} px, play, the start`);
                await playMoves(page, ["add left m", "add left m", "row"]);
                await expectNoViolations(page, `${width} px, play, two aboard and refused`);
                const overflow = await page.evaluate(() => document.documentElement.scrollWidth);
                expect(overflow <= width, `the page is ${overflow} px wide in play mode`);
            })]),
    ],
    axe: (browser) => [
        ["the accessibility tree: each state read once, no plus signs, and what the program's lines are in words",
            () => withVisit(browser, solutionsUrl, {}, async (page) => {
                for (const s of [0, 3]) {
                    await chooser(page).selectOption({ index: s });
                    await expectReadOnce(page, sweep[s]);
                }
                for (const [part, words] of [
                    ["#lesson", "The program's own lines for this state (drawn in letters and plus signs, not read out: " +
                        "the sentence below says the same in words)"],
                    ["#program-output", "The program's output, 252 lines drawn in letters and plus signs, is not read out: " +
                        "the step-through above says each state of each solution in words."]]) {
                    const { tree, times } = await readAloud(page.locator(part), words);
                    expect(times === 1, `${part} does not say ${JSON.stringify(words)} once:\n${tree}`);
                }
                // The game's states too, at the start, with someone aboard, after a crossing.
                const start = expectedSentence(sweep[0].states, 0);
                for (const [moves, words] of [[[], start],
                    [["add left c"], "A cannibal boards the boat. In the boat: 1 cannibal. Left bank: 3 missionaries, 2 cannibals. Right bank: nobody."],
                    [["add left c", "row"], expectedSentence(sweep[0].states, 1)]]) {
                    await playMoves(page, moves);
                    const { tree, times } = await readAloud(page.locator("#play"), words);
                    expect(times === 1 && tree.includes('- img "Picture of the game"'),
                        `the game says ${JSON.stringify(words)} ${times} times, or its picture is misnamed:\n${tree}`);
                }
            })],
        ["the accessibility tree of output the page could not read: no plus signs, what the text is in words",
            () => withStub(browser, sweepText.replace("(02) tamam harekathay momken : 11", "(02) tamam harekathay momken: 11"), 0,
                async (page) => {
                    const whole = await page.locator("body").ariaSnapshot();
                    expect(!/\+\+/.test(whole), `a run of plus signs is read out:\n${whole}`);
                    const words = "The program's output, 252 lines drawn in letters and plus signs, is not read out: " +
                        "the message at the top of the page names the line the page could not read.";
                    expect(whole.includes(words), `the output is not said in words:\n${whole}`);
                })],
        ...[[1280, 900], [360, 800]].map(([width, height]) => [
        `axe-core at ${width} px, at the start and in the middle`,
        () => withVisit(browser, solutionsUrl, { viewport: { width, height } }, async (page) => {
            await expectNoViolations(page, `${width} px, crossing 0`);
            for (let k = 0; k < 6; ++k) {
                await buttons(page).next.click();
            }
            await expectNoViolations(page, `${width} px, crossing 6`);
        })]),
    ],
};

runNamedCheck(checks, which, chromium, () => expect(
    sweep.length === 4 && sweep.every((solution) => solution.states.length === 12),
    "the expected sweep is not four solutions of 11 crossings"));

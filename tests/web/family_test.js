// The page's other puzzles, driven in Debian's Chromium as a pupil would:
// the two lists that choose one, the game played at four of each with a
// boat of three, the table of every puzzle's fewest crossings held to the
// tests' own breadth-first search, links that name a puzzle, good and bad,
// the search view following the puzzle chosen, and axe-core's rules at 1280
// and 360 px.
//
// node family_test.js <check> <chromium> <site folder> <expected-sweep program>
"use strict";

const fs = require("fs");
const path = require("path");
const { runNamedCheck, readPicture, withVisit, expectNoViolations, expect } = require("./browser");
const { crossed, loadsOf, possible, shortestPath, deepeningCalls } = require("./unit");

const [which, chromium, site] = process.argv.slice(2);
const siteUrl = `file://${site}/index.html`;
const NOBODY = { m: 0, c: 0 };
const KIND_NAMES = { m: "missionary", c: "cannibal" };
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// The state space of n of each, as the search view draws it: a cell for each
// left bank, and each crossing once, from a state of safe banks with the boat
// on the left, by a load of a boat of `boat`, to one of safe banks.
function stateSpace(each, boat) {
    const cells = [];
    const crossings = [];
    for (let m = 0; m <= each; ++m) {
        for (let c = 0; c <= each; ++c) {
            cells.push(`${m} ${c}`);
            const from = { left: { m, c }, right: { m: each - m, c: each - c }, boat: "left" };
            if (possible(from)) {
                crossings.push(...loadsOf(boat).map((load) => crossed(from, load)).filter(possible)
                    .map((to) => `${m} ${c} left|${to.left.m} ${to.left.c} right`));
            }
        }
    }
    return { cells: cells.sort(), crossings: crossings.sort() };
}

const lists = (page) => ({ each: page.getByLabel("Missionaries, and as many cannibals", { exact: true }),
    boat: page.getByLabel("The boat holds", { exact: true }) });

const controls = (page) => ({
    add: (side, kind) => page.getByRole("button", { name: `Add a ${KIND_NAMES[kind]} from the ${side} bank to the boat` }),
    row: page.getByRole("button", { name: /^Row/ }),
    startOver: page.getByRole("button", { name: "Start over", exact: true }),
});

// The game shows the start of n of each, as its picture draws it, and says
// what the boat holds.
async function expectStart(page, each, holds) {
    const shown = await readPicture(page, "#play-picture");
    expect(same(shown.left, { m: each, c: each }) && same(shown.right, NOBODY) && shown.elsewhere === 0 && shown.boat === "left",
        `the game does not show ${each} of each at the start: ${JSON.stringify(shown)}`);
    const told = await page.locator("#play").getByText(`Put ${holds} from the bank where the boat lies into the boat`).count();
    expect(told === 1, `the game does not say the boat holds ${holds}`);
}

async function expectChosen(page, each, boat) {
    const chosen = { each: await lists(page).each.inputValue(), boat: await lists(page).boat.inputValue() };
    expect(same(chosen, { each: String(each), boat: String(boat) }), `the lists show ${JSON.stringify(chosen)}, not ${each} and ${boat}`);
}

// The search view shows the start of n of each, the state space of n of each
// and a boat of so many, and says no limit can bring everyone across just
// when the tests' own search finds no way. The space is drawn after the
// step, so it is waited for; a wait that runs out leaves it to the checks
// to say what is drawn instead.
async function expectWatched(page, each, boat) {
    const puzzle = `${each} of each, a boat of ${boat}`;
    const wanted = stateSpace(each, boat);
    await page.waitForFunction((n) => document.querySelectorAll("#watch-space [data-cell]").length === n, wanted.cells.length,
        { timeout: 15000 }).catch(() => null);
    const space = await page.evaluate(() => ({
        cells: [...document.querySelectorAll("#watch-space [data-cell]")].map((cell) => cell.dataset.cell).sort(),
        crossings: [...document.querySelectorAll("#watch-space path.crossing")].map((path) => `${path.dataset.from}|${path.dataset.to}`).sort(),
    }));
    expect(same(space.cells, wanted.cells), `${puzzle}: the search view's state space has the cells ${JSON.stringify(space.cells)}`);
    expect(same(space.crossings, wanted.crossings), `${puzzle}: the search view's state space draws ${space.crossings.length} ` +
        `crossings, not the ${wanted.crossings.length} of the tests' own rules`);
    const shown = await readPicture(page, "#watch-picture");
    expect(same(shown.left, { m: each, c: each }) && same(shown.right, NOBODY) && shown.boat === "left",
        `${puzzle}: the search view's picture shows ${JSON.stringify(shown)}, not the start`);
    const none = shortestPath(each, boat) === null;
    const notes = await page.locator("#watch-across-notes").innerText();
    expect(notes.includes("No limit can bring everyone across") === none,
        `${puzzle}: the search view ${none ? "does not say" : "says"} no limit can bring everyone across`);
}

// The message about what a link could not use says `words`, under the
// heading of `part`, in the window, and describes the heading that has the
// focus, which a screen reader reads with it.
async function expectSaidBeside(page, part, words) {
    const problem = page.locator("#puzzle-problem");
    await page.waitForFunction((text) => document.getElementById("puzzle-problem").textContent.includes(text), words)
        .catch(() => null);
    const said = await problem.innerText();
    expect(said.includes(words), `the page says ${JSON.stringify(said.slice(0, 300))}, not ${JSON.stringify(words)}`);
    const where = await problem.evaluate((message, id) => ({
        beside: document.getElementById(id).contains(message) && message.previousElementSibling.tagName === "H2",
        focused: document.activeElement.tagName === "H2" && document.activeElement.getAttribute("aria-describedby") === message.id &&
            document.activeElement.nextElementSibling === message,
        box: message.getBoundingClientRect().toJSON(), height: innerHeight,
    }), part);
    expect(where.beside, `the message is not under the heading of #${part}`);
    expect(await problem.isVisible() && where.box.top >= 0 && where.box.bottom <= where.height,
        `the message about #${part} is out of sight: ${JSON.stringify(where.box)}`);
    expect(where.focused, `the heading with the focus is not described by the message about #${part}`);
}

// Every address of the page the README, HACKING.md and docs/ give, as a code
// span starting with "#", with the words that say what it shows: those
// after it, past any alternatives given with it ("(or `#lesson`, ...)"),
// to the end of the clause. An address ending in "?..." stands for the one
// given before it in the same document.
function documentedAddresses() {
    const top = path.join(__dirname, "..", "..");
    const documents = ["README.md", "HACKING.md", ...fs.readdirSync(path.join(top, "docs")).filter((name) => name.endsWith(".md"))
        .map((name) => `docs/${name}`)];
    const found = [];
    for (const document of documents) {
        const text = fs.readFileSync(path.join(top, document), "utf8").replace(/\s+/g, " ");
        let previous = null;
        for (const span of text.matchAll(/`(#[^`]*)`/g)) {
            let rest = text.slice(span.index + span[0].length);
            const open = text.slice(0, span.index).lastIndexOf("(");
            if (open > text.slice(0, span.index).lastIndexOf(")")) {
                rest = rest.slice(rest.indexOf(")") + 1);
            }
            rest = rest.replace(/^(\s*(\(or [^)]*\)|,|or|`[^`]*`))*\s*/, "");
            const says = /^[^,;.:`(]*/.exec(rest)[0].trim().replace(/ and$/, "");
            const address = span[1].endsWith("?...") ? span[1].replace("?...", previous.slice(previous.indexOf("?"))) : span[1];
            previous = address.includes("?") ? address : previous;
            found.push({ document, given: span[1], address, says });
        }
    }
    return found;
}

// The puzzle an address names, by the tests' own reading: 3 of each and a
// boat of 2 unless it says otherwise.
function addressedPuzzle(address) {
    const number = (name, otherwise) => Number((new RegExp(`[?&]${name}=(\\d+)`).exec(address) || [])[1] || otherwise);
    return { each: number("missionaries", number("cannibals", 3)), boat: number("boat", 2) };
}

async function expectInView(page, locator, what) {
    const box = await locator.boundingBox();
    expect(box !== null && box.y >= -1 && box.y < page.viewportSize().height, `${what} is not in the window`);
}

// What each of those words promises, held to what the page shows once the
// address is opened: its part in the window and the puzzle the address
// names, by the tests' own rules.
const promises = {
    "opens the solutions at once": async (page, address) => {
        const heading = { "#solutions": "Step through a solution", "#lesson": "Step through a solution",
            "#reading": "Reading a diagram", "#program-output": "The program's output" }[address];
        expect(heading !== undefined, `${address} is not a part of the solutions`);
        await expectInView(page, page.getByRole("heading", { name: heading, exact: true }), `"${heading}"`);
        expect(await page.locator("#to-solutions").getAttribute("aria-expanded") === "true", "the solutions are not shown");
    },
    "opens the search": (page, address) => promises["the search"](page, address),
    "the search": async (page, address) => {
        const { each, boat } = addressedPuzzle(address);
        await expectInView(page, page.getByRole("heading", { name: "Watch the search", exact: true }), "the search");
        await expectWatched(page, each, boat);
    },
    "the search proving it cannot be done": async (page, address) => {
        const { each, boat } = addressedPuzzle(address);
        await promises["the search"](page, address);
        const path = shortestPath(each, boat);
        expect(path === null, `${each} of each with a boat of ${boat} can be done, in ${path && path.length - 1} crossings`);
        expect(await page.getByText("No limit can bring everyone across").isVisible(), "the search does not prove it");
    },
    "a search at a limit with a repeat check": async (page, address) => {
        await promises["the search"](page, address);
        const [, limit, check] = /[?&]limit=(\d+)&check=(\w+)/.exec(address);
        expect(await page.locator("#watch-limit").inputValue() === limit, `the search is not at limit ${limit}`);
        expect(await page.locator("#watch-check").inputValue() === check, `the search's repeat check is not ${check}`);
    },
    // The tests' own search finds solutions within the limit; the page's
    // search, with the shared list, prints none of them.
    "to a search where the shared list prints none of the solutions within its limit": async (page, address) => {
        await promises["a search at a limit with a repeat check"](page, address);
        const { each, boat } = addressedPuzzle(address);
        const limit = Number(/[?&]limit=(\d+)/.exec(address)[1]);
        const path = shortestPath(each, boat);
        expect(/[?&]check=shared/.test(address) && path !== null && path.length - 1 <= limit,
            `${address} names no shared list at a limit that a solution fits in`);
        const cost = await page.locator("#watch-cost").innerText();
        expect(/; prints nothing[;.]/.test(cost), `the search says ${JSON.stringify(cost)}`);
    },
    "opens it on that puzzle and strategy": async (page, address) => {
        const { each, boat } = addressedPuzzle(address);
        const strategy = /[?&]search=([a-z-]+)/.exec(address)[1];
        await expectInView(page, page.getByRole("heading", { name: "Compare the searches", exact: true }), "the comparison");
        await page.waitForFunction((name) => document.getElementById("compare-strategy").value === name, strategy, { timeout: 15000 })
            .catch(() => null);
        expect(await page.locator("#compare-strategy").inputValue() === strategy, `the comparison does not show ${strategy}`);
        const chosen = [await page.locator("#puzzle-each").inputValue(), await page.locator("#puzzle-boat").inputValue()];
        expect(chosen[0] === String(each) && chosen[1] === String(boat), `the puzzle chosen is ${chosen.join(" of each, a boat of ")}`);
    },
    "opens A* on four of each with a boat of three": async (page, address) => {
        expect(/[?&]search=astar\b/.test(address) && addressedPuzzle(address).each === 4 && addressedPuzzle(address).boat === 3,
            `${address} is not A* on four of each with a boat of three`);
        await promises["opens it on that puzzle and strategy"](page, address);
    },
    "opens the game on it": async (page, address) => {
        const { each, boat } = addressedPuzzle(address);
        await expectInView(page, page.getByRole("heading", { name: "Try it yourself", exact: true }), "the game");
        await expectChosen(page, each, boat);
        await expectStart(page, each, ["one person", "one or two people", "one to three people", "one to four people",
            "one to five people"][boat - 1]);
    },
    "the table": async (page, address) => {
        const { each, boat } = addressedPuzzle(address);
        await expectInView(page, page.getByRole("heading", { name: "The fewest crossings of each puzzle", exact: true }), "the table");
        await tableReady(page);
        const marked = await page.locator("#fewest-table [aria-current=true]").getAttribute("href");
        expect(marked === `#play?missionaries=${each}&boat=${boat}`, `the table marks ${marked}`);
    },
    "the table below": (page, address) => promises["the table"](page, address),
    "is answered under the game's heading with the list of the parts it has": (page, address) => expectSaidBeside(page, "play",
        `The link names "${address}", which is not a part of this page: its parts are #play (the game), #fewest (the table ` +
        "of fewest crossings), #watch (the search), #compare (the comparison of the searches), #solutions (the solutions), #lesson (the step-through), #reading " +
        "(reading a diagram) and #program-output (the program's output)."),
    "prints the chosen search's whole tree as an outline": async (page) => {
        await page.emulateMedia({ media: "print" });
        const printed = await page.evaluate(() => document.body.innerText);
        await page.emulateMedia({ media: "screen" });
        expect(/^\s*Start: /m.test(printed) && !printed.includes("Try it yourself: get everyone across"),
            `the page prints ${JSON.stringify(printed.slice(0, 200))}`);
    },
};

const tableReady = (page) => page.waitForFunction(() => !document.getElementById("fewest-table").hasAttribute("aria-busy"),
    null, { timeout: 60000 });

const noneWords = "no crossing can do it";
const unsolvable = "No number of crossings brings everyone across";

// Plays a path of states with the game's buttons, holding the picture and
// the count to each state.
async function playPath(page, path) {
    const { add, row } = controls(page);
    for (let k = 1; k < path.length; ++k) {
        const before = path[k - 1];
        for (const kind of ["m", "c"]) {
            for (let n = before[before.boat][kind] - path[k][before.boat][kind]; n > 0; --n) {
                await add(before.boat, kind).click();
            }
        }
        await row.click();
        const shown = await readPicture(page, "#play-picture");
        expect(same(shown.left, path[k].left) && same(shown.right, path[k].right) && shown.boat === path[k].boat &&
            shown.elsewhere === 0, `crossing ${k}: the picture shows ${JSON.stringify(shown)}, not ${JSON.stringify(path[k])}`);
        expect(await page.getByText(`Crossings made: ${k}`, { exact: true }).isVisible(), `crossing ${k} is not counted`);
    }
}

async function after(page, presses, words) {
    await controls(page).startOver.click();
    for (const press of presses) {
        await press();
    }
    const said = await page.locator("#play-sentence").innerText();
    expect(said.startsWith(words), `the game says ${JSON.stringify(said)}, not ${JSON.stringify(words)}`);
}

const checks = {
    chooser: (browser) => [
        ["the lists offer 1 to 8 of each and boats of 1 to 5, the program's puzzle chosen; a choice restarts the game for it",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                const offered = async (list) => list.locator("option").allInnerTexts();
                expect(same(await offered(lists(page).each), ["1", "2", "3", "4", "5", "6", "7", "8"]), "the numbers of each are wrong");
                expect(same(await offered(lists(page).boat), ["one person", "one or two people", "one to three people",
                    "one to four people", "one to five people"]), "the boats are wrong");
                await expectChosen(page, 3, 2);
                await expectStart(page, 3, "one or two people");
                await controls(page).add("left", "c").click();
                for (const [each, boat, holds] of [[4, 3, "one to three people"], [8, 5, "one to five people"],
                    [1, 1, "one person"], [3, 2, "one or two people"]]) {
                    await lists(page).each.selectOption(String(each));
                    await lists(page).boat.selectOption(String(boat));
                    await expectStart(page, each, holds);
                    const address = await page.evaluate(() => location.hash);
                    expect(address === `#play?missionaries=${each}&boat=${boat}`, `the address says ${address}`);
                    const none = shortestPath(each, boat) === null;
                    expect(await page.getByText(unsolvable).isVisible() === none,
                        `${each} of each, boat of ${boat}: the page ${none ? "does not say" : "says"} it cannot be solved`);
                }
            })],
    ],
    game: (browser) => [
        ["four of each with a boat of three, played by the buttons along a shortest path of the tests' own search, to the end",
            () => withVisit(browser, `${siteUrl}#play?missionaries=4&boat=3`, {}, async (page) => {
                await expectStart(page, 4, "one to three people");
                const path = shortestPath(4, 3);
                await playPath(page, path);
                const result = await page.locator("#play-result").innerText();
                expect(result === `Everyone is across in ${path.length - 1} crossings: as few as the fewest the program's search ` +
                    "finds. Start over to play again.", `the end says ${JSON.stringify(result)}`);
            })],
        ["four of each with a boat of three: three may board, never four; an empty boat, and an unsafe bank, refused",
            () => withVisit(browser, `${siteUrl}#play?missionaries=4&boat=3`, {}, async (page) => {
                const { add, row } = controls(page);
                await after(page, [() => add("left", "c").click(), () => add("left", "c").click(), () => add("left", "m").click()],
                    "A missionary boards the boat. In the boat: 1 missionary, 2 cannibals.");
                let shown = await readPicture(page, "#play-picture");
                expect(same(shown.aboard, { m: 1, c: 2 }) && shown.boat === "left", `three aboard are drawn as ${JSON.stringify(shown)}`);
                await after(page, [() => add("left", "c").click(), () => add("left", "c").click(), () => add("left", "c").click(),
                    () => add("left", "m").click()], "The boat carries one to three people.");
                await after(page, [() => row.click()], "Nobody is in the boat: one to three people must row.");
                await after(page, [() => add("left", "m").click(), () => add("left", "m").click(), () => add("left", "m").click(),
                    () => row.click()], "The boat cannot leave. On the left bank, 1 missionary would be outnumbered by 4 cannibals.");
                // Three rowing over together: the boat of three at the right bank.
                await after(page, [() => add("left", "c").click(), () => add("left", "c").click(), () => add("left", "c").click(),
                    () => row.click()], "Crossing 1: three cannibals row to the right bank.");
                shown = await readPicture(page, "#play-picture");
                expect(same(shown.right, { m: 0, c: 3 }) && shown.boat === "right", `after crossing 1 the picture shows ${JSON.stringify(shown)}`);
            })],
        ["four of each with a boat of two cannot be solved, and the game says so, and plays it all the same",
            () => withVisit(browser, `${siteUrl}#play?missionaries=4&boat=2`, {}, async (page) => {
                expect(shortestPath(4, 2) === null, "the tests' own search crosses four of each with a boat of two");
                expect(await page.getByText(unsolvable).isVisible(), "the game does not say the puzzle cannot be solved");
                await after(page, [() => controls(page).add("left", "c").click(), () => controls(page).add("left", "c").click(),
                    () => controls(page).row.click()], "Crossing 1: two cannibals row to the right bank.");
            })],
    ],
    table: (browser) => [
        ["each number of the table is the fewest crossings of the tests' own search, or says none can do it, and opens its puzzle",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                await tableReady(page);
                const wrong = [];
                for (let each = 1; each <= 8; ++each) {
                    for (let boat = 1; boat <= 5; ++boat) {
                        const path = shortestPath(each, boat);
                        const cell = page.locator("#fewest-table").getByRole("row").nth(each).getByRole("cell").nth(boat - 1);
                        const link = cell.getByRole("link");
                        // Seen as the number or a dash, heard as the number or in words.
                        const [seen, heard] = path === null ? ["\u2013", noneWords] : [String(path.length - 1), String(path.length - 1)];
                        const shown = await link.evaluate((a) => [...a.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE ||
                            node.getAttribute("aria-hidden") === "true").map((node) => node.textContent).join(""));
                        const spoken = await cell.getByRole("link", { name: heard, exact: true }).count() === 1;
                        const href = await link.getAttribute("href");
                        if (shown !== seen || !spoken || href !== `#play?missionaries=${each}&boat=${boat}`) {
                            wrong.push(`${each} of each, boat of ${boat}: ${JSON.stringify(shown)}, to ${href}; not ${seen}, said ${heard}`);
                        }
                    }
                }
                expect(wrong.length === 0, wrong.join("\n"));
                const headings = await page.locator("#fewest-table").getByRole("columnheader").allInnerTexts();
                expect(same(headings, ["Of each", "Boat of 1", "Boat of 2", "Boat of 3", "Boat of 4", "Boat of 5"]),
                    `the columns are ${JSON.stringify(headings)}`);
                let calls = 0;
                for (let each = 1; each <= 8; ++each) {
                    for (let boat = 1; boat <= 5; ++boat) {
                        calls += deepeningCalls(each, boat);
                    }
                }
                const told = await page.locator("#fewest-status").innerText();
                expect(told === `Worked out by the program's search when this page was built: its searches made ${
                    calls.toLocaleString("en")} calls in all.`,
                    `the table says ${JSON.stringify(told)}, not the ${calls} calls of the tests' own count`);
                const current = page.locator("#fewest-table [aria-current=true]");
                expect(await current.count() === 1 && await current.getAttribute("href") === "#play?missionaries=3&boat=2",
                    "the program's puzzle is not the one marked in the table");
                await page.getByRole("row").nth(5).getByRole("cell").nth(2).getByRole("link").click();
                // The link is followed once the browser has told the page of
                // it, after the click: the game's heading takes the focus last.
                await page.waitForFunction(() => document.activeElement.id === "play-heading", null, { timeout: 5000 })
                    .catch(() => expect(false, "the game's heading has not the focus"));
                await expectChosen(page, 5, 3);
                await expectStart(page, 5, "one to three people");
                expect(await current.getAttribute("href") === "#play?missionaries=5&boat=3", "the chosen cell is not marked");
            })],
    ],
    link: (browser) => [
        ...[["#play?missionaries=4&boat=3", 4, 3, "play-heading"], ["#play?cannibals=6&boat=4", 6, 4, "play-heading"],
            ["#fewest?missionaries=2&boat=1", 2, 1, "fewest-heading"], ["#watch?missionaries=5&boat=5", 5, 5, null]]
            .map(([fragment, each, boat, focused]) => [`a link to ${fragment} opens that puzzle`,
                () => withVisit(browser, `${siteUrl}${fragment}`, {}, async (page) => {
                    await expectChosen(page, each, boat);
                    await expectStart(page, each, ["one person", "one or two people", "one to three people", "one to four people",
                        "one to five people"][boat - 1]);
                    expect(!(await page.locator("#puzzle-problem").isVisible()), "a good link is said to be wrong");
                    if (focused) {
                        expect(await page.evaluate(() => document.activeElement.id) === focused, `${focused} has not the focus`);
                    }
                })]),
        ...[["#play?missionaries=9&boat=3", "The link gives missionaries as \"9\", not 1 to 8."],
            ["#play?missionaries=4&boat=6", "The link gives boat as \"6\", not 1 to 5."],
            ["#play?missionaries=four", "The link gives missionaries as \"four\", not 1 to 8."],
            ["#play?missionaries=4&oars=2", "The link names \"oars\", which no puzzle has."],
            ["#play?missionaries=4&cannibals=5", "The link gives more of one kind than of the other"]]
            .map(([fragment, words]) => [`a link to ${fragment} says what is wrong and opens the program's puzzle`,
                () => withVisit(browser, `${siteUrl}${fragment}`, {}, async (page) => {
                    const problem = page.locator("#puzzle-problem");
                    const said = await problem.innerText();
                    expect(await problem.isVisible() && said.startsWith(words) &&
                        said.endsWith("Here is the program's own puzzle, 3 of each and a boat of 2."), `the page says ${JSON.stringify(said)}`);
                    await expectChosen(page, 3, 2);
                    await expectStart(page, 3, "one or two people");
                })]),
        ...[["#play?missionaries=99&boat=x", "play", "The link gives missionaries as \"99\", not 1 to 8; it gives boat as " +
                "\"x\", not 1 to 5. Here is the program's own puzzle"],
            ["#watch?boat=", "watch", "The link gives boat as \"\", not 1 to 5. Here is the program's own puzzle"],
            ["#fewest?missionaries=9&cannibals=0", "fewest", "The link gives missionaries as \"9\", not 1 to 8; it gives " +
                "cannibals as \"0\", not 1 to 8."],
            ["#reading?boat=3", "reading", "The link gives #reading a puzzle, but it shows only the program's own"],
            ["#nonsense", "play", "The link names \"#nonsense\", which is not a part of this page: its parts are #play (the game), " +
                "#fewest (the table of fewest crossings), #watch (the search), #compare (the comparison of the searches), #solutions"],
            ["#soltuions", "play", "The link names \"#soltuions\", which is not a part of this page: its parts are #play"]]
            .map(([fragment, part, words]) => [`a link to ${fragment} is answered in ${part}, in sight, every fault named`,
                () => withVisit(browser, `${siteUrl}${fragment}`, {}, async (page) => {
                    await expectSaidBeside(page, part, words);
                    await expectChosen(page, 3, 2);
                    if (part === "watch") {
                        await expectWatched(page, 3, 2);
                    }
                })]),
        ...[360, 1280].map((width) => [`at ${width} px no link widens the page, a value of 300 or 200,000 digits in any part`,
            () => withVisit(browser, `${siteUrl}#watch?boat=${"7".repeat(200000)}`, { viewport: { width, height: 800 } }, async (page) => {
                const wide = () => page.evaluate(() => document.documentElement.scrollWidth);
                expect(await wide() <= width, `opened with 200,000 digits, the page is ${await wide()} px wide`);
                await expectSaidBeside(page, "watch", `The link gives boat as "${"7".repeat(24)}\u2026" (200,000 characters), not 1 to 5.`);
                for (const digits of [300, 200000]) {
                    const value = "1234567890".repeat(digits / 10);
                    const quoted = `"123456789012345678901234\u2026" (${digits.toLocaleString("en")} characters)`;
                    for (const [fragment, part, words] of [[`#play?missionaries=${value}`, "play", `gives missionaries as ${quoted}`],
                        [`#fewest?boat=${value}`, "fewest", `gives boat as ${quoted}`], [`#watch?${value}=1`, "watch", `names ${quoted}`],
                        [`#${value}`, "play", `names "#12345678901234567890123\u2026" (${(digits + 1).toLocaleString("en")} characters)`]]) {
                        await page.evaluate((hash) => { location.hash = hash; }, fragment);
                        await expectSaidBeside(page, part, words);
                        expect(await wide() <= width, `${part}, ${digits} digits: the page is ${await wide()} px wide`);
                    }
                }
            })]),
        ["links followed on the page: a bad one says so, a good one after it chooses its puzzle and the message goes",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                await page.evaluate(() => { location.hash = "#play?boat=9"; });
                await page.locator("#puzzle-problem").waitFor();
                await expectChosen(page, 3, 2);
                await page.evaluate(() => { location.hash = "#play?missionaries=7&boat=4"; });
                await page.locator("#puzzle-problem").waitFor({ state: "hidden" });
                await expectChosen(page, 7, 4);
                await expectStart(page, 7, "one to four people");
            })],
    ],
    watch: (browser) => [
        ["the search view follows the puzzle the link names and each the lists choose: its start, its state space and its proof " +
            "that none can be solved, by the tests' own rules",
        () => withVisit(browser, `${siteUrl}#watch?missionaries=4&boat=3`, {}, async (page) => {
            await expectWatched(page, 4, 3);
            for (const [each, boat] of [[2, 1], [5, 4], [6, 3], [3, 2]]) {
                await lists(page).each.selectOption(String(each));
                await lists(page).boat.selectOption(String(boat));
                await expectWatched(page, each, boat);
            }
        })],
    ],
    documents: (browser) => documentedAddresses().map(({ document, given, address, says }) => [
        `${document}: ${given}, ${says}`, () => {
            expect(promises[says] !== undefined, `${document} says ${given} shows "${says}", which this test cannot hold the page to`);
            return withVisit(browser, `${siteUrl}${address}`, {}, async (page) => {
                expect(says.startsWith("is answered") || !(await page.locator("#puzzle-problem").isVisible()),
                    `the page refuses ${address}`);
                await promises[says](page, address);
            });
        }]),
    axe: (browser) => [...[[1280, 900], [360, 800]].map(([width, height]) => [
        `axe-core at ${width} px: the table done, the game at four of each with three aboard, a puzzle with no solution, a bad link`,
        () => withVisit(browser, `${siteUrl}#play?missionaries=4&boat=3`, { viewport: { width, height } }, async (page) => {
            await tableReady(page);
            for (let n = 0; n < 3; ++n) {
                await controls(page).add("left", n === 0 ? "m" : "c").click();
            }
            await expectNoViolations(page, `${width} px, four of each, three aboard`);
            await lists(page).each.selectOption("6");
            await page.getByText(unsolvable).waitFor();
            await expectNoViolations(page, `${width} px, six of each with a boat of three, which cannot be solved`);
            await page.evaluate(() => { location.hash = "#play?boat=7"; });
            await page.locator("#puzzle-problem").waitFor();
            await expectNoViolations(page, `${width} px, a bad link's message`);
            const overflow = await page.evaluate(() => document.documentElement.scrollWidth);
            expect(overflow <= width, `the page is ${overflow} px wide`);
        })])],
};

// Counted by hand: at limit 0 the start and its three loads, each cut; at
// limit 1 the start, one of each across, and each one alone, who can only
// row back to the start.
runNamedCheck(checks, which, chromium, () => {
    expect(shortestPath(3, 2).length === 12, "the tests' own search does not cross 3 + 3 in 11");
    expect(deepeningCalls(1, 2) === 8, "the tests' own count of calls for one of each and a boat of two is not 8");
});

// The page when something it needs fails, driven in Debian's Chromium as a
// visitor meets it: the program's module without WebAssembly, its bytes
// changed, stopping as it starts, as it runs and as it searches; each of the
// page's scripts missing in turn, and some stopping as they start; errors
// that no part of the page says itself, thrown from a task and from a
// promise's callback; the module and scripts missing or cut short on disk;
// and JavaScript turned off. Each time the page must say what failed, in its
// own sentence, where it shows and as a screen reader hears it in Chromium's
// accessibility tree, say what still works, never stay on "nearly ready",
// and leave no control unavailable without its name saying why. The spoilt
// files are served by Playwright's routing from the site's own server, one
// browser for every case; what must be seen from disk is spoilt in one copy
// of the site, a file at a time.
//
// node failure_test.js <check> <chromium> <site folder> <expected-sweep program>
"use strict";

const fs = require("fs");
const path = require("path");
const { serve, siteCopy, runNamedCheck, expect } = require("./browser");

const [which, chromium, site] = process.argv.slice(2);

const GAME_SCRIPTS = ["puzzle.js", "scene.js", "game.js", "chooser.js"];
const LATER_SCRIPTS = ["reader.js", "differences.js", "trace_reader.js", "search.js", "state_space.js", "lesson.js",
    "tree_view.js", "code.js", "panels.js", "watch_room.js", "watch.js", "strategy_reader.js", "compare.js", "compare_room.js",
    "compare_view.js"];

// What the page says, in its words, of each failure.
const PROGRAM_NEEDED = "The picture of the start and the introduction stand; the game and the searches cannot start " +
    "without the program.";
const SCRIPTS_NEEDED = "The picture of the start and the introduction stand; the game and the searches cannot start " +
    "without the page's scripts.";
const LATER_NEEDED = "The game plays and the table stands; the solutions and the search cannot start without the " +
    "page's scripts.";
const said = {
    missing: `The program, river-crossing.js, could not be loaded. Keep it in the same folder as this page. ${PROGRAM_NEEDED}`,
    cut: "The program, river-crossing.js, is damaged: the browser could not read it as a script, as if it were cut " +
        `short. Copy it again with the page's other files. ${PROGRAM_NEEDED}`,
    webassembly: "This browser cannot run the program, river-crossing.js: it has no WebAssembly, which the program is " +
        `compiled to. Open the page in a browser that has it, or run the program itself from a console. ${PROGRAM_NEEDED}`,
    compile: new RegExp("^The program, river-crossing\\.js, is damaged: its WebAssembly does not compile \\(.*version.*\\)\\. " +
        `Copy it again with the page's other files\\. ${PROGRAM_NEEDED.replace(/[.;]/g, "\\$&")}$`),
    aborted: `The program, river-crossing.js, stopped with an error as it started (Aborted(planted)). ${PROGRAM_NEEDED}`,
    thrown: `The program, river-crossing.js, stopped with an error as it started (planted). ${PROGRAM_NEEDED}`,
    run: "The program, river-crossing.js, stopped with an error as it ran (Aborted(planted)). The game plays by its " +
        "rules and the table stands; the solutions and the search need the program's run.",
    search: "The program stopped with an error as it searched (Aborted(planted)): the view of the search is not shown. " +
        "The game and the solutions still work; reload the page to watch the search again.",
    view: "The view of the search stopped with an error (TypeError: planted): the view of the search is not shown. " +
        "The game and the solutions still work; reload the page to watch the search again.",
    unloaded: (file, still) => `The page's script ${file} could not be loaded. Keep it in the same folder as this page. ${still}`,
    stopped: (file, still) => `The page's script ${file} stopped with an error as it started, damaged or not this page's ` +
        `own: copy it again with the page's other files. ${still}`,
    uncaught: (error) => `Something on the page stopped with an error (${error}). Reload the page to start it again; if it ` +
        "stops again, copy the page's files again, all together in one folder.",
    loaded: "The page's script loaded.js could not be loaded. Keep it in the same folder as this page: without it, the " +
        "page could not say which of its files failed, were one to fail.",
};
// What each of the game's controls then says in its name.
const why = {
    missing: "the program could not be loaded", cut: "the program is damaged", webassembly: "this browser cannot run the program",
    compile: "the program is damaged", started: "the program could not start", script: (file) => `the page could not start ${file}`,
    stopped: "the page stopped with an error",
};

// The module's script with `from` replaced by `to`, once, as the test's
// own plant; a plant that finds nothing to replace fails the case.
const moduleText = fs.readFileSync(path.join(site, "river-crossing.js"), "utf8");
function planted(from, to) {
    const found = typeof from === "string" ? from : (moduleText.match(from) || [""])[0];
    expect(found !== "" && moduleText.split(found).length === 2, `the module's script has not one ${from}`);
    return moduleText.replace(found, to);
}

// What the page shows and Chromium's accessibility tree reads: the status
// line's words, seen and heard; and every control a visitor can reach, with
// whether it is unavailable.
async function shown(page) {
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const text = (node) => (node.role?.value === "StaticText" ? node.name.value
        : (node.childIds || []).map((id) => byId.get(id)).filter((child) => child && !child.ignored).map(text).join(""));
    const heard = nodes.filter((node) => !node.ignored && node.role?.value === "status").map(text);
    const controls = nodes.filter((node) => !node.ignored && ["button", "combobox", "link"].includes(node.role?.value))
        .map((node) => ({ role: node.role.value, name: node.name?.value || "",
            unavailable: (node.properties || []).some((property) => property.name === "disabled" && property.value.value) }));
    const status = page.getByRole("status");
    const box = await status.boundingBox();
    return { heard, controls, seen: await status.innerText(), inSight: box !== null && box.y >= 0 && box.y < page.viewportSize().height };
}

// Holds the page to saying `words` (a sentence, or a pattern) in its status
// line, seen and heard once, and in sight unless said beside the part that
// failed too; to its start's picture and introduction still standing; and to
// every control either working or saying why not. `game` is "withheld", the
// game's controls each naming `reason`, or "plays".
async function expectSaid(page, words, game, reason, beside = false) {
    await page.waitForFunction(() => document.getElementById("status").className === "problem", null, { timeout: 10000 })
        .catch(() => null);
    // A script missing fails those after it that need it as they start,
    // which loaded.js says in general words until the start-up, once every
    // script has settled, names the one missing: the words are waited for.
    const wanted = typeof words === "string" ? { text: words } : { pattern: words.source };
    await page.waitForFunction((want) => {
        const now = document.getElementById("status").textContent;
        return want.text === undefined ? new RegExp(want.pattern).test(now) : now === want.text;
    }, wanted, { timeout: 10000 }).catch(() => null);
    const now = await shown(page);
    const matches = (text) => (typeof words === "string" ? text === words : words.test(text));
    expect(matches(now.seen), `the status line says ${JSON.stringify(now.seen)}, not ${words}`);
    expect(now.inSight || beside, "the status line is out of sight");
    expect(now.heard.length === 1 && matches(now.heard[0]), `the status is heard as ${JSON.stringify(now.heard)}`);
    expect(await page.locator("#play-picture svg").isVisible() && await page.getByRole("heading", { level: 1 }).isVisible() &&
        await page.getByText("Three missionaries and three cannibals stand on the left bank").isVisible(),
    "the picture of the start or the introduction is gone");
    const dead = now.controls.filter((control) => control.unavailable && !/ \([^()]+\)$/.test(control.name));
    expect(dead.length === 0, `unavailable without saying why: ${JSON.stringify(dead)}`);
    const row = now.controls.find((control) => /^Row the boat/.test(control.name));
    if (game === "withheld") {
        const game_controls = now.controls.filter((control) => control.role !== "link");
        expect(game_controls.length === 11 && game_controls.every((control) => control.unavailable && control.name.endsWith(` (${reason})`)),
            `the game's controls do not all say they cannot act because ${reason}: ${JSON.stringify(game_controls)}`);
        expect(now.controls.every((control) => control.role !== "link"), "the table's links, which open the game, are there");
    } else {
        expect(row && !row.unavailable, "the game is not playable");
        await page.getByRole("button", { name: "Add a cannibal from the left bank to the boat" }).click();
        const boarded = await page.locator("#play-sentence").innerText();
        expect(/^A cannibal boards the boat\./.test(boarded), `boarding says ${JSON.stringify(boarded)}`);
    }
}

// A visit of `url` in a context of its own, `spoil` serving a spoilt file in
// place of one (its name, and its text or null for missing), `before` run
// ahead of the page's scripts; uncaught errors other than the plant's, and
// those of scripts without the namespace of one that failed, fail.
async function visitSpoilt(browser, url, { spoil = null, before = null, body }) {
    const context = await browser.newContext({ viewport: { width: 360, height: 800 } });
    try {
        if (spoil) {
            await context.route(`**/${spoil.file}`, (route) => (spoil.text === null ? route.fulfill({ status: 404 })
                : route.fulfill({ body: spoil.text, contentType: "text/javascript" })));
        }
        if (before) {
            await context.addInitScript(before);
        }
        const page = await context.newPage();
        page.setDefaultTimeout(10000);
        const errors = [];
        page.on("pageerror", (error) => errors.push(error.message));
        await page.goto(url);
        await body(page);
        const unplanned = errors.filter((message) =>
            !/planted|Unexpected end of input|Invalid or unexpected token|^river_\w+ is not defined$/.test(message));
        expect(unplanned.length === 0, `uncaught: ${unplanned.join("\n")}`);
    } finally {
        await context.close();
    }
}

// The cases, each a name and a visit of the served site, made as it runs.
function servedCases(served) {
    const withheld = (words, reason) => (page) => expectSaid(page, words, "withheld", reason);
    const module_spoilt = (from, to) => ({ file: "river-crossing.js", text: planted(from, to) });
    return [
        ["a browser without WebAssembly", () => ({ before: () => { delete window.WebAssembly; },
            body: withheld(said.webassembly, why.webassembly) })],
        ["the module's WebAssembly changed in its header, so that it does not compile", () => ({
            spoil: module_spoilt("base64,AGFzbQEAAAAB", "base64,AGFzbQIAAAAB"), body: withheld(said.compile, why.compile) })],
        ["the module aborting as it starts", () => ({
            spoil: module_spoilt("function initRuntime(){", 'function initRuntime(){abort("planted");'),
            body: withheld(said.aborted, why.started) })],
        ["the module throwing as it starts", () => ({
            spoil: module_spoilt("function initRuntime(){", 'function initRuntime(){throw new TypeError("planted");'),
            body: withheld(said.thrown, why.started) })],
        ["the module aborting as the program runs", () => ({
            spoil: module_spoilt("var ret=entryFunction(argc,argv);", 'abort("planted");'),
            body: (page) => expectSaid(page, said.run, "plays") })],
        // What stops the search view is said beside it, in sight once it is
        // opened, and in the status line: the module's abort in its words,
        // anything else as the view's own stop.
        ...[["aborting", 'abort("planted")', said.search], ["throwing, not aborting,", 'throw new TypeError("planted")', said.view]]
            .map(([how, stop, words]) => [`the module ${how} as the search view searches`, () => ({
                spoil: module_spoilt(/Module\["_river_crossing_searches"\]=asm\["\w+"\]/,
                    `Module["_river_crossing_searches"]=function(){${stop}}`),
                body: async (page) => {
                    await page.locator("#solutions-line").waitFor();
                    await page.getByRole("button", { name: "Watch the search" }).click();
                    const beside = page.locator("#watch-problem");
                    await beside.waitFor();
                    expect(await beside.innerText() === words, `beside the search: ${JSON.stringify(await beside.innerText())}`);
                    const box = await beside.boundingBox();
                    expect(box.y >= 0 && box.y + box.height <= 800, "the message beside the search is out of sight");
                    expect(await page.locator("#watch-view").isHidden(), "the search view is shown");
                    await expectSaid(page, words, "plays", null, true);
                } })]),
        ["the module throwing, not aborting, as the search view starts after the step-through", () => ({
            spoil: module_spoilt(/Module\["_river_crossing_searches"\]=asm\["\w+"\]/,
                'Module["_river_crossing_searches"]=function(){throw new TypeError("planted")}'),
            body: async (page) => {
                await page.locator("#solutions-line").waitFor();
                await expectSaid(page, said.view, "plays");
            } })],
        // An error that no part of the page says itself, thrown from a task,
        // is said by loaded.js; one in the start-up's own promises, by the
        // start-up: as the game starts, which it then cannot, and as the
        // program's output is read.
        ["lesson.js throwing as it follows the link, in a task of its own", () => ({ spoil: { file: "lesson.js",
            text: `${fs.readFileSync(path.join(site, "lesson.js"), "utf8")}\n` +
                'river_lesson.follow_fragment = () => { throw new TypeError("planted"); };\n' },
        body: (page) => expectSaid(page, said.uncaught("TypeError: planted"), "plays") })],
        ["game.js throwing as the game starts", () => ({ spoil: { file: "game.js",
            text: `${fs.readFileSync(path.join(site, "game.js"), "utf8")}\n` +
                'river_game.start = () => { throw new TypeError("planted"); };\n' },
        body: withheld(said.uncaught("TypeError: planted"), why.stopped) })],
        ["reader.js throwing as it reads the program's output", () => ({ spoil: { file: "reader.js",
            text: `${fs.readFileSync(path.join(site, "reader.js"), "utf8")}\n` +
                'river_reader.read_output = () => { throw new TypeError("planted"); };\n' },
        body: (page) => expectSaid(page, said.uncaught("TypeError: planted"), "plays") })],
        ["the module missing", () => ({ spoil: { file: "river-crossing.js", text: null }, body: withheld(said.missing, why.missing) })],
        ...GAME_SCRIPTS.map((file) => [`the game's ${file} missing`, () => ({ spoil: { file, text: null },
            body: withheld(said.unloaded(file, SCRIPTS_NEEDED), why.script(file)) })]),
        ["the start-up, start.js, missing", () => ({ spoil: { file: "start.js", text: null },
            body: withheld(said.unloaded("start.js", SCRIPTS_NEEDED), why.script("start.js")) })],
        ...LATER_SCRIPTS.map((file) => [`the page's ${file} missing`, () => ({ spoil: { file, text: null },
            body: (page) => expectSaid(page, said.unloaded(file, LATER_NEEDED), "plays") })]),
        ["loaded.js missing: the page works, and says it is missing", () => ({ spoil: { file: "loaded.js", text: null },
            body: async (page) => {
                await page.locator("#solutions-line").waitFor();
                await expectSaid(page, said.loaded, "plays");
            } })],
        ...["game.js", "start.js", "watch.js"].map((file) => [`${file} stopping with an error as it starts`, () => ({
            spoil: { file, text: `throw new Error("planted");\n${fs.readFileSync(path.join(site, file), "utf8")}` },
            body: file === "watch.js" ? (page) => expectSaid(page, said.stopped(file, LATER_NEEDED), "plays")
                : withheld(said.stopped(file, SCRIPTS_NEEDED), why.script(file)) })]),
    ].map(([name, visit]) => [name, () => visitSpoilt(served.browser, served.url, visit())]);
}

// From disk, in one copy of the site: each file spoilt, the page opened,
// the file put back.
function diskCases(browser, copy) {
    const spoilt = (file, text, body) => async () => {
        const where = path.join(copy.folder, file);
        const kept = fs.readFileSync(where);
        try {
            if (text === null) {
                fs.rmSync(where);
            } else {
                fs.writeFileSync(where, text);
            }
            await visitSpoilt(browser, copy.url, { body });
        } finally {
            fs.writeFileSync(where, kept);
        }
    };
    const withheld = (words, reason) => (page) => expectSaid(page, words, "withheld", reason);
    return [
        ["from disk, the module missing", spoilt("river-crossing.js", null, withheld(said.missing, why.missing))],
        ["from disk, the module cut short", spoilt("river-crossing.js", moduleText.slice(0, moduleText.length / 2), withheld(said.cut, why.cut))],
        ["from disk, game.js missing", spoilt("game.js", null, withheld(said.unloaded("game.js", SCRIPTS_NEEDED), why.script("game.js")))],
        ["from disk, game.js cut short", spoilt("game.js", fs.readFileSync(path.join(site, "game.js"), "utf8").slice(0, 2000),
            withheld(said.stopped("game.js", SCRIPTS_NEEDED), why.script("game.js")))],
        ["from disk, watch.js missing", spoilt("watch.js", null, (page) => expectSaid(page, said.unloaded("watch.js", LATER_NEEDED), "plays"))],
        ["from disk, reader.js throwing as it reads the program's output", spoilt("reader.js",
            `${fs.readFileSync(path.join(site, "reader.js"), "utf8")}\n` +
            'river_reader.read_output = () => { throw new TypeError("planted"); };\n',
            (page) => expectSaid(page, said.uncaught("TypeError: planted"), "plays"))],
        ["from disk, start.js missing", spoilt("start.js", null, withheld(said.unloaded("start.js", SCRIPTS_NEEDED), why.script("start.js")))],
    ];
}

const checks = {
    served: (browser) => {
        const served = { browser, url: null };
        const cases = servedCases(served);
        return [["the site served", async () => {
            const server = await serve(site);
            served.url = server.url;
            served.close = server.close;
        }], ...cases.map(([name, run]) => [name, () => run()]), ["the server closed", async () => served.close()]];
    },
    disk: (browser) => {
        const copy = siteCopy(site, "river-crossing-spoilt-");
        return [...diskCases(browser, copy), ["the copy removed", async () => copy.remove()]];
    },
    "no-script": (browser) => [
        ["without JavaScript, the page says so, and shows nothing that needs it", async () => {
            const context = await browser.newContext({ viewport: { width: 360, height: 800 }, javaScriptEnabled: false });
            try {
                const page = await context.newPage();
                await page.goto(`file://${site}/index.html`);
                expect(await page.getByText(/^This page runs the program with JavaScript/).isVisible(), "no message says the page needs JavaScript");
                const cdp = await context.newCDPSession(page);
                const { nodes } = await cdp.send("Accessibility.getFullAXTree");
                const reachable = nodes.filter((node) => !node.ignored && ["button", "combobox", "link", "status", "table"]
                    .includes(node.role?.value)).map((node) => `${node.role.value} ${node.name?.value || ""}`);
                expect(reachable.length === 0, `without JavaScript the page offers ${JSON.stringify(reachable)}`);
                const visible = await page.locator("button, select, a, #status, #fewest-table, #play").evaluateAll((all) =>
                    all.filter((element) => element.checkVisibility()).map((element) => element.id || element.textContent));
                expect(visible.length === 0, `without JavaScript the page shows ${JSON.stringify(visible)}`);
            } finally {
                await context.close();
            }
        }],
    ],
};

runNamedCheck(checks, which, chromium, () => {});

// "Watch the search", driven in Debian's Chromium as a pupil would use it,
// against the tests' own dump of the same search: a listener on the C++
// search, written for the tests, that says which items the tree must hold.
// The steps, sentences, branches and labels the view must show, and its
// call stack, code line, predictions and passes of deepening, are worked
// out here from that dump, the puzzle's rules and src/crossing.cpp, not
// from the page's code or the trace text it reads.
//
// node watch_test.js <check> <chromium> <site folder> <expected-sweep program> <trace-dump program> <pdftotext>
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const vm = require("vm");
const { readDiagrams } = require("./diagrams");
const { expectDrawnWell } = require("./drawn");

const { stubTrace, siteCopy, runNamedCheck, readPicture, withVisit, expectNoViolations, expect } = require("./browser");
const [which, chromium, site, expectedProgram, dumpProgram, pdftotext] = process.argv.slice(2);
// The program's sweep, and every limit the view offers.
const LIMITS = [10, 11, 12, 13, 14];
const ALL_LIMITS = Array.from({ length: 16 }, (_, limit) => limit);
// With no repeat check the view draws the tree up to this limit, and beyond
// it only counts the search.
const OFF_DRAWN = 5;
const siteUrl = `file://${site}/index.html`;
const watchUrl = `${siteUrl}#watch`;
const sweep = readDiagrams(childProcess.execFileSync(process.execPath, [expectedProgram], { encoding: "latin1" }));

// ---- The tests' reading of the dump --------------------------------------------

function bank(m, c) {
    return { m: Number(m), c: Number(c) };
}

// One line of the dump as an item of the tree: what it is, where it sits,
// and the fields a label must give back.
function readDumpLine(line) {
    const [level, position, size, kind, ...rest] = line.split(" ");
    const item = { level: Number(level), position: Number(position), size: Number(size), kind, outcome: null };
    const outcomeAt = rest.findIndex((word) => ["cut", "goal", "early"].includes(word));
    const fields = outcomeAt < 0 ? rest : rest.slice(0, outcomeAt);
    if (outcomeAt >= 0) {
        item.outcome = { kind: rest[outcomeAt], diagram: rest[outcomeAt] === "goal" ? Number(rest[outcomeAt + 1]) : null };
    }
    if (kind === "start") {
        item.left = bank(fields[0], fields[1]);
        item.right = bank(fields[2], fields[3]);
    } else if (kind === "state") {
        item.load = bank(fields[0], fields[1]);
        item.left = bank(fields[2], fields[3]);
        item.right = bank(fields[4], fields[5]);
    } else {
        item.load = bank(fields[0], fields[1]);
        item.reason = fields[2];
        if (item.reason === "repeat") {
            item.repeats = Number(fields[3]);
        } else if (item.reason === "unsafe") {
            item.side = fields[3];
            item.bank = bank(fields[4], fields[5]);
        }
    }
    // What a label must be read back into: the dump's own words after the
    // three numbers of the item's place.
    item.fields = [kind, ...fields].join(" ");
    item.line = line;
    return item;
}

// Crossings made to reach an item's state, and the boat's side there.
function depthOf(item) {
    return item.level - 1;
}

function boatAt(depth) {
    return depth % 2 === 0 ? "left" : "right";
}

// The state a load leads to from the call that tries it, by the puzzle's
// rules: its people leave the bank the boat lies at for the other.
function stateAfter(call, load) {
    const sign = boatAt(depthOf(call)) === "left" ? -1 : 1;
    return {
        left: { m: call.left.m + sign * load.m, c: call.left.c + sign * load.c },
        boat: boatAt(depthOf(call) + 1),
    };
}

function keyOf(state) {
    return `${state.left.m} ${state.left.c} ${state.boat}`;
}

// The tree and the search's steps, one per event: a call, then its cut, goal
// or early end, or its loads, each admitted load followed by the call it
// leads to and everything under that; then the call's return. `check` is
// the repeat check the dump's search makes: branch, shared or off.
function readDump(limit, check = "branch", puzzle = null) {
    const asked = puzzle === null ? [] : [puzzle.m, puzzle.c, puzzle.boat].map(String);
    const text = childProcess.execFileSync(process.execPath, [dumpProgram, String(limit), check, ...asked], { encoding: "latin1" });
    const items = text.split("\n").filter((line) => line !== "").map(readDumpLine);
    const open = [];
    items.forEach((item, index) => {
        item.index = index;
        item.children = [];
        while (open.length > 0 && items[open[open.length - 1]].level >= item.level) {
            open.pop();
        }
        item.parent = open.length > 0 ? open[open.length - 1] : null;
        if (item.parent !== null) {
            items[item.parent].children.push(index);
        }
        if (item.kind !== "refused") {
            open.push(index);
        }
    });
    // The shared list holds the start and every state a load was admitted
    // to, from the moment it is; a state seen before is one of those, and
    // the first of them is where some branch reached it first.
    const firstAt = new Map();
    for (const item of items) {
        if (item.kind === "refused" && item.reason === "seen") {
            const key = keyOf(stateAfter(items[item.parent], item.load));
            item.first = firstAt.has(key) ? firstAt.get(key) : null;
        } else if (item.kind !== "refused" && !firstAt.has(stateKey(item))) {
            firstAt.set(stateKey(item), item.index);
        }
    }
    const steps = [];
    const branch = [];
    const walk = (index) => {
        branch.push(index);
        steps.push({ event: "call", item: index, branch: [...branch] });
        const item = items[index];
        if (item.outcome) {
            steps.push({ event: item.outcome.kind, item: index, branch: [...branch] });
        }
        for (const child of item.children) {
            steps.push({ event: "load", item: child, branch: [...branch] });
            if (items[child].kind === "state") {
                walk(child);
            }
        }
        // A return may be shown with the call still on the branch or already
        // taken off it, the search back where it came from.
        const before = [...branch];
        branch.pop();
        steps.push({ event: "back", item: index, branch: branch.length > 0 ? [...branch] : [index], before });
    };
    walk(0);
    // How far the tree has grown at each step: the start at the first, one
    // more item at each load, an outcome once its step has come.
    let made = 0;
    const outcomeStep = new Map();
    const loadStep = new Map();
    steps.forEach((step, i) => {
        if (step.event === "call" && step.item === 0 || step.event === "load") {
            made += 1;
        }
        if (step.event === "load") {
            loadStep.set(step.item, i);
        }
        if (["cut", "goal", "early"].includes(step.event)) {
            outcomeStep.set(step.item, i);
        }
        step.made = made;
    });
    const totals = puzzle === null ? { m: 3, c: 3 } : { m: puzzle.m, c: puzzle.c };
    return { limit, check, totals, items, steps, outcomeStep, loadStep };
}

// The dump of a search of the program's puzzle, or of another ({ m, c, boat }).
const dumps = new Map();
function dumpOf(limit, check = "branch", puzzle = null) {
    const key = `${check} ${limit} ${JSON.stringify(puzzle)}`;
    if (!dumps.has(key)) {
        dumps.set(key, readDump(limit, check, puzzle));
    }
    return dumps.get(key);
}

// ---- The tree as the textbook draws it -------------------------------------------

// The tests' own reading of the textbook's tree of a dumped search after step
// i: a node for the start, for each state a load led to, and for each load
// turned down as a repeat (a cycle) or as seen before (dropped), from the
// step it was tried; a load not on the bank or unsafe is no action, so no
// node. A state's node is on the frontier until its call has been made, then
// cut, a goal, across early, or expanded, numbered in the order of the calls
// that expanded.
function textbookTreeAt(dump, i) {
    const called = new Map();
    dump.steps.forEach((step, j) => {
        if (step.event === "call") {
            called.set(step.item, j);
        }
    });
    const expandedOrder = [...called.entries()].filter(([index]) => !dump.items[index].outcome)
        .sort((a, b) => a[1] - b[1]).map(([index]) => index);
    const isNode = (item) => item.kind !== "refused" || item.reason === "repeat" || item.reason === "seen";
    const nodes = new Map();
    for (const item of dump.items) {
        const made = item.index === 0 ? 0 : dump.loadStep.get(item.index);
        if (!isNode(item) || made > i) {
            continue;
        }
        let status = "expanded";
        if (item.kind === "refused") {
            status = item.reason === "repeat" ? "cycle" : "dropped";
        } else if (i <= called.get(item.index)) {
            status = "frontier";
        } else if (item.outcome) {
            status = item.outcome.kind === "cut" ? "cutoff" : "generated";
        }
        nodes.set(item.index, { status, parent: item.parent === null ? -1 : item.parent,
            order: status === "expanded" ? String(expandedOrder.indexOf(item.index) + 1) : "",
            goal: status === "generated" && item.outcome.kind === "goal" });
    }
    const stepped = dump.steps[i].item;
    return { nodes, current: nodes.has(stepped) ? stepped : dump.items[stepped].parent };
}

// The tree as drawn: each node's status, number and rings, where its circle
// is on the screen, and its line up to its parent's; the box it scrolls in.
function readTextbookTree(page) {
    return page.evaluate(() => {
        const box = document.getElementById("watch-drawn-box");
        const nodes = [...box.querySelectorAll("g.node")].map((g) => {
            const circle = g.querySelector("circle").getBoundingClientRect();
            return { node: Number(g.dataset.node), status: g.dataset.status, order: (g.querySelector("text") || { textContent: "" }).textContent,
                rings: g.querySelectorAll('circle[fill="none"]:not(.current)').length, current: g.querySelector(".current") !== null,
                left: circle.left, right: circle.right, top: circle.top, bottom: circle.bottom };
        });
        const frame = box.getBoundingClientRect();
        return { nodes, lines: box.querySelectorAll("svg > path").length, hidden: box.querySelector("svg").getAttribute("aria-hidden"),
            box: { left: frame.left, right: frame.right, top: frame.top, bottom: frame.bottom, scrolls: box.scrollWidth > box.clientWidth ||
                box.scrollHeight > box.clientHeight }, page: document.documentElement.scrollWidth, fontSize: Number(box.querySelector("text")
                ? getComputedStyle(box.querySelector("text")).fontSize.replace("px", "") : 0) };
    });
}

// The drawn tree after step i against the tests' own: the same nodes with the
// same marks and numbers, a line to each node's parent, the step's node ringed
// and in sight within its box; no two nodes overlapping; the page itself
// never wider than the screen.
async function checkTextbookTree(page, dump, i, at) {
    const own = textbookTreeAt(dump, i);
    const wanted = [...own.nodes.entries()].map(([index, node]) => [index, node.status, node.order, node.goal, index === own.current]);
    // The view may draw the tree a moment after the step, as it draws the
    // state space: it is given a moment to show the tree expected.
    const seen = (nodes) => JSON.stringify(nodes.map((node) => [node.node, node.status, node.order, node.rings > 0, node.current]));
    await page.waitForFunction((expected) => JSON.stringify([...document.querySelectorAll("#watch-drawn-box g.node")].map((g) =>
        [Number(g.dataset.node), g.dataset.status, (g.querySelector("text") || { textContent: "" }).textContent,
            g.querySelectorAll('circle[fill="none"]:not(.current)').length > 0, g.querySelector(".current") !== null])) === expected,
    JSON.stringify(wanted), { timeout: 2000 }).catch(() => {});
    const drawn = await readTextbookTree(page);
    expect(seen(drawn.nodes) === JSON.stringify(wanted), `${at}: the tree drawn is ${seen(drawn.nodes)}, not ${JSON.stringify(wanted)}`);
    expect(drawn.lines === own.nodes.size - 1, `${at}: ${drawn.lines} lines join ${own.nodes.size} nodes`);
    const current = drawn.nodes.filter((node) => node.current);
    expect(current.length === 1 && current[0].node === own.current, `${at}: the step's node ringed is ${JSON.stringify(current.map((n) => n.node))}`);
    const [step] = current;
    expect(step.left >= drawn.box.left && step.right <= drawn.box.right && step.top >= drawn.box.top && step.bottom <= drawn.box.bottom,
        `${at}: the step's node is out of its box's sight`);
    for (let a = 0; a < drawn.nodes.length; ++a) {
        for (let b = a + 1; b < drawn.nodes.length; ++b) {
            const [p, q] = [drawn.nodes[a], drawn.nodes[b]];
            expect(p.right <= q.left || q.right <= p.left || p.bottom <= q.top || q.bottom <= p.top,
                `${at}: nodes ${p.node} and ${q.node} overlap`);
        }
    }
    expect(drawn.hidden === "true", `${at}: the drawn tree is not kept from screen readers`);
    expect(drawn.page <= page.viewportSize().width, `${at}: the page is ${drawn.page} px wide`);
    return drawn;
}

// ---- What the view must say, in the tests' own words -----------------------------

function people(n, one, many) {
    return `${n} ${n === 1 ? one : many}`;
}

// "3 missionaries, 1 cannibal", or "nobody".
function who(side) {
    const parts = [];
    if (side.m > 0) {
        parts.push(people(side.m, "missionary", "missionaries"));
    }
    if (side.c > 0) {
        parts.push(people(side.c, "cannibal", "cannibals"));
    }
    return parts.length === 0 ? "nobody" : parts.join(", ");
}

// "One missionary and one cannibal", "Two missionaries and a cannibal", with
// the verb that agrees with it.
function loadWords(load) {
    const words = ["", load.m + load.c > 2 ? "a" : "one", "two", "three", "four", "five"];
    const parts = [];
    if (load.m > 0) {
        parts.push(`${words[load.m]} ${load.m === 1 ? "missionary" : "missionaries"}`);
    }
    if (load.c > 0) {
        parts.push(`${words[load.c]} ${load.c === 1 ? "cannibal" : "cannibals"}`);
    }
    const said = parts.join(" and ");
    return { said: said[0].toUpperCase() + said.slice(1), row: load.m + load.c === 1 ? "rows" : "row" };
}

function afterCrossing(k) {
    return k === 0 ? "the start" : `the state after crossing ${k}`;
}

function crossingsWords(n) {
    return people(n, "crossing", "crossings");
}

function sentenceOf(dump, step) {
    const item = dump.items[step.item];
    const L = dump.limit;
    const d = depthOf(item);
    const diagram = () => `diagram (${String(item.outcome.diagram).padStart(2, "0")})`;
    switch (step.event) {
        case "call":
            return d === 0
                ? `The search starts with everyone on the left bank, at a limit of ${crossingsWords(L)}.`
                : `After crossing ${d} the search looks from here: ${who(item.left)} on the left bank, ` +
                  `${who(item.right)} on the right bank, the boat on the ${boatAt(d)}.`;
        case "cut":
            // A branch cut with everyone across is a solution the limit hides.
            return `Crossing ${d} is past the limit of ${L}: the limit cuts this branch here, ` +
                (item.left.m + item.left.c === 0 ? "so the search never sees that everyone is across."
                    : "though it might still have led somewhere.");
        case "goal":
            // Only the program's own check is the program: another check's
            // goals are what it would print.
            return `Everyone is across after ${crossingsWords(d)}, exactly the limit: ` + (dump.check === "branch"
                ? `the program prints this as ${diagram()}.` : `with this check the program would print it as ${diagram()}.`);
        case "early":
            return `Everyone is across after ${crossingsWords(d)}, but this pass prints only solutions of exactly ${crossingsWords(L)}.`;
        case "back":
            return d === 0 ? `The search at limit ${L} is over.`
                : `Back to ${afterCrossing(d - 1)}: the search tries the next load from there.`;
        default:
            return loadSentence(dump, item);
    }
}

// The loads of the branch from the start to item `index`, as a sentence
// says them: "two cannibals across, then one cannibal back".
function branchWords(dump, index) {
    const loads = [];
    for (let at = dump.items[index]; at.parent !== null; at = dump.items[at.parent]) {
        loads.unshift(`${loadWords(at.load).said.toLowerCase()} ${boatAt(depthOf(at)) === "right" ? "across" : "back"}`);
    }
    return loads.join(", then ");
}

// A load is tried by the call one level up, from the bank where the boat lies.
function loadSentence(dump, item) {
    const from = boatAt(item.level - 2);
    const to = from === "left" ? "right" : "left";
    const { said, row } = loadWords(item.load);
    if (item.kind === "state") {
        return `${said} ${row} to the ${to} bank: no rule is broken, so the search goes on from there.`;
    }
    if (item.reason === "absent") {
        return `${said} cannot board: the ${from} bank, where the boat lies, has not got them.`;
    }
    if (item.reason === "repeat") {
        return `${said} rowing ${to === "right" ? "across" : "back"} would repeat ${afterCrossing(item.repeats)}, ` +
            "so the search does not go there.";
    }
    if (item.reason === "seen") {
        const first = dump.items[item.first];
        const reached = first.parent === null ? "it is the start, where the search began"
            : `the branch that rowed ${branchWords(dump, first.index)} reached it first`;
        return `${said} rowing ${to === "right" ? "across" : "back"} would reach a state the shared list already holds: ` +
            `${reached}, so the search does not go there.`;
    }
    return `${said} rowing ${to === "right" ? "across" : "back"} would leave ${people(item.bank.m, "missionary", "missionaries")} ` +
        `outnumbered by ${people(item.bank.c, "cannibal", "cannibals")} on the ${item.side} bank, so the search does not go there.`;
}

function counts(side) {
    return `${side.m}M ${side.c}C`;
}

function arrowOf(item) {
    return boatAt(depthOf(item)) === "right" ? "→" : "←";
}

const OUTCOME_WORDS = { cut: " ✂ cut: past the limit", early: " ◆ across early: not printed" };

// A label read back into the dump's words: the symbol and the reason's words
// must both be there, and an arrow must agree with the side the boat ends on.
function parseLabel(text) {
    let found = /^Start: (\d)M (\d)C left, (\d)M (\d)C right, boat left(.*)$/.exec(text);
    if (found) {
        return { fields: `start ${found.slice(1, 5).join(" ")}`, tail: found[5], boat: "left" };
    }
    found = /^([→←]) (\d)M (\d)C: (\d)M (\d)C left, (\d)M (\d)C right, boat (left|right)(.*)$/.exec(text);
    if (found) {
        const arrowAgrees = (found[1] === "→") === (found[8] === "right");
        return arrowAgrees ? { fields: `state ${found.slice(2, 8).join(" ")}`, tail: found[9], boat: found[8] } : null;
    }
    const refusals = [
        [/^∅ (\d)M (\d)C: not on the bank$/, (f) => `${f[1]} ${f[2]} absent`],
        [/^↺ (\d)M (\d)C: repeats the start$/, (f) => `${f[1]} ${f[2]} repeat 0`],
        [/^↺ (\d)M (\d)C: repeats crossing ([1-9]\d*)$/, (f) => `${f[1]} ${f[2]} repeat ${f[3]}`],
        [/^✗ (\d)M (\d)C: unsafe, (left|right) bank (\d)M (\d)C$/, (f) => `${f[1]} ${f[2]} unsafe ${f[3]} ${f[4]} ${f[5]}`],
        [/^⊘ (\d)M (\d)C: seen before, on the shared list$/, (f) => `${f[1]} ${f[2]} seen`],
    ];
    for (const [pattern, fields] of refusals) {
        found = pattern.exec(text);
        if (found) {
            return { fields: `refused ${fields(found)}`, tail: "" };
        }
    }
    return null;
}

// The outcome a label ends with, back in the dump's words.
function parseOutcome(tail) {
    if (tail === "") {
        return "";
    }
    const goal = /^ ★ goal: diagram \((\d\d)\)$/.exec(tail);
    if (goal) {
        return ` goal ${Number(goal[1])}`;
    }
    const kind = Object.keys(OUTCOME_WORDS).find((key) => OUTCOME_WORDS[key] === tail);
    return kind ? ` ${kind}` : null;
}

// What an item must be named for a screen reader, in the tests' own words:
// the load and which way it rows or would row, the banks in words, and its
// outcome once the search has found it; none of the symbols it is shown with.
function nameOf(dump, index, stepIndex) {
    const item = dump.items[index];
    const banks = (boat) => `${who(item.left)} left; ${who(item.right)} right; boat ${boat}`;
    const said = item.kind === "start" ? "Start" : loadWords(item.load).said.toLowerCase();
    const tried = boatAt(item.level - 2) === "left" ? "across" : "back";
    let name = {
        start: () => `Start: ${banks("left")}`,
        state: () => `${said} ${boatAt(depthOf(item)) === "right" ? "across" : "back"}: ${banks(boatAt(depthOf(item)))}`,
        absent: () => `${said}: not on the bank`,
        repeat: () => `${said} ${tried}: repeats ${item.repeats === 0 ? "the start" : `crossing ${item.repeats}`}`,
        seen: () => `${said} ${tried}: seen before, on the shared list`,
        unsafe: () => `${said} ${tried}: unsafe, ${item.side} bank ${who(item.bank)}`,
    }[item.kind === "refused" ? item.reason : item.kind]();
    if (item.outcome && dump.outcomeStep.get(index) <= stepIndex) {
        name += { cut: "; cut: past the limit", early: "; across early: not printed",
            goal: `; goal: diagram (${String(item.outcome.diagram).padStart(2, "0")})` }[item.outcome.kind];
    }
    return name;
}

// What an item must be shown as, in the dump's words: its outcome only once
// the search has found it.
function expectedFields(dump, index, stepIndex) {
    const item = dump.items[index];
    const known = item.outcome && dump.outcomeStep.get(index) <= stepIndex;
    if (!known) {
        return item.fields;
    }
    return item.outcome.kind === "goal" ? `${item.fields} goal ${item.outcome.diagram}` : `${item.fields} ${item.outcome.kind}`;
}

function branchText(dump, branch) {
    return `Branch: ${["Start", ...branch.slice(1).map((index) => `${arrowOf(dump.items[index])} ${counts(dump.items[index].load)}`)].join(", ")}`;
}

// The branch as a screen reader is given it: its loads in words, each with
// the way it rows.
function branchRead(dump, branch) {
    return `Branch: ${["the start", ...branch.slice(1).map((index) => {
        const item = dump.items[index];
        return `${loadWords(item.load).said.toLowerCase()} ${boatAt(depthOf(item)) === "right" ? "across" : "back"}`;
    })].join(", then ")}`;
}

function same(a, b) {
    return JSON.stringify(a) === JSON.stringify(b);
}

// ---- Reading the view --------------------------------------------------------------

// Everything the view shows at one step: the tree as built in the document
// and the texts, read in one go, and the picture read from where its figures
// and boat are drawn, as the step-through's is.
async function readView(page) {
    const view = await page.evaluate(() => {
        const byId = (id) => document.getElementById(id);
        const text = (id) => (byId(id) ? byId(id).textContent.trim() : null);
        // Items not made yet may be in the document, hidden: the tree is what is shown.
        const treeItems = [...document.querySelectorAll("#watch-tree [role=treeitem]")].filter((li) => li.checkVisibility());
        const items = treeItems.map((li) => {
            const label = li.firstElementChild;
            const group = [...li.children].find((child) => child.tagName === "UL");
            let parent = li.parentElement.closest("[role=treeitem]");
            return {
                tag: li.tagName,
                level: li.getAttribute("aria-level"),
                position: li.getAttribute("aria-posinset"),
                size: li.getAttribute("aria-setsize"),
                expanded: li.getAttribute("aria-expanded"),
                selected: li.getAttribute("aria-selected"),
                tabindex: li.getAttribute("tabindex"),
                onBranch: li.classList.contains("on-branch"),
                repeated: li.classList.contains("repeated"),
                labelIsFirst: label !== null && label.tagName === "SPAN" && label.classList.contains("label"),
                label: label ? label.textContent : null,
                labelHidden: label ? label.getAttribute("aria-hidden") : null,
                words: li.children[1] && li.children[1].className === "visually-hidden" ? li.children[1].textContent : null,
                group: group ? group.getAttribute("role") : null,
                shownChildren: group && group.checkVisibility()
                    ? [...group.querySelectorAll(":scope > [role=treeitem]")].filter((child) => child.checkVisibility()).length : 0,
                nesting: (() => {
                    let depth = 1;
                    for (let up = parent; up; up = up.parentElement.closest("[role=treeitem]")) {
                        depth += 1;
                    }
                    return depth;
                })(),
                parent: parent ? treeItems.indexOf(parent) : null,
                focused: li === document.activeElement,
            };
        });
        const picture = byId("watch-picture");
        return {
            items,
            position: text("watch-position"),
            said: text("watch-said"),
            live: text("watch-live"),
            branch: byId("watch-branch").querySelector("[aria-hidden=true]")?.textContent.trim() ?? null,
            branchRead: byId("watch-branch").querySelector(".visually-hidden")?.textContent.trim() ?? null,
            branchWhole: text("watch-branch"),
            treeName: byId("watch-tree") ? byId("watch-tree").getAttribute("aria-label") : null,
            pictureRole: picture ? picture.getAttribute("role") : null,
            pictureName: picture ? picture.getAttribute("aria-label") : null,
            pictureSentence: text("watch-picture-sentence"),
        };
    });
    const drawn = await page.locator("#watch-picture[role=img] .river").count() > 0;
    return { ...view, picture: drawn ? await readPicture(page, "#watch-picture") : null };
}

function selectedIndex(view) {
    const selected = view.items.map((item, i) => (item.selected === "true" ? i : -1)).filter((i) => i >= 0);
    return selected.length === 1 ? selected[0] : -1;
}

// Holds one item of the tree to the dump: its place, role, nesting and label.
function checkItem(dump, shown, index, stepIndex, where) {
    const item = dump.items[index];
    const at = `${where}, item ${index + 1} (${item.line})`;
    expect(shown.tag === "LI", `${at}: the tree item is a ${shown.tag}`);
    expect(shown.level === String(item.level) && shown.nesting === item.level,
        `${at}: aria-level ${shown.level}, nested at level ${shown.nesting}`);
    expect(shown.parent === item.parent, `${at}: it is shown under item ${shown.parent === null ? "none" : shown.parent + 1}`);
    expect(shown.position === String(item.position) && shown.size === String(item.size),
        `${at}: aria-posinset ${shown.position}, aria-setsize ${shown.size}`);
    expect(shown.labelIsFirst, `${at}: its first child is not a span of class label`);
    const parsed = parseLabel(shown.label);
    expect(parsed !== null, `${at}: the label ${JSON.stringify(shown.label)} is not one the view may show`);
    const outcome = parseOutcome(parsed.tail);
    expect(outcome !== null, `${at}: the label ends in ${JSON.stringify(parsed.tail)}`);
    const expected = expectedFields(dump, index, stepIndex);
    expect(parsed.fields + outcome === expected,
        `${at}: the label ${JSON.stringify(shown.label)} reads back as ${JSON.stringify(parsed.fields + outcome)}, ` +
        `not ${JSON.stringify(expected)}`);
    if (item.kind !== "refused") {
        expect(parsed.boat === boatAt(depthOf(item)), `${at}: the boat is said to be ${parsed.boat}`);
    }
    // The label is shown, and words are read in its place.
    const name = nameOf(dump, index, stepIndex);
    expect(shown.labelHidden === "true" && shown.words === name,
        `${at}: the item is read as ${JSON.stringify(shown.words)}, not ${JSON.stringify(name)}, its label ` +
        `${shown.labelHidden === "true" ? "" : "not "}hidden from the accessibility tree`);
    if (shown.shownChildren > 0) {
        expect(shown.expanded === "true" && shown.group === "group", `${at}: it shows children without aria-expanded="true" ` +
            `in a group (aria-expanded ${shown.expanded}, group role ${shown.group})`);
    } else {
        expect(shown.expanded !== "true", `${at}: aria-expanded="true" with no children shown`);
    }
    if (item.kind === "refused") {
        expect(shown.expanded === null, `${at}: a refused load is a leaf but has aria-expanded=${shown.expanded}`);
    }
}

// The whole tree as it must be after step `stepIndex`: exactly the items
// made so far, in the search's order.
function checkTree(dump, view, stepIndex, where) {
    const made = dump.steps[stepIndex].made;
    expect(view.items.length === made, `${where}: the tree shows ${view.items.length} items, not the ${made} made so far`);
    view.items.forEach((shown, index) => checkItem(dump, shown, index, stepIndex, where));
    const name = `The search at limit ${dump.limit}${CHECK_NAMES[dump.check]}`;
    expect(view.treeName === name, `${where}: the tree is named ${JSON.stringify(view.treeName)}, not ${JSON.stringify(name)}`);
}

// What a tree's name adds to its limit for each repeat check: the check as
// the list of checks words it, the program's own going without saying.
const CHECK_NAMES = { branch: "", shared: ", one list of visited states for every branch", off: ", no repeat check" };

// The branch shown: the items marked on it, which must be the open calls
// (at a return, with or without the one returning), and all that is drawn
// from it.
function checkBranch(dump, view, stepIndex, where) {
    const step = dump.steps[stepIndex];
    const marked = view.items.map((item, i) => (item.onBranch ? i : -1)).filter((i) => i >= 0);
    const allowed = step.event === "back" ? [step.branch, step.before] : [step.branch];
    expect(allowed.some((branch) => same(branch, marked)),
        `${where}: the items on the branch are ${JSON.stringify(marked.map((i) => i + 1))}, ` +
        `not ${allowed.map((branch) => JSON.stringify(branch.map((i) => i + 1))).join(" or ")}`);
    const words = branchText(dump, marked);
    expect(view.branch === words, `${where}: the branch is given as ${JSON.stringify(view.branch)}, not ${JSON.stringify(words)}`);
    // Shown in counts and symbols and read in words, and nothing else.
    const read = branchRead(dump, marked);
    expect(view.branchRead === read && view.branchWhole === `${words}${read}`,
        `${where}: the branch is read as ${JSON.stringify(view.branchRead)}, not ${JSON.stringify(read)}`);
    const last = dump.items[marked[marked.length - 1]];
    const k = marked.length - 1;
    const shown = view.picture;
    expect(shown !== null && view.pictureRole === "img", `${where}: no picture is drawn in #watch-picture`);
    expect(same(shown.left, last.left) && same(shown.right, last.right) && shown.elsewhere === 0 &&
        shown.boat === boatAt(depthOf(last)),
        `${where}: the picture shows ${JSON.stringify(shown)}, the branch ends at ${last.line}`);
    const name = k === 0 ? "Picture of the start" : `Picture after crossing ${k}`;
    expect(view.pictureName === name, `${where}: the picture is named ${JSON.stringify(view.pictureName)}, not ${name}`);
    const banks = `Left bank: ${who(last.left)}. Right bank: ${who(last.right)}.`;
    const opening = k === 0 ? "Start: everyone is on the left bank with the boat." :
        `Crossing ${k}: ${loadWords(last.load).said.toLowerCase()} ${loadWords(last.load).row} to the ${boatAt(k)} bank.`;
    expect(view.pictureSentence !== null && view.pictureSentence.startsWith(opening) && view.pictureSentence.endsWith(banks),
        `${where}: the picture's sentence is ${JSON.stringify(view.pictureSentence)}`);
    return marked;
}

// Where the current line of the tree is drawn, and what the tree's
// scrolling box shows of its lines: inside its border, above a scroll bar.
// A tree with no box of its own shows in the window.
function sightOf(page) {
    return page.evaluate(() => {
        const line = document.querySelector("#watch-tree [role=treeitem][aria-selected=true] > .label");
        let box = document.getElementById("watch-tree");
        while (box.id !== "watch" && !/auto|scroll/.test(getComputedStyle(box).overflowY)) {
            box = box.parentElement;
        }
        const own = box.id !== "watch";
        const area = own ? box : document.documentElement;
        const frame = own ? box.getBoundingClientRect() : { top: 0, left: 0 };
        const top = frame.top + area.clientTop;
        const left = frame.left + area.clientLeft;
        const drawn = line.getBoundingClientRect();
        return {
            own,
            drawn: { top: drawn.top, bottom: drawn.bottom, left: drawn.left, right: drawn.right },
            shown: { top, bottom: top + area.clientHeight, left, right: left + area.clientWidth },
        };
    });
}

// The current line is wholly in sight, wherever the step came from.
async function checkSight(page, at) {
    const { own, drawn, shown } = await sightOf(page);
    const edges = (box) => `${Math.round(box.left)}..${Math.round(box.right)} × ${Math.round(box.top)}..${Math.round(box.bottom)}`;
    expect(drawn.top >= shown.top - 0.5 && drawn.bottom <= shown.bottom + 0.5 && drawn.left >= shown.left - 0.5 &&
        drawn.right <= shown.right + 0.5,
    `${at}: the current line is drawn at ${edges(drawn)}, out of sight of the ${own ? "tree's box" : "window"}, ` +
        `which shows ${edges(shown)}`);
}

// Everything the view shows at step `stepIndex`; `spoken` when the pupil
// made the step by a button or key, so that the live region says it too.
async function checkStep(page, dump, stepIndex, spoken, where) {
    const view = await readView(page);
    const step = dump.steps[stepIndex];
    const at = `limit ${dump.limit}, step ${stepIndex + 1} (${step.event} ${dump.items[step.item].line}), ${where}`;
    await checkSight(page, at);
    const position = `Step ${stepIndex + 1} of ${dump.steps.length}`;
    expect(view.position === position, `${at}: the position is ${JSON.stringify(view.position)}, not ${position}`);
    checkTree(dump, view, stepIndex, at);
    const selected = selectedIndex(view);
    const item = dump.items[step.item];
    const allowed = step.event === "back" && item.parent !== null ? [step.item, item.parent] : [step.item];
    expect(allowed.includes(selected), `${at}: the selected item is ${selected + 1}, not ${allowed.map((i) => i + 1).join(" or ")}`);
    const roving = view.items.map((shown, i) => (shown.tabindex === "0" ? i : -1)).filter((i) => i >= 0);
    expect(same(roving, [selected]) && view.items.every((shown, i) => i === selected || shown.tabindex === "-1"),
        `${at}: the items with tabindex 0 are ${JSON.stringify(roving.map((i) => i + 1))}`);
    const branch = checkBranch(dump, view, stepIndex, at);
    await expectDrawnWell(page, "#watch-picture", at);
    const repeated = view.items.map((shown, i) => (shown.repeated ? i : -1)).filter((i) => i >= 0);
    // A repeat marks the state of the branch it repeats; a state seen before,
    // the item where the search first reached it, wherever that is.
    const repeats = step.event !== "load" ? [] : item.reason === "repeat" ? [branch[item.repeats]]
        : item.reason === "seen" ? [item.first] : [];
    expect(same(repeated, repeats), `${at}: the items marked repeated are ${JSON.stringify(repeated.map((i) => i + 1))}`);
    const sentence = sentenceOf(dump, step);
    expect(view.said === sentence, `${at}: #watch-said is ${JSON.stringify(view.said)}, not ${JSON.stringify(sentence)}`);
    if (spoken) {
        expect(view.live === sentence, `${at}: the live region says ${JSON.stringify(view.live)}, not ${JSON.stringify(sentence)}`);
    }
    return view;
}

// ---- Driving the view --------------------------------------------------------------

const BUTTONS = {
    first: ["#watch-first", "To the start"],
    previous: ["#watch-previous", "Previous step"],
    next: ["#watch-next", "Next step"],
    play: ["#watch-play", "Play"],
    goal: ["#watch-goal", "Next solution"],
    last: ["#watch-last", "To the end"],
};

function button(page, which) {
    return page.locator(BUTTONS[which][0]);
}

// The view's tree appears once the C++ module has been read.
async function openWatch(page) {
    await page.waitForFunction(() => document.querySelector("#watch-tree [role=treeitem]") !== null ||
        (document.getElementById("watch-problem") && document.getElementById("watch-problem").textContent.trim() !== ""),
    null, { timeout: 15000 });
    expect(await page.locator("#watch").isVisible(), "the #watch fragment did not open the view");
}

// A button the view has disabled is still clicked as a pupil would click it:
// the driver would otherwise wait for it to be enabled.
async function press(page, which) {
    await button(page, which).click({ force: await disabled(page, which) });
}

async function chooseLimit(page, limit) {
    await page.locator("#watch-limit").selectOption(String(limit));
    await press(page, "first");
}

async function position(page) {
    const text = await page.locator("#watch-position").innerText();
    return Number(/^Step (\d+) of \d+$/.exec(text)[1]) - 1;
}

// The paces the view offers, and the wait of each between two steps of a
// play, in ms.
const PACES = { slow: 2000, medium: 1000, fast: 300 };

// Holds the page's clock still: a play then steps only as the test moves the
// clock on, never by the time a run happens to take.
async function holdClock(page) {
    await page.clock.install();
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
}

// Moves the held clock on by `wait` ms; the step shown then.
async function after(page, wait) {
    await page.clock.runFor(wait);
    return position(page);
}

// The play at step `from` makes its next step `wait` ms on, not one sooner.
async function expectNextStep(page, from, wait, at) {
    const early = await after(page, wait - 1);
    expect(early === from, `${at}: the play went from step ${from + 1} to ${early + 1} before ${wait} ms had passed`);
    const then = await after(page, 1);
    expect(then === from + 1, `${at}: ${wait} ms on, the play is at step ${then + 1}, not ${from + 2}`);
}

async function playing(page) {
    const play = button(page, "play");
    const [words, pressed] = [(await play.innerText()).trim(), await play.getAttribute("aria-pressed")];
    expect(words === "Pause" && pressed === "true" || words === "Play" && pressed === "false",
        `the play button says ${JSON.stringify(words)}, aria-pressed ${pressed}`);
    return pressed === "true";
}

// Steps the view by a button or a key, checking each step as it comes.
async function stepThrough(page, dump, from, to, how) {
    const way = to > from ? 1 : -1;
    for (let i = from; i !== to;) {
        i += way;
        await how();
        await checkStep(page, dump, i, true, "stepped one at a time");
    }
}

async function checkControls(page) {
    for (const [id, words] of Object.values(BUTTONS)) {
        const control = page.locator(id);
        expect(await control.getAttribute("type") === "button" && (await control.innerText()).trim() === words,
            `${id} is not a button saying ${JSON.stringify(words)}`);
    }
    expect(await page.getByLabel("Limit", { exact: true }).getAttribute("id") === "watch-limit", "#watch-limit is not labelled Limit");
    // Every limit from 0, the program's sweep marked, 11 chosen to begin with.
    const limits = await page.locator("#watch-limit option").evaluateAll((options) => options.map((o) => [o.value, o.textContent]));
    const offered = ALL_LIMITS.map((L) => [String(L), `${crossingsWords(L)}${LIMITS.includes(L) ? ", the program’s sweep" : ""}`]);
    expect(same(limits, offered), `the limits offered are ${JSON.stringify(limits)}`);
    expect(await page.locator("#watch-limit").inputValue() === "11", `the limit chosen at first is ${await page.locator("#watch-limit").inputValue()}`);
    expect(await page.getByLabel("Repeat check", { exact: true }).getAttribute("id") === "watch-check",
        "#watch-check is not labelled Repeat check");
    const checks = await page.locator("#watch-check option").evaluateAll((options) => options.map((o) => o.value));
    expect(same(checks, ["branch", "shared", "off"]) && await page.locator("#watch-check").inputValue() === "branch",
        `the repeat checks offered are ${JSON.stringify(checks)}, ${await page.locator("#watch-check").inputValue()} chosen`);
    for (const [id, words] of [["#watch-deepen", "Deepen from 0"], ["#watch-predict", "Predict each load"],
        ["#watch-fold", "Fold the loads not on the bank"], ["#watch-follow", "Move the focus with each step"]]) {
        const box = page.getByLabel(words, { exact: true });
        expect(await box.getAttribute("id") === id.slice(1) && await box.getAttribute("type") === "checkbox" && !(await box.isChecked()),
            `${id} is not an unticked checkbox labelled ${JSON.stringify(words)}`);
    }
    const view = page.getByRole("region", { name: "Watch the search" });
    expect(await view.getByLabel("Pace", { exact: true }).getAttribute("id") === "watch-pace", "#watch-pace is not labelled Pace");
    const paces = await page.locator("#watch-pace option").allInnerTexts();
    expect(same(paces.map((p) => p.trim()), ["slow", "medium", "fast"]), `the paces offered are ${JSON.stringify(paces)}`);
}

async function disabled(page, which) {
    return await button(page, which).getAttribute("aria-disabled") === "true";
}

// The goal steps of a limit, in the order the search finds them.
function goalSteps(dump) {
    return dump.steps.map((step, i) => (step.event === "goal" ? i : -1)).filter((i) => i >= 0);
}

// The states of a branch, as the tests' reading of the diagrams writes them.
function branchStates(dump, branch) {
    return branch.map((index) => {
        const item = dump.items[index];
        return { left: item.left, right: item.right, boat: boatAt(depthOf(item)) };
    });
}

// Which of the program's printed solutions a goal's branch is, from the
// expected sweep's diagrams.
function solutionOf(dump, stepIndex) {
    const states = branchStates(dump, dump.steps[stepIndex].branch);
    return sweep.findIndex((solution) => same(solution.states.map(({ left, right, boat }) => ({ left, right, boat })), states));
}

async function expectSolutionOpened(page, solution, how) {
    expect(await page.locator("#solution").inputValue() === String(solution),
        `${how}: the step-through shows solution ${await page.locator("#solution").inputValue()}, not ${solution}`);
    const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
    expect(focused === "lesson-heading", `${how}: the focus went to ${focused}, not the step-through's heading`);
}

async function walkLimit(page, limit, forward, backward) {
    const dump = dumpOf(limit);
    const last = dump.steps.length - 1;
    await chooseLimit(page, limit);
    // Already at the start, To the start does nothing, and says nothing.
    await checkStep(page, dump, 0, false, "after To the start");
    expect(await disabled(page, "first") && await disabled(page, "previous"), "To the start or Previous is not disabled at the start");
    await stepThrough(page, dump, 0, last, forward);
    expect(await disabled(page, "next") && await disabled(page, "last"), "Next or To the end is not disabled at the end");
    await stepThrough(page, dump, last, 0, backward);
}

async function focusInWatch(page) {
    await page.locator("#watch-heading").focus();
}

// Home, End, To the start, To the end, and the keys N and P, from a step
// in the middle.
async function checkJumps(page, dump) {
    const last = dump.steps.length - 1;
    const middle = Math.floor(last / 2);
    for (const [how, jump, target] of [
        ["To the end", () => button(page, "last").click(), last],
        ["To the start", () => press(page, "first"), 0],
        ["End", () => page.keyboard.press("End"), last],
        ["Home", () => page.keyboard.press("Home"), 0]]) {
        await press(page, "first");
        await focusInWatch(page);
        for (let i = 0; i < middle; ++i) {
            await page.keyboard.press("ArrowRight");
        }
        await checkStep(page, dump, middle, true, "halfway");
        await jump();
        await checkStep(page, dump, target, true, how);
    }
}

// Next solution, by its button and by N, goes to each goal in turn.
async function checkNextSolution(page, dump) {
    const goals = goalSteps(dump);
    for (const [how, jump] of [["Next solution", () => button(page, "goal").click()],
        ["N", async () => { await focusInWatch(page); await page.keyboard.press("n"); }]]) {
        await press(page, "first");
        expect(await disabled(page, "goal") === (goals.length === 0),
            `limit ${dump.limit}: Next solution is ${goals.length === 0 ? "not " : ""}disabled with ${goals.length} goals ahead`);
        for (const goal of goals) {
            await jump();
            await checkStep(page, dump, goal, true, `after ${how}`);
        }
        expect(await disabled(page, "goal"), `limit ${dump.limit}: Next solution is not disabled after the last goal`);
    }
}

// P plays and pauses: while playing the button says Pause and is pressed.
// The page's clock is held.
async function checkPlayKey(page, dump) {
    await press(page, "first");
    await page.locator("#watch-pace").selectOption({ label: "fast" });
    await focusInWatch(page);
    await page.keyboard.press("p");
    expect(await playing(page), "after P the play button does not say Pause, pressed");
    expect(await after(page, 3 * PACES.fast) === 3, "P does not play at the pace chosen");
    await focusInWatch(page);
    await page.keyboard.press("p");
    expect(!(await playing(page)), "after P again the play button does not say Play, not pressed");
    expect(await after(page, 2 * PACES.fast) === 3, "after P again the play goes on");
    await checkStep(page, dump, 3, true, "paused by P");
}

// In the tree, the up and down arrows move the focus among the items shown
// and leave the step as it is.
async function checkTreeFocus(page, dump) {
    const goal = goalSteps(dump)[0];
    await press(page, "first");
    await button(page, "goal").click();
    const selected = selectedIndex(await readView(page));
    await page.locator("#watch-tree [aria-selected=true]").focus();
    // The goal is the last item made so far: below it there is nothing to go to.
    for (const [key, move] of [["ArrowUp", -1], ["ArrowUp", -1], ["ArrowDown", 1], ["ArrowDown", 1], ["ArrowDown", 0]]) {
        const before = (await readView(page)).items.findIndex((item) => item.focused);
        await page.keyboard.press(key);
        const view = await readView(page);
        const now = view.items.findIndex((item) => item.focused);
        expect(now === before + move, `${key} in the tree moved the focus from item ${before + 1} to ${now + 1}`);
        await checkStep(page, dump, goal, false, `after ${key} in the tree`);
        expect(selectedIndex(view) === selected, `${key} in the tree changed the selected item`);
    }
}

// Each goal item opens its solution in the step-through, by a click and by
// Enter; the solution is the one the goal's branch is, in the diagrams.
async function checkGoalItems(page, dump) {
    await button(page, "last").click();
    for (const goal of goalSteps(dump)) {
        const index = dump.steps[goal].item;
        const solution = solutionOf(dump, goal);
        expect(solution >= 0, `limit ${dump.limit}: goal ${dump.items[index].line} is no solution the program printed`);
        const item = page.locator("#watch-tree [role=treeitem]").nth(index);
        await item.locator(":scope > .label").click();
        await expectSolutionOpened(page, solution, `a click on ${dump.items[index].line}`);
        await page.locator("#solution").selectOption(String((solution + 1) % sweep.length));
        await item.focus();
        await page.keyboard.press("Enter");
        await expectSolutionOpened(page, solution, `Enter on ${dump.items[index].line}`);
    }
}

// ---- The tree against the dump, and the counts ------------------------------------

// The tests' own tally of one search, from its dump.
function tallyOf(dump) {
    const calls = [];
    const verdicts = { absent: 0, repeat: 0, seen: 0, unsafe: 0, admitted: 0 };
    for (const item of dump.items) {
        if (item.kind === "refused") {
            verdicts[item.reason] += 1;
        } else {
            calls[depthOf(item)] = (calls[depthOf(item)] || 0) + 1;
            if (item.kind === "state") {
                verdicts.admitted += 1;
            }
        }
    }
    const goals = dump.items.filter((item) => item.outcome && item.outcome.kind === "goal").map((item) => item.outcome.diagram);
    return { calls, total: calls.reduce((a, b) => a + b, 0), verdicts, goals };
}

function printedWords(goals) {
    const name = (n) => `(${String(n).padStart(2, "0")})`;
    if (goals.length === 1) {
        return `prints diagram ${name(goals[0])}`;
    }
    return goals.length === 0 ? "prints nothing" : `prints diagrams ${name(goals[0])} to ${name(goals[goals.length - 1])}`;
}

// 18,279: thousands set apart by commas.
function thousands(n) {
    return String(n).replace(/\B(?=(\d{3})+$)/g, ",");
}

// The cost line; the states seen before are counted only by a search that
// has some. A search drawn says how deep its path grew and how large its
// frontier (`path`, from pathOf); one only counted, how deep its path grew,
// the deepest call's depth and one.
function costWords(tally, path = null) {
    const v = tally.verdicts;
    const loads = v.absent + v.repeat + v.seen + v.unsafe + v.admitted;
    const seen = v.seen > 0 ? `${thousands(v.seen)} seen before, ` : "";
    const calls = (n, one, many) => `${thousands(n)} ${n === 1 ? one : many}`;
    const deep = path === null ? `; its path at most ${calls(tally.calls.length, "call", "calls")} deep.`
        : `; its path at most ${calls(path.deepest, "call", "calls")} deep, its frontier at most ${calls(path.frontier, "load", "loads")}.`;
    return `${thousands(tally.total)} calls of the search; ${thousands(loads)} loads tried: ${thousands(v.absent)} not on the bank, ` +
        `${thousands(v.repeat)} repeats, ${seen}${thousands(v.unsafe)} unsafe, ${thousands(v.admitted)} followed; ${printedWords(tally.goals)}` +
        deep;
}

// What a step, a call and a load tried are, with the search's numbers,
// from the dump: its steps are the tests' own steps, one an event.
function countsWordsOf(dump) {
    const tally = tallyOf(dump);
    const v = tally.verdicts;
    const ended = (kind) => dump.items.filter((item) => item.outcome && item.outcome.kind === kind).length;
    const [cuts, goals, early] = [ended("cut"), ended("goal"), ended("early")];
    const loads = v.absent + v.repeat + v.seen + v.unsafe + v.admitted;
    expect(2 * tally.total + loads + cuts + goals + early === dump.steps.length, `limit ${dump.limit}: the events do not add up to the steps`);
    const parts = [people(tally.total, "call", "calls"), people(loads, "load", "loads"),
        ...[[cuts, "cut", "cuts"], [goals, "goal", "goals"], [early, "goal reached early", "goals reached early"]]
            .filter(([n]) => n > 0).map(([n, one, many]) => people(n, one, many)), people(tally.total, "return", "returns")];
    const listed = `${parts.slice(0, -1).join(", ")} and ${parts[parts.length - 1]}`;
    return "A step is one thing the search does: a call, a load tried, a cut, a goal reached or a return; here " +
        `${listed} make its ${people(dump.steps.length, "step", "steps")}. The calls count those the limit cuts, ` +
        `${cuts === 0 ? "none here" : `here ${people(cuts, "call", "calls")} at depth ${dump.limit + 1}`}, and the loads tried count the ` +
        `${v.absent} not on the bank, which are not among the moves the textbook's ACTIONS(s) offers (Russell and Norvig, 3rd and 4th ` +
        "editions): the textbook counts the nodes a search generates, which here are its calls.";
}

// What the textbook's table sets beside a search of the program's puzzle:
// its calls, path and frontier, and b, how many of a call's loads it follows
// on average, and the limit, from the dump.
function limitedWordsOf(dump) {
    const tally = tallyOf(dump);
    const path = pathOf(dump);
    const stopped = dump.items.filter((item) => item.outcome).length;
    const tried = tally.total - stopped;
    const followed = tried === 0 ? "none of its calls tries a load"
        : `${(Math.round(10 * tally.verdicts.admitted / tried) / 10).toFixed(1)} followed on average, ${tally.verdicts.admitted} from ` +
          `${people(tried, "call", "calls")} that tried them`;
    const list = dump.check === "shared" ? `; its shared list, its memory, holds ${people(tally.total, "state", "states")} at the end` : "";
    return `At limit ${dump.limit}: ${people(tally.total, "call", "calls")}, its path at most ${people(path.deepest, "call", "calls")} deep ` +
        `and its frontier at most ${people(path.frontier, "load", "loads")}${list}. Here b is the ${dump.items[0].children.length} loads a ` +
        `call tries, ${followed}, and \u2113 is ${dump.limit}.`;
}

// The textbook's table, its figures written out here as both editions give
// them, and the measures beside it: the search shown, and deepening to the
// first pass that prints, from the tests' own dumps.
async function checkMeasured(page, dump) {
    const cells = await page.locator("#watch-properties").evaluate((table) => [...table.tBodies[0].rows].map((row) =>
        [...row.cells].map((cell) => cell.textContent.trim().replace(/\s+/g, " "))));
    const passes = deepeningPasses();
    const last = passes[passes.length - 1];
    const path = passes.map((pass) => pathOf(dumpOf(pass.limit)))
        .reduce((most, one) => ({ deepest: Math.max(most.deepest, one.deepest), frontier: Math.max(most.frontier, one.frontier) }));
    const deepening = `${passes.length} passes, from limit 0 to limit ${last.limit}, the first that prints, so d is ${last.limit}: ` +
        `${thousands(last.total)} calls in all, its path at most ${path.deepest} calls deep and its frontier at most ${path.frontier} loads.`;
    const wanted = [["Complete?", "No", "Yes, if b is finite"], ["Optimal?", "No", "Yes, if every step costs the same, as every crossing does here"],
        ["Time", "O(bℓ)", "O(bd)"], ["Space", "O(bℓ)", "O(bd)"], ["Here", limitedWordsOf(dump), deepening]];
    expect(same(cells, wanted), `the textbook's table and this puzzle's measures are ${JSON.stringify(cells)}, not ${JSON.stringify(wanted)}`);
    const caption = await page.locator("#watch-properties caption").innerText();
    expect(/Russell and Norvig, the same in the 3rd edition and the 4th/.test(caption), `the table's caption names no edition: ${caption}`);
    // Time grows as a power, space as a product.
    const raised = await page.locator("#watch-properties tbody tr").evaluateAll((rows) => rows.map((row) => row.querySelectorAll("sup").length));
    expect(same(raised, [0, 0, 2, 0, 0]), `the powers in the table's rows are ${JSON.stringify(raised)}`);
    // Why deepening costs what it does here, from the same passes.
    const eleven = tallyOf(dumpOf(last.limit));
    const tried = eleven.total - dumpOf(last.limit).items.filter((item) => item.outcome).length;
    const before = last.total - last.calls;
    const one = (x) => (Math.round(10 * x) / 10).toFixed(1);
    const note = `Deepening makes ${last.total} calls in its ${passes.length} passes: the passes before the last make ${before}, ` +
        `${one(before / last.calls)} times the ${last.calls} of the last. The textbook's reckoning (3rd edition and 4th) that the passes ` +
        "before the last add little holds for a tree that branches widely, most of whose nodes lie in its deepest level; here a call " +
        `that tries its loads is followed by ${one(eleven.verdicts.admitted / tried)} calls on average (${eleven.verdicts.admitted} from ` +
        `${tried} at limit ${last.limit}), so the tree barely branches, and the pass before the last makes ` +
        `${passes[passes.length - 2].calls} calls against the last's ${last.calls}.`;
    const said = (await page.locator("#watch-measured-notes").innerText()).trim();
    expect(said === note, `deepening's cost is explained as ${JSON.stringify(said)}, not ${JSON.stringify(note)}`);
}

// A table's rows by the limit in their row header, each as its cells' texts.
function readRows(page, table) {
    return page.locator(table).evaluate((element) => {
        const rows = {};
        for (const row of element.querySelectorAll("tr")) {
            const header = row.querySelector("th[scope=row]");
            if (header) {
                rows[header.textContent.trim()] = [...row.querySelectorAll("td")].map((cell) => cell.textContent.trim());
            }
        }
        return { rows, caption: element.querySelector("caption") ? element.querySelector("caption").textContent.trim() : "" };
    });
}

function number(text) {
    const found = /\d[\d,\u2009\u202f ]*/.exec(text);
    return found ? Number(found[0].replace(/[^\d]/g, "")) : NaN;
}

// Calls at each depth, one cell each or one cell listing them all; then the
// calls in all, what was printed and the sentence.
function splitAcross(cells) {
    if (cells[0].includes(",")) {
        return { depths: cells[0].split(",").map(number), rest: cells.slice(1) };
    }
    const depths = cells.slice(0, 12).map(number);
    return { depths, rest: cells.slice(12) };
}

function prints(text) {
    return /\(\d\d\)|\b[1-9]\d* diagram/.test(text);
}

// The row header of a limit in the across table: the program's sweep marked.
function acrossHeader(limit) {
    return LIMITS.includes(limit) ? `${limit} the program’s sweep` : String(limit);
}

async function checkCounts(page) {
    const across = await readRows(page, "#watch-across");
    expect(across.caption !== "", "the across-the-limits table has no caption");
    const headers = Object.keys(across.rows).sort((a, b) => parseInt(a, 10) - parseInt(b, 10));
    expect(same(headers, ALL_LIMITS.map(acrossHeader)) && Object.keys(across.rows).length === ALL_LIMITS.length,
        `the across table's rows are ${JSON.stringify(Object.keys(across.rows))}`);
    const order = await page.locator("#watch-across th[scope=row]").allInnerTexts();
    expect(same(order.map((text) => parseInt(text, 10)), ALL_LIMITS), `the across table's rows come in the order ${JSON.stringify(order)}`);
    const marks = await page.locator("#watch-across th[scope=row] span").allInnerTexts();
    expect(same(marks.map((text) => text.trim()), LIMITS.map(() => "the program’s sweep")),
        `the sweep is marked in the row headers by spans saying ${JSON.stringify(marks)}`);
    const whatIf = await readRows(page, "#watch-what-if");
    expect(same(Object.keys(whatIf.rows), LIMITS.map(String)), `the what-if table's rows are ${JSON.stringify(Object.keys(whatIf.rows))}`);
    for (const limit of ALL_LIMITS) {
        const tally = tallyOf(dumpOf(limit));
        const { depths, rest } = splitAcross(across.rows[acrossHeader(limit)]);
        expect(same(depths, tally.calls), `limit ${limit}: the calls per depth are ${JSON.stringify(depths)}, not ${tally.calls}`);
        expect(number(rest[0]) === tally.total, `limit ${limit}: the calls in all are ${JSON.stringify(rest[0])}, not ${tally.total}`);
        const printed = tally.goals.length === 0 ? !prints(rest[1]) :
            tally.goals.every((n) => rest[1].includes(`(${String(n).padStart(2, "0")})`) || n !== tally.goals[0] && n !== tally.goals[tally.goals.length - 1]);
        expect(printed, `limit ${limit}: the across table says it printed ${JSON.stringify(rest[1])}, not ${printedWords(tally.goals)}`);
        expect(rest.length >= 3 && rest[2] !== "", `limit ${limit}: the across table has no sentence`);
        if (!LIMITS.includes(limit)) {
            continue;
        }
        // The what-if rows: the program's check, no repeat check, one shared list.
        const cells = whatIf.rows[limit];
        expect(cells.length === 3 || cells.length === 6, `limit ${limit}: the what-if row has ${cells.length} cells`);
        const groups = cells.length === 3 ? cells.map((cell) => [cell, cell]) : [0, 2, 4].map((k) => [cells[k], cells[k + 1]]);
        const [program, off, shared] = groups.map(([calls, printedText]) =>
            ({ calls: number(calls), prints: prints(cells.length === 3 ? printedText.replace(/^[^;:,(]*\d[\d,\u2009\u202f ]*/, "") : printedText) }));
        expect(program.calls === tally.total && program.prints === (tally.goals.length > 0),
            `limit ${limit}: the program's what-if row says ${JSON.stringify(groups[0])}, not ${tally.total} calls, ${printedWords(tally.goals)}`);
        expect(off.calls > program.calls, `limit ${limit}: with no repeat check the search makes ${off.calls} calls, no more than ${program.calls}`);
        const sharedCalls = tallyOf(dumpOf(limit, "shared")).total;
        expect(shared.calls === sharedCalls && shared.calls < program.calls,
            `limit ${limit}: with one shared list the search makes ${shared.calls} calls, not ${sharedCalls}, fewer than ${program.calls}`);
        if (limit === 11) {
            expect(off.prints && shared.prints, `at limit 11 a what-if row prints nothing: ${JSON.stringify(groups)}`);
        }
    }
    await checkAcrossNotes(page);
}

// What the notes under the across table must say, from the tests' own
// tallies: that everyone arrives only after an odd number of crossings, at
// the depths the dumps arrive at, and the limit from which every search
// makes the same calls and cuts none, with those calls.
async function checkAcrossNotes(page) {
    const notes = (await page.locator("#watch-across-notes p").allInnerTexts()).map((text) => text.trim());
    const arrivals = new Set();
    const tallies = ALL_LIMITS.map((limit) => {
        const dump = dumpOf(limit);
        for (const item of dump.items.filter((each) => each.outcome && each.outcome.kind !== "cut")) {
            arrivals.add(depthOf(item));
        }
        return { ...tallyOf(dump), cuts: dump.items.filter((item) => item.outcome && item.outcome.kind === "cut").length };
    });
    expect([...arrivals].length > 0 && [...arrivals].every((d) => d % 2 === 1), `the dumps arrive at ${[...arrivals]}`);
    const odd = notes.find((note) => /\bodd\b/.test(note));
    expect(odd !== undefined && [...arrivals].every((d) => new RegExp(`\\b${d}\\b`).test(odd)),
        `no note says that everyone arrives after an odd number of crossings, ${[...arrivals].join(" and ")}: ${JSON.stringify(notes)}`);
    let from = tallies.length - 1;
    while (from > 0 && tallies[from - 1].total === tallies[from].total && tallies[from - 1].cuts === 0 && tallies[from].cuts === 0) {
        from -= 1;
    }
    const alike = notes.find((note) => note.includes(`from ${from}`) && note.includes(`${tallies[from].total} calls`));
    expect(from < tallies.length - 1 && alike !== undefined,
        `no note says every limit from ${from} makes the same ${tallies[from].total} calls: ${JSON.stringify(notes)}`);
}

// ---- The state space ------------------------------------------------------------------

function safeState(left, totals = { m: 3, c: 3 }) {
    const right = { m: totals.m - left.m, c: totals.c - left.c };
    return [left, right].every((side) => side.m === 0 || side.m >= side.c);
}

// "1 3", as a cell of the grid is named: who is on the left bank.
function leftOf(cell) {
    const [m, c] = cell.split(" ").map(Number);
    return { m, c };
}

function stateKey(item) {
    return `${item.left.m} ${item.left.c} ${boatAt(depthOf(item))}`;
}

function readSpace(page) {
    return page.evaluate(() => {
        const space = document.getElementById("watch-space");
        const centre = (element) => {
            const box = element.getBoundingClientRect();
            return { x: box.left + box.width / 2, y: box.top + box.height / 2, w: box.width, h: box.height };
        };
        const nodes = {};
        for (const node of space.querySelectorAll("[data-state]")) {
            nodes[node.getAttribute("data-state")] = centre(node);
        }
        const segments = [...space.querySelectorAll("[data-crossing][data-from]")].map((segment) => ({
            crossing: segment.getAttribute("data-crossing"),
            from: segment.getAttribute("data-from"),
            to: segment.getAttribute("data-to"),
            box: segment.getBoundingClientRect().toJSON(),
        }));
        const edges = [...space.querySelectorAll("[data-from]:not([data-crossing])")].length;
        const words = document.getElementById("watch-space-words");
        return { drawn: space.querySelector("svg") !== null, nodes, segments, edges, words: words ? words.textContent.trim() : null };
    });
}

// The branch's path in the state space: one segment per crossing, from the
// state before it to the state after it, each joining two safe states drawn
// where the segment runs.
async function checkSpace(page, dump, stepIndex, where, spoken = true) {
    const view = await checkStep(page, dump, stepIndex, spoken, where);
    const branch = view.items.map((item, i) => (item.onBranch ? i : -1)).filter((i) => i >= 0);
    const at = `limit ${dump.limit}, step ${stepIndex + 1}, ${where}`;
    const keys = branch.map((index) => stateKey(dump.items[index]));
    const wanted = keys.slice(1).map((to, k) => ({ crossing: String(k + 1), from: keys[k], to }));
    // The view may draw the state space a moment after the step: it is given
    // that moment, and then read as it is.
    await page.waitForFunction((path) => {
        const drawn = [...document.querySelectorAll("#watch-space [data-crossing][data-from]")];
        return drawn.length === path.length && path.every((segment) => drawn.some((element) =>
            element.getAttribute("data-crossing") === segment.crossing && element.getAttribute("data-from") === segment.from &&
            element.getAttribute("data-to") === segment.to));
    }, wanted, { timeout: 2000 }).catch(() => {});
    const space = await readSpace(page);
    // Its words say what it shows, so the picture is kept out of Chromium's accessibility tree.
    const heard = await page.locator("#watch-space").ariaSnapshot();
    expect(space.drawn && heard === "", `${at}: the state space's picture is read out: ${JSON.stringify(heard)}`);
    await expectDrawnWell(page, "#watch-space", at);
    expect(space.edges > 0, `${at}: the state space draws no crossings between states`);
    const drawn = space.segments.map(({ crossing, from, to }) => ({ crossing, from, to }))
        .sort((a, b) => Number(a.crossing) - Number(b.crossing));
    expect(same(drawn, wanted), `${at}: the path drawn is ${JSON.stringify(drawn)}, not ${JSON.stringify(wanted)}`);
    for (const segment of space.segments) {
        for (const end of [segment.from, segment.to]) {
            const node = space.nodes[end];
            expect(node !== undefined, `${at}: crossing ${segment.crossing} joins ${end}, which is not drawn`);
            const [m, c] = end.split(" ").map(Number);
            expect(safeState({ m, c }, dump.totals), `${at}: crossing ${segment.crossing} joins ${end}, which is not safe`);
            const box = segment.box;
            // From beside its dot to an arrow's point outside the ring the current dot may have.
            const slack = Math.max(node.w, node.h) * 2 + 2;
            expect(node.x >= box.left - slack && node.x <= box.right + slack && node.y >= box.top - slack && node.y <= box.bottom + slack,
                `${at}: crossing ${segment.crossing} is drawn away from ${end}`);
        }
    }
    // The words give the branch's length and each of its states in turn, by
    // who is on the left bank.
    const crossings = people(branch.length - 1, "crossing", "crossings");
    expect(space.words.includes(crossings), `${at}: the state space's words do not say ${crossings}: ${JSON.stringify(space.words)}`);
    let from = 0;
    for (const index of branch) {
        const left = who(dump.items[index].left);
        const found = space.words.indexOf(left, from);
        expect(found >= 0, `${at}: the state space's words do not name the branch's states in turn: ${JSON.stringify(space.words)}`);
        from = found + left.length;
    }
    return space.words;
}

// The state space as Chromium draws it, in px: the box of every word and
// which of the picture's shapes (lines, arrows, dots, the ring) cover points
// spread over it; the circle of every number and whether anything is drawn
// over it; and how much of each step's line is in sight outside the other
// steps' numbers.
function measureSpace(page) {
    return page.evaluate(() => {
        const svg = document.querySelector("#watch-space svg");
        svg.scrollIntoView();
        const [screen, toPicture] = [svg.getScreenCTM(), svg.getScreenCTM().inverse()];
        const shapes = [...svg.querySelectorAll("path, circle")].filter((shape) => !shape.closest("pattern, .number"))
            .map((shape) => ({ shape, box: shape.getBoundingClientRect() }));
        const covers = (shape, x, y) => {
            const p = new DOMPoint(x, y).matrixTransform(toPicture);
            return (shape.getAttribute("fill") !== "none" && shape.isPointInFill(p)) || (shape.hasAttribute("stroke") && shape.isPointInStroke(p));
        };
        const named = (shape) => (shape.closest("[data-state], [data-crossing], [data-from]") || shape).outerHTML.slice(0, 90);
        const words = [...svg.querySelectorAll("text")].filter((text) => !text.closest(".number")).map((text) => {
            const box = text.getBoundingClientRect().toJSON();
            const under = new Set();
            // Only the shapes whose boxes, with their strokes, come near it.
            const near = shapes.filter((one) => one.box.left - 4 < box.right && one.box.right + 4 > box.left &&
                one.box.top - 4 < box.bottom && one.box.bottom + 4 > box.top).map((one) => one.shape);
            for (let x = box.left + 0.5; x < box.right; x += 1.5) {
                for (let y = box.top + 0.5; y < box.bottom; y += 1.5) {
                    near.filter((shape) => covers(shape, x, y)).forEach((shape) => under.add(named(shape)));
                }
            }
            return { words: text.textContent, box, under: [...under] };
        });
        const numbers = [...svg.querySelectorAll(".number")].map((number) => {
            const box = number.querySelector("circle").getBoundingClientRect();
            const [x, y, r] = [box.left + box.width / 2, box.top + box.height / 2, box.width / 2];
            const spots = [[0, 0], [0.6, 0], [-0.6, 0], [0, 0.6], [0, -0.6]];
            const covered = spots.some(([dx, dy]) => document.elementFromPoint(x + dx * r, y + dy * r)?.closest(".number") !== number);
            return { crossing: number.dataset.crossing, x, y, r, covered };
        });
        const pairOf = (step) => [step.dataset.from, step.dataset.to].sort().join();
        const steps = [...svg.querySelectorAll(".step")].map((step, _, all) => {
            const line = step.querySelector("path");
            const half = Number(line.getAttribute("stroke-width")) / 2 / toPicture.a;
            const others = numbers.filter((number) => number.crossing !== step.dataset.crossing);
            const length = line.getTotalLength();
            let seen = 0;
            for (let d = 0; d <= length; ++d) {
                const p = line.getPointAtLength(d).matrixTransform(screen);
                seen += others.every((number) => Math.hypot(p.x - number.x, p.y - number.y) > number.r + half) ? 1 : 0;
            }
            const made = all.filter((one) => pairOf(one) === pairOf(step)).length;
            return { crossing: step.dataset.crossing, made, seen: seen / (Math.floor(length) + 1) };
        });
        return { words, numbers, steps };
    });
}

// What the state space shows as drawn, style sheets and all: each cell's
// paint and the ink of a pattern's strokes, the words seen with their middle
// inside the cell's box, and each step's number as it is seen.
function seenInSpace(page) {
    return page.evaluate(() => {
        const svg = document.querySelector("#watch-space svg");
        const seen = (element) => element.checkVisibility({ visibilityProperty: true, opacityProperty: true });
        const texts = [...svg.querySelectorAll("text")].filter((text) => seen(text) && !text.closest(".number")).map((text) => {
            const box = text.getBoundingClientRect();
            return { words: text.textContent, x: box.left + box.width / 2, y: box.top + box.height / 2 };
        });
        const cells = [...svg.querySelectorAll(".cell")].map((cell) => {
            const rect = cell.querySelector("rect");
            const box = rect.getBoundingClientRect();
            const fill = getComputedStyle(rect).fill;
            const server = /^url\("?#([^")]+)"?\)$/.exec(fill);
            const pattern = server && document.getElementById(server[1]);
            const ink = pattern && pattern.tagName === "pattern" ? [...pattern.querySelectorAll("*")].map(getComputedStyle)
                .filter((style) => style.stroke !== "none" && Number.parseFloat(style.strokeWidth) > 0 &&
                    Number(style.strokeOpacity) > 0).map((style) => style.stroke) : null;
            return { cell: cell.dataset.cell, shown: seen(rect), fill, ink,
                words: texts.filter(({ x, y }) => x >= box.left && x <= box.right && y >= box.top && y <= box.bottom)
                    .map((text) => text.words).sort() };
        });
        const numbers = [...svg.querySelectorAll(".number")].map((number) => {
            const text = number.querySelector("text");
            const shown = seen(number.querySelector("circle")) && seen(text);
            return { crossing: number.dataset.crossing, seen: shown ? text.textContent : null };
        });
        return { cells, numbers, steps: svg.querySelectorAll(".step").length };
    });
}

// Each cell of the grid as it is seen: an unsafe one hatched in ink that is
// not a safe cell's paint and saying "unsafe", the start's and the goal's
// named, no other cell with a word; and every step's number seen on it.
async function checkSeenSpace(page, at, totals = { m: 3, c: 3 }) {
    const { cells, numbers, steps } = await seenInSpace(page);
    const named = cells.map((cell) => cell.cell).sort();
    const upto = (n) => Array.from({ length: n + 1 }, (_, i) => i);
    expect(same(named, upto(totals.m).flatMap((m) => upto(totals.c).map((c) => `${m} ${c}`))),
        `${at}: the cells drawn are ${JSON.stringify(named)}`);
    const safePaints = new Set(cells.filter((cell) => safeState(leftOf(cell.cell), totals)).map((cell) => cell.fill));
    for (const cell of cells) {
        const left = leftOf(cell.cell);
        const safe = safeState(left, totals);
        const words = [...(safe ? [] : ["unsafe"]), ...(left.m === totals.m && left.c === totals.c ? ["start"] : []),
            ...(left.m + left.c === 0 ? ["goal"] : [])];
        expect(cell.shown, `${at}: the cell ${cell.cell} is not seen`);
        expect(same(cell.words, words),
            `${at}: the cell ${cell.cell} shows the words ${JSON.stringify(cell.words)}, not ${JSON.stringify(words)}`);
        expect(safe ? cell.ink === null : cell.ink !== null && cell.ink.some((ink) => !safePaints.has(ink)),
            `${at}: the ${safe ? "safe" : "unsafe"} cell ${cell.cell} is painted ${cell.fill}` +
            (cell.ink ? `, hatched in ${cell.ink.join(", ")}` : ""));
    }
    expect(numbers.length === steps && numbers.every((number) => number.seen === number.crossing),
        `${at}: the ${steps} steps' numbers are seen as ${JSON.stringify(numbers)}`);
}

// No word over another, under a number or under any line, dot or ring; no
// number over another, under anything or hiding most of another step; and
// the picture out of the accessibility tree, its words heard once.
async function checkDrawnSpace(page, at, totals = { m: 3, c: 3 }) {
    await checkSeenSpace(page, at, totals);
    const { words, numbers, steps } = await measureSpace(page);
    const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
        Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
    words.forEach((one, i) => {
        for (const other of words.slice(i + 1)) {
            expect(!overlap(one.box, other.box), `${at}: "${one.words}" and "${other.words}" overlap: ${JSON.stringify([one.box, other.box])}`);
        }
        expect(one.under.length === 0, `${at}: "${one.words}" lies under ${one.under.join(", ")}`);
        for (const number of numbers) {
            const off = Math.hypot(Math.max(one.box.left - number.x, 0, number.x - one.box.right),
                Math.max(one.box.top - number.y, 0, number.y - one.box.bottom));
            expect(off > number.r, `${at}: number ${number.crossing} covers "${one.words}"`);
        }
    });
    numbers.forEach((one, i) => {
        expect(!one.covered, `${at}: something is drawn over number ${one.crossing}`);
        for (const other of numbers.slice(i + 1)) {
            expect(Math.hypot(one.x - other.x, one.y - other.y) >= one.r + other.r - 0.5, `${at}: numbers ${one.crossing} and ${other.crossing} overlap`);
        }
    });
    for (const step of steps.filter((one) => one.made <= 2)) {
        expect(step.seen > 0.5, `${at}: the other numbers hide ${Math.round(100 - 100 * step.seen)}% of crossing ${step.crossing}`);
    }
    const heard = await page.locator("body").ariaSnapshot();
    const said = (await page.locator("#watch-space-words").textContent()).trim();
    const times = heard.split(said).length - 1;
    expect(times === 1 && (await page.locator("#watch-space").ariaSnapshot()) === "",
        `${at}: the state space's words are heard ${times} times, or its picture is read out`);
}

// ---- Screens, print, axe, motion ------------------------------------------------------

// The controls of the view, as boxes: buttons, lists and the goal items.
function controlBoxes(page) {
    return page.evaluate(() => {
        const controls = [...document.querySelectorAll("#watch button, #watch select, #watch a[href]")]
            .filter((control) => control.getClientRects().length > 0);
        const goals = [...document.querySelectorAll("#watch-tree [role=treeitem] > .label")].filter((label) => /★/.test(label.textContent));
        return [...controls, ...goals].map((control) => {
            const box = control.getBoundingClientRect();
            return { name: control.id || control.textContent.trim().slice(0, 30), width: box.width, height: box.height };
        });
    });
}

// The box a tree shows in: its own, or the scrolling box it lies in.
function treeBox(page) {
    return page.evaluate(() => {
        let box = document.getElementById("watch-tree");
        for (let up = box; up && up.id !== "watch"; up = up.parentElement) {
            if (/auto|scroll/.test(getComputedStyle(up).overflowY)) {
                box = up;
                break;
            }
        }
        return box.getBoundingClientRect().toJSON();
    });
}

function within(box, width, height) {
    return box !== null && box.x >= 0 && box.y >= 0 && box.x + box.width <= width + 0.5 && box.y + box.height <= height + 0.5;
}

// What is wider than the window, or runs past its right edge, in #watch.
function overflowing(page, width) {
    return page.evaluate((limit) => [...document.querySelectorAll("#watch *")]
        .filter((element) => element.getClientRects().length > 0)
        .filter((element) => {
            const box = element.getBoundingClientRect();
            let clipped = false;
            for (let up = element.parentElement; up && up.id !== "watch"; up = up.parentElement) {
                clipped = clipped || /auto|scroll/.test(getComputedStyle(up).overflowX);
            }
            return !clipped && (box.width > limit + 0.5 || box.right > limit + 0.5);
        })
        .map((element) => `${element.tagName.toLowerCase()}#${element.id}.${element.className && element.className.baseVal === undefined ? element.className : ""}`),
    width);
}

// The printout: the chosen limit's whole tree as an outline, one line per
// item, each indented by its level, and no other worksheet.
async function checkPrinted(page, dump) {
    await page.emulateMedia({ media: "print" });
    try {
        const printed = await page.evaluate(() => document.body.innerText.split("\n").map((line) => line.trim()).filter((line) => line !== ""));
        const labels = dump.items.map((item, index) => {
            const fields = expectedFields(dump, index, dump.steps.length - 1);
            return { fields, level: item.level };
        });
        const outline = printedLines(printed);
        expect(same(outline.map((line) => line.fields), labels.map((label) => label.fields)),
            `the printout holds ${outline.length} items of the tree, not the ${labels.length} of limit ${dump.limit} in order`);
        expectCrossings(outline, dump, "the printout");
        expect(!printed.some((line) => /^Solution \(\d\d\)|^Step through a solution$/.test(line)), "another worksheet is printed too");
        // Indented by level: the left edge of each printed label, by level.
        const edges = await page.evaluate(() => {
            const found = [];
            const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                const text = node.textContent.trim();
                if (/^(Start:|[→←∅↺✗] )/.test(text) && node.parentElement.getClientRects().length > 0) {
                    const range = document.createRange();
                    range.selectNodeContents(node);
                    found.push(range.getBoundingClientRect().left);
                }
            }
            return found;
        });
        expect(edges.length === labels.length, `${edges.length} labels are laid out in print, not ${labels.length}`);
        const byLevel = new Map();
        labels.forEach((label, i) => {
            const x = byLevel.get(label.level);
            expect(x === undefined || Math.abs(x - edges[i]) < 1, `printed labels at level ${label.level} do not line up`);
            byLevel.set(label.level, edges[i]);
        });
        const levels = [...byLevel.keys()].sort((a, b) => a - b);
        expect(levels.every((level, k) => k === 0 || byLevel.get(level) > byLevel.get(levels[k - 1])),
            `the printed outline is not indented by level: ${JSON.stringify([...byLevel])}`);
    } finally {
        await page.emulateMedia({ media: "screen" });
    }
}

// The lines of a printed outline among the lines of a printout: each an
// item's label, led by the crossing its load makes, none for the start;
// each back in the dump's words, with the crossing it gives.
function printedLines(lines) {
    return lines.map((line) => {
        const found = /^(?:(\d+)\s+)?(\S.*)$/.exec(line.trim().replace(/\s+/g, " "));
        const parsed = found && parseLabel(found[2]);
        const outcome = parsed && parseOutcome(parsed.tail);
        return parsed && outcome !== null ? { fields: parsed.fields + outcome, crossing: found[1] === undefined ? null : Number(found[1]) } : null;
    }).filter((line) => line !== null);
}

function expectCrossings(outline, dump, where) {
    outline.forEach((line, i) => {
        const item = dump.items[i];
        const crossing = item.kind === "start" ? null : depthOf(item);
        expect(line.crossing === crossing, `${where}: item ${i + 1} (${item.line}) is printed with crossing ${line.crossing}, not ${crossing}`);
    });
}

// What the key of the printed tree says each symbol means, in the tests' own
// table: every symbol a tree may show.
const PRINTED_KEY = [
    ["→ or ←", "followed, to the right or back to the left"],
    ["∅", "not on the bank"],
    ["↺", "repeats a state of the branch"],
    ["✗", "leaves missionaries outnumbered"],
    ["⊘", "on the shared list"],
    ["✂", "stopped by the limit"],
    ["★", "a solution printed"],
    ["◆", "across below the limit"],
];

// The pages Chromium prints, as poppler's pdftotext reads its PDF back: the
// lines of each page, laid out as they are printed.
async function printedPdf(page, format) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "river-crossing-pdf-"));
    try {
        const file = path.join(folder, "printed.pdf");
        fs.writeFileSync(file, await page.pdf({ format }));
        const text = childProcess.execFileSync(pdftotext, ["-layout", "-enc", "UTF-8", file, "-"], { encoding: "utf8" });
        // Each page ends in a form feed.
        return text.split("\f").slice(0, -1).map((sheet) => sheet.split("\n").map((line) => line.trim()).filter((line) => line !== ""));
    } finally {
        fs.rmSync(folder, { recursive: true });
    }
}

// The branch that leads to an item, in the dump's words: the start, then
// each crossing's number, arrow and load.
function branchTo(dump, index) {
    const moves = [];
    for (let up = dump.items[index].parent; up !== 0; up = dump.items[up].parent) {
        const item = dump.items[up];
        moves.unshift(`${depthOf(item)} ${arrowOf(item)} ${counts(item.load)}`);
    }
    return ["Start", ...moves].join(", ");
}

// The printed tree read from Chromium's PDF, on A4 and on Letter: at most
// three pages, each holding the key; the whole tree in order, each line with
// its crossing; and each page after the first opening with the branch that
// leads to its first line.
async function checkPrintedPdf(page, dump) {
    for (const format of ["A4", "Letter"]) {
        const pages = await printedPdf(page, format);
        const at = `limit ${dump.limit} printed on ${format}`;
        expect(pages.length >= 1 && pages.length <= 3, `${at}: ${pages.length} pages`);
        let first = 0;
        pages.forEach((lines, p) => {
            const where = `${at}, page ${p + 1}`;
            const words = lines.join(" ").replace(/\s+/g, " ");
            const missing = PRINTED_KEY.filter(([symbol, meaning]) => !words.includes(`${symbol} ${meaning}`));
            expect(words.includes("Key: the number is the crossing a line’s load makes") && missing.length === 0,
                `${where}: the key is missing ${missing.length > 0 ? JSON.stringify(missing.map(([symbol]) => symbol)) : "its numbers"}:\n${words}`);
            const outline = printedLines(lines);
            expect(outline.length > 0, `${where}: no line of the tree`);
            const head = lines.slice(0, lines.findIndex((line) => printedLines([line]).length > 0)).join(" ").replace(/\s+/g, " ");
            if (p === 0) {
                expect(outline[0].fields === dump.items[0].fields, `${where}: the tree does not begin with the start`);
            } else {
                const path = /Continued from page (\d+), on the branch (.*)\.$/.exec(head);
                const expected = branchTo(dump, first);
                expect(path !== null && Number(path[1]) === p && path[2] === expected,
                    `${where}: its head does not name the branch to its first line, ${expected}: ${JSON.stringify(head)}`);
            }
            first += outline.length;
        });
        const outline = printedLines(pages.flat());
        expect(same(outline.map((line) => line.fields), dump.items.map((item, i) => expectedFields(dump, i, dump.steps.length - 1))),
            `${at}: the pages hold ${outline.length} lines of the tree, not the ${dump.items.length} items in order`);
        expectCrossings(outline, dump, at);
        console.log(`  ${at}: ${pages.length} pages, lines ${pages.map((lines) => printedLines(lines).length).join(", ")}`);
    }
}

// The current line of the tree and the lines of its branch, from it up to
// the start, as drawn: each one's level, box and how many lines it takes.
function drawnBranch(page) {
    return page.locator("#watch-tree [aria-selected=true]").evaluate((current) => {
        const branch = [];
        for (let up = current; up; up = up.parentElement.closest("[role=treeitem]")) {
            const label = up.firstElementChild;
            const range = document.createRange();
            range.selectNodeContents(label);
            const tops = new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top)));
            const box = label.getBoundingClientRect();
            branch.push({ level: up.getAttribute("aria-level"), lines: tops.size, left: box.left, right: box.right, top: box.top, bottom: box.bottom });
        }
        return branch;
    });
}

// On a phone, stepping limit `limit` from its start to step `last`, 40 steps
// or more, with the Next button, the page scrolled once to the view: after
// every step the step's position, the picture and its sentence, the step's
// sentence, the tree's box and the button are in the window together, the
// button where it was; a line at crossing 11 takes two lines at most, and so do
// the lines of its branch, each within the window's width, its parent's line
// in sight in the tree's box.
async function checkPhoneSteps(page, dump, last) {
    // The page is settled first: the table of fewest crossings filled above
    // the view, and the other checks counted below it.
    await page.waitForFunction(() => !/being counted/.test(document.getElementById("watch-what-if").textContent), null, { timeout: 60000 });
    await chooseLimit(page, dump.limit);
    await page.locator("#watch-stage").evaluate((stage) => window.scrollBy(0, stage.getBoundingClientRect().top - 8));
    const { width, height } = page.viewportSize();
    let deep = 0;
    let room = null;
    let first = null;
    expect(last >= 40, `limit ${dump.limit}: only ${last} steps are tapped through`);
    for (let i = 1; i <= last; ++i) {
        await button(page, "next").click();
        const where = `limit ${dump.limit}, step ${i + 1}`;
        const boxes = { position: await page.locator("#watch-position").boundingBox(), picture: await page.locator("#watch-picture").boundingBox(),
            "picture's sentence": await page.locator("#watch-picture-sentence").boundingBox(), sentence: await page.locator("#watch-said").boundingBox(),
            tree: await treeBox(page), next: await button(page, "next").boundingBox() };
        const outside = Object.keys(boxes).filter((name) => !within(boxes[name], width, height));
        expect(outside.length === 0, `${where}: out of sight: ${outside.join(", ")} (${JSON.stringify(boxes)})`);
        // Next step stays under the pupil's finger, tap after tap.
        first = first === null ? boxes.next : first;
        expect(Math.abs(boxes.next.x - first.x) < 0.5 && Math.abs(boxes.next.y - first.y) < 0.5,
            `${where}: Next step is at ${JSON.stringify(boxes.next)}, moved from ${JSON.stringify(first)} where it was at step 2`);
        expect(await position(page) === i, `${where}: the view is at step ${await position(page) + 1}`);
        // The sentence keeps the same room whatever its length, so that the
        // tree and the buttons under it stay where the pupil's finger is.
        room = room === null ? boxes.sentence.height : room;
        expect(Math.abs(boxes.sentence.height - room) < 0.5,
            `${where}: the sentence takes ${boxes.sentence.height} px, not the ${room} px of step 2, and moves what is under it`);
        if (dump.items[dump.steps[i].item].level !== 12) {
            continue;
        }
        deep += 1;
        const drawn = await drawnBranch(page);
        const [current, parent] = drawn;
        expect(current.level === "12", `${where}: the current line is at level ${current.level}, not 12`);
        const long = drawn.filter((line) => line.lines > 2 || line.left < 0 || line.right > width);
        expect(long.length === 0, `${where}: lines of the branch over two lines high or out of the window: ${JSON.stringify(long)}`);
        const box = boxes.tree;
        expect([current, parent].every((line) => line.top >= box.y - 0.5 && line.bottom <= box.y + box.height + 0.5),
            `${where}: the current line or its parent's is out of the tree's box ${JSON.stringify(box)}: ${JSON.stringify([current, parent])}`);
    }
    expect(deep > 0, `limit ${dump.limit}: no line at crossing 11 in ${last + 1} steps`);
}

// On a phone every cell of each table, its words within it, lies within the
// window and within the box that holds it, which has nothing to scroll
// sideways.
async function checkPhoneTables(page) {
    await page.waitForFunction(() => !/being counted/.test(document.getElementById("watch-what-if").textContent), null, { timeout: 60000 });
    const width = page.viewportSize().width;
    for (const table of ["#watch-across", "#watch-what-if"]) {
        const drawn = await page.locator(table).evaluate((element) => {
            const box = element.closest(".table-box");
            const frame = box.getBoundingClientRect();
            return {
                scrolls: box.scrollWidth > box.clientWidth + 0.5,
                frame: { left: frame.left, right: frame.right },
                cells: [...element.querySelectorAll("th, td")].map((cell) => {
                    const rect = cell.getBoundingClientRect();
                    return { text: cell.textContent.trim().slice(0, 30), left: rect.left, right: rect.right,
                        spills: cell.scrollWidth > cell.clientWidth };
                }),
            };
        });
        const out = drawn.cells.filter((cell) => cell.spills || cell.left < Math.max(0, drawn.frame.left) - 0.5 ||
            cell.right > Math.min(width, drawn.frame.right) + 0.5);
        expect(drawn.cells.length > 0 && out.length === 0 && !drawn.scrolls,
            `${table}: cells out of sight ${JSON.stringify(out.slice(0, 5))}${drawn.scrolls ? ", and its box scrolls sideways" : ""}`);
    }
}

// Whatever moves in #watch now: running animations and transitions, and
// smooth scrolling.
function motionIn(page) {
    return page.evaluate(() => {
        const watch = document.getElementById("watch");
        const running = document.getAnimations()
            .filter((animation) => animation.playState === "running" && animation.effect && animation.effect.target &&
                watch.contains(animation.effect.target))
            .map((animation) => `${animation.constructor.name} on ${animation.effect.target.tagName}#${animation.effect.target.id}`);
        const smooth = [document.documentElement, document.body, ...watch.querySelectorAll("*"), watch]
            .filter((element) => getComputedStyle(element).scrollBehavior === "smooth")
            .map((element) => `${element.tagName}#${element.id}`);
        return { running, smooth };
    });
}

// Records every text the live region is given from now on.
function watchLive(page) {
    return page.evaluate(() => {
        window.watchLiveSaid = [];
        const live = document.getElementById("watch-live");
        new MutationObserver(() => window.watchLiveSaid.push(live.textContent.trim()))
            .observe(live, { childList: true, characterData: true, subtree: true });
    });
}

// Plays limit 11 at the fast pace by the held clock, the live region heard
// from the press of Play on; returns the tests' dump of that search.
async function playFast(page) {
    await openWatch(page);
    await holdClock(page);
    const dump = dumpOf(11);
    await chooseLimit(page, 11);
    await page.locator("#watch-pace").selectOption({ label: "fast" });
    await watchLive(page);
    await button(page, "play").click();
    return dump;
}

async function liveSaid(page) {
    const said = await page.evaluate(() => window.watchLiveSaid);
    return said.filter((text, i) => text !== "" && text !== said[i - 1]);
}

// ---- Stand-in modules --------------------------------------------------------------

// The real module's trace of the searches at limits 0 to 15 with the
// program's check, which the view reads first, as a page would be given it:
// the program's module started without running the program.
async function realTrace() {
    const file = `${site}/river-crossing.js`;
    const context = vm.createContext({ console });
    vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
    const library = await vm.runInContext("river_crossing({ noInitialRun: true })", context);
    return library.UTF8ToString(library._river_crossing_searches(0, 15, 0));
}

// What the real module says a search cost in the textbook's terms, read by
// these tests' own pattern: its nodes generated less those turned down as
// cycles are its calls.
let textbookLibrary = null;
async function realTextbookCosts(p, edition, limit) {
    if (textbookLibrary === null) {
        const file = `${site}/river-crossing.js`;
        const context = vm.createContext({ console });
        vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
        textbookLibrary = await vm.runInContext("river_crossing({ noInitialRun: true })", context);
    }
    const line = textbookLibrary.UTF8ToString(textbookLibrary._river_crossing_textbook_costs(p.m, p.c, p.boat, edition, limit));
    const found = /^costs generated (\d+) expanded \d+ tested \d+ cycles (\d+) cutoffs \d+ frontier \d+ deepest \d+ passes (\d+) result (\w+) (-1|\d+)\n$/.exec(line);
    expect(found !== null, `the module's costs of edition ${edition} at limit ${limit} are ${JSON.stringify(line)}`);
    const [generated, cycles, passes] = found.slice(1, 4).map(Number);
    return { generated, calls: generated - cycles, passes, result: found[4], length: Number(found[5]) };
}

// A copy of the site whose module changes what the textbook's searches
// cost, by `change` (the text, then m, c, boat, edition, limit, giving the
// text to give, or null for the real one), and is the real module otherwise.
function siteWithTextbook(change) {
    const copy = siteCopy(site, "river-crossing-textbook-");
    const file = path.join(copy.folder, "river-crossing.js");
    const real = fs.readFileSync(file, "utf8").replace("var river_crossing =", "var real_river_crossing =");
    fs.writeFileSync(file, `${real}
var river_crossing = function (settings) {
  var library = real_river_crossing(settings);
  if (!settings.noInitialRun) { return library; }
  // The module binds an export to its code at the first call, in place of
  // whatever stands there: it is called once before it is wrapped.
  library._river_crossing_textbook_costs(1, 1, 1, 3, 0);
  var costs = library._river_crossing_textbook_costs;
  var told = library.UTF8ToString;
  var changed = null;
  library._river_crossing_textbook_costs = function (m, c, boat, edition, limit) {
    var address = costs(m, c, boat, edition, limit);
    changed = (${change})(told(address), m, c, boat, edition, limit);
    return changed === null ? address : -2;
  };
  library.UTF8ToString = function (address) { return address === -2 ? changed : told(address); };
  return library;
};
`);
    return copy;
}

// How the page says this program's search differs from the textbook's, each
// figure from the tests' own dumps or the module's textbook searches, the
// figures the issue's independent search counted held besides.
// What the page says of the textbook, in its markup and as the search's
// notes write it: every paragraph, caption or cell that speaks of the
// textbook (beyond naming its ACTIONS(s), in a line under one that does)
// names the two editions it is about, since each claim either holds in both
// or tells them apart; and the two results a depth-limited search returns
// when it finds no goal are each tied to their own reason: cutoff when the
// limit stopped some branch, failure when it stopped none, so that a lecturer
// reading either paragraph meets the book's words for the book's cases.
async function checkTextbookWords(page) {
    await page.waitForFunction(() => document.querySelectorAll("#watch-textbook p").length > 0, null, { timeout: 60000 });
    const texts = await page.evaluate(() => [...document.querySelectorAll("#fewest p, #watch p, #watch caption, #watch td")]
        .filter((element) => element.querySelector("p, caption, td") === null)
        .map((element) => ({ id: element.id || element.closest("[id]").id, text: element.textContent.replace(/\s+/g, " ").trim() })));
    const speaking = texts.filter(({ text }) => /textbook/i.test(text.replace(/the textbook's ACTIONS\(s\)/g, "")));
    expect(speaking.length >= 8, `only ${speaking.length} paragraphs speak of the textbook: ${JSON.stringify(speaking)}`);
    const unnamed = speaking.filter(({ text }) => !/3rd/.test(text) || !/4th/.test(text));
    expect(unnamed.length === 0, `paragraphs of the textbook that do not name both editions: ${JSON.stringify(unnamed)}`);
    const paragraph = (id, start) => {
        const found = texts.find((one) => one.id === id && one.text.startsWith(start));
        expect(found !== undefined, `no paragraph of #${id} begins ${JSON.stringify(start)}`);
        return found.text;
    };
    const table = paragraph("fewest", "The program's search found them");
    const lesson = paragraph("watch-view", "Depth-first search follows one branch");
    for (const [where, text, cutoff, failure] of [
        ["the table of fewest crossings", table, /returning cutoff\b[^.]*, while the limit stopped some branch,/,
            /returns failure: it followed every branch to its end, the limit stopping none\b/],
        ["the search's lesson", lesson, /\bcutoff when the limit stopped some branch\b/, /\bfailure when it stopped none\b/]]) {
        expect(cutoff.test(text) && failure.test(text), `${where} does not say cutoff for a branch the limit stopped and failure ` +
            `for none stopped: ${JSON.stringify(text)}`);
    }
    expect(/\u2013 marks failure\./.test(table), `the table does not say what its \u2013 marks: ${JSON.stringify(table)}`);
}

async function checkTextbook(page, wanted = null) {
    const three = { m: 3, c: 3, boat: 2 };
    const said = (await page.locator("#watch-textbook p").allInnerTexts()).map((text) => text.trim());
    const zero = tallyOf(dumpOf(0));
    const cutAt = (limit) => dumpOf(limit).items.filter((item) => item.outcome && item.outcome.kind === "cut").length;
    const passes = deepeningPasses();
    const last = passes[passes.length - 1];
    const [third0, fourth0, fourthBefore, thirdDeep, fourthDeep, thirdAfter] = await Promise.all([[3, 0], [4, 0], [4, last.limit - 1],
        [3, -1], [4, -1], [3, last.limit + 1]].map(([edition, limit]) => realTextbookCosts(three, edition, limit)));
    const early = dumpOf(last.limit + 1).items.filter((item) => item.outcome && item.outcome.kind === "early");
    const solution = (cost) => `a solution of ${crossingsWords(cost.length)}`;
    const expected = wanted || [
        "Where the limit is tested. This program tests it as a call starts, so each pass makes, and counts, the calls one crossing " +
        `past its limit: at limit 0 it makes ${zero.total} calls, ${cutAt(0)} of them cut. The 3rd edition's recursive depth-limited ` +
        `search tests the limit before it makes a node's children: at limit 0 it generates ${people(third0.generated, "node", "nodes")} ` +
        `and returns ${third0.result}. The 4th edition's (its Figure 3.12, on a stack) generates and goal-tests the nodes one past ` +
        `its limit, as this program does, ${fourth0.generated} at limit 0, and then also returns a goal it finds there: at limit ` +
        `${last.limit - 1}, one short of the ${crossingsWords(last.limit)} of the first solutions, it returns ${solution(fourthBefore)}, ` +
        `where this program's pass at limit ${last.limit - 1} prints nothing.`,
        "Where a pass stops. A pass of this program does not stop at its first goal: it prints every solution of its length, " +
        `${tallyOf(dumpOf(last.limit)).goals.length} at limit ${last.limit}, so deepening to the pass that first prints makes ` +
        `${last.total} calls in ${passes.length} passes. The textbook's iterative deepening stops at its first goal: in the 3rd ` +
        `edition's form, with the same loads in the same order, it makes ${thirdDeep.calls} calls in ${thirdDeep.passes} passes, ` +
        `returning ${solution(thirdDeep)}; in the 4th edition's, it generates ${thousands(fourthDeep.generated)} nodes in ` +
        `${fourthDeep.passes} passes, returning ${solution(fourthDeep)}.`,
        "What counts as a goal. This program prints a goal only after exactly as many crossings as its limit: at limit " +
        `${last.limit + 1} it reaches everyone across after ${[...new Set(early.map(depthOf))].join(" and ")} crossings on ` +
        `${early.length} branches and prints nothing (◆). The textbook's search, in the 3rd edition as in the 4th, returns a goal ` +
        `found at any depth within its limit: the 3rd edition's at limit ${last.limit + 1} returns ${solution(thirdAfter)}.`,
    ];
    expect(same(said, expected), `the page says of the textbook\n${said.join("\n")}\nnot\n${expected.join("\n")}`);
    // As the issue's own search counted them: limit 0 is 4 calls here, 1 node
    // in the 3rd edition's form and 4 in the 4th's; deepening is 208 calls
    // here and 161 in the 3rd edition's form; the 4th's returns at limit 10
    // the goal at depth 11.
    expect(wanted !== null || (zero.total === 4 && third0.generated === 1 && fourth0.generated === 4 && last.total === 208 &&
        thirdDeep.calls === 161 && fourthBefore.result === "solution" && fourthBefore.length === 11 && last.limit === 11),
    `the figures are not the issue's: ${JSON.stringify({ zero, third0, fourth0, last, thirdDeep, fourthBefore })}`);
    return said;
}

async function withTrace(browser, text, body) {
    const stub = stubTrace(site, text);
    try {
        await withVisit(browser, `${stub.url}#watch`, {}, async (page) => {
            await openWatch(page);
            await body(page);
        });
    } finally {
        stub.remove();
    }
}

// ---- Deepening ---------------------------------------------------------------------------

// Deepening from 0, worked out from the tests' own dumps: a whole search at
// each limit in turn, until the first that prints; each pass with its calls
// and the calls of every pass so far.
function deepeningPasses() {
    const passes = [];
    let total = 0;
    for (const limit of ALL_LIMITS) {
        const tally = tallyOf(dumpOf(limit));
        total += tally.total;
        const cuts = dumpOf(limit).items.filter((item) => item.outcome && item.outcome.kind === "cut").length;
        passes.push({ limit, calls: tally.total, total, prints: tally.goals.length > 0, cuts });
        if (tally.goals.length > 0) {
            break;
        }
    }
    return passes;
}

// The pass line: its number, limit, calls and the running total, then
// whether deepening goes on to the next limit or stops here.
function checkPassLine(text, passes, p, where) {
    const pass = passes[p];
    const calls = (n) => `${thousands(n)} ${n === 1 ? "call" : "calls"}`;
    // How many passes there are is not said before the last: it would tell
    // the depth of the first solution.
    const ends = pass.prints ? `this pass prints the first solutions, of exactly ${crossingsWords(pass.limit)}, so deepening stops here.`
        : `it prints nothing, and the limit cut ${calls(pass.cuts)}: the search returns cutoff, so deepening goes on to limit ${pass.limit + 1}.`;
    const line = `Pass ${p + 1}: limit ${pass.limit}, ${calls(pass.calls)}; ${thousands(pass.total)} calls in all the passes so far; ${ends}`;
    expect(text === line, `${where}: the pass line is ${JSON.stringify(text)}, not ${JSON.stringify(line)}`);
}

// The few things a step of deepening is read by, in one go.
function readBrief(page) {
    return page.evaluate(() => {
        const text = (id) => document.getElementById(id).textContent.trim();
        const shown = [...document.querySelectorAll("#watch-tree [role=treeitem]")].filter((li) => li.checkVisibility());
        return {
            position: text("watch-position"),
            said: text("watch-said"),
            live: text("watch-live"),
            pass: document.getElementById("watch-pass").checkVisibility() ? text("watch-pass") : null,
            items: shown.length,
            selected: shown.map((li, i) => (li.getAttribute("aria-selected") === "true" ? i : -1)).filter((i) => i >= 0),
            treeName: document.getElementById("watch-tree").getAttribute("aria-label"),
            limit: document.getElementById("watch-limit").value,
            choicesDisabled: document.getElementById("watch-limit").disabled && document.getElementById("watch-check").disabled,
        };
    });
}

// Step i of pass p as deepening must show it: `said` is what the live region
// must say, "step" for the step's sentence, "pass" for the pass line and
// then the step's sentence; `full` holds the whole view to the dump too.
async function checkPassStep(page, passes, p, i, said, full, where) {
    const dump = dumpOf(passes[p].limit);
    const step = dump.steps[i];
    const at = `pass ${p + 1} (limit ${dump.limit}), step ${i + 1}, ${where}`;
    const brief = await readBrief(page);
    const sentence = sentenceOf(dump, step);
    expect(brief.position === `Step ${i + 1} of ${dump.steps.length}` && brief.said === sentence,
        `${at}: the view is at ${JSON.stringify(brief.position)}, saying ${JSON.stringify(brief.said)}`);
    const item = dump.items[step.item];
    const allowed = step.event === "back" && item.parent !== null ? [step.item, item.parent] : [step.item];
    expect(brief.items === step.made && brief.selected.length === 1 && allowed.includes(brief.selected[0]) &&
        brief.treeName === `The search at limit ${dump.limit}`,
    `${at}: the tree ${JSON.stringify(brief.treeName)} shows ${brief.items} items, item ${brief.selected.map((s) => s + 1)} selected`);
    expect(brief.limit === String(dump.limit) && brief.choicesDisabled,
        `${at}: the limit chosen is ${brief.limit}, and the limit and check are ${brief.choicesDisabled ? "" : "not "}both disabled`);
    checkPassLine(brief.pass, passes, p, at);
    await checkSight(page, at);
    const live = said === "pass" ? `${brief.pass} ${sentence}` : sentence;
    expect(brief.live === live, `${at}: the live region says ${JSON.stringify(brief.live)}, not ${JSON.stringify(live)}`);
    if (full) {
        await checkStep(page, dump, i, false, at);
    }
}

// Deepening from its first step to its last, one step at a time by `next`:
// every step read, each pass's ends held to the dump in full, and the step
// past a pass's end the next pass's first.
async function deepenThrough(page, passes, next, how) {
    await page.locator("#watch-deepen").check();
    // The keys step the search from anywhere in the view but a list or a box.
    await focusInWatch(page);
    await checkPassStep(page, passes, 0, 0, "pass", true, "deepening begun");
    expect(await disabled(page, "previous") && await disabled(page, "first"), "at the first step of deepening Previous is not disabled");
    for (let p = 0; p < passes.length; ++p) {
        const last = dumpOf(passes[p].limit).steps.length - 1;
        for (let i = 1; i <= last; ++i) {
            await next();
            await checkPassStep(page, passes, p, i, "step", i === last, `stepped on by ${how}`);
        }
        expect(await button(page, "next").getAttribute("aria-disabled") === String(p === passes.length - 1),
            `at the end of pass ${p + 1} of ${passes.length} Next step is ${p === passes.length - 1 ? "not " : ""}disabled`);
        if (p < passes.length - 1) {
            await next();
            await checkPassStep(page, passes, p + 1, 0, "pass", true, `${how} past the end of pass ${p + 1}`);
        }
    }
    // The end of the last pass: nothing further, by any way on.
    const end = dumpOf(passes[passes.length - 1].limit).steps.length - 1;
    expect(await disabled(page, "last") && await page.locator("#watch-next-pass").getAttribute("aria-disabled") === "true",
        "at the end of deepening To the end or Next pass is not disabled");
    await next();
    await page.keyboard.press("PageDown");
    await checkPassStep(page, passes, passes.length - 1, end, "step", false, `${how} and PageDown at the very end`);
}

// From the first step of each pass, the step before is the end of the pass
// before; before the first pass there is nothing.
async function deepenBack(page, passes, toStart, previous, how) {
    for (let p = passes.length - 1; p > 0; --p) {
        await toStart();
        await checkPassStep(page, passes, p, 0, "step", false, "at the start of its pass");
        await previous();
        await checkPassStep(page, passes, p - 1, dumpOf(passes[p - 1].limit).steps.length - 1, "pass", true, `${how} from the start of pass ${p + 1}`);
    }
    await toStart();
    await previous();
    await checkPassStep(page, passes, 0, 0, "step", false, `${how} at the very start`);
}

// The pass skips, from inside each pass: Next pass and PageDown to the next
// pass's first step, PageUp to the first step of the pass before; the left
// arrow after a skip goes back to the end of the pass skipped. Begins and
// ends at the first step of a pass.
async function checkPassSkips(page, passes) {
    const into = async (p, where) => {
        for (let i = 0; i < 3; ++i) {
            await page.keyboard.press("ArrowRight");
        }
        await checkPassStep(page, passes, p, 3, "step", false, where);
    };
    for (let p = 0; p < passes.length - 1; ++p) {
        await into(p, "three steps into the pass");
        await page.locator("#watch-next-pass").click();
        await checkPassStep(page, passes, p + 1, 0, "pass", true, `Next pass from inside pass ${p + 1}`);
        await focusInWatch(page);
        await page.keyboard.press("ArrowLeft");
        await checkPassStep(page, passes, p, dumpOf(passes[p].limit).steps.length - 1, "pass", false, "the left arrow after Next pass");
        await page.keyboard.press("Home");
        await into(p, "three steps into the pass again");
        await page.keyboard.press("PageDown");
        await checkPassStep(page, passes, p + 1, 0, "pass", true, `PageDown from inside pass ${p + 1}`);
        await into(p + 1, "three steps into the next pass");
        await page.keyboard.press("PageUp");
        await checkPassStep(page, passes, p, 0, "pass", true, `PageUp from inside pass ${p + 2}`);
        await page.keyboard.press("PageDown");
        await checkPassStep(page, passes, p + 1, 0, "pass", false, `PageDown from the start of pass ${p + 1}`);
    }
    // Nothing comes after the last pass, and nothing before the first.
    expect(await page.locator("#watch-next-pass").getAttribute("aria-disabled") === "true", "in the last pass Next pass is not disabled");
    await page.keyboard.press("PageDown");
    await checkPassStep(page, passes, passes.length - 1, 0, "pass", false, "PageDown in the last pass");
    for (let p = passes.length - 1; p > 0; --p) {
        await page.keyboard.press("PageUp");
    }
    await checkPassStep(page, passes, 0, 0, "pass", false, "PageUp back to the first pass");
    await page.keyboard.press("PageUp");
    await checkPassStep(page, passes, 0, 0, "pass", false, "PageUp in the first pass");
}

// ---- The call stack --------------------------------------------------------------------

// The loads in the order every call tries them, as the dump's first call
// tried them; every call that does not stop at once tries the same five.
function loadOrder(dump) {
    const order = dump.items[0].children.map((child) => dump.items[child].load);
    const boats = order.map((load) => load.m + load.c);
    expect(order.length === 5 && boats.every((n) => n === 1 || n === 2) && new Set(order.map(counts)).size === 5,
        `the first call of limit ${dump.limit} tries ${JSON.stringify(order)}, not the boat's five loads`);
    for (const item of dump.items.filter((each) => each.kind !== "refused" && !each.outcome)) {
        expect(same(item.children.map((child) => dump.items[child].load), order), `${item.line} tries its loads in another order`);
    }
    return order;
}

function loadList(loads) {
    return loads.length === 0 ? "none" : loads.map(counts).join(", ");
}

function loadsRead(loads) {
    return loads.length === 0 ? "none" : loads.map((load) => loadWords(load).said.toLowerCase()).join(", then ");
}

// The call stack after step i, worked out from the dump: a frame for each
// call still open, the first call first, with what it has tried by then,
// shown in counts and read in words; and the frontier, the loads the open
// calls have still to try. A return has already popped its frame.
function expectedStack(dump, i, order = loadOrder(dump)) {
    const step = dump.steps[i];
    const open = step.event === "back" ? step.before.slice(0, -1) : step.branch;
    let frontier = 0;
    let trying = 0;
    const frames = open.map((index, depth) => {
        const item = dump.items[index];
        const tried = item.children.filter((child) => dump.loadStep.get(child) <= i).length;
        const stopped = item.outcome && dump.outcomeStep.get(index) <= i;
        // The frontier, as the textbook counts it: the loads still to try
        // that its ACTIONS(s) offers, those on the bank that leave both banks
        // safe, which the search goes on with or turns down as repeats; a
        // call that stops at once tries none.
        const left = item.outcome ? 0 : item.children.slice(tried).filter((child) => dump.items[child].kind === "state" ||
            ["repeat", "seen"].includes(dump.items[child].reason)).length;
        frontier += left;
        trying += left > 0 ? 1 : 0;
        const doing = (list, said) => {
            if (stopped) {
                return item.outcome.kind === "cut" ? "cut by the limit: it tries no loads" : "everyone across: it tries no loads";
            }
            return tried === 0 ? "about to try its first load"
                : `trying ${said(order[tried - 1])}; tried ${list(order.slice(0, tried - 1))}; still to try ${list(order.slice(tried))}`;
        };
        return {
            shown: `Depth ${depth}: ${counts(item.left)} left, ${counts(item.right)} right, boat ${boatAt(depth)}; ${doing(loadList, counts)}`,
            read: `Depth ${depth}: ${who(item.left)} left; ${who(item.right)} right; boat ${boatAt(depth)}; ` +
                doing(loadsRead, (load) => loadWords(load).said.toLowerCase()),
        };
    });
    const d = depthOf(dump.items[step.item]);
    let change = "";
    if (step.event === "call") {
        change = `The call at depth ${d} pushes a frame.`;
    } else if (step.event === "back") {
        change = `The call at depth ${d} returns: its frame is popped${open.length === 0 ? ", and the stack is empty: the search is over." : "."}`;
    }
    const calls = open.length === 1 ? "the 1 open call" : `the ${open.length} open calls`;
    const told = frontier === 0 ? "The frontier is empty: no open call has a load among the textbook's ACTIONS(s) left to try."
        : `The frontier: ${people(frontier, "load", "loads")} still to try that the textbook's ACTIONS(s) offers (on the bank, ` +
          `leaving both banks safe), in ${trying} of ${calls}.`;
    return { frames, pushed: step.event === "call" ? [open.length - 1] : [], change, frontier, told };
}

function readStack(page) {
    return page.evaluate(() => {
        const list = document.getElementById("watch-stack");
        const frames = [...list.children];
        const part = (li, selector) => li.querySelector(`:scope > ${selector}`)?.textContent.trim() ?? null;
        return {
            tag: list.tagName,
            frames: frames.map((li) => (li.tagName === "LI" && li.children.length === 2
                ? { shown: part(li, "[aria-hidden=true]"), read: part(li, ".visually-hidden") } : `a ${li.tagName}`)),
            pushed: frames.map((li, i) => (li.classList.contains("pushed") ? i : -1)).filter((i) => i >= 0),
            change: document.getElementById("watch-stack-change").textContent.trim(),
            frontier: document.getElementById("watch-frontier").textContent.trim(),
            heading: document.getElementById("watch-stack-heading").textContent.trim(),
            shown: list.checkVisibility(),
        };
    });
}

async function checkStack(page, dump, i, where) {
    const shown = await readStack(page);
    const wanted = expectedStack(dump, i);
    const at = `limit ${dump.limit}, step ${i + 1} (${dump.steps[i].event} ${dump.items[dump.steps[i].item].line}), ${where}`;
    expect(shown.tag === "OL" && shown.shown, `${at}: the stack is not a list in sight`);
    // The calls still open are the path; the frontier is what they have left.
    expect(shown.heading === "The path: the calls still open", `${at}: the stack is headed ${JSON.stringify(shown.heading)}`);
    const lines = (frames) => frames.map((frame) => (typeof frame === "string" ? frame : `${frame.shown}\n      read: ${frame.read}`));
    expect(same(shown.frames, wanted.frames), `${at}: the stack holds\n    ${lines(shown.frames).join("\n    ")}\n  not\n    ` +
        `${lines(wanted.frames).join("\n    ")}`);
    expect(same(shown.pushed, wanted.pushed), `${at}: the frames marked pushed are ${JSON.stringify(shown.pushed)}, not ${JSON.stringify(wanted.pushed)}`);
    expect(shown.change === wanted.change, `${at}: the stack's change is ${JSON.stringify(shown.change)}, not ${JSON.stringify(wanted.change)}`);
    expect(shown.frontier === wanted.told, `${at}: the frontier is said as ${JSON.stringify(shown.frontier)}, not ${JSON.stringify(wanted.told)}`);
    return wanted;
}

// How deep the path of a search grows and how large its frontier, over all
// its steps, from the tests' own stacks.
const paths = new Map();
function pathOf(dump) {
    if (!paths.has(dump)) {
        paths.set(dump, pathOfSteps(dump));
    }
    return paths.get(dump);
}

function pathOfSteps(dump) {
    let deepest = 0;
    let frontier = 0;
    // Every call that tries loads tries the first call's, in its order.
    const order = dump.items[0].children.map((child) => dump.items[child].load);
    dump.steps.forEach((_, i) => {
        const stack = expectedStack(dump, i, order);
        deepest = Math.max(deepest, stack.frames.length);
        frontier = Math.max(frontier, stack.frontier);
    });
    return { deepest, frontier };
}

// ---- The code behind each step ---------------------------------------------------------

const SOURCE = path.join(__dirname, "..", "..", "src", "crossing.cpp");
const MAKE_CODE = path.join(__dirname, "..", "..", "packaging", "web", "make_code.js");

// The tests that hold line `at` (an index of `lines`): each opening brace
// it lies within, up to its function's, that is an if, or an else of one,
// as that if.
function enclosingIfs(lines, at) {
    const indent = (line) => line.length - line.trimStart().length;
    const found = [];
    let within = indent(lines[at]);
    for (let i = at - 1; i >= 0 && within > 0; --i) {
        if (lines[i].trim() === "" || indent(lines[i]) >= within || !lines[i].endsWith("{")) {
            continue;
        }
        within = indent(lines[i]);
        let opener = i;
        if (/^\s*\} else \{$/.test(lines[i])) {
            opener = lines.findLastIndex((line, k) => k < i && indent(line) === within && /^\s*if \(/.test(line));
        }
        if (/^\s*if \(/.test(lines[opener])) {
            found.unshift(opener);
        }
    }
    return found;
}

// The lines, as indices of the file's `lines`, that take part in step i,
// found by the code's shape around them rather than by the words on them:
// the line that tells the listener (the call and the return just before
// and after `step(depth);` in solve, a cut inside the test of the limit, a
// goal after the diagram is printed and an early goal in the branch after
// it, a load refused as not on the bank inside the test of can_carry, and
// any other after the new record is pushed onto the path); the tests that
// decide it (the ifs around the telling line, or for a judged load the one
// after it); for a load, the lines of the judge that give its verdict; and
// on a return to a call, what follows the test that made the call in the
// loop over the loads.
function codeMarksOf(lines, dump, i) {
    const step = dump.steps[i];
    const item = dump.items[step.item];
    const after = (pattern, from = 0) => {
        const found = lines.findIndex((line, k) => k >= from && pattern.test(line));
        expect(found >= 0, `the C++ has no line like ${pattern}`);
        return found;
    };
    const stepped = after(/^\s+step\(depth\);$/, after(/^void Crossing::solve\(/));
    const printed = after(/print_solution\(\);/);
    const judged = after(/path\.push_back\(to\);/) + 1;
    const load = step.event === "load" ? item : null;
    const tells = {
        call: () => stepped - 1,
        back: () => stepped + 1,
        cut: () => after(/if \(depth > limit\) \{/) + 1,
        goal: () => printed + 1,
        early: () => after(/\} else \{/, printed) + 1,
        load: () => (item.reason === "absent" ? after(/if \(!can_carry\(from, load\)\) \{/) + 1 : judged),
    }[step.event]();
    const decides = load !== null && load.reason !== "absent" ? [judged + 1] : step.event === "call" || step.event === "back" ? []
        : enclosingIfs(lines, tells);
    const closing = after(/^ {8}\}$/, after(/^\s+solve\(depth \+ 1\);$/));
    const restores = step.event === "back" && depthOf(item) > 0
        ? Array.from({ length: after(/^ {4}\}$/, closing) - closing - 1 }, (_, k) => closing + 1 + k) : [];
    const both = (pattern) => [after(pattern), after(pattern) + 1];
    const carry = after(/^bool can_carry\(/);
    const reason = load === null ? null : load.kind === "state" ? "admitted" : load.reason;
    const judges = reason === null ? [] : {
        absent: () => Array.from({ length: after(/^\}$/, carry) - carry - 1 }, (_, k) => carry + 1 + k),
        repeat: () => both(/if \(is_equal\(path\.back\(\), path\[i\]\)\) \{/),
        seen: () => both(/std::find\(visited\.begin\(\), visited\.end\(\), latest_state\(\)\)/),
        unsafe: () => [after(/^bool is_safe\(/) + 1, ...both(new RegExp(`if \\(!is_safe\\(${load.side}_bank\\)\\) \\{`))],
        admitted: () => [lines.findLastIndex((line, k) => k < after(/^std::tuple<int, int, int> Crossing::latest_state\(/) &&
            /^\s+return /.test(line))],
    }[reason]();
    return { tells, decides, judges, restores, reason };
}

// The listings shown: the search step's functions, solve to cross_from, and
// the judge of a load with the rules it asks, is_safe to judge, each from
// its first line to its closing brace, with the blank lines between, numbered.
function listingOf(lines, first, last) {
    const from = lines.findIndex((line) => first.test(line));
    const to = lines.findIndex((line, k) => k > lines.findIndex((other) => last.test(other)) && line === "}");
    expect(from >= 0 && to > from, `the C++ has no functions from ${first} to ${last}`);
    return lines.slice(from, to + 1).map((text, k) => ({ number: String(from + k + 1), text }));
}
const searchFunctions = (lines) => listingOf(lines, /^void Crossing::solve\(/, /^void Crossing::cross_from\(/);
const judgeFunctions = (lines) => listingOf(lines, /^bool is_safe\(/, /^inline Verdict Crossing::judge\(/);

function readCode(page) {
    return page.evaluate(() => {
        const lines = (id) => [...document.querySelectorAll(`#${id} .code-line, #${id} .code-gap`)].map((line) => {
            const number = line.querySelector(".line-number");
            return {
                number: number ? number.textContent : null,
                text: number ? line.textContent.slice(number.textContent.length) : line.textContent,
                mark: line.dataset.mark || null,
            };
        });
        return { step: lines("watch-code"), judge: lines("watch-judge-code"), said: document.getElementById("watch-code-line").textContent.trim(),
            judgeShown: document.getElementById("watch-judge-code").checkVisibility() };
    });
}

// Both listings are the file's functions, each line shown as it is, a
// blank one blank; the lines that take part in step i are marked with what
// each does, the others not; and what they do is said, with their numbers
// and their code.
async function checkCode(page, lines, dump, i, where) {
    const code = await readCode(page);
    const at = `limit ${dump.limit}, step ${i + 1} (${dump.steps[i].event} ${dump.items[dump.steps[i].item].line}), ${where}`;
    for (const [name, wanted] of [["step", searchFunctions(lines)], ["judge", judgeFunctions(lines)]]) {
        expect(same(code[name].map(({ number, text }) => ({ number, text })), wanted),
            `${at}: the ${name} listing shown is not lines ${wanted[0].number} to ${wanted[wanted.length - 1].number} of the file, ` +
            `as it has them: ${JSON.stringify(code[name].filter((line, k) => !same({ number: line.number, text: line.text }, wanted[k])).slice(0, 3))}`);
    }
    expect(code.judgeShown, `${at}: the judge and the rules it asks are not shown`);
    const marks = codeMarksOf(lines, dump, i);
    const marked = (name) => code[name].filter((line) => line.mark !== null).map((line) => `${line.number} ${line.mark}`);
    const wanted = [...marks.decides.map((k) => `${k + 1} decides`), ...marks.restores.map((k) => `${k + 1} restores`),
        `${marks.tells + 1} tells`].sort((a, b) => parseInt(a, 10) - parseInt(b, 10));
    expect(same(marked("step"), wanted), `${at}: the step's lines marked are ${JSON.stringify(marked("step"))}, not ${JSON.stringify(wanted)}`);
    const judged = marks.judges.map((k) => `${k + 1} judges`);
    expect(same(marked("judge"), judged), `${at}: the judge's lines marked are ${JSON.stringify(marked("judge"))}, not ${JSON.stringify(judged)}`);
    const quote = (indices) => {
        const numbers = indices.map((k) => k + 1);
        // A run of three or more from the first to the last, else each.
        const run = numbers.length > 2 && numbers.every((n, k) => k === 0 || n === numbers[k - 1] + 1);
        const where = numbers.length === 1 ? `line ${numbers[0]}` : run ? `lines ${numbers[0]} to ${numbers[numbers.length - 1]}`
            : `lines ${numbers.slice(0, -1).join(", ")} and ${numbers[numbers.length - 1]}`;
        return [where, `“${indices.map((k) => lines[k].trim()).join(" ")}”`];
    };
    const capital = (text) => text[0].toUpperCase() + text.slice(1);
    const said = [];
    if (marks.decides.length > 0) {
        const [where, text] = quote(marks.decides);
        said.push(`${capital(where)} of src/crossing.cpp ${marks.decides.length === 1 ? "decides" : "decide"} this step: ${text}.`);
    }
    if (marks.judges.length > 0) {
        // Each line is said with the function it is in: an unsafe load's
        // verdict takes is_safe's line and judge's.
        const owners = marks.reason === "absent" ? [["can_carry", marks.judges]]
            : marks.reason === "unsafe" ? [["is_safe", marks.judges.slice(0, 1)], ["judge", marks.judges.slice(1)]] : [["judge", marks.judges]];
        const whose = owners.map(([name, indices]) => `${name}, at ${quote(indices)[0]}`).join(", and ");
        said.push(`${whose}, ${owners.length === 1 ? "gives" : "give"} the load its verdict: ${quote(marks.judges)[1]}.`);
    }
    const [told, tellsText] = quote([marks.tells]);
    said.push(`${capital(told)}${said.length === 0 ? " of src/crossing.cpp" : ""} tells the listener: ${tellsText}.`);
    if (marks.restores.length > 0) {
        const [where, text] = quote(marks.restores);
        said.push(`${capital(where)}, in the call returned to, put the banks and the path back: ${text}.`);
    }
    expect(code.said === said.join(" "), `${at}: #watch-code-line says ${JSON.stringify(code.said)}, not ${JSON.stringify(said.join(" "))}`);
    return { number: marks.tells + 1, text: lines[marks.tells], marks };
}

// ---- Predicting each load ----------------------------------------------------------------

// The answers, by their buttons and keys 1 to 6, and what each is called.
const GUESSES = [["go", "Board and go on"], ["absent", "Not on the bank"], ["repeat", "A repeat"], ["unsafe", "Unsafe"],
    ["cut", "Cut by the limit"], ["goal", "A goal"]];

// What the search does with the load of step i, from the dump: refused, and
// why, a repeat of the branch and a state seen before both repeats; or
// followed to a call that is cut, that has everyone across, or that goes on.
function answerOf(dump, i) {
    const item = dump.items[dump.steps[i].item];
    if (item.kind === "refused") {
        return item.reason === "seen" ? "repeat" : item.reason;
    }
    if (!item.outcome) {
        return "go";
    }
    return item.outcome.kind === "cut" ? "cut" : "goal";
}

function guessWords(guess) {
    return GUESSES.find(([name]) => name === guess)[1].toLowerCase();
}

function readPredict(page) {
    return page.evaluate(() => {
        const byId = (id) => document.getElementById(id);
        return {
            shown: byId("watch-predict-box").checkVisibility(),
            guesses: [...byId("watch-predict-box").querySelectorAll("[data-guess]")].map((b) =>
                ({ guess: b.dataset.guess, text: b.textContent.trim(), disabled: b.getAttribute("aria-disabled") === "true" })),
            next: byId("watch-next").getAttribute("aria-disabled") === "true",
            play: byId("watch-play").getAttribute("aria-disabled") === "true",
            question: byId("watch-question").textContent.trim(),
            judged: byId("watch-judged").textContent.trim(),
            tally: byId("watch-tally").textContent.trim(),
            live: byId("watch-live").textContent.trim(),
            position: byId("watch-position").textContent.trim(),
            // The verdict on the last answer is read, and seen, before the next question.
            judgedFirst: (byId("watch-judged").compareDocumentPosition(byId("watch-question")) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0 &&
                byId("watch-judged").getBoundingClientRect().bottom <= byId("watch-question").getBoundingClientRect().top,
        };
    });
}

// A whole prediction game at the limit of `dump`: every load answered by
// `answer` (a button or a key, given the guess), each the right one when
// `win`, else a wrong one; every other step by `next`. Each answer is judged
// by the tests' own reading of the dump, and the tally counted alike.
async function playPredictions(page, dump, win, answer, next) {
    await page.locator("#watch-predict").check();
    await focusInWatch(page);
    let right = 0;
    let asked = 0;
    const last = dump.steps.length - 1;
    for (let k = 0; k < last; ++k) {
        const shown = await readPredict(page);
        const at = `limit ${dump.limit}, predicting at step ${k + 1}`;
        const loadNext = dump.steps[k + 1].event === "load";
        expect(shown.shown && same(shown.guesses.map(({ guess, text }) => [guess, text]), GUESSES.map(([g, words], n) => [g, `${n + 1} ${words}`])),
            `${at}: the answers offered are ${JSON.stringify(shown.guesses)}`);
        expect(shown.play, `${at}: Play is not disabled while predicting`);
        expect(shown.next === loadNext && shown.guesses.every((g) => g.disabled === !loadNext),
            `${at}: with ${loadNext ? "a load" : "no load"} next, Next step is ${shown.next ? "" : "not "}disabled and the answers ` +
            `${JSON.stringify(shown.guesses.map((g) => g.disabled))}`);
        const tally = `Your predictions in this search: ${right} right out of ${asked}.`;
        expect(shown.tally === tally, `${at}: the tally is ${JSON.stringify(shown.tally)}, not ${JSON.stringify(tally)}`);
        if (!loadNext) {
            await next();
            await checkStep(page, dump, k + 1, true, "stepped on while predicting");
            continue;
        }
        // The question names the load and the state it is tried from.
        const load = dump.items[dump.steps[k + 1].item].load;
        const from = depthOf(dump.items[dump.steps[k].branch[dump.steps[k].branch.length - 1]]);
        const where = from === 0 ? "from the start" : `after crossing ${from}`;
        expect(shown.question.includes(counts(load)) && shown.question.endsWith(` ${where}?`),
            `${at}: the question ${JSON.stringify(shown.question)} does not name ${counts(load)} tried ${where}`);
        if (asked === 0) {
            // The load must be predicted before the search shows it.
            await next();
            await page.keyboard.press("p");
            const held = await readPredict(page);
            expect(held.position === shown.position && held.live === shown.live,
                `${at}: stepping on before predicting moved the view to ${held.position}, saying ${JSON.stringify(held.live)}`);
        }
        const answerIs = answerOf(dump, k + 1);
        const guess = win ? answerIs : GUESSES.map(([g]) => g).find((g) => g !== answerIs);
        await answer(guess);
        asked += 1;
        right += guess === answerIs ? 1 : 0;
        const judged = await readPredict(page);
        const sentence = sentenceOf(dump, dump.steps[k + 1]);
        const opening = guess === answerIs ? `Right: ${guessWords(guess)}. ${sentence}`
            : `Not this time: you said ${guessWords(guess)}, but it is ${guessWords(answerIs)}. ${sentence}`;
        // A load followed to a call that stops at once is judged by that stop too.
        const stop = ["cut", "goal"].includes(answerIs) ? sentenceOf(dump, dump.steps[k + 3]) : "";
        expect(judged.judgedFirst, `${at}: the verdict on the answer is not above the next question`);
        expect(judged.judged.startsWith(opening) && judged.judged.includes(stop) && judged.live === judged.judged,
            `${at}: answering ${guess} is judged ${JSON.stringify(judged.judged)} (said ${JSON.stringify(judged.live)}), not ` +
            `${JSON.stringify(opening)}${stop ? ` and ${JSON.stringify(stop)}` : ""}`);
        await checkStep(page, dump, k + 1, false, `after the answer ${guess}`);
    }
    const end = await readPredict(page);
    const tally = `This search is over. Your predictions in this search: ${right} right out of ${asked}.`;
    expect(end.tally === tally, `at the end the tally is ${JSON.stringify(end.tally)}, not ${JSON.stringify(tally)}`);
    const loads = dump.steps.filter((step) => step.event === "load").length;
    expect(asked === loads && right === (win ? loads : 0), `${asked} loads were asked of ${loads}, ${right} right`);
}

// ---- Folding, and the search counted but not drawn -------------------------------------

// With the absent loads folded the tree shows every item made so far but
// the absent ones, though the current item is shown whatever it is.
async function checkFolded(page, dump, i, where) {
    const step = dump.steps[i];
    const at = `limit ${dump.limit}, step ${i + 1}, ${where}`;
    const wanted = dump.items.slice(0, step.made)
        .filter((item) => !(item.kind === "refused" && item.reason === "absent") || step.event === "load" && item.index === step.item)
        .map((item) => expectedFields(dump, item.index, i));
    const labels = await page.evaluate(() => [...document.querySelectorAll("#watch-tree [role=treeitem]")]
        .filter((li) => li.checkVisibility()).map((li) => li.firstElementChild.textContent));
    const read = labels.map((label) => {
        const parsed = parseLabel(label);
        return parsed ? parsed.fields + parseOutcome(parsed.tail) : label;
    });
    expect(same(read, wanted), `${at}: folded, the tree shows ${read.length} items, not the ${wanted.length} ` +
        `made so far but the absent loads: ${JSON.stringify(read.filter((r, k) => r !== wanted[k]).slice(0, 3))}`);
}

// The search with no repeat check at a limit beyond those drawn: counted
// from the tests' own dump, and only said.
async function checkCounted(page, limit) {
    const dump = dumpOf(limit, "off");
    const drawn = dumpOf(OFF_DRAWN, "off");
    await page.locator("#watch-check").selectOption("off");
    await page.locator("#watch-limit").selectOption(String(limit));
    const counted = page.locator("#watch-counted");
    expect(await counted.isVisible(), `with no check at limit ${limit} #watch-counted is not shown`);
    const said = (await counted.innerText()).trim();
    const calls = (d) => `${thousands(tallyOf(d).total)} calls in ${thousands(d.steps.length)} steps`;
    expect(said.startsWith(`With no repeat check the search at limit ${limit} makes ${calls(dump)}`) &&
        said.includes(`drawn up to limit ${OFF_DRAWN}, where the search makes ${calls(drawn)}`),
    `with no check at limit ${limit} #watch-counted says ${JSON.stringify(said)}, not ${calls(dump)}, ${calls(drawn)} at ${OFF_DRAWN}`);
    const cost = (await page.locator("#watch-cost").innerText()).trim();
    expect(cost === costWords(tallyOf(dump)), `with no check at limit ${limit} the cost is ${JSON.stringify(cost)}, not ` +
        `${JSON.stringify(costWords(tallyOf(dump)))}`);
    for (const id of ["#watch-stage", "#watch-inside", "#watch-tree", "#watch-position", "#watch-stack", "#watch-code",
        ...Object.values(BUTTONS).map(([selector]) => selector)]) {
        expect(!(await page.locator(id).isVisible()), `with no check at limit ${limit} ${id} is shown`);
    }
    // With nothing drawn there is nothing to step: the keys change nothing,
    // shown or not, nor say anything.
    const texts = () => page.evaluate(() => ["watch-counted", "watch-cost", "watch-position", "watch-said", "watch-live",
        "watch-stack", "watch-code-line", "watch-play"].map((id) => document.getElementById(id).textContent));
    const before = await texts();
    await focusInWatch(page);
    for (const key of ["ArrowRight", "End", "ArrowLeft", "Home", "n", "p", "PageDown", "1"]) {
        await page.keyboard.press(key);
    }
    const after = await texts();
    expect(same(after, before) && await counted.isVisible(),
        `with no check at limit ${limit} the step keys changed ${JSON.stringify(after.filter((text, i) => text !== before[i]))}`);
}

// A copy of the site whose code.js is made, by the site's own maker, from
// `lines` in place of src/crossing.cpp.
function siteWithCode(lines) {
    const copy = siteCopy(site, "river-crossing-code-");
    const source = path.join(copy.folder, "crossing.cpp");
    fs.writeFileSync(source, lines.join("\n"));
    childProcess.execFileSync(process.execPath, [MAKE_CODE, source, path.join(copy.folder, "code.js")]);
    fs.rmSync(source);
    return copy;
}

// ---- What a screen reader is given ------------------------------------------------------

// The accessibility tree Chromium exposes for the view, as Playwright writes
// it out: each of `texts` must be in it exactly once, however many places
// show it or say it; and the tree's items must be the items made by step
// `stepIndex`, in order, named in the tests' own words, with nothing read
// out as a symbol or as counts in letters.
async function expectHeardOnce(page, dump, stepIndex, texts, where) {
    const whole = await page.locator("#watch").ariaSnapshot();
    for (const words of texts) {
        const times = whole.split(words).length - 1;
        expect(times === 1, `${where}: ${JSON.stringify(words)} is read ${times} times:\n${whole}`);
    }
    const tree = await page.locator("#watch-tree").ariaSnapshot();
    const names = [...tree.matchAll(/treeitem "([^"]*)"/g)].map((found) => found[1]);
    const expected = Array.from({ length: dump.steps[stepIndex].made }, (_, index) => nameOf(dump, index, stepIndex));
    expect(same(names, expected), `${where}: the tree's items are read as ${JSON.stringify(names)}, not ${JSON.stringify(expected)}`);
    expect(!/[^ -~\n]|\dM \dC/.test(tree), `${where}: the tree reads out a symbol or counts in letters:\n${tree}`);
    // The branch, the path's frames and the frontier speak in words too.
    for (const id of ["#watch-branch", "#watch-stack", "#watch-frontier"]) {
        const heard = await page.locator(id).ariaSnapshot();
        expect((id === "#watch-stack" || heard.trim() !== "") && !/[^ -~\n]|\dM \dC/.test(heard), `${where}: ${id} reads out a symbol or counts in letters:\n${heard}`);
    }
    const step = dump.steps[stepIndex];
    const branch = await page.locator("#watch-branch").ariaSnapshot();
    const read = [step.branch, ...(step.event === "back" ? [step.before] : [])].map((open) => branchRead(dump, open));
    expect(read.some((words) => branch.includes(words)), `${where}: the branch is read as ${JSON.stringify(branch)}, not ${read.join(" or ")}`);
}

// Where the focus is, by the item it is on or else the element's id, and
// which item is the current step's.
function focusOf(page) {
    return page.evaluate(() => ({
        on: document.activeElement.getAttribute("data-item") || document.activeElement.id,
        current: document.querySelector("#watch-tree [aria-selected=true]").getAttribute("data-item"),
    }));
}

// Limit 11 read as a screen reader would: every step to the first goal by
// Next step; then by the arrow keys in the tree, the focus left where the
// pupil put it unless it is asked to move with the step, or the item it is
// on goes; a pass of deepening, an answer to a prediction, and play.
async function checkHeardOnce(page) {
    const regions = await page.locator("#watch [aria-live]").evaluateAll((found) => found.map((region) => region.id));
    expect(same(regions, ["watch-live"]), `the view's live regions are ${JSON.stringify(regions)}`);
    const dump = dumpOf(11);
    const heard = async (i, spoken, how, also = []) => {
        const sentence = sentenceOf(dump, dump.steps[i]);
        await expectHeardOnce(page, dump, i, [sentence, ...also], `limit 11, step ${i + 1}, ${how}`);
        const live = (await page.locator("#watch-live").textContent()).trim();
        expect(!spoken || live === sentence, `limit 11, step ${i + 1}, ${how}: the live region says ${JSON.stringify(live)}`);
        return live;
    };
    await chooseLimit(page, 11);
    const goal = goalSteps(dump)[0];
    for (let i = 0; i <= goal; ++i) {
        if (i > 0) {
            await button(page, "next").click();
        }
        // To the start at the start does nothing, and says nothing.
        await heard(i, i > 0, "by Next step");
    }
    // The item the focus was put on is made by the load two steps before the
    // goal: stepping back past that load hides it.
    await page.locator("#watch-tree [aria-selected=true]").focus();
    const held = (await focusOf(page)).on;
    const moves = [...Array(3).fill(["ArrowRight", 1]), ...Array(6).fill(["ArrowLeft", -1])];
    let at = goal;
    for (const [key, move] of moves) {
        await page.keyboard.press(key);
        at += move;
        await heard(at, true, `by ${key} in the tree`);
        const focus = await focusOf(page);
        const gone = at < dump.loadStep.get(Number(held));
        expect(focus.on === (gone ? focus.current : held),
            `limit 11, step ${at + 1}, by ${key} in the tree: the focus is on ${focus.on}, the current item ${focus.current}, ` +
            `not on ${gone ? "the current item, the one it was on being hidden" : `item ${held}, where the pupil put it`}`);
    }
    expect(at < dump.loadStep.get(Number(held)), `stepping back to step ${at + 1} did not hide item ${held}`);
    await page.locator("#watch-follow").check();
    await page.locator("#watch-tree [aria-selected=true]").focus();
    for (let i = 0; i < 2; ++i) {
        await page.keyboard.press("ArrowRight");
        at += 1;
        await heard(at, true, "by the right arrow in the tree, the focus asked to move");
        const focus = await focusOf(page);
        expect(focus.on === focus.current, `limit 11, step ${at + 1}: asked to move with the step, the focus is on ${focus.on}`);
    }
    await button(page, "next").click();
    await heard(at + 1, true, "by Next step, the focus asked to move");
    expect((await focusOf(page)).on === "watch-next", "the focus asked to move with the step left Next step for the tree");
    await page.locator("#watch-follow").uncheck();
    // A load not on the bank, folded away once the search steps past it,
    // leaves the focus on the current item.
    await page.locator("#watch-fold").check();
    await chooseLimit(page, 11);
    const absent = dump.steps.findIndex((step) => step.event === "load" && dump.items[step.item].reason === "absent");
    await focusInWatch(page);
    for (let i = 0; i < absent; ++i) {
        await page.keyboard.press("ArrowRight");
    }
    await page.locator("#watch-tree [aria-selected=true]").focus();
    await page.keyboard.press("ArrowRight");
    const unfolded = await focusOf(page);
    expect(unfolded.on === unfolded.current && unfolded.on !== String(dump.steps[absent].item),
        `stepped past a load folded away, the focus is on ${unfolded.on}, the current item ${unfolded.current}`);
    await page.locator("#watch-fold").uncheck();
    // The pass line and the sentence once each, at a pass and after a step.
    const passes = deepeningPasses();
    const second = dumpOf(passes[1].limit);
    await page.locator("#watch-deepen").check();
    await focusInWatch(page);
    await page.keyboard.press("PageDown");
    const line = (await page.locator("#watch-pass").textContent()).trim();
    await expectHeardOnce(page, second, 0, [line, sentenceOf(second, second.steps[0])], "pass 2 of deepening, step 1");
    await page.keyboard.press("ArrowRight");
    await expectHeardOnce(page, second, 1, [line, sentenceOf(second, second.steps[1])], "pass 2 of deepening, step 2");
    await page.locator("#watch-deepen").uncheck();
    await chooseLimit(page, 11);
    // An answer's judgement says the step's sentence: once, in all.
    await page.locator("#watch-predict").check();
    await page.locator(`#watch-predict-box [data-guess=${answerOf(dump, 1)}]`).click();
    const judged = (await page.locator("#watch-judged").textContent()).trim();
    await heard(1, false, "predicted", [judged]);
    await page.locator("#watch-predict").uncheck();
    // Play, on a clock the test moves: each step shown, read once and not said.
    await press(page, "first");
    await page.clock.install();
    await button(page, "play").click();
    expect(await heard(0, false, "Play pressed") === "Playing.", "pressing Play does not say Playing.");
    for (let i = 1; i <= 3; ++i) {
        await page.clock.runFor(Number(await page.locator("#watch-pace").inputValue()));
        const said = await heard(i, false, "playing");
        expect(said === "", `playing, at step ${i + 1} the live region says ${JSON.stringify(said)}`);
    }
    await button(page, "play").click();
    await heard(3, true, "paused");
}


// ---- Controls that do what they say ------------------------------------------------------

// Plays the whole search of `dump` at `pace` by the held clock, Play pressed
// again wherever it stops by itself: each step comes a pace after the one
// before, not sooner, with its line in sight; all it shows held to the dump
// when `full`.
async function playThrough(page, dump, pace, full) {
    const stops = goalSteps(dump);
    const last = dump.steps.length - 1;
    await chooseLimit(page, dump.limit);
    await page.locator("#watch-pace").selectOption({ label: pace });
    for (let i = 0; i < last;) {
        await button(page, "play").click();
        do {
            await expectNextStep(page, i, PACES[pace], `limit ${dump.limit}, playing at the ${pace} pace`);
            i += 1;
            if (full) {
                await checkStep(page, dump, i, i === last || stops.includes(i), `played at the ${pace} pace`);
            } else {
                await checkSight(page, `limit ${dump.limit}, step ${i + 1}, played at the ${pace} pace`);
            }
        } while (i < last && !stops.includes(i));
        expect(!(await playing(page)) && await after(page, 2 * PACES[pace]) === i, `the play did not stop at step ${i + 1}`);
    }
}

// A pace chosen during a play sets the wait for its next step, counted from
// the choice, and for every step after: chosen with the pointer or with the
// keyboard in the list.
const PACE_CHANGES = [
    // The pace Play was pressed at, how long into a wait the list is
    // changed, the pace chosen and how.
    ["slow", 500, "fast", "chosen from the list"],
    ["fast", 100, "slow", "chosen from the list"],
    ["medium", 999, "fast", "ArrowRight in the list"],
    ["medium", 400, "slow", "ArrowLeft in the list"],
];

async function changePace(page, into, pace, how) {
    const list = page.locator("#watch-pace");
    if (how === "chosen from the list") {
        await list.selectOption({ label: pace });
    } else {
        await list.focus();
        await page.keyboard.press(/^\w+/.exec(how)[0]);
    }
    const shown = await list.evaluate((select) => select.selectedOptions[0].textContent.trim());
    expect(shown === pace, `${how} ${into} ms into a wait, the pace shown is ${shown}, not ${pace}`);
}

async function checkPaceChange(page, [from, into, to, how]) {
    const at = `${to} ${how} ${into} ms into a wait at the ${from} pace`;
    await chooseLimit(page, 11);
    await page.locator("#watch-pace").selectOption({ label: from });
    await button(page, "play").click();
    await expectNextStep(page, 0, PACES[from], `before the ${to} pace is chosen`);
    expect(await after(page, into) === 1, `${at}: the play stepped before the pace was changed`);
    await changePace(page, into, to, how);
    expect(await playing(page), `${at}: choosing the pace stopped the play`);
    for (let i = 1; i < 4; ++i) {
        await expectNextStep(page, i, PACES[to], at);
    }
    await button(page, "play").click();
}

// What the browser's own list does with `key`: a copy of the list with the
// same option chosen, outside the view, given the key.
async function listAlone(page, selector, key) {
    await page.evaluate((original) => {
        const list = document.querySelector(original);
        const copy = document.body.appendChild(list.cloneNode(true));
        copy.id = "list-alone";
        copy.value = list.value;
    }, selector);
    const copy = page.locator("#list-alone");
    await copy.focus();
    await page.keyboard.press(key);
    const value = await copy.inputValue();
    await copy.evaluate((list) => list.remove());
    return value;
}

// Whether the page took the last key pressed for its own, from a listener
// that hears it after every one of the page's.
async function keyTaken(page) {
    return page.evaluate(() => window.keyTaken);
}

async function listenForKeysTaken(page) {
    await page.evaluate(() => window.addEventListener("keydown", (event) => {
        window.keyTaken = event.defaultPrevented;
    }));
}

// The step keys pressed in each list act on the list as a list of the
// browser's own acts, and not on the step: each step key that moves in a
// list, and a letter or a digit that chooses by its first letter. A list that
// changes the search begins it again at its first step, as choosing does.
const LIST_KEYS = [
    ["#watch-limit", "11", ["ArrowLeft", "ArrowRight", "Home", "End", "PageDown", "PageUp", "1"]],
    ["#watch-check", "shared", ["ArrowLeft", "ArrowRight", "Home", "End", "PageDown", "PageUp", "n"]],
    ["#watch-pace", "medium", ["ArrowLeft", "ArrowRight", "Home", "End", "PageDown", "PageUp", "p"]],
];

async function checkListKeys(page, [selector, start, keys]) {
    // Limit 5 draws the search with every check.
    const search = { limit: selector === "#watch-limit" ? 11 : 5, check: "branch" };
    let changed = 0;
    for (const key of keys) {
        await page.locator("#watch-check").selectOption(selector === "#watch-check" ? start : "branch");
        await page.locator("#watch-limit").selectOption(String(search.limit));
        if (selector === "#watch-pace") {
            await page.locator(selector).selectOption({ label: start });
        }
        await press(page, "first");
        for (let i = 0; i < 3; ++i) {
            await button(page, "next").click();
        }
        const before = await page.locator(selector).inputValue();
        const wanted = await listAlone(page, selector, key);
        await page.locator(selector).focus();
        await page.keyboard.press(key);
        const value = await page.locator(selector).inputValue();
        const at = `${key} in ${selector} at ${JSON.stringify(before)}`;
        expect(value === wanted, `${at}: the list chose ${JSON.stringify(value)}, where a list alone chooses ${JSON.stringify(wanted)}`);
        expect(!(await keyTaken(page)) && !(await playing(page)), `${at}: the view took the key for its own`);
        changed += value === before ? 0 : 1;
        const shown = selector === "#watch-pace" || value === before ? { ...search, step: 3 }
            : { limit: selector === "#watch-limit" ? Number(value) : search.limit, check: selector === "#watch-check" ? value : "branch", step: 0 };
        await checkStep(page, dumpOf(shown.limit, shown.check), shown.step, false, at);
    }
    expect(changed > 0, `no key moved in ${selector}`);
}

// In the code and the tables, boxes whose own keys scroll them, the step keys
// are theirs too; anywhere else in the view they step the search.
async function checkBoxKeys(page) {
    const dump = dumpOf(11);
    await chooseLimit(page, 11);
    for (const [where, box] of [["the code", page.locator("#watch-code")],
        ["a table", page.getByRole("region", { name: "Across the limits" })]]) {
        for (const key of ["ArrowRight", "End", "ArrowLeft", "Home"]) {
            await box.focus();
            await page.keyboard.press(key);
            expect(!(await keyTaken(page)), `${key} in ${where}: the view took the key for its own`);
            await checkStep(page, dump, 0, false, `${key} in ${where}`);
        }
    }
    await focusInWatch(page);
    await page.keyboard.press("ArrowRight");
    expect(await keyTaken(page), "the right arrow on the heading of the view is not taken as a step key");
    await checkStep(page, dump, 1, true, "the right arrow on the heading of the view");
}

// A goal's line opens its solution once the search has reached it, by a
// click and by Enter, and not before: not at the load that makes the line,
// nor at its call, nor once the search is stepped back before it.
async function checkGoalsReached(page, dump) {
    let at = 0;
    const stepTo = async (i) => {
        await focusInWatch(page);
        for (; at !== i; at += Math.sign(i - at)) {
            await page.keyboard.press(i > at ? "ArrowRight" : "ArrowLeft");
        }
    };
    const tryGoal = async (goal, how) => {
        const line = page.locator("#watch-tree [role=treeitem]").nth(goal.index);
        for (const [way, open] of [["a click", () => line.locator(":scope > .label").click()],
            ["Enter", async () => { await line.focus(); await page.keyboard.press("Enter"); }]]) {
            const where = `limit ${dump.limit}, step ${at + 1} ${how}: ${way} on ${dump.items[goal.index].line}, reached at step ${goal.step + 1}`;
            await open();
            const opened = await page.locator("#solutions").isVisible();
            expect(opened === at >= goal.step, `${where}: the solutions are ${opened ? "" : "not "}opened`);
            if (opened) {
                await expectSolutionOpened(page, goal.solution, where);
                await page.locator("#to-solutions").click();
            }
            expect(await position(page) === at, `${where}: the view went to step ${await position(page) + 1}`);
        }
    };
    await chooseLimit(page, dump.limit);
    for (const step of goalSteps(dump)) {
        const goal = { step, index: dump.steps[step].item, solution: solutionOf(dump, step) };
        // The load, the call, the goal, the step after, then back to the call.
        for (const i of [step - 2, step - 1, step, step + 1, step - 1]) {
            const how = i < at ? "stepped back" : "stepped on";
            await stepTo(i);
            await tryGoal(goal, how);
        }
    }
}

// The states of the view at which some control cannot act, and the reason
// each such control gives in its name; every other is named by its words.
// The limits that print nothing are those whose dump has no goal.
const reasonStates = () => [
    ["limit 11, at the start", (page) => chooseLimit(page, 11), { first: "already at the start", previous: "already at the start" }],
    ["limit 11, at the end", async (page) => { await chooseLimit(page, 11); await button(page, "last").click(); },
        { next: "already at the end", last: "already at the end", play: "already at the end", goal: "none after this step" }],
    ["limit 11, past its last solution", async (page) => {
        await chooseLimit(page, 11);
        const goals = goalSteps(dumpOf(11));
        for (let i = 0; i <= goals.length; ++i) {
            await button(page, i < goals.length ? "goal" : "next").click();
        }
    }, { goal: "none after this step" }],
    ...ALL_LIMITS.filter((limit) => goalSteps(dumpOf(limit)).length === 0).map((limit) => [`limit ${limit}, which prints nothing`,
        (page) => chooseLimit(page, limit), { first: "already at the start", previous: "already at the start", goal: "this limit prints none" }]),
    ["predicting, with a load to predict", async (page) => {
        await chooseLimit(page, 11);
        await page.locator("#watch-predict").check();
    }, { first: "already at the start", previous: "already at the start", next: "predict the next load first", play: "not while predicting" }],
    ["predicting, with no load to predict", async (page) => {
        const dump = dumpOf(11);
        await chooseLimit(page, 11);
        const call = dump.steps.findIndex((step, i) => i > 0 && dump.steps[i + 1].event !== "load");
        for (let i = 0; i < call; ++i) {
            await button(page, "next").click();
        }
        await page.locator("#watch-predict").check();
    }, { play: "not while predicting", ...Object.fromEntries(GUESSES.map(([guess]) => [`guess ${guess}`, "no load to predict here"])) }],
    ["deepening, in its first pass", (page) => page.locator("#watch-deepen").check(),
        { first: "already at the start", previous: "already at the start", goal: "this pass prints none",
            limit: "deepening sets it", check: "deepening sets it" }],
    ["deepening, in its last pass", async (page) => {
        await page.locator("#watch-deepen").check();
        await focusInWatch(page);
        for (let p = 1; p < deepeningPasses().length; ++p) {
            await page.keyboard.press("PageDown");
        }
    }, { first: "already at the start", "next-pass": "this is the last pass", limit: "deepening sets it", check: "deepening sets it" }],
];

// Every control of the view shown in one of those states, found by the name
// it must have there: its words, and its reason when it cannot act. A
// control is known by its id without "watch-", a guess by what it guesses.
async function checkNamesWhy(page, [state, reach, reasons]) {
    for (const box of ["#watch-deepen", "#watch-predict"]) {
        await page.locator(box).uncheck();
    }
    await page.locator("#watch-check").selectOption("branch");
    await reach(page);
    const controls = await page.locator("#watch-view").evaluate((view) => [...view.querySelectorAll("button, select")]
        .filter((control) => control.checkVisibility())
        .map((control) => ({
            key: control.dataset.guess ? `guess ${control.dataset.guess}` : control.id.replace(/^watch-/, ""),
            words: control.tagName === "SELECT" ? control.labels[0].textContent.trim() : control.textContent.trim(),
            role: control.tagName === "SELECT" ? "combobox" : "button",
            id: control.id,
            guess: control.dataset.guess,
            unable: control.getAttribute("aria-disabled") === "true" || control.disabled,
        })));
    const unable = controls.filter((control) => control.unable).map((control) => control.key);
    expect(same(unable.sort(), Object.keys(reasons).sort()), `${state}: the controls that cannot act are ${JSON.stringify(unable)}`);
    for (const control of controls) {
        const why = reasons[control.key];
        const name = why ? `${control.words} (${why})` : control.words;
        const named = page.locator("#watch-view").getByRole(control.role, { name, exact: true, disabled: Boolean(why) });
        const found = await named.evaluateAll((all) => all.map((one) => one.id || one.dataset.guess));
        expect(same(found, [control.id || control.guess]), `${state}: ${JSON.stringify(name)} names ${JSON.stringify(found)}, ` +
            `not the ${why ? "disabled " : ""}${control.key}`);
    }
}

// The solutions out of sight, and their button saying so.
async function expectSolutionsShut(page, how) {
    for (const heading of ["Step through a solution", "Reading a diagram", "The program's output"]) {
        expect(!(await page.getByRole("heading", { name: heading, exact: true }).isVisible()), `${how}: "${heading}" is in sight`);
    }
    const toSolutions = page.locator("#to-solutions");
    expect(await toSolutions.innerText() === "Show the solutions" && await toSolutions.getAttribute("aria-expanded") === "false",
        `${how}: the solutions' button says ${JSON.stringify(await toSolutions.innerText())}`);
}

// ---- The shared list ---------------------------------------------------------------------

// The states a shared list holds after step i, by the dump: the start, and
// each state a load was admitted to, from that load's step, in that order.
function listedAt(dump, i) {
    return dump.items.filter((item) => item.kind === "start" || (item.kind === "state" && dump.loadStep.get(item.index) <= i));
}

// The state space marks exactly those states, as squares, and says them in
// words, in the order the list was given them.
async function checkListed(page, dump, i) {
    const wanted = listedAt(dump, i).map(stateKey);
    await page.waitForFunction((keys) => {
        const marked = [...document.querySelectorAll("#watch-space [data-listed=true]")].map((node) => node.dataset.state);
        return marked.length === keys.length;
    }, wanted, { timeout: 2000 }).catch(() => {});
    const drawn = await page.evaluate(() => [...document.querySelectorAll("#watch-space [data-state]")]
        .filter((node) => node.classList.contains("state")).map((node) => ({ state: node.dataset.state, listed: node.dataset.listed === "true",
            shape: node.firstElementChild.tagName })));
    const marked = drawn.filter((node) => node.listed).map((node) => node.state).sort();
    expect(same(marked, [...wanted].sort()) && drawn.every((node) => (node.listed ? node.shape === "path" : node.shape === "circle")),
        `step ${i + 1}: the states marked on the shared list are ${JSON.stringify(marked)}, not ${JSON.stringify(wanted)}`);
    const words = (await page.locator("#watch-space-words").innerText()).trim();
    const lefts = listedAt(dump, i).map((item) => who(item.left));
    let from = words.indexOf("The shared list holds");
    expect(from >= 0 && words.includes(`The shared list holds ${people(wanted.length, "state", "states")}, drawn as squares`),
        `step ${i + 1}: the state space's words do not count the shared list's ${wanted.length} states: ${JSON.stringify(words)}`);
    for (const left of lefts) {
        const found = words.indexOf(left, from);
        expect(found >= 0, `step ${i + 1}: the state space's words do not name the shared list's states in turn: ${JSON.stringify(words)}`);
        from = found + left.length;
    }
}

async function checkSharedNote(page, limit, note) {
    const shown = page.locator("#watch-check-note");
    const said = (await shown.innerText()).trim();
    expect(await shown.isVisible() && said === note, `with the shared list at limit ${limit} the note says ${JSON.stringify(said)}`);
}

// ---- The checks ------------------------------------------------------------------------

// ---- Another puzzle of the family ---------------------------------------------------

// Four of each with a boat for three, and with a boat for two, which no
// limit brings across; each set as the page's chooser sets it.
const FOUR_THREE = { m: 4, c: 4, boat: 3 };
const FOUR_TWO = { m: 4, c: 4, boat: 2 };

async function setPuzzle(page, puzzle) {
    await page.evaluate((p) => river_watch.set_puzzle({ missionaries: p.m, cannibals: p.c, boat: p.boat }), puzzle);
}

// The first limit at which the dumps of a puzzle print, or -1.
function firstPrinting(puzzle) {
    return ALL_LIMITS.find((limit) => goalSteps(dumpOf(limit, "branch", puzzle)).length > 0) ?? -1;
}

// The crossings of a boat for `seats` between safe states, by the tests' own
// rules: what the boat's bank loses, one person or more up to the seats.
function legalCrossings(totals, seats) {
    const pairs = [];
    for (let m = 0; m <= totals.m; ++m) {
        for (let c = 0; c <= totals.c; ++c) {
            for (let lm = 0; lm <= m; ++lm) {
                for (let lc = 0; lc <= c; ++lc) {
                    const people = m - lm + c - lc;
                    if (people >= 1 && people <= seats && safeState({ m, c }, totals) && safeState({ m: lm, c: lc }, totals)) {
                        pairs.push(`${m} ${c} left|${lm} ${lc} right`);
                    }
                }
            }
        }
    }
    return pairs.sort();
}

// The state space of four of each: its 25 cells, its crossings those of a
// boat for three, and the branch at a step.
async function checkFamilySpace(page, dump, stepIndex, where, spoken = true) {
    await checkSpace(page, dump, stepIndex, where, spoken);
    const drawn = await page.evaluate(() => ({
        cells: [...document.querySelectorAll("#watch-space [data-cell]")].map((cell) => cell.dataset.cell).sort(),
        crossings: [...document.querySelectorAll("#watch-space path.crossing")].map((path) => `${path.dataset.from}|${path.dataset.to}`).sort(),
    }));
    const cells = Array.from({ length: 25 }, (_, k) => `${Math.floor(k / 5)} ${k % 5}`).sort();
    expect(same(drawn.cells, cells), `${where}: the state space's cells are ${JSON.stringify(drawn.cells)}`);
    const wanted = legalCrossings(dump.totals, 3);
    expect(same(drawn.crossings, wanted), `${where}: the state space draws ${drawn.crossings.length} crossings, not the ` +
        `${wanted.length} of a boat for three: ${JSON.stringify(drawn.crossings.filter((one) => !wanted.includes(one)))}`);
}

function familyChecks(browser) {
    return [
        ["four of each with a boat for three: limit 3 stepped through whole and limit 9 at its first goals and its end, " +
            "the tree, the sentences, the picture and the cost by the tests' own dump",
        () => withVisit(browser, watchUrl, {}, async (page) => {
            await openWatch(page);
            await setPuzzle(page, FOUR_THREE);
            const first = firstPrinting(FOUR_THREE);
            const limit = await page.locator("#watch-limit").inputValue();
            expect(first === 9 && limit === "9", `the first limit to print is ${first}, the one shown ${limit}`);
            const marks = await page.locator("#watch-across th[scope=row] span").count();
            expect(marks === 0, "another puzzle's limits are marked as the program's sweep");
            const dump = dumpOf(3, "branch", FOUR_THREE);
            await chooseLimit(page, 3);
            await checkStep(page, dump, 0, false, "four of each, a boat for three, at the start");
            await focusInWatch(page);
            for (let i = 1; i < dump.steps.length; ++i) {
                await page.keyboard.press("ArrowRight");
                await checkStep(page, dump, i, true, "four of each, a boat for three, stepping on");
            }
            const nine = dumpOf(9, "branch", FOUR_THREE);
            await chooseLimit(page, 9);
            const cost = (await page.locator("#watch-cost").innerText()).trim();
            expect(cost === costWords(tallyOf(nine), pathOf(nine)), `at limit 9 the cost is ${JSON.stringify(cost)}, not ${costWords(tallyOf(nine), pathOf(nine))}`);
            for (const goal of goalSteps(nine).slice(0, 3)) {
                await button(page, "goal").click();
                await checkStep(page, nine, goal, true, "four of each, a boat for three, at a goal");
            }
            await button(page, "last").click();
            await checkStep(page, nine, nine.steps.length - 1, true, "four of each, a boat for three, at the end");
        })],
        ["four of each with a boat for three: beyond 500 calls the search is counted, and the page says where trees stop",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                await setPuzzle(page, FOUR_THREE);
                const ten = dumpOf(10, "branch", FOUR_THREE);
                await page.locator("#watch-limit").selectOption("10");
                const said = (await page.locator("#watch-counted").innerText()).trim();
                const calls = (d) => `${thousands(tallyOf(d).total)} calls in ${thousands(d.steps.length)} steps`;
                expect(tallyOf(ten).total > 500 && tallyOf(dumpOf(9, "branch", FOUR_THREE)).total <= 500,
                    "limit 10 is not the first beyond 500 calls");
                expect(said.includes(`the search at limit 10 makes ${calls(ten)}`) && said.includes("drawn up to limit 9, where the search makes " +
                    `${calls(dumpOf(9, "branch", FOUR_THREE))}`) && said.includes("Trees of up to 500 calls are drawn."),
                `at limit 10 #watch-counted says ${JSON.stringify(said)}`);
                expect(!(await page.locator("#watch-stage").isVisible()), "the search at limit 10 is drawn");
            })],
        ...[[1280, 900], [360, 800]].map(([width, height]) => [`four of each with a boat for three at ${width} px: the state space's ` +
            "5 × 5 cells and the crossings of a boat for three, the branch at the start, at goals and at the end, words and numbers " +
            "clear of one another and of every line; axe-core clean",
        () => withVisit(browser, watchUrl, { viewport: { width, height } }, async (page) => {
            await openWatch(page);
            await setPuzzle(page, FOUR_THREE);
            const dump = dumpOf(9, "branch", FOUR_THREE);
            const at = (where) => `${width} px, four of each, a boat for three, ${where}`;
            await checkFamilySpace(page, dump, 0, at("at the start"), false);
            await checkDrawnSpace(page, at("at the start"), FOUR_THREE);
            await expectNoViolations(page, at("at the start"));
            for (const goal of goalSteps(dump).slice(0, 2)) {
                await button(page, "goal").click();
                await checkFamilySpace(page, dump, goal, at("at a goal"));
                await checkDrawnSpace(page, at(`the goal at step ${goal + 1}`), FOUR_THREE);
            }
            await expectNoViolations(page, at("at a goal"));
            await button(page, "last").click();
            await checkFamilySpace(page, dump, dump.steps.length - 1, at("at the end"));
            await checkDrawnSpace(page, at("at the end"), FOUR_THREE);
            await page.locator("#watch-deepen").check();
            await expectNoViolations(page, at("deepening"));
        })]),
        ["four of each with a boat for two: deepening to the pass that cuts nothing, and the page saying no limit brings everyone across",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                await setPuzzle(page, FOUR_TWO);
                expect(firstPrinting(FOUR_TWO) === -1, "the dumps of four of each with a boat for two print");
                const cuts = (limit) => dumpOf(limit, "branch", FOUR_TWO).items.filter((item) => item.outcome && item.outcome.kind === "cut").length;
                const proof = ALL_LIMITS.find((limit) => cuts(limit) === 0);
                const sentence = `No limit can bring everyone across: at limit ${proof} the search ended every branch before the limit ` +
                    "without a goal, and returned failure.";
                const notes = await page.locator("#watch-across-notes").innerText();
                expect(notes.includes(sentence), `the notes under the table do not say ${JSON.stringify(sentence)}: ${JSON.stringify(notes)}`);
                await checkStep(page, dumpOf(proof, "branch", FOUR_TWO), 0, false, "four of each, a boat for two, the limit that proves it");
                await page.locator("#watch-deepen").check();
                await focusInWatch(page);
                let total = 0;
                for (let p = 0; p <= proof; ++p) {
                    const dump = dumpOf(p, "branch", FOUR_TWO);
                    total += tallyOf(dump).total;
                    if (p > 0) {
                        await page.keyboard.press("PageDown");
                    }
                    await checkStep(page, dump, 0, false, `deepening four of each with a boat for two, pass ${p + 1}`);
                    const line = (await page.locator("#watch-pass").innerText()).trim();
                    const live = (await page.locator("#watch-live").innerText()).trim();
                    expect(p === 0 || live.startsWith(line), `pass ${p + 1}: the live region says ${JSON.stringify(live)}`);
                    const head = `Pass ${p + 1}: limit ${p}, ${thousands(tallyOf(dump).total)} calls; ${thousands(total)} calls in all the passes so far; `;
                    const cut = cuts(p) === 1 ? "1 call" : `${cuts(p)} calls`;
                    const ends = p < proof ? `it prints nothing, and the limit cut ${cut}: the search returns cutoff, so deepening goes on to limit ${p + 1}.`
                        : `it prints nothing and cuts nothing: the search returns failure, so deepening stops here. ${sentence}`;
                    expect(line === head + ends, `pass ${p + 1} says ${JSON.stringify(line)}, not ${JSON.stringify(head + ends)}`);
                }
                expect(await disabled(page, "goal"), "Next solution is offered where nothing is printed");
                await expectNoViolations(page, "four of each with a boat for two, the last pass of deepening");
                // The program's own puzzle again, as it was.
                await page.evaluate(() => river_watch.set_puzzle({}));
                await checkStep(page, dumpOf(11), 0, false, "the program's puzzle chosen again");
                await checkCounts(page);
            })],
    ];
}

const checks = {
    walk: (browser) => [
        ["the controls, and every step of limit 10 by Next and the left arrow, of 11 by the right arrow and Previous",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                await checkControls(page);
                await walkLimit(page, 10, () => button(page, "next").click(),
                    async () => { await focusInWatch(page); await page.keyboard.press("ArrowLeft"); });
                await walkLimit(page, 11, async () => { await focusInWatch(page); await page.keyboard.press("ArrowRight"); },
                    () => button(page, "previous").click());
            })],
        ...[10, 11].map((limit) => [`limit ${limit}: the ends, Home and End, Next solution and N, P, the tree's arrows and its goals`,
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                await holdClock(page);
                const dump = dumpOf(limit);
                await chooseLimit(page, limit);
                await checkJumps(page, dump);
                await checkNextSolution(page, dump);
                await checkPlayKey(page, dump);
                if (goalSteps(dump).length > 0) {
                    await checkTreeFocus(page, dump);
                    await checkGoalItems(page, dump);
                }
            })]),
    ],
    tree: (browser) => [
        ["every limit's whole tree, its cost, the table across the limits and the what-if rows",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                for (const limit of ALL_LIMITS) {
                    const dump = dumpOf(limit);
                    expect(!LIMITS.includes(limit) || dump.items.length === 131, `the dump of limit ${limit} has ${dump.items.length} items`);
                    await chooseLimit(page, limit);
                    await button(page, "last").click();
                    const view = await readView(page);
                    checkTree(dump, view, dump.steps.length - 1, `limit ${limit}, at the end`);
                    expect(view.items.every((item) => item.tag === "LI"), `limit ${limit}: a tree item is not a list item`);
                    const cost = (await page.locator("#watch-cost").innerText()).trim();
                    const wanted = costWords(tallyOf(dump), pathOf(dump));
                    expect(cost === wanted, `limit ${limit}: the cost is ${JSON.stringify(cost)}, not ${JSON.stringify(wanted)}`);
                    const defined = (await page.locator("#watch-counts").innerText()).trim();
                    expect(defined === countsWordsOf(dump), `limit ${limit}: the counts are defined as ${JSON.stringify(defined)}, ` +
                        `not ${JSON.stringify(countsWordsOf(dump))}`);
                    await checkMeasured(page, dump);
                }
                await checkCounts(page);
                await checkTextbook(page);
            })],
        ["every paragraph that speaks of the textbook names the 3rd edition and the 4th; cutoff and failure each said of what the " +
            "textbook's depth-limited search returns it for, in the table of fewest crossings and in the search's lesson",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                await checkTextbookWords(page);
            })],
        ["with one list shared by every branch at every limit, and with no check up to limit 5, the whole tree and its cost",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                for (const [check, limits] of [["shared", ALL_LIMITS], ["off", ALL_LIMITS.filter((L) => L <= OFF_DRAWN)]]) {
                    await page.locator("#watch-check").selectOption(check);
                    for (const limit of limits) {
                        const dump = dumpOf(limit, check);
                        await chooseLimit(page, limit);
                        await button(page, "last").click();
                        checkTree(dump, await readView(page), dump.steps.length - 1, `limit ${limit} with the check ${check}, at the end`);
                        const cost = (await page.locator("#watch-cost").innerText()).trim();
                        const wanted = costWords(tallyOf(dump), pathOf(dump));
                        expect(cost === wanted, `limit ${limit}, check ${check}: the cost is ${JSON.stringify(cost)}, not ${JSON.stringify(wanted)}`);
                    }
                }
            })],
        ["with no check beyond limit 5 the search is counted, not drawn, and drawn again when the limit is",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                for (const limit of [9, 6]) {
                    await checkCounted(page, limit);
                }
                await page.locator("#watch-limit").selectOption(String(OFF_DRAWN));
                expect(await page.locator("#watch-stage").isVisible() && await page.locator("#watch-inside").isVisible() &&
                    await page.locator("#watch-position").isVisible() && !(await page.locator("#watch-counted").isVisible()),
                `with no check at limit ${OFF_DRAWN} the search is not drawn`);
                await checkStep(page, dumpOf(OFF_DRAWN, "off"), 0, false, `no check, limit ${OFF_DRAWN}`);
            })],
        ["folding the loads not on the bank, at every step of limit 11: they are hidden but the current one, and the cost is the same",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                const dump = dumpOf(11);
                await chooseLimit(page, 11);
                const unfolded = (await page.locator("#watch-cost").innerText()).trim();
                await page.locator("#watch-fold").check();
                const cost = (await page.locator("#watch-cost").innerText()).trim();
                expect(cost === unfolded && cost === costWords(tallyOf(dump), pathOf(dump)), `folded, the cost is ${JSON.stringify(cost)}; unfolded it was ${JSON.stringify(unfolded)}, and the tests' own count gives ` +
                    `${JSON.stringify(costWords(tallyOf(dump), pathOf(dump)))}`);
                await checkFolded(page, dump, 0, "folded at the start");
                await focusInWatch(page);
                let absentShown = 0;
                for (let i = 1; i < dump.steps.length; ++i) {
                    await page.keyboard.press("ArrowRight");
                    await checkFolded(page, dump, i, "folded, stepping on");
                    absentShown += dump.steps[i].event === "load" && dump.items[dump.steps[i].item].reason === "absent" ? 1 : 0;
                }
                expect(absentShown > 0, "limit 11 has no absent load to show while folded");
                await page.locator("#watch-fold").uncheck();
                await checkStep(page, dump, dump.steps.length - 1, false, "unfolded at the end");
            })],
    ],
    space: (browser) => [
        ["the branch's path in the state space, at the start, down a branch, back up, at each goal and at the end",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                const dump = dumpOf(11);
                await chooseLimit(page, 11);
                const seen = new Set();
                seen.add(await checkSpace(page, dump, 0, "at the start", false));
                await focusInWatch(page);
                // Down the first branch, then a return where the branch gets shorter.
                const firstBack = dump.steps.findIndex((step) => step.event === "back");
                for (let i = 1; i <= firstBack + 1; ++i) {
                    await page.keyboard.press("ArrowRight");
                    if (i % 7 === 0 || i >= firstBack) {
                        seen.add(await checkSpace(page, dump, i, "stepping on"));
                    }
                }
                await press(page, "first");
                for (const goal of goalSteps(dump)) {
                    await button(page, "goal").click();
                    seen.add(await checkSpace(page, dump, goal, "at a goal"));
                }
                await button(page, "last").click();
                await checkSpace(page, dump, dump.steps.length - 1, "at the end");
                expect(seen.size > 3, "the state space's words do not change with the branch");
            })],
        ["as drawn at 1280 × 900 and 360 × 800, at the start, down a branch, at each solution and at the end: unsafe cells seen " +
            "hatched and named, the start and the goal named, every number seen; words and numbers clear " +
            "of one another, no line over a word, each step in sight, and the picture out of the accessibility tree", async () => {
            for (const viewport of [{ width: 1280, height: 900 }, { width: 360, height: 800 }]) {
                await withVisit(browser, watchUrl, { viewport }, async (page) => {
                    await openWatch(page);
                    const dump = dumpOf(11);
                    await chooseLimit(page, 11);
                    const at = (where) => `${viewport.width} px, ${where}`;
                    await checkSpace(page, dump, 0, at("at the start"), false);
                    await checkDrawnSpace(page, at("at the start"));
                    await focusInWatch(page);
                    for (let i = 1; i <= 12; ++i) {
                        await page.keyboard.press("ArrowRight");
                        if (i % 4 === 0) {
                            await checkSpace(page, dump, i, at("stepping on"));
                            await checkDrawnSpace(page, at(`step ${i + 1}`));
                        }
                    }
                    await press(page, "first");
                    for (const goal of goalSteps(dump)) {
                        await button(page, "goal").click();
                        await checkSpace(page, dump, goal, at("at a goal"));
                        await checkDrawnSpace(page, at(`the goal at step ${goal + 1}`));
                    }
                    await button(page, "last").click();
                    await checkSpace(page, dump, dump.steps.length - 1, at("at the end"));
                    await checkDrawnSpace(page, at("at the end"));
                });
            }
        }],
    ],
    screens: (browser) => [
        ["at 1280 × 900 the tree, the picture and the step buttons are in sight together",
            () => withVisit(browser, watchUrl, { viewport: { width: 1280, height: 900 } }, async (page) => {
                await openWatch(page);
                await chooseLimit(page, 11);
                await button(page, "last").click();
                await page.locator("#watch").evaluate((watch) => watch.scrollIntoView());
                const boxes = { tree: await treeBox(page), picture: await page.locator("#watch-picture").boundingBox() };
                for (const which of Object.keys(BUTTONS)) {
                    boxes[which] = await button(page, which).boundingBox();
                }
                const outside = Object.keys(boxes).filter((name) => !within(boxes[name], 1280, 900));
                expect(outside.length === 0, `out of sight at once: ${outside.join(", ")} (${JSON.stringify(boxes)})`);
            })],
        ["at 360 × 800 nothing runs off the side and every control is at least 24 × 24 px",
            () => withVisit(browser, watchUrl, { viewport: { width: 360, height: 800 } }, async (page) => {
                await openWatch(page);
                await chooseLimit(page, 11);
                for (const where of ["first", "last"]) {
                    await press(page, where);
                    const width = await page.evaluate(() => document.documentElement.scrollWidth);
                    expect(width <= 360, `at ${where === "first" ? "the start" : "the end"} the page is ${width} px wide`);
                }
                const small = (await controlBoxes(page)).filter((box) => box.width < 24 || box.height < 24);
                expect(small.length === 0, `controls under 24 × 24 px: ${JSON.stringify(small)}`);
            })],
        ["at 360 × 800 the picture and the state space are drawn legible, the picture's figures in place, at the start, a goal and the end",
            () => withVisit(browser, watchUrl, { viewport: { width: 360, height: 800 } }, async (page) => {
                await openWatch(page);
                await chooseLimit(page, 11);
                for (const [where, control] of [["the start", "first"], ["a goal", "goal"], ["the end", "last"]]) {
                    await press(page, control);
                    // The state space is drawn by a timer the step sets: one
                    // set after it runs after it.
                    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve)));
                    for (const picture of ["#watch-picture", "#watch-space"]) {
                        await expectDrawnWell(page, picture, `360 px, ${where}`);
                    }
                }
            })],
        ["at 200 % zoom nothing in the view is cut off and every control can be reached",
            () => withVisit(browser, watchUrl, { viewport: { width: 640, height: 450 }, deviceScaleFactor: 2 }, async (page) => {
                await openWatch(page);
                await chooseLimit(page, 11);
                await button(page, "last").click();
                const wide = await overflowing(page, 640);
                expect(wide.length === 0, `wider than the window: ${wide.slice(0, 8).join(", ")}`);
                const width = await page.evaluate(() => document.documentElement.scrollWidth);
                expect(width <= 640, `the page is ${width} px wide`);
                for (const id of [...Object.values(BUTTONS).map(([selector]) => selector), "#watch-limit", "#watch-pace", "#watch-check",
                    "#watch-deepen", "#watch-predict", "#watch-fold", "#watch-code"]) {
                    const control = page.locator(id);
                    await control.scrollIntoViewIfNeeded();
                    expect(within(await control.boundingBox(), 640, 450), `${id} cannot be brought fully into sight`);
                }
            })],
        ...[[11, (dump) => goalSteps(dump)[0]], [13, (dump) => dump.steps.findIndex((step) => step.event === "early")]].map(([limit, last]) =>
            [`at 360 × 800, stepping limit ${limit}, the picture, the sentence, the tree and Next are in sight together; ` +
                "the sentence keeping one height; a line at crossing 11 and its branch take two lines at most, its parent in sight",
            () => withVisit(browser, watchUrl, { viewport: { width: 360, height: 800 } }, async (page) => {
                await openWatch(page);
                const dump = dumpOf(limit);
                await checkPhoneSteps(page, dump, last(dump));
            })]),
        ["at 360 × 800 every column of each table is in sight, with nothing to scroll sideways",
            () => withVisit(browser, watchUrl, { viewport: { width: 360, height: 800 } }, async (page) => {
                await openWatch(page);
                await checkPhoneTables(page);
            })],
        ["printed, the chosen limit's whole tree is an outline, one line per item",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                await chooseLimit(page, 11);
                await checkPrinted(page, dumpOf(11));
                // The limit chosen is the one printed, wherever its steps are.
                await page.locator("#watch-limit").selectOption("13");
                await checkPrinted(page, dumpOf(13));
            })],
    ],
    paper: (browser) => [...[11, 13].map((limit) => [`printed from limit ${limit}, Chromium's PDF on A4 and Letter is three pages ` +
        "at most, each with the key and, after the first, the branch to its first line; every line with its crossing",
    () => withVisit(browser, watchUrl, {}, async (page) => {
        await openWatch(page);
        await chooseLimit(page, limit);
        await checkPrintedPdf(page, dumpOf(limit));
    })]), ["printing what is open: the game alone gives the worksheet; the search opened by its button or by a key, its tree; " +
        "the solutions opened after it, the solution; each part shut again, what is still open",
    () => withVisit(browser, siteUrl, {}, async (page) => {
        // What the first printed page is, by its heading.
        const printed = async () => {
            const first = (await printedPdf(page, "A4"))[0].join(" ");
            return [["the worksheet", "Try it yourself: get everyone across"], ["the tree", "The search at limit 11:"],
                ["the solution", "Solution (01): 11 crossings"]].filter(([, heading]) => first.includes(heading)).map(([name]) => name);
        };
        const expectPrinted = async (what, how) => {
            const got = await printed();
            expect(same(got, [what]), `${how}: the printout is ${got.length === 0 ? "none of the sheets" : got.join(" and ")}, not ${what}`);
        };
        await expectPrinted("the worksheet", "the game alone");
        await page.locator("#to-watch").click();
        await openWatch(page);
        await expectPrinted("the tree", "the search opened by its button");
        await page.locator("#to-watch").click();
        await expectPrinted("the worksheet", "the search shut again");
        await page.locator("#to-watch").focus();
        await page.keyboard.press("Enter");
        await openWatch(page);
        await expectPrinted("the tree", "the search opened by a key");
        await page.locator("#to-solutions").click();
        await expectPrinted("the solution", "the solutions opened after the search");
        await page.locator("#to-solutions").click();
        await expectPrinted("the tree", "the solutions shut, the search still open");
        await page.locator("#to-watch").click();
        await expectPrinted("the worksheet", "both shut");
    })]],
    axe: (browser) => [[1280, 900], [360, 800]].flatMap(([width, height]) => [[
        `axe-core at ${width} px at the start, the middle and the end of limit 11`,
        () => withVisit(browser, watchUrl, { viewport: { width, height } }, async (page) => {
            await openWatch(page);
            const dump = dumpOf(11);
            await chooseLimit(page, 11);
            await expectNoViolations(page, `${width} px, step 1`);
            await focusInWatch(page);
            const middle = Math.floor(dump.steps.length / 2);
            for (let i = 0; i < middle; ++i) {
                await page.keyboard.press("ArrowRight");
            }
            await checkStep(page, dump, middle, true, "the middle");
            await expectNoViolations(page, `${width} px, step ${middle + 1}`);
            await button(page, "last").click();
            await expectNoViolations(page, `${width} px, the end`);
        })], [
        `axe-core at ${width} px deepening, predicting, folded and with the shared list`,
        () => withVisit(browser, watchUrl, { viewport: { width, height } }, async (page) => {
            await openWatch(page);
            const passes = deepeningPasses();
            await page.locator("#watch-deepen").check();
            await focusInWatch(page);
            await page.keyboard.press("PageDown");
            await page.keyboard.press("PageDown");
            for (let i = 0; i < 5; ++i) {
                await page.keyboard.press("ArrowRight");
            }
            await checkPassStep(page, passes, 2, 5, "step", true, "deepening for axe-core");
            await expectNoViolations(page, `${width} px, deepening, pass 3`);
            await page.locator("#watch-deepen").uncheck();
            const dump = dumpOf(11);
            await chooseLimit(page, 11);
            await page.locator("#watch-predict").check();
            await page.locator(`#watch-predict-box [data-guess=${answerOf(dump, 1)}]`).click();
            await checkStep(page, dump, 1, false, "predicted for axe-core");
            expect(/^Right: /.test((await readPredict(page)).judged), "the first answer, right, is not judged right");
            await expectNoViolations(page, `${width} px, predicting, an answer judged`);
            await page.locator("#watch-predict").uncheck();
            await page.locator("#watch-fold").check();
            const absent = dump.steps.findIndex((step) => step.event === "load" && dump.items[step.item].reason === "absent");
            await focusInWatch(page);
            for (let i = 1; i < absent; ++i) {
                await page.keyboard.press("ArrowRight");
            }
            await checkFolded(page, dump, absent, "folded for axe-core");
            await expectNoViolations(page, `${width} px, folded, at a load not on the bank`);
            await page.locator("#watch-fold").uncheck();
            const shared = dumpOf(11, "shared");
            await page.locator("#watch-check").selectOption("shared");
            await chooseLimit(page, 11);
            const seen = shared.steps.findIndex((step) => step.event === "load" && shared.items[step.item].reason === "seen");
            await focusInWatch(page);
            for (let i = 0; i < seen; ++i) {
                await page.keyboard.press("ArrowRight");
            }
            await checkStep(page, shared, seen, true, "the shared list for axe-core");
            await expectNoViolations(page, `${width} px, the shared list, a state seen before`);
        })], [
        `axe-core at ${width} px with no check at limit 9, counted and not drawn`,
        () => withVisit(browser, watchUrl, { viewport: { width, height } }, async (page) => {
            await openWatch(page);
            await checkCounted(page, 9);
            await expectNoViolations(page, `${width} px, no check at limit 9`);
        })]]).concat([["the accessibility tree: each step read once, by buttons, keys in the tree, deepening, " +
            "predicting and play; the tree's items named in words; the focus moved with a step only when asked",
        () => withVisit(browser, watchUrl, {}, async (page) => {
            await openWatch(page);
            await checkHeardOnce(page);
        })]]),
    motion: (browser) => [
        ["with reduced motion nothing in the view moves after a step, and scrolling is not smooth",
            () => withVisit(browser, watchUrl, { reducedMotion: "reduce" }, async (page) => {
                await openWatch(page);
                await chooseLimit(page, 11);
                for (const how of ["next", "goal", "previous", "last"]) {
                    await button(page, how).click();
                    const moving = await motionIn(page);
                    expect(moving.running.length === 0 && moving.smooth.length === 0,
                        `after ${BUTTONS[how][1]}: ${JSON.stringify(moving)}`);
                }
            })],
        ["Play says Playing., plays on without a word each step, and Pause says where it stopped",
            () => withVisit(browser, watchUrl, { reducedMotion: "reduce" }, async (page) => {
                const dump = await playFast(page);
                expect(await playing(page), "while playing the button does not say Pause, pressed");
                const stopped = await after(page, 4 * PACES.fast);
                expect(stopped === 4, `after four paces the play is at step ${stopped + 1}`);
                await button(page, "play").click();
                const sentence = sentenceOf(dump, dump.steps[stopped]);
                const said = await liveSaid(page);
                expect(same(said, ["Playing.", sentence]), `playing and pausing, the live region said ${JSON.stringify(said)}`);
                await checkStep(page, dump, stopped, true, "paused");
                expect(!(await playing(page)), "after Pause the button does not say Play, not pressed");
                expect(await after(page, 2 * PACES.fast) === stopped, "after Pause the play goes on");
            })],
        ["play stops by itself at the next goal, and says so",
            () => withVisit(browser, watchUrl, { reducedMotion: "reduce" }, async (page) => {
                const dump = await playFast(page);
                const goal = goalSteps(dump)[0];
                expect(await after(page, goal * PACES.fast) === goal && !(await playing(page)),
                    `the play is not stopped at the first goal, step ${goal + 1}`);
                expect(await after(page, 2 * PACES.fast) === goal, "the play goes on past the first goal");
                const said = await liveSaid(page);
                expect(same(said, ["Playing.", sentenceOf(dump, dump.steps[goal])]), `playing to a goal, the live region said ${JSON.stringify(said)}`);
                await checkStep(page, dump, goal, true, "play stopped at the first goal");
            })],
    ],
    play: (browser) => [
        ["at 1280 px Play plays the whole of limit 11 at the slow pace, each step the next a pace on, its line in sight",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                await holdClock(page);
                await playThrough(page, dumpOf(11), "slow", true);
            })],
        ["at 360 px the current line stays in sight at every step of limit 11 by Play and by the arrow keys",
            () => withVisit(browser, watchUrl, { viewport: { width: 360, height: 800 } }, async (page) => {
                await openWatch(page);
                await holdClock(page);
                const dump = dumpOf(11);
                await playThrough(page, dump, "fast", false);
                const last = dump.steps.length - 1;
                await focusInWatch(page);
                for (const [key, from, to] of [["ArrowLeft", last, 0], ["ArrowRight", 0, last]]) {
                    const way = Math.sign(to - from);
                    for (let i = from + way; i !== to + way; i += way) {
                        await page.keyboard.press(key);
                        const at = `limit 11, step ${i + 1}, by ${key} at 360 px`;
                        expect(await position(page) === i, `${at}: the view is at step ${await position(page) + 1}`);
                        await checkSight(page, at);
                    }
                }
            })],
        ["a pace chosen during a play is the wait for its next step and those after, from the list or by its keys",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                await holdClock(page);
                for (const change of PACE_CHANGES) {
                    await checkPaceChange(page, change);
                }
            })],
    ],
    controls: (browser) => [
        ["the step keys in the Limit, Repeat check and Pace lists act on the list; in the code and the tables on them",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                await listenForKeysTaken(page);
                for (const list of LIST_KEYS) {
                    await checkListKeys(page, list);
                }
                await checkBoxKeys(page);
            })],
        ["a goal's line opens its solution once the search has reached it, not before, nor once stepped back before it",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                await checkGoalsReached(page, dumpOf(11));
            })],
        ["a control that cannot act says why in its name",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                for (const state of reasonStates()) {
                    await checkNamesWhy(page, state);
                }
            })],
    ],
    reach: (browser) => [
        ["Watch the search opens from the top of the page, the solutions still shut, and a goal reached opens them",
            () => withVisit(browser, siteUrl, {}, async (page) => {
                const toWatch = page.locator("#to-watch");
                expect(await page.getByRole("button", { name: "Watch the search", exact: true }).evaluate((b) => b.id) === "to-watch" &&
                    await toWatch.getAttribute("aria-expanded") === "false" && await toWatch.getAttribute("aria-controls") === "watch" &&
                    !(await page.locator("#watch").isVisible()), "the search is not shut behind a button Watch the search");
                const order = await page.evaluate(() => ["play", "to-watch", "to-solutions", "watch", "solutions"]
                    .map((id) => document.getElementById(id))
                    .every((part, i, parts) => i === 0 || (parts[i - 1].compareDocumentPosition(part) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0));
                expect(order, "the game, the buttons, the search and the solutions are not in that order");
                await toWatch.click();
                await openWatch(page);
                expect(await toWatch.innerText() === "Hide the search" && await toWatch.getAttribute("aria-expanded") === "true",
                    `once open, the button says ${JSON.stringify(await toWatch.innerText())}, expanded ${await toWatch.getAttribute("aria-expanded")}`);
                expect(await page.evaluate(() => document.activeElement.id) === "watch-heading", "the focus is not on the search's heading");
                await expectSolutionsShut(page, "the search opened by its button");
                const dump = dumpOf(11);
                await page.keyboard.press("ArrowRight");
                await checkStep(page, dump, 1, true, "the right arrow once the search is opened");
                await button(page, "goal").click();
                const goal = goalSteps(dump)[0];
                await page.locator("#watch-tree [role=treeitem]").nth(dump.steps[goal].item).locator(":scope > .label").click();
                await expectSolutionOpened(page, solutionOf(dump, goal), "the first goal reached");
                expect(await page.locator("#watch").isVisible(), "opening the solution shut the search");
                for (const [id, words] of [["#to-watch", "Watch the search"], ["#to-solutions", "Show the solutions"]]) {
                    await page.locator(id).click();
                    expect(await page.locator(id).innerText() === words && await page.locator(id).getAttribute("aria-expanded") === "false",
                        `${id} does not shut its part again`);
                }
                expect(!(await page.locator("#watch").isVisible()) && !(await page.locator("#solutions").isVisible()), "a part is still open");
            })],
        ["a link to #watch opens the search alone",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                expect(await page.locator("#to-watch").getAttribute("aria-expanded") === "true", "the button does not say the search is open");
                await expectSolutionsShut(page, "a link to #watch");
            })],
    ],
    "stand-in": (browser) => [
        ["a module whose textbook searches cost other figures: the page says the module's figures",
            async () => {
                // One node more for the 3rd edition's form at limit 0, and seven
                // more nodes generated by its deepening, which are seven more calls.
                const copy = siteWithTextbook(`function (text, m, c, boat, edition, limit) {
                    if (edition === 3 && limit === 0) { return text.replace("generated 1 ", "generated 2 "); }
                    if (edition === 3 && limit === -1) { return text.replace(/generated (\\d+) /, function (all, n) {
                        return "generated " + (Number(n) + 7) + " "; }); }
                    return null; }`);
                try {
                    await withVisit(browser, `${copy.url}#watch`, {}, async (page) => {
                        await openWatch(page);
                        const real = await Promise.all([[3, 0], [3, -1]].map(([edition, limit]) => realTextbookCosts({ m: 3, c: 3, boat: 2 }, edition, limit)));
                        const said = (await page.locator("#watch-textbook p").allInnerTexts()).map((text) => text.trim());
                        expect(said.length === 3 && said[0].includes("at limit 0 it generates 2 nodes and returns cutoff") &&
                            said[1].includes(`in the 3rd edition's form, with the same loads in the same order, it makes ${real[1].calls + 7} calls`),
                        `with the stand-in's figures the page says ${JSON.stringify(said)}`);
                        expect(real[0].generated === 1 && !said.join(" ").includes(`makes ${real[1].calls} calls`),
                            "the real module's figures are shown in place of the stand-in's");
                    });
                } finally {
                    copy.remove();
                }
            }],
        ["a module whose first load is refused for other numbers: the view shows the module's numbers",
            async () => {
                // Only the search at limit 10 is spoilt: its first load, after the
                // line that begins it.
                const real = await realTrace();
                const begins = real.indexOf("search 10 branch\ncall 0 3 3 0 0\nload 0 2 0 unsafe left 1 3\n");
                const spoilt = begins < 0 ? real : real.slice(0, begins) +
                    real.slice(begins).replace("load 0 2 0 unsafe left 1 3\n", "load 0 2 0 unsafe left 1 2\n");
                expect(spoilt !== real, "the real search at limit 10 does not start with the load it is expected to");
                const first = async (page, limit) => {
                    await chooseLimit(page, limit);
                    await button(page, "next").click();
                    return readView(page);
                };
                await withVisit(browser, watchUrl, {}, async (page) => {
                    await openWatch(page);
                    const view = await first(page, 10);
                    expect(view.items[1].label === "✗ 2M 0C: unsafe, left bank 1M 3C" &&
                        view.said === "Two missionaries rowing across would leave 1 missionary outnumbered by 3 cannibals " +
                            "on the left bank, so the search does not go there.",
                    `the real module's first load is shown as ${JSON.stringify(view.items[1].label)}: ${JSON.stringify(view.said)}`);
                });
                await withTrace(browser, spoilt, async (page) => {
                    const view = await first(page, 10);
                    expect(view.items[1].label === "✗ 2M 0C: unsafe, left bank 1M 2C",
                        `the stand-in's first load is shown as ${JSON.stringify(view.items[1].label)}`);
                    const sentence = "Two missionaries rowing across would leave 1 missionary outnumbered by 2 cannibals " +
                        "on the left bank, so the search does not go there.";
                    expect(view.said === sentence && view.live === sentence, `the stand-in's first load is said as ${JSON.stringify(view.said)}`);
                    // The other limits' searches are the module's own, untouched.
                    const next = await first(page, 11);
                    expect(next.items[1].label === "✗ 2M 0C: unsafe, left bank 1M 3C", `at limit 11 the first load is ${JSON.stringify(next.items[1].label)}`);
                });
            }],
    ],
    deepen: (browser) => [
        ["Deepen from 0 by Next step: every pass's line, calls and total, each step past a pass's end, To the start and Previous back",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                const passes = deepeningPasses();
                expect(passes.length === 12 && passes[11].limit === 11, `the tests' deepening has ${passes.length} passes`);
                await deepenThrough(page, passes, () => press(page, "next"), "Next step");
                await deepenBack(page, passes, () => press(page, "first"), () => press(page, "previous"), "Previous step");
                // Off again, the limit and the check are the pupil's to choose.
                await page.locator("#watch-deepen").uncheck();
                expect(!(await page.locator("#watch-pass").isVisible()) && await page.locator("#watch-limit").isEnabled() &&
                    await page.locator("#watch-check").isEnabled() && !(await page.locator("#watch-next-pass").isVisible()),
                "after deepening the pass line or Next pass is shown, or the limit or check is disabled");
                await chooseLimit(page, 13);
                await checkStep(page, dumpOf(13), 0, false, "limit 13 chosen after deepening");
            })],
    ],
    // Stepped through whole again by keys, in a test of its own, since
    // either walk takes minutes.
    "deepen-keys": (browser) => [
        ["Deepen from 0 by the arrow keys, Home, Next pass, PageDown and PageUp",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                const passes = deepeningPasses();
                await focusInWatch(page);
                await deepenThrough(page, passes, () => page.keyboard.press("ArrowRight"), "the right arrow");
                await deepenBack(page, passes, () => page.keyboard.press("Home"), () => page.keyboard.press("ArrowLeft"), "the left arrow");
                await checkPassSkips(page, passes);
            })],
    ],
    stack: (browser) => [3, 11].map((limit) => [`the call stack at every step of limit ${limit}, pushed and popped`,
        () => withVisit(browser, watchUrl, {}, async (page) => {
            await openWatch(page);
            const dump = dumpOf(limit);
            await chooseLimit(page, limit);
            await checkStack(page, dump, 0, "at the start");
            await focusInWatch(page);
            for (let i = 1; i < dump.steps.length; ++i) {
                await page.keyboard.press("ArrowRight");
                await checkStack(page, dump, i, "stepping on");
            }
            // Back up the steps, the stack is as it was.
            for (let i = dump.steps.length - 2; i >= dump.steps.length - 12; --i) {
                await page.keyboard.press("ArrowLeft");
                await checkStack(page, dump, i, "stepping back");
            }
        })]),
    code: (browser) => [
        ["the code shown is the search's functions and the judge's, blank lines blank, and each step of limits 3 and 11 marks " +
            "the lines of src/crossing.cpp that decide it, judge its load, tell it and restore the state",
        () => withVisit(browser, watchUrl, {}, async (page) => {
            await openWatch(page);
            const lines = fs.readFileSync(SOURCE, "utf8").split("\n");
            const told = new Set();
            const kinds = new Set();
            for (const limit of [3, 11]) {
                const dump = dumpOf(limit);
                await chooseLimit(page, limit);
                await checkCode(page, lines, dump, 0, "at the start");
                await focusInWatch(page);
                for (let i = 1; i < dump.steps.length; ++i) {
                    await page.keyboard.press("ArrowRight");
                    const { number, marks } = await checkCode(page, lines, dump, i, "stepping on");
                    told.add(number);
                    kinds.add(`${dump.steps[i].event}${marks.reason ? ` ${marks.reason}` : ""}${marks.restores.length > 0 ? " restores" : ""}`);
                }
            }
            // Calls, cuts, goals, returns to the start and to a call, which
            // restores it, and loads not on the bank, repeats, unsafe and
            // admitted: each with its lines.
            expect(told.size === 6, `the steps of limits 3 and 11 tell at ${told.size} lines, not 6`);
            const wanted = ["back", "back restores", "call", "cut", "goal", "load absent", "load admitted", "load repeat", "load unsafe"];
            expect(same([...kinds].sort(), wanted), `the steps of limits 3 and 11 are ${JSON.stringify([...kinds].sort())}`);
            const code = await readCode(page);
            expect([...code.step, ...code.judge].every((line) => line.number !== null), "a line of the code is shown without its number");
            expect(code.step.some((line) => line.text === ""), "no blank line of the code is shown as one");
        })],
        ["in a site made from a changed src/crossing.cpp, a line added and the cut's line changed, the page shows the changed line at its new number",
            async () => {
                const lines = fs.readFileSync(SOURCE, "utf8").split("\n");
                const changed = [...lines];
                const step = changed.findIndex((line) => line.startsWith("void Crossing::step("));
                changed.splice(step + 1, 0, "    // A line the tests add, so that each line after it moves down one.");
                const cut = changed.findIndex((line) => line.includes("Search_event::cut("));
                changed[cut] = changed[cut].replace("Search_event::cut(", "Search_event::cut(/* as the tests changed it */ ");
                expect(step >= 0 && changed[cut] !== lines[cut - 1], "the C++ has no step function with a cut line to change");
                const copy = siteWithCode(changed);
                try {
                    await withVisit(browser, `${copy.url}#watch`, {}, async (page) => {
                        await openWatch(page);
                        const dump = dumpOf(3);
                        await chooseLimit(page, 3);
                        await focusInWatch(page);
                        const firstCut = dump.steps.findIndex((each) => each.event === "cut");
                        for (let i = 1; i <= firstCut; ++i) {
                            await page.keyboard.press("ArrowRight");
                        }
                        const line = await checkCode(page, changed, dump, firstCut, "in the changed site, at the first cut");
                        expect(line.number === cut + 1 && line.number - 1 === lines.findIndex((each) => each.includes("Search_event::cut(")) + 1 &&
                            line.text.includes("as the tests changed it"), `in the changed site the cut is line ${line.number}`);
                        // A line before the one added keeps its number.
                        await page.keyboard.press("Home");
                        await checkCode(page, changed, dump, 0, "in the changed site, at the start");
                    });
                } finally {
                    copy.remove();
                }
            }],
    ],
    predict: (browser) => [
        ["a prediction game of limit 11 won by the answer buttons and Next step, every answer right",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                const dump = dumpOf(11);
                await chooseLimit(page, 11);
                await focusInWatch(page);
                await playPredictions(page, dump, true, (guess) => page.locator(`#watch-predict-box [data-guess=${guess}]`).click(),
                    () => press(page, "next"));
            })],
        ["a prediction game of limit 11 lost by the keys 1 to 6 and the right arrow, every answer wrong",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                const dump = dumpOf(11);
                await chooseLimit(page, 11);
                await focusInWatch(page);
                await playPredictions(page, dump, false, async (guess) => {
                    await focusInWatch(page);
                    await page.keyboard.press(String(GUESSES.findIndex(([name]) => name === guess) + 1));
                }, () => page.keyboard.press("ArrowRight"));
                // A new search is a new game, the last answer's judgement gone.
                await chooseLimit(page, 10);
                const fresh = await readPredict(page);
                expect(fresh.tally === "Your predictions in this search: 0 right out of 0." && fresh.judged === "",
                    `at limit 10 the tally is ${JSON.stringify(fresh.tally)}, the judgement ${JSON.stringify(fresh.judged)}`);
            })],
        ["the keys 1 to 6 answer as soon as the box is ticked, the focus still on it",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                const dump = dumpOf(11);
                await chooseLimit(page, 11);
                await page.locator("#watch-predict").focus();
                await page.keyboard.press("Space");
                const focused = await page.evaluate(() => document.activeElement.id);
                expect(focused === "watch-predict" && await page.locator("#watch-predict").isChecked(),
                    `ticked by Space, the box is ${await page.locator("#watch-predict").isChecked() ? "" : "not "}ticked, the focus on ${focused}`);
                const answer = answerOf(dump, 1);
                await page.keyboard.press(String(GUESSES.findIndex(([name]) => name === answer) + 1));
                const judged = await readPredict(page);
                expect(judged.judged.startsWith(`Right: ${guessWords(answer)}. `) && judged.position === `Step 2 of ${dump.steps.length}` &&
                    judged.tally === "Your predictions in this search: 1 right out of 1." && judged.judgedFirst,
                `the key pressed with the focus on the box: ${JSON.stringify(judged)}`);
                await checkStep(page, dump, 1, false, "answered by a key on the box");
            })],
        ["a prediction game of limit 3, whose loads lead to calls the limit cuts, won by the keys",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                const dump = dumpOf(3);
                const answers = dump.steps.map((step, i) => (step.event === "load" ? answerOf(dump, i) : null));
                expect(answers.includes("cut") && answers.includes("go"), `the answers at limit 3 are ${[...new Set(answers)]}`);
                await chooseLimit(page, 3);
                await playPredictions(page, dump, true, async (guess) => {
                    await focusInWatch(page);
                    await page.keyboard.press(String(GUESSES.findIndex(([name]) => name === guess) + 1));
                }, () => page.keyboard.press("ArrowRight"));
            })],
    ],
    shared: (browser) => [
        ["with one list shared by every branch, every step of limit 11, each state seen before naming the branch that reached it first",
            () => withVisit(browser, watchUrl, {}, async (page) => {
                await openWatch(page);
                const dump = dumpOf(11, "shared");
                const seen = dump.items.filter((item) => item.reason === "seen");
                expect(seen.length > 0 && seen.every((item) => item.first !== null) && seen.some((item) => item.first > 0),
                    `the shared dump's refusals as seen are ${JSON.stringify(seen.map((item) => [item.line, item.first]))}`);
                await page.locator("#watch-check").selectOption("shared");
                await chooseLimit(page, 11);
                const cost = (await page.locator("#watch-cost").innerText()).trim();
                expect(cost === costWords(tallyOf(dump), pathOf(dump)),
                    `with the shared list the cost is ${JSON.stringify(cost)}, not ${JSON.stringify(costWords(tallyOf(dump), pathOf(dump)))}`);
                await checkStep(page, dump, 0, false, "at the start");
                await checkListed(page, dump, 0);
                await focusInWatch(page);
                for (let i = 1; i < dump.steps.length; ++i) {
                    await page.keyboard.press("ArrowRight");
                    await checkStep(page, dump, i, true, "stepped on");
                    if (i % 5 === 0 || i === dump.steps.length - 1) {
                        await checkListed(page, dump, i);
                    }
                }
                // What the list loses here, and why, said beside the search.
                await checkSharedNote(page, 11, "With one list of visited states shared by every branch, limit 11 prints 1 of the 4 " +
                    "solutions that the program's check prints at this limit: 2 of them come, after 1 crossing, to a state the list " +
                    "was given by a branch that got there only after 3 crossings, with too few crossings left to finish within the limit; one " +
                    "comes to the goal itself, which a solution found before had put on the list. The list keeps a state once, " +
                    "however many crossings it took to get there, so another way to it is turned down as seen before.");
                // Back to the program's check, its own search, and no such note.
                await page.locator("#watch-check").selectOption("branch");
                await checkStep(page, dumpOf(11), 0, false, "the program's check chosen again");
                expect(!(await page.locator("#watch-check-note").isVisible()), "the shared list's note is shown with the program's check");
            })],
        ["the link to three of each with a boat of three at limit 5, where the shared list prints none of the six: the search it opens, " +
            "its note, and the counts said beside the link",
        () => withVisit(browser, watchUrl, {}, async (page) => {
            await openWatch(page);
            const example = { m: 3, c: 3, boat: 3 };
            const goals = (check) => dumpOf(5, check, example).items.filter((item) => item.outcome && item.outcome.kind === "goal").length;
            expect(goals("branch") === 6 && goals("shared") === 0, `at limit 5 the dumps print ${goals("branch")} and ${goals("shared")}`);
            const told = (await page.locator("#watch-incomplete").innerText()).trim();
            expect(told === "One list of visited states shared by every branch can make depth-limited search miss solutions within its " +
                "limit: with 3 of each and a boat of 3, at limit 5, the program's check prints 6 solutions and the shared list none. " +
                "Watch that search with the shared list.", `beside the link the page says ${JSON.stringify(told)}`);
            await page.locator("#watch-incomplete a").click();
            expect(page.url().endsWith("#watch?missionaries=3&boat=3&limit=5&check=shared"), `the link goes to ${page.url()}`);
            await page.waitForFunction(() => document.getElementById("watch-limit").value === "5");
            expect(await page.locator("#watch-check").inputValue() === "shared", "the link does not choose the shared list");
            await checkStep(page, dumpOf(5, "shared", example), 0, false, "the link followed");
            await checkSharedNote(page, 5, "With one list of visited states shared by every branch, limit 5 prints none of the 6 " +
                "solutions that the program's check prints at this limit: all 6 come, after 1, 2 and 4 crossings, to a state the " +
                "list was given by a branch that got there only after 3 and 6 crossings, with too few crossings left to finish within the " +
                "limit (4 of them by calls past the limit, which the limit then cut). The list keeps a state once, however many " +
                "crossings it took to get there, so another way to it is turned down as seen before. With the list, depth-limited " +
                "search can miss every solution within its limit: it is not complete.");
        })],
    ],
    "textbook-tree": (browser) => [
        ["the tree as the textbook draws it, at every step of limit 11 at 1280x900 and some of the shared list's and limit 13's at " +
            "360x800: its nodes, marks and numbers, the step's node in sight in its own box, and nothing of it heard",
        async () => {
            for (const viewport of [{ width: 1280, height: 900 }, { width: 360, height: 800 }]) {
                await withVisit(browser, watchUrl, { viewport }, async (page) => {
                    await openWatch(page);
                    const at = (where) => `${viewport.width} px, ${where}`;
                    const dump = dumpOf(11);
                    await chooseLimit(page, 11);
                    await page.locator("#watch-drawn-box").scrollIntoViewIfNeeded();
                    await checkTextbookTree(page, dump, 0, at("limit 11 at the start"));
                    await focusInWatch(page);
                    const every = viewport.width === 1280 ? 1 : 17;
                    for (let i = 1; i < dump.steps.length; ++i) {
                        await page.keyboard.press("ArrowRight");
                        if (i % every === 0 || i === dump.steps.length - 1) {
                            await checkTextbookTree(page, dump, i, at(`limit 11, step ${i + 1}`));
                        }
                    }
                    if (viewport.width === 360) {
                        const drawn = await readTextbookTree(page);
                        expect(drawn.box.scrolls && drawn.box.right <= viewport.width && drawn.fontSize >= 12,
                            at(`the tree's box is ${JSON.stringify(drawn.box)}, its numbers ${drawn.fontSize} px`));
                    }
                    const heard = await page.locator("#watch-drawn-box").ariaSnapshot();
                    expect(!/\d/.test(heard), at(`the drawn tree is heard as ${JSON.stringify(heard)}`));
                    // Goals, and states across before the limit, at limit 13; states
                    // on the shared list, dropped, with one shared list.
                    const later = dumpOf(13);
                    await chooseLimit(page, 13);
                    await press(page, "last");
                    await checkTextbookTree(page, later, later.steps.length - 1, at("limit 13 at the end"));
                    await page.locator("#watch-check").selectOption("shared");
                    const shared = dumpOf(11, "shared");
                    await chooseLimit(page, 11);
                    await press(page, "last");
                    const end = await checkTextbookTree(page, shared, shared.steps.length - 1, at("the shared list at limit 11, at the end"));
                    expect(end.nodes.some((node) => node.status === "dropped") &&
                        await page.locator('#watch-drawn-key [data-key="dropped"]').isVisible(), at("the shared list drops no node, or its key hides it"));
                });
            }
        }],
    ],
    family: (browser) => familyChecks(browser),
    malformed: (browser) => {
        const cases = [
            ["an event the trace does not have", (line) => line.replace(/^\w+/, "lode")],
            ["two spaces between fields", (line) => line.replace(" ", "  ")],
            ["a field missing", (line) => line.split(" ").slice(0, -1).join(" ")],
        ];
        return cases.map(([name, spoil]) => [`a trace with ${name} at line 57: the view says so, the rest of the page works`, async () => {
            const lines = (await realTrace()).split("\n");
            lines[56] = spoil(lines[56]);
            await withTrace(browser, lines.join("\n"), async (page) => {
                const problem = page.locator("#watch-problem");
                expect(await problem.isVisible(), "#watch-problem is not shown");
                const said = await problem.innerText();
                expect(/could not be read/.test(said) && /\bline 57\b/.test(said), `#watch-problem says ${JSON.stringify(said)}`);
                expect(await page.locator("#watch-tree [role=treeitem]").count() === 0, "the tree has items");
                for (const id of ["#watch-tree", "#watch-picture", "#watch-space", ...Object.values(BUTTONS).map(([selector]) => selector)]) {
                    expect(!(await page.locator(id).isVisible()), `${id} is shown`);
                }
                // The step-through, opened by its own button, and the game still work.
                await page.getByRole("button", { name: "Show the solutions", exact: true }).click();
                await page.locator("#next").click();
                expect(await page.locator("#position").innerText() === "Crossing 1 of 11", "the step-through does not step");
                await page.getByRole("button", { name: "Add a cannibal from the left bank to the boat", exact: true }).click();
                await page.getByRole("button", { name: /^Row the boat/ }).click();
                expect(await page.getByText("Crossings made: 1", { exact: true }).isVisible(), "the game does not play");
            });
        }]);
    },
};

runNamedCheck(checks, which, chromium, () => expect(
    sweep.length === 4 && sweep.every((solution) => solution.states.length === 12),
    "the expected sweep is not four solutions of 11 crossings"));

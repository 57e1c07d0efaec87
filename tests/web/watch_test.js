// "Watch the search", driven in Debian's Chromium as a pupil would use it,
// against the tests' own dump of the same search: a listener on the C++
// search, written for the tests, that says which items the tree must hold.
// The steps, sentences, branches and labels the view must show are worked
// out here from that dump and the puzzle's rules, not from the page's code
// or the trace text it reads.
//
// node watch_test.js <check> <chromium> <site folder> <expected-sweep program> <trace-dump program>
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const vm = require("vm");
const { readDiagrams } = require("./diagrams");

const { stubTrace, runNamedCheck, readPicture, withVisit, expectNoViolations, expect } = require("./browser");
const [which, chromium, site, expectedProgram, dumpProgram] = process.argv.slice(2);
const LIMITS = [10, 11, 12, 13, 14];
const watchUrl = `file://${site}/index.html#watch`;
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

// The tree and the search's steps, one per event: a call, then its cut, goal
// or early end, or its loads, each admitted load followed by the call it
// leads to and everything under that; then the call's return.
function readDump(limit) {
    const text = childProcess.execFileSync(process.execPath, [dumpProgram, String(limit)], { encoding: "latin1" });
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
    steps.forEach((step, i) => {
        if (step.event === "call" && step.item === 0 || step.event === "load") {
            made += 1;
        }
        if (["cut", "goal", "early"].includes(step.event)) {
            outcomeStep.set(step.item, i);
        }
        step.made = made;
    });
    return { limit, items, steps, outcomeStep };
}

const dumps = new Map();
function dumpOf(limit) {
    if (!dumps.has(limit)) {
        dumps.set(limit, readDump(limit));
    }
    return dumps.get(limit);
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

// "One missionary and one cannibal", with the verb that agrees with it.
function loadWords(load) {
    const words = ["", "one", "two"];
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

function sentenceOf(dump, step) {
    const item = dump.items[step.item];
    const L = dump.limit;
    const d = depthOf(item);
    switch (step.event) {
        case "call":
            return d === 0
                ? `The search starts with everyone on the left bank, at a limit of ${L} crossings.`
                : `After crossing ${d} the search looks from here: ${who(item.left)} on the left bank, ` +
                  `${who(item.right)} on the right bank, the boat on the ${boatAt(d)}.`;
        case "cut":
            return `Crossing ${d} is past the limit of ${L}: the limit stops the search before it looks further.`;
        case "goal":
            return `Everyone is across after ${d} crossings, exactly the limit: the program prints this as ` +
                `diagram (${String(item.outcome.diagram).padStart(2, "0")}).`;
        case "early":
            return `Everyone is across after ${d} crossings, but this pass prints only solutions of exactly ${L} crossings.`;
        case "back":
            return d === 0 ? `The search at limit ${L} is over.`
                : `Back to ${afterCrossing(d - 1)}: the search tries the next load from there.`;
        default:
            return loadSentence(item);
    }
}

// A load is tried by the call one level up, from the bank where the boat lies.
function loadSentence(item) {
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
    return `On the ${item.side} bank, ${people(item.bank.m, "missionary", "missionaries")} would be outnumbered by ` +
        `${people(item.bank.c, "cannibal", "cannibals")}.`;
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
    return ["Start", ...branch.slice(1).map((index) => `${arrowOf(dump.items[index])} ${counts(dump.items[index].load)}`)].join(", ");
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
            branch: text("watch-branch"),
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
    expect(view.treeName === `The search at limit ${dump.limit}`, `${where}: the tree is named ${JSON.stringify(view.treeName)}`);
}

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

// Everything the view shows at step `stepIndex`; `spoken` when the pupil
// made the step by a button or key, so that the live region says it too.
async function checkStep(page, dump, stepIndex, spoken, where) {
    const view = await readView(page);
    const step = dump.steps[stepIndex];
    const at = `limit ${dump.limit}, step ${stepIndex + 1} (${step.event} ${dump.items[step.item].line}), ${where}`;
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
    const repeated = view.items.map((shown, i) => (shown.repeated ? i : -1)).filter((i) => i >= 0);
    const repeats = step.event === "load" && item.reason === "repeat" ? [branch[item.repeats]] : [];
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
    const limits = await page.locator("#watch-limit option").evaluateAll((options) => options.map((o) => [o.value, o.textContent]));
    expect(same(limits, LIMITS.map((L) => [String(L), `${L} crossings`])), `the limits offered are ${JSON.stringify(limits)}`);
    expect(await page.getByLabel("Pace", { exact: true }).getAttribute("id") === "watch-pace", "#watch-pace is not labelled Pace");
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
async function checkPlayKey(page, dump) {
    await press(page, "first");
    await page.locator("#watch-pace").selectOption({ label: "fast" });
    await focusInWatch(page);
    await page.keyboard.press("p");
    expect((await button(page, "play").innerText()).trim() === "Pause" && await button(page, "play").getAttribute("aria-pressed") === "true",
        "after P the play button does not say Pause, pressed");
    await page.waitForFunction(() => /^Step ([3-9]|\d\d+) of/.test(document.getElementById("watch-position").textContent));
    await focusInWatch(page);
    await page.keyboard.press("p");
    expect((await button(page, "play").innerText()).trim() === "Play" && await button(page, "play").getAttribute("aria-pressed") === "false",
        "after P again the play button does not say Play, not pressed");
    await checkStep(page, dump, await position(page), true, "paused by P");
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
    const verdicts = { absent: 0, repeat: 0, unsafe: 0, admitted: 0 };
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
    return goals.length === 0 ? "prints nothing" : `prints diagrams ${name(goals[0])} to ${name(goals[goals.length - 1])}`;
}

function costWords(tally) {
    const v = tally.verdicts;
    const loads = v.absent + v.repeat + v.unsafe + v.admitted;
    return `${tally.total} calls of the search; ${loads} loads tried: ${v.absent} not on the bank, ${v.repeat} repeats, ` +
        `${v.unsafe} unsafe, ${v.admitted} followed; ${printedWords(tally.goals)}.`;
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

async function checkCounts(page) {
    const across = await readRows(page, "#watch-across");
    expect(across.caption !== "", "the across-the-limits table has no caption");
    expect(same(Object.keys(across.rows), LIMITS.map(String)), `the across table's rows are ${JSON.stringify(Object.keys(across.rows))}`);
    const whatIf = await readRows(page, "#watch-what-if");
    expect(same(Object.keys(whatIf.rows), LIMITS.map(String)), `the what-if table's rows are ${JSON.stringify(Object.keys(whatIf.rows))}`);
    for (const limit of LIMITS) {
        const tally = tallyOf(dumpOf(limit));
        const { depths, rest } = splitAcross(across.rows[limit]);
        expect(same(depths, tally.calls), `limit ${limit}: the calls per depth are ${JSON.stringify(depths)}, not ${tally.calls}`);
        expect(number(rest[0]) === tally.total, `limit ${limit}: the calls in all are ${JSON.stringify(rest[0])}, not ${tally.total}`);
        const printed = tally.goals.length === 0 ? !prints(rest[1]) :
            tally.goals.every((n) => rest[1].includes(`(${String(n).padStart(2, "0")})`) || n !== tally.goals[0] && n !== tally.goals[tally.goals.length - 1]);
        expect(printed, `limit ${limit}: the across table says it printed ${JSON.stringify(rest[1])}, not ${printedWords(tally.goals)}`);
        expect(rest.length >= 3 && rest[2] !== "", `limit ${limit}: the across table has no sentence`);
        // The what-if rows: the program's check, no repeat check, one shared list.
        const cells = whatIf.rows[limit];
        expect(cells.length === 3 || cells.length === 6, `limit ${limit}: the what-if row has ${cells.length} cells`);
        const groups = cells.length === 3 ? cells.map((cell) => [cell, cell]) : [0, 2, 4].map((k) => [cells[k], cells[k + 1]]);
        const [program, off, shared] = groups.map(([calls, printedText]) =>
            ({ calls: number(calls), prints: prints(cells.length === 3 ? printedText.replace(/^[^;:,(]*\d[\d,\u2009\u202f ]*/, "") : printedText) }));
        expect(program.calls === tally.total && program.prints === (tally.goals.length > 0),
            `limit ${limit}: the program's what-if row says ${JSON.stringify(groups[0])}, not ${tally.total} calls, ${printedWords(tally.goals)}`);
        expect(off.calls > program.calls, `limit ${limit}: with no repeat check the search makes ${off.calls} calls, no more than ${program.calls}`);
        expect(shared.calls < program.calls && shared.calls > 0,
            `limit ${limit}: with one shared list the search makes ${shared.calls} calls, not fewer than ${program.calls}`);
        if (limit === 11) {
            expect(off.prints && shared.prints, `at limit 11 a what-if row prints nothing: ${JSON.stringify(groups)}`);
        }
    }
}

// ---- The state space ------------------------------------------------------------------

function safeState(left) {
    const right = { m: 3 - left.m, c: 3 - left.c };
    return [left, right].every((side) => side.m === 0 || side.m >= side.c);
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
        return {
            role: space.getAttribute("role"),
            labelledBy: space.getAttribute("aria-labelledby"),
            nodes, segments, edges,
            words: words ? words.textContent.trim() : null,
        };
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
    expect(space.role === "img" && space.labelledBy === "watch-space-words", `${at}: the state space is not an image named by its words`);
    expect(space.edges > 0, `${at}: the state space draws no crossings between states`);
    const drawn = space.segments.map(({ crossing, from, to }) => ({ crossing, from, to }))
        .sort((a, b) => Number(a.crossing) - Number(b.crossing));
    expect(same(drawn, wanted), `${at}: the path drawn is ${JSON.stringify(drawn)}, not ${JSON.stringify(wanted)}`);
    for (const segment of space.segments) {
        for (const end of [segment.from, segment.to]) {
            const node = space.nodes[end];
            expect(node !== undefined, `${at}: crossing ${segment.crossing} joins ${end}, which is not drawn`);
            const [m, c] = end.split(" ").map(Number);
            expect(safeState({ m, c }), `${at}: crossing ${segment.crossing} joins ${end}, which is not safe`);
            const box = segment.box;
            const slack = Math.max(node.w, node.h) / 2 + 2;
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
        const outline = printed.map((line) => {
            const parsed = parseLabel(line);
            const outcome = parsed && parseOutcome(parsed.tail);
            return parsed && outcome !== null ? parsed.fields + outcome : null;
        }).filter((fields) => fields !== null);
        expect(same(outline, labels.map((label) => label.fields)),
            `the printout holds ${outline.length} items of the tree, not the ${labels.length} of limit ${dump.limit} in order`);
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

// Plays limit 11 at the fast pace, the live region heard from the press of
// Play on; returns the tests' dump of that search.
async function playFast(page) {
    await openWatch(page);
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

// The real module's trace, as a page would be given it: the program's module
// started without running the program.
async function realTrace() {
    const file = `${site}/river-crossing.js`;
    const context = vm.createContext({ console });
    vm.runInContext(fs.readFileSync(file, "utf8"), context, { filename: file });
    const library = await vm.runInContext("river_crossing({ noInitialRun: true })", context);
    return library.UTF8ToString(library._river_crossing_trace());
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

// ---- The checks ------------------------------------------------------------------------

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
                for (const limit of LIMITS) {
                    const dump = dumpOf(limit);
                    expect(dump.items.length === 131, `the dump of limit ${limit} has ${dump.items.length} items`);
                    await chooseLimit(page, limit);
                    await button(page, "last").click();
                    const view = await readView(page);
                    checkTree(dump, view, dump.steps.length - 1, `limit ${limit}, at the end`);
                    expect(view.items.every((item) => item.tag === "LI"), `limit ${limit}: a tree item is not a list item`);
                    const cost = (await page.locator("#watch-cost").innerText()).trim();
                    const wanted = costWords(tallyOf(dump));
                    expect(cost === wanted, `limit ${limit}: the cost is ${JSON.stringify(cost)}, not ${JSON.stringify(wanted)}`);
                }
                await checkCounts(page);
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
        ["at 200 % zoom nothing in the view is cut off and every control can be reached",
            () => withVisit(browser, watchUrl, { viewport: { width: 640, height: 450 }, deviceScaleFactor: 2 }, async (page) => {
                await openWatch(page);
                await chooseLimit(page, 11);
                await button(page, "last").click();
                const wide = await overflowing(page, 640);
                expect(wide.length === 0, `wider than the window: ${wide.slice(0, 8).join(", ")}`);
                const width = await page.evaluate(() => document.documentElement.scrollWidth);
                expect(width <= 640, `the page is ${width} px wide`);
                for (const id of [...Object.values(BUTTONS).map(([selector]) => selector), "#watch-limit", "#watch-pace"]) {
                    const control = page.locator(id);
                    await control.scrollIntoViewIfNeeded();
                    expect(within(await control.boundingBox(), 640, 450), `${id} cannot be brought fully into sight`);
                }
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
    axe: (browser) => [[1280, 900], [360, 800]].map(([width, height]) => [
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
        })]),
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
                expect((await button(page, "play").innerText()).trim() === "Pause" && await button(page, "play").getAttribute("aria-pressed") === "true",
                    "while playing the button does not say Pause, pressed");
                await page.waitForFunction(() => /^Step ([4-9]|\d\d+) of/.test(document.getElementById("watch-position").textContent));
                await button(page, "play").click();
                const stopped = await position(page);
                const sentence = sentenceOf(dump, dump.steps[stopped]);
                const said = await liveSaid(page);
                expect(same(said, ["Playing.", sentence]), `playing and pausing, the live region said ${JSON.stringify(said)}`);
                await checkStep(page, dump, stopped, true, "paused");
                expect((await button(page, "play").innerText()).trim() === "Play" && await button(page, "play").getAttribute("aria-pressed") === "false",
                    "after Pause the button does not say Play, not pressed");
            })],
        ["play stops by itself at the next goal, and says so",
            () => withVisit(browser, watchUrl, { reducedMotion: "reduce" }, async (page) => {
                const dump = await playFast(page);
                await page.waitForFunction(() => document.getElementById("watch-play").getAttribute("aria-pressed") === "false",
                    null, { timeout: 60000 });
                const goal = goalSteps(dump)[0];
                const said = await liveSaid(page);
                expect(same(said, ["Playing.", sentenceOf(dump, dump.steps[goal])]), `playing to a goal, the live region said ${JSON.stringify(said)}`);
                await checkStep(page, dump, goal, true, "play stopped at the first goal");
            })],
    ],
    "stand-in": (browser) => [
        ["a module whose first load is refused for other numbers: the view shows the module's numbers",
            async () => {
                const real = await realTrace();
                const spoilt = real.replace("load 0 2 0 unsafe left 1 3\n", "load 0 2 0 unsafe left 1 2\n");
                expect(spoilt !== real, "the real trace does not start with the load it is expected to");
                const first = async (page, limit) => {
                    await chooseLimit(page, limit);
                    await button(page, "next").click();
                    return readView(page);
                };
                await withVisit(browser, watchUrl, {}, async (page) => {
                    await openWatch(page);
                    const view = await first(page, 10);
                    expect(view.items[1].label === "✗ 2M 0C: unsafe, left bank 1M 3C" &&
                        view.said === "On the left bank, 1 missionary would be outnumbered by 3 cannibals.",
                    `the real module's first load is shown as ${JSON.stringify(view.items[1].label)}: ${JSON.stringify(view.said)}`);
                });
                await withTrace(browser, spoilt, async (page) => {
                    const view = await first(page, 10);
                    expect(view.items[1].label === "✗ 2M 0C: unsafe, left bank 1M 2C",
                        `the stand-in's first load is shown as ${JSON.stringify(view.items[1].label)}`);
                    const sentence = "On the left bank, 1 missionary would be outnumbered by 2 cannibals.";
                    expect(view.said === sentence && view.live === sentence, `the stand-in's first load is said as ${JSON.stringify(view.said)}`);
                    // The other limits' searches are the module's own, untouched.
                    const next = await first(page, 11);
                    expect(next.items[1].label === "✗ 2M 0C: unsafe, left bank 1M 3C", `at limit 11 the first load is ${JSON.stringify(next.items[1].label)}`);
                });
            }],
    ],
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
                // The step-through and the game still work.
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

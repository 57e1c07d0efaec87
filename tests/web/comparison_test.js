// "Compare the searches", driven in Debian's Chromium as a pupil would use
// it, against the tests' own readings of the textbook's strategies
// (strategy_dump.cpp, from tests/textbook_book.*): the frontier and the
// reached set as drawn on the grid of every state, cell by cell, at steps of
// each strategy, at 1280 and 360 px; the frontier's list in the order the
// tests' search takes it off; the step slider, the buttons, the keys and
// play on a clock the test holds; the next node predicted and judged; the
// table of the puzzle and the family's held to the tests' own counts; links
// good and bad; axe-core's rules, and each step heard once.
//
// node comparison_test.js <check> <chromium> <site folder> <expected-sweep program> <strategy-dump program>
"use strict";

const { runNamedCheck, withVisit, expectNoViolations, expect } = require("./browser");
const { expectDrawnWell } = require("./drawn");

const [which, chromium, site, , dumpProgram] = process.argv.slice(2);
// unit.js reads where the tests' dump is from the environment.
process.env.RIVER_CROSSING_STRATEGY_DUMP = dumpProgram;
const { strategyDump, strategyFamily } = require("./unit");

const siteUrl = `file://${site}/index.html`;
const NAMES = ["breadth-first", "uniform-cost", "depth-first", "depth-first-graph", "deepening", "bidirectional", "greedy", "astar"];
// Each strategy's name in the list and the tables, and its frontier: what
// it is, and what orders a priority queue's, by the textbook.
const SHOWN = {
    "breadth-first": { words: "Breadth-first search", frontier: "queue" },
    "uniform-cost": { words: "Uniform-cost search", frontier: "priority", key: "g", of: (node) => node.g },
    "depth-first": { words: "Depth-first search, tree-like, checking its path", frontier: "stack", keepsNone: true },
    "depth-first-graph": { words: "Depth-first search as graph search", frontier: "priority", key: "−g (the deepest)",
        of: (node) => -node.g },
    deepening: { words: "Iterative deepening", frontier: "stack", keepsNone: true },
    bidirectional: { words: "Bidirectional breadth-first search", frontier: "priority", key: "g", of: (node) => node.g },
    greedy: { words: "Greedy best-first search", frontier: "priority", key: "h", of: (node) => node.h },
    astar: { words: "A* search", frontier: "priority", key: "f = g + h", of: (node) => node.g + node.h },
};
const LINKED = { m: 4, c: 4, boat: 3 };
const SIZES = { wide: { width: 1280, height: 900 }, phone: { width: 360, height: 800 } };
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const sorted = (list) => [...list].sort();
const count = (n) => n.toLocaleString("en");

// ---- The tests' own reading of their dump

// Each step of one strategy's run: its event, the node it tells of, the
// pass it is in, and what the tests' search held after it; the nodes made
// so far in its pass, by number.
function readRun(steps) {
    let pass = 0;
    let nodes = new Map();
    return steps.map((step, k) => {
        const words = step.line.split(" ");
        const kind = words[0];
        if (kind === "started" && k > 0) {
            pass += 1;
            nodes = new Map();
        }
        let node = null;
        if (!["started", "met", "result"].includes(kind)) {
            const [number, parent, m, c, side, g, h, way] = words.slice(1);
            node = { number: Number(number), parent: Number(parent), m: Number(m), c: Number(c), boat: side, g: Number(g), h: Number(h),
                backward: way === "backward" };
            if (kind === "generated") {
                nodes.set(node.number, node);
            }
        }
        return { k, kind, words, node, pass, nodes, frontier: step.frontier, reached: step.reached, line: step.line };
    });
}

const dumps = new Map();
function runOf(puzzle, name) {
    const at = `${puzzle.m} ${puzzle.boat}`;
    if (!dumps.has(at)) {
        const dumped = strategyDump(puzzle);
        dumps.set(at, Object.fromEntries(Object.entries(dumped).map(([strategy, steps]) => [strategy, readRun(steps)])));
    }
    return dumps.get(at)[name];
}

// The steps to look at: breadth-first at its widest frontier; depth-first
// mid-dive, as it first pushes a node half as deep as its deepest; A*
// halfway and at its widest; bidirectional with both halves under way;
// deepening between two passes, at the end of one and the start of the
// next; and the other strategies at their widest.
function chosenSteps(puzzle) {
    const widest = (run) => {
        const sizes = run.map((step) => step.frontier.flat().length);
        return sizes.indexOf(Math.max(...sizes));
    };
    const dfs = runOf(puzzle, "depth-first");
    const deepest = Math.max(...dfs.filter((step) => step.kind === "pushed").map((step) => step.node.g));
    const dive = dfs.findIndex((step) => step.kind === "pushed" && step.node.g === Math.ceil(deepest / 2));
    const bidirectional = runOf(puzzle, "bidirectional");
    const both = bidirectional.findIndex((step) => step.frontier[0].length > 1 && step.frontier[1].length > 1);
    const deepening = runOf(puzzle, "deepening");
    const between = deepening.findIndex((step, k) => k > 0 && step.kind === "started" && step.pass === 3);
    const astar = runOf(puzzle, "astar");
    return [["breadth-first", widest(runOf(puzzle, "breadth-first")), "at its widest frontier"],
        ["depth-first", dive, "mid-dive"], ["depth-first-graph", widest(runOf(puzzle, "depth-first-graph")), "at its widest frontier"],
        ["astar", Math.floor(astar.length / 2), "halfway"], ["astar", widest(astar), "at its widest frontier"],
        ["bidirectional", both, "both halves under way"], ["deepening", between - 1, "at the end of its third pass"],
        ["deepening", between, "starting its fourth pass"], ["greedy", widest(runOf(puzzle, "greedy")), "at its widest frontier"],
        ["uniform-cost", widest(runOf(puzzle, "uniform-cost")), "at its widest frontier"]];
}

const people = (n, one, many) => (n === 1 ? `1 ${one}` : `${n} ${many}`);
function stateWords(node) {
    const on = [node.m > 0 ? people(node.m, "missionary", "missionaries") : null, node.c > 0 ? people(node.c, "cannibal", "cannibals") : null]
        .filter(Boolean);
    return `${on.length === 0 ? "nobody" : on.join(" and ")} on the left bank, the boat on the ${node.boat}`;
}
// A frontier's entry as a pupil reads it: the node, its state, its path
// cost, its estimate where the strategy has one, and A*'s sum of the two.
function entryWords(name, node) {
    const figures = [`g ${node.g}`, ...(node.h >= 0 ? [`h ${node.h}`] : []), ...(name === "astar" ? [`f ${node.g + node.h}`] : [])];
    return `node ${node.number}: ${stateWords(node)}; ${figures.join(", ")}`;
}
const stateKey = (node) => `${node.m} ${node.c} ${node.boat}`;

// The frontier's entries after step k in the order the strategy's frontier
// gives them up, worked out from the pushes and pops alone: a queue's first
// in first, a stack's last in first, a priority queue's lowest key first,
// of equal keys the first in.
function disciplined(run, name, k, half) {
    const held = [];
    for (let j = 0; j <= k; ++j) {
        const step = run[j];
        if (step.kind === "started") {
            held.length = 0;
        } else if (step.kind === "pushed" && (step.node.backward ? 1 : 0) === half) {
            held.push(step.node);
        } else if (step.kind === "popped" && (step.node.backward ? 1 : 0) === half) {
            held.splice(held.findIndex((node) => node.number === step.node.number), 1);
        }
    }
    const { frontier, of } = SHOWN[name];
    if (frontier === "queue") {
        return held.map((node) => node.number);
    }
    if (frontier === "stack") {
        return held.map((node) => node.number).reverse();
    }
    return held.map((node, i) => ({ node, i })).sort((a, b) => of(a.node) - of(b.node) || a.i - b.i).map(({ node }) => node.number);
}

// ---- The page

const compareUrl = (puzzle, name) => `${siteUrl}#compare?missionaries=${puzzle.m}&boat=${puzzle.boat}&search=${name}`;

async function opened(page, steps) {
    await page.waitForFunction((n) => document.getElementById("compare-position").textContent.endsWith(` of ${n}`), count(steps),
        { timeout: 15000 }).catch(() => null);
}

async function position(page) {
    const text = await page.locator("#compare-position").innerText();
    const found = /^Step ([\d,]+) of ([\d,]+)$/.exec(text);
    expect(found !== null, `the position says ${JSON.stringify(text)}`);
    return { k: Number(found[1].replace(/,/g, "")) - 1, steps: Number(found[2].replace(/,/g, "")) };
}

async function choose(page, name) {
    await page.locator("#compare-strategy").selectOption(name);
}

// The slider moved to step k, as a pupil drags it; the view at exactly k.
async function slideTo(page, k, at) {
    await page.locator("#compare-slider").fill(String(k));
    const shown = await position(page);
    const slider = await page.locator("#compare-slider").evaluate((input) => ({ value: input.value, text: input.getAttribute("aria-valuetext") }));
    expect(shown.k === k && slider.value === String(k) && slider.text === `Step ${count(k + 1)} of ${count(shown.steps)}`,
        `${at}: slid to step ${k + 1}, the view is at step ${shown.k + 1}, the slider at ${slider.value}, saying ${slider.text}`);
}

// What the grid draws of the search, read from where its shapes are: for
// each state, the colours painted by the marks whose box holds its dot's
// middle, each mark seen somewhere, not wholly painted over; the key's colour for each thing it names; the state ringed as the
// step's; marks over two states or over one another; and, for each colour
// a mark paints, the colours painted just beside its edges, shape by shape
// by their own geometry.
function readGrid(page) {
    return page.evaluate(() => {
        const hex = (text) => {
            const found = /^rgba?\(([\d.]+),? ([\d.]+),? ([\d.]+)/.exec(text);
            return found && `#${[1, 2, 3].map((i) => Math.round(Number(found[i])).toString(16).padStart(2, "0")).join("")}`;
        };
        const paint = (shape, property) => {
            const value = getComputedStyle(shape)[property];
            return value === "none" || /^url/.test(value) ? null : hex(value);
        };
        const painted = (shape) => [paint(shape, "fill"), paint(shape, "stroke")].filter(Boolean);
        const ignored = (colour) => colour === "#1a1a1a" || colour === "#ffffff";
        const key = {};
        for (const item of document.querySelectorAll("#compare-key li")) {
            key[item.textContent.trim()] = [...new Set([...item.querySelectorAll("circle, path, rect")].flatMap(painted))]
                .filter((colour) => !ignored(colour));
        }
        const svg = document.querySelector("#compare-space svg");
        const middle = (element) => {
            const b = element.getBoundingClientRect();
            return { x: (b.left + b.right) / 2, y: (b.top + b.bottom) / 2 };
        };
        const dots = [...svg.querySelectorAll("g.state")].map((g) => ({ state: g.dataset.state, ...middle(g.firstElementChild) }));
        const shapes = [...svg.querySelectorAll("circle, path, rect, ellipse, polygon, line")].filter((shape) => !shape.closest("defs"));
        const lines = (shape) => shape.matches("path.crossing, g.step *, g.number *");
        const marks = shapes.filter((shape) => !lines(shape) && !shape.closest("g.state, g.cell") && !shape.matches(".current"));
        // Whether a shape paints at a point, in the picture's units, and
        // whether any of it is seen: at some point it paints, no shape drawn
        // after it paints too.
        const paintsAt = (shape, at) => (paint(shape, "stroke") && shape.isPointInStroke(at)) ||
            (paint(shape, "fill") && shape.isPointInFill(at));
        const meets = (a, b) => a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
        const seen = (shape) => {
            const box = shape.getBoundingClientRect();
            const later = shapes.slice(shapes.indexOf(shape) + 1).filter((other) => meets(box, other.getBoundingClientRect()));
            const b = shape.getBBox();
            const width = paint(shape, "stroke") ? Number.parseFloat(getComputedStyle(shape).strokeWidth) : 0;
            for (let i = 0; i <= 12; ++i) {
                for (let j = 0; j <= 12; ++j) {
                    const at = new DOMPoint(b.x - width / 2 + ((b.width + width) * i) / 12, b.y - width / 2 + ((b.height + width) * j) / 12);
                    if (paintsAt(shape, at) && !later.some((other) => paintsAt(other, at))) {
                        return true;
                    }
                }
            }
            return false;
        };
        const states = {};
        const flaws = [];
        for (const shape of marks.filter(seen)) {
            const b = shape.getBoundingClientRect();
            const on = dots.filter((d) => d.x >= b.left - 1 && d.x <= b.right + 1 && d.y >= b.top - 1 && d.y <= b.bottom + 1);
            if (on.length > 1) {
                flaws.push(`a ${shape.tagName} is drawn over the states ${on.map((d) => d.state).join(", ")}`);
            }
            for (const d of on) {
                states[d.state] = states[d.state] || { colours: [], box: { left: b.left, right: b.right, top: b.top, bottom: b.bottom } };
                const held = states[d.state];
                held.colours = [...new Set([...held.colours, ...painted(shape)])].filter((colour) => !ignored(colour));
                held.box = { left: Math.min(held.box.left, b.left), right: Math.max(held.box.right, b.right),
                    top: Math.min(held.box.top, b.top), bottom: Math.max(held.box.bottom, b.bottom) };
            }
        }
        const held = Object.entries(states);
        held.forEach(([one, a], i) => {
            for (const [other, b] of held.slice(i + 1)) {
                if (Math.min(a.box.right, b.box.right) - Math.max(a.box.left, b.box.left) > 0.5 &&
                    Math.min(a.box.bottom, b.box.bottom) - Math.max(a.box.top, b.box.top) > 0.5) {
                    flaws.push(`the marks of ${one} and ${other} overlap`);
                }
            }
        });
        // What is seen at a point of the picture, in its units, leaving out
        // the lines drawn across, the cells' borders and the stroke of
        // `shape`: the colour of the topmost shape painting there.
        const seenAt = (point, shape) => {
            let colour = "#ffffff";
            const at = new DOMPoint(point.x, point.y);
            for (const other of shapes) {
                if (lines(other)) {
                    continue;
                }
                if (other !== shape && paint(other, "stroke") && !other.matches("g.cell rect") && other.isPointInStroke(at)) {
                    colour = paint(other, "stroke");
                } else if (paint(other, "fill") && other.isPointInFill(at)) {
                    colour = paint(other, "fill");
                }
            }
            return colour;
        };
        // Beside each colour a mark or a dot paints: a stroke's, just inside
        // and just outside it; a fill's, its own stroke, or else just outside it.
        const beside = [];
        const note = (colour, seen, shape) => {
            if (seen !== colour) {
                beside.push({ colour, seen, state: shape.closest("g")?.dataset.state || "" });
            }
        };
        for (const shape of [...marks, ...svg.querySelectorAll("g.state circle")].filter((one) => !one.closest("defs"))) {
            const [fill, stroke] = [paint(shape, "fill"), paint(shape, "stroke")];
            if (fill && stroke && fill !== "#ffffff") {
                note(fill, stroke, shape);
            }
            if (shape.tagName !== "circle") {
                continue;
            }
            const [cx, cy, r] = ["cx", "cy", "r"].map((name) => Number(shape.getAttribute(name)));
            const width = stroke ? Number.parseFloat(getComputedStyle(shape).strokeWidth) : 0;
            const edges = [...(stroke && stroke !== "#ffffff" ? [[stroke, r - width / 2 - 0.5], [stroke, r + width / 2 + 0.5]] : []),
                ...(fill && fill !== "#ffffff" && !stroke ? [[fill, r + 0.5]] : [])];
            for (const [colour, edge] of edges) {
                for (const angle of [0.3, 1.9, 3.5, 5.1]) {
                    note(colour, seenAt({ x: cx + edge * Math.cos(angle), y: cy + edge * Math.sin(angle) }, shape), shape);
                }
            }
        }
        const current = svg.querySelector(".current");
        return { states: Object.fromEntries(held.map(([state, one]) => [state, one.colours])), key, flaws,
            beside: [...new Map(beside.map((one) => [`${one.colour} ${one.seen}`, one])).values()],
            current: current && current.dataset.state,
            cells: [...svg.querySelectorAll("g.state")].map((g) => g.dataset.state) };
    });
}

function luminance(colour) {
    const [r, g, b] = [1, 3, 5].map((i) => {
        const s = Number.parseInt(colour.slice(i, i + 2), 16) / 255;
        return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
const contrast = (one, other) => {
    const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
};

// The key's words for what the grid marks of a strategy's search.
function keyWords(name) {
    if (name === "bidirectional") {
        return { frontier: "a state on the frontier", reached: "a state in the forward half's reached set",
            backward: "a state in the backward half's reached set" };
    }
    return { frontier: "a state on the frontier", ...(SHOWN[name].keepsNone ? {} : { reached: "a state in the reached set" }) };
}

// The grid at step k of a strategy, held to the tests' own search: each
// state marked as on the frontier, in the reached set (or either half's)
// or neither, by the key's own colours, no mark over another or over two
// states, each mark's colour with a contrast of 3 beside it; the step's
// node's state ringed.
async function checkGrid(page, puzzle, name, k, at) {
    const step = runOf(puzzle, name)[k];
    const grid = await readGrid(page);
    const words = keyWords(name);
    const keyed = {};
    for (const [what, said] of Object.entries(words)) {
        expect(grid.key[said] && grid.key[said].length > 0, `${at}: the grid's key says ${JSON.stringify(Object.keys(grid.key))}, ` +
            `without a colour for ${JSON.stringify(said)}`);
        keyed[what] = grid.key[said];
    }
    const colours = Object.values(keyed).flat();
    expect(new Set(colours).size === colours.length, `${at}: the key gives two things a colour: ${JSON.stringify(keyed)}`);
    const frontierStates = new Set(step.frontier.flat().map((number) => stateKey(step.nodes.get(number))));
    const halves = [new Set(step.reached[0] || []), new Set(step.reached[1] || [])];
    const wrong = [];
    for (const cell of grid.cells) {
        const wanted = sorted([...(frontierStates.has(cell) ? keyed.frontier : []),
            ...(halves[0].has(cell) ? keyed.reached : []), ...(halves[1].has(cell) ? keyed.backward : [])]);
        const drawn = sorted(grid.states[cell] || []);
        if (!same(drawn, wanted)) {
            wrong.push(`${cell}: drawn ${JSON.stringify(drawn)}, not ${JSON.stringify(wanted)}`);
        }
    }
    expect(wrong.length === 0, `${at} (${step.line}): the grid's cells differ from the tests' search, whose key is ` +
        `${JSON.stringify(keyed)}:\n    ${wrong.join("\n    ")}`);
    expect(grid.flaws.length === 0, `${at}: ${grid.flaws.join("; ")}`);
    const faint = grid.beside.filter((one) => contrast(one.colour, one.seen) < 3);
    expect(faint.length === 0, `${at}: ${faint.map((one) => `${one.colour} beside ${one.seen} at ${one.state}, a contrast of ` +
        `${contrast(one.colour, one.seen).toFixed(2)}`).join("; ")}`);
    if (step.node !== null) {
        expect(grid.current === stateKey(step.node), `${at}: the grid rings ${grid.current}, not the step's node's state ${stateKey(step.node)}`);
    }
}

// The frontier's list at step k: what the frontier is, and each entry, in
// the order the tests' search will take it off, which is also the order its
// discipline gives; the reached set said in words.
async function checkFrontierList(page, puzzle, name, k, at) {
    const run = runOf(puzzle, name);
    const step = run[k];
    const kind = await page.locator("#compare-frontier-kind").innerText();
    const { frontier, key } = SHOWN[name];
    const title = { queue: "The frontier, a queue (first in, first out), from its front",
        stack: "The frontier, a stack (last in, first out), from its top", priority: `The frontier, a priority queue on ${key}, from its lowest` };
    expect(kind === title[frontier], `${at}: the frontier is called ${JSON.stringify(kind)}`);
    const lists = await page.locator("#compare-frontier ol").evaluateAll((found) => found.map((list) =>
        [...list.querySelectorAll("li")].map((item) => item.textContent)));
    const halves = name === "bidirectional" ? [0, 1] : [0];
    expect(lists.length === halves.length, `${at}: the frontier is drawn as ${lists.length} lists`);
    for (const half of halves) {
        const order = disciplined(run, name, k, half);
        expect(same(order, step.frontier[half]), `${at}: the tests' own dump and the ${frontier}'s discipline disagree: ` +
            `${JSON.stringify(step.frontier[half])} and ${JSON.stringify(order)}`);
        const wanted = step.frontier[half].map((number) => entryWords(name, step.nodes.get(number)));
        expect(same(lists[half], wanted), `${at}: the frontier${halves.length > 1 ? `'s half ${half}` : ""} lists\n    ` +
            `${lists[half].join("\n    ")}\n  not\n    ${wanted.join("\n    ")}`);
    }
    // The grid's words say the state of the step's node, and no branch
    // while the search has not returned.
    const [told, number] = step.line.split(" ");
    if (!["started", "result"].includes(told)) {
        const words = await page.locator("#compare-space-words").innerText();
        const node = `The node of this step: ${stateWords(step.nodes.get(Number(number)))}.`;
        expect(words.startsWith("The state space has ") && words.endsWith(node) && !words.includes("branch"),
            `${at}: the grid's words are ${JSON.stringify(words)}, not ending ${JSON.stringify(node)}`);
    }
    const reached = await page.locator("#compare-reached").innerText();
    if (SHOWN[name].keepsNone) {
        expect(/keeps no reached set/.test(reached), `${at}: the reached set is said as ${JSON.stringify(reached)}`);
    } else {
        for (const state of step.reached.flat()) {
            const [m, c, boat] = state.split(" ");
            const words = stateWords({ m: Number(m), c: Number(c), boat });
            expect(reached.includes(words), `${at}: the reached set's words leave out ${words}`);
        }
        const said = [...reached.matchAll(/, the boat on the (left|right)/g)].length;
        expect(said === step.reached.flat().length, `${at}: the reached set's words name ${said} states, not ${step.reached.flat().length}`);
    }
}

// Everything of the view a pupil works with is in the window's width, and
// the grid, its key and the frontier wholly in sight once scrolled to.
async function checkInSight(page, at) {
    const width = page.viewportSize().width;
    const wide = await page.evaluate(() => document.documentElement.scrollWidth);
    expect(wide <= width, `${at}: the page is ${wide} px wide`);
    for (const id of ["#compare-space svg", "#compare-key", "#compare-frontier", "#compare-slider", "#compare-said", "#compare-play"]) {
        await page.locator(id).first().scrollIntoViewIfNeeded();
        const box = await page.locator(id).first().boundingBox();
        const height = page.viewportSize().height;
        expect(box !== null && box.x >= 0 && box.x + box.width <= width + 0.5 && (box.height > height || (box.y >= -0.5 &&
            box.y + box.height <= height + 0.5)), `${at}: ${id} is out of sight: ${JSON.stringify(box)}`);
    }
}

// The grid, the frontier and the reached set at each chosen step of each
// strategy, at one size.
async function checkGridAt(page, size) {
    const choices = chosenSteps(LINKED);
    for (const [name, k, how] of choices) {
        const at = `${size.width} px, ${name} ${how}, step ${k + 1}`;
        await choose(page, name);
        await slideTo(page, k, at);
        await checkGrid(page, LINKED, name, k, at);
        await checkFrontierList(page, LINKED, name, k, at);
        await expectDrawnWell(page, "#compare-space, #compare-key", at);
        await checkInSight(page, at);
    }
}

// ---- Steps, heard

const button = (page, name) => page.locator(`#compare-${name}`);
const enabled = async (page, name) => (await button(page, name).getAttribute("aria-disabled")) !== "true";

// The sentence of step k names its node, or its pass, in the words of what
// happened, as the tests' dump says it happened; it is heard once; and the
// live region says the sentence when `spoken` is true, or else `spoken`,
// unless it is null.
const DONE = { generated: "is made", tested: "The goal test on", expanded: "is expanded", pushed: "goes on the frontier",
    popped: "comes off", reached: "reached", cycle: "already on its path", cutoff: "cut off", met: "meet", started: "Pass",
    result: "returns" };
async function checkSaid(page, puzzle, name, k, at, spoken) {
    const step = runOf(puzzle, name)[k];
    const said = (await page.locator("#compare-said").innerText()).trim();
    const named = step.node !== null ? new RegExp(`\\b[Nn]ode ${step.node.number}\\b`).test(said)
        : step.kind === "started" ? said.startsWith(`Pass ${step.pass + 1}: `) && said.includes(`limit ${step.words[1]}`) : true;
    expect(named && said.includes(DONE[step.kind]), `${at}: step ${k + 1} (${step.line}) is said as ${JSON.stringify(said)}`);
    // Heard once through the accessibility tree, the live region or the
    // sentence shown, and the grid and the tree pictures not read out.
    const heard = await page.locator("#compare").ariaSnapshot();
    const times = heard.split(said).length - 1;
    expect(times === 1, `${at}: ${JSON.stringify(said)} is heard ${times} times`);
    const live = (await page.locator("#compare-live").textContent()).trim();
    expect(spoken === null || live === spoken || (spoken === true && live === said), `${at}: the live region says ${JSON.stringify(live)}`);
    for (const id of ["#compare-space", "#compare-tree"]) {
        expect(await page.locator(id).ariaSnapshot() === "", `${at}: ${id}'s picture is read out`);
    }
}

// ---- The tables

function familyRows() {
    const rows = strategyFamily();
    const of = (each, boat) => NAMES.map((name) => rows.find((row) => row.each === each && row.boat === boat && row.strategy === name));
    return { rows, of };
}

async function checkMeasured(page, each, boat, family) {
    const at = `${each} of each, a boat of ${boat}`;
    const shown = await page.locator("#compare-table tbody tr").evaluateAll((rows) => rows.map((row) =>
        [...row.children].map((cell) => cell.textContent.trim())));
    const counted = family.of(each, boat);
    const shortest = counted[0].length;
    const wanted = counted.map((row, i) => [SHOWN[NAMES[i]].words, count(row.generated), count(row.expanded), count(row.frontier),
        SHOWN[NAMES[i]].keepsNone ? "keeps none" : count(row.reached), row.length < 0 ? "none found" : String(row.length),
        row.length < 0 ? "no solution" : row.length === shortest ? "yes" : `no: ${shortest} is shortest`]);
    expect(same(shown.map((row) => row.slice(0, 7)), wanted), `${at}: the measured table reads\n    ${shown.map((row) =>
        row.slice(0, 7).join(" | ")).join("\n    ")}\n  not\n    ${wanted.map((row) => row.join(" | ")).join("\n    ")}`);
    expect(shown.every((row) => row.length === 11 && row.slice(7).every((cell) => cell !== "")), `${at}: a row lacks what the textbook states`);
    // The tests' own shortest answer is breadth-first's; a longer one is marked.
    const marked = await page.locator("#compare-table tbody tr.longer th").allInnerTexts();
    const longer = counted.map((row, i) => (row.length >= 0 && row.length !== shortest ? SHOWN[NAMES[i]].words : null)).filter(Boolean);
    expect(same(marked, longer), `${at}: the rows marked longer are ${JSON.stringify(marked)}, not ${JSON.stringify(longer)}`);
}

async function checkFamily(page, family) {
    await page.waitForFunction(() => !document.getElementById("compare-family").hasAttribute("aria-busy"), null, { timeout: 120000 });
    const shown = await page.locator("#compare-family tbody tr").evaluateAll((rows) => rows.map((row) => [...row.children].map((cell) => {
        const longer = cell.querySelector(".longer");
        return { number: [...cell.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.textContent).join("").trim(),
            longer: longer ? longer.textContent : null };
    })));
    const wrong = [];
    let expanded = 0;
    let row = 0;
    for (let each = 1; each <= 8; ++each) {
        for (let boat = 1; boat <= 5; ++boat) {
            const counted = family.of(each, boat);
            const shortest = counted[0].length;
            const wanted = [{ number: `${each} of each, a boat of ${boat}`, longer: null }, { number: shortest < 0 ? "none" : String(shortest), longer: null },
                ...counted.flatMap((one) => [{ number: count(one.expanded), longer: one.length >= 0 && one.length !== shortest
                    ? `longer: ${one.length} crossings` : null }, { number: count(one.frontier), longer: null }])];
            expanded += counted.reduce((sum, one) => sum + one.expanded, 0);
            if (!same(shown[row], wanted)) {
                wrong.push(`${each} of each, a boat of ${boat}: ${JSON.stringify(shown[row])}\n      not ${JSON.stringify(wanted)}`);
            }
            row += 1;
        }
    }
    expect(shown.length === 40 && wrong.length === 0, `the family's table has ${shown.length} rows, and differs from the tests' ` +
        `own counts in\n    ${wrong.slice(0, 5).join("\n    ")}`);
    const status = await page.locator("#compare-family-status").innerText();
    expect(status === `The 320 searches expanded ${count(expanded)} nodes in all.`, `the family's table says ${JSON.stringify(status)}`);
    const headings = await page.locator("#compare-family thead tr").first().locator("th").allInnerTexts();
    expect(same(headings.slice(2), ["Breadth-first", "Uniform-cost", "Depth-first, tree-like", "Depth-first, graph", "Iterative deepening",
        "Bidirectional", "Greedy best-first", "A*"]), `the family's strategies are headed ${JSON.stringify(headings)}`);
}

// ---- Links

// The message about what a link could not use says `words`, under the
// comparison's heading, in the window, the heading focused and described by it.
async function expectSaidUnderHeading(page, words) {
    const problem = page.locator("#puzzle-problem");
    await page.waitForFunction((text) => document.getElementById("puzzle-problem").textContent === text, words, { timeout: 5000 })
        .catch(() => null);
    const said = await problem.innerText();
    expect(said === words, `the page says ${JSON.stringify(said)}, not ${JSON.stringify(words)}`);
    const where = await problem.evaluate((message) => ({
        beside: message.previousElementSibling.id === "compare-heading" && message.parentElement.id === "compare",
        focused: document.activeElement.id === "compare-heading" && document.activeElement.getAttribute("aria-describedby") === message.id,
        box: message.getBoundingClientRect().toJSON(), height: innerHeight,
    }));
    expect(where.beside && where.focused, `the message is not under the comparison's focused heading: ${JSON.stringify(where)}`);
    expect(where.box.top >= 0 && where.box.bottom <= where.height, `the message is out of sight: ${JSON.stringify(where.box)}`);
}

async function expectPuzzle(page, each, boat) {
    const chosen = [await page.locator("#puzzle-each").inputValue(), await page.locator("#puzzle-boat").inputValue()];
    expect(same(chosen, [String(each), String(boat)]), `the lists show ${JSON.stringify(chosen)}, not ${each} and ${boat}`);
}

// The comparison shows `name`'s search of the puzzle from its first step.
async function expectShowing(page, puzzle, name, at) {
    await opened(page, runOf(puzzle, name).length);
    const chosen = await page.locator("#compare-strategy").inputValue();
    const shown = await position(page);
    expect(chosen === name && shown.k === 0 && shown.steps === runOf(puzzle, name).length,
        `${at}: the comparison shows ${chosen} at step ${shown.k + 1} of ${shown.steps}, not ${name}'s ${runOf(puzzle, name).length} steps`);
    await checkFrontierList(page, puzzle, name, 0, at);
}

// axe-core's rules at one size, at states of the view that show each of its
// parts: the family's table filled, the predicting box, two halves and the
// passes of deepening.
function axeChecks(browser, size) {
    return [[`axe-core at ${size.width} px: the family's table filled, breadth-first mid-search while predicting, bidirectional and ` +
        "deepening halfway", () => withVisit(browser, compareUrl(LINKED, "breadth-first"), { viewport: size }, async (page) => {
        await opened(page, runOf(LINKED, "breadth-first").length);
        await page.waitForFunction(() => !document.getElementById("compare-family").hasAttribute("aria-busy"), null, { timeout: 120000 });
        await page.locator("#compare-predict").check();
        const run = runOf(LINKED, "breadth-first");
        await slideTo(page, run.findIndex((step, k) => k > 30 && run[k + 1].kind === "popped"), "predicting");
        await expectNoViolations(page, `${size.width} px, breadth-first, predicting, the family's table filled`);
        await checkInSight(page, `${size.width} px, the family's table filled`);
        await page.locator("#compare-predict").uncheck();
        for (const name of ["bidirectional", "deepening"]) {
            await choose(page, name);
            await slideTo(page, Math.floor(runOf(LINKED, name).length / 2), name);
            await expectNoViolations(page, `${size.width} px, ${name} halfway`);
        }
    })]];
}

const checks = {
    "grid-wide": (browser) => [[`at 1280 px each strategy's frontier and reached set, drawn on the grid cell by cell and listed, ` +
        "are the tests' own search's", () => withVisit(browser, compareUrl(LINKED, "breadth-first"), { viewport: SIZES.wide },
        async (page) => {
            await opened(page, runOf(LINKED, "breadth-first").length);
            await checkGridAt(page, SIZES.wide);
        })]],
    "grid-phone": (browser) => [[`at 360 px each strategy's frontier and reached set, drawn on the grid cell by cell and listed, ` +
        "are the tests' own search's, all in sight", () => withVisit(browser, compareUrl(LINKED, "breadth-first"), { viewport: SIZES.phone },
        async (page) => {
            await opened(page, runOf(LINKED, "breadth-first").length);
            await checkGridAt(page, SIZES.phone);
        })]],
    steps: (browser) => [["the buttons, the keys and the slider land on exactly the step asked for, each said once; play steps at its " +
        "pace on a held clock and stops at the end", () => withVisit(browser, compareUrl(LINKED, "breadth-first"), {}, async (page) => {
        const run = runOf(LINKED, "breadth-first");
        const last = run.length - 1;
        await opened(page, run.length);
        const expectAt = async (k, at, spoken) => {
            const shown = await position(page);
            const slider = await page.locator("#compare-slider").evaluate((input) => [input.value, input.max]);
            expect(shown.k === k && same(slider, [String(k), String(last)]), `${at}: the view is at step ${shown.k + 1}, the slider at ` +
                `${slider[0]} of ${slider[1]}, not step ${k + 1}`);
            await checkSaid(page, LINKED, "breadth-first", k, at, spoken);
        };
        await expectAt(0, "opened", null);
        for (const [name, why] of [["first", "already at the start"], ["previous", "already at the start"]]) {
            const label = await button(page, name).getAttribute("aria-label");
            expect(!(await enabled(page, name)) && label === `${(await button(page, name).innerText()).trim()} (${why})`,
                `at the start ${name} is enabled, or named ${label}`);
        }
        await button(page, "previous").click({ force: true });
        await expectAt(0, "Previous step at the start", null);
        await button(page, "next").click();
        await expectAt(1, "Next step", true);
        await button(page, "next").focus();
        await page.keyboard.press("ArrowRight");
        await expectAt(2, "the right arrow", true);
        await page.keyboard.press("ArrowLeft");
        await expectAt(1, "the left arrow", true);
        await page.keyboard.press("End");
        await expectAt(last, "End", true);
        expect(!(await enabled(page, "next")) && !(await enabled(page, "last")) && !(await enabled(page, "play")),
            "at the end Next, To the end or Play is enabled");
        await page.keyboard.press("Home");
        await expectAt(0, "Home", true);
        await button(page, "last").click();
        await expectAt(last, "To the end", true);
        await button(page, "first").click();
        await expectAt(0, "To the start", true);
        for (const k of [1, 57, last - 1, last, 0]) {
            await slideTo(page, k, `the slider at ${k}`);
            await expectAt(k, `the slider at ${k}`, true);
        }
        // The slider's own keys move it a step at a time, and the view with it.
        await page.locator("#compare-slider").focus();
        await page.keyboard.press("ArrowRight");
        await expectAt(1, "the right arrow on the slider", true);
        await page.keyboard.press("End");
        await expectAt(last, "End on the slider", true);
        // Play, on a clock the test holds: a step a pace, not one sooner.
        await page.clock.install();
        await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
        await slideTo(page, last - 4, "before play");
        await page.locator("#compare-pace").selectOption({ label: "fast" });
        await button(page, "play").click();
        expect(await button(page, "play").innerText() === "Pause" && await button(page, "play").getAttribute("aria-pressed") === "true",
            "playing, the button does not say Pause, pressed");
        expect((await page.locator("#compare-live").textContent()) === "Playing.", "pressing Play does not say Playing.");
        for (let k = last - 3; k <= last; ++k) {
            await page.clock.runFor(299);
            expect((await position(page)).k === k - 1, `the play moved on to step ${k + 1} before 300 ms`);
            await page.clock.runFor(1);
            await expectAt(k, `played to step ${k + 1}`, k === last ? true : "");
        }
        await page.clock.runFor(3000);
        expect((await position(page)).k === last && await button(page, "play").innerText() === "Play",
            "the play did not stop at the end");
        // The key p plays and pauses, at the pace chosen.
        await page.locator("#compare-pace").selectOption({ label: "slow" });
        await slideTo(page, 10, "before p");
        await button(page, "next").focus();
        await page.keyboard.press("p");
        await page.clock.runFor(1999);
        expect((await position(page)).k === 10, "at the slow pace the play moved on before 2,000 ms");
        await page.clock.runFor(1);
        await expectAt(11, "played by p", "");
        await page.keyboard.press("p");
        await page.clock.runFor(6000);
        await expectAt(11, "paused by p", true);
    })]],
    predict: (browser) => [["the next node off the frontier predicted: the frontier's nodes to choose from, Next held until the answer, " +
        "each answer judged by the node the tests' search takes off, and tallied", () => withVisit(browser, compareUrl(LINKED, "breadth-first"),
        {}, async (page) => {
        await opened(page, runOf(LINKED, "breadth-first").length);
        const why = { queue: () => "A queue gives up the node that went on it first.", stack: () => "A stack gives up the node that went on it last.",
            priority: (name, node) => `A priority queue gives up a node of the lowest ${SHOWN[name].key}, here ${SHOWN[name].of(node)}; ` +
                "of equal ones, the one that went on first." };
        for (const name of ["breadth-first", "depth-first", "astar", "greedy"]) {
            await choose(page, name);
            await page.locator("#compare-predict").check();
            const run = runOf(LINKED, name);
            // Two steps before which a node comes off a frontier of two or more.
            const asked = run.map((step, k) => k).filter((k) => k + 1 < run.length && run[k + 1].kind === "popped" &&
                run[k].frontier.flat().length > 1).slice(1, 3);
            let right = 0;
            for (const [n, k] of asked.entries()) {
                const at = `${name}, before step ${k + 2}`;
                await slideTo(page, k, at);
                const answer = run[k + 1].node;
                const question = await page.locator("#compare-question").innerText();
                const offered = await page.locator("#compare-choices button").evaluateAll((found) =>
                    found.map((one) => [one.textContent, one.dataset.node]));
                const frontier = run[k].frontier.flat();
                expect(question === "Which node comes off the frontier next?" && same(sorted(offered.map(([words]) => words)),
                    sorted(frontier.map((number) => entryWords(name, run[k].nodes.get(number))))),
                `${at}: asked ${JSON.stringify(question)}, offered ${JSON.stringify(offered)}`);
                expect(!(await enabled(page, "next")) && (await button(page, "next").getAttribute("aria-label")) ===
                    "Next step (predict the next node first)", `${at}: Next step is not held for the answer`);
                const guess = n === 0 ? answer.number : frontier.find((number) => number !== answer.number);
                right += guess === answer.number ? 1 : 0;
                await page.locator(`#compare-choices button[data-node="${guess}"]`).click();
                expect((await position(page)).k === k + 1, `${at}: the answer did not take the search to its next step`);
                const judged = (await page.locator("#compare-judged").innerText()).trim();
                const reason = why[SHOWN[name].frontier](name, answer);
                const wanted = guess === answer.number ? `Right: node ${answer.number}. ${reason}`
                    : `Not this time: you said node ${guess}, but it is node ${answer.number}. ${reason}`;
                expect(judged === wanted, `${at}: the answer is judged ${JSON.stringify(judged)}, not ${JSON.stringify(wanted)}`);
                const tally = (await page.locator("#compare-tally").innerText()).trim();
                expect(tally === `Your predictions in this search: ${right} right out of ${n + 1}.`, `${at}: the tally says ${JSON.stringify(tally)}`);
                // The judgement and the step's sentence are heard once, together.
                const heard = await page.locator("#compare").ariaSnapshot();
                expect(heard.split(judged).length === 2, `${at}: the judgement is heard ${heard.split(judged).length - 1} times`);
                await checkSaid(page, LINKED, name, k + 1, at, null);
                expect((await page.locator("#compare-live").textContent()).startsWith(judged), `${at}: the judgement is not said`);
            }
            // Before a step that takes nothing off, nothing is asked and Next steps on.
            const unasked = run.findIndex((step, k) => k + 1 < run.length && run[k + 1].kind !== "popped");
            await slideTo(page, unasked, `${name}, before step ${unasked + 2}`);
            expect(await enabled(page, "next") && await page.locator("#compare-question").innerText() ===
                "No node comes off the frontier at the next step: step on to the next one.", `${name}: a step with no node off is asked`);
            await page.locator("#compare-predict").uncheck();
        }
    })]],
    tables: (browser) => [["the measured table of the linked puzzle, of one that cannot be solved and of the program's, and the family's " +
        "table once filled, are the tests' own counts", () => withVisit(browser, compareUrl(LINKED, "astar"), {}, async (page) => {
        const family = familyRows();
        await opened(page, runOf(LINKED, "astar").length);
        await checkMeasured(page, 4, 3, family);
        for (const [each, boat] of [[4, 2], [3, 2], [2, 1]]) {
            await page.locator("#puzzle-each").selectOption(String(each));
            await page.locator("#puzzle-boat").selectOption(String(boat));
            await opened(page, runOf({ m: each, c: each, boat }, "astar").length);
            await checkMeasured(page, each, boat, family);
        }
        // The family's rows where some strategy answers longer than the fewest.
        expect(family.rows.some((row) => row.shortest === "no"), "no strategy of the tests' own answers longer anywhere in the family");
        await checkFamily(page, family);
    })]],
    link: (browser) => [
        [`#compare?missionaries=4&boat=3&search=astar opens the comparison on that puzzle and A*, then each strategy a link names`,
            () => withVisit(browser, compareUrl(LINKED, "astar"), {}, async (page) => {
                await expectShowing(page, LINKED, "astar", "opened");
                const heading = await page.getByRole("heading", { name: "Compare the searches", exact: true }).boundingBox();
                expect(heading !== null && heading.y >= -1 && heading.y < 900, "the comparison's heading is not in the window");
                expect(await page.locator("#to-compare").getAttribute("aria-expanded") === "true", "the comparison's button does not say it is open");
                await expectPuzzle(page, 4, 3);
                expect(!(await page.locator("#puzzle-problem").isVisible()), "a good link is said to be wrong");
                for (const name of NAMES) {
                    const puzzle = name === "deepening" ? { m: 2, c: 2, boat: 2 } : LINKED;
                    await page.evaluate((hash) => { location.hash = hash; }, `#compare?missionaries=${puzzle.m}&boat=${puzzle.boat}&search=${name}`);
                    await expectShowing(page, puzzle, name, `the link to ${name}`);
                }
            })],
        [`the button "Compare the searches" opens the comparison on the program's puzzle`,
            () => withVisit(browser, siteUrl, {}, async (page) => {
                expect(!(await page.locator("#compare").isVisible()), "the comparison is shown before it is asked for");
                await page.getByRole("button", { name: "Compare the searches", exact: true }).click();
                await expectShowing(page, { m: 3, c: 3, boat: 2 }, "breadth-first", "opened by its button");
            })],
        ...[["search=dijkstra", "#compare?missionaries=4&boat=3&search=dijkstra", "The link gives search as \"dijkstra\", not breadth-first, " +
            "uniform-cost, depth-first, depth-first-graph, deepening, bidirectional, greedy or astar."],
        ["boat=9", "#compare?missionaries=4&boat=9&search=greedy", "The link gives boat as \"9\", not 1 to 5."],
        ["both", "#compare?boat=9&search=", "The link gives boat as \"9\", not 1 to 5; it gives search as \"\", not breadth-first, " +
            "uniform-cost, depth-first, depth-first-graph, deepening, bidirectional, greedy or astar."]]
            .map(([what, fragment, words]) => [`a link with ${what} is answered under the comparison's heading, which shows the program's puzzle`,
                () => withVisit(browser, `${siteUrl}${fragment}`, {}, async (page) => {
                    await expectSaidUnderHeading(page, `${words} Here is the program's own puzzle, 3 of each and a boat of 2.`);
                    await expectPuzzle(page, 3, 2);
                    await expectShowing(page, { m: 3, c: 3, boat: 2 }, "breadth-first", fragment);
                })]),
    ],
    "axe-wide": (browser) => axeChecks(browser, SIZES.wide),
    "axe-phone": (browser) => axeChecks(browser, SIZES.phone),
    heard: (browser) => [["each step heard once in words, by the buttons, the keys, the slider and a strategy chosen, in each strategy, " +
        "the pictures kept from the accessibility tree", () => withVisit(browser, compareUrl(LINKED, "bidirectional"), {}, async (page) => {
        await opened(page, runOf(LINKED, "bidirectional").length);
        const regions = await page.locator("#compare [aria-live]").evaluateAll((found) => found.map((region) => region.id));
        expect(same(regions, ["compare-live"]), `the comparison's live regions are ${JSON.stringify(regions)}`);
        for (const name of NAMES) {
            await choose(page, name);
            await checkSaid(page, LINKED, name, 0, `${name} chosen`, true);
            for (let k = 1; k <= 6; ++k) {
                await button(page, "next").click();
                await checkSaid(page, LINKED, name, k, `${name}, Next step to ${k + 1}`, true);
            }
            await page.keyboard.press("ArrowLeft");
            await checkSaid(page, LINKED, name, 5, `${name}, the left arrow`, true);
            const middle = Math.floor(runOf(LINKED, name).length / 2);
            await slideTo(page, middle, name);
            await checkSaid(page, LINKED, name, middle, `${name}, slid to ${middle + 1}`, true);
            // The frontier's entries are heard, each once, in words.
            const heard = await page.locator("#compare").ariaSnapshot();
            const step = runOf(LINKED, name)[middle];
            for (const number of step.frontier.flat()) {
                const words = entryWords(name, step.nodes.get(number));
                expect(heard.split(words).length === 2, `${name}, step ${middle + 1}: ${JSON.stringify(words)} is heard ` +
                    `${heard.split(words).length - 1} times`);
            }
        }
    })]],
};

// Counted by hand: one of each with a boat for one is never crossed, as
// whoever rows over must row back; three of each with a boat of two, in 11.
runNamedCheck(checks, which, chromium, () => {
    const result = (puzzle) => runOf(puzzle, "breadth-first").at(-1).words;
    expect(same(result({ m: 1, c: 1, boat: 1 }).slice(0, 2), ["result", "failure"]) &&
        same([result({ m: 3, c: 3, boat: 2 })[1], result({ m: 3, c: 3, boat: 2 })[4]], ["solution", "11"]),
    "the tests' own breadth-first search does not find 3 + 3 in 11 and none for 1 + 1 with a boat of one");
});

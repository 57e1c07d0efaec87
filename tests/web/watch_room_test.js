// The search view's room (packaging/web/watch_room.js), on states these
// tests build: what each thing the pupil does makes of the view's state,
// over the program's own searches as its module writes them, the steps,
// goals and loads expected held to the tests' own walk of the tree that
// trace_dump.cpp dumps; and what the stepping and predicting panels are
// given, drawn by the shared panels as the page draws them.
//
// RIVER_CROSSING_MODULE=<site>/river-crossing.js RIVER_CROSSING_TRACE_DUMP=<dump> node --test watch_room_test.js
"use strict";

const { describe, test, before } = require("node:test");
const assert = require("node:assert/strict");
const { runScripts, plain, traceTexts, traceDump } = require("./unit.js");

const { get } = runScripts(["reader.js", "scene.js", "differences.js", "trace_reader.js", "search.js", "panels.js",
    "watch_room.js"]);
const traceReader = get("river_trace_reader");
const riverSearch = get("river_search");
const panels = get("river_panels");
const room = get("river_watch_room");

const PUZZLE = { m: 3, c: 3, boat: 2 };
// The searches the world draws, each check's to a limit; beyond, counted.
const DRAWN = { branch: 15, shared: 15, off: 5 };
const CHECKS = { branch: 0, off: 1, shared: 2 };

// The tests' own walk of a dumped tree: the steps the search takes, a step
// an event: a call, then its cut, goal or early end, or else each load it
// tries, an admitted one followed by the call it makes; then its return.
function ownSteps(items) {
    const steps = [];
    let i = 0;
    const visit = () => {
        const call = items[i];
        i += 1;
        steps.push({ kind: "call", item: call });
        if (call.outcome !== null) {
            steps.push({ kind: call.outcome, item: call });
        }
        while (i < items.length && items[i].level === call.level + 1) {
            const load = items[i];
            steps.push({ kind: "load", item: load });
            if (load.kind === "refused") {
                i += 1;
            } else {
                visit();
            }
        }
        steps.push({ kind: "back", item: call });
    };
    visit();
    return steps;
}

// What a step's load comes to, as a pupil would answer it.
function answerOf(step) {
    const load = step.item;
    if (load.kind === "refused") {
        return load.verdict.reason === "seen" ? "repeat" : load.verdict.reason;
    }
    return load.outcome === null ? "go" : load.outcome;
}

const walks = new Map();
const walkOf = (limit, check = "branch") => {
    const key = `${check} ${limit}`;
    if (!walks.has(key)) {
        walks.set(key, ownSteps(traceDump(limit, check, PUZZLE)));
    }
    return walks.get(key);
};
const lastOf = (limit, check = "branch") => walkOf(limit, check).length - 1;
const goalsOf = (limit) => walkOf(limit).map((step, k) => (step.kind === "goal" ? k : -1)).filter((k) => k >= 0);
const loadsAt = (limit) => walkOf(limit).map((step, k) => (step.kind === "load" ? k : -1)).filter((k) => k >= 0);

// Deepening as these tests reckon it: passes from limit 0 until one prints
// or its limit cuts nothing, each with its calls and the total so far.
function ownPasses() {
    const passes = [];
    let total = 0;
    for (let limit = 0; ; ++limit) {
        const steps = walkOf(limit);
        const calls = steps.filter((step) => step.kind === "call").length;
        const cuts = steps.filter((step) => step.kind === "cut").length;
        total += calls;
        passes.push({ limit, calls, total, cuts, prints: steps.some((step) => step.kind === "goal") });
        if (passes[passes.length - 1].prints || cuts === 0) {
            return passes;
        }
    }
}

let world = null;
before(async () => {
    const texts = await traceTexts();
    const searches = {};
    for (const [check, last] of Object.entries(DRAWN)) {
        searches[check] = traceReader.read_searches(texts.searches(0, last, CHECKS[check]), 0, last, check);
    }
    const grown = new Map();
    world = {
        drawn: (check, limit) => limit <= DRAWN[check],
        search: (check, limit) => {
            const key = `${check} ${limit}`;
            if (!grown.has(key)) {
                grown.set(key, riverSearch.grow(searches[check][limit]));
            }
            return grown.get(key);
        },
        passes: () => riverSearch.deepen(searches.branch.map(riverSearch.costs)),
        across: () => searches.branch.map(riverSearch.costs),
    };
});

// A state at a search opened: the room's own start, then the changes given.
const at = (change = {}) => ({ ...room.initial(PUZZLE), limit: 11, opened: 1, said: "", ...change });
const run = (from, events) => events.reduce((now, event) => room.update(now, event, world), from);
const sentence = (limit, k) => riverSearch.sentence(world.search("branch", limit), k);

test("the tests' walk takes the steps the module's search takes, which the room's world grows", () => {
    for (const limit of [0, 3, 11, 15]) {
        assert.deepEqual(walkOf(limit).map((step) => step.kind), plain(world.search("branch", limit).steps.map((step) => step.event.kind)),
            `limit ${limit}`);
    }
    assert.deepEqual(walkOf(4, "off").map((step) => step.kind), plain(world.search("off", 4).steps.map((step) => step.event.kind)));
});

describe("stepping through a search", () => {
    test("on, back and to either end, each step said, never past either end", () => {
        const last = lastOf(11);
        const cases = [
            [{}, [{ type: "next" }, { type: "next" }], 2],
            [{ k: 5 }, [{ type: "previous" }], 4],
            [{ k: 5 }, [{ type: "first" }], 0],
            [{}, [{ type: "last" }], last],
            [{}, [{ type: "previous" }], 0],
            [{ k: last }, [{ type: "next" }], last],
        ];
        for (const [change, events, k] of cases) {
            const moved = run(at(change), events);
            assert.deepEqual([moved.k, moved.said, moved.opened], [k, sentence(11, k), 1], JSON.stringify([change, events]));
        }
    });

    test("Next solution goes to each goal in turn, and after the last acts not at all", () => {
        const goals = goalsOf(11);
        assert.ok(goals.length > 1, `limit 11 has ${goals.length} goals`);
        let now = at();
        for (const goal of goals) {
            now = room.update(now, { type: "goal" }, world);
            assert.equal(now.k, goal);
        }
        assert.equal(room.update(now, { type: "goal" }, world), now);
        const none = at({ limit: 3 });
        assert.equal(goalsOf(3).length, 0);
        assert.equal(room.update(none, { type: "goal" }, world), none);
    });

    test("a limit or a check chosen, or a link, opens its search afresh: at its first step, nothing predicted, play stopped", () => {
        const from = at({ k: 9, tally: { right: 1, asked: 2 }, judged: "Right.", playing: true });
        for (const [event, check, limit] of [[{ type: "limit", limit: 3 }, "branch", 3], [{ type: "check", check: "off" }, "off", 11],
            [{ type: "link", check: "off", limit: 4 }, "off", 4], [{ type: "link", check: null, limit: null }, "branch", 11]]) {
            const opened = room.update(from, event, world);
            assert.deepEqual([opened.check, opened.limit, opened.k, plain(opened.tally), opened.judged, opened.playing, opened.opened],
                [check, limit, 0, { right: 0, asked: 0 }, "", false, 2], JSON.stringify(event));
        }
        const puzzle = room.update(from, { type: "puzzle", puzzle: PUZZLE, limit: 10 }, world);
        assert.deepEqual([puzzle.limit, puzzle.k, puzzle.opened, puzzle.said], [10, 0, 2, ""]);
    });

    test("a search only counted shows no step: nothing said, and no key or button moves through it", () => {
        const counted = room.update(at(), { type: "check", check: "off" }, world);
        const deeper = room.update(counted, { type: "limit", limit: DRAWN.off + 1 }, world);
        assert.deepEqual([deeper.limit, deeper.said, room.drawn(deeper, world)], [DRAWN.off + 1, null, false]);
        for (const type of ["next", "previous", "first", "last", "goal", "play", "tick", "next_pass"]) {
            assert.equal(room.update(deeper, { type }, world), deeper, type);
        }
        assert.deepEqual([room.update(deeper, { type: "guess", guess: "go" }, world)], [deeper]);
    });
});

describe("deepening", () => {
    const passes = ownPasses();
    const deepened = () => room.update(at({ limit: 13, check: "branch" }), { type: "deepen", on: true }, world);
    const inPass = (pass, k) => ({ ...deepened(), pass, limit: passes[pass].limit, k });

    test("the tests' deepening: twelve passes, to limit 11, the first that prints", () => {
        assert.deepEqual([passes.length, passes[passes.length - 1].limit, passes[passes.length - 1].prints], [12, 11, true]);
        assert.deepEqual(plain(world.passes().map((pass) => [pass.limit, pass.calls, pass.total])),
            passes.map((pass) => [pass.limit, pass.calls, pass.total]));
    });

    test("turned on, its first pass at limit 0 with the program's check, said with the pass's calls and what it returns", () => {
        const first = deepened();
        assert.deepEqual([first.deepening, first.pass, first.limit, first.check, first.k], [true, 0, 0, "branch", 0]);
        const calls = passes[0].calls;
        assert.equal(first.said, `Pass 1: limit 0, ${calls} ${calls === 1 ? "call" : "calls"}; ${passes[0].total} calls in all the ` +
            `passes so far; it prints nothing, and the limit cut ${passes[0].cuts} calls: the search returns cutoff, so deepening goes ` +
            `on to limit 1. ${sentence(0, 0)}`);
        const last = inPass(passes.length - 1, 0);
        assert.match(room.pass_words(last, world), new RegExp(`^Pass 12: limit 11, ${passes[11].calls} calls; ${passes[11].total} ` +
            "calls in all the passes so far; this pass prints the first solutions, of exactly 11 crossings, so deepening stops here\\.$"));
    });

    test("past a pass's end the next pass begins, before its start the last pass ends; not past the first or the last", () => {
        const on = room.update(inPass(2, lastOf(2)), { type: "next" }, world);
        assert.deepEqual([on.pass, on.limit, on.k, on.opened > inPass(2, 0).opened], [3, 3, 0, true]);
        assert.ok(on.said.startsWith("Pass 4: limit 3, ") && on.said.endsWith(sentence(3, 0)), on.said);
        const back = room.update(inPass(3, 0), { type: "previous" }, world);
        assert.deepEqual([back.pass, back.limit, back.k], [2, 2, lastOf(2)]);
        assert.ok(back.said.endsWith(sentence(2, lastOf(2))), back.said);
        assert.deepEqual([room.update(inPass(0, 0), { type: "previous" }, world).pass, room.update(inPass(0, 0), { type: "previous" }, world).k],
            [0, 0]);
        const end = room.update(inPass(11, lastOf(11)), { type: "next" }, world);
        assert.deepEqual([end.pass, end.k], [11, lastOf(11)]);
    });

    test("Next pass and PageUp go a pass on and back, at its first step; beyond the passes, or not deepening, they do nothing", () => {
        const on = room.update(inPass(4, 7), { type: "next_pass" }, world);
        assert.deepEqual([on.pass, on.limit, on.k], [5, 5, 0]);
        const back = room.update(inPass(4, 7), { type: "previous_pass" }, world);
        assert.deepEqual([back.pass, back.limit, back.k], [3, 3, 0]);
        for (const [state, type] of [[inPass(11, 3), "next_pass"], [inPass(0, 3), "previous_pass"], [at(), "next_pass"], [at(), "previous_pass"]]) {
            assert.equal(room.update(state, { type }, world), state, `${type} at pass ${state.pass}`);
        }
        const playing = room.update({ ...inPass(4, 7), playing: true }, { type: "next_pass" }, world);
        assert.equal(playing.playing, false);
    });

    test("turned off, the limit and check are the last pass shown; a link ends deepening", () => {
        const off = room.update(inPass(6, 9), { type: "deepen", on: false }, world);
        assert.deepEqual([off.deepening, off.limit, off.check, off.k], [false, 6, "branch", 0]);
        const linked = room.update(inPass(6, 9), { type: "link", check: "off", limit: 2 }, world);
        assert.deepEqual([linked.deepening, linked.limit, linked.check], [false, 2, "off"]);
    });
});

describe("predicting", () => {
    const loads = () => loadsAt(11);
    test("the room asks before each load the search tries, and only then", () => {
        const asked = walkOf(11).map((_, k) => k).filter((k) => room.asking(at({ predicting: true, k }), world));
        assert.deepEqual(asked, loads().map((k) => k - 1));
        assert.equal(room.asking(at({ k: loads()[0] - 1 }), world), false);
    });

    test("Next waits for the answer; an answer is judged by what the tests' walk did, tallied, and the step made", () => {
        const k = loads()[0] - 1;
        const waiting = at({ predicting: true, k, tally: { right: 2, asked: 5 } });
        assert.equal(room.update(waiting, { type: "next" }, world), waiting);
        const answer = answerOf(walkOf(11)[k + 1]);
        const wrong = room.GUESSES.find((guess) => guess !== answer);
        const hit = room.update(waiting, { type: "guess", guess: answer }, world);
        assert.deepEqual([hit.k, plain(hit.tally)], [k + 1, { right: 3, asked: 6 }]);
        assert.ok(hit.judged.startsWith("Right: ") && hit.said === hit.judged, hit.judged);
        const missed = room.update(waiting, { type: "guess", guess: wrong }, world);
        assert.deepEqual([missed.k, plain(missed.tally)], [k + 1, { right: 2, asked: 6 }]);
        assert.ok(missed.judged.startsWith("Not this time: you said "), missed.judged);
        // Every answer of the search, right by the walk's.
        let now = at({ predicting: true });
        for (const load of loads()) {
            now = room.update({ ...now, k: load - 1 }, { type: "guess", guess: answerOf(walkOf(11)[load]) }, world);
        }
        assert.deepEqual(plain(now.tally), { right: loads().length, asked: loads().length });
    });

    test("no answer where no load comes next; a verdict stays as the pupil steps on, and goes with a search opened", () => {
        const idle = at({ predicting: true, k: 0 });
        assert.equal(walkOf(11)[1].kind, "load");
        const call = walkOf(11).findIndex((step, k) => k > 0 && walkOf(11)[k + 1].kind !== "load");
        const none = at({ predicting: true, k: call });
        assert.equal(room.update(none, { type: "guess", guess: "go" }, world), none);
        const judged = room.update(idle, { type: "guess", guess: "go" }, world);
        const stepped = room.update(judged, { type: "previous" }, world);
        assert.equal(stepped.judged, judged.judged);
        assert.equal(room.update(stepped, { type: "limit", limit: 10 }, world).judged, "");
    });

    test("predicting stops play, and play does not start while predicting", () => {
        const stopped = room.update(at({ playing: true }), { type: "predict", on: true }, world);
        assert.deepEqual([stopped.predicting, stopped.playing, stopped.said], [true, false, ""]);
        const asked = at({ predicting: true });
        assert.equal(room.update(asked, { type: "play" }, world), asked);
    });
});

describe("play", () => {
    test("says it plays, steps a tick at a time in silence, and stops at the first goal, saying it", () => {
        const playing = room.update(at(), { type: "play" }, world);
        assert.deepEqual([playing.playing, playing.said], [true, "Playing."]);
        const ticked = room.update(playing, { type: "tick" }, world);
        assert.deepEqual([ticked.k, ticked.playing, ticked.said], [1, true, ""]);
        const goal = goalsOf(11)[0];
        const stopped = room.update({ ...playing, k: goal - 1 }, { type: "tick" }, world);
        assert.deepEqual([stopped.k, stopped.playing, stopped.said], [goal, false, sentence(11, goal)]);
        // Played on from the goal, it goes on to the next.
        const again = room.update(stopped, { type: "play" }, world);
        assert.deepEqual([room.update(again, { type: "tick" }, world).k, room.update(again, { type: "tick" }, world).playing],
            [goal + 1, true]);
    });

    test("stops at the end of a search with no goal; at the end it does not start; pressed again, it stops and says the step", () => {
        const last = lastOf(3);
        const ended = room.update(at({ limit: 3, playing: true, k: last - 1 }), { type: "tick" }, world);
        assert.deepEqual([ended.k, ended.playing, ended.said], [last, false, sentence(3, last)]);
        const over = at({ limit: 3, k: last });
        assert.equal(room.update(over, { type: "play" }, world), over);
        const paused = room.update(at({ playing: true, k: 4 }), { type: "play" }, world);
        assert.deepEqual([paused.playing, paused.k, paused.said], [false, 4, sentence(11, 4)]);
        const still = at({ k: 4 });
        assert.equal(room.update(still, { type: "tick" }, world), still);
        assert.equal(room.update(at({ playing: true, k: 4 }), { type: "next" }, world).playing, false);
    });

    test("a new wait for the next tick begins as play starts or steps, or a pace is chosen as it plays; not otherwise", () => {
        const playing = room.update(at({ pace: 1000 }), { type: "play" }, world);
        const ticked = room.update(playing, { type: "tick" }, world);
        const paced = room.update(ticked, { type: "pace", pace: 250 }, world);
        assert.deepEqual([room.waits(at(), playing), room.waits(playing, ticked), room.waits(ticked, paced)], [true, true, true]);
        assert.deepEqual([paced.playing, paced.pace, paced.k, paced.said], [true, 250, 1, null]);
        const folded = room.update(paced, { type: "fold", on: true }, world);
        const followed = room.update(paced, { type: "follow", on: true }, world);
        assert.deepEqual([room.waits(paced, folded), room.waits(paced, followed), folded.playing, folded.said], [false, false, true, null]);
        const still = room.update(at(), { type: "pace", pace: 250 }, world);
        assert.deepEqual([room.waits(at(), still), still.pace], [false, 250]);
        const paused = room.update(paced, { type: "pause" }, world);
        assert.deepEqual([paused.playing, paused.k, paused.said, room.waits(paced, paused)], [false, 1, null, false]);
    });
});

describe("what the panels are given", () => {
    const drawn = (state) => panels.stepping(room.stepping_view(state, world));
    test("the position, counted from 1 to the walk's steps; Next solution and Next pass enabled where they act, saying why where not", () => {
        const view = room.stepping_view(at({ k: 6 }), world);
        assert.equal(view.position, `Step 7 of ${lastOf(11) + 1}`);
        assert.deepEqual(plain(view.goal), { enabled: true, why: null });
        assert.deepEqual(plain(room.stepping_view(at({ k: goalsOf(11).at(-1) }), world).goal), { enabled: false, why: "none after this step" });
        assert.deepEqual(plain(room.stepping_view(at({ limit: 3 }), world).goal), { enabled: false, why: "this limit prints none" });
        assert.equal(view.next_pass.hidden, true);
        const deepening = room.update(at(), { type: "deepen", on: true }, world);
        assert.deepEqual(plain(room.stepping_view(deepening, world).goal), { enabled: false, why: "this pass prints none" });
        assert.deepEqual(plain(room.stepping_view(deepening, world).next_pass), { enabled: true, why: null, hidden: false });
        assert.deepEqual(plain(room.stepping_view({ ...deepening, pass: 11, limit: 11 }, world).next_pass),
            { enabled: false, why: "this is the last pass", hidden: false });
    });

    test("drawn by the shared stepping panel: a pass's end goes on to the next pass, its start back; Next waits for a prediction", () => {
        const deepening = room.update(at(), { type: "deepen", on: true }, world);
        const end = drawn({ ...deepening, pass: 2, limit: 2, k: lastOf(2) });
        assert.deepEqual([end.next.enabled, end.last.enabled, end.last.why], [true, false, "already at the end"]);
        const start = drawn({ ...deepening, pass: 2, limit: 2, k: 0 });
        assert.deepEqual([start.previous.enabled, start.first.enabled], [true, false]);
        const over = drawn({ ...deepening, pass: 11, limit: 11, k: lastOf(11) });
        assert.deepEqual([over.next.enabled, over.next.why, over.play.why], [false, "already at the end", "already at the end"]);
        const asking = drawn(at({ predicting: true, k: loadsAt(11)[0] - 1 }));
        assert.deepEqual([asking.next.enabled, asking.next.why, asking.play.why], [false, "predict the next load first", "not while predicting"]);
    });

    test("the predicting box: the question names the next load and where it is tried; the six answers; the search over at its end", () => {
        const k = loadsAt(11)[0] - 1;
        const load = walkOf(11)[k + 1].item.load;
        const box = panels.predicting(room.predicting_view(at({ predicting: true, k }), world));
        assert.equal(box.question, `What will the search do with ${load.m}M ${load.c}C, the next load it tries from the start?`);
        assert.deepEqual(plain(box.choices.map((choice) => [choice.value, choice.enabled])),
            ["go", "absent", "repeat", "unsafe", "cut", "goal"].map((guess) => [guess, true]));
        const deeper = loadsAt(11).find((j) => walkOf(11)[j].item.level > 2) - 1;
        const crossing = walkOf(11)[deeper + 1].item.level - 2;
        assert.match(panels.predicting(room.predicting_view(at({ predicting: true, k: deeper }), world)).question,
            new RegExp(`the next load it tries after crossing ${crossing}\\?$`));
        const idle = panels.predicting(room.predicting_view(at({ predicting: true, k: lastOf(11), tally: { right: 1, asked: 4 } }), world));
        assert.deepEqual([idle.question, idle.choices.every((choice) => !choice.enabled && choice.why === "no load to predict here"), idle.tally],
            ["No load to predict here: step on to the next one.", true, "This search is over. Your predictions in this search: 1 right out of 4."]);
        assert.equal(panels.predicting(room.predicting_view(at(), world)).hidden, true);
    });
});

describe("the path", () => {
    // The tests' own stack after step k of a walk: the open calls, each with
    // the loads it has tried; and the frontier as the textbook counts it,
    // the loads its ACTIONS offers (a state reached, a repeat or one seen
    // before, not one absent or unsafe) that the open calls have still to try.
    const ownStack = (limit, k) => {
        // The dumped items, in the order the walk first meets them, which is the dump's.
        const items = [...new Set(walkOf(limit).map((step) => step.item))];
        const children = new Map(items.map((item) => [item, []]));
        const open = [];
        for (const item of items) {
            while (open.length > 0 && open[open.length - 1].level >= item.level) {
                open.pop();
            }
            if (open.length > 0) {
                children.get(open[open.length - 1]).push(item);
            }
            if (item.kind !== "refused") {
                open.push(item);
            }
        }
        const calls = [];
        walkOf(limit).slice(0, k + 1).forEach((step) => {
            if (step.kind === "call") {
                calls.push({ item: step.item, tried: 0 });
            } else if (step.kind === "load") {
                calls[calls.length - 1].tried += 1;
            } else if (step.kind === "back") {
                calls.pop();
            }
        });
        const left = calls.map((call) => children.get(call.item).slice(call.tried)
            .filter((child) => child.kind !== "refused" || ["repeat", "seen"].includes(child.verdict.reason)).length);
        return { depth: calls.length, frontier: left.reduce((sum, n) => sum + n, 0), trying: left.filter((n) => n > 0).length };
    };

    test("after each step, a frame for each call the walk holds open, the one a call pushes marked; what the step did, and the frontier counted", () => {
        for (const limit of [3, 11]) {
            walkOf(limit).forEach((step, k) => {
                const view = room.stack_view(at({ limit, k }), world);
                const own = ownStack(limit, k);
                const where = `limit ${limit}, step ${k + 1}`;
                assert.equal(view.frames.length, own.depth, where);
                assert.deepEqual(plain(view.frames.map((frame) => frame.pushed)), plain(view.frames.map((_, d) => step.kind === "call" && d === own.depth - 1)),
                    where);
                assert.equal(view.change, step.kind === "call" ? `The call at depth ${own.depth - 1} pushes a frame.`
                    : step.kind === "back" ? `The call at depth ${own.depth} returns: its frame is popped${own.depth === 0
                        ? ", and the stack is empty: the search is over." : "."}` : "", where);
                assert.ok(own.frontier === 0 ? view.frontier.startsWith("The frontier is empty")
                    : view.frontier.startsWith(`The frontier: ${own.frontier} ${own.frontier === 1 ? "load" : "loads"} still to try`) &&
                        view.frontier.endsWith(`in ${own.trying} of the ${own.depth === 1 ? "1 open call" : `${own.depth} open calls`}.`),
                `${where}: ${view.frontier}`);
            });
        }
    });

    test("a frame shown in counts and read in words: its depth, banks and boat, and its loads tried and to try", () => {
        const k = walkOf(11).findIndex((step, j) => j > 3 && step.kind === "load" && walkOf(11)[j - 1].kind === "load");
        const [first] = room.stack_view(at({ k }), world).frames;
        assert.match(first.shown, /^Depth 0: 3M 3C left, 0M 0C right, boat left; trying \dM \dC; tried (\dM \dC(, )?)+; still to try /);
        assert.match(first.read, /^Depth 0: 3 missionaries, 3 cannibals left; nobody right; boat left; trying /);
        const cut = walkOf(3).findIndex((step) => step.kind === "cut");
        assert.match(room.stack_view(at({ limit: 3, k: cut }), world).frames.at(-1).shown, /; cut by the limit: it tries no loads$/);
    });
});

describe("the tree as the textbook draws it", () => {
    // The tests' own tree after step k of a walk: a node for the start, each
    // state a load led to, and each load turned down as a repeat (a cycle)
    // or as seen before (dropped), from the step it is tried; a state's node
    // on the frontier until its call is made, then cut, a goal, across early,
    // or expanded, numbered by the order of the calls that expanded.
    const ownTree = (steps, k) => {
        const nodes = new Map();
        let expanded = 0;
        steps.slice(0, k + 1).forEach((step, j) => {
            const item = step.item;
            if (j === 0 || (step.kind === "load" && (item.kind === "state" || ["repeat", "seen"].includes(item.verdict.reason)))) {
                const status = item.kind === "refused" ? (item.verdict.reason === "repeat" ? "cycle" : "dropped") : "frontier";
                nodes.set(item, { status, order: "" });
            }
            if (step.kind === "call" && j < k) {
                const status = { cut: "cutoff", goal: "generated", early: "generated" }[item.outcome] || "expanded";
                expanded += status === "expanded" ? 1 : 0;
                nodes.set(item, { status, order: status === "expanded" ? expanded : "" });
            }
        });
        return [...nodes.values()];
    };
    const drawnAt = (check, limit, k) => room.tree_view(at({ check, limit, k }), world);

    test("at every step, the nodes made, each marked and numbered as the tests' own tree; the goal ringed, and one node the step's", () => {
        for (const [check, limit] of [["branch", 11], ["branch", 13], ["shared", 11], ["off", 3]]) {
            const steps = walkOf(limit, check);
            for (let k = 0; k < steps.length; ++k) {
                const { shown } = drawnAt(check, limit, k);
                assert.deepEqual(plain(shown[0].map((node) => ({ status: node.status, order: node.order }))), ownTree(steps, k),
                    `${check} ${limit}, step ${k + 1}`);
                assert.equal(shown[0].filter((node) => node.current).length, 1);
            }
            const { shown } = drawnAt(check, limit, steps.length - 1);
            const goals = steps.filter((step) => step.kind === "goal").length;
            assert.equal(shown[0].filter((node) => node.goal).length, goals, `${check} ${limit}: the goals ringed`);
        }
        const kinds = (check, limit) => new Set(drawnAt(check, limit, lastOf(limit, check)).shown[0].map((node) => node.status));
        assert.deepEqual([kinds("branch", 13).has("generated"), kinds("shared", 11).has("dropped"), kinds("branch", 3).has("cutoff"),
            kinds("branch", 11).has("cycle")], [true, true, true, true]);
    });

    test("laid out once for the whole search: a row a depth, leaves a column each in the order made, a parent over its children", () => {
        const { passes } = drawnAt("branch", 11, 0);
        const { places, to } = passes[0];
        const grown = world.search("branch", 11);
        const drawn = places.map((place, id) => (place ? id : -1)).filter((id) => id >= 0);
        const columns = drawn.filter((id) => !drawn.some((other) => grown.items[other].parent === id)).map((id) => places[id].x);
        assert.deepEqual(columns, columns.map((_, i) => i));
        assert.equal(to, columns.length - 1);
        for (const id of drawn) {
            assert.equal(places[id].y, grown.items[id].level - 1);
            const below = drawn.filter((other) => grown.items[other].parent === id).map((other) => places[other].x);
            if (below.length > 0) {
                assert.equal(places[id].x, (Math.min(...below) + Math.max(...below)) / 2);
            }
        }
        assert.equal(drawnAt("branch", 11, lastOf(11)).passes[0].places, places);
        // A load the step tries that makes no node rings the call trying it.
        const refused = walkOf(11).findIndex((step) => step.kind === "load" && ["absent", "unsafe"].includes(step.item.verdict?.reason));
        const { shown } = drawnAt("branch", 11, refused);
        assert.equal(shown[0].find((node) => node.current).number, grown.items[grown.steps[refused].item].parent);
    });
});

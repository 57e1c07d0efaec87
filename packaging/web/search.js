// The search's story: one search grown into its tree, a sentence a step,
// its stack, code line and costs. It knows nothing of the page.
"use strict";

const river_search = (() => {
  // The numbers from two on, in words, as far as a limit can fall short.
  const NUMBER_WORDS = ["two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven"];
  const people = river_scene.people;
  const pad2 = (n) => String(n).padStart(2, "0");
  const other = (side) => (side === "left" ? "right" : "left");

  // "3 missionaries, 1 cannibal", or "nobody", as the pictures' sentences say.
  const who = river_scene.who;

  // "One missionary and one cannibal": a load, in words, to begin a sentence.
  const load_words = (load) => {
    const words = river_scene.load_words(load);
    return words.charAt(0).toUpperCase() + words.slice(1);
  };

  const crossings = (n) => people(n, "crossing", "crossings");
  // The program's five loads, in the order every call of its search tries them.
  const LOADS = river_trace_reader.LOADS.map(([m, c]) => ({ m, c }));
  const state_key = (state) => `${state.left.m} ${state.left.c} ${state.boat}`;
  const crossing_name = (k) => (k === 0 ? "the start" : `the state after crossing ${k}`);

  // The state a load makes from `state`, rowing from the bank the boat lies at.
  const moved = (state, load) => {
    const sign = state.boat === "left" ? 1 : -1;
    return {
      left: { m: state.left.m - sign * load.m, c: state.left.c - sign * load.c },
      right: { m: state.right.m + sign * load.m, c: state.right.c + sign * load.c },
      boat: other(state.boat),
    };
  };

  const new_item = (items, fields) => {
    const item = { id: items.length, parent: -1, level: 1, posinset: 1, setsize: 1, kind: "start", load: null,
      state: null, verdict: null, repeats: null, outcome: null, diagram: null, created: 0, ...fields };
    items.push(item);
    return item;
  };

  // A load's child of the current call: the state it leads to if admitted,
  // else a leaf where nothing moved.
  const load_item = (items, branch, event, created) => {
    const parent = items[branch[branch.length - 1]];
    const admitted = event.verdict.reason === "admitted";
    const item = new_item(items, {
      parent: parent.id, level: parent.level + 1, kind: admitted ? "state" : "refused", load: event.load,
      state: admitted ? moved(parent.state, event.load) : parent.state, verdict: admitted ? null : event.verdict, created,
    });
    if (event.verdict.reason === "repeat") {
      item.repeats = branch[event.verdict.crossing];
    }
    return item;
  };

  // The open calls' frames, deepest last: item and loads tried.
  const next_frames = (frames, event, item) => {
    if (event.kind === "call") {
      return [...frames, { item: item.id, tried: 0 }];
    }
    if (event.kind === "load") {
      const top = frames[frames.length - 1];
      return [...frames.slice(0, -1), { item: top.item, tried: top.tried + 1 }];
    }
    return event.kind === "back" ? frames.slice(0, -1) : frames;
  };

  const branch_crossings = (items, branch) =>
    branch.slice(1).map((id) => ({ m: items[id].load.m, c: items[id].load.c, to: items[id].state.boat }));

  // One search as its tree, items in the order made, a step an event;
  // `loads` those its boat carries, in the order tried.
  const grow = (search, loads = LOADS) => {
    const first = search.events[0];
    const totals = { m: first.left.m + first.right.m, c: first.left.c + first.right.c };
    const items = [];
    const steps = [];
    // Each state's item on one shared list: the start and each admitted state.
    const first_of = new Map();
    let branch = [];
    let frames = [];
    let made = null;
    search.events.forEach((event, k) => {
      let item = null;
      if (event.kind === "call") {
        item = made || new_item(items, { state: { left: first.left, right: first.right, boat: "left" } });
        branch = [...branch, item.id];
        made = null;
        first_of.set(state_key(item.state), item.id);
      } else if (event.kind === "load") {
        item = load_item(items, branch, event, k);
        made = item.kind === "state" ? item : null;
        if (event.verdict.reason === "seen") {
          item.repeats = first_of.get(state_key(moved(item.state, item.load)));
        }
      } else {
        item = items[branch[branch.length - 1]];
        if (event.kind === "back") {
          // The first call's back ends the search; its branch stays the start.
          branch = branch.length > 1 ? branch.slice(0, -1) : branch;
        } else {
          item.outcome = event.kind;
          item.diagram = event.kind === "goal" ? event.diagram : null;
        }
      }
      frames = next_frames(frames, event, item);
      steps.push({ event, item: item.id, branch, frames, crossings: branch_crossings(items, branch) });
    });
    const children = items.map(() => 0);
    items.forEach((item) => {
      if (item.parent >= 0) {
        children[item.parent] += 1;
        item.posinset = children[item.parent];
      }
    });
    items.forEach((item) => {
      item.setsize = item.parent >= 0 ? children[item.parent] : 1;
    });
    return { limit: search.limit, check: search.check, totals, loads, items, steps };
  };

  // The loads that made item `id`, from the start: "two cannibals across,
  // then one cannibal back".
  const branch_words = (items, id) => {
    const loads = [];
    for (let item = items[id]; item.parent >= 0; item = items[item.parent]) {
      loads.unshift(`${river_scene.load_words(item.load)} ${item.state.boat === "right" ? "across" : "back"}`);
    }
    return loads.join(", then ");
  };

  const load_sentence = (items, item) => {
    const said = load_words(item.load);
    const verdict = item.verdict;
    if (item.kind === "state") {
      return `${said} ${item.load.m + item.load.c === 1 ? "rows" : "row"} to the ${item.state.boat} bank: ` +
        "no rule is broken, so the search goes on from there.";
    }
    if (verdict.reason === "absent") {
      return `${said} cannot board: the ${item.state.boat} bank, where the boat lies, has not got them.`;
    }
    const way = item.state.boat === "left" ? "across" : "back";
    if (verdict.reason === "repeat") {
      return `${said} rowing ${way} would repeat ${crossing_name(verdict.crossing)}, so the search does not go there.`;
    }
    if (verdict.reason === "seen") {
      const first = items[item.repeats];
      const reached = first.parent < 0 ? "it is the start, where the search began"
        : `the branch that rowed ${branch_words(items, first.id)} reached it first`;
      return `${said} rowing ${way} would reach a state the shared list already holds: ${reached}, ` +
        "so the search does not go there.";
    }
    const bank = verdict.bank;
    return `${said} rowing ${way} would leave ${people(bank.m, "missionary", "missionaries")} outnumbered by ` +
      `${people(bank.c, "cannibal", "cannibals")} on the ${verdict.side} bank, so the search does not go there.`;
  };

  // The sentence that says step k of a grown search.
  const sentence = (grown, k) => {
    const step = grown.steps[k];
    const event = step.event;
    const item = grown.items[step.item];
    const limit = grown.limit;
    const d = event.depth;
    switch (event.kind) {
      case "call":
        return d === 0 ? `The search starts with everyone on the left bank, at a limit of ${crossings(limit)}.`
          : `After crossing ${d} the search looks from here: ${who(item.state.left)} on the left bank, ` +
            `${who(item.state.right)} on the right bank, the boat on the ${item.state.boat}.`;
      case "load":
        return load_sentence(grown.items, item);
      case "cut":
        return `Crossing ${d} is past the limit of ${limit}: the limit cuts this branch here, ` +
          (item.state.left.m + item.state.left.c === 0 ? "so the search never sees that everyone is across."
            : "though it might still have led somewhere.");
      case "goal":
        return `Everyone is across after ${crossings(d)}, exactly the limit: ` + (grown.check === "branch"
          ? `the program prints this as diagram (${pad2(item.diagram)}).`
          : `with this check the program would print it as diagram (${pad2(item.diagram)}).`);
      case "early":
        return `Everyone is across after ${crossings(d)}, but this pass prints only solutions of exactly ${crossings(limit)}.`;
      default:
        return d === 0 ? `The search at limit ${limit} is over.`
          : `Back to ${crossing_name(d - 1)}: the search tries the next load from there.`;
    }
  };

  // The index of the first goal after step k, or -1.
  const next_goal = (grown, k) => grown.steps.findIndex((step, j) => j > k && step.event.kind === "goal");

  // The call stack after step k: a frame per open call, first first, its
  // depth, state and loads trying, tried and to try (none if it stops);
  // `pushed` and `popped` are depths.
  const stack = (grown, k) => {
    const step = grown.steps[k];
    const frames = step.frames.map((frame, depth) => {
      const item = grown.items[frame.item];
      // Only a call that stops has an outcome, and it stops with the step
      // after its own.
      const stops = item.outcome !== null && step.event.kind !== "call";
      return {
        depth,
        state: item.state,
        trying: frame.tried === 0 ? null : { ...grown.loads[frame.tried - 1] },
        tried: grown.loads.slice(0, Math.max(0, frame.tried - 1)).map((load) => ({ ...load })),
        to_try: stops ? [] : grown.loads.slice(frame.tried).map((load) => ({ ...load })),
        stopped: stops ? item.outcome : null,
      };
    });
    return {
      frames,
      pushed: step.event.kind === "call" ? step.event.depth : null,
      popped: step.event.kind === "back" ? step.event.depth : null,
    };
  };

  // The texts marking the code line that makes each kind of event.
  const CODE_MARKS = {
    call: ["Search_event::call("],
    cut: ["Search_event::cut("],
    goal: ["Search_event::goal("],
    early: ["Search_event::early_goal("],
    back: ["Search_event::back("],
    absent: ["Search_event::load(", "Verdict::absent()"],
    judged: ["Search_event::load(", "judge()"],
  };

  // The index, among the code's lines, of the line that makes `event`, or -1.
  const code_line = (lines, event) => {
    const mark = event.kind !== "load" ? event.kind : event.verdict.reason === "absent" ? "absent" : "judged";
    return lines.findIndex((line) => CODE_MARKS[mark].every((text) => line.includes(text)));
  };

  // What the search does with step k's load, as a pupil would predict it:
  // go, absent, repeat (or seen), unsafe, or on to a cut or a goal.
  const verdict_of = (grown, k) => {
    const event = grown.steps[k].event;
    if (event.kind !== "load") {
      return null;
    }
    const reason = event.verdict.reason;
    if (reason !== "admitted") {
      return reason === "seen" ? "repeat" : reason;
    }
    const after = grown.steps[k + 2].event.kind;
    return after === "cut" ? "cut" : after === "goal" || after === "early" ? "goal" : "go";
  };

  // Whether `guess` is right, and why: the step's sentence, and a stop's.
  const judge_prediction = (grown, k, guess) => {
    const answer = verdict_of(grown, k);
    const why = ["cut", "goal"].includes(answer) ? `${sentence(grown, k)} ${sentence(grown, k + 2)}` : sentence(grown, k);
    return { right: guess === answer, answer, why };
  };

  // Iterative deepening over limits 0 on, to the first pass that prints or
  // cuts nothing, each pass with its calls and the total so far.
  const deepen = (costs_list) => {
    const passes = [];
    let total = 0;
    for (const cost of costs_list) {
      total += cost.calls;
      passes.push({ limit: cost.limit, calls: cost.calls, total, printed_count: cost.printed_count });
      if (cost.printed_count > 0 || cost.cuts === 0) {
        break;
      }
    }
    return passes;
  };

  // That no limit brings everyone across, when a limit cuts nothing and
  // none prints or arrives early; or null.
  const unsolvable = (costs_list) => {
    const none = costs_list.every((cost) => cost.printed_count === 0 && cost.early === 0);
    const proof = costs_list.find((cost) => cost.cuts === 0);
    return none && proof ? `No limit can bring everyone across: at limit ${proof.limit} the search ended every ` +
      "branch before the limit without a goal." : null;
  };

  const distinct = (depths) => [...new Set(depths)].sort((a, b) => a - b);

  // What one search of the trace did, counted from its events.
  const costs = (search) => {
    const events = search.events;
    const calls_per_depth = [];
    for (const event of events.filter((e) => e.kind === "call")) {
      calls_per_depth[event.depth] = (calls_per_depth[event.depth] || 0) + 1;
    }
    const verdicts = events.filter((e) => e.kind === "load").map((e) => e.verdict);
    const count = (test) => verdicts.filter(test).length;
    const unsafe_left = count((v) => v.reason === "unsafe" && v.side === "left");
    const unsafe_right = count((v) => v.reason === "unsafe" && v.side === "right");
    const goals = events.filter((e) => e.kind === "goal");
    return {
      limit: search.limit,
      calls: calls_per_depth.reduce((sum, n) => sum + n, 0),
      calls_per_depth: Array.from(calls_per_depth, (n) => n || 0),
      loads: verdicts.length,
      judged: count((v) => v.reason !== "absent"),
      refused: { absent: count((v) => v.reason === "absent"), repeat: count((v) => v.reason === "repeat"),
        seen: count((v) => v.reason === "seen"),
        unsafe: unsafe_left + unsafe_right, unsafe_left, unsafe_right },
      admitted: count((v) => v.reason === "admitted"),
      cuts: events.filter((e) => e.kind === "cut").length,
      early: events.filter((e) => e.kind === "early").length,
      printed: goals.map((e) => e.diagram),
      printed_count: goals.length,
      goal_depths: distinct(goals.map((e) => e.depth)),
      early_depths: distinct(events.filter((e) => e.kind === "early").map((e) => e.depth)),
    };
  };

  // The same from a tally, which numbers no diagram and places no early goal.
  const costs_from_tally = (tally) => {
    const v = tally.verdicts;
    const loads = v.absent + v.repeat + v.seen + v.unsafe_left + v.unsafe_right + v.admitted;
    return {
      limit: tally.limit,
      check: tally.check,
      calls: tally.calls.reduce((sum, n) => sum + n, 0),
      calls_per_depth: [...tally.calls],
      loads,
      judged: loads - v.absent,
      refused: { absent: v.absent, repeat: v.repeat, seen: v.seen, unsafe: v.unsafe_left + v.unsafe_right,
        unsafe_left: v.unsafe_left, unsafe_right: v.unsafe_right },
      admitted: v.admitted,
      cuts: tally.cuts,
      early: tally.early,
      printed: [],
      printed_count: tally.printed.length,
      printed_loads: tally.printed.map((loads_of_goal) => loads_of_goal.map((load) => ({ ...load }))),
      goal_depths: tally.printed.length > 0 ? [tally.limit] : [],
      early_depths: [],
    };
  };

  const crossings_count = (n) => (n === 1 ? "one crossing" : `${NUMBER_WORDS[n - 2] || n} crossings`);
  const and_list = (depths) => depths.length < 2 ? String(depths[0])
    : `${depths.slice(0, -1).join(", ")} and ${depths[depths.length - 1]}`;

  // What one limit shows, said from its figures and the others'.
  const limit_sentence = (cost, list) => {
    const same = list.every((other_cost) => other_cost.calls === cost.calls);
    const opening = `Limit ${cost.limit} makes ${same ? "the same " : ""}${cost.calls} calls and`;
    const printed_counts = list.map((c) => c.printed_count);
    if (cost.printed_count > 0) {
      const n = cost.printed_count;
      return `${opening} finds everyone across at exactly ${cost.limit} crossings and prints ` +
        `${n === 1 ? "the one solution" : `the ${n} solutions`}.`;
    }
    if (cost.early > 0) {
      const branches = cost.early === 1 ? "branch" : "branches";
      const on_same = printed_counts.includes(cost.early) ? "the same " : "";
      const where = `on ${on_same}${cost.early} ${branches}`;
      // A tally does not say where its early goals were.
      return cost.early_depths.length === 0 ? `${opening} reaches the goal early ${where} and prints nothing.`
        : `${opening} reaches the goal early, at ${and_list(cost.early_depths)} crossings, ${where}, and prints nothing.`;
    }
    if (cost.cuts > 0) {
      const shortest = Math.min(...list.flatMap((c) => [...c.goal_depths, ...c.early_depths]));
      const short = Number.isFinite(shortest) && shortest > cost.limit
        ? `stops ${crossings_count(shortest - cost.limit)} short` : "stops at the limit";
      const cut = cost.cuts === 1 ? `the 1 call at depth ${cost.limit + 1} is cut`
        : `the ${cost.cuts} calls at depth ${cost.limit + 1} are cut`;
      return `${opening} ${short}: ${cut}, so it prints nothing.`;
    }
    return `${opening} never finds everyone across, so it prints nothing.`;
  };

  // The across table's notes: arrivals only after odd crossings, and the
  // limit from which every search makes the same calls.
  const across_notes = (costs_list) => {
    const notes = [];
    const arrivals = distinct(costs_list.flatMap((c) => [...c.goal_depths, ...c.early_depths]));
    if (arrivals.length > 0 && arrivals.every((d) => d % 2 === 1)) {
      notes.push("Every crossing takes the boat to the other bank, and everyone can be across only with the boat " +
        `on the right bank, so everyone arrives after an odd number of crossings (here ${and_list(arrivals)}): ` +
        "no even limit prints anything.");
    }
    let from = costs_list.length - 1;
    const alike = (a, b) => a.calls === b.calls && a.cuts === 0 && b.cuts === 0;
    while (from > 0 && alike(costs_list[from - 1], costs_list[from])) {
      from -= 1;
    }
    // A run of alike limits cuts none, by what makes them alike.
    const same = costs_list[from];
    if (from < costs_list.length - 1) {
      const deepest = same.calls_per_depth.length - 1;
      notes.push(`Every limit from ${same.limit} makes the same ${same.calls} calls and cuts none: by crossing ` +
        `${deepest} every branch has ended, at the goal, at a state from which every load is refused, or refused ` +
        "itself, so a higher limit has nothing more to search.");
    }
    return notes;
  };

  // Whether two goals of the same length were reached by the same loads.
  const same_loads = (a, b) => a.every((load, i) => load.m === b[i].m && load.c === b[i].c);

  // Whether `loads` are one of `shortest` with one load rowed there and
  // straight back somewhere along it.
  const one_detour = (loads, shortest) => loads.some((load, i) => i + 1 < loads.length &&
    same_loads([load], [loads[i + 1]]) && shortest.some((solution) => same_loads(solution, [...loads.slice(0, i), ...loads.slice(i + 2)])));

  // The what-if notes, from each check's tallies: what no check prints that
  // the program does not, and why one shared list prints fewer.
  const what_if_notes = (branch, off, shared) => {
    const notes = [];
    const printing = branch.find((cost) => cost.printed_count > 0);
    if (printing === undefined) {
      return notes;
    }
    const shortest = printing.printed_loads;
    off.forEach((cost, i) => {
      if (cost.limit === printing.limit + 2 && cost.printed_count > 0 && branch[i].printed_count === 0 &&
          cost.printed_loads.every((loads) => one_detour(loads, shortest))) {
        notes.push(`With no repeat check, limit ${cost.limit} prints ${cost.printed_count} diagrams where the program ` +
          `prints none: each is one of the ${shortest.length} solutions of ${printing.limit} crossings with one load ` +
          "rowed there and straight back, a repeat that the program's check turns down.");
      }
    });
    const one_list = shared.find((cost) => cost.limit === printing.limit);
    if (one_list !== undefined && one_list.printed_count < printing.printed_count) {
      // The first limit to print prints the program's first diagrams.
      const named = (loads_list) => loads_list.map((loads) =>
        `(${pad2(1 + shortest.findIndex((solution) => same_loads(solution, loads)))})`);
      const kept = named(one_list.printed_loads);
      const lost = named(shortest.filter((solution) => !one_list.printed_loads.some((loads) => same_loads(loads, solution))));
      const keeps = kept.length === 0 ? "none"
        : `${kept.length === 1 ? "only diagram" : "only diagrams"} ${and_list(kept)}`;
      notes.push(`With one list of visited states shared by every branch, limit ${printing.limit} makes ` +
        `${one_list.calls} calls and prints ${keeps} of the program's ${printing.printed_count}, losing ${and_list(lost)}: ` +
        "the solutions pass through states in common, and the list lets only the first branch to reach a state go on " +
        "from it, so the others are turned down as seen before.");
    }
    return notes;
  };

  // The limits of the sweep side by side, each with what it shows.
  const across = (costs_list) => costs_list.map((cost) => ({
    limit: cost.limit,
    calls_per_depth: [...cost.calls_per_depth],
    printed: [...cost.printed],
    sentence: limit_sentence(cost, costs_list),
  }));

  return { LOADS, grow, sentence, costs, costs_from_tally, across, next_goal, stack, code_line, verdict_of,
    judge_prediction, deepen, unsolvable, across_notes, what_if_notes };
})();

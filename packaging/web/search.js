// The search's story: one search of the trace the trace reader read, grown
// into the tree the search walks, step by step as it made it, with a sentence
// for each step, and what each limit of the sweep cost. It knows nothing of
// the page: the view draws what it returns.
"use strict";

const river_search = (() => {
  const NUMBER_WORDS = ["no", "one", "two", "three", "four", "five"];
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

  const branch_crossings = (items, branch) =>
    branch.slice(1).map((id) => ({ m: items[id].load.m, c: items[id].load.c, to: items[id].state.boat }));

  // One search as the tree it walks, items in the order the search makes
  // them, and a step for each of its events.
  const grow = (search) => {
    const first = search.events[0];
    const totals = { m: first.left.m + first.right.m, c: first.left.c + first.right.c };
    const items = [];
    const steps = [];
    let branch = [];
    let made = null;
    search.events.forEach((event, k) => {
      let item = null;
      if (event.kind === "call") {
        item = made || new_item(items, { state: { left: first.left, right: first.right, boat: "left" } });
        branch = [...branch, item.id];
        made = null;
      } else if (event.kind === "load") {
        item = load_item(items, branch, event, k);
        made = item.kind === "state" ? item : null;
      } else {
        item = items[branch[branch.length - 1]];
        if (event.kind === "back") {
          // The first call's back ends the search; its branch stays the start
          // alone, so that the end has a state to show.
          branch = branch.length > 1 ? branch.slice(0, -1) : branch;
        } else {
          item.outcome = event.kind;
          item.diagram = event.kind === "goal" ? event.diagram : null;
        }
      }
      steps.push({ event, item: item.id, branch, crossings: branch_crossings(items, branch) });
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
    return { limit: search.limit, totals, items, steps };
  };

  const load_sentence = (item) => {
    const said = load_words(item.load);
    const verdict = item.verdict;
    if (item.kind === "state") {
      return `${said} ${item.load.m + item.load.c === 1 ? "rows" : "row"} to the ${item.state.boat} bank: ` +
        "no rule is broken, so the search goes on from there.";
    }
    if (verdict.reason === "absent") {
      return `${said} cannot board: the ${item.state.boat} bank, where the boat lies, has not got them.`;
    }
    if (verdict.reason === "repeat") {
      const way = item.state.boat === "left" ? "across" : "back";
      return `${said} rowing ${way} would repeat ${crossing_name(verdict.crossing)}, so the search does not go there.`;
    }
    const bank = verdict.bank;
    return `On the ${verdict.side} bank, ${people(bank.m, "missionary", "missionaries")} would be outnumbered by ` +
      `${people(bank.c, "cannibal", "cannibals")}.`;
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
        return load_sentence(item);
      case "cut":
        return `Crossing ${d} is past the limit of ${limit}: the limit stops the search before it looks further.`;
      case "goal":
        return `Everyone is across after ${crossings(d)}, exactly the limit: the program prints this as diagram (${pad2(item.diagram)}).`;
      case "early":
        return `Everyone is across after ${crossings(d)}, but this pass prints only solutions of exactly ${crossings(limit)}.`;
      default:
        return d === 0 ? `The search at limit ${limit} is over.`
          : `Back to ${crossing_name(d - 1)}: the search tries the next load from there.`;
    }
  };

  // The index of the first goal after step k, or -1.
  const next_goal = (grown, k) => grown.steps.findIndex((step, j) => j > k && step.event.kind === "goal");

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
      refused: { absent: count((v) => v.reason === "absent"), repeat: count((v) => v.reason === "repeat"), seen: 0,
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

  // The same figures from one limit's tally. A tally does not number its
  // diagrams, so `printed` is empty and `printed_count` says how many; nor
  // does it say where the early goals were.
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

  const crossings_count = (n) => (n === 1 ? "one crossing" : `${NUMBER_WORDS[n] || n} crossings`);
  const and_list = (depths) => depths.length < 2 ? String(depths[0])
    : `${depths.slice(0, -1).join(", ")} and ${depths[depths.length - 1]}`;

  // What one limit shows, said from its figures and those of the others:
  // where everyone got across, and whether this limit printed it.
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

  // The limits of the sweep side by side, each with what it shows.
  const across = (costs_list) => costs_list.map((cost) => ({
    limit: cost.limit,
    calls_per_depth: [...cost.calls_per_depth],
    printed: [...cost.printed],
    sentence: limit_sentence(cost, costs_list),
  }));

  return { grow, sentence, costs, costs_from_tally, across, next_goal };
})();

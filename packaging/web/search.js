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
    // Each state's item on one shared list: the start and each admitted state;
    // and those items in the order they went on it, each as its load was
    // admitted, the start as the search began.
    const first_of = new Map();
    const listed = [];
    let branch = [];
    let frames = [];
    let made = null;
    search.events.forEach((event, k) => {
      let item = null;
      if (event.kind === "call") {
        if (made === null) {
          item = new_item(items, { state: { left: first.left, right: first.right, boat: "left" } });
          listed.push(item.id);
        } else {
          item = made;
        }
        branch = [...branch, item.id];
        made = null;
        first_of.set(state_key(item.state), item.id);
      } else if (event.kind === "load") {
        item = load_item(items, branch, event, k);
        made = item.kind === "state" ? item : null;
        if (made !== null) {
          listed.push(item.id);
        }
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
      steps.push({ event, item: item.id, branch, frames, crossings: branch_crossings(items, branch), listed: listed.length });
    });
    // Each item's children, in the order tried.
    const children = items.map(() => []);
    items.forEach((item) => {
      if (item.parent >= 0) {
        children[item.parent].push(item.id);
        item.posinset = children[item.parent].length;
      }
    });
    items.forEach((item) => {
      item.setsize = item.parent >= 0 ? children[item.parent].length : 1;
    });
    return { limit: search.limit, check: search.check, totals, loads, items, steps, listed, children };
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

  // A load the textbook's ACTIONS(s) offers: on the bank, leaving both banks
  // safe; the search still judges it a repeat, or seen before.
  const is_action = (item) => item.kind === "state" || item.verdict.reason === "repeat" || item.verdict.reason === "seen";

  // The call stack after step k: a frame per open call, first first, its
  // depth, state and loads trying, tried and to try (none if it stops);
  // `pushed` and `popped` are depths; `frontier` the actions the open calls
  // have left, `trying` how many calls have some.
  const stack = (grown, k) => {
    const step = grown.steps[k];
    // The frontier, as the textbook counts it: the actions the open calls
    // have still to try.
    let frontier = 0;
    let trying = 0;
    const frames = step.frames.map((frame, depth) => {
      const item = grown.items[frame.item];
      // Only a call that stops has an outcome, and it stops with the step
      // after its own.
      const stops = item.outcome !== null && step.event.kind !== "call";
      // A call that stops at the limit or the goal tries no load.
      const actions = grown.children[frame.item].slice(frame.tried).filter((id) => is_action(grown.items[id])).length;
      frontier += actions;
      trying += actions > 0 ? 1 : 0;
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
      frontier,
      trying,
    };
  };

  // How deep the path grows and how large the frontier, over the whole
  // search: the most frames open at once, and the most actions left to try.
  const path_costs = (grown) => grown.steps.reduce((most, _, k) => {
    const { frames, frontier } = stack(grown, k);
    return { deepest: Math.max(most.deepest, frames.length), frontier: Math.max(most.frontier, frontier) };
  }, { deepest: 0, frontier: 0 });

  // What a step, a call and a load tried are, with this search's numbers:
  // the steps are its events, every call is counted, the cut ones too, and
  // every load tried, those not on the bank too.
  const counts_words = (cost) => {
    const steps = 2 * cost.calls + cost.loads + cost.cuts + cost.early + cost.printed_count;
    const stops = [[cost.cuts, "cut", "cuts"], [cost.printed_count, "goal", "goals"], [cost.early, "goal reached early", "goals reached early"]]
      .filter(([n]) => n > 0).map(([n, one, many]) => people(n, one, many));
    const cut = cost.cuts === 0 ? "none here" : `here ${people(cost.cuts, "call", "calls")} at depth ${cost.limit + 1}`;
    return `A step is one thing the search does: a call, a load tried, a cut, a goal reached or a return; here ` +
      `${and_list([people(cost.calls, "call", "calls"), people(cost.loads, "load", "loads"), ...stops, people(cost.calls, "return", "returns")])} ` +
      `make its ${steps} steps. The calls count those the limit cuts, ${cut}, and the loads tried ` +
      `count the ${cost.refused.absent} not on the bank, which are not among the moves the textbook's ACTIONS(s) offers ` +
      "(Russell and Norvig, 3rd and 4th editions): the textbook counts the nodes a search generates, which here are its calls.";
  };

  // The lines of the code that take part in each kind of step, known by the
  // text on them: the line that tells the listener of it; the tests that
  // decide it, in the search step; for a load, the lines of its judge that
  // give the verdict; and on a return, the lines that put the banks and the
  // path back as they were, in the call returned to.
  const TELLS = {
    call: ["Search_event::call("],
    cut: ["Search_event::cut("],
    goal: ["Search_event::goal("],
    early: ["Search_event::early_goal("],
    back: ["Search_event::back("],
    absent: ["Search_event::load(", "Verdict::absent()"],
    judged: ["Search_event::load(", "judge()"],
  };
  const ARRIVED = ["is_equal(left_bank, Member(0, 0))", "depth == limit"];
  const DECIDES = { call: [], back: [], cut: ["depth > limit"], goal: ARRIVED, early: ARRIVED, absent: ["!can_carry(from, load)"],
    judged: ["if (is_valid())"] };
  const IS_SAFE = "return bank.get_missionaries() == 0 ||";
  const JUDGES = {
    absent: ["bank.get_missionaries() >= load.get_missionaries()", "bank.get_cannibals() >= load.get_cannibals()"],
    repeat: ["is_equal(path.back(), path[i])", "Verdict::repeat("],
    seen: ["std::find(visited.begin()", "Verdict::seen()"],
    left: [IS_SAFE, "!is_safe(left_bank)", "Reason::unsafe_left"],
    right: [IS_SAFE, "!is_safe(right_bank)", "Reason::unsafe_right"],
    admitted: ["return Verdict::admitted();"],
  };
  const RESTORES = ["left_bank = l_bank;", "right_bank = r_bank;", "path.pop_back();"];

  // The lines holding each of `texts`, those found, in the code's order.
  const lines_with = (lines, texts) => texts.map((text) => lines.findIndex((line) => line.includes(text))).filter((i) => i >= 0)
    .sort((a, b) => a - b);

  // The lines that make `event`, as indices among the search step's lines
  // and the judge's: the one that tells it (-1 if none does), and those that
  // decide it, judge its load and restore the state.
  const code_marks = (step_lines, judge_lines, event) => {
    const verdict = event.kind === "load" ? event.verdict : null;
    const mark = verdict === null ? event.kind : verdict.reason === "absent" ? "absent" : "judged";
    const judged = verdict === null ? null : verdict.reason === "unsafe" ? verdict.side : verdict.reason;
    return {
      tells: step_lines.findIndex((line) => TELLS[mark].every((text) => line.includes(text))),
      decides: lines_with(step_lines, DECIDES[mark]),
      judges: judged === null ? [] : lines_with(judge_lines, JUDGES[judged]),
      restores: event.kind === "back" && event.depth > 0 ? lines_with(step_lines, RESTORES) : [],
    };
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
      passes.push({ limit: cost.limit, calls: cost.calls, total, printed_count: cost.printed_count, cuts: cost.cuts });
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
      "branch before the limit without a goal, and returned failure." : null;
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
      return `${opening} ${short}: ${cut}, so it prints nothing and returns cutoff.`;
    }
    return `${opening} never finds everyone across and cuts nothing, so it prints nothing and returns failure.`;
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
  // the program does not, and why one shared list prints fewer, `losses`
  // saying so for each solution of the first limit to print.
  const what_if_notes = (branch, off, shared, losses = null) => {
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
    if (one_list !== undefined && one_list.printed_count < printing.printed_count && losses !== null) {
      // The first limit to print prints the program's first diagrams.
      const names = shortest.map((_, i) => `(${pad2(i + 1)})`);
      const kept = names.filter((_, i) => losses[i].kept);
      const lost = names.filter((_, i) => !losses[i].kept);
      const keeps = kept.length === 0 ? "none"
        : `${kept.length === 1 ? "only diagram" : "only diagrams"} ${and_list(kept)}`;
      notes.push(`With one list of visited states shared by every branch, limit ${printing.limit} makes ` +
        `${one_list.calls} calls and prints ${keeps} of the program's ${printing.printed_count}, losing ${and_list(lost)}: ` +
        loss_words(losses, printing.limit, names));
    }
    return notes;
  };

  // What one shared list loses at a limit: for each solution the program's
  // check prints there (as its loads), whether the list's search kept it or,
  // if not, after how many crossings it was turned down, at a state the list
  // was given after how many, and whether by a call the limit then cut.
  const shared_losses = (shared, solutions) => solutions.map((loads) => {
    let at = shared.items[0];
    for (let d = 0; d < loads.length; ++d) {
      const child = shared.children[at.id].map((id) => shared.items[id]).find((item) => same_loads([item.load], [loads[d]]));
      if (child.kind !== "state") {
        const first = shared.items[child.repeats];
        return { kept: false, at: d + 1, first: first.level - 1, cut: first.outcome === "cut" };
      }
      at = child;
    }
    return { kept: true };
  });

  // Why the list turned down the solutions it lost, from `losses`, each
  // lost one named by `names` (its diagram), if given; at limit `limit`.
  const loss_words = (losses, limit, names = null) => {
    const lost = losses.map((loss, i) => ({ ...loss, name: names && names[i] })).filter((loss) => !loss.kept);
    // Diagrams already named as lost are not named again when all of them
    // come the same way.
    const they = (group) => (group.length < lost.length
      ? (names !== null ? and_list(group.map((loss) => loss.name)) : group.length === 1 ? "one" : `${group.length} of them`)
      : group.length === 1 ? "it" : names !== null ? "they" : group.length === 2 ? "both" : `all ${group.length}`);
    const come = (group) => `${they(group)} ${group.length === 1 ? "comes" : "come"}`;
    const after = (group, field) => {
      const counts = distinct(group.map((loss) => loss[field]));
      return `${and_list(counts)} ${counts.length === 1 && counts[0] === 1 ? "crossing" : "crossings"}`;
    };
    const said = [];
    const later = lost.filter((loss) => loss.first > loss.at);
    if (later.length > 0) {
      const cut = later.filter((loss) => loss.cut).length;
      const calls = (n) => (n === 1 ? "a call" : "calls");
      said.push(`${come(later)}, after ${after(later, "at")}, to a state the list was given by a branch that got there only ` +
        `after ${after(later, "first")}, with too few crossings left to finish within the limit` +
        (cut === 0 ? "" : cut === later.length ? `, by ${calls(cut)} past the limit, which the limit then cut`
          : ` (${cut} of them by ${calls(cut)} past the limit, which the limit then cut)`));
    }
    const goal = lost.filter((loss) => loss.first === loss.at && loss.at === limit);
    if (goal.length > 0) {
      said.push(`${come(goal)} to the goal itself, which a solution found before had put on the list`);
    }
    const sooner = lost.filter((loss) => loss.first <= loss.at && !goal.includes(loss));
    if (sooner.length > 0) {
      said.push(`${come(sooner)}, after ${after(sooner, "at")}, to a state the list was given by a branch that got there ` +
        `after ${after(sooner, "first")}, and whose own ways on the list then turned down`);
    }
    return `${said.join("; ")}. The list keeps a state once, however many crossings it took to get there, so another way ` +
      "to it is turned down as seen before.";
  };

  // What one shared list loses at the limit shown: `losses` for the
  // solutions the program's check prints there.
  const shared_note = (limit, losses) => {
    const n = losses.length;
    if (n === 0) {
      return `At limit ${limit} the program's check prints nothing, so one shared list has no solution to lose here.`;
    }
    const kept = losses.filter((loss) => loss.kept).length;
    const opening = `With one list of visited states shared by every branch, limit ${limit} prints ` +
      `${kept === 0 ? "none" : kept === n ? "all" : kept} of the ${people(n, "solution", "solutions")} that the program's check ` +
      "prints at this limit";
    if (kept === n) {
      return `${opening}.`;
    }
    const complete = kept === 0 ? " With the list, depth-limited search can miss every solution within its limit: it is not " +
      "complete." : "";
    return `${opening}: ${loss_words(losses, limit)}${complete}`;
  };

  // Calls in thousands, set apart by commas, as the page writes them.
  const thousands = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ",");
  const one_place = (x) => (Math.round(10 * x) / 10).toFixed(1);
  // The calls that follow a call that tries its loads: the admitted loads
  // of those calls, which neither stop at the limit nor at the goal.
  const expanded = (cost) => cost.calls - cost.cuts - cost.early - cost.printed_count;

  // What one depth-limited search measures, beside the textbook's figures:
  // `path` its deepest path and largest frontier (null unknown), `loads`
  // the loads each call tries; its shared list's size when it keeps one.
  const limited_words = (cost, path, check, loads) => {
    const frontier = path.frontier === null ? "" : ` and its frontier at most ${people(path.frontier, "load", "loads")}`;
    const list = check === "shared" ? `; its shared list, its memory, holds ${people(cost.calls, "state", "states")} at the end` : "";
    const branching = expanded(cost) === 0 ? "none of its calls tries a load"
      : `${one_place(cost.admitted / expanded(cost))} followed on average, ${thousands(cost.admitted)} from ` +
        `${people(expanded(cost), "call", "calls")} that tried them`;
    return `At limit ${cost.limit}: ${people(cost.calls, "call", "calls")}, its path at most ` +
      `${people(path.deepest, "call", "calls")} deep${frontier}${list}. Here b is the ${loads} loads a call tries, ` +
      `${branching}, and \u2113 is ${cost.limit}.`;
  };

  // What deepening measures: its passes, their calls, its deepest path and
  // largest frontier over every pass (null unknown).
  const deepening_words = (passes, path) => {
    const last = passes[passes.length - 1];
    const ends = last.printed_count > 0 ? `to limit ${last.limit}, the first that prints, so d is ${last.limit}`
      : `to limit ${last.limit}, which returns failure: there is no goal, so no d`;
    const frontier = path.frontier === null ? "" : ` and its frontier at most ${people(path.frontier, "load", "loads")}`;
    return `${people(passes.length, "pass", "passes")}, from limit 0 ${ends}: ${thousands(last.total)} ` +
      `${last.total === 1 ? "call" : "calls"} in all, ` +
      `its path at most ${people(path.deepest, "call", "calls")} deep${frontier}.`;
  };

  // Why deepening costs what it does here: the passes before the last,
  // against the last, and how little the tree of the last branches.
  const deepening_note = (passes, last_cost) => {
    const last = passes[passes.length - 1];
    if (passes.length < 2 || expanded(last_cost) === 0) {
      return "";
    }
    const before = last.total - last.calls;
    const followed = last_cost.admitted / expanded(last_cost);
    return `Deepening makes ${thousands(last.total)} calls in its ${passes.length} passes: the passes before the last make ` +
      `${thousands(before)}, ${one_place(before / last.calls)} times the ${thousands(last.calls)} of the last. The textbook's ` +
      "reckoning (3rd edition and 4th) that the passes before the last add little holds for a tree that branches widely, " +
      `most of whose nodes lie in its deepest level; here a call that tries its loads is followed by ${one_place(followed)} ` +
      `calls on average (${thousands(last_cost.admitted)} from ${thousands(expanded(last_cost))} at limit ${last.limit})` +
      `${followed < 1.5 ? ", so the tree barely branches" : ""}, and the pass before the last makes ` +
      `${thousands(passes[passes.length - 2].calls)} calls against the last's ${thousands(last.calls)}.`;
  };

  // How this program's depth-limited search and deepening differ from the
  // textbook's, in the 3rd edition's form and the 4th's, each figure from
  // the C++'s searches of the same puzzle, the same loads in the same order:
  // `program` the program's costs at each limit counted, from limit 0;
  // `passes` its deepening; `third` and `fourth` each edition's costs, at
  // limit 0 (`at0`), at one short of the first limit to print (`before`),
  // one past it (`after`), and deepened (`deepening`), null where there is
  // no such limit among those of `program`.
  const textbook_notes = ({ program, passes, third, fourth }) => {
    const notes = [];
    const nodes = (n) => people(n, "node", "nodes");
    const calls = (n) => `${thousands(n)} ${n === 1 ? "call" : "calls"}`;
    const solution = (cost) => (cost.result === "solution" ? `a solution of ${crossings(cost.length)}` : cost.result);
    const zero = program[0];
    const printing = program.find((cost) => cost.printed_count > 0);
    let limit_note = `Where the limit is tested. This program tests it as a call starts, so each pass makes, and counts, the ` +
      `calls one crossing past its limit: at limit 0 it makes ${calls(zero.calls)}, ${zero.cuts} of them cut. The 3rd edition's ` +
      `recursive depth-limited search tests the limit before it makes a node's children: at limit 0 it generates ` +
      `${nodes(third.at0.generated)} and returns ${third.at0.result}. The 4th edition's (its Figure 3.12, on a stack) generates ` +
      `and goal-tests the nodes one past its limit, as this program does, ${thousands(fourth.at0.generated)} at limit 0`;
    if (printing !== undefined && printing.limit > 0) {
      limit_note += `, and then also returns a goal it finds there: at limit ${printing.limit - 1}, one short of the ` +
        `${crossings(printing.limit)} of the first solutions, it returns ${solution(fourth.before)}, where this program's pass at ` +
        `limit ${printing.limit - 1} prints nothing.`;
    } else {
      limit_note += ".";
    }
    notes.push(limit_note);
    const last = passes[passes.length - 1];
    // Deepening counted to its end: a pass that prints, or one that cuts nothing.
    const ended = last.printed_count > 0 || last.cuts === 0;
    const ends = (cost) => `${people(cost.passes, "pass", "passes")}, returning ${solution(cost)}`;
    if (ended) {
      notes.push(`Where a pass stops. A pass of this program does not stop at its first goal: it prints every solution of its ` +
        `length${last.printed_count > 0 ? `, ${last.printed_count} at limit ${last.limit}` : ""}, so deepening to the pass that ` +
        `${last.printed_count > 0 ? "first prints" : "cuts nothing"} makes ${calls(last.total)} in ` +
        `${people(passes.length, "pass", "passes")}. The textbook's iterative deepening stops at its first goal: in the 3rd ` +
        `edition's form, with the same loads in the same order, it makes ${calls(third.deepening.calls)} in ${ends(third.deepening)}; ` +
        `in the 4th edition's, it generates ${thousands(fourth.deepening.generated)} nodes in ${ends(fourth.deepening)}.`);
    }
    const past = printing === undefined ? undefined : program[printing.limit + 1];
    if (past !== undefined && past.early > 0) {
      const early = past.early === 1 ? "1 branch" : `${past.early} branches`;
      notes.push(`What counts as a goal. This program prints a goal only after exactly as many crossings as its limit: at ` +
        `limit ${past.limit} it reaches everyone across ${past.early_depths.length > 0 ? `after ${and_list(past.early_depths)} ` +
          `${past.early_depths.length === 1 && past.early_depths[0] === 1 ? "crossing" : "crossings"} ` : ""}on ${early} and ` +
        "prints nothing (\u25c6). The textbook's search, in the 3rd edition as in the 4th, " +
        `returns a goal found at any depth within its limit: the 3rd edition's at limit ${past.limit} returns ` +
        `${solution(third.after)}.`);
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

  return { LOADS, grow, sentence, costs, costs_from_tally, across, next_goal, stack, path_costs, counts_words, code_marks, verdict_of,
    shared_losses, shared_note, limited_words, deepening_words, deepening_note, textbook_notes,
    judge_prediction, deepen, unsolvable, across_notes, what_if_notes };
})();

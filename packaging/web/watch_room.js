// "Watch the search", its room: the one state of the view, what each thing
// the pupil does (a choice, a key, a button, a guess, a tick of play, a
// link) makes of it, and what the stepping and predicting panels are then
// given to draw. Pure: the searches come from `world`, which the view makes
// from the program's module for the puzzle it has read, and the tests make
// as they like.
"use strict";

const river_watch_room = (() => {
  // 313,559, by hand: the browser's own formatting loads locale data first.
  const count = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ",");
  const bank = (people) => `${people.m}M ${people.c}C`;
  const people_count = (n, one, many) => `${count(n)} ${n === 1 ? one : many}`;
  const GUESSES = ["go", "absent", "repeat", "unsafe", "cut", "goal"];
  const GUESS_WORDS = { go: "board and go on", absent: "not on the bank", repeat: "a repeat", unsafe: "unsafe",
    cut: "cut by the limit", goal: "a goal" };

  // Every sentence this file says, each with its figures, for a translation
  // to take message by message.
  const SAY = {
    playing: () => "Playing.",
    position: (step, steps) => `Step ${step} of ${steps}`,
    predict_first: () => "predict the next load first",
    no_goal: (deepening) => `this ${deepening ? "pass" : "limit"} prints none`,
    no_goal_after: () => "none after this step",
    last_pass: () => "this is the last pass",
    question: (load, depth) => `What will the search do with ${bank(load)}, the next load it tries ` +
      `${depth === 0 ? "from the start" : `after crossing ${depth}`}?`,
    no_question: () => "No load to predict here: step on to the next one.",
    none_here: () => "no load to predict here",
    right: (guess, why) => `Right: ${GUESS_WORDS[guess]}. ${why}`,
    wrong: (guess, answer, why) => `Not this time: you said ${GUESS_WORDS[guess]}, but it is ${GUESS_WORDS[answer]}. ${why}`,
    // How many passes there are is not said before the last, which would
    // tell the depth of the first solution.
    pass: (number, shown, ends) => `Pass ${number}: limit ${shown.limit}, ${shown.calls === 1 ? "1 call" : `${count(shown.calls)} calls`}; ` +
      `${count(shown.total)} calls in all the passes so far${ends}`,
    pass_prints: (limit) => `; this pass prints the first solutions, of exactly ${limit} crossings, so deepening stops here.`,
    pass_cuts: (cuts, next) => `; it prints nothing, and the limit cut ${people_count(cuts, "call", "calls")}: the search returns ` +
      `cutoff, so deepening goes on to limit ${next}.`,
    pass_fails: (proof) => `; it prints nothing and cuts nothing: the search returns failure, so deepening stops here. ${proof}`,
  };

  // The view's state: the puzzle; the search shown, by its check and limit,
  // or deepening's pass, which sets both; `opened`, counting the searches
  // opened afresh; the step shown (from 0); whether it plays, and at what
  // pace; whether the pupil predicts, the tally and the last verdict; the
  // tree's folding and following; and what the live region is to say now:
  // "" for silence, null where the step is not shown afresh and nothing is
  // said.
  const initial = (puzzle = { m: 3, c: 3, boat: 2 }, chosen = {}) => ({
    puzzle, check: "branch", limit: 0, deepening: false, pass: 0, opened: 0, k: 0, playing: false, pace: 1000,
    predicting: false, tally: { right: 0, asked: 0 }, judged: "", fold: false, follow: false, said: null, ...chosen,
  });

  // `world` answers for the puzzle the view has read: whether the search of
  // a check at a limit is drawn (a larger one is only counted), that search
  // grown (river_search.grow), deepening's passes, and the program's check's
  // costs at every limit counted.
  const drawn = (state, world) => world.drawn(state.check, state.limit);
  const grown_of = (state, world) => world.search(state.check, state.limit);
  const last_of = (state, world) => grown_of(state, world).steps.length - 1;
  const more_passes = (state, world) => state.deepening && state.pass < world.passes().length - 1;
  // Whether the pupil must first predict the next load.
  const asking = (state, world) => state.predicting && state.k < last_of(state, world) &&
    grown_of(state, world).steps[state.k + 1].event.kind === "load";
  const can_go_on = (state, world) => state.k < last_of(state, world) || more_passes(state, world);
  const can_go_back = (state) => state.k > 0 || (state.deepening && state.pass > 0);
  const sentence = (state, world) => river_search.sentence(grown_of(state, world), state.k);

  // The pass shown, and what deepening has cost so far.
  const pass_words = (state, world) => {
    const passes = world.passes();
    const shown = passes[state.pass];
    const ends = shown.printed_count > 0 ? SAY.pass_prints(shown.limit)
      : state.pass < passes.length - 1 ? SAY.pass_cuts(shown.cuts, shown.limit + 1)
        : SAY.pass_fails(river_search.unsolvable(world.across()));
    return SAY.pass(state.pass + 1, shown, ends);
  };

  // A search opened afresh, at its first step, nothing predicted, play
  // stopped; one only counted shows no step.
  const open = (state, world, change) => {
    const next = { ...state, ...change, opened: state.opened + 1, k: 0, playing: false, tally: { right: 0, asked: 0 },
      judged: "" };
    return { ...next, said: drawn(next, world) ? "" : null };
  };

  // A pass of deepening, at its first step or its last, said with the step.
  const to_pass = (state, world, pass, at_end) => {
    const opened = open(state, world, { pass, limit: world.passes()[pass].limit, check: "branch" });
    const shown = { ...opened, k: at_end ? last_of(opened, world) : 0 };
    return { ...shown, said: `${pass_words(shown, world)} ${sentence(shown, world)}` };
  };

  // A step asked for is said and ends a play; past a pass's end, the next
  // pass, and before its start, the one before at its end.
  const go = (state, world, to) => {
    const stopped = { ...state, playing: false };
    if (state.deepening && to > last_of(state, world) && more_passes(state, world)) {
      return to_pass(stopped, world, state.pass + 1, false);
    }
    if (state.deepening && to < 0 && state.pass > 0) {
      return to_pass(stopped, world, state.pass - 1, true);
    }
    const shown = { ...stopped, k: Math.max(0, Math.min(last_of(state, world), to)) };
    return { ...shown, said: sentence(shown, world) };
  };

  // Play stops at the end and at each solution, which it says.
  const tick = (state, world) => {
    const k = state.k + 1;
    const stops = k === last_of(state, world) || grown_of(state, world).steps[k].event.kind === "goal";
    const next = { ...state, k, playing: !stops };
    return { ...next, said: stops ? sentence(next, world) : "" };
  };

  // The prediction judged by what the search did, and the step made.
  const guess = (state, world, choice) => {
    const judged = river_search.judge_prediction(grown_of(state, world), state.k + 1, choice);
    const words = judged.right ? SAY.right(choice, judged.why) : SAY.wrong(choice, judged.answer, judged.why);
    const tally = { right: state.tally.right + (judged.right ? 1 : 0), asked: state.tally.asked + 1 };
    return { ...state, k: state.k + 1, tally, judged: words, said: words };
  };

  // What the pupil did that moves through the search shown, which a search
  // only counted does not have; each returns `state` itself where it cannot
  // act.
  const STEPS = {
    first: (state, world) => go(state, world, 0),
    previous: (state, world) => go(state, world, state.k - 1),
    next: (state, world) => (asking(state, world) ? state : go(state, world, state.k + 1)),
    last: (state, world) => go(state, world, last_of(state, world)),
    goal: (state, world) => {
      const goal = river_search.next_goal(grown_of(state, world), state.k);
      return goal < 0 ? state : go(state, world, goal);
    },
    next_pass: (state, world) => (more_passes(state, world) ? to_pass({ ...state, playing: false }, world, state.pass + 1, false)
      : state),
    previous_pass: (state, world) => (state.deepening && state.pass > 0
      ? to_pass({ ...state, playing: false }, world, state.pass - 1, false) : state),
    play: (state, world) => {
      if (state.playing) {
        return { ...state, playing: false, said: sentence(state, world) };
      }
      return state.k < last_of(state, world) && !state.predicting ? { ...state, playing: true, said: SAY.playing() } : state;
    },
    tick: (state, world) => (state.playing ? tick(state, world) : state),
    guess: (state, world, event) => (asking(state, world) ? guess(state, world, event.guess) : state),
  };

  // What the pupil did, `event`, makes of `state`.
  const update = (state, event, world) => {
    if (event.type in STEPS) {
      return drawn(state, world) ? STEPS[event.type](state, world, event) : state;
    }
    switch (event.type) {
      case "puzzle":
        return open(state, world, { puzzle: event.puzzle, limit: event.limit, deepening: false, pass: 0 });
      case "limit":
        return open(state, world, { limit: event.limit });
      case "check":
        return open(state, world, { check: event.check });
      case "deepen":
        return event.on ? to_pass({ ...state, deepening: true }, world, 0, false) : open(state, world, { deepening: false });
      // A link's search, either of its choices kept where it names none.
      case "link":
        return open(state, world, { deepening: false, pass: 0, check: event.check ?? state.check,
          limit: event.limit ?? state.limit });
      case "predict":
        return { ...state, predicting: event.on, playing: false, said: "" };
      case "pace":
        return { ...state, pace: event.pace, said: null };
      case "fold":
        return { ...state, fold: event.on, said: null };
      case "follow":
        return { ...state, follow: event.on, said: null };
      // Play stopped as the view goes elsewhere, the step left as it is.
      case "pause":
        return state.playing ? { ...state, playing: false, said: null } : state;
      default:
        return state;
    }
  };

  // Whether a new wait for play's next tick begins from `before` to
  // `after`: as play starts or steps on, or a pace is chosen as it plays.
  const waits = (before, after) => after.playing && (!before.playing || after.k !== before.k || after.pace !== before.pace);

  // What the stepping panel is given, and the buttons this view adds to it:
  // its position, the next solution and the next pass.
  const stepping_view = (state, world) => {
    const grown = grown_of(state, world);
    const last = last_of(state, world);
    const none = river_search.next_goal(grown, -1) < 0 ? SAY.no_goal(state.deepening) : SAY.no_goal_after();
    const button = (enabled, why) => ({ enabled, why: enabled ? null : why });
    return {
      k: state.k, last, playing: state.playing, predicting: state.predicting, asking: asking(state, world),
      on: can_go_on(state, world), back: can_go_back(state), predict_first: SAY.predict_first(),
      position: SAY.position(state.k + 1, last + 1),
      goal: button(river_search.next_goal(grown, state.k) >= 0, none),
      next_pass: { ...button(more_passes(state, world), SAY.last_pass()), hidden: !state.deepening },
    };
  };

  // What the predicting panel is given: the question on the next load, and
  // the six answers to choose from.
  const predicting_view = (state, world) => {
    const waiting = asking(state, world);
    const event = waiting ? grown_of(state, world).steps[state.k + 1].event : null;
    return {
      predicting: state.predicting, asking: waiting, question: waiting ? SAY.question(event.load, event.depth) : "",
      no_question: SAY.no_question(), none_here: SAY.none_here(), judged: state.judged, tally: state.tally,
      over: state.k === last_of(state, world), choices: GUESSES.map((name) => ({ value: name, words: GUESS_WORDS[name] })),
    };
  };

  // ---- The path: the calls still open, which the call stack holds.

  // A frame shown in counts and symbols, and read in words, since "2M 0C"
  // read aloud is noise.
  const SHOWN = { bank, load: bank, and: ", ", part: ", " };
  const READ = { bank: (people) => river_scene.who(people), load: (load) => river_scene.load_words(load), and: ", then ", part: "; " };
  const loads_words = (loads, say) => (loads.length === 0 ? "none" : loads.map(say.load).join(say.and));
  const STOPS = { cut: "cut by the limit: it tries no loads", goal: "everyone across: it tries no loads",
    early: "everyone across: it tries no loads" };

  const frame_words = (frame, say) => {
    const state = frame.state;
    const doing = frame.stopped ? STOPS[frame.stopped]
      : frame.trying === null ? "about to try its first load"
        : `trying ${say.load(frame.trying)}; tried ${loads_words(frame.tried, say)}; still to try ${loads_words(frame.to_try, say)}`;
    return `Depth ${frame.depth}: ${say.bank(state.left)} left${say.part}${say.bank(state.right)} right${say.part}` +
      `boat ${state.boat}; ${doing}`;
  };

  // What the path's panel is given after the step: each frame, shown and
  // read, the one pushed marked; what the step did to the stack; and the
  // frontier as the textbook counts it.
  const stack_view = (state, world) => {
    const stack = river_search.stack(grown_of(state, world), state.k);
    let change = "";
    if (stack.pushed !== null) {
      change = `The call at depth ${stack.pushed} pushes a frame.`;
    } else if (stack.popped !== null) {
      change = `The call at depth ${stack.popped} returns: its frame is popped` +
        (stack.frames.length === 0 ? ", and the stack is empty: the search is over." : ".");
    }
    const calls = stack.frames.length === 1 ? "the 1 open call" : `the ${stack.frames.length} open calls`;
    const frontier = stack.frontier === 0
      ? "The frontier is empty: no open call has a load among the textbook's ACTIONS(s) left to try."
      : `The frontier: ${stack.frontier === 1 ? "1 load" : `${stack.frontier} loads`} still to try that the textbook's ` +
        `ACTIONS(s) offers (on the bank, leaving both banks safe), in ${stack.trying} of ${calls}.`;
    return {
      frames: stack.frames.map((frame) => ({ pushed: frame.depth === stack.pushed, shown: frame_words(frame, SHOWN),
        read: frame_words(frame, READ) })),
      change, frontier,
    };
  };

  // ---- The search's tree as the textbook draws it, for the tree panel.

  // Its nodes: the start, each state a load leads to, and each load turned
  // down because its state is on the node's own path (a cycle) or on the
  // shared list (made and dropped). A load not on the bank or unsafe is no
  // action of the puzzle's, so makes no node.
  const is_node = (item) => item.kind !== "refused" || item.verdict.reason === "repeat" || item.verdict.reason === "seen";

  // What a search's tree is, worked out once: each node's place, the leaves
  // side by side in the order made and a parent over its children, so that
  // nothing moves as the search grows; each node's call and the step its
  // call ended at; and each node expanded, numbered in the order expanded.
  const laid_out = new WeakMap();
  const layout = (grown) => {
    if (!laid_out.has(grown)) {
      const places = [];
      let leaves = 0;
      const place = (id) => {
        const below = grown.children[id].filter((child) => is_node(grown.items[child]));
        below.forEach(place);
        const x = below.length === 0 ? leaves++ : (places[below[0]].x + places[below[below.length - 1]].x) / 2;
        places[id] = { x, y: grown.items[id].level - 1 };
      };
      place(0);
      const called = new Map();
      const order = new Map();
      grown.steps.forEach((step, k) => {
        if (step.event.kind === "call") {
          called.set(step.item, k);
          if (grown.items[step.item].outcome === null) {
            order.set(step.item, order.size + 1);
          }
        }
      });
      laid_out.set(grown, { places, columns: Math.max(1, leaves), called, order });
    }
    return laid_out.get(grown);
  };

  // A node's state, a turned-down load's being the state it repeats.
  const node_title = (grown, item) => {
    const state = item.kind === "refused" ? grown.items[item.repeats].state : item.state;
    const where = `${bank(state.left)} left, ${bank(state.right)} right, boat ${state.boat}`;
    return item.kind === "refused" ? `${where}: ${item.verdict.reason === "repeat" ? "on its own path" : "seen before"}` : where;
  };

  // A node after step k: made and not yet looked at (the frontier's), being
  // looked at by its call, then expanded, cut by the limit, a goal, or
  // across early; or a cycle, or dropped, from the step its load is tried.
  const status_at = (tree, item, k) => {
    if (item.kind === "refused") {
      return item.verdict.reason === "repeat" ? "cycle" : "dropped";
    }
    const call = tree.called.get(item.id);
    if (call === undefined || k <= call) {
      return "frontier";
    }
    return { cut: "cutoff", goal: "generated", early: "generated" }[item.outcome] || "expanded";
  };

  // What the tree panel is given: one pass, the search's, and its nodes
  // made by step k, the node of the step ringed (a load that makes no node
  // rings the call that tries it).
  const tree_view = (state, world) => {
    const grown = grown_of(state, world);
    const tree = layout(grown);
    const { k } = state;
    const step = grown.steps[k];
    const current = is_node(grown.items[step.item]) ? step.item : grown.items[step.item].parent;
    const shown = grown.items.filter((item) => item.created <= k && is_node(item)).map((item) => {
      const status = status_at(tree, item, k);
      return { number: item.id, parent: item.parent, status, order: status === "expanded" ? tree.order.get(item.id) : "",
        goal: status === "generated" && item.outcome === "goal", current: item.id === current, title: node_title(grown, item) };
    });
    return { passes: [{ places: tree.places, from: 0, to: tree.columns - 1, limit: null }], shown: [shown] };
  };

  return { SAY, GUESSES, initial, update, waits, drawn, asking, pass_words, stepping_view, predicting_view, stack_view,
    tree_view };
})();

// "Compare the searches", its room: the one state of the view, what each
// thing the pupil does (a choice, a key, a button, the slider, a tick of
// play) makes of it, and what the panels are then given to draw. Pure: the
// searches' stories come from `world`, which the view makes from the
// program's module and the tests make as they like.
"use strict";

const river_compare_room = (() => {
  const { STRATEGIES, strategy_named } = river_compare;

  // Every sentence this file says, each with its figures, for a translation
  // to take message by message.
  const SAY = {
    playing: () => "Playing.",
    predict_first: () => "predict the next node first",
    none_here: () => "no node comes off the frontier next",
    judged_and_step: (judged, step) => `${judged} ${step}`,
    choice: (node, state, figures) => `Node ${node}: ${state}; ${figures}`,
  };

  // The view's state: the puzzle, the strategy, the step shown (from 0),
  // whether it plays and the pupil predicts, the predictions' tally and the
  // last verdict, and what the live region is to say now ("" for nothing).
  const initial = (puzzle = { m: 3, c: 3, boat: 2 }) => ({
    puzzle, strategy: STRATEGIES[0].name, k: 0, playing: false, predicting: false, tally: { right: 0, asked: 0 },
    judged: "", said: "",
  });

  const told_of = (state, world) => world.story(state.puzzle, state.strategy);
  const last_of = (state, world) => river_compare.steps(told_of(state, world)) - 1;
  const asking = (state, world) => state.predicting && river_compare.asks(told_of(state, world), state.k);

  // A step asked for, said, and play stopped.
  const go = (state, world, to) => {
    const k = Math.max(0, Math.min(last_of(state, world), to));
    return { ...state, k, playing: false, judged: "", said: river_compare.sentence(told_of(state, world), k) };
  };

  // A search begun afresh: at its first step, nothing predicted.
  const fresh = (state, world, change) => {
    const next = { ...state, ...change, k: 0, playing: false, tally: { right: 0, asked: 0 }, judged: "" };
    return { ...next, said: river_compare.sentence(told_of(next, world), 0) };
  };

  // Play stops at the end, and at each result, which it says.
  const tick = (state, world) => {
    if (!state.playing) {
      return { ...state, said: "" };
    }
    const k = Math.min(state.k + 1, last_of(state, world));
    const told = told_of(state, world);
    const stops = k === last_of(state, world) || told.read.events[k].kind === "result";
    return { ...state, k, playing: !stops, said: stops ? river_compare.sentence(told, k) : "" };
  };

  // What the pupil did, `event`, makes of `state`.
  const update = (state, event, world) => {
    switch (event.type) {
      case "puzzle":
        return fresh(state, world, { puzzle: event.puzzle });
      case "strategy":
        return strategy_named(event.name) === null ? state : fresh(state, world, { strategy: event.name });
      case "first":
        return go(state, world, 0);
      case "last":
        return go(state, world, last_of(state, world));
      case "previous":
        return go(state, world, state.k - 1);
      case "next":
        return asking(state, world) ? { ...state, said: "" } : go(state, world, state.k + 1);
      case "slide":
        return go(state, world, event.to);
      case "play":
        if (state.playing) {
          return { ...state, playing: false, said: river_compare.sentence(told_of(state, world), state.k) };
        }
        return state.k < last_of(state, world) && !state.predicting
          ? { ...state, playing: true, judged: "", said: SAY.playing() } : { ...state, said: "" };
      case "tick":
        return tick(state, world);
      case "predict":
        return { ...state, predicting: event.on, playing: false, judged: "", said: "" };
      case "guess": {
        if (!asking(state, world)) {
          return { ...state, said: "" };
        }
        const told = told_of(state, world);
        const judged = river_compare.judge(told, state.k, event.node);
        const tally = { right: state.tally.right + (judged.right ? 1 : 0), asked: state.tally.asked + 1 };
        const k = state.k + 1;
        return { ...state, k, tally, judged: judged.words,
          said: SAY.judged_and_step(judged.words, river_compare.sentence(told, k)) };
      }
      default:
        return state;
    }
  };

  // What the stepping panel is given.
  const stepping_view = (state, world) => ({
    k: state.k, last: last_of(state, world), playing: state.playing, predicting: state.predicting,
    asking: asking(state, world), predict_first: SAY.predict_first(),
  });

  // What the predicting panel is given: the frontier's nodes to choose from.
  const predicting_view = (state, world) => {
    const told = told_of(state, world);
    const waiting = asking(state, world);
    const choices = waiting ? river_compare.choices(told, state.k) : [];
    return {
      predicting: state.predicting, asking: waiting, question: river_compare.SAY.question(),
      no_question: river_compare.SAY.no_question(), none_here: SAY.none_here(), judged: state.judged, tally: state.tally,
      over: state.k === last_of(state, world),
      choices: choices.map((node) => ({ value: node.number, words: river_compare.entry_words(told, node) })),
    };
  };

  return { SAY, initial, update, stepping_view, predicting_view, asking };
})();

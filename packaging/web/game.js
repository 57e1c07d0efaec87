// The game: the pupil plays the chosen puzzle by the search's own rules, the
// ones compiled from the program's C++ into river-crossing.js, and every
// state of play is drawn by the same scene as the solutions.
"use strict";

const river_game = (() => {
  const element = (id) => document.getElementById(id);
  const { NOBODY, people, crossing_words, depict } = river_scene;
  const KINDS = { m: ["missionary", "missionaries"], c: ["cannibal", "cannibals"] };

  // The rules module, which start() is given, and the reader's solutions,
  // which make_sheet() is given, to compare a game of the program's puzzle
  // with. Before them, and for another puzzle, a game is compared with the
  // puzzle's fewest crossings, null when there are none.
  let read = null;
  let rules = null;
  let puzzle = river_puzzle.PROGRAMS;
  let fewest = null;
  const everyone = () => ({ m: puzzle.each, c: puzzle.each });
  const holds = () => river_puzzle.holds(puzzle.boat);
  const programs = () => river_puzzle.same(puzzle, river_puzzle.PROGRAMS);
  // Every state of play so far, the current one last, so that Undo is a pop.
  // Each state carries its path: the state after each crossing so far, as
  // the search keeps it, so that a crossing back to one of them is named.
  let history = [];
  // Once everyone is across, the controls that move people say why they do
  // nothing; Undo stays, to take the last crossing back and play on.
  const ENDED = " (everyone is across: Start over to play again)";
  const movers = () => [...document.querySelectorAll("[data-board], [data-leave]"), element("row")];
  // The board's own names, which say from where and to where, kept before
  // the first state shown changes them; the Row button is named by its
  // text, which changes with the boat's side.
  const names = new Map();
  const keep_names = () => {
    for (const button of document.querySelectorAll("[data-board], [data-leave]")) {
      if (!names.has(button)) {
        names.set(button, button.getAttribute("aria-label"));
      }
    }
  };

  const plus = (a, b, sign) => ({ m: a.m + sign * b.m, c: a.c + sign * b.c });
  const one_of = (kind) => (kind === "m" ? { m: 1, c: 0 } : { m: 0, c: 1 });
  const other_side = (side) => (side === "left" ? "right" : "left");
  const now = () => history[history.length - 1];
  const is_across = (state) => state.left.m + state.left.c + state.aboard.m + state.aboard.c === 0;
  // The search tells two states apart by the left bank and the boat's side.
  const path_key = (state) => JSON.stringify([state.left.m, state.left.c, state.boat]);

  // The rules ask about a whole bank, so those in the boat count with the
  // bank they boarded at until the boat leaves.
  const boat_bank = (state) => plus(state[state.boat], state.aboard, 1);
  const is_load = (boat) => rules._river_crossing_is_load_of(puzzle.boat, boat.m, boat.c) === 1;
  const can_carry = (bank, boat) => rules._river_crossing_can_carry(bank.m, bank.c, boat.m, boat.c) === 1;
  const is_safe = (bank) => rules._river_crossing_is_safe(bank.m, bank.c) === 1;

  const outnumbered = (side, bank) =>
    `On the ${side} bank, ${people(bank.m, "missionary", "missionaries")} would be outnumbered by ` +
    `${people(bank.c, "cannibal", "cannibals")}.`;

  const show = (said, refused, repeated = "") => {
    const state = now();
    element("play-sentence").className = refused ? "problem" : "";
    const view = depict({ ...everyone(), boat: puzzle.boat }, { ...state, said });
    element("play-picture").innerHTML = view.svg;
    element("play-sentence").textContent = view.sentence;
    element("play-repeat").textContent = repeated;
    element("play-repeat").hidden = repeated === "";
    element("play-count").textContent = `Crossings made: ${state.crossings}`;
    element("play-holds").textContent = holds();
    element("row").textContent = `Row the boat to the ${other_side(state.boat)} bank`;
    const ended = is_across(state);
    for (const button of movers()) {
      const name = names.get(button) || button.textContent;
      button.setAttribute("aria-disabled", String(ended || rules === null));
      button.setAttribute("aria-label", ended ? name + ENDED : name);
    }
    element("play-end").hidden = !ended;
    if (!ended) {
      element("to-solutions").removeAttribute("aria-describedby");
      element("play-to-solutions").removeAttribute("aria-describedby");
    }
    element("play-on").hidden = !ended || !programs() || !element("solutions").hidden;
  };

  const move_to = (next) => {
    history.push(next);
    show(next.said);
  };

  // A refused step leaves the state as it was and says why.
  const refuse = (why) => show(why, true);

  const board = (side, kind) => {
    const state = now();
    if (side !== state.boat) {
      return refuse(`The boat is at the ${state.boat} bank: only people on the ${state.boat} bank can board.`);
    }
    const boat = plus(state.aboard, one_of(kind), 1);
    if (!is_load(boat)) {
      return refuse(`The boat carries ${holds()}.`);
    }
    if (!can_carry(boat_bank(state), boat)) {
      return refuse(`There is no ${KINDS[kind][0]} left on the ${side} bank to board.`);
    }
    move_to({ ...state, aboard: boat, rowed: NOBODY, said: `A ${KINDS[kind][0]} boards the boat.`,
              [side]: plus(state[side], one_of(kind), -1) });
  };

  const leave = (kind) => {
    const state = now();
    if (state.aboard[kind] === 0) {
      return refuse(`There is no ${KINDS[kind][0]} in the boat.`);
    }
    move_to({ ...state, aboard: plus(state.aboard, one_of(kind), -1), rowed: NOBODY,
              said: `A ${KINDS[kind][0]} gets out of the boat.`,
              [state.boat]: plus(state[state.boat], one_of(kind), 1) });
  };

  const finish = (crossings) => {
    const theirs = programs() && read !== null;
    const shortest = theirs ? Math.min(...read.solutions.map((solution) => solution.states.length - 1)) : fewest;
    const than = theirs ? "the shortest solutions the program found" : "the fewest the program's search finds";
    const compared = crossings === shortest ? `as few as ${than}` : `${crossings - shortest} more than ${than}, which take ${shortest}`;
    const next = !theirs ? "" : element("solutions").hidden ? "Show the program's solutions to compare your way with theirs, or "
      : "Compare your way with the program's solutions below, or ";
    element("play-result").textContent = `Everyone is across in ${crossings} crossings: ${compared}. ${next}Start over to play again.`;
    element("play-end").hidden = false;
    // The focus goes on to the way to the solutions, beside the message when
    // they are still shut, which then tells a screen reader how the game
    // went, since the focus moves there straight away.
    const on = element("play-on").hidden ? element("to-solutions") : element("play-to-solutions");
    on.setAttribute("aria-describedby", "play-result");
    on.focus();
  };

  // The game allows a crossing back to a state on its path, which the search
  // refuses, and says so as it happens: this is where the two part ways.
  const repeat_words = (state, next) => {
    const k = state.path.indexOf(path_key(next));
    if (k < 0) {
      return "";
    }
    return `This is ${k === 0 ? "the start" : `the state after crossing ${k}`} again: the program's search ` +
      "would refuse this crossing here, since it never goes back to a state on its own path; the game allows it.";
  };

  const row = () => {
    const state = now();
    const boat = state.aboard;
    if (boat.m + boat.c === 0) {
      return refuse(`Nobody is in the boat: ${holds()} must row.`);
    }
    if (!is_load(boat) || !can_carry(boat_bank(state), boat)) {
      return refuse(`The boat carries ${holds()}.`);
    }
    const to = other_side(state.boat);
    const next = { boat: to, aboard: NOBODY, rowed: boat, crossings: state.crossings + 1,
                   [state.boat]: state[state.boat], [to]: plus(state[to], boat, 1) };
    const broken = ["left", "right"].filter((side) => !is_safe(next[side])).map((side) => outnumbered(side, next[side]));
    if (broken.length > 0) {
      return refuse(`The boat cannot leave. ${broken.join(" ")}`);
    }
    const across = next.left.m + next.left.c === 0;
    next.said = crossing_words(next.crossings, boat, to) + (across ? river_scene.ACROSS : "");
    next.path = [...state.path, path_key(next)];
    history.push(next);
    show(next.said, false, repeat_words(state, next));
    if (across) {
      finish(next.crossings);
    }
  };

  const begin_at = (start) => {
    history = [{ left: start.left, right: start.right, boat: "left", aboard: NOBODY, rowed: NOBODY,
                 crossings: 0, said: river_scene.START }];
    now().path = [path_key(now())];
    show(now().said);
  };

  const begin = () => begin_at({ left: everyone(), right: NOBODY });

  // The chosen puzzle's start, shown before the program's module is ready,
  // so that the page's first picture does not wait for it: the start needs
  // no rule. The game cannot be played without the rules, so every control
  // is unavailable until start() brings them.
  const show_start = (chosen) => {
    puzzle = chosen;
    keep_names();
    begin_at({ left: everyone(), right: NOBODY });
    for (const id of ["undo", "start-over"]) {
      element(id).setAttribute("aria-disabled", "true");
    }
    element("play").hidden = false;
  };

  // Takes the game away again, when the program's output cannot be trusted.
  const withdraw = () => {
    element("play").hidden = true;
  };

  // The puzzle on paper, for printing: the start drawn, then a numbered row
  // to fill in for each crossing the shortest solutions take; and those
  // solutions, for a game to be compared with.
  const make_sheet = (what_was_read) => {
    read = what_was_read;
    const states = what_was_read.solutions[0].states;
    const shortest = Math.min(...what_was_read.solutions.map((solution) => solution.states.length - 1));
    const view = depict(what_was_read.totals, river_scene.step_scene(states, 0));
    let rows = "";
    for (let k = 1; k <= shortest; ++k) {
      rows += `<tr class="crossing"><th>${k}<br>to the ${k % 2 === 1 ? "right" : "left"} bank</th><td></td>` +
        "<td>Left bank:<br>Right bank:</td></tr>";
    }
    element("blank-sheet").innerHTML = "<table><thead><tr><th colspan=\"3\"><h2>Try it yourself: get everyone " +
      "across</h2></th></tr><tr><th>Crossing</th><th>Who rows (draw or write)</th><th>Who is on each bank after it</th>" +
      `</tr></thead><tbody><tr><td colspan="3" class="start">${view.svg}<p>${view.sentence}</p><p>The boat carries ` +
      "one or two people, and on either bank the missionaries, if any are there, must never be outnumbered by the " +
      `cannibals. The shortest solutions take ${shortest} crossings.</p><p>Name:</p></td></tr>${rows}</tbody></table>`;
    element("blank-sheet").hidden = false;
  };

  // Plays another puzzle, whose fewest crossings are `shortest`.
  const play = (chosen, shortest) => {
    puzzle = chosen;
    fewest = shortest;
    element("play-none").hidden = fewest !== null;
    begin();
  };

  // Makes the game ready to play by the rules module's functions, and shows
  // it: the page opens on the puzzle.
  const start = (rules_module, chosen, shortest) => {
    rules = rules_module;
    for (const id of ["undo", "start-over"]) {
      element(id).removeAttribute("aria-disabled");
    }
    keep_names();
    const unless_across = (move) => () => {
      if (is_across(now())) {
        return refuse("Everyone is across: Start over to play again, or Undo to take back the last crossing.");
      }
      return move();
    };
    for (const button of document.querySelectorAll("[data-board]")) {
      const [side, kind] = button.getAttribute("data-board").split(" ");
      button.addEventListener("click", unless_across(() => board(side, kind)));
    }
    for (const button of document.querySelectorAll("[data-leave]")) {
      button.addEventListener("click", unless_across(() => leave(button.getAttribute("data-leave"))));
    }
    element("row").addEventListener("click", unless_across(row));
    element("undo").addEventListener("click", () => {
      if (history.length === 1) {
        return refuse("There is nothing to undo.");
      }
      history.pop();
      show("Your last step is undone.");
    });
    element("start-over").addEventListener("click", begin);
    // The solutions open where their own control opens them, further down.
    element("play-to-solutions").addEventListener("click", () => {
      element("play-on").hidden = true;
      element("to-solutions").click();
    });
    play(chosen, shortest);
    element("play").hidden = false;
  };

  return { show_start, withdraw, start, play, make_sheet };
})();

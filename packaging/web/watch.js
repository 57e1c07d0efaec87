// "Watch the search": the C++ search's own trace, step by step. The tree
// view draws the tree; this part chooses the limit, steps and plays, says
// each step in words, draws where the current branch stands, and sets the
// limits and the ways of checking repeats side by side.
"use strict";

const river_watch = (() => {
  const element = (id) => document.getElementById(id);
  // A table's body, made the first time it is filled: the page holds none,
  // since an empty one is not valid HTML.
  const body_of = (id) => element(id).tBodies[0] || element(id).createTBody();
  const pad2 = (n) => String(n).padStart(2, "0");
  // 313,559: thousands set apart by hand, as the browser's own formatting
  // first loads its locale data, which a phone takes a while over.
  const count = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ",");
  const LIMITS = [10, 11, 12, 13, 14];
  const KEYS = ["ArrowLeft", "ArrowRight", "Home", "End", "n", "N", "p", "P"];

  let read = null;
  let searches = null;
  // The program's own search tallied, for the what-if table's first column.
  let branch_tallies = null;
  const grown_at = new Map();
  let grown = null;
  let k = 0;
  let playing = null;
  let drawing = null;
  let print_asked = false;

  const set_enabled = (button, enabled) => button.setAttribute("aria-disabled", enabled ? "false" : "true");
  const enabled = (button) => button.getAttribute("aria-disabled") !== "true";

  const last = () => grown.steps.length - 1;

  // "prints diagrams (01) to (04)", "prints diagram (01)" or "prints nothing".
  const prints = (diagrams) => {
    if (diagrams.length === 0) {
      return "prints nothing";
    }
    if (diagrams.length === 1) {
      return `prints diagram (${pad2(diagrams[0])})`;
    }
    const in_turn = diagrams.every((n, i) => i === 0 || n === diagrams[i - 1] + 1);
    return in_turn
      ? `prints diagrams (${pad2(diagrams[0])}) to (${pad2(diagrams[diagrams.length - 1])})`
      : `prints diagrams ${diagrams.map((n) => `(${pad2(n)})`).join(", ")}`;
  };

  const cost_words = (costs) => {
    const refused = costs.refused;
    return `${count(costs.calls)} calls of the search; ${count(costs.judged + refused.absent)} loads tried: ` +
      `${refused.absent} not on the bank, ${refused.repeat} repeats, ${refused.unsafe} unsafe, ` +
      `${costs.admitted} followed; ${prints(costs.printed)}.`;
  };

  // The picture of the state the current branch has reached, drawn as the
  // step-through draws a state of a solution: those who last rowed marked.
  const picture = (step) => {
    const state = grown.items[step.branch[step.branch.length - 1]].state;
    const crossing = step.crossings.length;
    const rowed = crossing === 0 ? river_scene.NOBODY : step.crossings[crossing - 1];
    let said = crossing === 0 ? river_scene.START : river_scene.crossing_words(crossing, rowed, state.boat);
    if (state.left.m + state.left.c === 0) {
      said += river_scene.ACROSS;
    }
    const scene = { left: state.left, right: state.right, boat: state.boat, aboard: river_scene.NOBODY, rowed, said };
    const view = river_scene.depict(grown.totals, scene);
    element("watch-picture").innerHTML = view.svg;
    element("watch-picture").setAttribute("aria-label", crossing === 0 ? "Picture of the start" : `Picture after crossing ${crossing}`);
    element("watch-picture-sentence").textContent = view.sentence;
  };

  // The state space is the slowest drawing, and the least urgent: it is
  // drawn after the rest of a step, once for a run of quick steps.
  const draw_space = () => {
    drawing = null;
    const branch = grown.steps[k].branch.map((id) => grown.items[id].state);
    const drawn = river_state_space.space(grown.totals, branch.map((state) => ({ left: state.left, boat: state.boat })));
    element("watch-space").innerHTML = drawn.svg;
    element("watch-space-words").textContent = drawn.words;
  };

  const show = () => {
    const step = grown.steps[k];
    river_tree_view.show(k);
    element("watch-position").textContent = `Step ${k + 1} of ${grown.steps.length}`;
    element("watch-said").textContent = river_search.sentence(grown, k);
    element("watch-branch").textContent = ["Start", ...step.crossings.map((load) =>
      `${load.to === "right" ? "\u2192" : "\u2190"} ${load.m}M ${load.c}C`)].join(", ");
    picture(step);
    set_enabled(element("watch-first"), k > 0);
    set_enabled(element("watch-previous"), k > 0);
    set_enabled(element("watch-next"), k < last());
    set_enabled(element("watch-last"), k < last());
    set_enabled(element("watch-goal"), river_search.next_goal(grown, k) >= 0);
    set_enabled(element("watch-play"), playing !== null || k < last());
    if (drawing === null) {
      drawing = setTimeout(draw_space);
    }
  };

  const tell = (words) => {
    element("watch-live").textContent = words;
  };

  const set_playing = (on) => {
    clearTimeout(playing);
    playing = on ? setTimeout(tick, Number(element("watch-pace").value)) : null;
    element("watch-play").textContent = on ? "Pause" : "Play";
    element("watch-play").setAttribute("aria-pressed", String(on));
  };

  // Play stops by itself at the end and at each solution, so that a pupil
  // who looks away misses none of them; the live region then says where.
  const stop = () => {
    set_playing(false);
    show();
    tell(river_search.sentence(grown, k));
  };

  function tick() {
    k += 1;
    if (k === last() || grown.steps[k].event.kind === "goal") {
      stop();
      return;
    }
    set_playing(true);
    show();
  }

  const play = () => {
    if (playing !== null) {
      stop();
    } else if (k < last()) {
      set_playing(true);
      show();
      tell("Playing.");
    }
  };

  // A step the pupil asks for is said at once; it also ends a play.
  const go_to = (j) => {
    set_playing(false);
    k = Math.max(0, Math.min(last(), j));
    show();
    tell(river_search.sentence(grown, k));
  };

  const to_goal = () => {
    const goal = river_search.next_goal(grown, k);
    if (goal >= 0) {
      go_to(goal);
    }
  };

  const choose_limit = (limit) => {
    set_playing(false);
    if (!grown_at.has(limit)) {
      grown_at.set(limit, river_search.grow(searches.find((search) => search.limit === limit)));
    }
    grown = grown_at.get(limit);
    const search = searches.find((each) => each.limit === limit);
    element("watch-cost").textContent = cost_words(river_search.costs(search));
    element("tree-sheet").innerHTML = river_tree_view.outline(grown);
    river_tree_view.build(grown);
    k = 0;
    show();
  };

  // A goal of the tree opens, in the step-through above, the solution the
  // program printed as that diagram.
  const open_goal = (diagram) => {
    const index = read.solutions.findIndex((solution) => solution.name === `(${pad2(diagram)})`);
    if (index >= 0) {
      set_playing(false);
      river_lesson.show_solution(index);
    }
  };

  // Whatever has the focus in this part of the page, the keys step the
  // search, but in a list, whose own keys choose what it offers.
  const on_key = (event) => {
    const arrow = event.key.length > 1;
    if (!KEYS.includes(event.key) || event.altKey || event.ctrlKey || event.metaKey || (arrow && event.shiftKey) ||
        event.target.tagName === "SELECT" || element("watch-view").hidden) {
      return;
    }
    event.preventDefault();
    const actions = {
      ArrowLeft: () => go_to(k - 1),
      ArrowRight: () => go_to(k + 1),
      Home: () => go_to(0),
      End: () => go_to(last()),
      n: to_goal,
      p: play,
    };
    actions[arrow ? event.key : event.key.toLowerCase()]();
  };

  const on_click = (id, action) => {
    element(id).addEventListener("click", () => {
      if (enabled(element(id))) {
        action();
      }
    });
  };

  // The printout is the tree's outline while this part is the one asked
  // for, by its link or its print button, and the other worksheets else.
  const set_sheet = () => {
    element("tree-sheet").hidden = !(print_asked || location.hash === "#watch");
  };

  const print = () => {
    print_asked = true;
    set_sheet();
    window.print();
  };

  const after_print = () => {
    print_asked = false;
    set_sheet();
  };

  const across_tables = (branch) => {
    const costs = searches.map(river_search.costs);
    body_of("watch-across").innerHTML = river_search.across(costs).map((row) => {
      const printed = row.printed.length === 0 ? "nothing" : row.printed.map((n) => `(${pad2(n)})`).join(", ");
      const calls = row.calls_per_depth.reduce((sum, n) => sum + n, 0);
      return `<tr><th scope="row">${row.limit}</th><td>${row.calls_per_depth.join(", ")}</td><td>${count(calls)}</td>` +
        `<td>${printed}</td><td>${row.sentence}</td></tr>`;
    }).join("");
    fill_what_if({ branch, off: null, shared: null });
  };

  const what_if_cell = (tally) => {
    if (tally === null) {
      return "<td>being counted\u2026</td>";
    }
    const figures = river_search.costs_from_tally(tally);
    const printed = figures.printed_count === 0 ? "nothing printed"
      : `${figures.printed_count} ${figures.printed_count === 1 ? "diagram" : "diagrams"} printed`;
    return `<td>${count(figures.calls)} calls, ${printed}</td>`;
  };

  const fill_what_if = (tallies) => {
    body_of("watch-what-if").innerHTML = LIMITS.map((limit) => {
      const at = (list) => what_if_cell(list === null ? null : list.find((tally) => tally.limit === limit));
      return `<tr><th scope="row">${limit}</th>${at(tallies.branch)}${at(tallies.off)}${at(tallies.shared)}</tr>`;
    }).join("");
  };

  // The same sweep with no repeat check, and with one list for every branch,
  // counted by the C++ after the rest is shown, since between them they make
  // a million calls: the what-if table's other columns.
  const what_if = (texts) => {
    if (grown === null) {
      return;
    }
    const others = read_or_refuse(() => ({
      off: river_trace_reader.read_tally(texts.off),
      shared: river_trace_reader.read_tally(texts.shared),
    }));
    if (others !== null) {
      fill_what_if({ branch: branch_tallies, ...others });
    }
  };

  // Says why the search cannot be watched, and shows none of it.
  const unavailable = (message) => {
    set_playing(false);
    clearTimeout(drawing);
    element("watch-problem").textContent = message;
    element("watch-problem").hidden = false;
    element("watch-view").hidden = true;
    element("tree-sheet").replaceChildren();
    if (grown !== null) {
      river_tree_view.clear();
      grown = null;
    }
  };

  // What `read_them` makes of the texts, or nothing when they cannot be read,
  // the view then saying so in place of the search.
  const read_or_refuse = (read_them) => {
    try {
      return read_them();
    } catch (error) {
      if (!(error instanceof river_trace_reader.Unreadable)) {
        throw error;
      }
      unavailable(`${error.message} The view of the search is not shown.`);
      return null;
    }
  };

  // Reads the search's texts and shows the search at the chosen limit; the
  // solutions the program printed are what a goal opens.
  const start = (what_was_read, texts) => {
    const texts_read = read_or_refuse(() => ({
      searches: river_trace_reader.read_trace(texts.trace),
      branch: river_trace_reader.read_tally(texts.tally),
    }));
    if (texts_read === null) {
      return;
    }
    read = what_was_read;
    searches = texts_read.searches;
    branch_tallies = texts_read.branch;
    river_tree_view.attach(element("watch-tree"), open_goal);
    element("watch-view").hidden = false;
    element("watch-problem").hidden = true;
    across_tables(branch_tallies);
    element("watch-limit").addEventListener("change", (event) => choose_limit(Number(event.target.value)));
    on_click("watch-first", () => go_to(0));
    on_click("watch-previous", () => go_to(k - 1));
    on_click("watch-next", () => go_to(k + 1));
    on_click("watch-last", () => go_to(last()));
    on_click("watch-goal", to_goal);
    on_click("watch-play", play);
    element("watch-print").addEventListener("click", print);
    element("watch").addEventListener("keydown", on_key);
    window.addEventListener("hashchange", set_sheet);
    window.addEventListener("beforeprint", set_sheet);
    window.addEventListener("afterprint", after_print);
    choose_limit(Number(element("watch-limit").value));
    set_sheet();
  };

  return { start, what_if, unavailable };
})();

// "Compare the searches": the textbook's strategies on the chosen puzzle,
// each from the C++'s own search of it, stepped through; the room's state
// drawn by the shared panels; the tables of the puzzle and of the family.
// The page's few lines here only turn what the pupil does into the room's
// events, and put what the panels draw on the page.
"use strict";

const river_compare_view = (() => {
  const element = (id) => document.getElementById(id);
  const body_of = (id) => element(id).tBodies[0] || element(id).createTBody();
  const { STRATEGIES } = river_compare;
  const { escape } = river_panels;
  const KEYS = ["ArrowLeft", "ArrowRight", "Home", "End", "p", "P"];
  // Trees of up to so many nodes are drawn; a larger one is said in words.
  const DRAWN = 600;

  // Every sentence this file says, each with its figures, for a translation
  // to take message by message.
  const SAY = {
    unreadable: (message) => `${message} The comparison of the searches is not shown.`,
    solution: (crossings) => `The solution it returns, ${crossings}, is drawn on the grid as a numbered branch.`,
    no_solution: () => "It returns no solution: no number of crossings brings everyone across.",
    not_yet: () => "It has not returned yet: its solution is drawn once it does.",
    space_step: (grid, state) => `${grid} The node of this step: ${state}.`,
    unwritten: (steps, left_out) => `This search takes more steps than are shown one by one: its first ${steps} can be ` +
      `stepped through, and ${left_out} more are counted in the tables but not shown.`,
    tree_words: (nodes, expanded, frontier) => `The tree so far: ${nodes}, ${expanded} of them expanded, ${frontier} ` +
      "on the frontier.",
    tree_too_large: (nodes, most) => `The tree has ${nodes}, more than the ${most} drawn here: the frontier, the reached ` +
      "set and the counts say where the search is.",
    pass_too_large: (nodes, most) => `Its passes together have ${nodes}, more than the ${most} drawn here: the pass the ` +
      "search is in is drawn alone.",
    picture_pass: (pass) => `Picture of pass ${pass}`,
    family_busy: () => "Being worked out in the browser, a puzzle at a time\u2026",
    key_expanded: () => "expanded, numbered in the order expanded",
    key_frontier: () => "on the frontier",
    key_dropped: () => "made, and dropped: its state was reached already",
    key_cycle: () => "not expanded: its state is on its own path",
    key_cutoff: () => "cut off by the limit",
    key_current: () => "the node of this step",
    key_held_frontier: () => "a state on the frontier",
    key_held_reached: () => "a state in the reached set",
    key_held_forward: () => "a state in the forward half's reached set",
    key_held_backward: () => "a state in the backward half's reached set",
    key_held_current: () => "the state of this step's node",
  };

  let library = null;
  let loads = null;
  let state = null;
  let playing = null;
  let broken = false;
  // Each puzzle's and strategy's story and costs, read once.
  const stories = new Map();
  const costs = new Map();

  const text_of = (pointer) => library.UTF8ToString(pointer);
  const key = (puzzle, name) => `${puzzle.m} ${puzzle.c} ${puzzle.boat} ${name}`;
  const number_of = (name) => STRATEGIES.findIndex((strategy) => strategy.name === name);

  const story = (puzzle, name) => {
    if (!stories.has(key(puzzle, name))) {
      const read = river_strategy_reader.read_events(
        text_of(library._river_crossing_strategy_events(puzzle.m, puzzle.c, puzzle.boat, number_of(name))), puzzle);
      stories.set(key(puzzle, name), river_compare.story(name, read));
    }
    return stories.get(key(puzzle, name));
  };
  const costs_of = (puzzle, name) => {
    if (!costs.has(key(puzzle, name))) {
      costs.set(key(puzzle, name), river_strategy_reader.read_costs(
        text_of(library._river_crossing_strategy_costs(puzzle.m, puzzle.c, puzzle.boat, number_of(name)))));
    }
    return costs.get(key(puzzle, name));
  };
  const world = { story };

  // Says why the comparison cannot be shown, and shows none of it.
  const unavailable = (message) => {
    broken = true;
    clearTimeout(playing);
    element("compare-problem").textContent = SAY.unreadable(message);
    element("compare-problem").hidden = false;
    element("compare-view").hidden = true;
  };

  // What `read_them` gives, or null, the view saying why.
  const read_or_refuse = (read_them) => {
    try {
      return read_them();
    } catch (error) {
      if (!(error instanceof river_strategy_reader.Unreadable) && !(error instanceof river_trace_reader.Unreadable)) {
        throw error;
      }
      unavailable(error.message);
      return null;
    }
  };

  // ---- Putting what the panels draw on the page

  const set_enabled = (button, drawn) => {
    button.setAttribute("aria-disabled", drawn.enabled ? "false" : "true");
    if (drawn.why) {
      button.setAttribute("aria-label", river_panels.SAY.why(button.textContent, drawn.why));
    } else {
      button.removeAttribute("aria-label");
    }
  };
  const enabled = (button) => button.getAttribute("aria-disabled") !== "true";

  const show_stepping = (drawn) => {
    element("compare-position").textContent = drawn.position;
    const slider = element("compare-slider");
    slider.max = String(drawn.slider.max);
    slider.value = String(drawn.slider.value);
    slider.setAttribute("aria-valuetext", drawn.position);
    element("compare-play").textContent = drawn.play.words;
    element("compare-play").setAttribute("aria-pressed", String(drawn.play.pressed));
    for (const name of ["first", "previous", "next", "last", "play"]) {
      set_enabled(element(`compare-${name}`), drawn[name]);
    }
  };

  const show_predicting = (drawn) => {
    element("compare-predict-box").hidden = drawn.hidden;
    if (drawn.hidden) {
      return;
    }
    element("compare-question").textContent = drawn.question;
    element("compare-choices").innerHTML = drawn.choices.map((choice) =>
      `<button type="button" data-node="${choice.value}">${escape(choice.words)}</button>`).join("");
    element("compare-judged").textContent = drawn.judged;
    element("compare-tally").textContent = drawn.tally;
  };

  // The frontier as what it is, each entry in the order it will come off.
  const show_frontier = (told, now) => {
    element("compare-frontier-kind").textContent = river_compare.frontier_title(told);
    const halves = told.strategy.halves ? [0, 1] : [0];
    element("compare-frontier").innerHTML = halves.map((half) => {
      const entries = now.frontier[half].map((number) => `<li>${escape(river_compare.entry_words(told, now.nodes[number]))}</li>`);
      const title = told.strategy.halves ? `<p>${escape(half === 0 ? river_compare.SAY.half_forward()
        : river_compare.SAY.half_backward())}</p>` : "";
      return `<div class="frontier-half">${title}<ol class="frontier-${told.strategy.frontier}">${entries.join("")}</ol></div>`;
    }).join("");
    element("compare-reached").textContent = river_compare.reached_words(told, state.k);
  };

  // The tree drawn, whole if small, else the pass it is in, else said.
  const show_tree = (told, now) => {
    const passes = river_compare.tree_places(told);
    const total = told.read.passes.reduce((sum, pass) => sum + pass.nodes.length, 0);
    const goal = told.read.result.outcome === "solution" && state.k === river_compare.steps(told) - 1
      ? told.read.result.goal : -1;
    // A pass's nodes made by now, each as it stands: a node taken off the
    // frontier and not yet expanded is one made; one made and not kept,
    // once a later one is made or its pass is over, was dropped.
    const shown_of = (pass, i) => {
      if (i > now.pass) {
        return [];
      }
      const held = i < now.pass ? now.ended[i] : now;
      return pass.nodes.filter((node) => held.status.has(node.number)).map((node) => {
        const status = held.status.get(node.number);
        const decided = i < now.pass || node.number < held.status.size - 1;
        const over = decided && status === "generated" ? "dropped" : status;
        return { number: node.number, parent: node.parent, order: held.order.get(node.number) || "",
          status: over === "popped" ? "generated" : over, goal: i === now.pass && node.number === goal,
          current: i === now.pass && node.number === now.event.node, title: river_compare.entry_words(told, node) };
      });
    };
    let drawn = "";
    let words = "";
    if (total <= DRAWN) {
      drawn = river_panels.tree(passes, told.read.passes.map(shown_of));
    } else if (told.read.passes[now.pass].nodes.length <= DRAWN) {
      const pass = passes[now.pass];
      const alone = { ...pass, places: pass.places.map((place) => place && { ...place, x: place.x - pass.from }),
        from: 0, to: pass.to - pass.from };
      drawn = river_panels.tree([alone], [shown_of(told.read.passes[now.pass], now.pass)]);
      words = SAY.pass_too_large(river_compare.SAY.nodes(total), DRAWN);
    } else {
      words = SAY.tree_too_large(river_compare.SAY.nodes(told.read.passes[now.pass].nodes.length), DRAWN);
    }
    element("compare-tree").innerHTML = drawn;
    element("compare-tree-box").hidden = drawn === "";
    element("compare-tree-words").textContent = `${SAY.tree_words(river_compare.SAY.nodes(now.status.size),
      now.order.size, now.frontier_size)}${words === "" ? "" : ` ${words}`}`;
    const current = element("compare-tree").querySelector(".current");
    if (current !== null && element("compare-tree-box").closest("[hidden]") === null) {
      const box = element("compare-tree-box").getBoundingClientRect();
      const at = current.getBoundingClientRect();
      if (at.left < box.left || at.right > box.right || at.top < box.top || at.bottom > box.bottom) {
        element("compare-tree-box").scrollLeft += at.left - box.left - (box.width - at.width) / 2;
        element("compare-tree-box").scrollTop += at.top - box.top - (box.height - at.height) / 2;
      }
    }
  };

  // The grid's key, each mark drawn as the grid draws it, for what this
  // strategy holds: a reached set, or two, one a half.
  const space_key = (told) => {
    const { HELD } = river_panels;
    const mark = (inside) => `<svg viewBox="0 0 36 36" width="30" height="30" aria-hidden="true">${inside}</svg>`;
    const dot = '<circle cx="18" cy="18" r="7" fill="#1a1a1a"/>';
    const disc = (fill, edge) => `<circle cx="18" cy="18" r="${HELD.disc}" fill="${fill}" stroke="${edge}" ` +
      `stroke-width="${HELD.edge}"/>${dot}`;
    const items = [
      [mark(`${dot}<circle cx="18" cy="18" r="${HELD.ring}" fill="none" stroke="${HELD.frontier}" stroke-width="${HELD.width}"/>`),
        SAY.key_held_frontier(), "frontier"],
      ...(told.strategy.reached ? [[mark(disc(HELD.reached, HELD.reached_edge)), told.strategy.halves ? SAY.key_held_forward()
        : SAY.key_held_reached(), "reached"]] : []),
      ...(told.strategy.halves ? [[mark(disc(HELD.backward, HELD.backward_edge)), SAY.key_held_backward(), "backward"]] : []),
      [mark(`${dot}<circle cx="18" cy="18" r="16" fill="none" stroke="#1a1a1a" stroke-width="3"/>`), SAY.key_held_current(), "current"],
    ];
    element("compare-key").innerHTML = items.map(([drawn, words, name]) =>
      `<li data-key="${name}">${drawn}<span>${escape(words)}</span></li>`).join("");
  };

  // The state space, the frontier's and the reached set's states marked,
  // the solution drawn as a branch once it is returned.
  const show_space = (told, now) => {
    const found = river_compare.solution(told);
    const ended = state.k === river_compare.steps(told) - 1;
    const branch = ended && found ? found.states : [river_compare.state_of(now.nodes[now.event.node] || now.nodes[0])];
    const drawn = river_state_space.space({ m: state.puzzle.m, c: state.puzzle.c }, branch, loads);
    element("compare-space").innerHTML = river_panels.space_held(drawn.svg, river_compare.held_states(told, now));
    space_key(told);
    // The grid's own words say a branch; until the solution is drawn as
    // one, only what they say of the grid is kept, and the step's node said.
    const grid = drawn.words.split(" The search's branch, ")[0];
    element("compare-space-words").textContent = ended && found ? drawn.words
      : SAY.space_step(grid, river_compare.state_words(now.nodes[now.event.node] || now.nodes[0]));
    element("compare-solution").textContent = !ended ? SAY.not_yet()
      : found ? SAY.solution(river_compare.SAY.crossings(found.crossings)) : SAY.no_solution();
  };

  // One live region says a step asked for; the text showing the same words
  // is kept from the accessibility tree meanwhile, so that each is heard once.
  const tell = (words) => {
    element("compare-live").textContent = words;
    for (const id of ["compare-said", "compare-judged"]) {
      const text = element(id).textContent;
      element(id).ariaHidden = text && words.includes(text) ? "true" : null;
    }
  };

  const render = () => {
    const told = story(state.puzzle, state.strategy);
    const now = river_compare.at(told, state.k);
    element("compare-strategy").value = state.strategy;
    element("compare-predict").checked = state.predicting;
    element("compare-said").textContent = river_compare.sentence(told, state.k);
    show_stepping(river_panels.stepping(river_compare_room.stepping_view(state, world)));
    show_predicting(river_panels.predicting(river_compare_room.predicting_view(state, world)));
    show_frontier(told, now);
    show_tree(told, now);
    show_space(told, now);
    element("compare-unwritten").hidden = told.read.unwritten === 0;
    element("compare-unwritten").textContent = told.read.unwritten === 0 ? ""
      : SAY.unwritten(river_compare.count(river_compare.steps(told)), river_compare.count(told.read.unwritten));
    tell(state.said);
  };

  // What the pupil did, as the room's event; play's next tick set or not.
  const dispatch = (event) => {
    if (broken) {
      return;
    }
    const next = read_or_refuse(() => river_compare_room.update(state, event, world));
    if (next === null) {
      return;
    }
    state = next;
    schedule();
    render();
  };

  // Play's next tick, at the pace chosen, which a pace chosen while playing
  // sets afresh.
  const schedule = () => {
    clearTimeout(playing);
    playing = state.playing ? setTimeout(() => dispatch({ type: "tick" }), Number(element("compare-pace").value)) : null;
  };

  // The tree's key, each mark drawn as the tree draws it.
  const tree_key = () => {
    const items = [["expanded", SAY.key_expanded()], ["frontier", SAY.key_frontier()], ["dropped", SAY.key_dropped()],
      ["cycle", SAY.key_cycle()], ["cutoff", SAY.key_cutoff()], ["current", SAY.key_current()]];
    element("compare-tree-key").innerHTML = items.map(([name, words]) =>
      `<li data-key="${name}">${river_panels.tree_mark(name)}<span>${escape(words)}</span></li>`).join("");
  };

  // The table of each strategy measured on the puzzle.
  const show_measured = () => {
    const rows = river_compare.measured(STRATEGIES.map((strategy) => costs_of(state.puzzle, strategy.name)));
    body_of("compare-table").innerHTML = river_panels.rows(rows.map((row) => ({
      head: escape(row.words), class: row.longer ? "longer" : "",
      cells: [row.generated, row.expanded, row.frontier, row.reached, row.length, row.shortest, row.complete, row.optimal,
        row.time, row.space].map(escape),
    })));
  };

  // ---- The family's table, a puzzle a task once the page is drawn

  const family_row = (row) => ({
    head: escape(row.words),
    cells: [escape(row.shortest), ...row.cells.flatMap((cell) => [
      `${river_compare.count(cell.expanded)}${cell.longer ? ` <span class="longer">${escape(cell.longer)}</span>` : ""}`,
      river_compare.count(cell.frontier)])],
  });

  // Every puzzle's row, each in a task of its own, queued by a message as
  // the table of fewest crossings is, then `done`.
  const fill_family = (done = () => {}) => {
    if (broken || library === null) {
      return done();
    }
    const puzzles = [];
    for (let each = 1; each <= 8; ++each) {
      for (let boat = 1; boat <= 5; ++boat) {
        puzzles.push({ m: each, c: each, boat });
      }
    }
    element("compare-family-status").textContent = SAY.family_busy();
    element("compare-family").setAttribute("aria-busy", "true");
    const made = [];
    const tasks = new MessageChannel();
    const next = (i) => {
      if (i === puzzles.length || broken) {
        tasks.port1.close();
        element("compare-family").removeAttribute("aria-busy");
        element("compare-family-status").textContent = broken ? "" : river_compare.family_status(made);
        return done();
      }
      const row = read_or_refuse(() => river_compare.family_row(puzzles[i].m, puzzles[i].boat,
        STRATEGIES.map((strategy) => costs_of(puzzles[i], strategy.name))));
      if (row !== null) {
        made.push(row);
        body_of("compare-family").insertAdjacentHTML("beforeend", river_panels.rows([family_row(row)]));
      }
      tasks.port2.postMessage(i + 1);
    };
    tasks.port1.onmessage = (message) => next(message.data);
    tasks.port2.postMessage(0);
  };

  // Keys step the search wherever the focus is in this part, except in a
  // list, a box or the slider, whose own keys act on them.
  const on_key = (event) => {
    const arrow = event.key.length > 1;
    if (!KEYS.includes(event.key) || event.altKey || event.ctrlKey || event.metaKey || (arrow && event.shiftKey) ||
        event.target.closest("select, input, textarea, [role=region]") !== null || element("compare-view").hidden) {
      return;
    }
    event.preventDefault();
    dispatch({ type: { ArrowLeft: "previous", ArrowRight: "next", Home: "first", End: "last" }[event.key] || "play" });
  };

  const on_click = (id, type) => {
    element(id).addEventListener("click", () => {
      if (enabled(element(id))) {
        dispatch({ type });
      }
    });
  };

  // The puzzle chosen, or the program's: the view shows its searches.
  const set_puzzle = ({ missionaries = 3, cannibals = 3, boat = 2 } = {}) => {
    const puzzle = { m: missionaries, c: cannibals, boat };
    if (library === null) {
      state = river_compare_room.initial(puzzle);
      return;
    }
    broken = false;
    element("compare-problem").hidden = true;
    element("compare-view").hidden = false;
    const read_loads = read_or_refuse(() => river_trace_reader.read_loads(text_of(library._river_crossing_loads(boat))));
    if (read_loads === null) {
      return;
    }
    loads = read_loads.map(([m, c]) => ({ m, c }));
    dispatch({ type: "puzzle", puzzle });
    if (!broken) {
      read_or_refuse(show_measured);
    }
  };

  // A strategy, as a link names it.
  const set_strategy = (name) => dispatch({ type: "strategy", name });

  // A link that names a strategy, as well as the puzzle the chooser follows
  // first, shows that strategy.
  const follow_link = () => {
    const { strategy } = river_puzzle.read_link(location.hash);
    if (strategy !== undefined) {
      set_strategy(strategy);
    }
  };

  // Hands the view the module: the strategies' names read from it, the
  // controls made live, the puzzle chosen so far shown.
  const start = (module) => {
    library = module;
    const puzzle = state === null ? { m: 3, c: 3, boat: 2 } : state.puzzle;
    state = river_compare_room.initial(puzzle);
    if (read_or_refuse(() => river_strategy_reader.read_names(text_of(library._river_crossing_strategies()),
      river_compare.NAMES)) === null) {
      return;
    }
    tree_key();
    element("compare-strategy").innerHTML = STRATEGIES.map((strategy) =>
      `<option value="${strategy.name}">${escape(strategy.words)}</option>`).join("");
    element("compare-strategy").addEventListener("change", (event) => set_strategy(event.target.value));
    element("compare-predict").addEventListener("change", (event) => dispatch({ type: "predict", on: event.target.checked }));
    element("compare-slider").addEventListener("input", (event) => dispatch({ type: "slide", to: Number(event.target.value) }));
    element("compare-pace").addEventListener("change", schedule);
    on_click("compare-first", "first");
    on_click("compare-previous", "previous");
    on_click("compare-next", "next");
    on_click("compare-last", "last");
    on_click("compare-play", "play");
    element("compare-choices").addEventListener("click", (event) => {
      const button = event.target.closest("[data-node]");
      if (button !== null && enabled(button)) {
        dispatch({ type: "guess", node: Number(button.dataset.node) });
      }
    });
    element("compare").addEventListener("keydown", on_key);
    window.addEventListener("hashchange", follow_link);
    set_puzzle({ missionaries: puzzle.m, cannibals: puzzle.c, boat: puzzle.boat });
    follow_link();
  };

  return { SAY, start, set_puzzle, set_strategy, fill_family, unavailable };
})();

// "Watch the search": the C++ search's own trace, step by step. The tree
// view draws the tree; this part chooses the search (its limit, its repeat
// check, or deepening pass by pass), steps and plays, says each step in
// words, shows the call stack and the line of the code behind each step,
// asks the pupil to predict each load when asked to, draws where the current
// branch stands, and sets the limits and the ways of checking repeats side
// by side.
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
  const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
  const bank = (people) => `${people.m}M ${people.c}C`;
  const LIMITS = [10, 11, 12, 13, 14];
  const MAX_LIMIT = 15;
  // With no repeat check the tree grows some two and a half times a limit:
  // up to this one it is drawn, beyond it only counted.
  const OFF_DRAWN = 5;
  const CHECK_NUMBERS = { branch: 0, off: 1, shared: 2 };
  const KEYS = ["ArrowLeft", "ArrowRight", "Home", "End", "PageDown", "PageUp", "n", "N", "p", "P",
    "1", "2", "3", "4", "5", "6"];
  const GUESSES = ["go", "absent", "repeat", "unsafe", "cut", "goal"];
  const GUESS_WORDS = { go: "board and go on", absent: "not on the bank", repeat: "a repeat", unsafe: "unsafe",
    cut: "cut by the limit", goal: "a goal" };

  let library = null;
  let read = null;
  // Each repeat check's searches at limits 0 on, read when first asked for.
  const searches_of = { branch: null, shared: null, off: null };
  // The program's own search tallied, for the what-if table's first column.
  let branch_tallies = null;
  const grown_at = new Map();
  let grown = null;
  let k = 0;
  let playing = null;
  let drawing = null;
  let print_asked = false;
  // Deepening: its passes, and the one shown; null when not deepening.
  let passes = null;
  let pass = null;
  // The pupil's predictions in the search shown.
  let tally = { right: 0, asked: 0 };

  // A control that cannot act says why in its name, after the words it shows.
  const say_why = (control, words, why) => {
    if (why) {
      control.setAttribute("aria-label", `${words} (${why})`);
    } else {
      control.removeAttribute("aria-label");
    }
  };
  const set_enabled = (button, enabled, why) => {
    button.setAttribute("aria-disabled", enabled ? "false" : "true");
    say_why(button, button.textContent, enabled ? null : why);
  };
  const enabled = (button) => button.getAttribute("aria-disabled") !== "true";
  const text_of = (pointer) => library.UTF8ToString(pointer);

  const last = () => grown.steps.length - 1;
  const deepening = () => passes !== null;
  const predicting = () => element("watch-predict").checked;
  // Whether the next step is a load the pupil has to predict first.
  const asking = () => predicting() && k < last() && grown.steps[k + 1].event.kind === "load";
  const can_go_on = () => k < last() || (deepening() && pass < passes.length - 1);
  const can_go_back = () => k > 0 || (deepening() && pass > 0);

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
    const seen = refused.seen > 0 ? `${count(refused.seen)} seen before, ` : "";
    const printed = costs.printed.length > 0 || costs.printed_count === 0 ? prints(costs.printed)
      : `prints ${count(costs.printed_count)} ${costs.printed_count === 1 ? "diagram" : "diagrams"}`;
    return `${count(costs.calls)} calls of the search; ${count(costs.judged + refused.absent)} loads tried: ` +
      `${count(refused.absent)} not on the bank, ${count(refused.repeat)} repeats, ${seen}${count(refused.unsafe)} unsafe, ` +
      `${count(costs.admitted)} followed; ${printed}.`;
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

  const loads_words = (loads) => (loads.length === 0 ? "none" : loads.map(bank).join(", "));

  const STOPS = { cut: "cut by the limit: it tries no loads", goal: "everyone across: it tries no loads",
    early: "everyone across: it tries no loads" };

  // The call stack as it stands after the step, and what the step did to it.
  const show_stack = () => {
    const stack = river_search.stack(grown, k);
    element("watch-stack").innerHTML = stack.frames.map((frame) => {
      const state = frame.state;
      const doing = frame.stopped ? STOPS[frame.stopped]
        : frame.trying === null ? "about to try its first load"
          : `trying ${bank(frame.trying)}; tried ${loads_words(frame.tried)}; still to try ${loads_words(frame.to_try)}`;
      const pushed = frame.depth === stack.pushed ? ' class="pushed"' : "";
      return `<li${pushed}>Depth ${frame.depth}: ${bank(state.left)} left, ${bank(state.right)} right, ` +
        `boat ${state.boat}; ${doing}</li>`;
    }).join("");
    let change = "";
    if (stack.pushed !== null) {
      change = `The call at depth ${stack.pushed} pushes a frame.`;
    } else if (stack.popped !== null) {
      change = `The call at depth ${stack.popped} returns: its frame is popped` +
        (stack.frames.length === 0 ? ", and the stack is empty: the search is over." : ".");
    }
    element("watch-stack-change").textContent = change;
  };

  // The code is drawn once, a block for each line, so that no newline is
  // needed between them; each step marks the line that made it.
  const draw_code = () => {
    let before = null;
    element("watch-code").innerHTML = river_code.lines.map((line, i) => {
      const gap = before !== null && line.number !== before + 1 ? '<span class="code-gap">\u2026</span>' : "";
      before = line.number;
      return `${gap}<span class="code-line" data-index="${i}"><span class="line-number">${line.number}</span>` +
        `${escape(line.text)}</span>`;
    }).join("");
  };

  const show_code = () => {
    const code = element("watch-code");
    const at = river_search.code_line(river_code.lines.map((line) => line.text), grown.steps[k].event);
    for (const marked of code.querySelectorAll(".current")) {
      marked.classList.remove("current");
    }
    if (at < 0) {
      element("watch-code-line").textContent = `No line of ${river_code.file} shown here makes this step.`;
      return;
    }
    const line = code.querySelector(`[data-index="${at}"]`);
    line.classList.add("current");
    element("watch-code-line").textContent =
      `Line ${river_code.lines[at].number} of ${river_code.file} makes this step: ${river_code.lines[at].text.trim()}`;
    if (code.closest("[hidden]") === null) {
      const shown = line.getBoundingClientRect();
      const frame = code.getBoundingClientRect();
      if (shown.top < frame.top || shown.bottom > frame.bottom) {
        code.scrollTop += shown.top - frame.top - (frame.height - shown.height) / 2;
      }
    }
  };

  const show_question = () => {
    const box = element("watch-predict-box");
    box.hidden = !predicting();
    if (!predicting()) {
      return;
    }
    const waiting = asking();
    for (const button of box.querySelectorAll("[data-guess]")) {
      set_enabled(button, waiting, "no load to predict here");
    }
    if (waiting) {
      const event = grown.steps[k + 1].event;
      const where = event.depth === 0 ? "from the start" : `after crossing ${event.depth}`;
      element("watch-question").textContent =
        `What will the search do with ${bank(event.load)}, the next load it tries ${where}?`;
    } else {
      element("watch-question").textContent = "No load to predict here: step on to the next one.";
    }
    const said = `Your predictions in this search: ${tally.right} right out of ${tally.asked}.`;
    element("watch-tally").textContent = k === last()
      ? `This search is over. ${said}` : said;
  };

  // The one live region says each step asked for; a text shown is hidden
  // from the accessibility tree while it holds the text's words, so that
  // each is read once. Steps not said, as in play, leave it empty.
  const tell = (words) => {
    element("watch-live").textContent = words;
    for (const id of ["watch-pass", "watch-said", "watch-judged"]) {
      const text = element(id).textContent;
      element(id).ariaHidden = text && words.includes(text) ? "true" : null;
    }
  };

  const show = () => {
    const step = grown.steps[k];
    tell("");
    river_tree_view.show(k, element("watch-follow").checked);
    element("watch-position").textContent = `Step ${k + 1} of ${grown.steps.length}`;
    element("watch-said").textContent = river_search.sentence(grown, k);
    element("watch-branch").textContent = ["Start", ...step.crossings.map((load) =>
      `${load.to === "right" ? "\u2192" : "\u2190"} ${load.m}M ${load.c}C`)].join(", ");
    picture(step);
    show_stack();
    show_code();
    show_question();
    const at_start = "already at the start";
    const at_end = "already at the end";
    const none = river_search.next_goal(grown, -1) < 0 ? `this ${deepening() ? "pass" : "limit"} prints none`
      : "none after this step";
    set_enabled(element("watch-first"), k > 0, at_start);
    set_enabled(element("watch-previous"), can_go_back(), at_start);
    set_enabled(element("watch-next"), can_go_on() && !asking(), can_go_on() ? "predict the next load first" : at_end);
    set_enabled(element("watch-last"), k < last(), at_end);
    set_enabled(element("watch-goal"), river_search.next_goal(grown, k) >= 0, none);
    set_enabled(element("watch-play"), !predicting() && (playing !== null || k < last()),
      predicting() ? "not while predicting" : at_end);
    set_enabled(element("watch-next-pass"), deepening() && pass < passes.length - 1, "this is the last pass");
    if (drawing === null) {
      drawing = setTimeout(draw_space);
    }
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
    } else if (k < last() && !predicting()) {
      set_playing(true);
      show();
      tell("Playing.");
    }
  };

  // The pass of deepening shown, and what deepening has cost up to it.
  const pass_words = () => {
    const shown = passes[pass];
    const calls = shown.calls === 1 ? "1 call" : `${count(shown.calls)} calls`;
    const ends = shown.printed_count > 0
      ? `; this pass prints the first solutions, of exactly ${shown.limit} crossings, so deepening stops here.`
      : `; it prints nothing, so deepening goes on to limit ${shown.limit + 1}.`;
    return `Pass ${pass + 1} of ${passes.length}: limit ${shown.limit}, ${calls}; ` +
      `${count(shown.total)} calls in all the passes so far${ends}`;
  };

  // Shows one search of the C++: its tree, its cost, its first step.
  const show_search = (search) => {
    set_playing(false);
    const key = `${search.check} ${search.limit}`;
    if (!grown_at.has(key)) {
      grown_at.set(key, river_search.grow(search));
    }
    grown = grown_at.get(key);
    tally = { right: 0, asked: 0 };
    element("watch-judged").textContent = "";
    element("watch-counted").hidden = true;
    element("watch-stage").hidden = false;
    element("watch-inside").hidden = false;
    element("watch-position").hidden = false;
    element("watch-cost").textContent = cost_words(river_search.costs(search));
    element("tree-sheet").innerHTML = river_tree_view.outline(grown);
    river_tree_view.build(grown);
    element("watch-pass").hidden = !deepening();
    if (deepening()) {
      element("watch-pass").textContent = pass_words();
    }
    k = 0;
    show();
  };

  // A search too large to step through, counted by the C++ and said in
  // numbers, with where the tree is drawn up to.
  const show_counted = (limit) => {
    set_playing(false);
    const tallied = read_or_refuse(() => river_trace_reader.read_tallies(
      text_of(library._river_crossing_tallies(limit, limit, CHECK_NUMBERS.off)), limit, limit));
    const drawn = tallied === null ? null : searches_with("off");
    if (drawn === null) {
      return;
    }
    const figures = river_search.costs_from_tally(tallied[0]);
    const largest = river_search.costs(drawn[OFF_DRAWN]);
    const steps = (costs) => 2 * costs.calls + costs.loads + costs.cuts + costs.early + costs.printed_count;
    element("watch-cost").textContent = cost_words(figures);
    element("watch-counted").textContent = `With no repeat check the search at limit ${limit} makes ` +
      `${count(figures.calls)} calls in ${count(steps(figures))} steps, too many to follow one by one, so it is ` +
      `counted here and not drawn. With no check the tree is drawn up to limit ${OFF_DRAWN}, where the search makes ` +
      `${count(largest.calls)} calls in ${count(steps(largest))} steps.`;
    element("watch-counted").hidden = false;
    element("watch-stage").hidden = true;
    element("watch-inside").hidden = true;
    element("watch-position").hidden = true;
    element("watch-pass").hidden = true;
  };

  // The searches of one repeat check at every limit it is drawn at, from the
  // C++ when first asked for.
  const searches_with = (check) => {
    if (searches_of[check] === null) {
      const deepest = check === "off" ? OFF_DRAWN : MAX_LIMIT;
      searches_of[check] = read_or_refuse(() => river_trace_reader.read_searches(
        text_of(library._river_crossing_searches(0, deepest, CHECK_NUMBERS[check])), 0, deepest, check));
    }
    return searches_of[check];
  };

  // Shows what the choices ask for: a pass of deepening, or a search at the
  // chosen limit with the chosen check.
  const choose = () => {
    const check = deepening() ? "branch" : element("watch-check").value;
    const limit = deepening() ? passes[pass].limit : Number(element("watch-limit").value);
    if (check === "off" && limit > OFF_DRAWN) {
      show_counted(limit);
      return;
    }
    const searches = searches_with(check);
    if (searches !== null) {
      show_search(searches[limit]);
    }
  };

  const to_pass = (p, at_end) => {
    pass = p;
    element("watch-limit").value = String(passes[pass].limit);
    choose();
    if (at_end) {
      k = last();
      show();
    }
    tell(`${pass_words()} ${river_search.sentence(grown, k)}`);
  };

  const set_deepening = () => {
    const on = element("watch-deepen").checked;
    passes = on ? river_search.deepen(searches_with("branch").map(river_search.costs)) : null;
    pass = on ? 0 : null;
    for (const list of [element("watch-limit"), element("watch-check")]) {
      list.disabled = on;
      say_why(list, list.labels[0].textContent, on ? "deepening sets it" : null);
    }
    element("watch-next-pass").hidden = !on;
    if (on) {
      element("watch-check").value = "branch";
      to_pass(0, false);
    } else {
      choose();
    }
  };

  // A step the pupil asks for is said at once; it also ends a play. Past
  // either end of a pass, deepening goes on to the pass beside it.
  const go_to = (j) => {
    set_playing(false);
    if (deepening() && j > last() && pass < passes.length - 1) {
      to_pass(pass + 1, false);
      return;
    }
    if (deepening() && j < 0 && pass > 0) {
      to_pass(pass - 1, true);
      return;
    }
    k = Math.max(0, Math.min(last(), j));
    show();
    tell(river_search.sentence(grown, k));
  };

  const step_on = () => {
    if (!asking()) {
      go_to(k + 1);
    }
  };

  // The pupil's prediction of the next load, judged by what the search
  // did, and the search stepped on to it.
  const guess = (choice) => {
    if (!asking()) {
      return;
    }
    const judged = river_search.judge_prediction(grown, k + 1, choice);
    tally = { right: tally.right + (judged.right ? 1 : 0), asked: tally.asked + 1 };
    const words = judged.right ? `Right: ${GUESS_WORDS[choice]}. ${judged.why}`
      : `Not this time: you said ${GUESS_WORDS[choice]}, but it is ${GUESS_WORDS[judged.answer]}. ${judged.why}`;
    k += 1;
    show();
    element("watch-judged").textContent = words;
    tell(words);
  };

  const to_goal = () => {
    const goal = river_search.next_goal(grown, k);
    if (goal >= 0) {
      go_to(goal);
    }
  };

  const next_pass = () => {
    if (deepening() && pass < passes.length - 1) {
      set_playing(false);
      to_pass(pass + 1, false);
    }
  };

  const previous_pass = () => {
    if (deepening() && pass > 0) {
      set_playing(false);
      to_pass(pass - 1, false);
    }
  };

  // A goal of the tree opens, in the step-through above, the solution the
  // program printed as that diagram; a search with another check prints
  // none of the program's.
  const open_goal = (diagram) => {
    const index = read.solutions.findIndex((solution) => solution.name === `(${pad2(diagram)})`);
    if (index >= 0 && grown.check === "branch") {
      set_playing(false);
      river_lesson.show_solution(index);
    }
  };

  // Whatever has the focus in this part of the page, the keys step the
  // search, but in a list or a box, whose own keys choose what it offers,
  // or in the code or a table, whose own keys scroll it, and not while the
  // search is only counted.
  const on_key = (event) => {
    const arrow = event.key.length > 1;
    if (!KEYS.includes(event.key) || event.altKey || event.ctrlKey || event.metaKey || (arrow && event.shiftKey) ||
        event.target.closest("select, input, textarea, [role=region]") !== null || element("watch-view").hidden ||
        element("watch-stage").hidden) {
      return;
    }
    event.preventDefault();
    const actions = {
      ArrowLeft: () => go_to(k - 1),
      ArrowRight: step_on,
      Home: () => go_to(0),
      End: () => go_to(last()),
      PageDown: next_pass,
      PageUp: previous_pass,
      n: to_goal,
      p: play,
    };
    if (/^[1-6]$/.test(event.key)) {
      guess(GUESSES[Number(event.key) - 1]);
    } else {
      actions[arrow ? event.key : event.key.toLowerCase()]();
    }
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

  const notes = (id, sentences) => {
    element(id).innerHTML = sentences.map((said) => `<p>${said}</p>`).join("");
  };

  // The program's search at every limit from 0, the program's own sweep
  // marked, with what each shows and what the table shows.
  const across_tables = () => {
    const costs = searches_of.branch.map(river_search.costs);
    body_of("watch-across").innerHTML = river_search.across(costs).map((row) => {
      const printed = row.printed.length === 0 ? "nothing" : row.printed.map((n) => `(${pad2(n)})`).join(", ");
      const calls = row.calls_per_depth.reduce((sum, n) => sum + n, 0);
      const swept = LIMITS.includes(row.limit) ? ' <span class="sweep">the program\u2019s sweep</span>' : "";
      return `<tr><th scope="row">${row.limit}${swept}</th><td>${row.calls_per_depth.join(", ")}</td>` +
        `<td>${count(calls)}</td><td>${printed}</td><td>${row.sentence}</td></tr>`;
    }).join("");
    notes("watch-across-notes", river_search.across_notes(costs));
    fill_what_if({ branch: branch_tallies, off: null, shared: null });
  };

  const what_if_cell = (tally_of_limit) => {
    if (tally_of_limit === null) {
      return "<td>being counted\u2026</td>";
    }
    const figures = river_search.costs_from_tally(tally_of_limit);
    const printed = figures.printed_count === 0 ? "nothing printed"
      : `${figures.printed_count} ${figures.printed_count === 1 ? "diagram" : "diagrams"} printed`;
    return `<td>${count(figures.calls)} calls, ${printed}</td>`;
  };

  const fill_what_if = (tallies) => {
    body_of("watch-what-if").innerHTML = LIMITS.map((limit) => {
      const at = (list) => what_if_cell(list === null ? null : list.find((each) => each.limit === limit));
      return `<tr><th scope="row">${limit}</th>${at(tallies.branch)}${at(tallies.off)}${at(tallies.shared)}</tr>`;
    }).join("");
    if (tallies.off !== null) {
      const costs = (list) => list.map(river_search.costs_from_tally);
      notes("watch-what-if-notes", river_search.what_if_notes(costs(tallies.branch), costs(tallies.off),
        costs(tallies.shared)));
    }
  };

  // The same sweep with no repeat check, and with one list for every branch,
  // counted by the C++ after the rest is shown, since between them they make
  // a million calls: the what-if table's other columns.
  const what_if = (module) => {
    if (grown === null) {
      return;
    }
    const others = read_or_refuse(() => ({
      off: river_trace_reader.read_tally(module.UTF8ToString(module._river_crossing_tally(CHECK_NUMBERS.off))),
      shared: river_trace_reader.read_tally(module.UTF8ToString(module._river_crossing_tally(CHECK_NUMBERS.shared))),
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

  const fill_limits = () => {
    element("watch-limit").innerHTML = Array.from({ length: MAX_LIMIT + 1 }, (_, limit) => {
      const swept = LIMITS.includes(limit) ? ", the program\u2019s sweep" : "";
      const crossings = limit === 1 ? "1 crossing" : `${limit} crossings`;
      return `<option value="${limit}"${limit === 11 ? " selected" : ""}>${crossings}${swept}</option>`;
    }).join("");
  };

  const say_order = () => {
    const loads = river_search.LOADS.map((load) => `${river_scene.load_words(load)} (${bank(load)})`);
    element("watch-order").textContent = `Every call tries the loads in this order: ${loads.join(", ")}.`;
  };

  // Reads the search's texts from the program's module and shows the search
  // at the chosen limit; the solutions the program printed are what a goal
  // opens.
  const start = (what_was_read, module) => {
    library = module;
    const texts_read = read_or_refuse(() => ({
      searches: river_trace_reader.read_searches(text_of(library._river_crossing_searches(0, MAX_LIMIT, 0)),
        0, MAX_LIMIT, "branch"),
      branch: river_trace_reader.read_tally(text_of(library._river_crossing_tally(CHECK_NUMBERS.branch))),
    }));
    if (texts_read === null) {
      return;
    }
    read = what_was_read;
    searches_of.branch = texts_read.searches;
    branch_tallies = texts_read.branch;
    river_tree_view.attach(element("watch-tree"), open_goal);
    element("watch-view").hidden = false;
    element("watch-problem").hidden = true;
    fill_limits();
    say_order();
    draw_code();
    across_tables();
    element("watch-limit").addEventListener("change", choose);
    element("watch-check").addEventListener("change", choose);
    element("watch-deepen").addEventListener("change", set_deepening);
    // A pace chosen during a play is the wait for its next step.
    element("watch-pace").addEventListener("change", () => {
      if (playing !== null) {
        set_playing(true);
      }
    });
    element("watch-predict").addEventListener("change", () => {
      set_playing(false);
      show();
    });
    element("watch-fold").addEventListener("change", (event) => {
      element("watch-tree").classList.toggle("fold-absent", event.target.checked);
    });
    on_click("watch-first", () => go_to(0));
    on_click("watch-previous", () => go_to(k - 1));
    on_click("watch-next", step_on);
    on_click("watch-last", () => go_to(last()));
    on_click("watch-goal", to_goal);
    on_click("watch-play", play);
    on_click("watch-next-pass", next_pass);
    for (const button of element("watch-predict-box").querySelectorAll("[data-guess]")) {
      button.addEventListener("click", () => {
        if (enabled(button)) {
          guess(button.dataset.guess);
        }
      });
    }
    element("watch-print").addEventListener("click", print);
    element("watch").addEventListener("keydown", on_key);
    window.addEventListener("hashchange", set_sheet);
    window.addEventListener("beforeprint", set_sheet);
    window.addEventListener("afterprint", after_print);
    choose();
    set_sheet();
  };

  return { start, what_if, unavailable };
})();

// "Watch the search": the C++ search's own trace, step by step, of any
// puzzle of the family. The view's state is its room's (watch_room.js),
// which each thing the pupil does takes to the next; the page's lines here
// read the module, turn what the pupil does into the room's events, and
// draw the state, the stepping and predicting by the shared panels.
"use strict";

const river_watch = (() => {
  const element = (id) => document.getElementById(id);
  // A table's body, made when first filled: an empty one is not valid HTML.
  const body_of = (id) => element(id).tBodies[0] || element(id).createTBody();
  const pad2 = (n) => String(n).padStart(2, "0");
  // 313,559, by hand: the browser's own formatting loads locale data first.
  const count = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ",");
  const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
  const bank = (people) => `${people.m}M ${people.c}C`;
  // The program's sweep, marked for its own puzzle.
  const LIMITS = [10, 11, 12, 13, 14];
  const MAX_LIMIT = 15;
  // Up to DRAWN calls a search is drawn, beyond only counted; another
  // puzzle's past a limit of COUNTED calls is slow and may outgrow memory.
  const DRAWN = 500;
  const COUNTED = 250000;
  const CHECK_NUMBERS = { branch: 0, off: 1, shared: 2 };
  const KEYS = ["ArrowLeft", "ArrowRight", "Home", "End", "PageDown", "PageUp", "n", "N", "p", "P",
    "1", "2", "3", "4", "5", "6"];
  const { GUESSES } = river_watch_room;
  const EVENTS = { ArrowLeft: "previous", ArrowRight: "next", Home: "first", End: "last", PageDown: "next_pass",
    PageUp: "previous_pass", n: "goal", p: "play" };

  let library = null;
  let read = null;
  let broken = false;
  // What the view has read of the module for one puzzle: the puzzle, its
  // loads and what the reader holds its texts to; each check's searches to
  // the limit drawn, and tallies by limit, null where not counted; the
  // searches grown, and deepening's passes.
  let held = null;
  // The room's state, and the waits for play's next tick and for drawing
  // the state space.
  let state = null;
  let playing = null;
  let drawing = null;
  let counting = null;
  let print_asked = false;
  let opened_last = null;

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
  const own = () => held.puzzle.m === 3 && held.puzzle.c === 3 && held.puzzle.boat === 2;
  // The C++'s text of the puzzle, the program's by the calls naming none.
  const ask = (name, ...range) => text_of(own() ? library[`_river_crossing_${name}`](...range)
    : library[`_river_crossing_puzzle_${name}`](held.puzzle.m, held.puzzle.c, held.puzzle.boat, ...range));
  const calls_of = (entry) => entry.calls.reduce((sum, n) => sum + n, 0);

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

  const people_count = (n, one, many) => `${count(n)} ${n === 1 ? one : many}`;

  // The search's costs; `path` how deep its path grew and how large its
  // frontier, the second unknown (null) for a search only counted.
  const cost_words = (costs, path) => {
    const refused = costs.refused;
    const seen = refused.seen > 0 ? `${count(refused.seen)} seen before, ` : "";
    const printed = costs.printed.length > 0 || costs.printed_count === 0 ? prints(costs.printed)
      : `prints ${count(costs.printed_count)} ${costs.printed_count === 1 ? "diagram" : "diagrams"}`;
    return `${count(costs.calls)} calls of the search; ${count(costs.judged + refused.absent)} loads tried: ` +
      `${count(refused.absent)} not on the bank, ${count(refused.repeat)} repeats, ${seen}${count(refused.unsafe)} unsafe, ` +
      `${count(costs.admitted)} followed; ${printed}; its path at most ${people_count(path.deepest, "call", "calls")} deep` +
      (path.frontier === null ? "." : `, its frontier at most ${people_count(path.frontier, "load", "loads")}.`);
  };

  // The branch's state, drawn as the step-through draws one.
  const picture = (grown, step) => {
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

  // The slowest drawings, the tree as the textbook draws it and the state
  // space, so drawn after the step, once for quick steps.
  const draw_later = () => {
    drawing = null;
    if (!world.drawn(state.check, state.limit)) {
      return;
    }
    show_drawn_tree(river_watch_room.tree_view(state, world));
    const grown = world.search(state.check, state.limit);
    const state_of = (id) => ({ left: grown.items[id].state.left, boat: grown.items[id].state.boat });
    const listed = grown.check === "shared" ? grown.listed.slice(0, grown.steps[state.k].listed).map(state_of) : null;
    const drawn = river_state_space.space(grown.totals, grown.steps[state.k].branch.map(state_of), held.loads, listed);
    element("watch-space").innerHTML = drawn.svg;
    element("watch-space-words").textContent = drawn.words;
  };

  // A line shown in counts and symbols and read in words, since "2M 0C" or
  // an arrow read aloud is noise, as the tree's items are.
  const shown_and_read = (shown, read) =>
    `<span aria-hidden="true">${shown}</span><span class="visually-hidden">${read}</span>`;

  // The path after the step, what the step did to it, and the frontier.
  const show_stack = (view) => {
    element("watch-stack").innerHTML = view.frames.map((frame) =>
      `<li${frame.pushed ? ' class="pushed"' : ""}>${shown_and_read(frame.shown, frame.read)}</li>`).join("");
    element("watch-stack-change").textContent = view.change;
    element("watch-frontier").textContent = view.frontier;
  };

  // The code, drawn once, a block a line, in two boxes: the search step,
  // and the judge of a load with the rules it asks. Code left out between
  // two functions is said where it would be.
  const LISTINGS = { step: "watch-code", judge: "watch-judge-code" };
  const draw_code = () => {
    for (const [name, id] of Object.entries(LISTINGS)) {
      let before = null;
      element(id).innerHTML = river_code.listings[name].map((line, i) => {
        const gap = before !== null && line.number !== before + 1
          ? `<span class="code-gap">(lines ${before + 1} to ${line.number - 1} not shown)</span>` : "";
        before = line.number;
        return `${gap}<span class="code-line" data-index="${i}"><span class="line-number">${line.number}</span>` +
          `${escape(line.text)}</span>`;
      }).join("");
    }
  };

  // "line 44" or "lines 94 to 96", and what they hold.
  const quoted = (name, indices) => {
    const lines = indices.map((i) => river_code.listings[name][i]);
    const first = lines[0].number;
    const last = lines[lines.length - 1].number;
    const numbers = lines.map((line) => line.number);
    const running = numbers.every((n, i) => i === 0 || n === numbers[i - 1] + 1);
    const where = lines.length === 1 ? `line ${first}` : running && lines.length > 2 ? `lines ${first} to ${last}`
      : `lines ${numbers.slice(0, -1).join(", ")} and ${last}`;
    return { where, text: lines.map((line) => line.text.trim()).join(" ") };
  };
  const capital = (words) => words.charAt(0).toUpperCase() + words.slice(1);
  // The function of the judge's listing that line i is in, by the name on
  // the last line at or above it that begins one, unindented.
  const function_of = (i) => river_code.listings.judge.slice(0, i + 1).map((line) => /^\S.*?(\w+)\(/.exec(line.text))
    .filter((begun) => begun !== null).pop()[1];

  // What each marked line does, a sentence each, the code quoted.
  const code_words = (marks) => {
    const said = [];
    const say = (name, indices, words) => {
      const { where, text } = quoted(name, indices);
      said.push(`${words(where, indices.length === 1)}: \u201c${text}\u201d.`);
    };
    if (marks.decides.length > 0) {
      say("step", marks.decides, (where, one) => `${capital(where)} of ${river_code.file} ${one ? "decides" : "decide"} this step`);
    }
    if (marks.judges.length > 0) {
      // Each function named by its own lines: an unsafe load's verdict
      // comes from is_safe's line as well as judge's.
      const owners = [];
      for (const i of marks.judges) {
        const owner = function_of(i);
        if (owners.length === 0 || owners[owners.length - 1].name !== owner) {
          owners.push({ name: owner, indices: [] });
        }
        owners[owners.length - 1].indices.push(i);
      }
      const whose = owners.map((owner) => `${owner.name}, at ${quoted("judge", owner.indices).where}`);
      say("judge", marks.judges, () => `${whose.join(", and ")}, ${whose.length === 1 ? "gives" : "give"} the load its verdict`);
    }
    if (marks.tells >= 0) {
      say("step", [marks.tells], (where) => `${capital(where)}${said.length === 0 ? ` of ${river_code.file}` : ""} tells the listener`);
    }
    if (marks.restores.length > 0) {
      say("step", marks.restores, (where) => `${capital(where)}, in the call returned to, put the banks and the path back`);
    }
    return said.length === 0 ? `No line of ${river_code.file} shown here makes this step.` : said.join(" ");
  };

  // Marks a box's lines, each with what it does, and keeps them in sight,
  // the first of them if they are too far apart.
  const mark_lines = (id, marked) => {
    const code = element(id);
    for (const line of code.querySelectorAll("[data-mark]")) {
      line.removeAttribute("data-mark");
    }
    const shown = marked.map(([i, what]) => {
      const line = code.querySelector(`[data-index="${i}"]`);
      line.dataset.mark = what;
      return line;
    });
    if (shown.length === 0 || code.closest("[hidden]") !== null) {
      return;
    }
    const frame = code.getBoundingClientRect();
    const top = Math.min(...shown.map((line) => line.getBoundingClientRect().top));
    const bottom = Math.max(...shown.map((line) => line.getBoundingClientRect().bottom));
    const first = shown[0].getBoundingClientRect();
    const [from, to] = bottom - top <= frame.height ? [top, bottom] : [first.top, first.bottom];
    if (from < frame.top || to > frame.bottom) {
      code.scrollTop += from - frame.top - (frame.height - (to - from)) / 2;
    }
  };

  const show_code = (grown, k) => {
    const event = grown.steps[k].event;
    const text = (name) => river_code.listings[name].map((line) => line.text);
    const marks = river_search.code_marks(text("step"), text("judge"), event);
    // The deciding or restoring lines come first, kept in sight before the telling one.
    mark_lines("watch-code", [...marks.decides.map((i) => [i, "decides"]), ...marks.restores.map((i) => [i, "restores"]),
      ...(marks.tells >= 0 ? [[marks.tells, "tells"]] : [])]);
    mark_lines("watch-judge-code", marks.judges.map((i) => [i, "judges"]));
    element("watch-code-line").textContent = code_words(marks);
  };

  // One live region says a step asked for; a text holding its words is kept
  // from the accessibility tree meanwhile.
  const tell = (words) => {
    element("watch-live").textContent = words;
    for (const id of ["watch-pass", "watch-said", "watch-judged"]) {
      const text = element(id).textContent;
      element(id).ariaHidden = text && words.includes(text) ? "true" : null;
    }
  };

  // The step shown afresh: the tree, the step's sentence, branch and
  // picture, the stack, the code and the question.
  const show_step = () => {
    const grown = world.search(state.check, state.limit);
    const { k } = state;
    const step = grown.steps[k];
    river_tree_view.show(k, state.follow);
    element("watch-said").textContent = river_search.sentence(grown, k);
    element("watch-branch").innerHTML = shown_and_read(`<strong>Branch:</strong> ${["Start", ...step.crossings.map((load) =>
      `${load.to === "right" ? "\u2192" : "\u2190"} ${bank(load)}`)].join(", ")}`,
    `Branch: ${["the start", ...step.crossings.map((load) =>
      `${river_scene.load_words(load)} ${load.to === "right" ? "across" : "back"}`)].join(", then ")}`);
    picture(grown, step);
    show_stack(river_watch_room.stack_view(state, world));
    show_code(grown, k);
    show_predicting(river_panels.predicting(river_watch_room.predicting_view(state, world)));
    if (drawing === null) {
      drawing = setTimeout(draw_later);
    }
  };

  // The tree as the textbook draws it, the node of the step kept in sight
  // within the tree's own box. The picture is kept from screen readers,
  // which the tree of loads serves.
  const show_drawn_tree = (view) => {
    const box = element("watch-drawn-box");
    element("watch-drawn-tree").innerHTML = river_panels.tree(view.passes, view.shown);
    const current = element("watch-drawn-tree").querySelector(".current");
    if (current === null || box.closest("[hidden]") !== null) {
      return;
    }
    const frame = box.getBoundingClientRect();
    const at = current.getBoundingClientRect();
    if (at.left < frame.left || at.right > frame.right || at.top < frame.top || at.bottom > frame.bottom) {
      box.scrollLeft += at.left - frame.left - (frame.width - at.width) / 2;
      box.scrollTop += at.top - frame.top - (frame.height - at.height) / 2;
    }
  };

  // The tree's key, each mark drawn as the tree draws it.
  const DRAWN_KEY = [["expanded", "expanded, numbered in the order expanded"], ["frontier", "on the frontier: made, not yet expanded"],
    ["cycle", "not expanded: its state is on its own path"], ["dropped", "not expanded: its state is on the shared list"],
    ["cutoff", "cut off by the limit"], ["goal", "a goal: a solution printed"], ["generated", "across before the limit: not printed"],
    ["current", "the node of this step"]];
  const drawn_key = () => {
    const { COLOURS } = river_panels;
    const marks = {
      expanded: `<circle cx="15" cy="15" r="11" fill="${COLOURS.expanded}"/><text x="15" y="20" font-size="13" font-weight="bold" ` +
        'text-anchor="middle" fill="#fff">1</text>',
      frontier: `<circle cx="15" cy="15" r="9.5" fill="#fff" stroke="${COLOURS.frontier}" stroke-width="3"/>`,
      cycle: `<circle cx="15" cy="15" r="10" fill="#fff" stroke="${COLOURS.stopped}" stroke-width="2"/><path d="M9 9L21 21M21 9L9 21" ` +
        `stroke="${COLOURS.stopped}" stroke-width="2.5"/>`,
      dropped: `<circle cx="15" cy="15" r="10" fill="#fff" stroke="${COLOURS.dropped}" stroke-width="2" stroke-dasharray="4 3"/>`,
      cutoff: `<circle cx="15" cy="15" r="10" fill="#fff" stroke="${COLOURS.stopped}" stroke-width="2"/><path d="M8 15H22" ` +
        `stroke="${COLOURS.stopped}" stroke-width="3"/>`,
      goal: `<circle cx="15" cy="15" r="10" fill="#fff" stroke="${COLOURS.dropped}" stroke-width="2"/><circle cx="15" cy="15" r="14" ` +
        `fill="none" stroke="${COLOURS.current}" stroke-width="2"/>`,
      generated: `<circle cx="15" cy="15" r="10" fill="#fff" stroke="${COLOURS.dropped}" stroke-width="2"/>`,
      current: `<circle cx="15" cy="15" r="13" fill="none" stroke="${COLOURS.current}" stroke-width="3"/>`,
    };
    element("watch-drawn-key").innerHTML = DRAWN_KEY.map(([name, words]) => `<li data-key="${name}"><svg viewBox="0 0 30 30" ` +
      `width="30" height="30" aria-hidden="true">${marks[name]}</svg><span>${words}</span></li>`).join("");
  };

  // The predicting box, its six answers the page's own buttons.
  const show_predicting = (drawn) => {
    element("watch-predict-box").hidden = drawn.hidden;
    if (drawn.hidden) {
      return;
    }
    drawn.choices.forEach((choice) => set_enabled(element("watch-predict-box").querySelector(`[data-guess="${choice.value}"]`),
      choice.enabled, choice.why));
    element("watch-question").textContent = drawn.question;
    element("watch-judged").textContent = drawn.judged;
    element("watch-tally").textContent = drawn.tally;
  };

  // The buttons, each enabled or saying why not; the position; play's words.
  const show_stepping = (view) => {
    const drawn = river_panels.stepping(view);
    element("watch-position").textContent = view.position;
    for (const [name, id] of [["first", "watch-first"], ["previous", "watch-previous"], ["next", "watch-next"],
      ["last", "watch-last"], ["play", "watch-play"]]) {
      set_enabled(element(id), drawn[name].enabled, drawn[name].why);
    }
    set_enabled(element("watch-goal"), view.goal.enabled, view.goal.why);
    set_enabled(element("watch-next-pass"), view.next_pass.enabled, view.next_pass.why);
  };

  // A search's tree, grown once.
  const grown_of = (search) => {
    const key = `${search.check} ${search.limit}`;
    if (!held.grown_at.has(key)) {
      held.grown_at.set(key, river_search.grow(search, held.loads));
    }
    return held.grown_at.get(key);
  };

  // What one shared list loses at `limit`: the solutions the program's check
  // prints there, from its tally, each followed through the shared list's
  // search; null where either is not counted.
  const losses_at = (limit) => {
    const tallied = tally_at("branch", limit);
    const searches = limit <= drawn_to("shared") ? searches_with("shared") : null;
    return tallied === null || searches === null ? null
      : river_search.shared_losses(grown_of(searches[limit]), river_search.costs_from_tally(tallied).printed_loads);
  };

  // One search of the C++ opened: its tree and its cost.
  const show_search = (grown) => {
    const search = held.searches_of[grown.check][grown.limit];
    element("watch-judged").textContent = "";
    element("watch-counted").hidden = true;
    element("watch-stage").hidden = false;
    element("watch-drawn").hidden = false;
    element("watch-drawn-key").querySelector('[data-key="dropped"]').hidden = grown.check !== "shared";
    element("watch-inside").hidden = false;
    element("watch-position").hidden = false;
    const costs = river_search.costs(search);
    const path = river_search.path_costs(grown);
    element("watch-cost").textContent = cost_words(costs, path);
    element("watch-counts").textContent = river_search.counts_words(costs);
    element("watch-measured-limited").textContent = river_search.limited_words(costs, path, search.check, held.loads.length);
    const losses = search.check === "shared" ? losses_at(search.limit) : null;
    element("watch-check-note").hidden = losses === null;
    element("watch-check-note").textContent = losses === null ? "" : river_search.shared_note(search.limit, losses);
    element("tree-sheet").innerHTML = river_tree_view.outline(grown);
    river_tree_view.build(grown);
    element("watch-pass").hidden = !state.deepening;
    if (state.deepening) {
      element("watch-pass").textContent = river_watch_room.pass_words(state, world);
    }
  };

  // What a search of the puzzle costs in the textbook's terms, as the C++
  // counts it: edition 3 or 4 of the textbook's, or 0 the program's, at
  // `limit`, deepened with -1; null for no limit, or when it cannot be read.
  const costs_of = (edition, limit) => (limit === null ? null : read_or_refuse(() => river_trace_reader.read_textbook_costs(
    text_of(library._river_crossing_textbook_costs(held.puzzle.m, held.puzzle.c, held.puzzle.boat, edition, limit)))));

  // The tally of `check` at `limit`, asked limit by limit from 0, or null.
  const tally_at = (check, limit) => {
    const list = held.tallies[check];
    while (list.length <= limit && !broken) {
      const at = list.length;
      const before = list[at - 1];
      list.push(at > 0 && (before === null || (!own() && calls_of(before) > COUNTED)) ? null
        : read_or_refuse(() => river_trace_reader.read_tallies(ask("tallies", at, at, CHECK_NUMBERS[check]), at, at, held.reading)[0]));
    }
    return list[limit] || null;
  };

  // The last limit to which every search of `check` is counted and, with
  // up to `most` calls, drawn.
  const last_of = (check, most = Infinity) => {
    let limit = 0;
    while (limit < MAX_LIMIT && tally_at(check, limit + 1) !== null && calls_of(tally_at(check, limit + 1)) <= most) {
      limit += 1;
    }
    return limit;
  };
  const drawn_to = (check) => last_of(check, DRAWN);
  const counted_to = () => last_of("branch");

  const CHECKS_SAID = { branch: ["With the program\u2019s check", "With it"], shared: ["With one shared list", "With it"],
    off: ["With no repeat check", "With no check"] };

  // A search too large to step through, counted or, larger, only said.
  const show_counted = (limit, check) => {
    const [opening, again] = CHECKS_SAID[check];
    const deepest = drawn_to(check);
    const tallied = tally_at(check, limit);
    if (broken) {
      return;
    }
    const steps = (costs) => 2 * costs.calls + costs.loads + costs.cuts + costs.early + costs.printed_count;
    const largest = river_search.costs_from_tally(tally_at(check, deepest));
    const drawn = `${again} the tree is drawn up to limit ${deepest}, where the search makes ` +
      `${count(largest.calls)} calls in ${count(steps(largest))} steps. Trees of up to ${DRAWN} calls are drawn.`;
    const figures = tallied && river_search.costs_from_tally(tallied);
    // The C++ counts the frontier of the program's own search, not drawn.
    const counted = tallied && check === "branch" ? costs_of(0, limit) : null;
    const path = tallied && { deepest: figures.calls_per_depth.length, frontier: counted === null ? null : counted.frontier };
    element("watch-cost").textContent = tallied ? cost_words(figures, path) : "";
    element("watch-counts").textContent = tallied ? river_search.counts_words(figures) : "";
    element("watch-measured-limited").textContent = tallied ? river_search.limited_words(figures, path, check, held.loads.length) : "";
    element("watch-counted").textContent = `${opening} the search at limit ${limit} ` + (tallied ? `makes ` +
      `${count(figures.calls)} calls in ${count(steps(figures))} steps, too many to follow one by one, so it is ` +
      `counted here and not drawn. ${drawn}` : `is not counted: a limit is counted after one of up to ${count(COUNTED)} calls. ${drawn}`);
    element("watch-counted").hidden = false;
    element("watch-check-note").hidden = true;
    element("watch-stage").hidden = true;
    element("watch-drawn").hidden = true;
    element("watch-inside").hidden = true;
    element("watch-position").hidden = true;
    element("watch-pass").hidden = true;
  };

  // The searches of one check at every limit drawn, read once.
  const searches_with = (check) => {
    if (held.searches_of[check] === null) {
      const deepest = drawn_to(check);
      held.searches_of[check] = read_or_refuse(() => river_trace_reader.read_searches(
        ask("searches", 0, deepest, CHECK_NUMBERS[check]), 0, deepest, check, held.reading));
    }
    return held.searches_of[check];
  };

  // Deepening, offered when its passes, to the one ending it, are drawn.
  const can_deepen = () => {
    const drawn = searches_with("branch").map(river_search.costs);
    const ends = drawn[river_search.deepen(drawn).length - 1];
    return ends.printed_count > 0 || ends.cuts === 0;
  };

  // What the room asks of the puzzle read: whether a search is drawn, that
  // search grown, deepening's passes and the costs at every limit counted.
  const world = {
    drawn: (check, limit) => limit <= drawn_to(check),
    search: (check, limit) => grown_of(searches_with(check)[limit]),
    passes: () => {
      if (held.passes === null) {
        held.passes = river_search.deepen(searches_with("branch").map(river_search.costs));
      }
      return held.passes;
    },
    across: () => across_costs(),
  };

  // The choices as the state holds them: the lists, which deepening sets,
  // the boxes, and the tree folded or not.
  const show_choices = () => {
    element("watch-limit").value = String(state.limit);
    element("watch-check").value = state.check;
    for (const list of [element("watch-limit"), element("watch-check")]) {
      list.disabled = state.deepening;
      say_why(list, list.labels[0].textContent, state.deepening ? "deepening sets it" : null);
    }
    element("watch-deepen").checked = state.deepening;
    element("watch-predict").checked = state.predicting;
    element("watch-fold").checked = state.fold;
    element("watch-follow").checked = state.follow;
    element("watch-tree").classList.toggle("fold-absent", state.fold);
    element("watch-next-pass").hidden = !state.deepening;
  };

  // The state drawn, `before` the one it follows: a search opened afresh,
  // the step shown where the room shows it, what the live region says, and
  // play's next tick.
  const render = (before) => {
    const drawn = river_watch_room.drawn(state, world);
    show_choices();
    element("watch-play").textContent = state.playing ? "Pause" : "Play";
    element("watch-play").setAttribute("aria-pressed", String(state.playing));
    if (state.opened !== before.opened) {
      if (drawn) {
        show_search(world.search(state.check, state.limit));
      } else {
        show_counted(state.limit, state.check);
      }
    }
    if (broken) {
      return;
    }
    if (drawn && state.said !== null) {
      show_step();
    }
    if (drawn) {
      show_stepping(river_watch_room.stepping_view(state, world));
    }
    if (state.said !== null) {
      tell(state.said);
    }
  };

  // Play's next tick waits for the pace chosen from each step it makes, or
  // from the pace chosen as it plays.
  const schedule = (before) => {
    if (!state.playing) {
      clearTimeout(playing);
      playing = null;
    } else if (river_watch_room.waits(before, state)) {
      clearTimeout(playing);
      playing = setTimeout(() => dispatch({ type: "tick" }), state.pace);
    }
  };

  // What the pupil did, as the room's event: the state it makes drawn. A
  // failure to read the module on the way has been said already.
  const dispatch = (event) => {
    if (broken) {
      return;
    }
    const next = read_or_refuse(() => {
      try {
        return river_watch_room.update(state, event, world);
      } catch (error) {
        if (broken) {
          return null;
        }
        throw error;
      }
    });
    if (broken || next === null || next === state) {
      return;
    }
    const before = state;
    state = next;
    schedule(before);
    render(before);
  };

  // A goal opens that diagram in the step-through, the program's alone.
  const open_goal = (diagram) => {
    const index = read.solutions.findIndex((solution) => solution.name === `(${pad2(diagram)})`);
    if (index >= 0 && state.check === "branch" && own()) {
      dispatch({ type: "pause" });
      river_lesson.show_solution(index);
    }
  };

  // Keys step the search here, but not in a list, box, code or table, nor
  // while it is counted.
  const on_key = (event) => {
    const arrow = event.key.length > 1;
    // A check box has no use for a digit: ticked to predict, it passes the
    // answers on at once.
    const answer_on_box = /^[1-6]$/.test(event.key) && event.target.matches("input[type=checkbox]");
    if (!KEYS.includes(event.key) || event.altKey || event.ctrlKey || event.metaKey || (arrow && event.shiftKey) ||
        (event.target.closest("select, input, textarea, [role=region]") !== null && !answer_on_box) ||
        element("watch-view").hidden || element("watch-stage").hidden) {
      return;
    }
    event.preventDefault();
    dispatch(/^[1-6]$/.test(event.key) ? { type: "guess", guess: GUESSES[Number(event.key) - 1] }
      : { type: EVENTS[arrow ? event.key : event.key.toLowerCase()] });
  };

  const on_click = (id, type) => {
    element(id).addEventListener("click", () => {
      if (enabled(element(id))) {
        dispatch({ type });
      }
    });
  };

  // The printout is the tree's outline when it is asked for, and whenever
  // the search is open, unless the solutions were opened after it: the page
  // prints what is open, the part opened last if both are.
  const set_sheet = () => {
    const open = !element("watch").hidden;
    element("tree-sheet").hidden = broken || !(print_asked || (open && (element("solutions").hidden || opened_last === "watch")));
  };

  // Which part was opened last, as the page opens or shuts them.
  const follow_parts = () => {
    opened_last = element("watch").hidden ? "solutions" : "watch";
    const watcher = new MutationObserver((records) => {
      for (const record of records) {
        if (!record.target.hidden) {
          opened_last = record.target.id;
        }
      }
      set_sheet();
    });
    for (const part of ["watch", "solutions"]) {
      watcher.observe(element(part), { attributeFilter: ["hidden"] });
    }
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

  // The program's check at each limit counted: drawn, else tallied.
  const across_costs = () => Array.from({ length: counted_to() + 1 }, (_, limit) => (limit <= drawn_to("branch")
    ? river_search.costs(searches_with("branch")[limit]) : river_search.costs_from_tally(tally_at("branch", limit))));

  // The program's check at every limit, the program's sweep marked.
  const across_tables = () => {
    const costs = across_costs();
    body_of("watch-across").innerHTML = river_search.across(costs).map((row) => {
      const n = costs[row.limit].printed_count;
      const printed = row.printed.length > 0 ? row.printed.map((d) => `(${pad2(d)})`).join(", ")
        : n === 0 ? "nothing" : `${count(n)} ${n === 1 ? "diagram" : "diagrams"}`;
      const calls = row.calls_per_depth.reduce((sum, n) => sum + n, 0);
      const swept = own() && LIMITS.includes(row.limit) ? ' <span class="sweep">the program\u2019s sweep</span>' : "";
      return `<tr><th scope="row">${row.limit}${swept}</th><td>${row.calls_per_depth.join(", ")}</td>` +
        `<td>${count(calls)}</td><td>${printed}</td><td>${row.sentence}</td></tr>`;
    }).join("");
    const proof = river_search.unsolvable(costs);
    notes("watch-across-notes", [...river_search.across_notes(costs), ...(proof ? [proof] : [])]);
    fill_what_if(false);
  };

  // The what-if limits: from one short of the first to print, the program's
  // sweep for its puzzle, or up to the one proving none can.
  const what_if_limits = () => {
    const costs = across_costs();
    const first = costs.find((cost) => cost.printed_count > 0);
    const proof = costs.find((cost) => cost.cuts === 0) || costs[costs.length - 1];
    const from = Math.max(0, Math.min(costs.length - 5, first ? first.limit - 1 : proof.limit - 4));
    return costs.slice(from, from + 5).map((cost) => cost.limit);
  };

  const what_if_cell = (tally_of_limit, counted = true) => {
    if (!counted) {
      return "<td>being counted\u2026</td>";
    }
    if (tally_of_limit === null) {
      return "<td>too large to count</td>";
    }
    const figures = river_search.costs_from_tally(tally_of_limit);
    const printed = figures.printed_count === 0 ? "nothing printed"
      : `${figures.printed_count} ${figures.printed_count === 1 ? "diagram" : "diagrams"} printed`;
    return `<td>${count(figures.calls)} calls, ${printed}</td>`;
  };

  // The rows, the other checks' cells once counted.
  const fill_what_if = (counted) => {
    const rows = what_if_limits().map((limit) => ["branch", "off", "shared"].map((check, i) =>
      (i === 0 || counted ? tally_at(check, limit) : null)));
    body_of("watch-what-if").innerHTML = rows.map((row) => `<tr><th scope="row">${row[0].limit}</th>` +
      `${row.map((entry, i) => what_if_cell(entry, i === 0 || counted)).join("")}</tr>`).join("");
    if (counted && !broken) {
      const whole = rows.filter((row) => !row.includes(null));
      const costs = (i) => whole.map((row) => river_search.costs_from_tally(row[i]));
      const first = costs(0).find((cost) => cost.printed_count > 0);
      const losses = first === undefined ? null : losses_at(first.limit);
      notes("watch-what-if-notes", river_search.what_if_notes(costs(0), costs(1), costs(2), losses));
    }
  };

  // The other checks, counted once the rest is shown.
  const what_if = () => {
    counting = null;
    if (!broken && held !== null) {
      fill_what_if(true);
    }
  };

  // Says why the search cannot be watched, and shows none of it.
  const unavailable = (message) => {
    broken = true;
    clearTimeout(playing);
    playing = null;
    if (state !== null) {
      state = river_watch_room.update(state, { type: "pause" }, world);
    }
    element("watch-play").textContent = "Play";
    element("watch-play").setAttribute("aria-pressed", "false");
    // The drawings waited for are dropped, and drawn afresh for a puzzle
    // read after this one.
    clearTimeout(drawing);
    drawing = null;
    element("watch-problem").textContent = message;
    element("watch-problem").hidden = false;
    element("watch-view").hidden = true;
    element("tree-sheet").replaceChildren();
    set_sheet();
    river_tree_view.clear();
  };

  // What `read_them` reads, or null, the view saying why: a text it cannot
  // read, or the program's module stopping as it searched or the view as it
  // asked, which is said in the page's status line too.
  let failed = null;
  const read_or_refuse = (read_them) => {
    try {
      return read_them();
    } catch (error) {
      if (error instanceof river_trace_reader.Unreadable) {
        unavailable(`${error.message} The view of the search is not shown.`);
        return null;
      }
      // The module's own stop, Emscripten's advice to whoever builds it left
      // out, or anything else that stopped the view as it asked the module.
      const aborted = error instanceof WebAssembly.RuntimeError;
      const message = `${aborted ? "The program stopped with an error as it searched" : "The view of the search " +
        "stopped with an error"} (${aborted ? error.message.replace(/\. Build with .*$/, "") : error}): the view of ` +
        "the search is not shown. The game and the solutions still work; reload the page to watch the search again.";
      unavailable(message);
      failed(message);
      return null;
    }
  };

  // The limits counted; the one chosen, which prints first, or proves none
  // can, is returned.
  const fill_limits = (costs) => {
    const drawn = costs.slice(0, drawn_to("branch") + 1);
    const chosen = (drawn.find((cost) => cost.printed_count > 0) || drawn.find((cost) => cost.cuts === 0) ||
      drawn[drawn.length - 1]).limit;
    element("watch-limit").innerHTML = costs.map(({ limit }) => {
      const swept = own() && LIMITS.includes(limit) ? ", the program\u2019s sweep" : "";
      const crossings = limit === 1 ? "1 crossing" : `${limit} crossings`;
      return `<option value="${limit}"${limit === chosen ? " selected" : ""}>${crossings}${swept}</option>`;
    }).join("");
    return chosen;
  };

  // What deepening measures over its passes, and why it costs what it does.
  const measure_deepening = () => {
    const costs = across_costs();
    const passes = river_search.deepen(costs);
    const drawn = passes.every((each) => each.limit <= drawn_to("branch"));
    const path = drawn
      ? passes.map((each) => river_search.path_costs(grown_of(searches_with("branch")[each.limit])))
        .reduce((most, one) => ({ deepest: Math.max(most.deepest, one.deepest), frontier: Math.max(most.frontier, one.frontier) }))
      : { deepest: Math.max(...passes.map((each) => costs[each.limit].calls_per_depth.length)), frontier: null };
    element("watch-measured-deepening").textContent = river_search.deepening_words(passes, path);
    notes("watch-measured-notes", [river_search.deepening_note(passes, costs[passes[passes.length - 1].limit])].filter(Boolean));
  };

  // How the program's search differs from the textbook's, in either
  // edition's form, the textbook's searched by the C++ on the same puzzle.
  const say_textbook = () => {
    const program = across_costs();
    const printing = program.find((cost) => cost.printed_count > 0);
    const before = printing !== undefined && printing.limit > 0 ? printing.limit - 1 : null;
    const after = printing !== undefined && printing.limit + 1 < program.length ? printing.limit + 1 : null;
    const third = { at0: costs_of(3, 0), after: costs_of(3, after), deepening: costs_of(3, -1) };
    const fourth = { at0: costs_of(4, 0), before: costs_of(4, before), deepening: costs_of(4, -1) };
    if (!broken) {
      notes("watch-textbook", river_search.textbook_notes({ program, passes: river_search.deepen(program), third, fourth }));
    }
  };

  // The example of a shared list losing every solution within its limit,
  // counted by the C++ when the page is drawn, and a link that shows it.
  const EXAMPLE = { each: 3, boat: 3, limit: 5 };
  const say_incomplete = () => {
    const tallied = (check) => read_or_refuse(() => river_trace_reader.read_tallies(text_of(library._river_crossing_puzzle_tallies(
      EXAMPLE.each, EXAMPLE.each, EXAMPLE.boat, EXAMPLE.limit, EXAMPLE.limit, CHECK_NUMBERS[check])), EXAMPLE.limit, EXAMPLE.limit,
    { totals: { m: EXAMPLE.each, c: EXAMPLE.each }, loads: river_trace_reader.read_loads(text_of(library._river_crossing_loads(EXAMPLE.boat))) })[0]);
    const [branch, shared] = [tallied("branch"), tallied("shared")];
    if (branch === null || shared === null) {
      return;
    }
    const n = (entry) => entry.printed.length;
    const link = `${river_puzzle.link("watch", EXAMPLE)}&limit=${EXAMPLE.limit}&check=shared`;
    element("watch-incomplete").innerHTML = "One list of visited states shared by every branch can make depth-limited search " +
      `miss solutions within its limit: with ${EXAMPLE.each} of each and a boat of ${EXAMPLE.boat}, at limit ${EXAMPLE.limit}, ` +
      `the program's check prints ${n(branch)} solutions and the shared list ${n(shared) === 0 ? "none" : n(shared)}. ` +
      `<a href="${link}">Watch that search with the shared list</a>.`;
  };

  const say_order = () => {
    const said = held.loads.map((load) => `${river_scene.load_words(load)} (${bank(load)})`);
    element("watch-order").textContent = `Every call tries the loads in this order: ${said.join(", ")}.`;
  };

  // Reads the puzzle from the C++ and shows it, its tables and its space,
  // and the room opens its search.
  const read_puzzle = (puzzle) => {
    broken = false;
    clearTimeout(counting);
    held = { puzzle, loads: null, reading: null, searches_of: { branch: null, shared: null, off: null },
      tallies: { branch: [], shared: [], off: [] }, grown_at: new Map(), passes: null };
    const boat = read_or_refuse(() => river_trace_reader.read_loads(text_of(library._river_crossing_loads(puzzle.boat))));
    if (boat === null) {
      return;
    }
    held.loads = boat.map(([m, c]) => ({ m, c }));
    held.reading = { totals: { m: puzzle.m, c: puzzle.c }, loads: boat };
    const costs = searches_with("branch") && across_costs();
    if (broken) {
      return;
    }
    element("watch-view").hidden = false;
    element("watch-problem").hidden = true;
    const limit = fill_limits(costs);
    say_order();
    across_tables();
    measure_deepening();
    say_textbook();
    const deepen = element("watch-deepen");
    deepen.disabled = !can_deepen();
    say_why(deepen, "Deepen from 0", deepen.disabled ? `its passes go past the trees of up to ${DRAWN} calls drawn` : null);
    dispatch({ type: "puzzle", puzzle, limit });
  };

  // A link that names a limit or a repeat check, as well as the puzzle the
  // chooser follows first, shows that search.
  const follow_link = () => {
    const { search } = river_puzzle.read_link(location.hash);
    if (search === undefined || broken) {
      return;
    }
    const offered = [...element("watch-limit").options].some((option) => option.value === String(search.limit));
    dispatch({ type: "link", check: search.check, limit: offered ? search.limit : null });
  };

  // The choices the page holds before the view starts, which the room's
  // state begins with.
  const chosen = () => ({ check: element("watch-check").value, pace: Number(element("watch-pace").value),
    predicting: element("watch-predict").checked, fold: element("watch-fold").checked, follow: element("watch-follow").checked });

  // Watches another puzzle, or the program's: 1 to 8 of each, a boat for 1 to 5.
  const set_puzzle = ({ missionaries = 3, cannibals = 3, boat = 2 } = {}) => {
    const puzzle = { m: missionaries, c: cannibals, boat };
    if (library === null) {
      state = river_watch_room.initial(puzzle, chosen());
      return;
    }
    read_puzzle(puzzle);
    counting = setTimeout(what_if);
  };

  // Hands the view the module and what the program printed, which goals
  // open, and `on_failure`, which says a failure of the module's in the
  // page's status line.
  const start = (what_was_read, module, on_failure) => {
    library = module;
    failed = on_failure;
    read = what_was_read;
    state = state === null ? river_watch_room.initial(undefined, chosen()) : state;
    river_tree_view.attach(element("watch-tree"), open_goal);
    draw_code();
    drawn_key();
    element("watch-limit").addEventListener("change", (event) => dispatch({ type: "limit", limit: Number(event.target.value) }));
    element("watch-check").addEventListener("change", (event) => dispatch({ type: "check", check: event.target.value }));
    for (const name of ["deepen", "predict", "fold", "follow"]) {
      element(`watch-${name}`).addEventListener("change", (event) => dispatch({ type: name, on: event.target.checked }));
    }
    // A pace chosen during a play is the wait for its next step.
    element("watch-pace").addEventListener("change", (event) => dispatch({ type: "pace", pace: Number(event.target.value) }));
    on_click("watch-first", "first");
    on_click("watch-previous", "previous");
    on_click("watch-next", "next");
    on_click("watch-last", "last");
    on_click("watch-goal", "goal");
    on_click("watch-play", "play");
    on_click("watch-next-pass", "next_pass");
    for (const button of element("watch-predict-box").querySelectorAll("[data-guess]")) {
      button.addEventListener("click", () => {
        if (enabled(button)) {
          dispatch({ type: "guess", guess: button.dataset.guess });
        }
      });
    }
    element("watch-print").addEventListener("click", print);
    element("watch").addEventListener("keydown", on_key);
    window.addEventListener("afterprint", after_print);
    window.addEventListener("hashchange", follow_link);
    follow_parts();
    read_puzzle(state.puzzle);
    say_incomplete();
    follow_link();
    set_sheet();
  };

  return { start, set_puzzle, what_if, unavailable };
})();

// The search's tree as an ARIA tree: every item made once, hidden, each
// step revealing or hiding only its own, so that stepping stays cheap.
"use strict";

const river_tree_view = (() => {
  const pad2 = (n) => String(n).padStart(2, "0");
  const bank = (people) => `${people.m}M ${people.c}C`;

  // An item is shown in counts and symbols, and read in words, since a
  // symbol or "2M 0C" read aloud is noise.
  const SHOWN = { lead: (symbol, load) => `${symbol} ${bank(load)}`, bank, and: ", ", mark: (symbol) => ` ${symbol}` };
  const READ = { lead: (symbol, load, way) => river_scene.load_words(load) + way, bank: river_scene.who, and: "; ",
    mark: () => ";" };

  // Each refusal's symbol and reason, and each outcome's.
  const REFUSALS = {
    absent: ["\u2205", () => "not on the bank"],
    repeat: ["\u21ba", (verdict) => `repeats ${verdict.crossing === 0 ? "the start" : `crossing ${verdict.crossing}`}`],
    seen: ["\u2298", () => "seen before, on the shared list"],
    unsafe: ["\u2717", (verdict, say) => `unsafe, ${verdict.side} bank ${say.bank(verdict.bank)}`],
  };
  const OUTCOMES = {
    cut: ["\u2702", () => "cut: past the limit"],
    goal: ["\u2605", (item) => `goal: diagram (${pad2(item.diagram)})`],
    early: ["\u25c6", () => "across early: not printed"],
  };

  // An item's words, its outcome once found: the arrow says which way the
  // boat went; a phone leaves out the second part, which the rest tells.
  const parts = (item, with_outcome, say = SHOWN) => {
    const state = item.state;
    let head;
    let banks = "";
    if (item.kind === "refused") {
      const [symbol, why] = REFUSALS[item.verdict.reason];
      const way = item.verdict.reason === "absent" ? "" : state.boat === "left" ? " across" : " back";
      head = `${say.lead(symbol, item.load, way)}: ${why(item.verdict, say)}`;
    } else {
      const across = state.boat === "right";
      const lead = item.kind === "start" ? "Start" : say.lead(across ? "\u2192" : "\u2190", item.load, across ? " across" : " back");
      head = `${lead}: ${say.bank(state.left)} left`;
      banks = `${say.and}${say.bank(state.right)} right${say.and}boat ${state.boat}`;
    }
    if (!with_outcome || !item.outcome) {
      return [head, banks, ""];
    }
    const [symbol, words] = OUTCOMES[item.outcome];
    return [head, banks, `${say.mark(symbol)} ${words(item)}`];
  };

  const label = (item, with_outcome, say) => parts(item, with_outcome, say).join("");

  // What the tree's name adds for a search with another repeat check.
  const CHECK_WORDS = { branch: "", shared: ", one list of visited states for every branch", off: ", no repeat check" };

  let tree = null;
  let on_goal = null;
  let view = null;

  // The step each item appears at and its outcome is known at.
  const timeline = (grown) => {
    const made = grown.steps.map(() => null);
    const ended = grown.steps.map(() => null);
    for (const item of grown.items) {
      made[item.created] = item.id;
    }
    grown.steps.forEach((step, k) => {
      if (["cut", "goal", "early"].includes(step.event.kind)) {
        ended[k] = step.item;
      }
    });
    return { made, ended };
  };

  // The label shown, and the words read in its place.
  const write = (li, item, known) => {
    const [head, banks, outcome] = parts(item, known);
    const part = document.createElement("span");
    part.className = "banks";
    part.textContent = banks;
    li.firstChild.replaceChildren(head, part, outcome);
    li.children[1].textContent = label(item, known, READ);
  };

  const make_item = (item, nodes) => {
    const li = document.createElement("li");
    li.setAttribute("role", "treeitem");
    li.setAttribute("aria-level", item.level);
    li.setAttribute("aria-setsize", item.setsize);
    li.setAttribute("aria-posinset", item.posinset);
    li.tabIndex = -1;
    li.hidden = true;
    li.dataset.item = item.id;
    li.className = `kind-${item.kind}` + (item.verdict ? ` refused-${item.verdict.reason}` : "");
    for (const name of ["label", "visually-hidden"]) {
      li.appendChild(document.createElement("span")).className = name;
    }
    li.firstChild.ariaHidden = "true";
    write(li, item, false);
    if (item.parent >= 0) {
      const parent = nodes[item.parent];
      if (!parent.group) {
        parent.group = parent.li.appendChild(document.createElement("ul"));
        parent.group.setAttribute("role", "group");
        parent.group.hidden = true;
      }
      parent.group.appendChild(li);
    }
    return { li, group: null, shown: 0 };
  };

  // Makes the whole tree of one search, nothing of it shown yet.
  const build = (grown) => {
    const nodes = [];
    for (const item of grown.items) {
      nodes.push(make_item(item, nodes));
    }
    tree.replaceChildren(nodes[0].li);
    tree.setAttribute("aria-label", `The search at limit ${grown.limit}${CHECK_WORDS[grown.check]}`);
    view = { grown, nodes, ...timeline(grown), at: -1, marked: [] };
  };

  const reveal = (id, shown) => {
    const item = view.grown.items[id];
    view.nodes[id].li.hidden = !shown;
    if (item.parent < 0) {
      return;
    }
    const parent = view.nodes[item.parent];
    parent.shown += shown ? 1 : -1;
    parent.group.hidden = parent.shown === 0;
    if (parent.shown === 0) {
      parent.li.removeAttribute("aria-expanded");
    } else {
      parent.li.setAttribute("aria-expanded", "true");
    }
  };

  const set_outcome = (id, known) => {
    const item = view.grown.items[id];
    write(view.nodes[id].li, item, known);
    view.nodes[id].li.classList.toggle(`outcome-${item.outcome}`, known);
  };

  const unmark = () => {
    for (const [li, name] of view.marked) {
      li.classList.remove(name);
      li.removeAttribute("aria-selected");
      li.tabIndex = -1;
    }
    view.marked = [];
  };

  const mark = (id, name) => {
    const li = view.nodes[id].li;
    li.classList.add(name);
    view.marked.push([li, name]);
    return li;
  };

  // Keeps the current item in sight within the tree's own scrolling box,
  // without scrolling the page.
  const keep_in_sight = (li) => {
    // Out of sight there is nothing to keep in sight, nor layout to ask for.
    if (tree.closest("[hidden]") !== null) {
      return;
    }
    const box = tree.parentElement;
    const shown = li.firstChild.getBoundingClientRect();
    // What the box shows of its lines lies inside its border and above a
    // scroll bar along its foot.
    const top = box.getBoundingClientRect().top + box.clientTop;
    if (shown.top < top || shown.bottom > top + box.clientHeight) {
      box.scrollTop += shown.top - top - (box.clientHeight - shown.height) / 2;
    }
  };

  // The tree after step k; focus follows when asked, or when its item hides.
  const show = (k, follow) => {
    const focused = tree.contains(document.activeElement) ? document.activeElement : null;
    for (let j = view.at + 1; j <= k; ++j) {
      if (view.made[j] !== null) {
        reveal(view.made[j], true);
      }
      if (view.ended[j] !== null) {
        set_outcome(view.ended[j], true);
      }
    }
    for (let j = view.at; j > k; --j) {
      if (view.ended[j] !== null) {
        set_outcome(view.ended[j], false);
      }
      if (view.made[j] !== null) {
        reveal(view.made[j], false);
      }
    }
    view.at = k;
    unmark();
    const step = view.grown.steps[k];
    for (const id of step.branch) {
      mark(id, "on-branch");
    }
    const item = view.grown.items[step.item];
    if (item.verdict && (item.verdict.reason === "repeat" || item.verdict.reason === "seen")) {
      mark(item.repeats, "repeated");
    }
    const current = mark(step.item, "current");
    current.setAttribute("aria-selected", "true");
    current.tabIndex = 0;
    keep_in_sight(current);
    if (focused !== null && (follow || !focused.checkVisibility())) {
      current.focus();
    }
  };

  // A goal is a way into its solution only once the search has found it.
  const goal_of = (li) => {
    const item = li && view.grown.items[Number(li.dataset.item)];
    return item && item.outcome === "goal" && li.classList.contains("outcome-goal") ? item.diagram : null;
  };

  const on_key = (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) {
      return;
    }
    const li = event.target.closest('[role="treeitem"]');
    if (event.key === "Enter" && goal_of(li) !== null) {
      event.preventDefault();
      on_goal(goal_of(li));
    } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
      event.preventDefault();
      const shown = [...tree.querySelectorAll('[role="treeitem"]:not([hidden])')];
      const at = shown.indexOf(li) + (event.key === "ArrowUp" ? -1 : 1);
      shown[Math.max(0, Math.min(shown.length - 1, at))].focus();
    }
  };

  const on_click = (event) => {
    const diagram = goal_of(event.target.closest('[role="treeitem"]'));
    if (diagram !== null) {
      on_goal(diagram);
    }
  };

  // Hands the view its tree element, once, and what a goal opens.
  const attach = (tree_element, open_goal) => {
    tree = tree_element;
    on_goal = open_goal;
    tree.addEventListener("keydown", on_key);
    tree.addEventListener("click", on_click);
  };

  const clear = () => {
    tree.replaceChildren();
    view = null;
  };

  // The tree as a printed outline, in pages of what A4 and Letter hold, each
  // with the key and the branch to its first line.
  const PAGE_LINES = 44;
  const KEY = "Key: the number is the crossing a line\u2019s load makes; \u2192 or \u2190 followed, to the right " +
    "or back to the left; \u2205 not on the bank; \u21ba repeats a state of the branch; \u2717 leaves missionaries " +
    "outnumbered; \u2298 on the shared list; \u2702 stopped by the limit; \u2605 a solution printed; \u25c6 across " +
    "below the limit.";

  const branch_to = (grown, item) => {
    const moves = [];
    for (let up = grown.items[item.parent]; up.parent >= 0; up = grown.items[up.parent]) {
      // A move is kept whole on a line.
      moves.unshift(`${up.level - 1} ${up.state.boat === "right" ? "\u2192" : "\u2190"} ${bank(up.load)}`.replace(/ /g, "\u00a0"));
    }
    return ["Start", ...moves].join(", ");
  };

  const outline = (grown) => {
    const count = Math.ceil(grown.items.length / PAGE_LINES);
    const pages = [];
    for (let p = 0; p < count; ++p) {
      const lines = grown.items.slice(p * PAGE_LINES, (p + 1) * PAGE_LINES);
      const rows = lines.map((item) => `<tr><td>${item.level > 1 ? item.level - 1 : ""}</td>` +
        `<td style="padding-left: ${item.level * 4 - 3}mm">${label(item, true)}</td></tr>`);
      const path = p === 0 ? "" : `<p>Continued from page ${p}, on the branch ${branch_to(grown, lines[0])}.</p>`;
      pages.push(`<section><h2>The search at limit ${grown.limit}${CHECK_WORDS[grown.check]}: ${grown.items.length} items, ` +
        `page ${p + 1} of ${count}</h2><p>${KEY}</p>${path}<table>${rows.join("")}</table></section>`);
    }
    return pages.join("");
  };

  return { label, attach, build, show, clear, outline };
})();

// The search's tree as an ARIA tree: every item of one limit's search is
// made once, hidden, and each step only reveals or hides the few items that
// step makes, so that stepping costs little however far the search has gone.
// The focus roves with the current step; the arrow keys up and down move it
// among the items shown, and a goal, once found, opens its solution.
"use strict";

const river_tree_view = (() => {
  const pad2 = (n) => String(n).padStart(2, "0");
  const bank = (people) => `${people.m}M ${people.c}C`;
  const load_words = (load) => `${load.m}M ${load.c}C`;

  const OUTCOMES = {
    cut: () => " \u2702 cut: past the limit",
    goal: (item) => ` \u2605 goal: diagram (${pad2(item.diagram)})`,
    early: () => " \u25c6 across early: not printed",
  };

  const refusal = (item) => {
    const verdict = item.verdict;
    if (verdict.reason === "absent") {
      return `\u2205 ${load_words(item.load)}: not on the bank`;
    }
    if (verdict.reason === "repeat") {
      const what = verdict.crossing === 0 ? "the start" : `crossing ${verdict.crossing}`;
      return `\u21ba ${load_words(item.load)}: repeats ${what}`;
    }
    if (verdict.reason === "seen") {
      return `\u2298 ${load_words(item.load)}: seen before, on the shared list`;
    }
    return `\u2717 ${load_words(item.load)}: unsafe, ${verdict.side} bank ${bank(verdict.bank)}`;
  };

  // An item's words, with its outcome once the search has found it: the
  // arrow says which way the boat went to make the state.
  const label = (item, with_outcome) => {
    const state = item.state;
    const where = `${bank(state.left)} left, ${bank(state.right)} right, boat ${state.boat}`;
    let text;
    if (item.kind === "start") {
      text = `Start: ${where}`;
    } else if (item.kind === "state") {
      text = `${state.boat === "right" ? "\u2192" : "\u2190"} ${load_words(item.load)}: ${where}`;
    } else {
      text = refusal(item);
    }
    return with_outcome && item.outcome ? text + OUTCOMES[item.outcome](item) : text;
  };

  // What the tree's name adds for a search with another repeat check.
  const CHECK_WORDS = { branch: "", shared: ", one list of visited states for every branch", off: ", no repeat check" };

  let tree = null;
  let on_goal = null;
  let view = null;

  // The steps at which each item appears and at which its outcome is known,
  // so that moving between two steps touches only what lies between them.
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
    li.appendChild(document.createElement("span")).className = "label";
    li.firstChild.textContent = label(item, false);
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
    view.nodes[id].li.firstChild.textContent = label(item, known);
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
    // Out of sight, as until the search is watched, there is nothing to
    // keep in sight, and asking where things are would lay the page out.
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

  // Shows the tree as it stands after step k.
  const show = (k) => {
    const had_focus = tree.contains(document.activeElement);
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
    if (had_focus) {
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

  // The whole tree of one search as a printed outline: one row an item,
  // indented by its level, with its outcome; a table, so that its heading is
  // printed at the top of every page.
  const outline = (grown) => {
    const rows = grown.items.map((item) =>
      `<tr><td class="level" style="padding-left: ${(item.level - 1) * 0.6 + 0.2}cm">${label(item, true)}</td></tr>`);
    return `<table><thead><tr><th><h2>The search at limit ${grown.limit}${CHECK_WORDS[grown.check]}: ` +
      `${grown.items.length} items</h2></th></tr>` +
      `</thead><tbody>${rows.join("")}</tbody></table>`;
  };

  return { label, attach, build, show, clear, outline };
})();

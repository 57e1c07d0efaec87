// The step-through view: a solution chosen, one of its states shown as the
// scene draws it, with the program's own lines beside it, and the solution
// as a worksheet for printing. The controls only choose which state is shown.
// It also opens the parts under the game by their buttons and links.
"use strict";

const river_lesson = (() => {
  const element = (id) => document.getElementById(id);
  let read = null;
  let shown = { solution: 0, k: 0 };
  // Told the name of each part as it is opened, before it is shown.
  let opening = null;

  // aria-disabled rather than disabled, so that a button keeps the keyboard
  // focus when it reaches an end.
  const set_enabled = (button, enabled) => button.setAttribute("aria-disabled", enabled ? "false" : "true");

  const show = () => {
    const states = read.solutions[shown.solution].states;
    const view = river_scene.depict(read.totals, river_scene.step_scene(states, shown.k));
    element("picture").innerHTML = view.svg;
    // The picture's name only says what it is: the sentence, read once from
    // the live region, says what it shows.
    element("picture").setAttribute("aria-label", shown.k === 0 ? "Picture of the start" : `Picture after crossing ${shown.k}`);
    element("sentence").textContent = view.sentence;
    element("position").textContent = `Crossing ${shown.k} of ${states.length - 1}`;
    element("rows").textContent = states[shown.k].lines.join("\n");
    set_enabled(element("previous"), shown.k > 0);
    set_enabled(element("next"), shown.k < states.length - 1);
  };

  const go_to = (k) => {
    const last = read.solutions[shown.solution].states.length - 1;
    shown.k = Math.max(0, Math.min(last, k));
    show();
  };

  const choose = (solution) => {
    const chosen = read.solutions[solution];
    shown = { solution, k: 0 };
    element("differences").innerHTML = "";
    for (const text of river_differences.describe(read.solutions, solution)) {
      element("differences").appendChild(document.createElement("li")).textContent = text;
    }
    // Two states to a row of the printed table, under its heading.
    const cells = chosen.states.map((state, k) => {
      const view = river_scene.depict(read.totals, river_scene.step_scene(chosen.states, k));
      return `<td>${view.svg}<p>${view.sentence}</p></td>`;
    });
    let rows = "";
    for (let k = 0; k < cells.length; k += 2) {
      rows += `<tr>${cells.slice(k, k + 2).join("")}</tr>`;
    }
    element("solution-sheet").innerHTML = `<table><thead><tr><th colspan="2"><h2>Solution ${chosen.name}: ` +
      `${chosen.states.length - 1} crossings</h2></th></tr></thead><tbody>${rows}</tbody></table>`;
    element("solution-sheet").hidden = false;
    show();
  };

  // The solutions stay out of sight until they are asked for, so that a
  // pupil meets the puzzle before its answer; the search can be watched
  // before them. Each part: its button, its words open and shut, and the
  // view whose heading, focused, lets its keys work at once.
  const PARTS = {
    solutions: ["to-solutions", "Hide the solutions", "Show the solutions", "lesson"],
    watch: ["to-watch", "Hide the search", "Watch the search", "watch"],
    compare: ["to-compare", "Hide the comparison", "Compare the searches", "compare"],
  };

  const set_open = (part, open) => {
    const [button, open_words, shut_words] = PARTS[part];
    element(part).hidden = !open;
    element(button).setAttribute("aria-expanded", String(open));
    element(button).textContent = open ? open_words : shut_words;
  };

  // The part that opens which holds `target`, if one does.
  const part_of = (target) => Object.keys(PARTS).find((part) => element(part).contains(target));

  const open_at = (target) => {
    const part = part_of(target);
    const view = PARTS[part][3];
    opening(part);
    set_open(part, true);
    if (target === element(part) || element(view).contains(target)) {
      element(`${view}-heading`).focus();
    }
    target.scrollIntoView();
  };

  // Opens the solutions at one of them, in the step-through, from elsewhere
  // on the page (a goal of the search's tree).
  const show_solution = (index) => {
    set_open("solutions", true);
    element("solution").value = index;
    choose(index);
    element("lesson-heading").focus();
    element("lesson").scrollIntoView();
  };

  // A link to a part that opens, such as index.html#solutions, opens it
  // there: the browser cannot scroll to what is hidden on its own. The
  // start-up follows the link once the page above the parts is drawn. A
  // puzzle the link names after the part, as in #watch?missionaries=4, is
  // the chooser's to follow.
  const follow_fragment = () => {
    const target = location.hash.length > 1 && document.getElementById(river_puzzle.read_link(location.hash).part);
    if (target && part_of(target)) {
      open_at(target);
    }
  };

  // Whatever in the step-through has the focus, its picture and text
  // included (the section itself takes the focus on a click), the keys step
  // the view; in the solution list they step it too, where a native list
  // would change the solution, and the up and down arrows choose one.
  const on_key = (event) => {
    const steps = { ArrowLeft: shown.k - 1, ArrowRight: shown.k + 1, Home: 0, End: Infinity };
    if (!(event.key in steps) || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) {
      return;
    }
    event.preventDefault();
    go_to(steps[event.key]);
  };

  // Offers every solution of what the reader read, and makes the first one
  // the one shown when the solutions are opened; `on_open` is told the name
  // of each part ("solutions" or "watch") as it opens.
  const start = (what_was_read, on_open) => {
    read = what_was_read;
    opening = on_open;
    read.solutions.forEach((solution, i) => {
      const option = element("solution").appendChild(document.createElement("option"));
      option.value = i;
      option.textContent = `${solution.name}: ${solution.states.length - 1} crossings`;
    });
    element("solution").addEventListener("change", (event) => choose(Number(event.target.value)));
    element("previous").addEventListener("click", () => go_to(shown.k - 1));
    element("next").addEventListener("click", () => go_to(shown.k + 1));
    element("lesson").addEventListener("keydown", on_key);
    for (const part of Object.keys(PARTS)) {
      element(PARTS[part][0]).addEventListener("click", () => {
        if (element(part).hidden) {
          open_at(element(part));
        } else {
          set_open(part, false);
        }
      });
    }
    window.addEventListener("hashchange", follow_fragment);
    element("lesson").hidden = false;
    element("solutions-line").hidden = false;
    choose(0);
  };

  return { start, follow_fragment, show_solution };
})();

// The step-through view: a solution chosen, one of its states shown as the
// scene draws it, with the program's own lines beside it, and the solution
// as a worksheet for printing. The controls only choose which state is shown.
"use strict";

const river_lesson = (() => {
  const element = (id) => document.getElementById(id);
  let read = null;
  let shown = { solution: 0, k: 0 };

  // aria-disabled rather than disabled, so that a button keeps the keyboard
  // focus when it reaches an end.
  const set_enabled = (button, enabled) => button.setAttribute("aria-disabled", enabled ? "false" : "true");

  const show = () => {
    const states = read.solutions[shown.solution].states;
    const view = river_scene.depict(read.totals, river_scene.step_scene(states, shown.k));
    element("picture").innerHTML = view.svg;
    element("picture").setAttribute("aria-label", view.sentence);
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
    element("worksheet-heading").textContent = `Solution ${chosen.name}: ${chosen.states.length - 1} crossings`;
    element("worksheet").innerHTML = "";
    chosen.states.forEach((state, k) => {
      const view = river_scene.depict(read.totals, river_scene.step_scene(chosen.states, k));
      const item = element("worksheet").appendChild(document.createElement("li"));
      item.innerHTML = view.svg;
      item.appendChild(document.createElement("p")).textContent = view.sentence;
    });
    show();
  };

  // Offers every solution of what the reader read, and shows the first.
  const start = (what_was_read) => {
    read = what_was_read;
    read.solutions.forEach((solution, i) => {
      const option = element("solution").appendChild(document.createElement("option"));
      option.value = i;
      option.textContent = `${solution.name}: ${solution.states.length - 1} crossings`;
    });
    element("solution").addEventListener("change", (event) => choose(Number(event.target.value)));
    element("previous").addEventListener("click", () => go_to(shown.k - 1));
    element("next").addEventListener("click", () => go_to(shown.k + 1));
    element("lesson").addEventListener("keydown", (event) => {
      const steps = { ArrowLeft: shown.k - 1, ArrowRight: shown.k + 1, Home: 0, End: Infinity };
      if (event.target.tagName === "SELECT" || !(event.key in steps) || event.altKey || event.ctrlKey || event.metaKey) {
        return;
      }
      event.preventDefault();
      go_to(steps[event.key]);
    });
    element("lesson").hidden = false;
    choose(0);
  };

  return { start };
})();

// The puzzle chosen from two lists, a link or the table of every puzzle's
// fewest crossings, which the program's module works out in the browser.
"use strict";

const river_chooser = (() => {
  const element = (id) => document.getElementById(id);
  const { RANGE, same, link, read_link } = river_puzzle;
  const upto = (most) => Array.from({ length: most }, (_, i) => i + 1);
  const cell = (puzzle) => element(`fewest-${puzzle.each}-${puzzle.boat}`);
  let library = null;
  let told = null;
  let chosen = river_puzzle.PROGRAMS;
  // What the module said of each puzzle, by its link: each is searched once.
  const found = new Map();

  const search = (puzzle) => {
    const key = link("play", puzzle);
    if (!found.has(key)) {
      found.set(key, river_puzzle.read_shortest(library.UTF8ToString(
        library._river_crossing_shortest(puzzle.each, puzzle.each, puzzle.boat))));
    }
    return found.get(key);
  };
  const shortest = (puzzle) => search(puzzle).crossings;

  const mark = (puzzle) => {
    const number = cell(puzzle)?.firstChild;
    if (number && same(puzzle, chosen)) {
      number.setAttribute("aria-current", "true");
    }
  };

  const show = (puzzle) => {
    chosen = puzzle;
    element("puzzle-each").value = puzzle.each;
    element("puzzle-boat").value = puzzle.boat;
    document.querySelector("#fewest-table [aria-current]")?.removeAttribute("aria-current");
    mark(puzzle);
  };

  // What a link could not use is said beside the part of the page it opens,
  // under that part's heading, or the game's when it opens none; the
  // heading takes the focus, described by it, so that a screen reader reads
  // the two together. Nothing is said once the lists choose.
  const say = (part, problem) => {
    const message = element("puzzle-problem");
    document.querySelector("[aria-describedby='puzzle-problem']")?.removeAttribute("aria-describedby");
    message.textContent = problem || "";
    message.hidden = !problem;
    if (problem) {
      const heading = element(part || "play").querySelector("h2");
      heading.after(message);
      heading.setAttribute("aria-describedby", "puzzle-problem");
      heading.tabIndex = -1;
      heading.focus();
    }
  };

  const choose = (puzzle) => {
    show(puzzle);
    told(puzzle, shortest(puzzle));
  };

  // A link followed on the page chooses its puzzle, says what it could not
  // use, and brings the game or the table into sight.
  const follow_link = () => {
    const { part, puzzle, problem } = read_link(location.hash);
    if (puzzle !== null && (!same(puzzle, chosen) || problem)) {
      choose(puzzle);
    }
    say(part, problem);
    element(`${part}-heading`)?.focus();
  };

  // The lists and the link's puzzle, before the module is ready; returns
  // that puzzle.
  const begin = () => {
    element("puzzle-each").innerHTML = upto(RANGE.each).map((n) => `<option>${n}</option>`).join("");
    element("puzzle-boat").innerHTML = upto(RANGE.boat).map((n) => `<option value="${n}">${river_puzzle.holds(n)}</option>`).join("");
    const { part, puzzle, problem } = read_link(location.hash);
    show(puzzle || chosen);
    say(part, problem);
    return chosen;
  };

  // Makes the choice live: `tell` is given each new puzzle and its fewest
  // crossings, and the address follows the lists, so that it always names
  // the puzzle shown. Returns the puzzle chosen so far.
  const start = (module, tell) => {
    library = module;
    told = tell;
    const from_lists = () => {
      choose({ each: Number(element("puzzle-each").value), boat: Number(element("puzzle-boat").value) });
      say("", null);
      history.replaceState(null, "", link("play", chosen));
    };
    element("puzzle-each").addEventListener("change", from_lists);
    element("puzzle-boat").addEventListener("change", from_lists);
    window.addEventListener("hashchange", follow_link);
    return chosen;
  };

  // The table, shown empty now, then filled a puzzle a task, so that the
  // page answers its pupil in between; then `done`. Each task is queued by a
  // message, which the browser runs as soon as it may, not by a timeout,
  // which it would hold back 4 ms at a time once they follow one another.
  const fill_table = (done) => {
    element("fewest-table").insertAdjacentHTML("beforeend", `<tr><th scope="col">Of each</th>${
      upto(RANGE.boat).map((boat) => `<th scope="col">Boat of ${boat}</th>`).join("")}</tr>${
      upto(RANGE.each).map((each) => `<tr><th scope="row">${each}</th>${
        upto(RANGE.boat).map((boat) => `<td id="fewest-${each}-${boat}"></td>`).join("")}</tr>`).join("")}`);
    element("fewest").hidden = false;
    const puzzles = upto(RANGE.each).flatMap((each) => upto(RANGE.boat).map((boat) => ({ each, boat })));
    let calls = 0;
    const tasks = new MessageChannel();
    const next = (i) => {
      if (i === puzzles.length) {
        tasks.port1.close();
        element("fewest-table").removeAttribute("aria-busy");
        element("fewest-status").textContent = `The searches made ${calls.toLocaleString("en")} calls in all.`;
        return done();
      }
      try {
        const { crossings, calls: made } = search(puzzles[i]);
        calls += made;
        cell(puzzles[i]).innerHTML = `<a href="${link("play", puzzles[i])}">${crossings === null
          ? "<span aria-hidden=\"true\">\u2013</span><span class=\"visually-hidden\">no crossing can do it</span>" : crossings}</a>`;
      } catch (error) {
        tasks.port1.close();
        element("fewest-status").textContent = error.message;
        element("fewest-status").className = "problem";
        return done();
      }
      mark(puzzles[i]);
      tasks.port2.postMessage(i + 1);
    };
    tasks.port1.onmessage = (message) => next(message.data);
    tasks.port2.postMessage(0);
  };

  return { begin, start, shortest, follow_link, fill_table };
})();

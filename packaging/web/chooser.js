// The puzzle chosen from two lists, a link or the table of every puzzle's
// fewest crossings, which the program's module worked out when the site was
// built, into the page's markup.
"use strict";

const river_chooser = (() => {
  const element = (id) => document.getElementById(id);
  const { same, link, read_link } = river_puzzle;
  const cell = (puzzle) => element(`fewest-${puzzle.each}-${puzzle.boat}`);
  let told = null;
  let chosen = river_puzzle.PROGRAMS;

  // A puzzle's fewest crossings as the table gives them, null where none
  // can bring everyone across.
  const shortest = (puzzle) => {
    const fewest = cell(puzzle).dataset.fewest;
    return fewest === "none" ? null : Number(fewest);
  };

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

  // The link's puzzle, before the module is ready; returns that puzzle.
  const begin = () => {
    const { part, puzzle, problem } = read_link(location.hash);
    show(puzzle || chosen);
    say(part, problem);
    return chosen;
  };

  // Makes the choice live: `tell` is given each new puzzle and its fewest
  // crossings, and the address follows the lists, so that it always names
  // the puzzle shown. Returns the puzzle chosen so far.
  const start = (tell) => {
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

  return { begin, start, shortest, follow_link };
})();

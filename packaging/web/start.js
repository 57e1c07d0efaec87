// Start-up: the status line, the puzzle's start drawn at once, the program's
// module started twice (once to run the program, once for the rules and the
// search's trace), and what the page says when a file it needs is missing.
// One flow: the game's start is shown before anything else, since it needs
// nothing of the program; the program runs and exits; its output is shown as
// printed and read strictly into states; the step-through view and the game
// show them; the module's library is handed to the view of the search.
"use strict";

(() => {
  const element = (id) => document.getElementById(id);
  const status_line = element("status");
  status_line.textContent = "The program is running: the puzzle is nearly ready\u2026";

  const report = (message) => {
    status_line.textContent = message;
    status_line.className = "problem";
  };

  const program_missing = () =>
    report("The program, river-crossing.js, could not be loaded. Keep it in the same folder as this page.");

  // The game, the chooser and the view of the search wait for the module's
  // second start, made beside the first so that the browser readies both at
  // once; the status line says the page is not ready until then, and once
  // it is, steps out of the way, since the puzzle itself says what to do.
  // The view of the search asks the library for the search's account of
  // itself. Once everything else has been drawn on the screen, the table
  // of the fewest crossings is worked out, half a million calls, and then
  // the search view's what-if tallies, a million more.
  const start = (read, second) => {
    river_lesson.start(read);
    river_game.make_sheet(read);
    second.then((library) => {
      // The game and the search view follow the puzzle chosen; the
      // step-through stays on the program's own.
      const watched = (puzzle) => ({ missionaries: puzzle.each, cannibals: puzzle.each, boat: puzzle.boat });
      const chosen = river_chooser.start(library, (puzzle, fewest) => {
        river_game.play(puzzle, fewest);
        river_watch.set_puzzle(watched(puzzle));
      });
      river_watch.set_puzzle(watched(chosen));
      river_game.start(read, library, chosen, river_chooser.shortest(chosen));
      status_line.textContent = "";
      river_lesson.follow_fragment();
      river_chooser.follow_link();
      river_watch.start(read, library);
      requestAnimationFrame(() => setTimeout(() => river_chooser.fill_table(() => river_watch.what_if(library)), 0));
    });
  };

  // Output the page could not use is shown as printed, straight away, and
  // the game's start, drawn before the program ran, goes: there is no
  // puzzle the page could play.
  const show_as_printed = () => {
    river_game.withdraw();
    element("fewest").hidden = true;
    element("solutions").hidden = false;
  };

  // The program's standard output goes, byte for byte, into the output block.
  // Its closing read, which waits for a number on a console, meets end of
  // input here, so the program ends as soon as it has drawn every solution.
  const printed = [];
  let second = null;
  const finished = (exit_status) => {
    const text = printed.join("");
    element("output").textContent = text;
    // The diagrams, read out, would be runs of plus signs: a screen reader
    // is told what they are instead.
    const about = (words) => {
      element("output-about").textContent =
        `The program's output, ${text.split("\n").length - 1} lines drawn in letters and plus signs, is not read out: ${words}`;
    };
    if (exit_status !== 0) {
      report(`The program has finished with exit status ${exit_status}` +
             ", which means something went wrong; its output is shown below as it was printed.");
      about("the message at the top of the page says what went wrong.");
      show_as_printed();
      return;
    }
    try {
      start(river_reader.read_output(text), second);
      about("the step-through above says each state of each solution in words.");
    } catch (error) {
      if (!(error instanceof river_reader.Unreadable)) {
        throw error;
      }
      report(`${error.message} Its output is shown below as it was printed.`);
      about("the message at the top of the page names the line the page could not read.");
      show_as_printed();
    }
  };

  // river-crossing.js, loaded just before this script, declares the
  // module's factory; without it there is no program to run. With it, the
  // puzzle's start is drawn first, and the module, whose starts take most of
  // the page's loading, is started once that picture is on the screen.
  if (typeof river_crossing === "function") {
    river_game.show_start(river_chooser.begin());
    requestAnimationFrame(() => setTimeout(() => {
      second = river_crossing({ noInitialRun: true });
      river_crossing({
        stdout: (code) => printed.push(String.fromCharCode(code)),
        onExit: finished,
      });
    }, 0));
  } else {
    program_missing();
  }
})();

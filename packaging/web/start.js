// Start-up: the program's module started twice (once to run the program,
// once for the rules and the search's trace), then the page's parts, each in
// its turn, and what the page says when a file it needs is missing.
// One flow: the game's start is in the page's markup, drawn when the site is
// built, so that it is on the screen before any script runs; the program
// runs and exits; its output is shown as printed and read strictly into
// states; the game is made playable by the module's rules, and nothing else
// runs before its controls are on the screen; then the step-through, the
// table of the fewest crossings, and the view of the search, each in tasks
// of its own, the search view at once if it is opened first.
"use strict";

(() => {
  const element = (id) => document.getElementById(id);
  const status_line = element("status");

  const report = (message) => {
    status_line.textContent = message;
    status_line.className = "problem";
  };

  const program_missing = () => {
    river_game.withdraw();
    report("The program, river-crossing.js, could not be loaded. Keep it in the same folder as this page.");
  };

  // Runs `stage` in a task of its own once the browser has drawn what the
  // stages before it changed, so that each part is on the screen as soon as
  // it is ready, and a pupil's press is answered in between.
  const after_paint = (stage) => requestAnimationFrame(() => setTimeout(stage, 0));

  // The stages once the program's output is read and the module's second
  // start is ready, each a function of its own so that each can say what
  // went wrong in it.
  const start = (read, second) => {
    second.then((library) => {
      // The view of the search, started once: when it is opened, or after
      // the table; then the search view's what-if tallies, a million calls.
      let watching = false;
      const watch = () => {
        if (!watching) {
          watching = true;
          river_watch.start(read, library);
        }
      };
      // The comparison of the searches, started once, like the search view;
      // then its table across the family, a puzzle a task.
      let comparing = false;
      const compare = () => {
        if (!comparing) {
          comparing = true;
          river_compare_view.start(library);
        }
      };
      const watch_then_count = () => {
        watch();
        compare();
        after_paint(() => river_compare_view.fill_family(() => after_paint(() => river_watch.what_if())));
      };
      // The table, half a million calls, a puzzle a task.
      const table = () => river_chooser.fill_table(() => after_paint(watch_then_count));
      // The step-through and the worksheet, then the status line steps out
      // of the way, the page being ready as a whole; the table's frame, and
      // the part a link opens.
      const parts = () => {
        river_lesson.start(read, (part) => {
          if (part === "watch") {
            watch();
          } else if (part === "compare") {
            compare();
          }
        });
        river_game.make_sheet(read);
        status_line.textContent = "";
        table();
        river_lesson.follow_fragment();
        river_chooser.follow_link();
      };
      // The game alone: the chooser's lists, the rules, the controls enabled.
      // The game and the search view follow the puzzle chosen; the
      // step-through stays on the program's own.
      const game = () => {
        const watched = (puzzle) => ({ missionaries: puzzle.each, cannibals: puzzle.each, boat: puzzle.boat });
        const chosen = river_chooser.start(library, (puzzle, fewest) => {
          river_game.play(puzzle, fewest);
          river_watch.set_puzzle(watched(puzzle));
          river_compare_view.set_puzzle(watched(puzzle));
        });
        river_watch.set_puzzle(watched(chosen));
        river_compare_view.set_puzzle(watched(chosen));
        river_game.start(read, library, chosen, river_chooser.shortest(chosen));
      };
      game();
      after_paint(parts);
    });
  };

  // Output the page could not use is shown as printed, straight away, and
  // the game's start, in the page before the program ran, goes: there is no
  // puzzle the page could play.
  const show_as_printed = () => {
    river_game.withdraw();
    element("fewest").hidden = true;
    element("solutions").hidden = false;
  };

  // The program's standard output goes, byte for byte, into the output block.
  // The program ends as soon as it has drawn every solution.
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
  // module's factory; without it there is no program to run. The page's
  // markup holds the program's own puzzle: a link to another draws that
  // one's start instead. The module is started once the first frame is
  // made, which its compiling would hold back, twice, so that the browser
  // readies both starts together.
  if (typeof river_crossing === "function") {
    const chosen = river_chooser.begin();
    if (!river_puzzle.same(chosen, river_puzzle.PROGRAMS)) {
      river_game.show_start(chosen);
    }
    requestAnimationFrame(() => {
      second = river_crossing({ noInitialRun: true });
      river_crossing({
        stdout: (code) => printed.push(String.fromCharCode(code)),
        onExit: finished,
      });
    });
  } else {
    program_missing();
  }
})();

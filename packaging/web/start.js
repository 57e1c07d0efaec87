// Start-up: the program's module started twice, once for the game's rules
// and the search's trace and once to run the program, then the page's
// parts, each in its turn, and what the page says when one cannot start.
// One flow: the game's start and the table of fewest crossings are in the
// page's markup, made when the site is built, and this script runs with the
// game's others before the first frame is drawn; it starts the module for
// its rules there and then, its WebAssembly compiled as it is read, and
// makes the game playable, so that the frame that first shows the game
// shows it playable, and nothing else runs before. Once that frame is
// drawn, it loads the page's other scripts, runs the program, shows its
// output as printed and reads it strictly into states; then the
// step-through, the comparison of the searches and the view of the search,
// each in tasks of their own, either view at once if it is opened first.
"use strict";

(() => {
  const element = (id) => document.getElementById(id);
  const status_line = element("status");
  const present = (namespace) => {
    try {
      return namespace() !== undefined;
    } catch (error) {
      return false;
    }
  };
  // Without loaded.js the page cannot tell a script that could not be
  // loaded from one that stopped as it started, nor make the game
  // unavailable; all else works without it, and the page says it is missing.
  const loaded = present(() => river_loaded) ? river_loaded : null;
  const LOADED_MISSING = "The page's script loaded.js could not be loaded. Keep it in the same folder as this page: " +
    "without it, the page could not say which of its files failed, were one to fail.";
  const lasting = loaded === null ? LOADED_MISSING : "";
  loaded?.ran();

  const report = (message) => {
    status_line.textContent = message;
    status_line.className = "problem";
  };
  const withhold = (message, reason) => (loaded === null ? report(message) : loaded.withhold(message, reason));
  // An error in a promise of the start-up's, said in general words; with a
  // `reason`, before the game is playable, which then is not.
  const stopped = (reason = null) => (error) => (loaded === null ? report(LOADED_MISSING)
    : loaded.stopped(error, reason));

  // The game's scripts, which index.html loads before this one, and the
  // page's others, which this one loads once the game is drawn, in the
  // order they use one another; each by its file and its namespace.
  const GAME = { "puzzle.js": () => river_puzzle, "scene.js": () => river_scene, "game.js": () => river_game,
    "chooser.js": () => river_chooser };
  const LATER = { "reader.js": () => river_reader, "differences.js": () => river_differences,
    "trace_reader.js": () => river_trace_reader, "search.js": () => river_search,
    "state_space.js": () => river_state_space, "lesson.js": () => river_lesson, "tree_view.js": () => river_tree_view,
    "code.js": () => river_code, "panels.js": () => river_panels, "watch_room.js": () => river_watch_room,
    "watch.js": () => river_watch, "strategy_reader.js": () => river_strategy_reader, "compare.js": () => river_compare,
    "compare_room.js": () => river_compare_room, "compare_view.js": () => river_compare_view };
  const failed = (named) => (loaded === null ? Object.keys(named).find((file) => !present(named[file])) || null
    : loaded.failed(named));
  const said = (file, still) => (loaded === null ? LOADED_MISSING : loaded.said(file, still));
  // An error's own words, without the advice Emscripten adds to an abort for
  // whoever builds the module.
  const what = (error) => String(error.message || error).replace(/\. Build with .*$/, "");

  // What still works when the program cannot start, and what the game's
  // controls then say in their names.
  const STANDS = "The picture of the start and the introduction stand; the game and the searches cannot start " +
    "without the program.";
  const cannot = (message, reason = "the program could not start") => withhold(`${message} ${STANDS}`, reason);
  const program_missing = () => cannot("The program, river-crossing.js, could not be loaded. Keep it in the same " +
    "folder as this page.", "the program could not be loaded");
  const program_damaged = () => cannot("The program, river-crossing.js, is damaged: the browser could not read it " +
    "as a script, as if it were cut short. Copy it again with the page's other files.", "the program is damaged");
  const no_webassembly = () => cannot("This browser cannot run the program, river-crossing.js: it has no " +
    "WebAssembly, which the program is compiled to. Open the page in a browser that has it, or run the program " +
    "itself from a console.", "this browser cannot run the program");
  const not_started = (error) => (error instanceof WebAssembly.CompileError
    ? cannot(`The program, river-crossing.js, is damaged: its WebAssembly does not compile (${error.message}). ` +
      "Copy it again with the page's other files.", "the program is damaged")
    : cannot(`The program, river-crossing.js, stopped with an error as it started (${what(error)}).`));

  // Runs `stage` in a task of its own once the browser has drawn what the
  // stages before it changed, so that each part is on the screen as soon as
  // it is ready, and a pupil's press is answered in between.
  const after_paint = (stage) => requestAnimationFrame(() => setTimeout(stage, 0));

  // The stages once the program's output is read, each a function of its
  // own so that each can say what went wrong in it; `library` is the
  // module's first start, which the game plays by.
  let puzzle_watched = null;
  let watching = false;
  let comparing = false;
  const parts = (read, library) => {
    // The view of the search, started once: when it is opened, or after
    // the comparison's table; then the search view's what-if tallies, a
    // million calls. What goes wrong in it is said beside it and here.
    const watch = () => {
      if (!watching) {
        watching = true;
        river_watch.set_puzzle(puzzle_watched);
        river_watch.start(read, library, report);
      }
    };
    // The comparison of the searches, started once, like the search view:
    // when it is opened, or after the step-through; then its table across
    // the family, a puzzle a task, which is the longer to work out.
    const compare = () => {
      if (!comparing) {
        comparing = true;
        river_compare_view.set_puzzle(puzzle_watched);
        river_compare_view.start(library);
      }
    };
    const compare_then_watch = () => {
      compare();
      after_paint(() => river_compare_view.fill_family(() => after_paint(() => {
        watch();
        after_paint(() => river_watch.what_if());
      })));
    };
    // The step-through and the worksheet, then the status line steps out
    // of the way, the page being ready as a whole; and the part a link
    // opens.
    river_lesson.start(read, (part) => {
      if (part === "watch") {
        watch();
      } else if (part === "compare") {
        compare();
      }
    });
    river_game.make_sheet(read);
    status_line.textContent = lasting;
    river_lesson.follow_fragment();
    river_chooser.follow_link();
    after_paint(compare_then_watch);
  };

  // Output the page could not use is shown as printed, straight away, and
  // the game, which the program's output would be compared with, and the
  // table, which opens it, go.
  const show_as_printed = () => {
    river_game.withdraw();
    element("fewest").hidden = true;
    element("solutions").hidden = false;
  };

  // The program's standard output goes, byte for byte, into the output
  // block; the program ends as soon as it has drawn every solution.
  const finished = (text, exit_status, library) => {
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
    let read = null;
    try {
      read = river_reader.read_output(text);
    } catch (error) {
      if (!(error instanceof river_reader.Unreadable)) {
        throw error;
      }
      report(`${error.message} Its output is shown below as it was printed.`);
      about("the message at the top of the page names the line the page could not read.");
      show_as_printed();
      return;
    }
    about("the step-through above says each state of each solution in words.");
    after_paint(() => parts(read, library));
  };

  // The program's run, once the page's other scripts are there: the
  // module's second start, which runs it. Its exit is taken up once the
  // start has returned, so that what the page does with its output is not
  // taken for the program's own failure.
  const run = (library) => {
    const unready = failed(LATER);
    if (unready !== null) {
      report(said(unready, "The game plays and the table stands; the solutions and the search cannot start without " +
        "the page's scripts."));
      return;
    }
    const printed = [];
    try {
      river_crossing({
        stdout: (code) => printed.push(String.fromCharCode(code)),
        onExit: (exit_status) => Promise.resolve().then(() => finished(printed.join(""), exit_status, library))
          .catch(stopped()),
      });
    } catch (error) {
      report(`The program, river-crossing.js, stopped with an error as it ran (${what(error)}). The game ` +
        "plays by its rules and the table stands; the solutions and the search need the program's run.");
    }
  };

  // The page's other scripts, loaded in order once the game is on the
  // screen; then the program is run.
  const load_the_rest = (library) => {
    const files = Object.keys(LATER);
    let settled = 0;
    const one_settled = () => {
      settled += 1;
      if (settled === files.length) {
        run(library);
      }
    };
    for (const file of files) {
      const script = document.createElement("script");
      script.src = file;
      script.async = false;
      script.addEventListener("load", one_settled);
      script.addEventListener("error", one_settled);
      document.head.append(script);
    }
  };

  // The game alone: the chooser's lists, the rules, the controls enabled.
  // The game and the searches follow the puzzle chosen; the
  // step-through stays on the program's own.
  const game = (library, chosen) => {
    const watched = (puzzle) => ({ missionaries: puzzle.each, cannibals: puzzle.each, boat: puzzle.boat });
    puzzle_watched = watched(chosen);
    river_chooser.start((puzzle, fewest) => {
      river_game.play(puzzle, fewest);
      puzzle_watched = watched(puzzle);
      if (watching) {
        river_watch.set_puzzle(puzzle_watched);
      }
      if (comparing) {
        river_compare_view.set_puzzle(puzzle_watched);
      }
    });
    river_game.start(library, chosen, river_chooser.shortest(chosen));
    after_paint(() => load_the_rest(library));
  };

  // The game's scripts, then the program's module: river-crossing.js
  // declares the module's factory, and without it, or without WebAssembly,
  // which it runs on, there is no program to start. The page's markup holds
  // the program's own puzzle: a link to another draws that one's start
  // instead. The module's first start is at once, its WebAssembly compiled
  // as it is read, small as it is, so that the game is playable before the
  // first frame is drawn.
  const unready = failed(GAME);
  if (unready !== null) {
    withhold(said(unready, "The picture of the start and the introduction stand; the game and the searches cannot " +
      "start without the page's scripts."), loaded?.why(unready));
    return;
  }
  if (!present(() => river_crossing)) {
    return loaded === null || loaded.missing("river-crossing.js") ? program_missing() : program_damaged();
  }
  if (typeof WebAssembly !== "object") {
    return no_webassembly();
  }
  if (loaded === null) {
    report(LOADED_MISSING);
  }
  const chosen = river_chooser.begin();
  if (!river_puzzle.same(chosen, river_puzzle.PROGRAMS)) {
    river_game.show_start(chosen);
  }
  let started = null;
  try {
    started = river_crossing({ noInitialRun: true });
  } catch (error) {
    return not_started(error);
  }
  // A slow start, still readying its module, is waited for.
  Promise.resolve(started).then((library) => game(library, chosen), not_started)
    .catch(stopped("the page stopped with an error"));
})();

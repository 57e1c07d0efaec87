// Start-up: the status line, the program run through Emscripten's Module
// object, and what the page says when a file it needs is missing. One flow:
// the program runs and exits; its output is shown as printed and read
// strictly into states; the step-through view and the game show them.
"use strict";

const river_page = (() => {
  const element = (id) => document.getElementById(id);
  const status_line = element("status");
  status_line.textContent = "The program is running: the puzzle is nearly ready\u2026";

  const report = (message) => {
    status_line.textContent = message;
    status_line.className = "problem";
  };

  const rules_missing = () => report("The game's rules, river-crossing-rules.js, could not be loaded, so the " +
    "puzzle cannot be played here; the solutions can still be shown. Keep it in the same folder as this page.");

  const program_missing = () =>
    report("The program, river-crossing.js, could not be loaded. Keep it in the same folder as this page.");

  // The game waits for its rules module, which Emscripten hands over once its
  // WebAssembly is ready; the status line says the page is not ready until
  // then, and once it is, steps out of the way, since the puzzle itself says
  // what to do.
  const start = (read) => {
    river_lesson.start(read);
    river_game.make_sheet(read);
    if (typeof river_crossing_rules !== "function") {
      rules_missing();
      river_lesson.follow_fragment();
      return;
    }
    river_crossing_rules().then((rules) => {
      river_game.start(read, rules);
      status_line.textContent = "";
      river_lesson.follow_fragment();
    });
  };

  // Output the page could not use is shown as printed, straight away.
  const show_as_printed = () => {
    element("solutions").hidden = false;
  };

  // The program's standard output goes, byte for byte, into the output block.
  // Its closing read, which waits for a number on a console, meets end of
  // input here, so the program ends as soon as it has drawn every solution.
  const printed = [];
  const module = {
    stdin: () => null,
    stdout: (code) => printed.push(String.fromCharCode(code)),
    onExit: (exit_status) => {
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
        start(river_reader.read_output(text));
        about("the step-through above says each state of each solution in words.");
      } catch (error) {
        if (!(error instanceof river_reader.Unreadable)) {
          throw error;
        }
        report(`${error.message} Its output is shown below as it was printed.`);
        about("the message at the top of the page names the line the page could not read.");
        show_as_printed();
      }
    },
  };

  return { module, program_missing };
})();

// Emscripten's river-crossing.js reads its settings from a global named
// Module and declares it again with var, so it must be a var here, not a
// const in a namespace: the one global the page has besides its namespaces.
var Module = river_page.module;

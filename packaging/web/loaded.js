// The page's first script: from the first moment it notes each of the
// page's scripts that could not be loaded, so that the start-up can say
// which, and what the page says of them; it makes the game unavailable,
// each of its controls saying why, when a part the game needs cannot start;
// and it says so itself should the start-up not run, since nothing else
// would, or should anything stop with an error that nothing else has said.
"use strict";

const river_loaded = (() => {
  const element = (id) => document.getElementById(id);
  const status_line = () => element("status");
  const said_problem = () => status_line().className === "problem";
  const unloaded = new Set();
  let start_up_ran = false;

  const report = (sentence) => {
    status_line().textContent = sentence;
    status_line().className = "problem";
  };

  // A script that cannot be fetched fires an error at its element, which
  // does not rise to the window: it is caught on its way down. An error
  // thrown, from a script as it starts or later, reaches the window too;
  // opened from disk, the browser hides which script threw it and how, so
  // it is said in general words, unless the start-up, which can tell which
  // script did not start, has said more.
  window.addEventListener("error", (event) => {
    if (event.target instanceof HTMLScriptElement) {
      unloaded.add(event.target.getAttribute("src"));
    } else if (event instanceof ErrorEvent && !said_problem()) {
      const what = event.error ? ` (${event.error})` : "";
      report(`Something on the page stopped with an error${what}. Reload the page to start it again; if it stops ` +
        "again, copy the page's files again, all together in one folder.");
    }
  }, true);
  window.addEventListener("unhandledrejection", (event) => {
    if (!said_problem()) {
      report(`Something on the page stopped with an error (${event.reason}). Reload the page to start it again; if it ` +
        "stops again, copy the page's files again, all together in one folder.");
    }
  });

  const listed = (files) => (files.length === 1 ? files[0] : `${files.slice(0, -1).join(", ")} and ${files[files.length - 1]}`);
  const scripts = (files) => (files.length === 1 ? `script ${files[0]}` : `scripts ${listed(files)}`);

  // Of `named`, each script's file and a way to reach its namespace, those
  // whose namespace is not there: not loaded, or stopped as they started.
  const failed = (named) => Object.keys(named).filter((file) => {
    try {
      return named[file]() === undefined;
    } catch (error) {
      return true;
    }
  });

  // What the page says of the scripts `files` that failed, then `still`,
  // what works without them: those it could not load, then those that
  // stopped with an error as they started, which are damaged or another
  // page's.
  const said = (files, still) => {
    const missing = files.filter((file) => unloaded.has(file));
    const stopped = files.filter((file) => !unloaded.has(file));
    const them = (some) => (some.length === 1 ? "it" : "them");
    return [
      missing.length === 0 ? "" : `The page's ${scripts(missing)} could not be loaded. Keep ${them(missing)} in the same ` +
        "folder as this page.",
      stopped.length === 0 ? "" : `The page's ${scripts(stopped)} stopped with an error as ${stopped.length === 1
        ? "it" : "they"} started, damaged or not this page's own: copy ${them(stopped)} again with the page's other files.`,
      still,
    ].filter((sentence) => sentence !== "").join(" ");
  };

  // Why a control cannot act, in its name, when those scripts failed.
  const why = (files) => `the page could not start ${listed(files)}`;

  // Says `sentence` in the status line and makes the game unavailable: each
  // of its controls says `reason` in its name, as a control that cannot act
  // does on this page, and the table, whose numbers open puzzles in the
  // game, is taken away.
  const names = new Map();
  const withhold = (sentence, reason) => {
    report(sentence);
    for (const control of element("play").querySelectorAll("button, select")) {
      if (!names.has(control)) {
        names.set(control, control.getAttribute("aria-label") || (control.labels[0] || control).textContent);
      }
      control.setAttribute("aria-disabled", "true");
      control.disabled = control.tagName === "SELECT";
      control.setAttribute("aria-label", `${names.get(control)} (${reason})`);
    }
    element("fewest").hidden = true;
  };

  // Every deferred script has run by now: if the start-up has not, the
  // page says so.
  document.addEventListener("DOMContentLoaded", () => {
    if (!start_up_ran) {
      withhold(said(["start.js"], "The picture of the start and the introduction stand; the game and the searches " +
        "cannot start without the page's scripts."), why(["start.js"]));
    }
  });

  return { ran: () => { start_up_ran = true; }, missing: (file) => unloaded.has(file), failed, said, why, withhold };
})();

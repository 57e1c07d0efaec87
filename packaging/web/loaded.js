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
  const general = (cause) => `Something on the page stopped with an error${cause}. Reload the page to start it ` +
    "again; if it stops again, copy the page's files again, all together in one folder.";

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
      report(general(event.error ? ` (${event.error})` : ""));
    }
  }, true);
  window.addEventListener("unhandledrejection", (event) => {
    if (!said_problem()) {
      report(general(` (${event.reason})`));
    }
  });

  // Of `named`, each script's file and a way to reach its namespace, the
  // first, in the order they load, whose namespace is not there: not
  // loaded, or stopped as it started; or null. Those after it may need it,
  // and fail by it alone.
  const failed = (named) => Object.keys(named).find((file) => {
    try {
      return named[file]() === undefined;
    } catch (error) {
      return true;
    }
  }) || null;

  // What the page says of the script `file` that failed, then `still`, what
  // works without it: could it not be loaded, or did it stop with an error
  // as it started, being damaged or another page's.
  const said = (file, still) => `${unloaded.has(file)
    ? `The page's script ${file} could not be loaded. Keep it in the same folder as this page.`
    : `The page's script ${file} stopped with an error as it started, damaged or not this page's own: copy it again ` +
      "with the page's other files."} ${still}`;

  // Why a control cannot act, in its name, when that script failed.
  const why = (file) => `the page could not start ${file}`;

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

  // An error in the start-up's own promises, which the browser does not
  // pass on to the window when the page is opened from disk. With a
  // `reason`, it came before the game was playable, which is then made
  // unavailable, a problem already said being kept.
  const stopped = (error, reason = null) => {
    const sentence = said_problem() ? status_line().textContent : general(` (${error})`);
    if (reason !== null) {
      withhold(sentence, reason);
    } else {
      report(sentence);
    }
  };

  // Every deferred script has run by now: if the start-up has not, the
  // page says so.
  document.addEventListener("DOMContentLoaded", () => {
    if (!start_up_ran) {
      withhold(said("start.js", "The picture of the start and the introduction stand; the game and the searches " +
        "cannot start without the page's scripts."), why("start.js"));
    }
  });

  return { ran: () => { start_up_ran = true; }, missing: (file) => unloaded.has(file), failed, said, why, withhold,
    stopped };
})();

// Which part of the page a link opens and which puzzle the page plays there,
// n of each and a boat of so many, read strictly, with what the page cannot
// use of the link in words; and the module's line on a puzzle, read strictly.
"use strict";

const river_puzzle = (() => {
  // The program's own puzzle, and the most the page offers, as its table.
  const PROGRAMS = Object.freeze({ each: 3, boat: 2 });
  const RANGE = Object.freeze({ each: 8, boat: 5 });
  const same = (a, b) => a.each === b.each && a.boat === b.boat;
  const link = (part, puzzle) => `#${part}?missionaries=${puzzle.each}&boat=${puzzle.boat}`;
  const holds = (boat) => (boat === 1 ? "one person"
    : `one ${boat === 2 ? "or" : "to"} ${["two", "three", "four", "five"][boat - 2]} people`);

  // What a link may say of the search it opens, each as its value must be:
  // the limit, and the repeat check by the name the search view gives it;
  // and the strategy the comparison shows, by the name it gives it.
  const STRATEGIES = ["breadth-first", "uniform-cost", "depth-first", "depth-first-graph", "deepening", "bidirectional",
    "greedy", "astar"];
  const SEARCH = Object.freeze({
    limit: { valid: (value) => /^(0|[1-9]|1[0-5])$/.test(value), wanted: "0 to 15", read: Number },
    check: { valid: (value) => ["branch", "shared", "off"].includes(value), wanted: "branch, shared or off", read: String },
    search: { valid: (value) => STRATEGIES.includes(value),
      wanted: `${STRATEGIES.slice(0, -1).join(", ")} or ${STRATEGIES[STRATEGIES.length - 1]}`, read: String },
  });

  // The parts of the page a link can open, as the page's own words name them;
  // the first four show a puzzle, which the link may name after them.
  const PARTS = Object.freeze({
    play: "the game", fewest: "the table of fewest crossings", watch: "the search",
    compare: "the comparison of the searches", solutions: "the solutions", lesson: "the step-through", reading: "reading a diagram",
    "program-output": "the program's output",
  });
  const NAMING_A_PUZZLE = ["play", "fewest", "watch", "compare"];
  const OWN = "Here is the program's own puzzle, 3 of each and a boat of 2.";
  // A message quotes what a link gave in full when it is short, and
  // otherwise its start, an ellipsis and its length, so that no link,
  // however long, makes a message longer than a line or two; and it names
  // so many of a link's faults, then counts the others.
  const QUOTED = 24;
  const NAMED = 5;
  const quote = (text) => {
    const characters = Array.from(text);
    return characters.length <= QUOTED ? JSON.stringify(text)
      : `${JSON.stringify(characters.slice(0, QUOTED).join("")).slice(0, -1)}\u2026" ` +
        `(${characters.length.toLocaleString("en")} characters)`;
  };
  const listed = (clauses) => {
    const named = clauses.slice(0, NAMED);
    const more = clauses.length - named.length;
    return named.join("; it ") + (more === 0 ? "" : `; it has ${more.toLocaleString("en")} more parts the page cannot use`);
  };
  const parts_list = () => {
    const said = Object.entries(PARTS).map(([name, words]) => `#${name} (${words})`);
    return `${said.slice(0, -1).join(", ")} and ${said[said.length - 1]}`;
  };

  // The puzzle a link's query names ("missionaries=4&boat=3"), or the
  // program's with every fault of the query in words. A query that names a
  // limit or a check, as "missionaries=3&boat=3&limit=5&check=shared" does,
  // has them as its search too, and one that names a strategy, as
  // "missionaries=4&boat=3&search=astar" does, has it as its strategy.
  const read_query = (query) => {
    const given = {};
    const seen = new Set();
    const faults = [];
    for (const pair of query.split("&")) {
      const at = pair.indexOf("=");
      const [name, value] = at < 0 ? [pair, ""] : [pair.slice(0, at), pair.slice(at + 1)];
      const most = name === "boat" ? RANGE.boat : ["missionaries", "cannibals"].includes(name) ? RANGE.each : undefined;
      const searched = Object.hasOwn(SEARCH, name) ? SEARCH[name] : undefined;
      const fault = most === undefined && searched === undefined ? `names ${quote(name)}, which no puzzle has`
        : seen.has(name) ? `gives ${name} twice`
        : searched !== undefined ? (searched.valid(value) ? null : `gives ${name} as ${quote(value)}, not ${searched.wanted}`)
        : /^[1-9]$/.test(value) && value <= most ? null : `gives ${name} as ${quote(value)}, not 1 to ${most}`;
      seen.add(name);
      if (fault === null) {
        given[name] = searched === undefined ? Number(value) : searched.read(value);
      } else if (!faults.includes(fault)) {
        faults.push(fault);
      }
    }
    if (faults.length > 0) {
      return { puzzle: PROGRAMS, problem: `The link ${listed(faults)}. ${OWN}` };
    }
    const each = given.missionaries || given.cannibals || PROGRAMS.each;
    if (given.cannibals && given.cannibals !== each) {
      return { puzzle: PROGRAMS, problem: "The link gives more of one kind than of the other: each puzzle here has as " +
        `many cannibals as missionaries. ${OWN}` };
    }
    const read = { puzzle: { each, boat: given.boat || PROGRAMS.boat }, problem: null };
    const searched = "limit" in given || "check" in given
      ? { ...read, search: { limit: given.limit ?? null, check: given.check ?? null } } : read;
    return "search" in given ? { ...searched, strategy: given.search } : searched;
  };

  // "#play?missionaries=4&boat=3": the part of the page it opens ("" for
  // none), the puzzle it names (null if none), and what the page cannot use
  // of it, in words (null if nothing): a part the page has not, a puzzle
  // given to a part that shows only the program's, and each fault of the
  // puzzle, for which the program's puzzle is shown instead.
  const read_link = (fragment) => {
    let text = fragment.slice(1);
    try {
      text = decodeURIComponent(text);
    } catch (error) {
      // Left as it is: no name below can match it.
    }
    const at = text.indexOf("?");
    const [name, query] = at < 0 ? [text, null] : [text.slice(0, at), text.slice(at + 1)];
    const known = Object.hasOwn(PARTS, name);
    const said = [];
    if (!known && (name !== "" || query !== null)) {
      said.push(`The link names ${quote(`#${name}`)}, which is not a part of this page: its parts are ${parts_list()}.`);
    }
    let puzzle = null;
    let search;
    let strategy;
    if (query !== null && known && !NAMING_A_PUZZLE.includes(name)) {
      said.push(`The link gives #${name} a puzzle, but it shows only the program's own, 3 of each and a boat of 2: ` +
        "#play, #fewest, #watch and #compare show another.");
    } else if (query !== null) {
      const read = read_query(query);
      puzzle = read.puzzle;
      search = read.search;
      strategy = read.strategy;
      said.push(...(read.problem === null ? [] : [read.problem]));
    }
    const read = { part: known ? name : "", puzzle, problem: said.length === 0 ? null : said.join(" ") };
    const searched = search === undefined ? read : { ...read, search };
    return strategy === undefined ? searched : { ...searched, strategy };
  };

  // "shortest F N": the fewest crossings, null when none bring everyone
  // across, and the calls made to find out. Any other line is an error, so
  // that the page never shows a number it cannot trust.
  const read_shortest = (line) => {
    const found = /^shortest (-1|0|[1-9]\d*) ([1-9]\d*)\n$/.exec(line);
    if (found === null) {
      throw new Error(`The program's module answered ${JSON.stringify(line)}, not the fewest crossings.`);
    }
    return { crossings: found[1] === "-1" ? null : Number(found[1]), calls: Number(found[2]) };
  };

  return { PROGRAMS, RANGE, PARTS, STRATEGIES, same, link, holds, read_link, read_shortest };
})();

// Which puzzle the page plays, n of each and a boat of so many, as a link
// names it, and the module's line on a puzzle, read strictly.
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
  // the limit, and the repeat check by the name the search view gives it.
  const SEARCH = Object.freeze({
    limit: { valid: (value) => /^(0|[1-9]|1[0-5])$/.test(value), wanted: "0 to 15", read: Number },
    check: { valid: (value) => ["branch", "shared", "off"].includes(value), wanted: "branch, shared or off", read: String },
  });

  // "#play?missionaries=4&boat=3": the part of the page, and the puzzle,
  // null if none is named; a puzzle the page has not is the program's, with
  // the problem in words. A link that names a limit or a check, as
  // "#watch?missionaries=3&boat=3&limit=5&check=shared" does, has them as
  // its search too.
  const read_link = (fragment) => {
    let text = fragment.slice(1);
    try {
      text = decodeURIComponent(text);
    } catch (error) {
      // Left as it is: no name below can match it.
    }
    const [part, query] = text.split(/\?(.*)/);
    if (query === undefined) {
      return { part, puzzle: null, problem: null };
    }
    const given = {};
    for (const pair of query.split("&")) {
      const [name, value] = pair.split(/=(.*)/);
      const most = name === "boat" ? RANGE.boat : ["missionaries", "cannibals"].includes(name) ? RANGE.each : undefined;
      const searched = Object.hasOwn(SEARCH, name) ? SEARCH[name] : undefined;
      const problem = most === undefined && searched === undefined ? `names ${JSON.stringify(name)}, which no puzzle has`
        : name in given ? `gives ${name} twice`
        : searched !== undefined ? (searched.valid(value) ? null : `gives ${name} as ${JSON.stringify(value || "")}, not ${searched.wanted}`)
        : /^[1-9]$/.test(value) && value <= most ? null : `gives ${name} as ${JSON.stringify(value || "")}, not 1 to ${most}`;
      if (problem !== null) {
        return { part, puzzle: PROGRAMS, problem: `The link ${problem}. Here is the program's own puzzle, 3 of each and a boat of 2.` };
      }
      given[name] = searched === undefined ? Number(value) : searched.read(value);
    }
    const each = given.missionaries || given.cannibals || PROGRAMS.each;
    if (given.cannibals && given.cannibals !== each) {
      return { part, puzzle: PROGRAMS, problem: "The link gives more of one kind than of the other: each puzzle here has as " +
        "many cannibals as missionaries. Here is the program's own puzzle, 3 of each and a boat of 2." };
    }
    const read = { part, puzzle: { each, boat: given.boat || PROGRAMS.boat }, problem: null };
    return "limit" in given || "check" in given ? { ...read, search: { limit: given.limit ?? null, check: given.check ?? null } } : read;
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

  return { PROGRAMS, RANGE, same, link, holds, read_link, read_shortest };
})();

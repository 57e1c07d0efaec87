// The strict reader of the search's own trace and tallies, taking them
// exactly as the C++ writes them, so that the page never draws a tree it
// misread; it does not judge the verdicts again.
"use strict";

const river_trace_reader = (() => {
  // Thrown for a text refused; its message names the line and the fault.
  class Unreadable extends Error {
    constructor(message, line_number = null, reason = null) {
      super(message);
      this.name = "Unreadable";
      this.line_number = line_number;
      this.reason = reason;
    }
  }

  // The sweep: the program searches at these limits, in this order.
  const LIMITS = [10, 11, 12, 13, 14];
  const CHECKS = ["branch", "off", "shared"];
  // The loads each call of the program's puzzle tries, in the order the
  // search tries them; a puzzle is read with its own totals and loads.
  const LOADS = [[2, 0], [0, 2], [1, 1], [1, 0], [0, 1]];
  const PROGRAM = { totals: { m: 3, c: 3 }, loads: LOADS };
  const NUMBER = /^(0|[1-9][0-9]*)$/;
  // What follows each verdict on a load's line.
  const VERDICT_FIELDS = {
    absent: { count: 0, words: "nothing" },
    admitted: { count: 0, words: "nothing" },
    repeat: { count: 1, words: "the crossing it repeats" },
    seen: { count: 0, words: "nothing" },
    unsafe: { count: 3, words: "the bank, left or right, and its missionaries and cannibals" },
  };

  // The text as whole lines, or the fault that stops it being any.
  const split_lines = (text, what) => {
    const lines = text.split("\n");
    const last = lines.pop();
    if (last !== "" || lines.length === 0) {
      const number = Math.max(1, lines.length + 1);
      const reason = text === "" ? `the ${what} is empty` : "every line must end with a newline";
      return { lines, fault: { number, line: last, reason } };
    }
    return { lines, fault: null };
  };

  // A reader over the lines of one text.
  const line_reader = (text, what) => {
    const { lines, fault } = split_lines(text, what);
    const at = { index: 0 };
    const throw_at = (number, line, reason) => {
      throw new Unreadable(`The search's ${what} could not be read at line ${number}, ${JSON.stringify(line)}: ${reason}.`,
        number, reason);
    };
    if (fault) {
      throw_at(fault.number, fault.line, fault.reason);
    }
    const fail = (reason) => {
      if (at.index >= lines.length) {
        throw_at(lines.length, lines[lines.length - 1], `the ${what} ends here, ${reason}`);
      }
      throw_at(at.index + 1, lines[at.index], reason);
    };
    const number = (word, reason) => {
      if (!NUMBER.test(word)) {
        fail(reason);
      }
      return Number(word);
    };
    const words = () => lines[at.index].split(" ");
    const more = () => at.index < lines.length;
    const next = () => { at.index += 1; };
    return { fail, number, words, more, next };
  };

  const numbers_of = (read, words, reason) => words.map((word) => read.number(word, reason));
  const pair = (m, c) => ({ m, c });
  const same = (a, b) => a.m === b.m && a.c === b.c;

  // One line of the trace as an event, held to the grammar alone.
  const parse_event = (read) => {
    const words = read.words();
    const counts = (n, reason) => {
      if (words.length !== n + 1) {
        read.fail(reason);
      }
      return numbers_of(read, words.slice(1), reason);
    };
    switch (words[0]) {
      case "call": {
        const [depth, lm, lc, rm, rc] = counts(5, "a call is \"call D LM LC RM RC\", five counts");
        return { kind: "call", depth, left: pair(lm, lc), right: pair(rm, rc) };
      }
      case "load":
        return parse_load(read, words);
      case "cut":
      case "early":
      case "back": {
        const [depth] = counts(1, `"${words[0]}" is followed by the depth alone`);
        return { kind: words[0], depth };
      }
      case "goal": {
        const [depth, diagram] = counts(2, "a goal is \"goal D N\", its depth and its diagram");
        return { kind: "goal", depth, diagram };
      }
      default:
        return read.fail("an event must be call, load, cut, goal, early or back");
    }
  };

  const parse_load = (read, words) => {
    const shape = "a load is \"load D M C\" and its verdict";
    if (words.length < 5) {
      read.fail(shape);
    }
    const [depth, m, c] = numbers_of(read, words.slice(1, 4), shape);
    const rest = words.slice(5);
    const after = VERDICT_FIELDS[words[4]];
    if (after === undefined) {
      read.fail("a load's verdict must be absent, repeat, seen, unsafe or admitted");
    }
    if (rest.length !== after.count) {
      read.fail(`the verdict "${words[4]}" must be followed by ${after.words}`);
    }
    const event = { kind: "load", depth, load: pair(m, c), verdict: { reason: words[4] } };
    if (words[4] === "repeat") {
      event.verdict.crossing = read.number(rest[0], "a repeat names the crossing it repeats");
    } else if (words[4] === "unsafe") {
      if (rest[0] !== "left" && rest[0] !== "right") {
        read.fail("an unsafe load names the bank, left or right");
      }
      const [bm, bc] = numbers_of(read, rest.slice(1), "an unsafe load names its bank's missionaries and cannibals");
      event.verdict.side = rest[0];
      event.verdict.bank = pair(bm, bc);
    }
    return event;
  };

  // The banks after `load` crosses from the bank where the boat lies.
  const after_crossing = (call, load) => {
    const sign = call.depth % 2 === 0 ? 1 : -1;
    return {
      left: pair(call.left.m - sign * load.m, call.left.c - sign * load.c),
      right: pair(call.right.m + sign * load.m, call.right.c + sign * load.c),
    };
  };

  // One search, "search L CHECK" to "end L", held to the shape of the
  // program's depth-first search.
  const read_search = (read, limit, sweep) => {
    const words = read.words();
    if (words.length !== 3 || words[0] !== "search" || words[2] !== sweep.check || words[1] !== String(limit)) {
      read.fail(`the search at limit ${limit} must begin with "search ${limit} ${sweep.check}"`);
    }
    read.next();
    const events = [];
    const open = [];
    let expect = "root";
    while (expect !== "end") {
      if (!read.more()) {
        read.fail(`before the search at limit ${limit} is over`);
      }
      if (read.words()[0] === "end" && open.length > 0) {
        read.fail(`the search cannot end while its call at depth ${open[open.length - 1].depth} is open`);
      }
      const event = parse_event(read);
      expect = take_event(read, { event, open, expect, limit, sweep });
      events.push(event);
      read.next();
    }
    if (!read.more()) {
      read.fail(`before "end ${limit}"`);
    }
    const closing = read.words();
    if (closing.length !== 2 || closing[0] !== "end" || closing[1] !== String(limit)) {
      read.fail(`the search at limit ${limit} must end with "end ${limit}" once its first call is over`);
    }
    read.next();
    return { limit, check: sweep.check, events };
  };

  // Holds one event to where the search is, and says what may come next:
  // root, call, stop, loads (or its back), back or end.
  const take_event = (read, at) => {
    const { event, open } = at;
    const top = open[open.length - 1];
    if (event.kind === "call") {
      return take_call(read, at, top);
    }
    if (at.expect === "root" || at.expect === "call") {
      read.fail(at.expect === "root" ? "a search must begin with its call at depth 0"
        : `an admitted load must be followed by the call at depth ${top.depth + 1} it leads to`);
    }
    if (event.depth !== top.depth) {
      read.fail(`the open call is at depth ${top.depth}`);
    }
    if (at.expect === "stop" && event.kind !== "cut" && event.kind !== "goal" && event.kind !== "early") {
      read.fail(top.depth > at.limit ? `the call at depth ${top.depth} is past the limit of ${at.limit}, so it must be cut`
        : `the call at depth ${top.depth} has everyone across, so it must be a goal or an early goal`);
    }
    if (event.kind === "back") {
      if (top.tried < at.sweep.loads.length && !top.stopped) {
        read.fail(`the call at depth ${top.depth} has not tried all its loads yet`);
      }
      open.pop();
      return open.length === 0 ? "end" : "loads";
    }
    if (event.kind === "load") {
      return take_load(read, at, top);
    }
    return take_stop(read, at, top);
  };

  const take_call = (read, at, top) => {
    const { event, sweep } = at;
    if (at.expect === "root") {
      if (event.depth !== 0 || event.right.m + event.right.c !== 0 || event.left.m + event.left.c === 0) {
        read.fail("a search must begin with its call at depth 0, everyone on the left bank");
      }
    } else if (at.expect !== "call") {
      read.fail("a call must come right after the admitted load that leads to it");
    } else if (event.depth !== top.depth + 1) {
      read.fail(`the call after an admitted load at depth ${top.depth} must be at depth ${top.depth + 1}`);
    }
    if (event.left.m + event.right.m !== sweep.totals.m || event.left.c + event.right.c !== sweep.totals.c) {
      read.fail(`the two banks must add up to ${sweep.totals.m} missionaries and ${sweep.totals.c} cannibals`);
    }
    if (at.expect === "call") {
      const banks = after_crossing(top, top.admitted);
      if (!same(banks.left, event.left) || !same(banks.right, event.right)) {
        read.fail(`the banks must be those the load ${top.admitted.m} ${top.admitted.c} leaves from the call at depth ${top.depth}`);
      }
    }
    const call = { depth: event.depth, left: event.left, right: event.right, tried: 0, stopped: false, admitted: null };
    at.open.push(call);
    // Past the limit a call stops; within it, everyone across is a goal.
    return event.depth > at.limit || event.left.m + event.left.c === 0 ? "stop" : "loads";
  };

  const take_load = (read, at, top) => {
    const { event } = at;
    if (at.expect !== "loads") {
      read.fail(`the call at depth ${top.depth} tries no loads: it ${top.depth > at.limit ? "is past the limit" : "has everyone across"}`);
    }
    if (top.tried >= at.sweep.loads.length) {
      read.fail(`the call at depth ${top.depth} has tried all its loads`);
    }
    const [m, c] = at.sweep.loads[top.tried];
    if (event.load.m !== m || event.load.c !== c) {
      read.fail(`load ${top.tried + 1} of a call must be ${m} missionaries and ${c} cannibals`);
    }
    top.tried += 1;
    const verdict = event.verdict;
    if (verdict.reason === "repeat" && at.sweep.check !== "branch") {
      read.fail("only the program's own check finds repeats on the branch");
    }
    if (verdict.reason === "seen" && at.sweep.check !== "shared") {
      read.fail("only the shared list finds states seen before");
    }
    if (verdict.reason === "repeat" && verdict.crossing > top.depth) {
      read.fail(`a load at depth ${top.depth} can only repeat the start or a crossing up to ${top.depth}`);
    }
    if (verdict.reason === "unsafe") {
      const bank = verdict.bank;
      if (bank.m === 0 || bank.c <= bank.m || bank.m > at.sweep.totals.m || bank.c > at.sweep.totals.c) {
        read.fail("an unsafe bank must have missionaries outnumbered by cannibals, no more than there are");
      }
    }
    if (verdict.reason === "admitted") {
      top.admitted = event.load;
      return "call";
    }
    return "loads";
  };

  const take_stop = (read, at, top) => {
    const { event, limit, sweep } = at;
    if (at.expect !== "stop") {
      read.fail(`a ${event.kind} must come right after its call, which must be past the limit or have everyone across`);
    }
    top.stopped = true;
    const past = top.depth > limit;
    if (event.kind === "cut" && !past) {
      read.fail(`only a call past the limit of ${limit} is cut`);
    }
    if (event.kind !== "cut" && past) {
      read.fail(`the call at depth ${top.depth} is past the limit of ${limit}, so it must be cut`);
    }
    if (event.kind === "goal" && top.depth !== limit) {
      read.fail(`a goal must be at the limit of ${limit}; below it, everyone across is an early goal`);
    }
    if (event.kind === "early" && top.depth === limit) {
      read.fail(`everyone across at the limit of ${limit} is a goal, not an early one`);
    }
    if (event.kind === "goal") {
      if (event.diagram !== sweep.diagrams + 1) {
        read.fail(`diagram ${sweep.diagrams + 1} was expected: the goals are numbered in turn across the searches`);
      }
      sweep.diagrams += 1;
    }
    return "back";
  };

  // The limits from `first` to `last`, in order.
  const limits_from = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);

  // The searches of `puzzle` (totals, loads) at limits `first` to `last`
  // with one check. Throws Unreadable at the first line it refuses.
  const read_searches = (text, first, last, check, puzzle = PROGRAM) => {
    if (!CHECKS.includes(check)) {
      throw new RangeError(`no repeat check is called ${JSON.stringify(check)}`);
    }
    const read = line_reader(text, "trace");
    const sweep = { ...puzzle, diagrams: 0, check };
    const searches = limits_from(first, last).map((limit) => {
      if (!read.more()) {
        read.fail(`before the search at limit ${limit}`);
      }
      return read_search(read, limit, sweep);
    });
    if (read.more()) {
      read.fail(`the searches are over after "end ${last}"`);
    }
    return searches;
  };

  // The sweep's trace, as the program searches.
  const read_trace = (text) => read_searches(text, LIMITS[0], LIMITS[LIMITS.length - 1], "branch");

  // The fields of a tally line that must begin with `name`, as counts.
  const tally_line = (read, name, count, reason) => {
    if (!read.more()) {
      read.fail(`before its "${name}" line`);
    }
    const words = read.words();
    if (words[0] !== name || (count !== null && words.length !== count + 1) || words.length < 2) {
      read.fail(reason);
    }
    return numbers_of(read, words.slice(1), reason);
  };

  // A printed goal's loads, one pair a crossing, as many as the limit, each
  // of one up to as many people as the boat holds.
  const printed_loads = (read, words, limit, loads_carried) => {
    const most = Math.max(...loads_carried.map(([m, c]) => m + c));
    const reason = `a printed goal is ${limit} loads, each of ${most === 2 ? "one or two" : `one to ${most}`} people`;
    if (words.length !== 2 * limit) {
      read.fail(reason);
    }
    const counts = numbers_of(read, words, reason);
    const loads = [];
    for (let k = 0; k < counts.length; k += 2) {
      const load = pair(counts[k], counts[k + 1]);
      if (load.m + load.c < 1 || load.m + load.c > most) {
        read.fail(reason);
      }
      loads.push(load);
    }
    return loads;
  };

  // Holds a tally's figures to one another as the search makes them.
  const check_tally = (read, entry, carried) => {
    const calls = entry.calls.reduce((sum, n) => sum + n, 0);
    const v = entry.verdicts;
    const loads = v.absent + v.repeat + v.seen + v.unsafe_left + v.unsafe_right + v.admitted;
    const stopped = entry.cuts + entry.early + entry.printed.length;
    const faults = [
      [entry.calls[0] !== 1 || entry.calls.includes(0), "the calls at depth 0 must be one, and none of the depths reached may have none"],
      [entry.calls.length > entry.limit + 2, `no call may be deeper than one past the limit of ${entry.limit}`],
      [entry.cuts !== (entry.calls[entry.limit + 1] || 0), `the cuts must be the calls at depth ${entry.limit + 1}`],
      [v.admitted !== calls - 1, "every call but the first must come from an admitted load"],
      [loads !== carried * (calls - stopped), `each call that does not stop must try ${carried} loads`],
      [entry.check !== "branch" && v.repeat !== 0, "only the program's own check finds repeats on the branch"],
      [entry.check !== "shared" && v.seen !== 0, "only the shared list finds states seen before"],
    ];
    const fault = faults.find(([wrong]) => wrong);
    if (fault) {
      read.fail(`the figures of the search at limit ${entry.limit} do not agree: ${fault[1]}`);
    }
  };

  const read_tally_entry = (read, limit, check, puzzle) => {
    const words = read.words();
    const opening = check === null ? ["branch", "off", "shared"].includes(words[2]) : words[2] === check;
    if (words.length !== 3 || words[0] !== "tally" || words[1] !== String(limit) || !opening) {
      const checks = check === null ? "branch, off or shared" : check;
      read.fail(`the tally at limit ${limit} must begin with "tally ${limit}" and its check, ${checks}`);
    }
    read.next();
    const entry = { limit, check: words[2] };
    entry.calls = tally_line(read, "calls", null, "the calls are \"calls\" and a count for each depth");
    read.next();
    const [absent, repeat, seen, unsafe_left, unsafe_right, admitted] =
      tally_line(read, "verdicts", 6, "the verdicts are \"verdicts A R S UL UR AD\", six counts");
    entry.verdicts = { absent, repeat, seen, unsafe_left, unsafe_right, admitted };
    read.next();
    [entry.cuts, entry.early] = tally_line(read, "ends", 2, "the ends are \"ends C E\", cuts and early goals");
    read.next();
    entry.printed = [];
    while (read.more() && read.words()[0] === "printed") {
      entry.printed.push(printed_loads(read, read.words().slice(1), limit, puzzle.loads));
      read.next();
    }
    if (!read.more() || read.words().join(" ") !== `end ${limit}`) {
      read.fail(`the tally at limit ${limit} must end with "end ${limit}" after its printed goals`);
    }
    check_tally(read, entry, puzzle.loads.length);
    read.next();
    return entry;
  };

  // A tally of `puzzle`, an entry a limit from `first` to `last`, of one check.
  const read_tallies = (text, first, last, puzzle = PROGRAM) => {
    const read = line_reader(text, "tally");
    const entries = [];
    for (const limit of limits_from(first, last)) {
      if (!read.more()) {
        read.fail(`before the tally at limit ${limit}`);
      }
      entries.push(read_tally_entry(read, limit, entries.length === 0 ? null : entries[0].check, puzzle));
    }
    if (read.more()) {
      read.fail(`the tallies are over after "end ${last}"`);
    }
    return entries;
  };

  // The sweep's tally.
  const read_tally = (text) => read_tallies(text, LIMITS[0], LIMITS[LIMITS.length - 1]);

  // The loads a boat carries, as the C++ lists them: "loads M1 C1 M2 C2 ...",
  // each of one person or more, none twice.
  const read_loads = (text) => {
    const read = line_reader(text, "list of loads");
    const words = read.words();
    const reason = "the loads are \"loads\" and a count of missionaries and of cannibals for each, none twice";
    if (words[0] !== "loads" || words.length % 2 === 0 || words.length < 3) {
      read.fail(reason);
    }
    const counts = numbers_of(read, words.slice(1), reason);
    const loads = counts.filter((_, k) => k % 2 === 0).map((m, k) => [m, counts[2 * k + 1]]);
    if (loads.some(([m, c], k) => m + c === 0 || loads.findIndex(([a, b]) => a === m && b === c) < k)) {
      read.fail(reason);
    }
    read.next();
    if (read.more()) {
      read.fail("the loads are one line");
    }
    return loads;
  };

  // What a search of the textbook's, or the program's counted in its terms,
  // cost: "costs generated G expanded E tested T cycles Y cutoffs X frontier F
  // deepest D passes P result R L", one line; R is solution, failure or
  // cutoff, L the solution's crossings, -1 without one.
  const COST_FIELDS = ["generated", "expanded", "tested", "cycles", "cutoffs", "frontier", "deepest", "passes"];
  const read_textbook_costs = (text) => {
    const read = line_reader(text, "line of costs");
    const words = read.words();
    const shape = `the costs are "costs" and ${COST_FIELDS.map((name) => `"${name}" N`).join(", ")}, then "result" and R L`;
    if (words.length !== 2 * COST_FIELDS.length + 4 || words[0] !== "costs" ||
        COST_FIELDS.some((name, i) => words[1 + 2 * i] !== name) || words[words.length - 3] !== "result") {
      read.fail(shape);
    }
    const costs = Object.fromEntries(COST_FIELDS.map((name, i) => [name, read.number(words[2 + 2 * i], shape)]));
    const [result, length] = words.slice(-2);
    if (!["solution", "failure", "cutoff"].includes(result)) {
      read.fail("a search returns solution, failure or cutoff");
    }
    if (result === "solution" ? !NUMBER.test(length) : length !== "-1") {
      read.fail("a solution has its crossings, and no other result has any: -1");
    }
    // The root of each pass is generated, and is on no path before it.
    if (costs.cycles >= costs.generated || costs.passes === 0) {
      read.fail("a search makes at least one pass, and turns down as cycles fewer nodes than it generates");
    }
    read.next();
    if (read.more()) {
      read.fail("the costs are one line");
    }
    return { ...costs, calls: costs.generated - costs.cycles, result, length: Number(length) };
  };

  return { LIMITS, LOADS, read_trace, read_searches, read_tally, read_tallies, read_loads, read_textbook_costs, Unreadable };
})();

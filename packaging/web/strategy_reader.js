// The strict reader of the textbook's strategies as the program's module
// writes them (packaging/web/textbook.cpp): their names, each search's
// events and what it cost, taken exactly as the C++ writes them, so that the
// comparison never draws a frontier it misread. It holds each node to its
// parent (one crossing of one to a boatful apart, within the puzzle's
// totals), not to the rules, which are the C++'s.
"use strict";

const river_strategy_reader = (() => {
  // Every sentence this file says, each with its figures, for a translation
  // to take message by message.
  const SAY = {
    refused: (what, number, line, reason) => `The ${what} could not be read at line ${number}, ${JSON.stringify(line)}: ${reason}.`,
    ended: (what, reason) => `the ${what} ends here, ${reason}`,
    empty: (what) => `the ${what} is empty`,
    unended: () => "every line must end with a newline",
    names: () => "list of strategies",
    events: () => "strategy's events",
    costs: () => "strategy's costs",
    names_differ: (wanted) => `the strategies must be, in this order: ${wanted}`,
    kind: () => "an event must be started, generated, tested, expanded, pushed, popped, reached, cycle, cutoff, met, result or unwritten",
    node_shape: () => "a node is \"KIND N P M C SIDE G H WAY\": its number, its parent's, the left bank's counts, the boat's side, " +
      "its path cost, its estimate and its half",
    started_shape: () => "a start is \"started L\", its limit",
    met_shape: () => "a meeting is \"met N J\", its forward and its backward node",
    result_shape: () => "a result is \"result R N J G\": solution, failure or cutoff, the goal's node, its joined node, the crossings",
    unwritten_shape: () => "\"unwritten N\" counts the events left out, at least one",
    numbered: (wanted) => `the nodes are numbered as they are generated: this one must be ${wanted}`,
    unknown_node: () => "no node of that number has been generated",
    as_generated: () => "a node is told as it was generated",
    root: () => "a root has no parent, no crossing made, and is the start or, for the backward half, everyone across",
    child: (boat) => `a child is one crossing from its parent, of its half, with 1 to ${boat} people moved from the boat's bank`,
    estimate: () => "an estimate is -1, for none, or a whole number",
    meeting: () => "the halves meet in one state, a forward node and a backward one",
    outcome: () => "a search returns solution, failure or cutoff",
    without_goal: () => "only a solution names a goal, a joined node and its crossings: every other result has -1 for each",
    solution: () => "a solution ends with everyone across, after as many crossings as it says",
    after_result: () => "nothing follows the search's result but another pass's start",
    after_unwritten: () => "once events are left out, only starts, results and counts of the events left out follow",
    no_result: () => "the search must end with its result",
    cost_shape: (fields) => `the costs are "costs" and ${fields}, then "result" and R L`,
    cost_length: () => "a solution has its crossings, and no other result has any: -1",
    cost_nodes: () => "a search generates a node, expands no more than it generates, and turns down fewer as cycles",
    one_line: () => "the costs are one line",
  };

  // Thrown for a text refused; its message names the line and the fault.
  class Unreadable extends Error {
    constructor(message) {
      super(message);
      this.name = "Unreadable";
    }
  }

  const NUMBER = /^(0|[1-9][0-9]*)$/;
  const SIGNED = /^(-1|0|[1-9][0-9]*)$/;
  const NODE_KINDS = ["generated", "tested", "expanded", "pushed", "popped", "reached", "cycle", "cutoff"];
  const OUTCOMES = ["solution", "failure", "cutoff"];

  // A reader over the lines of one text, which must end each line.
  const line_reader = (text, what) => {
    const lines = text.split("\n");
    const last = lines.pop();
    const throw_at = (number, line, reason) => {
      throw new Unreadable(SAY.refused(what, number, line, reason));
    };
    if (last !== "" || lines.length === 0) {
      throw_at(lines.length + 1, last, text === "" ? SAY.empty(what) : SAY.unended());
    }
    let index = 0;
    const fail = (reason) => (index >= lines.length ? throw_at(lines.length, lines[lines.length - 1], SAY.ended(what, reason))
      : throw_at(index + 1, lines[index], reason));
    return {
      fail,
      words: () => lines[index].split(" "),
      more: () => index < lines.length,
      next: () => { index += 1; },
      number: (word, reason, pattern = NUMBER) => (pattern.test(word) ? Number(word) : fail(reason)),
    };
  };

  // The strategies' names, one line, which must be `wanted`, in its order.
  const read_names = (text, wanted) => {
    const read = line_reader(text, SAY.names());
    if (read.words().join(" ") !== wanted.join(" ")) {
      read.fail(SAY.names_differ(wanted.join(", ")));
    }
    read.next();
    if (read.more()) {
      read.fail(SAY.names_differ(wanted.join(", ")));
    }
    return [...wanted];
  };

  // A node's line, held to its parent and its puzzle; the node it names.
  const read_node = (read, words, puzzle, nodes) => {
    if (words.length !== 9 || !["left", "right"].includes(words[5]) || !["forward", "backward"].includes(words[8])) {
      read.fail(SAY.node_shape());
    }
    const [number, parent] = [words[1], words[2]].map((word) => read.number(word, SAY.node_shape(), SIGNED));
    const [m, c, g] = [words[3], words[4], words[6]].map((word) => read.number(word, SAY.node_shape()));
    const h = read.number(words[7], SAY.estimate(), SIGNED);
    const node = { number, parent, m, c, boat: words[5], g, h, backward: words[8] === "backward" };
    if (words[0] === "generated") {
      if (number !== nodes.length) {
        read.fail(SAY.numbered(nodes.length));
      }
      check_place(read, node, puzzle, nodes);
      nodes.push(node);
      return node;
    }
    const known = number >= 0 && number < nodes.length ? nodes[number] : null;
    if (known === null) {
      read.fail(SAY.unknown_node());
    }
    if (JSON.stringify(known) !== JSON.stringify(node)) {
      read.fail(SAY.as_generated());
    }
    return known;
  };

  // A root is the start, or everyone across; a child one crossing from its
  // parent, the people moved from the bank the parent's boat is at.
  const check_place = (read, node, puzzle, nodes) => {
    if (node.parent === -1) {
      const [m, c, boat] = node.backward ? [0, 0, "right"] : [puzzle.m, puzzle.c, "left"];
      if (node.g !== 0 || node.m !== m || node.c !== c || node.boat !== boat) {
        read.fail(SAY.root());
      }
      return;
    }
    const from = node.parent < nodes.length ? nodes[node.parent] : null;
    if (from === null) {
      read.fail(SAY.unknown_node());
    }
    const sign = from.boat === "left" ? 1 : -1;
    const [m, c] = [sign * (from.m - node.m), sign * (from.c - node.c)];
    if (node.g !== from.g + 1 || node.boat === from.boat || node.backward !== from.backward || m < 0 || c < 0 ||
        m + c < 1 || m + c > puzzle.boat || node.m > puzzle.m || node.c > puzzle.c || node.m < 0 || node.c < 0) {
      read.fail(SAY.child(puzzle.boat));
    }
  };

  // "result R N J G": what a pass returned.
  const read_result = (read, words, nodes, unwritten) => {
    if (words.length !== 5 || !OUTCOMES.includes(words[1])) {
      read.fail(words.length === 5 ? SAY.outcome() : SAY.result_shape());
    }
    const [goal, joined, length] = words.slice(2).map((word) => read.number(word, SAY.result_shape(), SIGNED));
    if (words[1] !== "solution") {
      if (goal !== -1 || joined !== -1 || length !== -1) {
        read.fail(SAY.without_goal());
      }
      return { kind: "result", outcome: words[1], goal, joined, length };
    }
    // A goal among the events left out is not here to hold to.
    const end = goal >= 0 && goal < nodes.length ? nodes[goal] : null;
    const back = joined >= 0 && joined < nodes.length ? nodes[joined] : null;
    const whole = end === null ? unwritten > 0 && goal >= nodes.length
      : joined === -1 ? end.m + end.c === 0 && end.boat === "right" && !end.backward && end.g === length
        : back !== null && !end.backward && back.backward && end.m === back.m && end.c === back.c && end.boat === back.boat &&
          end.g + back.g === length;
    if (!whole) {
      read.fail(SAY.solution());
    }
    return { kind: "result", outcome: "solution", goal, joined, length };
  };

  // Every event of one strategy's search of `puzzle` ({ m, c, boat }): each
  // pass's nodes, numbered afresh, and the events, each naming its pass;
  // how many were written before any was left out, how many were left out,
  // and what the last pass returned.
  const read_events = (text, puzzle) => {
    const read = line_reader(text, SAY.events());
    const passes = [];
    const events = [];
    let nodes = [];
    let unwritten = 0;
    let written = null;
    let ended = false;
    const pass_of = () => {
      if (passes.length === 0) {
        passes.push({ limit: null, nodes });
      }
      return passes.length - 1;
    };
    for (; read.more(); read.next()) {
      const words = read.words();
      if (ended && words[0] !== "started") {
        read.fail(SAY.after_result());
      }
      if (unwritten > 0 && !["started", "result", "unwritten"].includes(words[0])) {
        read.fail(SAY.after_unwritten());
      }
      ended = false;
      if (words[0] === "started") {
        if (words.length !== 2) {
          read.fail(SAY.started_shape());
        }
        nodes = [];
        passes.push({ limit: read.number(words[1], SAY.started_shape()), nodes });
        events.push({ kind: "started", pass: passes.length - 1, limit: passes[passes.length - 1].limit });
      } else if (words[0] === "unwritten") {
        const left_out = words.length === 2 ? read.number(words[1], SAY.unwritten_shape()) : read.fail(SAY.unwritten_shape());
        if (left_out === 0) {
          read.fail(SAY.unwritten_shape());
        }
        written = unwritten === 0 ? events.length : written;
        unwritten += left_out;
      } else if (words[0] === "met") {
        const [forward, backward] = words.length === 3 ? words.slice(1).map((word) => read.number(word, SAY.met_shape()))
          : read.fail(SAY.met_shape());
        const [a, b] = [nodes[forward], nodes[backward]];
        if (!a || !b || a.backward || !b.backward || a.m !== b.m || a.c !== b.c || a.boat !== b.boat) {
          read.fail(SAY.meeting());
        }
        events.push({ kind: "met", pass: pass_of(), node: forward, joined: backward });
      } else if (words[0] === "result") {
        events.push({ ...read_result(read, words, nodes, unwritten), pass: pass_of() });
        ended = true;
      } else if (NODE_KINDS.includes(words[0])) {
        const pass = pass_of();
        events.push({ kind: words[0], pass, node: read_node(read, words, puzzle, passes[pass].nodes).number });
      } else {
        read.fail(SAY.kind());
      }
    }
    if (!ended) {
      read.fail(SAY.no_result());
    }
    return { passes, events, written: written === null ? events.length : written, unwritten, result: events[events.length - 1] };
  };

  // "costs generated G expanded E tested T cycles Y cutoffs X frontier F
  // reached R deepest D passes P result R L", one line.
  const COST_FIELDS = ["generated", "expanded", "tested", "cycles", "cutoffs", "frontier", "reached", "deepest", "passes"];
  const read_costs = (text) => {
    const read = line_reader(text, SAY.costs());
    const words = read.words();
    const shape = SAY.cost_shape(COST_FIELDS.map((name) => `"${name}" N`).join(", "));
    if (words.length !== 2 * COST_FIELDS.length + 4 || words[0] !== "costs" ||
        COST_FIELDS.some((name, i) => words[1 + 2 * i] !== name) || words[words.length - 3] !== "result") {
      read.fail(shape);
    }
    const costs = Object.fromEntries(COST_FIELDS.map((name, i) => [name, read.number(words[2 + 2 * i], shape)]));
    const [outcome, length] = words.slice(-2);
    if (!OUTCOMES.includes(outcome)) {
      read.fail(SAY.outcome());
    }
    if (outcome === "solution" ? !NUMBER.test(length) : length !== "-1") {
      read.fail(SAY.cost_length());
    }
    if (costs.generated === 0 || costs.expanded > costs.generated || costs.cycles >= costs.generated) {
      read.fail(SAY.cost_nodes());
    }
    read.next();
    if (read.more()) {
      read.fail(SAY.one_line());
    }
    return { ...costs, outcome, length: Number(length) };
  };

  return { SAY, read_names, read_events, read_costs, Unreadable };
})();

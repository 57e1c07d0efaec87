// "Compare the searches", its story: each of the textbook's strategies on
// the chosen puzzle, from the events the C++ told of it, as its frontier,
// its reached set, its tree and its counts after each step; the sentence of
// each step; the pupil's guess of the next node off the frontier, judged by
// what the search did; the table of the strategies measured on the puzzle,
// and the one across the family. It knows nothing of the page: it returns
// data and text.
"use strict";

const river_compare = (() => {
  // 313,559, by hand: the browser's own formatting loads locale data first.
  const count = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ",");

  // Every sentence this file says, each with its figures, for a translation
  // to take message by message; a count and its noun are one message.
  const SAY = {
    missionaries: (n) => (n === 1 ? "1 missionary" : `${count(n)} missionaries`),
    cannibals: (n) => (n === 1 ? "1 cannibal" : `${count(n)} cannibals`),
    nodes: (n) => (n === 1 ? "1 node" : `${count(n)} nodes`),
    states: (n) => (n === 1 ? "1 state" : `${count(n)} states`),
    crossings: (n) => (n === 1 ? "1 crossing" : `${count(n)} crossings`),
    nobody_left: () => "nobody on the left bank",
    on_left: (people) => `${people} on the left bank`,
    both: (missionaries, cannibals) => `${missionaries} and ${cannibals}`,
    boat_side: (side) => (side === "left" ? "the boat on the left" : "the boat on the right"),
    state: (left, boat) => `${left}, ${boat}`,
    node: (number) => `node ${number}`,
    costs_g: (g) => `g ${g}`,
    costs_h: (h) => `h ${h}`,
    costs_f: (f) => `f ${f}`,
    entry: (node, state, figures) => (figures === "" ? `${node}: ${state}` : `${node}: ${state}; ${figures}`),
    figures: (parts) => parts.join(", "),
    // The steps.
    started: (pass, limit) => `Pass ${pass}: a fresh depth-limited search, at limit ${limit}.`,
    generated_root: (node, state) => `The search begins: node ${node}, the root, is made, ${state}.`,
    generated_root_backward: (node, state) => `The backward half begins: node ${node}, its root, is made, ${state}.`,
    generated: (node, parent, state, g) => `Node ${node} is made, a child of node ${parent}: ${state}, ${g} from the start.`,
    generated_backward: (node, parent, state, g) => `Node ${node} is made, a child of node ${parent} in the backward half: ` +
      `${state}, ${g} from everyone across.`,
    tested_no: (node) => `The goal test on node ${node}: not everyone is across.`,
    tested_yes: (node) => `The goal test on node ${node}: everyone is across.`,
    expanded: (node, nth) => `Node ${node} is expanded, the ${nth} expanded: its children follow.`,
    pushed: (node, size) => `Node ${node} goes on the frontier, which holds ${size}.`,
    popped_queue: (node, size) => `Node ${node} comes off the front of the queue, the first in; ${size} left on it.`,
    popped_stack: (node, size) => `Node ${node} comes off the top of the stack, the last in; ${size} left on it.`,
    popped_priority: (node, key, size) => `Node ${node} comes off the priority queue, of the lowest ${key}; ${size} left on it.`,
    reached_new: (node, size) => `Its state goes into the reached set, by node ${node}: the set holds ${size}.`,
    reached_again: (node, before, size) => `Its state was reached by node ${before}; node ${node} reaches it by a shorter path ` +
      `and takes its place: the set holds ${size}.`,
    cycle: (node) => `The state of node ${node} is already on its path: it is not expanded.`,
    cutoff: (node, limit) => `Node ${node} is deeper than the limit, ${limit}: it is cut off, not expanded.`,
    met: (forward, backward, crossings) => `The halves meet: node ${forward} and node ${backward} are in one state, ` +
      `a solution of ${crossings}, the best so far.`,
    result_solution: (crossings) => `The search returns a solution of ${crossings}.`,
    result_failure: () => "The search returns failure: no number of crossings brings everyone across.",
    result_cutoff: (limit) => `The pass returns cutoff: the limit, ${limit}, cut a branch, so deepening goes on.`,
    ordinal: (n) => `${count(n)}${n % 10 === 1 && n % 100 !== 11 ? "st" : n % 10 === 2 && n % 100 !== 12 ? "nd"
      : n % 10 === 3 && n % 100 !== 13 ? "rd" : "th"}`,
    // Predicting.
    question: () => "Which node comes off the frontier next?",
    no_question: () => "No node comes off the frontier at the next step: step on to the next one.",
    right: (node, why) => `Right: node ${node}. ${why}`,
    wrong: (guessed, node, why) => `Not this time: you said node ${guessed}, but it is node ${node}. ${why}`,
    why_queue: () => "A queue gives up the node that went on it first.",
    why_stack: () => "A stack gives up the node that went on it last.",
    why_priority: (key, value) => `A priority queue gives up a node of the lowest ${key}, here ${value}; of equal ones, ` +
      "the one that went on first.",
    why_forward: () => "The forward half goes next, as its cheapest node costs less than the backward half's.",
    why_backward: () => "The backward half goes next, as its cheapest node costs no more than the forward half's.",
    half_forward: () => "forward",
    half_backward: () => "backward",
    why_both: (half, order) => `${half} ${order}`,
    tally: (right, asked) => `Your predictions in this search: ${right} right out of ${asked}.`,
    // The frontier and the reached set, in words.
    frontier_queue: () => "The frontier, a queue (first in, first out), from its front",
    frontier_stack: () => "The frontier, a stack (last in, first out), from its top",
    frontier_priority: (key) => `The frontier, a priority queue on ${key}, from its lowest`,
    frontier_half: (half, list) => `${half}: ${list}`,
    frontier_empty: () => "empty",
    frontier_sentence: (opening, entries) => `${opening}: ${entries}.`,
    list: (items) => items.join("; "),
    listed: (what, items) => `${what}: ${items}`,
    reached_none: () => "This search keeps no reached set: it checks a node's state against its own path alone.",
    reached_words: (size, states) => (size === 0 ? "The reached set is empty."
      : `The reached set holds ${states}.`),
    reached_halves: (forward, backward) => `The reached set, forward: ${forward}; backward: ${backward}.`,
    // The tables.
    yes: () => "yes",
    no: () => "no",
    none: () => "none",
    length_none: () => "none found",
    shortest_yes: () => "yes",
    shortest_no: (shortest) => `no: ${shortest} is shortest`,
    shortest_none: () => "no solution",
    reached_kept_none: () => "keeps none",
    longer: (length) => `longer: ${length}`,
    family_puzzle: (each, boat) => `${each} of each, a boat of ${boat}`,
    family_status: (searches, nodes) => `The ${searches} searches expanded ${nodes} in all.`,
  };

  // The strategies, as the module numbers them; what their frontier is and
  // what orders it; and what the textbook, the 4th edition of Russell and
  // Norvig's Artificial Intelligence: A Modern Approach (2020), states of
  // each: complete, cost-optimal, time and space, where b is the branching
  // factor, d the depth of the shallowest solution, m the greatest depth of
  // any path, C* the cost of an optimal solution, ε the least cost of an
  // action and |V| the number of states. Here every crossing costs 1 and
  // every puzzle has finitely many states.
  const STRATEGIES = Object.freeze([
    { name: "breadth-first", words: "Breadth-first search", frontier: "queue", reached: true,
      complete: "yes", optimal: "yes, as every crossing costs the same", time: "O(b^d)", space: "O(b^d)" },
    { name: "uniform-cost", words: "Uniform-cost search", frontier: "priority", key: "g", f: (node) => node.g, reached: true,
      complete: "yes, as every action costs at least ε > 0", optimal: "yes", time: "O(b^(1+⌊C*/ε⌋))", space: "O(b^(1+⌊C*/ε⌋))" },
    { name: "depth-first", words: "Depth-first search, tree-like, checking its path", frontier: "stack", reached: false,
      complete: "no, in general; yes in a finite state space, with its path checked", optimal: "no", time: "O(b^m)",
      space: "O(bm)" },
    { name: "depth-first-graph", words: "Depth-first search as graph search", frontier: "priority", key: "−g (the deepest)",
      f: (node) => -node.g, reached: true, complete: "yes, in a finite state space", optimal: "no", time: "O(|V|)",
      space: "O(|V|): the reached set" },
    { name: "deepening", words: "Iterative deepening", frontier: "stack", reached: false, passes: true,
      complete: "yes", optimal: "yes, as every crossing costs the same", time: "O(b^d)", space: "O(bd)" },
    { name: "bidirectional", words: "Bidirectional breadth-first search", frontier: "priority", key: "g", f: (node) => node.g,
      reached: true, halves: true, complete: "yes", optimal: "yes, as both halves are breadth-first", time: "O(b^(d/2))",
      space: "O(b^(d/2))" },
    { name: "greedy", words: "Greedy best-first search", frontier: "priority", key: "h", f: (node) => node.h, reached: true,
      complete: "yes, in a finite state space", optimal: "no", time: "O(|V|)", space: "O(|V|)" },
    { name: "astar", words: "A* search", frontier: "priority", key: "f = g + h", f: (node) => node.g + node.h, reached: true,
      complete: "yes", optimal: "yes, with an admissible heuristic", time: "exponential in the worst case",
      space: "exponential in the worst case: every node it reaches is kept" },
  ]);
  const strategy_named = (name) => STRATEGIES.find((strategy) => strategy.name === name) || null;
  const NAMES = STRATEGIES.map((strategy) => strategy.name);

  // ---- The story of one search, step by step

  // A node's state, as the state space draws it.
  const state_of = (node) => ({ left: { m: node.m, c: node.c }, boat: node.boat });
  const key_of = (node) => `${node.m} ${node.c} ${node.boat}`;

  // What a search holds, replayed: its frontier in the order its entries
  // went on, and its reached set by state, each for either half; each
  // pass's expanded nodes numbered in the order expanded; and the counts.
  const fresh = () => ({ frontier: [[], []], reached: [new Map(), new Map()], order: new Map(), status: new Map(),
    generated: 0, expanded: 0, largest_frontier: 0, largest_reached: 0, pass: 0 });
  const copy = (held) => ({ ...held, frontier: held.frontier.map((half) => [...half]),
    reached: held.reached.map((half) => new Map(half)), order: new Map(held.order), status: new Map(held.status) });

  // How often the whole holding is kept, so that any step is replayed from
  // at most this many before it.
  const EVERY = 256;

  const apply = (story, held, event) => {
    const node = event.node >= 0 && event.kind !== "result" ? story.read.passes[event.pass].nodes[event.node] : null;
    const half = node && node.backward ? 1 : 0;
    held.pass = event.pass;
    switch (event.kind) {
      case "started":
        held.frontier = [[], []];
        held.reached = [new Map(), new Map()];
        held.order = new Map();
        held.status = new Map();
        break;
      case "generated":
        held.generated += 1;
        held.status.set(event.node, "generated");
        break;
      case "expanded":
        held.expanded += 1;
        held.order.set(event.node, held.order.size + 1);
        held.status.set(event.node, "expanded");
        break;
      case "pushed":
        held.frontier[half].push(event.node);
        held.status.set(event.node, "frontier");
        break;
      case "popped":
        held.frontier[half] = held.frontier[half].filter((number) => number !== event.node);
        held.status.set(event.node, "popped");
        break;
      case "reached":
        held.reached[half].set(key_of(node), event.node);
        break;
      case "cycle":
      case "cutoff":
        held.status.set(event.node, event.kind);
        break;
      default:
        break;
    }
    held.largest_frontier = Math.max(held.largest_frontier, held.frontier[0].length + held.frontier[1].length);
    held.largest_reached = Math.max(held.largest_reached, held.reached[0].size + held.reached[1].size);
  };

  // The story of `strategy`'s search, from what the reader read of it; with
  // what each pass but the last left of its nodes, how each ended and the
  // order they were expanded in, for the tree of a deepening.
  const story = (name, read) => {
    const strategy = strategy_named(name);
    const made = { strategy, read, kept: [], ends: [] };
    const held = fresh();
    read.events.slice(0, read.written).forEach((event, k) => {
      if (k % EVERY === 0) {
        made.kept.push(copy(held));
      }
      if (event.kind === "started" && event.pass > 0) {
        made.ends.push({ status: new Map(held.status), order: new Map(held.order) });
      }
      apply(made, held, event);
    });
    return made;
  };

  // The steps that can be shown: the events before any was left out.
  const steps = (told) => told.read.written;

  // The frontier's entries in the order the search will take them off:
  // a queue's from its front, a stack's from its top, a priority queue's
  // by its key, of equal ones the first to go on.
  const in_order = (told, pass, entries) => {
    const nodes = told.read.passes[pass].nodes;
    const { frontier, f } = told.strategy;
    if (frontier === "queue") {
      return [...entries];
    }
    if (frontier === "stack") {
      return [...entries].reverse();
    }
    return entries.map((number, i) => ({ number, i, f: f(nodes[number]) }))
      .sort((a, b) => a.f - b.f || a.i - b.i).map((entry) => entry.number);
  };

  // What the search holds after step k (0 for its first), and the event.
  const at = (told, k) => {
    const held = copy(told.kept[Math.floor(k / EVERY)]);
    for (let j = Math.floor(k / EVERY) * EVERY; j <= k; j += 1) {
      apply(told, held, told.read.events[j]);
    }
    const event = told.read.events[k];
    const nodes = told.read.passes[held.pass].nodes;
    return {
      event,
      pass: held.pass,
      nodes,
      frontier: held.frontier.map((half) => in_order(told, held.pass, half)),
      reached: held.reached.map((half) => [...half.values()]),
      order: held.order,
      status: held.status,
      // Each pass before this one, as it ended.
      ended: told.ends.slice(0, held.pass),
      generated: held.generated,
      expanded: held.expanded,
      largest_frontier: held.largest_frontier,
      largest_reached: held.largest_reached,
      frontier_size: held.frontier[0].length + held.frontier[1].length,
      reached_size: held.reached[0].size + held.reached[1].size,
    };
  };

  // The states the search holds after a step, `now`, as the grid names them
  // ("2 1 left"), each once: those on its frontier, of either half; those of
  // its reached set; and those of the backward half's.
  const held_states = (told, now) => {
    const keys = (numbers) => [...new Set(numbers.map((number) => key_of(now.nodes[number])))];
    return { frontier: keys(now.frontier.flat()), reached: told.strategy.reached ? keys(now.reached[0]) : [],
      backward: keys(now.reached[1]) };
  };

  // The solution as its states from the start to everyone across, and its
  // crossings; none without one.
  const solution = (told) => {
    const result = told.read.result;
    if (result.outcome !== "solution" || told.read.unwritten > 0) {
      return null;
    }
    const nodes = told.read.passes[result.pass].nodes;
    const up = (number) => {
      const path = [];
      for (let at_node = number; at_node >= 0; at_node = nodes[at_node].parent) {
        path.push(nodes[at_node]);
      }
      return path;
    };
    const forward = up(result.goal).reverse();
    const backward = result.joined >= 0 ? up(result.joined).slice(1) : [];
    return { states: [...forward, ...backward].map(state_of), crossings: result.length };
  };

  // ---- Words

  const state_words = (node) => {
    const people = [node.m > 0 ? SAY.missionaries(node.m) : null, node.c > 0 ? SAY.cannibals(node.c) : null].filter(Boolean);
    const left = people.length === 0 ? SAY.nobody_left() : SAY.on_left(people.length === 2 ? SAY.both(...people) : people[0]);
    return SAY.state(left, SAY.boat_side(node.boat));
  };

  const figures_of = (told, node) => {
    const parts = [SAY.costs_g(node.g)];
    if (node.h >= 0) {
      parts.push(SAY.costs_h(node.h));
    }
    if (told.strategy.name === "astar") {
      parts.push(SAY.costs_f(node.g + node.h));
    }
    return SAY.figures(parts);
  };

  // An entry of the frontier, "node 4: 2 missionaries ... ; g 1, h 3".
  const entry_words = (told, node) => SAY.entry(SAY.node(node.number), state_words(node), figures_of(told, node));

  const key_words = (told) => told.strategy.key;

  // The sentence of step k.
  const sentence = (told, k) => {
    const now = at(told, k);
    const { event } = now;
    const node = event.node >= 0 && event.kind !== "result" && event.kind !== "started" ? now.nodes[event.node] : null;
    const name = node && node.number;
    const limit = told.read.passes[now.pass].limit;
    switch (event.kind) {
      case "started":
        return SAY.started(now.pass + 1, limit);
      case "generated":
        if (node.parent < 0) {
          return (node.backward ? SAY.generated_root_backward : SAY.generated_root)(name, state_words(node));
        }
        return (node.backward ? SAY.generated_backward : SAY.generated)(name, node.parent, state_words(node),
          SAY.crossings(node.g));
      case "tested":
        return (node.m + node.c === 0 ? SAY.tested_yes : SAY.tested_no)(name);
      case "expanded":
        return SAY.expanded(name, SAY.ordinal(now.order.get(node.number)));
      case "pushed":
        return SAY.pushed(name, SAY.nodes(now.frontier_size));
      case "popped": {
        const size = SAY.nodes(now.frontier_size);
        const { frontier } = told.strategy;
        return frontier === "queue" ? SAY.popped_queue(name, size) : frontier === "stack" ? SAY.popped_stack(name, size)
          : SAY.popped_priority(name, key_words(told), size);
      }
      case "reached": {
        const before = k > 0 ? at(told, k - 1) : null;
        const half = node.backward ? 1 : 0;
        const earlier = before && before.pass === now.pass
          ? before.reached[half].find((number) => key_of(now.nodes[number]) === key_of(node)) : undefined;
        return earlier === undefined ? SAY.reached_new(name, SAY.states(now.reached_size))
          : SAY.reached_again(name, earlier, SAY.states(now.reached_size));
      }
      case "cycle":
        return SAY.cycle(name);
      case "cutoff":
        return SAY.cutoff(name, SAY.crossings(limit));
      case "met":
        return SAY.met(name, event.joined, SAY.crossings(now.nodes[event.node].g + now.nodes[event.joined].g));
      default:
        return event.outcome === "solution" ? SAY.result_solution(SAY.crossings(event.length))
          : event.outcome === "failure" ? SAY.result_failure() : SAY.result_cutoff(SAY.crossings(limit));
    }
  };

  // What the frontier is: "The frontier, a queue (first in, first out), from its front".
  const frontier_title = (told) => {
    const { frontier } = told.strategy;
    return frontier === "queue" ? SAY.frontier_queue() : frontier === "stack" ? SAY.frontier_stack()
      : SAY.frontier_priority(key_words(told));
  };

  // The frontier and the reached set after step k, in words.
  const frontier_words = (told, k) => {
    const now = at(told, k);
    const list = (half) => (now.frontier[half].length === 0 ? SAY.frontier_empty()
      : SAY.list(now.frontier[half].map((number) => entry_words(told, now.nodes[number]))));
    const body = told.strategy.halves ? SAY.list([SAY.frontier_half(SAY.half_forward(), list(0)),
      SAY.frontier_half(SAY.half_backward(), list(1))]) : list(0);
    return SAY.frontier_sentence(frontier_title(told), body);
  };

  const reached_words = (told, k) => {
    const now = at(told, k);
    if (!told.strategy.reached) {
      return SAY.reached_none();
    }
    const states = (half) => SAY.list(now.reached[half].map((number) => state_words(now.nodes[number])));
    const said = (half) => (now.reached[half].length === 0 ? SAY.frontier_empty()
      : SAY.listed(SAY.states(now.reached[half].length), states(half)));
    return told.strategy.halves ? SAY.reached_halves(said(0), said(1)) : SAY.reached_words(now.reached[0].length, said(0));
  };

  // ---- Predicting the next node off the frontier

  // The step after k that takes a node off the frontier, if it is the next.
  const asks = (told, k) => k + 1 < steps(told) && told.read.events[k + 1].kind === "popped";

  // The frontier's nodes the pupil may choose from before step k + 1.
  const choices = (told, k) => {
    const now = at(told, k);
    return now.frontier.flat().map((number) => now.nodes[number]);
  };

  // The guess of the node numbered `guessed` before step k + 1, judged.
  const judge = (told, k, guessed) => {
    const now = at(told, k);
    const answer = told.read.events[k + 1].node;
    const node = now.nodes[answer];
    const { frontier, f } = told.strategy;
    let why = frontier === "queue" ? SAY.why_queue() : frontier === "stack" ? SAY.why_stack()
      : SAY.why_priority(key_words(told), f(node));
    if (told.strategy.halves) {
      why = SAY.why_both(node.backward ? SAY.why_backward() : SAY.why_forward(), why);
    }
    return { right: guessed === answer, answer, words: guessed === answer ? SAY.right(answer, why)
      : SAY.wrong(guessed, answer, why) };
  };

  // ---- The tree, as the textbook draws one

  // Each pass's nodes placed: a leaf a column, in the order made, a parent
  // over the middle of its children, a row a depth; the passes side by side.
  const tree_places = (told) => {
    let column = 0;
    return told.read.passes.map((pass) => {
      const children = pass.nodes.map(() => []);
      pass.nodes.forEach((node) => {
        if (node.parent >= 0) {
          children[node.parent].push(node.number);
        }
      });
      const places = pass.nodes.map(() => null);
      const place = (number) => {
        const below = children[number];
        below.forEach(place);
        const x = below.length === 0 ? column++ : (places[below[0]].x + places[below[below.length - 1]].x) / 2;
        places[number] = { x, y: pass.nodes[number].g, backward: pass.nodes[number].backward };
      };
      const from = column;
      pass.nodes.filter((node) => node.parent < 0).forEach((node) => place(node.number));
      const placed = { places, from, to: column - 1, limit: pass.limit };
      column += 1;
      return placed;
    });
  };

  // ---- The tables

  // The row of each strategy measured on one puzzle, from its costs, the
  // shortest being breadth-first's.
  const measured = (costs) => {
    const shortest = costs[0].outcome === "solution" ? costs[0].length : null;
    return STRATEGIES.map((strategy, i) => {
      const cost = costs[i];
      const found = cost.outcome === "solution";
      return {
        name: strategy.name,
        words: strategy.words,
        generated: count(cost.generated),
        expanded: count(cost.expanded),
        frontier: count(cost.frontier),
        reached: strategy.reached ? count(cost.reached) : SAY.reached_kept_none(),
        length: found ? String(cost.length) : SAY.length_none(),
        shortest: !found ? SAY.shortest_none() : cost.length === shortest ? SAY.shortest_yes() : SAY.shortest_no(shortest),
        longer: found && cost.length !== shortest,
        complete: strategy.complete,
        optimal: strategy.optimal,
        time: strategy.time,
        space: strategy.space,
      };
    });
  };

  // The family's rows, a puzzle each: its fewest crossings (breadth-first's
  // answer) and each strategy's nodes expanded and largest frontier, with
  // its answer's length where it is longer.
  const family_row = (each, boat, costs) => {
    const shortest = costs[0].outcome === "solution" ? costs[0].length : null;
    return {
      each,
      boat,
      words: SAY.family_puzzle(each, boat),
      shortest: shortest === null ? SAY.none() : String(shortest),
      cells: costs.map((cost) => ({
        expanded: cost.expanded,
        frontier: cost.frontier,
        longer: cost.outcome === "solution" && cost.length !== shortest ? SAY.longer(SAY.crossings(cost.length)) : null,
      })),
    };
  };

  const family_status = (rows) => {
    const expanded = rows.reduce((sum, row) => sum + row.cells.reduce((all, cell) => all + cell.expanded, 0), 0);
    return SAY.family_status(count(rows.length * STRATEGIES.length), SAY.nodes(expanded));
  };

  return {
    SAY, STRATEGIES, NAMES, strategy_named, count, story, steps, at, held_states, solution, state_of, state_words, entry_words,
    sentence, frontier_title, frontier_words, reached_words, asks, choices, judge, tree_places, measured, family_row, family_status,
  };
})();

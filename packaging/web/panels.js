// The panels that the views of the search share: each draws a state it is
// given, and only that: the stepping (the position, the slider and the
// buttons), the predicting, a table's rows and the search tree as the
// textbook draws one. Each returns what is to be shown, text and markup, for
// the view's own few lines to put on the page; none keeps a state or reads
// the page.
"use strict";

const river_panels = (() => {
  // 313,559, by hand: the browser's own formatting loads locale data first.
  const count = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ",");
  const escape = (text) => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");

  // Every sentence this file says, each with its figures, for a translation
  // to take message by message.
  const SAY = {
    position: (step, steps) => `Step ${count(step)} of ${count(steps)}`,
    at_start: () => "already at the start",
    at_end: () => "already at the end",
    play: () => "Play",
    pause: () => "Pause",
    not_while_predicting: () => "not while predicting",
    why: (words, why) => `${words} (${why})`,
    tally: (right, asked) => `Your predictions in this search: ${right} right out of ${asked}.`,
    over: (tally) => `This search is over. ${tally}`,
    tree_pass: (limit) => `limit ${limit}`,
    tree_node: (number, state) => `Node ${number}: ${state}`,
    tree_order: (nth) => `expanded ${nth}`,
  };

  // The stepping of a search: `view` gives the step shown (k, from 0), the
  // last, whether it plays, whether the pupil must first predict the next
  // step, whether steps go on or back beyond this search's (as deepening's
  // passes do), and the reasons a button cannot act. Each button is enabled
  // or not, with the reason said in its name.
  const stepping = (view) => {
    const { k, last, playing, predicting, asking } = view;
    const on = view.on ?? k < last;
    const back = view.back ?? k > 0;
    const button = (enabled, why) => ({ enabled, why: enabled ? null : why });
    return {
      position: SAY.position(k + 1, last + 1),
      slider: { value: k, max: last },
      first: button(k > 0, SAY.at_start()),
      previous: button(back, SAY.at_start()),
      next: button(on && !asking, on ? view.predict_first : SAY.at_end()),
      last: button(k < last, SAY.at_end()),
      play: { ...button(!predicting && (playing || k < last), predicting ? SAY.not_while_predicting() : SAY.at_end()),
        words: playing ? SAY.pause() : SAY.play(), pressed: playing },
    };
  };

  // The predicting box: hidden unless predicting; the question, or why
  // there is none; each choice, enabled only while a step waits for it; the
  // verdict on the last answer, and the tally.
  const predicting = (view) => {
    if (!view.predicting) {
      return { hidden: true };
    }
    const said = SAY.tally(view.tally.right, view.tally.asked);
    return {
      hidden: false,
      question: view.asking ? view.question : view.no_question,
      choices: view.choices.map((choice) => ({ ...choice, enabled: view.asking, why: view.asking ? null : view.none_here })),
      judged: view.judged || "",
      tally: view.over ? SAY.over(said) : said,
    };
  };

  // A table's rows: each row its header cell and its cells, markup already,
  // escaped by whoever made it; a row may carry a class.
  const rows = (table) => table.map((row) => `<tr${row.class ? ` class="${row.class}"` : ""}><th scope="row">${row.head}</th>` +
    `${row.cells.map((cell) => `<td>${cell}</td>`).join("")}</tr>`).join("");

  // ---- The search tree, as the textbook draws one: a node a circle, a line
  // to its parent, an expanded node filled and numbered in the order it was
  // expanded, a node on the frontier open, one cut off or on its own path
  // marked, the goal ringed twice, and the node of the step ringed.

  const COLUMN = 30;
  const ROW = 54;
  const R = 11;
  const TOP = 34;
  const SIDE = 20;
  // The colours the key names: a node expanded, on the frontier, made and
  // dropped, cut off or a cycle, and the step's own.
  const COLOURS = Object.freeze({ expanded: "#2b6cb0", frontier: "#b35900", dropped: "#767676", stopped: "#4a4a4a",
    current: "#1a1a1a" });

  // A node's mark, by its status, as the tree and its key draw it.
  const node_shape = (x, y, status, order) => {
    const at = `cx="${x}" cy="${y}"`;
    return {
      expanded: `<circle ${at} r="${R}" fill="${COLOURS.expanded}"/><text x="${x}" y="${y + 5}" font-size="13" ` +
        `font-weight="bold" text-anchor="middle" fill="#fff">${order}</text>`,
      frontier: `<circle ${at} r="${R - 1.5}" fill="#fff" stroke="${COLOURS.frontier}" stroke-width="3"/>`,
      dropped: `<circle ${at} r="${R - 1}" fill="#fff" stroke="${COLOURS.dropped}" stroke-width="2" stroke-dasharray="4 3"/>`,
      generated: `<circle ${at} r="${R - 1}" fill="#fff" stroke="${COLOURS.dropped}" stroke-width="2"/>`,
      cycle: `<circle ${at} r="${R - 1}" fill="#fff" stroke="${COLOURS.stopped}" stroke-width="2"/>` +
        `<path d="M${x - 6} ${y - 6}L${x + 6} ${y + 6}M${x + 6} ${y - 6}L${x - 6} ${y + 6}" stroke="${COLOURS.stopped}" stroke-width="2.5"/>`,
      cutoff: `<circle ${at} r="${R - 1}" fill="#fff" stroke="${COLOURS.stopped}" stroke-width="2"/>` +
        `<path d="M${x - 7} ${y}H${x + 7}" stroke="${COLOURS.stopped}" stroke-width="3"/>`,
    }[status];
  };
  const current_ring = (x, y) => `<circle cx="${x}" cy="${y}" r="${R + 7}" fill="none" stroke="${COLOURS.current}" ` +
    'stroke-width="3" class="current"/>';

  const node_svg = (x, y, node) => {
    const at = `cx="${x}" cy="${y}"`;
    const title = `<title>${escape(node.title)}</title>`;
    const shape = node_shape(x, y, node.status, node.order);
    const goal = node.goal ? `<circle ${at} r="${R + 4}" fill="none" stroke="${COLOURS.current}" stroke-width="2"/>` : "";
    const current = node.current ? current_ring(x, y) : "";
    return `<g class="node" data-node="${node.number}" data-pass="${node.pass}" data-status="${node.status}">${title}${shape}` +
      `${goal}${current}</g>`;
  };

  // `passes`, each { places, from, to, limit } as the story places them, and
  // `shown`, each pass's nodes to draw now, each { number, parent, status,
  // order, goal, current, title }; a pass's label is drawn where it has a
  // limit. The picture is kept from screen readers, which the view's own
  // words serve.
  const tree = (passes, shown) => {
    const columns = passes.length === 0 ? 1 : passes[passes.length - 1].to + 1;
    const depth = Math.max(1, ...passes.flatMap((pass) => pass.places.map((place) => (place ? place.y : 0))));
    const x = (place) => SIDE + COLUMN * place.x + COLUMN / 2;
    const y = (place) => TOP + ROW * place.y + R;
    const lines = [];
    const nodes = [];
    const labels = [];
    passes.forEach((pass, i) => {
      if (pass.limit !== null && pass.limit !== undefined) {
        labels.push(`<text x="${SIDE + COLUMN * pass.from}" y="16" font-size="14">${escape(SAY.tree_pass(pass.limit))}</text>`);
      }
      for (const node of shown[i]) {
        const place = pass.places[node.number];
        if (node.parent >= 0) {
          const up = pass.places[node.parent];
          lines.push(`<path d="M${x(up)} ${y(up) + R}L${x(place)} ${y(place) - R}" stroke="#767676" stroke-width="1.5"/>`);
        }
        nodes.push(node_svg(x(place), y(place), { ...node, pass: i }));
      }
    });
    const width = SIDE * 2 + COLUMN * columns;
    const height = TOP + ROW * depth + 2 * R + 12;
    return `<svg viewBox="0 0 ${width} ${height}" width="${width}" height="${height}" aria-hidden="true">` +
      `${labels.join("")}${lines.join("")}${nodes.join("")}</svg>`;
  };

  // The key's mark of a node of `status`, or of the step's own ring
  // ("current"), drawn as the tree draws it.
  const tree_mark = (status) => `<svg viewBox="0 0 40 40" width="30" height="30" aria-hidden="true">` +
    `${status === "current" ? current_ring(20, 20) : node_shape(20, 20, status, 1)}</svg>`;

  // ---- What a search holds, on the state space's grid: each state of the
  // reached set a light disc behind its dot, edged in a darker line, the
  // backward half's in colours of their own; and each state on the frontier
  // a ring round its dot, over the disc if it has one, inside the ring of
  // the step's own state. So breadth-first's wave and depth-first's dive are
  // seen on one picture. Each colour keeps a contrast of 3 with what lies
  // beside it: a disc's edge with white and with the disc, the ring with
  // white, the discs and the dots. Discs are drawn under the crossings, so
  // that no line is hidden, and rings over the dots, so that the larger dots
  // of the start and the goal hide none of theirs; none is wider than the
  // room the grid keeps between a dot and its neighbours and words.
  const HELD = Object.freeze({ reached: "#b3d1f0", reached_edge: "#2b6cb0", backward: "#bfe3bb", backward_edge: "#2f6b2a",
    frontier: COLOURS.frontier, disc: 13, edge: 1.5, ring: 9.75, width: 3 });

  const disc_svg = (x, y, marks) => {
    const at = `cx="${x}" cy="${y}" r="${HELD.disc}"`;
    const disc = (fill, edge) => `<circle ${at} fill="${fill}" stroke="${edge}" stroke-width="${HELD.edge}"/>`;
    const half = `<path d="M${x} ${y - HELD.disc}A${HELD.disc} ${HELD.disc} 0 0 1 ${x} ${y + HELD.disc}Z" ` +
      `fill="${HELD.backward}" stroke="${HELD.backward_edge}" stroke-width="${HELD.edge}"/>`;
    return marks.reached ? `${disc(HELD.reached, HELD.reached_edge)}${marks.backward ? half : ""}`
      : marks.backward ? disc(HELD.backward, HELD.backward_edge) : "";
  };
  const ring_svg = (x, y) => `<circle cx="${x}" cy="${y}" r="${HELD.ring}" fill="none" stroke="${HELD.frontier}" ` +
    `stroke-width="${HELD.width}"/>`;

  // The grid `svg` as the state space draws it, each of its states in
  // `held` marked: `held` gives the states, as the grid names them ("2 1
  // left"), on the frontier, in the reached set and in the backward half's.
  const space_held = (svg, held) => {
    const sets = { frontier: new Set(held.frontier), reached: new Set(held.reached), backward: new Set(held.backward || []) };
    const found = [...svg.matchAll(/<g class="state" data-state="([^"]+)"[^>]*><circle cx="([-\d.]+)" cy="([-\d.]+)"/g)]
      .map(([, state, x, y]) => ({ state, x: Number(x), y: Number(y),
        on: Object.fromEntries(Object.entries(sets).map(([name, set]) => [name, set.has(state)])) }));
    const group = (state, names, inside) => `<g class="held" data-state="${state}" data-held="${names}">${inside}</g>`;
    const discs = found.filter(({ on }) => on.reached || on.backward).map(({ state, x, y, on }) =>
      group(state, ["reached", "backward"].filter((name) => on[name]).join(" "), disc_svg(x, y, on))).join("");
    const rings = found.filter(({ on }) => on.frontier).map(({ state, x, y }) => group(state, "frontier", ring_svg(x, y))).join("");
    const under = ['<path class="crossing"', '<g class="step"', '<g class="state"'].map((mark) => svg.indexOf(mark))
      .find((at) => at >= 0);
    const last = svg.lastIndexOf('<g class="state"');
    if (under === undefined || last < 0) {
      return svg;
    }
    const over = svg.indexOf("</g>", last) + "</g>".length;
    return `${svg.slice(0, under)}${discs}${svg.slice(under, over)}${rings}${svg.slice(over)}`;
  };

  return { SAY, COLOURS, HELD, count, escape, stepping, predicting, rows, tree, tree_mark, space_held };
})();

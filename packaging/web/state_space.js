// The state space, in words and as a grid of who is on the left bank, a dot
// for either side of the boat, a line a legal crossing, the branch numbered.
"use strict";

const river_state_space = (() => {
  // What a boat for one or two carries, in the order the search tries them.
  const LOADS = [{ m: 2, c: 0 }, { m: 0, c: 2 }, { m: 1, c: 1 }, { m: 1, c: 0 }, { m: 0, c: 1 }];

  // Drawn 328 px wide on a phone, 22 units of the 600 come out at 12 px, over
  // the 11 the page's other text keeps to.
  const [LEFT, RIGHT, TOP, SIZE, DOT, RING, BADGE] = [76, 592, 52, 22, 7, 16, 14];

  const bank_safe = (bank) => bank.m === 0 || bank.m >= bank.c;

  const make_state = (totals, left, boat) => {
    const right = { m: totals.m - left.m, c: totals.c - left.c };
    return { left, right, boat, safe: bank_safe(left) && bank_safe(right) };
  };

  const key = (state) => `${state.left.m} ${state.left.c} ${state.boat}`;
  const pair = (one, other) => [key(one), key(other)].sort().join();
  const is_start = (totals, state) => state.boat === "left" && state.left.m === totals.m && state.left.c === totals.c;
  const is_goal = (state) => state.boat === "right" && state.left.m + state.left.c === 0;

  // Boat on the left first, then on the right; in each, by who is on the left bank.
  const states = (totals) => ["left", "right"].flatMap((boat) => Array.from({ length: totals.m + 1 },
    (_, m) => Array.from({ length: totals.c + 1 }, (_, c) => make_state(totals, { m, c }, boat))).flat());

  // Each crossing once, from its state with the boat on the left.
  const crossings = (totals, loads = LOADS) => states(totals).filter((from) => from.boat === "left" && from.safe)
    .flatMap((from) => loads.map((load) => {
      const left = { m: from.left.m - load.m, c: from.left.c - load.c };
      const to = left.m >= 0 && left.c >= 0 && make_state(totals, left, "right");
      return to && to.safe && { from, to, load };
    }).filter(Boolean));

  // ---- Where things are drawn

  const round = (n) => Math.round(n * 10) / 10;
  const at = (p) => `${round(p.x)} ${round(p.y)}`;
  const apart = (p, q) => Math.sqrt((p.x - q.x) ** 2 + (p.y - q.y) ** 2);

  // Cannibals on the left bank grow to the right, missionaries upwards; a
  // cell is taller than wide, `tall` times, to hold a word off the lines.
  const cell_of = (totals, m, c) => {
    const w = (RIGHT - LEFT) / (totals.c + 1);
    const h = (totals.tall || 1.2) * w;
    return { m, c, w, h, x: LEFT + w * (c + 0.5), y: TOP + h * (totals.m - m + 0.5) };
  };

  // Both dots keep left of words; the left one higher, so that a crossing
  // skipping a cell passes between its dots.
  const dot = (totals, { left: { m, c }, boat }) => {
    const { x, y, w, h } = cell_of(totals, m, c);
    return boat === "left" ? { x: x - 0.36 * w, y: y - 0.17 * h } : { x: x - 0.1 * w, y: y + 0.17 * h };
  };

  // Points every 3 units along a path, to keep words and numbers off it.
  const along = (points, of, head) => points.slice(1).flatMap((b, i) => {
    const a = points[i];
    const n = Math.ceil(apart(a, b) / 3);
    return Array.from({ length: n + 1 }, (_, j) => ({ x: a.x + ((b.x - a.x) * j) / n, y: a.y + ((b.y - a.y) * j) / n, of, head }));
  });

  // A text's box, a character 0.6 of the font's size, as high as the browser's.
  const text_box = (t) => {
    const long = 0.6 * SIZE * t.text.length;
    const from = t.anchor === "middle" ? -long / 2 : t.anchor === "end" ? -long : 0;
    return t.upright ? { left: t.x - 21, right: t.x + 6, top: t.y - from - long, bottom: t.y - from }
      : { left: t.x + from, right: t.x + from + long, top: t.y - 21, bottom: t.y + 6 };
  };

  const off_box = (p, b) => Math.sqrt(Math.max(b.left - p.x, 0, p.x - b.right) ** 2 + Math.max(b.top - p.y, 0, p.y - b.bottom) ** 2);
  const meet = (a, b) => a.left < b.right + 4 && b.left < a.right + 4 && a.top < b.bottom + 4 && b.top < a.bottom + 4;

  // The place nearest `anchor` for a word clear of words, dots and lines;
  // or none, left to the hatching and the larger dots.
  const place_word = (text, cell, anchor, kept) => {
    const [tries, upright] = [[], []];
    const long = 0.6 * SIZE * text.length;
    const half = long / 2 + Math.min(4, cell.w / 2 - long / 2);
    for (let x = cell.x - cell.w / 2 + half; x <= cell.x + cell.w / 2 - half; x += 3) {
      for (let y = cell.y - cell.h / 2 + 25; y <= cell.y + cell.h / 2 - 9; y += 3) {
        tries.push({ x, y, text, anchor: "middle" });
      }
    }
    // Where a line crosses the cell too near its middle, the word may stand upright.
    for (let x = cell.x - cell.w / 2 + 25; x <= cell.x + cell.w / 2 - 10; x += 3) {
      for (let y = cell.y - cell.h / 2 + long / 2 + 4; y <= cell.y + cell.h / 2 - long / 2 - 4; y += 3) {
        upright.push({ x, y, text, anchor: "middle", upright: true });
      }
    }
    for (const list of [tries, upright]) {
      const far = new Map(list.map((t) => [t, apart(t, anchor)]));
      list.sort((a, b) => far.get(a) - far.get(b));
    }
    // Only what comes near the box around every try can stop one: the
    // rest is left out before trying.
    const reach = [...tries, ...upright].map(text_box).reduce((a, b) => ({ left: Math.min(a.left, b.left),
      right: Math.max(a.right, b.right), top: Math.min(a.top, b.top), bottom: Math.max(a.bottom, b.bottom) }),
    { left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity });
    const [boxes, dots, points] = [kept.boxes.filter((b) => meet(b, reach)), kept.dots.filter((p) => off_box(p, reach) < RING + 3),
      kept.points.filter((p) => off_box(p, reach) < 9)];
    const clear = (b, room) => !boxes.some((other) => meet(other, b)) && dots.every((p) => off_box(p, b) >= RING + 3) &&
      points.every((p) => off_box(p, b) >= (p.head ? 3 : room));
    let found = null;
    for (const [list, room] of [[tries, 9], [tries, 4], [upright, 9], [upright, 4]]) {
      found = found || list.find((t) => clear(text_box(t), room));
    }
    if (found) {
      kept.boxes.push(text_box(found));
    } else {
      kept.crowded += 1;
    }
    return found;
  };

  // The key to the dots, the axes' numbers and what they count.
  const frame_texts = (totals, bottom) => [
    { x: 48, y: 30, text: "boat on the left bank" },
    { x: 376, y: 30, text: "on the right" },
    { x: (LEFT + RIGHT) / 2, y: bottom + 56, anchor: "middle", text: "cannibals on the left bank" },
    { x: 28, y: (TOP + bottom) / 2, anchor: "middle", text: "missionaries on the left bank", upright: true },
    ...Array.from({ length: totals.c + 1 }, (_, c) => ({ x: cell_of(totals, 0, c).x, y: bottom + 26, anchor: "middle", text: `${c}` })),
    ...Array.from({ length: totals.m + 1 }, (_, m) => ({ x: LEFT - 12, y: cell_of(totals, m, 0).y + 8, anchor: "end", text: `${m}` })),
  ];

  // ---- What is drawn

  const text_svg = (t, more = t.halo ? ' stroke="#fff" stroke-width="6" paint-order="stroke"' : "") => `<text x="${round(t.x)}" ` +
    `y="${round(t.y)}"${t.upright ? ` transform="rotate(-90 ${round(t.x)} ${round(t.y)})"` : ""} font-size="${SIZE}" ` +
    `text-anchor="${t.anchor || "start"}"${more}>${t.text}</text>`;

  const circle = (p, r, rest) => `<circle cx="${round(p.x)}" cy="${round(p.y)}" r="${r}" ${rest}/>`;

  // The boat on the left is a filled dot, on the right a ring; an unsafe
  // state's is grey, the start's and the goal's larger.
  const dot_svg = (p, boat, colour = "#1a1a1a", r = DOT) => (boat === "left" ? circle(p, r, `fill="${colour}"`)
    : circle(p, r - 1.5, `fill="#fff" stroke="${colour}" stroke-width="3"`));

  // A state on a shared list of visited states is a square in place of its
  // dot, filled or hollow as the dot would be, no wider than the dot.
  const square = (p, half, rest) => {
    const side = round(2 * half);
    return `<path d="M${round(p.x - side / 2)} ${round(p.y - side / 2)}h${side}v${side}h${-side}Z" ${rest}/>`;
  };
  const square_svg = (p, boat, colour, r) => (boat === "left" ? square(p, 0.85 * r, `fill="${colour}"`)
    : square(p, 0.85 * (r - 1.5), `fill="#fff" stroke="${colour}" stroke-width="3"`));

  // A step, from one dot to an arrow by the next one's ring, moved to its
  // right: a crossing and its return lie side by side.
  const step_line = (totals, from, to) => {
    const [a, b] = [dot(totals, from), dot(totals, to)];
    const long = apart(a, b);
    const [ux, uy] = [(b.x - a.x) / long, (b.y - a.y) / long];
    const point = (d, side = 0) => ({ x: a.x + ux * d - uy * (5 + side), y: a.y + uy * d + ux * (5 + side) });
    const base = long - RING - 18;
    return { ux, uy, start: point(DOT + 3), base: point(base), head: [point(long - RING - 2), point(base, 8), point(base, -8)] };
  };

  // A step's line and arrow, as one closed path.
  const outline = ({ start, head }) => [start, ...head, head[0]];

  // A step's number near its start, clear of words, numbers, dots and the
  // ring, and if it can be of the lines; else where it hides least.
  const badge_place = (line, of, kept) => {
    const on = Array.from({ length: apart(line.start, line.base) / 3 + 1 }, (_, i) => ({ x: line.start.x + line.ux * 3 * i,
      y: line.start.y + line.uy * 3 * i }));
    const tries = [...on, ...[BADGE + 2, -BADGE - 2].flatMap((s) => on.map((p) => ({ x: p.x - line.uy * s, y: p.y + line.ux * s })))];
    const free = (p, r) => kept.dots.every((q) => apart(p, q) >= BADGE + 3 + (q === kept.current ? RING : r)) &&
      kept.boxes.every((b) => off_box(p, b) >= BADGE + 2) && kept.badges.every((q) => apart(p, q) >= 2 * BADGE + 2);
    const room = (p) => Math.min(BADGE + 5, ...kept.steps.map((q) => (q.of === of ? Infinity : apart(p, q))));
    const best = (r) => tries.filter((p) => free(p, r)).reduce((place, p) => (place && room(place) >= room(p) ? place : p), null);
    const found = on.find((p) => free(p, RING) && kept.points.every((q) => q.of === of || apart(p, q) >= BADGE + 9)) ||
      best(RING) || best(DOT) || on[on.length >> 1];
    kept.badges.push(found);
    return found;
  };

  // ---- What is said

  const people = (...counted) => river_scene.people(...counted);

  const on_left = ({ m, c }) => `${[m && people(m, "missionary", "missionaries"), c && people(c, "cannibal", "cannibals")]
    .filter(Boolean).join(", ") || "nobody"} on the left`;

  const state_words = (totals, state) => (is_start(totals, state) ? `start (${on_left(state.left)}, boat left)`
    : is_goal(state) ? `the goal (${on_left(state.left)}, boat right)` : `${on_left(state.left)} with the boat on the ${state.boat}`);

  const words_of = (totals, all, legal, branch, listed) => {
    const unsafe = all.filter((state) => !state.safe).length;
    const list = listed === null ? "" : ` The shared list holds ${people(listed.length, "state", "states")}, drawn as squares` +
      `${listed.length === 0 ? "" : `: ${listed.map((state) => state_words(totals, state)).join("; ")}`}.`;
    return `The state space has ${people(all.length, "state", "states")}, ${unsafe || "none"} of them unsafe, and ` +
      `${people(legal.length, "legal crossing", "legal crossings")} between safe states. The search's branch, ` +
      `${people(branch.length - 1, "crossing", "crossings")} so far: ${branch.map((state) => state_words(totals, state)).join(", then ")}.` +
      list;
  };

  // The grid, its crossings and its words, which no branch moves: worked out
  // once for each puzzle and height of cell, as placing the words is most of
  // the drawing.
  const layouts = new Map();

  const layout = (totals, loads) => {
    const name = JSON.stringify([totals.m, totals.c, totals.tall, loads]);
    if (layouts.has(name)) {
      return layouts.get(name);
    }
    const [all, legal, bottom] = [states(totals), crossings(totals, loads), cell_of(totals, -0.5, 0).y];
    const texts = frame_texts(totals, bottom);
    // Words keep off each crossing and the steps and arrows either way along it.
    const kept = { points: legal.flatMap(({ from, to }) => [[from, to], [to, from]].flatMap(([a, b]) =>
      along(outline(step_line(totals, a, b)), pair(a, b), true)).concat(along([dot(totals, from), dot(totals, to)], pair(from, to)))),
    dots: all.map((state) => dot(totals, state)), boxes: texts.map(text_box), crowded: 0 };
    // An unsafe cell is hatched and says so, so that it is told apart without colour.
    const cells = all.slice(0, all.length / 2).map(({ left: { m, c }, safe }) => {
      const cell = cell_of(totals, m, c);
      const words = [...(safe ? [] : ["unsafe"]), ...(m === totals.m && c === totals.c ? ["start"] : []), ...(m + c ? [] : ["goal"])]
        .map((text) => place_word(text, cell, { x: cell.x + 0.15 * cell.w, y: cell.y }, kept)).filter(Boolean);
      return `<g class="cell" data-cell="${m} ${c}" data-safe="${safe}"><rect x="${round(cell.x - cell.w / 2 + 2)}" ` +
        `y="${round(cell.y - cell.h / 2 + 2)}" width="${round(cell.w - 4)}" height="${round(cell.h - 4)}" ` +
        `fill="${safe ? "#fff" : "url(#space-unsafe)"}" stroke="#bbb"/>${words.map((t) => text_svg({ halo: !safe, ...t })).join("")}</g>`;
    });
    const made = { all, legal, bottom, texts, cells, kept };
    layouts.set(name, made);
    return made;
  };

  const draw = (totals, given, loads, on_list = null) => {
    const branch = given.map((state) => make_state(totals, state.left, state.boat));
    const listed = on_list && on_list.map((state) => make_state(totals, state.left, state.boat));
    const is_listed = (state) => listed !== null && listed.some((other) => key(other) === key(state));
    const { all, legal, bottom, texts, cells, kept: laid } = layout(totals, loads);
    const current = branch[branch.length - 1];
    const at_dot = (state) => at(dot(totals, state));
    const kept = { ...laid, dots: [...laid.dots], badges: [], current: dot(totals, current) };
    const steps = branch.slice(1).map((to, i) => ({ to, from: branch[i], k: i + 1, of: pair(branch[i], to),
      line: step_line(totals, branch[i], to) }));
    kept.dots[all.findIndex((state) => key(state) === key(current))] = kept.current;
    kept.steps = steps.flatMap(({ line, of }) => along(outline(line), of));
    const svg = '<svg viewBox="0 0 600 ' + round(bottom + 70) + '" aria-hidden="true">' +
      '<defs><pattern id="space-unsafe" width="9" height="9" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">' +
      '<path d="M0 0V9" stroke="#ccc" stroke-width="4"/></pattern></defs>' + cells.join("") +
      legal.map(({ from, to }) => `<path class="crossing" data-from="${key(from)}" data-to="${key(to)}" ` +
        `d="M${at_dot(from)}L${at_dot(to)}" fill="none" stroke="#767676" stroke-width="2"/>`).join("") +
      steps.map(({ from, to, k, line }) => `<g class="step" data-crossing="${k}" data-from="${key(from)}" data-to="${key(to)}">` +
        `<path d="M${at(line.start)}L${at(line.base)}" fill="none" stroke="#2b6cb0" stroke-width="5" stroke-dasharray="12 6"/>` +
        `<path d="M${line.head.map(at).join("L")}Z" fill="#2b6cb0"/></g>`).join("") +
      all.map((state) => `<g class="state" data-state="${key(state)}" data-safe="${state.safe}"` +
        `${is_listed(state) ? ' data-listed="true"' : ""}>${(is_listed(state) ? square_svg : dot_svg)(dot(totals, state), state.boat,
          state.safe ? "#1a1a1a" : "#888", is_start(totals, state) || is_goal(state) ? DOT + 3 : DOT)}</g>`).join("") +
      dot_svg({ x: 28, y: 23 }, "left") + dot_svg({ x: 356, y: 23 }, "right") + texts.map((t) => text_svg(t)).join("") +
      circle(kept.current, RING, `fill="none" stroke="#1a1a1a" stroke-width="3" class="current" data-state="${key(current)}"`) +
      steps.map(({ k, line, of }) => {
        const p = badge_place(line, of, kept);
        return `<g class="number" data-crossing="${k}">${circle(p, BADGE, 'fill="#2b6cb0"')}` +
          `${text_svg({ x: p.x, y: p.y + 7, text: k, anchor: "middle" }, ' font-weight="bold" fill="#fff"')}</g>`;
      }).join("");
    return { svg: svg + "</svg>", words: words_of(totals, all, legal, branch, listed), crowded: kept.crowded };
  };

  // How tall each puzzle's cells are drawn, found once for its totals and loads.
  const heights = new Map();

  // The branch's picture, spared screen readers, and words; cells 1.2 to 2
  // times as tall as wide, the least leaving the fewest words out. The
  // states on a shared list of visited states, if one is given, are marked.
  const space = (totals, given, loads = LOADS, listed = null) => {
    const puzzle = `${totals.m} ${totals.c} ${loads.length}`;
    if (!heights.has(puzzle)) {
      const crowded = [1.2, 1.4, 1.6, 1.8, 2].map((tall) => [draw({ ...totals, tall }, given, loads).crowded, tall]);
      heights.set(puzzle, crowded.reduce((best, one) => (one[0] < best[0] ? one : best))[1]);
    }
    const drawn = draw({ ...totals, tall: heights.get(puzzle) }, given, loads, listed);
    return { svg: drawn.svg, words: drawn.words };
  };

  return { states, crossings, space };
})();

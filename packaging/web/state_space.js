// The puzzle's state space as a picture and in words: every split of the
// people between the banks, with the boat at either, laid out as two grids,
// one for each side of the boat; the legal crossings between them; and the
// search's current branch drawn over them as a numbered path. It knows
// nothing of the page: it returns text.
"use strict";

const river_state_space = (() => {
  // The loads a boat for one or two can carry, in the order the search tries them.
  const LOADS = [{ m: 2, c: 0 }, { m: 0, c: 2 }, { m: 1, c: 1 }, { m: 1, c: 0 }, { m: 0, c: 1 }];

  // The two grids stand one above the other, each the picture's full width:
  // side by side, the text would have to shrink below 8 px on a phone, where
  // the picture is drawn at 328 px. At 22 units the smallest text comes out
  // at 12 px there, over the 11 the page's other text keeps to.
  const WIDTH = 600;
  const BLOCK = 480;
  const GAP = 16;
  const GRID = { left: 104, right: 590, top: 48, height: 368 };
  const LINE = 24;

  const bank_safe = (bank) => bank.m === 0 || bank.m >= bank.c;

  const make_state = (totals, left, boat) => {
    const right = { m: totals.m - left.m, c: totals.c - left.c };
    return { left, right, boat, safe: bank_safe(left) && bank_safe(right) };
  };

  const key = (state) => `${state.left.m} ${state.left.c} ${state.boat}`;

  const is_start = (totals, state) => state.boat === "left" && state.left.m === totals.m && state.left.c === totals.c;
  const is_goal = (state) => state.boat === "right" && state.left.m === 0 && state.left.c === 0;

  // Boat on the left first, then on the right; in each, by who is on the left bank.
  const states = (totals) => {
    const all = [];
    for (const boat of ["left", "right"]) {
      for (let m = 0; m <= totals.m; ++m) {
        for (let c = 0; c <= totals.c; ++c) {
          all.push(make_state(totals, { m, c }, boat));
        }
      }
    }
    return all;
  };

  // Each crossing once, from its state with the boat on the left, whose bank
  // the load leaves: the crossing back is the same pair of states.
  const crossings = (totals) => {
    const found = [];
    for (const from of states(totals).filter((state) => state.boat === "left" && state.safe)) {
      for (const load of LOADS) {
        const left = { m: from.left.m - load.m, c: from.left.c - load.c };
        const to = left.m >= 0 && left.c >= 0 ? make_state(totals, left, "right") : null;
        if (to && to.safe) {
          found.push({ from, to, load });
        }
      }
    }
    return found;
  };

  // ---- Where things are drawn

  const top_of = (boat) => (boat === "left" ? 0 : BLOCK + GAP);
  const column_width = (totals) => (GRID.right - GRID.left) / (totals.c + 1);
  const row_height = (totals) => GRID.height / (totals.m + 1);

  // Cannibals on the left bank grow to the right, missionaries upwards.
  const centre = (totals, state) => ({
    x: GRID.left + column_width(totals) * (state.left.c + 0.5),
    y: top_of(state.boat) + GRID.top + row_height(totals) * (totals.m - state.left.m + 0.5),
  });

  const marks = (totals, state) => [
    ...(is_start(totals, state) ? ["start"] : []),
    ...(is_goal(state) ? ["goal"] : []),
    ...(state.safe ? [] : ["unsafe"]),
  ];

  const lines_of = (totals, state) => [`${state.left.m}M ${state.left.c}C`, ...marks(totals, state)];

  // A node's box, tall enough for its lines of text.
  const box = (totals, state) => {
    const at = centre(totals, state);
    const width = Math.min(100, column_width(totals) - 16);
    const height = Math.max(60, 12 + LINE * lines_of(totals, state).length);
    return { x: at.x, y: at.y, left: at.x - width / 2, top: at.y - height / 2, width, height };
  };

  const round = (n) => Math.round(n * 10) / 10;

  // ---- What is drawn

  // A safe state is a rounded box outlined in black; an unsafe one a square
  // box, dashed and greyed, and it says so, so that it is told apart without
  // colour. The start and the goal have a heavier outline and say what they are.
  const node_svg = (totals, state) => {
    const b = box(totals, state);
    const lines = lines_of(totals, state);
    const heavy = is_start(totals, state) || is_goal(state);
    const outline = state.safe
      ? `rx="14" fill="#fff" stroke="#1a1a1a" stroke-width="${heavy ? 4 : 2}"`
      : `fill="#e8e8e8" stroke="#555" stroke-width="${heavy ? 4 : 2}" stroke-dasharray="6 4"`;
    let svg = `<g class="state" data-state="${key(state)}" data-safe="${state.safe}">` +
      `<rect x="${round(b.left)}" y="${round(b.top)}" width="${round(b.width)}" height="${b.height}" ${outline}/>`;
    const first = b.y - (LINE * lines.length) / 2 + 18;
    lines.forEach((text, i) => {
      const style = i === 0 ? 'font-size="22"' : 'font-size="22" font-style="italic"';
      svg += `<text x="${round(b.x)}" y="${round(first + LINE * i)}" ${style} text-anchor="middle">${text}</text>`;
    });
    return svg + "</g>";
  };

  // A grid's title, its numbers along both axes and what they count, in
  // words, each as where it is written, so that the crossings' numbers can
  // keep off it.
  const grid_texts = (totals, boat) => {
    const top = top_of(boat);
    const bottom = top + GRID.top + GRID.height;
    const middle = round(top + GRID.top + GRID.height / 2);
    const texts = [{ x: WIDTH / 2, y: top + 30, size: 24, anchor: "middle", text: `Boat on the ${boat} bank`, bold: true }];
    for (let c = 0; c <= totals.c; ++c) {
      texts.push({ x: round(GRID.left + column_width(totals) * (c + 0.5)), y: bottom + 24, size: 22, anchor: "middle", text: `${c}` });
    }
    for (let m = 0; m <= totals.m; ++m) {
      const y = round(top + GRID.top + row_height(totals) * (totals.m - m + 0.5) + 7);
      texts.push({ x: GRID.left - 14, y, size: 22, anchor: "end", text: `${m}` });
    }
    texts.push({ x: (GRID.left + GRID.right) / 2, y: bottom + 54, size: 22, anchor: "middle", text: "cannibals on the left bank" });
    texts.push({ x: 34, y: middle, size: 22, anchor: "middle", text: "missionaries on the left bank", upright: true });
    return texts;
  };

  // The box a text covers, reckoning a character at 0.6 of the font's size.
  const text_box = (t) => {
    const long = 0.6 * t.size * t.text.length;
    const from = t.anchor === "middle" ? -long / 2 : t.anchor === "end" ? -long : 0;
    return t.upright
      ? { left: t.x - 0.8 * t.size, top: t.y - from - long, width: t.size, height: long }
      : { left: t.x + from, top: t.y - 0.8 * t.size, width: long, height: t.size };
  };

  // The branch's steps run under the grids' words, which keep a white halo
  // so that they stay legible across them.
  const text_svg = (t) => `<text x="${t.x}" y="${t.y}"${t.upright ? ` transform="rotate(-90 ${t.x} ${t.y})"` : ""} ` +
    `font-size="${t.size}"${t.bold ? ' font-weight="bold"' : ""} text-anchor="${t.anchor}" ` +
    `stroke="#fff" stroke-width="6" stroke-linejoin="round" paint-order="stroke">${t.text}</text>`;

  const edge_svg = (totals, crossing) => {
    const a = centre(totals, crossing.from);
    const b = centre(totals, crossing.to);
    return `<path class="crossing" data-from="${key(crossing.from)}" data-to="${key(crossing.to)}" ` +
      `d="M${round(a.x)} ${round(a.y)}L${round(b.x)} ${round(b.y)}" fill="none" stroke="#767676" stroke-width="2"/>`;
  };

  // How far along a unit direction from a box's middle its outline lies.
  const to_outline = (b, ux, uy) => Math.min(ux === 0 ? Infinity : b.width / 2 / Math.abs(ux),
    uy === 0 ? Infinity : b.height / 2 / Math.abs(uy));

  // A step of the branch, from the outline of one node to just short of the
  // next, moved a little to its own right so that a crossing and its return
  // lie side by side rather than on top of one another.
  const step_line = (totals, from, to) => {
    const a = box(totals, from);
    const b = box(totals, to);
    const length = Math.hypot(b.x - a.x, b.y - a.y);
    const [ux, uy] = [(b.x - a.x) / length, (b.y - a.y) / length];
    const [nx, ny] = [-uy * 5, ux * 5];
    const start = to_outline(a, ux, uy);
    const end = length - to_outline(b, ux, uy) - 10;
    return { ux, uy, start: { x: a.x + ux * start + nx, y: a.y + uy * start + ny }, end: { x: a.x + ux * end + nx, y: a.y + uy * end + ny } };
  };

  const step_svg = (line, k, from, to) => {
    const { ux, uy, start, end } = line;
    const base = { x: end.x - ux * 16, y: end.y - uy * 16 };
    const head = [end, { x: base.x - uy * 8, y: base.y + ux * 8 }, { x: base.x + uy * 8, y: base.y - ux * 8 }];
    return `<g class="step" data-crossing="${k}" data-from="${key(from)}" data-to="${key(to)}">` +
      `<path d="M${round(start.x)} ${round(start.y)}L${round(base.x)} ${round(base.y)}" fill="none" stroke="#2b6cb0" ` +
      'stroke-width="5" stroke-dasharray="14 7"/>' +
      `<path d="M${head.map((p) => `${round(p.x)} ${round(p.y)}`).join("L")}Z" fill="#2b6cb0"/></g>`;
  };

  const BADGE = 14;
  const overlaps = (p, b) => p.x + BADGE > b.left - 1 && p.x - BADGE < b.left + b.width + 1 &&
    p.y + BADGE > b.top - 1 && p.y - BADGE < b.top + b.height + 1;

  // A crossing's number on its step, as near where it sets off as it can be
  // without covering a node, a word or another number.
  const badge_place = (line, boxes, taken) => {
    const length = Math.hypot(line.end.x - line.start.x, line.end.y - line.start.y);
    const along = (d) => ({ x: line.start.x + line.ux * d, y: line.start.y + line.uy * d });
    const tries = [];
    for (let d = BADGE + 2; d < length - 2 * BADGE; d += 4) {
      tries.push(along(d));
    }
    const clear = tries.find((p) => !boxes.some((b) => overlaps(p, b)) &&
      !taken.some((q) => Math.hypot(p.x - q.x, p.y - q.y) < 2 * BADGE + 2));
    return clear || along(length / 2);
  };

  const badge_svg = (k, p) => `<g class="number" data-crossing="${k}">` +
    `<circle cx="${round(p.x)}" cy="${round(p.y)}" r="${BADGE}" fill="#2b6cb0"/>` +
    `<text x="${round(p.x)}" y="${round(p.y + 7)}" font-size="22" font-weight="bold" fill="#fff" text-anchor="middle">${k}</text></g>`;

  const ring_svg = (totals, state) => {
    const b = box(totals, state);
    return `<rect class="current" data-state="${key(state)}" x="${round(b.left - 8)}" y="${round(b.top - 8)}" ` +
      `width="${round(b.width + 16)}" height="${b.height + 16}" rx="20" fill="none" stroke="#1a1a1a" stroke-width="4"/>`;
  };

  // ---- What is said

  const on_left = (bank) => {
    const parts = [];
    if (bank.m > 0) {
      parts.push(river_scene.people(bank.m, "missionary", "missionaries"));
    }
    if (bank.c > 0) {
      parts.push(river_scene.people(bank.c, "cannibal", "cannibals"));
    }
    return `${parts.length === 0 ? "nobody" : parts.join(", ")} on the left`;
  };

  const state_words = (totals, state) => {
    if (is_start(totals, state)) {
      return `start (${on_left(state.left)}, boat left)`;
    }
    if (is_goal(state)) {
      return `the goal (${on_left(state.left)}, boat right)`;
    }
    return `${on_left(state.left)} with the boat on the ${state.boat}`;
  };

  const words_of = (totals, all, legal, branch) => {
    const unsafe = all.filter((state) => !state.safe).length;
    const counts = `The state space has ${river_scene.people(all.length, "state", "states")}, ` +
      `${unsafe === 0 ? "none" : unsafe} of them unsafe, and ` +
      `${river_scene.people(legal.length, "legal crossing", "legal crossings")} between safe states.`;
    const crossed = river_scene.people(branch.length - 1, "crossing", "crossings");
    return `${counts} The search's branch, ${crossed} so far: ` +
      `${branch.map((state) => state_words(totals, state)).join(", then ")}.`;
  };

  // The picture and its words for the branch the search is on, a list of
  // states from the start, the last of them the one it is at.
  const space = (totals, given) => {
    const branch = given.map((state) => make_state(totals, state.left, state.boat));
    const all = states(totals);
    const legal = crossings(totals);
    const height = 2 * BLOCK + GAP;
    const texts = [...grid_texts(totals, "left"), ...grid_texts(totals, "right")];
    const boxes = [...all.map((state) => box(totals, state)), ...texts.map(text_box)];
    let svg = `<svg viewBox="0 0 ${WIDTH} ${height}" focusable="false" xmlns="http://www.w3.org/2000/svg">` +
      `<rect x="0" y="${BLOCK + GAP / 2 - 1}" width="${WIDTH}" height="2" fill="#888"/>` +
      legal.map((crossing) => edge_svg(totals, crossing)).join("");
    const lines = branch.slice(1).map((to, i) => step_line(totals, branch[i], to));
    svg += lines.map((line, i) => step_svg(line, i + 1, branch[i], branch[i + 1])).join("") +
      texts.map(text_svg).join("") +
      all.map((state) => node_svg(totals, state)).join("") + ring_svg(totals, branch[branch.length - 1]);
    const taken = [];
    lines.forEach((line, i) => {
      taken.push(badge_place(line, boxes, taken));
      svg += badge_svg(i + 1, taken[i]);
    });
    return { svg: svg + "</svg>", words: words_of(totals, all, legal, branch) };
  };

  return { states, crossings, space };
})();

// One state as a picture and a sentence: the one place that turns what is on
// each bank, and in the boat, into what a pupil sees and hears. The
// step-through view and the game both draw through it, so that they can never
// show a state differently. It knows nothing of the page: it returns text.
"use strict";

const river_scene = (() => {
  const NOBODY = Object.freeze({ m: 0, c: 0 });
  // Where the river's banks meet the water, in the picture's own units.
  const RIVER = { left: 190, right: 410 };

  const people = (n, one, many) => `${n} ${n === 1 ? one : many}`;

  // "3 missionaries, 1 cannibal", or "nobody".
  const who = (bank) => {
    const parts = [];
    if (bank.m > 0) {
      parts.push(people(bank.m, "missionary", "missionaries"));
    }
    if (bank.c > 0) {
      parts.push(people(bank.c, "cannibal", "cannibals"));
    }
    return parts.length === 0 ? "nobody" : parts.join(", ");
  };

  // "one missionary and one cannibal", "two missionaries and a cannibal": a
  // boat holds at most five, so the numbers are spelt out; beside two or
  // more, one is "a".
  const load_words = (boat) => {
    const words = [0, boat.m + boat.c > 2 ? "a" : "one", "two", "three", "four", "five"];
    const parts = [];
    if (boat.m > 0) {
      parts.push(words[boat.m] + (boat.m === 1 ? " missionary" : " missionaries"));
    }
    if (boat.c > 0) {
      parts.push(words[boat.c] + (boat.c === 1 ? " cannibal" : " cannibals"));
    }
    return parts.join(" and ");
  };

  // "one missionary and one cannibal row".
  const rowers = (boat) => load_words(boat) + (boat.m + boat.c === 1 ? " rows" : " row");

  const crossing_words = (k, boat, side) => `Crossing ${k}: ${rowers(boat)} to the ${side} bank.`;

  // A missionary is a robe and a cannibal a tunic, so that the two differ by
  // shape as well as by colour and letter. The letter is sized for a phone,
  // where the picture is drawn at little more than half its width: 22 units
  // come out at 12 px there, over the 11 the page's other text keeps to.
  const figure = (kind, x, base, rowed, spacing) => {
    const body = kind === "M"
      ? `<path d="M${x - 16} ${base}L${x - 7} ${base - 50}H${x + 7}L${x + 16} ${base}Z" fill="#2b6cb0"/>`
      : `<rect x="${x - 14}" y="${base - 50}" width="28" height="50" rx="4" fill="#c05621"/>`;
    const ring = rowed
      ? `<ellipse cx="${x}" cy="${base - 36}" rx="${spacing / 2 - 2}" ry="44" fill="none" stroke="#1a1a1a" stroke-width="2.5" stroke-dasharray="6 4"/>`
      : "";
    return `${ring}<circle cx="${x}" cy="${base - 62}" r="11" fill="#f1c27d" stroke="#6b4a2b"/>${body}` +
      `<text x="${x}" y="${base - 12}" fill="#fff" font-size="22" font-weight="bold" text-anchor="middle">${kind}</text>`;
  };

  // The figures on one bank, nearest the water first, so that those who have
  // just rowed over stand by the boat; as many as eight of a kind close up
  // to fit within the picture's frame.
  const bank_figures = (bank, side, rowed, totals) => {
    const spacing = Math.min(56, 170 / Math.max(totals.m, totals.c, 1));
    const x = (j) => (side === "left" ? RIVER.left - 10 - spacing * (j + 0.5) : RIVER.right + 10 + spacing * (j + 0.5));
    let svg = "";
    for (let j = 0; j < bank.m; ++j) {
      svg += figure("M", x(j), 126, j < rowed.m, spacing);
    }
    for (let j = 0; j < bank.c; ++j) {
      svg += figure("C", x(j), 232, j < rowed.c, spacing);
    }
    return svg;
  };

  // Draws a scene and says it in words. A scene is the two banks, the boat's
  // side, who is in the boat, who has just rowed over, and what just happened;
  // the puzzle's totals may say how many the boat holds, two unless they do.
  // A bigger boat is longer, its seats closer, so that it stays on its side
  // of the river with everyone it holds aboard.
  const depict = (totals, scene) => {
    const rowed = scene.rowed.m + scene.rowed.c > 0;
    const seats = Math.max(totals.boat || 2, 2);
    const seat = seats === 2 ? 36 : 30;
    const length = 44 + seat * (seats - 1);
    const hull = scene.boat === "left" ? RIVER.left + 8 : RIVER.right - 8 - length;
    let svg = '<svg viewBox="0 0 600 250" aria-hidden="true" xmlns="http://www.w3.org/2000/svg">' +
      `<rect x="0" y="36" width="${RIVER.left}" height="214" fill="#cfe8b8"/>` +
      `<rect x="${RIVER.right}" y="36" width="${600 - RIVER.right}" height="214" fill="#cfe8b8"/>` +
      `<rect class="river" x="${RIVER.left}" y="36" width="${RIVER.right - RIVER.left}" height="214" fill="#a8d1f0"/>` +
      '<path d="M200 80q15-8 30 0t30 0t30 0t30 0t30 0t30 0M200 120q15-8 30 0t30 0t30 0t30 0t30 0t30 0" fill="none" stroke="#6aa5d6" stroke-width="2"/>' +
      '<text x="95" y="26" font-size="22" text-anchor="middle">Left bank</text>' +
      '<text x="505" y="26" font-size="22" text-anchor="middle">Right bank</text>';
    if (rowed) {
      // A dashed arrow over the water, from where the boat came to where it lies.
      const from = scene.boat === "left" ? RIVER.right - 20 : RIVER.left + 20;
      const to = scene.boat === "left" ? RIVER.left + 95 : RIVER.right - 95;
      const tip = scene.boat === "left" ? 10 : -10;
      svg += `<path d="M${from} 172H${to}" stroke="#1a1a1a" stroke-width="2" stroke-dasharray="5 5"/>` +
        `<path d="M${to} 172l${tip} -7v14z" fill="#1a1a1a"/>`;
    }
    svg += `<path class="boat" d="M${hull} 196h${length}l-12 22h-${length - 24}z" fill="#8b5a2b" stroke="#4a2f16" stroke-width="2"/>`;
    let taken = 0;
    for (const kind of ["M", "C"]) {
      for (let j = 0; j < scene.aboard[kind.toLowerCase()]; ++j, ++taken) {
        svg += figure(kind, hull + 22 + seat * taken, 206, false, seat);
      }
    }
    svg += bank_figures(scene.left, "left", scene.boat === "left" ? scene.rowed : NOBODY, totals) +
      bank_figures(scene.right, "right", scene.boat === "right" ? scene.rowed : NOBODY, totals) + "</svg>";

    let sentence = scene.said;
    if (scene.aboard.m + scene.aboard.c > 0) {
      sentence += ` In the boat: ${who(scene.aboard)}.`;
    }
    sentence += ` Left bank: ${who(scene.left)}. Right bank: ${who(scene.right)}.`;
    return { svg, sentence };
  };

  const START = "Start: everyone is on the left bank with the boat.";
  const ACROSS = " Everyone is across.";

  // State k of a solution the reader read, as a scene: nobody is in the boat
  // between crossings, and those who rowed on crossing k are marked.
  const step_scene = (states, k) => {
    const state = states[k];
    const rowed = k === 0 ? NOBODY : river_reader.crossing_load(states, k);
    let said = k === 0 ? START : crossing_words(k, rowed, state.boat);
    if (k === states.length - 1) {
      said += ACROSS;
    }
    return { left: state.left, right: state.right, boat: state.boat, aboard: NOBODY, rowed, said };
  };

  return { NOBODY, START, ACROSS, people, who, load_words, crossing_words, depict, step_scene };
})();

// The strict reader: the program's output read into solutions and their
// states, accepting the diagrams exactly as the program prints them and
// nothing else, so that the page never draws what it has misread. It knows
// nothing of the page.
"use strict";

const river_reader = (() => {
  // Thrown for output the reader will not accept; its message names the line
  // and says what was expected there.
  class Unreadable extends Error {
    constructor(line_number, line, reason) {
      super(`The page could not read line ${line_number} of the program's output, ${JSON.stringify(line)}: ${reason}.`);
      this.name = "Unreadable";
      this.line_number = line_number;
      this.reason = reason;
    }
  }

  const pad2 = (n) => String(n).padStart(2, "0");

  // The number of `glyph`s a bank field shows, or -1 if it is not a run of
  // them padded with spaces.
  const field_count = (text, glyph) => {
    const count = /^[aC]*/.exec(text)[0].length;
    return text === glyph.repeat(count) + " ".repeat(text.length - count) ? count : -1;
  };

  // Who rowed on crossing k: what the bank the boat left has lost.
  const crossing_load = (states, k) => {
    const sign = states[k].boat === "right" ? 1 : -1;
    return { m: sign * (states[k - 1].left.m - states[k].left.m), c: sign * (states[k - 1].left.c - states[k].left.c) };
  };

  // Where a solution stops being a journey, if it does. The reader checks the
  // journey, not the puzzle's safety rule: it has to accept whatever the
  // program's search accepted.
  const check_journey = (states, totals) => {
    if (states[0].left.m !== totals.m || states[0].left.c !== totals.c) {
      return { k: 0, reason: "a solution must start with everyone on the left bank" };
    }
    for (let k = 1; k < states.length; ++k) {
      const boat = crossing_load(states, k);
      if (boat.m < 0 || boat.c < 0 || boat.m + boat.c === 0 || boat.m + boat.c > 2) {
        return { k, reason: "a crossing must carry one or two people from the bank the boat left" };
      }
    }
    const last = states[states.length - 1].left;
    if (last.m + last.c !== 0) {
      return { k: states.length - 1, reason: "a solution must end with everyone on the right bank" };
    }
    return null;
  };

  // The output as { totals, solutions }, each solution a name such as "(01)"
  // and its states: the two banks, the boat's side and the program's own three
  // lines for the state. Throws Unreadable at the first line that is not as
  // the program prints it.
  const read_output = (text) => {
    const lines = text.split("\n");
    let at = 0;
    let totals = null;
    const solutions = [];
    const fail = (reason) => {
      throw new Unreadable(at + 1, at < lines.length ? lines[at] : "", reason);
    };
    // The current line, matched against a pattern or the very text it must be.
    const take = (expected, reason) => {
      const match = at < lines.length &&
        (typeof expected === "string" ? lines[at] === expected && [lines[at]] : expected.exec(lines[at]));
      if (!match) {
        fail(reason);
      }
      at += 1;
      return match;
    };
    const banks = (row) => {
      const half = (text) => ({ m: field_count(text.slice(0, totals.m), "a"), c: field_count(text.slice(totals.m + 1), "C") });
      const left = half(row[1]);
      const right = half(row[2]);
      if (Math.min(left.m, left.c, right.m, right.c) < 0) {
        fail("a bank is not a run of people padded with spaces");
      }
      if (left.m + right.m !== totals.m || left.c + right.c !== totals.c) {
        fail("the two banks do not add up to everyone");
      }
      return { left, right };
    };
    const read_state = (k) => {
      // The first state of the first solution tells how many of each there
      // are; every later line is held to that.
      if (totals === null) {
        const first = at + 1 < lines.length && /^(a*) (C*)  \[00>>>>/.exec(lines[at + 1]);
        if (!first) {
          at += 1;
          fail("the first state must show everyone on the left bank");
        }
        totals = { m: first[1].length, c: first[2].length };
      }
      const frame = " ".repeat(totals.m + totals.c + 3) + "+".repeat(18);
      const half = `([a ]{${totals.m}} [C ]{${totals.c}})`;
      const row = k % 2 === 0
        ? new RegExp(`^${half}  \\[${pad2(k)}>>>> {15}${half}$`)
        : new RegExp(`^${half} {11}<<<<${pad2(k)}\\]  ${half}$`);
      take(frame, "a river line was expected");
      const content = at < lines.length && row.exec(lines[at]);
      if (!content) {
        fail(`state ${pad2(k)}, with the boat at the ${k % 2 === 0 ? "left" : "right"} bank, was expected`);
      }
      const state = banks(content);
      state.boat = k % 2 === 0 ? "left" : "right";
      state.line = at;
      state.lines = [frame, lines[at], frame];
      at += 1;
      take(frame, "a river line was expected");
      take("", "an empty line was expected");
      take("", "an empty line was expected");
      return state;
    };
    // Every line ends in a newline, so the text ends with one: a last line
    // without it is named, as is empty output.
    if (lines[lines.length - 1] !== "" || lines.length === 1) {
      at = lines.length - 1;
      fail("the output must be whole lines, and at least one solution");
    }
    lines.pop();
    while (at < lines.length) {
      const header = take(/^\((\d{2,})\) tamam harekathay momken : (\d+)$/,
                          "a header such as \"(01) tamam harekathay momken : 11\" was expected");
      // The program numbers its solutions in turn across the whole run.
      if (header[1] !== pad2(solutions.length + 1)) {
        at -= 1;
        fail(`solution (${pad2(solutions.length + 1)}) was expected: the solutions are numbered in turn from (01)`);
      }
      take("", "an empty line was expected after the header");
      const states = [];
      for (let k = 0; k <= Number(header[2]); ++k) {
        states.push(read_state(k));
      }
      const broken = check_journey(states, totals);
      if (broken) {
        at = states[broken.k].line;
        fail(broken.reason);
      }
      take("", "the empty line that ends a solution was expected");
      solutions.push({ name: `(${header[1]})`, states });
    }
    return { totals, solutions };
  };

  return { read_output, crossing_load, Unreadable };
})();

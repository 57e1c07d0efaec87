// Where a solution meets the others: its crossings in runs, each run said
// with the other solutions that make the very same crossings there. Worked
// out from the states alone, so that it holds for whatever the program finds.
"use strict";

const river_differences = (() => {
  // A crossing is the same in two solutions when it leaves the same left bank
  // behind for the same left bank; the boat's side follows from k.
  const crossing_key = (states, k) => JSON.stringify([states[k - 1].left, states[k].left]);

  // "Crossing 3", "Crossings 1 and 2", "Crossings 3 to 9".
  const range_words = (first, last) => {
    if (first === last) {
      return `Crossing ${first}`;
    }
    return `Crossings ${first}${last === first + 1 ? " and " : " to "}${last}`;
  };

  // One sentence per run of crossings of solution `chosen`, in order.
  const describe = (solutions, chosen) => {
    const own = solutions[chosen];
    const groups = [];
    for (let k = 1; k < own.states.length; ++k) {
      const same = solutions
        .filter((other, i) => i !== chosen && k < other.states.length && crossing_key(other.states, k) === crossing_key(own.states, k))
        .map((other) => other.name);
      const last = groups[groups.length - 1];
      if (last && last.same.join() === same.join()) {
        last.last = k;
      } else {
        groups.push({ first: k, last: k, same });
      }
    }
    return groups.map((group) => {
      const where = group.same.length === 0 ? "in this solution only"
        : group.same.length === solutions.length - 1 ? "the same in every solution"
        : `the same in ${[own.name, ...group.same].sort().join(" and ")} only`;
      return `${range_words(group.first, group.last)}: ${where}.`;
    });
  };

  return { describe };
})();

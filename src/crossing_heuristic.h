#ifndef RIVER_CROSSING_CROSSING_HEURISTIC_H
#define RIVER_CROSSING_CROSSING_HEURISTIC_H

#include "crossing_problem.h"

// The informed searches' heuristic: the fewest crossings that could bring
// everyone across if nobody's kind mattered and no bank had to be safe,
// from the number n still on the left bank, the boat's side and its size b,
// a boat of one (or none) counted as a boat of two:
//
//   n = 0                     0
//   boat on the left, n > 0   2k - 1, where k = max(1, ceil((n - 1) / (b - 1)))
//   boat on the right, n > 0  2 ceil(n / (b - 1))
//
// Admissible: never above the crossings still needed. With the boat on the
// left, a solution is k trips over and k - 1 back, ending on the right. A
// trip over takes at most b people, a trip back brings at least one, so
// after them the left bank holds at least n - kb + (k - 1), which must be
// 0: k >= (n - 1) / (b - 1), and k >= 1. With the boat on the right, the
// first crossing brings r >= 1 back, leaving n + r >= n + 1 on the left with
// the boat: at least 1 + (2 max(1, ceil(n / (b - 1))) - 1) crossings, which
// is the formula, as ceil(n / (b - 1)) >= 1. What a boat of one can do, a
// boat of two can, so the bound for two holds for one (for which, with
// more than one person still to cross, no number of crossings is enough).
//
// Consistent: h(s) <= 1 + h(s') for every crossing from s to s'. If the
// goal is s', everyone crossed at once (n <= b): h(s) = 1. From the left
// otherwise, t <= b cross and n - t >= max(1, n - b) remain, so
// h(s') >= 2 max(1, ceil((n - b) / (b - 1))) = 2 max(1, ceil((n - 1) /
// (b - 1)) - 1), and 1 + h(s') >= 2 max(1, ceil((n - 1) / (b - 1))) - 1 =
// h(s). From the right, t >= 1 come back: h(s') = 2 max(1, ceil((n + t - 1)
// / (b - 1))) - 1 >= 2 ceil(n / (b - 1)) - 1 = h(s) - 1.
int crossings_bound(const Crossing_problem& problem, const Crossing_state& state);

#endif

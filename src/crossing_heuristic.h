#ifndef RIVER_CROSSING_CROSSING_HEURISTIC_H
#define RIVER_CROSSING_CROSSING_HEURISTIC_H

#include "crossing_problem.h"

// The informed searches' heuristic: the fewest crossings that could bring
// everyone across if nobody's kind mattered and no bank had to be safe,
// from the number n still on the left bank, the boat's side and its size b.
//
//   n = 0                    0
//   boat on the left, n > 0  2k - 1, k = max(1, ceil((n - 1) / (b - 1)))
//   boat on the right, n > 0 2 ceil(n / (b - 1))
//
// with a boat of one (or none) counted as a boat of two.
//
// Admissible. With the boat on the left, the crossings left are k trips
// over and k - 1 back. Each trip over takes at most b people, each trip back
// brings at least one, so 0 >= n - kb + (k - 1): k >= (n - 1) / (b - 1), and
// k >= 1 as someone must cross. With the boat on the right and someone on
// the left, the first crossing brings r >= 1 back, leaving n + r >= n + 1 on
// the left with the boat there: at least 1 + 2 max(1, ceil(n / (b - 1))) -
// 1 crossings. A boat of one carries no more than a boat of two would, so
// the bound for two holds for it (and is finite, where with one no crossing
// gains anyone and the true distance is infinite).
//
// Consistent: h(s) <= 1 + h(s') for every crossing s -> s'. From the left,
// t of 1..b people cross: if n = t, h(s) = 1 = 1 + h(s'); otherwise n - t
// >= n - b remain, and 1 + 2 ceil((n - t) / (b - 1)) >= 1 + 2 (ceil((n - 1)
// / (b - 1)) - 1) = h(s), as (n - b) / (b - 1) = (n - 1) / (b - 1) - 1, and
// also >= 3 > 1. From the right, t >= 1 come back: h(s') = 2 max(1,
// ceil((n + t - 1) / (b - 1))) - 1 >= 2 ceil(n / (b - 1)) - 1 = h(s) - 1.
int crossings_bound(const Crossing_problem& problem, const Crossing_state& state);

#endif

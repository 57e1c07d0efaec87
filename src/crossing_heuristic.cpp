/*
 * Works out a lower bound on the crossings left, in integer arithmetic alone.
 */
#include "crossing_heuristic.h"

#include <algorithm>

namespace {

// ceil(a / b) for a >= 0 and b > 0.
int ceiling(int a, int b) { return (a + b - 1) / b; }

}  // namespace

int crossings_bound(const Crossing_problem& problem, const Crossing_state& state) {
    const int left = state.get_missionaries() + state.get_cannibals();
    // At least 1, so a boat of one or none cannot cause division by zero.
    const int gain = std::max(problem.get_boat(), 2) - 1;
    if (left == 0) {
        return 0;
    }
    if (state.is_boat_left()) {
        return 2 * std::max(1, ceiling(left - 1, gain)) - 1;
    }
    return 2 * ceiling(left, gain);
}

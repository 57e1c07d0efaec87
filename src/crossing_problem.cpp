/*
 * Gives searches the puzzle as values: states are returned new, never changed in place. The loads
 * are fixed at construction; actions tries each through result and keeps those that leave both
 * banks safe. Table indexes come from index_of, whose range state_count gives.
 */
#include "crossing_problem.h"

#include "crossing.h"

bool is_equal(const Crossing_state& a, const Crossing_state& b) {
    return a.get_missionaries() == b.get_missionaries() && a.get_cannibals() == b.get_cannibals() &&
           a.is_boat_left() == b.is_boat_left();
}

// The temporary Crossing is built just for its list of loads, which depends on the capacity alone.
Crossing_problem::Crossing_problem(int m, int c, int capacity)
    : totals(m, c),
      boat(capacity),
      initial(m, c, true),
      loads(Crossing(0, 0, 0, capacity).get_moves()) {}

const Crossing_state& Crossing_problem::get_initial() const { return initial; }

Crossing_state Crossing_problem::get_goal() { return {0, 0, false}; }

// The boat's side is not looked at, so a start with nobody is already a goal.
bool Crossing_problem::is_goal(const Crossing_state& state) {
    return state.get_missionaries() == 0 && state.get_cannibals() == 0;
}

std::vector<Member> Crossing_problem::actions(const Crossing_state& state) const {
    const Member left(state.get_missionaries(), state.get_cannibals());
    Member right = totals;
    right.subtract(left);
    const Member& beside = state.is_boat_left() ? left : right;
    std::vector<Member> found;
    for (const Member& load : loads) {
        // Must come before result, which checks nothing and could return negative counts.
        if (!can_carry(beside, load)) {
            continue;
        }
        const Crossing_state next = result(state, load);
        Member left_after(next.get_missionaries(), next.get_cannibals());
        Member right_after = totals;
        right_after.subtract(left_after);
        if (is_safe(left_after) && is_safe(right_after)) {
            found.push_back(load);
        }
    }
    return found;
}

Crossing_state Crossing_problem::result(const Crossing_state& state, const Member& load) {
    const int sign = state.is_boat_left() ? -1 : 1;
    return {state.get_missionaries() + sign * load.get_missionaries(),
            state.get_cannibals() + sign * load.get_cannibals(), !state.is_boat_left()};
}

const Member& Crossing_problem::get_totals() const { return totals; }

int Crossing_problem::get_boat() const { return boat; }

int Crossing_problem::state_count() const {
    return (totals.get_missionaries() + 1) * (totals.get_cannibals() + 1) * 2;
}

// Mixed-radix packing, one-to-one while the counts stay within the totals: with totals (3, 3),
// state (3, 1) with the boat left gives (3 * 4 + 1) * 2 + 1 = 27, out of 32.
int Crossing_problem::index_of(const Crossing_state& state) const {
    return (state.get_missionaries() * (totals.get_cannibals() + 1) + state.get_cannibals()) * 2 +
           (state.is_boat_left() ? 1 : 0);
}

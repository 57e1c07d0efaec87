#ifndef RIVER_CROSSING_CROSSING_PROBLEM_H
#define RIVER_CROSSING_CROSSING_PROBLEM_H

#include <vector>

#include "member.h"

// A state of the puzzle as the textbook's searches see it: who is on the
// left bank, where everyone starts, and which side the boat lies on. The
// right bank holds the rest, so it need not be kept.
class Crossing_state {
public:
    Crossing_state(int m, int c, bool boat_left)
        : missionaries(m), cannibals(c), boat_on_left(boat_left) {}

    int get_missionaries() const { return missionaries; }
    int get_cannibals() const { return cannibals; }
    bool is_boat_left() const { return boat_on_left; }

private:
    int missionaries;
    int cannibals;
    bool boat_on_left;
};

// True when both banks and the boat's side match.
bool is_equal(const Crossing_state& a, const Crossing_state& b);

// The puzzle stated as the textbook states a problem (Russell and Norvig,
// Artificial Intelligence: A Modern Approach, both the 3rd and the 4th
// edition): an initial state, a goal test, the actions of a state and their
// results, each action costing 1. Its rules are the program's own: the loads
// of Crossing::get_moves(), in their order, is_safe and can_carry.
class Crossing_problem {
public:
    // m missionaries and c cannibals on the left bank with the boat, which
    // holds `capacity` people; none of them below 0.
    Crossing_problem(int m, int c, int capacity);

    const Crossing_state& get_initial() const;
    // Everyone across, the boat with them: where a search backwards starts.
    static Crossing_state get_goal();
    // Whether everyone is across: the left bank is empty.
    static bool is_goal(const Crossing_state& state);

    // ACTIONS(s): the loads on the boat's bank whose crossing leaves both
    // banks safe, in the order the program tries them.
    std::vector<Member> actions(const Crossing_state& state) const;
    // RESULT(s, a): the load crosses to the other bank, and the boat with it.
    static Crossing_state result(const Crossing_state& state, const Member& load);

    // The people on the left bank at the start, and the boat's size.
    const Member& get_totals() const;
    int get_boat() const;

    // A number for each state, from 0 to state_count() - 1, for the tables
    // that the searches keep of the states they have reached.
    int state_count() const;
    int index_of(const Crossing_state& state) const;

private:
    Member totals;
    int boat;
    Crossing_state initial;
    std::vector<Member> loads;
};

#endif

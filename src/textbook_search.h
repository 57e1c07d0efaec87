#ifndef RIVER_CROSSING_TEXTBOOK_SEARCH_H
#define RIVER_CROSSING_TEXTBOOK_SEARCH_H

#include <utility>
#include <vector>

#include "crossing_problem.h"
#include "textbook_listener.h"

// What a textbook search returns: a solution, failure or cutoff, and with a
// solution its states, from the start to everyone across.
class Textbook_result {
public:
    Textbook_result(Outcome returned, std::vector<Crossing_state> path)
        : outcome(returned), solution(std::move(path)) {}

    Outcome get_outcome() const { return outcome; }
    const std::vector<Crossing_state>& get_solution() const { return solution; }
    // The solution's crossings; -1 without one.
    int get_length() const { return static_cast<int>(solution.size()) - 1; }

private:
    Outcome outcome;
    std::vector<Crossing_state> solution;
};

// The edition of Russell and Norvig's Artificial Intelligence: A Modern
// Approach whose depth-limited search a deepening drives.
enum class Edition { third, fourth };

// A heuristic: an estimate of the crossings still needed from a state.
using Heuristic = int (*)(const Crossing_problem& problem, const Crossing_state& state);

// The searches of the textbook, each in a file of its own, each telling
// `listener` (which may be nullptr) every step it takes. They search the
// puzzle by the program's own rules, with the loads in the program's order.

// The 3rd edition's recursive depth-limited search, with the check of each
// new state against the path (depth_limited_search_3rd.cpp).
Textbook_result depth_limited_search_3rd(const Crossing_problem& problem, int limit,
                                         const Textbook_listener* listener);

// The 4th edition's depth-limited search, on a stack
// (depth_limited_search_4th.cpp).
Textbook_result depth_limited_search_4th(const Crossing_problem& problem, int limit,
                                         const Textbook_listener* listener);

// Iterative deepening over either edition's depth-limited search
// (iterative_deepening_search.cpp).
Textbook_result iterative_deepening_search(const Crossing_problem& problem, Edition edition,
                                           const Textbook_listener* listener);

#endif

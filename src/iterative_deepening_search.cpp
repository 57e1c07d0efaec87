// Iterative deepening as Russell and Norvig's Artificial Intelligence: A
// Modern Approach gives it, in the same words in its 3rd edition (2010,
// Figure 3.18) and its 4th (2020, Figure 3.12): depth-limited search at the
// limits 0, 1, 2 and on, each pass a search of its own, until one returns
// anything but cutoff, which the first goal any pass finds ends. Either
// edition's depth-limited search may be driven. With the states on a path
// never repeated, every path ends, so some limit cuts nothing and the
// deepening ends even where no solution exists.
#include "textbook_search.h"

Textbook_result iterative_deepening_search(const Crossing_problem& problem, Edition edition,
                                           const Textbook_listener* listener) {
    for (int depth = 0;; ++depth) {
        Textbook_result result = edition == Edition::third
                                     ? depth_limited_search_3rd(problem, depth, listener)
                                     : depth_limited_search_4th(problem, depth, listener);
        if (result.get_outcome() != Outcome::cutoff) {
            return result;
        }
    }
}

// Greedy best-first search as Russell and Norvig's Artificial Intelligence:
// A Modern Approach, 4th edition (2020), describes it in its section 3.5.1:
// best-first search with f(n) = h(n), the heuristic alone, here the bound
// on the crossings still needed (crossing_heuristic.h). It expands what
// looks nearest the goal, and so need not return a shortest solution.
#include "crossing_heuristic.h"
#include "search_tree.h"
#include "textbook_search.h"

namespace {

int estimate(const Search_node& node) { return node.h; }

}  // namespace

Textbook_result greedy_best_first_search(const Crossing_problem& problem,
                                         const Textbook_listener* listener) {
    return best_first_search(problem, estimate, crossings_bound, listener);
}

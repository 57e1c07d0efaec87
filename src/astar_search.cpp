// A* search as Russell and Norvig's Artificial Intelligence: A Modern
// Approach, 4th edition (2020), describes it in its section 3.5.2:
// best-first search with f(n) = g(n) + h(n), the path cost and the bound on
// the crossings still needed (crossing_heuristic.h). That bound is
// admissible and consistent, so A* returns a shortest solution.
#include "crossing_heuristic.h"
#include "search_tree.h"
#include "textbook_search.h"

namespace {

int estimated_total(const Search_node& node) { return node.g + node.h; }

}  // namespace

Textbook_result astar_search(const Crossing_problem& problem, const Textbook_listener* listener) {
    return best_first_search(problem, estimated_total, crossings_bound, listener);
}

// Uniform-cost search as Russell and Norvig's Artificial Intelligence: A
// Modern Approach, 4th edition (2020), gives it beside breadth-first search
// in its Figure 3.9: best-first search with the path cost g as f. Its goal
// test comes when a node is popped, not when it is generated, so with every
// crossing costing 1 it returns breadth-first search's answer after
// expanding a layer more.
#include "search_tree.h"
#include "textbook_search.h"

namespace {

int path_cost(const Search_node& node) { return node.g; }

}  // namespace

Textbook_result uniform_cost_search(const Crossing_problem& problem,
                                    const Textbook_listener* listener) {
    return best_first_search(problem, path_cost, nullptr, listener);
}

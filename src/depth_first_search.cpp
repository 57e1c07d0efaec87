// Depth-first search in the two forms Russell and Norvig's Artificial
// Intelligence: A Modern Approach, 4th edition (2020), gives it in its
// section 3.4.3. Usually tree-like, keeping no table of the states reached:
// the depth-limited search of its Figure 3.12 with no limit, a stack whose
// nodes are not expanded when their state repeats an ancestor's (IS-CYCLE),
// the program's own rule. Or as graph search: best-first search with f the
// negative of the depth, which expands a deepest node first and keeps the
// table of states reached; of the children of one node, pushed together,
// the first comes off first.
#include "search_tree.h"
#include "textbook_search.h"

namespace {

int negative_depth(const Search_node& node) { return -node.g; }

}  // namespace

Textbook_result depth_first_tree_search(const Crossing_problem& problem,
                                        const Textbook_listener* listener) {
    return search_on_a_stack(problem, -1, listener);
}

Textbook_result depth_first_graph_search(const Crossing_problem& problem,
                                         const Textbook_listener* listener) {
    return best_first_search(problem, negative_depth, nullptr, listener);
}

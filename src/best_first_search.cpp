// Best-first search as Russell and Norvig's Artificial Intelligence: A
// Modern Approach, 4th edition (2020), gives it in its Figure 3.7: a
// priority queue ordered by f as the frontier, the goal tested on the node
// popped from it, and a table of the states reached, each with its best node
// so far, so that a state is searched again only by a cheaper path. Uniform
// cost search, greedy best-first search, A* and depth-first graph search
// are this one search with their own f. Of nodes of equal f, the one put on
// the frontier first comes off first, as the book leaves ties open.
#include "search_tree.h"

namespace {

// The entry of the lowest f, the earliest of equal ones, taken off.
int pop_lowest(std::vector<int>& frontier, const Search_tree& tree, Evaluation f) {
    auto lowest = frontier.begin();
    for (auto entry = frontier.begin(); entry != frontier.end(); ++entry) {
        if (f(tree.node(*entry)) < f(tree.node(*lowest))) {
            lowest = entry;
        }
    }
    const int node = *lowest;
    frontier.erase(lowest);
    return node;
}

}  // namespace

Textbook_result best_first_search(const Crossing_problem& problem, Evaluation f, Heuristic estimate,
                                  const Textbook_listener* listener) {
    Search_tree tree(problem, listener, estimate);
    std::vector<int> frontier{tree.add_root()};
    tree.tell(Textbook_kind::pushed, frontier.back());
    // The node each state was last reached by, -1 where none has been.
    std::vector<int> reached(static_cast<std::size_t>(problem.state_count()), -1);
    reached[static_cast<std::size_t>(problem.index_of(problem.get_initial()))] = frontier.back();
    tree.tell(Textbook_kind::reached, frontier.back());
    while (!frontier.empty()) {
        const int node = pop_lowest(frontier, tree, f);
        tree.tell(Textbook_kind::popped, node);
        tree.tell(Textbook_kind::goal_test, node);
        if (Crossing_problem::is_goal(tree.node(node).state)) {
            return tree.finish(Outcome::solution, node);
        }
        tree.tell(Textbook_kind::expanded, node);
        for (const Member& action : problem.actions(tree.node(node).state)) {
            const int child = tree.add_child(node, action);
            int& best = reached[static_cast<std::size_t>(problem.index_of(tree.node(child).state))];
            if (best < 0 || tree.node(child).g < tree.node(best).g) {
                best = child;
                tree.tell(Textbook_kind::reached, child);
                frontier.push_back(child);
                tree.tell(Textbook_kind::pushed, child);
            }
        }
    }
    return tree.finish(Outcome::failure);
}

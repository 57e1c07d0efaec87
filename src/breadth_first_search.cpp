// Breadth-first search as Russell and Norvig's Artificial Intelligence: A
// Modern Approach, 4th edition (2020), gives it in its Figure 3.9: a FIFO
// queue as the frontier and a set of the states reached, each child goal
// tested as soon as it is generated, which lets the search stop a whole
// layer sooner than a test on the node popped would.
#include "search_tree.h"
#include "textbook_search.h"

Textbook_result breadth_first_search(const Crossing_problem& problem,
                                     const Textbook_listener* listener) {
    Search_tree tree(problem, listener);
    const int root = tree.add_root();
    tree.tell(Textbook_kind::goal_test, root);
    if (Crossing_problem::is_goal(tree.node(root).state)) {
        return tree.finish(Outcome::solution, root);
    }
    // The queue's entries before `head` have been popped.
    std::vector<int> frontier{root};
    std::size_t head = 0;
    tree.tell(Textbook_kind::pushed, root);
    std::vector<bool> reached(static_cast<std::size_t>(problem.state_count()));
    reached[static_cast<std::size_t>(problem.index_of(problem.get_initial()))] = true;
    tree.tell(Textbook_kind::reached, root);
    while (head < frontier.size()) {
        const int node = frontier[head++];
        tree.tell(Textbook_kind::popped, node);
        tree.tell(Textbook_kind::expanded, node);
        for (const Member& action : problem.actions(tree.node(node).state)) {
            const int child = tree.add_child(node, action);
            const Crossing_state& state = tree.node(child).state;
            tree.tell(Textbook_kind::goal_test, child);
            if (Crossing_problem::is_goal(state)) {
                return tree.finish(Outcome::solution, child);
            }
            const auto at = static_cast<std::size_t>(problem.index_of(state));
            if (!reached[at]) {
                reached[at] = true;
                tree.tell(Textbook_kind::reached, child);
                frontier.push_back(child);
                tree.tell(Textbook_kind::pushed, child);
            }
        }
    }
    return tree.finish(Outcome::failure);
}

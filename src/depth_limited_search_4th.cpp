// Depth-limited search as Russell and Norvig's Artificial Intelligence: A
// Modern Approach, 4th edition (2020), gives it in its Figure 3.12: a stack
// as the frontier; the goal tested on each node popped from it; a node
// deeper than the limit sets the result to cutoff and is not expanded, nor
// is one whose state repeats one of its ancestors' (IS-CYCLE). So unlike
// the 3rd edition's form it generates and tests the nodes one step past the
// limit, and returns a goal it finds there. The children of a node are
// pushed in the order of its actions, so the last is popped first.
#include "search_tree.h"
#include "textbook_search.h"

Textbook_result depth_limited_search_4th(const Crossing_problem& problem, int limit,
                                         const Textbook_listener* listener) {
    Search_tree tree(problem, listener);
    tree.tell_started(limit);
    std::vector<int> frontier{tree.add_root()};
    tree.tell(Textbook_kind::pushed, frontier.back());
    Outcome result = Outcome::failure;
    while (!frontier.empty()) {
        const int node = frontier.back();
        frontier.pop_back();
        tree.tell(Textbook_kind::popped, node);
        tree.tell(Textbook_kind::goal_test, node);
        if (Crossing_problem::is_goal(tree.node(node).state)) {
            return tree.finish(Outcome::solution, node);
        }
        if (tree.node(node).g > limit) {
            tree.tell(Textbook_kind::cutoff, node);
            result = Outcome::cutoff;
        } else if (tree.is_cycle(node)) {
            tree.tell(Textbook_kind::cycle, node);
        } else {
            tree.tell(Textbook_kind::expanded, node);
            for (const Member& action : problem.actions(tree.node(node).state)) {
                frontier.push_back(tree.add_child(node, action));
                tree.tell(Textbook_kind::pushed, frontier.back());
            }
        }
    }
    return tree.finish(result);
}

// Depth-limited search as Russell and Norvig's Artificial Intelligence: A
// Modern Approach, 3rd edition (2010), gives it in its Figure 3.17: the
// recursive RECURSIVE-DLS, which tests the goal on the node it is called
// with, returns cutoff where the limit has run down to 0, and otherwise
// tries each action in turn, generating one child at a time. With the
// change that the edition describes for depth-first tree search, each new
// state is checked against the states on the path from the root, and one
// found there is not searched: the program's own rule.
//
// The book's recursion keeps no frontier of nodes: each open call keeps the
// actions it has still to try. Those are what it tells as its frontier,
// pushed when a node is expanded and popped as each is tried, each told as
// the node it will make.
#include "search_tree.h"
#include "textbook_search.h"

namespace {

class Recursive_dls {
public:
    explicit Recursive_dls(Search_tree& searched) : tree(searched) {}

    // RECURSIVE-DLS(node, problem, limit), with the goal it finds left in
    // `goal`.
    Outcome search(const Crossing_problem& problem, int number, int limit) {
        tree.tell(Textbook_kind::goal_test, number);
        if (Crossing_problem::is_goal(tree.node(number).state)) {
            goal = number;
            return Outcome::solution;
        }
        if (limit == 0) {
            tree.tell(Textbook_kind::cutoff, number);
            return Outcome::cutoff;
        }
        tree.tell(Textbook_kind::expanded, number);
        const std::vector<Member> actions = problem.actions(tree.node(number).state);
        for (const Member& action : actions) {
            tree.tell_action(Textbook_kind::pushed, number, action);
        }
        bool cutoff_occurred = false;
        for (const Member& action : actions) {
            tree.tell_action(Textbook_kind::popped, number, action);
            const int child = tree.add_child(number, action);
            if (tree.is_cycle(child)) {
                tree.tell(Textbook_kind::cycle, child);
                continue;
            }
            const Outcome result = search(problem, child, limit - 1);
            if (result == Outcome::cutoff) {
                cutoff_occurred = true;
            } else if (result != Outcome::failure) {
                return result;
            }
        }
        return cutoff_occurred ? Outcome::cutoff : Outcome::failure;
    }

    int goal = -1;

private:
    Search_tree& tree;
};

}  // namespace

Textbook_result depth_limited_search_3rd(const Crossing_problem& problem, int limit,
                                         const Textbook_listener* listener) {
    Search_tree tree(problem, listener);
    tree.tell_started(limit);
    Recursive_dls dls(tree);
    const Outcome outcome = dls.search(problem, tree.add_root(), limit);
    return tree.finish(outcome, dls.goal);
}

/*
 * Keeps a search's nodes in one vector, where a node's index is its number and its parent link is
 * another index. Nodes are only appended, so numbers stay valid, and cycle checks and paths follow
 * parents up to the root's -1. Adding a node also tells the listener, and finish or tell_result
 * reports the end.
 */
#include "search_tree.h"

#include <utility>

// The problem and the listener are kept by reference and pointer, so both must outlive the tree.
Search_tree::Search_tree(const Crossing_problem& searched, const Textbook_listener* heard_by,
                         Heuristic estimate)
    : problem(searched), listener(heard_by), heuristic(estimate) {}

int Search_tree::add_root(Direction direction) {
    const Crossing_state state =
        direction == Direction::forward ? problem.get_initial() : Crossing_problem::get_goal();
    nodes.push_back(
        {state, -1, 0, heuristic != nullptr ? heuristic(problem, state) : -1, direction});
    const int number = static_cast<int>(nodes.size()) - 1;
    tell(Textbook_kind::generated, number);
    return number;
}

int Search_tree::add_child(int parent, const Member& load) {
    const Search_node& from = node(parent);
    const Crossing_state state = Crossing_problem::result(from.state, load);
    // The new node is built in full before push_back can move the vector's storage. Afterwards
    // `from`, like any reference node() gave earlier, may dangle and must not be read.
    nodes.push_back({state, parent, from.g + 1,
                     heuristic != nullptr ? heuristic(problem, state) : -1, from.direction});
    const int number = static_cast<int>(nodes.size()) - 1;
    tell(Textbook_kind::generated, number);
    return number;
}

const Search_node& Search_tree::node(int number) const {
    return nodes[static_cast<std::size_t>(number)];
}

bool Search_tree::is_cycle(int number) const {
    const Crossing_state& state = node(number).state;
    // Starts at the parent, as the node would match itself; a root has no ancestors and gives
    // false. The cost grows with the node's depth.
    for (int up = node(number).parent; up >= 0; up = node(up).parent) {
        if (is_equal(node(up).state, state)) {
            return true;
        }
    }
    return false;
}

void Search_tree::tell(Textbook_kind what, int number) const {
    if (listener != nullptr) {
        listener->tell({what, number, node(number)});
    }
}

void Search_tree::tell_action(Textbook_kind what, int parent, const Member& load) const {
    if (listener != nullptr) {
        const Search_node& from = node(parent);
        const Crossing_state state = Crossing_problem::result(from.state, load);
        // The child has no place in the vector yet, hence the number -1; its other values are
        // worked out just as add_child will.
        listener->tell({what,
                        -1,
                        {state, parent, from.g + 1,
                         heuristic != nullptr ? heuristic(problem, state) : -1, from.direction}});
    }
}

void Search_tree::tell_started(int limit) const {
    if (listener != nullptr) {
        listener->tell({Textbook_kind::started,
                        -1,
                        {problem.get_initial(), -1, limit, -1, Direction::forward}});
    }
}

void Search_tree::tell_met(int forward, int backward) const {
    if (listener != nullptr) {
        listener->tell({Textbook_kind::met, forward, node(forward), backward});
    }
}

std::vector<Crossing_state> Search_tree::path_to(int number) const {
    // A node at g 11 has 12 states on its path. The walk runs from the goal upwards, but g as the
    // index puts the root at 0 and the node last.
    std::vector<Crossing_state> path(static_cast<std::size_t>(node(number).g + 1),
                                     node(number).state);
    for (int up = number; up >= 0; up = node(up).parent) {
        path[static_cast<std::size_t>(node(up).g)] = node(up).state;
    }
    return path;
}

Textbook_result Search_tree::finish(Outcome outcome, int goal) const {
    std::vector<Crossing_state> path;
    if (goal >= 0) {
        path = path_to(goal);
    }
    // An empty path gives -1, the mark for no solution, and a root that is itself the goal gives
    // 0. The cast comes before the subtraction so that the empty case does not wrap.
    tell_result(outcome, goal, -1, static_cast<int>(path.size()) - 1);
    return {outcome, std::move(path)};
}

void Search_tree::tell_result(Outcome outcome, int goal, int joined, int length) const {
    if (listener != nullptr) {
        Search_node about =
            goal >= 0 ? node(goal)
                      : Search_node{problem.get_initial(), -1, -1, -1, Direction::forward};
        // Changes a copy, not the stored node: in a joined solution the goal node's own g covers
        // just the forward half, so 5 crossings there and 6 behind must be told as 11.
        about.g = length;
        listener->tell(Textbook_event::result(outcome, goal, joined, about));
    }
}

// The tests' own readings of the textbook's searches, from Russell and
// Norvig's Artificial Intelligence: A Modern Approach and the puzzle's
// rules, each recording its steps as the library's searches tell theirs.
#include "textbook_book.h"

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>
#include <utility>

#include "crossing_heuristic.h"

namespace {

bool keeping = false;

// The run a search leaves, its tree's steps and holdings taken.
Book_run run_of(Book_tree& tree, std::vector<Book_state> path, int outcome) {
    return {std::move(tree.steps), std::move(path), outcome, std::move(tree.held)};
}

// RECURSIVE-DLS, 3rd edition: the goal test on the node; cutoff at limit 0;
// else every action in turn, one child at a time, each new state first
// checked against the path from the root (the book's change for
// depth-first tree search). An open call's actions still to try are its
// frontier: told when it expands, and as each is taken.
class Third_edition_dls {
public:
    Third_edition_dls(const Book_rules& puzzle, Book_tree& record) : rules(puzzle), tree(record) {}

    int recursive_dls(int node, int limit) {
        tree.note(Textbook_kind::goal_test, node);
        if (Book_rules::is_goal(tree.at(node).state)) {
            goal = node;
            return solution;
        }
        if (limit == 0) {
            tree.note(Textbook_kind::cutoff, node);
            return cutoff;
        }
        tree.note(Textbook_kind::expanded, node);
        const auto actions = rules.actions(tree.at(node).state);
        for (const auto& action : actions) {
            tree.note_unmade(Textbook_kind::pushed, node,
                             Book_rules::result(tree.at(node).state, action));
        }
        bool cutoff_occurred = false;
        for (const auto& action : actions) {
            const Book_state next = Book_rules::result(tree.at(node).state, action);
            tree.note_unmade(Textbook_kind::popped, node, next);
            const int child = tree.make(next, node);
            if (tree.repeats_an_ancestor(child)) {
                tree.note(Textbook_kind::cycle, child);
                continue;
            }
            const int result = recursive_dls(child, limit - 1);
            if (result == cutoff) {
                cutoff_occurred = true;
            } else if (result != failure) {
                return result;
            }
        }
        return cutoff_occurred ? cutoff : failure;
    }

    int goal = -1;

private:
    const Book_rules& rules;
    Book_tree& tree;
};

Book_run third_edition_pass(const Book_rules& rules, int limit) {
    Book_tree tree;
    tree.note_start(limit, rules.start());
    Third_edition_dls dls(rules, tree);
    const int outcome = dls.recursive_dls(tree.make(rules.start(), -1), limit);
    return run_of(tree, tree.note_result(outcome, dls.goal), outcome);
}

// DEPTH-LIMITED-SEARCH, 4th edition: a LIFO frontier; the goal test on the
// node popped; deeper than the limit, the result is cutoff; else, unless it
// is a cycle, its children pushed in the order of its actions. Without a
// limit, the edition's tree-like depth-first search.
Book_run on_a_stack(const Book_rules& rules, int limit, bool limited) {
    Book_tree tree;
    std::vector<int> frontier;
    if (keeping) {
        tree.holding = [&frontier] {
            return Book_tree::Holding{{std::vector<int>(frontier.rbegin(), frontier.rend()), {}},
                                      {}};
        };
    }
    if (limited) {
        tree.note_start(limit, rules.start());
    }
    frontier.push_back(tree.make(rules.start(), -1));
    tree.note(Textbook_kind::pushed, frontier.back());
    int result = failure;
    int goal = -1;
    while (!frontier.empty() && goal < 0) {
        const int node = frontier.back();
        frontier.pop_back();
        tree.note(Textbook_kind::popped, node);
        tree.note(Textbook_kind::goal_test, node);
        if (Book_rules::is_goal(tree.at(node).state)) {
            goal = node;
            result = solution;
        } else if (limited && tree.at(node).g > limit) {
            tree.note(Textbook_kind::cutoff, node);
            result = cutoff;
        } else if (tree.repeats_an_ancestor(node)) {
            tree.note(Textbook_kind::cycle, node);
        } else {
            tree.note(Textbook_kind::expanded, node);
            for (const auto& action : rules.actions(tree.at(node).state)) {
                frontier.push_back(
                    tree.make(Book_rules::result(tree.at(node).state, action), node));
                tree.note(Textbook_kind::pushed, frontier.back());
            }
        }
    }
    return run_of(tree, tree.note_result(result, goal), result);
}

using Key = std::tuple<int, int, bool>;

Key key(const Book_state& state) { return {state.m, state.c, state.left}; }

// The library's heuristic, held to the puzzle by its own tests.
int bound(const Book_rules& rules, const Book_state& state) {
    return crossings_bound(Crossing_problem(rules.get_m(), rules.get_c(), rules.get_boat()),
                           Crossing_state(state.m, state.c, state.left));
}

// A priority queue's nodes in the order it gives them up.
std::vector<int> in_order(const std::multimap<int, int>& frontier) {
    std::vector<int> nodes;
    std::transform(frontier.begin(), frontier.end(), std::back_inserter(nodes),
                   [](const auto& entry) { return entry.second; });
    return nodes;
}

Book_state state_of(const Key& key) {
    return {std::get<0>(key), std::get<1>(key), std::get<2>(key)};
}

// A reached set's states, by their keys.
template <typename Table>
std::vector<Book_state> states_of(const Table& reached) {
    std::vector<Book_state> states;
    for (const auto& entry : reached) {
        if constexpr (std::is_same_v<Table, std::set<Key>>) {
            states.push_back(state_of(entry));
        } else {
            states.push_back(state_of(entry.first));
        }
    }
    return states;
}

// BEST-FIRST-SEARCH, 4th edition: a priority queue on f, here a multimap,
// which keeps equal keys in the order they went in, as the library's ties
// are stated; the goal test on the node popped; a table of the best node
// reaching each state, a child added when it reaches a new state or a known
// one more cheaply.
Book_run best_first(const Book_rules& rules, int (*f)(const Book_tree::Node& node), bool informed) {
    Book_tree tree;
    std::multimap<int, int> frontier;
    std::map<Key, int> reached;
    if (keeping) {
        tree.holding = [&frontier, &reached] {
            return Book_tree::Holding{{in_order(frontier), {}}, {states_of(reached), {}}};
        };
    }
    const auto h = [&](const Book_state& state) { return informed ? bound(rules, state) : -1; };
    int node = tree.make(rules.start(), -1, h(rules.start()));
    frontier.emplace(f(tree.at(node)), node);
    tree.note(Textbook_kind::pushed, node);
    reached[key(rules.start())] = node;
    tree.note(Textbook_kind::reached, node);
    while (!frontier.empty()) {
        node = frontier.begin()->second;
        frontier.erase(frontier.begin());
        tree.note(Textbook_kind::popped, node);
        tree.note(Textbook_kind::goal_test, node);
        if (Book_rules::is_goal(tree.at(node).state)) {
            return run_of(tree, tree.note_result(solution, node), solution);
        }
        tree.note(Textbook_kind::expanded, node);
        for (const auto& action : rules.actions(tree.at(node).state)) {
            const Book_state next = Book_rules::result(tree.at(node).state, action);
            const int child = tree.make(next, node, h(next));
            const auto known = reached.find(key(next));
            if (known == reached.end() || tree.at(child).g < tree.at(known->second).g) {
                reached[key(next)] = child;
                tree.note(Textbook_kind::reached, child);
                frontier.emplace(f(tree.at(child)), child);
                tree.note(Textbook_kind::pushed, child);
            }
        }
    }
    return run_of(tree, tree.note_result(failure), failure);
}

// BIBF-SEARCH, 4th edition, on the path cost both ways, with the end the
// library states for TERMINATED: a frontier empty, or the best solution
// within one crossing of the two frontiers' cheapest costs together.
class Bidirectional {
public:
    explicit Bidirectional(const Book_rules& puzzle) : rules(puzzle) {}

    Book_run search() {
        if (keeping) {
            tree.holding = [this] {
                return Book_tree::Holding{
                    {in_order(halves[0].frontier), in_order(halves[1].frontier)},
                    {states_of(halves[0].reached), states_of(halves[1].reached)}};
            };
        }
        const int forward = tree.make(rules.start(), -1, -1, false);
        const int backward = tree.make(Book_rules::everyone_across(), -1, -1, true);
        halves[0].frontier.emplace(0, forward);
        tree.note(Textbook_kind::pushed, forward);
        halves[1].frontier.emplace(0, backward);
        tree.note(Textbook_kind::pushed, backward);
        halves[0].reached[key(rules.start())] = forward;
        tree.note(Textbook_kind::reached, forward);
        halves[1].reached[key(Book_rules::everyone_across())] = backward;
        tree.note(Textbook_kind::reached, backward);
        if (Book_rules::is_goal(rules.start())) {
            join(forward, backward);
        }
        while (!halves[0].frontier.empty() && !halves[1].frontier.empty() &&
               (best_forward < 0 || best_cost > halves[0].frontier.begin()->first +
                                                    halves[1].frontier.begin()->first + 1)) {
            const bool forwards =
                halves[0].frontier.begin()->first < halves[1].frontier.begin()->first;
            proceed(forwards ? 0 : 1);
        }
        const int outcome = best_forward < 0 ? failure : solution;
        return run_of(tree, tree.note_result(outcome, best_forward, best_backward), outcome);
    }

private:
    struct Half {
        std::multimap<int, int> frontier;
        std::map<Key, int> reached;
    };

    // The states one crossing leads to from `state`; backward, the states
    // from which one crossing leads to it, found by trying each load in
    // turn as the one that arrived.
    std::vector<Book_state> next_states(const Book_state& state, bool backward) const {
        std::vector<Book_state> found;
        if (!backward) {
            const auto actions = rules.actions(state);
            std::transform(actions.begin(), actions.end(), std::back_inserter(found),
                           [&state](const auto& load) { return Book_rules::result(state, load); });
            return found;
        }
        for (const auto& load : rules.loads_in_order()) {
            const Book_state before = Book_rules::result(state, load);
            const auto forward =
                rules.is_state(before) ? rules.actions(before) : std::vector<std::pair<int, int>>{};
            if (rules.is_state(before) &&
                std::find(forward.begin(), forward.end(), load) != forward.end()) {
                found.push_back(before);
            }
        }
        return found;
    }

    void proceed(int direction) {
        Half& half = halves[static_cast<std::size_t>(direction)];
        Half& other = halves[static_cast<std::size_t>(1 - direction)];
        const int node = half.frontier.begin()->second;
        half.frontier.erase(half.frontier.begin());
        tree.note(Textbook_kind::popped, node);
        tree.note(Textbook_kind::expanded, node);
        for (const Book_state& next : next_states(tree.at(node).state, direction == 1)) {
            const int child = tree.make(next, node, -1, direction == 1);
            const auto known = half.reached.find(key(next));
            if (known != half.reached.end() && tree.at(child).g >= tree.at(known->second).g) {
                continue;
            }
            half.reached[key(next)] = child;
            tree.note(Textbook_kind::reached, child);
            half.frontier.emplace(tree.at(child).g, child);
            tree.note(Textbook_kind::pushed, child);
            const auto met = other.reached.find(key(next));
            if (met != other.reached.end()) {
                join(direction == 0 ? child : met->second, direction == 0 ? met->second : child);
            }
        }
    }

    void join(int forward, int backward) {
        const int cost = tree.at(forward).g + tree.at(backward).g;
        if (cost < best_cost) {
            best_forward = forward;
            best_backward = backward;
            best_cost = cost;
            tree.note_met(forward, backward);
        }
    }

    const Book_rules& rules;
    Book_tree tree;
    std::array<Half, 2> halves;
    int best_forward = -1;
    int best_backward = -1;
    int best_cost = INT_MAX;
};

int path_cost(const Book_tree::Node& node) { return node.g; }
int estimate(const Book_tree::Node& node) { return node.h; }
int estimated_total(const Book_tree::Node& node) { return node.g + node.h; }
int negative_depth(const Book_tree::Node& node) { return -node.g; }

}  // namespace

void keep_holdings(bool keep) { keeping = keep; }

Book_run third_edition(const Book_rules& rules, int limit) {
    return third_edition_pass(rules, limit);
}

Book_run fourth_edition(const Book_rules& rules, int limit) {
    return on_a_stack(rules, limit, true);
}

Book_run depth_first_tree(const Book_rules& rules, int /*limit*/) {
    return on_a_stack(rules, 0, false);
}

// BREADTH-FIRST-SEARCH, 4th edition: the root goal tested, then a FIFO
// queue; each child goal tested as it is generated, and put on the queue
// if its state is new to the reached set.
Book_run breadth_first(const Book_rules& rules, int /*limit*/) {
    Book_tree tree;
    std::deque<int> frontier;
    std::set<Key> reached;
    if (keeping) {
        tree.holding = [&frontier, &reached] {
            return Book_tree::Holding{{std::vector<int>(frontier.begin(), frontier.end()), {}},
                                      {states_of(reached), {}}};
        };
    }
    int node = tree.make(rules.start(), -1);
    tree.note(Textbook_kind::goal_test, node);
    if (Book_rules::is_goal(rules.start())) {
        return run_of(tree, tree.note_result(solution, node), solution);
    }
    frontier.push_back(node);
    tree.note(Textbook_kind::pushed, node);
    reached.insert(key(rules.start()));
    tree.note(Textbook_kind::reached, node);
    while (!frontier.empty()) {
        node = frontier.front();
        frontier.pop_front();
        tree.note(Textbook_kind::popped, node);
        tree.note(Textbook_kind::expanded, node);
        for (const auto& action : rules.actions(tree.at(node).state)) {
            const Book_state next = Book_rules::result(tree.at(node).state, action);
            const int child = tree.make(next, node);
            tree.note(Textbook_kind::goal_test, child);
            if (Book_rules::is_goal(next)) {
                return run_of(tree, tree.note_result(solution, child), solution);
            }
            if (reached.insert(key(next)).second) {
                tree.note(Textbook_kind::reached, child);
                frontier.push_back(child);
                tree.note(Textbook_kind::pushed, child);
            }
        }
    }
    return run_of(tree, tree.note_result(failure), failure);
}

Book_run uniform_cost(const Book_rules& rules, int /*limit*/) {
    return best_first(rules, path_cost, false);
}

Book_run greedy(const Book_rules& rules, int /*limit*/) {
    return best_first(rules, estimate, true);
}

Book_run astar(const Book_rules& rules, int /*limit*/) {
    return best_first(rules, estimated_total, true);
}

Book_run depth_first_graph(const Book_rules& rules, int /*limit*/) {
    return best_first(rules, negative_depth, false);
}

Book_run bidirectional(const Book_rules& rules, int /*limit*/) {
    return Bidirectional(rules).search();
}

// Bidirectional search as Russell and Norvig's Artificial Intelligence: A
// Modern Approach, 4th edition (2020), gives it in its Figure 3.14
// (BIBF-SEARCH), with the path cost as f in both directions, which with
// every crossing costing 1 is bidirectional breadth-first search: one
// search forward from the start, one backward from everyone across, each a
// best-first search with a table of the states it has reached; the one
// whose frontier's best node is cheaper goes next, the backward one when
// they tie. Each child reached by a cheaper path is checked against the
// other table, and where the two meet, the join is kept if it is the best
// solution so far. The backward search's children are a state's
// predecessors, which, as every crossing can be rowed back, are the states
// its actions lead to.
//
// The book leaves TERMINATED open. Here the search ends when a frontier is
// empty, or when the best solution costs no more than the two frontiers'
// cheapest nodes' path costs and one crossing more: by then every state
// within those costs of the start, and of everyone across, has been reached
// by its shortest path, so a shorter solution would pass through a state
// reached from both sides, and would have been found.
#include <array>
#include <climits>
#include <utility>

#include "search_tree.h"
#include "textbook_search.h"

namespace {

// One direction's frontier, a priority queue on the path cost, of which the
// earliest of equal costs comes first, and its table of the node each state
// was last reached by (-1 where none has been).
struct Half {
    std::vector<int> frontier;
    std::vector<int> reached;
};

// The frontier's cheapest entry's place.
std::vector<int>::const_iterator top(const Half& half, const Search_tree& tree) {
    auto best = half.frontier.begin();
    for (auto entry = half.frontier.begin(); entry != half.frontier.end(); ++entry) {
        if (tree.node(*entry).g < tree.node(*best).g) {
            best = entry;
        }
    }
    return best;
}

int top_cost(const Half& half, const Search_tree& tree) { return tree.node(*top(half, tree)).g; }

class Bidirectional {
public:
    Bidirectional(const Crossing_problem& searched, const Textbook_listener* listener)
        : problem(searched), tree(searched, listener) {}

    Textbook_result search() {
        const int forward = tree.add_root(Direction::forward);
        const int backward = tree.add_root(Direction::backward);
        halves[0].frontier.push_back(forward);
        tree.tell(Textbook_kind::pushed, forward);
        halves[1].frontier.push_back(backward);
        tree.tell(Textbook_kind::pushed, backward);
        for (Half& half : halves) {
            half.reached.assign(static_cast<std::size_t>(problem.state_count()), -1);
        }
        reach(halves[0], forward);
        reach(halves[1], backward);
        // The book meets the halves among the children it generates; a start
        // that is already a goal, with nobody to cross, is met before any.
        if (Crossing_problem::is_goal(tree.node(forward).state)) {
            join(forward, backward);
        }
        while (!terminated()) {
            const bool forwards = top_cost(halves[0], tree) < top_cost(halves[1], tree);
            proceed(forwards ? halves[0] : halves[1], forwards ? halves[1] : halves[0]);
        }
        if (best_forward < 0) {
            return tree.finish(Outcome::failure);
        }
        std::vector<Crossing_state> path = tree.path_to(best_forward);
        for (int up = tree.node(best_backward).parent; up >= 0; up = tree.node(up).parent) {
            path.push_back(tree.node(up).state);
        }
        tree.tell_result(Outcome::solution, best_forward, best_backward, best_cost);
        return {Outcome::solution, std::move(path)};
    }

private:
    int& reached_by(Half& half, int node) {
        return half.reached[static_cast<std::size_t>(problem.index_of(tree.node(node).state))];
    }

    void reach(Half& half, int node) {
        reached_by(half, node) = node;
        tree.tell(Textbook_kind::reached, node);
    }

    bool terminated() const {
        return halves[0].frontier.empty() || halves[1].frontier.empty() ||
               (best_forward >= 0 &&
                best_cost <= top_cost(halves[0], tree) + top_cost(halves[1], tree) + 1);
    }

    // PROCEED: expands the cheapest node of `half`'s frontier, and meets each
    // child it reaches by a cheaper path with `other`'s table.
    void proceed(Half& half, Half& other) {
        const auto at = top(half, tree);
        const int node = *at;
        half.frontier.erase(at);
        tree.tell(Textbook_kind::popped, node);
        tree.tell(Textbook_kind::expanded, node);
        for (const Member& action : problem.actions(tree.node(node).state)) {
            const int child = tree.add_child(node, action);
            const int known = reached_by(half, child);
            if (known >= 0 && tree.node(child).g >= tree.node(known).g) {
                continue;
            }
            reach(half, child);
            half.frontier.push_back(child);
            tree.tell(Textbook_kind::pushed, child);
            const int met = reached_by(other, child);
            if (met >= 0) {
                const bool forwards = tree.node(child).direction == Direction::forward;
                join(forwards ? child : met, forwards ? met : child);
            }
        }
    }

    // JOIN-NODES, kept if it is the best solution so far.
    void join(int forward, int backward) {
        const int cost = tree.node(forward).g + tree.node(backward).g;
        if (cost < best_cost) {
            best_forward = forward;
            best_backward = backward;
            best_cost = cost;
            tree.tell_met(forward, backward);
        }
    }

    const Crossing_problem& problem;
    Search_tree tree;
    // Forward, then backward.
    std::array<Half, 2> halves;
    int best_forward = -1;
    int best_backward = -1;
    int best_cost = INT_MAX;
};

}  // namespace

Textbook_result bidirectional_search(const Crossing_problem& problem,
                                     const Textbook_listener* listener) {
    return Bidirectional(problem, listener).search();
}

/*
 * Turns a search's events into running totals. count is the callback for a textbook search and
 * feeds the same add, change_frontier and finish that another counter can call directly. Counts
 * and maxima carry on over passes, while the current frontier and reached list restart at each
 * started event.
 */
#include "search_costs.h"

#include <algorithm>

void Search_costs::count(void* context, const Textbook_event& event) {
    Search_costs& costs = *static_cast<Search_costs*>(context);
    const Textbook_kind kind = event.get_kind();
    const Search_node& node = event.get_node();
    costs.add(kind, node.g);
    if (kind == Textbook_kind::pushed || kind == Textbook_kind::popped) {
        costs.change_frontier(kind == Textbook_kind::pushed ? 1 : -1);
    } else if (kind == Textbook_kind::reached) {
        costs.add_reached(node);
    } else if (kind == Textbook_kind::result) {
        costs.finish(event.get_outcome(), node.g);
    }
}

void Search_costs::add(Textbook_kind kind, int depth) {
    ++counts[static_cast<std::size_t>(kind)];
    if (kind == Textbook_kind::started) {
        frontier = 0;
        reached.clear();
    } else if (kind == Textbook_kind::generated) {
        // Only here is the depth a node's own: a started event brings its limit instead, and a
        // result may bring -1.
        deepest = std::max(deepest, depth);
    }
}

void Search_costs::change_frontier(int by) {
    frontier += by;
    largest_frontier = std::max(largest_frontier, frontier);
}

void Search_costs::finish(Outcome returned, int crossings) {
    outcome = returned;
    length = returned == Outcome::solution ? crossings : -1;
}

void Search_costs::add_reached(const Search_node& node) {
    const Crossing_state& state = node.state;
    // Packs the state, boat side and direction into one number, distinct while cannibals stay
    // below 1024. Three missionaries, two cannibals, boat left, forward: ((3 * 1024 + 2) * 2 + 1)
    // * 2 = 12298; backward gives 12299.
    const int key = ((state.get_missionaries() * 1024 + state.get_cannibals()) * 2 +
                     (state.is_boat_left() ? 1 : 0)) *
                        2 +
                    (node.direction == Direction::backward ? 1 : 0);
    // A plain list: a puzzle of the page's has at most a few hundred states.
    if (std::find(reached.begin(), reached.end(), key) == reached.end()) {
        reached.push_back(key);
        largest_reached = std::max(largest_reached, static_cast<int>(reached.size()));
    }
}

#include "search_costs.h"

#include <algorithm>

void Search_costs::count(void* context, const Textbook_event& event) {
    Search_costs& costs = *static_cast<Search_costs*>(context);
    switch (event.get_kind()) {
        case Textbook_kind::started:
            costs.start_pass();
            break;
        case Textbook_kind::generated:
            costs.add_generated(event.get_node().g);
            break;
        case Textbook_kind::goal_test:
            costs.add_goal_test();
            break;
        case Textbook_kind::expanded:
            costs.add_expanded();
            break;
        case Textbook_kind::pushed:
            costs.change_frontier(1);
            break;
        case Textbook_kind::popped:
            costs.change_frontier(-1);
            break;
        case Textbook_kind::reached:
            costs.add_reached(event.get_node());
            break;
        case Textbook_kind::cycle:
            costs.add_cycle();
            break;
        case Textbook_kind::cutoff:
            costs.add_cutoff();
            break;
        case Textbook_kind::met:
            break;
        case Textbook_kind::result:
            costs.finish(event.get_outcome(), event.get_node().g);
            break;
    }
}

void Search_costs::start_pass() {
    ++passes;
    frontier = 0;
    reached.clear();
}

void Search_costs::add_generated(int depth) {
    ++generated;
    deepest = std::max(deepest, depth);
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
    const int key = ((state.get_missionaries() * 1024 + state.get_cannibals()) * 2 +
                     (state.is_boat_left() ? 1 : 0)) *
                        2 +
                    (node.direction == Direction::backward ? 1 : 0);
    const auto at = std::lower_bound(reached.begin(), reached.end(), key);
    if (at == reached.end() || *at != key) {
        reached.insert(at, key);
        largest_reached = std::max(largest_reached, static_cast<int>(reached.size()));
    }
}

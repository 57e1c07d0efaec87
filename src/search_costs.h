#ifndef RIVER_CROSSING_SEARCH_COSTS_H
#define RIVER_CROSSING_SEARCH_COSTS_H

#include <array>
#include <vector>

#include "textbook_listener.h"

// What a search spent, counted from what it told: the figures a lesson sets
// beside the textbook's statements of each strategy's time and space. A
// deepening's passes are added up, their largest frontier and reached set
// being the largest of any pass.
class Search_costs {
public:
    // Hears a textbook search; `context` is the Search_costs.
    static void count(void* context, const Textbook_event& event);

    // Nodes made, counted once each: the root and every child, those on
    // their own path included.
    int get_generated() const { return of(Textbook_kind::generated); }
    int get_expanded() const { return of(Textbook_kind::expanded); }
    int get_goal_tests() const { return of(Textbook_kind::goal_test); }
    // Nodes not searched as their state is on their path; the calls of a
    // recursive search are the nodes generated less these.
    int get_cycles() const { return of(Textbook_kind::cycle); }
    int get_cutoffs() const { return of(Textbook_kind::cutoff); }
    // The most entries the frontier held at once, and states the reached
    // set (both halves' for a bidirectional search).
    int get_largest_frontier() const { return largest_frontier; }
    int get_largest_reached() const { return largest_reached; }
    // The most crossings of any node generated.
    int get_deepest() const { return deepest; }
    // The depth-limited searches made: one, or each pass of a deepening;
    // none for a search without a limit.
    int get_passes() const { return of(Textbook_kind::started); }
    // What the last search returned, and the solution's crossings (-1
    // without one).
    Outcome get_outcome() const { return outcome; }
    int get_length() const { return length; }

    // For a counter of another search's events (program_costs.cpp): one
    // event of the kind, of a node `depth` crossings from the start; the
    // frontier's change; the search's return.
    void add(Textbook_kind kind, int depth = 0);
    void change_frontier(int by);
    void finish(Outcome returned, int crossings);

private:
    int of(Textbook_kind kind) const { return counts[static_cast<std::size_t>(kind)]; }
    // Adds the state to the reached set if it is new there.
    void add_reached(const Search_node& node);

    // The events of each kind.
    std::array<int, static_cast<std::size_t>(Textbook_kind::result) + 1> counts{};
    int largest_frontier = 0;
    int largest_reached = 0;
    int deepest = 0;
    Outcome outcome = Outcome::failure;
    int length = -1;
    int frontier = 0;
    // The states reached in this pass, each as one number, both halves apart.
    std::vector<int> reached;
};

#endif

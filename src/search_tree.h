#ifndef RIVER_CROSSING_SEARCH_TREE_H
#define RIVER_CROSSING_SEARCH_TREE_H

#include <vector>

#include "crossing_problem.h"
#include "textbook_listener.h"
#include "textbook_search.h"

// The nodes one textbook search has generated, each with its parent, as the
// book's nodes are: what every strategy shares, with the telling of its
// events, so that each strategy's own file holds only its loop.
class Search_tree {
public:
    // `heard_by` may be nullptr; `estimate`, where the search uses a
    // heuristic, gives each node its h.
    Search_tree(const Crossing_problem& searched, const Textbook_listener* heard_by,
                Heuristic estimate = nullptr);

    // Generates the root, numbered 0, or the child that `load` makes of
    // `parent`, tells it and returns its number.
    int add_root(Direction direction = Direction::forward);
    int add_child(int parent, const Member& load);

    const Search_node& node(int number) const;
    // IS-CYCLE: whether the node's state is that of one of its ancestors.
    bool is_cycle(int number) const;

    // Tells the listener, if there is one, that the search did `what` to the
    // node.
    void tell(Textbook_kind what, int number) const;
    // Tells of the child that `load` will make of `parent`, not yet
    // generated.
    void tell_action(Textbook_kind what, int parent, const Member& load) const;
    // Tells that a depth-limited search begins.
    void tell_started(int limit) const;
    // Tells of a meeting of the two halves of a bidirectional search.
    void tell_met(int forward, int backward) const;

    // The states from the root to the node.
    std::vector<Crossing_state> path_to(int number) const;
    // Tells the search's return and makes its result, with a solution the
    // path to `goal`.
    Textbook_result finish(Outcome outcome, int goal = -1) const;
    // Tells the return of a search whose solution, of `length` crossings,
    // joins `goal` to the backward half's node `joined`.
    void tell_result(Outcome outcome, int goal, int joined, int length) const;

private:
    const Crossing_problem& problem;
    const Textbook_listener* listener;
    Heuristic heuristic;
    std::vector<Search_node> nodes;
};

#endif

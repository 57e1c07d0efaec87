#ifndef RIVER_CROSSING_TEXTBOOK_LISTENER_H
#define RIVER_CROSSING_TEXTBOOK_LISTENER_H

#include "crossing_problem.h"

// What the textbook's searches can tell a listener, in the words of Russell
// and Norvig's Artificial Intelligence: A Modern Approach.
enum class Textbook_kind {
    // A depth-limited search begins; the event's g is its limit.
    started,
    // A node is made: the root, or a child of the node it names as parent.
    generated,
    // The goal test is applied to the node's state.
    goal_test,
    // The node's actions are taken: its children follow.
    expanded,
    // Put on the frontier, and taken off it.
    pushed,
    popped,
    // The node's state is added to the reached set, or its entry there is
    // replaced by this cheaper node.
    reached,
    // The node's state is on the path from the root to its parent, so it is
    // not searched further.
    cycle,
    // The depth limit ends the search here.
    cutoff,
    // The two searches of a bidirectional search meet: the event's node and
    // its joined node make the best solution found so far.
    met,
    // The search returns: a solution, failure or cutoff.
    result
};

enum class Outcome { solution, failure, cutoff };

// Which way a bidirectional search's half goes; every other search goes
// forward, from the start.
enum class Direction { forward, backward };

// A node of a search tree: its state, the number of its parent (-1 for the
// root), its path cost g, which is its depth, as every crossing costs 1, and
// its heuristic estimate h (-1 where the search uses none).
struct Search_node {
    Crossing_state state;
    int parent;
    int g;
    int h;
    Direction direction;
};

// One thing a search did, to one node, which it numbers from 0 in the order
// it generates them; each search (each pass of deepening) numbers afresh.
// Where the node is not yet generated, as the 3rd edition's recursive search
// keeps the actions it has still to try rather than their nodes, the number
// is -1, and the node is the one the action will make.
class Textbook_event {
public:
    // `joined` names, for a meeting and for a bidirectional search's
    // solution, the node of the backward half that it ends with; -1 for
    // every other event.
    Textbook_event(Textbook_kind what, int number, const Search_node& about, int joined = -1)
        : kind(what), node_number(number), node(about), joined_number(joined) {}

    // The search's return: `number` is the goal's node (-1 without one), the
    // node's g the solution's crossings (-1 without one).
    static Textbook_event result(Outcome outcome, int number, int joined,
                                 const Search_node& about) {
        Textbook_event event(Textbook_kind::result, number, about, joined);
        event.outcome = outcome;
        return event;
    }

    Textbook_kind get_kind() const { return kind; }
    int get_number() const { return node_number; }
    const Search_node& get_node() const { return node; }
    int get_joined() const { return joined_number; }
    // For a result alone: what the search returned.
    Outcome get_outcome() const { return outcome; }

private:
    Textbook_kind kind;
    int node_number;
    Search_node node;
    int joined_number;
    Outcome outcome = Outcome::failure;
};

// Whoever follows a textbook search: a plain function and the context it is
// handed with every event, as the program's own search has its
// Search_listener.
class Textbook_listener {
public:
    using Hear = void (*)(void* context, const Textbook_event& event);

    Textbook_listener(Hear heard_by, void* handed) : hear(heard_by), context(handed) {}

    void tell(const Textbook_event& event) const { hear(context, event); }

private:
    Hear hear;
    void* context;
};

#endif

#ifndef RIVER_CROSSING_SEARCH_LISTENER_H
#define RIVER_CROSSING_SEARCH_LISTENER_H

#include "member.h"
#include "verdict.h"

// What the search can tell a listener, in the order it does it.
enum class Event_kind {
    // A call of the search step, at a depth, in a state.
    call,
    // A load tried at a depth, and its verdict.
    load,
    // A call past the limit, which returns at once.
    cut,
    // The goal at the limit, printed as a numbered diagram.
    goal,
    // The goal reached below the limit, which is not printed.
    early_goal,
    // The return from a call: the search backs up to the state before.
    back
};

// One thing the search did. Each kind fills in what it has to say; the rest
// reads as zero. Defined here, as a search may make millions of them for a
// listener.
class Search_event {
public:
    // Both banks as the call finds them.
    static Search_event call(int depth, const Member& left_bank, const Member& right_bank) {
        Search_event event(Event_kind::call, depth);
        event.left_bank = left_bank;
        event.right_bank = right_bank;
        return event;
    }
    static Search_event load(int depth, const Member& load, const Verdict& verdict) {
        Search_event event(Event_kind::load, depth);
        event.carried = load;
        event.verdict = verdict;
        return event;
    }
    static Search_event cut(int depth) { return {Event_kind::cut, depth}; }
    // `diagram` is the number the goal is printed with.
    static Search_event goal(int depth, int diagram) {
        Search_event event(Event_kind::goal, depth);
        event.diagram = diagram;
        return event;
    }
    static Search_event early_goal(int depth) { return {Event_kind::early_goal, depth}; }
    static Search_event back(int depth) { return {Event_kind::back, depth}; }

    Event_kind get_kind() const { return kind; }
    // The crossings made before the call, or before the load was tried.
    int get_depth() const { return depth; }
    const Member& get_left_bank() const { return left_bank; }
    const Member& get_right_bank() const { return right_bank; }
    const Member& get_load() const { return carried; }
    const Verdict& get_verdict() const { return verdict; }
    int get_diagram() const { return diagram; }

private:
    Search_event(Event_kind what, int crossings)
        : kind(what),
          depth(crossings),
          left_bank(0, 0),
          right_bank(0, 0),
          carried(0, 0),
          verdict(Verdict::admitted()) {}

    Event_kind kind;
    int depth;
    Member left_bank;
    Member right_bank;
    Member carried;
    Verdict verdict;
    int diagram = 0;
};

// Whoever wants to follow a search: a plain function and the context it is
// handed with every event, so that attaching one needs no class hierarchy
// and a search without one pays for a single null test per event.
class Search_listener {
public:
    using Hear = void (*)(void* context, const Search_event& event);

    Search_listener(Hear heard_by, void* handed) : hear(heard_by), context(handed) {}

    void tell(const Search_event& event) const { hear(context, event); }

private:
    Hear hear;
    void* context;
};

#endif

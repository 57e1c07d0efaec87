#include "shortest_crossing.h"

#include "crossing.h"

namespace {

// What one search tells of itself, so far as deepening needs it.
struct Pass {
    int calls = 0;
    bool reached = false;
    bool cut = false;
};

void hear(void* context, const Search_event& event) {
    Pass& pass = *static_cast<Pass*>(context);
    switch (event.get_kind()) {
        case Event_kind::call:
            ++pass.calls;
            break;
        case Event_kind::goal:
            pass.reached = true;
            break;
        case Event_kind::cut:
            pass.cut = true;
            break;
        case Event_kind::load:
        case Event_kind::early_goal:
        case Event_kind::back:
            break;
    }
}

// One search at `limit`, heard by a listener of its own.
Pass search_at(Crossing& crossing, int limit) {
    Pass pass;
    const Search_listener listener(hear, &pass);
    crossing.set_listener(&listener);
    crossing.set_limit(limit);
    crossing.solve(0);
    crossing.set_listener(nullptr);
    return pass;
}

}  // namespace

Shortest_crossing find_shortest_crossing(int m, int c, int boat) {
    Crossing crossing(m, c, 0, boat);
    crossing.set_printing(false);
    int calls = 0;
    // Every branch is finite, as none repeats a state and the states are
    // finitely many, so some limit either reaches the goal or cuts nothing.
    for (int limit = 0;; ++limit) {
        const Pass pass = search_at(crossing, limit);
        calls += pass.calls;
        if (pass.reached || !pass.cut) {
            return {pass.reached ? limit : -1, calls};
        }
    }
}

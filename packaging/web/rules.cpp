#include <algorithm>

#include "crossing.h"

// The puzzle's rules for the page's game, as the search applies them: the
// page asks these, compiled from the search's own code, rather than keeping
// rules of its own.
extern "C" {

int river_crossing_is_safe(int missionaries, int cannibals) {
    return is_safe(Member(missionaries, cannibals)) ? 1 : 0;
}

// Whether a boat of `boat` carries this load at all: it is one the search
// tries.
int river_crossing_is_load_of(int boat, int missionaries, int cannibals) {
    const Crossing crossing(0, 0, 0, boat);
    const Member load(missionaries, cannibals);
    const std::vector<Member>& moves = crossing.get_moves();
    return std::any_of(moves.begin(), moves.end(),
                       [&load](const Member& move) { return is_equal(move, load); })
               ? 1
               : 0;
}

// The same for the program's boat, of two.
int river_crossing_is_load(int missionaries, int cannibals) {
    return river_crossing_is_load_of(2, missionaries, cannibals);
}

int river_crossing_can_carry(int bank_missionaries, int bank_cannibals, int missionaries,
                             int cannibals) {
    return can_carry(Member(bank_missionaries, bank_cannibals), Member(missionaries, cannibals))
               ? 1
               : 0;
}
}

#ifndef RIVER_CROSSING_CROSSING_H
#define RIVER_CROSSING_CROSSING_H

#include <vector>

#include "member.h"

// Solves the missionaries-and-cannibals crossing by depth-limited depth-first
// search. One object holds the whole search: each step changes the banks and
// the path in place, recurses, and restores them before it tries the next
// load, so no state is copied per node. Every branch that empties the left
// bank in exactly `limit` crossings is printed as a numbered diagram.
class Crossing {
public:
    // Starts with m missionaries and c cannibals on the left bank.
    Crossing(int m, int c, int crossings);

    // The exact number of crossings a printed solution must have.
    void set_limit(int crossings);

    // One search step; call it with 0 to run a whole search. With a limit of
    // 0 or more the search leaves the banks as they started and the path
    // holding the start record alone; with a negative limit it does nothing.
    void solve(int depth);

    // What the search has left behind, for callers that inspect it.
    const Member& get_left_bank() const;
    const Member& get_right_bank() const;
    const std::vector<Member>& get_path() const;
    // The boat loads the search tries, in order: every load the boat carries.
    const std::vector<Member>& get_moves() const;

private:
    // Tries every available load from the bank the boat lies on.
    void cross_from(Member& from, Member& to, int depth);

    // Whether the state just produced by a move may be searched further: not
    // a repeat of an earlier state on this branch, and no bank where the
    // missionaries are outnumbered.
    bool is_valid() const;

    // Writes the branch in `path` to standard output. Kept private so that
    // only goal states reached by the search, whose records all lie between
    // zero and the totals, are ever drawn.
    void print_solution() const;

    Member left_bank;
    Member right_bank;
    Member start;
    int limit;
    // path[0] is the start; path[k] is the bank the boat lies on after k
    // crossings: the right bank for odd k, the left bank for even k.
    std::vector<Member> path;
    // The boat loads, in the order branches are tried.
    std::vector<Member> moves;
};

// The puzzle's rules as the search applies them, callable on their own so
// that a game of the puzzle plays by the very same ones.

// Whether a bank is safe: its missionaries, if it has any, are not
// outnumbered by its cannibals.
bool is_safe(const Member& bank);

// Whether the people of `load` are all on `bank`, to board there.
bool can_carry(const Member& bank, const Member& load);

#endif

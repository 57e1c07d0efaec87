#ifndef RIVER_CROSSING_CROSSING_H
#define RIVER_CROSSING_CROSSING_H

#include <tuple>
#include <vector>

#include "member.h"
#include "search_listener.h"
#include "verdict.h"

// How the search keeps from going round in circles. The program's search
// looks only along the branch it is on; the others exist to show what that
// choice is worth: no check at all, or one list of visited states that every
// branch of a search shares.
enum class Repeat_check { on_branch, off, shared };

// Solves the missionaries-and-cannibals crossing by depth-limited depth-first
// search. One object holds the whole search: each step changes the banks and
// the path in place, recurses, and restores them before it tries the next
// load, so no state is copied per node. Every branch that empties the left
// bank in exactly `limit` crossings is printed as a numbered diagram.
class Crossing {
public:
    // Starts with m missionaries and c cannibals on the left bank, and a boat
    // that holds `boat` people: two, as the program's puzzle has it, unless
    // another number is given. The boat carries every load of one up to that
    // many people, and no load at all when `boat` is below one.
    Crossing(int m, int c, int crossings, int boat = 2);

    // The exact number of crossings a printed solution must have.
    void set_limit(int crossings);

    // One search step; call it with 0 to run a whole search. With a limit of
    // 0 or more the search leaves the banks as they started and the path
    // holding the start record alone; with a negative limit it does nothing.
    void solve(int depth);

    // Who is told each step of the search as it makes it; nullptr, as a new
    // object has, tells nobody. The listener must outlive the searches.
    void set_listener(const Search_listener* heard_by);

    // Repeat_check::on_branch, as a new object has, is the program's search.
    void set_repeat_check(Repeat_check check);

    // Whether a goal at the limit is printed as a diagram; true, as a new
    // object has, is the program's search. Without printing, the listener is
    // still told of each goal, with the number of the latest diagram printed.
    void set_printing(bool prints);

    // What the search has left behind, for callers that inspect it.
    const Member& get_left_bank() const;
    const Member& get_right_bank() const;
    const std::vector<Member>& get_path() const;
    // The boat loads the search tries, in order: every load the boat carries,
    // the fullest first; of loads of one size, the most one-sided first, and
    // of the two as one-sided, the one with more missionaries. For a boat of
    // two these are (2, 0), (0, 2), (1, 1), (1, 0), (0, 1).
    const std::vector<Member>& get_moves() const;

private:
    // The search step proper, between the call and the return it reports.
    void step(int depth);

    // Tries every available load from the bank the boat lies on.
    void cross_from(Member& from, Member& to, int depth);

    // Whether the state just produced by a move may be searched further: not
    // a repeat of an earlier state on this branch, and no bank where the
    // missionaries are outnumbered.
    bool is_valid() const;

    // The verdict is_valid rests on, checked in its order: the repeat, then
    // the left bank, then the right.
    Verdict judge() const;

    // The latest record as a state: the bank beside the boat and its side.
    std::tuple<int, int, int> latest_state() const;

    // Tells the listener, if there is one, the event `make` makes: with
    // none, nothing of the event is made, not even the verdict.
    template <typename Make>
    void tell(Make make) const {
        if (listener != nullptr) {
            listener->tell(make());
        }
    }

    // Writes the branch in `path` to standard output, unless the search is
    // not printing. Kept private so that only goal states reached by the
    // search, whose records all lie between zero and the totals, are ever
    // drawn.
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
    const Search_listener* listener = nullptr;
    Repeat_check repeat_check = Repeat_check::on_branch;
    bool printing = true;
    // With Repeat_check::shared, every state this search has gone on from; a
    // plain list, as the puzzle has only a few dozen.
    std::vector<std::tuple<int, int, int>> visited;
};

// The puzzle's rules as the search applies them, callable on their own so
// that a game of the puzzle plays by the very same ones.

// Whether a bank is safe: its missionaries, if it has any, are not
// outnumbered by its cannibals.
bool is_safe(const Member& bank);

// Whether the people of `load` are all on `bank`, to board there.
bool can_carry(const Member& bank, const Member& load);

// How many diagrams the run has printed, which is the number of the latest.
int diagrams_printed();

#endif

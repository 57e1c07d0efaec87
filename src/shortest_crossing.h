#ifndef RIVER_CROSSING_SHORTEST_CROSSING_H
#define RIVER_CROSSING_SHORTEST_CROSSING_H

// The fewest crossings that bring everyone of a puzzle across, and what the
// search spent to find them or to show that there are none.
class Shortest_crossing {
public:
    Shortest_crossing(int fewest, int made) : crossings(fewest), calls(made) {}

    // Whether any number of crossings brings everyone across.
    bool is_possible() const { return crossings >= 0; }
    // The fewest crossings that do; -1 when none do.
    int get_crossings() const { return crossings; }
    // The calls of the search step over every limit searched.
    int get_calls() const { return calls; }

private:
    int crossings;
    int calls;
};

// Searches the puzzle of m missionaries, c cannibals and a boat of `boat` by
// the program's search, at each limit from 0 in turn, printing nothing. The
// first limit at which a branch reaches the goal is the fewest crossings, as
// a branch that reached it sooner would have been found at its own length.
// A limit at which none does, and that cuts no branch, has followed every
// branch without a repeat to its end, so that no higher limit can find one.
Shortest_crossing find_shortest_crossing(int m, int c, int boat);

#endif

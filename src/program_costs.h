#ifndef RIVER_CROSSING_PROGRAM_COSTS_H
#define RIVER_CROSSING_PROGRAM_COSTS_H

#include "search_costs.h"

// The program's own search, Crossing's, counted in the textbook's terms, so
// that a lesson can set it beside the textbook's searches of the same
// puzzle. Each call is a node generated, as is each load the repeat check
// turns down (a cycle); a call within the limit tests the goal, and one
// that is not the goal is expanded; its frontier is the loads among the
// textbook's ACTIONS that its open calls have still to try. A pass returns
// a solution when a branch reaches the goal at exactly its limit, cutoff
// when a call went past the limit, and failure otherwise.

// One search at `limit` of the puzzle of m missionaries and c cannibals with
// a boat of `boat`.
Search_costs program_search_costs(int m, int c, int boat, int limit);

// The searches at limits 0, 1, 2 and on, as the program's deepening makes
// them (find_shortest_crossing), to the first that returns anything but
// cutoff.
Search_costs program_deepening_costs(int m, int c, int boat);

#endif

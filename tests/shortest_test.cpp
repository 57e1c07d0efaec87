// The fewest crossings of many puzzles, held to the tests' own breadth-first
// search over the puzzle's states, written from its rules alone.
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "cout_capture.h"
#include "crossing.h"
#include "shortest_crossing.h"

namespace {

// A state: the left bank's missionaries and cannibals, and whether the boat
// lies on the left.
using State = std::tuple<int, int, bool>;

bool safe(int m, int c) { return m == 0 || m >= c; }

// The states one crossing leads to from `state` in the puzzle of m and c
// people and a boat of `boat`: any one to `boat` of the people beside the
// boat cross, and both banks must then be safe.
std::vector<State> next_states(const State& state, int m, int c, int boat) {
    const auto [left_m, left_c, boat_left] = state;
    const int beside_m = boat_left ? left_m : m - left_m;
    const int beside_c = boat_left ? left_c : c - left_c;
    const int sign = boat_left ? -1 : 1;
    std::vector<State> next;
    for (int board_m = 0; board_m <= beside_m; ++board_m) {
        for (int board_c = 0; board_c <= beside_c && board_m + board_c <= boat; ++board_c) {
            const int after_m = left_m + sign * board_m;
            const int after_c = left_c + sign * board_c;
            if (board_m + board_c > 0 && safe(after_m, after_c) && safe(m - after_m, c - after_c)) {
                next.emplace_back(after_m, after_c, !boat_left);
            }
        }
    }
    return next;
}

// The fewest crossings that empty the left bank, or -1 when none do, by
// breadth-first search from the start.
int fewest_by_breadth(int m, int c, int boat) {
    std::map<State, int> crossings{{State{m, c, true}, 0}};
    std::deque<State> waiting{State{m, c, true}};
    while (!waiting.empty()) {
        const State state = waiting.front();
        waiting.pop_front();
        if (std::get<0>(state) == 0 && std::get<1>(state) == 0) {
            return crossings[state];
        }
        for (const State& next : next_states(state, m, c, boat)) {
            if (crossings.emplace(next, crossings[state] + 1).second) {
                waiting.push_back(next);
            }
        }
    }
    return -1;
}

// The calls a search limited to `limit` crossings makes, counted from the
// rules: one for the start, and one for each branch of one crossing more that
// repeats no state of its own, from a state that is neither past the limit
// nor everyone across. `reached` and `cut` say whether a branch ended at the
// goal at the limit and whether one went past it.
struct Counted {
    int calls = 0;
    bool reached = false;
    bool cut = false;
};

void count_calls(std::vector<State>& branch, int m, int c, int boat, int limit, Counted& counted) {
    ++counted.calls;
    const State state = branch.back();
    const int depth = static_cast<int>(branch.size()) - 1;
    if (depth > limit) {
        counted.cut = true;
        return;
    }
    if (std::get<0>(state) == 0 && std::get<1>(state) == 0) {
        counted.reached = counted.reached || depth == limit;
        return;
    }
    for (const State& next : next_states(state, m, c, boat)) {
        if (std::find(branch.begin(), branch.end(), next) == branch.end()) {
            branch.push_back(next);
            count_calls(branch, m, c, boat, limit, counted);
            branch.pop_back();
        }
    }
}

// The calls of every limit from 0 up to the first that reaches the goal or
// cuts no branch.
int calls_deepening(int m, int c, int boat) {
    int calls = 0;
    for (int limit = 0;; ++limit) {
        std::vector<State> branch{State{m, c, true}};
        Counted counted;
        count_calls(branch, m, c, boat, limit, counted);
        calls += counted.calls;
        if (counted.reached || !counted.cut) {
            return calls;
        }
    }
}

struct Puzzle {
    int m;
    int c;
    int boat;
};

// Every puzzle of one to eight of each and a boat of one to six, and some
// with more of one kind than the other, or nobody at all.
std::vector<Puzzle> puzzles() {
    std::vector<Puzzle> listed;
    for (int people = 1; people <= 8; ++people) {
        for (int boat = 1; boat <= 6; ++boat) {
            listed.push_back({people, people, boat});
        }
    }
    for (int m = 0; m <= 5; ++m) {
        for (int c = 0; c <= 5; ++c) {
            for (int boat = 1; boat <= 3; ++boat) {
                if (m != c || m == 0) {
                    listed.push_back({m, c, boat});
                }
            }
        }
    }
    return listed;
}

}  // namespace

TEST(Shortest, FewestCrossingsAreThoseOfABreadthFirstSearch) {
    std::array<int, 2> settled{};
    for (const Puzzle& puzzle : puzzles()) {
        const CoutCapture capture;
        const int printed_before = diagrams_printed();
        const Shortest_crossing shortest = find_shortest_crossing(puzzle.m, puzzle.c, puzzle.boat);
        const int expected = fewest_by_breadth(puzzle.m, puzzle.c, puzzle.boat);
        const std::string what = std::to_string(puzzle.m) + " missionaries, " +
                                 std::to_string(puzzle.c) + " cannibals, a boat of " +
                                 std::to_string(puzzle.boat);
        EXPECT_EQ(shortest.get_crossings(), expected) << what;
        EXPECT_EQ(shortest.is_possible(), expected >= 0) << what;
        EXPECT_EQ(shortest.get_calls(), calls_deepening(puzzle.m, puzzle.c, puzzle.boat)) << what;
        EXPECT_EQ(capture.text(), "") << what;
        EXPECT_EQ(diagrams_printed(), printed_before) << what;
        ++settled[expected >= 0 ? 1 : 0];
    }
    // Guards against a table that holds only one kind of answer.
    EXPECT_GT(settled[0], 0);
    EXPECT_GT(settled[1], 0);
}

// A boat that carries nobody leaves everyone where they are, and a puzzle of
// nobody, or of people who cannot board at all, is settled by one search.
TEST(Shortest, PuzzlesWithoutACrossingSettleAtOnce) {
    struct Case {
        Puzzle puzzle;
        int crossings;
        int calls;
    };
    const std::vector<Case> cases = {{{0, 0, 2}, 0, 1},
                                     {{0, 0, 0}, 0, 1},
                                     {{3, 3, 0}, -1, 1},
                                     {{-1, 2, 2}, -1, 1},
                                     {{2, -1, 2}, -1, 1}};
    for (const Case& test : cases) {
        const Shortest_crossing shortest =
            find_shortest_crossing(test.puzzle.m, test.puzzle.c, test.puzzle.boat);
        EXPECT_EQ(shortest.get_crossings(), test.crossings)
            << test.puzzle.m << ", " << test.puzzle.c << ", boat " << test.puzzle.boat;
        EXPECT_EQ(shortest.get_calls(), test.calls)
            << test.puzzle.m << ", " << test.puzzle.c << ", boat " << test.puzzle.boat;
    }
}

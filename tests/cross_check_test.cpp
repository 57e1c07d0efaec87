#include <array>
#include <set>

#include <gtest/gtest.h>

#include "cout_capture.h"
#include "crossing.h"
#include "diagram_text.h"

namespace {

using Branch = std::vector<Counts>;

// Enumerates the solutions from the rules as a puzzle solver would state
// them, over explicit states rather than a path: a state is the left bank
// plus the side the boat is on, each side keeps the set of left banks already
// seen on the branch, and the loads are every boat of one to `capacity`
// people, two unless another number is given.
class Enumerator {
public:
    Enumerator(Counts start, int crossings, int capacity = 2) : totals(start), limit(crossings) {
        for (int m = 0; m <= capacity; ++m) {
            for (int c = 0; c <= capacity - m; ++c) {
                if (m + c > 0) {
                    boats.emplace_back(m, c);
                }
            }
        }
        branch.push_back(start);
        seen[0].insert(start);
        explore(start, true);
    }

    std::set<Branch> solutions;

private:
    static bool safe(int m, int c) { return m == 0 || m >= c; }

    void explore(Counts left, bool boat_left) {
        const int depth = static_cast<int>(branch.size()) - 1;
        if (left == Counts{0, 0}) {
            if (depth == limit) {
                solutions.insert(branch);
            }
            return;
        }
        if (depth == limit) {
            return;
        }
        const Counts beside =
            boat_left ? left : Counts{totals.first - left.first, totals.second - left.second};
        const int sign = boat_left ? -1 : 1;
        std::set<Counts>& next_seen = seen[boat_left ? 1 : 0];
        for (const Counts& boat : boats) {
            if (boat.first > beside.first || boat.second > beside.second) {
                continue;
            }
            const Counts next{left.first + sign * boat.first, left.second + sign * boat.second};
            const bool both_safe = safe(next.first, next.second) &&
                                   safe(totals.first - next.first, totals.second - next.second);
            if (!both_safe || next_seen.count(next) != 0) {
                continue;
            }
            next_seen.insert(next);
            branch.push_back(next);
            explore(next, !boat_left);
            branch.pop_back();
            next_seen.erase(next);
        }
    }

    Counts totals;
    int limit;
    std::vector<Counts> boats;
    // Left banks seen on the branch: [0] with the boat on the left, [1] on the right.
    std::array<std::set<Counts>, 2> seen;
    Branch branch;
};

}  // namespace

TEST(CrossCheck, SearchPrintsExactlyTheSolutionsTheRulesAllow) {
    int solutions_seen = 0;
    for (int m = 0; m <= 3; ++m) {
        for (int c = 0; c <= 3; ++c) {
            for (int limit = 0; limit <= 15; ++limit) {
                Crossing crossing(m, c, limit);
                const CoutCapture capture;
                crossing.solve(0);

                std::multiset<Branch> printed;
                for (const ParsedDiagram& diagram : parse_diagrams(capture.text(), m, c)) {
                    EXPECT_EQ(diagram.crossings, limit);
                    printed.insert(diagram.left_banks);
                }
                const Enumerator expected({m, c}, limit);
                EXPECT_EQ(printed, std::multiset<Branch>(expected.solutions.begin(),
                                                         expected.solutions.end()))
                    << "start (" << m << ", " << c << "), limit " << limit;
                solutions_seen += static_cast<int>(printed.size());
            }
        }
    }
    // Guards against a cross-check that passes because neither side finds anything.
    EXPECT_GT(solutions_seen, 4);
}

// Other boats, on the puzzles they can be searched through to the end
// quickly: the search prints what the rules allow with each boat's loads.
TEST(CrossCheck, EveryBoatPrintsExactlyTheSolutionsTheRulesAllow) {
    int solutions_seen = 0;
    for (int boat = 1; boat <= 4; ++boat) {
        for (int m = 0; m <= 3; ++m) {
            for (int c = 0; c <= 3; ++c) {
                for (int limit = 0; limit <= 12; ++limit) {
                    Crossing crossing(m, c, limit, boat);
                    const CoutCapture capture;
                    crossing.solve(0);

                    std::multiset<Branch> printed;
                    for (const ParsedDiagram& diagram : parse_diagrams(capture.text(), m, c)) {
                        printed.insert(diagram.left_banks);
                    }
                    const Enumerator expected({m, c}, limit, boat);
                    EXPECT_EQ(printed, std::multiset<Branch>(expected.solutions.begin(),
                                                             expected.solutions.end()))
                        << "start (" << m << ", " << c << "), boat " << boat << ", limit " << limit;
                    solutions_seen += static_cast<int>(printed.size());
                }
            }
        }
    }
    EXPECT_GT(solutions_seen, 4);
}

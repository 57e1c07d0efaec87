#include <algorithm>
#include <cstdlib>
#include <tuple>

#include <gtest/gtest.h>

#include "cout_capture.h"
#include "crossing.h"
#include "diagram_text.h"

namespace {

std::vector<Counts> as_counts(const std::vector<Member>& members) {
    std::vector<Counts> counts(members.size());
    std::transform(members.begin(), members.end(), counts.begin(), [](const Member& member) {
        return Counts(member.get_missionaries(), member.get_cannibals());
    });
    return counts;
}

Counts as_counts(const Member& member) {
    return {member.get_missionaries(), member.get_cannibals()};
}

std::string search(Crossing& crossing, int limit) {
    const CoutCapture capture;
    crossing.set_limit(limit);
    crossing.solve(0);
    return capture.text();
}

// The loads of a boat of `boat`, as the tests list them: every count of
// missionaries and cannibals with one to `boat` people, sorted by the stated
// order: more people first, then the further from an even mix, then more
// missionaries.
std::vector<Counts> listed_loads(int boat) {
    std::vector<Counts> loads;
    for (int m = 0; m <= boat; ++m) {
        for (int c = 0; m + c <= boat; ++c) {
            if (m + c > 0) {
                loads.emplace_back(m, c);
            }
        }
    }
    const auto rank = [](Counts load) {
        return std::make_tuple(-(load.first + load.second), -std::abs(load.first - load.second),
                               -load.first);
    };
    std::sort(loads.begin(), loads.end(),
              [&rank](Counts a, Counts b) { return rank(a) < rank(b); });
    return loads;
}

void count_goal(void* context, const Search_event& event) {
    if (event.get_kind() == Event_kind::goal) {
        ++*static_cast<int*>(context);
    }
}

}  // namespace

TEST(Search, FindsTheFourElevenCrossingSolutionsInLoadOrder) {
    Crossing crossing(3, 3, 20);
    const std::vector<ParsedDiagram> diagrams = parse_diagrams(search(crossing, 11), 3, 3);

    ASSERT_EQ(diagrams.size(), known_solutions().size());
    for (std::size_t i = 0; i < diagrams.size(); ++i) {
        EXPECT_EQ(diagrams[i].crossings, 11);
        EXPECT_EQ(loads_between(diagrams[i].left_banks), known_solutions()[i])
            << "solution " << i + 1;
        if (i > 0) {
            EXPECT_EQ(diagrams[i].number, diagrams[i - 1].number + 1);
        }
    }
}

TEST(Search, OtherLimitsOfTheSweepPrintNothing) {
    Crossing crossing(3, 3, 20);
    for (int limit : {10, 12, 13, 14}) {
        EXPECT_EQ(search(crossing, limit), "") << "limit " << limit;
    }
}

// The path at the moment of the goal is what the printer draws, so it is
// read from the first diagram's rows: even rows hold the left bank, odd rows
// the right bank.
TEST(Search, FirstSolutionPathHoldsTheBankBesideTheBoat) {
    Crossing crossing(3, 3, 11);
    const std::vector<ParsedDiagram> diagrams = parse_diagrams(search(crossing, 11), 3, 3);
    ASSERT_FALSE(diagrams.empty());

    std::vector<Counts> records;
    for (std::size_t k = 0; k < diagrams[0].left_banks.size(); ++k) {
        const Counts left = diagrams[0].left_banks[k];
        records.push_back(k % 2 == 0 ? left : Counts{3 - left.first, 3 - left.second});
    }
    const std::vector<Counts> expected = {{3, 3}, {0, 2}, {3, 2}, {0, 3}, {3, 1}, {2, 2},
                                          {2, 2}, {3, 1}, {0, 3}, {3, 2}, {1, 1}, {3, 3}};
    EXPECT_EQ(records, expected);
    EXPECT_EQ(records_from_loads({3, 3}, known_solutions()[0]), expected);
}

TEST(Search, LeavesBanksAsTheyStartedAndOnlyTheStartOnThePath) {
    struct Case {
        int m;
        int c;
        int limit;
    };
    const std::vector<Case> cases = {{3, 3, 0},  {3, 3, 10}, {3, 3, 11},
                                     {3, 3, 14}, {2, 2, 5},  {0, 0, 3}};
    for (const Case& test : cases) {
        Crossing crossing(test.m, test.c, test.limit);
        search(crossing, test.limit);
        search(crossing, test.limit);
        EXPECT_EQ(as_counts(crossing.get_left_bank()), Counts(test.m, test.c));
        EXPECT_EQ(as_counts(crossing.get_right_bank()), Counts(0, 0));
        EXPECT_EQ(as_counts(crossing.get_path()), std::vector<Counts>(1, Counts(test.m, test.c)))
            << "start (" << test.m << ", " << test.c << "), limit " << test.limit;
    }
}

TEST(Search, NegativeLimitChangesNothing) {
    Crossing fresh(3, 3, -1);
    EXPECT_EQ(search(fresh, -1), "");
    EXPECT_TRUE(fresh.get_path().empty());
    EXPECT_EQ(as_counts(fresh.get_left_bank()), Counts(3, 3));

    Crossing searched(3, 3, 11);
    search(searched, 11);
    EXPECT_EQ(search(searched, -5), "");
    EXPECT_EQ(as_counts(searched.get_path()), std::vector<Counts>(1, Counts(3, 3)));
}

TEST(Search, NegativeCountsLeaveNoLoadAvailable) {
    for (const Counts& start : {Counts{-1, 0}, Counts{-1, 2}, Counts{2, -1}, Counts{-3, -3}}) {
        Crossing crossing(start.first, start.second, 0);
        for (int limit = 0; limit <= 6; ++limit) {
            EXPECT_EQ(search(crossing, limit), "");
        }
        EXPECT_EQ(as_counts(crossing.get_path()), std::vector<Counts>(1, start));
        EXPECT_EQ(as_counts(crossing.get_left_bank()), start);
    }
}

// A search that does not print still reaches its goals, and tells them, but
// draws nothing and leaves the diagrams' numbering where it was; set back,
// it prints again.
TEST(Search, WithoutPrintingTellsTheGoalsItDoesNotDraw) {
    Crossing crossing(3, 3, 11);
    int goals = 0;
    const Search_listener listener(count_goal, &goals);
    crossing.set_listener(&listener);
    crossing.set_printing(false);
    const int printed_before = diagrams_printed();
    EXPECT_EQ(search(crossing, 11), "");
    EXPECT_EQ(goals, 4);
    EXPECT_EQ(diagrams_printed(), printed_before);
    EXPECT_EQ(as_counts(crossing.get_path()), std::vector<Counts>(1, Counts(3, 3)));

    crossing.set_printing(true);
    EXPECT_EQ(search(crossing, 11), expected_sweep(printed_before + 1));
    EXPECT_EQ(goals, 8);
}

TEST(Search, EmptyStartIsItsOwnZeroCrossingSolution) {
    Crossing crossing(0, 0, 0);
    const std::vector<ParsedDiagram> diagrams = parse_diagrams(search(crossing, 0), 0, 0);
    ASSERT_EQ(diagrams.size(), 1U);
    EXPECT_EQ(diagrams[0].crossings, 0);
    EXPECT_EQ(diagrams[0].left_banks, std::vector<Counts>(1, Counts(0, 0)));
    EXPECT_EQ(search(crossing, 1), "");
}

// The rules a game of the puzzle calls on their own: a bank is safe unless it
// has missionaries and more cannibals than missionaries; a load boards only
// where everyone in it stands.
TEST(Rules, SafeBanksAndLoadsThatCanBoard) {
    struct Case {
        Counts bank;
        bool safe;
    };
    const std::vector<Case> banks = {{{0, 0}, true},  {{0, 3}, true},  {{1, 1}, true},
                                     {{3, 2}, true},  {{2, 2}, true},  {{1, 2}, false},
                                     {{2, 3}, false}, {{1, 3}, false}, {{3, 0}, true}};
    for (const Case& test : banks) {
        EXPECT_EQ(is_safe(Member(test.bank.first, test.bank.second)), test.safe)
            << "(" << test.bank.first << ", " << test.bank.second << ")";
    }

    struct Boarding {
        Counts bank;
        Counts load;
        bool boards;
    };
    const std::vector<Boarding> boardings = {{{3, 3}, {2, 0}, true},  {{1, 1}, {1, 1}, true},
                                             {{0, 2}, {0, 2}, true},  {{1, 3}, {2, 0}, false},
                                             {{3, 1}, {0, 2}, false}, {{0, 0}, {0, 1}, false}};
    for (const Boarding& test : boardings) {
        EXPECT_EQ(can_carry(Member(test.bank.first, test.bank.second),
                            Member(test.load.first, test.load.second)),
                  test.boards)
            << "load (" << test.load.first << ", " << test.load.second << ") from ("
            << test.bank.first << ", " << test.bank.second << ")";
    }
}

TEST(Rules, TheBoatCarriesTheFiveLoadsInTheOrderTried) {
    const Crossing crossing(3, 3, 11);
    const std::vector<Counts> expected = {{2, 0}, {0, 2}, {1, 1}, {1, 0}, {0, 1}};
    EXPECT_EQ(as_counts(crossing.get_moves()), expected);
}

// A boat of two, said or left unsaid, is the program's; every boat carries
// the loads the tests list for it, and one below one carries nothing.
TEST(Rules, EachBoatCarriesEveryLoadUpToItsSizeInTheStatedOrder) {
    struct Case {
        int boat;
        std::vector<Counts> loads;
    };
    const std::vector<Case> cases = {
        {-1, {}},
        {0, {}},
        {1, {{1, 0}, {0, 1}}},
        {2, {{2, 0}, {0, 2}, {1, 1}, {1, 0}, {0, 1}}},
        {3, {{3, 0}, {0, 3}, {2, 1}, {1, 2}, {2, 0}, {0, 2}, {1, 1}, {1, 0}, {0, 1}}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(as_counts(Crossing(3, 3, 11, test.boat).get_moves()), test.loads)
            << "boat " << test.boat;
    }
    EXPECT_EQ(as_counts(Crossing(3, 3, 11).get_moves()),
              as_counts(Crossing(3, 3, 11, 2).get_moves()));
    for (int boat = 1; boat <= 6; ++boat) {
        const std::vector<Counts> loads = as_counts(Crossing(4, 5, 11, boat).get_moves());
        EXPECT_EQ(loads, listed_loads(boat)) << "boat " << boat;
        EXPECT_EQ(loads.size(), static_cast<std::size_t>(boat * (boat + 3) / 2)) << "boat " << boat;
    }
}

/*
 * Checks a pair of counts through its getters, its in-place arithmetic and its equality, with
 * plain values and no shared state.
 */
#include <vector>

#include <gtest/gtest.h>

#include "member.h"

TEST(Member, KeepsMissionariesAndCannibalsApart) {
    // The counts differ so that swapped arguments or getters would fail.
    const Member member(2, 1);
    EXPECT_EQ(member.get_missionaries(), 2);
    EXPECT_EQ(member.get_cannibals(), 1);
}

TEST(Member, AddsAndSubtractsEachCountInPlace) {
    Member bank(3, 3);
    bank.subtract(Member(1, 2));
    EXPECT_EQ(bank.get_missionaries(), 2);
    EXPECT_EQ(bank.get_cannibals(), 1);
    bank.add(Member(0, 2));
    EXPECT_EQ(bank.get_missionaries(), 2);
    EXPECT_EQ(bank.get_cannibals(), 3);
    // Taking 3 from 2 must leave -1: subtraction neither stops at zero nor refuses.
    bank.subtract(Member(3, 0));
    EXPECT_EQ(bank.get_missionaries(), -1);
}

TEST(Member, IsEqualOnlyWhenBothCountsMatch) {
    struct Case {
        Member a;
        Member b;
        bool equal;
    };
    // (3, 1) against (1, 3) catches comparing totals only; (-1, 0) against (1, 0) catches ignoring
    // the sign.
    const std::vector<Case> cases = {
        {Member(0, 0), Member(0, 0), true},  {Member(3, 1), Member(3, 1), true},
        {Member(3, 1), Member(1, 3), false}, {Member(2, 2), Member(2, 1), false},
        {Member(2, 2), Member(1, 2), false}, {Member(-1, 0), Member(1, 0), false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(is_equal(test.a, test.b), test.equal)
            << "(" << test.a.get_missionaries() << ", " << test.a.get_cannibals() << ") vs ("
            << test.b.get_missionaries() << ", " << test.b.get_cannibals() << ")";
        // Equality must not depend on argument order.
        EXPECT_EQ(is_equal(test.b, test.a), test.equal);
    }
}

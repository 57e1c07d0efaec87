#include "member.h"

Member::Member(int m, int c) : missionaries(m), cannibals(c) {}

void Member::add(const Member& other) {
    missionaries += other.missionaries;
    cannibals += other.cannibals;
}

void Member::subtract(const Member& other) {
    missionaries -= other.missionaries;
    cannibals -= other.cannibals;
}

bool is_equal(const Member& a, const Member& b) {
    return a.get_missionaries() == b.get_missionaries() && a.get_cannibals() == b.get_cannibals();
}

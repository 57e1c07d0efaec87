/*
 * Compares two head counts only; which bank they describe is the caller's concern.
 */
#include "member.h"

bool is_equal(const Member& a, const Member& b) {
    return a.get_missionaries() == b.get_missionaries() && a.get_cannibals() == b.get_cannibals();
}

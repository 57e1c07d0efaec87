#ifndef RIVER_CROSSING_VERDICT_H
#define RIVER_CROSSING_VERDICT_H

#include "member.h"

// Why a load the search tries is or is not followed further.
enum class Reason {
    // Its people are not all on the bank where the boat lies.
    absent,
    // The state it makes is one this branch has been in before.
    repeat,
    // The state it makes was reached before, on this branch or another (only
    // when every branch of a search shares one list of visited states).
    seen,
    // It leaves the missionaries outnumbered on the left bank.
    unsafe_left,
    // It leaves the missionaries outnumbered on the right bank.
    unsafe_right,
    // None of these: the search goes on from the state it makes.
    admitted
};

// The search's judgement of one load: its reason, and what the reason points
// at, so that an account of the search can say exactly why. Defined here, as
// the search judges every load it tries by one.
class Verdict {
public:
    static Verdict admitted() { return {Reason::admitted, -1, Member(0, 0)}; }
    static Verdict absent() { return {Reason::absent, -1, Member(0, 0)}; }
    // A repeat of the state after crossing `crossing` of this branch.
    static Verdict repeat(int crossing) { return {Reason::repeat, crossing, Member(0, 0)}; }
    static Verdict seen() { return {Reason::seen, -1, Member(0, 0)}; }
    // `bank` is the outnumbered bank's count, `side` which bank it is.
    static Verdict unsafe(Reason side, const Member& bank) { return {side, -1, bank}; }

    Reason get_reason() const { return reason; }
    bool is_admitted() const { return reason == Reason::admitted; }
    // The crossing a repeat repeats; -1 for every other reason.
    int get_crossing() const { return crossing; }
    // The outnumbered bank; (0, 0) for every other reason.
    const Member& get_bank() const { return bank; }

private:
    Verdict(Reason why, int repeated, const Member& outnumbered)
        : reason(why), crossing(repeated), bank(outnumbered) {}

    Reason reason;
    int crossing;
    Member bank;
};

#endif

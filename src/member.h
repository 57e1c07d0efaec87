#ifndef RIVER_CROSSING_MEMBER_H
#define RIVER_CROSSING_MEMBER_H

// A count of missionaries and cannibals. The same small value serves as the
// population of a bank, as a boat load and as a record of the branch being
// searched, so that moving a load is one subtract and one add.
class Member {
public:
    // Leaves both counts unset, as for a plain pair of ints; a caller that
    // wants an empty bank says Member(0, 0).
    // cppcheck-suppress uninitMemberVar
    Member() = default;
    Member(int m, int c) : missionaries(m), cannibals(c) {}

    // Defined here, as the rest is, so that the search's many reads and
    // moves compile to plain loads and stores.
    int get_missionaries() const { return missionaries; }
    int get_cannibals() const { return cannibals; }

    // Componentwise, in place.
    void add(const Member& other) {
        missionaries += other.missionaries;
        cannibals += other.cannibals;
    }
    void subtract(const Member& other) {
        missionaries -= other.missionaries;
        cannibals -= other.cannibals;
    }

private:
    int missionaries;
    int cannibals;
};

// True when both counts match.
bool is_equal(const Member& a, const Member& b);

#endif

#ifndef RIVER_CROSSING_TESTS_TEXTBOOK_RULES_H
#define RIVER_CROSSING_TESTS_TEXTBOOK_RULES_H

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "textbook_listener.h"

// The puzzle as the tests state it, from its rules alone, for their own
// readings of the textbook's searches: who is on the left bank and where the
// boat is; a crossing takes one to `boat` people from the boat's bank, and
// both banks must then be safe (no missionaries outnumbered).
struct Book_state {
    int m;
    int c;
    bool left;
};

bool operator==(const Book_state& a, const Book_state& b);

class Book_rules {
public:
    Book_rules(int m, int c, int capacity);

    Book_state start() const { return {total_m, total_c, true}; }
    static Book_state everyone_across() { return {0, 0, false}; }
    static bool is_goal(const Book_state& state) { return state.m == 0 && state.c == 0; }
    // The loads that may cross from `state`, in the order the program's
    // documentation states: the fullest first; of one size, the most
    // one-sided first; of two as one-sided, more missionaries first.
    std::vector<std::pair<int, int>> actions(const Book_state& state) const;
    static Book_state result(const Book_state& state, std::pair<int, int> load);
    // Every load the boat takes, in that order.
    const std::vector<std::pair<int, int>>& loads_in_order() const { return loads; }
    // Whether `state` is one of the puzzle's: its counts within the totals
    // and both banks safe.
    bool is_state(const Book_state& state) const;
    // Every state with both banks safe, reachable or not.
    std::vector<Book_state> safe_states() const;
    std::string name() const;
    int get_m() const { return total_m; }
    int get_c() const { return total_c; }
    int get_boat() const { return boat; }

private:
    bool safe(int m, int c) const;

    int total_m;
    int total_c;
    int boat;
    std::vector<std::pair<int, int>> loads;
};

// The page's table: one to eight of each, a boat of one to five.
std::vector<Book_rules> family();

// One step as the tests' own searches record it, and as they record the
// library's events, field by field, so that the two lists compare.
struct Step {
    Textbook_kind kind;
    int number;
    int parent;
    Book_state state;
    int g;
    int h;
    bool backward;
    int joined;
    // For a result alone: 0 solution, 1 failure, 2 cutoff; -1 otherwise.
    int outcome;
};

bool operator==(const Step& a, const Step& b);
std::string describe(const Step& step);

// The tests' own search tree: nodes numbered as generated, and the steps
// told of them, kept as a list.
class Book_tree {
public:
    struct Node {
        Book_state state;
        int parent;
        int g;
        int h;
        bool backward;
    };

    int make(const Book_state& state, int parent, int h = -1, bool backward = false);
    const Node& at(int number) const { return nodes[static_cast<std::size_t>(number)]; }
    bool repeats_an_ancestor(int number) const;
    void note(Textbook_kind kind, int number);
    // A step about the child that `state` will be of `parent`, not yet made.
    void note_unmade(Textbook_kind kind, int parent, const Book_state& state);
    void note_start(int limit, const Book_state& start);
    void note_met(int forward, int backward);
    // The return; `goal` -1 without a solution, `joined` -1 but for a
    // bidirectional search. Gives the solution's states.
    std::vector<Book_state> note_result(int outcome, int goal = -1, int joined = -1);

    // What a search holds after a step: its frontier, in the order it will
    // take the nodes off, and the states of its reached set, each for either
    // half of a bidirectional search, the forward one first.
    struct Holding {
        std::array<std::vector<int>, 2> frontier;
        std::array<std::vector<Book_state>, 2> reached;
    };

    std::vector<Step> steps;
    // Where the search says what it holds, and, if it does, what it held
    // after each step.
    std::function<Holding()> holding;
    std::vector<Holding> held;

private:
    void add(const Step& step);

    std::vector<Node> nodes;
};

// One of the library's events as a step.
Step step_of(const Textbook_event& event);

#endif

#include <array>
#include <string>
#include <utility>

#include "program_costs.h"
#include "search_costs.h"
#include "textbook_search.h"

// The textbook's searches, as the page is given them: its depth-limited
// search and iterative deepening, in the 3rd and 4th editions' forms of
// Russell and Norvig's Artificial Intelligence: A Modern Approach, and every
// strategy of the 4th edition's chapter that the page compares; each
// search's events, and what it cost, the depth-limited ones beside what the
// program's own search costs. Searched by the library, as the program's own
// search is; nothing of them lives in the page.
//
// The events, one a line, fields split by single spaces. A node's line is
//   KIND N P M C SIDE G
// node N (numbered from 0 in the order generated, afresh in each pass),
// child of node P (-1 for the root), in the state of M missionaries and C
// cannibals on the left bank with the boat on SIDE (left | right), G
// crossings from the start. KIND is one of:
//   generated   the node is made
//   tested      the goal test is applied to it
//   expanded    its actions are taken; its children follow
//   pushed      it goes on the frontier
//   popped      it comes off the frontier
//   cycle       its state is on its path, so it is not searched further
//   cutoff      the limit ends the search here
// The 3rd edition's recursive search keeps, as its frontier, the actions
// each open call has still to try: their pushed and popped lines have N -1
// and give the node the action will make, generated just after it is
// popped. Besides:
//   started L          a depth-limited search begins, at limit L: each pass
//                      of a deepening begins so
//   result R N G       the search returns R (solution | failure | cutoff);
//                      with a solution, N is the goal's node and G its
//                      crossings, else both are -1
// A search is written to its first 50,000 lines, which are more than a
// class steps through: a deepening of 8 of each with a boat of 4 tells over
// a million events, whose text would not fit in the module's memory. Past
// them only its started and result lines are written, each after, where
// any were left out since the line before,
//   unwritten N        the N events left out
//
// What a search cost is one line (here on two):
//   costs generated G expanded E tested T cycles Y cutoffs X frontier F
//         deepest D passes P result R L
// G nodes generated, E expanded, T goal tests, Y not searched as cycles (a
// recursive search's calls are G - Y), X cut off, F the most entries on the
// frontier at once, D the most crossings of any node generated, P the
// depth-limited searches made, R what the last returned and L the solution's
// crossings (-1 without one). A deepening's figures are its passes', added
// up; its frontier the largest of any pass. The program's own search is
// counted in the same terms: each call a node, each load its repeat check
// turns down a cycle, its frontier the loads among the textbook's actions
// that its open calls still have to try.
namespace {

// Text is built in a string, as trace.cpp does, not a stream, which would
// add to the module's size.
void put(std::string& out, int number) {
    out += ' ';
    out += std::to_string(number);
}

const char* outcome_name(Outcome outcome) {
    switch (outcome) {
        case Outcome::solution:
            return "solution";
        case Outcome::cutoff:
            return "cutoff";
        case Outcome::failure:
            break;
    }
    return "failure";
}

const char* kind_name(Textbook_kind kind) {
    static const std::array<const char*, 11> names = {"started", "generated", "tested",  "expanded",
                                                      "pushed",  "popped",    "reached", "cycle",
                                                      "cutoff",  "met",       "result"};
    const char* const name = names[static_cast<std::size_t>(kind)];
    return name;
}

// The text, how many lines it has and has left out, and whether each node
// is written whole, as the strategies' lines are.
struct Text {
    std::string& out;
    bool whole = false;
    int lines = 0;
    int unwritten = 0;
};

constexpr int most_lines = 50000;

void write_event(void* context, const Textbook_event& event) {
    Text& text = *static_cast<Text*>(context);
    std::string& out = text.out;
    const Search_node& node = event.get_node();
    const bool told_always =
        event.get_kind() == Textbook_kind::started || event.get_kind() == Textbook_kind::result;
    if (text.lines >= most_lines && !told_always) {
        ++text.unwritten;
        return;
    }
    if (text.unwritten > 0) {
        out += "unwritten";
        put(out, text.unwritten);
        out += '\n';
        text.unwritten = 0;
    }
    ++text.lines;
    out += kind_name(event.get_kind());
    if (event.get_kind() == Textbook_kind::started) {
        put(out, node.g);
    } else if (event.get_kind() == Textbook_kind::met) {
        put(out, event.get_number());
        put(out, event.get_joined());
    } else if (event.get_kind() == Textbook_kind::result) {
        out += ' ';
        out += outcome_name(event.get_outcome());
        put(out, event.get_number());
        if (text.whole) {
            put(out, event.get_joined());
        }
        put(out, node.g);
    } else {
        put(out, event.get_number());
        put(out, node.parent);
        put(out, node.state.get_missionaries());
        put(out, node.state.get_cannibals());
        out += node.state.is_boat_left() ? " left" : " right";
        put(out, node.g);
        if (text.whole) {
            put(out, node.h);
            out += node.direction == Direction::forward ? " forward" : " backward";
        }
    }
    out += '\n';
}

// Edition 3 or 4's depth-limited search at `limit`, or with a limit below 0
// its iterative deepening, told to `listener`.
void search(int m, int c, int boat, int edition, int limit, const Textbook_listener& listener) {
    const Crossing_problem problem(m, c, boat);
    if (limit < 0) {
        iterative_deepening_search(problem, edition == 3 ? Edition::third : Edition::fourth,
                                   &listener);
    } else if (edition == 3) {
        depth_limited_search_3rd(problem, limit, &listener);
    } else {
        depth_limited_search_4th(problem, limit, &listener);
    }
}

// The strategies the page compares, in the order their numbers give.
Textbook_result deepening(const Crossing_problem& problem, const Textbook_listener* listener) {
    return iterative_deepening_search(problem, Edition::fourth, listener);
}

using Strategy = Textbook_result (*)(const Crossing_problem&, const Textbook_listener*);

constexpr std::array<std::pair<const char*, Strategy>, 8> strategies = {{
    {"breadth-first", breadth_first_search},
    {"uniform-cost", uniform_cost_search},
    {"depth-first", depth_first_tree_search},
    {"depth-first-graph", depth_first_graph_search},
    {"deepening", deepening},
    {"bidirectional", bidirectional_search},
    {"greedy", greedy_best_first_search},
    {"astar", astar_search},
}};

// The strategy numbered `strategy`, told to `listener`; false, searching
// nothing, for a number that names none.
bool search_by(int m, int c, int boat, int strategy, const Textbook_listener& listener) {
    if (strategy < 0 || strategy >= static_cast<int>(strategies.size())) {
        return false;
    }
    strategies[static_cast<std::size_t>(strategy)].second(Crossing_problem(m, c, boat), &listener);
    return true;
}

// The line of costs; with `reached`, the largest reached set's after the
// frontier's.
void write_costs(std::string& out, const Search_costs& costs, bool reached = false) {
    const std::array<std::pair<const char*, int>, 9> figures = {{
        {"costs generated", costs.get_generated()},
        {" expanded", costs.get_expanded()},
        {" tested", costs.get_goal_tests()},
        {" cycles", costs.get_cycles()},
        {" cutoffs", costs.get_cutoffs()},
        {" frontier", costs.get_largest_frontier()},
        {" reached", costs.get_largest_reached()},
        {" deepest", costs.get_deepest()},
        {" passes", costs.get_passes()},
    }};
    constexpr std::size_t reached_at = 6;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (reached || i != reached_at) {
            out += figures[i].first;
            put(out, figures[i].second);
        }
    }
    out += " result ";
    out += outcome_name(costs.get_outcome());
    put(out, costs.get_length());
    out += '\n';
}

}  // namespace

extern "C" {

// The events of the puzzle of m missionaries, c cannibals and a boat of
// `boat` searched by edition 3 or 4 (any other number is the 4th) of the
// textbook's depth-limited search at `limit`, or, with a limit below 0, by
// its iterative deepening. The text stays valid until the next call.
const char* river_crossing_textbook_events(int m, int c, int boat, int edition, int limit) {
    static std::string out;
    out.clear();
    Text text{out};
    const Textbook_listener listener(write_event, &text);
    search(m, c, boat, edition, limit, listener);
    return out.c_str();
}

// What the same search cost, as one line; edition 0 is the program's own
// search, at `limit` or deepened to the first pass that prints. The text
// stays valid until the next call.
const char* river_crossing_textbook_costs(int m, int c, int boat, int edition, int limit) {
    static std::string text;
    text.clear();
    if (edition == 0) {
        write_costs(text, limit < 0 ? program_deepening_costs(m, c, boat)
                                    : program_search_costs(m, c, boat, limit));
    } else {
        Search_costs costs;
        const Textbook_listener listener(Search_costs::count, &costs);
        search(m, c, boat, edition, limit, listener);
        write_costs(text, costs);
    }
    return text.c_str();
}

// The names of the strategies river_crossing_strategy_events and
// river_crossing_strategy_costs are given by number, from 0, one line.
const char* river_crossing_strategies() {
    static std::string names;
    if (names.empty()) {
        for (const auto& [name, strategy] : strategies) {
            names += names.empty() ? "" : " ";
            names += name;
        }
        names += '\n';
    }
    return names.c_str();
}

// The events of the puzzle of m missionaries, c cannibals and a boat of
// `boat` searched by the strategy numbered `strategy`, each node written
// whole; empty for a number that names none. The text stays valid until the
// next call.
const char* river_crossing_strategy_events(int m, int c, int boat, int strategy) {
    static std::string out;
    out.clear();
    Text text{out, true};
    search_by(m, c, boat, strategy, Textbook_listener(write_event, &text));
    return out.c_str();
}

// What the same search cost, as one line with the largest reached set; empty
// for a number that names no strategy. The text stays valid until the next
// call.
const char* river_crossing_strategy_costs(int m, int c, int boat, int strategy) {
    static std::string text;
    text.clear();
    Search_costs costs;
    if (search_by(m, c, boat, strategy, Textbook_listener(Search_costs::count, &costs))) {
        write_costs(text, costs, true);
    }
    return text.c_str();
}
}

// The textbook's depth-limited searches and iterative deepening, held step
// by step to the tests' own readings of Russell and Norvig's pseudocode
// (Artificial Intelligence: A Modern Approach: the 3rd edition's Figures
// 3.17 and 3.18, the 4th edition's Figure 3.12), written from the book and
// the puzzle's rules, on every puzzle of the page's table; and what those
// searches and the program's own cost, counted by the tests.
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "crossing_heuristic.h"
#include "program_costs.h"
#include "search_costs.h"
#include "textbook_book.h"
#include "textbook_rules.h"
#include "textbook_search.h"

namespace {

using Book_pass = Book_run (*)(const Book_rules& rules, int limit);

// A search as the library makes it, heard step by step.
using Library_search =
    std::function<Textbook_result(const Crossing_problem&, int limit, const Textbook_listener*)>;

// How a strategy is run: a depth-limited search at each limit the tests
// try; a deepening, whose ITERATIVE-DEEPENING-SEARCH, alike in both
// editions, makes passes at the limits 0, 1, 2 and on until one returns
// anything but cutoff; or a search without a limit, once.
enum class Runs { at_each_limit, deepening, once };

// A strategy, as the tests make each pass of it and as the library makes it.
struct Variant {
    const char* name;
    Book_pass pass;
    Runs runs;
    Library_search library;
};

// A library search that takes no limit.
template <Textbook_result (*search)(const Crossing_problem&, const Textbook_listener*)>
Textbook_result unlimited(const Crossing_problem& problem, int /*limit*/,
                          const Textbook_listener* listener) {
    return search(problem, listener);
}

const std::vector<Variant>& variants() {
    static const std::vector<Variant> listed = {
        {"3rd edition's depth-limited search", third_edition, Runs::at_each_limit,
         depth_limited_search_3rd},
        {"4th edition's depth-limited search", fourth_edition, Runs::at_each_limit,
         depth_limited_search_4th},
        {"3rd edition's iterative deepening", third_edition, Runs::deepening,
         [](const Crossing_problem& problem, int, const Textbook_listener* listener) {
             return iterative_deepening_search(problem, Edition::third, listener);
         }},
        {"4th edition's iterative deepening", fourth_edition, Runs::deepening,
         [](const Crossing_problem& problem, int, const Textbook_listener* listener) {
             return iterative_deepening_search(problem, Edition::fourth, listener);
         }},
        {"breadth-first search", breadth_first, Runs::once, unlimited<breadth_first_search>},
        {"uniform-cost search", uniform_cost, Runs::once, unlimited<uniform_cost_search>},
        {"depth-first tree search", depth_first_tree, Runs::once,
         unlimited<depth_first_tree_search>},
        {"depth-first graph search", depth_first_graph, Runs::once,
         unlimited<depth_first_graph_search>},
        {"bidirectional search", bidirectional, Runs::once, unlimited<bidirectional_search>},
        {"greedy best-first search", greedy, Runs::once, unlimited<greedy_best_first_search>},
        {"A* search", astar, Runs::once, unlimited<astar_search>},
    };
    return listed;
}

std::vector<Book_state> as_book(const std::vector<Crossing_state>& states) {
    std::vector<Book_state> converted(states.size());
    std::transform(states.begin(), states.end(), converted.begin(),
                   [](const Crossing_state& state) {
                       return Book_state{state.get_missionaries(), state.get_cannibals(),
                                         state.is_boat_left()};
                   });
    return converted;
}

Crossing_problem problem_of(const Book_rules& rules) {
    return {rules.get_m(), rules.get_c(), rules.get_boat()};
}

// The costs of the tests' own steps: each kind of step, the frontier
// replayed entry by entry, a deepening's passes added up.
struct Tally {
    int generated = 0;
    int expanded = 0;
    int goal_tests = 0;
    int cycles = 0;
    int cutoffs = 0;
    int largest_frontier = 0;
    int largest_reached = 0;
    int deepest = 0;
    int passes = 0;
    int outcome = failure;
    int length = -1;
};

// Adds the steps of one pass to `tally`.
void add_up(const std::vector<Step>& steps, Tally& tally) {
    int frontier = 0;
    // Each half's states reached, apart.
    std::set<std::tuple<int, int, bool, bool>> reached;
    for (const Step& step : steps) {
        switch (step.kind) {
            case Textbook_kind::started:
                ++tally.passes;
                break;
            case Textbook_kind::generated:
                ++tally.generated;
                tally.deepest = std::max(tally.deepest, step.g);
                break;
            case Textbook_kind::expanded:
                ++tally.expanded;
                break;
            case Textbook_kind::goal_test:
                ++tally.goal_tests;
                break;
            case Textbook_kind::cycle:
                ++tally.cycles;
                break;
            case Textbook_kind::cutoff:
                ++tally.cutoffs;
                break;
            case Textbook_kind::pushed:
            case Textbook_kind::popped:
                frontier += step.kind == Textbook_kind::pushed ? 1 : -1;
                tally.largest_frontier = std::max(tally.largest_frontier, frontier);
                break;
            case Textbook_kind::result:
                tally.outcome = step.outcome;
                tally.length = step.outcome == solution ? step.g : -1;
                break;
            case Textbook_kind::reached:
                reached.emplace(step.state.m, step.state.c, step.state.left, step.backward);
                tally.largest_reached =
                    std::max(tally.largest_reached, static_cast<int>(reached.size()));
                break;
            case Textbook_kind::met:
                break;
        }
    }
}

// The tests' own search: each pass the variant makes, to the last, whose
// run it gives, with the tally of every pass.
Book_run book_search(const Variant& variant, const Book_rules& rules, int limit, Tally& tally) {
    const bool deepening = variant.runs == Runs::deepening;
    for (int depth = deepening ? 0 : limit;; ++depth) {
        Book_run run = variant.pass(rules, depth);
        add_up(run.steps, tally);
        if (!deepening || run.outcome != cutoff) {
            return run;
        }
    }
}

// Follows a library search step by step against the tests' own: at each
// start it makes the tests' pass at the limit that pass should have, and
// holds every step that follows to that pass's, so that a deepening is
// compared a pass at a time.
class Followed {
public:
    Followed(const Book_rules& puzzle, const Variant& strategy, int at_limit)
        : expected{{}, {}, cutoff, {}}, rules(puzzle), variant(strategy), limit(at_limit) {
        // A search without a limit tells no start: its one pass begins at once.
        if (variant.runs == Runs::once) {
            expected = variant.pass(rules, limit);
            passes = 1;
        }
    }

    static void hear(void* context, const Textbook_event& event) {
        static_cast<Followed*>(context)->follow(step_of(event));
    }

    // "" when the library took every step of the tests' passes and no other.
    std::string difference() const {
        if (!wrong.empty()) {
            return wrong;
        }
        if (passes == 0 || at != expected.steps.size()) {
            return "the search ended " + std::to_string(expected.steps.size() - at) +
                   " steps early, in pass " + std::to_string(passes);
        }
        return variant.runs == Runs::deepening && expected.outcome == cutoff
                   ? "deepening stopped at a cutoff"
                   : "";
    }

    // The tests' last pass.
    Book_run expected;

private:
    void follow(const Step& step) {
        if (!wrong.empty()) {
            return;
        }
        if (step.kind == Textbook_kind::started && at == expected.steps.size()) {
            const bool deepening = variant.runs == Runs::deepening;
            if (passes > 0 && (!deepening || expected.outcome != cutoff)) {
                wrong = "a pass after the last the book makes";
                return;
            }
            expected = variant.pass(rules, deepening ? passes : limit);
            at = 0;
            ++passes;
        }
        if (at >= expected.steps.size()) {
            wrong = "a step after the search's end: " + describe(step);
        } else if (!(expected.steps[at] == step)) {
            wrong = "pass " + std::to_string(passes) + ", step " + std::to_string(at) +
                    ": expected " + describe(expected.steps[at]) + ", heard " + describe(step);
        }
        ++at;
    }

    const Book_rules& rules;
    const Variant& variant;
    int limit;
    int passes = 0;
    std::size_t at = 0;
    std::string wrong;
};

// Calls `check` with every variant, puzzle and limit the tests cover: each
// puzzle of the family at limits 0 to 15, a deepening once.
void for_each_case(const std::function<void(const Variant&, const Book_rules&, int limit)>& check) {
    for (const Variant& variant : variants()) {
        for (const Book_rules& rules : family()) {
            for (int limit = 0; limit <= (variant.runs == Runs::at_each_limit ? 15 : 0); ++limit) {
                check(variant, rules, limit);
            }
        }
    }
}

}  // namespace

TEST(Textbook, EachSearchTakesTheBooksStepsInTheBooksOrder) {
    std::array<int, 3> outcomes{};
    for_each_case([&](const Variant& variant, const Book_rules& rules, int limit) {
        Followed followed(rules, variant, limit);
        const Textbook_listener listener(Followed::hear, &followed);
        const Textbook_result result = variant.library(problem_of(rules), limit, &listener);
        const std::string what =
            std::string(variant.name) + ", " + rules.name() + ", limit " + std::to_string(limit);
        EXPECT_EQ(followed.difference(), "") << what;
        EXPECT_EQ(static_cast<int>(result.get_outcome()), followed.expected.outcome) << what;
        EXPECT_TRUE(as_book(result.get_solution()) == followed.expected.solution) << what;
        ++outcomes[static_cast<std::size_t>(followed.expected.outcome)];
    });
    // Guards against a table in which some outcome never arises.
    EXPECT_GT(outcomes[solution], 0);
    EXPECT_GT(outcomes[failure], 0);
    EXPECT_GT(outcomes[cutoff], 0);
}

// A search told to nobody takes the same course and returns the same.
TEST(Textbook, EachSearchReturnsTheSameUnheard) {
    for_each_case([&](const Variant& variant, const Book_rules& rules, int limit) {
        Tally tally;
        const Book_run expected = book_search(variant, rules, limit, tally);
        const Textbook_result result = variant.library(problem_of(rules), limit, nullptr);
        EXPECT_EQ(static_cast<int>(result.get_outcome()), expected.outcome)
            << variant.name << ", " << rules.name() << ", limit " << limit;
        EXPECT_TRUE(as_book(result.get_solution()) == expected.solution)
            << variant.name << ", " << rules.name() << ", limit " << limit;
    });
}

namespace {

// The program's own search, counted from its rules as its documentation
// states them: each call a node, the limit tested as a call starts, then
// the goal, which is a solution only at the limit itself; a load whose
// state repeats one of the branch is made and turned down, and the loads
// still to try that can cross are the frontier.
struct Program_tally {
    Tally costs;
    int frontier = 0;
    bool reached = false;
    bool cut = false;
};

void program_call(const Book_rules& rules, std::vector<Book_state>& branch, int limit,
                  Program_tally& tally) {
    Tally& costs = tally.costs;
    const int depth = static_cast<int>(branch.size()) - 1;
    ++costs.generated;
    costs.deepest = std::max(costs.deepest, depth);
    if (depth > limit) {
        ++costs.cutoffs;
        tally.cut = true;
        return;
    }
    ++costs.goal_tests;
    if (Book_rules::is_goal(branch.back())) {
        tally.reached = tally.reached || depth == limit;
        return;
    }
    ++costs.expanded;
    const auto actions = rules.actions(branch.back());
    tally.frontier += static_cast<int>(actions.size());
    costs.largest_frontier = std::max(costs.largest_frontier, tally.frontier);
    for (const auto& action : actions) {
        --tally.frontier;
        const Book_state next = Book_rules::result(branch.back(), action);
        if (std::find(branch.begin(), branch.end(), next) != branch.end()) {
            ++costs.generated;
            ++costs.cycles;
            costs.deepest = std::max(costs.deepest, depth + 1);
            continue;
        }
        branch.push_back(next);
        program_call(rules, branch, limit, tally);
        branch.pop_back();
    }
}

// The program's passes from `first`, to the first that reaches the goal at
// its limit or cuts nothing, or `first` alone.
Tally program_tally(const Book_rules& rules, int first, bool deepening) {
    Tally costs;
    for (int limit = first;; ++limit) {
        Program_tally pass;
        std::vector<Book_state> branch{rules.start()};
        program_call(rules, branch, limit, pass);
        costs.generated += pass.costs.generated;
        costs.expanded += pass.costs.expanded;
        costs.goal_tests += pass.costs.goal_tests;
        costs.cycles += pass.costs.cycles;
        costs.cutoffs += pass.costs.cutoffs;
        costs.largest_frontier = std::max(costs.largest_frontier, pass.costs.largest_frontier);
        costs.deepest = std::max(costs.deepest, pass.costs.deepest);
        ++costs.passes;
        costs.outcome = pass.reached ? solution : (pass.cut ? cutoff : failure);
        costs.length = pass.reached ? limit : -1;
        if (!deepening || costs.outcome != cutoff) {
            return costs;
        }
    }
}

std::string compare(const Tally& expected, const Search_costs& costs) {
    const std::array<std::pair<const char*, std::array<int, 2>>, 11> figures = {{
        {"generated", {expected.generated, costs.get_generated()}},
        {"expanded", {expected.expanded, costs.get_expanded()}},
        {"goal tests", {expected.goal_tests, costs.get_goal_tests()}},
        {"cycles", {expected.cycles, costs.get_cycles()}},
        {"cutoffs", {expected.cutoffs, costs.get_cutoffs()}},
        {"largest frontier", {expected.largest_frontier, costs.get_largest_frontier()}},
        {"largest reached set", {expected.largest_reached, costs.get_largest_reached()}},
        {"deepest", {expected.deepest, costs.get_deepest()}},
        {"passes", {expected.passes, costs.get_passes()}},
        {"outcome", {expected.outcome, static_cast<int>(costs.get_outcome())}},
        {"length", {expected.length, costs.get_length()}},
    }};
    std::string wrong;
    for (const auto& [name, pair] : figures) {
        if (pair[0] != pair[1]) {
            wrong += std::string(name) + " " + std::to_string(pair[1]) + " for " +
                     std::to_string(pair[0]) + "; ";
        }
    }
    return wrong;
}

}  // namespace

TEST(Textbook, CostsAreThoseOfTheStepsTaken) {
    for_each_case([&](const Variant& variant, const Book_rules& rules, int limit) {
        Search_costs costs;
        const Textbook_listener listener(Search_costs::count, &costs);
        variant.library(problem_of(rules), limit, &listener);
        Tally tally;
        book_search(variant, rules, limit, tally);
        EXPECT_EQ(compare(tally, costs), "")
            << variant.name << ", " << rules.name() << ", limit " << limit;
    });
}

// The program's search does not stop at its first goal: at limit 15 a boat
// of five makes it tens of millions of calls, so its passes are held to the
// tests' count to limit 9, and its deepening whole.
TEST(Textbook, TheProgramsSearchIsCountedInTheBooksTerms) {
    for (const Book_rules& rules : family()) {
        for (int limit = 0; limit <= 9; ++limit) {
            EXPECT_EQ(compare(program_tally(rules, limit, false),
                              program_search_costs(rules.get_m(), rules.get_c(), rules.get_boat(),
                                                   limit)),
                      "")
                << rules.name() << ", limit " << limit;
        }
        EXPECT_EQ(compare(program_tally(rules, 0, true),
                          program_deepening_costs(rules.get_m(), rules.get_c(), rules.get_boat())),
                  "")
            << rules.name() << ", deepening";
    }
}

// The figures the lesson states for 3 of each with a boat of 2, each worked
// out by hand or by the tests' own searches above, and counted before by an
// independent search of the page's rules.
TEST(Textbook, TheFiguresOfThreeOfEachWithABoatOfTwo) {
    const Crossing_problem problem(3, 3, 2);
    const auto costs_of = [&problem](const Library_search& search, int limit) {
        Search_costs costs;
        const Textbook_listener listener(Search_costs::count, &costs);
        search(problem, limit, &listener);
        return costs;
    };
    const Search_costs third_at_0 = costs_of(variants()[0].library, 0);
    const Search_costs fourth_at_0 = costs_of(variants()[1].library, 0);
    const Search_costs fourth_at_10 = costs_of(variants()[1].library, 10);
    const Search_costs third_deepening = costs_of(variants()[2].library, 0);
    const Search_costs program_at_0 = program_search_costs(3, 3, 2, 0);
    const Search_costs program_deepening = program_deepening_costs(3, 3, 2);
    struct Figure {
        const char* what;
        int counted;
        int expected;
    };
    const std::vector<Figure> figures = {
        // At limit 0 the 3rd edition's search tests the root, which is not
        // the goal, and returns cutoff without a child.
        {"3rd edition at 0: nodes", third_at_0.get_generated(), 1},
        {"3rd edition at 0: cutoff", static_cast<int>(third_at_0.get_outcome() == Outcome::cutoff),
         1},
        // The 4th edition's expands the root, of depth 0, into the three
        // loads that leave both banks safe, (0, 2), (1, 1) and (0, 1); each
        // child is then popped, tested and cut.
        {"4th edition at 0: nodes", fourth_at_0.get_generated(), 4},
        {"4th edition at 0: goal tests", fourth_at_0.get_goal_tests(), 4},
        // The fewest crossings are 11, so a goal lies one past limit 10.
        {"4th edition at 10: a solution",
         static_cast<int>(fourth_at_10.get_outcome() == Outcome::solution), 1},
        {"4th edition at 10: its crossings", fourth_at_10.get_length(), 11},
        // Each call of RECURSIVE-DLS is a node that is not a cycle.
        {"3rd edition's deepening: calls",
         third_deepening.get_generated() - third_deepening.get_cycles(), 161},
        {"3rd edition's deepening: crossings", third_deepening.get_length(), 11},
        {"3rd edition's deepening: passes", third_deepening.get_passes(), 12},
        // The program's start and the three children it cuts at limit 0.
        {"the program at 0: calls", program_at_0.get_generated() - program_at_0.get_cycles(), 4},
        {"the program's deepening: calls",
         program_deepening.get_generated() - program_deepening.get_cycles(), 208},
        {"the program's deepening: crossings", program_deepening.get_length(), 11},
    };
    for (const Figure& figure : figures) {
        EXPECT_EQ(figure.counted, figure.expected) << figure.what;
    }
}

namespace {

// The fewest crossings from each state of the puzzle to everyone across,
// by the tests' own breadth-first search backwards from the goal states
// over every crossing the rules allow; absent where none leads there.
std::map<std::tuple<int, int, bool>, int> distances_to_goal(const Book_rules& rules) {
    const auto key = [](const Book_state& state) {
        return std::make_tuple(state.m, state.c, state.left);
    };
    std::map<std::tuple<int, int, bool>, std::vector<Book_state>> leading_to;
    for (const Book_state& state : rules.safe_states()) {
        for (const auto& action : rules.actions(state)) {
            leading_to[key(Book_rules::result(state, action))].push_back(state);
        }
    }
    std::map<std::tuple<int, int, bool>, int> distance;
    std::deque<Book_state> waiting;
    for (const Book_state& state : rules.safe_states()) {
        if (Book_rules::is_goal(state)) {
            distance[key(state)] = 0;
            waiting.push_back(state);
        }
    }
    while (!waiting.empty()) {
        const Book_state state = waiting.front();
        waiting.pop_front();
        for (const Book_state& before : leading_to[key(state)]) {
            if (distance.emplace(key(before), distance[key(state)] + 1).second) {
                waiting.push_back(before);
            }
        }
    }
    return distance;
}

// The family, and puzzles of more of one kind than the other, or of nobody.
std::vector<Book_rules> heuristic_puzzles() {
    std::vector<Book_rules> puzzles = family();
    for (int m = 0; m <= 5; ++m) {
        for (int c = 0; c <= 5; ++c) {
            for (int boat = 1; boat <= 4; ++boat) {
                if (m != c || m == 0) {
                    puzzles.emplace_back(m, c, boat);
                }
            }
        }
    }
    return puzzles;
}

int bound_of(const Book_rules& rules, const Book_state& state) {
    return crossings_bound(problem_of(rules), Crossing_state(state.m, state.c, state.left));
}

}  // namespace

// The informed searches' bound is never above the crossings still needed,
// and falls by at most one with each crossing, on every state of every
// puzzle, reachable or not.
TEST(Textbook, TheBoundIsAdmissibleAndConsistent) {
    int tight = 0;
    for (const Book_rules& rules : heuristic_puzzles()) {
        const auto distance = distances_to_goal(rules);
        for (const Book_state& state : rules.safe_states()) {
            const int h = bound_of(rules, state);
            const std::string what = rules.name() + ", (" + std::to_string(state.m) + ", " +
                                     std::to_string(state.c) +
                                     (state.left ? ", left)" : ", right)");
            EXPECT_GE(h, 0) << what;
            EXPECT_EQ(h == 0, Book_rules::is_goal(state)) << what;
            const auto found = distance.find({state.m, state.c, state.left});
            if (found != distance.end()) {
                EXPECT_LE(h, found->second) << what;
                tight += h == found->second && h > 0 ? 1 : 0;
            }
            for (const auto& action : rules.actions(state)) {
                EXPECT_LE(h, 1 + bound_of(rules, Book_rules::result(state, action)))
                    << what << ", load (" << action.first << ", " << action.second << ")";
            }
        }
    }
    // Guards against a bound that holds by being zero.
    EXPECT_GT(tight, 100);
}

// The bound is the one the page states and argues, worked out here by hand
// from it: with n people on the left and gain = max(boat, 2) - 1, 0 with
// everyone across; with the boat on the left 2 max(1, ceil((n - 1) / gain)) - 1;
// with the boat on the right 2 ceil(n / gain).
TEST(Textbook, TheBoundIsTheOneStated) {
    struct Case {
        int m, c, boat;
        Book_state state;
        int bound;
    };
    const std::vector<Case> cases = {
        {3, 3, 2, {3, 3, true}, 9},   // n 6, gain 1: 2 * 5 - 1
        {3, 3, 2, {3, 1, false}, 8},  // n 4: 2 * 4
        {3, 3, 2, {0, 0, false}, 0},  // everyone across
        {3, 3, 1, {1, 1, true}, 1},   // a boat for one counted as one for two: n 2, 2 * 1 - 1
        {4, 4, 3, {4, 4, true}, 7},   // n 8, gain 2: 2 * ceil(7 / 2) - 1
        {4, 4, 3, {2, 2, false}, 4},  // n 4: 2 * ceil(4 / 2)
        {4, 4, 3, {1, 0, true}, 1},   // n 1: one crossing at least
        {4, 4, 4, {0, 1, false}, 2},  // n 1, gain 3: 2 * ceil(1 / 3)
        {8, 8, 5, {8, 8, true}, 7},   // n 16, gain 4: 2 * ceil(15 / 4) - 1
    };
    for (const Case& each : cases) {
        EXPECT_EQ(bound_of(Book_rules(each.m, each.c, each.boat), each.state), each.bound)
            << each.m << " of each, a boat of " << each.boat << ", (" << each.state.m << ", "
            << each.state.c << ", " << (each.state.left ? "left" : "right") << ")";
    }
}

// What each strategy returns on every puzzle of the family: a solution
// exactly where one exists, each of its crossings one the rules allow; and
// for breadth-first, uniform-cost, bidirectional and A* search and either
// deepening, one of the fewest crossings, while depth-first and greedy
// search may return a longer one.
TEST(Textbook, TheOptimalSearchesReturnTheFewestCrossings) {
    int longer = 0;
    for (const Variant& variant : variants()) {
        if (variant.runs == Runs::at_each_limit) {
            continue;
        }
        const std::string name = variant.name;
        const bool optimal = name.find("depth-first") == std::string::npos &&
                             name.find("greedy") == std::string::npos;
        for (const Book_rules& rules : family()) {
            const auto distance = distances_to_goal(rules);
            const auto start = distance.find({rules.get_m(), rules.get_c(), true});
            const int fewest = start == distance.end() ? -1 : start->second;
            const Textbook_result result = variant.library(problem_of(rules), 0, nullptr);
            const std::vector<Book_state> path = as_book(result.get_solution());
            const std::string what = name + ", " + rules.name();
            EXPECT_EQ(result.get_outcome() == Outcome::solution, fewest >= 0) << what;
            if (fewest < 0) {
                continue;
            }
            ASSERT_FALSE(path.empty()) << what;
            EXPECT_TRUE(path.front() == rules.start()) << what;
            EXPECT_TRUE(Book_rules::is_goal(path.back())) << what;
            for (std::size_t i = 1; i < path.size(); ++i) {
                const auto actions = rules.actions(path[i - 1]);
                EXPECT_TRUE(std::any_of(actions.begin(), actions.end(),
                                        [&](const auto& load) {
                                            return Book_rules::result(path[i - 1], load) == path[i];
                                        }))
                    << what << ", crossing " << i;
            }
            if (optimal) {
                EXPECT_EQ(result.get_length(), fewest) << what;
            } else {
                EXPECT_GE(result.get_length(), fewest) << what;
                longer += result.get_length() > fewest ? 1 : 0;
            }
        }
    }
    // Guards against a family on which no search could have gone astray.
    EXPECT_GT(longer, 0);
}

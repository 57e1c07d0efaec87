// The textbook's depth-limited searches and iterative deepening, held step
// by step to the tests' own readings of Russell and Norvig's pseudocode
// (Artificial Intelligence: A Modern Approach: the 3rd edition's Figures
// 3.17 and 3.18, the 4th edition's Figure 3.12), written from the book and
// the puzzle's rules, on every puzzle of the page's table; and what those
// searches and the program's own cost, counted by the tests.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_costs.h"
#include "search_costs.h"
#include "textbook_rules.h"
#include "textbook_search.h"

namespace {

constexpr int solution = 0;
constexpr int failure = 1;
constexpr int cutoff = 2;

// What one pass of the tests' searches leaves: every step, and the
// solution.
struct Book_run {
    std::vector<Step> steps;
    std::vector<Book_state> solution;
    int outcome;
};

// RECURSIVE-DLS, 3rd edition: the goal test on the node; cutoff at limit 0;
// else every action in turn, one child at a time, each new state first
// checked against the path from the root (the book's change for
// depth-first tree search). An open call's actions still to try are its
// frontier: told when it expands, and as each is taken.
class Third_edition_dls {
public:
    Third_edition_dls(const Book_rules& puzzle, Book_tree& record) : rules(puzzle), tree(record) {}

    int recursive_dls(int node, int limit) {
        tree.note(Textbook_kind::goal_test, node);
        if (Book_rules::is_goal(tree.at(node).state)) {
            goal = node;
            return solution;
        }
        if (limit == 0) {
            tree.note(Textbook_kind::cutoff, node);
            return cutoff;
        }
        tree.note(Textbook_kind::expanded, node);
        const auto actions = rules.actions(tree.at(node).state);
        for (const auto& action : actions) {
            tree.note_unmade(Textbook_kind::pushed, node,
                             Book_rules::result(tree.at(node).state, action));
        }
        bool cutoff_occurred = false;
        for (const auto& action : actions) {
            const Book_state next = Book_rules::result(tree.at(node).state, action);
            tree.note_unmade(Textbook_kind::popped, node, next);
            const int child = tree.make(next, node);
            if (tree.repeats_an_ancestor(child)) {
                tree.note(Textbook_kind::cycle, child);
                continue;
            }
            const int result = recursive_dls(child, limit - 1);
            if (result == cutoff) {
                cutoff_occurred = true;
            } else if (result != failure) {
                return result;
            }
        }
        return cutoff_occurred ? cutoff : failure;
    }

    int goal = -1;

private:
    const Book_rules& rules;
    Book_tree& tree;
};

Book_run third_edition(const Book_rules& rules, int limit) {
    Book_tree tree;
    tree.note_start(limit, rules.start());
    Third_edition_dls dls(rules, tree);
    const int outcome = dls.recursive_dls(tree.make(rules.start(), -1), limit);
    std::vector<Book_state> path = tree.note_result(outcome, dls.goal);
    return {std::move(tree.steps), std::move(path), outcome};
}

// DEPTH-LIMITED-SEARCH, 4th edition: a LIFO frontier; the goal test on the
// node popped; deeper than the limit, the result is cutoff; else, unless it
// is a cycle, its children pushed in the order of its actions.
Book_run fourth_edition(const Book_rules& rules, int limit) {
    Book_tree tree;
    tree.note_start(limit, rules.start());
    std::vector<int> frontier{tree.make(rules.start(), -1)};
    tree.note(Textbook_kind::pushed, frontier.back());
    int result = failure;
    int goal = -1;
    while (!frontier.empty() && goal < 0) {
        const int node = frontier.back();
        frontier.pop_back();
        tree.note(Textbook_kind::popped, node);
        tree.note(Textbook_kind::goal_test, node);
        if (Book_rules::is_goal(tree.at(node).state)) {
            goal = node;
            result = solution;
        } else if (tree.at(node).g > limit) {
            tree.note(Textbook_kind::cutoff, node);
            result = cutoff;
        } else if (tree.repeats_an_ancestor(node)) {
            tree.note(Textbook_kind::cycle, node);
        } else {
            tree.note(Textbook_kind::expanded, node);
            for (const auto& action : rules.actions(tree.at(node).state)) {
                frontier.push_back(
                    tree.make(Book_rules::result(tree.at(node).state, action), node));
                tree.note(Textbook_kind::pushed, frontier.back());
            }
        }
    }
    std::vector<Book_state> path = tree.note_result(result, goal);
    return {std::move(tree.steps), std::move(path), result};
}

using Book_pass = Book_run (*)(const Book_rules& rules, int limit);

// A search as the library makes it, heard step by step.
using Library_search =
    std::function<Textbook_result(const Crossing_problem&, int limit, const Textbook_listener*)>;

// A strategy, as the tests make each pass of it and as the library makes
// it. ITERATIVE-DEEPENING-SEARCH, alike in both editions, makes passes at
// the limits 0, 1, 2 and on until one returns anything but cutoff.
struct Variant {
    const char* name;
    Book_pass pass;
    bool deepening;
    Library_search library;
};

const std::vector<Variant>& variants() {
    static const std::vector<Variant> listed = {
        {"3rd edition's depth-limited search", third_edition, false, depth_limited_search_3rd},
        {"4th edition's depth-limited search", fourth_edition, false, depth_limited_search_4th},
        {"3rd edition's iterative deepening", third_edition, true,
         [](const Crossing_problem& problem, int, const Textbook_listener* listener) {
             return iterative_deepening_search(problem, Edition::third, listener);
         }},
        {"4th edition's iterative deepening", fourth_edition, true,
         [](const Crossing_problem& problem, int, const Textbook_listener* listener) {
             return iterative_deepening_search(problem, Edition::fourth, listener);
         }},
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
    int deepest = 0;
    int passes = 0;
    int outcome = failure;
    int length = -1;
};

// Adds the steps of one pass to `tally`.
void add_up(const std::vector<Step>& steps, Tally& tally) {
    int frontier = 0;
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
            case Textbook_kind::met:
                break;
        }
    }
}

// The tests' own search: each pass the variant makes, to the last, whose
// run it gives, with the tally of every pass.
Book_run book_search(const Variant& variant, const Book_rules& rules, int limit, Tally& tally) {
    for (int depth = variant.deepening ? 0 : limit;; ++depth) {
        Book_run run = variant.pass(rules, depth);
        add_up(run.steps, tally);
        if (!variant.deepening || run.outcome != cutoff) {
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
        : expected{{}, {}, cutoff}, rules(puzzle), variant(strategy), limit(at_limit) {}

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
        return variant.deepening && expected.outcome == cutoff ? "deepening stopped at a cutoff"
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
            if (passes > 0 && (!variant.deepening || expected.outcome != cutoff)) {
                wrong = "a pass after the last the book makes";
                return;
            }
            expected = variant.pass(rules, variant.deepening ? passes : limit);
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
            for (int limit = 0; limit <= (variant.deepening ? 0 : 15); ++limit) {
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
    const std::array<std::pair<const char*, std::array<int, 2>>, 10> figures = {{
        {"generated", {expected.generated, costs.get_generated()}},
        {"expanded", {expected.expanded, costs.get_expanded()}},
        {"goal tests", {expected.goal_tests, costs.get_goal_tests()}},
        {"cycles", {expected.cycles, costs.get_cycles()}},
        {"cutoffs", {expected.cutoffs, costs.get_cutoffs()}},
        {"largest frontier", {expected.largest_frontier, costs.get_largest_frontier()}},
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
        EXPECT_EQ(costs.get_largest_reached(), 0) << variant.name << ", " << rules.name();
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

// The chapter's strategies as the tests read the book (textbook_book.*),
// dumped for the page's tests to hold the comparison to, on any puzzle of
// the family. For one strategy and puzzle, every step, as the page's module
// writes the library's events (packaging/web/textbook.cpp), each followed by
// what the tests' search held after it:
//
//   frontier N N ... [| N N ...]
//   reached M C SIDE, M C SIDE ... [| M C SIDE, ...]
//
// the frontier's nodes in the order the search will take them off, and the
// states of its reached set (none for a search that keeps none), a
// bidirectional search's backward half after the bar. For the family, a
// line for each puzzle and strategy, the puzzles in the table's order:
//
//   M BOAT STRATEGY generated G expanded E frontier F reached R length L shortest S
//
// G and E the nodes generated and expanded, F and R the most entries the
// frontier and the states the reached set held at once, the largest of any
// pass of a deepening; L the solution's crossings, -1 without one; S yes
// when L is breadth-first search's, no when longer, none without a solution.
//
// river_crossing_strategy_dump <strategy> <M> <C> <BOAT> | family
// where the strategy is breadth-first, uniform-cost, depth-first,
// depth-first-graph, deepening, bidirectional, greedy or astar, or "all" for
// every one in turn, each after a line "strategy NAME".
#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "textbook_book.h"
#include "textbook_rules.h"

namespace {

using Search = Book_run (*)(const Book_rules& rules, int limit);

// ITERATIVE-DEEPENING-SEARCH, 4th edition: its depth-limited search at the
// limits 0, 1, 2 and on, until one returns anything but cutoff; its passes'
// steps and holdings one after another.
Book_run deepening(const Book_rules& rules, int /*limit*/) {
    Book_run all{{}, {}, cutoff, {}};
    for (int limit = 0; all.outcome == cutoff; ++limit) {
        Book_run pass = fourth_edition(rules, limit);
        all.steps.insert(all.steps.end(), pass.steps.begin(), pass.steps.end());
        all.held.insert(all.held.end(), pass.held.begin(), pass.held.end());
        all.solution = std::move(pass.solution);
        all.outcome = pass.outcome;
    }
    return all;
}

const std::array<std::pair<const char*, Search>, 8> strategies = {{
    {"breadth-first", breadth_first},
    {"uniform-cost", uniform_cost},
    {"depth-first", depth_first_tree},
    {"depth-first-graph", depth_first_graph},
    {"deepening", deepening},
    {"bidirectional", bidirectional},
    {"greedy", greedy},
    {"astar", astar},
}};

const char* kind_name(Textbook_kind kind) {
    static const std::array<const char*, 11> names = {"started", "generated", "tested",  "expanded",
                                                      "pushed",  "popped",    "reached", "cycle",
                                                      "cutoff",  "met",       "result"};
    const char* const name = names[static_cast<std::size_t>(kind)];
    return name;
}

std::string state_words(const Book_state& state) {
    return std::to_string(state.m) + ' ' + std::to_string(state.c) +
           (state.left ? " left" : " right");
}

void write_step(const Step& step) {
    std::cout << kind_name(step.kind);
    if (step.kind == Textbook_kind::started) {
        std::cout << ' ' << step.g;
    } else if (step.kind == Textbook_kind::met) {
        std::cout << ' ' << step.number << ' ' << step.joined;
    } else if (step.kind == Textbook_kind::result) {
        static const std::array<const char*, 3> outcomes = {"solution", "failure", "cutoff"};
        std::cout << ' ' << outcomes[static_cast<std::size_t>(step.outcome)] << ' ' << step.number
                  << ' ' << step.joined << ' ' << step.g;
    } else {
        std::cout << ' ' << step.number << ' ' << step.parent << ' ' << state_words(step.state)
                  << ' ' << step.g << ' ' << step.h << (step.backward ? " backward" : " forward");
    }
    std::cout << '\n';
}

void write_holding(const Book_tree::Holding& held, bool halves) {
    std::cout << "frontier";
    for (std::size_t half = 0; half < (halves ? 2 : 1); ++half) {
        std::cout << (half > 0 ? " |" : "");
        for (const int node : held.frontier[half]) {
            std::cout << ' ' << node;
        }
    }
    std::cout << "\nreached";
    for (std::size_t half = 0; half < (halves ? 2 : 1); ++half) {
        std::cout << (half > 0 ? " |" : "");
        const auto& states = held.reached[half];
        for (std::size_t k = 0; k < states.size(); ++k) {
            std::cout << (k > 0 ? ", " : " ") << state_words(states[k]);
        }
    }
    std::cout << '\n';
}

// The counts of one run, from its steps and from what it held.
struct Counts {
    int generated = 0;
    int expanded = 0;
    std::size_t frontier = 0;
    std::size_t reached = 0;
    int length = -1;
};

Counts count(const Book_run& run) {
    Counts counts;
    counts.generated =
        static_cast<int>(std::count_if(run.steps.begin(), run.steps.end(), [](const Step& step) {
            return step.kind == Textbook_kind::generated;
        }));
    counts.expanded =
        static_cast<int>(std::count_if(run.steps.begin(), run.steps.end(), [](const Step& step) {
            return step.kind == Textbook_kind::expanded;
        }));
    for (const Book_tree::Holding& held : run.held) {
        counts.frontier =
            std::max(counts.frontier, held.frontier[0].size() + held.frontier[1].size());
        counts.reached = std::max(counts.reached, held.reached[0].size() + held.reached[1].size());
    }
    counts.length = run.outcome == solution ? static_cast<int>(run.solution.size()) - 1 : -1;
    return counts;
}

void write_run(const std::pair<const char*, Search>& strategy, const Book_rules& rules) {
    const Book_run run = strategy.second(rules, 0);
    const bool halves = strategy.second == bidirectional;
    for (std::size_t k = 0; k < run.steps.size(); ++k) {
        write_step(run.steps[k]);
        write_holding(run.held[k], halves);
    }
}

void write_family() {
    for (const Book_rules& rules : family()) {
        const int shortest = count(breadth_first(rules, 0)).length;
        for (const auto& [name, search] : strategies) {
            const Counts counts = count(search(rules, 0));
            const char* said = counts.length < 0           ? "none"
                               : counts.length == shortest ? "yes"
                                                           : "no";
            std::cout << rules.get_m() << ' ' << rules.get_boat() << ' ' << name << " generated "
                      << counts.generated << " expanded " << counts.expanded << " frontier "
                      << counts.frontier << " reached " << counts.reached << " length "
                      << counts.length << " shortest " << said << '\n';
        }
    }
}

// The whole number from 0 to `most` asked for, or -1 when it is not one.
int number_asked(const std::string& text, int most) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
        return -1;
    }
    const int number = text[0] - '0';
    return number <= most ? number : -1;
}

}  // namespace

int main(int argc, char** argv) {
    keep_holdings(true);
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 1 && words[0] == "family") {
        write_family();
        return 0;
    }
    const bool all = words.size() == 4 && words[0] == "all";
    const auto* const found =
        words.size() == 4
            ? std::find_if(strategies.begin(), strategies.end(),
                           [&words](const auto& entry) { return words[0] == entry.first; })
            : strategies.end();
    const int m = words.size() == 4 ? number_asked(words[1], 8) : -1;
    const int c = words.size() == 4 ? number_asked(words[2], 8) : -1;
    const int boat = words.size() == 4 ? number_asked(words[3], 5) : -1;
    if ((found == strategies.end() && !all) || m < 0 || c < 0 || boat < 1) {
        std::cerr
            << "usage: river_crossing_strategy_dump <strategy>|all <missionaries from 0 to 8> "
               "<cannibals from 0 to 8> <boat from 1 to 5> | family\n";
        return 2;
    }
    const Book_rules rules(m, c, boat);
    if (!all) {
        write_run(*found, rules);
        return 0;
    }
    for (const auto& strategy : strategies) {
        std::cout << "strategy " << strategy.first << '\n';
        write_run(strategy, rules);
    }
    return 0;
}

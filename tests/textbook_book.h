#ifndef RIVER_CROSSING_TESTS_TEXTBOOK_BOOK_H
#define RIVER_CROSSING_TESTS_TEXTBOOK_BOOK_H

#include <vector>

#include "textbook_rules.h"

constexpr int solution = 0;
constexpr int failure = 1;
constexpr int cutoff = 2;

// What one pass of the tests' searches leaves: every step, and the
// solution; and, when the searches are asked to keep them, what the search
// held after each step.
struct Book_run {
    std::vector<Step> steps;
    std::vector<Book_state> solution;
    int outcome;
    std::vector<Book_tree::Holding> held;
};

// Whether the searches keep what they hold after each step (at first they
// do not, which is quicker); the searches of the 4th edition's chapter say
// it, the 3rd edition's depth-limited search does not.
void keep_holdings(bool keep);

// Each search, as the tests read the book; those without a limit ignore it.

// The 3rd edition's RECURSIVE-DLS (Figure 3.17) and the 4th edition's
// DEPTH-LIMITED-SEARCH (Figure 3.12), each a pass of deepening.
Book_run third_edition(const Book_rules& rules, int limit);
Book_run fourth_edition(const Book_rules& rules, int limit);

// The 4th edition's: breadth-first search (Figure 3.9); best-first search
// (Figure 3.7) as uniform-cost search, greedy best-first search, A* and
// depth-first graph search; tree-like depth-first search; bidirectional
// best-first search on the path cost (Figure 3.14).
Book_run breadth_first(const Book_rules& rules, int limit);
Book_run uniform_cost(const Book_rules& rules, int limit);
Book_run greedy(const Book_rules& rules, int limit);
Book_run astar(const Book_rules& rules, int limit);
Book_run depth_first_graph(const Book_rules& rules, int limit);
Book_run depth_first_tree(const Book_rules& rules, int limit);
Book_run bidirectional(const Book_rules& rules, int limit);

#endif

/*
 * Runs Crossing with printing off and translates its events into the counts of a Search_costs.
 * count_program ties a Program_counter to the search through a listener; each solve then calls
 * back through hear into follow, and search closes the pass with finish. Passes of a deepening
 * share one Search_costs, so their counts add up.
 */
#include "program_costs.h"

#include "crossing.h"
#include "crossing_problem.h"

namespace {

// Follows one search of the program's, pass by pass.
class Program_counter {
public:
    Program_counter(const Crossing_problem& searched, Search_costs& counted)
        : problem(searched), costs(counted) {}

    static void hear(void* context, const Search_event& event) {
        static_cast<Program_counter*>(context)->follow(event);
    }

    Outcome search(Crossing& crossing, int at_limit) {
        // Set before solve, since on_call compares depths with it while the search is still
        // running.
        limit = at_limit;
        crossing.set_limit(limit);
        crossing.solve(0);
        costs.finish(outcome(), limit);
        return outcome();
    }

private:
    void follow(const Search_event& event) {
        const int depth = event.get_depth();
        switch (event.get_kind()) {
            case Event_kind::call:
                on_call(depth, event.get_left_bank());
                break;
            case Event_kind::load:
                on_load(depth, event.get_verdict());
                break;
            case Event_kind::cut:
                costs.add(Textbook_kind::cutoff);
                cut = true;
                break;
            case Event_kind::goal:
                reached = true;
                break;
            case Event_kind::early_goal:
            case Event_kind::back:
                break;
        }
    }

    // What the pass returns, as its events have told.
    Outcome outcome() const {
        // A pass can both reach the goal and cut other branches, so the goal is asked about first.
        // A goal below the limit sets neither flag and so does not make a solution here.
        return reached ? Outcome::solution : (cut ? Outcome::cutoff : Outcome::failure);
    }

    void on_call(int depth, const Member& left) {
        // Depth 0 marks a new pass: the flags of the last one must go, and the started event
        // empties the current frontier.
        if (depth == 0) {
            costs.add(Textbook_kind::started);
            reached = false;
            cut = false;
        }
        costs.add(Textbook_kind::generated, depth);
        // A call past the limit is a node made but neither tested nor expanded. At limit 0 the
        // root gets both, and its children at depth 1 are only counted as generated.
        if (depth > limit) {
            return;
        }
        costs.add(Textbook_kind::goal_test);
        // The boat starts on the left and changes sides with each crossing, so an even depth means
        // left; at depth 3 it is on the right.
        const Crossing_state state(left.get_missionaries(), left.get_cannibals(), depth % 2 == 0);
        if (!Crossing_problem::is_goal(state)) {
            costs.add(Textbook_kind::expanded);
            // The actions join the frontier together here, and on_load takes them off one by one
            // as they are tried.
            costs.change_frontier(static_cast<int>(problem.actions(state).size()));
        }
    }

    void on_load(int depth, const Verdict& verdict) {
        const Reason reason = verdict.get_reason();
        // These loads are not among the actions on_call added, so taking them off would make the
        // frontier too small.
        if (reason == Reason::absent || reason == Reason::unsafe_left ||
            reason == Reason::unsafe_right) {
            return;
        }
        costs.change_frontier(-1);
        if (reason == Reason::repeat) {
            // A repeat gets no call of its own, so its node is counted here; an admitted load is
            // left to on_call, or it would count twice.
            costs.add(Textbook_kind::generated, depth + 1);
            costs.add(Textbook_kind::cycle);
        }
    }

    const Crossing_problem& problem;
    Search_costs& costs;
    int limit = 0;
    bool reached = false;
    bool cut = false;
};

// Counts the searches at `first` and on, to the first that returns anything
// but cutoff, or `first` alone.
Search_costs count_program(int m, int c, int boat, int first, bool deepening) {
    const Crossing_problem problem(m, c, boat);
    Search_costs costs;
    Program_counter counter(problem, costs);
    const Search_listener listener(Program_counter::hear, &counter);
    Crossing crossing(m, c, first, boat);
    crossing.set_printing(false);
    crossing.set_listener(&listener);
    int limit = first;
    // The search stands before the test of deepening, so a single search still runs once.
    while (counter.search(crossing, limit) == Outcome::cutoff && deepening) {
        ++limit;
    }
    return costs;
}

}  // namespace

Search_costs program_search_costs(int m, int c, int boat, int limit) {
    return count_program(m, c, boat, limit, false);
}

Search_costs program_deepening_costs(int m, int c, int boat) {
    return count_program(m, c, boat, 0, true);
}

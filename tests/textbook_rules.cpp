/*
 * States the puzzle's rules and keeps the record of a search over them, so that a search written
 * here and one heard from the library can be compared step by step. The rules fix one order of
 * loads when built, and every list of actions is a filter of it, so the order in which children
 * are made follows from there. A search adds nodes to the tree and notes what it does with them;
 * each note becomes a step, and closing the search turns parent links into a path. Library events
 * are converted to the same step form, where -1 stands for a field that does not apply.
 */
#include "textbook_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

bool operator==(const Book_state& a, const Book_state& b) {
    return a.m == b.m && a.c == b.c && a.left == b.left;
}

Book_rules::Book_rules(int m, int c, int capacity) : total_m(m), total_c(c), boat(capacity) {
    for (int board_m = 0; board_m <= boat; ++board_m) {
        for (int board_c = 0; board_m + board_c <= boat; ++board_c) {
            if (board_m + board_c > 0) {
                loads.emplace_back(board_m, board_c);
            }
        }
    }
    // Sizes are negated so that an ascending sort puts the largest first. For a boat of 2 this
    // gives (2, 0), (0, 2), (1, 1), (1, 0), (0, 1). No two loads share a rank, so the unstable
    // sort still has one outcome.
    const auto rank = [](const std::pair<int, int>& load) {
        return std::make_tuple(-(load.first + load.second), -std::abs(load.first - load.second),
                               -load.first);
    };
    std::sort(loads.begin(), loads.end(),
              [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

// Checks no ranges: the counts must already lie within the totals, or a negative number on one
// bank could pass.
bool Book_rules::safe(int m, int c) const {
    return (m == 0 || m >= c) && (total_m - m == 0 || total_m - m >= total_c - c);
}

std::vector<std::pair<int, int>> Book_rules::actions(const Book_state& state) const {
    const int beside_m = state.left ? state.m : total_m - state.m;
    const int beside_c = state.left ? state.c : total_c - state.c;
    std::vector<std::pair<int, int>> found;
    for (const auto& load : loads) {
        const Book_state next = result(state, load);
        // The load is held to the people beside the boat first, since `next` may have counts out
        // of range until then. From (3, 3, left) with a boat of 2, (2, 0) would leave 1 missionary
        // with 3 cannibals, so (0, 2), (1, 1) and (0, 1) remain.
        if (load.first <= beside_m && load.second <= beside_c && safe(next.m, next.c)) {
            found.push_back(load);
        }
    }
    return found;
}

Book_state Book_rules::result(const Book_state& state, std::pair<int, int> load) {
    const int sign = state.left ? -1 : 1;
    return {state.m + sign * load.first, state.c + sign * load.second, !state.left};
}

bool Book_rules::is_state(const Book_state& state) const {
    return state.m >= 0 && state.c >= 0 && state.m <= total_m && state.c <= total_c &&
           safe(state.m, state.c);
}

std::vector<Book_state> Book_rules::safe_states() const {
    std::vector<Book_state> states;
    for (int m = 0; m <= total_m; ++m) {
        for (int c = 0; c <= total_c; ++c) {
            if (safe(m, c)) {
                states.push_back({m, c, true});
                states.push_back({m, c, false});
            }
        }
    }
    return states;
}

std::string Book_rules::name() const {
    return std::to_string(total_m) + " missionaries, " + std::to_string(total_c) +
           " cannibals, a boat of " + std::to_string(boat);
}

std::vector<Book_rules> family() {
    std::vector<Book_rules> puzzles;
    for (int people = 1; people <= 8; ++people) {
        for (int boat = 1; boat <= 5; ++boat) {
            puzzles.emplace_back(people, people, boat);
        }
    }
    return puzzles;
}

bool operator==(const Step& a, const Step& b) {
    return a.kind == b.kind && a.number == b.number && a.parent == b.parent && a.state == b.state &&
           a.g == b.g && a.h == b.h && a.backward == b.backward && a.joined == b.joined &&
           a.outcome == b.outcome;
}

std::string describe(const Step& step) {
    // Indexed by the kind's numeric value, so the names must stay in the order of Textbook_kind's
    // enumerators.
    static const std::array<const char*, 11> kinds = {
        "started", "generated", "goal_test", "expanded", "pushed", "popped",
        "reached", "cycle",     "cutoff",    "met",      "result"};
    return std::string(kinds[static_cast<std::size_t>(step.kind)]) + " #" +
           std::to_string(step.number) + " of #" + std::to_string(step.parent) + " (" +
           std::to_string(step.state.m) + ", " + std::to_string(step.state.c) +
           (step.state.left ? ", left)" : ", right)") + " g " + std::to_string(step.g) + " h " +
           std::to_string(step.h) + (step.backward ? " backward" : "") + " joined " +
           std::to_string(step.joined) + " outcome " + std::to_string(step.outcome);
}

// A negative parent marks a root, at depth 0. The node is stored before the note, which looks it
// up by its number.
int Book_tree::make(const Book_state& state, int parent, int h, bool backward) {
    nodes.push_back({state, parent, parent < 0 ? 0 : at(parent).g + 1, h, backward});
    const int number = static_cast<int>(nodes.size()) - 1;
    note(Textbook_kind::generated, number);
    return number;
}

bool Book_tree::repeats_an_ancestor(int number) const {
    for (int up = at(number).parent; up >= 0; up = at(up).parent) {
        if (at(up).state == at(number).state) {
            return true;
        }
    }
    return false;
}

// The holding is taken as the step is noted, so it shows the search's frontier and reached set as
// they stand at that moment.
void Book_tree::add(const Step& step) {
    steps.push_back(step);
    if (holding) {
        held.push_back(holding());
    }
}

void Book_tree::note(Textbook_kind kind, int number) {
    const Node& node = at(number);
    add({kind, number, node.parent, node.state, node.g, node.h, node.backward, -1, -1});
}

void Book_tree::note_unmade(Textbook_kind kind, int parent, const Book_state& state) {
    add({kind, -1, parent, state, at(parent).g + 1, -1, at(parent).backward, -1, -1});
}

// The limit travels in the step's `g`, as no node exists yet to give a path cost.
void Book_tree::note_start(int limit, const Book_state& start) {
    add({Textbook_kind::started, -1, -1, start, limit, -1, false, -1, -1});
}

void Book_tree::note_met(int forward, int backward) {
    const Node& node = at(forward);
    add({Textbook_kind::met, forward, node.parent, node.state, node.g, node.h, node.backward,
         backward, -1});
}

std::vector<Book_state> Book_tree::note_result(int outcome, int goal, int joined) {
    std::vector<Book_state> path;
    for (int up = goal; up >= 0; up = at(up).parent) {
        path.insert(path.begin(), at(up).state);
    }
    // Starts at the parent of `joined`, whose own state is the meeting state already added from
    // `goal`. A forward half A, B, C and a backward half C, D, E give A, B, C, D, E.
    for (int up = joined >= 0 ? at(joined).parent : -1; up >= 0; up = at(up).parent) {
        path.push_back(at(up).state);
    }
    // Without a goal the step carries the first node's state, so at least one node must have been
    // made.
    Step step{Textbook_kind::result, goal, -1, nodes.front().state, -1, -1, false, joined, outcome};
    if (goal >= 0) {
        const Node& node = at(goal);
        step = {Textbook_kind::result, goal,   node.parent, node.state, node.g, node.h,
                node.backward,         joined, outcome};
    }
    // Replaces the node's own `g`, which in a bidirectional search covers the forward half alone:
    // five states make 4 crossings, and an empty path gives -1.
    step.g = static_cast<int>(path.size()) - 1;
    add(step);
    return path;
}

Step step_of(const Textbook_event& event) {
    const Search_node& node = event.get_node();
    const Crossing_state& state = node.state;
    return {event.get_kind(),
            event.get_number(),
            node.parent,
            Book_state{state.get_missionaries(), state.get_cannibals(), state.is_boat_left()},
            node.g,
            node.h,
            node.direction == Direction::backward,
            event.get_joined(),
            event.get_kind() == Textbook_kind::result ? static_cast<int>(event.get_outcome()) : -1};
}

#include "crossing.h"

#include <algorithm>

Crossing::Crossing(int m, int c, int crossings, int boat)
    : left_bank(m, c), right_bank(0, 0), start(m, c), limit(crossings) {
    // The order fixes the order in which solutions are found and numbered,
    // so any boat keeps the order of the program's five: the loads of each
    // size from the fullest down, each size from all of one kind to an even
    // mix, and of a load and its mirror image, more missionaries first.
    for (int people = boat; people >= 1; --people) {
        for (int fewer = 0; 2 * fewer <= people; ++fewer) {
            moves.emplace_back(people - fewer, fewer);
            if (2 * fewer != people) {
                moves.emplace_back(fewer, people - fewer);
            }
        }
    }
}

void Crossing::set_limit(int crossings) { limit = crossings; }

void Crossing::set_listener(const Search_listener* heard_by) { listener = heard_by; }

void Crossing::set_repeat_check(Repeat_check check) { repeat_check = check; }

void Crossing::set_printing(bool prints) { printing = prints; }

const Member& Crossing::get_left_bank() const { return left_bank; }

const Member& Crossing::get_right_bank() const { return right_bank; }

const std::vector<Member>& Crossing::get_path() const { return path; }

const std::vector<Member>& Crossing::get_moves() const { return moves; }

void Crossing::solve(int depth) {
    tell([&] { return Search_event::call(depth, left_bank, right_bank); });
    step(depth);
    tell([&] { return Search_event::back(depth); });
}

void Crossing::step(int depth) {
    if (depth > limit) {
        tell([&] { return Search_event::cut(depth); });
        return;
    }
    // The path is set up before the goal test so that an empty start, which
    // is its own goal, is drawn from a path that holds its start record.
    if (depth == 0) {
        path.resize(0);
        path.push_back(start);
        visited.clear();
        if (repeat_check == Repeat_check::shared) {
            visited.push_back(latest_state());
        }
    }
    if (is_equal(left_bank, Member(0, 0))) {
        // A branch that arrives early ends here unprinted; the sweep prints it
        // at its own length.
        if (depth == limit) {
            print_solution();
            tell([&] { return Search_event::goal(depth, diagrams_printed()); });
        } else {
            tell([&] { return Search_event::early_goal(depth); });
        }
        return;
    }
    if (depth % 2 == 0) {
        cross_from(left_bank, right_bank, depth);
    } else {
        cross_from(right_bank, left_bank, depth);
    }
}

void Crossing::cross_from(Member& from, Member& to, int depth) {
    const Member l_bank = left_bank;
    const Member r_bank = right_bank;
    for (const Member& load : moves) {
        if (!can_carry(from, load)) {
            tell([&] { return Search_event::load(depth, load, Verdict::absent()); });
            continue;
        }
        from.subtract(load);
        to.add(load);
        path.push_back(to);
        tell([&] { return Search_event::load(depth, load, judge()); });
        if (is_valid()) {
            if (repeat_check == Repeat_check::shared) {
                visited.push_back(latest_state());
            }
            solve(depth + 1);
        }
        left_bank = l_bank;
        right_bank = r_bank;
        path.pop_back();
    }
}

bool is_safe(const Member& bank) {
    return bank.get_missionaries() == 0 || bank.get_missionaries() >= bank.get_cannibals();
}

bool can_carry(const Member& bank, const Member& load) {
    return bank.get_missionaries() >= load.get_missionaries() &&
           bank.get_cannibals() >= load.get_cannibals();
}

bool Crossing::is_valid() const { return judge().is_admitted(); }

inline Verdict Crossing::judge() const {
    if (repeat_check == Repeat_check::on_branch) {
        // Records two apart describe the same bank with the boat on the same
        // side, so a match means the whole state has been seen on this branch.
        for (int i = static_cast<int>(path.size()) - 3; i >= 0; i -= 2) {
            if (is_equal(path.back(), path[i])) {
                return Verdict::repeat(i);
            }
        }
    } else if (repeat_check == Repeat_check::shared &&
               std::find(visited.begin(), visited.end(), latest_state()) != visited.end()) {
        return Verdict::seen();
    }
    if (!is_safe(left_bank)) {
        return Verdict::unsafe(Reason::unsafe_left, left_bank);
    }
    if (!is_safe(right_bank)) {
        return Verdict::unsafe(Reason::unsafe_right, right_bank);
    }
    return Verdict::admitted();
}

std::tuple<int, int, int> Crossing::latest_state() const {
    const Member& record = path.back();
    return {record.get_missionaries(), record.get_cannibals(), static_cast<int>(path.size() % 2)};
}

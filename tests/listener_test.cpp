// The search's account of itself, replayed by the tests: each state rebuilt
// from its parent and the load, each verdict judged by the tests' own reading
// of the puzzle, each goal held to the diagram the printer drew.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "cout_capture.h"
#include "crossing.h"
#include "diagram_text.h"

namespace {

const std::vector<Counts> loads_in_order = {{2, 0}, {0, 2}, {1, 1}, {1, 0}, {0, 1}};

Counts as_counts(const Member& member) {
    return {member.get_missionaries(), member.get_cannibals()};
}

bool outnumbered(Counts bank) { return bank.first > 0 && bank.first < bank.second; }

// What the tests expect of one load, written from the puzzle's rules: who can
// board, the state the crossing makes, and what keeps the search from it.
struct Expected {
    Reason reason;
    int crossing;
    Counts bank;
};

// Follows a search of the 3 + 3 puzzle event by event as the listener hears
// it, and records every way it strays from the tests' own search.
class Replay {
public:
    Replay(int at_limit, Repeat_check rule) : limit(at_limit), check(rule) {}

    static void hear(void* context, const Search_event& event) {
        static_cast<Replay*>(context)->follow(event);
    }

    std::vector<int> calls_per_depth;
    int judged = 0;
    int cuts = 0;
    int early_goals = 0;
    // Each goal at the limit: the diagram number and the left bank at every
    // state of its branch.
    std::vector<std::pair<int, std::vector<Counts>>> goals;
    std::vector<std::string> faults;
    bool closed = false;

private:
    struct Frame {
        int depth;
        Counts left;
        bool ended = false;
        std::size_t tried = 0;
    };

    void fault(const std::string& what) {
        if (faults.size() < 10) {
            faults.push_back(what + " (event " + std::to_string(events) + ")");
        }
    }

    void follow(const Search_event& event) {
        ++events;
        if (closed) {
            fault("an event after the search returned");
            return;
        }
        switch (event.get_kind()) {
            case Event_kind::call:
                on_call(event);
                break;
            case Event_kind::load:
                on_load(event);
                break;
            case Event_kind::cut:
                on_end(event, event.get_depth() > limit, "a cut within the limit");
                ++cuts;
                break;
            case Event_kind::goal:
                on_end(event, frames.back().left == Counts(0, 0) && event.get_depth() == limit,
                       "a goal that is not everyone across at the limit");
                goals.emplace_back(event.get_diagram(), branch_left());
                break;
            case Event_kind::early_goal:
                on_end(event, frames.back().left == Counts(0, 0) && event.get_depth() < limit,
                       "an early goal that is not everyone across below the limit");
                ++early_goals;
                break;
            case Event_kind::back:
                on_back(event);
                break;
        }
    }

    void on_call(const Search_event& event) {
        const int depth = event.get_depth();
        Counts left{3, 3};
        if (!frames.empty()) {
            if (!admitted || depth != frames.back().depth + 1) {
                fault("a call that no admitted load led to");
            }
            left = next_left;
        } else if (depth != 0) {
            fault("the search does not start at depth 0");
        }
        admitted = false;
        if (as_counts(event.get_left_bank()) != left ||
            as_counts(event.get_right_bank()) != Counts(3 - left.first, 3 - left.second)) {
            fault("a call at depth " + std::to_string(depth) +
                  " in a state its load does not make");
        }
        if (check == Repeat_check::shared && frames.empty()) {
            visited.insert(state_key(left, 0));
        }
        frames.push_back({depth, left});
        const auto at = static_cast<std::size_t>(depth);
        calls_per_depth.resize(std::max(calls_per_depth.size(), at + 1));
        ++calls_per_depth[at];
        if (depth > limit || left == Counts(0, 0)) {
            expect_end = true;
        }
    }

    void on_end(const Search_event& event, bool rightly, const std::string& wrong) {
        if (frames.empty() || !expect_end || event.get_depth() != frames.back().depth || !rightly) {
            fault(wrong);
        }
        expect_end = false;
        if (!frames.empty()) {
            frames.back().ended = true;
        }
    }

    void on_load(const Search_event& event) {
        if (frames.empty() || expect_end || admitted || event.get_depth() != frames.back().depth) {
            fault("a load tried where no call tries loads");
            return;
        }
        Frame& frame = frames.back();
        const Counts load = as_counts(event.get_load());
        if (frame.tried >= loads_in_order.size() || load != loads_in_order[frame.tried]) {
            fault("a load out of the order the boat's loads are tried in");
        }
        ++frame.tried;
        const Expected expected = judge(frame, load);
        const Verdict& verdict = event.get_verdict();
        if (verdict.get_reason() != expected.reason ||
            (expected.reason == Reason::repeat && verdict.get_crossing() != expected.crossing) ||
            ((expected.reason == Reason::unsafe_left || expected.reason == Reason::unsafe_right) &&
             as_counts(verdict.get_bank()) != expected.bank)) {
            fault("a wrong verdict on load (" + std::to_string(load.first) + ", " +
                  std::to_string(load.second) + ") at depth " + std::to_string(frame.depth));
        }
        if (expected.reason != Reason::absent) {
            ++judged;
        }
        if (verdict.is_admitted()) {
            admitted = true;
            next_left = after(frame, load);
            if (check == Repeat_check::shared) {
                visited.insert(state_key(next_left, frame.depth + 1));
            }
        }
    }

    void on_back(const Search_event& event) {
        if (frames.empty() || event.get_depth() != frames.back().depth || expect_end || admitted) {
            fault("a return from a call that is not the latest");
            return;
        }
        const Frame& frame = frames.back();
        if (frame.ended ? frame.tried != 0 : frame.tried != loads_in_order.size()) {
            fault("a return before every load was tried, or from a call that ended at once");
        }
        frames.pop_back();
        closed = frames.empty();
    }

    // The left bank after the load crosses: the boat leaves the left bank
    // after an even number of crossings.
    static Counts after(const Frame& frame, Counts load) {
        const int sign = frame.depth % 2 == 0 ? -1 : 1;
        return {frame.left.first + sign * load.first, frame.left.second + sign * load.second};
    }

    Expected judge(const Frame& frame, Counts load) const {
        const Counts boat_bank =
            frame.depth % 2 == 0 ? frame.left : Counts{3 - frame.left.first, 3 - frame.left.second};
        if (load.first > boat_bank.first || load.second > boat_bank.second) {
            return {Reason::absent, -1, {}};
        }
        const Counts left = after(frame, load);
        const Counts right{3 - left.first, 3 - left.second};
        const int depth = frame.depth + 1;
        if (check == Repeat_check::on_branch) {
            const auto earlier =
                std::find_if(frames.begin(), frames.end(), [&](const Frame& frame_before) {
                    return frame_before.left == left && frame_before.depth % 2 == depth % 2;
                });
            if (earlier != frames.end()) {
                return {Reason::repeat, earlier->depth, {}};
            }
        } else if (check == Repeat_check::shared && visited.count(state_key(left, depth)) != 0) {
            return {Reason::seen, -1, {}};
        }
        if (outnumbered(left)) {
            return {Reason::unsafe_left, -1, left};
        }
        if (outnumbered(right)) {
            return {Reason::unsafe_right, -1, right};
        }
        return {Reason::admitted, -1, {}};
    }

    static std::tuple<int, int, int> state_key(Counts left, int depth) {
        return {left.first, left.second, depth % 2};
    }

    std::vector<Counts> branch_left() const {
        std::vector<Counts> lefts(frames.size());
        std::transform(frames.begin(), frames.end(), lefts.begin(),
                       [](const Frame& frame) { return frame.left; });
        return lefts;
    }

    int limit;
    Repeat_check check;
    std::vector<Frame> frames;
    std::set<std::tuple<int, int, int>> visited;
    bool admitted = false;
    bool expect_end = false;
    Counts next_left{};
    long events = 0;
};

// One search of the sweep replayed, with what it printed.
struct Heard {
    Replay replay;
    std::string printed;
};

// Searches at `limit` with whatever repeat check the object has, replayed by
// the tests' reading of `rule`.
Heard hear(Crossing& crossing, int limit, Repeat_check rule = Repeat_check::on_branch) {
    Heard heard{Replay(limit, rule), ""};
    const Search_listener listener(Replay::hear, &heard.replay);
    crossing.set_listener(&listener);
    crossing.set_limit(limit);
    {
        const CoutCapture capture;
        crossing.solve(0);
        heard.printed = capture.text();
    }
    crossing.set_listener(nullptr);
    return heard;
}

std::string faults_of(const Replay& replay) {
    std::ostringstream out;
    for (const std::string& fault : replay.faults) {
        out << fault << "\n";
    }
    return out.str();
}

}  // namespace

// The calls at each depth and the validity checks every search of the sweep
// makes, whatever its limit, as this search is documented to make them.
TEST(Listener, EverySearchOfTheSweepReplaysByThePuzzlesRules) {
    const std::vector<int> calls = {1, 3, 2, 4, 2, 2, 2, 2, 2, 2, 4, 4};
    Crossing crossing(3, 3, 20);
    for (int limit = 10; limit < 15; ++limit) {
        const Heard heard = hear(crossing, limit);
        const Replay& replay = heard.replay;
        EXPECT_TRUE(replay.faults.empty()) << "limit " << limit << ":\n" << faults_of(replay);
        EXPECT_TRUE(replay.closed)
            << "limit " << limit << ": the search did not return to its start";
        EXPECT_EQ(replay.calls_per_depth, calls) << "limit " << limit;
        EXPECT_EQ(replay.judged, 90) << "limit " << limit;
        EXPECT_EQ(replay.cuts, limit == 10 ? 4 : 0) << "limit " << limit;
        EXPECT_EQ(replay.early_goals, limit > 11 ? 4 : 0) << "limit " << limit;
        EXPECT_EQ(replay.goals.size(), limit == 11 ? 4U : 0U) << "limit " << limit;
    }
}

// Below 11 the limit cuts ordinary branches: a search at any limit from 0
// makes the calls of the whole tree down to one past its limit, where each
// is cut, and every search from 11 on is the whole tree.
TEST(Listener, EveryLimitFromZeroReplaysByThePuzzlesRules) {
    const std::vector<int> whole = {1, 3, 2, 4, 2, 2, 2, 2, 2, 2, 4, 4};
    Crossing crossing(3, 3, 20);
    for (int limit = 0; limit <= 15; ++limit) {
        const Heard heard = hear(crossing, limit);
        const Replay& replay = heard.replay;
        const auto deepest = static_cast<std::size_t>(std::min(limit + 1, 11));
        const std::vector<int> calls(whole.begin(), whole.begin() + static_cast<long>(deepest) + 1);
        EXPECT_TRUE(replay.faults.empty()) << "limit " << limit << ":\n" << faults_of(replay);
        EXPECT_TRUE(replay.closed)
            << "limit " << limit << ": the search did not return to its start";
        EXPECT_EQ(replay.calls_per_depth, calls) << "limit " << limit;
        EXPECT_EQ(replay.cuts, limit < 11 ? whole[deepest] : 0) << "limit " << limit;
        EXPECT_EQ(replay.early_goals, limit > 11 ? 4 : 0) << "limit " << limit;
        EXPECT_EQ(replay.goals.size(), limit == 11 ? 4U : 0U) << "limit " << limit;
    }
}

// The goals the listener hears at the limit are the diagrams printed, read
// back from the text, in the order printed and under the same numbers.
TEST(Listener, GoalsAtTheLimitAreThePrintedDiagrams) {
    Crossing crossing(3, 3, 20);
    hear(crossing, 10);
    const Heard heard = hear(crossing, 11);
    const std::vector<ParsedDiagram> diagrams = parse_diagrams(heard.printed, 3, 3);
    ASSERT_EQ(heard.replay.goals.size(), diagrams.size());
    ASSERT_EQ(diagrams.size(), known_solutions().size());
    for (std::size_t i = 0; i < diagrams.size(); ++i) {
        EXPECT_EQ(heard.replay.goals[i].first, diagrams[i].number) << "goal " << i + 1;
        EXPECT_EQ(heard.replay.goals[i].second, diagrams[i].left_banks) << "goal " << i + 1;
        EXPECT_EQ(loads_between(heard.replay.goals[i].second), known_solutions()[i])
            << "goal " << i + 1;
    }
}

// Listening changes nothing the search prints, nor where it leaves the object.
TEST(Listener, OutputIsTheSameWithAndWithoutOne) {
    Crossing quiet(3, 3, 20);
    Crossing heard(3, 3, 20);
    std::string without;
    std::string with;
    for (int limit = 10; limit < 15; ++limit) {
        quiet.set_limit(limit);
        {
            const CoutCapture capture;
            quiet.solve(0);
            without += capture.text();
        }
        with += hear(heard, limit).printed;
    }
    EXPECT_EQ(with.size(), without.size());
    EXPECT_EQ(split_lines(with).size(), 252U);
    // Both objects number their diagrams on from the run's earlier ones.
    const std::vector<ParsedDiagram> first = parse_diagrams(without, 3, 3);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(without, expected_sweep(first.front().number));
    EXPECT_EQ(with, expected_sweep(first.front().number + 4));
    EXPECT_EQ(as_counts(heard.get_left_bank()), Counts(3, 3));
    EXPECT_EQ(heard.get_path().size(), 1U);
}

// The other repeat checks, replayed by the tests' own reading of each: with
// none the search only stops at the limit or an unsafe bank; with one list for
// every branch a state once gone on from is never entered again.
TEST(Listener, OtherRepeatChecksReplayByTheirOwnRules) {
    struct Case {
        Repeat_check check;
        int limit;
        std::size_t printed;
    };
    const std::vector<Case> cases = {{Repeat_check::off, 10, 0},    {Repeat_check::off, 11, 4},
                                     {Repeat_check::off, 13, 56},   {Repeat_check::shared, 10, 0},
                                     {Repeat_check::shared, 11, 1}, {Repeat_check::shared, 14, 0}};
    for (const Case& test : cases) {
        Crossing crossing(3, 3, 20);
        crossing.set_repeat_check(test.check);
        const Heard heard = hear(crossing, test.limit, test.check);
        EXPECT_TRUE(heard.replay.faults.empty())
            << "check " << static_cast<int>(test.check) << ", limit " << test.limit << ":\n"
            << faults_of(heard.replay);
        EXPECT_EQ(heard.replay.goals.size(), test.printed) << "limit " << test.limit;
        EXPECT_EQ(parse_diagrams(heard.printed, 3, 3).size(), test.printed)
            << "limit " << test.limit;
    }
}

// The switch left alone, or set back after the others, is the program's
// search, event for event.
TEST(Listener, TheRepeatCheckByDefaultIsTheProgramsSearch) {
    Crossing fresh(3, 3, 20);
    Crossing switched(3, 3, 20);
    switched.set_repeat_check(Repeat_check::shared);
    hear(switched, 11, Repeat_check::shared);
    switched.set_repeat_check(Repeat_check::off);
    hear(switched, 11, Repeat_check::off);
    switched.set_repeat_check(Repeat_check::on_branch);
    for (Crossing* crossing : {&fresh, &switched}) {
        for (int limit : {10, 11, 14}) {
            const Heard heard = hear(*crossing, limit);
            EXPECT_TRUE(heard.replay.faults.empty()) << "limit " << limit << ":\n"
                                                     << faults_of(heard.replay);
            EXPECT_EQ(heard.replay.judged, 90) << "limit " << limit;
            EXPECT_EQ(parse_diagrams(heard.printed, 3, 3).size(), limit == 11 ? 4U : 0U);
        }
    }
}

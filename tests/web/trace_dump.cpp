// The search tree the page must draw for one limit of the sweep, written by
// the tests from the search's events as they come, one line per tree item in
// the order the search makes them:
//
//   LEVEL POSINSET SETSIZE start LM LC RM RC [OUTCOME]
//   LEVEL POSINSET SETSIZE state M C LM LC RM RC [OUTCOME]   an admitted load
//   LEVEL POSINSET SETSIZE refused M C REASON                 a refused load
//
// where REASON is absent, repeat I, seen, unsafe left M C or unsafe right
// M C, and OUTCOME is cut, goal N or early. The searches at every limit from
// 0 up to the one asked for are run first, with the same repeat check, as
// the page is given them, so that the diagrams are numbered alike. The check
// is the program's, on the branch, unless it is asked for: shared (one list
// of visited states for every branch) or off (none). The puzzle is the
// program's, three of each and a boat for two, unless another is asked for:
// M missionaries and C cannibals from 0 to 8, and a boat for 1 to 6.
//
// river_crossing_trace_dump <limit from 0 to 15> [branch|shared|off [M C BOAT]]
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "crossing.h"

namespace {

struct Item {
    int level;
    std::string text;
    std::string outcome;
    int position = 0;
    int siblings = 0;
};

struct Dump {
    std::vector<Item> items;
    // For each open call, its item and the items of the loads it has tried.
    std::vector<std::size_t> open;
    std::vector<std::vector<std::size_t>> children;
    std::string pending;
};

std::string counts(const Member& a, const Member& b) {
    std::ostringstream out;
    out << a.get_missionaries() << ' ' << a.get_cannibals() << ' ' << b.get_missionaries() << ' '
        << b.get_cannibals();
    return out.str();
}

void close_call(Dump& dump) {
    const std::vector<std::size_t>& tried = dump.children.back();
    for (std::size_t k = 0; k < tried.size(); ++k) {
        dump.items[tried[k]].position = static_cast<int>(k) + 1;
        dump.items[tried[k]].siblings = static_cast<int>(tried.size());
    }
    dump.open.pop_back();
    dump.children.pop_back();
}

void hear(void* context, const Search_event& event) {
    Dump& dump = *static_cast<Dump*>(context);
    const int level = event.get_depth() + 1;
    switch (event.get_kind()) {
        case Event_kind::call:
            if (dump.open.empty()) {
                dump.items.push_back(
                    {level, "start " + counts(event.get_left_bank(), event.get_right_bank()), "", 1,
                     1});
            } else {
                dump.items.push_back(
                    {level,
                     dump.pending + ' ' + counts(event.get_left_bank(), event.get_right_bank()),
                     ""});
                dump.children.back().push_back(dump.items.size() - 1);
            }
            dump.open.push_back(dump.items.size() - 1);
            dump.children.emplace_back();
            break;
        case Event_kind::load: {
            const Member& load = event.get_load();
            const Verdict& verdict = event.get_verdict();
            std::ostringstream what;
            what << load.get_missionaries() << ' ' << load.get_cannibals();
            if (verdict.is_admitted()) {
                dump.pending = "state " + what.str();
                break;
            }
            what << ' ';
            switch (verdict.get_reason()) {
                case Reason::absent:
                    what << "absent";
                    break;
                case Reason::repeat:
                    what << "repeat " << verdict.get_crossing();
                    break;
                case Reason::seen:
                    what << "seen";
                    break;
                case Reason::unsafe_left:
                case Reason::unsafe_right:
                    what << (verdict.get_reason() == Reason::unsafe_left ? "unsafe left "
                                                                         : "unsafe right ")
                         << verdict.get_bank().get_missionaries() << ' '
                         << verdict.get_bank().get_cannibals();
                    break;
                default:
                    what << "unexpected";
                    break;
            }
            dump.items.push_back({level + 1, "refused " + what.str(), ""});
            dump.children.back().push_back(dump.items.size() - 1);
            break;
        }
        case Event_kind::cut:
            dump.items[dump.open.back()].outcome = " cut";
            break;
        case Event_kind::goal:
            dump.items[dump.open.back()].outcome = " goal " + std::to_string(event.get_diagram());
            break;
        case Event_kind::early_goal:
            dump.items[dump.open.back()].outcome = " early";
            break;
        case Event_kind::back:
            close_call(dump);
            break;
    }
}

// The whole number from 0 to `most` asked for, or -1 when it is not one.
int number_asked(const std::string& text, int most) {
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    const int number = std::stoi(text);
    return number <= most ? number : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string asked = argc >= 3 ? argv[2] : "branch";
    const int wanted = argc == 2 || argc == 3 || argc == 6 ? number_asked(argv[1], 15) : -1;
    const bool known = asked == "branch" || asked == "shared" || asked == "off";
    const int m = argc == 6 ? number_asked(argv[3], 8) : 3;
    const int c = argc == 6 ? number_asked(argv[4], 8) : 3;
    const int boat = argc == 6 ? number_asked(argv[5], 6) : 2;
    if (wanted < 0 || !known || m < 0 || c < 0 || boat < 1) {
        std::cerr << "usage: river_crossing_trace_dump <limit from 0 to 15> [branch|shared|off "
                     "[<missionaries from 0 to 8> <cannibals from 0 to 8> <boat from 1 to 6>]]\n";
        return 2;
    }
    const Repeat_check check = asked == "shared" ? Repeat_check::shared
                               : asked == "off"  ? Repeat_check::off
                                                 : Repeat_check::on_branch;
    std::ostringstream diagrams;
    std::streambuf* const printed = std::cout.rdbuf(diagrams.rdbuf());
    Dump dump;
    const Search_listener listener(hear, &dump);
    Crossing crossing(m, c, 20, boat);
    crossing.set_repeat_check(check);
    for (int limit = 0; limit <= wanted; ++limit) {
        crossing.set_listener(limit == wanted ? &listener : nullptr);
        crossing.set_limit(limit);
        crossing.solve(0);
    }
    std::cout.rdbuf(printed);
    for (const Item& item : dump.items) {
        std::cout << item.level << ' ' << item.position << ' ' << item.siblings << ' ' << item.text
                  << item.outcome << '\n';
    }
    return 0;
}

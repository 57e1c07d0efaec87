#include <array>
#include <string>
#include <vector>

#include "crossing.h"
#include "diagram_sink.h"
#include "shortest_crossing.h"

// The search's own account of itself, for the page that draws it: the
// search compiled from the program's library, with a listener that writes
// each event as a line of text. Nothing of the search lives in the page.
//
// One line per event, fields split by single spaces:
//   search L CHECK          a search of the sweep begins, at limit L
//   call D LM LC RM RC      a call at depth D, both banks as it finds them
//   load D M C VERDICT      a load tried at depth D, and its verdict:
//                             absent | repeat I | seen |
//                             unsafe left M C | unsafe right M C | admitted
//   cut D                   a call past the limit
//   goal D N                the goal at the limit, printed as diagram N,
//                             numbered from 1 in each text as in a run
//   early D                 the goal below the limit, not printed
//   back D                  the return from the call at depth D
//   end L                   the search at limit L is over
//
// What a search with another repeat check costs is far too long to write
// out event by event (with none, the search at 14 makes half a million
// calls), so for those the page is given a tally of each search instead:
//   tally L CHECK           a search of the sweep begins, at limit L
//   calls N0 N1 ...         its calls at each depth, to the deepest
//   verdicts A R S UL UR AD how many loads were absent, repeats, seen,
//                           unsafe left, unsafe right and admitted
//   ends C E                its cuts and its early goals
//   printed M1 C1 M2 C2 ... the loads of a goal it printed, one line each
//   end L
//
// Any other puzzle, of other numbers of people and another boat, is searched
// and tallied alike; and its fewest crossings, and the loads of a boat, are
// one line each:
//   shortest F N            F crossings at the fewest, or -1 when no number
//                           of them brings everyone across; N calls made to
//                           find out, by deepening from limit 0
//   loads M1 C1 M2 C2 ...   every load the boat carries, in the order tried
namespace {

const char* check_name(Repeat_check check) {
    switch (check) {
        case Repeat_check::off:
            return "off";
        case Repeat_check::shared:
            return "shared";
        case Repeat_check::on_branch:
            break;
    }
    return "branch";
}

// Text is built in a string, not a string stream, which would add to the
// module's size what the page would have to load.
void put(std::string& out, const char* word, int number) {
    out += word;
    out += ' ';
    out += std::to_string(number);
}

void put(std::string& out, const char* word, const Member& counts) {
    put(out, word, counts.get_missionaries());
    put(out, "", counts.get_cannibals());
}

void write_verdict(std::string& out, const Verdict& verdict) {
    switch (verdict.get_reason()) {
        case Reason::absent:
            out += " absent";
            break;
        case Reason::repeat:
            put(out, " repeat", verdict.get_crossing());
            break;
        case Reason::seen:
            out += " seen";
            break;
        case Reason::unsafe_left:
            put(out, " unsafe left", verdict.get_bank());
            break;
        case Reason::unsafe_right:
            put(out, " unsafe right", verdict.get_bank());
            break;
        case Reason::admitted:
            out += " admitted";
            break;
    }
}

// The text being written, and the diagrams the module had printed before it
// began: each text numbers its goals from 01, as a run of its own would.
struct Trace {
    std::string& out;
    int printed_before;
};

void write_event(void* context, const Search_event& event) {
    const Trace& trace = *static_cast<const Trace*>(context);
    std::string& out = trace.out;
    const int depth = event.get_depth();
    switch (event.get_kind()) {
        case Event_kind::call:
            put(out, "call", depth);
            put(out, "", event.get_left_bank());
            put(out, "", event.get_right_bank());
            break;
        case Event_kind::load:
            put(out, "load", depth);
            put(out, "", event.get_load());
            write_verdict(out, event.get_verdict());
            break;
        case Event_kind::cut:
            put(out, "cut", depth);
            break;
        case Event_kind::goal:
            put(out, "goal", depth);
            put(out, "", event.get_diagram() - trace.printed_before);
            break;
        case Event_kind::early_goal:
            put(out, "early", depth);
            break;
        case Event_kind::back:
            put(out, "back", depth);
            break;
    }
    out += '\n';
}

// Counts one search's events, and keeps the branch so that each goal it
// prints can be given as its loads.
struct Tally {
    std::vector<int> calls;
    std::array<int, 6> verdicts{};
    int cuts = 0;
    int early_goals = 0;
    std::vector<Member> branch;
    std::vector<std::vector<Member>> printed;
};

void count_event(void* context, const Search_event& event) {
    Tally& tally = *static_cast<Tally*>(context);
    const auto depth = static_cast<std::size_t>(event.get_depth());
    switch (event.get_kind()) {
        case Event_kind::call:
            if (tally.calls.size() <= depth) {
                tally.calls.resize(depth + 1);
            }
            ++tally.calls[depth];
            break;
        case Event_kind::load:
            ++tally.verdicts[static_cast<std::size_t>(event.get_verdict().get_reason())];
            if (event.get_verdict().is_admitted()) {
                tally.branch.resize(depth);
                tally.branch.push_back(event.get_load());
            }
            break;
        case Event_kind::cut:
            ++tally.cuts;
            break;
        case Event_kind::goal:
            tally.printed.emplace_back(tally.branch.begin(),
                                       tally.branch.begin() + event.get_depth());
            break;
        case Event_kind::early_goal:
            ++tally.early_goals;
            break;
        case Event_kind::back:
            break;
    }
}

void write_tally(std::string& out, const Tally& tally) {
    out += "calls";
    for (int n : tally.calls) {
        put(out, "", n);
    }
    out += "\nverdicts";
    for (Reason reason : {Reason::absent, Reason::repeat, Reason::seen, Reason::unsafe_left,
                          Reason::unsafe_right, Reason::admitted}) {
        put(out, "", tally.verdicts[static_cast<std::size_t>(reason)]);
    }
    put(out, "\nends", tally.cuts);
    put(out, "", tally.early_goals);
    out += '\n';
    for (const std::vector<Member>& loads : tally.printed) {
        out += "printed";
        for (const Member& load : loads) {
            put(out, "", load);
        }
        out += '\n';
    }
}

// The diagrams the search prints while it is followed are not the page's
// output, which the program's own run gives: standard output, the sink the
// module's printer writes to, refuses them.
class Unprinted {
public:
    Unprinted() { diagram_sink::cout.set_bad(); }
    ~Unprinted() { diagram_sink::cout.clear(); }
    Unprinted(const Unprinted&) = delete;
    Unprinted& operator=(const Unprinted&) = delete;
};

// The puzzle searched: m missionaries and c cannibals, and a boat of `boat`.
struct Puzzle {
    int m;
    int c;
    int boat;
};

// The program's own puzzle.
constexpr Puzzle three_of_each{3, 3, 2};

// The searches of `puzzle` at limits `first` to `last`, in turn, as the
// program runs its sweep, with the repeat check `check`: 0 (the program's),
// 1 (none) or 2 (one list shared by every branch). Each search starts
// afresh, as each pass of a deepening search does.
void write_searches(std::string& text, const Puzzle& puzzle, int first, int last, int check) {
    const auto repeat_check = static_cast<Repeat_check>(check);
    Trace trace{text, diagrams_printed()};
    const Search_listener listener(write_event, &trace);
    Crossing crossing(puzzle.m, puzzle.c, 20, puzzle.boat);
    crossing.set_repeat_check(repeat_check);
    crossing.set_listener(&listener);
    for (int limit = first; limit <= last; ++limit) {
        put(text, "search", limit);
        text += ' ';
        text += check_name(repeat_check);
        text += '\n';
        crossing.set_limit(limit);
        crossing.solve(0);
        put(text, "end", limit);
        text += '\n';
    }
}

void write_tallies(std::string& text, const Puzzle& puzzle, int first, int last, int check) {
    const auto repeat_check = static_cast<Repeat_check>(check);
    Crossing crossing(puzzle.m, puzzle.c, 20, puzzle.boat);
    crossing.set_repeat_check(repeat_check);
    for (int limit = first; limit <= last; ++limit) {
        Tally tally;
        const Search_listener listener(count_event, &tally);
        crossing.set_listener(&listener);
        crossing.set_limit(limit);
        crossing.solve(0);
        put(text, "tally", limit);
        text += ' ';
        text += check_name(repeat_check);
        text += '\n';
        write_tally(text, tally);
        put(text, "end", limit);
        text += '\n';
    }
}

// The searches of `puzzle` as text, which stays valid until the searches of
// any puzzle are asked for again.
const char* searches_of(const Puzzle& puzzle, int first, int last, int check) {
    static std::string trace;
    trace.clear();
    const Unprinted unprinted;
    write_searches(trace, puzzle, first, last, check);
    return trace.c_str();
}

// Their tallies, as text valid until the tallies of any puzzle are asked for
// again.
const char* tallies_of(const Puzzle& puzzle, int first, int last, int check) {
    static std::string text;
    text.clear();
    const Unprinted unprinted;
    write_tallies(text, puzzle, first, last, check);
    return text.c_str();
}

}  // namespace

extern "C" {

// The searches of the puzzle of m missionaries, c cannibals and a boat of
// `boat`, at limits `first` to `last` with the repeat check `check`, event by
// event.
const char* river_crossing_puzzle_searches(int m, int c, int boat, int first, int last, int check) {
    return searches_of({m, c, boat}, first, last, check);
}

// The searches of the program's puzzle at limits `first` to `last` with the
// repeat check `check`, event by event.
const char* river_crossing_searches(int first, int last, int check) {
    return searches_of(three_of_each, first, last, check);
}

// The whole sweep of the program's search, limits 10 to 14 as the program
// runs it, event by event. The text stays valid until the next call.
const char* river_crossing_trace() { return river_crossing_searches(10, 14, 0); }

// The searches of the puzzle of m missionaries, c cannibals and a boat of
// `boat`, at limits `first` to `last` with the repeat check `check`, as a
// tally of each.
const char* river_crossing_puzzle_tallies(int m, int c, int boat, int first, int last, int check) {
    return tallies_of({m, c, boat}, first, last, check);
}

// The searches of the program's puzzle at limits `first` to `last` with the
// repeat check `check`, as a tally of each.
const char* river_crossing_tallies(int first, int last, int check) {
    return tallies_of(three_of_each, first, last, check);
}

// The sweep with the repeat check 0 (the program's), 1 (none) or 2 (one
// list shared by every branch), as a tally of each search.
const char* river_crossing_tally(int check) { return river_crossing_tallies(10, 14, check); }

// The fewest crossings of the puzzle of m missionaries, c cannibals and a
// boat of `boat`, and the calls the search made to find them. The text stays
// valid until the next call.
const char* river_crossing_shortest(int m, int c, int boat) {
    static std::string text;
    const Shortest_crossing shortest = find_shortest_crossing(m, c, boat);
    text.clear();
    put(text, "shortest", shortest.get_crossings());
    put(text, "", shortest.get_calls());
    text += '\n';
    return text.c_str();
}

// Every load a boat of `boat` carries, in the order the search tries them.
// The text stays valid until the next call.
const char* river_crossing_loads(int boat) {
    static std::string text;
    const Crossing crossing(0, 0, 0, boat);
    text = "loads";
    for (const Member& load : crossing.get_moves()) {
        put(text, "", load);
    }
    text += '\n';
    return text.c_str();
}
}

#ifndef RIVER_CROSSING_TESTS_DIAGRAM_TEXT_H
#define RIVER_CROSSING_TESTS_DIAGRAM_TEXT_H

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Test-side knowledge of the diagrams, written from the layout's column
// tables with plain string building, so that it shares no code and no stream
// handling with the printer it checks.

// A count of missionaries and cannibals.
using Counts = std::pair<int, int>;

// The four 11-crossing solutions of the 3 + 3 puzzle, in the order the search
// must find them, as the loads carried on each crossing.
const std::vector<std::vector<Counts>>& known_solutions();

// The path records a branch leaves: the start, then after each crossing the
// bank the boat lies on (the right bank after odd crossings, the left after
// even ones).
std::vector<Counts> records_from_loads(Counts start, const std::vector<Counts>& loads);

// One diagram as it must be printed, numbered `number`, for the given records;
// the totals are the first record.
std::string expected_diagram(int number, const std::vector<Counts>& records);

// The four known solutions' diagrams in the order found, numbered from `first`:
// everything one 3 + 3 search at limit 11 must print.
std::string expected_sweep(int first);

std::vector<std::string> split_lines(const std::string& text);

// What a diagram's header line says.
struct Header {
    int number;
    int crossings;
};

// Reads a header line, "(NN) tamam harekathay momken : L" with a number of
// two or more digits; nothing when the line is anything else.
std::optional<Header> read_header(const std::string& line);

// What a diagram shows, read back from the printed text.
struct ParsedDiagram {
    int number;
    int crossings;
    // The left bank as drawn on each row, from the start to the goal.
    std::vector<Counts> left_banks;
};

// Reads every diagram in `text`, drawn for totals of m and c. Reports a test
// failure for any line that does not have the shape a diagram line must have.
std::vector<ParsedDiagram> parse_diagrams(const std::string& text, int m, int c);

// The load carried between each pair of consecutive left banks.
std::vector<Counts> loads_between(const std::vector<Counts>& left_banks);

#endif

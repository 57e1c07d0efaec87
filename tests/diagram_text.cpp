/*
 * Builds the diagram text a search should print, and reads printed text back into numbers. One
 * way, loads become path records, which are drawn row by row and joined into a sweep; the other
 * way, text is split into lines and each diagram is checked and reduced to its left banks. Both
 * ways rest on the same layout: two header lines, five lines a row and one closing blank. A change
 * to that layout must be made in both.
 */
#include "diagram_text.h"

#include <cctype>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// The count must lie between 0 and width, as a negative length would become a huge unsigned one
// and make std::string throw. Two of three gives "aa ".
std::string field(int count, char glyph, int width) {
    return std::string(count, glyph) + std::string(width - count, ' ');
}

// Pads but does not cut: 7 gives "07" and 100 stays "100".
std::string two_digits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The length of the run of digits that starts at `at`.
std::size_t digits_at(const std::string& text, std::size_t at) {
    std::size_t end = at;
    // The cast is needed because isdigit is undefined for negative char values. A start at or past
    // the end gives a run of 0.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) {
        ++end;
    }
    return end - at;
}

}  // namespace

const std::vector<std::vector<Counts>>& known_solutions() {
    // Crossings 3 to 9 are the same in all four; the solutions pair two openings with two endings.
    static const std::vector<std::vector<Counts>> solutions = {
        {{0, 2}, {0, 1}, {0, 2}, {0, 1}, {2, 0}, {1, 1}, {2, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}},
        {{0, 2}, {0, 1}, {0, 2}, {0, 1}, {2, 0}, {1, 1}, {2, 0}, {0, 1}, {0, 2}, {0, 1}, {0, 2}},
        {{1, 1}, {1, 0}, {0, 2}, {0, 1}, {2, 0}, {1, 1}, {2, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}},
        {{1, 1}, {1, 0}, {0, 2}, {0, 1}, {2, 0}, {1, 1}, {2, 0}, {0, 1}, {0, 2}, {0, 1}, {0, 2}},
    };
    return solutions;
}

std::vector<Counts> records_from_loads(Counts start, const std::vector<Counts>& loads) {
    std::vector<Counts> records = {start};
    Counts left = start;
    for (std::size_t k = 1; k <= loads.size(); ++k) {
        // Odd crossings leave the left bank and even ones return to it. From (3, 3), loads (0, 2)
        // and (0, 1) make the left bank (3, 1), then (3, 2), recorded as (0, 2), then (3, 2).
        const int sign = k % 2 == 1 ? -1 : 1;
        left.first += sign * loads[k - 1].first;
        left.second += sign * loads[k - 1].second;
        records.push_back(k % 2 == 1 ? Counts{start.first - left.first, start.second - left.second}
                                     : left);
    }
    return records;
}

std::string expected_diagram(int number, const std::vector<Counts>& records) {
    // The start has everyone on the left, so it doubles as the totals; the records must not be
    // empty.
    const int total_m = records[0].first;
    const int total_c = records[0].second;
    const auto bank = [&](int m, int c) {
        return field(m, 'a', total_m) + " " + field(c, 'C', total_c);
    };
    const std::string frame = std::string(total_m + total_c + 3, ' ') + std::string(18, '+') + "\n";

    std::string text = "(" + two_digits(number) +
                       ") tamam harekathay momken : " + std::to_string(records.size() - 1) + "\n\n";
    for (std::size_t k = 0; k < records.size(); ++k) {
        const int m = records[k].first;
        const int c = records[k].second;
        const std::string row = two_digits(static_cast<int>(k));
        // Even records are the left bank and odd ones the right, so the other bank is found by
        // subtraction. Even rows come out four columns wider than odd ones.
        const std::string content =
            k % 2 == 0 ? bank(m, c) + "  [" + row + ">>>>" + std::string(15, ' ') +
                             bank(total_m - m, total_c - c)
                       : bank(total_m - m, total_c - c) + "  " + std::string(9, ' ') + "<<<<" +
                             row + "]  " + bank(m, c);
        text += frame;
        text += content;
        text += "\n";
        text += frame;
        text += "\n\n";
    }
    return text + "\n";
}

std::string expected_sweep(int first) {
    std::string text;
    for (std::size_t i = 0; i < known_solutions().size(); ++i) {
        text += expected_diagram(first + static_cast<int>(i),
                                 records_from_loads({3, 3}, known_solutions()[i]));
    }
    return text;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(begin, end - begin));
        // An ending newline adds no empty line after it, while a last line without one is kept:
        // "a\n\nb" gives "a", "" and "b".
        begin = end + 1;
    }
    return lines;
}

std::optional<Header> read_header(const std::string& line) {
    static const std::string words = ") tamam harekathay momken : ";
    const std::size_t number_length = line.empty() || line[0] != '(' ? 0 : digits_at(line, 1);
    // The digits are checked first, so compare starts within the line; a line too short for the
    // words simply compares unequal.
    if (number_length < 2 || line.compare(1 + number_length, words.size(), words) != 0) {
        return std::nullopt;
    }
    const std::size_t crossings_at = 1 + number_length + words.size();
    const std::size_t crossings_length = digits_at(line, crossings_at);
    // The digits must run to the end of the line, which rules out a trailing space or letter.
    if (crossings_length == 0 || crossings_at + crossings_length != line.size()) {
        return std::nullopt;
    }
    return Header{std::stoi(line.substr(1, number_length)), std::stoi(line.substr(crossings_at))};
}

namespace {

Counts count_glyphs(const std::string& half) {
    Counts counts{0, 0};
    for (char ch : half) {
        counts.first += ch == 'a' ? 1 : 0;
        counts.second += ch == 'C' ? 1 : 0;
    }
    return counts;
}

// Reads one diagram starting at lines[at]; returns the index past it.
std::size_t parse_one(const std::vector<std::string>& lines, std::size_t at, int m, int c,
                      std::vector<ParsedDiagram>& out) {
    const std::optional<Header> header = read_header(lines[at]);
    if (!header) {
        ADD_FAILURE() << "line " << at + 1 << " is not a header: '" << lines[at] << "'";
        // Returning the end stops the caller's loop, so one bad header is not followed by a
        // failure for each later line.
        return lines.size();
    }
    ParsedDiagram diagram{header->number, header->crossings, {}};
    const std::string frame = std::string(m + c + 3, ' ') + std::string(18, '+');
    const std::size_t half = m + 1 + c;
    // For 11 crossings this is at + 2 + 60 + 1, or 63 lines on. It is checked against the text
    // before any row is read.
    const std::size_t end = at + 2 + 5 * static_cast<std::size_t>(diagram.crossings + 1) + 1;
    if (end > lines.size()) {
        ADD_FAILURE() << "diagram at line " << at + 1 << " is cut short";
        return lines.size();
    }
    EXPECT_EQ(lines[at + 1], "");
    for (std::size_t row = at + 2; row + 1 < end; row += 5) {
        EXPECT_EQ(lines[row], frame);
        EXPECT_EQ(lines[row + 2], frame);
        // The joined string is empty only if both lines are.
        EXPECT_EQ(lines[row + 3] + lines[row + 4], "");
        const std::string& content = lines[row + 1];
        const Counts left = count_glyphs(content.substr(0, half));
        // Taken from the end of the line, because the right bank starts at a different column on
        // even and odd rows.
        const Counts right = count_glyphs(content.substr(content.size() - half));
        EXPECT_EQ(left.first + right.first, m) << content;
        EXPECT_EQ(left.second + right.second, c) << content;
        diagram.left_banks.push_back(left);
    }
    EXPECT_EQ(lines[end - 1], "");
    out.push_back(diagram);
    return end;
}

}  // namespace

std::vector<ParsedDiagram> parse_diagrams(const std::string& text, int m, int c) {
    const std::vector<std::string> lines = split_lines(text);
    std::vector<ParsedDiagram> diagrams;
    for (std::size_t at = 0; at < lines.size();) {
        // Each call returns an index past `at`, either the next diagram's header or the end, so
        // the loop moves on.
        at = parse_one(lines, at, m, c, diagrams);
    }
    return diagrams;
}

std::vector<Counts> loads_between(const std::vector<Counts>& left_banks) {
    std::vector<Counts> loads;
    for (std::size_t k = 1; k < left_banks.size(); ++k) {
        // Left banks shrink on odd crossings and grow on even ones, so the absolute difference is
        // the load either way. Fewer than two banks give no loads.
        loads.emplace_back(std::abs(left_banks[k].first - left_banks[k - 1].first),
                           std::abs(left_banks[k].second - left_banks[k - 1].second));
    }
    return loads;
}

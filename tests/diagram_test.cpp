/*
 * Holds the printed diagrams to their layout, character by character. Searches run with std::cout
 * captured, and their text is compared with literal strings or with pictures built by the
 * test-side helpers, which are themselves checked against literal rows and headers. Diagram
 * numbers run on for the whole process, so the tests read the first number out of the text and
 * derive the later ones from it, instead of counting on the order in which tests run.
 */
#include <algorithm>
#include <iomanip>
#include <iterator>

#include <gtest/gtest.h>

#include "cout_capture.h"
#include "crossing.h"
#include "diagram_text.h"

namespace {

const std::string frame_line = "         ++++++++++++++++++";

// The capture starts before the crossing is built, and the text is copied out before the capture's
// destructor restores std::cout.
std::string print_search(int m, int c, int limit) {
    const CoutCapture capture;
    Crossing crossing(m, c, limit);
    crossing.solve(0);
    return capture.text();
}

// The number in the header that opens `text`.
int header_number(const std::string& text) {
    // Text without a newline, such as a header line already split off, is read whole, because find
    // then gives npos.
    const std::optional<Header> header = read_header(text.substr(0, text.find('\n')));
    EXPECT_TRUE(header.has_value()) << text.substr(0, 40);
    // The failed expectation above does not leave the function, so the caller still gets a number,
    // and -1 is one no header can hold.
    return header ? header->number : -1;
}

// Checks one content line of the 3 + 3 puzzle column by column.
void expect_row_columns(const std::string& line, int k, Counts record) {
    const std::string row = (k < 10 ? "0" : "") + std::to_string(k);
    // After an even crossing the record is the left bank, after an odd one the right bank: the
    // record (0, 2) at row 1 means (3, 1) on the left.
    const Counts left = k % 2 == 0 ? record : Counts{3 - record.first, 3 - record.second};
    const Counts right = {3 - left.first, 3 - left.second};
    const auto field = [](int n, char glyph) {
        return std::string(n, glyph) + std::string(3 - n, ' ');
    };
    if (k % 2 == 0) {
        // 9 columns of left bank and gap, 7 of boat, 15 blank and 7 of right bank make 38. A
        // mismatch leaves this helper before substr can be asked for a column past the end.
        ASSERT_EQ(line.size(), 38U) << line;
        EXPECT_EQ(line.substr(9, 7), "[" + row + ">>>>") << line;
        EXPECT_EQ(line.substr(16, 15), std::string(15, ' ')) << line;
    } else {
        ASSERT_EQ(line.size(), 34U) << line;
        EXPECT_EQ(line.substr(9, 9), std::string(9, ' ')) << line;
        EXPECT_EQ(line.substr(18, 9), "<<<<" + row + "]  ") << line;
    }
    EXPECT_EQ(line.substr(0, 9), field(left.first, 'a') + " " + field(left.second, 'C') + "  ");
    // The right bank starts at 9 + 7 + 15 = 31 on even rows, but at 9 + 9 + 9 = 27 on odd ones.
    const std::size_t right_at = k % 2 == 0 ? 31 : 27;
    EXPECT_EQ(line.substr(right_at), field(right.first, 'a') + " " + field(right.second, 'C'));
}

}  // namespace

// The test-side picture is itself held to the worked rows before it is used
// to judge the printer.
TEST(ExpectedDiagram, MatchesTheWorkedRowsOfTheFirstSolution) {
    const std::vector<std::string> lines =
        split_lines(expected_diagram(1, records_from_loads({3, 3}, known_solutions()[0])));
    // Two header lines, five lines for each of 12 rows and one closing blank: 2 + 5 * 12 + 1 = 63.
    ASSERT_EQ(lines.size(), 63U);
    EXPECT_EQ(lines[0], "(01) tamam harekathay momken : 11");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], frame_line);
    EXPECT_EQ(lines[3], "aaa CCC  [00>>>>                      ");
    EXPECT_EQ(lines[4], frame_line);
    // Index 2 + 5 * 1 + 1 = 8 is the content of row 1, where the first load, two cannibals, has
    // crossed.
    EXPECT_EQ(lines[8], "aaa C             <<<<01]      CC ");
    EXPECT_EQ(lines[2 + 5 * 11 + 1], "                  <<<<11]  aaa CCC");
    EXPECT_EQ(lines[62], "");
}

// The header reader that the checks below rely on takes exactly the header's
// shape and nothing near it.
TEST(ExpectedDiagram, ReadsOnlyWellFormedHeaders) {
    const std::string words = " tamam harekathay momken : ";
    const auto read = [](const std::string& line) {
        const std::optional<Header> header = read_header(line);
        return header ? std::make_pair(header->number, header->crossings) : std::make_pair(-1, -1);
    };
    EXPECT_EQ(read("(01)" + words + "11"), std::make_pair(1, 11));
    EXPECT_EQ(read("(100)" + words + "0"), std::make_pair(100, 0));
    // Among these are a one-digit number, a missing crossing count, and a trailing space, letter
    // or newline, so the reader must match the line to its very end.
    for (const std::string& line : std::vector<std::string>{
             "", "(1)" + words + "11", "(01)" + words, "(01)" + words + "11 ",
             "(01)" + words + "1x", "(0a)" + words + "11", "01)" + words + "11",
             "(01) tamam harekathay momken :11", "(01)" + words + "11\n"}) {
        EXPECT_FALSE(read_header(line).has_value()) << "'" << line << "'";
    }
}

TEST(Diagram, EveryLineOfTheFirstSolutionFollowsTheColumnTables) {
    const std::string text = print_search(3, 3, 11);
    const std::vector<std::string> lines = split_lines(text);
    // At least 63, as the text goes on with the search's other diagrams.
    ASSERT_GE(lines.size(), 63U);
    const std::vector<Counts> records = records_from_loads({3, 3}, known_solutions()[0]);

    const std::optional<Header> header = read_header(lines[0]);
    ASSERT_TRUE(header.has_value()) << lines[0];
    EXPECT_EQ(header->crossings, 11);
    EXPECT_EQ(lines[1], "");
    for (int k = 0; k < 12; ++k) {
        const std::size_t at = 2 + 5 * k;
        EXPECT_EQ(lines[at], frame_line) << "row " << k;
        expect_row_columns(lines[at + 1], k, records[k]);
        EXPECT_EQ(lines[at + 2], frame_line) << "row " << k;
        EXPECT_EQ(lines[at + 3], "");
        EXPECT_EQ(lines[at + 4], "");
    }
    EXPECT_EQ(lines[62], "");
    const std::string expected = expected_diagram(header_number(text), records);
    // Only the opening of the text is compared, which covers the first diagram whole.
    EXPECT_EQ(text.substr(0, expected.size()), expected);
}

TEST(Diagram, FieldWidthsFollowTheTotals) {
    // A limit of 1 leaves room only for the load that takes both people at once, so the text is a
    // single diagram of two rows, indented by 1 + 1 + 3 = 5.
    const std::string one_pair = print_search(1, 1, 1);
    const std::string number = std::to_string(header_number(one_pair));
    EXPECT_EQ(one_pair, "(" + std::string(number.size() < 2 ? "0" : "") + number +
                            ") tamam harekathay momken : 1\n\n"
                            "     ++++++++++++++++++\n"
                            "a C  [00>>>>                  \n"
                            "     ++++++++++++++++++\n\n\n"
                            "     ++++++++++++++++++\n"
                            "              <<<<01]  a C\n"
                            "     ++++++++++++++++++\n\n\n\n");

    const std::string nobody = print_search(0, 0, 0);
    // Compared from the bracket on, to leave out the number. With nobody to carry, the start is
    // already the goal and row 00 is the only row.
    EXPECT_EQ(nobody.substr(nobody.find(')')),
              ") tamam harekathay momken : 0\n\n"
              "   ++++++++++++++++++\n"
              "   [00>>>>                \n"
              "   ++++++++++++++++++\n\n\n\n");
}

TEST(Diagram, IgnoresTheFillAndAdjustmentItFinds) {
    const std::string plain = print_search(3, 3, 11);
    const int first = header_number(plain);

    // A capture swaps only the stream's buffer, so this fill and adjustment are still in force
    // while the next search prints.
    std::cout << std::setfill('*') << std::internal;
    const std::string odd_state = print_search(3, 3, 11);
    std::cout << std::setfill(' ') << std::right;

    EXPECT_EQ(plain, expected_sweep(first));
    // The first search used four numbers, so the second starts at first + 4.
    EXPECT_EQ(odd_state, expected_sweep(first + 4));
}

// Numbering is never reset, so it runs on across searches and objects, and a
// three-digit number is printed whole.
TEST(Diagram, NumbersRunOnAcrossSearchesAndWidenPastNinetyNine) {
    Crossing crossing(3, 3, 11);
    std::vector<std::string> headers;
    while (headers.empty() || header_number(headers.back()) < 100) {
        const CoutCapture capture;
        crossing.solve(0);
        const std::size_t before = headers.size();
        const std::vector<std::string> lines = split_lines(capture.text());
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(headers),
                     [](const std::string& line) { return line.rfind('(', 0) == 0; });
        // Also keeps the loop finite: a search that printed no headers would otherwise be repeated
        // without end.
        ASSERT_EQ(headers.size(), before + 4);
    }

    const int first = header_number(headers.front());
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const int n = first + static_cast<int>(i);
        const std::string digits = (n < 10 ? "0" : "") + std::to_string(n);
        EXPECT_EQ(headers[i], "(" + digits + ") tamam harekathay momken : 11");
    }
    // The loop stops once the last number is 100 or more, so 100 appears exactly once unless
    // earlier searches had already passed it.
    EXPECT_EQ(std::count(headers.begin(), headers.end(), "(100) tamam harekathay momken : 11"),
              first <= 100 ? 1 : 0);
}

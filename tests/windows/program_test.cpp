#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "diagram_text.h"
#include "program_beside.h"

namespace {

struct Outcome {
    int status;
    std::string out;
};

// Runs the program through the command interpreter, as from a console, with
// standard input read from `input` and standard output read back unchanged.
Outcome run_program(const std::string& input) {
    // cmd /c drops the outermost quotes and keeps those around each path.
    const std::string command = "\"\"" + program_beside_tests() + "\" < \"" + input + "\"\"";
    FILE* pipe = _popen(command.c_str(), "rb");
    if (pipe == nullptr) {
        ADD_FAILURE() << "could not run " << command;
        return {-1, ""};
    }
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        out.append(buffer.data(), got);
    }
    return {_pclose(pipe), out};
}

// A Windows console program writes its standard output in text mode, so
// every line ends in CR LF.
std::string with_crlf(const std::string& text) {
    std::string crlf;
    for (const char c : text) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    return crlf;
}

}  // namespace

TEST(WindowsProgram, PrintsTheSweepWithCrlfLineEndsAndExitsZero) {
    const std::string expected = with_crlf(expected_sweep(1));
    ASSERT_EQ(split_lines(expected_sweep(1)).size(), 252U);
    const std::string number_file = ::testing::TempDir() + "river_crossing_number.txt";
    std::ofstream(number_file, std::ios::binary) << "7\r\n";
    for (const std::string& input : {std::string("NUL"), number_file}) {
        const Outcome outcome = run_program(input);
        EXPECT_EQ(outcome.status, 0) << "input from " << input;
        EXPECT_EQ(outcome.out, expected) << "input from " << input;
    }
    std::remove(number_file.c_str());
}

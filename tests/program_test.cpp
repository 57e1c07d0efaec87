#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "diagram_text.h"
#include "program_command.h"

namespace {

using std::chrono::milliseconds;

// However the program misbehaves, no wait of a test lasts longer than this;
// it is generous, for an emulated processor starts slowly.
constexpr milliseconds patience(15000);

// What the program says when its output is lost.
const std::string write_failure = "river-crossing: could not write to standard output\n";

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file in the test's temporary folder, removed once the test is done with it.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name, const std::string& text = "")
        : path(::testing::TempDir() + "river_crossing_" + std::to_string(getpid()) + "_" + name) {
        std::ofstream(path, std::ios::binary) << text;
    }
    ~ScratchFile() { std::remove(path.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& get_path() const { return path; }

private:
    std::string path;
};

// How one of the program's standard streams is connected: to a pipe whose
// other end the test holds, to a file, or to nothing at all.
struct Connection {
    enum Kind { pipe, file, closed } kind;
    std::string path;
};

const Connection to_test{Connection::pipe, ""};
const Connection not_open{Connection::closed, ""};
Connection file(const std::string& path) { return {Connection::file, path}; }

// The built program, started with its standard input and output connected as
// asked and its standard error collected in a file. While it runs, the test
// can write to its input and read its output through the pipes it holds.
class RunningProgram {
public:
    RunningProgram(const Connection& in, const Connection& out) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::vector<int> child_ends;
        input = connect(actions, 0, in, O_RDONLY, child_ends);
        output = connect(actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, child_ends);
        posix_spawn_file_actions_addopen(&actions, 2, err.get_path().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The last word stays null, as the list must end.
        std::vector<char*> argv(program_command.size() + 1, nullptr);
        std::transform(program_command.begin(), program_command.end(), argv.begin(),
                       [](const char* word) { return const_cast<char*>(word); });
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            ADD_FAILURE() << "could not start " << argv[0];
            pid = 0;
        }
        spawned = pid != 0;
        posix_spawn_file_actions_destroy(&actions);
        for (int fd : child_ends) {
            close(fd);
        }
    }
    ~RunningProgram() {
        stop();
        close_input();
        if (output >= 0) {
            close(output);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return spawned; }

    // Reads until `size` bytes have come or the output ends. A program that
    // prints too little would wait for input while the test waits for
    // output, so reading gives up after a generous pause.
    std::string read_output(std::size_t size) const {
        std::string seen;
        std::array<char, 4096> buffer{};
        pollfd readable{output, POLLIN, 0};
        while (seen.size() < size && poll(&readable, 1, static_cast<int>(patience.count())) == 1) {
            const ssize_t got = read(output, buffer.data(), buffer.size());
            if (got <= 0) {
                break;
            }
            seen.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return seen;
    }

    std::string read_errors() const { return read_file(err.get_path()); }

    bool still_running_after(milliseconds pause) {
        std::this_thread::sleep_for(pause);
        return !has_ended();
    }

    void send(const std::string& text) const {
        EXPECT_EQ(write(input, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    void close_input() {
        if (input >= 0) {
            close(input);
            input = -1;
        }
    }

    // The exit status once the program has ended by itself, or -1 with a
    // test failure when it has not ended within the test's patience.
    int wait() {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!has_ended() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(10));
        }
        if (!has_ended()) {
            ADD_FAILURE() << "the program has not ended";
            stop();
            return -1;
        }
        EXPECT_TRUE(WIFEXITED(status)) << "wait status " << status;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // Collects the program's exit once it has ended, keeping its status.
    bool has_ended() {
        if (pid != 0 && waitpid(pid, &status, WNOHANG) == pid) {
            pid = 0;
        }
        return pid == 0;
    }

    void stop() {
        if (pid != 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = 0;
        }
    }

    // Connects the child's descriptor `fd` as `how` asks; returns the test's
    // end of the pipe, or -1 when there is none.
    static int connect(posix_spawn_file_actions_t& actions, int fd, const Connection& how,
                       int flags, std::vector<int>& child_ends) {
        if (how.kind == Connection::file) {
            posix_spawn_file_actions_addopen(&actions, fd, how.path.c_str(), flags, 0644);
            return -1;
        }
        if (how.kind == Connection::closed) {
            posix_spawn_file_actions_addclose(&actions, fd);
            return -1;
        }
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0) {
            ADD_FAILURE() << "could not make a pipe";
            return -1;
        }
        const int child_end = fd == 0 ? ends[0] : ends[1];
        const int test_end = fd == 0 ? ends[1] : ends[0];
        // Only the duplicate reaches the child: were the test's end to leak
        // into it, the child would hold its own input open.
        for (int end : ends) {
            fcntl(end, F_SETFD, FD_CLOEXEC);
        }
        posix_spawn_file_actions_adddup2(&actions, child_end, fd);
        child_ends.push_back(child_end);
        return test_end;
    }

    ScratchFile err{"stderr"};
    pid_t pid = 0;
    bool spawned = false;
    int status = 0;
    int input = -1;
    int output = -1;
};

}  // namespace

TEST(Program, PrintsTheSweepAndExitsZeroWhateverTheClosingInput) {
    // The whole run prints the four solutions, numbered 01 to 04, and nothing else.
    const std::string expected = expected_sweep(1);
    ASSERT_EQ(split_lines(expected).size(), 252U);
    for (const std::string input : {"", "7\n", "seven\n", "-12 and more"}) {
        const ScratchFile in("stdin", input);
        const ScratchFile out("stdout");
        RunningProgram program(file(in.get_path()), file(out.get_path()));
        ASSERT_TRUE(program.started());
        EXPECT_EQ(program.wait(), 0) << "input '" << input << "'";
        EXPECT_EQ(read_file(out.get_path()), expected) << "input '" << input << "'";
        EXPECT_EQ(program.read_errors(), "") << "input '" << input << "'";
    }
}

// A lost output is reported whether the closing read meets end of input or
// has to wait for the user: the failure never skips the wait.
TEST(Program, ReportsOutputThatCouldNotBeWritten) {
    // A program that has already gone makes a write to it fail rather than
    // end the test.
    signal(SIGPIPE, SIG_IGN);
    const Connection at_end_of_input = file("/dev/null");
    struct Run {
        Connection in;
        Connection out;
        const char* what;
    };
    const std::vector<Run> cases = {
        {at_end_of_input, file("/dev/full"), "/dev/full"},
        {at_end_of_input, not_open, "closed standard output"},
        {to_test, file("/dev/full"), "/dev/full, input held open"},
    };
    for (const auto& run : cases) {
        RunningProgram program(run.in, run.out);
        ASSERT_TRUE(program.started());
        if (run.in.kind == Connection::pipe) {
            EXPECT_TRUE(program.still_running_after(milliseconds(500)))
                << "the program ended before it was given a number: " << run.what;
            program.send("7\n");
        }
        EXPECT_EQ(program.wait(), 1) << run.what;
        EXPECT_EQ(program.read_errors(), write_failure) << run.what;
    }
}

// A user who starts the program sees every diagram, and the program then
// waits for a number instead of vanishing. Pressing Enter alone sends an
// empty line, which must not end the wait; one number, or anything that
// cannot begin one, must end it at once, while the input is still open.
TEST(Program, WaitsForANumberAfterTheLastDiagram) {
    signal(SIGPIPE, SIG_IGN);
    const std::string expected = expected_sweep(1);
    struct Run {
        const char* before;
        const char* ending;
    };
    const std::vector<Run> cases = {
        {"", "7\n"}, {"\n", "7\n"}, {"\n  \n\n", "7\n"}, {"", "x"}, {"\n", "x"},
    };
    for (const auto& run : cases) {
        const std::string what = "'" + std::string(run.before) + "' then '" + run.ending + "'";
        RunningProgram program(to_test, to_test);
        ASSERT_TRUE(program.started());
        ASSERT_EQ(program.read_output(expected.size()), expected);

        program.send(run.before);
        EXPECT_TRUE(program.still_running_after(milliseconds(200)))
            << "the program ended without a number: " << what;

        program.send(run.ending);
        EXPECT_EQ(program.wait(), 0) << what;
        EXPECT_EQ(program.read_output(1), "") << "output after the closing read: " << what;
    }
}

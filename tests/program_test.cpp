#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "diagram_text.h"

namespace {

struct Outcome {
    int status;
    std::string err;
};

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

// Starts the built program with the given descriptor set-up; returns its pid,
// or 0 when it could not be started.
pid_t spawn_program(const posix_spawn_file_actions_t& actions) {
    std::array<char*, 2> argv = {const_cast<char*>(RIVER_CROSSING_EXE), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, RIVER_CROSSING_EXE, &actions, nullptr, argv.data(), environ) != 0) {
        ADD_FAILURE() << "could not start " << RIVER_CROSSING_EXE;
        return 0;
    }
    return pid;
}

int wait_for(pid_t pid) {
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "wait status " << status;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the built program with standard input read from `input`. Standard
// output goes to `output`, or is closed when `output` is empty.
Outcome run_program(const std::string& input, const std::string& output) {
    const ScratchFile err("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    if (output.empty()) {
        posix_spawn_file_actions_addclose(&actions, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    posix_spawn_file_actions_addopen(&actions, 2, err.get_path().c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

    const pid_t pid = spawn_program(actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid == 0) {
        return {-1, ""};
    }
    return {wait_for(pid), read_file(err.get_path())};
}

// The built program on two pipes, for tests that talk to it while it runs.
class RunningProgram {
public:
    RunningProgram() {
        std::array<int, 2> to_child{};
        std::array<int, 2> from_child{};
        if (pipe(to_child.data()) != 0 || pipe(from_child.data()) != 0) {
            ADD_FAILURE() << "could not make the pipes";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
        posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
        for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
        pid = spawn_program(actions);
        posix_spawn_file_actions_destroy(&actions);
        close(to_child[0]);
        close(from_child[1]);
        input = to_child[1];
        output = from_child[0];
    }
    ~RunningProgram() {
        if (pid != 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close_input();
        close(output);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return pid != 0; }

    // Reads until `size` bytes have come or the output ends. A program that
    // prints too little would wait for input while the test waits for
    // output, so reading gives up after a generous pause.
    std::string read_output(std::size_t size) const {
        std::string seen;
        std::array<char, 4096> buffer{};
        pollfd readable{output, POLLIN, 0};
        while (seen.size() < size && poll(&readable, 1, 30000) == 1) {
            const ssize_t got = read(output, buffer.data(), buffer.size());
            if (got <= 0) {
                break;
            }
            seen.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return seen;
    }

    bool still_running_after(std::chrono::milliseconds pause) const {
        std::this_thread::sleep_for(pause);
        int status = 0;
        return waitpid(pid, &status, WNOHANG) == 0;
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

    // The exit status, once the program has ended.
    int wait() {
        const int status = wait_for(pid);
        pid = 0;
        return status;
    }

private:
    pid_t pid = 0;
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
        const Outcome outcome = run_program(in.get_path(), out.get_path());
        EXPECT_EQ(outcome.status, 0) << "input '" << input << "'";
        EXPECT_EQ(read_file(out.get_path()), expected) << "input '" << input << "'";
        EXPECT_EQ(outcome.err, "") << "input '" << input << "'";
    }
}

TEST(Program, ReportsOutputThatCouldNotBeWritten) {
    for (const std::string output : {"/dev/full", ""}) {
        const Outcome outcome = run_program("/dev/null", output);
        const std::string where = output.empty() ? "closed standard output" : output;
        EXPECT_EQ(outcome.status, 1) << where;
        EXPECT_EQ(outcome.err, "river-crossing: could not write to standard output\n") << where;
    }
}

// A user who starts the program sees every diagram, and the program then
// waits for a number instead of vanishing. Pressing Enter alone sends an
// empty line, which must not end the wait either.
TEST(Program, WaitsForANumberAfterTheLastDiagram) {
    // A program that has already gone makes a write to it fail rather than
    // end the test.
    signal(SIGPIPE, SIG_IGN);
    const std::string expected = expected_sweep(1);
    for (const std::string before_the_number : {"", "\n", "\n  \n\n"}) {
        const std::string what = "after '" + before_the_number + "'";
        RunningProgram program;
        ASSERT_TRUE(program.started());
        ASSERT_EQ(program.read_output(expected.size()), expected);

        program.send(before_the_number);
        EXPECT_TRUE(program.still_running_after(std::chrono::milliseconds(200)))
            << "the program ended without a number " << what;

        program.send("7\n");
        program.close_input();
        EXPECT_EQ(program.wait(), 0) << what;
        EXPECT_EQ(program.read_output(1), "") << "output after the closing read " << what;
    }
}

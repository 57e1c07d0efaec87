#include <unistd.h>

#include <string_view>

#include "crossing.h"
#include "diagram_sink.h"

// The program as the page runs it: the console program's sweep, printed by
// the same printer, here compiled against the sink of diagram_sink.h. It
// does not wait for a number at the end, as the console program does to
// keep its window open: in the page nothing is typed, and standard input is
// at its end at once.
int main() {
    Crossing crossing(3, 3, 20);
    for (int i = 10; i < 15; ++i) {
        crossing.set_limit(i);
        crossing.solve(0);
    }

    // As in the console program, output that could not be written is a
    // failure, said on standard error.
    if (!diagram_sink::cout.flush()) {
        constexpr std::string_view message = "river-crossing: could not write to standard output\n";
        ::write(STDERR_FILENO, message.data(), message.size());
        return 1;
    }
    return 0;
}

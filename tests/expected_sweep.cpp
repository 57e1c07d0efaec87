#include <iostream>
#include <string>

#include "diagram_text.h"

// Writes the sweep as the tests derive it, for the page's tests to hold the
// page to. With --other-start it writes instead the diagrams of a puzzle of
// two missionaries and two cannibals, which the program never prints, for a
// stand-in program that shows the page draws whatever it is given.
int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--other-start") {
        const Counts start{2, 2};
        std::cout << expected_diagram(
                         1, records_from_loads(start, {{1, 1}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}))
                  << expected_diagram(
                         2, records_from_loads(start, {{0, 2}, {0, 1}, {2, 0}, {0, 1}, {0, 2}}));
        return 0;
    }
    std::cout << expected_sweep(1);
    return 0;
}

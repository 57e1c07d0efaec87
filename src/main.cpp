#include <iostream>

#include "crossing.h"

int main() {
    // Only the C++ streams are used, so they need not keep in step with C's
    // stdio; unsynchronised, std::cout buffers its many small insertions.
    std::ios::sync_with_stdio(false);
    Crossing crossing(3, 3, 20);
    for (int i = 10; i < 15; ++i) {
        crossing.set_limit(i);
        crossing.solve(0);
    }

    // Waits for a number before it ends, so that a window opened just to run
    // the program stays open; the number itself means nothing.
    int a = 0;
    std::cin >> a;

    // The diagrams are the whole product, so losing any of them is a failure
    // and must not end with a status that says all went well.
    if (!std::cout.flush()) {
        std::cerr << "river-crossing: could not write to standard output\n";
        return 1;
    }
    return 0;
}

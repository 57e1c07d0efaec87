#include <iostream>

#include "diagram_text.h"

// Writes the sweep as the tests derive it, for the page's test to hold the
// page's output to.
int main() {
    std::cout << expected_sweep(1);
    return 0;
}

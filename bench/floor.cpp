#include <iostream>

#include "sweep_text.h"

// Does everything river-crossing does around its search: writes the sweep
// through std::cout, waits for a number and exits.
int main() {
    std::cout << sweep_text << std::flush;
    int a = 0;
    std::cin >> a;
    return 0;
}

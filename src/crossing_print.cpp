// Draws a solution: the numbered diagram of the branch in a Crossing's path,
// one framed row per state with both banks and the boat between them.

#include <iomanip>
#include <iostream>
#include <string>

#include "crossing.h"

namespace {

// Numbers the diagrams across every search of the run.
int solution_number = 1;

// x missionaries and y cannibals, each run padded on the right to the width
// of the totals, so that a bank with nobody in it still takes its full width.
void print_bank(int x, int y, int total_m, int total_c) {
    std::cout << std::setw(total_m) << std::left << std::string(x, 'a') << " " << std::setw(total_c)
              << std::left << std::string(y, 'C');
}

// Two digits at least; leaves the fill a space for the padding that follows.
void print_number(int v) {
    std::cout << std::setfill('0') << std::right << std::setw(2) << v << std::setfill(' ');
}

// The literal is padded to the width of a bank's two fields and the gap
// between them, so every frame line is the same however it is adjusted.
void print_frame(const char* s, int total_m, int total_c) {
    std::cout << std::setw(total_m + total_c + 3) << s << "++++++++++++++++++\n";
}

}  // namespace

int diagrams_printed() { return solution_number - 1; }

void Crossing::print_solution() const {
    if (!printing) {
        return;
    }
    const int total_m = path[0].get_missionaries();
    const int total_c = path[0].get_cannibals();
    const int n = solution_number;
    ++solution_number;

    std::cout << "(" << std::right << std::setfill('0') << std::setw(2) << n
              << ") tamam harekathay momken : " << path.size() - 1 << std::setfill(' ') << "\n\n";

    for (int k = 0; k < static_cast<int>(path.size()); ++k) {
        const int m = path[k].get_missionaries();
        const int c = path[k].get_cannibals();
        if (k % 2 == 0) {
            // The record is the left bank, and the boat lies beside it.
            print_frame(" ", total_m, total_c);
            print_bank(m, c, total_m, total_c);
            std::cout << "  [";
            print_number(k);
            std::cout << ">>>>               ";
            print_bank(total_m - m, total_c - c, total_m, total_c);
            std::cout << "\n";
            print_frame("  ", total_m, total_c);
        } else {
            // The record is the right bank, and the boat lies beside it.
            print_frame(" ", total_m, total_c);
            print_bank(total_m - m, total_c - c, total_m, total_c);
            std::cout << "           <<<<";
            print_number(k);
            std::cout << "]  ";
            print_bank(m, c, total_m, total_c);
            std::cout << "\n";
            print_frame(" ", total_m, total_c);
        }
        std::cout << "\n\n";
    }
    std::cout << std::endl;
}

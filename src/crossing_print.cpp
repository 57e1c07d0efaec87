// Draws a solution: the numbered diagram of the branch in a Crossing's path,
// one framed row per state with both banks and the boat between them.

#include <string>

#include "crossing.h"
#include "diagram_out.h"

namespace {

// Numbers the diagrams across every search of the run.
int solution_number = 1;

// x missionaries and y cannibals, each run padded on the right to the width
// of the totals, so that a bank with nobody in it still takes its full width.
void print_bank(int x, int y, int total_m, int total_c) {
    out::cout << out::setw(total_m) << out::left << std::string(x, 'a') << " " << out::setw(total_c)
              << out::left << std::string(y, 'C');
}

// Two digits at least; leaves the fill a space for the padding that follows.
void print_number(int v) {
    out::cout << out::setfill('0') << out::right << out::setw(2) << v << out::setfill(' ');
}

// The literal is padded to the width of a bank's two fields and the gap
// between them, so every frame line is the same however it is adjusted.
void print_frame(const char* s, int total_m, int total_c) {
    out::cout << out::setw(total_m + total_c + 3) << s << "++++++++++++++++++\n";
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

    out::cout << "(" << out::right << out::setfill('0') << out::setw(2) << n
              << ") tamam harekathay momken : " << path.size() - 1 << out::setfill(' ') << "\n\n";

    for (int k = 0; k < static_cast<int>(path.size()); ++k) {
        const int m = path[k].get_missionaries();
        const int c = path[k].get_cannibals();
        if (k % 2 == 0) {
            // The record is the left bank, and the boat lies beside it.
            print_frame(" ", total_m, total_c);
            print_bank(m, c, total_m, total_c);
            out::cout << "  [";
            print_number(k);
            out::cout << ">>>>               ";
            print_bank(total_m - m, total_c - c, total_m, total_c);
            out::cout << "\n";
            print_frame("  ", total_m, total_c);
        } else {
            // The record is the right bank, and the boat lies beside it.
            print_frame(" ", total_m, total_c);
            print_bank(total_m - m, total_c - c, total_m, total_c);
            out::cout << "           <<<<";
            print_number(k);
            out::cout << "]  ";
            print_bank(m, c, total_m, total_c);
            out::cout << "\n";
            print_frame(" ", total_m, total_c);
        }
        out::cout << "\n\n";
    }
    out::cout << out::endl;
}

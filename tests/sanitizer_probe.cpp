// A program with one fault of a kind the sanitize build must report, chosen
// by its argument: memory it never frees, or a signed sum that overflows. The
// sanitize build's tests hold its preset to reporting both.
#include <climits>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "leak") == 0) {
        const int* lost = new int[4]{};
        std::printf("%d\n", lost[0]);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "overflow") == 0) {
        volatile int largest = INT_MAX;
        std::printf("%d\n", largest + argc);
        return 0;
    }
    std::fputs("usage: river_crossing_sanitizer_probe leak|overflow\n", stderr);
    return 2;
}

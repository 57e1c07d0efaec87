#include "crossing.h"
#include "diagram_out.h"

// Prints, through the library's printer, every diagram of every puzzle the
// page offers (1 to 8 of each, a boat of 1 to 5) at every limit from 0 to 15
// whose search the page draws (one of at most 500 calls), one search after
// another, numbered across the run as the program numbers its sweep.
// Built twice, once with the printer writing to std::cout, as the console
// program's does, and once through the sink the page's module prints with,
// so that a test can hold the two to the same bytes.
namespace {

constexpr int most_calls = 500;

void count_call(void* context, const Search_event& event) {
    if (event.get_kind() == Event_kind::call) {
        ++*static_cast<int*>(context);
    }
}

// The calls the search of `crossing` makes at `limit`, printing nothing.
int calls_at(Crossing& crossing, int limit) {
    int calls = 0;
    const Search_listener listener(count_call, &calls);
    crossing.set_listener(&listener);
    crossing.set_printing(false);
    crossing.set_limit(limit);
    crossing.solve(0);
    crossing.set_listener(nullptr);
    crossing.set_printing(true);
    return calls;
}

}  // namespace

int main() {
    for (int each = 1; each <= 8; ++each) {
        for (int boat = 1; boat <= 5; ++boat) {
            Crossing crossing(each, each, 0, boat);
            for (int limit = 0; limit <= 15 && calls_at(crossing, limit) <= most_calls; ++limit) {
                crossing.solve(0);
            }
        }
    }
    return out::cout.flush() ? 0 : 1;
}

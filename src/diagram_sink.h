#ifndef RIVER_CROSSING_DIAGRAM_SINK_H
#define RIVER_CROSSING_DIAGRAM_SINK_H

#include <cstddef>
#include <string>

// Standard output as the printer writes to it, without the standard streams:
// a `cout` that takes text and numbers, and just the manipulators the printer
// lays its diagrams out with (setw, setfill, left, right and endl), each
// doing what the standard's does. A build for a page whose module must stay
// small compiles the printer against it (see diagram_out.h), since
// std::cout brings every locale of the library with it.
namespace diagram_sink {

// What setw and setfill make, for the stream to take.
struct Width {
    int width;
};
struct Fill {
    char fill;
};

class Sink {
public:
    // Formatted output: the text, padded with the fill to the width set, on
    // the side the adjustment says; the width then goes back to 0.
    Sink& operator<<(const char* text);
    Sink& operator<<(const std::string& text);
    Sink& operator<<(int number);
    Sink& operator<<(std::size_t number);

    // The manipulators.
    Sink& operator<<(Width width);
    Sink& operator<<(Fill fill);
    Sink& operator<<(Sink& (*manipulator)(Sink&));
    void set_left(bool left);

    // The state, as a stream keeps it: once bad, everything written is
    // dropped until clear(); flush() writes what is held to standard output,
    // and a write that fails makes the stream bad.
    void set_bad();
    void clear();
    Sink& flush();
    explicit operator bool() const;

private:
    void put(const char* text, std::size_t length);

    std::string held;
    int next_width = 0;
    char fill_with = ' ';
    bool left_adjusted = false;
    bool bad = false;
};

// The program's standard output.
extern Sink cout;

Width setw(int width);
Fill setfill(char fill);
Sink& left(Sink& sink);
Sink& right(Sink& sink);
// A newline, then a flush.
Sink& endl(Sink& sink);

}  // namespace diagram_sink

#endif

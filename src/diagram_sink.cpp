/*
 * Gathers formatted text in a string and passes it to standard output only on a flush. Text and
 * numbers go through put, which uses up the pending width, while fill and adjustment stay as set.
 * Text inserted after the last flush is not written, so output has to end with endl or flush.
 */
#include "diagram_sink.h"

#include <unistd.h>

namespace diagram_sink {

Sink cout;

Sink& Sink::operator<<(const char* text) {
    put(text, std::char_traits<char>::length(text));
    return *this;
}

Sink& Sink::operator<<(const std::string& text) {
    put(text.data(), text.size());
    return *this;
}

Sink& Sink::operator<<(int number) { return *this << std::to_string(number); }

Sink& Sink::operator<<(std::size_t number) { return *this << std::to_string(number); }

Sink& Sink::operator<<(Width width) {
    next_width = width.width;
    return *this;
}

Sink& Sink::operator<<(Fill fill) {
    fill_with = fill.fill;
    return *this;
}

Sink& Sink::operator<<(Sink& (*manipulator)(Sink&)) { return manipulator(*this); }

void Sink::set_left(bool left) { left_adjusted = left; }

void Sink::set_bad() { bad = true; }

void Sink::clear() { bad = false; }

Sink& Sink::flush() {
    std::size_t written = 0;
    while (!bad && written < held.size()) {
        // One write may take only part of the text, so each turn goes on from the first byte not
        // yet taken.
        const ssize_t wrote = ::write(STDOUT_FILENO, held.data() + written, held.size() - written);
        if (wrote <= 0) {
            bad = true;
        } else {
            written += static_cast<std::size_t>(wrote);
        }
    }
    held.clear();
    return *this;
}

Sink::operator bool() const { return !bad; }

void Sink::put(const char* text, std::size_t length) {
    const std::size_t width = next_width > 0 ? static_cast<std::size_t>(next_width) : 0;
    // Used up even while bad, so an old width cannot pad the first text after clear().
    next_width = 0;
    if (bad) {
        return;
    }
    // Width 5 and the text "12" give 3 fills; longer text stays whole, and the test keeps the
    // unsigned difference from wrapping.
    const std::size_t padding = width > length ? width - length : 0;
    if (!left_adjusted) {
        held.append(padding, fill_with);
    }
    held.append(text, length);
    if (left_adjusted) {
        held.append(padding, fill_with);
    }
}

Width setw(int width) { return {width}; }

Fill setfill(char fill) { return {fill}; }

Sink& left(Sink& sink) {
    sink.set_left(true);
    return sink;
}

Sink& right(Sink& sink) {
    sink.set_left(false);
    return sink;
}

Sink& endl(Sink& sink) { return (sink << "\n").flush(); }

}  // namespace diagram_sink

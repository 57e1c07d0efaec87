/*
 * Swaps std::cout's buffer for a string one for an object's lifetime, then puts the old one back.
 */
#ifndef RIVER_CROSSING_TESTS_COUT_CAPTURE_H
#define RIVER_CROSSING_TESTS_COUT_CAPTURE_H

#include <iostream>
#include <sstream>
#include <string>

// Collects everything written to std::cout while it lives.
class CoutCapture {
public:
    CoutCapture() : saved(std::cout.rdbuf(buffer.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(saved); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;

    std::string text() const { return buffer.str(); }

private:
    // Declared before saved, since saved's initializer already uses it.
    std::ostringstream buffer;
    std::streambuf* saved;
};

#endif

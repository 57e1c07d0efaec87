#ifndef RIVER_CROSSING_TESTS_WINDOWS_PROGRAM_BESIDE_H
#define RIVER_CROSSING_TESTS_WINDOWS_PROGRAM_BESIDE_H

#include <windows.h>

#include <array>
#include <string>

// The Windows build puts the tests beside the program they start, so that the
// tests find it by their own path, wherever the folder has been copied.
inline std::string program_beside_tests() {
    std::array<char, MAX_PATH> self{};
    const DWORD length = GetModuleFileNameA(nullptr, self.data(), static_cast<DWORD>(self.size()));
    const std::string path(self.data(), length);
    return path.substr(0, path.find_last_of('\\') + 1) + "river-crossing.exe";
}

#endif

# Builds for the web with Debian's Emscripten (package emscripten) and runs
# what it builds, tests included, under Node.js, which Emscripten brings.
find_file(RIVER_CROSSING_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake
          PATHS /usr/share/emscripten/cmake/Modules/Platform NO_DEFAULT_PATH)
if(NOT RIVER_CROSSING_EMSCRIPTEN_TOOLCHAIN)
    message(FATAL_ERROR "The web build needs Emscripten, which was not found "
                        "(Debian: sudo apt-get install emscripten)")
endif()
set(RIVER_CROSSING_EMULATOR_MISSING
    "Node.js (node) was not found (Debian: sudo apt-get install nodejs)")
include(${RIVER_CROSSING_EMSCRIPTEN_TOOLCHAIN})

# Each program is one JavaScript file with its WebAssembly inside, which a
# page opened from disk can load and Node.js runs without fetching a second
# file by path.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sSINGLE_FILE=1")

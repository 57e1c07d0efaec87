# Builds for the web with Debian's Emscripten (package emscripten) and runs
# what it builds, tests included, under Node.js, which Emscripten brings.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/missing_tool.cmake)
find_file(RIVER_CROSSING_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake
          PATHS /usr/share/emscripten/cmake/Modules/Platform NO_DEFAULT_PATH)
if(NOT RIVER_CROSSING_EMSCRIPTEN_TOOLCHAIN)
    river_crossing_missing(NEED "The web build needs Emscripten" PACKAGE emscripten)
endif()
set(RIVER_CROSSING_EMULATOR_NEED "Node.js (node)")
set(RIVER_CROSSING_EMULATOR_PACKAGE nodejs)
include(${RIVER_CROSSING_EMSCRIPTEN_TOOLCHAIN})

# Emscripten's JavaScript optimizer, which em++ runs under Node.js at every
# link, requires Debian's acorn (package node-acorn) from /usr/share/nodejs.
# Debian's own Node.js looks there by itself; another, such as a newer release
# from elsewhere, only where NODE_PATH says so. Every link is given that
# NODE_PATH here, at configure, so that the build folder builds by itself,
# whatever the environment of the shell it is built from.
find_path(RIVER_CROSSING_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT RIVER_CROSSING_NODE_MODULES)
    river_crossing_missing(NEED "Emscripten's JavaScript optimizer needs acorn" PACKAGE node-acorn)
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${RIVER_CROSSING_NODE_MODULES})

# Each program is one JavaScript file with its WebAssembly inside, which a
# page opened from disk can load and Node.js runs without fetching a second
# file by path. A plain variable, read at every configure (see the project's
# add_link_options), so that a change reaches an existing build folder.
set(RIVER_CROSSING_LINK_OPTIONS -sSINGLE_FILE=1)

# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers (package
# g++-mingw-w64-x86-64-posix) and runs what it builds, tests included, under
# Wine (package wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/missing_tool.cmake)
set(mingw x86_64-w64-mingw32)
river_crossing_find_program(RIVER_CROSSING_MINGW_CXX NAMES ${mingw}-g++-posix
    NEED "The Windows build needs the MinGW-w64 cross compiler ${mingw}-g++-posix"
    PACKAGE g++-mingw-w64-x86-64-posix)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RIVER_CROSSING_MINGW_CXX})
set(CMAKE_RC_COMPILER ${mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static, so that the program needs no DLL beyond Windows' own; stripped; and
# without the link time in its header, so that one commit links the same bytes.
# A plain variable, which the project hands to add_link_options: this file is
# read at every configure, so a change here reaches an existing build folder,
# where CMAKE_EXE_LINKER_FLAGS_INIT would only have seeded its cache once.
set(RIVER_CROSSING_LINK_OPTIONS -static -s -Wl,--no-insert-timestamp)

# Wine keeps its prefix in the build folder, and prints nothing of its own
# (no debug channels, no offer to install Mono or Gecko). Only the tests need
# it; without it, configuring them stops and says so.
set(RIVER_CROSSING_EMULATOR_NEED "Wine (wine)")
set(RIVER_CROSSING_EMULATOR_PACKAGE "wine64 wine")
find_program(RIVER_CROSSING_WINE wine)
if(RIVER_CROSSING_WINE)
    set(RIVER_CROSSING_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_COMMAND} -E env WINEPREFIX=${RIVER_CROSSING_WINE_PREFIX} WINEDEBUG=-all
        WINEDLLOVERRIDES=mscoree,mshtml= ${RIVER_CROSSING_WINE})
endif()

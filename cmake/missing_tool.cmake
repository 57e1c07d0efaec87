# When a tool the build or its tests need is missing, configure stops at once
# and says what the tool is for and which Debian package brings it, rather
# than failing later in the build with a message about something else. The
# toolchain files include this before project(), so it uses nothing a project
# defines.
include_guard(GLOBAL)

# river_crossing_missing(NEED <what needs it, and the tool> [PACKAGE <packages>]
#                        [ALONE <what builds without it>])
# Stops with "<NEED>, which was not found (Debian: sudo apt-get install
# <PACKAGE>)". ALONE is for a tool only the tests need: the message then adds
# that configuring with -DBUILD_TESTING=OFF builds <ALONE> alone.
function(river_crossing_missing)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NEED;PACKAGE;ALONE" "")
    set(text "${arg_NEED}, which was not found")
    if(arg_PACKAGE)
        string(APPEND text " (Debian: sudo apt-get install ${arg_PACKAGE})")
    endif()
    if(arg_ALONE)
        string(APPEND text ", or configure with -DBUILD_TESTING=OFF to build ${arg_ALONE} alone")
    endif()
    message(FATAL_ERROR "${text}.")
endfunction()

# river_crossing_find_program(<variable> NAMES <names>... NEED <...>
#                             [PACKAGE <packages>] [ALONE <...>])
# find_program(<variable> NAMES <names>...), and river_crossing_missing with
# the other arguments when nothing was found.
function(river_crossing_find_program variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NEED;PACKAGE;ALONE" "NAMES")
    find_program(${variable} NAMES ${arg_NAMES})
    if(NOT ${variable})
        river_crossing_missing(NEED "${arg_NEED}" PACKAGE "${arg_PACKAGE}" ALONE "${arg_ALONE}")
    endif()
endfunction()

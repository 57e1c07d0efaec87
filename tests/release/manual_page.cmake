# Holds the manual page's footer to the latest entry of the changelog: its
# version, and its date written as YYYY-MM-DD. The changelog is read here on
# its own, so that a fault in how the build reads it shows.
#
# cmake -DPAGE=<river-crossing.6> -DCHANGELOG=<debian/changelog> -P manual_page.cmake

file(STRINGS ${CHANGELOG} entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^river-crossing \\(([^)]+)\\) ")
    message(FATAL_ERROR "The changelog does not begin with an entry: '${entry}'")
endif()
set(version ${CMAKE_MATCH_1})

file(STRINGS ${CHANGELOG} trailers REGEX "^ -- ")
list(GET trailers 0 trailer)
if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    message(FATAL_ERROR "The latest entry has no date: '${trailer}'")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
string(FIND "JanFebMarAprMayJunJulAugSepOctNovDec" ${CMAKE_MATCH_2} at)
math(EXPR month "${at} / 3 + 1")
if(day LESS 10)
    set(day 0${day})
endif()
if(month LESS 10)
    set(month 0${month})
endif()

set(expected ".TH RIVER-CROSSING 6 ${year}-${month}-${day} \"river-crossing ${version}\" \"Games Manual\"")
file(STRINGS ${PAGE} title REGEX "^\\.TH ")
if(NOT title STREQUAL expected)
    message(FATAL_ERROR "The manual page's title line is\n  ${title}\nnot\n  ${expected}")
endif()
message(STATUS "The manual page says version ${version} of ${year}-${month}-${day}, as the changelog does")

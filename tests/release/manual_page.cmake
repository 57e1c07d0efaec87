# Holds the manual page to the release and the program: its footer carries
# the latest changelog entry's version and its date written as YYYY-MM-DD, its
# example is the program's own first lines, and it renders without a warning.
# The changelog is read here on its own, so that a fault in how the build
# reads it shows; and the page is made again from its template, by the build's
# own reading, for an entry of each month, so that a date written into the
# template or a month read wrong shows whatever today's entry is.
#
# cmake -DPAGE=<river-crossing.6> -DCHANGELOG=<debian/changelog>
#       [-DTEMPLATE=<river-crossing.6.in> -DRELEASE=<release.cmake>]
#       [-DPROGRAM=<command, its words joined by |>] [-DMAN=<man>] -P manual_page.cmake

set(months JanFebMarAprMayJunJulAugSepOctNovDec)

# Sets `out` to the title line a page must have for an entry of `changelog`.
function(expected_title changelog out)
    file(STRINGS ${changelog} entry LIMIT_COUNT 1)
    if(NOT entry MATCHES "^river-crossing \\(([^)]+)\\) ")
        message(FATAL_ERROR "The changelog does not begin with an entry: '${entry}'")
    endif()
    set(version ${CMAKE_MATCH_1})
    file(STRINGS ${changelog} trailers REGEX "^ -- ")
    list(GET trailers 0 trailer)
    if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
        message(FATAL_ERROR "The latest entry has no date: '${trailer}'")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    string(FIND ${months} ${CMAKE_MATCH_2} at)
    math(EXPR month "${at} / 3 + 1")
    if(day LESS 10)
        set(day 0${day})
    endif()
    if(month LESS 10)
        set(month 0${month})
    endif()
    set(${out} ".TH RIVER-CROSSING 6 ${year}-${month}-${day} \"river-crossing ${version}\" \"Games Manual\""
        PARENT_SCOPE)
endfunction()

function(expect_title page expected)
    file(STRINGS ${page} title REGEX "^\\.TH ")
    if(NOT title STREQUAL expected)
        message(FATAL_ERROR "The manual page's title line is\n  ${title}\nnot\n  ${expected}")
    endif()
endfunction()

expected_title(${CHANGELOG} expected)
expect_title(${PAGE} "${expected}")
message(STATUS "The manual page's footer is the changelog's: ${expected}")

if(TEMPLATE)
    include(${RELEASE})
    set(scratch ${CMAKE_CURRENT_BINARY_DIR}/manual-page-test)
    foreach(at RANGE 0 33 3)
        string(SUBSTRING ${months} ${at} 3 month)
        file(WRITE ${scratch}/changelog "river-crossing (9.8.${at}) unstable; urgency=medium\n\n  * An entry.\n\n"
                                        " -- A Maintainer <a@example.org>  Mon, 7 ${month} 2031 12:00:00 +0000\n")
        read_latest_release(${scratch}/changelog release)
        set(PROJECT_VERSION ${release_VERSION})
        configure_file(${TEMPLATE} ${scratch}/page.6 @ONLY)
        expected_title(${scratch}/changelog made)
        expect_title(${scratch}/page.6 "${made}")
    endforeach()
    file(REMOVE_RECURSE ${scratch})
    message(STATUS "Made from its template for an entry of each month, it carries that entry's version and date")
endif()

# The example of the first diagram is the program's own first lines, with
# "\&" for each empty line and without the spaces that end some lines.
if(PROGRAM)
    string(REPLACE "|" ";" program "${PROGRAM}")
    execute_process(COMMAND ${program} INPUT_FILE /dev/null OUTPUT_VARIABLE sweep RESULT_VARIABLE status)
    file(READ ${PAGE} page)
    set(opening "The first diagram begins:\n.PP\n.RS\n.EX\n")
    string(FIND "${page}" "${opening}" at)
    if(at LESS 0 OR NOT status EQUAL 0)
        message(FATAL_ERROR "No example of the first diagram in the manual page, or the program failed (${status})")
    endif()
    string(LENGTH "${opening}" skip)
    math(EXPR at "${at} + ${skip}")
    string(SUBSTRING "${page}" ${at} -1 example)
    string(FIND "${example}" ".EE\n" end)
    string(SUBSTRING "${example}" 0 ${end} example)
    string(REPLACE "\\&" "" example "${example}")
    string(REGEX REPLACE " +\n" "\n" sweep "${sweep}")
    string(LENGTH "${example}" length)
    string(SUBSTRING "${sweep}" 0 ${length} printed)
    if(NOT example STREQUAL printed)
        message(FATAL_ERROR "The manual page's example is\n${example}\nwhere the program prints\n${printed}")
    endif()
    message(STATUS "The manual page's example is the program's first lines")
endif()

# It renders without a warning.
if(MAN)
    execute_process(COMMAND ${MAN} --warnings -l ${PAGE} OUTPUT_QUIET ERROR_VARIABLE warnings)
    if(NOT warnings STREQUAL "")
        message(FATAL_ERROR "man warns about the manual page:\n${warnings}")
    endif()
    message(STATUS "It renders without a warning")
endif()

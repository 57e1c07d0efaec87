# What a release says about itself, read from the files that state it, so that
# each fact is written once: the latest entry of debian/changelog gives the
# version and the date, and LICENSE the copyright line.

set(month_numbers Jan 01 Feb 02 Mar 03 Apr 04 May 05 Jun 06 Jul 07 Aug 08 Sep 09 Oct 10 Nov 11 Dec 12)

# Sets `out` to what the first group of `pattern` captures in the first line
# of `file` that matches it; `what` names the line for the error message.
function(read_first_match file pattern what out)
    file(STRINGS ${file} line REGEX "${pattern}" LIMIT_COUNT 1)
    if(NOT line MATCHES "${pattern}")
        message(FATAL_ERROR "${file} has no ${what}")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# Reads the latest entry of a Debian changelog: sets <prefix>_VERSION,
# <prefix>_DATE (as written, such as "Tue, 22 Dec 2026 06:30:00 +0000") and
# <prefix>_DAY (that date as YYYY-MM-DD).
function(read_latest_release changelog prefix)
    read_first_match(${changelog} "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\)" "entry" version)
    read_first_match(${changelog} "^ -- .*  (.+)$" "entry with a date" date)
    if(NOT date MATCHES "^[A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "Not a changelog date: '${date}'")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND month_numbers ${CMAKE_MATCH_2} at)
    if(at LESS 0)
        message(FATAL_ERROR "Not a month: '${CMAKE_MATCH_2}' in '${date}'")
    endif()
    math(EXPR at "${at} + 1")
    list(GET month_numbers ${at} month)
    string(LENGTH "${day}" day_digits)
    if(day_digits EQUAL 1)
        set(day 0${day})
    endif()

    set(${prefix}_VERSION ${version} PARENT_SCOPE)
    set(${prefix}_DATE "${date}" PARENT_SCOPE)
    set(${prefix}_DAY ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

# Reads the holder line of LICENSE ("Copyright (c) <year> <holder>"): sets
# <prefix>_COPYRIGHT_LINE to the line and <prefix>_COPYRIGHT to "<year> <holder>".
function(read_copyright license prefix)
    read_first_match(${license} "^Copyright \\(c\\) (.+)$" "copyright line" holder)
    set(${prefix}_COPYRIGHT_LINE "Copyright (c) ${holder}" PARENT_SCOPE)
    set(${prefix}_COPYRIGHT "${holder}" PARENT_SCOPE)
endfunction()

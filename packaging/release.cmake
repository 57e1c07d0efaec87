# What a release says about itself, read from the files that state it, so that
# each fact is written once: the latest changelog entry gives the version and
# the time that every packaged file carries, and LICENSE the copyright line.

set(month_numbers Jan 1 Feb 2 Mar 3 Apr 4 May 5 Jun 6 Jul 7 Aug 8 Sep 9 Oct 10 Nov 11 Dec 12)

# Seconds since 1970-01-01 UTC of a changelog date such as
# "Tue, 22 Dec 2026 07:00:00 +0000".
function(changelog_date_to_epoch date out)
    set(pattern "([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([+-])([0-9][0-9])([0-9][0-9])$")
    if(NOT date MATCHES "${pattern}")
        message(FATAL_ERROR "Not a changelog date: '${date}'")
    endif()
    set(day ${CMAKE_MATCH_1})
    list(FIND month_numbers ${CMAKE_MATCH_2} at)
    if(at LESS 0)
        message(FATAL_ERROR "Not a month: '${CMAKE_MATCH_2}' in '${date}'")
    endif()
    math(EXPR at "${at} + 1")
    list(GET month_numbers ${at} month)
    # Days since 1970 by the proleptic Gregorian calendar, counting years
    # from March so that a leap day ends its year.
    math(EXPR year "${CMAKE_MATCH_3} - (14 - ${month}) / 12")
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
        "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
    math(EXPR epoch
        "${days} * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6} - ${offset}")
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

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
# <prefix>_EPOCH and <prefix>_DATE (YYYY-MM-DD, in UTC).
function(read_latest_release changelog prefix)
    read_first_match(${changelog} "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\)" "entry" version)
    read_first_match(${changelog} "^ -- .*  (.+)$" "entry with a date" date)
    changelog_date_to_epoch("${date}" epoch)

    # string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set; whatever the
    # environment held is put back.
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(outside "$ENV{SOURCE_DATE_EPOCH}")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    string(TIMESTAMP date "%Y-%m-%d" UTC)
    if(DEFINED outside)
        set(ENV{SOURCE_DATE_EPOCH} "${outside}")
    else()
        unset(ENV{SOURCE_DATE_EPOCH})
    endif()

    set(${prefix}_VERSION ${version} PARENT_SCOPE)
    set(${prefix}_EPOCH ${epoch} PARENT_SCOPE)
    set(${prefix}_DATE ${date} PARENT_SCOPE)
endfunction()

# Reads the holder line of LICENSE ("Copyright (c) <year> <holder>"): sets
# <prefix>_COPYRIGHT_LINE to the line and <prefix>_COPYRIGHT to "<year> <holder>".
function(read_copyright license prefix)
    read_first_match(${license} "^Copyright \\(c\\) (.+)$" "copyright line" holder)
    set(${prefix}_COPYRIGHT_LINE "Copyright (c) ${holder}" PARENT_SCOPE)
    set(${prefix}_COPYRIGHT "${holder}" PARENT_SCOPE)
endfunction()

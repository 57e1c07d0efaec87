# The program's output is the 252 lines every release has printed, byte for
# byte: its MD5 digest is theirs, and so is that of the sweep the tests derive
# from the column tables, so that the printer and the tests' own diagrams
# cannot drift from those lines together.
#
# cmake -DPROGRAM=<command, words split by |> -DEXPECTED=<river_crossing_expected_sweep, likewise> -P program_bytes.cmake

set(digest 0d3743e75cc6b4e9f2e4438dc1a65973)

# check_bytes(<command words>...): the command, standard input at its end,
# prints those 252 lines and ends well.
function(check_bytes)
    execute_process(COMMAND ${ARGN} INPUT_FILE /dev/null OUTPUT_VARIABLE output RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} ended with ${status}")
    endif()
    string(MD5 found "${output}")
    string(REGEX MATCHALL "\n" ends "${output}")
    list(LENGTH ends lines)
    if(NOT found STREQUAL digest OR NOT lines EQUAL 252)
        message(FATAL_ERROR "${ARGN} printed ${lines} lines of MD5 ${found}, not the 252 of ${digest}")
    endif()
endfunction()

string(REPLACE "|" ";" program "${PROGRAM}")
string(REPLACE "|" ";" expected "${EXPECTED}")
check_bytes(${program})
check_bytes(${expected})
message(STATUS "The program and the tests' sweep print the 252 lines of MD5 ${digest}")

# Runs PROGRAM with empty standard input and writes what it printed to HEADER
# as a string constant.
execute_process(
    COMMAND ${PROGRAM}
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE sweep
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
file(WRITE ${HEADER} "constexpr const char sweep_text[] = R\"sweep(${sweep})sweep\";\n")

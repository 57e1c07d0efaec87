# The README's install command, cmake --install <build> --prefix /usr/local,
# staged under a folder of this test's own: it installs the program, which
# prints the sweep, and its manual page, and nothing else.
#
# cmake -DBUILD=<build folder> -DBINDIR=<bin> -DMANDIR=<share/man>
#       -DEXPECTED=<expected-sweep program> -P install.cmake

set(stage ${CMAKE_CURRENT_BINARY_DIR}/install-test)
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr/local
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE installed RELATIVE ${stage} ${stage}/*)
list(SORT installed)
set(expected usr/local/${BINDIR}/river-crossing usr/local/${MANDIR}/man6/river-crossing.6)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "The install command installed\n  ${installed}\nnot\n  ${expected}")
endif()
execute_process(COMMAND ${stage}/usr/local/${BINDIR}/river-crossing INPUT_FILE /dev/null
                OUTPUT_VARIABLE printed RESULT_VARIABLE status)
execute_process(COMMAND ${EXPECTED} OUTPUT_VARIABLE sweep COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${stage})
if(NOT status EQUAL 0 OR NOT printed STREQUAL sweep)
    message(FATAL_ERROR "The installed program ended with status ${status} and did not print the sweep")
endif()
message(STATUS "The install command installs the program, which prints the sweep, and its manual page")

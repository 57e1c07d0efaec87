# The install commands of docs/program.md: cmake --install <build> --prefix
# /usr/local, staged under a folder of this test's own, installs the program,
# which prints the sweep, and its manual page, and nothing else; and with
# --prefix $HOME/.local, for a user without root, the same two files there,
# the page found by man once the program's folder is on PATH (man-db derives
# the manual's path from PATH), where man is installed.
#
# cmake -DBUILD=<build folder> -DBINDIR=<bin> -DMANDIR=<share/man>
#       -DEXPECTED=<expected-sweep program> [-DMAN=<man>] -P install.cmake

set(stage ${CMAKE_CURRENT_BINARY_DIR}/install-test)

# Installs with --prefix `prefix`, through DESTDIR=`root` when `destdir` is
# set, and checks that the files landed in root/under and nowhere else in
# root; sets `program` to the installed program.
function(install_and_check root destdir prefix under)
    file(REMOVE_RECURSE ${root})
    set(environment "")
    if(destdir)
        set(environment DESTDIR=${root})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment}
                            ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE installed RELATIVE ${root} ${root}/*)
    list(SORT installed)
    set(expected ${under}/${BINDIR}/river-crossing ${under}/${MANDIR}/man6/river-crossing.6)
    if(NOT installed STREQUAL expected)
        message(FATAL_ERROR "The install command with --prefix ${prefix} installed\n  ${installed}\nnot\n  ${expected}")
    endif()
    set(program ${root}/${under}/${BINDIR}/river-crossing PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${EXPECTED} OUTPUT_VARIABLE sweep COMMAND_ERROR_IS_FATAL ANY)
install_and_check(${stage} ON /usr/local usr/local)
execute_process(COMMAND ${program} INPUT_FILE /dev/null OUTPUT_VARIABLE printed RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT printed STREQUAL sweep)
    message(FATAL_ERROR "The installed program ended with status ${status} and did not print the sweep")
endif()

set(home ${stage}-home)
install_and_check(${home} OFF ${home}/.local .local)
execute_process(COMMAND ${program} INPUT_FILE /dev/null OUTPUT_VARIABLE printed RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT printed STREQUAL sweep)
    message(FATAL_ERROR "The program installed in ${home}/.local ended with status ${status} and did not print the sweep")
endif()
if(MAN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=MANPATH PATH=${home}/.local/${BINDIR}:/usr/bin:/bin
                            ${MAN} -w river-crossing
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT found STREQUAL "${home}/.local/${MANDIR}/man6/river-crossing.6")
        message(FATAL_ERROR "With ${home}/.local/${BINDIR} on PATH, man finds '${found}'")
    endif()
endif()
file(REMOVE_RECURSE ${stage} ${home})
message(STATUS "The install commands install the program, which prints the sweep, and its manual page")

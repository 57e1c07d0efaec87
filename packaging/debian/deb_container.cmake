# Run by cpack once it has written the package. A .deb is an ar archive of
# three members, and cpack gives each member the mode of the file it wrote,
# which the builder's umask decides. This writes the archive again from the
# same members, in the same layout, with the mode fixed at 100644.

# Pads `value` on the right with spaces to `width` characters.
function(ar_field value width out)
    string(LENGTH "${value}" length)
    math(EXPR padding "${width} - ${length}")
    string(REPEAT " " ${padding} spaces)
    set(${out} "${value}${spaces}" PARENT_SCOPE)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    # The headers are written beside the package, outside the staged tree.
    get_filename_component(headers ${package} DIRECTORY)
    set(headers "${headers}/ar-headers")
    set(pieces "${headers}/magic")
    file(WRITE ${pieces} "!<arch>\n")
    file(WRITE "${headers}/pad" "\n")
    foreach(member debian-binary control.tar.gz data.tar.gz)
        set(member_file "${CPACK_TEMPORARY_DIRECTORY}/${member}")
        file(SIZE ${member_file} size)
        ar_field(${member} 16 name)
        ar_field($ENV{SOURCE_DATE_EPOCH} 12 time)
        ar_field(0 6 owner)
        ar_field(100644 8 mode)
        ar_field(${size} 10 size_field)
        file(WRITE "${headers}/${member}" "${name}${time}${owner}${owner}${mode}${size_field}`\n")
        list(APPEND pieces "${headers}/${member}" ${member_file})
        # Every member starts on an even offset.
        math(EXPR odd "${size} % 2")
        if(odd)
            list(APPEND pieces "${headers}/pad")
        endif()
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${pieces}
                    OUTPUT_FILE ${package} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

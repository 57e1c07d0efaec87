# Run by cpack once it has written the zip. cpack adds the staged files in the
# order the file system lists them, stores their times in the builder's time
# zone and records their owner; this writes the zip again with Info-ZIP's zip:
# files in sorted order, every time the date of the latest changelog entry
# (which touch reads as written) in UTC, no owner (-X) and no folder entries
# (-D), so that one commit gives the same zip wherever it is built.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(top ${CPACK_TEMPORARY_DIRECTORY} NAME)
    get_filename_component(staging ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
    file(GLOB_RECURSE files RELATIVE ${staging} ${CPACK_TEMPORARY_DIRECTORY}/*)
    list(SORT files)
    execute_process(COMMAND touch -d "${CPACK_RIVER_CROSSING_DATE}" ${files}
                    WORKING_DIRECTORY ${staging} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${package})
    # zip takes options from ZIP and ZIPOPT too; the builder's must not count.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ZIP --unset=ZIPOPT TZ=UTC0
                            ${CPACK_RIVER_CROSSING_ZIP} -q -X -D -9 ${package} ${files}
                    WORKING_DIRECTORY ${staging} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

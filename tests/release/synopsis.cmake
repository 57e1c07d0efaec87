# The package's one-line description is a noun phrase that completes "The
# package river-crossing provides a ...": lower case apart from names, with no
# full stop, and the very words the build gives the Windows program as its
# FileDescription.
#
# cmake -DCONTROL=<debian/control> -DDESCRIPTION=<the project's description> -P synopsis.cmake

file(STRINGS ${CONTROL} lines REGEX "^Description: ")
string(REGEX REPLACE "^Description: " "" synopsis "${lines}")
if(NOT synopsis STREQUAL DESCRIPTION)
    message(FATAL_ERROR "debian/control describes the package as '${synopsis}', "
                        "the build as '${DESCRIPTION}'")
endif()
if(NOT synopsis MATCHES "^[a-z]" OR synopsis MATCHES "[.]$")
    message(FATAL_ERROR "The synopsis '${synopsis}' must begin in lower case and end without a full stop")
endif()
string(LENGTH "${synopsis}" length)
if(length GREATER 80)
    message(FATAL_ERROR "The synopsis is ${length} characters long; Debian asks for at most 80")
endif()
message(STATUS "The package river-crossing provides a ${synopsis}")

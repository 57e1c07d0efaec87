# The package's one-line description is a noun phrase that completes "The
# package river-crossing provides a ...": lower case apart from names, with no
# full stop, and the very words the build gives the Windows program as its
# FileDescription.
#
# cmake -DCONTROL=<debian/control> -DDESCRIPTION=<the project's description> -P synopsis.cmake

# The program's package is one of the source's; its description follows its name.
file(STRINGS ${CONTROL} lines REGEX "^(Package|Description): ")
list(FIND lines "Package: river-crossing" package)
if(package EQUAL -1)
    message(FATAL_ERROR "debian/control has no package river-crossing")
endif()
math(EXPR package "${package} + 1")
list(GET lines ${package} synopsis)
string(REGEX REPLACE "^Description: " "" synopsis "${synopsis}")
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

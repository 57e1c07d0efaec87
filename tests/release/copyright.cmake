# debian/copyright states LICENSE in Debian's machine-readable format: the
# licence text of its Expat paragraph, unfolded, is LICENSE's text from
# "Permission" on, and its Copyright field is LICENSE's holder line.
#
# cmake -DCOPYRIGHT=<debian/copyright> -DLICENSE=<LICENSE> -P copyright.cmake

file(READ ${LICENSE} licence)
file(READ ${COPYRIGHT} copyright)

string(FIND "${licence}" "Permission " at)
string(SUBSTRING "${licence}" ${at} -1 terms)
string(FIND "${copyright}" "\nLicense: Expat\n" at)
if(at LESS 0)
    message(FATAL_ERROR "debian/copyright has no stand-alone Expat licence paragraph")
endif()
math(EXPR at "${at} + 16")
string(SUBSTRING "${copyright}" ${at} -1 stated)
# Each line of a paragraph's text is indented by a space, and "." stands for an empty line.
string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" stated "${stated}")
string(REGEX REPLACE "(^|\n) " "\\1" stated "${stated}")
if(NOT stated STREQUAL terms)
    message(FATAL_ERROR "debian/copyright's Expat text is\n${stated}\nnot LICENSE's\n${terms}")
endif()

if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n")
    message(FATAL_ERROR "LICENSE has no copyright line")
endif()
string(FIND "${copyright}" "\nCopyright: ${CMAKE_MATCH_1}\n" at)
if(at LESS 0)
    message(FATAL_ERROR "debian/copyright does not name the holder as LICENSE does: ${CMAKE_MATCH_1}")
endif()
message(STATUS "debian/copyright states LICENSE: the Expat terms and ${CMAKE_MATCH_1}")

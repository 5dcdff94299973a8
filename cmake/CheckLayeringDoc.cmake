# Checks that the README's table of the libraries and what each links is the
# one the build has: the lines between its two markers against LAYERS,
# which the configuration writes.
file(READ ${LAYERS} built)
file(READ ${README} readme)
set(begin "<!-- libraries: written by the build (layering.txt) -->\n")
set(end "<!-- end of libraries -->")
string(FIND "${readme}" "${begin}" first)
string(FIND "${readme}" "${end}" last)
if(first EQUAL -1 OR last EQUAL -1)
    message(FATAL_ERROR "README.md has no table of libraries between its markers")
endif()
string(LENGTH "${begin}" skip)
math(EXPR from "${first} + ${skip}")
math(EXPR length "${last} - ${from}")
string(SUBSTRING "${readme}" ${from} ${length} documented)
# The table is an indented block between blank lines.
string(STRIP "${documented}" documented)
string(STRIP "${built}" expected)
if(NOT documented STREQUAL expected)
    message(FATAL_ERROR "README.md's table of libraries differs from the build; it should read:\n\n${built}")
endif()

# Checks that what went wrong has one shape: an outcome's failure is a
# Failure (src/archive/Failure.h), never fields of its own for the user's
# sentence, the maintainers' detail, busy or success; and only Failure::onFile
# chooses between the in-use and the access text.
#   cmake -DSOURCE_DIR=<repository> -P CheckOutcomes.cmake
cmake_minimum_required(VERSION 3.25)
set(failures 0)
include(${CMAKE_CURRENT_LIST_DIR}/FlagLines.cmake)

file(GLOB_RECURSE headers "${SOURCE_DIR}/src/*.h")
# A dump's first line that does not fit, as the tool's parser names it, is
# the parse of a text, not the outcome of an action on the data.
flag_lines("${headers}" "${SOURCE_DIR}/src/archive/Failure.h;${SOURCE_DIR}/src/commandline/AppendCommands.h"
           "^ +(bool +(ok|failed|busy)|QString +(error|userError|cause|reason))( *=[^;]*)?;"
           "an outcome's own failure field, not a Failure")
file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.cpp")
flag_lines("${sources}" "${SOURCE_DIR}/src/archive/Failure.cpp"
           "\\?.*busyError\\(\\)|busyError\\(\\).*:.*accessError"
           "the in-use or access text chosen here, not by Failure::onFile")
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} failure(s) not in the shape of Failure")
endif()
message(STATUS "every outcome's failure is a Failure")

# Checks that every C++ file of the repository is laid out as .clang-format
# says: cmake -DSOURCE_DIR=<repository> -DCLANG_FORMAT=<program> -P CheckFormat.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files
    "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h"
    "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h"
    "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h"
    "${SOURCE_DIR}/fuzz/*.cpp" "${SOURCE_DIR}/fuzz/*.h"
    "${SOURCE_DIR}/resources/*.cpp" "${SOURCE_DIR}/resources/*.h")
execute_process(
    COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files}
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    # One line per place, enough to find it; clang-format -i mends them all.
    string(REGEX MATCHALL "[^\n]*: error: [^\n]*" places "${errors}")
    list(JOIN places "\n" places)
    message(FATAL_ERROR "${places}\nNot laid out as .clang-format says: run clang-format -i on these files")
endif()
list(LENGTH files count)
message(STATUS "${count} files laid out as .clang-format says")

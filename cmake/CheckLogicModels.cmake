# Checks that the care logic (the archive check, backups, the import) holds
# no table model and no display colour: those are the tools window's, in
# src/tools, beside the window; and that vallora-tool, which shows no table,
# uses none of them.
#   cmake -DSOURCE_DIR=<repository> -P CheckLogicModels.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/FlagLines.cmake)
set(failures 0)
file(GLOB_RECURSE logic "${SOURCE_DIR}/src/care/*.cpp" "${SOURCE_DIR}/src/care/*.h" "${SOURCE_DIR}/src/commandline/*.cpp"
     "${SOURCE_DIR}/src/commandline/*.h")
flag_lines("${logic}" "" "Q[A-Za-z]*Model|TableModel|QColor|QBrush|BackgroundRole|ForegroundRole|Palette\\.h"
           "a table model or a display colour in logic")
flag_lines("${logic}" "" "#include \"tools/" "the tools window's pieces used outside it")
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} piece(s) of the tools window in the care logic or the tool")
endif()
message(STATUS "the care logic and the tool hold no table model or colour")

# Checks how per-use windows are handed their work. The opener prepares a
# window it opened by its type (WindowRegistry::open<W>) and gives it a
# target; the window hands its result to that target alone. So the window
# list never casts a window it got by name, and no window reads its hidden
# memory label back to decide where a result goes (the label is only set).
#   cmake -DSOURCE_DIR=<repository> -P CheckWindowHandover.cmake
cmake_minimum_required(VERSION 3.25)
set(failures 0)

file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "lblMemory")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*//.*$" "" code "${line}")
        if(code MATCHES "lblMemory[A-Za-z]*(\\(\\))?->text\\(")
            message(SEND_ERROR "${file}: reads its memory label back: ${line}")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()

set(window_list "${SOURCE_DIR}/src/app/WindowList.cpp")
file(STRINGS "${window_list}" casts REGEX "(qobject_cast|dynamic_cast|static_cast)<")
foreach(line IN LISTS casts)
    message(SEND_ERROR "${window_list}: casts a window instead of opening it by its type: ${line}")
    math(EXPR failures "${failures} + 1")
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} per-use window handover(s) outside open<W> and the target")
endif()
message(STATUS "per-use windows handed their work by type and target")

# Checks that every opaque colour is named once, in src/platform/Palette.h:
# no window, report or badge writes a colour's value itself, so one name
# never stands for two values and a shade is changed in one place.
#   cmake -DSOURCE_DIR=<repository> -P CheckPalette.cmake
cmake_minimum_required(VERSION 3.25)
set(palette "${SOURCE_DIR}/src/platform/Palette.h")
# The archive library sits below the palette: the sheet it draws for a
# picture that cannot be read keeps its own shade.
set(below "${SOURCE_DIR}/src/archive/PictureFile.cpp")
set(number "(0x[0-9A-Fa-f]+|[0-9]+)")
set(failures 0)
file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
foreach(file IN LISTS files)
    if(file STREQUAL palette OR file STREQUAL below)
        continue()
    endif()
    file(STRINGS "${file}" lines REGEX "QColor|#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "//.*$" "" code "${line}")
        if(code MATCHES "QColor[ ({]*${number}, *${number}, *${number}[)}]"
           OR code MATCHES "QColor +k[A-Z]"
           OR code MATCHES "\"[^\"]*#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][^0-9A-Fa-f]")
            message(SEND_ERROR "${file}: a colour written outside the palette: ${line}")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} colour(s) written outside src/platform/Palette.h")
endif()
message(STATUS "every colour named once, in the palette")

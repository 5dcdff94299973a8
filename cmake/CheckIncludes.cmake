# Checks that every source file of the program's libraries includes only
# what its library may see: the headers of its own library and of the
# libraries it links, directly or through others. A window header reached
# from a logic library, or a subsystem reaching into one it does not
# declare, fails here before it becomes a habit.
#
# Windows (the *_ui libraries and the window list) never work on a record
# file themselves: they step through the archive with the record cursor,
# save through the logic of their subsystem and read lists from it, so that
# opening, locking and closing are written once.
#   cmake -DMANIFEST=<file> -P CheckIncludes.cmake
# The manifest has one line per library: name|source dir|own files|headers it may include
# (files and headers as paths below src/ or the project root, ';'-separated).
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${MANIFEST}" lines)
set(failures 0)
foreach(line IN LISTS lines)
    string(REPLACE "|" ";" fields "${line}")
    list(GET fields 0 library)
    list(GET fields 1 directory)
    list(GET fields 2 files)
    list(GET fields 3 allowed)
    string(REPLACE "," ";" files "${files}")
    string(REPLACE "," ";" allowed "${allowed}")
    foreach(file IN LISTS files)
        file(STRINGS "${directory}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${include}")
            if(header MATCHES "\\.moc$" OR header MATCHES "^moc_")
                continue()
            endif()
            if(NOT header IN_LIST allowed)
                message(SEND_ERROR "${directory}/${file} (${library}) includes ${header}, which ${library} does not link")
                math(EXPR failures "${failures} + 1")
            endif()
        endforeach()
        if(library MATCHES "_ui$" OR library STREQUAL "app_shell")
            file(STRINGS "${directory}/${file}" uses REGEX "(RecordFile|ArchiveFile|WorkLogFile)")
            foreach(use IN LISTS uses)
                # A line holding a ";" comes in pieces: only those naming one count.
                if(use MATCHES "(RecordFile|ArchiveFile|WorkLogFile)" AND NOT use MATCHES "^[ \t]*//")
                    message(SEND_ERROR "${directory}/${file} (${library}) works on a record file: ${use}")
                    math(EXPR failures "${failures} + 1")
                endif()
            endforeach()
        endif()
    endforeach()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} include(s) outside the libraries linked or record files in windows")
endif()
list(LENGTH lines count)
message(STATUS "includes of ${count} libraries checked")

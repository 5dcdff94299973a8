# Checks that every file of the build was compiled with the hardening flags
# and that the program carries them:
# cmake -DCOMPILE_COMMANDS=<compile_commands.json> -DBUILD_TYPE=<type>
#       -DASSERTIONS=<ON|OFF> -DPROGRAM=<bin/vallora> -DNM=<nm> -P CheckHardening.cmake
cmake_minimum_required(VERSION 3.25)
# One "command" line and one "file" line per compiled file, in the same order.
file(STRINGS "${COMPILE_COMMANDS}" commands REGEX "^ *\"command\": ")
file(STRINGS "${COMPILE_COMMANDS}" files REGEX "^ *\"file\": ")
list(LENGTH commands count)
list(LENGTH files file_count)
if(count EQUAL 0 OR NOT count EQUAL file_count)
    message(FATAL_ERROR "${COMPILE_COMMANDS}: ${count} commands for ${file_count} files")
endif()

set(optimised OFF)
if(BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(optimised ON)
endif()

set(faults "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    list(GET commands ${i} command)
    list(GET files ${i} source)
    string(REGEX REPLACE "^ *\"file\": \"(.*)\",?$" "\\1" source "${source}")
    set(missing "")
    if(NOT command MATCHES " -fstack-protector-strong( |$)")
        list(APPEND missing "-fstack-protector-strong")
    endif()
    # The last word on fortification wins: -D_FORTIFY_SOURCE=2 after any -U.
    if(optimised AND NOT command MATCHES " -D_FORTIFY_SOURCE=2( |$)")
        list(APPEND missing "-D_FORTIFY_SOURCE=2")
    elseif(optimised AND command MATCHES " -D_FORTIFY_SOURCE=2 .* -U_FORTIFY_SOURCE( |$)")
        list(APPEND missing "-D_FORTIFY_SOURCE=2 after -U_FORTIFY_SOURCE")
    endif()
    if(ASSERTIONS AND NOT command MATCHES " -D_GLIBCXX_ASSERTIONS( |$)")
        list(APPEND missing "-D_GLIBCXX_ASSERTIONS")
    elseif(NOT ASSERTIONS AND command MATCHES " -D_GLIBCXX_ASSERTIONS( |$)")
        list(APPEND missing "no -D_GLIBCXX_ASSERTIONS")
    endif()
    if(missing)
        list(JOIN missing ", " missing)
        list(APPEND faults "${source}: ${missing}")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "Compiled without the hardening flags (expected in a ${BUILD_TYPE} build):\n${faults}")
endif()

# The flags reached the program: its frames call the stack guard's failure
# handler. (Fortification shows only where code calls the C library's copies
# on buffers of known size, which the program may not do at all.)
execute_process(COMMAND "${NM}" -D --undefined-only "${PROGRAM}"
    OUTPUT_VARIABLE imports RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${PROGRAM}")
endif()
if(NOT imports MATCHES "__stack_chk_fail")
    message(FATAL_ERROR "${PROGRAM} has no stack protector")
endif()
message(STATUS "${count} files compiled hardened; ${PROGRAM} carries the stack protector")

# Shared compiler settings and the helpers every subsystem folder uses.

add_library(vallora_options INTERFACE)
target_compile_features(vallora_options INTERFACE cxx_std_20)
target_compile_definitions(vallora_options INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_KEYWORDS)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(vallora_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
    if(VALLORA_WERROR)
        target_compile_options(vallora_options INTERFACE -Werror)
    endif()
    # Hardening: a canary on every frame with a local array, and in optimised
    # builds the C library's checked copies where the compiler knows the
    # destination's size (fortification needs the optimiser; the sanitized
    # fuzz build has its own checks and ignores it).
    target_compile_options(vallora_options INTERFACE -fstack-protector-strong)
    if(NOT VALLORA_FUZZ)
        target_compile_options(vallora_options INTERFACE
            $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
    endif()
endif()
# Checked builds: libstdc++ tests indexes, iterators and preconditions and
# stops at the first fault instead of reading past an end.
if(VALLORA_ASSERTIONS)
    target_compile_definitions(vallora_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()

# vallora_subsystem(<name> [SOURCES ...] [UI_SOURCES ...] [DEPENDS ...] [UI_DEPENDS ...])
# Gives a subsystem its logic library <name> (QtCore/QtGui only, never Widgets)
# and, when it has windows, its window library <name>_ui.
function(vallora_subsystem name)
    cmake_parse_arguments(ARG "" "" "SOURCES;UI_SOURCES;DEPENDS;UI_DEPENDS" ${ARGN})
    if(ARG_SOURCES)
        add_library(${name} STATIC ${ARG_SOURCES})
        set_property(GLOBAL APPEND PROPERTY VALLORA_LIBRARIES ${name})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC vallora_options Qt6::Core Qt6::Gui ${ARG_DEPENDS})
    endif()
    if(ARG_UI_SOURCES)
        add_library(${name}_ui STATIC ${ARG_UI_SOURCES})
        set_property(GLOBAL APPEND PROPERTY VALLORA_LIBRARIES ${name}_ui)
        target_include_directories(${name}_ui PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name}_ui PUBLIC vallora_options Qt6::Widgets ${ARG_UI_DEPENDS})
        if(TARGET ${name})
            target_link_libraries(${name}_ui PUBLIC ${name})
        endif()
    endif()
endfunction()

# vallora_test(<name> SOURCES ... LIBS ...)
# One QtTest executable registered with CTest, run offscreen.
function(vallora_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE vallora_options vallora_testsupport Qt6::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;VALLORA_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
        TIMEOUT 120)
endfunction()

# vallora_subsystem_tests(<subsystem> [LIBS ...])
# Every tst_*.cpp of the calling folder becomes one test, linked with the
# subsystem's libraries (logic and windows, where they exist) and LIBS.
function(vallora_subsystem_tests subsystem)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    set(libs ${ARG_LIBS})
    foreach(lib ${subsystem} ${subsystem}_ui)
        if(TARGET ${lib})
            list(APPEND libs ${lib})
        endif()
    endforeach()
    if(TARGET ${subsystem}_ui AND TARGET vallora_testsupport_ui)
        list(APPEND libs vallora_testsupport_ui)
    endif()
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        vallora_test(${name} SOURCES ${source} LIBS ${libs})
    endforeach()
endfunction()

# The library targets target is made of: itself and every one it links,
# directly or through another, interface libraries left out.
function(vallora_linked target out)
    set(seen "")
    set(found "")
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(type ${current} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            list(APPEND found ${current})
            get_target_property(links ${current} LINK_LIBRARIES)
            if(links)
                list(APPEND queue ${links})
            endif()
        endif()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The headers a library's sources may include, as "<folder>/<file>" (how the
# sources include them): its own and those of every library it links,
# directly or through another.
function(vallora_visible_headers target out)
    vallora_linked(${target} libraries)
    set(headers "")
    foreach(library IN LISTS libraries)
        get_target_property(dir ${library} SOURCE_DIR)
        get_target_property(sources ${library} SOURCES)
        get_filename_component(folder ${dir} NAME)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.h$")
                get_filename_component(file ${source} NAME)
                list(APPEND headers "${folder}/${file}")
            endif()
        endforeach()
    endforeach()
    set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Stops the configuration when target links a window library, directly or
# through another: a program without windows has none of their code.
function(vallora_no_windows target)
    vallora_linked(${target} libraries)
    foreach(library IN LISTS libraries)
        if(library MATCHES "_ui$")
            message(FATAL_ERROR "${target} links the window library ${library}")
        endif()
    endforeach()
endfunction()

# Writes what every library may include and registers the test that checks
# it (run at the end of the configuration, when every library exists).
function(vallora_include_check)
    get_property(libraries GLOBAL PROPERTY VALLORA_LIBRARIES)
    list(APPEND libraries app_shell commandline)
    set(manifest "")
    foreach(library IN LISTS libraries)
        if(NOT TARGET ${library})
            continue()
        endif()
        get_target_property(dir ${library} SOURCE_DIR)
        get_target_property(sources ${library} SOURCES)
        vallora_visible_headers(${library} headers)
        list(JOIN sources "," files)
        list(JOIN headers "," allowed)
        string(APPEND manifest "${library}|${dir}|${files}|${allowed}\n")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/include-manifest.txt "${manifest}")
    # The libraries each one links directly, for the README's table.
    set(layers "")
    list(SORT libraries)
    foreach(library IN LISTS libraries)
        if(NOT TARGET ${library})
            continue()
        endif()
        get_target_property(links ${library} LINK_LIBRARIES)
        set(own "")
        foreach(link IN LISTS links)
            if(link IN_LIST libraries)
                list(APPEND own ${link})
            endif()
        endforeach()
        list(SORT own)
        list(JOIN own " " own)
        if(own)
            set(own " ${own}")
        endif()
        string(APPEND layers "    ${library}:${own}\n")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/layering.txt "${layers}")
    vallora_no_windows(commandline)
    if(VALLORA_TESTS)
        add_test(NAME layering_documented
            COMMAND ${CMAKE_COMMAND} -DLAYERS=${CMAKE_BINARY_DIR}/layering.txt
                    -DREADME=${PROJECT_SOURCE_DIR}/README.md
                    -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayeringDoc.cmake)
        add_test(NAME include_layering
            COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/include-manifest.txt
                    -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    endif()
endfunction()

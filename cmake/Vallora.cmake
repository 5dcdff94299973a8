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
endif()

# vallora_subsystem(<name> [SOURCES ...] [UI_SOURCES ...] [DEPENDS ...] [UI_DEPENDS ...])
# Gives a subsystem its logic library <name> (QtCore/QtGui only, never Widgets)
# and, when it has windows, its window library <name>_ui.
function(vallora_subsystem name)
    cmake_parse_arguments(ARG "" "" "SOURCES;UI_SOURCES;DEPENDS;UI_DEPENDS" ${ARGN})
    if(ARG_SOURCES)
        add_library(${name} STATIC ${ARG_SOURCES})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC vallora_options Qt6::Core Qt6::Gui ${ARG_DEPENDS})
    endif()
    if(ARG_UI_SOURCES)
        add_library(${name}_ui STATIC ${ARG_UI_SOURCES})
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

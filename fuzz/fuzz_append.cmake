# The reader of vallora-tool append's input, which lives in the tool's library.
add_executable(fuzz_append fuzz_append.cpp)
set_target_properties(fuzz_append PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
target_link_libraries(fuzz_append PRIVATE vallora_options toolcommands)
target_link_options(fuzz_append PRIVATE -fsanitize=fuzzer)

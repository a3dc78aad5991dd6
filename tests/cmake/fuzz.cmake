# A minute of the save reader's fuzz target (its own clang project under fuzz/), seeded with real saves.
add_test(NAME fuzz_typed_save_reader
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cmake/fuzz_saves.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/fuzz
          $<TARGET_FILE:quillmere-tool> ${PROJECT_SOURCE_DIR}/content/tables 60)
set_tests_properties(fuzz_typed_save_reader PROPERTIES TIMEOUT 900 PASS_REGULAR_EXPRESSION "Done [0-9]+ runs"
  FAIL_REGULAR_EXPRESSION "ERROR: libFuzzer|ERROR: AddressSanitizer|runtime error:|deadly signal")

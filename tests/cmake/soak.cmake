# Memory stays flat: a headless game-day of the late sample peaks within 10 MiB of a game-hour. A longer
# soak runs by hand: tests/cmake/soak_memory.py QUILLMERE TOOL TABLES DIR 1 72.
# Sanitizer builds use several times the memory, so the margin only means something in a plain build.
if(NOT QM_SANITIZE)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME headless_day_memory_flat
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/cmake/soak_memory.py
            $<TARGET_FILE:quillmere> $<TARGET_FILE:quillmere-tool> ${PROJECT_SOURCE_DIR}/content/tables
            ${CMAKE_CURRENT_BINARY_DIR}/soak_memory 1 24 10)
  set_tests_properties(headless_day_memory_flat PROPERTIES TIMEOUT 600)
endif()

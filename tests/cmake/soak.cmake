# Memory stops climbing: a headless game-day of the late sample peaks within 32 MiB of a game-hour. It now
# stands 16 to 24 MiB above, depending on the run's seed (cloned students' objects still grow a little);
# the margin catches a container that grows without end, as the audio history did. A longer soak by hand:
# tests/cmake/soak_memory.py QUILLMERE TOOL TABLES DIR 1 72 [MARGIN_MIB].
# Sanitizer builds use several times the memory, so the margin only means something in a plain build.
if(NOT QM_SANITIZE)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME headless_day_memory_flat
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/cmake/soak_memory.py
            $<TARGET_FILE:quillmere> $<TARGET_FILE:quillmere-tool> ${PROJECT_SOURCE_DIR}/content/tables
            ${CMAKE_CURRENT_BINARY_DIR}/soak_memory 1 24 32)
  set_tests_properties(headless_day_memory_flat PROPERTIES TIMEOUT 600)
endif()

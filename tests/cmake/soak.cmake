# Memory stops climbing: a headless game-day of the late sample peaks within 10 MiB of a game-hour, both
# played on one seed (it stands about 2 MiB above). The margin catches a container that grows without end,
# as the audio history did. A longer soak by hand:
# tests/cmake/soak_memory.py QUILLMERE TOOL TABLES DIR 1 72 [MARGIN_MIB].
# Sanitizer builds use several times the memory, so the margin only means something in a plain build.
if(NOT QM_SANITIZE)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME headless_day_memory_flat
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/cmake/soak_memory.py
            $<TARGET_FILE:quillmere> $<TARGET_FILE:quillmere-tool> ${PROJECT_SOURCE_DIR}/content/tables
            ${CMAKE_CURRENT_BINARY_DIR}/soak_memory 1 24 10)
  set_tests_properties(headless_day_memory_flat PROPERTIES TIMEOUT 600)
endif()

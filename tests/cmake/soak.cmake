# Memory stops climbing: a headless game-day of the late sample peaks within 20 MiB of a game-hour (it
# stood 32 MiB above while the audio history grew without end; now about 16). A longer soak runs by hand:
# tests/cmake/soak_memory.py QUILLMERE TOOL TABLES DIR 1 72 [MARGIN_MIB].
# Sanitizer builds use several times the memory, so the margin only means something in a plain build.
if(NOT QM_SANITIZE)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME headless_day_memory_flat
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/cmake/soak_memory.py
            $<TARGET_FILE:quillmere> $<TARGET_FILE:quillmere-tool> ${PROJECT_SOURCE_DIR}/content/tables
            ${CMAKE_CURRENT_BINARY_DIR}/soak_memory 1 24 20)
  set_tests_properties(headless_day_memory_flat PROPERTIES TIMEOUT 600)
endif()

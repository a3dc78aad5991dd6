# A screenshot late in a run keeps memory flat: with the offscreen driver each frame is finished before
# the next, so frames never pile up undrawn. 600 game-seconds at time scale 20 (1,350 drawn frames; the
# full-speed 27,000 frames run in scripts/screenshot-memory.sh, outside CTest).
# Sanitizer builds use several times the memory, so the limit only means something in a plain build.
if(NOT QM_SANITIZE)
add_test(NAME screenshot_at_600s_memory_flat
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cmake/peak_rss.py 600
          $<TARGET_FILE:quillmere> --screenshot ${CMAKE_CURRENT_BINARY_DIR}/screenshot_600s.png --at 600
          --time-scale 20 --data-dir ${CMAKE_CURRENT_BINARY_DIR}/screenshot_600s_data)
set_tests_properties(screenshot_at_600s_memory_flat PROPERTIES
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen;LP_NUM_THREADS=4"
  PASS_REGULAR_EXPRESSION "screenshot written.*at 600"
  FAIL_REGULAR_EXPRESSION "memory grew past the limit;exit [1-9-]" TIMEOUT 900)
endif()

# The hostile saves, each a game-hour headless: only in the sanitizer build (make test-asan), where an
# overflow is fatal; a few minutes there.
if(QM_SANITIZE)
  add_test(NAME hostile_saves_hour
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cmake/hostile_saves.sh $<TARGET_FILE:quillmere> $<TARGET_FILE:save_tests>
            $<TARGET_FILE:quillmere-tool>)
  set_tests_properties(hostile_saves_hour PROPERTIES TIMEOUT 3600 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
# In every build: a save whose current chapter does not exist, with no sound copy beside it, starts into a
# campus (not a start-up failure) and the player is told on screen, in the language of the run.
add_test(NAME salvaged_save_starts_and_says_so
  COMMAND bash -c "set -e; d=$1; rm -rf $d; mkdir -p $d; QM_HOSTILE_DIR=$d $2 --gtest_filter='HostileSavesTest.*' > /dev/null; $3 --headless --run-for 120 --lang CN --data-dir $d/chapter_99"
          _ ${CMAKE_CURRENT_BINARY_DIR}/salvaged_save $<TARGET_FILE:save_tests> $<TARGET_FILE:quillmere>)
set_tests_properties(salvaged_save_starts_and_says_so PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy"
  PASS_REGULAR_EXPRESSION "shown to the player: 存档已损坏"
  FAIL_REGULAR_EXPRESSION "start-up failed")

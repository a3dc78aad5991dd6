# The hostile saves, each a game-hour headless: only in the sanitizer build (make test-asan), where an
# overflow is fatal; a few minutes there.
if(QM_SANITIZE)
  add_test(NAME hostile_saves_hour
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cmake/hostile_saves.sh $<TARGET_FILE:quillmere> $<TARGET_FILE:save_tests>
            $<TARGET_FILE:quillmere-tool>)
  set_tests_properties(hostile_saves_hour PROPERTIES TIMEOUT 3600 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()

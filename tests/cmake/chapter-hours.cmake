# A game-hour of each chapter headless on the campus flow test's save, entered with --chapter: nothing in the
# log at error level but what the game logs there on purpose.
foreach(chapter RANGE 1 4)
  add_test(NAME headless_chapter_${chapter}_hour
    COMMAND ${CMAKE_COMMAND} -DQUILLMERE=$<TARGET_FILE:quillmere> -DCHAPTER=${chapter}
            -DSEED=${CMAKE_CURRENT_BINARY_DIR}/campus_hour_seed
            -DDATA=${CMAKE_CURRENT_BINARY_DIR}/headless_chapter_${chapter}_hour
            -P ${CMAKE_CURRENT_SOURCE_DIR}/world/ChapterHour.cmake)
  set_tests_properties(headless_chapter_${chapter}_hour PROPERTIES FIXTURES_REQUIRED campus_hour_seed
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()

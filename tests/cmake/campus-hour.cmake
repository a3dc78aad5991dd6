# A game-hour of the chapter-1 campus headless: the campus flow test leaves its save (past the opening,
# so that students come) for the real binary, which runs an hour at time scale 10 in about a second.
add_test(NAME campus_hour_seed
  COMMAND world_tests --gtest_filter=CampusFlow.StudentsQueueAtTheReceptionAreServedAndLeave)
set_tests_properties(campus_hour_seed PROPERTIES FIXTURES_SETUP campus_hour_seed
  ENVIRONMENT "QM_KEEP_CAMPUS_DATA=${CMAKE_CURRENT_BINARY_DIR}/campus_hour_seed;SDL_AUDIODRIVER=dummy")
add_test(NAME headless_campus_hour
  COMMAND ${CMAKE_COMMAND} -DQUILLMERE=$<TARGET_FILE:quillmere> -DSCALE=10
          -DSEED=${CMAKE_CURRENT_BINARY_DIR}/campus_hour_seed
          -DDATA=${CMAKE_CURRENT_BINARY_DIR}/headless_campus_hour
          -P ${CMAKE_CURRENT_SOURCE_DIR}/world/HeadlessCampusHour.cmake)
set_tests_properties(headless_campus_hour PROPERTIES FIXTURES_REQUIRED campus_hour_seed
  ENVIRONMENT "SDL_AUDIODRIVER=dummy")

# A quarter of an hour headless from an empty data folder: loading, login, the first chapter, its first
# students and the save timers, in that order in the log.
add_test(NAME headless_first_quarter_hour
  COMMAND ${CMAKE_COMMAND} -DQUILLMERE=$<TARGET_FILE:quillmere>
          -DDATA=${CMAKE_CURRENT_BINARY_DIR}/headless_first_quarter_hour
          -P ${CMAKE_CURRENT_SOURCE_DIR}/core/HeadlessFirstRun.cmake)
set_tests_properties(headless_first_quarter_hour PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")

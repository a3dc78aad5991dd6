# The start-up from an empty data folder reaches the first chapter; a broken table stops it by name.
add_test(NAME startup_reaches_first_chapter
  COMMAND $<TARGET_FILE:quillmere> --headless --run-for 30 --data-dir ${CMAKE_CURRENT_BINARY_DIR}/startup_data)
set_tests_properties(startup_reaches_first_chapter PROPERTIES
  PASS_REGULAR_EXPRESSION "chapter scene Capter_1 loaded" FAIL_REGULAR_EXPRESSION "start-up failed")
add_test(NAME startup_without_login_waits_and_says_so
  COMMAND $<TARGET_FILE:quillmere> --headless --run-for 30 --login silent
          --data-dir ${CMAKE_CURRENT_BINARY_DIR}/startup_silent_data)
set_tests_properties(startup_without_login_waits_and_says_so PROPERTIES
  PASS_REGULAR_EXPRESSION "UICommonPopup: 登录失败!" FAIL_REGULAR_EXPRESSION "Capter_1 loaded")
add_test(NAME bad_table_stops_startup
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cmake/bad_table_stops_startup.sh $<TARGET_FILE:quillmere>
          $<TARGET_FILE:quillmere-tool> ${PROJECT_SOURCE_DIR} ${QM_BUNDLE_KEY})
set_tests_properties(startup_reaches_first_chapter startup_without_login_waits_and_says_so bad_table_stops_startup
  PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
# Every broken-table case is refused alike by `tables check`, `pack` (its output left as it was),
# content/check.py and the start-up, which leaves the save alone.
add_test(NAME broken_tables_fail_loud
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/cmake/broken_tables.py $<TARGET_FILE:quillmere>
          $<TARGET_FILE:quillmere-tool> ${PROJECT_SOURCE_DIR} ${QM_BUNDLE_KEY})
set_tests_properties(broken_tables_fail_loud PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 600)

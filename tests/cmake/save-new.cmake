# quillmere-tool save new: a new player's save written with the content tables, then read back by the dump.
add_test(NAME save_new
  COMMAND $<TARGET_FILE:quillmere-tool> save new ${CMAKE_CURRENT_BINARY_DIR}/save_new_data ${PROJECT_SOURCE_DIR}/content/tables)
add_test(NAME save_new_dump
  COMMAND $<TARGET_FILE:quillmere-tool> save dump ${CMAKE_CURRENT_BINARY_DIR}/save_new_data/PlayerData.data)
set_tests_properties(save_new PROPERTIES FIXTURES_SETUP save_new_data)
set_tests_properties(save_new_dump PROPERTIES FIXTURES_REQUIRED save_new_data
  PASS_REGULAR_EXPRESSION "Veltrum.PlayerData\\+Chapter")
# save new --past-opening: a school in free play (chapter 2 entered, its opening done); a chapter outside
# 1 to 4 or the flag without tables is refused with the usage.
add_test(NAME save_new_past_opening
  COMMAND $<TARGET_FILE:quillmere-tool> save new ${CMAKE_CURRENT_BINARY_DIR}/save_past_opening_data
          ${PROJECT_SOURCE_DIR}/content/tables --past-opening --chapter 2)
add_test(NAME save_new_past_opening_plays_chapter_2
  COMMAND $<TARGET_FILE:quillmere> --headless --run-for 120
          --data-dir ${CMAKE_CURRENT_BINARY_DIR}/save_past_opening_data)
set_tests_properties(save_new_past_opening PROPERTIES FIXTURES_SETUP save_past_opening_data)
set_tests_properties(save_new_past_opening_plays_chapter_2 PROPERTIES FIXTURES_REQUIRED save_past_opening_data
  ENVIRONMENT "SDL_AUDIODRIVER=dummy"
  PASS_REGULAR_EXPRESSION "chapter scene Capter_2 loaded.*main save at 60"
  FAIL_REGULAR_EXPRESSION "held back")
add_test(NAME save_new_past_opening_refuses_chapter_5
  COMMAND $<TARGET_FILE:quillmere-tool> save new ${CMAKE_CURRENT_BINARY_DIR}/save_bad_chapter
          ${PROJECT_SOURCE_DIR}/content/tables --past-opening --chapter 5)
add_test(NAME save_new_past_opening_needs_tables
  COMMAND $<TARGET_FILE:quillmere-tool> save new ${CMAKE_CURRENT_BINARY_DIR}/save_no_tables --past-opening)
set_tests_properties(save_new_past_opening_refuses_chapter_5 save_new_past_opening_needs_tables PROPERTIES WILL_FAIL TRUE)
# save new --rooms K: chapter 3's first classroom built (its opening leaves it to the player), so students
# come to its line; the flag without --past-opening is refused.
add_test(NAME save_new_rooms
  COMMAND $<TARGET_FILE:quillmere-tool> save new ${CMAKE_CURRENT_BINARY_DIR}/save_rooms_data
          ${PROJECT_SOURCE_DIR}/content/tables --past-opening --chapter 3 --rooms 1)
add_test(NAME save_new_rooms_are_taught
  COMMAND $<TARGET_FILE:quillmere> --headless --run-for 300 --time-scale 10 --chapter 3
          --data-dir ${CMAKE_CURRENT_BINARY_DIR}/save_rooms_data)
set_tests_properties(save_new_rooms PROPERTIES FIXTURES_SETUP save_rooms_data)
set_tests_properties(save_new_rooms_are_taught PROPERTIES FIXTURES_REQUIRED save_rooms_data
  ENVIRONMENT "SDL_AUDIODRIVER=dummy" PASS_REGULAR_EXPRESSION "joins the line of ClassRoom_1")
add_test(NAME save_new_rooms_need_past_opening
  COMMAND $<TARGET_FILE:quillmere-tool> save new ${CMAKE_CURRENT_BINARY_DIR}/save_rooms_bad
          ${PROJECT_SOURCE_DIR}/content/tables --rooms 2)
set_tests_properties(save_new_rooms_need_past_opening PROPERTIES WILL_FAIL TRUE)
# Every plot of a campus opened: no record past its last plot, which the start would trim with an error.
add_test(NAME save_new_all_rooms
  COMMAND $<TARGET_FILE:quillmere-tool> save new ${CMAKE_CURRENT_BINARY_DIR}/save_all_rooms_data
          ${PROJECT_SOURCE_DIR}/content/tables --past-opening --chapter 2 --rooms 5)
add_test(NAME save_new_all_rooms_start_clean
  COMMAND $<TARGET_FILE:quillmere> --headless --run-for 30 --chapter 2
          --data-dir ${CMAKE_CURRENT_BINARY_DIR}/save_all_rooms_data)
set_tests_properties(save_new_all_rooms PROPERTIES FIXTURES_SETUP save_all_rooms_data)
set_tests_properties(save_new_all_rooms_start_clean PROPERTIES FIXTURES_REQUIRED save_all_rooms_data
  ENVIRONMENT "SDL_AUDIODRIVER=dummy" PASS_REGULAR_EXPRESSION "chapter scene Capter_2 loaded"
  FAIL_REGULAR_EXPRESSION "教室数量越界")

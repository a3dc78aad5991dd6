# quillmere-tool save new: a new player's save written with the content tables, then read back by the dump.
add_test(NAME save_new
  COMMAND $<TARGET_FILE:quillmere-tool> save new ${CMAKE_CURRENT_BINARY_DIR}/save_new_data ${PROJECT_SOURCE_DIR}/content/tables)
add_test(NAME save_new_dump
  COMMAND $<TARGET_FILE:quillmere-tool> save dump ${CMAKE_CURRENT_BINARY_DIR}/save_new_data/PlayerData.data)
set_tests_properties(save_new PROPERTIES FIXTURES_SETUP save_new_data)
set_tests_properties(save_new_dump PROPERTIES FIXTURES_REQUIRED save_new_data
  PASS_REGULAR_EXPRESSION "Veltrum.PlayerData\\+Chapter")

# Refused flags and options exit 2 with the usage; a start-up that misses a piece stops and names it.
add_test(NAME command_line_refuses_bad_flags
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cmake/command_line.sh $<TARGET_FILE:quillmere> $<TARGET_FILE:quillmere-tool>
          ${CMAKE_CURRENT_BINARY_DIR}/command_line_work)
add_test(NAME missing_assets_stop_startup
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cmake/missing_assets_stop_startup.sh $<TARGET_FILE:quillmere>
          $<TARGET_FILE_DIR:quillmere>/StreamingAssets $<TARGET_FILE_DIR:quillmere>/Resources
          ${CMAKE_CURRENT_BINARY_DIR}/missing_assets_work)
set_tests_properties(command_line_refuses_bad_flags missing_assets_stop_startup
  PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")

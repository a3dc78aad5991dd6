# Quitting by signal saves on the way out; one game per data folder.
add_test(NAME quit_saves_and_second_copy_refused
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/cmake/quit_saves.sh $<TARGET_FILE:quillmere> $<TARGET_FILE:quillmere-tool>
          ${PROJECT_SOURCE_DIR}/content/tables)
set_tests_properties(quit_saves_and_second_copy_refused PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")

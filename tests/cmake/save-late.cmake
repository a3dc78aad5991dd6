# quillmere-tool save new --late: the late-game sample fitted to the content tables, then played for two
# game-minutes in chapter 4: every room it holds exists there, so the start-up trims nothing and no
# table lookup misses.
add_test(NAME save_new_late
  COMMAND $<TARGET_FILE:quillmere-tool> save new ${CMAKE_CURRENT_BINARY_DIR}/save_late_data ${PROJECT_SOURCE_DIR}/content/tables --late)
add_test(NAME save_late_plays_in_chapter_4
  COMMAND $<TARGET_FILE:quillmere> --headless --run-for 120 --chapter 4
          --data-dir ${CMAKE_CURRENT_BINARY_DIR}/save_late_data)
# Writing the sample asks only the tables each chapter has: no lookup logs a miss.
set_tests_properties(save_new_late PROPERTIES FIXTURES_SETUP save_late_data
  FAIL_REGULAR_EXPRESSION "找不到数据;越界;DataArray中没有该ID")
set_tests_properties(save_late_plays_in_chapter_4 PROPERTIES FIXTURES_REQUIRED save_late_data
  ENVIRONMENT "SDL_AUDIODRIVER=dummy"
  PASS_REGULAR_EXPRESSION "chapter scene Capter_4 loaded"
  FAIL_REGULAR_EXPRESSION "越界;DataArray中没有该ID;版本号不一致;除数为0;start-up failed")
# A game-hour of the sample in every chapter: nothing at error level but what the game logs there on
# purpose. A room or level the content lacks shows up here as a miss, a trim or a recomputed record.
# Chapters 3 and 4's promotion ring pays wizard chips: an hour of it earns a few thousand, far from the
# chips all gem and weapon upgrades cost, never a gold-scale sum.
foreach(chapter RANGE 1 4)
  set(chips "")
  if(chapter GREATER 2)
    set(chips -DTOOL=$<TARGET_FILE:quillmere-tool> -DMAX_CHIP_GAIN=20000)
  endif()
  add_test(NAME save_late_chapter_${chapter}_hour
    COMMAND ${CMAKE_COMMAND} -DQUILLMERE=$<TARGET_FILE:quillmere> -DCHAPTER=${chapter} ${chips}
            -DSEED=${CMAKE_CURRENT_BINARY_DIR}/save_late_data
            -DDATA=${CMAKE_CURRENT_BINARY_DIR}/save_late_chapter_${chapter}_hour
            -P ${CMAKE_CURRENT_SOURCE_DIR}/world/ChapterHour.cmake)
  set_tests_properties(save_late_chapter_${chapter}_hour PROPERTIES FIXTURES_REQUIRED save_late_data
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()

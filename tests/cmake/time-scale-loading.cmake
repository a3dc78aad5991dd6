# A sped-up headless run leaves the loading screen: at time scale 1,000 a game-hour is 163 frames, and the
# bar counts game time, not frames.
add_test(NAME time_scale_1000_leaves_loading
  COMMAND $<TARGET_FILE:quillmere> --headless --run-for 3600 --time-scale 1000
          --data-dir ${CMAKE_CURRENT_BINARY_DIR}/time_scale_1000_data)
set_tests_properties(time_scale_1000_leaves_loading PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy"
  PASS_REGULAR_EXPRESSION "chapter scene Capter_1 loaded" FAIL_REGULAR_EXPRESSION "start-up failed;登录失败")

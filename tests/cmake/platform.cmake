# The advert service's answers and the developer start on the real binary: a run whose adverts find no
# video still plays, the advert service starts at the end of the loading, and a bad --ads value is refused.
add_test(NAME ads_nofill_run_plays_on
  COMMAND $<TARGET_FILE:quillmere> --headless --run-for 120 --ads nofill --debug-panel
          --data-dir ${CMAKE_CURRENT_BINARY_DIR}/ads_nofill_data)
set_tests_properties(ads_nofill_run_plays_on PROPERTIES
  PASS_REGULAR_EXPRESSION "广告请求成功，但是没有填充" FAIL_REGULAR_EXPRESSION "start-up failed|local-session")
add_test(NAME ads_flag_refuses_unknown_answer COMMAND $<TARGET_FILE:quillmere> --ads maybe)
set_tests_properties(ads_flag_refuses_unknown_answer PROPERTIES WILL_FAIL TRUE)
set_tests_properties(ads_nofill_run_plays_on ads_flag_refuses_unknown_answer
  PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")

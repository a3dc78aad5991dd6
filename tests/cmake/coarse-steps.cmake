# The headless coarse frame step keeps the economy: the late sample for half a game-hour with fine and
# coarse steps earns, serves, sells and saves the same within the tolerance the script states.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME headless_coarse_steps_keep_the_economy
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/world/coarse_steps_economy.py
          $<TARGET_FILE:quillmere> $<TARGET_FILE:quillmere-tool> ${PROJECT_SOURCE_DIR}/content/tables
          ${CMAKE_CURRENT_BINARY_DIR}/coarse_steps 1800)
set_tests_properties(headless_coarse_steps_keep_the_economy PROPERTIES TIMEOUT 300)

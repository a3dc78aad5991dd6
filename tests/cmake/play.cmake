# The test player (tests/play): a library of its own, chapter 1's play-through with its targets and the
# finger's tap path under CI, and the whole-game play-through behind `make play`.
file(GLOB QM_PLAYER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/play/player/*.cpp)
add_library(qm_player STATIC ${QM_PLAYER_SOURCES})
target_link_libraries(qm_player PUBLIC qm_game)
target_include_directories(qm_player PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(qm_player PUBLIC QM_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QM_BINARY_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(qm_player quillmere)  # it plays from the packed bundles beside the build

add_executable(quillmere-play ${CMAKE_CURRENT_SOURCE_DIR}/play/PlayMain.cpp)
target_link_libraries(quillmere-play PRIVATE qm_player)

add_executable(play_tests ${CMAKE_CURRENT_SOURCE_DIR}/play/PlayThroughTest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/play/TapPathTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/play/MarkerReachTest.cpp)
target_link_libraries(play_tests PRIVATE qm_player GTest::gtest GTest::gtest_main)
target_compile_definitions(play_tests PRIVATE QM_TOOL="$<TARGET_FILE:quillmere-tool>")
add_dependencies(play_tests quillmere-tool)
include(GoogleTest)
gtest_discover_tests(play_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 300)

# The test player and the benchmarks play headless: a machine with no sound device runs them clean.
add_test(NAME play_without_a_sound_device
  COMMAND quillmere-play --out ${CMAKE_CURRENT_BINARY_DIR}/play_without_sound --chapters 1 --minutes 3)
# It checks that the play runs clean; its targets are judged by the chapter-1 play above.
set_tests_properties(play_without_a_sound_device PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=no-such-driver" TIMEOUT 120
  PASS_REGULAR_EXPRESSION "play-through records in"
  FAIL_REGULAR_EXPRESSION "error in the log|boot: |softlock: |stuck: |save: ")

# Every panel's texts fit and have their glyphs, in each of the 15 languages (one test a language).
add_executable(text_fit_tests ${CMAKE_CURRENT_SOURCE_DIR}/play/TextFitTest.cpp)
target_link_libraries(text_fit_tests PRIVATE qm_player GTest::gtest GTest::gtest_main)
gtest_discover_tests(text_fit_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 300)

# The sample saves the benchmarks, soaks and reviews play, each checked as a player meets it: loaded, every
# panel its chapter has opened in turn, then a game-hour at time scale 20, with no error line but the
# by-design ones (tests/save/SampleCheck.cmake lists them with their reasons).
set(QM_PANELS_EVERY_CHAPTER
  AchievementPanel AdvancePanel CashCheckPanel ClassRoomDetailPanel ClassRoomUpgradePanel CourseSkillPanel
  DailyDivinationPanel FountainPanel GameSettingPanel HeadPanel InstituteGloryPanel JewelMallPanel
  MagicFruitPanel MagicRelicPanel MagicianTowerPanel MakeFullPanel MapExplorationPanel
  OfficePanel RankTowerPanel ReceptionPanel SceneEventsPanel SpecialEvent_Type1_Panel
  SpecialEvent_Type2_Panel SpecialEvent_Type3_Panel TaskSystemPanel TeacherDataPanel TechtreePanel
  TouchAdPanel TowerShowPanel VendingMachinePanel WishHousePanel WizardGuidePanel)
# Chapter 1 has the dormitories, the changing room, the canteen and the classroom build tab; chapter 4 has
# none of them, and has the shop street and the lottery wheel.
set(QM_PANELS_CHAPTER_1 ${QM_PANELS_EVERY_CHAPTER} CanTingPanel ClassRoomBuildInPanel Dormitory LockerRoom)
set(QM_PANELS_CHAPTER_4 ${QM_PANELS_EVERY_CHAPTER} ShopUpgradePanel LotteryPanel)

# sample name, chapter it plays, the tool's flags
set(QM_SAMPLES
  "rooms_5|1|--past-opening --rooms 5"
  "late|4|--late")
foreach(sample IN LISTS QM_SAMPLES)
  string(REPLACE "|" ";" parts "${sample}")
  list(GET parts 0 name)
  list(GET parts 1 chapter)
  list(GET parts 2 flags)
  separate_arguments(flags)
  set(seed ${CMAKE_CURRENT_BINARY_DIR}/sample_${name}_seed)
  add_test(NAME sample_${name}_written
    COMMAND $<TARGET_FILE:quillmere-tool> save new ${seed} ${PROJECT_SOURCE_DIR}/content/tables ${flags})
  set_tests_properties(sample_${name}_written PROPERTIES FIXTURES_SETUP sample_${name}
    FAIL_REGULAR_EXPRESSION "找不到数据;越界;DataArray中没有该ID")
  add_test(NAME sample_${name}_check
    COMMAND ${CMAKE_COMMAND} -DQUILLMERE=$<TARGET_FILE:quillmere> -DCHAPTER=${chapter} -DSCALE=20
            -DSEED=${seed} -DDATA=${CMAKE_CURRENT_BINARY_DIR}/sample_${name}_check
            "-DPANELS=${QM_PANELS_CHAPTER_${chapter}}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/save/SampleCheck.cmake)
  set_tests_properties(sample_${name}_check PROPERTIES FIXTURES_REQUIRED sample_${name}
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()

# What play opens by five classrooms of chapter 1 stands in the sample: the promotion station (at the
# fourth) and the dormitories (at the fourth and the fifth).
add_test(NAME sample_rooms_5_has_what_play_opens
  COMMAND $<TARGET_FILE:quillmere-tool> save dump ${CMAKE_CURRENT_BINARY_DIR}/sample_rooms_5_seed/PlayerData.data)
set_tests_properties(sample_rooms_5_has_what_play_opens PROPERTIES FIXTURES_REQUIRED sample_rooms_5
  PASS_REGULAR_EXPRESSION "Veltrum.PromoteSave \\(library.*Veltrum.LiveRoomSave \\(library.*Veltrum.LiveRoomSave \\(library")

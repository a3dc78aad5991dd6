# The synthesized sounds: bundle "sounds" holds every name the game plays, and each file is sane.
# Run with -P, this file is the listing check itself: TOOL and DIR are given with -D.
set(QM_SOUND_NAMES
    click return upgradebtn newbuild goldanim getgold getchip schoolstor getwater getfruit getgem gemup
    decomposition wishhouse getnewskill divination openbox lottertitem getprop combat combatwin combatlose
    battle background background_2 background_3 background_4)

if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND ${TOOL} bundles list ${DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "bundles list failed (${result}):\n${listing}")
  endif()
  # Keep only the lines of bundle "sounds": its heading up to the next bundle's heading.
  string(REGEX MATCH "(^|\n)sounds  [0-9]+ assets?[^\n]*(\n  [^\n]*)*" section "${listing}")
  if(NOT section)
    message(FATAL_ERROR "no bundle \"sounds\" in:\n${listing}")
  endif()
  set(missing)
  foreach(name IN LISTS QM_SOUND_NAMES)
    if(NOT section MATCHES "\n  audio-clip +${name}\\.wav ")
      list(APPEND missing ${name})
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "bundle \"sounds\" lacks ${missing}:\n${section}")
  endif()
  return()
endif()

add_test(NAME sounds_bundle_lists_every_sound
  COMMAND ${CMAKE_COMMAND} -D TOOL=$<TARGET_FILE:quillmere-tool>
          -D DIR=${PROJECT_BINARY_DIR}/src/app/StreamingAssets/AllAssetBundles/Andriod
          -P ${CMAKE_CURRENT_LIST_FILE})
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME sounds_files_check
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/sounds/check.py
          ${PROJECT_BINARY_DIR}/generated-content/sounds/sounds)

# Runs quillmere headless for a game-hour of chapter CHAPTER (--chapter, entered as the chapter map enters
# it) on a copy of SEED, and fails on any error line beyond the three the game logs at error level on
# purpose (a save's success, the interstitial advert's timer, an advert's gold bonus). With TOOL and
# MAX_CHIP_GAIN set, the hour may raise the save's wizard chips by at most MAX_CHIP_GAIN.
file(REMOVE_RECURSE ${DATA})
file(COPY ${SEED}/ DESTINATION ${DATA})
execute_process(
  COMMAND ${QUILLMERE} --headless --chapter ${CHAPTER} --run-for 3600 --time-scale 10 --data-dir ${DATA}
          --log ${DATA}/run.log
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "quillmere exited with ${code}")
endif()
file(STRINGS ${DATA}/run.log lines ENCODING UTF-8)
set(entered FALSE)
set(stopped FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "chapter scene Capter_${CHAPTER} loaded")
    set(entered TRUE)
  elseif(line MATCHES "Quillmere stopped after 3600")
    set(stopped TRUE)
  endif()
  if(line MATCHES "\\[error\\]" AND NOT line MATCHES "数据成功$" AND NOT line MATCHES "准备播插屏广告$"
     AND NOT line MATCHES "\\] 广告收益加成：")
    message(FATAL_ERROR "error in the log: ${line}")
  endif()
endforeach()
if(NOT entered OR NOT stopped)
  message(FATAL_ERROR "chapter ${CHAPTER}: entered ${entered}, reached the end of the hour ${stopped}")
endif()
if(DEFINED MAX_CHIP_GAIN)
  foreach(save SEED DATA)
    execute_process(COMMAND ${TOOL} save dump ${${save}}/PlayerData.data OUTPUT_VARIABLE dump RESULT_VARIABLE code)
    if(NOT code EQUAL 0 OR NOT dump MATCHES "\n  WizardChip: Int32 = ([0-9]+)")
      message(FATAL_ERROR "no wizard chips in the dump of ${${save}}")
    endif()
    set(chips_${save} ${CMAKE_MATCH_1})
  endforeach()
  math(EXPR gain "${chips_DATA} - ${chips_SEED}")
  if(gain GREATER MAX_CHIP_GAIN)
    message(FATAL_ERROR "chapter ${CHAPTER}: a game-hour raised the wizard chips from ${chips_SEED} to "
                        "${chips_DATA} (+${gain}, over ${MAX_CHIP_GAIN})")
  endif()
  message(STATUS "chapter ${CHAPTER}: wizard chips ${chips_SEED} -> ${chips_DATA} (+${gain})")
endif()

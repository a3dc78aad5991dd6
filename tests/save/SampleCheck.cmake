# The check of one sample save: quillmere headless on a copy of SEED in chapter CHAPTER, every panel that
# chapter has opened in turn (PANELS, a second apart), then a game-hour at time scale SCALE. It fails on
# any error line but the ones the game logs at error level on purpose, each listed below with its reason.
file(REMOVE_RECURSE ${DATA})
file(COPY ${SEED}/ DESTINATION ${DATA})
string(REPLACE ";" "," panels "${PANELS}")
execute_process(
  COMMAND ${QUILLMERE} --headless --chapter ${CHAPTER} --run-for 3600 --time-scale ${SCALE}
          --data-dir ${DATA} --open-panel ${panels} --log ${DATA}/run.log
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "quillmere exited with ${code}")
endif()
# By design, each a line the game writes at error level although nothing is wrong:
#   "保存…数据成功"   a save file written: the writer reports its success at the level of its failure
#   "准备播插屏广告"   the interstitial advert's timer coming due
#   "广告收益加成："   the star bonus applied to an advert's gold, with the amounts before and after
set(by_design "数据成功$" "准备播插屏广告$" "\\] 广告收益加成：")
file(STRINGS ${DATA}/run.log lines ENCODING UTF-8)
set(entered FALSE)
set(stopped FALSE)
set(opened 0)
set(errors "")
foreach(line IN LISTS lines)
  if(line MATCHES "chapter scene Capter_${CHAPTER} loaded")
    set(entered TRUE)
  elseif(line MATCHES "Quillmere stopped after 3600")
    set(stopped TRUE)
  elseif(line MATCHES "opening [A-Za-z0-9_/]+ at ")
    math(EXPR opened "${opened} + 1")
  endif()
  if(line MATCHES "\\[error\\]")
    set(expected FALSE)
    foreach(pattern IN LISTS by_design)
      if(line MATCHES "${pattern}")
        set(expected TRUE)
      endif()
    endforeach()
    if(NOT expected)
      string(APPEND errors "\n  ${line}")
    endif()
  endif()
endforeach()
list(LENGTH PANELS want)
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "error lines in the log:${errors}")
endif()
if(NOT entered OR NOT stopped OR NOT opened EQUAL want)
  message(FATAL_ERROR
    "chapter ${CHAPTER}: entered ${entered}, panels opened ${opened} of ${want}, reached the end ${stopped}")
endif()

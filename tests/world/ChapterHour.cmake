# Runs quillmere headless for a game-hour of chapter CHAPTER (--chapter, entered as the chapter map enters
# it) on a copy of SEED, and fails on any error line beyond the three the game logs at error level on
# purpose (a save's success, the interstitial advert's timer, an advert's gold bonus).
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

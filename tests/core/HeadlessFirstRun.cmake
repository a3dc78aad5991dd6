# Runs quillmere headless for 900 game-seconds on an empty data folder and checks the log, in order: the
# opening ends at once, students come, and the save timers write.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(
  COMMAND ${QUILLMERE} --headless --run-for 900 --data-dir ${DATA} --log ${DATA}/run.log
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "quillmere exited with ${code}")
endif()
file(READ ${DATA}/run.log log)
set(expected
  "没有存档，创建新的玩家数据！"
  "loading: the bar runs towards Capter_1"
  "## 完成登录：code:0"
  "chapter scene Capter_1 loaded"
  "opening finished at once (no tutorial yet): guide step 6"
  "comes in"
  "main save at 60."
  "backup save at 60."
  "main save at 360."
  "backup save at 365."
  "main save at 660."
  "backup save at 670.")
set(rest "${log}")
foreach(line IN LISTS expected)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing (in order): ${line}\n--- log ---\n${log}")
  endif()
  string(LENGTH "${line}" len)
  math(EXPR at "${at} + ${len}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
message(STATUS "headless first run: all expected lines in order")

# Runs quillmere headless for 900 game-seconds on an empty data folder and checks the log, in order: the
# chapter-1 opening holds the campus while nobody taps, so no student comes and the save timers hold back.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(
  COMMAND ${QUILLMERE} --headless --run-for 900 --data-dir ${DATA} --log ${DATA}/run.log
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "quillmere exited with ${code}")
endif()
file(READ ${DATA}/run.log log)
# The save timers' lines name the frame's time, which the headless step puts up to a ninth of a second
# past the timer's due second; every held-back line says why ("the chapter's opening is not done").
set(expected
  "没有存档，创建新的玩家数据！"
  "loading: the bar runs towards Capter_1"
  "## 完成登录：code:0"
  "chapter scene Capter_1 loaded"
  "main save held back at 60."
  "main save held back at 360."
  "main save held back at 660."
  "the chapter's opening is not done")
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
foreach(never IN ITEMS "comes in" "main save at" "guide: the opening is over")
  string(FIND "${log}" "${never}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "unexpected while the opening holds: ${never}\n--- log ---\n${log}")
  endif()
endforeach()
message(STATUS "headless first run: all expected lines in order")

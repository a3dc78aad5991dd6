#!/usr/bin/env bash
# Quitting saves: SIGTERM, SIGINT or SIGHUP ends a headless run the way closing the window does, through the focus
# loss (which saves) and the quit, and a second signal during that quit does not cut it short. A second copy
# of the game on a data folder in use says so and exits 1, touching nothing, in a window too. A quit during
# the opening keeps the first login time and leaves the opening to restart.
set -euo pipefail
game=$1 tool=$2 tables=$3
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# Waits (up to 120 s) until the log holds the line.
wait_for() {
  for _ in $(seq 1200); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "timed out waiting for: $2"; cat "$1"; exit 1
}

for sig in TERM INT HUP; do
  data=$work/$sig
  mkdir -p "$data"
  "$tool" save new "$data" "$tables" --past-opening > /dev/null  # free play: the timed saves run
  "$game" --headless --run-for 1000000 --data-dir "$data" --log "$data/run.log" > /dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  wait_for "$data/run.log" "main save at 60"

  # A second copy on the same folder refuses at once and writes nothing there (the first one holds still
  # meanwhile, keeping its lock).
  kill -STOP "$pid"
  stopped() {  # every thread has stopped: no write of the first copy is still under way
    for t in /proc/"$pid"/task/*/stat; do
      [ "$(sed 's/.*) //' "$t" 2>/dev/null | cut -d' ' -f1)" = T ] || return 1
    done
  }
  for _ in $(seq 200); do stopped && break; sleep 0.05; done
  stopped || { echo "the first copy did not stop"; exit 1; }
  before=$(cd "$data" && ls -l --time-style=full-iso --ignore=run.log)
  set +e
  "$game" --headless --run-for 60 --data-dir "$data" > "$work/second.log" 2>&1
  code=$?
  set -e
  [ "$code" -eq 1 ] || { cat "$work/second.log"; echo "second copy exited $code, expected 1"; exit 1; }
  grep -q "another copy of the game is already running on the data folder" "$work/second.log" \
    || { cat "$work/second.log"; echo "second copy did not say why"; exit 1; }
  after=$(cd "$data" && ls -l --time-style=full-iso --ignore=run.log)
  [ "$before" = "$after" ] || { echo "the second copy touched the folder:"; diff <(echo "$before") <(echo "$after"); exit 1; }
  kill -CONT "$pid"

  touch "$work/signalled"
  sleep 0.1  # file times move in clock ticks: the quit save must land in a later one
  kill -"$sig" "$pid"
  kill -"$sig" "$pid" 2>/dev/null || true   # a second signal while the first one's quit runs
  set +e
  wait "$pid"
  code=$?
  set -e
  [ "$code" -eq 0 ] || { tail -20 "$data/run.log"; echo "SIG$sig: exit $code, expected 0"; exit 1; }
  log=$data/run.log
  grep -q "received: quitting" "$log" || { echo "SIG$sig: the quit did not start"; exit 1; }
  # The focus loss saved after the signal, and the save on disk is whole.
  tail -n +"$(grep -n 'received: quitting' "$log" | head -1 | cut -d: -f1)" "$log" > "$work/after.log"
  grep -q "main save at" "$work/after.log" || { cat "$work/after.log"; echo "SIG$sig: no save on quit"; exit 1; }
  grep -q "Application Quit!!!" "$work/after.log" || { echo "SIG$sig: no quit handling"; exit 1; }
  [ "$data/PlayerData.data" -nt "$work/signalled" ] || { echo "SIG$sig: PlayerData.data not written on quit"; exit 1; }
  "$tool" save check "$data/PlayerData.data" > /dev/null || { echo "SIG$sig: the quit save does not read"; exit 1; }
  [ ! -e "$data/PlayerDataTemp.data" ] || { echo "SIG$sig: a temporary file was left"; exit 1; }
done
# The window's loop ends the same way: a signal to a windowed game (drawn offscreen) saves on the way out.
data=$work/window
mkdir -p "$data"
"$tool" save new "$data" "$tables" --past-opening > /dev/null
# (Mesa leaks a little: an instrumented build does not count that against the exit code.)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 \
  "$game" --data-dir "$data" --log "$data/run.log" > /dev/null 2>&1 &
pid=$!
pids+=("$pid")
wait_for "$data/run.log" "chapter scene Capter_1 loaded"
kill -TERM "$pid"
set +e
wait "$pid"
code=$?
set -e
[ "$code" -eq 0 ] || { tail -20 "$data/run.log"; echo "window: exit $code, expected 0"; exit 1; }
tail -n +"$(grep -n 'received: quitting' "$data/run.log" | head -1 | cut -d: -f1)" "$data/run.log" > "$work/after.log"
grep -q "main save at" "$work/after.log" || { cat "$work/after.log"; echo "window: no save on quit"; exit 1; }

# A second copy refused in a window shows why and exits 1 once its window closes (the first copy runs
# headless meanwhile, holding the folder).
"$game" --headless --run-for 1000000 --data-dir "$data" --log "$data/first.log" > /dev/null 2>&1 &
pid=$!
pids+=("$pid")
wait_for "$data/first.log" "chapter scene Capter_1 loaded"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 \
  "$game" --data-dir "$data" > "$work/second.log" 2>&1 &
second=$!
pids+=("$second")
wait_for "$work/second.log" "another copy of the game is already running on the data folder"
kill -TERM "$second"
set +e
wait "$second"
code=$?
set -e
[ "$code" -eq 1 ] || { cat "$work/second.log"; echo "windowed second copy exited $code, expected 1"; exit 1; }
kill -TERM "$pid"
wait "$pid" || true

# A quit during the opening of a new school: the first login time reaches the file, the opening does not.
data=$work/opening
mkdir -p "$data"
"$tool" save new "$data" "$tables" > /dev/null
"$tool" save dump "$data/PlayerData.data" > "$work/opening-before.txt"
"$game" --headless --run-for 1000000 --data-dir "$data" --log "$data/run.log" > /dev/null 2>&1 &
pid=$!
pids+=("$pid")
wait_for "$data/run.log" "chapter scene Capter_1 loaded"
sleep 1  # the first login time is taken some seconds into the first game
kill -TERM "$pid"
set +e
wait "$pid"
code=$?
set -e
[ "$code" -eq 0 ] || { tail -20 "$data/run.log"; echo "opening: exit $code, expected 0"; exit 1; }
grep -q "saved through the opening" "$data/run.log" || { tail -20 "$data/run.log"; echo "opening: nothing saved"; exit 1; }
"$tool" save dump "$data/PlayerData.data" > "$work/opening-after.txt"
grep -q "UserFirstLoginTime: DateTime = 0001-01-01" "$work/opening-before.txt" || { echo "opening: the new save already has a first login"; exit 1; }
grep -q "UserFirstLoginTime: DateTime = 0001-01-01" "$work/opening-after.txt" && { echo "opening: UserFirstLoginTime not saved"; exit 1; }
# Nothing else moved: the opening restarts at its first step.
diff <(grep -v "UserFirstLoginTime\|UserOnlineTime" "$work/opening-before.txt") \
     <(grep -v "UserFirstLoginTime\|UserOnlineTime" "$work/opening-after.txt") \
  || { echo "opening: more than the first login time was saved"; exit 1; }
echo "quit saves: SIGTERM, SIGINT and SIGHUP save on the way out, headless and windowed; a second copy is refused with exit 1, in a window too; a quit in the opening keeps the first login time"

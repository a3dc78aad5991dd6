#!/usr/bin/env bash
# Hostile saves (values no play can make, written by the save tests' table) each played headless for a
# game-hour: exit 0, no sanitizer report (overflow is fatal), no flood of errors, and a save on disk that
# reads and holds its values within the limits. HOSTILE_JOBS cases run at once (4 by default).
set -uo pipefail
game=$1 save_tests=$2 tool=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
QM_HOSTILE_DIR=$work "$save_tests" --gtest_filter='HostileSavesTest.*' > "$work/table.log" 2>&1 \
  || { tail -40 "$work/table.log"; echo "the table of hostile saves does not load within the limits"; exit 1; }

# One case: prints "ok" or "FAIL" with what went wrong, into its folder's verdict.
play() {
  dir=$1 name=$(basename "$1")
  "$game" --headless --run-for 3600 --time-scale 100 --data-dir "$dir" --log "$dir/run.log" > "$dir/out.log" 2>&1
  code=$?
  errors=$(grep -c "\] \[error\]" "$dir/run.log" 2>/dev/null || true)
  problem=""
  [ "$code" -eq 0 ] || problem="exit $code;"
  grep -q "runtime error:\|ERROR: AddressSanitizer\|ERROR: LeakSanitizer" "$dir/out.log" && problem+=" sanitizer report;"
  [ "${errors:-0}" -le 400 ] || problem+=" $errors error lines;"
  if [ -z "$problem" ]; then
    "$tool" save dump "$dir/PlayerData.data" > "$dir/dump.txt" 2> "$dir/dump.err" || problem+=" the save does not read;"
    grep -q "magicStone: Int64 = -" "$dir/dump.txt" && problem+=" negative jewels kept;"
    grep -Eq "curChapterID: Int32 = [1-4]$" "$dir/dump.txt" || problem+=" no current chapter;"
  fi
  if [ -n "$problem" ]; then
    { echo "FAIL $name: $problem"; grep -m5 "runtime error:\|ERROR:" "$dir/out.log"; tail -5 "$dir/run.log"; } > "$dir/verdict"
  else
    echo "ok   $name ($errors error lines)" > "$dir/verdict"
  fi
}
export -f play
export game tool
printf '%s\0' "$work"/*/ | xargs -0 -n1 -P "${HOSTILE_JOBS:-4}" bash -c 'play "$1"' _
cat "$work"/*/verdict
exit "$(cat "$work"/*/verdict | grep -c '^FAIL')"

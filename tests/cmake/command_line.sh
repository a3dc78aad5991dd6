#!/usr/bin/env bash
# Flags and tool options that are refused: usage and exit 2, and nothing written.
set -uo pipefail
game=$1 tool=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work"
failures=0
expect() {  # expected code, text the output must hold, command...
    local code=$1 text=$2
    shift 2
    local out
    out=$("$@" 2>&1)
    local got=$?
    if [ "$got" -ne "$code" ] || ! grep -qF -- "$text" <<< "$out"; then
        echo "FAIL: $* -> exit $got (expected $code, output holding \"$text\"):"; echo "$out" | head -5
        failures=$((failures + 1))
    else
        echo "ok   $*"
    fi
}
export SDL_AUDIODRIVER=dummy
for scale in 0 -1 abc nan -nan inf -inf 1e-30 0.001 10001 1e300; do
    expect 2 "--time-scale: expected a number from 0.01 to 10000, not $scale" \
        "$game" --headless --run-for 5 --time-scale "$scale" --data-dir "$work/d"
done
expect 2 "usage: quillmere" "$game" --headless --run-for nan --data-dir "$work/d"
for seed in -1 4294967296 1.5 abc ""; do
    expect 2 "--seed: expected a whole number from 0 to 4294967295, not $seed" \
        "$game" --headless --run-for 5 --seed "$seed" --data-dir "$work/d"
done
expect 2 "the codes are CN, EN, TEN, DE, JP, KR, FR, RU, ES, PT, Thai, Itl, IND, ID, Vi" \
    "$game" --headless --run-for 5 --lang XX --data-dir "$work/d"
expect 2 "--log: no folder $work/no/such" "$game" --headless --run-for 5 --log "$work/no/such/game.log" \
    --data-dir "$work/d"
[ -e "$work/no" ] && { echo "FAIL: --log made a folder"; failures=$((failures + 1)); }
[ -e "$work/d" ] && { echo "FAIL: a refused run touched its data folder"; failures=$((failures + 1)); }

# A panel of a building the chapter lacks is refused, naming why, not drawn blank.
expect 2 "--open-panel Dormitory: chapter 4 has no dormitory" \
    "$game" --headless --run-for 20 --chapter 4 --open-panel Dormitory --data-dir "$work/p4"
expect 2 "--open-panel ClassRoomBuildInPanel: chapter 4 has no three-choice classroom plot" \
    "$game" --headless --run-for 20 --chapter 4 --open-panel ClassRoomBuildInPanel --data-dir "$work/p4b"

for command in "pack" "tables check" "save new" "save dump" "bundles list" "version"; do
    # shellcheck disable=SC2086
    expect 2 "usage: quillmere-tool ${command%% *}" "$tool" $command --help
    # shellcheck disable=SC2086
    expect 2 "unknown option --no-such-option" "$tool" $command --no-such-option "$work/x"
done
[ -e "$work/--help" ] || [ -e "$work/x" ] && { echo "FAIL: a refused command wrote"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && cd / && rm -rf "$work"
exit "$failures"

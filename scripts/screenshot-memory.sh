#!/bin/sh
# A screenshot at 600 game-seconds at full speed (27,000 drawn frames) with the offscreen driver, and the
# run's peak resident memory; fails past LIMIT MiB (default 600). Slow on software GL: run it by hand.
# usage: scripts/screenshot-memory.sh [BUILD_DIR] [LIMIT_MIB]
set -e
build=${1:-build/release}
limit=${2:-600}
out=$(mktemp -d)
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy python3 "$(dirname "$0")/../tests/cmake/peak_rss.py" "$limit" \
  "$build/src/app/quillmere" --screenshot "$out/shot.png" --at 600 --data-dir "$out/data" --log "$out/log.txt"
grep "screenshot written" "$out/log.txt"
rm -rf "$out"

#!/usr/bin/env bash
# Contact sheets: for each language, a screenshot of every panel (and the bare HUD and home bar), laid side
# by side into build/sheets/<CODE>.png, so a whole language can be looked at at once.
# Usage: scripts/contact-sheets.sh [CODE ...]   (default: all 15; JOBS=N runs at once, OUT=DIR, PRESET=... or
# BIN=DIR, a folder holding quillmere, quillmere-tool and their bundles)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${BIN:-$root/build/${PRESET:-release}/src/app}"
out="${OUT:-$root/build/sheets}"
jobs="${JOBS:-6}"
langs=("$@")
[ ${#langs[@]} -eq 0 ] && langs=(CN EN TEN DE JP KR FR RU ES PT Thai Itl IND ID Vi)
[ -x "$bin/quillmere" ] || { echo "contact-sheets: build first (make build)" >&2; exit 1; }

# The panels: prefabs whose root carries the component of their own name ("-" is the campus alone).
panels=(- $(cd "$root/content/prefabs" && for f in *.json; do
  n="${f%.json}"; if grep -q "\"type\": \"$n\"" "$f"; then echo "$n"; fi; done))

mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A school past its openings, so the tutorial's guide covers no panel.
"$bin/quillmere-tool" save new "$work/seed" "$root/content/tables" --past-opening > /dev/null

shot() {  # CODE PANEL
  local dir="$work/$1-$2" args=()
  cp -r "$work/seed" "$dir"
  [ "$2" != "-" ] && args=(--open-panel "$2")
  # The chapter shows about 5 s in (the loading bar), a panel 1 s after that, its tween done 1 s later.
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=1 "$bin/quillmere" --data-dir "$dir" --lang "$1" \
    --size 360x640 "${args[@]}" --screenshot "$work/shots/$1/$2.png" --at 8.5 > "$dir.log" 2>&1 \
    || echo "contact-sheets: $1 $2 failed (log: $dir.log)" >&2
}
export -f shot
export work bin

for code in "${langs[@]}"; do mkdir -p "$work/shots/$code"; done
for code in "${langs[@]}"; do for p in "${panels[@]}"; do echo "$code $p"; done; done |
  xargs -P "$jobs" -L 1 bash -c 'shot "$0" "$1"'

for code in "${langs[@]}"; do
  files=()
  for p in "${panels[@]}"; do [ -f "$work/shots/$code/$p.png" ] && files+=("$work/shots/$code/$p.png"); done
  "$bin/quillmere-tool" sheet "$out/$code.png" --columns 11 --shrink 1 "${files[@]}"
done
echo "contact sheets in $out (panels in file-name order, the campus alone first)"

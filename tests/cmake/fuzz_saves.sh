#!/usr/bin/env bash
# A short run of the typed save reader's fuzz target: the fuzz project built with clang beside this build,
# seeded with a new save and the late-game sample; any finding fails the test.
set -euo pipefail
src=$1 build=$2 tool=$3 tables=$4 seconds=${5:-60}
if ! command -v clang++ > /dev/null; then echo "clang++ is missing (scripts/install-deps installs it)"; exit 1; fi
CXX=clang++ cmake -S "$src/fuzz" -B "$build" -G Ninja > "$build.configure.log" 2>&1 \
  || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --target save_fuzz -j "${QM_FUZZ_JOBS:-4}" > "$build.build.log" 2>&1 \
  || { tail -40 "$build.build.log"; exit 1; }
seeds=$build/save_seeds
rm -rf "$seeds" && mkdir -p "$seeds/new" "$seeds/late" "$seeds/files"
"$tool" save new "$seeds/new" "$tables" > /dev/null 2>&1
"$tool" save new "$seeds/late" "$tables" --late > /dev/null 2>&1
# Seeds without their digest block (as older saves are), so that mutations reach the typed reader instead
# of stopping at the digest; one seed keeps it.
for name in new late; do
  f=$seeds/$name/PlayerData.data
  cp "$f" "$seeds/files/$name-digest.data"
  if [ "$(tail -c 40 "$f" | head -c 8)" = QMSHA256 ]; then head -c -40 "$f" > "$seeds/files/$name.data"; fi
done
mkdir -p "$build/save_corpus"
cd "$build"
./save_fuzz -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=20 -print_final_stats=1 \
  save_corpus "$seeds/files" 2>&1 | tail -25

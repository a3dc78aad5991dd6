#!/usr/bin/env bash
# A table with a bad value (packed past the packer's own check) stops the start-up: the headless game exits
# non-zero and names table and value.
set -euo pipefail
game=$1 tool=$2 source=$3 prefix=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/content" "$work/content"
sed -i '0,/"maxLevel": 10/s//"maxLevel": "ten"/' "$work/content/tables/GemBase_Data.json"
"$tool" pack --quiet --no-table-check --prefix "$prefix" "$work/content" "$work/assets/AllAssetBundles/Andriod" > /dev/null
set +e
"$game" --headless --run-for 60 --data-dir "$work/data" --assets "$work/assets" > "$work/log" 2>&1
code=$?
set -e
cat "$work/log"
[ "$code" -ne 0 ] || { echo "expected a non-zero exit"; exit 1; }
grep -q "GemBase_Data" "$work/log" && grep -q "maxLevel" "$work/log" && grep -q '"ten"\|ten' "$work/log"

#!/usr/bin/env bash
# Each missing piece of the start-up stops it: the headless game exits 1 and its log names what is missing.
set -uo pipefail
game=$1 assets=$2 resources=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
failures=0
# case name, what to take away ("bundle:NAME" or "resource:NAME"), text the log must hold
run_case() {
    local name=$1 remove=$2 expect=$3 dir="$work/$1"
    mkdir -p "$dir/bin" "$dir/data"
    ln "$game" "$dir/bin/quillmere" 2>/dev/null || cp "$game" "$dir/bin/quillmere"
    cp -r "$resources" "$dir/bin/Resources"
    mkdir -p "$dir/assets/AllAssetBundles"
    cp -rs "$(realpath "$assets")/AllAssetBundles/Andriod" "$dir/assets/AllAssetBundles/Andriod"
    case $remove in
        bundle:*) rm -f "$dir/assets/AllAssetBundles/Andriod/${remove#bundle:}" ;;
        resource:*) rm -f "$dir/bin/Resources/${remove#resource:}.json" ;;
    esac
    LC_ALL=C "$dir/bin/quillmere" --headless --run-for 30 --data-dir "$dir/data" --assets "$dir/assets" \
        > "$dir/log" 2>&1
    local code=$?
    if [ "$code" -ne 1 ] || ! grep -q "start-up failed: .*$expect" "$dir/log"; then
        echo "FAIL $name: exit $code, log:"; tail -5 "$dir/log"; failures=$((failures + 1))
    else
        echo "ok   $name: $(grep -m1 'start-up failed' "$dir/log")"
    fi
    rm -f "$dir/bin/quillmere"
}
run_case chapter_scene bundle:capter_1 'chapter scene "Capter_1"'
run_case manager resource:Manager 'built-in resource "Manager"'
run_case interface_root resource:UIRoot 'built-in resource "UIRoot"'
run_case language bundle:en 'language EN'
run_case shared_bundle bundle:shaders 'shared bundle "shaders"'
[ "$failures" -eq 0 ] && rm -rf "$work"
exit "$failures"

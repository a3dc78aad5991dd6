#!/usr/bin/env python3
"""Broken tables fail loud: each case below is refused by `tables check`, by `pack` (which then leaves its
output byte-identical) and by content/check.py; packed past the check, it stops the headless game's start
with exit 1 in the checker's own words (a window's run ends with 1 too), and the player's save stays as it
was.

Usage: broken_tables.py GAME TOOL SOURCE_DIR BUNDLE_PREFIX
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

GAME, TOOL, SOURCE, PREFIX = sys.argv[1:5]
failures = []
failed = set()


def emptied(rows):
    return []


def last_row_cut(rows):
    return rows[:-1]


def row_removed(index):
    return lambda rows: rows[:index] + rows[index + 1:]


def duplicated(rows):
    return rows + [dict(rows[0])]


def set_value(row, column, value):
    def edit(rows):
        rows[row][column] = value
        return rows
    return edit


def nested(depth):
    def edit(rows):
        rows[0]["Nest"] = "@NEST@"
        return rows
    edit.depth = depth
    return edit


# table, edit, words the first problem must hold; `game` False: pack itself refuses such a file, checked or not.
CASES = [
    ("ClassRoomBasic_4_Data", emptied, "needs at least 1 rows", True),
    ("ClassRoomStage_2_Data", last_row_cut, "rows come in blocks of 10", True),
    ("TaskSystem_4_Data", row_removed(3), "rows are read by position", True),
    ("ShopProps_2_Data", duplicated, "ids are unique", True),
    ("ClassRoomStudyTime_4_Data", set_value(0, "StudyTime", 0), "must be above 0", True),
    ("ClassRoomStudyTime_4_Data", set_value(1, "LimitTime", -2.5), "must be above 0", True),
    ("LiveRoomServerTime_3_Data", set_value(0, "ReduceTime1", 0), "must be above 0", True),
    ("ShopProps_4_Data", set_value(0, "UnlockGold", -5), "must not be below 0", True),
    ("ClassRoomStudyTime_4_Data", set_value(0, "BasicStudyCost", -1), "must not be below 0", True),
    ("CanTingBase_3_Data", emptied, "needs at least 1 rows", True),
    ("ShopServiceData_2_Data", set_value(0, "ServiceAddTime", 1.0), "it must stay above 0", True),
    ("EventType2_1_Data", set_value(0, "NeedCombatUpper", [0, 10]), "divides by the band's width", True),
    ("RankTower_Data", emptied, "needs at least 301 rows", True),
    ("GemBase_Data", set_value(0, "maxLevel", "ten"), "a string in a number column", True),
    ("GemBase_Data", nested(50000), "nested more than 64 levels deep", False),
]


def run(*cmd):
    return subprocess.run(cmd, capture_output=True, text=True, timeout=120)


def digest(folder):
    """Every file under `folder` with its bytes' hash."""
    out = {}
    for root, _, files in os.walk(folder):
        for f in files:
            path = os.path.join(root, f)
            with open(path, "rb") as fh:
                out[os.path.relpath(path, folder)] = hashlib.sha256(fh.read()).hexdigest()
    return out


def expect(ok, case, what):
    if not ok:
        failures.append(f"{case}: {what}")
        failed.add(case)
        print(f"FAIL {case}: {what}")


def main():
    work = tempfile.mkdtemp(prefix="qm_broken_tables_")
    try:
        # The game reaches its loading screen before the tables: the content is packed whole, once, and
        # each case repacks only the bundle of the table it breaks.
        content = os.path.join(work, "content")
        shutil.copytree(os.path.join(SOURCE, "content"), content,
                        ignore=lambda folder, names: ["tables"] if folder == os.path.join(SOURCE, "content") else [])
        tables = os.path.join(content, "tables")
        os.makedirs(tables)
        for f in os.listdir(os.path.join(SOURCE, "content", "tables")):
            if f.endswith(".json"):
                shutil.copy(os.path.join(SOURCE, "content", "tables", f), tables)
        assets = os.path.join(work, "assets")
        bundles = os.path.join(assets, "AllAssetBundles", "Andriod")
        pack = [TOOL, "pack", "--quiet", "--prefix", PREFIX]
        r = run(*pack, content, bundles)
        if r.returncode:
            print(r.stdout, r.stderr)
            return 1
        data = os.path.join(work, "data")
        r = run(TOOL, "save", "new", data, tables)
        if r.returncode:
            print(r.stdout, r.stderr)
            return 1
        saves = digest(data)
        for table, edit, words, game in CASES:
            case = f"{table} ({getattr(edit, '__name__', 'edit')}: {words})"
            path = os.path.join(tables, table + ".json")
            with open(path, encoding="utf-8") as f:
                original = f.read()
            text = json.dumps(edit(json.loads(original)), ensure_ascii=False, indent=1)
            if hasattr(edit, "depth"):
                text = text.replace('"@NEST@"', "[" * edit.depth + "]" * edit.depth)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            try:
                check = run(TOOL, "tables", "check", tables)
                first = check.stdout.splitlines()[0] if check.stdout else ""
                expect(check.returncode == 1, case, f"tables check exited {check.returncode}")
                expect(first.startswith(f"table {table}") and words in first, case,
                       f"tables check's first problem is {first!r}")

                before = digest(bundles)
                packed = run(*pack, content, bundles)
                expect(packed.returncode == 1, case, f"pack exited {packed.returncode}")
                expect(first and first in packed.stderr, case, f"pack did not say {first!r}: {packed.stderr!r}")
                expect(digest(bundles) == before, case, "a failed pack changed its output")
                expect(not [e for e in os.listdir(os.path.dirname(bundles)) if e != "Andriod"], case,
                       "a failed pack left its work folder behind")

                py = run(sys.executable, os.path.join(SOURCE, "content", "check.py"), "--no-regen", "--tables",
                         tables)
                expect(py.returncode != 0 and table in py.stdout, case,
                       f"content/check.py does not refuse it: {py.stdout[-300:]!r}")

                unchecked = run(*pack, "--no-table-check", content, bundles)
                if not game:
                    expect(unchecked.returncode == 1 and digest(bundles) == before, case,
                           "pack took a file it cannot pack")
                    continue
                expect(unchecked.returncode == 0, case, f"pack --no-table-check failed: {unchecked.stderr!r}")
                started = run(GAME, "--headless", "--run-for", "30", "--data-dir", data, "--assets", assets)
                log = started.stdout + started.stderr
                expect(started.returncode == 1, case, f"the game exited {started.returncode}")
                expect(f"JsonDataLoaderMgr.LoadGameData: {first}" in log, case,
                       f"the start-up did not say {first!r}:\n{log[-1500:]}")
                if table == CASES[0][0]:
                    # A window keeps the message on the loading screen; its run ends (as a closed window's
                    # does) with 1.
                    shown = subprocess.run([GAME, "--run-for", "3", "--data-dir", data, "--assets", assets],
                                           capture_output=True, text=True, timeout=120,
                                           env=dict(os.environ, SDL_VIDEODRIVER="offscreen"))
                    expect(shown.returncode == 1, case, f"the window's run exited {shown.returncode}")
                    expect(f"start-up failed: JsonDataLoaderMgr.LoadGameData: {first}" in shown.stdout + shown.stderr,
                           case, "the window's start-up did not say it")
                now = digest(data)
                expect(all(now.get(k) == v for k, v in saves.items()), case, "the refused start touched the save")
                expect("tables.cache" not in now, case, "the refused tables reached the table cache")
            finally:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(original)
        print(f"broken tables: {len(CASES) - len(failed)} of {len(CASES)} cases refused everywhere")
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

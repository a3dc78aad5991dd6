#!/usr/bin/env python3
# The headless game's coarse frame step against the fine one: the late sample played for the same game time
# both ways must earn the same gold, serve the same students, sell as much and save as often, within the
# tolerance below. The fine run is also eager (every student applies each facing at once and runs its routine
# every frame, as a drawn game does); a third run steps coarsely but eagerly, so the students' headless rests
# and waiting facings are compared on their own against the same step, within the same tolerance.
# Usage: coarse_steps_economy.py QUILLMERE TOOL TABLES WORKDIR [SECONDS]
import os
import random
import re
import shutil
import subprocess
import sys

# Both runs start from one seed (QUILLMERE_TEST_SEED replays a run exactly), but a frame of another length
# draws the numbers at other moments, so the two plays part after the first few students: over half an
# hour, fourteen paired runs came 0 to 4 % apart in students and up to 6.7 % in gold, either way round now
# that the spawn countdowns carry what a frame ran past zero (before, the coarse runs came in 2 to 4 %
# short every time). The tolerances stand above that spread.
COUNT_TOLERANCE = 0.06  # of the fine run's count, and never less than 3 events
GOLD_TOLERANCE = 0.10  # of the fine run's gold and sales earned over the run

BIGINT_FIELD = re.compile(r"^\s+(\w+): System\.Numerics\.BigInteger \(library \d+\) = -> #(-?\d+)$")
BIGINT_VALUE = re.compile(r"^#(-?\d+) System\.Numerics\.BigInteger \(library \d+\) = (-?\d+)$")


def save_sums(tool, save):
    """Sums every big-number field of the save by field name (gold, task gold, shops' incomes)."""
    dump = subprocess.run([tool, "save", "dump", save], capture_output=True, text=True, check=True).stdout
    refs, values = [], {}
    for line in dump.splitlines():
        m = BIGINT_FIELD.match(line)
        if m:
            refs.append((m.group(1), m.group(2)))
            continue
        m = BIGINT_VALUE.match(line)
        if m:
            values[m.group(1)] = int(m.group(2))
    sums = {}
    for name, ref in refs:
        sums[name] = sums.get(name, 0) + values.get(ref, 0)
    return sums


def play(quillmere, tool, seed, data, seconds, extra):
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(seed, data)
    before = save_sums(tool, os.path.join(data, "PlayerData.data"))
    log = os.path.join(data, "run.log")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    cmd = [quillmere, "--headless", "--run-for", str(seconds), "--data-dir", data, "--log", log] + extra
    subprocess.run(cmd, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = save_sums(tool, os.path.join(data, "PlayerData.data"))
    text = open(log, encoding="utf-8").read()
    frames = re.search(r"Quillmere stopped after [\d.]+ game-seconds, (\d+) frames", text)
    return {
        "gold earned": after.get("new_gold", 0) - before.get("new_gold", 0),
        "sales": sum(after.get(k, 0) - before.get(k, 0) for k in after if "Income" in k),
        "students in": text.count(": comes in, model "),
        "served at reception": text.count(": joins the line of CashCheck_"),
        "students out": text.count(": leaves the campus\n"),
        "saves": text.count("] main save at ") + text.count("] backup save at "),
        "frames": int(frames.group(1)) if frames else 0,
    }


def main():
    quillmere, tool, tables, work = sys.argv[1:5]
    seconds = float(sys.argv[5]) if len(sys.argv) > 5 else 900
    seed = os.path.join(work, "seed")
    shutil.rmtree(seed, ignore_errors=True)
    subprocess.run([tool, "save", "new", seed, tables, "--late"], check=True, stdout=subprocess.DEVNULL)
    game_seed = int(os.environ.get("QUILLMERE_TEST_SEED") or random.randrange(2**32))
    print(f"game seed {game_seed} (QUILLMERE_TEST_SEED to replay)")
    same = ["--seed", str(game_seed)]
    eager = ["--eager-students"]
    fine = play(quillmere, tool, seed, os.path.join(work, "fine"), seconds, ["--fine-steps"] + eager + same)
    coarse = play(quillmere, tool, seed, os.path.join(work, "coarse"), seconds, same)
    coarse_eager = play(quillmere, tool, seed, os.path.join(work, "coarse_eager"), seconds, eager + same)
    failed = []

    def compare(a_name, a, b_name, b):
        for key in a:
            f, c = a[key], b[key]
            print(f"{key}: {a_name} {f}, {b_name} {c}")
            if key == "frames":
                continue
            tolerance = GOLD_TOLERANCE if key in ("gold earned", "sales") else COUNT_TOLERANCE
            allowed = max(abs(f) * tolerance, 0 if key in ("gold earned", "sales") else 3)
            if abs(f - c) > allowed:
                failed.append(f"{key}: {a_name} {f}, {b_name} {c}, allowed difference {allowed:.0f}")

    compare("fine", fine, "coarse", coarse)
    if not coarse["frames"] < fine["frames"]:
        failed.append("the coarse run stepped no fewer frames")
    compare("coarse eager", coarse_eager, "coarse", coarse)
    if coarse_eager["frames"] != coarse["frames"]:
        failed.append("the eager coarse run stepped another number of frames")
    for name, run in (("fine", fine), ("coarse eager", coarse_eager)):
        if run["students in"] == 0 or run["gold earned"] <= 0:
            failed.append(f"the {name} run earned nothing: nothing was compared")
    for line in failed:
        print("FAIL", line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# Memory stays flat over a long headless run: the late sample played for a short and a long stretch of game
# time (two processes side by side), and the long run's peak resident memory must stay within a margin of
# the short one's. Usage: soak_memory.py QUILLMERE TOOL TABLES WORKDIR SHORT_HOURS LONG_HOURS [MARGIN_MIB]
# CTest plays a game-hour against a game-day; a longer soak (say 1 against 72 hours) runs by hand.
import os
import random
import shutil
import subprocess
import sys
import time


def start(quillmere, seed, data, hours, game_seed):
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(seed, data)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    cmd = [quillmere, "--headless", "--run-for", str(hours * 3600), "--data-dir", data,
           "--seed", str(game_seed)]
    return subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wait_peak(process):
    """Waits for the process and returns its exit code and peak resident memory in MiB."""
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    return process.returncode, usage.ru_maxrss / 1024.0


def main():
    quillmere, tool, tables, work = sys.argv[1:5]
    short_hours, long_hours = float(sys.argv[5]), float(sys.argv[6])
    margin = float(sys.argv[7]) if len(sys.argv) > 7 else 10
    seed = os.path.join(work, "seed")
    shutil.rmtree(seed, ignore_errors=True)
    subprocess.run([tool, "save", "new", seed, tables, "--late"], check=True, stdout=subprocess.DEVNULL)
    # Both runs draw the same numbers, so the long one plays the short one's hours first.
    game_seed = int(os.environ.get("QUILLMERE_TEST_SEED") or random.randrange(2**32))
    print(f"game seed {game_seed} (QUILLMERE_TEST_SEED to replay)")
    began = time.monotonic()
    short = start(quillmere, seed, os.path.join(work, "short"), short_hours, game_seed)
    long = start(quillmere, seed, os.path.join(work, "long"), long_hours, game_seed)
    short_code, short_peak = wait_peak(short)
    long_code, long_peak = wait_peak(long)
    print(f"{short_hours:g} game-hours: peak {short_peak:.1f} MiB (exit {short_code}); "
          f"{long_hours:g} game-hours: peak {long_peak:.1f} MiB (exit {long_code}); "
          f"{time.monotonic() - began:.0f} s")
    if short_code != 0 or long_code != 0:
        print("FAIL a run did not end cleanly")
        return 1
    if long_peak > short_peak + margin:
        print(f"FAIL memory kept climbing: {long_peak - short_peak:.1f} MiB more over the long run "
              f"(allowed {margin:g} MiB)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

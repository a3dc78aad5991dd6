#!/usr/bin/env python3
# Checks the synthesized sounds: every name the game plays is a sane WAV, and the music loops seamlessly.
"""Usage: check.py SOUND_DIR"""

import math
import os
import sys
import wave
from array import array
from operator import mul, sub

EFFECTS = (
    "click", "return", "upgradebtn", "newbuild", "goldanim", "getgold", "getchip", "schoolstor",
    "getwater", "getfruit", "getgem", "gemup", "decomposition", "wishhouse", "getnewskill",
    "divination", "openbox", "lottertitem", "getprop", "combat", "combatwin", "combatlose", "battle",
)
MUSIC = ("background", "background_2", "background_3", "background_4")
FULL = 32767.0


def dbfs(value):
    return 20.0 * math.log10(max(value, 1e-9) / FULL)


def read(path):
    with wave.open(path, "rb") as w:
        form = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        pcm = array("h", w.readframes(w.getnframes()))
    if sys.byteorder != "little":
        pcm.byteswap()
    return form, pcm


def rms(pcm):
    return math.sqrt(sum(map(mul, pcm, pcm)) / max(1, len(pcm)))


def check(name, path, music):
    if not os.path.isfile(path):
        return ["missing"]
    try:
        form, pcm = read(path)
    except (wave.Error, EOFError) as error:
        return ["not a WAV file: %s" % error]
    if form != (1, 2, 44100):
        return ["format %s, expected mono 16-bit 44100 Hz" % (form,)]
    faults = []
    seconds = len(pcm) / 44100.0
    low, high = (20.0, 30.0) if music else (0.1, 1.5)
    if not low <= seconds <= high:
        faults.append("lasts %.3f s, expected %.1f..%.1f s" % (seconds, low, high))
    if not pcm:
        return faults
    peak = max(max(pcm), -min(pcm))
    if peak >= 32767:
        faults.append("clips")
    if music:
        level = dbfs(rms(pcm))
        if not -14.0 <= level <= -10.0:
            faults.append("RMS %.1f dBFS, expected about -12" % level)
        # Seamless: the step across the loop point is no larger than the steps inside the loop, and
        # the loop neither fades out at its end nor fades in at its start.
        steps = sorted(map(abs, map(sub, pcm[1:], pcm[:-1])))
        typical = steps[int(len(steps) * 0.999)]
        jump = abs(pcm[0] - pcm[-1])
        if jump > typical:
            faults.append("jumps by %d at the loop point (steps inside reach %d)" % (jump, typical))
        edge = 11025
        head, tail = rms(pcm[:edge]), rms(pcm[-edge:])
        if min(head, tail) < 0.4 * max(head, tail) or dbfs(min(head, tail)) < -30.0:
            faults.append("loop edges differ in level: %.1f vs %.1f dBFS" % (dbfs(head), dbfs(tail)))
    else:
        level = dbfs(peak)
        if not -4.0 <= level <= -2.0:
            faults.append("peak %.1f dBFS, expected about -3" % level)
        # Effects start and end quietly, so they never click when started or cut off.
        if abs(pcm[-1]) > 100:
            faults.append("ends on sample %d instead of silence" % pcm[-1])
    return faults


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__ + "\n")
        return 2
    failed = False
    for name in EFFECTS + MUSIC:
        faults = check(name, os.path.join(argv[1], name + ".wav"), name in MUSIC)
        for fault in faults:
            print("%s.wav: %s" % (name, fault))
        failed = failed or bool(faults)
    if not failed:
        print("%d sounds checked" % len(EFFECTS + MUSIC))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

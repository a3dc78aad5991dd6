#!/usr/bin/env python3
"""The test player's figures of one play, as report.py reads them.

Usage: played.py DIR [--write]   (DIR, the --out folder of `quillmere-play`: its events.csv, minutes.csv and
summary.txt)
Prints the figures and, per chapter, where the play's minutes went; with --write, also writes them to
played.json beside this file, which report.py reads (then run content/tables/generate.py). Run it on the
tables the play ran on: the shown income at each return is drawn back from its pay by their offline share.
"""
import csv
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "played.json")
OFFLINE = re.compile(r"offline (\d+) % of play after ([\d.]+) h away at minute (\d+) of chapter (\d) "
                     r"\((\d+) gold; play (\d+) a minute\)")
SEED = re.compile(r"seed (\d+)")
PLAYED_MINUTES = re.compile(r"played: (\d+) game-minutes")


WAIT = re.compile(r"longest stretch with nothing affordable in chapter (\d): ([\d.]+) min")


def read(folder):
    events = list(csv.DictReader(open(os.path.join(folder, "events.csv"), encoding="utf-8")))
    rows = list(csv.DictReader(open(os.path.join(folder, "minutes.csv"), encoding="utf-8")))
    summary = os.path.join(folder, "summary.txt")
    waits = {int(m.group(1)): float(m.group(2)) for m in WAIT.finditer(open(summary, encoding="utf-8").read())} \
        if os.path.exists(summary) else {}
    return events, rows, waits


def pay_minutes(c, hours):
    """Minutes of the shown income that `hours` away pay in chapter c, by the tables the play ran on."""
    sys.path.insert(0, HERE)
    import balance  # noqa: E402

    tables = os.path.dirname(HERE)
    with open(os.path.join(tables, "ShopMallAdmin_Data.json"), encoding="utf-8") as f:
        mall = json.load(f)[0]
    with open(os.path.join(tables, "AppConst_Data.json"), encoding="utf-8") as f:
        consts = json.load(f)
    coe = consts["OfflineClassRoomChapter4Coe" if c == 4 else "OfflineClassRoomCoe"]
    return balance.offline_minutes(mall["Time"], mall["IncomePro"], hours) * coe


def earned_before(events, lines, c, at, minutes=10):
    """Gold a minute that play earned over about `minutes` before the minute `at`, from the gold in hand at two
    minute rows and what was spent between them (task rewards left out). The player's own figure divides each
    row's gold by at least a minute, which reads low where its rows come closer than a minute apart."""
    before = [r for r in lines if int(r["minute"]) <= at - 0.5]
    if not before:
        return None
    end = before[-1]
    start = next((r for r in reversed(before) if int(r["minute"]) <= int(end["minute"]) - minutes), None)
    if start is None:
        return None
    a, b = int(start["minute"]), int(end["minute"])
    between = [e for e in events if int(e["chapter"]) == c and a + 0.5 < float(e["minute"]) <= b + 0.5]
    spent = sum(float(e["gold"]) for e in between if e["kind"] in ("upgrade", "build"))
    rewards = sum(float(e["gold"]) for e in between if e["kind"] == "task")
    return (float(end["gold"]) - float(start["gold"]) + spent - rewards) / (b - a)


def figures(events, rows, waits=None):
    out = {}
    chapters = sorted({int(r["chapter"]) for r in rows})
    for c in chapters:
        mine = [e for e in events if int(e["chapter"]) == c]
        lines = [r for r in rows if int(r["chapter"]) == c]
        second = next((e for e in mine if e["kind"] == "classroom2"), None)
        first = min(float(e["minute"]) for e in mine) if mine else float(lines[0]["minute"])
        # The second classroom's event names its minute in the chapter: the entry follows from it.
        entered = round(float(second["minute"]) - float(second["text"].split("minute ")[1].split()[0]), 1) if second \
            else (0.0 if c == 1 else round(first, 1))
        done = next((float(e["minute"]) for e in mine if e["kind"] == "complete"), None)
        builds = [float(e["minute"]) - entered for e in mine if e["kind"] == "build" and
                  ("ClassRoom" in e["text"] or "last plot" in e["text"])]
        if second:
            builds = sorted(set([round(float(second["minute"]) - entered, 1)] + [round(b, 1) for b in builds]))
        # The longest run of minute rows with nothing affordable before the completion.
        wait, run, prev = 0.0, 0.0, None
        for r in lines:
            m = float(r["minute"])
            if done is not None and m > done:
                break
            span = m - prev if prev is not None else 1.0
            prev = m
            run = run + span if r["affordable"] == "0" else 0.0
            wait = max(wait, run)
        last = float(lines[-1]["minute"]) - entered if lines else 0
        # The play's own verdict, where its summary gives it.
        wait = (waits or {}).get(c, wait)
        fig = dict(entered=round(entered), builds=[round(b) for b in builds],
                   wait=round(wait, 1), offline=[])
        if second:
            fig["second"] = round(float(second["minute"]) - entered, 1)
        if done is not None:
            fig["complete"] = round(done - entered)
        else:
            fig["open"] = f"not complete when left after {last:.0f} min"
        for e in mine:
            m = OFFLINE.search(e["text"]) if e["kind"] == "offline" else None
            if m:
                # The income the game showed as the player left, which the pay is drawn from.
                shown = int(m.group(5)) / pay_minutes(c, float(m.group(2)))
                earned = earned_before(events, lines, c, float(e["minute"]))
                hours, gold = float(m.group(2)), int(m.group(5))
                fig["offline"].append(dict(minute=int(m.group(3)), hours=hours, share=int(m.group(1)),
                                           gold=gold, play=int(m.group(6)), shown=round(shown),
                                           earned=round(earned) if earned else None,
                                           earned_share=round(100 * gold / (earned * hours * 60)) if earned else None))
        fig["minutes"] = where_the_minutes_went(events, rows, c)
        fig["shown_over_earned"] = shown_over_earned(lines, entered, done)
        out[c] = fig
    return out


STRETCH = 30  # minutes


def shown_over_earned(lines, entered, done=None):
    """How many times over what play earned the game's shown income ran, as the median of the chapter's minute
    rows in each stretch of STRETCH minutes from its entry up to its completion: {stretch start: ratio}."""
    by = {}
    for r in lines:
        m, earned = float(r["minute"]), float(r["income_per_min"])
        if earned <= 0 or (done is not None and m > done):
            continue
        by.setdefault(int((m - entered) // STRETCH) * STRETCH, []).append(float(r["theoretical_per_min"]) / earned)
    return {str(k): round(median(v), 2) for k, v in sorted(by.items())}


def median(v):
    v = sorted(v)
    n = len(v)
    return v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2


def where_the_minutes_went(events, rows, c):
    """Purchases a minute, the mean seconds between purchases in a round, the minutes between rounds, and the
    gold left unspent (in minutes of income) at the end of the chapter's rows."""
    ts = [float(e["minute"]) for e in events if int(e["chapter"]) == c and e["kind"] in ("upgrade", "build")]
    gaps = [b - a for a, b in zip(ts, ts[1:])]
    taps = [g for g in gaps if g < 0.3]
    looks = [g for g in gaps if g >= 0.3]
    lines = [r for r in rows if int(r["chapter"]) == c]
    span = float(lines[-1]["minute"]) - float(lines[0]["minute"]) if len(lines) > 1 else 1
    hoard = [float(r["gold"]) / max(1.0, float(r["income_per_min"])) for r in lines[-5:]]
    return dict(purchases=len(ts), span=round(span), tap_seconds=round(60 * sum(taps) / max(1, len(taps)), 2),
                between_rounds=round(sum(looks)), rounds=len(looks) + 1,
                hoard=[round(h) for h in hoard])


def describe(m):
    return (f"{m['purchases']} purchases in {m['span']} min ({m['purchases'] / max(m['span'], 1):.1f} a minute); "
            f"{m['tap_seconds']:.1f} s between purchases in a round; {m['between_rounds']} min between "
            f"{m['rounds']} rounds; gold in hand at the last rows {', '.join(str(h) for h in m['hoard'])} min of income")


def play_line(folder):
    """The seed and the length of the play, from its summary."""
    path = os.path.join(folder, "summary.txt")
    text = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    seed, minutes = SEED.search(text), PLAYED_MINUTES.search(text)
    return dict(seed=int(seed.group(1)) if seed else None, minutes=int(minutes.group(1)) if minutes else None)


def main():
    args = [a for a in sys.argv[1:] if a != "--write"]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    events, rows, waits = read(args[0])
    out = dict(play=play_line(args[0]), chapters=figures(events, rows, waits))
    for c, fig in out["chapters"].items():
        print(f"chapter {c}: {json.dumps({k: v for k, v in fig.items() if k != 'minutes'})}")
        print(f"  {describe(fig['minutes'])}")
    if "--write" in sys.argv:
        chapters = ",\n".join(f'  "{c}": {json.dumps(fig)}' for c, fig in out["chapters"].items())
        with open(OUT, "w", encoding="utf-8") as f:
            f.write(f'{{"play": {json.dumps(out["play"])},\n "chapters": {{\n{chapters}\n}}}}\n')
        print(f"written {os.path.relpath(OUT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

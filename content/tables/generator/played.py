#!/usr/bin/env python3
"""The test player's figures of one play, as report.py's PLAYED reads them.

Usage: played.py DIR   (the --out folder of `quillmere-play`: its events.csv and minutes.csv)
Prints the PLAYED dictionary to put in report.py, and, per chapter, where its minutes went.
"""
import csv
import os
import re
import sys

OFFLINE = re.compile(r"offline (\d+) % of play after ([\d.]+) h away at minute (\d+) of chapter (\d)")


WAIT = re.compile(r"longest stretch with nothing affordable in chapter (\d): ([\d.]+) min")


def read(folder):
    events = list(csv.DictReader(open(os.path.join(folder, "events.csv"), encoding="utf-8")))
    rows = list(csv.DictReader(open(os.path.join(folder, "minutes.csv"), encoding="utf-8")))
    summary = os.path.join(folder, "summary.txt")
    waits = {int(m.group(1)): float(m.group(2)) for m in WAIT.finditer(open(summary, encoding="utf-8").read())} \
        if os.path.exists(summary) else {}
    return events, rows, waits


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
                fig["offline"].append((int(m.group(3)), float(m.group(2)), int(m.group(1))))
        out[c] = fig
    return out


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
    return (f"{len(ts)} purchases in {span:.0f} min ({len(ts) / max(span, 1):.1f} a minute); "
            f"{60 * sum(taps) / max(1, len(taps)):.1f} s between purchases in a round; {sum(looks):.0f} min between "
            f"rounds; gold in hand at the last rows {', '.join(f'{h:.0f}' for h in hoard)} min of income")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    events, rows, waits = read(sys.argv[1])
    print("PLAYED = {")
    for c, fig in figures(events, rows, waits).items():
        print(f"    {c}: {fig!r},")
    print("}")
    for c in sorted({int(r["chapter"]) for r in rows}):
        print(f"# chapter {c}: {where_the_minutes_went(events, rows, c)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

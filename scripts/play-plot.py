#!/usr/bin/env python3
"""Draws a play-through's gold and income per minute over game time, with its builds and chapter changes
marked, from the minutes.csv and events.csv the test player writes: play-plot.py DIR writes DIR/plot.png."""
import csv
import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def read(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def positive(values):
    """Log axes: a zero (a new chapter's empty purse) leaves a gap instead of breaking the line."""
    return [v if v > 0 else float("nan") for v in values]


def smoothed(values, width=5):
    """Income is counted a minute at a time and jumps with the bubbles collected; a few minutes' mean shows
    the steps that builds make."""
    out = []
    for i in range(len(values)):
        window = [v for v in values[max(0, i - width + 1):i + 1] if v == v]
        out.append(sum(window) / len(window) if window else float("nan"))
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: play-plot.py DIR")
    folder = Path(sys.argv[1])
    rows = read(folder / "minutes.csv")
    events = read(folder / "events.csv")
    hours = [float(r["minute"]) / 60 for r in rows]
    fig, gold_axis = plt.subplots(figsize=(12, 6))
    # Gold and income grow by orders of magnitude from chapter to chapter: both axes are logarithmic.
    gold_axis.plot(hours, positive([float(r["gold"]) for r in rows]), color="goldenrod", label="gold")
    gold_axis.set_yscale("log")
    gold_axis.set_xlabel("game hours played")
    gold_axis.set_ylabel("gold (log)", color="goldenrod")
    income_axis = gold_axis.twinx()
    income = positive([float(r["income_per_min"]) for r in rows])
    income_axis.plot(hours, income, color="seagreen", alpha=0.25, linewidth=0.8)
    income_axis.plot(hours, smoothed(income), color="seagreen", label="income / min (5-minute mean)")
    income_axis.set_yscale("log")
    income_axis.set_ylabel("income per minute (log, 5-minute mean)", color="seagreen")
    for e in events:
        at = float(e["minute"]) / 60
        if e["kind"] == "build":
            gold_axis.axvline(at, color="steelblue", alpha=0.35, linewidth=1)
        elif e["kind"] in ("chapter", "complete"):
            gold_axis.axvline(at, color="crimson", linewidth=1.5)
            # A chapter's completion and the next one's entry fall a minute apart: one label each side.
            side = -10 if e["kind"] == "complete" else 3
            gold_axis.annotate(e["text"], (at, 0), xycoords=("data", "axes fraction"), rotation=90, fontsize=7,
                               color="crimson", xytext=(side, 10), textcoords="offset points")
        elif e["kind"] == "offline":
            # An absence: where the player went away and came back, with the pay's share of play.
            gold_axis.axvline(at, color="purple", linestyle="--", linewidth=1)
            label = e["text"].split(" (")[0].replace("offline ", "away: ")
            gold_axis.annotate(label, (at, 1), xycoords=("data", "axes fraction"), rotation=90, fontsize=7,
                               color="purple", xytext=(3, -10), textcoords="offset points", va="top")
    gold_axis.set_title("Play-through: gold and income per minute (blue lines: builds, red: chapters, "
                        "purple dashes: absences)")
    fig.tight_layout()
    fig.savefig(folder / "plot.png", dpi=110)
    print(folder / "plot.png")


if __name__ == "__main__":
    main()

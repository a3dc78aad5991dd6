#!/usr/bin/env python3
"""Draws the event icons: `eventicons.py OUT_ROOT TABLES_DIR` writes OUT_ROOT/touchad/ (every touch-advert
`Icon`), OUT_ROOT/specialevent/ (every special-event and event-row icon, and the grades "grade_c" to
"grade_ss"), one 128 px PNG each.

The badges share the look of the service icons: a cream tile with an ink rim holding one picture, each kind
its own shape; a grade is a medal whose colour and pips rise from C to SS. Standard library only; the same
tables always give the same bytes."""
import json
import math
import os
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from icons import INK, SIZE, circle, draw_layers, hue, number, rounded_box  # noqa: E402
from mapicon import write_png  # noqa: E402


def poly(x, y, pts):
    """Signed distance to a closed polygon (negative inside)."""
    d, inside = 1e9, False
    n = len(pts)
    for k in range(n):
        (ax, ay), (bx, by) = pts[k], pts[(k + 1) % n]
        ex, ey = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
        d = min(d, math.hypot(x - ax - ex * t, y - ay - ey * t))
        if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (by - ay):
            inside = not inside
    return -d if inside else d


def star(cx, cy, r_out, r_in, points=5):
    return [(cx + (r_out if k % 2 == 0 else r_in) * math.sin(math.pi * k / points),
             cy - (r_out if k % 2 == 0 else r_in) * math.cos(math.pi * k / points)) for k in range(2 * points)]


def layers(kind, n):
    main, dark, light = hue(n), hue(n, 0.7, 0.7), hue(n, 0.25, 1.0)
    gold = (244, 197, 66)
    if kind == "wisdom":
        bolt = [(0.56, 0.16), (0.3, 0.54), (0.48, 0.54), (0.42, 0.86), (0.7, 0.44), (0.52, 0.44)]
        return [(lambda x, y: poly(x, y, bolt), gold)]
    if kind == "transfer":
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.72, 0.22, 0.16, 0.12), main),
                (lambda x, y: circle(x, y, 0.5, 0.38, 0.14), (250, 214, 180))]
    if kind == "promotion":
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.6, 0.26, 0.22, 0.03), main),
                (lambda x, y: rounded_box(x, y, 0.5, 0.6, 0.05, 0.22, 0.01), light),
                (lambda x, y: rounded_box(x, y, 0.5, 0.34, 0.3, 0.06, 0.02), dark)]
    if kind == "enrolment":
        horn = [(0.22, 0.42), (0.22, 0.6), (0.4, 0.6), (0.74, 0.8), (0.74, 0.22), (0.4, 0.42)]
        return [(lambda x, y: poly(x, y, horn), main),
                (lambda x, y: abs(circle(x, y, 0.78, 0.51, 0.12)) - 0.02 if x > 0.8 else 1, dark)]
    if kind == "celebration":
        return [(lambda x, y: poly(x, y, star(0.5, 0.52, 0.34, 0.15)), gold),
                (lambda x, y: circle(x, y, 0.5, 0.52, 0.07), (232, 74, 60))]
    if kind == "news":
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.52, 0.28, 0.3, 0.03), (250, 250, 245)),
                (lambda x, y: rounded_box(x, y, 0.5, 0.33, 0.2, 0.045, 0.01), main)] + [
                (lambda x, y, r=r: rounded_box(x, y, 0.5, r, 0.2, 0.018, 0.01), (150, 140, 160))
                for r in (0.47, 0.57, 0.67)]
    if kind == "monster":
        return [(lambda x, y: poly(x, y, [(0.28, 0.4), (0.3, 0.16), (0.42, 0.32)]), dark),
                (lambda x, y: poly(x, y, [(0.72, 0.4), (0.7, 0.16), (0.58, 0.32)]), dark),
                (lambda x, y: circle(x, y, 0.5, 0.56, 0.28), (120, 90, 170)),
                (lambda x, y: circle(x, y, 0.4, 0.52, 0.06), (255, 255, 255)),
                (lambda x, y: circle(x, y, 0.6, 0.52, 0.06), (255, 255, 255)),
                (lambda x, y: rounded_box(x, y, 0.5, 0.7, 0.12, 0.03, 0.02), INK)]
    if kind == "exchange":
        cap = [(0.5, 0.26), (0.86, 0.42), (0.5, 0.58), (0.14, 0.42)]
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.6, 0.18, 0.1, 0.03), dark),
                (lambda x, y: poly(x, y, cap), main),
                (lambda x, y: rounded_box(x, y, 0.78, 0.6, 0.012, 0.14, 0.01), gold)]
    # a grade medal: n pips, warmer with the grade
    colours = [(150, 140, 160), (110, 180, 110), (90, 150, 230), (170, 110, 220), (244, 197, 66)]
    medal = [(lambda x, y: circle(x, y, 0.5, 0.46, 0.3), colours[n]),
             (lambda x, y: abs(circle(x, y, 0.5, 0.46, 0.23)) - 0.012, (255, 255, 255))]
    pips = [(lambda x, y, k=k: poly(x, y, star(0.5 + (k - n / 2) * 0.13, 0.82, 0.07, 0.03)), colours[n])
            for k in range(n + 1)]
    return medal + pips + [(lambda x, y: poly(x, y, star(0.5, 0.46, 0.16, 0.07)), (255, 255, 255))]


def table_rows(tables, pattern):
    for f in sorted(pathlib.Path(tables).glob(pattern)):
        for r in json.loads(f.read_text(encoding="utf-8")):
            if isinstance(r, dict):
                yield r


TOUCH_KINDS = ["wisdom", "transfer", "promotion", "enrolment", "celebration"]
EVENT_KINDS = ["news", "monster", "exchange"]


def icon_sets(tables):
    """bundle -> {texture name: (kind, number)} from the tables."""
    touch, events = {}, {}
    for r in table_rows(tables, "TouchAd_*_Data.json"):
        if r.get("Icon"):
            touch[r["Icon"]] = (TOUCH_KINDS[(r["ID"] - 1) % 5], number(r["Icon"]))
    for r in table_rows(tables, "SpecialEvent_*_Data.json"):
        if r.get("icon"):
            events[r["icon"]] = (EVENT_KINDS[(r["ID"] - 1) % 3], number(r["icon"]))
    for k, kind in enumerate(EVENT_KINDS):
        for r in table_rows(tables, f"EventType{k + 1}_*_Data.json"):
            if r.get("Icon"):
                events[r["Icon"]] = (kind, number(r["Icon"]))
    for n, grade in enumerate(["c", "b", "a", "s", "ss"]):
        events[f"grade_{grade}"] = ("grade", n)
    # The reward faces' gold and jewel icons come from bundle "awardicon", which rewardicons.py draws.
    return {"touchad": touch, "specialevent": events}


def main():
    out, tables = pathlib.Path(sys.argv[1]), sys.argv[2]
    for bundle, icons in icon_sets(tables).items():
        folder = out / bundle
        os.makedirs(folder, exist_ok=True)
        for name, (kind, n) in sorted(icons.items()):
            write_png(str(folder / f"{name}.png"), SIZE, SIZE, draw_layers(layers(kind, n)))


if __name__ == "__main__":
    main()

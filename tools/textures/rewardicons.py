#!/usr/bin/env python3
"""Draws the daily rewards' icons: `rewardicons.py OUT_ROOT TABLES_DIR` writes, one 128 px PNG each,
OUT_ROOT/dailydivination/ (every `buffIcon` and `Icon` of the divination table), OUT_ROOT/lotteryicon/
("lottery_1" to "lottery_5", one per wheel reward type), OUT_ROOT/awardicon/ ("award_1" to "award_7", the
reward kinds), OUT_ROOT/gemicon/ and OUT_ROOT/weapon/ (every gem and weapon icon of their tables) and
OUT_ROOT/achiecement/ (every achievement icon and the medals "acvm_jp_1" to "acvm_jp_3").

Each icon is the cream badge of the shop icons holding a picture of its reward: a coin for gold, a jewel, a
chip, a drop of holy water, a fruit, a gem box, a sword, a flag, an arrow for a raised income. Standard
library only; the same tables always give the same bytes."""
import json
import math
import os
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from icons import SIZE, circle, draw_layers, hue, rounded_box  # noqa: E402
from mapicon import write_png  # noqa: E402

GOLD, GOLD_DARK = (245, 197, 66), (214, 150, 30)
JEWEL, JEWEL_LIGHT = (200, 70, 200), (250, 180, 250)
WATER, LEAF, RED = (95, 195, 240), (62, 155, 79), (232, 74, 60)
SILVER, COPPER, WHITE = (200, 206, 216), (205, 127, 70), (255, 255, 255)


def diamond(x, y, cx, cy, r):
    return (abs(x - cx) + abs(y - cy) * 0.8) - r


def coin(c=GOLD, d=GOLD_DARK):
    return [(lambda x, y: circle(x, y, 0.5, 0.5, 0.3), c), (lambda x, y: circle(x, y, 0.5, 0.5, 0.19), d)]


def arrow(colour):
    """An upward arrow: a raised income or speed."""
    return [(lambda x, y: max(abs(x - 0.5) - 0.09, abs(y - 0.62) - 0.16), colour),
            (lambda x, y: max(y - 0.48, abs(x - 0.5) - (y - 0.2) * 0.9, 0.2 - y), colour)]


def picture(kind, n=0):
    if kind == "gold":
        return coin()
    if kind == "jewel":
        return [(lambda x, y: diamond(x, y, 0.5, 0.52, 0.3), JEWEL), (lambda x, y: diamond(x, y, 0.5, 0.45, 0.1), JEWEL_LIGHT)]
    if kind == "chip":
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.5, 0.26, 0.26, 0.05), (90, 110, 200)),
                (lambda x, y: rounded_box(x, y, 0.5, 0.5, 0.12, 0.12, 0.02), (180, 200, 255))]
    if kind == "water":
        return [(lambda x, y: min(circle(x, y, 0.5, 0.6, 0.2), max(abs(x - 0.5) - (y - 0.2) * 0.55, 0.2 - y, y - 0.6)),
                 WATER)]
    if kind == "fruit":
        return [(lambda x, y: circle(x, y, 0.5, 0.56, 0.25), RED), (lambda x, y: circle(x, y, 0.6, 0.26, 0.08), LEAF)]
    if kind == "box":
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.6, 0.28, 0.2, 0.03), (150, 90, 200)),
                (lambda x, y: rounded_box(x, y, 0.5, 0.36, 0.32, 0.07, 0.03), (110, 60, 160)),
                (lambda x, y: rounded_box(x, y, 0.5, 0.55, 0.05, 0.28, 0.01), GOLD)]
    if kind == "flag":
        return [(lambda x, y: rounded_box(x, y, 0.34, 0.52, 0.03, 0.32, 0.01), (110, 80, 60)),
                (lambda x, y: max(x - 0.75, 0.37 - x, abs(y - 0.36) - 0.14 + (x - 0.37) * 0.2), RED)]
    if kind == "speed":
        return [(lambda x, y: rounded_box(x, y, 0.55, 0.62, 0.2, 0.12, 0.06), (77, 143, 224)),
                (lambda x, y: rounded_box(x, y, 0.3, 0.4, 0.1, 0.03, 0.01), (77, 143, 224)),
                (lambda x, y: rounded_box(x, y, 0.25, 0.52, 0.12, 0.03, 0.01), (77, 143, 224))]
    if kind == "buff":
        return arrow(hue(n, 0.65, 0.85))
    if kind == "gem":
        c = hue(n, 0.6, 0.9)
        return [(lambda x, y: diamond(x, y, 0.5, 0.5, 0.28), c), (lambda x, y: diamond(x, y, 0.45, 0.42, 0.08), WHITE)]
    if kind == "weapon":
        c = hue(n, 0.35, 0.9)
        return [(lambda x, y: max(abs(x - y) - 0.05, x + y - 1.45, 0.55 - x - y), c),
                (lambda x, y: max(abs(x + y - 1.0) - 0.04, abs(x - y) - 0.2), (110, 80, 60))]
    if kind == "medal":
        c = {1: GOLD, 2: SILVER, 3: COPPER}[n]
        return [(lambda x, y: max(abs(x - 0.5) - 0.1, y - 0.4, 0.1 - y), (77, 143, 224)),
                (lambda x, y: circle(x, y, 0.5, 0.58, 0.24), c), (lambda x, y: circle(x, y, 0.5, 0.58, 0.13), WHITE)]
    if kind == "cup":
        return [(lambda x, y: max(circle(x, y, 0.5, 0.3, 0.24), 0.3 - y), GOLD),
                (lambda x, y: rounded_box(x, y, 0.5, 0.62, 0.05, 0.12, 0.01), GOLD_DARK),
                (lambda x, y: rounded_box(x, y, 0.5, 0.76, 0.16, 0.04, 0.02), GOLD_DARK)]
    return coin(hue(n), hue(n, 0.7, 0.7))


# The divination outcomes by `buffType`: jewels, gold, walking speed, then the facilities' incomes.
DIVINATION_KIND = {1: "jewel", 2: "gold", 3: "speed"}
# The wheel's reward types and the reward kinds (`AwardMsg` varieties and market goods).
LOTTERY_KIND = {1: "jewel", 2: "gold", 3: "box", 4: "chip", 5: "flag"}
AWARD_KIND = {1: "gold", 2: "jewel", 3: "water", 4: "fruit", 5: "gem", 6: "weapon", 7: "chip"}


def rows(tables, name):
    text = (pathlib.Path(tables) / name).read_text(encoding="utf-8")
    return json.loads("\n".join(line for line in text.split("\n") if not line.startswith("//")))


def icon_sets(tables):
    out = {"dailydivination": [], "lotteryicon": [], "awardicon": [], "gemicon": [], "weapon": [],
           "achiecement": []}
    for r in rows(tables, "DailyDivination_Data.json"):
        kind = DIVINATION_KIND.get(r["buffType"], "buff")
        for key in ("buffIcon", "Icon"):
            if r.get(key):
                out["dailydivination"].append((r[key], kind, r["buffType"]))
    out["lotteryicon"] = [(f"lottery_{t}", k, t) for t, k in LOTTERY_KIND.items()]
    out["awardicon"] = [(f"award_{t}", k, t) for t, k in AWARD_KIND.items()]
    for r in rows(tables, "GemAttribute_Data.json"):
        if r.get("GemIcon"):
            out["gemicon"].append((r["GemIcon"], "gem", r["GemType"]))
    for r in rows(tables, "weaponAttribute_Data.json"):
        if r.get("WeaponIcon"):
            out["weapon"].append((r["WeaponIcon"], "weapon", r["WeaponType"]))
    for r in rows(tables, "Achievement_Data.json"):
        if r.get("IconPath"):
            out["achiecement"].append((r["IconPath"], "cup", r["ID"]))
    out["achiecement"] += [(f"acvm_jp_{m}", "medal", m) for m in (1, 2, 3)]
    return out


def main():
    out, tables = pathlib.Path(sys.argv[1]), sys.argv[2]
    for bundle, icons in icon_sets(tables).items():
        folder = out / bundle
        os.makedirs(folder, exist_ok=True)
        done = set()
        for name, kind, n in icons:
            if name in done:
                continue
            done.add(name)
            write_png(str(folder / f"{name}.png"), SIZE, SIZE, draw_layers(picture(kind, n)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the adventure's pictures: `adventure.py OUT_ROOT TABLES_DIR` writes
OUT_ROOT/MagicianTower/ (every battle background the `AdventureMap` table names, a landscape strip that
tiles left to right, so the scrolling battle view joins its copies without a seam) and
OUT_ROOT/wizardstaricon/ ("star_level<t>" for every star tier the magicians reach: tier = (star - 1) / 3 + 1).

A map keeps one landscape (meadow, dunes, snowfields, ember wastes); its nine pages walk from morning to
night and the hills grow taller. Standard library only; the same tables always give the same bytes."""
import json
import math
import os
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from mapicon import write_png  # noqa: E402

W, H = 384, 128
STAR = 64
INK = (58, 46, 74)
# Sky top, sky bottom, far hills, near ground, path, trees per map.
LANDS = [
    ((120, 196, 255), (214, 240, 255), (132, 196, 120), (96, 170, 70), (222, 196, 140), (52, 120, 60)),
    ((255, 176, 110), (255, 232, 186), (226, 170, 100), (236, 196, 120), (196, 150, 90), (150, 110, 60)),
    ((150, 180, 236), (232, 240, 255), (196, 214, 240), (240, 244, 252), (180, 196, 222), (90, 130, 170)),
    ((70, 40, 90), (190, 90, 80), (110, 60, 80), (90, 60, 70), (150, 80, 60), (230, 110, 50)),
]
NIGHT = (34, 30, 70)
TIER_COLOURS = [(255, 205, 60), (186, 120, 255), (255, 110, 90), (90, 200, 255), (120, 230, 140)]


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def wave(x, terms):
    # Whole periods across the strip only: the picture's left edge meets its right edge.
    return sum(a * math.sin(2 * math.pi * (k * x / W) + p) for a, k, p in terms)


def background(land, page):
    sky_top, sky_bottom, far, near, path, tree = LANDS[land]
    dusk = max(0.0, (page - 5) / 5.0)
    sky_top, sky_bottom = mix(sky_top, NIGHT, dusk), mix(sky_bottom, NIGHT, dusk * 0.7)
    far, near, tree = mix(far, NIGHT, dusk * 0.5), mix(near, NIGHT, dusk * 0.4), mix(tree, NIGHT, dusk * 0.4)
    rise = page * 0.012
    px = bytearray(W * H * 4)
    for x in range(W):
        far_y = H * (0.42 - rise + wave(x, [(0.07, 2, land), (0.035, 5, page)]))
        near_y = H * (0.66 + wave(x, [(0.03, 3, page * 0.7), (0.015, 7, land)]))
        path_y = H * 0.84
        # Trees stand on the near ground at whole-period spacing, their crowns round.
        t_phase = (x * 8 / W + page * 0.13) % 1.0
        trunk = abs(t_phase - 0.5) * W / 8 < 2.5
        crown_c = near_y - 16
        for y in range(H):
            if y >= path_y:
                c = mix(path, INK, 0.15 * ((y - path_y) / (H - path_y)))
                if (x + 2 * y) % 23 == 0:
                    c = mix(c, INK, 0.25)
            elif y >= near_y:
                c = mix(near, INK, 0.2 * (y - near_y) / max(path_y - near_y, 1))
            else:
                dx = (t_phase - 0.5) * W / 8
                if dx * dx + (y - crown_c) ** 2 < 90 or (trunk and y > crown_c):
                    c = tree
                elif y >= far_y:
                    c = mix(far, sky_bottom, 0.25 * (1 - (y - far_y) / max(near_y - far_y, 1)))
                else:
                    c = mix(sky_top, sky_bottom, y / max(far_y, 1))
                    # Stars at night, clouds by day, placed on the same whole periods.
                    if dusk > 0.3 and (x * 7 + y * 13 + page) % 97 == 0:
                        c = (255, 250, 220)
                    elif dusk <= 0.3 and abs(wave(x, [(1, 3, page)]) * 10 - (y - H * 0.18)) < 3:
                        c = mix(c, (255, 255, 255), 0.6)
            o = (y * W + x) * 4
            px[o:o + 4] = bytes((c[0], c[1], c[2], 255))
    return px


def star(colour):
    px = bytearray(STAR * STAR * 4)
    cx = cy = STAR / 2
    for y in range(STAR):
        for x in range(STAR):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            r = math.hypot(dx, dy)
            a = math.atan2(dx, -dy)
            # A five-pointed star: its edge swings between the outer and inner radius.
            k = abs(((a / (2 * math.pi / 5)) % 1.0) - 0.5) * 2
            edge = 14 + (29 - 14) * k ** 1.6
            if r > edge + 2.5:
                continue
            if r > edge:
                c, alpha = INK, 255
            else:
                c = mix((255, 255, 255), colour, 0.35 + 0.65 * r / edge)
                alpha = 255
            o = (y * STAR + x) * 4
            px[o:o + 4] = bytes((c[0], c[1], c[2], alpha))
    return px


def main(out_root, tables):
    maps = json.load(open(os.path.join(tables, "AdventureMap_Data.json"), encoding="utf-8"))
    folder = os.path.join(out_root, "MagicianTower")
    os.makedirs(folder, exist_ok=True)
    for land, row in enumerate(maps):
        for page, name in enumerate(row.get("MapBgName") or [], start=1):
            write_png(os.path.join(folder, name + ".png"), W, H, background(land % len(LANDS), page))
    wizards = json.load(open(os.path.join(tables, "WizardGuide_Data.json"), encoding="utf-8"))
    tiers = max((r["maxStarLev"] - 1) // 3 + 1 for r in wizards)
    folder = os.path.join(out_root, "wizardstaricon")
    os.makedirs(folder, exist_ok=True)
    for t in range(1, max(tiers, 1) + 1):
        write_png(os.path.join(folder, f"star_level{t}.png"), STAR, STAR,
                  star(TIER_COLOURS[(t - 1) % len(TIER_COLOURS)]))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

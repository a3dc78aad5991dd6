#!/usr/bin/env python3
"""Draws the ranking tower's and the campus monsters' pictures: `towericons.py OUT_ROOT TABLES_DIR`
writes, one folder per bundle, the monster portraits ("sceneeventicon": every `Icon` of the SceneEvent
tables) and the special-award kinds ("ranking": phb2_icon1 to phb2_icon5). The school heads are drawn art
(content/art/avatars.py). Standard library only; the same tables always give the same bytes."""
import colorsys
import glob
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from classicons import load  # noqa: E402
from mapicon import write_png  # noqa: E402

SIZE = 128
INK = (46, 32, 64)
CREAM = (253, 245, 226)
GOLD = (245, 197, 66)


def column(tables, pattern, name):
    out = set()
    for path in glob.glob(os.path.join(tables, pattern)):
        for row in load(path):
            if row.get(name):
                out.add(row[name])
    return sorted(out)


def rgb(h, s, v):
    return tuple(int(c * 255) for c in colorsys.hsv_to_rgb(h % 1.0, s, v))


def canvas(shape):
    """A round badge in shading from top to bottom; `shape(u, v)` returns a colour or None per pixel."""
    px = bytearray(SIZE * SIZE * 4)
    for y in range(SIZE):
        v = y / (SIZE - 1)
        for x in range(SIZE):
            u = x / (SIZE - 1)
            d = math.hypot(u - 0.5, v - 0.5)
            if d > 0.49:
                continue
            c = shape(u, v)
            if c is None:
                continue
            if d > 0.455:
                c = INK
            i = (y * SIZE + x) * 4
            px[i:i + 4] = bytes((*c, 255))
    return px


def monster(name, k):
    """A round creature face: body colour by its number, two eyes and horns for the later ones."""
    body = rgb(0.08 + k * 0.17, 0.55, 0.9)
    back = rgb(0.08 + k * 0.17, 0.2, 0.99)

    def shape(u, v):
        cx, cy = u - 0.5, v - 0.55
        if k >= 3 and v < 0.4 and any(abs(cx - s) < (0.4 - v) * 0.5 and v > 0.18 for s in (-0.18, 0.18)):
            return CREAM
        if math.hypot(cx, cy) < 0.3:
            for s in (-0.1, 0.1):
                if math.hypot(cx - s, cy + 0.05) < 0.06:
                    return INK if math.hypot(cx - s, cy + 0.05) < 0.03 else (255, 255, 255)
            if abs(cy - 0.13) < 0.02 and abs(cx) < 0.1:
                return INK
            return body
        return back
    return canvas(shape)


def kind(k):
    """A special-award kind: a gold arrow up on the kind's colour."""
    back = rgb(0.1 + k * 0.2, 0.5, 0.92)

    def shape(u, v):
        cx = u - 0.5
        if 0.2 < v < 0.5 and abs(cx) < (v - 0.2) * 1.0:
            return GOLD
        if 0.49 <= v < 0.8 and abs(cx) < 0.1:
            return GOLD
        return back
    return canvas(shape)


def main():
    out_root, tables = sys.argv[1], sys.argv[2]

    def put(bundle, name, pixels):
        folder = os.path.join(out_root, bundle)
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, name + ".png"), SIZE, SIZE, pixels)

    for name in column(tables, "SceneEvent_*_Data.json", "Icon"):
        digits = "".join(ch for ch in name if ch.isdigit())
        put("sceneeventicon", name, monster(name, (int(digits) - 1) % 6 if digits else 0))
    for k in range(1, 6):
        put("ranking", f"phb2_icon{k}", kind(k - 1))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the service and shop icons: `icons.py OUT_ROOT TABLES_DIR` writes OUT_ROOT/cashcheck/ (the
reception desk's "sign_icon1/4/7/8"), OUT_ROOT/canting/ (every food `Icon` of the canteen tables) and
OUT_ROOT/shopicon/ (every goods `Icon` and shop `ShopIcin` of the shop tables), OUT_ROOT/lockeroomicon/
(every dormitory dress item's `DressItemIcon`), OUT_ROOT/fruiticon/ (every
tech-tree fruit's `Icon`, `ChooseIcon` and `BgIcon`), OUT_ROOT/vendingmachine/ (every product `Icon` of the vending
tables) and OUT_ROOT/library/ (every library stage's `TextureName`), one 128 px PNG each. The currencies'
icons ("awardicon") are rewardicons.py's.

Each icon is a cream badge with an ink rim holding a small picture: foods are bowls, cakes, cups and
fruit; goods are potions, books, crystals and scrolls; shops are little storefronts. The colour follows the
item's number, so the ten items of a list read apart. Standard library only; the same tables always give
the same bytes."""
import colorsys
import json
import math
import os
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from mapicon import write_png  # noqa: E402

SIZE = 128
INK = (58, 46, 74)
CREAM = (255, 246, 226)


def hue(i, s=0.55, v=0.95):
    r, g, b = colorsys.hsv_to_rgb((i * 0.137) % 1.0, s, v)
    return (int(r * 255), int(g * 255), int(b * 255))


def rounded_box(x, y, cx, cy, hw, hh, r):
    dx = max(abs(x - cx) - hw + r, 0)
    dy = max(abs(y - cy) - hh + r, 0)
    return math.hypot(dx, dy) - r + min(max(abs(x - cx) - hw + r, abs(y - cy) - hh + r), 0)


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def shapes(kind, n):
    """(distance function, colour) layers drawn in order over the badge, in a unit square (0..1)."""
    main, dark, light = hue(n), hue(n, 0.7, 0.7), hue(n, 0.25, 1.0)
    k = n % 4
    if kind == "food":
        if k == 0:  # a bowl of soup
            return [(lambda x, y: max(circle(x, y, 0.5, 0.45, 0.3), 0.47 - y), main),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.48, 0.3, 0.03, 0.02), light)]
        if k == 1:  # a layered cake with a cherry
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.62, 0.26, 0.14, 0.04), main),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.45, 0.26, 0.04, 0.03), light),
                    (lambda x, y: circle(x, y, 0.5, 0.34, 0.06), (220, 60, 70))]
        if k == 2:  # a cup with steam
            return [(lambda x, y: rounded_box(x, y, 0.46, 0.6, 0.18, 0.17, 0.05), main),
                    (lambda x, y: abs(circle(x, y, 0.67, 0.58, 0.07)) - 0.025, dark),
                    (lambda x, y: abs(x - 0.46 - 0.03 * math.sin(y * 30)) - 0.02 if 0.2 < y < 0.38 else 1, light)]
        return [(lambda x, y: circle(x, y, 0.5, 0.56, 0.22), main),  # a fruit with a leaf
                (lambda x, y: rounded_box(x, y, 0.5, 0.3, 0.015, 0.06, 0.01), (120, 80, 50)),
                (lambda x, y: circle(x, y, 0.58, 0.28, 0.06), (90, 180, 90))]
    if kind == "good":
        if k == 0:  # a potion flask
            return [(lambda x, y: min(circle(x, y, 0.5, 0.62, 0.2), rounded_box(x, y, 0.5, 0.36, 0.06, 0.1, 0.02)), main),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.25, 0.08, 0.03, 0.02), (150, 100, 60)),
                    (lambda x, y: circle(x, y, 0.44, 0.58, 0.05), light)]
        if k == 1:  # a book
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.5, 0.24, 0.28, 0.04), main),
                    (lambda x, y: rounded_box(x, y, 0.34, 0.5, 0.03, 0.28, 0.01), dark),
                    (lambda x, y: circle(x, y, 0.55, 0.45, 0.07), light)]
        if k == 2:  # a crystal
            return [(lambda x, y: (abs(x - 0.5) * 1.6 + abs(y - 0.5) - 0.36) * 0.5, main),
                    (lambda x, y: (abs(x - 0.45) * 1.6 + abs(y - 0.42) - 0.12) * 0.5, light)]
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.5, 0.26, 0.2, 0.05), main),  # a scroll
                (lambda x, y: circle(x, y, 0.24, 0.5, 0.07), dark), (lambda x, y: circle(x, y, 0.76, 0.5, 0.07), dark),
                (lambda x, y: rounded_box(x, y, 0.5, 0.5, 0.16, 0.015, 0.01), INK)]
    if kind == "dress":  # the dormitory's furnishings, in the order of their texts
        wood, dark_wood, cloth = (190, 130, 80), (140, 90, 55), hue(n, 0.45, 0.9)
        if n == 1:  # a bedside lamp
            return [(lambda x, y: max(abs(x - 0.5) - 0.1 - (y - 0.25) * 0.45, abs(y - 0.36) - 0.12), (250, 215, 110)),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.6, 0.025, 0.12, 0.01), dark_wood),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.74, 0.14, 0.03, 0.02), dark_wood)]
        if n == 2:  # a striped wool rug
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.55, 0.32, 0.2, 0.06), cloth),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.55, 0.32, 0.2, 0.06) if int(y * 16) % 3 == 0 else 1,
                     (250, 240, 225))]
        if n == 3:  # a study desk with a book
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.45, 0.32, 0.04, 0.02), wood),
                    (lambda x, y: rounded_box(x, y, 0.25, 0.62, 0.03, 0.15, 0.01), dark_wood),
                    (lambda x, y: rounded_box(x, y, 0.75, 0.62, 0.03, 0.15, 0.01), dark_wood),
                    (lambda x, y: rounded_box(x, y, 0.45, 0.37, 0.1, 0.03, 0.01), hue(3))]
        if n == 4:  # a wardrobe
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.52, 0.22, 0.3, 0.03), wood),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.52, 0.008, 0.28, 0.004), dark_wood),
                    (lambda x, y: circle(x, y, 0.45, 0.52, 0.025), (250, 215, 110)),
                    (lambda x, y: circle(x, y, 0.55, 0.52, 0.025), (250, 215, 110))]
        if n == 5:  # magic curtains on a rod
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.24, 0.32, 0.02, 0.01), dark_wood),
                    (lambda x, y: rounded_box(x, y, 0.3, 0.52, 0.1 + 0.03 * math.sin(y * 25), 0.26, 0.03), cloth),
                    (lambda x, y: rounded_box(x, y, 0.7, 0.52, 0.1 + 0.03 * math.sin(y * 25), 0.26, 0.03), cloth),
                    (lambda x, y: circle(x, y, 0.5, 0.5, 0.04), (250, 240, 150))]
        if n == 6:  # a star chandelier
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.26, 0.01, 0.1, 0.005), dark_wood),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.5, 0.26, 0.025, 0.02), (230, 180, 60)),
                    *[(lambda x, y, cx=cx: circle(x, y, cx, 0.42, 0.045), (255, 240, 160)) for cx in (0.28, 0.5, 0.72)],
                    (lambda x, y: circle(x, y, 0.5, 0.62, 0.06), (255, 220, 90))]
        if n == 7:  # two fluffy pillows
            return [(lambda x, y: rounded_box(x, y, 0.42, 0.6, 0.2, 0.12, 0.1), (245, 240, 250)),
                    (lambda x, y: rounded_box(x, y, 0.58, 0.45, 0.2, 0.12, 0.1), cloth)]
        if n == 8:  # a fireplace with its fire
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.55, 0.3, 0.27, 0.03), (170, 90, 70)),
                    (lambda x, y: max(rounded_box(x, y, 0.5, 0.64, 0.16, 0.18, 0.02), -circle(x, y, 0.5, 0.46, 0.16) - 0.0), INK),
                    (lambda x, y: circle(x, y, 0.5, 0.7, 0.09), (250, 150, 50)),
                    (lambda x, y: circle(x, y, 0.5, 0.72, 0.045), (255, 230, 120))]
        if n == 9:  # a fish tank
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.52, 0.3, 0.22, 0.04), (120, 200, 240)),
                    (lambda x, y: min(circle(x, y, 0.46, 0.52, 0.08), (abs(y - 0.52) - (x - 0.52) * 0.9) * 0.7
                                      if 0.52 < x < 0.64 else 1), (250, 150, 60)),
                    (lambda x, y: circle(x, y, 0.7, 0.4, 0.025), (235, 250, 255)),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.72, 0.3, 0.03, 0.01), (230, 210, 160))]
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.62, 0.26, 0.14, 0.03), (180, 150, 220)),  # a music box
                (lambda x, y: rounded_box(x, y, 0.5, 0.44, 0.27, 0.04, 0.02), (150, 120, 200)),
                (lambda x, y: circle(x, y, 0.62, 0.28, 0.05), INK),
                (lambda x, y: rounded_box(x, y, 0.665, 0.2, 0.012, 0.08, 0.005), INK)]
    if kind == "vend":  # the stand's goods: a can, a bottle, a snack bag, a cup of ice cream
        if k == 0:
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.52, 0.17, 0.26, 0.05), main),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.52, 0.17, 0.05, 0.01), light),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.27, 0.12, 0.02, 0.01), dark)]
        if k == 1:
            return [(lambda x, y: min(rounded_box(x, y, 0.5, 0.6, 0.14, 0.2, 0.06), rounded_box(x, y, 0.5, 0.33, 0.05, 0.08, 0.02)), main),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.24, 0.06, 0.025, 0.01), dark),
                    (lambda x, y: rounded_box(x, y, 0.5, 0.62, 0.14, 0.05, 0.01), light)]
        if k == 2:
            return [(lambda x, y: rounded_box(x, y, 0.5, 0.52, 0.22, 0.26, 0.08), main),
                    (lambda x, y: abs(y - 0.3 - 0.015 * math.sin(x * 60)) - 0.02 if 0.3 < x < 0.7 else 1, dark),
                    (lambda x, y: circle(x, y, 0.5, 0.55, 0.09), light)]
        return [(lambda x, y: max(abs(x - 0.5) - (0.08 + 0.5 * (0.8 - y)) * 0.5, abs(y - 0.64) - 0.16), (230, 190, 130)),
                (lambda x, y: circle(x, y, 0.5, 0.42, 0.17), main), (lambda x, y: circle(x, y, 0.56, 0.3, 0.05), (220, 60, 70))]
    if kind == "library":  # the library's stages: a shelf that fills with more books stage by stage
        books = [(lambda x, y, j=j: rounded_box(x, y, 0.27 + 0.065 * j, 0.44 + 0.2 * (j % 2 == 1 and n > 5),
                                                0.025, 0.08, 0.01), hue(j + n)) for j in range(min(8, 2 + n))]
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.52, 0.3, 0.3, 0.03), (150, 100, 60)),
                (lambda x, y: rounded_box(x, y, 0.5, 0.52, 0.26, 0.26, 0.02), (250, 238, 214)),
                (lambda x, y: rounded_box(x, y, 0.5, 0.54, 0.26, 0.015, 0.005), (150, 100, 60))] + books
    if kind in ("fruit", "fruitchoose"):  # the tech tree's fruits: an apple, a berry trio, a pear, a lemon
        stem, leaf = (120, 80, 50), (90, 180, 90)
        if k == 0:
            body = [(lambda x, y: circle(x, y, 0.5, 0.57, 0.22), main)]
        elif k == 1:
            body = [(lambda x, y, cx=cx, cy=cy: circle(x, y, cx, cy, 0.12), main)
                    for cx, cy in ((0.38, 0.62), (0.62, 0.62), (0.5, 0.44))]
        elif k == 2:
            body = [(lambda x, y: min(circle(x, y, 0.5, 0.64, 0.19), circle(x, y, 0.5, 0.42, 0.12)), main)]
        else:
            body = [(lambda x, y: (math.hypot((x - 0.5) / 1.35, y - 0.56) - 0.17), main)]
        layers = [(lambda x, y: rounded_box(x, y, 0.5, 0.28, 0.015, 0.06, 0.01), stem),
                  (lambda x, y: (math.hypot((x - 0.6) / 1.8, y - 0.27) - 0.04), leaf)] + body + \
                 [(lambda x, y: circle(x, y, 0.43, 0.52, 0.04), light)]
        if kind == "fruitchoose":  # the choice card's fruit wears a gold ring
            layers = [(lambda x, y: abs(circle(x, y, 0.5, 0.52, 0.36)) - 0.025, (244, 197, 66))] + layers
        return layers
    if kind == "fruitbg":  # the leafy plate a fruit sits on
        return [(lambda x, y: circle(x, y, 0.5, 0.5, 0.34), (170, 220, 140)),
                (lambda x, y: abs(circle(x, y, 0.5, 0.5, 0.28)) - 0.02, (120, 190, 100))]
    if kind == "shop":  # a storefront with a striped awning
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.62, 0.28, 0.18, 0.03), (250, 238, 214)),
                (lambda x, y: rounded_box(x, y, 0.5, 0.36, 0.32, 0.08, 0.04), main),
                (lambda x, y: rounded_box(x, y, 0.5, 0.36, 0.32, 0.08, 0.04) if int(x * 10) % 2 else 1, light),
                (lambda x, y: rounded_box(x, y, 0.5, 0.68, 0.07, 0.12, 0.02), dark)]
    if kind != "sign":
        raise ValueError(f"no drawing for icon kind {kind}")
    # Reception: a clipboard (sign-up), a key (check-in), a bed (dormitory), a gold coin (fee).
    if n == 1:
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.54, 0.22, 0.28, 0.04), (240, 220, 180)),
                (lambda x, y: rounded_box(x, y, 0.5, 0.28, 0.1, 0.04, 0.02), INK),
                (lambda x, y: rounded_box(x, y, 0.5, 0.5, 0.14, 0.015, 0.01), hue(3)),
                (lambda x, y: rounded_box(x, y, 0.5, 0.6, 0.14, 0.015, 0.01), hue(3)),
                (lambda x, y: rounded_box(x, y, 0.46, 0.7, 0.1, 0.015, 0.01), hue(3))]
    if n == 4:
        return [(lambda x, y: abs(circle(x, y, 0.38, 0.42, 0.12)) - 0.04, (240, 190, 60)),
                (lambda x, y: rounded_box(x, y, 0.6, 0.56, 0.2, 0.035, 0.02), (240, 190, 60)),
                (lambda x, y: rounded_box(x, y, 0.72, 0.62, 0.03, 0.05, 0.01), (240, 190, 60))]
    if n == 7:
        return [(lambda x, y: rounded_box(x, y, 0.5, 0.6, 0.3, 0.1, 0.03), hue(5)),
                (lambda x, y: rounded_box(x, y, 0.3, 0.46, 0.1, 0.06, 0.04), (255, 255, 255)),
                (lambda x, y: rounded_box(x, y, 0.22, 0.62, 0.03, 0.18, 0.01), (150, 100, 60))]
    return [(lambda x, y: circle(x, y, 0.5, 0.5, 0.26), (244, 197, 66)),
            (lambda x, y: abs(circle(x, y, 0.5, 0.5, 0.19)) - 0.015, (200, 150, 40))]


def draw(kind, n):
    return draw_layers(shapes(kind, n))


def draw_layers(layers):
    """The cream badge with the (distance function, colour) layers drawn over it, as RGBA bytes."""
    px = bytearray(SIZE * SIZE * 4)
    for j in range(SIZE):
        y = (j + 0.5) / SIZE
        for i in range(SIZE):
            x = (i + 0.5) / SIZE
            d = rounded_box(x, y, 0.5, 0.5, 0.46, 0.46, 0.14)
            if d > 0.01:
                continue
            c = INK if d > -0.03 else CREAM
            for f, colour in layers:
                e = f(x, y)
                if e < 0.012:
                    c = INK if e > -0.012 else colour
            o = (j * SIZE + i) * 4
            px[o:o + 4] = bytes((*c, 255 if d < 0 else int(255 * (0.01 - d) / 0.01)))
    return px


def number(name):
    digits = "".join(ch if ch.isdigit() else " " for ch in name).split()
    return sum(int(d) * 7 ** k for k, d in enumerate(digits)) if digits else len(name)


def rows(tables, pattern, key):
    out = []
    for f in sorted(pathlib.Path(tables).glob(pattern)):
        for r in json.loads(f.read_text(encoding="utf-8")):
            if isinstance(r, dict) and r.get(key):
                out.append(r[key])
    return sorted(set(out))


# The currency pictures: gold, jewels, holy water, magic fruit and wizard chips.


def icon_sets(tables):
    """bundle -> [(texture name, kind)] from the tables."""
    return {
        "cashcheck": [(f"sign_icon{n}", "sign") for n in (1, 4, 7, 8)],
        "lockeroomicon": [(name, "dress") for name in rows(tables, "LiveRoom_DressItem_*_Data.json", "DressItemIcon")],
        "canting": [(name, "food") for name in rows(tables, "CanTingPropsData_*_Data.json", "Icon")],
        "shopicon": [(name, "good") for name in rows(tables, "*ShopPropsData_*_Data.json", "Icon")] +
                    [(name, "shop") for name in rows(tables, "*_Data.json", "ShopIcin")],
        "vendingmachine": [(name, "vend") for name in rows(tables, "VendingPropsLevelData_*_Data.json", "Icon")],
        "library": [(name, "library") for name in rows(tables, "LibraryRoomStage_Data.json", "TextureName")],
        "fruiticon": [(name, "fruit") for name in rows(tables, "TechTreeFruit_Data.json", "Icon")] +
                     [(name, "fruitchoose") for name in rows(tables, "TechTreeFruit_Data.json", "ChooseIcon")] +
                     [(name, "fruitbg") for name in rows(tables, "TechTreeFruit_Data.json", "BgIcon")],
    }


def main():
    out, tables = pathlib.Path(sys.argv[1]), sys.argv[2]
    for bundle, icons in icon_sets(tables).items():
        folder = out / bundle
        os.makedirs(folder, exist_ok=True)
        for name, kind in icons:
            n = int(name[len("sign_icon"):]) if kind == "sign" else number(name)
            if kind == "dress":
                n = int(name.rsplit("_", 1)[1])
            n = int(name[len("sign_icon"):]) if kind == "sign" else number(name)
            write_png(str(folder / f"{name}.png"), SIZE, SIZE, draw(kind, n))


if __name__ == "__main__":
    main()

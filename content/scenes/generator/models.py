"""The model library: every campus model as a list of coloured primitives.

Each builder returns a list of parts; `library_models()` maps model names to them, the buildings that keep
their own models (dormitories, library, training ground, fountain, fortune-teller) among them. Models stand
on y = 0 and face -z (towards the camera's lower left) unless noted. Colours follow the palette of shapes.py.
"""
import json
import math

import dorms
import fortune
import fountain as special_buildings
import library as library_room
import training as training_ground
from shapes import (BLUE, BLUE_DARK, BOARD, CREAM, DIRT, GOLD, GRASS, GRASS_DARK, INK, LEAF, ORANGE, PATH,
                    PATH_EDGE, PINK, PURPLE, PURPLE_DARK, RED, SKINS, STONE, TEAL, WALL, WATER, WHITE, WINDOW,
                    WOOD, WOOD_DARK, box, cone, cyl, figure, lathe, room_shell, sphere)


def desk_set(x, z, wood=WOOD):
    return [box(wood, (x, 0.75, z), (0.9, 0.1, 0.55)), box(WOOD_DARK, (x, 0.52, z), (0.7, 0.38, 0.35))]


CLASS_COLOURS = [  # trim, floor, floor tile, carpet, tower roof
    (PURPLE, "#d9ccf5", "#c4b2ee", RED, PURPLE),
    (BLUE, "#d4e4f7", "#bcd3ef", "#e0584a", BLUE),
    (TEAL, "#d6efdf", "#bfe3cb", "#e8843c", TEAL),
    (ORANGE, "#f6e0c8", "#eccba6", "#7b5bd6", ORANGE),
    ("#d94f8a", "#f6d7e5", "#eec0d4", BLUE, "#d94f8a"),
    (GOLD, "#f6ecc4", "#ecdc9c", TEAL, "#e0a52c"),
    ("#5a6fd6", "#d8dcf6", "#c2c8ef", GOLD, "#5a6fd6"),
    ("#49a3a0", "#d3ecea", "#b9dfdc", PINK, "#49a3a0"),
    ("#9b59b6", "#e6d5ee", "#d4bce2", GOLD, "#9b59b6"),
    ("#c0392b", "#f4d6d2", "#ecbdb7", BLUE, "#c0392b"),
]


CHAPTER_WALLS = [WALL, "#e6eef8", "#f4e4cf", "#f6f8fc"]


def classroom(ch, cid):
    trim, floor, tile, carpet, roofc = CLASS_COLOURS[(cid - 1 + ch * 3) % len(CLASS_COLOURS)]
    w, d = 7.0, 6.0
    wall = CHAPTER_WALLS[ch - 1]
    towered = cid % 2 == 1 or ch == 4  # the spires of the last campus: a tower on every room
    parts = room_shell(w, d, wall, trim, floor, tile, tower=(w / 2 - 0.5, d / 2 - 0.5, 0.85, 3.4 + (ch == 4) * 1.2, roofc) if towered else None)
    parts.append(box(BOARD, (w / 2 - 0.33, 1.5, -0.3), (0.06, 1.0, 2.2)))
    parts.append(box(WOOD, (w / 2 - 0.36, 0.96, -0.3), (0.1, 0.06, 2.3)))
    parts.append(box(carpet, (0.2, 0.31, -0.2), (3.6, 0.02, 3.4)))
    parts.append(box(GOLD, (0.2, 0.305, -0.2), (3.8, 0.01, 3.6)))
    # a bookcase on the back wall
    parts.append(box(WOOD_DARK, (-1.8, 1.1, d / 2 - 0.55), (1.4, 1.6, 0.4)))
    for i, c in enumerate([RED, BLUE, TEAL, GOLD]):
        parts.append(box(c, (-2.3 + i * 0.33, 1.25, d / 2 - 0.74), (0.26, 0.5, 0.04)))
    # the teacher's lectern and a crystal ball
    parts.append(box(WOOD, (2.1, 0.75, 1.6), (0.8, 0.9, 0.5)))
    parts.append(sphere("#b48cf0", (2.1, 1.35, 1.6), 0.18, 6, 3))
    # a sign plate on the low front wall showing the room number in dots
    for i in range(min(cid, 5)):
        parts.append(sphere(GOLD, (-w / 2 + 0.1, 0.95, -1.0 + i * 0.35), 0.09, 5, 2))
    return parts


def room_part(ch, cid, k):
    """Level part k of a classroom (shown from level 10 k): each decade adds a piece of furnishing, so a
    room visibly grows richer. Part 0 is the room's own trim, part 1 the teacher's desk."""
    trim = CLASS_COLOURS[(cid - 1 + ch * 3) % len(CLASS_COLOURS)][0]
    w, d = 7.0, 6.0
    if k == 0:
        return [box(trim, (0, 0.32, -d / 2 + 0.15), (w * 0.6, 0.04, 0.1))]
    if k == 1:
        return [box(WOOD_DARK, (2.2, 0.6, 0.6), (0.9, 0.6, 0.5)), box(CREAM, (2.2, 0.92, 0.6), (0.5, 0.04, 0.35))]
    if k == 2:
        return [p for x in (-w / 2 + 0.5, w / 2 - 0.5) for p in
                (cyl(WOOD, (x, 0.3, -d / 2 + 0.5), 0.22, 0.35, 6), sphere(LEAF[1], (x, 0.85, -d / 2 + 0.5), 0.32, 6, 3))]
    if k == 3:
        return [box(c, (-2.4 + i * 1.6, 1.7, d / 2 - 0.36), (0.6, 0.9, 0.04)) for i, c in enumerate([PURPLE, trim, PURPLE, trim])]
    if k == 4:
        return [box(WOOD_DARK, (-w / 2 + 0.45, 1.0, 1.2), (0.4, 1.4, 1.2))] + \
               [box(c, (-w / 2 + 0.67, 1.2, 0.8 + i * 0.3), (0.04, 0.45, 0.22)) for i, c in enumerate([RED, TEAL, GOLD])]
    if k == 5:
        return [p for i in range(4) for p in
                (cyl(CREAM, (-1.8 + i * 1.2, 2.1, 0.4), 0.05, 0.22, 5), sphere(GOLD, (-1.8 + i * 1.2, 2.27, 0.4), 0.06, 5, 2))]
    if k == 6:
        return [box(BOARD, (0.3, 1.7, d / 2 - 0.34), (2.0, 0.9, 0.04))] + \
               [sphere(GOLD, (-0.4 + i * 0.35, 1.5 + (i % 2) * 0.35, d / 2 - 0.38), 0.05, 5, 2) for i in range(5)]
    if k == 7:
        return [p for x, z in ((-w / 2 + 0.4, d / 2 - 0.4), (w / 2 - 0.4, d / 2 - 0.4)) for p in
                (cyl(STONE, (x, 0.3, z), 0.12, 1.2, 6), sphere("#b48cf0", (x, 1.65, z), 0.2, 6, 3))]
    if k == 8:
        return [box(GOLD, (x, 0.9, -d / 2 + 0.1), (0.12, 1.2, 0.12)) for x in (-0.7, 0.7)] + \
               [box(GOLD, (0, 1.55, -d / 2 + 0.1), (1.6, 0.12, 0.12))]
    return [cyl(GOLD, (w / 2 - 0.5, 2.5, d / 2 - 0.5), 0.04, 1.6, 5), box(trim, (w / 2 - 0.2, 3.6, d / 2 - 0.5), (0.55, 0.35, 0.03))]


def chair(ch, cid, lev, variant=""):
    wood = [WOOD, "#c08850", "#9b6a43", "#7a5fd0"][min(lev, 10) // 3 % 4]
    parts = desk_set(0, 0.25, wood)
    parts += [box(wood, (0, 0.45, -0.3), (0.42, 0.07, 0.38)), box(WOOD_DARK, (0, 0.22, -0.3), (0.3, 0.42, 0.3)),
              box(wood, (0, 0.75, -0.48), (0.42, 0.55, 0.06))]
    if lev >= 7:
        parts.append(sphere("#b48cf0", (0.3, 0.9, 0.3), 0.1, 6, 3))
    if lev >= 10:
        parts.append(box(GOLD, (-0.25, 0.84, 0.3), (0.25, 0.08, 0.18)))
    if variant == "_b":
        parts.append(box(PURPLE, (0, 0.5, -0.3), (0.44, 0.04, 0.4)))
    return parts


def relic(ch, cid):
    colour = CLASS_COLOURS[cid % len(CLASS_COLOURS)][0]
    return [cyl(STONE, (0, 0, 0), 0.35, 0.5, 6), sphere(colour, (0, 0.75, 0), 0.25, 6, 3),
            cone(GOLD, (0, 0.95, 0), 0.12, 0.35, 5)]


def wait_open():
    """The build marker: a dug plot with a sign post and a hammer."""
    parts = [box(DIRT, (0, 0.04, 0), (6.6, 0.08, 5.6)), box("#c9a676", (0, 0.085, 0), (6.0, 0.01, 5.0))]
    for x in (-3.2, 3.2):
        for z in (-2.7, 2.7):
            parts.append(cyl(WHITE, (x, 0, z), 0.08, 0.6, 5))
    parts += [box(WHITE, (0, 0.45, -2.7), (6.4, 0.08, 0.06)), box(WHITE, (-3.2, 0.45, 0), (0.06, 0.08, 5.4)),
              box(WOOD_DARK, (0, 0.6, 0), (0.12, 1.2, 0.12)), box(CREAM, (0, 1.35, 0), (1.3, 0.8, 0.12), (0, 45, 0)),
              box(WOOD_DARK, (0.1, 1.4, -0.1), (0.5, 0.1, 0.06), (0, 45, 35)), box("#8a8f9a", (0.25, 1.55, -0.25), (0.28, 0.16, 0.08), (0, 45, 35))]
    return parts


def office():
    parts = room_shell(5, 5, WALL, BLUE, "#d4e4f7", "#bcd3ef", tower=(2.0, 2.0, 0.7, 3.0, BLUE))
    parts += desk_set(0, 0.6) + desk_set(-1.3, 0.6) + [box(BOARD, (2.17, 1.5, -0.8), (0.06, 0.8, 1.4))]
    return parts


def cash_check():
    """A reception desk: a curved wooden counter with a ledger and a bell."""
    return [box(WOOD, (0, 0.5, 0), (2.2, 1.0, 0.7)), box("#c08850", (0, 1.04, 0), (2.4, 0.08, 0.85)),
            box(PURPLE, (0, 0.5, -0.36), (2.0, 0.5, 0.02)), box(CREAM, (-0.5, 1.1, 0), (0.5, 0.05, 0.35)),
            cyl(GOLD, (0.6, 1.08, 0), 0.12, 0.1, 6), sphere(GOLD, (0.6, 1.2, 0), 0.07, 5, 2)]


def hall():
    """The entrance hall around the reception desks."""
    parts = room_shell(8, 6, WALL, PURPLE, "#efe3c4", "#e4d3a8", tower=(3.5, 2.5, 1.0, 4.2, PURPLE))
    parts.append(box(RED, (0, 0.31, -0.5), (1.4, 0.02, 5.0)))
    return parts


def change_cloth():
    """The changing room's shell; its booths are the lines' doors, loaded by level."""
    return room_shell(5, 4, WALL, PINK, "#f6d7e5", "#eec0d4")


def canteen():
    parts = room_shell(8, 6, WALL, ORANGE, "#f6e0c8", "#eccba6", roof=ORANGE)
    parts += [box(STONE, (2.5, 0.75, 2.3), (2.4, 0.9, 0.7)), cyl("#8a8f9a", (2.0, 1.2, 2.3), 0.3, 0.35, 8),
              cyl("#8a8f9a", (3.0, 1.2, 2.3), 0.3, 0.35, 8)]
    for i in range(2):
        for j in range(2):
            x, z = -2.2 + i * 2.6, -1.2 + j * 2.0
            parts += [box(WOOD, (x, 0.75, z), (1.6, 0.1, 0.8)), box(WOOD_DARK, (x, 0.5, z), (0.2, 0.4, 0.2)),
                      box(RED, (x, 0.81, z), (1.4, 0.01, 0.6))]
            for sx in (-0.5, 0.5):  # a stool on each side of the table for every seat
                parts += [cyl(WOOD_DARK, (x + sx, 0.3, z - 0.6), 0.18, 0.28, 6), cyl(WOOD_DARK, (x + sx, 0.3, z + 0.6), 0.18, 0.28, 6)]
    return parts


SHOP_COLOURS = {1: RED, 2: BLUE, 3: TEAL, 4: GOLD, 5: PINK}


def shop(kind):
    c = SHOP_COLOURS.get(kind, PURPLE)
    parts = [box("#efe3c4", (0, 0.15, 0), (4, 0.3, 3.6)), box(WALL, (0, 1.35, 1.6), (4, 2.1, 0.3)),
             box(WALL, (1.85, 1.35, 0), (0.3, 2.1, 3.6)), box(WOOD, (0, 0.7, -0.8), (3.2, 0.8, 0.6)),
             box(CREAM, (0, 1.13, -0.8), (3.4, 0.06, 0.75))]
    for i in range(4):  # the striped awning
        parts.append(box(c if i % 2 == 0 else WHITE, (-1.5 + i * 1.0, 2.35, -0.9), (1.0, 0.08, 1.4), (-18, 0, 0)))
    goods = [(RED, 0.16), (GOLD, 0.14), (BLUE, 0.15), (TEAL, 0.13)]
    for i, (g, s) in enumerate(goods):
        parts.append(sphere(g, (-1.2 + i * 0.8, 1.3, -0.8), s, 6, 3))
    parts.append(box(c, (0, 2.0, 1.42), (1.6, 0.45, 0.05)))
    return parts


def spec_shop():
    parts = shop(5)
    parts.append(cone(PURPLE, (1.6, 2.4, 1.3), 0.7, 1.4, 8))
    return parts


def fountain():
    basin = lathe(STONE, (0, 0, 0), [(1.8, 0), (1.9, 0.45), (1.62, 0.5), (1.55, 0.22), (0, 0.22)], 12)
    return [basin, cyl(WATER, (0, 0.22, 0), 1.58, 0.14, 12), cyl(STONE, (0, 0.22, 0), 0.3, 1.0, 8),
            lathe(STONE, (0, 1.1, 0), [(0.75, 0), (0.8, 0.18), (0.5, 0.22), (0, 0.22)], 10),
            cyl(WATER, (0, 1.25, 0), 0.55, 0.08, 10), sphere(WATER, (0, 1.6, 0), 0.22, 6, 3),
            cone(WATER, (0, 1.65, 0), 0.12, 0.45, 6)]


def wish_house():
    return [box("#efe3c4", (0, 0.15, 0), (3, 0.3, 3)), cyl(PINK, (0, 0.3, 0), 1.1, 1.8, 8),
            cone(PURPLE, (0, 2.1, 0), 1.5, 1.6, 8), sphere(GOLD, (0, 3.8, 0), 0.2, 6, 3),
            box(WOOD_DARK, (0, 0.85, -1.05), (0.6, 1.1, 0.1)), box(WINDOW, (0.75, 1.4, -0.75), (0.35, 0.4, 0.05), (0, 45, 0))]


def magic_tree(level):
    s = [0.7, 1.0, 1.3][level - 1]
    parts = [cyl(WOOD_DARK, (0, 0, 0), 0.3 * s, 1.6 * s, 7), sphere("#9d6be0", (0, 2.2 * s, 0), 1.2 * s, 8, 4),
             sphere("#b48cf0", (0.6 * s, 2.7 * s, 0.2), 0.8 * s, 7, 3), sphere("#8a55d6", (-0.6 * s, 2.5 * s, -0.3), 0.7 * s, 7, 3)]
    for k in range(level + 1):
        a = k * 2.4
        parts.append(sphere(GOLD, (math.cos(a) * 1.0 * s, 2.0 * s + (k % 2) * 0.6, math.sin(a) * 1.0 * s), 0.16, 5, 2))
    return parts


def autosell():
    return [box(RED, (0, 0.9, 0), (1.0, 1.8, 0.8)), box("#a8e0f5", (-0.1, 1.1, -0.41), (0.6, 1.0, 0.03)),
            box(WHITE, (0.35, 0.9, -0.41), (0.15, 0.6, 0.03)), box(GOLD, (0, 1.85, 0), (1.05, 0.1, 0.85))]


# ---------------------------------------------------------------- scenery

def pine(colour, s=1.0):
    return [cyl(WOOD_DARK, (0, 0, 0), 0.16 * s, 0.6 * s, 5), cone(colour, (0, 0.45 * s, 0), 0.95 * s, 1.5 * s, 7),
            cone(colour, (0, 1.2 * s, 0), 0.75 * s, 1.3 * s, 7), cone(colour, (0, 1.9 * s, 0), 0.5 * s, 1.1 * s, 7)]


def round_tree(colour):
    return [cyl(WOOD_DARK, (0, 0, 0), 0.14, 0.8, 5), sphere(colour, (0, 1.3, 0), 0.75, 7, 4)]


def bush(colour):
    return [sphere(colour, (0, 0.3, 0), 0.45, 6, 3), sphere(colour, (0.35, 0.25, 0.1), 0.3, 6, 3)]


def flowers():
    parts = [box(GRASS_DARK, (0, 0.05, 0), (1.2, 0.1, 0.6))]
    for i, c in enumerate([PINK, GOLD, WHITE, RED, PINK]):
        parts.append(sphere(c, (-0.45 + i * 0.22, 0.15, (i % 2) * 0.2 - 0.1), 0.09, 5, 2))
    return parts


def gate():
    """The campus gate: two towers and a banner across the avenue (the road runs along z)."""
    parts = []
    for x in (-1.9, 1.9):
        parts += [box(STONE, (x, 1.1, 0), (0.7, 2.2, 0.7)), cone(PURPLE, (x, 2.2, 0), 0.6, 1.0, 4) | {"rotation": [0, 45, 0]},
                  sphere(GOLD, (x, 3.25, 0), 0.1, 5, 2)]
    parts += [box(PURPLE, (0, 2.0, 0), (3.2, 0.35, 0.3)), box(CREAM, (0, 2.0, -0.16), (1.6, 0.22, 0.02)),
              box(GOLD, (0, 2.2, 0), (3.4, 0.06, 0.36))]
    return parts


def lamp():
    return [cyl(INK, (0, 0, 0), 0.06, 1.8, 5), sphere(WINDOW, (0, 1.9, 0), 0.18, 6, 3), cone(INK, (0, 2.0, 0), 0.22, 0.2, 6)]


def bench():
    return [box(WOOD, (0, 0.4, 0), (1.4, 0.08, 0.45)), box(WOOD, (0, 0.7, 0.2), (1.4, 0.35, 0.06)),
            box(INK, (-0.55, 0.2, 0), (0.08, 0.4, 0.4)), box(INK, (0.55, 0.2, 0), (0.08, 0.4, 0.4))]


def fence_segment():
    """One unit of white picket fence along x, to be scaled in x."""
    return [box(WHITE, (0, 0.35, 0), (1.0, 0.07, 0.06)), box(WHITE, (0, 0.2, 0), (1.0, 0.06, 0.06)),
            box(WHITE, (0, 0.25, 0), (0.08, 0.5, 0.08))]


def hedge():
    return [box("#4fa85a", (0, 0.35, 0), (1.0, 0.7, 0.6))]


def tile(colour, h=0.06):
    return [box(colour, (0, h / 2, 0), (1.0, h, 1.0))]


def rock():
    return [sphere("#b9b4c4", (0, 0.1, 0), 0.35, 5, 2), sphere("#cfc9d8", (0.3, 0.05, 0.1), 0.2, 5, 2)]


def marker():
    """A small glowing ring: queue places and stand points seen in editor views."""
    return [cyl(GOLD, (0, 0, 0), 0.2, 0.02, 6)]


def build_sign(coin, gem, star=False):
    """A status sign floating over a plot: a coin (or a star) over a small diamond."""
    top = [box(coin, (0, 0.6, 0), (0.7, 0.14, 0.7)), box(coin, (0, 0.6, 0), (0.7, 0.14, 0.7), (0, 45, 0))] if star \
        else [cyl(coin, (0, 0.55, 0), 0.45, 0.14, 12), cyl(WHITE, (0, 0.69, 0), 0.28, 0.02, 12)]
    return top + [box(gem, (0, 0.1, 0), (0.32, 0.32, 0.32), (45, 0, 45))]


def full_sign(emoji_colour):
    return [box(CREAM, (0, 2.6, 0), (1.0, 0.6, 0.08)), box(emoji_colour, (0, 2.6, -0.05), (0.6, 0.3, 0.02))]


# ---------------------------------------------------------------- characters

MAGICIAN_COLOURS = [  # robe, hat
    (PURPLE, PURPLE_DARK), (BLUE, BLUE_DARK), (ORANGE, "#c9652a"), (TEAL, "#2e8a5f"), ("#d94f8a", "#b03a6e"),
    (GOLD, "#d9a52c"), ("#5a6fd6", "#3f52b5"), ("#49a3a0", "#2f7f7c"), (RED, "#9e2f29"), ("#9b59b6", "#7a3f94"),
]


def student(mid, level, back=False):
    robe, hat = MAGICIAN_COLOURS[(mid - 10000) % len(MAGICIAN_COLOURS)]
    return figure(robe, hat, SKINS[(mid * 7) % len(SKINS)], level, back)


def teacher(ch, tid):
    robe = ["#3b2a63", "#2f4f7a", "#5b2a4a", "#2a5b4a"][(tid + ch) % 4]
    hat = [PURPLE_DARK, BLUE_DARK, "#7a3f94", "#2e8a5f"][(tid * 3 + ch) % 4]
    return [p for p in figure(robe, hat, SKINS[(tid + ch) % len(SKINS)], 3, staff=True, beard=tid % 2 == 1)]


# ---------------------------------------------------------------- creatures
# Creatures that beat their wings are a body and a wing model: the wing model is the right wing, reaching
# out along +x from its shoulder at the origin; the left wing is the same model turned half round.

HORSE_WING = "#f6e0f5"
DRAGON_COLOURS = {1: ("#e0584a", "#f7b267"), 5: (TEAL, "#bde8a8"), 9: ("#5a6fd6", "#b9c8ff")}  # scales, belly


def fly_horse():
    """The flying horse's body (no wings), facing -z, about 2 tall at the ears."""
    mane = PINK
    return [box(WHITE, (0, 1.0, 0), (0.62, 0.58, 1.35)), sphere(WHITE, (0, 1.02, 0.62), 0.3, 7, 3),
            box(WHITE, (0, 1.5, -0.68), (0.34, 0.72, 0.36), (-25, 0, 0)),
            box(WHITE, (0, 1.86, -0.98), (0.3, 0.3, 0.56)), box("#f2d9ea", (0, 1.8, -1.27), (0.28, 0.22, 0.06)),
            box(INK, (-0.155, 1.93, -1.02), (0.02, 0.07, 0.07)), box(INK, (0.155, 1.93, -1.02), (0.02, 0.07, 0.07)),
            cone(WHITE, (-0.09, 2.0, -0.82), 0.06, 0.2, 4), cone(WHITE, (0.09, 2.0, -0.82), 0.06, 0.2, 4),
            cone(GOLD, (0, 2.0, -1.1), 0.05, 0.36, 5) | {"rotation": [-30, 0, 0]},
            box(mane, (0, 1.72, -0.55), (0.1, 0.62, 0.3), (-25, 0, 0)), box(mane, (0, 2.04, -0.8), (0.11, 0.12, 0.3)),
            box(mane, (0, 1.15, 0.78), (0.13, 0.55, 0.22), (35, 0, 0)),
            cyl(WHITE, (-0.2, 0, -0.45), 0.08, 0.78, 5), cyl(WHITE, (0.2, 0, -0.45), 0.08, 0.78, 5),
            cyl(WHITE, (-0.2, 0, 0.45), 0.08, 0.78, 5), cyl(WHITE, (0.2, 0, 0.45), 0.08, 0.78, 5),
            cyl(GOLD, (-0.2, 0, -0.45), 0.09, 0.08, 5), cyl(GOLD, (0.2, 0, -0.45), 0.09, 0.08, 5),
            cyl(GOLD, (-0.2, 0, 0.45), 0.09, 0.08, 5), cyl(GOLD, (0.2, 0, 0.45), 0.09, 0.08, 5)]


def fly_horse_wing():
    return [box(HORSE_WING, (0.4, 0, 0), (0.8, 0.06, 0.6)), box(WHITE, (0.75, 0.02, 0.05), (0.5, 0.05, 0.45)),
            box(HORSE_WING, (1.05, 0.04, 0.12), (0.35, 0.04, 0.3))]


def dragon(level):
    """A dragon of chair level 1, 5 or 9, big enough to carry a student on its back; facing -z. Higher
    levels grow horns, spines and a crest."""
    scales, belly = DRAGON_COLOURS[level]
    parts = [sphere(scales, (0, 0.75, 0.05), 0.55, 8, 4), sphere(belly, (0, 0.68, -0.22), 0.4, 7, 3),
             box(scales, (0, 1.15, -0.55), (0.3, 0.55, 0.3), (-30, 0, 0)),
             sphere(scales, (0, 1.5, -0.72), 0.32, 7, 3), box(scales, (0, 1.42, -1.0), (0.34, 0.24, 0.34)),
             box(INK, (-0.12, 1.58, -0.98), (0.06, 0.07, 0.03)), box(INK, (0.12, 1.58, -0.98), (0.06, 0.07, 0.03)),
             cone(GOLD, (-0.15, 1.7, -0.66), 0.06, 0.3, 4) | {"rotation": [25, 0, 0]},
             cone(GOLD, (0.15, 1.7, -0.66), 0.06, 0.3, 4) | {"rotation": [25, 0, 0]},
             cone(scales, (0, 0.6, 0.5), 0.22, 0.95, 6) | {"rotation": [-75, 0, 0]},
             cone(belly, (0, 0.62, 1.38), 0.1, 0.22, 4) | {"rotation": [-75, 0, 0]},
             cyl(scales, (-0.28, 0, -0.2), 0.1, 0.4, 5), cyl(scales, (0.28, 0, -0.2), 0.1, 0.4, 5),
             cyl(scales, (-0.28, 0, 0.3), 0.1, 0.4, 5), cyl(scales, (0.28, 0, 0.3), 0.1, 0.4, 5),
             box(PURPLE, (0, 1.22, 0.2), (0.5, 0.05, 0.5)), box(GOLD, (0, 1.21, 0.2), (0.56, 0.03, 0.56))]  # the saddle
    if level >= 5:
        parts += [cone(belly, (0, 1.25, z), 0.07, 0.18, 4) for z in (0.55, 0.75)]
        parts += [cone(WHITE, (-0.2, 1.45, -1.12), 0.03, 0.1, 3), cone(WHITE, (0.2, 1.45, -1.12), 0.03, 0.1, 3)]
    if level >= 9:
        parts += [cone(GOLD, (0, 1.78, -0.78), 0.08, 0.3, 4), sphere("#b48cf0", (0, 1.72, -0.96), 0.06, 5, 2),
                  cyl(GOLD, (0, 1.25, 0.15), 0.27, 0.03, 8)]
    return parts


def dragon_wing(level):
    scales, belly = DRAGON_COLOURS[level]
    reach = {1: 1.0, 5: 1.15, 9: 1.3}[level]
    return [box(scales, (reach * 0.3, 0, 0), (reach * 0.6, 0.07, 0.5)),
            box(belly, (reach * 0.65, -0.01, 0.12), (reach * 0.6, 0.05, 0.55)),
            cone(scales, (reach * 0.95, 0, 0.05), 0.06, 0.25, 4) | {"rotation": [0, 0, -90]}]


def mini_dragon(level, back=False):
    """The small dragon that follows a chapter-4 student, about knee high, wings raised; facing -z."""
    scales, belly = DRAGON_COLOURS[level]
    parts = [sphere(scales, (0, 0.32, 0.02), 0.2, 7, 3), sphere(scales, (0, 0.58, -0.12), 0.15, 7, 3),
             cone(scales, (0, 0.22, 0.16), 0.09, 0.4, 5) | {"rotation": [-70, 0, 0]},
             box(scales, (-0.24, 0.45, 0.06), (0.32, 0.03, 0.2), (0, 0, 35)),
             box(scales, (0.24, 0.45, 0.06), (0.32, 0.03, 0.2), (0, 0, -35)),
             cone(GOLD, (-0.07, 0.68, -0.1), 0.03, 0.12, 4), cone(GOLD, (0.07, 0.68, -0.1), 0.03, 0.12, 4)]
    if not back:
        parts += [sphere(belly, (0, 0.3, -0.12), 0.13, 6, 3),
                  box(INK, (-0.06, 0.61, -0.26), (0.035, 0.045, 0.02)), box(INK, (0.06, 0.61, -0.26), (0.035, 0.045, 0.02))]
    return parts


def bird():
    return [sphere(WHITE, (0, 0, 0), 0.18, 5, 3), box(WHITE, (0, 0.05, 0), (0.7, 0.03, 0.2)), cone(GOLD, (0, 0, -0.18), 0.05, 0.12, 4)]


# ---------------------------------------------------------------- the library

def chapter_classrooms(tables):
    """(chapter, classroom id, chair thresholds) from the classroom tables."""
    out = []
    for ch in range(1, 5):
        for row in json.load(open(tables / f"ClassRoomBasic_{ch}_Data.json")):
            out.append((ch, row["ClassRoomID"], row["ChairChangeLv"], row["abName"], row["chairAbName"], row["SpecWeaponAb"]))
    return out


def library_models(tables, themes):
    lib = {}
    for ch, cid, levels, ab, chair_ab, relic_ab in chapter_classrooms(tables):
        lib[ab] = classroom(ch, cid)
        for k in range(10):
            lib[f"{ab}_part{k}"] = room_part(ch, cid, k)
        lib[relic_ab] = relic(ch, cid)
        split = (ch == 1 and cid in (9, 10)) or (ch == 2 and cid == 4)
        for lev in levels:
            if split:
                lib[f"{chair_ab}_{lev}_a"] = chair(ch, cid, lev)
                lib[f"{chair_ab}_{lev}_b"] = chair(ch, cid, lev, "_b")
            else:
                lib[f"{chair_ab}_{lev}"] = chair(ch, cid, lev)
    for k in range(1, 5):
        lib[f"house_U_desk_{k}"] = chair(3, 7, k * 3)
    # The books on every desk: closed while the seat is free, open while its student studies.
    lib["Desk_Book_Closed"] = [box(RED, (0, 0.83, 0.25), (0.32, 0.06, 0.24)), box(CREAM, (0, 0.83, 0.25), (0.3, 0.04, 0.25))]
    lib["Desk_Book_Open"] = [box(CREAM, (-0.12, 0.82, 0.25), (0.24, 0.03, 0.3), (0, 0, 8)),
                             box(CREAM, (0.12, 0.82, 0.25), (0.24, 0.03, 0.3), (0, 0, -8)),
                             box(RED, (0, 0.805, 0.25), (0.5, 0.02, 0.32))]
    # The props a chapter-1 teacher shows while it watches its class: classroom 5's dragon and classroom
    # 7's fire figure.
    lib["house_E_10_1"] = [sphere(TEAL, (0, 0.6, 0), 0.45, 7, 4), sphere(TEAL, (0, 1.1, -0.45), 0.25, 6, 3),
                           cone(GOLD, (0.12, 1.4, -0.45), 0.06, 0.2, 4), cone(GOLD, (-0.12, 1.4, -0.45), 0.06, 0.2, 4),
                           box("#2f8a6a", (0.6, 0.8, 0), (0.7, 0.05, 0.4), (0, 0, 20)),
                           box("#2f8a6a", (-0.6, 0.8, 0), (0.7, 0.05, 0.4), (0, 0, -20))]
    lib["house_G_6_huo_1_fire"] = [cyl(STONE, (0, 0, 0), 0.3, 0.25, 6), cone(ORANGE, (0, 0.25, 0), 0.28, 0.8, 6),
                                   cone("#ffd35a", (0, 0.3, 0), 0.16, 0.55, 5)]
    for ch in range(1, 5):
        for row in json.load(open(tables / f"Teachers_{ch}_Data.json")):
            lib[row["ModelName"]] = teacher(ch, row.get("ID", 1))
    lib["Principal"] = figure("#3b2a63", GOLD, SKINS[4], 5, staff=True, beard=True)
    lib["TeachingAssistant"] = figure("#6e8fb0", "#44607f", SKINS[0], 2)
    for row in json.load(open(tables / "WizardGuide_Data.json")):
        for level, name in enumerate(row["ModelName"], start=1):
            lib[name] = student(row["ID"], level)
            lib[name + "_back"] = student(row["ID"], level, back=True)
    for kind in range(1, 6):
        lib[f"Shop_{kind}"] = shop(kind)
    lib["SpecShop_1"] = spec_shop()
    lib["WaitOpen"] = wait_open()
    lib["OfficeRoom"] = office()
    lib["CashCheck"] = cash_check()
    lib["Hall"] = hall()
    lib["ChangeClothRoom"] = change_cloth()
    lib["CanTingRoom"] = canteen()
    lib.update(service_models())
    lib.update(dorms.models())
    lib["Fountain"] = fountain()
    lib["WishHouse"] = wish_house()
    for lev in (1, 2, 3):
        lib[f"MagicTree_{lev}"] = magic_tree(lev)
    lib["AutoSell"] = autosell()
    lib["FlyHorse"] = fly_horse()
    lib["FlyHorse_Wing"] = fly_horse_wing()
    for level in DRAGON_COLOURS:
        lib[f"FlyDragon_{level}"] = dragon(level)
        lib[f"FlyDragon_Wing_{level}"] = dragon_wing(level)
        lib[f"MiniDragon_{level}"] = mini_dragon(level)
        lib[f"MiniDragon_{level}_back"] = mini_dragon(level, back=True)
    lib["Bird"] = bird()
    for i, c in enumerate(LEAF):
        lib[f"Pine_{i + 1}"] = pine(c)
    lib["Pine_Pink"] = pine(PINK)
    lib["Tree_Round"] = round_tree("#57b45f")
    lib["Tree_Pink"] = round_tree("#f4a7c9")
    lib["Bush"] = bush("#4fa85a")
    lib["Flowers"] = flowers()
    lib["Lamp"] = lamp()
    lib["Gate"] = gate()
    lib["Bench"] = bench()
    lib["Fence"] = fence_segment()
    lib["Hedge"] = hedge()
    lib["Rock"] = rock()
    for n in range(1, 5):
        theme = themes[n]
        lib[f"Tile_Grass_{n}"] = tile(theme["grass"], 0.2)
        lib[f"Tile_Lawn_{n}"] = tile(theme["lawn"], 0.04)
        lib[f"Tile_Path_{n}"] = tile(theme["path"], 0.05)
        lib[f"Tile_PathEdge_{n}"] = tile(theme["edge"], 0.04)
    lib["Tile_Cliff"] = [box("#9b7653", (0, -1.5, 0), (1, 3, 1)), box("#7d5c3f", (0, -3.2, 0), (0.8, 0.6, 0.8))]
    lib["Tree_Autumn"] = round_tree("#e8843c")
    lib["Tree_Gold"] = round_tree("#f4c542")
    lib["Tree_Frost"] = round_tree("#cfe6f5")
    lib["Pine_Snow"] = pine("#2f8a47") + [cone(WHITE, (0, 2.45, 0), 0.32, 0.55, 7)]
    lib["Lantern"] = [cyl(WOOD_DARK, (0, 0, 0), 0.05, 1.4, 5), box(WOOD_DARK, (0.2, 1.4, 0), (0.5, 0.05, 0.05)),
                      sphere("#ff9f43", (0.4, 1.2, 0), 0.16, 6, 3)]
    lib["Tile_Grass"] = tile(GRASS, 0.2)
    lib["Tile_Lawn"] = tile(GRASS_DARK, 0.04)
    lib["Tile_Path"] = tile(PATH, 0.05)
    lib["Tile_PathEdge"] = tile(PATH_EDGE, 0.04)
    lib["Tile_Dirt"] = tile(DIRT, 0.05)
    lib["Tile_Stone"] = tile("#d8d0e8", 0.06)
    lib["Tile_Water"] = tile(WATER, 0.05)
    lib["Marker"] = marker()
    lib["Sign_CanBuild"] = build_sign(GOLD, TEAL)
    lib["Sign_CoinShort"] = build_sign("#9aa0a8", RED)
    lib["Sign_StarShort"] = build_sign(PURPLE, RED, star=True)
    lib["FullSign_Bed"] = full_sign(BLUE)
    lib["FullSign_Locker"] = full_sign(PINK)
    # Countdown bars over a student's head: a frame and a fill that grows from its left end (x 0 to 1).
    lib["Bar_Back"] = [box(INK, (0, 0, 0.02), (1.12, 0.18, 0.03))]
    for name, colour in (("Green", "#5fd35a"), ("Blue", BLUE), ("Yellow", GOLD), ("Rainbow", PINK)):
        lib[f"Bar_{name}"] = [box(colour, (0.5, 0, 0), (1.0, 0.12, 0.04))]
    # The speech bubble and its faces.
    lib["Bubble_Box"] = [box(CREAM, (0, 0, 0), (1.3, 0.62, 0.06)), box(CREAM, (-0.3, -0.38, 0), (0.18, 0.18, 0.06))]
    for name, colour in (("Happy", GOLD), ("Sad", BLUE), ("Angry", RED), ("Guide", PURPLE)):
        lib[f"Emoj_{name}"] = [sphere(colour, (0, 0, 0), 0.22, 8, 4), box(INK, (-0.08, 0.05, -0.2), (0.05, 0.05, 0.02)),
                               box(INK, (0.08, 0.05, -0.2), (0.05, 0.05, 0.02))]
    library_room.add_models(lib)  # the library's own models
    training_ground.add_models(lib)  # the training ground's own models
    special_buildings.add_models(lib)  # the fountain's, wish house's and magic tree's own models
    fortune.add_models(lib)  # the fortune-teller's tent and the merchant's stall
    return lib


# ---------------------------------------------------------------- reception, changing room and canteen

DOOR_COLOURS = {1: (WOOD, PINK), 2: (BLUE_DARK, "#9fc4f0"), 3: ("#5b4a7a", GOLD)}


def door_booth(chapter, stage):
    """A changing booth: bigger and finer with the stage; its door panel is the child "Door"."""
    frame, panel = DOOR_COLOURS[chapter]
    h = 1.5 + 0.2 * stage
    parts = [box(frame, (0, 0.3 + h / 2, 0.25), (1.15, h, 0.5)), box(frame, (0, 0.35 + h, 0.25), (1.25, 0.1, 0.6))]
    if stage >= 2:
        parts.append(box(GOLD, (0, 0.45 + h, 0.0), (0.3, 0.2, 0.05)))
    if stage >= 3:
        parts += [sphere(GOLD, (-0.5, 0.5 + h, 0.0), 0.09, 6, 3), sphere(GOLD, (0.5, 0.5 + h, 0.0), 0.09, 6, 3)]
    return parts


def door_panel(chapter, stage):
    frame, panel = DOOR_COLOURS[chapter]
    h = 1.5 + 0.2 * stage
    return [box(panel, (0, 0.3 + h / 2 - 0.05, -0.02), (0.9, h - 0.2, 0.04)), sphere(GOLD, (0.32, 1.2, -0.06), 0.05, 5, 2)]


def canteen_shell(floor, trim):
    return room_shell(8, 6, WALL, trim, floor[0], floor[1], roof=trim) + [
        box(STONE, (2.5, 0.75, 2.3), (2.4, 0.9, 0.7)), cyl("#8a8f9a", (2.0, 1.2, 2.3), 0.3, 0.35, 8),
        cyl("#8a8f9a", (3.0, 1.2, 2.3), 0.3, 0.35, 8)]


def canteen_desk(both_sides, colour):
    parts = [box(colour, (0, 0.75, 0), (1.6, 0.1, 0.8)), box(WOOD_DARK, (0, 0.5, 0), (0.2, 0.4, 0.2))]
    for sx in (-0.5, 0.5):
        parts.append(cyl(WOOD_DARK, (sx, 0.3, -0.6), 0.18, 0.28, 6))
        if both_sides:
            parts.append(cyl(WOOD_DARK, (sx, 0.3, 0.6), 0.18, 0.28, 6))
    return parts


def service_models():
    lib = {}
    lib["Rail"] = [cyl(GOLD, (0, 0.55, 0), 0.05, 0.5, 6), sphere(GOLD, (0, 0.82, 0), 0.07, 6, 3),
                   box(RED, (0, 0.7, 0.42), (0.04, 0.04, 0.85))]
    lib["DatingPC"] = [box(INK, (0, 1.25, 0), (0.36, 0.26, 0.04)), box("#7fd0ff", (0, 1.25, -0.025), (0.3, 0.2, 0.01)),
                       box(INK, (0, 1.1, 0.02), (0.06, 0.1, 0.06))]
    for ch in (1, 2, 3):
        for stage in (1, 2, 3):
            n = stage + 3 * (ch - 1)
            lib[f"Door_{n}"] = door_booth(ch, stage)
            lib[f"DoorPanel_{n}"] = door_panel(ch, stage)
    # Chapter 2's booth fan and chapter 3's booth lanterns, finer with the stage.
    lib["DoorFan"] = [cyl("#dfe9f6", (0, 0.0, 0), 0.07, 0.12, 8)] + [box("#9fc4f0", (0, 0.04, 0), (0.7, 0.02, 0.1)),
                                                                   box("#9fc4f0", (0, 0.04, 0), (0.1, 0.02, 0.7))]
    for stage in (1, 2, 3):
        r = 0.1 + 0.03 * stage
        lib[f"DoorLamp_{stage}"] = [cyl(GOLD, (0, 0.0, 0), 0.03, 0.12, 6), sphere("#c9b3e6", (0, 0.18, 0), r, 8, 4),
                                    cyl("#5b4a7a", (0, 0.18 + r, 0), r * 0.7, 0.05, 8)]
    floors = {"A": (("#f6e0c8", "#eccba6"), ORANGE), "B": (("#dfe9f6", "#c4d6ee"), BLUE), "C": (("#efe2f6", "#dcc7ec"), PURPLE)}
    for k, (floor, trim) in floors.items():
        lib[f"cangting_{k}"] = canteen_shell(floor, trim)
    lib["CanTingPart"] = [cyl(GOLD, (0, 0.55, 0), 0.16, 0.5, 8), sphere(RED, (0, 0.85, 0), 0.12, 6, 3)]
    lib["cangting_A_desk_1_a"] = canteen_desk(False, WOOD)
    lib["cangting_A_desk_1_b"] = canteen_desk(True, WOOD)
    lib["cangting_B_desk_1_a"] = canteen_desk(False, "#9fc4f0")
    lib["cangting_B_desk_1_b"] = canteen_desk(True, "#9fc4f0")
    lib["canting_C_desk_1"] = [cyl("#c9b3e6", (0, 0.72, 0), 0.45, 0.08, 10), cyl(WOOD_DARK, (0, 0.45, 0), 0.08, 0.5, 6),
                               cyl(WOOD_DARK, (0, 0.3, 0.85), 0.18, 0.28, 6), cyl(WOOD_DARK, (-0.17, 0.3, -0.8), 0.18, 0.28, 6)]
    lib["canting_C_desk_2"] = [box(TEAL, (0, 0.55, 0), (0.7, 0.5, 0.5)), cyl(GOLD, (0, 0.95, 0), 0.12, 0.3, 8)]
    lib["cangting_C_4_feiqiu"] = [cyl(GOLD, (0, 1.5, 0), 0.05, 2.4, 6), sphere(RED, (0, 2.8, 0), 0.25, 8, 4)]
    lib["cangting_C_9"] = [box(PURPLE, (0, 1.1, 0), (0.7, 1.6, 0.9)), sphere(GOLD, (0, 2.2, 0), 0.3, 8, 4)]
    lib["CanTingCashier"] = figure(ORANGE, CREAM, SKINS[1], 2)
    lib["CanTingCook"] = figure(WHITE, WHITE, SKINS[0], 2)
    lib["CanTingCook_C"] = figure("#c9b3e6", WHITE, SKINS[2], 3)
    lib["Plate_Empty"] = [cyl(WHITE, (0, 0.81, 0), 0.14, 0.02, 8)]
    lib["Plate_Full"] = [cyl(WHITE, (0, 0.81, 0), 0.14, 0.02, 8), sphere(ORANGE, (0, 0.86, 0), 0.08, 6, 3),
                         sphere("#5fd35a", (0.05, 0.86, 0.04), 0.05, 5, 2)]
    return lib

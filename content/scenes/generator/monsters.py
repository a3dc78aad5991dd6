"""The campus monsters: the chapter-1 flower and creature models with their shared template
"Zerivizi_Basic", and the monster models of chapters 2 to 4, each a template of its own with its head
display, tap box and behaviour."""
from shapes import (BLUE, CREAM, GOLD, INK, LEAF, ORANGE, PINK, PURPLE, PURPLE_DARK, RED, TEAL, WHITE, box,
                    cone, cyl, sphere)
from layouts import CHAPTERS
from scene import CELL_X, CELL_Z, obj

# Head colour and accent per monster, chapter 2 to 4 (six each).
MONSTER_COLOURS = {2: ["#6fc3a0", "#e0784a", "#8a7be0", "#d9b03f", "#4fa3d6", "#c2559a"],
                   3: ["#5a8fd6", "#e3a14a", "#7fc25a", "#b64a4a", "#6a5ad0", "#3fb0a8"],
                   4: ["#9b5ad6", "#d65a7a", "#4ab07a", "#d6904a", "#5a6ad6", "#2f2f5a"]}
FLOWERS = {"Other-huacao1": PINK, "Other-huacao3": GOLD, "Other-huacao4": "#b48cf0"}
CREATURES = {"Other-1008": ("#7bc2e8", WHITE), "Other-1011": ("#e88a7b", CREAM), "Other-1012": ("#8fcf6a", GOLD)}
# Where the later chapters' monsters stand: the lawn gaps between the buildings around the cell the
# campus camera first looks at, so that they come out where the player is looking.
SPOT_OFFSETS = [(-4.75, 1.5), (4.75, 1.5), (-4.75, 10.1), (4.75, 10.1), (-14.25, 1.5), (14.25, 1.5)]


def spots(ch):
    layout = CHAPTERS[ch]
    rows = [r.split() for r in layout["grid"]]
    cols = max(len(r) for r in rows)
    look = layout["camera"]["look"]
    for i, r in enumerate(rows):
        if look in r:
            c, row = r.index(look), len(rows) - 1 - i
    x = -cols * CELL_X / 2 + CELL_X / 2 + c * CELL_X
    z = -len(rows) * CELL_Z / 2 + CELL_Z / 2 + row * CELL_Z
    return [(round(x + dx, 2), 0.5, round(z + dz, 2)) for dx, dz in SPOT_OFFSETS]


BOX = {"center": [0, 0.7, 0], "size": [1.6, 1.6, 1.6]}


def flower(petal):
    parts = [cyl(LEAF[2], (0, 0, 0), 0.05, 0.7, 5), sphere(LEAF[0], (0.18, 0.3, 0), 0.14, 5, 3),
             sphere(LEAF[1], (-0.18, 0.42, 0), 0.12, 5, 3), sphere(GOLD, (0, 0.78, 0), 0.12, 6, 3)]
    for k in range(6):
        x, z = [(0.22, 0), (0.11, 0.19), (-0.11, 0.19), (-0.22, 0), (-0.11, -0.19), (0.11, -0.19)][k]
        parts.append(sphere(petal, (x, 0.78, z), 0.13, 5, 3))
    return parts


def creature(body, belly, horns=False, size=1.0):
    s = size
    parts = [sphere(body, (0, 0.45 * s, 0), 0.45 * s, 8, 5), sphere(belly, (0, 0.4 * s, -0.25 * s), 0.28 * s, 6, 4),
             sphere(WHITE, (-0.15 * s, 0.62 * s, -0.36 * s), 0.1 * s, 5, 3),
             sphere(WHITE, (0.15 * s, 0.62 * s, -0.36 * s), 0.1 * s, 5, 3),
             sphere(INK, (-0.15 * s, 0.62 * s, -0.44 * s), 0.05 * s, 4, 2),
             sphere(INK, (0.15 * s, 0.62 * s, -0.44 * s), 0.05 * s, 4, 2),
             sphere(body, (-0.3 * s, 0.08 * s, 0), 0.14 * s, 5, 3), sphere(body, (0.3 * s, 0.08 * s, 0), 0.14 * s, 5, 3)]
    if horns:
        parts += [cone(CREAM, (-0.2 * s, 0.82 * s, 0), 0.08 * s, 0.3 * s, 5), cone(CREAM, (0.2 * s, 0.82 * s, 0), 0.08 * s, 0.3 * s, 5)]
    return parts


def monster_name(ch, k):
    return "specialrole_4006_model" if (ch, k) == (4, 5) else f"specialrole_{ch}00{k + 1}"


def library(lib):
    for name, petal in FLOWERS.items():
        lib[name] = flower(petal)
    for name, (body, belly) in CREATURES.items():
        lib[name] = creature(body, belly)
    for ch, colours in MONSTER_COLOURS.items():
        for k, colour in enumerate(colours):
            lib[monster_name(ch, k)] = creature(colour, CREAM, horns=k >= 3, size=1.2 + 0.1 * (ch - 2))
    lib["Zerivizi_Head"] = [cone(RED, (0, 0, 0), 0.16, 0.3, 5) | {"rotation": [180, 0, 0]},
                            sphere(RED, (0, 0.34, 0), 0.14, 6, 3)]


def head():
    # The strength badge above the monster: shown once the school is strong enough.
    return obj("HeadUI", (0, 1.8, 0), model="Zerivizi_Head", active=False)


def prefabs():
    # The chapter-1 flowers and creatures stand at twice their size: a campus event should catch the eye
    # among the trees.
    out = {"Zerivizi_Basic": obj("Zerivizi_Basic", scale=(2.2, 2.2, 2.2), tag="Zerivizi", children=[
        head(), obj("Other", children=[obj("Canvas", children=[obj("Icon1"), obj("Icon4")])])],
        components=[{"type": "BoxCollider", "fields": BOX}, {"type": "GetZeriviziID"}, {"type": "ZeriviziAction"}])}
    for ch in MONSTER_COLOURS:
        for k in range(6):
            name = monster_name(ch, k)
            # The tap box sits on the model (child 1), whose parent carries the head display.
            model = obj("Model", model=name, tag="Zerivizi", components=[{"type": "BoxCollider", "fields": BOX}])
            out[name] = obj(name, spots(ch)[k], children=[head(), model],
                            components=[{"type": "GetZeriviziID"},
                                        {"type": "Specialrole_2", "fields": {"isChangeAnimat": False}}])
    return out

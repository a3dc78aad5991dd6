"""The campus palette and the coloured primitives every model is built of: boxes, cylinders, cones,
spheres, lathes and extrusions, the open-fronted room shell and the robed figure.

A builder returns a list of parts, each a dict of kind, colour, position and size; models stand on y = 0
and face -z (towards the camera's lower left) unless noted.
"""

# The palette: warm, saturated, a little soft.
GRASS, GRASS_DARK, PATH, PATH_EDGE, DIRT = "#8fd16a", "#79bd57", "#eadcb8", "#d6c59c", "#d9b98a"
WALL, WALL_SHADE, PURPLE, PURPLE_DARK = "#ece6f5", "#d8d0e8", "#7b5bd6", "#5b3fb0"
BLUE, BLUE_DARK, ORANGE, TEAL, PINK, GOLD = "#4d8fe0", "#2f6cbf", "#e8843c", "#3fb07a", "#f29bc2", "#f4c542"
WOOD, WOOD_DARK, RED, CREAM, WHITE, INK = "#b07a4a", "#8a5a3b", "#c9413a", "#fff3d6", "#ffffff", "#3b2a4a"
WATER, STONE, SKIN, BOARD, WINDOW = "#5fc3f0", "#dfe6f2", "#f1c9a5", "#2f5d4a", "#fff0a8"
LEAF = ["#3e9b4f", "#57b45f", "#2f8a47"]


def r(v):
    return round(v, 3)


def part(kind, color, pos=(0, 0, 0), size=(1, 1, 1), rot=None, seg=None, points=None, rings=None):
    p = {"kind": kind, "color": color, "position": [r(x) for x in pos], "size": [r(x) for x in size]}
    if rot:
        p["rotation"] = [r(x) for x in rot]
    if seg:
        p["segments"] = seg
    if rings:
        p["rings"] = rings
    if points:
        p["points"] = [[r(a), r(b)] for a, b in points]
    return p


def box(color, pos, size, rot=None):
    return part("box", color, pos, size, rot)


def cyl(color, pos, radius, height, seg=8, top=-1):
    return part("cylinder", color, pos, (radius, height, top), seg=seg)


def cone(color, pos, radius, height, seg=8):
    return part("cone", color, pos, (radius, height, 0), seg=seg)


def sphere(color, pos, radius, seg=8, rings=4):
    return part("sphere", color, pos, (radius, 0, 0), seg=seg, rings=rings)


def lathe(color, pos, points, seg=10):
    return part("lathe", color, pos, (1, 1, 1), seg=seg, points=points)


def extrude(color, pos, height, points):
    return part("extrude", color, pos, (1, height, 1), points=points)

# ---------------------------------------------------------------- rooms

def room_shell(w, d, wall, trim, floor, floor2=None, h=2.3, tower=None, roof=None, windows=True):
    """An open-fronted room: tall walls at the back (+z) and right (+x), low walls in front."""
    parts = [box(floor, (0, 0.15, 0), (w, 0.3, d))]
    if floor2:  # a checkered floor: a few darker tiles
        cols, rows = int(w // 2), int(d // 2)
        for i in range(cols):
            for j in range(rows):
                if (i + j) % 2 == 0:
                    x = -w / 2 + (w - cols * 2) / 2 + 1 + i * 2
                    z = -d / 2 + (d - rows * 2) / 2 + 1 + j * 2
                    parts.append(box(floor2, (x, 0.305, z), (1.96, 0.01, 1.96)))
    t = 0.3
    parts += [
        box(wall, (0, 0.3 + h / 2, d / 2 - t / 2), (w, h, t)),
        box(wall, (w / 2 - t / 2, 0.3 + h / 2, 0), (t, h, d)),
        box(WALL_SHADE, (-w / 2 + t / 2, 0.55, 0), (t, 0.5, d)),
        box(WALL_SHADE, (-w / 4 - 0.6, 0.55, -d / 2 + t / 2), (w / 2 - 1.2, 0.5, t)),
        box(WALL_SHADE, (w / 4 + 0.6, 0.55, -d / 2 + t / 2), (w / 2 - 1.2, 0.5, t)),
        box(trim, (0, 0.35 + h, d / 2 - t / 2), (w + 0.1, 0.16, t + 0.12)),
        box(trim, (w / 2 - t / 2, 0.35 + h, 0), (t + 0.12, 0.16, d + 0.1)),
        box(trim, (-w / 2 + t / 2, 0.83, 0), (t + 0.12, 0.1, d + 0.1)),
        box(trim, (-w / 4 - 0.6, 0.83, -d / 2 + t / 2), (w / 2 - 1.2, 0.1, t + 0.12)),
        box(trim, (w / 4 + 0.6, 0.83, -d / 2 + t / 2), (w / 2 - 1.2, 0.1, t + 0.12)),
    ]
    if windows:
        n = max(2, int(w / 2))
        for i in range(n):
            x = -w / 2 + (i + 0.5) * w / n
            parts.append(box(WINDOW, (x, 1.5, d / 2 - t - 0.01), (0.55, 0.9, 0.05)))
            parts.append(cyl(WINDOW, (x, 1.95, d / 2 - t - 0.03), 0.275, 0.05, 6) | {"rotation": [90, 0, 0]})
    if tower:
        tx, tz, tr, th, tcol = tower
        parts.append(cyl(CREAM, (tx, 0.3, tz), tr, th, 8))
        parts.append(cone(tcol, (tx, 0.3 + th, tz), tr * 1.3, th * 0.7, 8))
        parts.append(box(WINDOW, (tx - tr * 0.72, 0.3 + th * 0.7, tz - tr * 0.72), (0.3, 0.5, 0.05), (0, 45, 0)))
    if roof:
        parts.append(box(roof, (0, 0.3 + h + 0.6, d / 2 - 0.2), (w + 0.3, 0.2, 0.8), (20, 0, 0)))
    return parts



# ---------------------------------------------------------------- characters

SKINS = ["#f1c9a5", "#e0ac7e", "#c68a5c", "#8d5a3b", "#f6d7c0"]


def figure(robe, hat, skin, level, back=False, staff=False, beard=False):
    parts = [cone(robe, (0, 0, 0), 0.3, 0.85, 7), cyl(robe, (0, 0, 0), 0.3, 0.1, 7),
             sphere(skin, (0, 0.85, 0), 0.19, 7, 4),
             cyl(hat, (0, 0.97, 0), 0.32, 0.05, 8), cone(hat, (0, 1.0, 0), 0.22, 0.55, 7)]
    if not back:
        parts += [box(INK, (-0.07, 0.88, -0.175), (0.04, 0.05, 0.02)), box(INK, (0.07, 0.88, -0.175), (0.04, 0.05, 0.02))]
        parts.append(box(WHITE, (0, 0.55, -0.2), (0.14, 0.22, 0.02), (-18, 0, 0)))  # the collar
    if level >= 2:
        parts.append(cyl(GOLD, (0, 1.02, 0), 0.225, 0.05, 7))  # hat band
    if level >= 3:
        parts.append(sphere(GOLD, (0.0, 1.32, -0.09 if not back else 0.09), 0.05, 4, 2))
    if level >= 4:
        parts.append(cyl(GOLD, (0, 0.02, 0), 0.31, 0.06, 7))  # robe hem
    if level >= 5 or staff:
        parts += [cyl(WOOD_DARK, (0.3, 0, -0.05), 0.03, 1.1, 4), sphere("#b48cf0", (0.3, 1.13, -0.05), 0.08, 5, 2)]
    if beard:
        parts.append(cone(WHITE, (0, 0.62, -0.12), 0.13, 0.25, 5) | {"rotation": [180, 0, 0], "position": [0, 0.87, -0.13]})
    return parts

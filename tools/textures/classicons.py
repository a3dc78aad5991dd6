#!/usr/bin/env python3
"""Draws the classroom and office icons: `classicons.py OUT_ROOT TABLES_DIR` writes, one folder per bundle,
the stage pictures ("classname"), the course-skill icons ("courseskill"), the relics with their frames
("magicrelic"), the classroom icons ("classroomicon"), the teacher portraits ("teachericon") and the
reception tab buttons ("reception"), under every name the tables give. Standard library only."""
import colorsys
import glob
import json
import math
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mapicon import write_png  # noqa: E402

INK = (46, 32, 64)
CREAM = (253, 245, 226)


def load(path):
    text = open(path, encoding="utf-8").read()
    if text.lstrip().startswith("//"):
        text = text.split("\n", 1)[1]
    return json.loads(text)


def names(tables, family, column):
    out = set()
    for path in glob.glob(os.path.join(tables, f"{family}_*_Data.json")) + glob.glob(os.path.join(tables, f"{family}_Data.json")):
        for row in load(path):
            if row.get(column):
                out.add(row[column])
    return sorted(out)


def hue_of(name):
    return (zlib.crc32(name.encode()) % 360) / 360.0


def rgb(h, s, v):
    return tuple(int(c * 255) for c in colorsys.hsv_to_rgb(h, s, v))


def draw(size, name, shape, pips=0, grey=False):
    """A rounded tile in the name's colour with a light emblem and, for stages, a row of pips."""
    h = hue_of(name)
    top, bottom, emblem = rgb(h, 0.45, 0.98), rgb(h, 0.75, 0.72), CREAM
    if grey:
        top, bottom = (190, 186, 198), (130, 124, 142)
    px = bytearray(size * size * 4)
    r = size * 0.2
    for y in range(size):
        v = y / (size - 1)
        for x in range(size):
            u = x / (size - 1)
            dx = max(r - x, x - (size - 1 - r), 0)
            dy = max(r - y, y - (size - 1 - r), 0)
            d = math.hypot(dx, dy) - r
            if d > 0.5:
                continue
            c = tuple(int(top[i] + (bottom[i] - top[i]) * v) for i in range(3))
            cx, cy = u - 0.5, v - 0.45
            if shape == "circle" and math.hypot(cx, cy) < 0.24:
                c = emblem
            elif shape == "diamond" and abs(cx) + abs(cy) < 0.3:
                c = emblem
            elif shape == "house" and ((abs(cx) < 0.22 and -0.02 < cy < 0.22) or (cy <= -0.02 and abs(cx) < (cy + 0.3) * 0.9)):
                c = emblem
            elif shape == "face" and (math.hypot(cx, cy + 0.05) < 0.2 or (cy > 0.2 and abs(cx) < 0.3)):
                c = emblem
            elif shape == "book" and abs(cx) < 0.26 and abs(cy) < 0.18 and abs(cx) > 0.02:
                c = emblem
            if pips:
                row_y = 0.86
                for k in range(pips):
                    px_x = 0.1 + 0.8 * (k + 0.5) / 10
                    if math.hypot(u - px_x, v - row_y) < 0.035:
                        c = (245, 197, 66)
            if d > -max(1.5, size / 40):
                c = INK
            i = (y * size + x) * 4
            px[i:i + 4] = bytes((*c, 255))
    return px


def frame(size, fill):
    px = bytearray(size * size * 4)
    c = size / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c + 0.5, y - c + 0.5)
            if d > c - 1:
                continue
            col = INK if d > c - 5 else fill if d > c - 12 else None
            if col:
                i = (y * size + x) * 4
                px[i:i + 4] = bytes((*col, 255))
    return px


# The icon columns of the tables and the bundle each is loaded from.
ICON_COLUMNS = [("ClassRoomStage", "TextureName", "classname"), ("SkillCourse", "CourseIcon", "courseskill"),
                ("Artifact", "ArtifaceIcon", "magicrelic"), ("ClassRoomBasic", "icon", "classroomicon"),
                ("Teachers", "Icon", "teachericon"), ("Teachers", "TeacherDescIcon", "teachericon"),
                ("Teachers", "BGIcon", "teachericon")]
# The fixed pictures the panels load by name.
FIXED = {"magicrelic": ["adorn_lock4", "adorn_lock6", "bg_icon4", "bg_icon5"],
         "teachericon": [],
         "reception": ["college_button1", "college_button2"]}


def plan(tables):
    """Every picture this script draws: bundle -> names."""
    out = {bundle: set(names) for bundle, names in FIXED.items()}
    for family, column, bundle in ICON_COLUMNS:
        out.setdefault(bundle, set()).update(names(tables, family, column))
    # The teacher detail's level badge, for every level past the first a teacher reaches.
    out["teachericon"].update(f"teacherlv_{level}" for level in names(tables, "TeacherLevel", "level") if level >= 2)
    return out


def main():
    out_root, tables = sys.argv[1], sys.argv[2]

    def put(bundle, name, size, pixels):
        folder = os.path.join(out_root, bundle)
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, name + ".png"), size, size, pixels)

    shapes = {"courseskill": "circle", "magicrelic": "diamond", "classroomicon": "house", "teachericon": "face",
              "reception": "none"}
    for bundle, drawn in plan(tables).items():
        for name in sorted(drawn):
            if bundle == "classname":
                tail = name.rsplit("_", 1)[-1]
                put(bundle, name, 64, draw(64, name.rsplit("_", 1)[0], "book", pips=int(tail) if tail.isdigit() else 0))
            elif name.startswith("adorn_lock"):
                put(bundle, name, 64, frame(64, (245, 197, 66) if name.endswith("4") else (142, 136, 156)))
            else:
                grey = name in ("bg_icon5", "college_button2")
                plain = name.startswith(("bg_icon", "college")) or "bg" in name.split("_")
                put(bundle, name, 64, draw(64, name, "none" if plain else shapes[bundle], grey=grey))


if __name__ == "__main__":
    main()

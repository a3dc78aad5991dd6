"""Portraits: the headmaster, every teacher and magician, and the campus monsters, as busts on a soft disc.

Each figure takes its colours from the game's own model of it (the scene generator's MAGICIAN_COLOURS and
teacher palette, so a magician's portrait wears the robe and hat its students wear on the campus) and a
few attributes from its number (hair, hat shape, beard, glasses, expression), so no two look alike.
Names: "headmaster", "teacher_<chapter>_<id>", "magician_<id>", "student_<model>", "monster_<kind>"."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "scenes", "generator"))

from figures import HAIRS, SKINS, bust, monster  # noqa: E402
from svg_kit import circle, doc, lighter  # noqa: E402
import models  # noqa: E402

TABLES = os.path.join(HERE, "..", "tables")
SIZE = 96  # canvas units: the largest the interface shows a portrait at is about 140
GOLD, CREAM = "#ffc93c", "#fdf5e2"


def portrait(body, backdrop):
    return doc([circle(32, 32, 30, backdrop, None, 0)] + body, SIZE, SIZE).replace(
        f'viewBox="0 0 {SIZE} {SIZE}"', 'viewBox="0 0 64 64"')


def magician(mid):
    robe, hat = models.MAGICIAN_COLOURS[(mid - 10000) % len(models.MAGICIAN_COLOURS)]
    k = mid - 10000
    # The second ten share their students' colours with the first: shape and face tell them apart.
    second = (k // len(models.MAGICIAN_COLOURS)) % 2 == 1
    return portrait(bust(robe, hat, skin=models.SKINS[(mid * 7) % len(models.SKINS)], hair=HAIRS[(k * 3) % 6],
                         hat_kind=["pointed", "tall", "crooked"][(k + second) % 3],
                         beard="#f2f2f2" if second and k % 3 == 0 else None, glasses=k % 4 == 3,
                         emblem=[GOLD, "#ffffff", "#f58cb4", "#8fd0f8"][(k + 2 * second) % 4],
                         mood=["smile", "grin", "calm", "smile", "grin"][k % 5],
                         hair_kind="long" if k % 5 in (1, 4) else "short",
                         staff="#b48cf0" if second or k % 6 == 5 else None), lighter(robe, 0.72))


def teacher(ch, tid):
    robe = ["#3b2a63", "#2f4f7a", "#5b2a4a", "#2a5b4a"][(tid + ch) % 4]
    hat = [models.PURPLE_DARK, models.BLUE_DARK, "#7a3f94", "#2e8a5f"][(tid * 3 + ch) % 4]
    beard = tid % 2 == 1
    return portrait(bust(robe, hat, skin=models.SKINS[(tid + ch) % len(models.SKINS)],
                         hair=HAIRS[(tid + 2 * ch) % 7], beard=HAIRS[4 + (tid + ch) % 3] if beard else None,
                         glasses=(tid + ch) % 3 == 0, hat_kind=["pointed", "tall", "crooked"][(tid + ch) % 3],
                         emblem=[GOLD, "#8fd0f8", "#f58cb4"][tid % 3], mood=["calm", "smile", "stern"][(tid * 2 + ch) % 3],
                         staff="#b48cf0"), lighter(hat, 0.75))


def student(level):
    """A student in the purple the campus figure of model 10000 wears, dressed as at `level`: plain at 1, a
    gold hat band and collar from 2, a gold bead on the hat from 3 and long hair on the changed student of
    chapter 3 (level 4). The praise list shows these for the students that have no magician's row."""
    robe, hat = models.MAGICIAN_COLOURS[0]
    return portrait(bust(robe, hat, skin=models.SKINS[(10000 * 7) % len(models.SKINS)], hair=HAIRS[1],
                         trim=GOLD if level >= 2 else "#ffffff", emblem=GOLD if level >= 3 else None,
                         mood="grin" if level >= 3 else "smile", hair_kind="long" if level >= 4 else "short"),
                    lighter(robe, 0.78))


# The students the praise list names by model id: the new student of chapter 3 and the two who changed
# clothes in the locker room (chapter 2's 10021, chapter 3's 10031), by the level of the model they wear.
STUDENTS = {10000: 1, 10021: 3, 10031: 4}


def headmaster():
    return portrait(bust("#6b4fbb", "#4f3a91", skin="#f1c9a5", hair="#f2f2f2", beard="#f2f2f2", glasses=True,
                         hat_kind="tall", emblem=GOLD, trim=GOLD, staff="#ffc93c"), "#ffe8a8")


MONSTERS = {1: ("flower", "#f58cb4"), 2: ("blob", "#7bc2e8"), 3: ("flower", "#ffc93c"), 4: ("horned", "#e88a7b"),
            5: ("flower", "#b48cf0"), 6: ("lizard", "#8fcf6a")}


def teachers():
    """(chapter, id) of every teacher the scenes place, from the teacher templates' names."""
    prefabs = os.path.join(HERE, "..", "prefabs")
    out = []
    for f in os.listdir(prefabs):
        parts = f[:-5].split("_")
        if f.startswith("Teacher_") and len(parts) == 3 and parts[1].isdigit() and parts[2].isdigit():
            out.append((int(parts[1]), int(parts[2])))
    return sorted(out)


def magicians():
    rows = json.load(open(os.path.join(TABLES, "WizardGuide_Data.json"), encoding="utf-8"))
    return sorted({r["ID"] for r in rows})


def all_portraits():
    out = {"headmaster": headmaster()}
    for ch, tid in teachers():
        out[f"teacher_{ch}_{tid}"] = teacher(ch, tid)
    for mid in magicians():
        out[f"magician_{mid}"] = magician(mid)
    for mid, level in STUDENTS.items():
        out[f"student_{mid}"] = student(level)
    for k, (kind, body) in MONSTERS.items():
        out[f"monster_{k}"] = portrait(monster(kind, body), lighter(body, 0.7))
    return dict(sorted(out.items()))

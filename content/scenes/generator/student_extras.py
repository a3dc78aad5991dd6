"""Prefabs the walking students load by fixed names: the arrival burst of a student who appears by magic,
the splash of a failed flight, the glow of the wand course, the ice and fire of a chapter-3 success, and the
figures the code names outright (the first-day student of chapter 3, the trainee who turns into a magician).

The names are the ones in src/world/CampusAssets.h; the world tests check that every one of them is packed.
"""
from effects import CREAM, GOLD, LAVENDER, MINT, PINK, SKY, particles, sparkle
from scene import STUDENT_DOWN_POSES, STUDENT_UP_POSES, figure_prefab, obj

ICE = "#BFEFFF"
FIRE = "#FF8A3D"


def splash(name):
    """Water thrown up where a flying student lands: a low burst on the root that the code plays."""
    return obj(name, components=[particles(28, SKY, CREAM, size=(0.08, 0.18), speed=(1.4, 2.8), radius=0.4,
                                           gravity=0.6, play=False)])


def figure(name, model):
    return figure_prefab(name, model, model + "_back", STUDENT_UP_POSES, STUDENT_DOWN_POSES, singer=True)


def student_extra_prefabs():
    out = {
        # The burst a student appears in: its first child is the part the arrival plays.
        "MF_chuansongchuxian": sparkle("MF_chuansongchuxian", LAVENDER, CREAM, count=26, radius=0.5, play=True),
        "luoshui_effect": splash("luoshui_effect"),
        "Chapter_StudySucc_Ice": sparkle("Chapter_StudySucc_Ice", ICE, SKY, count=24, radius=0.5, play=True),
        "Chapter_StudySucc_Fire": sparkle("Chapter_StudySucc_Fire", FIRE, GOLD, count=24, radius=0.5, play=True),
        "Student-10021": figure("Student-10021", "Student_10000_3"),
        "Student-10031": figure("Student-10031", "Student_10000_4"),
        "Other-1007": figure("Other-1007", "Student_10007_5"),
    }
    for colour, (main, accent) in enumerate([(GOLD, CREAM), (MINT, CREAM), (PINK, LAVENDER)], start=1):
        name = f"effect_student_1004_{colour}"
        out[name] = sparkle(name, main, accent, count=16, radius=0.25, play=True)
    return out

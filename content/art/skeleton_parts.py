"""Skeleton parts: the pictures the skeletons hang on their bones (content/art/skeletonparts/<name>.svg),
so a battle captain, a monster, an attack or the promotion overlay moves as a drawn figure.

Each picture is drawn about its bone's pivot at the centre of its canvas. A magician's head is cut from its
own portrait (the same face and hat), its robe and staff are drawn here in the portrait's colours; a
monster's body is its portrait's monster. Names: "figure_head_<id>", "figure_robe_<id>", "figure_staff_<id>",
"monster_body_<kind>", "monster_foot_<kind>", "boss_crown", "bolt_<n>", "burst_<n>", "rays_<n>", "promote_star",
"promote_rays", "promote_ribbon"."""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "scenes", "generator"))

import portraits  # noqa: E402
import skeleton_ui  # noqa: E402
from svg_kit import INK, circle, darker, doc, ellipse, lighter, path, poly, shine, star_points  # noqa: E402
import models  # noqa: E402
from figures import robe_body  # noqa: E402

# The orb colours of the captains' attacks (the skeletons' ORBS, by id modulo their count).
ORBS = ["#3fc7b0", "#f4b42a", "#ff7a5a", "#5cc24a", "#e86ad0", "#5a8ff0"]
GOLD = "#ffc93c"


def crop(svg, box):
    """A portrait without its backdrop disc, shown through `box` (x, y, w, h of its 64-unit canvas)."""
    body = [line for line in svg.splitlines()[1:-1] if line.strip()]
    x, y, w, h = box
    return doc([line.strip() for line in body[1:]], int(w * 2), int(h * 2)).replace(
        f'viewBox="0 0 {int(w * 2)} {int(h * 2)}"', f'viewBox="{x} {y} {w} {h}"')


def colours(mid):
    return models.MAGICIAN_COLOURS[(mid - 10000) % len(models.MAGICIAN_COLOURS)]


def head(mid):
    # The face and hat of the portrait; its shoulders stay under the robe.
    return crop(portraits.magician(mid), (12, -8, 40, 52))


def robe(mid):
    robe_c, hat = colours(mid)
    skin = models.SKINS[(mid * 7) % len(models.SKINS)]
    return doc([ellipse(32, 60, 22, 3.5, "#3a2e4a", None, 0, 0.25)] + robe_body(robe_c, skin, GOLD, darker(hat, 0.9)))


def staff(mid):
    orb = ORBS[mid % len(ORBS)]
    return doc([
        path("M32 62 L32 16", "none", INK, 7), path("M32 62 L32 16", "none", "#96602f", 4),
        path("M24 18 Q32 8 40 18", "none", GOLD, 3),
        circle(32, 11, 8, orb, INK, 2.6), shine(29, 8, 3, 2),
    ], 32, 64).replace('viewBox="0 0 32 64"', 'viewBox="16 0 32 64"')


def monster_body(kind):
    shape, body = portraits.MONSTERS[kind]
    return doc(portraits.monster(shape, body))


def monster_foot(kind):
    body = portraits.MONSTERS[kind][1]
    return doc([ellipse(16, 12, 13, 8, darker(body, 0.85), INK, 2.6)], 32, 24)


def crown():
    return doc([path("M6 40 L10 10 L22 24 L32 6 L42 24 L54 10 L58 40 Z", GOLD),
                path("M6 40 H58 V48 H6 Z", darker(GOLD, 0.85)), circle(32, 26, 4, "#e84a3c", INK, 2)], 64, 52)


def bolt(n):
    c = ORBS[n]
    return doc([path("M4 16 Q40 4 64 16 Q40 28 4 16 Z", c, None, 0, 0.45),
                circle(66, 16, 13, c), circle(62, 12, 4.5, "#ffffff", None, 0)], 84, 32)


def burst(n):
    c = ORBS[n]
    return doc([poly(star_points(32, 32, 30, 0.38, 8), c), poly(star_points(32, 32, 16, 0.45, 8), "#ffffff", INK, 2)])


def rays(n):
    c = ORBS[n]
    out = []
    for k in range(12):
        a = math.radians(k * 30)
        x, y = 32 + 30 * math.cos(a), 32 + 30 * math.sin(a)
        out.append(path(f"M32 32 L{x:.2f} {y:.2f}", "none", c, 5 if k % 2 else 3))
    out += [circle(32, 32, 12, lighter(c, 0.5), INK, 2.4), circle(32, 32, 6, "#ffffff", None, 0)]
    return doc(out)


def promote_star():
    return doc([poly(star_points(32, 33, 28, 0.5), GOLD), poly(star_points(32, 33, 15, 0.5), lighter(GOLD, 0.5), None, 0),
                shine(24, 22, 4, 2.5)])


def promote_rays():
    out = []
    for k in range(16):
        a = math.radians(k * 22.5)
        x, y = 32 + 31 * math.cos(a), 32 + 31 * math.sin(a)
        out.append(path(f"M32 32 L{x:.2f} {y:.2f}", "none", "#fff1b8" if k % 2 else GOLD, 4 if k % 2 else 6, 0.8))
    return doc(out)


def promote_ribbon():
    purple = "#6b4fbb"
    return doc([path("M2 14 L14 10 L14 30 L2 26 L7 20 Z", darker(purple, 0.8)),
                path("M126 14 L114 10 L114 30 L126 26 L121 20 Z", darker(purple, 0.8)),
                path("M12 6 Q64 -2 116 6 L116 30 Q64 22 12 30 Z", purple),
                poly(star_points(64, 16, 7, 0.5), GOLD, INK, 1.6)], 128, 36)


def all_parts():
    out = {"boss_crown": crown(), "promote_star": promote_star(), "promote_rays": promote_rays(),
           "promote_ribbon": promote_ribbon()}
    out.update(__import__("skeleton_props").all_parts())  # the props' and small creatures' parts
    for mid in sorted(set(portraits.magicians()) | set(range(10000, 10018))):
        out[f"figure_head_{mid}"] = head(mid)
        out[f"figure_robe_{mid}"] = robe(mid)
        out[f"figure_staff_{mid}"] = staff(mid)
    for kind in portraits.MONSTERS:
        out[f"monster_body_{kind}"] = monster_body(kind)
        out[f"monster_foot_{kind}"] = monster_foot(kind)
    for k in range(len(ORBS)):
        out[f"bolt_{k}"], out[f"burst_{k}"], out[f"rays_{k}"] = bolt(k), burst(k), rays(k)
    out.update(skeleton_ui.all_parts(crop, head))
    return dict(sorted(out.items()))

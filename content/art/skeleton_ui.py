"""Skeleton parts of the interface's own animations: the tutorial's pointing hand, the course-skill card's back,
the relic's unlock and glow, the tower's fight, win and lose figures and the weapons' staffs
(content/art/skeletonparts/<name>.svg). Each picture is drawn about its bone's pivot at the centre of its
canvas, except the hand, whose fingertip sits at a fixed point of the canvas (GUIDE_TIP) so that it points
where the guide points.

Names: "guide_hand", "guide_ripple", "card_back", "ui_sparkle", "ui_glint", "ui_shadow", "relic_rays",
"relic_rays_soft", "relic_ring", "relic_ring_white", "relic_halo", "relic_lock", "relic_shackle", "hero_head_<n>",
"hero_robe_<n>", "hero_staff_<n>", "hero_sad_<n>" (n: a row of the avatar table; the sad head of the lost
fight), "tower_fog", "tower_fog_face",
"tower_rays", "tower_raincloud", "tower_drop", "weapon_staff_<t>", "weapon_gem_<g>", "weapon_glow"."""
import json
import math
import os
import re

import portraits
from figures import robe_body
from svg_kit import INK, circle, darker, doc, ellipse, lighter, path, poly, rect, shine, star_points

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "tables")
GOLD, GOLD_DARK, CREAM = "#ffc93c", "#d79a22", "#fdf5e2"
PURPLE, PURPLE_DARK, NIGHT = "#6b4fbb", "#4f3a91", "#2f2150"
SKIN = "#ffe0c2"
WOOD = "#9a6b3f"

# Where the hand's fingertip lies on its 72 x 104 canvas; the skeleton puts this point on the guide's target.
GUIDE_TIP = (24, 2)
GUIDE_SIZE = (72, 104)


def sharp(body, w, h, k=2):
    """A canvas of w x h units drawn k times finer: for pictures the interface shows large."""
    return doc(body, w * k, h * k).replace(f'viewBox="0 0 {w * k} {h * k}"', f'viewBox="0 0 {w} {h}"')


# ---- the guide's hand ------------------------------------------------------------------------------------

def guide_hand():
    """A gloved-cuff hand pointing up with its index finger; the tip at GUIDE_TIP."""
    x, y = GUIDE_TIP
    shade = darker(SKIN, 0.88)
    return doc([
        # the cuff under the wrist
        path("M26 84 L64 80 L66 100 L28 103 Z", PURPLE),
        path("M28 92 L65 89", "none", GOLD, 3),
        # the thumb reaching left across the palm
        path("M26 64 C14 58 8 48 12 42 C16 38 22 42 28 50 Z", SKIN),
        # the palm and the three curled fingers
        path("M20 50 C20 44 26 40 32 42 L60 44 C66 46 68 54 66 64 L64 82 Q46 88 28 84 C22 76 20 62 20 50 Z", SKIN),
        path("M32 46 C34 38 44 38 46 46 C46 52 36 54 32 46 Z", SKIN, INK, 2.6),
        path("M44 48 C46 40 56 40 57 48 C57 54 47 56 44 48 Z", SKIN, INK, 2.6),
        path("M54 52 C56 44 66 45 66 53 C66 59 56 60 54 52 Z", SKIN, INK, 2.6),
        path("M30 70 Q44 76 60 70", "none", shade, 2.4),
        # the index finger, straight up to its tip
        path(f"M{x - 8} 50 L{x - 8} {y + 8} C{x - 8} {y - 2} {x + 8} {y - 2} {x + 8} {y + 8} L{x + 8} 50 Z", SKIN),
        path(f"M{x - 4} {y + 10} C{x - 4} {y + 4} {x + 4} {y + 4} {x + 4} {y + 10} Z", "#fff3e6", INK, 1.8),
        path(f"M{x - 5} 30 H{x + 3}", "none", shade, 2),
        shine(x - 3, y + 20, 1.8, 6, 0, 0.5),
    ], *GUIDE_SIZE)


def guide_ripple():
    return doc([circle(32, 32, 27, "none", INK, 7), circle(32, 32, 27, "none", GOLD, 4),
                circle(32, 32, 21, "none", "#fff1b8", 2, 0.8)])


# ---- sparkles, shadow ------------------------------------------------------------------------------------

def sparkle(fill, core):
    return doc([poly(star_points(32, 32, 30, 0.28, 4), fill, INK, 2.6),
                poly(star_points(32, 32, 13, 0.4, 4, -45), core, None, 0, 0.9), circle(32, 32, 4, "#ffffff", None, 0)])


def shadow():
    return doc([ellipse(32, 8, 30, 6, INK, None, 0, 0.25)], 64, 16)


# ---- the course-skill card's back --------------------------------------------------------------------------

def card_back():
    """The sealed back of a course-skill card: a deep purple board in a gold frame, a star seal with a gem."""
    w, h = 176, 236
    cx, cy = w / 2, h / 2 - 5
    e = [rect(2, 2, w - 4, h - 4, PURPLE_DARK, 14, GOLD, 4),
         rect(14, 14, w - 28, h - 28, PURPLE, 9, "#f3d27a", 2.4)]
    # a field of faint stars on the inset
    for k in range(14):
        sx = 26 + (k * 37) % (w - 52)
        sy = 26 + (k * 53) % (h - 52)
        if abs(sx - cx) < 46 and abs(sy - cy) < 46:
            continue
        e.append(poly(star_points(sx, sy, 3.4 + (k % 3), 0.45), "#b9a3f0", None, 0, 0.55))
    # gold corners
    for fx, fy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        ox, oy = (14 if fx > 0 else w - 14), (14 if fy > 0 else h - 14)
        e.append(path(f"M{ox} {oy + 22 * fy} Q{ox} {oy} {ox + 22 * fx} {oy}", "none", GOLD, 3.4))
        e.append(circle(ox + 7 * fx, oy + 7 * fy, 3, GOLD, INK, 1.4))
    # the seal: a dark disc in a gold ring, an eight-pointed star and a gem
    e += [circle(cx, cy, 40, NIGHT, GOLD, 4), circle(cx, cy, 34, "none", "#f3d27a", 1.6, 0.7),
          poly(star_points(cx, cy, 30, 0.42, 8, -90), GOLD, INK, 2.4),
          poly(star_points(cx, cy, 16, 0.5, 4, -90), lighter(GOLD, 0.5), None, 0),
          circle(cx, cy, 9, "#7be0c8", INK, 2.4), shine(cx - 3, cy - 3, 3, 2)]
    # a ribbon across the foot
    e += [path(f"M24 {h - 52} Q{cx} {h - 62} {w - 24} {h - 52} L{w - 24} {h - 38} Q{cx} {h - 48} 24 {h - 38} Z",
               "#8a6fd6", INK, 2.4),
          poly(star_points(cx, h - 47, 6, 0.5), GOLD, INK, 1.4)]
    return sharp(e, w, h, 2)


# ---- the relic's unlock and glow ---------------------------------------------------------------------------

def relic_rays(colour, soft):
    e = []
    for k in range(12):
        a = math.radians(k * 30 + 15)
        wide = 11 if k % 2 == 0 else 6
        x1, y1 = 32 + 31 * math.cos(a - math.radians(wide)), 32 + 31 * math.sin(a - math.radians(wide))
        x2, y2 = 32 + 31 * math.cos(a + math.radians(wide)), 32 + 31 * math.sin(a + math.radians(wide))
        e.append(poly([(32, 32), (x1, y1), (x2, y2)], colour if k % 2 == 0 else lighter(colour, 0.5), None, 0,
                      soft if k % 2 == 0 else soft * 0.8))
    e.append(circle(32, 32, 14, lighter(colour, 0.6), None, 0, soft * 0.6))
    return sharp(e, 64, 64, 2)


def relic_ring(colour, glow):
    return sharp([circle(32, 32, 28, "none", glow, 8, 0.35), circle(32, 32, 28, "none", colour, 3.4),
                  circle(32, 32, 24, "none", "#ffffff", 1.2, 0.7)], 64, 64, 2)


def relic_halo():
    e = [circle(32, 32, 30 - 3 * k, "none", GOLD, 3, 0.12 + 0.06 * k) for k in range(4)]
    return sharp(e + [circle(32, 32, 27, "none", "#fff1b8", 2, 0.8)], 64, 64, 2)


def relic_lock():
    """A padlock's body with its keyhole; the shackle is its own picture so that it can spring open."""
    return doc([rect(6, 4, 52, 42, GOLD, 9), rect(10, 8, 44, 6, lighter(GOLD, 0.5), 3, None, 0, 0.8),
                path("M6 36 Q32 42 58 36 L58 37 Q58 46 49 46 L15 46 Q6 46 6 37 Z", GOLD_DARK, None, 0, 0.6),
                circle(32, 22, 6, INK, None, 0), path("M29 24 L27 36 H37 L35 24 Z", INK, None, 0),
                rect(6, 4, 52, 42, "none", 9)], 64, 50)


def relic_shackle():
    return doc([path("M14 40 V22 C14 6 50 6 50 22 V40", "none", INK, 12),
                path("M14 40 V22 C14 6 50 6 50 22 V40", "none", "#c9cdd8", 6.4),
                path("M18 22 C18 12 28 10 32 10", "none", "#ffffff", 2, 0.7)], 64, 44)


# ---- the tower's school head and its fight ------------------------------------------------------------------

def avatars():
    rows = json.load(open(os.path.join(TABLES, "ChooseAvatar_Data.json"), encoding="utf-8"))
    return sorted(rows, key=lambda r: r["ID"])


# The school heads that are nobody's face: robe, hat and trim of each, with the bust's own attributes.
SCHOOL_HEADS = [("#6b4fbb", "#4f3a91", GOLD), ("#3f8fe0", "#2a63b0", "#ffd84a"), ("#4fb070", "#2f7d4a", GOLD),
                ("#e86aa6", "#b8447c", "#fff0a0"), ("#2fa58f", "#1d6e5f", "#ffd84a")]


def _robe_fill(svg):
    # The bust's shoulders are its first path: the robe under them wears the same colour.
    return re.search(r'<path d="M8 64[^>]*fill="(#[0-9a-f]{6})"', svg).group(1)


def hero_look(row):
    """(head, robe, staff) picture names of an avatar's figure: a magician's avatar is that magician's figure."""
    n, wid = row["ID"], row.get("WizardId") or 0
    if wid:
        return f"figure_head_{wid}", f"figure_robe_{wid}", f"figure_staff_{wid}"
    return f"hero_head_{n}", f"hero_robe_{n}", f"hero_staff_{n}"


def hero_bust(row):
    n = row["ID"]
    teacher = row.get("Teacher") or [0, 0]
    if teacher[0]:
        return portraits.teacher(teacher[0], teacher[1])
    if n == 1:
        return portraits.headmaster()
    from figures import HAIRS, SKINS, bust
    robe, hat, trim = SCHOOL_HEADS[n % len(SCHOOL_HEADS)]
    return portraits.portrait(bust(robe, hat, skin=SKINS[n % len(SKINS)], hair=HAIRS[n % len(HAIRS)], trim=trim,
                                   hat_kind=["pointed", "tall", "crooked"][n % 3], emblem=GOLD,
                                   mood=["smile", "grin", "calm"][n % 3], hair_kind="long" if n % 2 else "short"),
                              lighter(robe, 0.72))


def hero_robe(bust_svg, skin):
    robe_c = _robe_fill(bust_svg)
    return doc(robe_body(robe_c, skin, GOLD, darker(robe_c, 0.7)))


def hero_staff():
    return doc([
        path("M32 62 L32 16", "none", INK, 7), path("M32 62 L32 16", "none", "#96602f", 4),
        path("M24 18 Q32 8 40 18", "none", GOLD, 3),
        poly(star_points(32, 10, 9, 0.5), GOLD, INK, 2.2), shine(29, 8, 2.4, 1.6),
    ], 32, 64).replace('viewBox="0 0 32 64"', 'viewBox="16 0 32 64"')


def hero_parts(row, crop):
    svg = hero_bust(row)
    skin = re.search(r'<circle cx="32" cy="30" r="14" fill="(#[0-9a-f]{6})"', svg).group(1)
    return {f"hero_head_{row['ID']}": crop(svg, (12, -8, 40, 52)),
            f"hero_robe_{row['ID']}": hero_robe(svg, skin), f"hero_staff_{row['ID']}": hero_staff()}


MOUTHS = re.compile(r'<path d="(M27 37 Q32 41 37 37|M26 36 Q32 44 38 36 Z|M28 38 H36|M27 39 Q32 37 37 39)" fill="[^"]*"')


def sad(head_svg):
    """The same head with its mouth turned down, for the lost fight."""
    return MOUTHS.sub('<path d="M27.5 40 Q32 36.5 36.5 40" fill="none"', head_svg)


def tower_fog():
    """The tower's foe: a heavy purple cloud of three puffs."""
    body = [path("M14 70 C2 68 2 50 14 46 C10 30 28 22 38 30 C42 14 66 8 76 24 C88 12 112 18 110 38 "
                 "C124 40 126 62 112 68 C110 82 90 86 80 78 C70 88 48 88 40 78 C28 84 14 80 14 70 Z", "#5b4a7a"),
            path("M20 66 C30 72 46 70 52 64 C62 72 82 72 92 64 C100 70 110 66 112 60", "none", "#4d3f68", 3),
            path("M40 32 C46 22 60 20 68 28", "none", "#8a78ad", 3, 0.9),
            path("M84 28 C92 22 104 26 106 36", "none", "#8a78ad", 3, 0.9),
            ellipse(34, 44, 8, 4, "#ffffff", None, 0, 0.16, -20)]
    return sharp(body, 128, 96, 2)


def tower_fog_face():
    return doc([path("M6 12 Q18 6 28 14 Q26 28 16 28 Q6 26 6 12 Z", "#ffd84a", INK, 2.4),
                path("M58 12 Q46 6 36 14 Q38 28 48 28 Q58 26 58 12 Z", "#ffd84a", INK, 2.4),
                circle(19, 19, 3.2, INK, None, 0), circle(45, 19, 3.2, INK, None, 0),
                path("M22 36 Q32 31 42 36", "none", "#2a2140", 3.4)], 64, 40)


def tower_rays():
    e = []
    for k in range(16):
        a = math.radians(k * 22.5)
        d = math.radians(6 if k % 2 == 0 else 3.5)
        pts = [(32, 32), (32 + 31 * math.cos(a - d), 32 + 31 * math.sin(a - d)), (32 + 31 * math.cos(a + d), 32 + 31 * math.sin(a + d))]
        e.append(poly(pts, GOLD if k % 2 == 0 else "#fff1b8", None, 0, 0.6))
    e.append(circle(32, 32, 12, "#fff1b8", None, 0, 0.5))
    return sharp(e, 64, 64, 2)


def tower_raincloud():
    return doc([path("M10 34 C2 32 2 20 12 18 C12 8 26 4 32 12 C38 2 56 6 54 18 C62 18 64 32 56 34 Z", "#a19bb0"),
                path("M12 30 Q32 36 54 30", "none", "#8e889c", 3),
                ellipse(24, 16, 6, 3, "#ffffff", None, 0, 0.35, -20)], 64, 40)


def tower_drop():
    return doc([path("M8 2 C12 9 15 12 15 16 C15 20 12 22 8 22 C4 22 1 20 1 16 C1 12 4 9 8 2 Z", "#6fb6f0", INK, 1.8),
                ellipse(6, 15, 1.5, 3, "#ffffff", None, 0, 0.6, 20)], 16, 24)


# ---- the weapons' staffs -----------------------------------------------------------------------------------

# The gem of each grade (the same colours the weapon icons use).
GEM_TIPS = ["#9fd7f0", "#62d26f", "#4fa3f7", "#c58ae8", "#f4c542"]
# The staff's canvas: 64 x 140 units about the bone; the gem sits at (32, 22), 48 above the centre.


def weapon_staff(t):
    """Staff shape t: 1 plain knob, 2 crook, 3 forked, 4 star, 5 crescent; the gem is its own picture."""
    pole = [path("M32 136 L32 34", "none", INK, 10), path("M32 136 L32 34", "none", WOOD, 6),
            path("M30 130 L30 40", "none", lighter(WOOD, 0.35), 1.6, 0.7),
            rect(25, 96, 14, 8, GOLD, 3, INK, 2), rect(27, 128, 10, 8, darker(WOOD, 0.8), 3, INK, 2)]
    heads = {
        1: [circle(32, 22, 15, "none", INK, 9), circle(32, 22, 15, "none", WOOD, 5), circle(32, 39, 5, WOOD)],
        2: [path("M32 40 C32 18 34 4 48 4 C60 4 60 20 50 22", "none", INK, 10),
            path("M32 40 C32 18 34 4 48 4 C60 4 60 20 50 22", "none", WOOD, 6)],
        3: [path("M32 42 C22 38 16 26 18 8", "none", INK, 9), path("M32 42 C42 38 48 26 46 8", "none", INK, 9),
            path("M32 42 C22 38 16 26 18 8", "none", WOOD, 5), path("M32 42 C42 38 48 26 46 8", "none", WOOD, 5)],
        4: [poly(star_points(32, 22, 24, 0.45), GOLD, INK, 2.6), circle(32, 38, 5, WOOD)],
        5: [path("M10 6 C4 30 18 46 32 46 C46 46 60 30 54 6 C52 24 44 36 32 36 C20 36 12 24 10 6 Z", "#d6def2"),
            circle(32, 40, 5, WOOD)],
    }
    return doc(pole + heads[t], 64, 140)


def weapon_gem(g):
    c = GEM_TIPS[g - 1]
    return doc([poly([(16, 2), (28, 10), (28, 22), (16, 30), (4, 22), (4, 10)], c, INK, 2.4),
                poly([(16, 2), (28, 10), (16, 14), (4, 10)], lighter(c, 0.4), None, 0, 0.9),
                poly([(16, 14), (28, 22), (16, 30)], darker(c, 0.8), None, 0, 0.7),
                shine(11, 10, 2.6, 1.6)], 32, 32)


def weapon_glow():
    return doc([circle(32, 32, 30 - 6 * k, "#ffffff", None, 0, 0.14 + 0.06 * k) for k in range(5)])


def all_parts(crop, head):
    """crop(svg, box) cuts a portrait's head out and head(id) is a magician's figure head: skeleton_parts.py
    hands both over, so that the heads match the adventure's figures."""
    out = {"guide_hand": guide_hand(), "guide_ripple": guide_ripple(), "card_back": card_back(),
           "ui_sparkle": sparkle(GOLD, "#fff1b8"), "ui_glint": sparkle("#ffffff", "#fff6d8"), "ui_shadow": shadow(),
           "relic_rays": relic_rays(GOLD, 0.55), "relic_rays_soft": relic_rays(GOLD, 0.35),
           "relic_ring": relic_ring(GOLD, "#fff1b8"), "relic_ring_white": relic_ring("#ffffff", GOLD),
           "relic_halo": relic_halo(), "relic_lock": relic_lock(), "relic_shackle": relic_shackle(),
           "tower_fog": tower_fog(), "tower_fog_face": tower_fog_face(), "tower_rays": tower_rays(),
           "tower_raincloud": tower_raincloud(), "tower_drop": tower_drop(), "weapon_glow": weapon_glow()}
    for row in avatars():
        if not row.get("WizardId"):
            out.update(hero_parts(row, crop))
        wid = row.get("WizardId")
        out[f"hero_sad_{row['ID']}"] = sad(head(wid) if wid else out[f"hero_head_{row['ID']}"])
    for k in range(1, 6):
        out[f"weapon_staff_{k}"], out[f"weapon_gem_{k}"] = weapon_staff(k), weapon_gem(k)
    return out

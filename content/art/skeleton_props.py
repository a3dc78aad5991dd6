"""Skeleton parts of the props and the small creatures: the divination tent's fortune-teller at her crystal
ball, the lottery's gem box, the cut gems and the gem spider of the adventure, captain 10015's wind and the
wish house's opened gift. Each picture is drawn about its bone's pivot at the centre of its canvas, so that
content/skeletons/art.py hangs it on the bone a clip moves.

Names: "teller_figure", "teller_hand_l", "teller_hand_r", "teller_table", "crystal_ball", "crystal_stand",
"crystal_glint", "twinkle", "gembox_chest", "gembox_lid", "gembox_rays", "gemstone_<colour>", "gem_spider",
"gem_spider_legs", "wind_swirl", "wind_trail", "wishgift_box", "wishgift_lid", "wishgift_glow",
"wishgift_gold", "wishgift_stone", "wishgift_water"."""
import math

from icons import drop_path, gem_shape, sparkle
from svg_kit import INK, circle, darker, doc, ellipse, group, lighter, line, path, poly, rect, shade, shine

GOLD, GOLD_DARK = "#ffc93c", "#e0962a"
PURPLE, PURPLE_DARK, NIGHT = "#6b4fbb", "#4f3a91", "#3a2e6b"
SKIN, WOOD, WOOD_DARK = "#f6c9a0", "#c98a4b", "#96602f"
GIFT, GIFT_DARK = "#e84a3c", "#b8322a"
WHITE = "#ffffff"
# The gems of the bag and gear views, by the colour their clip names (gem_<colour>).
GEM_COLOURS = {"red": "#ff5a6e", "blue": "#4fa3f7", "green": "#62d26f", "white": "#eef0ff", "gold": "#f4c542",
               "black": "#5a4d70"}


def stroked(d, colour, width):
    """A line in colour with the ink outline around it (an ink stroke under a thinner coloured one)."""
    return [path(d, "none", INK, width + 3.2), path(d, "none", colour, width)]


# ---- the fortune-teller ------------------------------------------------------------------------------------

def teller_figure():
    """The fortune-teller from the waist up: a turban with a jewel, long dark hair, gold hoops, a starry
    shawl over her purple robe; her eyes half shut as she reads the ball."""
    scarf, shawl, hair = "#2fa58f", "#e86aa6", "#4a2e3a"
    e = [
        path("M30 48 C24 76 28 90 34 96 H62 C68 90 72 76 66 48 Z", hair),
        path("M6 110 C6 84 22 72 48 72 C74 72 90 84 90 110 Z", PURPLE),
        path("M14 84 Q48 112 82 84 L86 96 Q48 122 10 96 Z", shawl),
        path("M18 88 Q48 112 78 88", "none", GOLD, 2.4),
    ]
    e += [poly(_star(x, y, 3.2), GOLD, INK, 1.2) for x, y in ((26, 96), (48, 106), (70, 96))]
    e += [path("M40 66 H56 V76 Q48 80 40 76 Z", SKIN, INK, 2.4), circle(48, 52, 19, SKIN)]
    # eyes half shut under soft brows, a knowing smile
    e += [path("M37 52 Q41 48 45 52", "none", INK, 2.4), path("M51 52 Q55 48 59 52", "none", INK, 2.4),
          path("M37 52 Q41 55 45 52 M51 52 Q55 55 59 52", "none", INK, 1.6),
          path("M43 61 Q48 65 53 61", "none", INK, 2.2),
          circle(36, 58, 3, "#f58c8c", None, 0, 0.5), circle(60, 58, 3, "#f58c8c", None, 0, 0.5)]
    e += [circle(29, 60, 4, "none", GOLD_DARK, 2.4), circle(67, 60, 4, "none", GOLD_DARK, 2.4)]
    # the turban: a dome, its folds, a gold band with a jewel and a knot on top
    e += [path("M27 47 C20 14 76 14 69 47 Q48 38 27 47 Z", scarf),
          path("M32 40 Q44 22 62 24 M36 44 Q52 28 66 34", "none", darker(scarf, 0.78), 2.2),
          path("M28 45 Q48 37 68 45", "none", GOLD, 4), path("M28 45 Q48 37 68 45", "none", INK, 1, 0.6),
          ellipse(48, 39, 4.2, 5, "#e84a3c", INK, 2), circle(48, 15, 5, lighter(scarf, 0.2), INK, 2.4),
          shine(36, 28, 5, 2.6, -30, 0.45)]
    return doc(e, 96, 112)


def _star(cx, cy, r):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def teller_hand(left):
    """A hand held out to the ball from a purple sleeve; the right one is the left mirrored."""
    e = [ellipse(12, 22, 11, 12, PURPLE), path("M6 14 Q12 20 6 30", "none", GOLD, 2.2),
         path("M20 14 C28 10 38 12 40 18 C41 22 38 24 34 23 C37 26 36 30 31 30 C28 32 22 31 19 28 Z", SKIN),
         path("M33 23 Q29 22 26 20 M31 30 Q28 28 25 26", "none", INK, 1.6),
         ellipse(22, 12, 3.6, 5, SKIN, INK, 2, rot=-40)]
    if not left:
        e = [group(e, "translate(44 0) scale(-1 1)")]
    return doc(e, 44, 40)


def teller_table():
    """The round table's cloth under the ball: deep blue, gold-fringed, with a few stars."""
    e = [path("M4 8 Q70 0 136 8 L132 38 Q70 46 8 38 Z", NIGHT),
         path("M6 12 Q70 4 134 12", "none", lighter(NIGHT, 0.25), 3),
         path("M8 36 Q70 44 132 36", "none", GOLD, 3.2)]
    e += [line([(x, 38 + 3 * math.sin(x / 20) + 1), (x, 43)], GOLD_DARK, 2) for x in range(14, 130, 12)]
    e += [poly(_star(x, y, r), GOLD, INK, 1.2) for x, y, r in ((30, 22, 4), (104, 24, 4.5), (70, 30, 3))]
    return doc(e, 140, 46)


def crystal_ball():
    """The glass ball with its lilac mist swirling inside."""
    return doc([circle(32, 32, 29, "#b89cf0"),
                circle(32, 34, 21, "#d9c8fb", None, 0, 0.85),
                path("M18 36 C22 26 34 24 40 30 C44 34 40 40 34 38 C30 36 32 32 36 32", "none", "#f3ecff", 3.2),
                path("M24 46 Q34 50 44 42", "none", "#a58ae6", 2.6),
                shade("M52 22 A24 24 0 0 1 22 58 A29 29 0 0 0 52 22 Z", INK, 0.16),
                shine(22, 18, 7, 4)])


def crystal_stand():
    """The ball's gilded stand: a low cup on a wooden foot."""
    return doc([path("M14 4 Q40 14 66 4 L60 18 H20 Z", GOLD), path("M18 8 Q40 16 62 8", "none", GOLD_DARK, 2),
                rect(10, 18, 60, 10, WOOD, 4), path("M14 22 H66", "none", WOOD_DARK, 2)], 80, 30)


def crystal_glint():
    return doc([circle(16, 16, 9, WHITE, None, 0, 0.7), sparkle(16, 16, 13, WHITE)], 32, 32)


def twinkle():
    """The four-pointed twinkle that pops around the props."""
    return doc([sparkle(16, 16, 14, "#ffe89a"), circle(16, 16, 3, WHITE, None, 0)], 32, 32)


# ---- the gem box -----------------------------------------------------------------------------------------

def gembox_chest():
    """The lottery's chest: purple wood with gold bands, corners and a lock plate."""
    body = PURPLE_DARK
    e = [rect(3, 4, 82, 50, "#8d5cd6", 8),
         shade("M5 40 H83 V46 Q83 52 77 52 H11 Q5 52 5 46 Z", INK, 0.18),
         rect(17, 4, 10, 50, GOLD, 2, INK, 2.4), rect(61, 4, 10, 50, GOLD, 2, INK, 2.4),
         path("M27 12 H61 M27 46 H61", "none", darker("#8d5cd6", 0.8), 2),
         rect(35, 10, 18, 22, GOLD, 4, INK, 2.6), path("M44 17 V25", "none", INK, 3.2), circle(44, 17, 2.6, INK, None, 0),
         shine(10, 12, 3, 5, 10, 0.4), rect(3, 4, 82, 50, "none", 8)]
    return doc([ellipse(44, 55, 40, 3, body, None, 0, 0.25)] + e, 88, 58)


def gembox_lid():
    """The chest's domed lid, hinged at its left end."""
    return doc([path("M3 24 V14 Q3 4 16 3 H78 Q91 4 91 14 V24 Z", PURPLE),
                rect(42, 2, 10, 22, GOLD, 2, INK, 2.4),
                path("M6 21 H88", "none", GOLD, 3), path("M3 24 V14 Q3 4 16 3 H78 Q91 4 91 14 V24 Z", "none"),
                shine(18, 9, 8, 2.4, 0, 0.45)], 94, 26)


def gembox_rays():
    """The glow that rises from the open chest: soft gold wedges about a warm centre."""
    e = [circle(32, 32, 20, "#fff1b8", None, 0, 0.45)]
    for k in range(8):
        a = math.radians(k * 45)
        b1, b2 = a - 0.16, a + 0.16
        e.append(poly([(32, 32), (32 + 31 * math.cos(b1), 32 + 31 * math.sin(b1)),
                       (32 + 31 * math.cos(b2), 32 + 31 * math.sin(b2))], GOLD, None, 0, 0.45))
    e.append(circle(32, 32, 9, "#fff8dc", None, 0, 0.8))
    return doc(e)


def gemstone(colour):
    """A cut gem of the bag and gear views, facets lit from the upper left."""
    fill = GEM_COLOURS[colour]
    return doc(gem_shape(32, 32, 27, fill, darker(fill, 0.72), lighter(fill, 0.55)) + [shine(20, 16, 4, 2, -20, 0.7)])


# ---- the gem spider --------------------------------------------------------------------------------------

def gem_spider():
    """The spider's jewel body: a violet cut gem with two round eyes and little fangs."""
    fill = "#c58ae8"
    e = gem_shape(32, 34, 26, fill, darker(fill, 0.72), lighter(fill, 0.55))
    e += [circle(25, 24, 5.5, WHITE, INK, 2.2), circle(39, 24, 5.5, WHITE, INK, 2.2),
          circle(26, 25, 2.5, INK, None, 0), circle(40, 25, 2.5, INK, None, 0),
          poly([(28, 36), (30, 41), (32, 36)], WHITE, INK, 1.6), poly([(32, 36), (34, 41), (36, 36)], WHITE, INK, 1.6)]
    return doc(e)


def gem_spider_legs():
    """Six jointed legs, three a side, that the body sits on."""
    legs = []
    for side in (-1, 1):
        for (x0, y0), (kx, ky), (fx, fy) in (((16, 26), (31, 12), (40, 44)), ((18, 33), (37, 22), (46, 54)),
                                             ((16, 40), (33, 34), (41, 61))):
            legs.append(f"M{48 + side * x0} {y0} L{48 + side * kx} {ky} L{48 + side * fx} {fy}")
    # All the outlines first, so that no leg's outline cuts across another leg.
    e = [path(d, "none", INK, 6.6) for d in legs] + [path(d, "none", PURPLE_DARK, 3.6) for d in legs]
    return doc(e, 96, 64)


# ---- captain 10015's wind --------------------------------------------------------------------------------

def wind_swirl():
    """A whirl of pale wind: three gusts curling out of one eye."""
    e = []
    for k in range(3):
        pts = []
        for i in range(23):
            t = i / 22
            a = math.radians(k * 120 + t * 260)
            r = 6 + 22 * t
            pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
        e += [line(pts, INK, 8.4), line(pts, "#c8f0f4", 5)]
    e += [circle(32, 32, 6.5, "#e8fbfd", INK, 2.4), circle(32, 32, 2.6, "#47b8c4", None, 0)]
    return doc(e)


def wind_trail():
    """The streaks the whirl leaves behind it, thinning to the left."""
    e = []
    for y, length, w in ((10, 70, 4), (20, 88, 5), (30, 62, 4)):
        x1 = 92 - length
        d = f"M{x1} {y} Q{x1 + length * 0.4} {y - 4} {x1 + length * 0.7} {y} T92 {y}"
        e += [path(d, "none", INK, w + 3, 0.6), path(d, "none", "#c8f0f4", w)]
    return doc(e, 96, 40)


# ---- the wish house's opened gift ------------------------------------------------------------------------

def wishgift_box():
    """The open gift's box: red with a gold ribbon, the dark inside showing over its rim."""
    return doc([ellipse(31, 36, 28, 2.4, INK, None, 0, 0.2),
                rect(4, 4, 54, 30, GIFT, 4), shade("M6 26 H56 V30 Q56 32 54 32 H8 Q6 32 6 30 Z", INK, 0.2),
                rect(26, 4, 10, 30, GOLD, 0, INK, 2.4),
                path("M5 7 H57", "none", darker(GIFT, 0.55), 4), rect(4, 4, 54, 30, "none", 4),
                shine(11, 14, 2.4, 5, 0, 0.45)], 62, 38)


def wishgift_lid():
    """The lid with its ribbon band and bow, which the clip throws up and tilts."""
    return doc([path("M34 12 C22 -2 12 6 22 12 Z", GOLD, INK, 2.4), path("M34 12 C46 -2 56 6 46 12 Z", GOLD, INK, 2.4),
                rect(2, 11, 64, 14, lighter(GIFT, 0.2), 4), rect(29, 11, 10, 14, GOLD, 0, INK, 2.4),
                circle(34, 11, 4, GOLD_DARK, INK, 2), shine(10, 15, 4, 1.6, 0, 0.5)], 68, 28)


def wishgift_glow():
    """The light that swells out of the open box."""
    e = [circle(32, 32, 30, "#fff1b8", None, 0, 0.35), circle(32, 32, 22, "#ffe27a", None, 0, 0.35)]
    for k in range(12):
        a = math.radians(k * 30 + 15)
        r0, r1 = 14, 30 if k % 2 else 25
        e.append(line([(32 + r0 * math.cos(a), 32 + r0 * math.sin(a)), (32 + r1 * math.cos(a), 32 + r1 * math.sin(a))],
                      "#fff8dc", 3 if k % 2 else 2, 0.9))
    return doc(e)


def coin_at(cx, cy, r=11):
    return [circle(cx, cy, r, GOLD), circle(cx, cy, r * 0.7, "none", GOLD_DARK, 2),
            path(f"M{cx} {cy - r * 0.4} V{cy + r * 0.4}", "none", GOLD_DARK, 2.6), shine(cx - r * 0.4, cy - r * 0.45, r * 0.3, r * 0.18)]


def wishgift_gold():
    """The gold prize: a heap of coins with one standing up front."""
    e = [ellipse(32, 52, 24, 8, GOLD_DARK)]
    for cx, cy in ((18, 46), (46, 46), (32, 40), (24, 32), (40, 32)):
        e += coin_at(cx, cy, 10)
    e += coin_at(32, 44, 13)
    return doc(e)


def wishgift_stone():
    """The jewel prize: a big blue gem between two small ones."""
    return doc(gem_shape(16, 44, 11, "#f58cb4", "#c95a88", "#fcd3e3") + gem_shape(48, 44, 11, "#62d26f", "#3f9a4c", "#c9f3cd")
               + gem_shape(32, 32, 22, "#4fc3f7", "#2a8fd0", "#b8ecff") + [shine(24, 20, 3.6, 2, -20, 0.7)])


def wishgift_water():
    """The water prize: a big drop with two small ones splashing."""
    blue = "#5ab4f0"
    return doc([path(drop_path(30, 36, 0.95), blue), shine(22, 40, 3.6, 6.5, 20, 0.7),
                path(drop_path(52, 22, 0.32), lighter(blue, 0.2), INK, 2.2),
                path(drop_path(10, 24, 0.26), lighter(blue, 0.2), INK, 2.2)])


def all_parts():
    out = {"teller_figure": teller_figure(), "teller_hand_l": teller_hand(True), "teller_hand_r": teller_hand(False),
           "teller_table": teller_table(), "crystal_ball": crystal_ball(), "crystal_stand": crystal_stand(),
           "crystal_glint": crystal_glint(), "twinkle": twinkle(),
           "gembox_chest": gembox_chest(), "gembox_lid": gembox_lid(), "gembox_rays": gembox_rays(),
           "gem_spider": gem_spider(), "gem_spider_legs": gem_spider_legs(),
           "wind_swirl": wind_swirl(), "wind_trail": wind_trail(),
           "wishgift_box": wishgift_box(), "wishgift_lid": wishgift_lid(), "wishgift_glow": wishgift_glow(),
           "wishgift_gold": wishgift_gold(), "wishgift_stone": wishgift_stone(), "wishgift_water": wishgift_water()}
    for c in GEM_COLOURS:
        out[f"gemstone_{c}"] = gemstone(c)
    return dict(sorted(out.items()))

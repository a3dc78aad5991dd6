"""The interface's icon set, one drawing per name, on a 64 x 64 canvas in the campus look: soft round
shapes, a warm palette, the dark ink outline and a white gloss on the upper left, so each reads at 24 px.
Names say what the picture shows ("coin", "lock", "chair"); the prefabs and the code name them."""
import math

from svg_kit import (INK, W, circle, darker, doc, ellipse, ground, group, lighter, line, path, poly, rect,
                     shade, shine, star_points)

ICONS = {}

GOLD, GOLD_DARK = "#ffc93c", "#e0962a"
RED, RED_DARK = "#e84a3c", "#b8322a"
BLUE, BLUE_DARK = "#5ab4f0", "#2f7fc8"
GREEN, GREEN_DARK = "#6cc04a", "#4e9a35"
PURPLE, PURPLE_DARK = "#8a6ad8", "#5d43a8"
CREAM, SAND = "#fdf5e2", "#f3e6c6"
WOOD, WOOD_DARK = "#c98a4b", "#96602f"
GREY, GREY_DARK = "#b9b4c4", "#8e889c"
PINK = "#f58cb4"
SKIN = "#f6c9a0"
WHITE = "#ffffff"


def icon(name):
    def register(draw):
        ICONS[name] = draw
        return draw
    return register


@icon("coin")
def coin():
    return doc([circle(32, 33, 26, GOLD), circle(32, 33, 19, "none", GOLD_DARK, 2.4),
                path("M27 23 h10 M32 23 v20 M26 43 h12", "none", GOLD_DARK, 3.6),
                shine(23, 21, 8, 4.5)])


# ---- currencies and rewards ----------------------------------------------------------------------------

def gem_shape(cx, cy, r, fill, dark, light):
    top, mid, bot = cy - r * 0.72, cy - r * 0.18, cy + r * 0.9
    outline = [(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, mid), (cx, bot), (cx - r, mid)]
    return [poly(outline, fill),
            poly([(cx - r * 0.55, top), (cx - r * 0.22, mid), (cx - r, mid)], light, None),
            poly([(cx + r * 0.55, top), (cx + r * 0.22, mid), (cx + r, mid)], dark, None),
            poly([(cx + r * 0.22, mid), (cx + r, mid), (cx, bot)], dark, None, 0, 0.8),
            line([(cx - r, mid), (cx + r, mid)], INK, 2.2), line([(cx - r * 0.22, mid), (cx, bot), (cx + r * 0.22, mid)], INK, 1.8),
            line([(cx - r * 0.55, top), (cx - r * 0.22, mid)], INK, 1.8), line([(cx + r * 0.55, top), (cx + r * 0.22, mid)], INK, 1.8),
            poly(outline, "none")]


@icon("gem")
def gem():
    return doc(gem_shape(32, 32, 26, "#4fc3f7", "#2a8fd0", "#b8ecff"))


@icon("crystal")
def crystal():
    pts = [(32, 5), (52, 32), (32, 59), (12, 32)]
    return doc([poly(pts, "#7ad0f5"), poly([(32, 5), (32, 59), (12, 32)], "#b8ecff", None),
                poly([(32, 14), (44, 32), (32, 50), (20, 32)], "#3f9fe0", INK, 2),
                poly([(32, 20), (39, 32), (32, 44), (25, 32)], "#d9f6ff", None), poly(pts, "none")])


def drop_path(cx, cy, s):
    return (f"M{cx} {cy - 27 * s} C{cx + 6 * s} {cy - 14 * s} {cx + 19 * s} {cy - 3 * s} {cx + 19 * s} {cy + 9 * s} "
            f"A{19 * s} {19 * s} 0 0 1 {cx - 19 * s} {cy + 9 * s} C{cx - 19 * s} {cy - 3 * s} {cx - 6 * s} {cy - 14 * s} {cx} {cy - 27 * s} Z")


@icon("drop")
def drop():
    return doc([path(drop_path(32, 34, 1), "#5ab4f0"), shade("M46 40 A15 15 0 0 1 26 54 A17 17 0 0 0 46 40 Z", INK, 0.2),
                shine(24, 40, 4, 7, 20, 0.7)])


@icon("money_bag")
def money_bag():
    return doc([ground(32, 58, 20),
                path("M22 20 C10 30 8 56 32 56 C56 56 54 30 42 20 Z", "#d9a441"),
                path("M22 20 L18 9 C26 13 38 13 46 9 L42 20 Z", "#e9bd5e"),
                path("M20 20 H44", "none", "#8a5a2a", 4),
                circle(32, 38, 9, GOLD, INK, 2.4), path("M32 33 V43", "none", GOLD_DARK, 2.6),
                shine(22, 32, 4, 8, 15)])


def apple_shape(cx=32, cy=36, s=1.0, fill="#e84a3c"):
    return [path(f"M{cx} {cy - 14 * s} C{cx - 8 * s} {cy - 22 * s} {cx - 24 * s} {cy - 16 * s} {cx - 22 * s} {cy + 2 * s} "
                 f"C{cx - 20 * s} {cy + 18 * s} {cx - 8 * s} {cy + 24 * s} {cx} {cy + 19 * s} "
                 f"C{cx + 8 * s} {cy + 24 * s} {cx + 20 * s} {cy + 18 * s} {cx + 22 * s} {cy + 2 * s} "
                 f"C{cx + 24 * s} {cy - 16 * s} {cx + 8 * s} {cy - 22 * s} {cx} {cy - 14 * s} Z", fill),
            path(f"M{cx} {cy - 14 * s} C{cx} {cy - 20 * s} {cx + 2 * s} {cy - 25 * s} {cx + 4 * s} {cy - 28 * s}", "none", WOOD_DARK, 3.2 * s),
            path(f"M{cx + 3 * s} {cy - 22 * s} C{cx + 10 * s} {cy - 30 * s} {cx + 18 * s} {cy - 26 * s} {cx + 19 * s} {cy - 24 * s} "
                 f"C{cx + 14 * s} {cy - 18 * s} {cx + 7 * s} {cy - 19 * s} {cx + 3 * s} {cy - 22 * s} Z", GREEN, INK, 2.4 * s),
            shine(cx - 11 * s, cy - 4 * s, 4 * s, 7 * s, 20, 0.6)]


@icon("apple")
def apple():
    return doc(apple_shape())


@icon("ticket")
def ticket():
    body = "M8 20 H56 V28 A4 4 0 0 0 56 36 V44 H8 V36 A4 4 0 0 0 8 28 Z"
    return doc([group([path(body, "#f6b93b"), line([(40, 22), (40, 42)], INK, 2),
                       poly(star_points(24, 32, 8), "#fff3c4", INK, 2)], "rotate(-15 32 32)")])


@icon("puzzle")
def puzzle():
    d = ("M12 20 H26 A6 6 0 1 1 38 20 H50 V32 A6 6 0 1 0 50 44 V54 H12 V44 A6 6 0 1 1 12 32 Z")
    return doc([path(d, "#9b7be0"), shade("M50 44 V54 H12 V48 H50 Z", INK, 0.15), shine(20, 26, 5, 3, 0)])


def box_gift(cx, cy, w, h, fill, ribbon):
    x, y = cx - w / 2, cy - h / 2
    return [rect(x, y + h * 0.28, w, h * 0.72, fill, 3), rect(x - 3, y, w + 6, h * 0.3, lighter(fill, 0.25), 3),
            rect(cx - 4, y, 8, h, ribbon, 0, INK, 2.4),
            path(f"M{cx} {y} C{cx - 14} {y - 14} {cx - 18} {y - 2} {cx} {y}", ribbon, INK, 2.4),
            path(f"M{cx} {y} C{cx + 14} {y - 14} {cx + 18} {y - 2} {cx} {y}", ribbon, INK, 2.4)]


@icon("gift")
def gift():
    return doc([ground(32, 58, 22)] + box_gift(32, 38, 40, 34, "#e84a3c", GOLD) + [shine(18, 27, 4, 2, 0)])


# ---- stars, marks and arrows ---------------------------------------------------------------------------

@icon("star")
def star():
    return doc([poly(star_points(32, 34, 27, 0.5), GOLD), poly(star_points(32, 34, 15, 0.5), "#ffe27a", None),
                shine(24, 22, 5, 3, -35, 0.7)])


@icon("star_glow")
def star_glow():
    rays = [line([(32 + 29 * math.cos(math.radians(a)), 34 + 29 * math.sin(math.radians(a))),
                  (32 + 31.5 * math.cos(math.radians(a)), 34 + 31.5 * math.sin(math.radians(a)))], GOLD_DARK, 3)
            for a in range(-54, 306, 72)]
    return doc([circle(32, 34, 27, "#fff1b0", None, 0, 0.8)] + rays +
               [poly(star_points(32, 34, 24, 0.5), GOLD), poly(star_points(32, 34, 12, 0.5), "#ffe27a", None)])


def sparkle(cx, cy, r, fill=GOLD):
    d = (f"M{cx} {cy - r} Q{cx + r * 0.18} {cy - r * 0.18} {cx + r} {cy} Q{cx + r * 0.18} {cy + r * 0.18} {cx} {cy + r} "
         f"Q{cx - r * 0.18} {cy + r * 0.18} {cx - r} {cy} Q{cx - r * 0.18} {cy - r * 0.18} {cx} {cy - r} Z")
    return path(d, fill, INK, 2.4)


@icon("sparkles")
def sparkles():
    return doc([sparkle(26, 36, 20), sparkle(47, 16, 10, "#fff1a8"), sparkle(49, 46, 8, "#ffe27a")])


def round_badge(fill, mark, mark_colour=WHITE, sw=6):
    return [circle(32, 32, 26, fill), path(mark, "none", mark_colour, sw), shine(22, 20, 7, 4)]


@icon("done")
def done():
    return doc(round_badge(GREEN, "M20 33 L29 42 L45 23"))


@icon("question")
def question():
    return doc(round_badge(PURPLE, "M24 25 C24 16 40 16 40 25 C40 31 32 31 32 38") + [circle(32, 47, 3.4, WHITE, None)])


@icon("exclamation")
def exclamation():
    return doc(round_badge(RED, "M32 18 V36") + [circle(32, 46, 3.6, WHITE, None)])


@icon("warning")
def warning():
    return doc([path("M32 7 L58 53 Q59 56 56 56 H8 Q5 56 6 53 Z", GOLD), path("M32 24 V38", "none", INK, 5.5),
                circle(32, 46, 3.4, INK, None)])


@icon("plus")
def plus():
    return doc(round_badge(GREEN, "M32 20 V44 M20 32 H44"))


@icon("close")
def close():
    # Drawn in white: it sits on the round red close buttons.
    return doc([path("M18 18 L46 46 M46 18 L18 46", "none", INK, 13), path("M18 18 L46 46 M46 18 L18 46", "none", WHITE, 7)])


def arrow(rot, fill=PURPLE):
    d = "M14 26 H34 V14 L54 32 L34 50 V38 H14 Z"
    return doc([group([path(d, fill), path("M17 29 H36 V21", "none", WHITE, 2.4, 0.5)], f"rotate({rot} 32 32)")])


@icon("arrow_right")
def arrow_right():
    return arrow(0)


@icon("arrow_left")
def arrow_left():
    return arrow(180)


@icon("arrow_up")
def arrow_up():
    return arrow(-90, GREEN)


@icon("arrow_down")
def arrow_down():
    return arrow(90, RED)


@icon("triangle_up")
def triangle_up():
    return doc([path("M32 12 L54 48 Q55 51 52 51 H12 Q9 51 10 48 Z", GREEN), shine(26, 32, 4, 7, 30, 0.45)])


@icon("triangle_down")
def triangle_down():
    return doc([path("M32 52 L54 16 Q55 13 52 13 H12 Q9 13 10 16 Z", RED), shine(24, 24, 5, 3, 0, 0.45)])


def hand(d_extra=""):
    return path("M26 58 C18 58 14 52 14 44 V34 C14 31 20 31 20 34 V38 V22 C20 18 26 18 26 22 V34 V30 C26 27 32 27 32 30 "
                "V36 V32 C32 29 38 29 38 32 V37 V35 C38 32 44 32 44 35 V46 C44 53 40 58 33 58 Z" + d_extra, SKIN)


@icon("pointer")
def pointer():
    return doc([group([path("M24 58 C16 58 12 52 12 44 V34 C12 31 18 31 18 34 V38 V10 C18 5 26 5 26 10 V32 V30 C26 27 32 27 32 30 "
                            "V36 V32 C32 29 38 29 38 32 V37 V35 C38 32 44 32 44 35 V46 C44 53 40 58 33 58 Z", SKIN),
                       path("M26 32 V40 M32 36 V41 M38 37 V42", "none", INK, 1.6, 0.5)], "translate(4 0)")])


def thumb(rot, fill):
    return doc([group([rect(8, 30, 12, 26, fill, 3),
                       path("M20 32 L30 12 C32 8 38 9 37 15 L35 26 H50 C55 26 56 31 54 34 L49 52 C48 55 46 56 43 56 H20 Z", SKIN),
                       path("M36 34 H52 M36 42 H50", "none", INK, 1.6, 0.45)], f"rotate({rot} 32 32)")])


@icon("thumbs_up")
def thumbs_up():
    return thumb(0, BLUE)


@icon("thumbs_down")
def thumbs_down():
    return thumb(180, RED)


@icon("pin")
def pin():
    return doc([line([(32, 40), (22, 60)], "#8e889c", 4), circle(38, 22, 16, RED), circle(38, 22, 7, RED_DARK, None),
                shine(32, 15, 5, 3)])


@icon("pencil")
def pencil():
    return doc([group([rect(12, 24, 34, 16, GOLD, 2), rect(46, 24, 8, 16, PINK, 2), path("M12 24 L2 32 L12 40 Z", SKIN),
                       path("M5 30 L2 32 L5 34 Z", INK, INK, 1.5), line([(12, 32), (46, 32)], GOLD_DARK, 2)],
                      "rotate(-40 32 32) translate(4 0)")])


# ---- locks, time and tools -----------------------------------------------------------------------------

def padlock(open_=False):
    shackle = "M21 30 V20 A11 11 0 0 1 43 20 V30" if not open_ else "M21 30 V20 A11 11 0 0 1 43 20 V15"
    shackle = shackle if not open_ else "M21 30 V18 A11 11 0 0 1 43 16"
    return doc([path(shackle, "none", INK, 9), path(shackle, "none", "#c9c4d4", 4.5),
                rect(12, 28, 40, 30, GOLD, 7), shade("M12 48 H52 V51 Q52 58 45 58 H19 Q12 58 12 51 Z", INK, 0.15),
                circle(32, 40, 4.5, INK, None), rect(30, 41, 4, 9, INK, 1.5, None), shine(20, 34, 4, 2.5, 0)])


@icon("lock")
def lock():
    return padlock()


@icon("unlock")
def unlock():
    return padlock(True)


@icon("hourglass")
def hourglass():
    return doc([rect(14, 6, 36, 7, WOOD, 3), rect(14, 51, 36, 7, WOOD, 3),
                path("M19 13 H45 C45 24 36 28 34 32 C36 36 45 40 45 51 H19 C19 40 28 36 30 32 C28 28 19 24 19 13 Z", "#dff3ff"),
                path("M24 20 H40 C38 25 34 27 32 30 C30 27 26 25 24 20 Z", GOLD, None),
                path("M22 49 C24 42 30 40 32 38 C34 40 40 42 42 49 Z", GOLD, None), line([(32, 31), (32, 40)], GOLD_DARK, 1.6),
                path("M19 13 H45 C45 24 36 28 34 32 C36 36 45 40 45 51 H19 C19 40 28 36 30 32 C28 28 19 24 19 13 Z", "none")])


@icon("stopwatch")
def stopwatch():
    return doc([rect(27, 4, 10, 7, GREY, 2), line([(46, 14), (50, 10)], INK, 5), circle(32, 36, 23, CREAM),
                circle(32, 36, 17, "none", SAND, 3), path("M32 36 L32 23 M32 36 L41 41", "none", RED, 3.6), circle(32, 36, 3, INK, None),
                shine(22, 24, 5, 3)])


@icon("gear")
def gear():
    teeth = []
    for k in range(8):
        a = k * 45
        teeth.append(rect(27, 3, 10, 14, "#9aa3b8", 3, INK, W, 1, a) if False else
                     group([rect(27, 4, 10, 14, "#9aa3b8", 3)], f"rotate({a} 32 32)"))
    return doc(teeth + [circle(32, 32, 20, "#9aa3b8"), circle(32, 32, 8, CREAM), shine(24, 22, 5, 3)])


@icon("hammer")
def hammer():
    return doc([group([rect(29, 20, 7, 38, WOOD, 3), rect(14, 8, 36, 15, "#8e889c", 4),
                       rect(14, 8, 10, 15, "#b9b4c4", 3, None), rect(14, 8, 36, 15, "none", 4)], "rotate(35 32 32)")])


@icon("dice")
def dice():
    pips = [(22, 22), (42, 22), (32, 32), (22, 42), (42, 42)]
    return doc([rect(8, 8, 48, 48, WHITE, 11), shade("M8 44 H56 V45 Q56 56 45 56 H19 Q8 56 8 45 Z", INK, 0.12)] +
               [circle(x, y, 4.6, RED if (x, y) == (32, 32) else INK, None) for x, y in pips])


@icon("chart")
def chart():
    return doc([rect(6, 8, 52, 48, CREAM, 8), rect(14, 34, 9, 16, BLUE, 2, INK, 2.4), rect(28, 24, 9, 26, GREEN, 2, INK, 2.4),
                rect(42, 16, 9, 34, GOLD, 2, INK, 2.4), line([(12, 50), (52, 50)], INK, 2.4)])


@icon("bell")
def bell():
    return doc([path("M32 8 C20 8 16 18 16 30 C16 40 12 44 8 48 H56 C52 44 48 40 48 30 C48 18 44 8 32 8 Z", GOLD),
                circle(32, 52, 6, GOLD_DARK), circle(32, 7, 3.5, GOLD_DARK, INK, 2), shine(24, 22, 3.5, 7, 15)])


@icon("music_note")
def music_note():
    return doc([path("M24 46 V14 L50 8 V40", "none", INK, 5), path("M24 14 L50 8 V16 L24 22 Z", PURPLE, INK, 2.4),
                ellipse(18, 47, 9, 7, PURPLE, INK, W, 1, -20), ellipse(44, 41, 9, 7, PURPLE, INK, W, 1, -20)])


@icon("globe")
def globe():
    return doc([circle(32, 32, 26, "#5ab4f0"),
                path("M16 20 C22 16 28 22 24 28 C20 34 28 38 26 46 C20 44 12 36 16 20 Z", GREEN, INK, 2.2),
                path("M36 10 C44 12 52 20 54 30 C48 32 44 26 40 28 C36 30 34 22 38 18 Z", GREEN, INK, 2.2),
                path("M38 42 C44 40 50 42 48 48 C44 52 38 50 38 42 Z", GREEN, INK, 2.2), shine(22, 16, 6, 3)])


@icon("bulb")
def bulb():
    return doc([path("M32 6 C18 6 12 16 12 26 C12 36 22 40 22 46 H42 C42 40 52 36 52 26 C52 16 46 6 32 6 Z", "#ffe27a"),
                rect(22, 46, 20, 12, GREY, 4), line([(22, 51), (42, 51)], INK, 2), path("M27 34 L32 26 L37 34", "none", GOLD_DARK, 2.4),
                shine(23, 18, 5, 8, 20, 0.7)])


@icon("map")
def map_():
    return doc([path("M6 14 L22 8 L42 14 L58 8 V50 L42 56 L22 50 L6 56 Z", "#f9e4a8"),
                path("M22 8 V50 M42 14 V56", "none", INK, 2), path("M10 40 C18 34 26 44 34 34 C40 28 48 30 54 22", "none", RED, 2.6),
                path("M44 30 l6 -6 M50 30 l-6 -6", "none", RED_DARK, 3), circle(14, 22, 4, GREEN, INK, 2)])


@icon("video")
def video():
    return doc([rect(6, 24, 52, 32, "#4a4060", 5), path("M6 14 L55 8 L57 18 L8 24 Z", CREAM),
                path("M15 13 L20 22 M27 11.5 L32 20.5 M39 10 L44 19", "none", INK, 3),
                path("M26 32 L42 40 L26 48 Z", WHITE, None)])


@icon("tv")
def tv():
    return doc([path("M22 6 L32 16 L42 6", "none", INK, 3), rect(6, 16, 52, 38, "#8a6ad8", 8), rect(12, 22, 32, 26, "#bfe8ff", 4),
                circle(51, 28, 3.2, GOLD, INK, 1.6), circle(51, 39, 3.2, GOLD, INK, 1.6), shine(20, 28, 5, 2.5, -20, 0.8)])


@icon("megaphone")
def megaphone():
    return doc([path("M10 26 H20 L46 12 V52 L20 38 H10 Z", RED), rect(46, 10, 8, 44, CREAM, 4),
                path("M16 38 L22 54 H30 L26 38", SAND), shine(26, 24, 6, 2.5, -28, 0.5)])


@icon("newspaper")
def newspaper():
    return doc([rect(8, 10, 46, 46, WHITE, 5), rect(14, 16, 16, 14, BLUE, 2, INK, 2),
                path("M34 18 H48 M34 24 H48 M14 36 H48 M14 42 H48 M14 48 H40", "none", GREY_DARK, 2.6)])


@icon("circus_tent")
def circus_tent():
    return doc([ground(32, 58, 26), path("M6 54 L10 30 L32 12 L54 30 L58 54 Z", WHITE),
                path("M18 54 L20 24 L32 12 Z M32 12 L44 24 L46 54 Z", RED, None), path("M6 54 L10 30 L32 12 L54 30 L58 54 Z", "none"),
                path("M26 54 V42 A6 6 0 0 1 38 42 V54 Z", "#4a4060"), line([(32, 12), (32, 4)], INK, 2.4),
                poly([(32, 4), (42, 7), (32, 10)], GOLD, INK, 2)])


@icon("lucky_wheel")
def lucky_wheel():
    cols = [RED, GOLD, BLUE, GREEN, PURPLE, PINK]
    wedges = []
    for k in range(6):
        a0, a1 = math.radians(k * 60 - 90), math.radians(k * 60 - 30)
        wedges.append(path(f"M32 30 L{32 + 24 * math.cos(a0):.2f} {30 + 24 * math.sin(a0):.2f} A24 24 0 0 1 "
                           f"{32 + 24 * math.cos(a1):.2f} {30 + 24 * math.sin(a1):.2f} Z", cols[k], INK, 1.6))
    return doc([path("M22 58 L32 30 L42 58", "none", WOOD_DARK, 5)] + wedges +
               [circle(32, 30, 24, "none"), circle(32, 30, 5, CREAM, INK, 2.4)])


@icon("party")
def party():
    return doc([path("M8 56 L22 20 L44 42 Z", GOLD), path("M12 46 L18 30 M16 52 L28 32", "none", RED, 3),
                circle(40, 12, 3.5, PINK, INK, 1.8), circle(52, 24, 3.5, BLUE, INK, 1.8), circle(50, 44, 3, GREEN, INK, 1.8),
                path("M30 16 C32 10 28 6 32 4", "none", PURPLE, 3), path("M44 30 C50 28 54 34 58 30", "none", RED, 3)])


# ---- battle and gear -----------------------------------------------------------------------------------

def blade(rot, colour="#d5dbe8", hilt=GOLD):
    return group([path("M30 4 L34 4 L35 40 H29 Z", colour), line([(32, 8), (32, 38)], WHITE, 1.6, 0.7),
                  rect(22, 39, 20, 6, hilt, 2.5), rect(29, 45, 6, 12, WOOD, 2), circle(32, 59, 3.4, hilt, INK, 2)],
                 f"rotate({rot} 32 32)")


@icon("swords")
def swords():
    return doc([blade(-40), blade(40)])


@icon("dagger")
def dagger():
    return doc([group([path("M27 8 L32 2 L37 8 L36 38 H28 Z", "#d5dbe8"), line([(32, 6), (32, 36)], WHITE, 1.6, 0.7),
                       rect(20, 38, 24, 6, PURPLE, 2.5), rect(29, 44, 6, 12, WOOD, 2), circle(32, 59, 3.4, PURPLE, INK, 2)],
                      "rotate(35 32 32)")])


@icon("shield")
def shield():
    d = "M32 5 L54 12 V30 C54 44 44 54 32 59 C20 54 10 44 10 30 V12 Z"
    return doc([path(d, BLUE), path("M32 12 L47 17 V30 C47 40 40 47 32 51 Z", BLUE_DARK, None, 0, 0.6),
                path("M32 12 L17 17 V30 C17 40 24 47 32 51 Z", "#8fd0f8", None, 0, 0.6), path(d, "none"),
                poly(star_points(32, 30, 9, 0.5), GOLD, INK, 2)])


def heart_path(cx, cy, s):
    return (f"M{cx} {cy + 20 * s} C{cx - 30 * s} {cy} {cx - 24 * s} {cy - 24 * s} {cx} {cy - 12 * s} "
            f"C{cx + 24 * s} {cy - 24 * s} {cx + 30 * s} {cy} {cx} {cy + 20 * s} Z")


@icon("heart")
def heart():
    return doc([path(heart_path(32, 34, 1.05), "#f05a6e"), shine(20, 24, 5, 3.5, -35, 0.7)])


@icon("fire")
def fire():
    return doc([path("M32 4 C36 16 50 22 50 38 C50 50 42 58 32 58 C22 58 14 50 14 38 C14 28 20 24 22 16 C26 22 26 26 28 28 C30 20 30 12 32 4 Z", "#ff8a3c"),
                path("M32 28 C34 36 42 38 42 46 C42 52 38 56 32 56 C26 56 22 52 22 46 C22 40 28 38 32 28 Z", GOLD, None),
                path("M32 42 C34 46 36 48 36 51 C36 54 34 55 32 55 C30 55 28 54 28 51 C28 48 30 46 32 42 Z", "#fff1a8", None)])


@icon("bolt")
def bolt():
    return doc([path("M38 4 L12 36 H30 L24 60 L52 26 H34 Z", GOLD), path("M36 10 L18 33 H24", "none", WHITE, 2.2, 0.6)])


@icon("skull")
def skull():
    return doc([path("M32 6 C16 6 8 16 8 28 C8 36 12 40 16 42 V52 H48 V42 C52 40 56 36 56 28 C56 16 48 6 32 6 Z", "#f2eee6"),
                circle(22, 30, 6.5, INK, None), circle(42, 30, 6.5, INK, None), path("M32 36 L28 43 H36 Z", INK, None),
                path("M24 46 V52 M32 46 V52 M40 46 V52", "none", INK, 2.2)])


@icon("crown")
def crown():
    return doc([path("M8 22 L20 36 L32 14 L44 36 L56 22 L52 50 H12 Z", GOLD), rect(10, 48, 44, 8, GOLD_DARK, 3),
                circle(8, 20, 4, RED, INK, 2), circle(32, 12, 4.5, BLUE, INK, 2), circle(56, 20, 4, RED, INK, 2),
                circle(32, 40, 4, RED, INK, 2)])


@icon("backpack")
def backpack():
    return doc([path("M24 12 A8 8 0 0 1 40 12", "none", INK, 4), rect(12, 12, 40, 46, "#c98a4b", 12),
                rect(18, 34, 28, 18, "#e0a566", 5), line([(18, 42), (46, 42)], INK, 2), rect(29, 38, 6, 6, GOLD, 1.5, INK, 1.8),
                path("M12 30 C20 26 44 26 52 30", "none", INK, 2.4), shine(20, 20, 4, 2.5, 0)])


@icon("crystal_ball")
def crystal_ball():
    return doc([path("M14 54 L20 44 H44 L50 54 Q51 58 47 58 H17 Q13 58 14 54 Z", WOOD),
                circle(32, 27, 21, "#b9a2f0"), circle(32, 27, 13, "#d8c8ff", None, 0, 0.8),
                sparkle(36, 24, 6, WHITE), shine(23, 17, 6, 3.5)])


@icon("snowflake")
def snowflake():
    arms = [group([line([(32, 32), (32, 6)], "#5ab4f0", 4.5), line([(25, 12), (32, 18), (39, 12)], "#5ab4f0", 3.5)],
                  f"rotate({k * 60} 32 32)") for k in range(6)]
    under = [group([line([(32, 32), (32, 6)], INK, 8), line([(25, 12), (32, 18), (39, 12)], INK, 7)], f"rotate({k * 60} 32 32)")
             for k in range(6)]
    return doc(under + arms + [circle(32, 32, 5, WHITE, INK, 2)])


# ---- medals and trophies -------------------------------------------------------------------------------

def medal(fill, dark, number):
    return doc([path("M18 4 H30 L36 26 H26 Z", BLUE), path("M46 4 H34 L28 26 H38 Z", RED), circle(32, 40, 19, fill),
                circle(32, 40, 13, "none", dark, 2.4),
                f'<text x="32" y="47" font-family="Noto Sans, sans-serif" font-weight="bold" font-size="20" '
                f'text-anchor="middle" fill="{dark}">{number}</text>', shine(24, 32, 5, 3)])


@icon("medal_gold")
def medal_gold():
    return medal(GOLD, GOLD_DARK, 1)


@icon("medal_silver")
def medal_silver():
    return medal("#d5dbe8", "#8e97ab", 2)


@icon("medal_bronze")
def medal_bronze():
    return medal("#e3a06a", "#a8653a", 3)


@icon("trophy")
def trophy():
    return doc([path("M16 14 C6 14 6 30 20 32", "none", INK, 7), path("M48 14 C58 14 58 30 44 32", "none", INK, 7),
                path("M16 14 C6 14 6 30 20 32", "none", GOLD_DARK, 3), path("M48 14 C58 14 58 30 44 32", "none", GOLD_DARK, 3),
                path("M16 8 H48 V20 C48 32 40 38 32 38 C24 38 16 32 16 20 Z", GOLD), rect(28, 38, 8, 8, GOLD_DARK, 1),
                rect(18, 46, 28, 10, WOOD, 3), poly(star_points(32, 22, 7, 0.5), "#fff1a8", INK, 1.8), shine(22, 16, 3, 5, 10)])


# ---- buildings and places ------------------------------------------------------------------------------

def tower(x, y, w, h, wall, roof, roof_h=16):
    return [rect(x, y, w, h, wall, 2), poly([(x - 3, y + 1), (x + w / 2, y - roof_h), (x + w + 3, y + 1)], roof)]


@icon("castle")
def castle():
    return doc([ground(32, 58, 28)] + tower(6, 26, 14, 30, "#e8e2f0", BLUE) + tower(44, 26, 14, 30, "#e8e2f0", BLUE) +
               [rect(16, 30, 32, 26, "#f3eef8", 2)] + tower(24, 18, 16, 38, "#e8e2f0", PURPLE, 14) +
               [path("M27 56 V46 A5 5 0 0 1 37 46 V56 Z", WOOD_DARK), rect(29, 26, 6, 8, "#4a4060", 3, None),
                rect(10, 34, 5, 7, "#4a4060", 2, None), rect(49, 34, 5, 7, "#4a4060", 2, None)])


@icon("wish_house")
def wish_house():
    return doc([ground(32, 59, 26), rect(14, 40, 36, 18, "#f3e1c0", 2),
                path("M4 42 Q32 30 60 42 L52 32 H12 Z", RED), rect(18, 24, 28, 9, "#f3e1c0", 2),
                path("M8 26 Q32 14 56 26 L48 16 H16 Z", RED), poly([(26, 16), (32, 4), (38, 16)], GOLD),
                path("M27 58 V48 A5 5 0 0 1 37 48 V58 Z", "#7a3a2a"), circle(32, 28, 2.6, GOLD, INK, 1.5)])


@icon("school")
def school():
    return doc([ground(32, 59, 28), rect(8, 30, 48, 27, "#f3e1c0", 2), poly([(4, 31), (32, 12), (60, 31)], RED),
                rect(26, 40, 12, 17, WOOD, 2), circle(32, 24, 4.5, WHITE, INK, 2), line([(32, 12), (32, 3)], INK, 2.4),
                poly([(32, 3), (42, 6), (32, 9)], BLUE, INK, 2), rect(13, 38, 8, 8, "#bfe8ff", 1.5, INK, 2),
                rect(43, 38, 8, 8, "#bfe8ff", 1.5, INK, 2)])


@icon("shop")
def shop():
    stripes = [path(f"M{8 + 8 * k} 20 h8 v8 a4 4 0 0 1 -8 0 Z", RED if k % 2 == 0 else WHITE, INK, 2) for k in range(6)]
    return doc([ground(32, 59, 26), rect(10, 26, 44, 31, CREAM, 2), rect(8, 10, 48, 10, GREEN, 2)] + stripes +
               [rect(16, 36, 14, 21, WOOD, 2), rect(34, 36, 14, 12, "#bfe8ff", 2, INK, 2)])


@icon("building_site")
def building_site():
    return doc([ground(32, 59, 28), rect(30, 34, 24, 24, "#f3e1c0", 1), path("M30 42 H54 M30 50 H54 M42 34 V58", "none", WOOD, 2),
                path("M12 58 V8 M12 8 H52 M12 16 L20 8 M12 24 L28 8", "none", GOLD_DARK, 3.2),
                path("M12 58 V8 H52", "none", INK, 1.2), line([(46, 8), (46, 22)], INK, 1.6), rect(42, 22, 8, 6, "#8e889c", 1, INK, 1.8)])


@icon("fountain")
def fountain():
    return doc([ellipse(32, 50, 26, 9, "#b9c8e8"), ellipse(32, 47, 20, 5.5, "#5ab4f0", INK, 2), rect(28, 26, 8, 20, "#d8dcea", 2),
                ellipse(32, 27, 14, 4, "#b9c8e8", INK, 2.4),
                path("M32 22 C30 14 22 14 18 24 M32 22 C34 14 42 14 46 24", "none", "#5ab4f0", 3.4),
                path(drop_path(32, 16, 0.35), "#5ab4f0", INK, 2)])


def conifer(cx, base, h, w, fill):
    return [rect(cx - 3, base - 6, 6, 8, WOOD_DARK, 1.5),
            poly([(cx - w / 2, base - 4), (cx, base - h), (cx + w / 2, base - 4)], fill),
            poly([(cx, base - h), (cx + w / 2, base - 4), (cx + w * 0.12, base - 4)], darker(fill, 0.82), None)]


@icon("pine_tree")
def pine_tree():
    return doc([ground(32, 58, 16)] + conifer(32, 58, 54, 38, "#3fa35a") + [shine(26, 30, 2.5, 6, 20, 0.35)])


@icon("tree")
def tree():
    return doc([ground(32, 59, 18), rect(28, 38, 8, 20, WOOD, 2), circle(20, 30, 13, "#5cb85c"), circle(44, 30, 13, "#5cb85c"),
                circle(32, 20, 16, "#6cc04a"), circle(32, 34, 12, "#5cb85c", None), shine(26, 14, 5, 3)])


@icon("desert")
def desert():
    return doc([circle(46, 16, 8, GOLD), path("M2 48 C16 34 28 36 40 46 C48 40 56 40 62 44 V58 H2 Z", "#f0c27a"),
                path("M22 52 V30 C22 26 28 26 28 30 V52 M28 40 H32 V34 C32 31 36 31 36 34 V42 H28", "#4e9a35", INK, 2.6)])


@icon("moon")
def moon():
    return doc([path("M40 6 C22 8 12 22 14 36 C16 50 30 60 46 56 C30 52 24 40 26 28 C28 18 34 10 40 6 Z", "#ffe27a"),
                circle(44, 22, 2.4, GOLD_DARK, None), sparkle(50, 38, 5, WHITE)])


# ---- rooms, foods and goods ----------------------------------------------------------------------------

@icon("chair")
def chair():
    return doc([ground(32, 59, 18), rect(16, 6, 32, 24, WOOD, 5), rect(21, 11, 22, 6, "#e0a566", 2, None),
                rect(12, 30, 40, 9, "#e0a566", 3), rect(15, 39, 6, 18, WOOD_DARK, 2), rect(43, 39, 6, 18, WOOD_DARK, 2)])


def bed_frame(sleeper=False):
    parts = [ground(32, 58, 28), rect(4, 24, 8, 32, WOOD, 3), rect(52, 34, 8, 22, WOOD, 3),
             rect(10, 36, 44, 14, "#f3eef8", 3), rect(10, 42, 44, 8, WOOD_DARK, 2)]
    parts.append(ellipse(20, 34, 8, 5, WHITE, INK, 2.4))
    if sleeper:
        parts += [circle(20, 30, 7, SKIN, INK, 2.4), path("M14 28 C14 20 26 20 26 28 Z", PURPLE, INK, 2),
                  path("M24 38 Q40 28 54 36 V42 H24 Z", BLUE, INK, 2.4),
                  f'<text x="40" y="22" font-family="Noto Sans, sans-serif" font-weight="bold" font-size="14" fill="{PURPLE}">z</text>',
                  f'<text x="48" y="14" font-family="Noto Sans, sans-serif" font-weight="bold" font-size="11" fill="{PURPLE}">z</text>']
    else:
        parts.append(path("M28 38 Q40 32 54 36 V42 H28 Z", BLUE, INK, 2.4))
    return doc(parts)


@icon("bed")
def bed():
    return bed_frame()


@icon("bed_sleeper")
def bed_sleeper():
    return bed_frame(True)


def bowl(fill_top, extras):
    return [ground(32, 58, 22), path("M6 30 H58 C58 46 46 56 32 56 C18 56 6 46 6 30 Z", "#f07a5a"),
            ellipse(32, 30, 26, 6, fill_top, INK, 2.6)] + extras + [
            path("M12 40 C16 48 24 52 32 52", "none", WHITE, 2.4, 0.5)]


@icon("stew")
def stew():
    return doc(bowl("#d98a3a", [circle(24, 29, 3.5, GREEN, INK, 1.6), circle(36, 28, 3.5, "#f6b93b", INK, 1.6),
                                circle(44, 31, 3, RED, INK, 1.6),
                                path("M22 20 C18 14 26 12 22 6 M34 18 C30 12 38 10 34 4", "none", GREY, 2.6)]))


@icon("bento")
def bento():
    return doc([ground(32, 58, 26), rect(6, 14, 52, 40, RED, 6), rect(11, 19, 20, 30, WHITE, 3, INK, 2),
                rect(35, 19, 18, 13, "#f6b93b", 3, INK, 2), rect(35, 36, 18, 13, GREEN, 3, INK, 2),
                ellipse(21, 34, 5, 3.5, "#f07a5a", INK, 1.8), circle(44, 25, 3, RED, INK, 1.5)])


@icon("book_open")
def book_open():
    return doc([path("M4 16 C14 12 24 12 32 18 C40 12 50 12 60 16 V52 C50 48 40 48 32 54 C24 48 14 48 4 52 Z", "#c0392b"),
                path("M8 14 C16 10 26 10 32 16 V50 C26 44 16 44 8 48 Z", WHITE, INK, 2.4),
                path("M56 14 C48 10 38 10 32 16 V50 C38 44 48 44 56 48 Z", WHITE, INK, 2.4),
                path("M13 22 H27 M13 28 H27 M13 34 H25 M37 22 H51 M37 28 H51 M37 34 H49", "none", GREY_DARK, 2)])


@icon("books")
def books():
    return doc([ground(32, 59, 26), rect(8, 46, 48, 11, BLUE, 3), rect(12, 36, 42, 10, RED, 3), rect(6, 26, 44, 10, GREEN, 3),
                group([rect(16, 8, 10, 20, GOLD, 2), rect(28, 8, 10, 20, PURPLE, 2)], "rotate(-8 28 20)"),
                path("M12 51 H50 M16 41 H48 M10 31 H44", "none", WHITE, 1.6, 0.6)])


@icon("scroll")
def scroll():
    return doc([rect(14, 10, 36, 44, "#f9e4a8", 2), rect(10, 6, 44, 9, "#e9c77a", 4.5), rect(10, 49, 44, 9, "#e9c77a", 4.5),
                path("M20 24 H44 M20 30 H44 M20 36 H38", "none", "#b08a4a", 2.4), circle(44, 44, 4.5, RED, INK, 2)])


@icon("shopping_bags")
def shopping_bags():
    return doc([path("M16 22 C16 10 30 10 30 22", "none", INK, 3), rect(8, 22, 30, 34, "#45b5a8", 3),
                path("M32 28 C32 16 48 16 48 28", "none", INK, 3), rect(26, 28, 30, 28, PINK, 3),
                shine(16, 30, 3, 6, 0, 0.4), shine(34, 36, 3, 6, 0, 0.4)])


# ---- people and creatures ------------------------------------------------------------------------------

from figures import bust, monster  # noqa: E402


@icon("magician")
def magician():
    return doc(bust(PURPLE, "#5d43a8", emblem=GOLD, staff=None))


@icon("student")
def student():
    return doc(bust(BLUE, "#3a2e4a", hat_kind="cap", trim=GOLD, hair="#6b4226"))


@icon("teacher")
def teacher():
    return doc(bust(GREEN_DARK, GREEN, hair="#9a9aa8", glasses=True, beard="#e8e8ee", hat_kind="pointed"))


@icon("person")
def person():
    return doc([circle(32, 22, 12, PURPLE), path("M10 58 C10 40 20 36 32 36 C44 36 54 40 54 58 Z", PURPLE), shine(27, 16, 4, 2.5)])


@icon("people")
def people():
    return doc([circle(42, 20, 10, BLUE), path("M26 54 C26 38 34 34 42 34 C50 34 58 38 58 54 Z", BLUE),
                circle(24, 24, 11, PURPLE), path("M4 58 C4 42 14 38 24 38 C34 38 44 42 44 58 Z", PURPLE)])


@icon("genie")
def genie():
    return doc([path("M20 44 C8 52 20 60 34 58 C48 56 54 48 44 44 Z", "#5ab4f0")] +
               bust("#5ab4f0", "#8a6ad8", skin="#8fd0f8", hair="#3a2e4a", hat_kind="hood", mood="grin", s=0.9)[:1])


@icon("ogre")
def ogre():
    return doc(monster("horned", "#e8705a"))


@icon("space_monster")
def space_monster():
    return doc(monster("alien", "#9b7be0"))


@icon("octopus")
def octopus():
    return doc(monster("squid", "#f58cb4"))


@icon("lizard")
def lizard():
    return doc(monster("lizard", "#6cc04a"))


def flower(petal, centre, petals=5, r=13, d=14):
    e = []
    for k in range(petals):
        a = math.radians(k * 360 / petals - 90)
        e.append(ellipse(32 + d * math.cos(a), 32 + d * math.sin(a), r, r * 0.8, petal, INK, 2.6, 1, k * 360 / petals))
    return doc(e + [circle(32, 32, 8, centre, INK, 2.4), shine(24, 18, 4, 2.5)])


@icon("blossom")
def blossom():
    return flower("#f8b4cf", "#f58cb4")


@icon("daisy")
def daisy():
    return flower(WHITE, GOLD, 8, 9, 17)


@icon("hibiscus")
def hibiscus():
    return flower("#f05a6e", "#ffe27a", 5, 14, 13)


def face(mouth, brows=""):
    return doc([circle(32, 32, 26, "#ffd54a"), circle(23, 28, 3.2, INK, None), circle(41, 28, 3.2, INK, None),
                path(mouth, "none", INK, 3.2)] + ([path(brows, "none", INK, 3)] if brows else []) +
               [circle(17, 37, 4, "#f58c8c", None, 0, 0.5), circle(47, 37, 4, "#f58c8c", None, 0, 0.5), shine(22, 16, 7, 3.5)])


@icon("face_happy")
def face_happy():
    return face("M20 38 Q32 50 44 38")


@icon("face_worried")
def face_worried():
    return face("M22 46 Q32 40 42 46", "M17 22 L27 19 M37 19 L47 22")


@icon("face_angry")
def face_angry():
    return face("M22 46 Q32 40 42 46", "M17 18 L28 24 M36 24 L47 18")


@icon("star_unlit")
def star_unlit():
    return doc([poly(star_points(32, 34, 27, 0.5), "#cfc8dc", "#8e889c"), poly(star_points(32, 34, 15, 0.5), "#ddd8e6", None)])


@icon("graduation_cap")
def graduation_cap():
    return doc([path("M16 30 V44 C16 50 48 50 48 44 V30 Z", "#4a4060"), path("M4 24 L32 12 L60 24 L32 36 Z", "#3a2e4a", INK, W),
                path("M8 24 L32 14 L56 24", "none", "#6b5a85", 2), line([(52, 26), (54, 44)], GOLD, 2.6),
                circle(54, 46, 3.4, GOLD, INK, 1.8), circle(32, 24, 2.6, GOLD, None)])


@icon("window")
def window():
    return doc([rect(10, 8, 44, 48, WOOD, 5), rect(15, 13, 34, 38, "#bfe3f8", 3), path("M32 13 V51 M15 32 H49", "none", WOOD_DARK, 3.6),
                shine(21, 19, 4, 6, 0, 0.6), rect(7, 52, 50, 6, WOOD_DARK, 2)])


@icon("memo")
def memo():
    return doc([rect(12, 8, 36, 48, "#fffaf0", 3), path("M19 20 H41 M19 28 H41 M19 36 H33", "none", GREY_DARK, 2.6),
                path("M36 50 L54 24 L59 28 L41 54 L35 56 Z", GOLD, INK, 2.4), path("M54 24 L59 28", "none", RED, 3.6)])


@icon("robe")
def robe():
    return doc([ground(32, 59, 20), path("M22 8 L32 16 L42 8 L56 18 L48 28 L46 56 H18 L16 28 L8 18 Z", PURPLE, INK, 3),
                path("M32 16 L28 56 M32 16 L36 56", "none", PURPLE_DARK, 2.4), rect(18, 34, 28, 6, GOLD, 2),
                shine(22, 20, 3, 6, 0, 0.5)])


@icon("door")
def door():
    return doc([ground(32, 59, 20), rect(14, 6, 36, 52, WOOD, 6), rect(19, 12, 26, 18, WOOD_DARK, 3, None),
                rect(19, 34, 26, 18, WOOD_DARK, 3, None), circle(42, 34, 3.5, GOLD, INK, 2), shine(20, 14, 3, 6, 0, 0.4)])


@icon("plate")
def plate():
    return doc([ellipse(32, 40, 26, 14, WHITE, INK, 3), ellipse(32, 39, 16, 8, "#f3eef8", GREY, 2),
                path("M8 10 V26 M4 10 V20 Q8 26 12 20 V10", "none", GREY_DARK, 2.6),
                path("M56 10 Q62 20 56 28 V10", GREY, GREY_DARK, 2.4)])

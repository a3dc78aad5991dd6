"""Figures drawn as busts in the campus look (the students' pointed hats and robes, round faces, the ink
outline), from a few attributes, so each teacher and magician gets a face of its own; and the monsters."""
import math

from svg_kit import INK, circle, darker, ellipse, group, lighter, line, path, poly, rect, shine, star_points

SKINS = ["#f6c9a0", "#e8b48a", "#c98a5e", "#8d5a3b", "#f3d5b5"]
HAIRS = ["#3a2e4a", "#6b4226", "#c98a4b", "#e8d8a0", "#9a9aa8", "#b8322a", "#f2f2f2"]


def bust(robe, hat, skin="#f6c9a0", hair="#6b4226", hat_kind="pointed", beard=None, glasses=False, trim="#ffc93c",
         emblem=None, mood="smile", hair_kind="short", cx=32, s=1.0, brim=True, staff=None):
    """A figure from the chest up on a 64-unit canvas (scaled by `s` about the bottom centre).
    hat_kind: pointed, tall, crooked, cap, crown, hood, none. beard: None or a colour. emblem: a colour
    for a star on the hat. mood: smile, grin, calm, stern."""
    e = []
    # robe and shoulders
    e.append(path("M8 64 C8 48 18 42 32 42 C46 42 56 48 56 64 Z", robe))
    e.append(path("M24 43 L32 56 L40 43", "none", trim, 3))
    if staff:
        e.append(line([(52, 64), (56, 22)], "#96602f", 4))
        e.append(circle(56, 20, 5, staff, INK, 2.4))
    # hair behind the face
    if hair_kind == "long":
        e.append(path("M16 30 C14 44 18 50 22 52 H42 C46 50 50 44 48 30 Z", hair))
    # face
    e.append(circle(32, 30, 14, skin))
    if hair_kind in ("short", "long") and hat_kind in ("none", "cap"):
        e.append(path("M18 28 C18 14 46 14 46 28 C40 22 26 22 18 28 Z", hair, INK, 2.4))
    # eyes and mouth
    if glasses:
        e += [circle(26, 30, 4.5, "#dff3ff", INK, 2), circle(38, 30, 4.5, "#dff3ff", INK, 2), line([(30.5, 30), (33.5, 30)], INK, 2)]
    e += [circle(26, 30, 1.9, INK, None), circle(38, 30, 1.9, INK, None)]
    if mood == "stern":
        e += [line([(22, 24), (29, 26)], INK, 2.2), line([(35, 26), (42, 24)], INK, 2.2)]
    e += [circle(22, 35, 2.4, "#f58c8c", None, 0, 0.5), circle(42, 35, 2.4, "#f58c8c", None, 0, 0.5)]
    if beard:
        e.append(path("M19 33 C20 48 28 54 32 56 C36 54 44 48 45 33 C40 38 24 38 19 33 Z", beard, INK, 2.4))
        e.append(path("M27 38 Q32 36 37 38", "none", INK, 2))
    else:
        mouth = {"smile": "M27 37 Q32 41 37 37", "grin": "M26 36 Q32 44 38 36 Z", "calm": "M28 38 H36",
                 "stern": "M27 39 Q32 37 37 39"}[mood]
        e.append(path(mouth, "#c0392b" if mood == "grin" else "none", INK, 2))
    # hat
    if hat_kind in ("pointed", "tall", "crooked"):
        tip = {"pointed": (34, 0), "tall": (32, -6), "crooked": (46, 4)}[hat_kind]
        e.append(path(f"M16 22 Q{tip[0] - 6} 12 {tip[0]} {tip[1]} Q{tip[0] + 4} 12 48 22 Z", hat))
        if brim:
            e.append(ellipse(32, 22, 20, 4.5, darker(hat, 0.85), INK, 2.6))
        e.append(path("M18 20 Q32 24 46 20", "none", trim, 2.4))
        if emblem:
            e.append(poly(star_points(31, 12, 4.5, 0.5), emblem, INK, 1.4))
    elif hat_kind == "cap":
        e += [path("M14 20 L32 12 L50 20 L32 26 Z", hat), line([(46, 20), (48, 30)], trim, 2), circle(48, 31, 2.4, trim, INK, 1.4)]
    elif hat_kind == "crown":
        e.append(path("M20 20 L22 8 L27 14 L32 6 L37 14 L42 8 L44 20 Z", hat))
        e.append(circle(32, 14, 2.2, "#e84a3c", INK, 1.2))
    elif hat_kind == "hood":
        e.append(path("M16 34 C14 12 50 12 48 34 C46 22 18 22 16 34 Z", hat))
    out = [group(e, f"translate({cx - 32 * s} {64 - 64 * s}) scale({s})")]
    return out


def monster(kind, body, dark=None):
    """A campus monster's face on a 64-unit canvas."""
    dark = dark or darker(body, 0.75)
    e = []
    if kind == "blob":
        e += [path("M8 56 C4 30 16 10 32 10 C48 10 60 30 56 56 C50 52 46 58 40 54 C36 58 28 58 24 54 C18 58 14 52 8 56 Z", body)]
    elif kind == "horned":
        e += [path("M14 22 L8 4 L24 16 Z", "#f3eef8"), path("M50 22 L56 4 L40 16 Z", "#f3eef8"),
              circle(32, 36, 24, body)]
    elif kind == "squid":
        for k in range(5):
            x = 14 + k * 9
            e.append(path(f"M{x} 40 C{x - 4} 50 {x + 4} 54 {x} 62", "none", INK, 7))
            e.append(path(f"M{x} 40 C{x - 4} 50 {x + 4} 54 {x} 62", "none", body, 4))
        e.append(path("M10 40 C10 14 54 14 54 40 Z", body))
    elif kind == "lizard":
        e += [path("M6 46 C6 24 26 14 40 18 C56 22 60 38 54 48 C46 58 16 58 6 46 Z", body),
              path("M20 20 L24 10 L28 18 L33 8 L36 17 L42 10 L42 20", dark, INK, 2)]
    elif kind == "flower":
        for k in range(6):
            a = math.radians(k * 60)
            e.append(circle(32 + 17 * math.cos(a), 32 + 17 * math.sin(a), 11, body))
        e.append(circle(32, 32, 15, "#ffe27a"))
    elif kind == "alien":
        e += [line([(22, 14), (16, 4)], INK, 3), line([(42, 14), (48, 4)], INK, 3), circle(16, 4, 3.5, dark, INK, 2),
              circle(48, 4, 3.5, dark, INK, 2), rect(10, 14, 44, 40, body, 16)]
    eyes_y = {"flower": 30, "squid": 30, "lizard": 30, "blob": 30, "horned": 32, "alien": 30}[kind]
    e += [circle(24, eyes_y, 6, "#ffffff", INK, 2.4), circle(40, eyes_y, 6, "#ffffff", INK, 2.4),
          circle(25, eyes_y + 1, 2.8, INK, None), circle(41, eyes_y + 1, 2.8, INK, None)]
    mouth_y = eyes_y + 12
    if kind == "horned":
        e += [path(f"M22 {mouth_y} Q32 {mouth_y + 8} 42 {mouth_y} Z", "#7a1f1f", INK, 2.2),
              poly([(25, mouth_y + 1), (27, mouth_y + 5), (29, mouth_y + 2)], "#ffffff", None),
              poly([(35, mouth_y + 2), (37, mouth_y + 5), (39, mouth_y + 1)], "#ffffff", None)]
    else:
        e.append(path(f"M26 {mouth_y} Q32 {mouth_y + 5} 38 {mouth_y}", "none", INK, 2.4))
    e.append(shine(20, 18, 5, 3))
    return e


def robe_body(fill, skin, trim, hem):
    """A standing figure's robe on a 64-px canvas: the gown with its trim down the front and across the
    chest, shaded sleeves, the hands and a hem line, for a head and a staff to hang above and beside."""
    return [
        path("M20 6 C14 20 10 40 8 58 Q32 64 56 58 C54 40 50 20 44 6 Q32 2 20 6 Z", fill),
        path("M32 6 V58", "none", trim, 4),
        path("M15 30 Q32 35 49 30", "none", lighter(trim, 0.2), 3.4),
        path("M20 8 C16 18 12 26 10 32", "none", darker(fill, 0.8), 6),
        path("M44 8 C48 18 52 26 54 32", "none", darker(fill, 0.8), 6),
        circle(10, 33, 5, skin, INK, 2.4), circle(54, 33, 5, skin, INK, 2.4),
        path("M8 58 Q32 64 56 58", "none", hem, 3),
    ]


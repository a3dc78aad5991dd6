#!/usr/bin/env python3
"""Draws the school aide's portraits for the guide dialogue: `guide.py OUT_DIR` writes base_role1.png to
base_role7.png (glad, angry, bad, regret, praise, worry, ordinary), 256 px square with a transparent
background, for bundle "guide". Only the Python standard library is used, and the output depends on nothing
but this file."""
import math
import os
import sys

from mapicon import write_png

SIZE = 256
INK = (58, 46, 74)
SKIN = (255, 226, 196)
CHEEK = (246, 160, 150)
HAIR = (240, 170, 70)
HAT = (107, 79, 187)
HAT_DARK = (79, 58, 145)
BAND = (245, 197, 66)
ROBE = (108, 192, 74)
WHITE = (255, 255, 255)
TEAR = (120, 190, 250)


def ellipse(u, v, cx, cy, rx, ry):
    return ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1


def segment(u, v, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(u - ax - t * dx, v - ay - t * dy) <= width


def arc(u, v, cx, cy, r, start, end, width):
    """An arc of a circle from angle `start` to `end` (degrees, 0 to the right, counter-clockwise upwards)."""
    d = math.hypot(u - cx, v - cy)
    if abs(d - r) > width:
        return False
    a = math.degrees(math.atan2(cy - v, u - cx)) % 360
    return (start <= a <= end) if start <= end else (a >= start or a <= end)


# Per expression: eyes ("open", "happy", "closed", "wink", "wide"), brows (left and right slopes, or None),
# mouth ("smile", "grin", "frown", "flat", "wave", "open"), extras.
FACES = {
    "base_role1": ("happy", None, "grin", ()),                 # glad
    "base_role2": ("open", (-0.5, 0.5), "frown", ("vein",)),   # angry
    "base_role3": ("open", (0.35, -0.35), "flat", ()),         # bad
    "base_role4": ("closed", (0.3, -0.3), "frown", ("tear",)),  # regret
    "base_role5": ("wink", None, "open", ("sparkle",)),        # praise
    "base_role6": ("open", (0.45, -0.45), "wave", ("sweat",)),  # worry
    "base_role7": ("open", None, "smile", ()),                 # ordinary (also surprised)
}


def face_pixel(u, v, eyes, brows, mouth, extras):
    """The colour at (u, v) in 0..1, or None for transparent."""
    # Sparkle behind the head.
    if "sparkle" in extras:
        for sx, sy, s in ((0.86, 0.3, 0.07), (0.12, 0.42, 0.05)):
            if abs(u - sx) + abs(v - sy) * 3 < s or abs(u - sx) * 3 + abs(v - sy) < s:
                return BAND
    # Robe collar at the bottom.
    if v > 0.84 and ellipse(u, v, 0.5, 1.08, 0.42, 0.3):
        return ROBE
    # Hat: brim and cone, tip bending to the right.
    if ellipse(u, v, 0.5, 0.36, 0.42, 0.06):
        return HAT_DARK
    tip_x = 0.5 + 0.18 * max(0.0, (0.3 - v) / 0.28) ** 2
    half = 0.24 * max(0.0, (v - 0.03) / 0.31)
    if 0.03 < v < 0.35 and abs(u - tip_x) < half:
        if 0.27 < v < 0.32:
            return BAND
        return HAT
    # Hair behind the face.
    if ellipse(u, v, 0.5, 0.58, 0.33, 0.3) and v > 0.38:
        hair = True
    else:
        hair = False
    inside_face = ellipse(u, v, 0.5, 0.6, 0.27, 0.26)
    if not inside_face:
        if hair:
            return HAIR
        if math.hypot(u - 0.5, v - 0.6) < 0.285 and v > 0.38:
            return INK
        return None
    c = SKIN
    # Fringe.
    if v < 0.44 + 0.03 * math.sin(u * 40):
        return HAIR
    # Cheeks.
    if ellipse(u, v, 0.33, 0.68, 0.05, 0.03) or ellipse(u, v, 0.67, 0.68, 0.05, 0.03):
        c = CHEEK
    # Eyes.
    for side, ex in ((-1, 0.4), (1, 0.6)):
        ey = 0.58
        kind = eyes
        if kind == "wink" and side == 1:
            kind = "happy"
        elif kind == "wink":
            kind = "open"
        if kind == "open":
            if ellipse(u, v, ex, ey, 0.03, 0.045):
                return WHITE if ellipse(u, v, ex + 0.01, ey - 0.018, 0.009, 0.012) else INK
        elif kind == "happy":
            if arc(u, v, ex, ey + 0.02, 0.035, 20, 160, 0.009):
                return INK
        elif kind == "closed":
            if arc(u, v, ex, ey - 0.03, 0.035, 200, 340, 0.009):
                return INK
        if brows:
            slope = brows[0] if side == -1 else brows[1]
            if segment(u, v, ex - 0.04, 0.5 + slope * 0.04, ex + 0.04, 0.5 - slope * 0.04, 0.008):
                return INK
    # Mouth.
    mx, my = 0.5, 0.72
    if mouth == "smile" and arc(u, v, mx, my - 0.03, 0.05, 210, 330, 0.008):
        return INK
    if mouth == "grin" and ellipse(u, v, mx, my, 0.06, 0.04) and v > my - 0.005:
        return (200, 60, 70)
    if mouth == "open" and ellipse(u, v, mx, my + 0.005, 0.04, 0.035):
        return (200, 60, 70)
    if mouth == "frown" and arc(u, v, mx, my + 0.04, 0.045, 30, 150, 0.008):
        return INK
    if mouth == "flat" and segment(u, v, mx - 0.04, my, mx + 0.04, my, 0.007):
        return INK
    if mouth == "wave" and abs(v - (my + 0.012 * math.sin((u - mx) * 70))) < 0.008 and abs(u - mx) < 0.05:
        return INK
    # Extras on the face.
    if "tear" in extras and ellipse(u, v, 0.36, 0.66, 0.015, 0.025):
        return TEAR
    if "sweat" in extras and ellipse(u, v, 0.72, 0.5, 0.018, 0.03):
        return TEAR
    if "vein" in extras and (segment(u, v, 0.66, 0.46, 0.72, 0.48, 0.006) or
                             segment(u, v, 0.69, 0.44, 0.69, 0.5, 0.006)):
        return (232, 74, 60)
    return c


def draw(spec):
    px = bytearray(SIZE * SIZE * 4)
    for y in range(SIZE):
        v = (y + 0.5) / SIZE
        for x in range(SIZE):
            c = face_pixel((x + 0.5) / SIZE, v, *spec)
            if c is not None:
                i = (y * SIZE + x) * 4
                px[i:i + 4] = bytes((c[0], c[1], c[2], 255))
    return px


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    for name, spec in FACES.items():
        write_png(os.path.join(out, name + ".png"), SIZE, SIZE, draw(spec))


if __name__ == "__main__":
    main()

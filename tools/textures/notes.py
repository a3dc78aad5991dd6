#!/usr/bin/env python3
"""Draws the singing student's note sheets: 6 x 6 frames of little music notes rising and swaying.

`notes.py OUT_DIR` writes OUT_DIR/music_shap.png (quavers in warm gold, coral and pink) and
OUT_DIR/music_shap2.png (the grander classroom's beamed pairs and quavers in violet, sky and gold).
Frames run row by row from the top left; the last frame leads back into the first, so the sheet loops.
Only the Python standard library is used, and the output depends on nothing but this file."""
import math
import os
import struct
import sys
import zlib

GRID = 6
CELL = 64
FRAMES = GRID * GRID
OUTLINE = (46, 32, 64)  # the dark ink of the art direction
OUTLINE_PX = 2.2


def write_png(path, width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# Shapes are signed distances in note units (about a pixel at scale 1), y pointing down.
def ellipse(px, py, cx, cy, rx, ry, tilt):
    c, s = math.cos(tilt), math.sin(tilt)
    x, y = (px - cx) * c + (py - cy) * s, -(px - cx) * s + (py - cy) * c
    k = math.hypot(x / rx, y / ry)
    return (k - 1) * min(rx, ry)


def capsule(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def quaver(px, py):
    head = ellipse(px, py, 0, 0, 7.5, 5.5, -0.35)
    stem = capsule(px, py, 6.2, -2, 6.2, -27, 1.7)
    flag = min(capsule(px, py, 6.2, -27, 13, -19, 2.2), capsule(px, py, 13, -19, 12, -11, 2.0))
    return min(head, stem, flag), head


def beamed(px, py):
    h1 = ellipse(px, py, -8, 2, 7, 5.2, -0.35)
    h2 = ellipse(px, py, 10, -2, 7, 5.2, -0.35)
    s1 = capsule(px, py, -2.2, 0, -2.2, -25, 1.6)
    s2 = capsule(px, py, 15.8, -4, 15.8, -29, 1.6)
    beam = capsule(px, py, -2.2, -25, 15.8, -29, 3.0)
    return min(h1, h2, s1, s2, beam), min(h1, h2)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def draw_note(buf, width, x0, y0, note, shape, cx, cy, scale, tilt, colour, alpha):
    """Composites one note into the cell whose top left is (x0, y0), clipped to the cell."""
    reach = 34 * scale
    c, s = math.cos(-tilt), math.sin(-tilt)
    light = mix(colour, (255, 255, 255), 0.55)
    for y in range(max(0, int(cy - reach)), min(CELL, int(cy + reach) + 1)):
        for x in range(max(0, int(cx - reach)), min(CELL, int(cx + reach) + 1)):
            dx, dy = (x + 0.5 - cx) / scale, (y + 0.5 - cy) / scale
            lx, ly = dx * c - dy * s, dx * s + dy * c
            d, head = shape(lx, ly)
            d *= scale
            cover = max(0.0, min(1.0, OUTLINE_PX + 0.5 - d)) * alpha
            if cover <= 0:
                continue
            ink = max(0.0, min(1.0, d + 0.5))  # 0 inside the fill, 1 on the outline
            fill = colour
            # A soft shine on the upper left of the heads.
            shine = ellipse(lx, ly, -3 if shape is quaver else 0, -2.2, 2.6, 1.6, -0.35)
            if shape is beamed:
                shine = min(ellipse(lx, ly, -11, 0, 2.4, 1.5, -0.35), ellipse(lx, ly, 7, -4, 2.4, 1.5, -0.35))
            if shine < 0:
                fill = light
            rgb = mix(fill, OUTLINE, ink)
            i = ((y0 + y) * width + x0 + x) * 4
            da = buf[i + 3] / 255
            oa = cover + da * (1 - cover)
            for k in range(3):
                buf[i + k] = int(round((rgb[k] * cover + buf[i + k] * da * (1 - cover)) / oa))
            buf[i + 3] = int(round(oa * 255))


def sparkle(buf, width, x0, y0, cx, cy, r, colour, alpha):
    for y in range(max(0, int(cy - r - 2)), min(CELL, int(cy + r + 3))):
        for x in range(max(0, int(cx - r - 2)), min(CELL, int(cx + r + 3))):
            dx, dy = abs(x + 0.5 - cx), abs(y + 0.5 - cy)
            d = math.sqrt(dx) + math.sqrt(dy) - math.sqrt(r)  # a four-pointed star
            cover = max(0.0, min(1.0, 0.6 - d * 2)) * alpha
            if cover <= 0:
                continue
            i = ((y0 + y) * width + x0 + x) * 4
            da = buf[i + 3] / 255
            oa = cover + da * (1 - cover)
            for k in range(3):
                buf[i + k] = int(round((colour[k] * cover + buf[i + k] * da * (1 - cover)) / oa))
            buf[i + 3] = int(round(oa * 255))


def envelope(p):
    """Fades a note in as it appears at the bottom and out near the top."""
    return max(0.0, min(1.0, p / 0.15, (1 - p) / 0.3))


def sheet(notes, sparkles):
    width = GRID * CELL
    buf = bytearray(width * width * 4)
    for f in range(FRAMES):
        x0, y0 = (f % GRID) * CELL, (f // GRID) * CELL
        t = f / FRAMES
        for k, (shape, colour, lane, offset, size) in enumerate(notes):
            p = (t + offset) % 1.0
            sway = math.sin(2 * math.pi * (p + k * 0.37))
            cx = CELL / 2 + lane + 7 * sway
            cy = CELL - 14 - p * (CELL - 30)
            scale = size * (0.75 + 0.25 * math.sin(math.pi * min(1.0, p * 1.6)))
            draw_note(buf, width, x0, y0, None, shape, cx, cy, scale, 0.3 * sway, colour, envelope(p))
        for sx, sy, phase, colour in sparkles:
            twinkle = max(0.0, math.sin(2 * math.pi * (t * 2 + phase)))
            if twinkle > 0.05:
                sparkle(buf, width, x0, y0, sx, sy, 2 + 2.5 * twinkle, colour, twinkle)
    return width, buf


GOLD, CORAL, PINK = (255, 196, 46), (255, 122, 74), (255, 110, 170)
VIOLET, SKY = (150, 96, 230), (72, 170, 255)

SHEETS = {
    "music_shap": ([(quaver, GOLD, -12, 0.0, 0.62), (quaver, CORAL, 10, 1 / 3, 0.55),
                    (quaver, PINK, -2, 2 / 3, 0.5)], []),
    "music_shap2": ([(beamed, VIOLET, -10, 0.0, 0.5), (quaver, SKY, 12, 1 / 3, 0.55),
                     (quaver, GOLD, -4, 2 / 3, 0.52)],
                    [(12, 18, 0.0, (255, 240, 160)), (50, 30, 0.5, (255, 255, 255))]),
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: notes.py OUT_DIR")
    os.makedirs(sys.argv[1], exist_ok=True)
    for name, (notes, sparkles) in SHEETS.items():
        width, buf = sheet(notes, sparkles)
        write_png(os.path.join(sys.argv[1], name + ".png"), width, width, buf)


if __name__ == "__main__":
    main()

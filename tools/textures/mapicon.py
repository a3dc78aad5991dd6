#!/usr/bin/env python3
"""Draws the chapter map's pictures: `mapicon.py OUT_DIR` writes map_<n>.png (a campus island on its own sky,
for the map cards) and map_bg_<n>.png (the tall backdrop of the transition scene) for chapters 1 to 4.
Only the Python standard library is used, and the output depends on nothing but this file."""
import math
import os
import struct
import sys
import zlib

INK = (46, 32, 64)
# Sky top, sky bottom, ground, roof per chapter: spring meadow, autumn hills, snow peaks, night isle.
PALETTES = [
    ((150, 214, 255), (226, 246, 255), (108, 192, 74), (232, 74, 60)),
    ((255, 196, 140), (255, 236, 200), (214, 142, 60), (107, 79, 187)),
    ((176, 200, 240), (240, 246, 255), (236, 240, 248), (70, 120, 200)),
    ((48, 40, 110), (120, 86, 170), (80, 150, 120), (245, 197, 66)),
]


def write_png(path, width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def draw(width, height, palette, icon):
    top, bottom, ground, roof = palette
    px = bytearray(width * height * 4)
    radius = width * 0.12 if icon else 0
    for y in range(height):
        v = y / (height - 1)
        for x in range(width):
            u = x / (width - 1)
            c = mix(top, bottom, v)
            hill = 0.72 - 0.08 * math.cos((u - 0.5) * math.pi * 2)
            if v > hill:
                c = mix(ground, INK, min(0.35, (v - hill) * 0.8))
            # A tower with a pointed roof on the hill.
            tx = abs(u - 0.5)
            if tx < 0.07 and 0.45 < v <= hill + 0.02:
                c = (253, 245, 226)
            elif tx < 0.11 and 0.3 < v <= 0.45 and tx < (v - 0.3) * 0.75:
                c = roof
            alpha = 255
            if icon:
                dx = max(radius - x, x - (width - 1 - radius), 0)
                dy = max(radius - y, y - (height - 1 - radius), 0)
                d = math.hypot(dx, dy) - radius
                if d > 0:
                    alpha = 0
                elif d > -4:
                    c = INK
            i = (y * width + x) * 4
            px[i:i + 4] = bytes((*c, alpha))
    return px


def main(out):
    os.makedirs(out, exist_ok=True)
    for n, palette in enumerate(PALETTES, start=1):
        write_png(os.path.join(out, f"map_{n}.png"), 160, 160, draw(160, 160, palette, True))
        write_png(os.path.join(out, f"map_bg_{n}.png"), 180, 320, draw(180, 320, palette, False))


if __name__ == "__main__":
    main(sys.argv[1])

"""Small SVG helpers for the drawn art: shapes with the ink outline, highlights and shadows, and the
document wrapper. Every shape returns one SVG element as text; numbers are rounded so the files stay short
and the same inputs always give the same bytes."""
import math

INK = "#3a2e4a"
W = 3.2  # the outline: about 1.2 px at the 24 px the smallest icons show at
SHINE = "#ffffff"


def n(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def doc(body, w=64, h=64):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + "".join(f"  {e}\n" for e in body if e) + "</svg>\n")


def _style(fill, stroke, sw, opacity):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity < 1:
        s += f' opacity="{n(opacity)}"'
    return s


def circle(cx, cy, r, fill, stroke=INK, sw=W, opacity=1):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {_style(fill, stroke, sw, opacity)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=W, opacity=1, rot=0):
    t = f' transform="rotate({n(rot)} {n(cx)} {n(cy)})"' if rot else ""
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{t} {_style(fill, stroke, sw, opacity)}/>'


def rect(x, y, w, h, fill, r=0, stroke=INK, sw=W, opacity=1, rot=0):
    t = f' transform="rotate({n(rot)} {n(x + w / 2)} {n(y + h / 2)})"' if rot else ""
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}"{t} '
            f'{_style(fill, stroke, sw, opacity)}/>')


def poly(points, fill, stroke=INK, sw=W, opacity=1):
    pts = " ".join(f"{n(x)},{n(y)}" for x, y in points)
    return f'<polygon points="{pts}" {_style(fill, stroke, sw, opacity)}/>'


def line(points, stroke=INK, sw=W, opacity=1):
    pts = " ".join(f"{n(x)},{n(y)}" for x, y in points)
    return f'<polyline points="{pts}" {_style("none", stroke, sw, opacity)}/>'


def path(d, fill, stroke=INK, sw=W, opacity=1):
    return f'<path d="{d}" {_style(fill, stroke, sw, opacity)}/>'


def group(elements, transform):
    return f'<g transform="{transform}">' + "".join(elements) + "</g>"


def star_points(cx, cy, r, inner=0.48, k=5, turn=-90):
    pts = []
    for i in range(2 * k):
        a = math.radians(turn + i * 180 / k)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def shine(cx, cy, rx, ry, rot=-30, opacity=0.55):
    """The soft white gloss on the upper left of a round shape."""
    return ellipse(cx, cy, rx, ry, SHINE, None, 0, opacity, rot)


def shade(d, colour="#000000", opacity=0.14):
    """A darker side (a path without an outline) laid over a shape's lower right."""
    return path(d, colour, None, 0, opacity)


def ground(cx=32, cy=58, rx=20, ry=3.5):
    """The faint shadow under a standing thing."""
    return ellipse(cx, cy, rx, ry, INK, None, 0, 0.18)


def darker(hex_colour, f=0.78):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def lighter(hex_colour, f=0.45):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r + (255 - r) * f), int(g + (255 - g) * f), int(b + (255 - b) * f))

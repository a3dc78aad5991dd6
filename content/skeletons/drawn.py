"""Drawing kit of the skeletons that draw themselves: interface pieces (rounded shapes with dark outlines, in
the game's palette) put together into a "parts" tree, and the key lists their clips use.

Positions are pixels from the parent piece's centre at the skeleton's design size; the game scales the tree
to fit the rectangle the panel gives the skeleton. A piece named as a bone is what a clip moves.
"""

INK = "#3a2e4a"
GOLD, GOLD_DARK, CREAM, PURPLE, PURPLE_DARK = "#f4c542", "#d79a22", "#fdf5e2", "#6b4fbb", "#4f3a91"
SKIN, WHITE, CLEAR = "#f6c9a0", "#ffffff", "#00000000"


def rect_fields(pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                "pivot": list(pivot), "anchoredPosition": list(pos),
                                                "sizeDelta": list(size)}}


def _node(name, components, children, rot, scale, active):
    n = {"name": name, "components": components}
    t = {}
    if rot:
        t["rotation"] = [0, 0, rot]
    if scale is not None:
        t["scale"] = [scale[0], scale[1], 1]
    if t:
        n["transform"] = t
    if not active:
        n["active"] = False
    if children:
        n["children"] = list(children)
    return n


def shape(name, pos, size, fill, radius=None, border=3, line=INK, rot=0, children=(), scale=None, active=True):
    """A rounded rectangle; radius None rounds it fully (a circle or a pill)."""
    r = min(size) / 2 if radius is None else radius
    image = {"type": "Image", "fields": {"type": "RoundedRect", "color": fill, "cornerRadius": r,
                                         "borderWidth": border, "borderColor": line, "raycastTarget": False}}
    return _node(name, [rect_fields(pos, size), image], children, rot, scale, active)


def picture(name, pos, size, icon, rot=0, children=(), scale=None, active=True):
    """A drawn attachment: the atlas picture `icon` (content/art/skeleton_parts.py) filling `size` about the
    piece's centre, moved with its bone."""
    image = {"type": "Image", "fields": {"icon": icon, "color": WHITE, "preserveAspect": True, "raycastTarget": False}}
    return _node(name, [rect_fields(pos, size), image], children, rot, scale, active)


def group(name, pos=(0, 0), children=(), rot=0, scale=None, active=True):
    """An empty piece that holds others: a bone whose children move with it."""
    return _node(name, [rect_fields(pos, (0, 0))], children, rot, scale, active)


def diamond(name, pos, width, height, fill, border=3, line=INK, rot=0, active=True):
    """A rhombus: a square turned a quarter, squeezed to width x height."""
    side = 0.7071 * width
    inner = shape("Face", (0, 0), (side, side), fill, 2, border, line, rot=45)
    return group(name, pos, [inner], rot, (1, height / width), active)


def root(skeleton, size, children):
    """The tree's root, named so that the game finds and replaces it: "<skeleton>_Parts"."""
    return {"name": f"{skeleton}_Parts", "components": [rect_fields((0, 0), size)], "children": list(children)}


# ---- figures ----------------------------------------------------------------------------------------------

def wizard(name, robe, hat, trim, skin=SKIN, star=GOLD, staff=None, pos=(0, 0), scale=None, active=True):
    """A small wizard seen from the front, about 90 x 150 px, feet at y -70: hat, head, robe, hands."""
    parts = [
        shape("Shadow", (0, -72), (70, 14), "#3a2e4a40", border=0),
        shape("Hem", (0, -56), (64, 22), robe, 10),
        shape("Robe", (0, -30), (50, 60), robe, 16),
        shape("Trim", (0, -30), (10, 56), trim, 5, 2),
        shape("Belt", (0, -34), (50, 9), trim, 4, 2),
        shape("HandL", (-27, -34), (16, 16), skin),
        shape("HandR", (27, -34), (16, 16), skin),
    ]
    if staff:
        parts.append(group("Staff", (34, -30), [shape("Stick", (0, 6), (8, 80), "#9a6b3f", 4, 2),
                                                 shape("Orb", (0, 50), (22, 22), staff)], rot=-8))
    # The hat's cone goes under the head, so that only its top shows above the brim.
    parts += [
        diamond("Hat", (0, 40), 46, 70, hat),
        shape("Head", (0, 14), (42, 42), skin),
        shape("EyeL", (-8, 14), (6, 8), INK, 3, 0),
        shape("EyeR", (8, 14), (6, 8), INK, 3, 0),
        shape("Cheek", (0, 4), (16, 5), "#e8958a", 2, 0),
        shape("Brim", (0, 32), (66, 12), hat, 6),
        shape("Star", (4, 46), (10, 10), star, 2, 2, rot=45),
    ]
    return group(name, pos, parts, scale=scale, active=active)


def sparkle(name, pos, size, color=GOLD, active=True):
    """A four-pointed twinkle: two thin diamonds crossed."""
    return group(name, pos, [diamond("A", (0, 0), size * 0.35, size, color, 2),
                             diamond("B", (0, 0), size * 0.35, size, color, 2, rot=90)], active=active)


def rays(name, pos, length, count, color, width=14, active=True):
    """A sunburst of thin pills from one centre."""
    return group(name, pos, [shape(f"Ray{i}", (0, 0), (width, length), color, width / 2, 0, rot=i * 180 / count)
                             for i in range(count)], active=active)


# ---- clips ------------------------------------------------------------------------------------------------

def keys(*pairs):
    """[t, a] or [t, a, b] lists: keys(0, 1, 0.5, 1.2) -> [[0, 1], [0.5, 1.2]]."""
    return [list(p) for p in pairs]


def pulse(duration, low, high):
    h = duration / 2
    return {"scale": [[0, low, low], [h, high, high], [duration, low, low]]}


def pop(at, until, size=1.0, start=0.0):
    """Hidden until `at`, springs to `size` and back to nothing by `until`."""
    mid = at + (until - at) * 0.35
    return {"scale": [[start, 0, 0], [at, 0, 0], [mid, size * 1.2, size * 1.2], [until, 0, 0]]}


def clip(duration, bones, events=None):
    c = {"duration": duration, "bones": bones}
    if events:
        c["events"] = [{"time": t, "name": n} for t, n in events]
    return c

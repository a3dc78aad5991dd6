"""The scene-object builders every building module shares: the named object with its transform and
components, points and point lists, queue lines, seat grids, the reception desks' places, the tap collider
and keyframed clips. `resolve` maps a facility a campus lacks to the one that stands in for it."""


def obj(name, pos=(0, 0, 0), children=None, model=None, rot=None, scale=None, active=True, tag=None,
        components=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    t = {}
    if any(abs(v) > 1e-9 for v in pos):
        t["position"] = [round(v, 3) for v in pos]
    if rot:
        t["rotation"] = [round(v, 3) for v in rot]
    if scale:
        t["scale"] = [round(v, 3) for v in scale]
    if t:
        o["transform"] = t
    comps = list(components or [])
    if model:
        comps.append({"type": "ModelRenderer", "fields": {"model": model}})
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def point(name, p):
    return obj(name, p)


def points(prefix, pts):
    return [point(f"{prefix}{i}", p) for i, p in enumerate(pts)]


FALLBACK = {"cloth": "hall", "canteen": "hall", "library": "office", "special": "shop1", "train": "class1",
            "shop1": "special", "shop3": "shop1", "shop4": "shop1", "live1": "hall", "live2": "live1", "live3": "live1",
            "live4": "live1", "live5": "live4", "live6": "live4", "class5": "class1", "class6": "class5",
            "class7": "class5", "class4": "class1", "promote2": "promote1", "autosell": "hall", "office": "hall",
            "fountain": "hall"}


def resolve(campus, key):
    seen = set()
    while key not in ("gate", "east") and not campus.has(key) and key not in seen:
        seen.add(key)
        key = FALLBACK.get(key, "hall")
    if key not in ("gate", "east") and not campus.has(key):
        key = "hall"
    return key


def desk_pos(campus, i, front=0.0):
    x, _, z = campus.building("hall")
    n = campus.layout["desks"]
    dx = (i - (n + 1) / 2) * 2.4
    return (x + dx, 0, z + 0.6 - front)


def queue_line(name, head, step=(0, 0, -0.9), places=5, up=True, turn_west=True, components=None):
    """Five places from the head outwards, then the line-check point (and the upper one)."""
    pts, p = [], head
    for i in range(places):
        pts.append(p)
        nxt = (p[0] + step[0], 0, p[2] + step[2])
        p = nxt
    kids = points("Pos_", pts)
    kids.append(point("LineCheck", (p[0] + step[0] * 0.5, 0, p[2] + step[2] * 0.5)))
    if up:
        kids.append(point("LineCheck_Up", (p[0] - 0.8, 0, p[2])))
    return obj(name, children=kids, components=components)


def seat_grid(campus, w, count, cols=3):
    x, _, z = campus.building(w)
    out = []
    for s in range(count):
        col, row = s % cols, s // cols
        out.append((x - 1.8 + col * 1.2, 0.3, z - 1.6 + row * 1.1))
    return out


ROOM_BOX = {"center": [0, 1.5, 0], "size": [7.0, 3.0, 6.0]}


def tapped(tag, box=None):
    """What a tap on a building needs: its scene tag and a box for the ray."""
    return {"tag": tag, "components": [{"type": "BoxCollider", "fields": box or ROOM_BOX}]}


def clip(name, length, curves, wrap="Loop"):
    """A clip of keyframed curves: curves are (path, property, [(time, value), ...])."""
    return {"name": name, "length": length, "wrapMode": wrap,
            "curves": [{"path": p, "property": prop, "keys": [[round(t, 3), round(v, 3)] for t, v in keys]}
                       for p, prop, keys in curves]}


def clips(default, *items):
    return {"type": "Animation", "fields": {"clips": list(items), "clip": default}}

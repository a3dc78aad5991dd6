"""The shop street's scene points and templates: each slot's door points, one layout per shop kind (goods
stands by goods and level, walk nodes, cashier, a three-place checkout), the special shop's points, the
shop models with one display part per goods, the cashier and the gold bubble.

Positions are relative to the shop's cell centre; the shop opens to -z, onto the walk in front of it."""
from nodes import obj, points
from shapes import box, cone, cyl, sphere, figure, GOLD, WOOD, WOOD_DARK, CREAM, WHITE, INK, RED, BLUE, TEAL, PINK, PURPLE, WALL

GOODS = 10
LEVELS = 10
# Stand groups per goods: two places at level 1 and one more at level 4.
STAND_LEVELS = {1: [(-0.35, -0.7), (0.35, -0.7)], 4: [(0.0, -1.1)]}
SHOP_KINDS = 5
UP, DOWN, LEFT, RIGHT = 1, 2, 3, 4


def shelf(g):
    """Where goods g stands: five along the back, five across the middle."""
    i = (g - 1) % 5
    return (-2.4 + 1.2 * i, 2.3 if g <= 5 else 0.6)


def layout(name, bx, bz, kind):
    """One kind's layout in a slot (or the special shop's, kind None): stands, walk nodes, cashier, line."""
    goods = []
    for g in range(1, GOODS + 1):
        sx, sz = shelf(g)
        groups = []
        for lv in range(1, LEVELS + 1):
            spots = [obj(f"Pos_{k}", (bx + sx + dx, 0, bz + sz + dz), [obj(str(UP))])
                     for k, (dx, dz) in enumerate(STAND_LEVELS.get(lv, []))]
            groups.append(obj(f"Lv_{lv}", children=spots))
        goods.append(obj(f"Goods_{g}", children=groups))
    # Columns a little closer than rows: a diagonal step between nodes is never exactly 45°, where a walker's
    # facing (the larger of its x and z steps) would flip from frame to frame on rounding.
    nodes = [obj(f"Node_{r}_{c}", (bx - 2.3 + 1.15 * c, 0, bz - 1.6 + 1.2 * r)) for r in range(4) for c in range(5)]
    line = points("Pos_", [(bx + 1.9 - 0.8 * k, 0, bz - 1.6) for k in range(3)])
    kids = [obj("StandarPos", children=goods), obj("Circle", children=nodes),
            obj("CashChecker", (bx + 2.7, 0, bz - 1.6)), obj("QueueLine", children=line)]
    return obj(name, children=kids)


def door_points(bx, bz):
    return [obj("AreaCheck", (bx - 2.0, 0, bz - 3.0)),
            obj("MoveInPath", children=points("P", [(bx - 2.0, 0, bz - 2.3), (bx - 1.8, 0, bz - 1.4)])),
            obj("MoveOutPath", children=points("P", [(bx + 1.4, 0, bz - 2.4), (bx + 1.4, 0, bz - 3.1)]))]


def street_objects(campus):
    """ShopRoomMgr (the slots' door points) and ShopRoomPathMgr (each slot's layout per kind); chapters 2
    and 4 have a street, chapter 3 only the special shop."""
    out = []
    if campus.n in (2, 4):
        slots, points = [], []
        for i in range(1, campus.count("shop") + 1):
            bx, _, bz = campus.building(f"shop{i}")
            slots.append(obj(f"ShopRoom_{i}", children=door_points(bx, bz)))
            points.append(obj(f"ShopRoomPoint_{i}", children=[layout(f"TypePoint_{k}", bx, bz, k)
                                                               for k in range(1, SHOP_KINDS + 1)]))
        if slots:
            out += [obj("ShopRoomMgr", children=slots), obj("ShopRoomPathMgr", children=points)]
    if campus.has("special"):
        bx, _, bz = campus.building("special")
        special = layout("SpecShopMgr", bx, bz, None)
        special["children"] += door_points(bx, bz)
        out.append(special)
    return out


def street_paths(campus, name):
    """ShopInPath and ShopOutPath: one point on the walk in front of each slot, slot order."""
    n = campus.count("shop")
    if name not in ("ShopInPath", "ShopOutPath") or not n or campus.n not in (2, 4):
        return None
    pts = []
    for i in range(1, n + 1):
        bx, _, bz = campus.building(f"shop{i}")
        pts.append((bx - 2.0 if name == "ShopInPath" else bx + 1.4, 0, bz - 3.4))
    return pts


# ---------------------------------------------------------------- models and templates

SHOP_COLOURS = {1: RED, 2: BLUE, 3: TEAL, 4: GOLD, 5: PINK}
GOODS_COLOURS = [RED, BLUE, TEAL, GOLD, PINK, PURPLE]


def shop_hall(kind):
    c = SHOP_COLOURS.get(kind, PURPLE)
    parts = [box("#efe3c4", (0, 0.08, 0.2), (6.6, 0.16, 5.6)), box(WALL, (0, 1.3, 2.95), (6.6, 2.6, 0.25)),
             box(WALL, (3.2, 1.3, 0.2), (0.25, 2.6, 5.6)), box(WALL, (-3.2, 1.3, 1.2), (0.25, 2.6, 3.6)),
             box(WOOD, (2.75, 0.5, -1.6), (0.6, 1.0, 1.2)), box(CREAM, (2.75, 1.03, -1.6), (0.75, 0.06, 1.35)),
             box(c, (0, 2.75, 2.95), (3.0, 0.5, 0.1))]
    for i in range(6):  # the striped awning over the front
        parts.append(box(c if i % 2 == 0 else WHITE, (-2.75 + i * 1.1, 2.7, -2.4), (1.1, 0.08, 1.1), (-15, 0, 0)))
    return parts


def library(lib):
    for kind in range(1, SHOP_KINDS + 1):
        lib[f"Shop_{kind}"] = shop_hall(kind)
    lib["qijudian_A"] = shop_hall(5) + [cone(PURPLE, (2.6, 2.6, 2.6), 0.7, 1.5, 8)]
    lib["qijudian_B"] = shop_hall(3) + [cone(BLUE, (2.6, 2.6, 2.6), 0.7, 1.5, 8)]
    lib["ShopShelf"] = [box(WOOD_DARK, (0, 0.35, 0), (0.95, 0.7, 0.4)), box(WOOD, (0, 0.72, 0), (1.0, 0.05, 0.45))]
    for i, colour in enumerate(GOODS_COLOURS):
        lib[f"ShopGoods_{i}"] = [sphere(colour, (0, 0.1, 0), 0.1, 6, 3), box(colour, (0, 0.02, 0), (0.16, 0.04, 0.16))]
    lib["ShopRoomCasher"] = figure("#7b5bd6", GOLD, "#f1c9a5", 3, staff=False)
    lib["ShopRoomGoldUI"] = [cyl(GOLD, (0, 0, 0), 0.42, 0.1, 12), cyl("#ffe27a", (0, 0.1, 0), 0.3, 0.04, 12),
                             sphere("#ffe27a", (0, 0.5, 0), 0.16, 6, 3)]


def goods_part(g, kind):
    """Display part of goods g: its shelf and one item per goods level along the shelf top."""
    sx, sz = shelf(g)
    items = [obj(f"Item_{p}", (-0.4 + 0.09 * p, 0.75, 0.0 if p % 2 == 0 else 0.12),
                model=f"ShopGoods_{(g + p + kind) % len(GOODS_COLOURS)}", active=p == 0) for p in range(LEVELS)]
    return obj(f"Part_{g}", (sx, 0, sz), items, model="ShopShelf", active=False)


def collider(tag):
    return {"type": "BoxCollider", "fields": {"center": [0, 1.3, 0.2], "size": [6.6, 2.6, 5.6]}}


def prefabs():
    out = {}
    for kind in range(1, SHOP_KINDS + 1):
        name = f"Shop_{kind}"
        out[name] = obj(name, children=[obj("Model", model=name),
                                       obj("RoomPart", children=[goods_part(g, kind) for g in range(1, GOODS + 1)])],
                       components=[collider("ShopRoom"), {"type": "ShopRoomViewBind"}], tag="ShopRoom")
    for name in ("qijudian_A", "qijudian_B"):
        out[name] = obj(name, children=[obj("Model", model=name),
                                       obj("RoomPart", children=[goods_part(g, 5) for g in range(1, GOODS + 1)])],
                       components=[collider("SpecShopRoom"), {"type": "SpecShopRoomViewBind"}], tag="SpecShopRoom")
    out["ShopRoomCasher"] = obj("ShopRoomCasher", children=[obj("Model", model="ShopRoomCasher")])
    out["ShopRoomGoldUI"] = obj("ShopRoomGoldUI", children=[obj("Coin", (0, 0.3, 0), model="ShopRoomGoldUI")],
                               components=[{"type": "BoxCollider", "fields": {"center": [0, 0.6, 0], "size": [1.4, 1.4, 1.4]}},
                                           {"type": "ShopRoomGoldClickUI"}], tag="ShopRoomGoldUI")
    return out

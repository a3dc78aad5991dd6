"""The campus effects (sparkles, money pop-ups) and each chapter's anchor asset for upgrade sparkles.

Effects are soft: cream, butter gold, lavender, pink and mint specks that rise and fade, never harsh
flashes. A pop-up label is a gold "+amount" with the ink outline of the interface, rising over its spot.
The anchor asset "scenemodeleffertpos_<n>" mirrors the rooms of chapter n: its groups are named after the
fields of the anchor component, and every anchor is a point in the scene-anchors object's space.
"""
from nodes import obj, point, resolve, seat_grid

# Goods per shop kind and in the special shop, as the shop tables carry them: one anchor group each, so that
# an upgrade of any goods finds where its sparkle plays.
SHOP_GOODS = 10

INK = "#3a2e4a"
GOLD = "#FFD84A"
CREAM = "#FFF3C4"
LAVENDER = "#B79BFF"
PINK = "#FF9EC7"
MINT = "#8EE3B5"
SKY = "#8CD3FF"


def rgba(hex_rgb, alpha=1.0):
    return f"{hex_rgb}{int(round(alpha * 255)):02X}"


def particles(count, colour, fade_to, size=(0.08, 0.2), speed=(1.2, 2.6), life=(0.7, 1.3), radius=0.5,
              cone=50, gravity=-0.08, play=False, loop=False, rate=0.0, duration=1.2):
    return {"type": "ParticleSystem", "fields": {
        "duration": duration, "loop": loop, "playOnAwake": play, "startLifetime": list(life),
        "startSpeed": list(speed), "startSize": list(size), "startColor": rgba(colour), "endColor": rgba(fade_to, 0),
        "endSize": 0.3, "gravityModifier": gravity, "maxParticles": 200, "emissionRate": rate,
        "bursts": [{"time": 0, "count": count}], "coneAngle": cone, "shapeRadius": radius,
        "simulationSpace": "World"}}


def sparkle(name, main, accent, count=22, radius=0.6, play=False, big=False, children=()):
    """A burst of specks with a slower glitter of a second colour above it."""
    scale = 1.6 if big else 1.0
    glitter = obj("Glitter", (0, 0.4, 0), components=[
        particles(max(6, count // 2), accent, CREAM, size=(0.08 * scale, 0.18 * scale), speed=(0.4, 1.0),
                  life=(1.0, 1.6), radius=radius * 1.2, cone=80, gravity=-0.05, play=play)])
    root = obj(name, components=[
        particles(count, main, accent, size=(0.08 * scale, 0.2 * scale), speed=(1.2 * scale, 2.6 * scale),
                  radius=radius, play=play),
        {"type": "EffectObject"}], children=[glitter, *children])
    return root


def label(colour=GOLD, glyph="🪙"):
    """The floating "+amount": the holder follows the effect, the amount rises and fades."""
    rise = {"name": "Rise", "length": 1.4, "wrapMode": "Once", "curves": [
        {"path": "", "property": "anchoredPosition.y", "keys": [[0, 0], [0.3, 34], [1.4, 74]]},
        {"path": "", "property": "localScale.x", "keys": [[0, 0.6], [0.15, 1.15], [0.3, 1]]},
        {"path": "", "property": "localScale.y", "keys": [[0, 0.6], [0.15, 1.15], [0.3, 1]]},
        {"path": "", "property": "color.a", "keys": [[0, 1], [1.0, 1], [1.4, 0]]},
        {"path": "Coin", "property": "color.a", "keys": [[0, 1], [1.0, 1], [1.4, 0]]}]}
    amount = {"name": "Amount", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [96, 0],
                                             "sizeDelta": [240, 56]}},
        {"type": "Text", "fields": {"text": "", "fontSize": 36, "color": colour, "alignment": 3, "bold": True,
                                    "outlineWidth": 3, "outlineColor": INK, "raycastTarget": False, "wrap": False}},
        {"type": "CanvasGroup", "fields": {"alpha": 0, "interactable": False, "blocksRaycasts": False}},
        {"type": "Animator", "fields": {"states": {"Rise": rise}, "default": "Rise"}}],
        "children": [{"name": "Coin", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                 "anchoredPosition": [-22, 0], "sizeDelta": [44, 44]}},
            {"type": "Text", "fields": {"text": glyph, "fontSize": 32, "color": "#ffffff", "alignment": 4,
                                        "bold": False, "raycastTarget": False}}]}]}
    return {"name": "Label", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [240, 56]}}],
        "children": [amount]}


def popup(name, colour=GOLD, glyph="🪙", main=GOLD, accent=CREAM):
    return sparkle(name, main, accent, count=14, radius=0.35, children=(label(colour, glyph),))


def effect_prefabs():
    """Every effect template the effect manager loads, by asset name."""
    out = {
        "roomupgrade_eff": sparkle("roomupgrade_eff", CREAM, GOLD, count=26),
        "roomupgrade_eff_more": sparkle("roomupgrade_eff_more", CREAM, PINK, count=14, radius=0.4),
        "room_eff": sparkle("room_eff", GOLD, LAVENDER, count=60, radius=2.2, big=True),
        "promote1_up": sparkle("promote1_up", LAVENDER, CREAM, count=30, radius=1.0),
        "promote2_up": sparkle("promote2_up", PINK, LAVENDER, count=30, radius=1.0),
        "lockerupEff": sparkle("lockerupEff", MINT, CREAM, count=20, radius=0.5),
        "cashierdesk": sparkle("cashierdesk", GOLD, CREAM, count=20, radius=0.5),
        "promote_eff": sparkle("promote_eff", LAVENDER, GOLD, count=30, radius=0.8, play=True),
        "PromoteFail": sparkle("PromoteFail", SKY, "#C9C3D9", count=16, radius=0.5, play=True),
        "zerivizieff": sparkle("zerivizieff", "#E8E0F5", LAVENDER, count=34, radius=0.9, play=True),
        "ClassRoomPromote_Eff": sparkle("ClassRoomPromote_Eff", GOLD, PINK, count=30, radius=0.8, play=True),
        # "Money_Eff" is also the template "money_eff": asset names answer in any letter case.
        "Money_Eff": popup("Money_Eff"),
        "MoneyPool_Eff": popup("MoneyPool_Eff"),
        "PromoteGold_Eff": popup("PromoteGold_Eff", LAVENDER, "✨", LAVENDER, CREAM),
        "Chip_Eff": popup("Chip_Eff", LAVENDER, "🔮", LAVENDER, PINK),
    }
    return out


# ---------------------------------------------------------------- anchors


def spot(x, y, z):
    return (round(x, 3), round(y, 3), round(z, 3))


def stage_points(base, s):
    """Three points of a room's stage s: back wall, sides and front by turns, so stages differ."""
    x, _, z = base
    rows = [(-2.2, 1.8), (0.0, 2.0), (2.2, 1.8), (-2.6, 0.0), (2.6, 0.2), (-1.2, -1.6), (1.2, -1.6)]
    return [spot(x + rows[(s + k * 2) % len(rows)][0], 1.0, z + rows[(s + k * 2) % len(rows)][1]) for k in range(3)]


def group(name, children, pos=(0, 0, 0)):
    return obj(name, pos, children=children or None)


def slot_of(plots, cid):
    for slot, ids in enumerate(plots, start=1):
        if cid in ids:
            return slot
    return None


DORM_ITEMS = 10  # dress items of a dormitory: LiveRoomBase's PropsId


def anchor_prefab(campus, plots, shop_types, foods):
    """The anchor asset of one chapter."""
    n = campus.n
    ids = sorted({cid for ids in plots for cid in ids})
    rooms, chairs, relics = [], [], []
    for cid in range(1, max(ids) + 1):
        slot = slot_of(plots, cid)
        w = f"class{slot}" if slot else None
        base = campus.building(w) if w else (0, 0, 0)
        rooms.append(group(f"Room_{cid}", [group(f"Stage_{s}", [point(f"P{k}", p) for k, p in enumerate(stage_points(base, s))])
                                           for s in range(11)]))
        seats = seat_grid(campus, w, 12) if w else [(0, 0, 0)] * 12
        chairs.append(group(f"Chairs_{cid}", [point(f"Seat_{k}", spot(x, 0.7, z)) for k, (x, _, z) in enumerate(seats)]))
        relics.append(point(f"Relic_{cid}", spot(base[0] - 2.6, 0.8, base[2] + 2.2)))
    kids = [group("ClassRoomList", rooms), group("ClassRoomChairList", chairs)]

    lives, beds = [], []
    for i in range(1, campus.count("live") + 1):
        x, _, z = campus.building(f"live{i}")
        # One group per dress item of the dormitory tables (ten), six along the back wall and four in front.
        def item_spot(item, lv):
            row, col = divmod(item - 1, 6)
            return spot(x - 2.4 + col * 0.95, 0.9, z + 1.9 - row * 1.1 - (lv % 2) * 0.3)
        items = [group(f"Item_{item}", [group(f"Lv_{lv}", [point("P0", item_spot(item, lv))]) for lv in range(1, 6)])
                 for item in range(1, DORM_ITEMS + 1)]
        lives.append(group(f"Live_{i}", items))
        beds.append(group(f"Beds_{i}", [point(f"Bed_{k}", spot(x - 1.8 + k * 1.8, 0.9, z + 1.2)) for k in range(3)]))
    kids += [group("LiveRoomList", lives), group("LiveRoomChairList", beds)]

    shops = []
    slots = campus.count("shop")
    for sid in range(1, shop_types + 1):
        w = f"shop{min(sid, slots)}" if slots else None
        base = campus.building(w) if w else (0, 0, 0)
        goods = [group(f"Goods_{g}", [group(f"Lv_{b}", [point("P0", spot(-1.8 + (g % 4) * 1.2, 1.0, 1.4 - (g // 4) * 1.2 - (b % 2) * 0.2))])
                                      for b in range(10)]) for g in range(SHOP_GOODS)]
        shops.append(group(f"Shop_{sid}", goods, base))
    kids.append(group("ShopRoomList", shops))

    lockers = []
    if campus.has("cloth"):
        x, _, z = campus.building("cloth")
        lockers = [point(f"Locker_{i}", spot(x - 1.4 + i * 1.4, 0.9, z + 1.0)) for i in range(3)]
    kids.append(group("LockerRoomList", lockers))
    kids.append(group("PromoteList", [point(f"Promote_{i}", spot(*campus.building(f"promote{i}")[:1], 1.0, campus.building(f"promote{i}")[2]))
                                      for i in range(1, campus.count("promote") + 1)]))
    desks = []
    hx, _, hz = campus.building("hall")
    for d in range(2):
        for line in range(3):
            desks.append(point(f"Desk{d + 1}_Line{line}", spot(hx - 2.4 + d * 3.2 + line * 0.9, 1.0, hz - 0.4)))
    kids.append(group("CashCheckList", desks))

    if campus.has("canteen"):
        x, _, z = campus.building("canteen")
        kids.append(group("CinTingRoom", [group(f"Food_{f}", [point(f"P{k}", spot(x + 1.2 + k * 0.9, 1.0, z + 1.7 - (f % 2) * 0.3))
                                                              for k in range(2)]) for f in range(1, foods + 1)]))
        kids.append(group("CinTingChairList", [point(f"Seat_{u}", spot(x - 2.2 + (u % 4) * 1.4, 0.8, z - 1.4 + (u // 4) * 1.2))
                                               for u in range(12)]))
    else:
        kids += [group("CinTingRoom", []), group("CinTingChairList", [])]
    kids.append(group("magicRelic", relics))

    if campus.has("special"):
        x, _, z = campus.building("special")
        kids.append(group("SpecShopRoomList", [group(f"Goods_{g}", [group(f"Lv_{b}", [point("P0", spot(x - 2.1 + (g % 4) * 1.4, 1.0, z + 1.4 - (g // 4) * 1.4))])
                                                                    for b in range(10)]) for g in range(SHOP_GOODS)]))
    else:
        kids.append(group("SpecShopRoomList", []))

    if n == 2:
        if campus.has("train"):
            x, _, z = campus.building("train")
            kids.append(group("ExamRoomList", [point(f"Stage_{s}", spot(x - 2.5 + (s % 3) * 2.5, 1.0, z + 1.0 - (s // 3 % 2) * 1.2))
                                               for s in range(11)]))
        if campus.has("library"):
            base = campus.building("library")
            kids.append(group("LibraryRoomList", [group(f"Stage_{s}", [point(f"P{k}", p) for k, p in enumerate(stage_points(base, s))])
                                                  for s in range(11)]))
            kids.append(group("LibraryRoom_ChairList", [point(f"Seat_{k}", spot(x, 0.7, z))
                                                        for k, (x, _, z) in enumerate(seat_grid(campus, "library", 8, 4))]))
    root = obj(f"scenemodeleffertpos_{n}", components=[{"type": f"SceneModelEffertPos_{n}"}], children=kids)
    return root

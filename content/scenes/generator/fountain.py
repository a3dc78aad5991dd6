"""The special buildings the fountain manager places: the fountain, the wish house and the magic tree of
each chapter, with the holy-water marker, the fruit marker and the wish house's countdown and sparkle,
and the manager's scene object with the fountain's water animation.
"""
from nodes import obj, tapped
import shapes as m

CHAPTERS = (1, 2, 3, 4)
# The magic tree grows with the campus: a sapling in chapter 1, the full crown from chapter 3.
TREE_MODEL = {1: "MagicTree_1", 2: "MagicTree_2", 3: "MagicTree_3", 4: "MagicTree_3"}
# Markers float over their building's crown; chapter 4's tree marker sits 2.87 lower (its own offset).
FOUNTAIN_MARK_Y, TREE_MARK_Y = 2.6, 5.0


def add_models(lib):
    lib["HolyWaterDrop"] = [m.sphere(m.WATER, (0, 0, 0), 0.32, 8, 4), m.cone(m.WATER, (0, 0.2, 0), 0.25, 0.45, 8),
                            m.sphere(m.WHITE, (-0.1, 0.08, -0.26), 0.07, 5, 2),
                            m.cyl(m.GOLD, (0, -0.45, 0), 0.42, 0.06, 12)]
    lib["FruitBud"] = [m.sphere("#9aa7a0", (0, 0, 0), 0.3, 8, 4), m.cone(m.LEAF[0], (0.05, 0.28, 0), 0.1, 0.22, 5),
                       m.cyl(m.STONE, (0, -0.42, 0), 0.4, 0.05, 12)]
    lib["FruitRipe"] = [m.sphere(m.RED, (0, 0, 0), 0.36, 8, 4), m.sphere("#ff7a6e", (-0.12, 0.1, -0.28), 0.09, 5, 2),
                        m.cone(m.LEAF[1], (0.1, 0.32, 0), 0.14, 0.26, 5), m.cyl(m.GOLD, (0, -0.46, 0), 0.44, 0.06, 12)]
    lib["FountainSpray"] = [m.cone(m.WATER, (0, 1.6, 0), 0.35, 0.9, 8), m.sphere(m.WHITE, (0.25, 2.2, 0.1), 0.1, 5, 2),
                            m.sphere(m.WHITE, (-0.2, 2.35, -0.1), 0.08, 5, 2)]
    lib["WishHourglass"] = [m.cyl(m.WOOD_DARK, (0, -0.45, 0), 0.3, 0.08, 10), m.cyl(m.WOOD_DARK, (0, 0.37, 0), 0.3, 0.08, 10),
                            m.cone("#bfe6f7", (0, -0.37, 0), 0.24, 0.37, 10), m.cyl("#bfe6f7", (0, 0.0, 0), 0.03, 0.37, 10, 0.24),
                            m.cone(m.GOLD, (0, -0.37, 0), 0.15, 0.18, 8)]
    lib["WishReady"] = [m.sphere(m.GOLD, (0, 0, 0), 0.34, 8, 4), m.cone(m.GOLD, (0, 0.25, 0), 0.16, 0.4, 6),
                        m.sphere(m.WHITE, (-0.12, 0.1, -0.27), 0.08, 5, 2), m.cyl(m.PINK, (0, -0.42, 0), 0.42, 0.06, 12)]
    lib["WishHouseSparkle"] = [m.sphere(m.GOLD, (x, y, z), 0.1, 5, 2)
                               for x, y, z in ((-1.0, 2.6, -0.4), (0.9, 3.1, 0.2), (0.2, 4.2, -0.6))]


def marker(name, tag, component, y, children, extra=()):
    box = {"center": [0, y, 0], "size": [1.4, 1.4, 1.4]}
    return obj(name, children=children, tag=tag,
               components=[{"type": "BoxCollider", "fields": box}, {"type": component}] + list(extra))


def countdown_label():
    """The countdown over a marker, drawn by the interface (the world draws no text): a dark pill with the
    time in outlined white, its bottom edge on the point over the marker."""
    def rect(size, pivot=(0.5, 0.5)):
        return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": list(pivot),
                                                    "anchoredPosition": [0, 0], "sizeDelta": list(size)}}
    value = {"name": "Value", "components": [rect((150, 40)), {"type": "Text", "fields": {
        "text": "", "fontSize": 26, "color": "#ffffff", "alignment": 4, "bold": True, "outlineWidth": 2,
        "outlineColor": "#3b2a4a", "raycastTarget": False}}]}
    return {"name": "Label", "active": False, "children": [value], "components": [rect((150, 44), (0.5, 0)), {
        "type": "Image", "fields": {"type": "RoundedRect", "color": "#332b42d8", "cornerRadius": 22, "borderWidth": 2,
                                   "borderColor": "#fff3d6", "raycastTarget": False}}]}


def prefabs():
    out = {}
    for n in CHAPTERS:
        out[f"Fountain_{n}"] = obj(f"Fountain_{n}", children=[obj("Model", model="Fountain")],
                                   **tapped("Fountain", {"center": [0, 1, 0], "size": [4.0, 2.0, 4.0]}))
        out[f"WishHouse_{n}"] = obj(f"WishHouse_{n}", children=[obj("Model", model="WishHouse")],
                                    **tapped("WishHouse", {"center": [0, 1.5, 0], "size": [4.0, 3.0, 4.0]}))
        out[f"TechTree_{n}"] = obj(f"TechTree_{n}", children=[obj("Model", model=TREE_MODEL[n])],
                                   **tapped("TechTree", {"center": [0, 2, 0], "size": [3.0, 4.0, 3.0]}))
    out["FountaninUI"] = marker("FountaninUI", "ReceiveHolyWaterUI", "ReceiveHolyWaterUI", FOUNTAIN_MARK_Y,
                                [obj("receiveWater_btn", (0, FOUNTAIN_MARK_Y, 0), model="HolyWaterDrop", active=False)])
    out["MagicFruitClickUI"] = marker("MagicFruitClickUI", "MagicTreeUI", "MagicFruitClickUI", TREE_MARK_Y, [
        obj("GryImg_obj", (0, TREE_MARK_Y, 0), model="FruitBud"),
        obj("FruitImg_obj", (0, TREE_MARK_Y, 0), model="FruitRipe", active=False), countdown_label()],
        [{"type": "WorldLabel", "fields": {"labelHeight": TREE_MARK_Y + 0.5}}])
    out["WishHouseDownTime"] = obj("WishHouseDownTime", children=[
        obj("Time", (0, 0, 0), model="WishHourglass", active=False),
        obj("Skeleton_Obj", (0, 0, 0), model="WishReady", components=[{"type": "UpDownAnim"}], active=False),
        countdown_label()], components=[{"type": "WishHouseOpenBtn"}, {"type": "WorldLabel", "fields": {"labelHeight": 0.7}}])
    out["WishHouse_Eff"] = obj("WishHouse_Eff", model="WishHouseSparkle")
    return out


def scene_object(fountain_point):
    """The manager with the fountain's water animation, shown once the fountain is placed."""
    anim = obj("fountainAnimationObj", fountain_point, [obj("Spray", model="FountainSpray")], active=False)
    return obj("FountainMgr", children=[anim], components=[{"type": "FountainMgr"}])

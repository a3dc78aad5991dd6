"""The daily rewards on the campus: the fortune-teller's tent with its crystal ball, which the divination
manager shows while a fortune can be drawn, and the travelling merchant's stall that opens the black
market. The scene gets the point where the tent stands and, from chapter 2, the stall itself."""
from nodes import obj
import shapes as m

TENT_BOX = {"center": [0, 1.2, 0], "size": [2.2, 2.6, 2.2]}
STALL_BOX = {"center": [0, 1.1, 0], "size": [2.6, 2.4, 1.8]}


def add_models(lib):
    lib["FortuneTent"] = [m.cyl(m.PURPLE_DARK, (0, 0, 0), 1.0, 0.12, 12), m.cone(m.PURPLE, (0, 0.12, 0), 1.0, 1.7, 10),
                          m.cone(m.GOLD, (0, 1.75, 0), 0.16, 0.35, 6),
                          m.box(m.INK, (0, 0.5, -0.9), (0.6, 0.8, 0.1)),
                          m.cyl(m.WOOD, (0, 0, -1.35), 0.32, 0.55, 8),
                          m.sphere("#b7a5ff", (0, 0.78, -1.35), 0.3, 10, 6),
                          m.sphere(m.WHITE, (-0.1, 0.9, -1.6), 0.07, 5, 2)]
    lib["MerchantStall"] = [m.box(m.WOOD, (0, 0.45, 0), (2.2, 0.9, 1.0)), m.box(m.WOOD_DARK, (0, 0.92, 0), (2.3, 0.06, 1.1)),
                            m.box(m.WOOD_DARK, (-1.05, 1.3, 0.3), (0.1, 1.6, 0.1)),
                            m.box(m.WOOD_DARK, (1.05, 1.3, 0.3), (0.1, 1.6, 0.1)),
                            m.box(m.RED, (0, 2.15, 0.1), (2.5, 0.12, 1.4)), m.box(m.CREAM, (0, 2.05, -0.55), (2.5, 0.2, 0.1)),
                            m.sphere(m.GOLD, (-0.5, 1.05, -0.1), 0.16, 6, 3), m.sphere(m.TEAL, (0.1, 1.05, -0.2), 0.14, 6, 3),
                            m.box(m.PINK, (0.6, 1.05, -0.1), (0.3, 0.22, 0.3)),
                            m.cyl("#3b2a4a", (0, 0, 0.9), 0.28, 1.0, 8), m.sphere(m.SKIN, (0, 1.25, 0.9), 0.26, 8, 4),
                            m.cone(m.PURPLE_DARK, (0, 1.45, 0.9), 0.32, 0.45, 8)]


def prefabs():
    return {"DaliyDivinationUI": obj("DaliyDivinationUI", children=[obj("Model", model="FortuneTent")],
                                     tag="DaliyDivinationUI",
                                     components=[{"type": "BoxCollider", "fields": TENT_BOX}])}


def scene_objects(chapter, fountain):
    """The tent's point beside the fountain and, from chapter 2 on, the merchant's stall across from it."""
    fx, _, fz = fountain
    out = [obj("DaliyDivinationPos", (fx - 3.5, 0, fz - 1.5))]
    if chapter >= 2:
        out.append(obj("Merchant", (fx + 3.5, 0, fz - 1.5), [obj("Model", model="MerchantStall")], tag="Merchant",
                       components=[{"type": "BoxCollider", "fields": STALL_BOX}]))
    return out

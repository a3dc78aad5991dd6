"""What a classroom's dressing adds as the room grows: the stage items (statues, plants, animals, lights
and fires), the desks whose children the lesson looks switch, and the desk and student effects.

The code places every stage item at a fixed local position of the room. Our rooms are smaller than those
positions assume, so each item's prefab carries its "Model" child at an offset that brings it to a free
spot of our room, by the walls and away from the seats: the item's root sits where the code puts it, the
model where the room has space.
"""
from effects import CREAM, GOLD, LAVENDER, MINT, PINK, SKY, particles, sparkle
from shapes import BLUE, GOLD as MGOLD, LEAF, ORANGE, PURPLE, RED, STONE, TEAL, WATER, WOOD, WOOD_DARK, box, cone, cyl, sphere
from nodes import clip, clips, obj

FIRE = "#FF8A3D"
ICE = "#BFEFFF"

# Free spots of a 7 x 6 room (floor at 0.32), clockwise along the walls from the back-left corner.
SPOTS = [(-2.9, 0.32, 2.3), (-1.0, 0.32, 2.5), (1.0, 0.32, 2.5), (2.9, 0.32, 2.3), (3.0, 0.32, 0.0),
         (2.9, 0.32, -2.3), (-2.9, 0.32, -2.3), (-3.0, 0.32, 0.0), (-3.0, 0.32, 1.2), (3.0, 0.32, 1.2)]

# (asset, classroom-local position the code uses, scale the code sets or None, world rotation) per room.
STAGE_ITEMS = {
    (1, 3): [("house_C_6_1", (-0.256, -1.363, -1.36), None), ("house_C_6_2", (-0.203, -1.363, -0.368), None),
             ("house_C_6_3", (-0.115, -1.363, 0.354), None)],
    (1, 5): [("house_E_2_qingwa", (-2.125, 0.868, -2.843), None)],
    (1, 6): [("house_F_2_fire", (-0.193, 0.693, 0.391), (-0.25, 0.25, 0.25))],
    (1, 7): [("house_G_6_huo_2_fire", (-1.839, 1.688, 0.769), (0.18, 0.18, 0.18)),
             ("house_G_desk_10_mao_1", (0.082, 0.216, 0.392), None)],
    (2, 1): [("Class_1_FaZhen_Chapter_2", (2.52, -1.1, -4.99), None)],
    (3, 1): [("house_O_6", (-4.05, 0, -4.09), None)],
    (3, 2): [("house_p_10", (4.82, -1.33, 3.96), None), ("Light_Class2_Chapter_3_Eff", (1.321, -0.121, -3.272), None)],
    (3, 3): [("house_Q_6", (-2.55, -1, -4.66), None), ("house_Q_8", (2.36, -0.91, -4.8), None),
             ("house_Q_10ghost", (3.496, -1.042, 1.706), None)],
    (3, 4): [("house_R_10", (4.186, -1.077, 0.683), None), ("Fire_Class4_Chapter_3_Eff", (3.185, 0.511, -5.415), None)],
    (3, 5): [("house_S_4", (-2.66, -1.37, -4.63), None), ("Rose_Class5_Chapter_3_Eff", (1.234, 0.09, -3.399), None)],
    (3, 6): [("house_T_2", (0.347, -0.99, -0.095), None), ("house_T_6", (3.575, -0.61, -4.754), None),
             ("house_T_7", (0.417, -0.872, -0.159), None), ("house_T_10", (-3.498, 1.07, 2.182), None)],
    (3, 7): [("house_U_3", (0.34, -1.202, -0.09), None), ("house_U_6", (8.693, -0.411, 1.319), None),
             ("house_U_10", (-8.595, -0.79, 1.303), None), ("Light_Class7_Chapter_3_Eff", (6.82, -1.145, 0.625), None),
             ("HammerOnce_Class7_Chapter_3_Eff", (8.936, -0.851, 1.089), None),
             ("HammerLoop_Class7_Chapter_3_Eff", (-4.21, -0.95, 0.95), None)],
    (4, 1): [("house_V_10", (4.276, -1.464, 2.244), None)],
    (4, 2): [("house_W_7", (-3.56, -1.45, -4.646), None)],
    (4, 3): [("house_X_4", (3.88, -1.435, -3), None), ("house_X_6", (3.65, -0.02, 3.9), None),
             ("house_X_8", (3.84, -0.19, -0.15), None), ("house_X_10", (3.795, 0, -4.596), None)],
    (4, 4): [("house_Y_8", (4, -1, -0.18), None), ("house_Y_10", (4.39, -1, 4.14), None)],
    (4, 5): [("house_Z_1", (-0.657, -1, 1.4), None), ("MF_fazhen01", (7.21, -1.12, -2.05), None),
             ("house_Z_4", (-0.7, -1.158, 1.23), None), ("house_Z_desk_5_dh", (9.338, -0.247, 0.17), None),
             ("house_Z_desk_9_effects", (9.497, -0.247, 1.657), None), ("house_Z_10", (-1, -1, 1.37), None)],
    (4, 6): [("house_ZA_3", (13.01, 0.06, -2.63), None), ("house_ZA_7", (22.28, 0, -2.63), None),
             ("house_ZA_9", (-23.13, 0, -1.02), None)],
}
# Items the code places in two rooms or twice: one prefab, the first placement decides the offset.
EFFECTS = {"Light_Class7_Chapter_3_Eff": (GOLD, CREAM), "HammerOnce_Class7_Chapter_3_Eff": (FIRE, GOLD),
           "HammerLoop_Class7_Chapter_3_Eff": (FIRE, GOLD), "Light_Class2_Chapter_3_Eff": (GOLD, LAVENDER),
           "Fire_Class4_Chapter_3_Eff": (FIRE, GOLD), "Rose_Class5_Chapter_3_Eff": (PINK, LAVENDER),
           "Class_1_FaZhen_Chapter_2": (LAVENDER, SKY), "MF_fazhen01": (LAVENDER, MINT)}
ANIMALS = {1: ("#f2c18d", 0.22), 2: ("#ffffff", 0.2), 3: ("#9b6a43", 0.25), 4: ("#7fd0a0", 0.18), 5: ("#f29bc2", 0.3),
           6: ("#c9a676", 0.26), 7: ("#b79bff", 0.24), 8: ("#8cd3ff", 0.2), 9: ("#ffd84a", 0.28), 10: ("#e8843c", 0.22),
           11: ("#3fb07a", 0.27)}
# The animal of each asset (dongwu3 plays animal 2's clips).
ANIMAL_OF = {"dongwu1": 1, "dongwu2": 2, "dongwu3": 2, "dongwu4": 4, "dongwu5": 5, "dongwu6": 6, "dongwu8": 8,
             "dongwu9": 9, "dongwu10": 10, "dongwu11": 11}


def item_model(name, k):
    """A decorative piece: a statue, a plant, a cauldron or a crystal, picked by the name."""
    colour = [PURPLE, TEAL, ORANGE, BLUE, "#d94f8a", MGOLD][k % 6]
    if name.startswith(("house_Z_", "house_E_2")):
        return [sphere(TEAL, (0, 0.35, 0), 0.32, 7, 4), sphere(TEAL, (0, 0.7, -0.25), 0.18, 6, 3),
                cone(MGOLD, (0.08, 0.85, -0.25), 0.04, 0.15, 4), cone(MGOLD, (-0.08, 0.85, -0.25), 0.04, 0.15, 4)]
    if "fire" in name or name.startswith("house_F"):
        return [cyl(STONE, (0, 0, 0), 0.25, 0.3, 6), cone(ORANGE, (0, 0.3, 0), 0.22, 0.6, 6), cone("#ffd35a", (0, 0.35, 0), 0.12, 0.4, 5)]
    if "ghost" in name:
        return [sphere("#eef2ff", (0, 0.8, 0), 0.3, 7, 4), cone("#eef2ff", (0, 0.2, 0), 0.3, 0.6, 7),
                sphere("#3b2a4a", (0.1, 0.85, -0.27), 0.05, 4, 2), sphere("#3b2a4a", (-0.1, 0.85, -0.27), 0.05, 4, 2)]
    if k % 3 == 0:
        return [cyl(WOOD_DARK, (0, 0, 0), 0.28, 0.35, 6), sphere(LEAF[k % 3], (0, 0.7, 0), 0.4, 7, 4),
                sphere(colour, (0.2, 0.9, -0.2), 0.08, 5, 2)]
    if k % 3 == 1:
        return [box(STONE, (0, 0.25, 0), (0.6, 0.5, 0.6)), cone(colour, (0, 0.5, 0), 0.28, 0.9, 6), sphere(MGOLD, (0, 1.45, 0), 0.1, 5, 2)]
    return [cyl(WOOD, (0, 0, 0), 0.3, 0.8, 8), sphere(colour, (0, 1.05, 0), 0.25, 7, 4), box(WATER, (0, 0.82, 0), (0.4, 0.04, 0.4))]


def animal_model(n):
    colour, s = ANIMALS[n]
    return [sphere(colour, (0, s, 0), s, 7, 4), sphere(colour, (0, s * 1.7, -s * 0.9), s * 0.6, 6, 3),
            sphere("#3b2a4a", (s * 0.2, s * 1.8, -s * 1.4), s * 0.1, 4, 2),
            sphere("#3b2a4a", (-s * 0.2, s * 1.8, -s * 1.4), s * 0.1, 4, 2),
            cone(colour, (s * 0.3, s * 2.1, -s * 0.9), s * 0.15, s * 0.4, 4), cone(colour, (-s * 0.3, s * 2.1, -s * 0.9), s * 0.15, s * 0.4, 4)]


def library(lib):
    k = 0
    for items in STAGE_ITEMS.values():
        for name, _, _ in items:
            if name not in EFFECTS and name not in lib:
                lib[name] = item_model(name, k)
                k += 1
    for n in ANIMALS:
        lib[f"Animal_{n}"] = animal_model(n)
    lib["Desk_Broom"] = [cyl(WOOD, (0.35, 0.85, 0.1), 0.025, 0.9, 5), cone(MGOLD, (0.35, 0.78, 0.1), 0.09, 0.25, 6)]
    lib["Desk_Pig"] = [sphere("#f6a5c0", (0, 0.55, 0), 0.35, 7, 4), sphere("#f6a5c0", (0, 0.6, -0.35), 0.16, 6, 3),
                       cyl("#e07aa0", (0, 0.58, -0.5), 0.07, 0.05, 6)] + \
                      [cyl("#e07aa0", (x, 0, z), 0.06, 0.25, 5) for x in (-0.2, 0.2) for z in (-0.15, 0.15)]
    lib["Desk_Stone"] = [box("#9aa3b5", (0, 0.52, 0.25), (0.95, 0.62, 0.6)), box("#b8c0d0", (0, 0.85, 0.25), (0.9, 0.06, 0.55))]
    lib["Desk_Crystal"] = [sphere("#b48cf0", (0, 0, 0), 0.12, 6, 3), cyl(MGOLD, (0, -0.12, 0), 0.08, 0.04, 6)]
    lib["Desk_GoalPost"] = [cyl(STONE, (x, 0, 0), 0.03, 1.6, 5) for x in (-0.4, 0.4)] + [box(STONE, (0, 1.6, 0), (0.86, 0.05, 0.05))]
    lib["Desk_Book_Spell"] = [box("#7a5fd0", (0, 0, 0), (0.3, 0.05, 0.24)), sphere("#b79bff", (0, 0.1, 0), 0.05, 4, 2)]
    lib["Desk_Ice"] = [cone(ICE, (0, 0, 0), 0.15, 0.45, 5), cone(ICE, (0.15, 0, 0.05), 0.1, 0.3, 5)]
    lib["Desk_Fire"] = [cone(ORANGE, (0, 0, 0), 0.15, 0.4, 5), cone("#ffd35a", (0, 0.02, 0), 0.08, 0.28, 5)]
    lib["Desk_Tree"] = [cyl(WOOD_DARK, (0, 0, 0), 0.1, 0.6, 5), sphere(LEAF[0], (0, 0.85, 0), 0.38, 7, 4)]
    lib["Desk_Figure"] = [box("#6a5acd", (0, 0, 0), (0.18, 0.1, 0.12)), sphere(RED, (0, 0.12, 0), 0.06, 4, 2)]


def offset(spec, scale, spot):
    """The model's local offset that brings an item placed at `spec` (scaled by `scale`) to `spot`."""
    s = scale or (1, 1, 1)
    return tuple(round((spot[i] - spec[i]) / s[i], 3) for i in range(3))


def idle_clips():
    bob = [("Model", "localPosition.y", [(0, 0), (0.8, 0.06), (1.6, 0)])]
    turn = [("Model", "localEulerAngles.y", [(0, 0), (0.5, 25), (1.0, -25), (1.5, 0)])]
    return clips("idle", clip("idle", 1.6, bob), clip("s_idle", 1.5, turn, "Once"))


def effect_obj(name, main, accent, loop=True):
    return obj(name, components=[particles(14, main, accent, size=(0.06, 0.14), speed=(0.3, 0.9), life=(0.8, 1.4),
                                           radius=0.25, cone=30, gravity=-0.05, loop=loop, rate=10 if loop else 0)],
               children=[obj("Glow", components=[particles(6, accent, CREAM, size=(0.05, 0.1), speed=(0.2, 0.5),
                                                            radius=0.2, loop=loop, rate=4 if loop else 0)])])


def stage_prefabs():
    out = {}
    spot = 0
    for (ch, cid), items in STAGE_ITEMS.items():
        for name, spec, scale in items:
            if name in out:
                continue
            at = offset(spec, scale, SPOTS[spot % len(SPOTS)])
            spot += 1
            if name in EFFECTS:
                main, accent = EFFECTS[name]
                fx = effect_obj("Effect", main, accent, loop="Once" not in name)
                fx["transform"] = {"position": list(at)}
                out[name] = obj(name, children=[fx])
                continue
            comps = [idle_clips()]
            if "ghost" in name:
                comps = [clips("float", clip("float", 2.0, [("Model", "localPosition.y", [(0, 0), (1, 0.2), (2, 0)])]))]
            out[name] = obj(name, children=[obj("Model", at, model=name)], components=comps)
    for asset, n in ANIMAL_OF.items():
        out[asset] = animal_prefab(asset, n)
    return out


def animal_prefab(asset, n):
    idle = clip(f"dongwu{n}_idle", 1.2, [("Model", "localPosition.y", [(0, 0), (0.6, 0.04), (1.2, 0)])])
    walk = clip(f"dongwu{n}_walk", 2.4, [("Model", "localPosition.x", [(0, 0), (1.2, 0.6), (2.4, 0)]),
                                         ("Model", "localEulerAngles.y", [(0, -90), (1.2, -90), (1.21, 90), (2.4, 90)])], "Once")
    spec = clip(f"dongwu{n}_special_idle", 1.0, [("Model", "localPosition.y", [(0, 0), (0.3, 0.35), (0.6, 0), (0.8, 0.15), (1.0, 0)]),
                                                  ("Model", "localEulerAngles.y", [(0, 0), (1.0, 360)])], "Once")
    # Animal n lives at its own spot of the room's back half, away from the desks.
    x = -2.6 + (n % 6) * 1.0
    z = 1.7 + (n // 6) * 0.6
    clipset = [idle, walk] if n in (3, 7) else [idle, walk, spec]  # some only walk about
    return obj(asset, children=[obj("Model", (x, 0.32, z), model=f"Animal_{n}")],
               components=[clips(f"dongwu{n}_idle", *clipset)])


def desk_effects():
    """Effects a desk makes once, and effects a studying student wears; each with its particles on child 0."""
    def fx(name, main, accent, loop=True, model=None, nested=False):
        inner = effect_obj("Particles", main, accent, loop)
        if nested:
            inner = obj("Holder", children=[inner])
        kids = [inner] + ([obj("Model", model=model)] if model else [])
        return obj(name, children=kids)
    out = {
        "Class4_SaoBa": fx("Class4_SaoBa", GOLD, CREAM),
        "Class5_Pig": fx("Class5_Pig", PINK, CREAM, loop=False),
        "Class6_BlueFire": fx("Class6_BlueFire", SKY, LAVENDER, nested=True),
        "Class6_ShiHuaHit": fx("Class6_ShiHuaHit", "#b8c0d0", CREAM, loop=False, nested=True),
        "Class7_ShuiJinQiu": fx("Class7_ShuiJinQiu", LAVENDER, PINK, model="Desk_Crystal"),
        "Class1_BookLight_Chapter2": fx("Class1_BookLight_Chapter2", GOLD, CREAM),
        "Class5_WaterMagic_Chapter2": fx("Class5_WaterMagic_Chapter2", SKY, CREAM),
        "Chapter_2_FlyEffect": fx("Chapter_2_FlyEffect", MINT, CREAM),
        "FX_bing_lv01": fx("FX_bing_lv01", ICE, SKY), "FX_bing_lv02": fx("FX_bing_lv02", ICE, SKY, model="Desk_Ice"),
        "FX_bing_lv03": fx("FX_bing_lv03", ICE, SKY, model="Desk_Ice"),
        "FX_huo_lv01": fx("FX_huo_lv01", FIRE, GOLD), "FX_huo_lv02": fx("FX_huo_lv02", FIRE, GOLD, model="Desk_Fire"),
        "FX_huo_lv03": fx("FX_huo_lv03", FIRE, GOLD, loop=False, model="Desk_Fire"),
        "specweapon5_eff": fx("specweapon5_eff", SKY, CREAM), "specweapon2_eff": fx("specweapon2_eff", GOLD, CREAM),
        "house_E_desk_4": obj("house_E_desk_4", children=[obj("Model", model="Desk_Pig")]),
        "house_F_desk_10": obj("house_F_desk_10", children=[obj("Model", (0, -1.2, 0), model="Animal_7", scale=(3, 3, 3))]),
    }
    book = clips("idle", clip("idle", 1.2, [("", "localEulerAngles.z", [(0, 0), (0.6, 10), (1.2, 0)])]))
    out["house_S_desk_5shu"] = obj("house_S_desk_5shu", children=[obj("Model", model="Desk_Book_Spell")], components=[book])
    for room, (main, accent) in {"V": (GOLD, CREAM), "W": (MINT, CREAM), "X": (PINK, LAVENDER), "Y": (SKY, CREAM),
                                 "Z": (LAVENDER, GOLD)}.items():
        for lev in (1, 5, 9):
            name = f"MF_{room}_desk_{lev}"
            out[name] = obj(name, children=[effect_obj("Particles", main, accent)])
    spin = clips("idle", clip("idle", 2.0, [("", "localEulerAngles.y", [(0, 0), (2.0, 360)])]))
    out["MF_W_desk_5"]["children"].append(obj("house_W_desk_5_bs", components=[spin], children=[obj("Model", model="Desk_Figure")]))
    out["house_Z_desk_5_dh"] = obj("house_Z_desk_5_dh", children=[obj("Model", model="Desk_Figure")], components=[spin])
    out["house_Z_desk_9_effects"] = obj("house_Z_desk_9_effects", children=[
        effect_obj("Particles", LAVENDER, GOLD), obj("house_Z_desk_9_dh", components=[spin], children=[obj("Model", model="Desk_Figure")])])
    return out


def desk_prefab(name, ch, cid, lev):
    """A chair model whose children follow the order the lesson looks read."""
    closed = obj("BookClosed", model="Desk_Book_Closed")
    opened = obj("BookOpen", model="Desk_Book_Open", active=False)
    kids = [closed, opened]
    comps = None
    if ch == 1 and cid == 4:
        broom = obj("Broom", model="Desk_Broom")
        kids = [broom] if lev == 1 else [closed, opened, broom] if lev in (2, 5) else [closed, opened, obj("Spare"), broom]
    elif ch == 1 and cid == 5 and lev == 2:
        kids = [obj("SpellProp", model="Desk_Crystal", active=False), obj("BookClosed", model="Desk_Book_Closed")]
    elif ch == 1 and cid == 6 and lev == 5:
        kids = [obj("Normal", model="Desk_Book_Closed"), obj("Stone", model="Desk_Stone", active=False)]
    elif (ch == 1 and cid == 3) or (ch == 4 and cid in (2, 3)):
        comps = [clips("idle", clip("idle", 1.2, [("BookOpen", "localPosition.y", [(0, 0), (0.6, 0.05), (1.2, 0)])]))]
    if ch == 4 and cid == 4 and lev == 9:
        kids[0] = obj("BookClosed", model="Desk_Book_Closed", components=[
            clips("idle", clip("idle", 1.0, [("", "localPosition.y", [(0, 0), (0.5, 0.04), (1.0, 0)])]))])
    model = obj("Model", model=name, children=kids, components=comps)
    if ch == 2 and cid == 2:
        # Three looks by stage band: plain desk, desk with its flag, and desk with the goal post.
        look1 = obj("Look_1", children=[obj("Flag", model="Desk_Figure", active=False), obj("Desk", model=name)], active=False)
        look2 = obj("Look_2", children=[obj("GoalPost", (0, 0, 1.8), model="Desk_GoalPost", active=False),
                                        obj("Desk", model=name)], active=False)
        return obj(name, children=[model, look1, look2])
    if ch == 3 and cid == 5 and lev == 9:
        return obj(name, children=[model, effect_obj("Frost", ICE, SKY, loop=True)])
    return obj(name, children=[model])


def promote_desk(name):
    light = obj("Chapter3_Class7_PromoteingEff", components=[particles(10, GOLD, CREAM, loop=True, rate=8)],
                children=[obj("Plane", model="Desk_Fire", active=False)])
    succ = obj("Chapter3_Class7_PromoteSuccessEff", components=[particles(24, GOLD, PINK)])
    return obj(name, children=[obj("Model", model=name, children=[obj("BookClosed", model="Desk_Book_Closed"),
                                                                  obj("BookOpen", model="Desk_Book_Open", active=False),
                                                                  light, succ])])


def prefabs(tables_rows):
    """Every prefab of the dressing; `tables_rows` are (chapter, id, chair levels, room, chair, relic)."""
    out = {**stage_prefabs(), **desk_effects()}
    for ch, cid, levels, _, chair_ab, _ in tables_rows:
        split = (ch == 1 and cid in (9, 10)) or (ch == 2 and cid == 4)
        for lev in levels:
            for suffix in (("_a", "_b") if split else ("",)):
                name = f"{chair_ab}_{lev}{suffix}"
                out[name] = desk_prefab(name, ch, cid, lev)
    for k in range(1, 5):
        out[f"house_U_desk_{k}"] = promote_desk(f"house_U_desk_{k}")
    return out


def decorate_rooms(prefabs_by_name):
    """The named children the dressing hides in the rooms: classroom 9's telescope pieces and the last
    campus's classroom-3 trees."""
    for name, room in prefabs_by_name.items():
        if not name.startswith("ClassRoom_") or "_part" in name:
            continue
        parts = next((c for c in room["children"] if c["name"] == "RoomPart"), None)
        if not parts:
            continue
        ch, cid = (int(x) for x in name.split("_")[1:3])
        extra = {}
        if cid == 9:
            extra = {0: obj("twj_1", (-2.6, 0.32, 2.2), model="Desk_GoalPost"), 4: obj("twj_2", (2.6, 0.32, 2.2), model="Desk_GoalPost")}
        if ch == 4 and cid == 3:
            extra = {0: obj("tree1", (-3.0, 0.32, -2.2), model="Desk_Tree"), 2: obj("tree2", (3.0, 0.32, -2.2), model="Desk_Tree")}
        for k, child in extra.items():
            parts["children"][k] = dict(parts["children"][k], children=parts["children"][k].get("children", []) + [child])

"""The dormitories: room shells with their ten dress parts, the bed models (single beds of levels 1 to 3,
bunk beds), sleeping figures and bags, the bed holder, and the rooms' bed points and walks.

A room is 6 x 5 with its door in the middle of the front (-z) wall. Beds stand in two rows of five (back
row first); bed index i takes slot i. The walk to a back-row bed goes through the aisle between the rows.
"""
from nodes import obj, point, tapped
from shapes import box, cyl, cone, sphere, room_shell, figure, WALL, WOOD, WOOD_DARK, WHITE, CREAM, GOLD, INK, \
    PURPLE, BLUE, TEAL, PINK, ORANGE, RED, SKINS

LETTERS = {"A": (BLUE, "#f6e0c8"), "B": (TEAL, "#dfe9f6"), "D": (ORANGE, "#f4e4cf"), "E": (PURPLE, "#efe2f6")}
ROOMS = {"live_A": "A", "live_D": "D", "live_C": "A", "live_B": "B", "live_E": "E"}
ROOM_TRIM = {"live_A": BLUE, "live_D": ORANGE, "live_C": PINK, "live_B": TEAL, "live_E": PURPLE}
LEVELS = 5                      # children per dress part: one per item level
BED_SLOTS = 10                  # bed points per room
BLANKETS = {1: "#9fc4f0", 2: "#f29bc2", 3: "#f4c542"}
SLOT_X = [-2.2, -1.1, 0.0, 1.1, 2.2]
ROW_Z = [1.35, -0.75]           # back row, front row (bed centres, local to the room)
AISLE_Z, DOOR_Z = 0.3, -2.1


def slot(i):
    return SLOT_X[i % 5], ROW_Z[(i // 5) % 2]


def bed_walk(i):
    """Local waypoints from the door to bed i; the last is where the student lies down."""
    x, z = slot(i)
    if i % 10 < 5:  # back row: through the gap beside the middle front bed, then along the aisle
        return [(0.55, 0.3, DOOR_Z), (0.55, 0.3, AISLE_Z), (x, 0.3, AISLE_Z), (x, 0.55, z)]
    return [(x, 0.3, DOOR_Z), (x, 0.55, z)]


# ---------------------------------------------------------------- models

def single_bed(level, side, colour):
    head = 0.6 if side == "a" else -0.6
    frame = [WOOD, WOOD_DARK, "#d9b98a"][level - 1]
    parts = [box(frame, (0, 0.25, 0), (0.9, 0.3, 1.6)), box(WHITE, (0, 0.45, 0), (0.82, 0.12, 1.5)),
             box(BLANKETS[level], (0, 0.53, -head * 0.3), (0.84, 0.06, 0.95)), box(CREAM, (0, 0.55, head), (0.55, 0.1, 0.3)),
             box(frame, (0, 0.55, head * 1.3), (0.9, 0.6, 0.08))]
    if level >= 2:
        parts.append(box(colour, (0, 0.9, head * 1.3), (0.7, 0.12, 0.06)))
    if level >= 3:
        parts.append(sphere(GOLD, (0.4, 0.92, head * 1.3), 0.08, 5, 3))
    return parts


def bunk_bed(side, colour):
    head = 0.6 if side == "a" else -0.6
    parts = single_bed(1, side, colour)
    for sx in (-0.42, 0.42):
        for sz in (-0.76, 0.76):
            parts.append(cyl(WOOD_DARK, (sx, 0.1, sz), 0.04, 1.6, 4))
    parts += [box(WOOD, (0, 1.2, 0), (0.9, 0.16, 1.6)), box(WHITE, (0, 1.32, 0), (0.82, 0.1, 1.5)),
              box(colour, (0, 1.39, -head * 0.3), (0.84, 0.05, 0.95)), box(CREAM, (0, 1.41, head), (0.55, 0.1, 0.3))]
    return parts


def sleeper(colour, skin):
    """A student lying on its back, head towards +z (turned for side b)."""
    return [box(colour, (0, 0.0, -0.15), (0.5, 0.16, 0.9)), sphere(skin, (0, 0.05, 0.45), 0.17, 7, 4),
            cone(colour, (0, 0.05, 0.62), 0.14, 0.3, 6) | {"rotation": [90, 0, 0]},
            box(INK, (-0.06, 0.21, 0.5), (0.04, 0.01, 0.03)), box(INK, (0.06, 0.21, 0.5), (0.04, 0.01, 0.03))]


def bag():
    return [box("#8a5a3b", (0, 0.12, 0), (0.34, 0.24, 0.22)), box(GOLD, (0, 0.2, -0.115), (0.08, 0.06, 0.01)),
            cyl(INK, (0, 0.26, 0), 0.03, 0.08, 4)]


def dress_part(k, level, trim):
    """Dress item k + 1 (parts 1 to 8) at a level: a piece of furniture along the walls."""
    spots = [(-2.55, 2.0), (-1.2, 2.25), (1.2, 2.25), (2.55, 2.0), (2.6, 0.3), (-2.6, 0.3), (-2.0, -2.2), (2.0, -2.2)]
    x, z = spots[(k - 1) % 8]
    tone = [WOOD, "#c89a6a", trim, GOLD, "#b48cf0"][level - 1]
    kind = (k - 1) % 4
    if kind == 0:  # wardrobe
        return [box(tone, (x, 1.0, z), (0.6, 1.4, 0.35)), box(INK, (x, 1.0, z - 0.18), (0.02, 1.2, 0.01))]
    if kind == 1:  # bookshelf
        return [box(tone, (x, 0.9, z), (0.8, 1.2, 0.3))] + [box(c, (x - 0.25 + 0.17 * b, 1.0, z - 0.1), (0.12, 0.3, 0.15))
                                                         for b, c in enumerate([RED, BLUE, TEAL, GOLD])]
    if kind == 2:  # lamp
        return [cyl(WOOD_DARK, (x, 0.3, z), 0.04, 1.0, 5), cone(tone, (x, 1.2, z), 0.25, 0.3, 7)]
    return [cyl(tone, (x, 0.3, z), 0.3, 0.35, 8), sphere("#57b45f", (x, 0.85, z), 0.28, 7, 4)]  # plant


def floor(colour):
    return [box(colour, (0, 0.31, 0), (5.6, 0.02, 4.6))]


FLOORS = ["#f6e0c8", "#dfe9f6", "#efe2f6", "#e3f2d9", "#f7d9d9"]


def models():
    lib = {}
    for name, letter in ROOMS.items():
        trim = ROOM_TRIM[name]
        lib[name] = room_shell(6, 5, WALL, trim, "#f2e6d2", None, roof=trim)
        for k in range(1, 9):
            for lv in range(1, LEVELS + 1):
                lib[f"{name}_part{k}_{lv}"] = dress_part(k, lv, trim)
    for i, colour in enumerate(FLOORS):
        lib[f"live_floor_{i + 1}"] = floor(colour)
    for letter, (colour, _) in LETTERS.items():
        for side in "ab":
            for level in (1, 2, 3):
                lib[f"live_{letter}_desk_{level}_{side}"] = single_bed(level, side, colour)
            lib[f"live_{letter}_desk_4_{side}"] = bunk_bed(side, colour)
    for i, colour in enumerate([BLUE, PINK, TEAL, ORANGE]):
        lib[f"LiveSleeper_{i}"] = sleeper(colour, SKINS[i % len(SKINS)])
    lib["LiveBag"] = bag()
    return lib


# ---------------------------------------------------------------- templates

def prefabs():
    out = {}
    for name in ROOMS:
        parts = [obj("Part_0", children=[obj(f"Floor_{f}", model=f"live_floor_{f + 1}", active=f == 0) for f in range(3)])]
        for k in range(1, 9):
            parts.append(obj(f"Part_{k}", active=False,
                             children=[obj(f"Level_{lv}", model=f"{name}_part{k}_{lv}", active=lv == 1)
                                       for lv in range(1, LEVELS + 1)]))
        parts.append(obj("Part_9", active=False,
                         children=[obj(f"Floor_{f}", model=f"live_floor_{f + 1}", active=False) for f in range(LEVELS)]))
        out[name] = obj(name, children=[obj("Model", model=name), obj("RoomPart", children=parts)],
                        **merge(tapped("LiveRoom"), {"type": "LiveRoomViewBind"}))
    out["LiveRoomBedBasic"] = obj("LiveRoomBedBasic", components=[{"type": "LiveRoomBed"}])
    for letter in LETTERS:
        for side in "ab":
            turn = None if side == "a" else (0, 180, 0)
            for level in (1, 2, 3, 4):
                name = f"live_{letter}_desk_{level}_{side}"
                out[name] = obj(name, children=bed_children(letter, level, side, turn))
    return out


def merge(tap, component):
    tap = dict(tap)
    tap["components"] = tap["components"] + [component]
    return tap


def ring(name, y):
    """A sleep ring: a frame with its fill "Program" (x scale = fill), turned to face the camera."""
    return obj(name, (0, y, 0), [obj("Program", (-0.5, 0, -0.01), model="Bar_Green")], model="Bar_Back",
               rot=(0, 45, 0), scale=(0.8, 0.8, 0.8), active=False)


def bed_children(letter, level, side, turn):
    kids = [obj("Model", model=f"live_{letter}_desk_{level}_{side}"), ring("LiveRoomCircle1", 2.2 if level == 4 else 1.5),
            obj("Bag1", (0.25, 1.45 if level == 4 else 0.6, 0), model="LiveBag", active=False)]
    lie = 1.42 if level == 4 else 0.58
    fig = f"LiveSleeper_{'ABDE'.index(letter)}"
    if level == 4:
        kids += [ring("LiveRoomCircle2", 1.7), obj("Bag2", (0.25, 0.6, 0), model="LiveBag", active=False)]
        for s in "ab":
            kids.append(obj(f"live_{letter}_desk_4_{s}_sleep_up", (0, lie, 0), model=fig, rot=turn, active=False))
            kids.append(obj(f"live_{letter}_desk_4_{s}_sleep_down", (0, 0.58, 0), model=fig, rot=turn, active=False))
    else:
        names = {1: "_desk_1_1_{}_sleep", 2: "_desk_2_{}_sleep", 3: "_desk_3_{}_sleep_down"}[level]
        for s in "ab":
            kids.append(obj(f"live_{letter}" + names.format(s), (0, lie, 0), model=fig, rot=turn, active=False))
    return kids


# ---------------------------------------------------------------- scene objects

def scene_objects(campus):
    """The manager with one room per dormitory of the campus, and the path manager with the rooms' points."""
    rooms, points = [], []
    for i in range(1, campus.count("live") + 1):
        x, _, z = campus.building(f"live{i}")
        rooms.append(obj(f"LiveRoom_{i}", components=[{"type": "LiveRoom", "fields": {"m_liveRoomID": i}}]))
        ways = [obj(f"Bed_{b}", children=[point(f"P{k}", (x + px, py, z + pz)) for k, (px, py, pz) in enumerate(bed_walk(b))])
                for b in range(BED_SLOTS)]
        beds = [point(f"Bed_{b}", (x + slot(b)[0], 0.3, z + slot(b)[1])) for b in range(BED_SLOTS)]
        points.append(obj(f"LiveRoomPoint_{i}", children=[obj("BedPaths", children=ways), obj("BedPoints", children=beds),
                                                           obj("GroundParent")],
                          components=[{"type": "LiveRoomPoint"}]))
    if not rooms:
        return []
    return [obj("LiveRoomMgr", children=rooms, components=[{"type": "LiveRoomMgr"}]),
            obj("LiveRoomPathMgr", children=points, components=[{"type": "LiveRoomPathMgr"}])]

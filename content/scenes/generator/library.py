"""The chapter-2 library: its models, its prefabs and its scene objects (the manager with its line and area
checks, and the point holder with desks and chairs, the stand points of the ten stages and the floor
markers the students walk inside).

Positions inside the room are given relative to the library building's centre (x right, z towards the back
wall); the room is 8 wide and 6 deep, open at the front (-z).
"""
from nodes import obj, point, queue_line, tapped
import shapes as m

# Desks in two rows of four; each desk has a chair behind it (slot 2k, facing the camera) and one in
# front (slot 2k + 1, facing the back wall).
DESKS = [(-2.4 + 1.6 * (i % 4), -0.2 + 1.5 * (i // 4)) for i in range(8)]
CHAIR_OFFSET = 0.5
# The ten stages' shelves: five along the back wall, then three on the left wall and two on the right.
SHELVES = [(-3.2 + 1.6 * i, 2.55, 0) for i in range(5)] + [(-3.65, z, 90) for z in (1.5, 0.1, -1.3)] + \
          [(3.65, z, -90) for z in (1.5, 0.1)]
SHELF_COLOURS = [m.RED, m.BLUE, m.TEAL, m.GOLD, m.PURPLE, m.PINK, m.ORANGE]
# Stand-point facings by the numbers the manager reads: 1 up, 3 left, 4 right.
FACING = {0: "1", 90: "3", -90: "4"}


def shelf(k):
    books = []
    for b in range(5):
        colr = SHELF_COLOURS[(b + k) % len(SHELF_COLOURS)]
        for row in range(2):
            books.append(m.box(colr, (-0.55 + b * 0.27, 0.7 + row * 0.55, -0.22), (0.2, 0.42, 0.06)))
    top = [m.sphere(m.GOLD, (0, 1.95, 0), 0.12, 6, 3)] if k >= 5 else []
    return [m.box(m.WOOD_DARK, (0, 0.95, 0), (1.5, 1.7, 0.45))] + books + top


def library_shell():
    parts = m.room_shell(8, 6, m.WALL, "#5a6fd6", "#d8dcf6", "#c2c8ef", tower=(3.5, 2.5, 1.0, 4.4, "#5a6fd6"))
    parts += [m.box("#c9413a", (0, 0.31, 0.6), (5.8, 0.01, 3.4)),  # the reading carpet
              m.cyl(m.WOOD_DARK, (3.2, 0.3, -2.2), 0.25, 0.9, 8), m.sphere(m.GOLD, (3.2, 1.35, -2.2), 0.2, 6, 3)]
    return parts


def desk():
    parts = [m.box(m.WOOD, (0, 0.75, 0), (1.2, 0.1, 0.6)), m.box(m.WOOD_DARK, (0, 0.5, 0), (1.0, 0.4, 0.4)),
             m.box(m.CREAM, (-0.25, 0.82, 0), (0.3, 0.03, 0.22)), m.box(m.BLUE, (0.25, 0.82, 0.05), (0.26, 0.05, 0.2))]
    for z in (-CHAIR_OFFSET, CHAIR_OFFSET):
        parts.append(m.box(m.WOOD_DARK, (0, 0.4, z * 1.1), (0.45, 0.08, 0.4)))
    return parts


def add_models(lib):
    lib["tushuguan_A"] = library_shell()
    lib["tushuguan_A_desk"] = desk()
    for k in range(10):
        lib[f"LibraryShelf_{k}"] = shelf(k)


def prefabs():
    parts = [obj(f"Part_{k}", (x, 0, z), model=f"LibraryShelf_{k}", rot=(0, rot, 0), active=False)
             for k, (x, z, rot) in enumerate(SHELVES)]
    tap = tapped("LibrayRoom")
    room = obj("tushuguan_A", children=[obj("Model", model="tushuguan_A"), obj("RoomPart", children=parts)],
               tag=tap["tag"], components=tap["components"] + [{"type": "LibraryRoomViewBind"}])
    return {"tushuguan_A": room, "tushuguan_A_desk": obj("tushuguan_A_desk", children=[obj("Model", model="tushuguan_A_desk")])}


def stand_points(k):
    """Two stand points in front of shelf k and their facings."""
    x, z, rot = SHELVES[k]
    if rot == 0:
        spots = [(x - 0.35, 0.3, z - 0.6), (x + 0.35, 0.3, z - 0.6)]
    else:
        side = 0.6 if rot == 90 else -0.6
        spots = [(x + side, 0.3, z - 0.3), (x + side, 0.3, z + 0.3)]
    return spots, FACING[rot]


def scene_objects(campus):
    bx, _, bz = campus.building("library")
    dx, _, dz = campus.door("library")

    def at(x, y, z):
        return (round(bx + x, 3), y, round(bz + z, 3))

    desks = [obj(f"Desk_{i}", at(x, 0.3, z), [point("Chair_0", at(x, 0.3, z + CHAIR_OFFSET)),
                                              point("Chair_1", at(x, 0.3, z - CHAIR_OFFSET))])
             for i, (x, z) in enumerate(DESKS)]
    stages = []
    for k in range(10):
        spots, facing = stand_points(k)
        stages.append(obj(f"Stage_{k + 1}", children=[
            obj("Points", children=[point(f"P{i}", at(*p)) for i, p in enumerate(spots)]),
            obj("Facings", children=[obj(facing) for _ in spots])]))
    nodes = [at(-3.2 + 0.8 * i, 0.3, -2.3 + 0.55 * j) for j in range(9) for i in range(9)]
    path_mgr = obj("LibraryRoomPathMgr", children=[
        obj("ChairPos", children=desks), obj("StandPos", children=stages),
        obj("BFSNodes", children=[obj(f"N{i}", p, components=[{"type": "BFSNode"}]) for i, p in enumerate(nodes)])],
        components=[{"type": "LibraryRoomPathMgr"}])
    head = (dx + 1.4, 0, dz + 0.5)
    line = queue_line("LibraryRoomQueueLine", head, step=(0.8, 0, 0),
                      components=[{"type": "LibraryRoomQueueLine"}])
    mgr = obj("LibraryRoomMgr", children=[line, point("CheckArc_Up", (dx, 0, dz + 0.4)),
                                          point("CheckArc_Down", (dx, 0, dz - 0.4))],
              components=[{"type": "LibraryRoomMgr"}])
    return [path_mgr, mgr]


def routes(campus):
    """The way in from the door to just inside, and out from just inside back through the door."""
    bx, _, bz = campus.building("library")
    dx, _, dz = campus.door("library")
    inside = (bx, 0.3, bz - 2.3)
    return {"LibraryMoveIn": [(dx, 0, dz), (bx, 0.3, bz - 3.0), inside],
            "LibraryMoveOut": [(bx + 0.6, 0.3, bz - 2.3), (bx + 0.6, 0.3, bz - 3.0), (dx + 0.6, 0, dz)]}

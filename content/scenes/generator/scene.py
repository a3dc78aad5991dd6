"""Turns a campus layout into scene data: ground, buildings, scenery and every named object the game
looks up (routes, anchors, map pieces, queue lines, spawn points, point sets of the facilities)."""
import math
import random

import dorms
import effects
import fortune
import fountain as special_buildings
import guide_targets
import library as library_room
import offices
import promote
import shops as street
import training as training_ground
from nodes import clip, clips, desk_pos, icon_image, obj, point, points, queue_line, resolve, seat_grid, tapped

CELL_X, CELL_Z = 9.5, 8.6  # a cell: the room (7 x 6), a garden gap beside it, its walk in front
WALK_W = 2.2

# ---------------------------------------------------------------- scene objects


def localize(o, parent=(0, 0, 0)):
    """Turns a tree written in campus coordinates into the local positions the scene holds: an object
    without a position stands where its parent does."""
    pos = o.get("transform", {}).get("position")
    here = tuple(pos) if pos else parent
    if pos:
        o["transform"]["position"] = [round(here[i] - parent[i], 3) for i in range(3)]
        if not any(abs(v) > 1e-9 for v in o["transform"]["position"]):
            del o["transform"]["position"]
            if not o["transform"]:
                del o["transform"]
    for c in o.get("children", []):
        localize(c, here)
    return o


def slab(name, model, x0, z0, x1, z1, y=0.0, active=True, children=None):
    """A tile model stretched over a rectangle."""
    return obj(name, ((x0 + x1) / 2, y, (z0 + z1) / 2), children, model, scale=(abs(x1 - x0), 1, abs(z1 - z0)),
               active=active)


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


# ---------------------------------------------------------------- the grid


class Campus:
    def __init__(self, n, layout):
        self.n = n
        self.layout = layout
        rows = [r.split() for r in layout["grid"]]
        self.rows = len(rows)
        self.cols = max(len(r) for r in rows)
        self.cells = {}  # word -> (col, row from the bottom)
        for i, r in enumerate(rows):
            for c, w in enumerate(r):
                if w != "-":
                    self.cells.setdefault(w, (c, self.rows - 1 - i))
        self.grid = rows
        self.x0 = -self.cols * CELL_X / 2 + CELL_X / 2
        self.z0 = -self.rows * CELL_Z / 2 + CELL_Z / 2
        self.xav = self.x0 - CELL_X / 2 - 1.0  # the avenue
        self.xmin, self.xmax = self.xav - 3, self.x0 + (self.cols - 0.5) * CELL_X + 1
        self.zmin, self.zmax = self.z0 - CELL_Z / 2 - 3, self.z0 + (self.rows - 0.5) * CELL_Z + 1
        self.gate = (self.xav, 0, self.zmin + 0.5)
        self.east = (self.xmax - 0.5, 0, self.walk_z(0))
        self._graph()

    def has(self, w):
        return w in self.cells

    def count(self, prefix):
        n = 0
        while self.has(f"{prefix}{n + 1}"):
            n += 1
        return n

    def center(self, w):
        c, r = self.cells[w]
        return (self.x0 + c * CELL_X, 0, self.z0 + r * CELL_Z)

    def building(self, w):
        x, _, z = self.center(w)
        return (x, 0, z + 1)

    def walk_z(self, row):
        return self.z0 + row * CELL_Z - 3.2

    def door(self, w):
        c, r = self.cells[w]
        return (self.x0 + c * CELL_X, 0, self.walk_z(r))

    def inside(self, w):
        x, _, z = self.building(w)
        return (x, 0, z - 1.2)

    # The walk graph: every row's walk joins the avenue; the avenue runs from the gate to the top row.
    def _graph(self):
        self.nodes, self.edges = {}, {}

        def add(a, b):
            self.edges.setdefault(a, set()).add(b)
            self.edges.setdefault(b, set()).add(a)

        self.nodes["gate"] = self.gate
        prev = "gate"
        for r in range(self.rows):
            j = f"J{r}"
            self.nodes[j] = (self.xav, 0, self.walk_z(r))
            add(prev, j)
            prev = j
            last = j
            for c in range(self.cols):
                d = f"D{c}_{r}"
                self.nodes[d] = (self.x0 + c * CELL_X, 0, self.walk_z(r))
                add(last, d)
                last = d
            if r == 0:
                self.nodes["east"] = self.east
                add(last, "east")

    def path(self, a, b):
        dist, prev, todo = {a: 0.0}, {}, {a}
        while todo:
            u = min(todo, key=lambda k: dist[k])
            todo.remove(u)
            if u == b:
                break
            for v in self.edges.get(u, ()):
                nd = dist[u] + math.dist(self.nodes[u], self.nodes[v])
                if nd < dist.get(v, 1e18):
                    dist[v], prev[v] = nd, u
                    todo.add(v)
        out = [b]
        while out[-1] != a:
            out.append(prev[out[-1]])
        return [self.nodes[k] for k in reversed(out)]

    def node_of(self, w):
        c, r = self.cells[w]
        return f"D{c}_{r}"


def route_points(campus, a, b):
    """Points from inside facility a (or a gate) to inside facility b."""
    a, b = resolve(campus, a), resolve(campus, b)
    pts, na, nb = [], a, b
    if a not in ("gate", "east"):
        pts.append(campus.inside(a))
        na = campus.node_of(a)
    if b not in ("gate", "east"):
        nb = campus.node_of(b)
    pts += campus.path(na, nb)
    if b not in ("gate", "east"):
        pts.append(campus.inside(b))
    if len(pts) < 4:  # short routes still get a few points to walk through
        pts = [pts[0]] + [lerp(pts[0], pts[-1], t) for t in (0.33, 0.66)] + [pts[-1]]
    return pts


# Route name -> (from, to). Every chapter scene holds every route, laid out on its own campus.
ROUTES = {
    "Despawn-Out-1": ("hall", "gate"), "Despawn-Out-1-Left_Chapter4": ("promote1", "gate"),
    "Despawn-Out-1-Right-Cgaoter4": ("promote2", "east"), "Despawn-Out-2": ("class1", "east"),
    "CashCheck-MoveIn-LeftChapter4": ("gate", "hall"), "CashCheck-MoveIn-RightChapter4": ("east", "hall"),
    "ShopingGroup": ("gate", "shop1"), "TransferIn": ("gate", "fountain"), "Manager_Round_In": ("fountain", "class1"),
    "TransferStudent": ("class1", "promote1"), "FlyHorseEvenMoveIn": ("fountain", "hall"),
    "CashCheck-MoveIn": ("gate", "hall"), "CashCheck-MoveOut": ("hall", "gate"),
    "CashCheck2-MoveIn": ("promote1", "hall"), "CashCheck2-MoveOut": ("hall", "east"),
    "CashCheck_1ToCashCheck_2": ("hall", "hall"), "CashCheckToClass": ("hall", "class1"),
    "CashCheckToClass2": ("hall", "class5"), "MoveOutFromCashCheck2-Chapter2": ("hall", "gate"),
    "ChangeCloth-MoveIn": ("hall", "cloth"), "ChangeCloth-MoveOut": ("cloth", "gate"),
    "ChangeCloth-MoveToClassRoom": ("cloth", "class1"),
    "Promote-MoveForward-2-Left": ("promote1", "hall"), "Promote-MoveForward-2-Right": ("promote2", "hall"),
    "Promote-MoveRight-In-2": ("hall", "promote2"), "Promote-MoveLeft-2": ("promote1", "gate"),
    "Promote-MoveRight-Out-2": ("promote2", "east"), "Promote_In_Chpater3_1": ("class7", "promote1"),
    "Promote_In_Chpater3_SeatBackOff": ("class7", "class7"), "Promote_In_Chpater3_Back": ("promote1", "gate"),
    "PromoteOutLeft_Chapter4": ("promote1", "gate"), "PromoteOutRight_Chapter4": ("promote2", "east"),
    "Live-MoveIn-4-6": ("hall", "live4"), "Live-MoveOut-4-6": ("live4", "class1"),
    "Live-CanTing-MoveIn": ("hall", "live1"), "Live-CanTing-MoveOut": ("live1", "hall"),
    "CanTing-MoveOut-1": ("canteen", "gate"), "Live-CanTing-MoveInClass": ("live1", "class1"),
    "Live-CanTing-MoveFromClass": ("class1", "live1"), "Live-MoveToShop": ("live1", "shop1"),
    "Live-AuotSell-Right": ("live4", "autosell"), "AutoSellStand": ("autosell", "autosell"),
    "ClassToShop-1-4": ("class1", "shop1"), "ClassToShop-5-8": ("class5", "shop1"), "ClassToShop-In": ("shop1", "shop1"),
    "Shop-Out": ("shop1", "gate"), "ShopToClass-1-4": ("shop1", "class1"), "ShopToClass-5-8": ("shop1", "class5"),
    "Class_4_5_Stair_Up": ("class1", "class4"), "Class_4_5_Stair_Down": ("class4", "class1"),
    "Class_1_To_LiveRoom": ("class1", "live1"), "Class_2_To_LiveRoom": ("class2", "live1"),
    "Class_4_To_LiveRoom": ("class4", "live1"), "LiveRoom_ToClassroom_1": ("live1", "class1"),
    "LiveRoom_ToClassroom_2": ("live1", "class2"), "LiveRoom_To_Classroom_4": ("live1", "class4"),
    "LiveRoom_Stair_Up_1": ("hall", "live2"), "LiveRoom_Stair_Up_2": ("live1", "live3"),
    "LiveRoom_Stair_Down_2": ("live3", "live1"), "Class_4_To_ShopRoom": ("class4", "shop1"),
    "ShopRoom_To_ClassRoom_4": ("shop1", "class4"), "Chapter_2_Class_2_Exit": ("class2", "gate"),
    "LibraryMoveIn": ("hall", "library"), "LibraryMoveOut": ("library", "gate"),
    "ShopRoom_Stair_Up_1": ("class1", "shop1"), "ShopRoom_Stair_Down_1": ("shop1", "class1"),
    "ShopRoom_Stair_Up_2": ("class1", "shop3"), "ShopRoom_Stair_Down_2": ("shop3", "class1"),
    "ShopInPath": ("hall", "shop1"), "ShopOutPath": ("shop1", "gate"),
    "Class1_Out_Chapter4_Left": ("class1", "gate"), "Class1_Out_Chapter4_Right": ("class1", "east"),
    "Class5_LeftToRight_Chapter4": ("class5", "class8"), "Class5_RightToLeft_Chapter4": ("class8", "class5"),
    "Class5_LeftEnter_Chapter4": ("gate", "class5"), "Class5_RightEnter_Chapter4": ("east", "class5"),
    "Class6_LeftEnter_Chapter4": ("gate", "class6"), "Class6_RightEnter_Chapter4": ("east", "class6"),
    "OfficeToClass": ("office", "class1"), "OfficeToClass_2": ("office", "class5"),
    "TeacherMoveInLeft_Chapter4": ("gate", "office"),
    "Promote-MoveBack-2": ("hall", "promote1"), "ClassToOffice": ("class1", "office"),
    "LiveRoom_Stair_Down_1": ("live2", "hall"), "MoveOutFromAutoSell-Chapter2": ("autosell", "gate"),
    "CashCheck-MoveIn-Chapter2-2": ("gate", "hall"),
    "Class7_To_SpecShop_Chpater3_1": ("class7", "special"), "Class7_To_SpecShop_Chpater3_2": ("special", "class7"),
}
for _i in range(1, 7):
    ROUTES[f"Live-MoveIn-{_i}"] = ("hall", f"live{_i}")
    ROUTES[f"Live-MoveOut-{_i}"] = (f"live{_i}", "hall")


def special_route(campus, name):
    """Routes that are not walks between two doors."""
    if name == "AutoSellStand":
        x, _, z = campus.door(resolve(campus, "autosell"))
        return [(x - 1.0, 0, z + 0.6), (x, 0, z + 0.6), (x + 1.0, 0, z + 0.6)]
    if name in ("CashCheck_1ToCashCheck_2",):
        return [desk_pos(campus, 1, front=1.0), desk_pos(campus, 1, front=1.6), desk_pos(campus, 2, front=1.6),
                desk_pos(campus, 2, front=1.0)]
    if campus.n == 2 and name == "CashCheckToClass":
        # Chapter 2's sign-up desk sends its day students on to the changing room across the walk.
        return route_points(campus, "hall", "cloth")
    if name == "Promote_In_Chpater3_SeatBackOff":
        # One point per seat: a step back from the seat into the aisle.
        w = resolve(campus, "class7")
        return [(sx, 0.3, sz - 0.55) for sx, _, sz in seat_grid(campus, w, 12)]
    if name == "Chapter_2_Class_2_Exit":
        # One point per seat of the flying room: from the seat's exit point to the aisle by the door.
        w = resolve(campus, "class2")
        x, _, z = campus.building(w)
        return [(x - 2.7, 0.3, sz - 0.55) for _, _, sz in seat_grid(campus, w, 12)]
    if name in ("Class5_LeftEnter_Chapter4", "Class5_RightEnter_Chapter4"):
        # One point per row of four seats, on the door's own side.
        w = resolve(campus, "class5")
        x, _, z = campus.building(w)
        side = -2.7 if name.startswith("Class5_Left") else 2.7
        return [(x + side, 0.3, z - 1.6 + r * 1.1 - 0.55) for r in range(3)]
    if campus.has("library") and campus.n == 2 and name in ("LibraryMoveIn", "LibraryMoveOut"):
        return library_room.routes(campus)[name]
    if points_of := street.street_paths(campus, name):
        return points_of
    if name == "ClassToShop-In":
        s = resolve(campus, "shop1")
        return [campus.door(s), lerp(campus.door(s), campus.inside(s), 0.5), campus.inside(s)]
    return None


def fly_path(start, end, height):
    return [start, lerp(start, end, 0.25)[:1] + (height * 0.7,) + lerp(start, end, 0.25)[2:],
            lerp(start, end, 0.5)[:1] + (height,) + lerp(start, end, 0.5)[2:],
            lerp(start, end, 0.75)[:1] + (height * 0.7,) + lerp(start, end, 0.75)[2:], end]


def road_path_mgr(campus):
    kids = []
    for name, (a, b) in ROUTES.items():
        pts = special_route(campus, name) or route_points(campus, a, b)
        kids.append(obj(name, children=points("P", pts)))
    kids += creature_routes(campus)
    # One flight per dragon seat of classroom 6: up from the seat, a loop over the campus, back down.
    seats = []
    for s, seat in enumerate(seat_grid(campus, resolve(campus, "class6"), 12)):
        far = (seat[0] + 6, 0.3, seat[2] + 4)
        loop = fly_path(seat, far, 6) + fly_path(far, seat, 6)[1:]
        seats.append(obj(f"Seat_{s}", seat, points("P", loop)))
    kids.append(localize(obj("Class6_FlyPath_Chapter4", children=seats)))
    return obj("RoadPathMgr", children=kids, components=[{"type": "RoadPathMgr"}])


# ---------------------------------------------------------------- facilities


def door_queue(campus, w, name="QueueLine", places=5):
    x, _, z = campus.door(w)
    head = (x + 1.4, 0, z + 0.5)
    return queue_line(name, head, step=(0.8, 0, 0), places=places)


PER_SEAT_EXIT_ROOMS = {(2, 2), (2, 8)}  # (chapter, classroom id) whose exit walks by seat, not by row


def classroom_type_point(campus, slot, cid):
    w = f"class{slot}"
    x, _, z = campus.building(w)
    seats = []
    for s, (sx, sy, sz) in enumerate(seat_grid(campus, w, 12)):
        seats.append(obj(f"Seat_{s}", (sx, sy, sz), [
            point("Chair", (sx, sy, sz)), point("Sit", (sx, sy + 0.2, sz - 0.25)),
            point("Pre_1", (x - 2.7, 0.3, sz - 0.55)), point("Pre_2", (sx - 0.6, 0.3, sz - 0.55)),
            point("Pre_3", (sx, 0.3, sz - 0.55))]))
    rows = [(x - 2.7, 0.3, z - 1.6 + r * 1.1 - 0.55) for r in range(4)]
    # Chapter 2's flying rooms send each seat out by its own point, beside the seat's row.
    exits = [(x - 2.7, 0.3, sz - 0.55) for _, _, sz in seat_grid(campus, w, 12)] \
        if (campus.n, cid) in PER_SEAT_EXIT_ROOMS else rows
    dx, _, dz = campus.door(w)
    door_in = [(dx, 0, dz), (dx, 0.3, dz + 1.6), (x - 2.7, 0.3, z - 2.2)]
    kids = [
        obj("SeatPoints", children=seats),
        obj("EnterSitPoints", children=points("P", rows)),
        obj("ExitSitPoints", children=points("P", exits)),
        obj("EnterDoorPoints", children=points("P", door_in)),
        obj("ExitDoorPoints", children=points("P", list(reversed(door_in)))),
        obj("TeacherPos", children=[
            point("2", (x + 2.1, 0.3, z + 1.2)),  # the watch point, named with its facing (down)
            obj("Walk", children=points("P", [(x + 2.2, 0.3, z), (x + 2.2, 0.3, z + 1.8), (x + 1.4, 0.3, z + 2.0)])),
            # Off the door's exact diagonal, so that the walk in keeps one facing.
            obj("MoveIn", children=points("P", [(dx, 0, dz), (x + 2.0, 0.3, z - 2.3), (x + 2.2, 0.3, z)]))]),
        point("SpecWeaponPos", (x - 2.6, 0.3, z + 2.2)),
    ]
    if (campus.n, cid) in SPEC_PATH_ROOMS:
        kids.append(spec_path_line(x, z, seat_grid(campus, w, 12)))
    if campus.n == 4 and cid == 5:
        kids += [obj("EnterSitPoints2", children=points("P", [(x + 2.7, 0.3, p[2]) for p in rows])),
                 obj("ExitSitPoints2", children=points("P", [(x + 2.7, 0.3, p[2]) for p in rows])),
                 obj("EnterDoorPoints2", children=points("P", [(dx + 2.5, 0, dz), (x + 2.7, 0.3, z - 2.2)])),
                 obj("ExitDoorPoints2", children=points("P", [(x + 2.7, 0.3, z - 2.2), (dx + 2.5, 0, dz)]))]
    return obj(f"ClassRoomTypePoint_{cid}", children=kids)


def classroom_door_objects(campus, slot, w):
    """A classroom plot's lines and door markers: the student checks in at the nearer marker. The two-door
    rooms of the last campus (plots 5 and 6) have a right-hand door, line and marker pair as well."""
    dx, _, dz = campus.door(w)
    two_doors = campus.n == 4 and slot in (5, 6)
    right = dx + 2.5
    kids = [
        queue_line("QueueLine", (dx - 1.4, 0, dz + 0.5), step=(-0.8, 0, 0)) if two_doors else door_queue(campus, w, "QueueLine"),
        queue_line("QueueLine_2", (right + 1.4, 0, dz + 0.5), step=(0.8, 0, 0)) if two_doors
        else queue_line("QueueLine_2", (dx - 1.4, 0, dz + 0.5), step=(-0.8, 0, 0)),
        point("AreaCheck_Down", (dx - 0.4, 0, dz - 0.2)), point("AreaCheck_Up", (dx + 0.4, 0, dz + 0.2)),
        point("DoorIn", (dx, 0, dz + 0.6)), point("DoorOut", (dx + 0.6, 0, dz + 0.6)),
        point("DoorIn_2", (dx - 0.6, 0, dz + 0.6)), point("DoorOut_2", (dx - 1.0, 0, dz + 0.6))]
    if two_doors:
        kids += [point("AreaCheck_Down2", (right - 0.4, 0, dz - 0.2)), point("AreaCheck_Up2", (right + 0.4, 0, dz + 0.2))]
    return kids


# The rooms whose students reach their seats along a path of their own: (chapter, classroom id).
SPEC_PATH_ROOMS = {(c, 9) for c in range(1, 5)} | {(c, 10) for c in range(1, 5)} | {(2, 4), (3, 6), (3, 7), (4, 6)}


def spec_path_line(x, z, seats):
    """One way in per seat (from the aisle beside the room's front row to the seat's side) and the same way
    back out."""
    ins, outs = [], []
    for s, (sx, sy, sz) in enumerate(seats):
        way = [(x - 2.7, 0.3, z - 2.2), (x - 2.7, 0.3, sz - 0.55), (sx, 0.3, sz - 0.55)]
        ins.append(obj(f"In_{s}", children=points("P", way)))
        outs.append(obj(f"Out_{s}", children=points("P", list(reversed(way)))))
    return obj("SpecPathLine", children=[obj("InLine", children=ins), obj("OutLine", children=outs)])


def classroom_objects(campus, plots):
    mgr, paths = [], []
    for slot, ids in enumerate(plots, start=1):
        w = f"class{slot}"
        dx, _, dz = campus.door(w)
        mgr.append(obj(f"ClassRoom_{slot}", campus.building(w), classroom_door_objects(campus, slot, w)))
        paths.append(obj(f"ClassRoomPoint_{slot}", children=[classroom_type_point(campus, slot, cid) for cid in ids]))
    return [localize(obj("ClassRoomMgr", children=mgr, components=[{"type": "ClassRoomMgr"}])),
            localize(obj("ClassRoomPathMgr", children=paths))]


DESK_LINES = {1: 3, 2: 4, 3: 5, 4: 5}  # desk 1's lines by chapter; desks 2 and 3 have one


def ring_set(name, pos):
    """A line's two progress rings (green and rainbow), each a frame with its fill "Program"."""
    return obj(name, pos, [obj(c, model="Bar_Back", active=False, children=[obj("Program", (-0.5, 0, -0.01), model=f"Bar_{b}")])
                           for c, b in (("GreenCircle", "Green"), ("RainbowCircle", "Rainbow"))])


def desk_line_x(campus, desk, k):
    p = desk_pos(campus, desk)
    n = DESK_LINES[campus.n] if desk == 1 else 1
    return p[0] + (k - (n - 1) / 2) * 0.5


def reception_objects(campus):
    desks = []
    facing = {1: {1: 1, 2: 3, 3: 4}, 2: {1: 1, 2: 1}, 3: {1: 1, 2: 3}, 4: {1: 1}}[campus.n]
    for i in range(1, campus.layout["desks"] + 1):
        p = desk_pos(campus, i)
        lines = DESK_LINES[campus.n] if i == 1 else 1
        kids = [point("AreaCheck", (p[0], 0, p[2] - 6.0))]
        for k in range(lines):
            lx = desk_line_x(campus, i, k)
            fields = {"CashCheckID": i, "CashIndex": k, "m_isUseQueueLineCD": True, "m_idleDir": facing.get(i, 1)}
            kids.append(queue_line(f"CashCheckLine{k + 1}", (lx, 0, p[2] - 1.0), step=(0, 0, -0.85), places=5, up=False,
                                   components=[{"type": "CashCheckQueueLine", "fields": fields}]))
            kids.append(ring_set(f"CircleParent{k + 1}", (lx, 2.0, p[2] - 0.2)))
        if campus.n == 1 and i == 1:
            edges = [desk_line_x(campus, 1, 0) - 0.25] + [desk_line_x(campus, 1, k) + 0.25 for k in range(DESK_LINES[1])]
            edges += [edges[-1] + 0.5] * 2
            kids.append(obj("RailPos", children=points("R", [(x, 0.3, p[2] - 2.5) for x in edges[:5]])))
        kind = "CashCheck_1_1_01" if campus.n == 1 and i == 1 else ("ThirdCashCheck" if i == 3 else "CashCheckBase")
        desks.append(obj(f"CashCheck_{i}", p, kids, components=[{"type": kind, "fields": {"m_cashCheckID": i}}]))
    out = [obj("CashCheckMgr", children=desks, components=[{"type": "CashCheckMgr"}])]
    if campus.has("cloth"):
        x, _, z = campus.building("cloth")
        lines = []
        for i in range(3):
            bx = x - 1.4 + i * 1.4
            places = [(bx, 0.3, z + 1.5), (bx, 0.3, z + 0.5), (bx, 0.3, z - 0.2), (bx, 0.3, z - 0.9), (bx, 0.3, z - 1.6)]
            kids = points("Pos_", places) + [point("LineCheck", (bx, 0, z - 2.4)), point("BackOffPos", (bx + 0.55, 0.3, z + 0.6)),
                                             point("PlayDoorAnimPos", (bx, 0.3, z + 0.9)),
                                             obj("RailPos", children=points("R", [(bx - 0.35, 0.3, z - 1.2), (bx + 0.35, 0.3, z - 1.2)]))]
            lines.append(obj(f"Change{i + 1}", children=kids, components=[{"type": "ChangeClothQueueLine", "fields": {
                "LockerIndex": i, "m_isUseQueueLineCD": True, "m_idleDir": 1}}]))
            lines.append(ring_set(f"CircleParent{i + 1}", (bx, 2.3, z + 1.0)))
        lines.append(point("AreaCheck", (x, 0.3, z - 2.6)))
        out.append(obj("ChangeClothMgr", components=[{"type": "ChangeClothMgr"}], children=[
            obj("ChangeCloth_1", children=lines, components=[{"type": "ChangeCloth"}])]))
    return out


CANTEEN_LANE_SEATS = [[0, 8, 4, 12], [1, 9, 5, 13], [2, 10, 6, 14], [3, 11, 7, 15]]
# Where chapter 3's canteen props stand on its room model, by the food count that brings them: the two game
# props side by side along the front wall either side of the door (the fourth food's on the right), the
# ninth food's statue in the back left corner.
CANTEEN_C_PROPS = [(1.55, 0, -2.05), (-1.55, 0, -2.05), (-3.2, 0, 1.5)]
CANTEEN_C_PROP_LEVELS = (4, 7, 9)


def canteen_objects(campus):
    if not campus.has("canteen"):
        return []
    x, _, z = campus.building("canteen")
    dx, _, dz = campus.door("canteen")

    def desk_xz(d):
        return x - 2.2 + (d % 2) * 2.6, z - 1.2 + (d // 2) * 2.0

    place_off = [(-0.5, -0.6), (0.5, -0.6), (-0.5, 0.6), (0.5, 0.6)]
    desks = []
    for d in range(4):
        px, pz = desk_xz(d)
        seats = [obj(f"Seat_{k}", (px + ox, 0.3, pz + oz), [point("Out", (px + ox, 0.3, pz + oz * 1.6))])
                 for k, (ox, oz) in enumerate(place_off)]
        desks.append(obj(f"Desk_{d}", (px, 0.3, pz), seats))

    def seat_xz(s):
        d, k = (s % 8) // 2, (s % 2) + 2 * (s // 8)
        px, pz = desk_xz(d)
        return px + place_off[k][0], pz + place_off[k][1] * 1.6

    aisle = [(x - 3.3, 0.3, z - 2.3), (x - 3.3, 0.3, z - 0.2), (x - 3.3, 0.3, z + 1.6), (dx - 0.4, 0.3, z - 2.5),
             (x + 3.3, 0.3, z - 2.3), (x + 3.3, 0.3, z - 0.2), (x + 3.3, 0.3, z + 1.6), (dx + 0.4, 0.3, z - 2.5)]
    lanes = []
    for k in range(4):
        cx = seat_xz(CANTEEN_LANE_SEATS[k][0])[0]
        common = [(dx, 0, dz), (dx, 0.3, z - 2.6), (cx, 0.3, z - 2.4)]
        lanes.append(obj(f"Lane_{k}", children=points("P", common + [(seat_xz(s)[0], 0.3, seat_xz(s)[1]) for s in CANTEEN_LANE_SEATS[k]])))
    food = [(dx + 1.0, 0.3, z - 2.3), (x + 2.0, 0.3, z + 1.5)]
    kids = [obj("DeskPoints", children=desks), obj("OutPath", children=points("P", aisle)),
            obj("InPath", children=lanes), obj("TakeFood", children=points("P", food))]
    if campus.n == 3:
        # Chapter 3's room (8 x 6, counter at the back right): the small desks in two rows, far enough back
        # for the game props' strip along the front wall, the back right desk clear of the counter.
        small = [(x - 2.2 + (i % 3) * 1.6, 0.9, z - 0.55 + (i // 3) * 2.0) for i in range(6)]
        kids.append(obj("DeskType1", children=points("D", small)))
        seat_paths = []
        for i, (sx, _, sz) in enumerate(small):
            for k, (ox, oz) in enumerate(((0, 0.85), (-0.168, -0.8))):
                # The aisle point sits 0.55 in from the door's row, so that no seat's first step is at 45°.
                seat_paths.append(obj(f"Seat_{2 * i + k}", children=points("P", [(dx, 0.3, z - 2.6), (sx + ox, 0.3, z - 2.05),
                                                                                    (sx + ox, 0.3, sz + oz * 0.5)])))
        kids.append(obj("SeatPath", children=seat_paths))
        # The drink desks along the right wall, the last one short of the counter.
        drinks = [(x + 3.4, 0.76, z - 1.2 + k * 0.55) for k in range(6)]
        kids.append(obj("DeskType2", children=points("D", drinks)))
        kids.append(obj("DrinkIn", children=points("P", [(dx + 0.5, 0.3, z - 2.6)] + [(px - 0.9, 0.3, pz) for px, _, pz in drinks])))
        kids.append(obj("DrinkPos", children=points("P", [(px - 0.5, 0.3, pz) for px, _, pz in drinks])))
        # Two players to a game prop, facing it: the even spot in front of it (facing up), the odd one
        # behind it (facing down); spots 0 and 1 at the first prop, 2 and 3 at the second.
        games = []
        for px, _, pz in CANTEEN_C_PROPS[:2]:
            games += [(x + px, 0.3, z + pz - 0.4), (x + px, 0.3, z + pz + 0.4)]
        kids.append(obj("GamePoint", children=points("P", games)))
        kids.append(obj("OutPathGame", children=[obj(f"Seat_{s}", children=points("P", [(x, 0.3, z - 1.2)])) for s in range(12)]))
        nodes = [(x + nx, 0.3, z + nz) for nx in (-2.5, -1.0, 0.0, 1.0, 2.2) for nz in (-2.3, -1.5)]
        kids.append(obj("SpecCircle", children=[obj(f"N{i}", p, components=[{"type": "BFSNode"}]) for i, p in enumerate(nodes)]))
    point_set = obj("CanTingRoomPoint_1", children=kids, components=[{"type": "CanTingRoomPoint"}])
    q = door_queue(campus, "canteen")
    line = obj("CanTingQueueLine", children=q["children"],
               components=[{"type": "CanTingQueueLine", "fields": {"m_idleDir": 3 if campus.n < 3 else 2}}])
    mgr = obj("CanTingMgr", children=[line, point("AreaCheck", (dx, 0, dz + 0.3)),
                                      point("CasherPos", (x + 2.0, 0.3, z + 2.8)), point("ChuShiPos", (x + 3.0, 0.3, z + 2.8))],
              components=[{"type": "CanTingMgr"}])
    return [obj("CanTingRoomPathMgr", children=[point_set], components=[{"type": "CanTingRoomPathMgr"}]), mgr]


def shop_objects(campus):
    return street.street_objects(campus)


def live_objects(campus):
    return dorms.scene_objects(campus)


def small_facilities(campus):
    out = []
    if campus.has("library") and campus.n == 2:
        out += library_room.scene_objects(campus)
    if campus.has("train") and campus.n == 2:
        out += training_ground.scene_objects(campus)
    out.append(promote.station_objects(campus, campus.n))
    # The office: where teachers start their day and the points they leave from.
    ox, _, oz = campus.building("office")
    out.append(obj("TeacherMgr", children=[point("OfficeDoor", campus.door("office")),
                                          obj("TeachOutPath", children=points("P", [(ox + 0.45, 0.3, oz - 2.6), campus.door("office")])),
                                          offices.desk_paths(campus)]))
    # Creatures: the horse lands by the fountain; dragons rest by classroom 6.
    fx, _, fz = campus.center(resolve(campus, "fountain"))
    cx, _, cz = campus.building(resolve(campus, "class6"))
    out.append(obj("CreatureMgr", children=[point("FlyHorseLand", (fx + 2.0, 0, fz - 1.5)),
                                           obj("DragonIdle", children=points("P", [(cx - 2.4 + k * 1.2, 0.3, cz + 2.6) for k in range(5)]))]))
    return out


def spawner(campus):
    return obj("AIGenerator", components=[{"type": "AIGenerator"}], children=[
        point("SpawnPointTrans", campus.gate), point("SpawnPointTrans_Chapter4_Right", campus.east),
        point("DispawnPointTrans", (campus.gate[0], 0, campus.gate[2] - 1.5)),
        point("ShopingPointTrans", campus.door(resolve(campus, "shop1"))),
        obj("LeftSpawnPartic", campus.gate, active=False), obj("RightSpawnPartic", campus.east, active=False)])


# ---------------------------------------------------------------- anchors and shown models


ROOM_MODEL = {"hall": "Hall", "cloth": "ChangeClothRoom", "canteen": "CanTingRoom", "office": "OfficeRoom",
              "library": "tushuguan_A", "special": "SpecShop_1", "train": "xunlianchang_A", "autosell": "AutoSell"}


def anchor(name, pos, shown=None, second=None, tag=None):
    model_kids = []
    if shown:
        model_kids = [obj(shown, model=shown, **(tapped(tag) if tag and shown != "WaitOpen" else {}))]
    return obj(name, pos, [obj("Model", children=model_kids), obj("Seats", children=second or [])])


ROOM_TAG = {"LibraryRoom": "LibrayRoom", "SpecShopRoom": "SpecShopRoom", "TrainRoom": "TrainingRoom"}


def local_mgr(campus, plots, built):
    n = campus.n
    classes = []
    for slot, ids in enumerate(plots, start=1):
        shown = f"ClassRoom_{n}_{ids[0]}" if slot <= built else "WaitOpen"
        # The chairs come from the room's dressing, one per unlocked seat.
        classes.append(anchor(f"ClassRoom_{slot}", campus.building(f"class{slot}"), shown, [], tag="ClassRoom"))
    # The dormitories show what their records hold: the marker or the room model comes from the code.
    lives = [anchor(f"LiveRoom_{i}", campus.building(f"live{i}")) for i in range(1, campus.count("live") + 1)]
    # The street's slots show what their records hold; chapter 3's shop cells stay scenery.
    on_street = n in (2, 4)
    slots = [anchor(f"ShopRoom_{i}", campus.building(f"shop{i}"),
                    None if on_street else (f"Shop_{i}" if i <= 2 else "WaitOpen"), tag="ShopRoom")
             for i in range(1, campus.count("shop") + 1)]
    kids = [obj("ClassRoom", children=classes), obj("LiveRoom", children=lives), obj("ShopRoom", children=slots)]
    canteen = campus.has("canteen")
    kids.append(anchor("CanTingRoom", campus.building("canteen") if canteen else (0, 0, 0)) | ({} if canteen else {"active": False}))
    # Chapters 1 and 3 build their office: the code shows its marker or model as the record says.
    office = None if n in (1, 3) else "OfficeRoom"
    kids.append(obj("OfficeRoom", children=[anchor("OfficeRoom_1", campus.building("office"), office, tag="OfficeRoom")]))
    for group, word in (("LibraryRoom", "library"), ("SpecShopRoom", "special"), ("TrainRoom", "train")):
        # The special shop and chapter 2's library show their own state; other chapters' library building is
        # scenery that nothing opens.
        shown = None if word == "special" or (word in ("library", "train") and n == 2) else ROOM_MODEL[word]
        tag = None if word in ("library", "train") and n != 2 else ROOM_TAG[group]
        kids.append(obj(group, children=[anchor(f"{group}_1", campus.building(word), shown, tag=tag)]
                        if campus.has(word) else []))
    cloth = []
    if campus.has("cloth"):
        x, _, z = campus.building("cloth")
        cloth = [anchor(f"ChangeCloth_{i + 1}", (x - 1.4 + i * 1.4, 0.3, z + 1.5)) for i in range(3)]
        cloth[0]["children"][0]["children"] = [obj("ChangeClothRoom", (1.4, -0.3, -1.5), model="ChangeClothRoom",
                                                   **tapped("ChangeCloth", {"center": [0, 1.2, 0], "size": [5.0, 2.4, 4.0]}))]
    kids.append(obj("ChangeCloth", children=cloth))
    fx, _, fz = campus.center(resolve(campus, "fountain"))
    # The fountain manager places the buildings at these points once enough classrooms are open.
    kids.append(obj("Fountain", (fx, 0, fz + 0.5)))
    wx, _, wz = campus.building(resolve(campus, "wish"))
    kids.append(obj("WishHouse", (wx, 0, wz)))
    tx, _, tz = campus.building(resolve(campus, "tree"))
    kids.append(obj("TechTree", children=[obj(f"TechTree_{k}", (tx, 0, tz)) for k in (1, 2, 3)]))
    hx, _, hz = campus.door("hall")
    kids.append(point("ReporterPos", (hx - 2.0, 0, hz - 0.8)))
    return obj("LocalMgr", children=kids, components=[{"type": "LocalMgr"}])


# ---------------------------------------------------------------- map pieces


def cells_rect(campus, words):
    xs, zs = [], []
    for w in words:
        if campus.has(w):
            x, _, z = campus.center(w)
            xs += [x - CELL_X / 2, x + CELL_X / 2]
            zs += [z - CELL_Z / 2, z + CELL_Z / 2]
    if not xs:
        return None
    return min(xs), min(zs), max(xs), max(zs)


def plate(campus, name, words, kids=None, active=True):
    rect = cells_rect(campus, words) or (0, 0, 1, 1)
    x0, z0, x1, z1 = rect
    o = slab(name, f"Tile_Lawn_{campus.n}", x0 + 0.3, z0 + 0.5, x1 - 0.3, z1 - 0.5, y=-0.02, active=active)
    o["children"] = kids or []
    return o, rect


def wall(name, rect, side="north", active=False, kids=None):
    x0, z0, x1, z1 = rect
    if side == "north":
        a, b = (x0 + 0.5, z1 - 0.3), (x1 - 0.5, z1 - 0.3)
    elif side == "east":
        a, b = (x1 - 0.3, z0 + 0.5), (x1 - 0.3, z1 - 0.5)
    elif side == "west":
        a, b = (x0 + 0.3, z0 + 0.5), (x0 + 0.3, z1 - 0.5)
    else:
        a, b = (x0 + 0.5, z0 + 0.3), (x1 - 0.5, z0 + 0.3)
    length = math.dist(a, b)
    yaw = -math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    o = obj(name, ((a[0] + b[0]) / 2, 0.2, (a[1] + b[1]) / 2), kids, "Hedge", rot=(0, yaw, 0), scale=(length, 1, 1),
            active=active)
    return o


def fence_ring(name, rect, active=True, kids=None):
    x0, z0, x1, z1 = rect
    segs = [wall(f"{name}_N", rect, "north", True), wall(f"{name}_E", rect, "east", True)]
    for s in segs:
        s["components"][0]["fields"]["model"] = "Fence"
        s["transform"]["scale"] = [s["transform"]["scale"][0], 1.2, 1]
    return obj(name, children=segs + (kids or []), active=active)


def sides(n):
    return ["north", "east", "west", "south"][n % 4]


def pieces_chapter_1(campus):
    p = campus.layout["plates"]
    g = {}
    rects = {}
    for i in range(1, 5):
        o, rect = plate(campus, f"ground{i}", p[f"ground{i}"])
        o["children"].append(wall(f"ground{i}_geqiang", rect))
        g[i], rects[i] = o, rect
    r4 = rects[4]
    cant = cells_rect(campus, ["canteen"])
    g4 = g[4]["children"]
    g4.append(fence_ring("ground4_weiqiang", cells_rect(campus, ["autosell", "live4"]), kids=[
        obj("shouyingtai2", desk_pos(campus, 3), model="CashCheck", active=True),
        obj("autosell", campus.building("autosell"), model="AutoSell")]))
    g4.append(obj("ground_cangting", children=[
        slab("cangting_diban", "Tile_Stone", cant[0] + 0.6, cant[1] + 1.4, cant[2] - 0.6, cant[3] - 0.6, y=0.0),
        fence_ring("cangting_weiqiang", cant, active=False),
        wall("cangting_geqiang1", cant, "west"), wall("cangting_geqiang2", cant, "east")]))
    for hname, word in (("G", "live5"), ("H", "live6")):
        o, rect = plate(campus, f"ground_house_{hname}", [word])
        o["children"].append(wall(f"house_{hname}_geqiang", rect, "west"))
        g4.append(o)
    g4.append(wall("house_F_geqiang", cells_rect(campus, ["live4"]), "west"))
    g4.append(wall("office_geqiang", cells_rect(campus, ["office"]), "south"))
    g4.append(wall("unlock_live_A_geiqiang", cells_rect(campus, ["live1"]), "east"))
    lb, lbr = plate(campus, "unlock_live_B", ["live2"])
    lb["children"].append(wall("unlock_live_B_geiqiang", lbr, "east"))
    g4.append(lb)
    g4.append(plate(campus, "unlock_live_C", ["live3"])[0])
    for i, word in ((1, "live4"), (2, "live5"), (3, "live6")):
        o, rect = plate(campus, f"unlock_shop_{i}", [word])
        if i < 3:
            o["children"].append(wall(f"unlock_shop_{i}_geqiang", rect, "north"))
        g4.append(o)
    hall = cells_rect(campus, ["hall"])
    root = obj("ground", children=[g[1], g[2], g[3], g[4], obj("DaTingOther", children=[
        *(desk_tap(campus, i) for i in BOUGHT_DESKS[1]), vending_tap(campus)])], components=[{"type": "BlockMgr"}])
    # The surrounding scenery, switched with the school's size.
    east = cells_rect(campus, ["live4", "live5", "live6"])
    zb = obj("zhoubian", children=[
        scenery("ground4_o", campus, east, 1, active=False),
        obj("c", children=[scenery("co", campus, east, 2)] + [scenery(f"cos{k}", campus, east, 3 + k) for k in (1, 2, 3)], active=False),
        scenery("g", campus, east, 10, active=False),
        obj("cg", children=[scenery("cgo", campus, east, 11)] + [scenery(f"cgos{k}", campus, east, 12 + k) for k in (1, 2, 3)], active=False),
        scenery("gh", campus, east, 20, active=False),
        obj("chg", children=[scenery("chgo", campus, east, 21)] + [scenery(f"chgs{k}", campus, east, 22 + k) for k in (1, 2, 3)], active=False)])
    return [root, zb]


def collider(name, pos, size=(2.0, 2.0, 1.5), tag=None, desk=None):
    """A tap collider the map manager switches: its tag leads the tap to its panel, a desk's also names the desk."""
    comps = [{"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": list(size)}}]
    if desk:
        comps.append({"type": "CashCheckBandID", "fields": {"CashCheckID": desk}})
    return obj(name, pos, tag=tag, components=comps)


# The reception desks a campus opens as it grows (the others are open from the start): their taps are
# colliders the map manager enables when the desk opens.
BOUGHT_DESKS = {1: (2, 3), 2: (), 3: (2,), 4: ()}


def desk_tap(campus, i):
    return collider(("SecondCashCheckOther", "ThirdCashCheckOther")[i - 2], desk_pos(campus, i), tag="CashCheck", desk=i)


def vending_tap(campus):
    return collider("AutoSell", campus.building("autosell"), tag="AutoSell")


def scenery(name, campus, rect, seed, active=True, count=4):
    """A small cluster of trees and flowers along the campus's outer edge."""
    rnd = random.Random(seed * 7919 + campus.n)
    kids = []
    x1 = campus.xmax + 1.5
    for k in range(count):
        z = rnd.uniform(campus.zmin + 2, campus.zmax - 2)
        model = rnd.choice(["Pine_1", "Pine_2", "Tree_Round", "Flowers", "Bush", "Pine_Pink"])
        kids.append(obj(f"{name}_{k}", (x1 + rnd.uniform(0, 3), 0, z), model=model, rot=(0, rnd.uniform(0, 360), 0)))
    return obj(name, children=kids, active=active)


def pieces_generic(campus, plan):
    """Chapters 2 to 4: plates g1.. with their walls, from a table of children per plate."""
    p = campus.layout["plates"]
    roots = []
    for pname, words in p.items():
        o, rect = plate(campus, pname, words)
        for k, child in enumerate(plan.get(pname, [])):
            if isinstance(child, tuple):
                cname, grandkids = child
                sub, srect = plate(campus, cname, words[k % len(words):][:1] or words)
                for j, gk in enumerate(grandkids):
                    sub["children"].append(wall(gk, srect, sides(j)))
                o["children"].append(sub)
            else:
                o["children"].append(wall(child, rect, sides(k)))
        roots.append(o)
    return roots


CH2_PLAN = {
    "g1": ["g1_gq"],
    "g2": ["g2_gq_a", "g2_gq_b", "g2_gq_c", ("unlock_g2_1", ["unlock_g2_1_gq1", "unlock_g2_1_gq2"]),
           ("unlock_g2_2", ["unlock_g2_2_gq1", "unlock_g2_2_gq2"])],
    "g3": ["g3_gq_a", "g3_gq_b", "g3_gq_c", "g3_gq_d", "g3_gq_e",
           ("unlock_g3_1", ["unlock_g3_1_gq1", "unlock_g3_1_gq2", "unlock_g3_1_gq3"])],
    "g4": ["g4_gq"], "g5": ["g5_gq_a", "g5_gq_b"], "g6": ["g6_gq_a", "g6_gq_b", "g6_gq_c"], "g7": [],
}
CH2_VARIANTS = ["live1_k"] + [f"live1_m_shop{s}" for s in (1, 2, 3)] + [
    f"{base}_shop{s}" for base in ("live2_h_t_c", "live2_j_t", "live2_m_t", "live2_n_t_c", "live2_n_t_c_x",
                                   "live3_h_t_c", "live3_j_t", "live3_m_t", "live3_n_t_c", "live3_n_t_c_x")
    for s in (1, 2, 3)]
CH3_PLAN = {
    "g1": ["g1_gq"], "g2": ["g2_gq"], "g3": ["g3_gq"], "g4": ["g4_gq"],
    "g5": [("g5 1", ["g5_gq_a", "g5_gq_b", "g5_unlock1_gq"]), ("g5_unlock1", ["g5_unlock2_gq"]), ("g5_unlock2", [])],
    "g6": ["g6_gq"], "g7": [("g7 1", []), ("g7_unlock", []), "g7_gq", "g7_unlock_gq"],
}
CH4_PLAN = {"g1": ["g1_gq"], "g2": ["g2_gq"], "g3": ["g3_gq"], "g4": ["g4_gq"], "g5": [], "g6": []}


def pieces(campus):
    n = campus.n
    if n == 1:
        return pieces_chapter_1(campus)
    plan = {2: CH2_PLAN, 3: CH3_PLAN, 4: CH4_PLAN}[n]
    kids = pieces_generic(campus, plan)
    dating = []
    dating += [desk_tap(campus, i) for i in BOUGHT_DESKS[n]]
    if n in (3, 4):
        dating.append(vending_tap(campus))
        kids.append(obj("autosell", campus.building("autosell"), model="AutoSell"))
    if dating:
        kids.append(obj("DaTingOther", children=dating))
    if n == 2:
        # The second campus's vending machine stands from the start: its tap is never switched.
        kids.append(obj("autosell", campus.building("autosell"), model="AutoSell"))
        kids.append(vending_tap(campus))
    if n == 2 and campus.has("cloth"):
        kids.append(cloth_decoration(campus))
    if n == 4:
        g5 = next(k for k in kids if k["name"] == "g5")
        x, _, z = campus.building("class6")
        # The dragon room's desk places, one per seat, where its chairs stand.
        g5["children"].append(obj("longtai_xyz", (x, 0.3, z), [point(f"Desk_{k}", (sx - x, 0, sz - z))
                                                             for k, (sx, _, sz) in enumerate(seat_grid(campus, "class6", 12))]))
    root = obj(campus.layout["root"], children=kids, components=[{"type": "BlockMgr"}])
    out = [root]
    if n == 2:
        rect = (campus.xmin, campus.zmin, campus.xmax, campus.zmax)
        out.append(obj("scence2_1_zhoubian", children=[scenery(v, campus, rect, i + 40, active=(v == "live1_k"))
                                                       for i, v in enumerate(CH2_VARIANTS)]))
    return out


def cloth_decoration(campus):
    """The flower stand beside chapter 2's booths; the bigger booths of the second stage take its place."""
    x, _, z = campus.building("cloth")
    stand = obj("dating_other1_zhuangshi", (x + 2.3, 0.3, z + 1.2), model="Bush", scale=(0.6, 0.6, 0.6))
    return obj("dating", children=[obj("dating_other", children=[obj("dating_other1", children=[stand])])])


# ---------------------------------------------------------------- ground and scenery


def ground(campus):
    n = campus.n
    kids = [slab("Grass", f"Tile_Grass_{n}", campus.xmin - 6, campus.zmin - 6, campus.xmax + 6, campus.zmax + 6, y=-0.2)]
    # walks along every row, the avenue, the gate square
    for r in range(campus.rows):
        z = campus.walk_z(r)
        kids.append(slab(f"Walk_{r}", f"Tile_Path_{n}", campus.xav - WALK_W / 2, z - WALK_W / 2, campus.xmax - 0.5, z + WALK_W / 2, y=0.0))
        kids.append(slab(f"WalkEdge_{r}", f"Tile_PathEdge_{n}", campus.xav - WALK_W / 2 - 0.15, z - WALK_W / 2 - 0.15, campus.xmax - 0.35,
                         z + WALK_W / 2 + 0.15, y=0.0))
    top = campus.walk_z(campus.rows - 1)
    kids.append(slab("Avenue", f"Tile_Path_{n}", campus.xav - WALK_W / 2, campus.zmin - 2, campus.xav + WALK_W / 2, top + WALK_W / 2, y=0.005))
    # every building's doorstep
    for w in campus.cells:
        if any(w.startswith(k) for k in ("lawn", "pines", "flowers", "pond", "fountain")):
            continue
        x, _, z = campus.door(w)
        kids.append(slab(f"Step_{w}", f"Tile_Path_{n}", x - 0.9, z, x + 0.9, z + 2.0, y=0.01))
    if n == 4:  # the campus in the clouds: the plateau's rock edge
        x0, z0, x1, z1 = campus.xmin - 6, campus.zmin - 6, campus.xmax + 6, campus.zmax + 6
        kids.append(slab("CliffSouth", "Tile_Cliff", x0, z0, x1, z0 + 1))
        kids.append(slab("CliffWest", "Tile_Cliff", x0, z0, x0 + 1, z1))
    fx, _, fz = campus.center(resolve(campus, "fountain"))
    kids.append(slab("FountainSquare", "Tile_Stone", fx - 3.6, fz - 3.0, fx + 3.6, fz + 3.6, y=0.0))
    return obj("Ground", children=kids)


def decor(campus):
    rnd = random.Random(campus.n * 101)
    trees = campus.layout["theme"]["trees"]
    kids = []
    for w, (c, r) in campus.cells.items():
        x, _, z = campus.center(w)
        if w.startswith("pines"):
            for k in range(4):
                kids.append(obj(f"Pine_{w}_{k}", (x + rnd.uniform(-3, 3), 0, z + rnd.uniform(-1.5, 3.2)),
                                model=rnd.choice(trees), rot=(0, rnd.uniform(0, 360), 0)))
        elif w.startswith("flowers") or w.startswith("lawn"):
            for k in range(3):
                kids.append(obj(f"Flowers_{w}_{k}", (x - 2 + k * 2, 0, z + rnd.uniform(-0.5, 2.5)),
                                model=rnd.choice(["Flowers", "Bush", trees[1], trees[4]])))
            kids.append(obj(f"Bench_{w}", (x, 0, z - 1.4), model="Bench"))
        elif w.startswith("pond"):
            kids.append(slab(f"Pond_{w}", "Tile_Water", x - 2.5, z - 1.5, x + 2.5, z + 2.5, y=0.01))
            kids.append(obj(f"Rock_{w}", (x + 2.6, 0, z + 2.6), model="Rock"))
        elif w == "fountain2":
            kids.append(obj("Fountain_2", (x, 0, z + 0.5), model="Fountain"))
    kids.append(obj("Gate", (campus.xav, 0, campus.zmin + 1.2), model="Gate"))
    # a garden strip between neighbouring rooms: a tree at the back, bushes and flowers towards the walk
    trees_near = trees
    for r in range(campus.rows):
        for c in range(campus.cols):
            x = campus.x0 + (c + 0.5) * CELL_X
            z = campus.z0 + r * CELL_Z + 1
            if c == campus.cols - 1 and r > 0:
                continue
            kids.append(obj(f"GapTree_{c}_{r}", (x, 0, z + 2.2), model=rnd.choice(trees_near), rot=(0, rnd.uniform(0, 360), 0)))
            kids.append(obj(f"GapBush_{c}_{r}", (x, 0, z - 1.4), model=rnd.choice(["Bush", "Flowers"]),
                            rot=(0, 90, 0)))
    # lamps along the avenue and a ring of trees round the campus
    for r in range(campus.rows):
        kids.append(obj(f"Lamp_{r}", (campus.xav - 1.6, 0, campus.walk_z(r) + 1.6), model="Lantern" if campus.n == 3 else "Lamp"))
    k = 0
    for x in frange(campus.xmin - 2, campus.xmax + 3, 3.2):
        for z in (campus.zmax + 1.5 + rnd.uniform(0, 2), campus.zmin - 3 - rnd.uniform(0, 2)):
            if abs(x - campus.xav) < 2.5 and z < 0:
                continue  # the gate stays open
            kids.append(obj(f"Edge_{k}", (x, 0, z), model=rnd.choice(trees),
                            rot=(0, rnd.uniform(0, 360), 0)))
            k += 1
    for z in frange(campus.zmin - 1, campus.zmax + 1, 3.4):
        for x in (campus.xmin - 2 - rnd.uniform(0, 2), campus.xmax + 2 + rnd.uniform(0, 2)):
            kids.append(obj(f"Edge_{k}", (x, 0, z), model=rnd.choice(trees),
                            rot=(0, rnd.uniform(0, 360), 0)))
            k += 1
    # fences along the walks
    for r in range(campus.rows):
        z = campus.walk_z(r) - WALK_W / 2 - 0.3
        if r == 0:
            kids.append(obj(f"Fence_{r}", ((campus.xav + campus.xmax) / 2 + 1, 0, z), model="Fence",
                            scale=(campus.xmax - campus.xav - 2, 1, 1)))
    return obj("Scenery", children=kids)


def frange(a, b, step):
    out, v = [], a
    while v <= b:
        out.append(v)
        v += step
    return out


def teachers(campus, built):
    """The teachers at their desks in the classrooms built at the start; the students come from the spawner."""
    kids = []
    for slot in range(1, built + 1):
        tx, _, tz = campus.building(f"class{slot}")
        kids.append(obj(f"Teacher_{slot}", (tx + 1.6, 0.3, tz + 0.9), model=f"Teacher_{campus.n}_{slot}", rot=(0, 60, 0)))
    return obj("Teachers", children=kids)


# ---------------------------------------------------------------- camera


PITCH, YAW, RIG_DISTANCE = 38.0, 45.0, 60.0


def rig_at(look):
    """Where the camera rig stands to have `look` in the middle of the screen."""
    p, y = math.radians(PITCH), math.radians(YAW)
    fwd = (math.sin(y) * math.cos(p), -math.sin(p), math.cos(y) * math.cos(p))
    return tuple(look[i] - fwd[i] * RIG_DISTANCE for i in range(3))


def camera(campus):
    # the interface's bottom bar covers the lowest part of the screen: look a little south of the room
    x, y, z = campus.building(campus.layout["camera"]["look"])
    pos = rig_at((x - 1.5, y, z - 3.5))
    pitch, yaw = PITCH, YAW
    size = campus.layout["camera"]["size"]
    # the player may pan while some of the campus stays in view: the rig stays over the grounds
    lo, hi = rig_at((campus.xmin - 2, 0, campus.zmin - 2)), rig_at((campus.xmax + 2, 0, campus.zmax + 2))
    return [
        obj("Main Camera", pos, rot=(pitch, yaw, 0), tag="MainCamera", components=[
            {"type": "Camera", "fields": {"orthographicSize": size, "backgroundColor": campus.layout["theme"]["sky"], "farClipPlane": 300}},
            {"type": "TouchCamera", "fields": {"minZoom": 7, "maxZoom": max(size + 3, 17), "autoScrollDamp": 600, "clampArea": True,
                                               "areaMin": [round(lo[0], 3), round(lo[2], 3)], "areaMax": [round(hi[0], 3), round(hi[2], 3)]}},
            {"type": "CameraSetting"}, {"type": "CameraExcursion", "fields": {"CamSize": 11.5}}, {"type": "CarmerMgr"},
            {"type": "RaycastMgr"}]),
        obj("UICamera"),
    ]


def camera_template(campus):
    """The look points of the chapter: rig positions that frame each room, as groups of points named
    after the camera director's fields (one child per entry, in entry order)."""
    def looks(words):
        return [point(f"P{i}", rig_at(campus.building(resolve(campus, w)))) for i, w in enumerate(words)]

    def one(word):
        return rig_at(campus.building(resolve(campus, word)))

    lists = {
        "LookClassRoomPos": [f"class{i}" for i in range(1, campus.count("class") + 1)],
        "LookLiveRoomPos": [f"live{i}" for i in range(1, campus.count("live") + 1)],
        "LookOfficeRoomPos": ["office"], "LookCanTingRoomPos": ["canteen"],
        "LookShopRoomPos": [f"shop{i}" for i in range(1, campus.count("shop") + 1)],
        "LookPromotePos": [f"promote{i}" for i in range(1, campus.count("promote") + 1)],
        "LookCashCheckPos": ["hall"] * campus.layout["desks"], "LookReceptionPosList": ["hall"] * campus.layout["desks"],
        "LookLiExamPosList": ["train"],
    }
    kids = [obj(name, children=looks(words)) for name, words in lists.items() if name != "LookClassRoomPos"]
    # A school opens on its newest classroom: framed halfway to the next plot, so that the next build marker,
    # the first thing a player looks for, shows beside it on a tall phone too, clear of the HUD.
    rooms = campus.count("class")

    def towards_next(i):
        here = campus.building(resolve(campus, f"class{i}"))
        if i == rooms:
            return rig_at(here)
        there = campus.building(resolve(campus, f"class{i + 1}"))
        return rig_at(tuple((a + b) / 2 for a, b in zip(here, there)))

    kids.insert(0, obj("LookClassRoomPos", children=[point(f"P{i - 1}", towards_next(i)) for i in range(1, rooms + 1)]))
    singles = {"LookLockerPos": "cloth", "LookTechTreePos": "tree", "LookWishHousePos": "wish", "LookFountainPos": "fountain",
               "LookVendingPos": "autosell", "LookDoorPos": "hall", "LookLibraryPos": "library", "LookSpecShopPos": "special"}
    kids += [point(name, one(word)) for name, word in singles.items()]
    big = resolve(campus, "class7")
    bx, by, bz = campus.building(big)
    kids.append(obj("classRoom7", children=[point(f"P{i}", rig_at((bx - 2 + i, by, bz))) for i in range(5)]))
    kids.append(point("doorEff_chapter4", rig_at(campus.door(big))))
    return {"name": f"camera_chapter{campus.n}", "children": kids}


def marker_label():
    """The marker's texts as the interface draws them over the plot: a cream card with the title in purple
    and one row for the sign that shows, a coin or a star beside an outlined number, gold when it can be
    built and red when something is short. Its bottom edge sits on the point over the signs."""
    ink, red, gold = "#3a2e4a", "#CD372C", "#FFD84A"

    def text(name, value, size, colour, outline=0, bold=True):
        f = {"text": value, "fontSize": size, "color": colour, "alignment": 4, "bold": bold, "wrap": False,
             "raycastTarget": False}
        if outline:
            f.update(outlineWidth=outline, outlineColor=ink)
        return ui(name, {"type": "RectTransform"}, [{"type": "Text", "fields": f}])

    def row(name, glyph, colour):
        return ui(name, {"type": "RectTransform"}, [
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 4, "childAlignment": 4, "childControlWidth": True,
                                                         "childControlHeight": True}}],
            [ui("Icon", {"type": "RectTransform", "fields": {"sizeDelta": [26, 26]}}, [icon_image(glyph),
             {"type": "LayoutElement", "fields": {"preferredWidth": 26, "preferredHeight": 26}}]),
             text("Value", "", 23, colour, outline=3)], active=False)

    return ui("Label", rect_t((0.5, 0.5), (0.5, 0.5), (0, 0), (160, 70), pivot=(0.5, 0)), [
        {"type": "Image", "fields": {"type": "RoundedRect", "color": "#fdf5e2", "cornerRadius": 14, "borderWidth": 3,
                                     "borderColor": ink, "shadowOffset": [0, -3], "shadowColor": "#3a2e4a59",
                                     "raycastTarget": False}},
        {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 14, "right": 14, "top": 5, "bottom": 5},
                                                   "childAlignment": 4, "childControlWidth": True,
                                                   "childControlHeight": True}},
        {"type": "ContentSizeFitter", "fields": {"horizontalFit": 1, "verticalFit": 1}}],
        [text("Title", "", 18, "#4f3a91"), row("CanOpen", "coin", gold), row("CoinShort", "coin", red),
         row("LVShort", "star", red)], active=False)


def marker_prefabs():
    """The build marker and the "full" signs that the reception lines show over a room."""
    looks = {"CanUnLock": "Sign_CanBuild", "CoinShort": "Sign_CoinShort", "RequireLVShort": "Sign_StarShort"}
    signs = [obj(n, (0, 1.9, 0), model=m, active=(n == "CanUnLock")) for n, m in looks.items()]
    signs.append(obj("ShopState", (0, 1.9, 0), model="Sign_CanBuild", active=False))
    signs.append(obj("UnlockRoom8", (0, 1.9, 0), [obj("Title"), obj("Cost"), obj("CanBuild", model="Sign_CanBuild"),
                                                  obj("CannotBuild", model="Sign_CoinShort", active=False)],
                     active=False))
    signs.append(obj("ShopHintImg", (0, 2.6, 0), model="Marker", active=False))
    # The marker sits on its anchor's floor; the signs float above it and its label above them.
    wait = obj("WaitOpen", tag="WaitOpen", children=[obj("Plot", model="WaitOpen")] + signs + [marker_label()],
               components=[{"type": "BoxCollider", "fields": {"center": [0, 0.5, 0], "size": [6.6, 1.0, 5.6]}},
                           {"type": "WaitOpen", "fields": {"waitPoint": [0, 0, 0]}},
                           {"type": "WaitOpenLabel", "fields": {"labelHeight": 3.25}}])
    out = {"WaitOpen": wait}
    for i in (1, 2, 3):
        out[f"lockerFull_{i}"] = obj(f"lockerFull_{i}", children=[obj("Sign", model="FullSign_Locker"),
                                                                 obj("Arrow", (0, 3.1, 0), model="Marker")])
    for name in ("bedFull", "bedFull2"):
        out[name] = obj(name, children=[obj("Sign", model="FullSign_Bed"), obj("Arrow", (0, 3.1, 0), model="Marker")])
    return out


# Screen facings of the isometric view as model yaws (a model faces -z at yaw 0).
FACING = {"down": 45, "right": 315, "up": 225, "left": 135}
STUDENT_UP_POSES = ["fuwen_back", "Research_back", "Researchzuoli_back", "standread_back", "read_back",
                    "fxlv1_back", "fxlv2_back", "fxlv3_back", "fxlv1_front", "fxlv2_front", "fxlv3_front",
                    "eat_front", "zhangbu"]
STUDENT_DOWN_POSES = ["read_front", "fxlv1_front", "fxlv2_front", "fxlv3_front", "fxlv1_back", "fxlv2_back",
                      "fxlv3_back", "eat_back"]


def facing(name, model, side, active=False, y=0.0, children=None, pose=None):
    moves = figure_clips(pose or name, y)
    return obj(name, (0, y, 0), children, model=model, rot=(0, FACING[side], 0), active=active,
               components=[moves] if moves else None)


def sing_plane():
    """The notes over a singing student's head: a square facing the camera whose own material plays the
    note sheet the classroom gives it; hidden until the student first sings."""
    return obj("student_1002_back", children=[obj("pPlane1", (0, 2.0, 0), scale=(1.3, 1.3, 1.3), active=False,
                                                  components=[{"type": "SpriteRenderer", "fields": {
                                                      "shader": "UI/SequenceFrameAnimation", "sortingOrder": 1}}])])


def figure_clips(pose, y):
    """The small moves of a figure's model, as clips on the model's own object (it stands at height y):
    a hop and waddle to walk, a slow breath standing, a nod over a book, a sway to sing or cast, a hover to
    fly; poses without moves of their own (the teachers' seat) get none."""
    def bob(period, height, sway=0.0, axis="z"):
        half, quarter = period / 2, period / 4
        curves = [("", "localPosition.y", [(0, y), (quarter, y + height), (half, y), (half + quarter, y + height),
                                           (period, y)])]
        if sway:
            curves.append(("", f"localEulerAngles.{axis}", [(0, 0), (quarter, sway), (half, 0),
                                                            (half + quarter, -sway), (period, 0)]))
        return curves
    breath = [("", "localScale.y", [(0, 1), (1.0, 1.03), (2.0, 1)])]
    if pose in ("front", "back"):
        return clips("idle", clip("idle", 2.0, breath), clip("walk", 0.5, bob(0.5, 0.08, 5)),
                     clip("look", 2.4, [("", "localEulerAngles.z", [(0, 0), (0.6, 6), (1.8, -6), (2.4, 0)])]),
                     clip("casting", 0.8, bob(0.8, 0.05, 4, "x")),
                     clip("idle_song", 1.2, bob(1.2, 0.04, 7)), clip("practice", 0.7, bob(0.7, 0.1, 3, "x")),
                     clip("drink", 1.2, [("", "localEulerAngles.x", [(0, 0), (0.4, -8), (0.8, -8), (1.2, 0)])]),
                     # the classroom lessons' poses: casting, spells, singing (standing or seated), reading,
                     # brewing, studying
                     clip("Casting", 0.8, bob(0.8, 0.05, 4, "x")), clip("magic", 0.9, bob(0.9, 0.08, 6, "x")),
                     clip("sing", 1.2, bob(1.2, 0.04, 7)), clip("sit_sing", 1.2, bob(1.2, 0.03, 5)),
                     clip("read", 1.6, [("", "localEulerAngles.x", [(0, 0), (0.8, 5), (1.6, 0)])]),
                     clip("sit_read", 1.6, [("", "localEulerAngles.x", [(0, 0), (0.8, 5), (1.6, 0)])]),
                     clip("pharmacy", 1.0, bob(1.0, 0.03, 5)), clip("study", 1.6, [("", "localEulerAngles.x", [(0, 0), (0.8, 4), (1.6, 0)])]))
    nod = [("", "localEulerAngles.x", [(0, 0), (0.8, 5), (1.6, 0)])]
    studies = {"read": "read", "standread": "stand_read", "fuwen": "fuwen", "Researchzuoli": "Research_zuoli",
               "Research": "Research"}
    for prefix, name in studies.items():
        if pose.startswith(prefix):
            return clips(name, clip(name, 1.6, nod))
    if pose.startswith("fxlv"):
        # The flight room's ball game: flying with the ball, and the throw at the post (held at its end, so
        # that the lesson sees it finish).
        return clips("fly", clip("fly", 1.2, [("", "localPosition.y", [(0, y), (0.6, y + 0.15), (1.2, y)])]),
                     clip("fall", 0.6, [("", "localPosition.y", [(0, y + 0.6), (0.6, y)])], "ClampForever"),
                     clip("fly_feiqiu", 1.2, [("", "localPosition.y", [(0, y), (0.6, y + 0.15), (1.2, y)]),
                                              ("", "localEulerAngles.z", [(0, 0), (0.6, 6), (1.2, 0)])]),
                     clip("touqiu", 0.8, [("", "localEulerAngles.x", [(0, 0), (0.3, -18), (0.5, 14), (0.8, 0)]),
                                          ("", "localPosition.y", [(0, y), (0.4, y + 0.25), (0.8, y)])], "ClampForever"))
    if pose.startswith("eat"):
        return clips("eat", clip("eat", 0.9, [("", "localEulerAngles.x", [(0, 0), (0.45, 6), (0.9, 0)])]))
    if pose == "zhangbu":
        return clips("astrology", clip("astrology", 2.0, bob(2.0, 0.05, 3)))
    return None


def flight_bones(pose):
    """The points a flying figure's trails hang on: the hips (a broom's trail rides below them) on every
    flight seen from behind, and the top flight's own back point."""
    if not (pose.startswith("fxlv") and pose.endswith("_back")):
        return None
    bones = [obj("Character1", children=[obj("Character1_Hips", (0, 0.45, 0),
                                                children=[obj("saobatuowei", (0, -1.35, 0.15))])])]
    if pose == "fxlv3_back":
        bones.append(obj("student_1004_back_bip", (0, 0.5, 0.1)))
    return bones


def figure_prefab(name, front, back, up_poses, down_poses, singer=False):
    """A figure seen from four sides: "UpAndRight" holds the up (back) and right (front) models and the
    poses seen from behind, "DownAndLeft" the down (front) and left (back) models; one shows at a time.
    A singer's up model carries the singing plane."""
    def pose(p, half):
        side = half[0] if p.endswith("_back") or p in ("Researchzuoli_back",) else half[1]
        lift = 0.6 if p.startswith("fxlv") else 0.0
        return facing(p, back if p.endswith("_back") else front, side, y=lift, children=flight_bones(p))

    up = [facing("back", back, "up", children=[sing_plane()] if singer else None), facing("front", front, "right")] + \
        [pose(p, ("up", "right")) for p in up_poses]
    down = [facing("front", front, "down", active=True), facing("back", back, "left")] + \
        [pose(p, ("left", "down")) for p in down_poses]
    return obj(name, children=[obj("UpAndRight", children=up), obj("DownAndLeft", children=down)])


def bubble_template():
    """The pooled speech bubble: a text part with its three faces and an emoji-only part, facing the camera."""
    # The text part's faces are drawn on its card in the interface (see bubble_label); the objects stay
    # as the switches the bubble turns.
    faces = [obj(f"{n}Img", (0.45, 0, -0.06), scale=(0.6, 0.6, 0.6), active=False)
             for n in ("Happy", "Sad", "Angry")]
    emoji = [obj(f"{n}Emoj", model=f"Emoj_{n}", active=False) for n in ("Happy", "Sad", "Angry")]
    emoji.append(obj("Guide_Emoj", model="Emoj_Guide", active=False))
    return obj("BubbleUI", rot=(0, 45, 0), components=[{"type": "BubbleUI"}], children=[
        obj("BubbleContent", children=faces, active=False),
        obj("Emoj", children=emoji, active=False), bubble_label()])


def bubble_label():
    """The words of a speech bubble as the interface draws them over the student: a cream card with a
    tail-side shadow, the words in ink, wrapped to the card's width and growing with them, and the face
    as a drawn badge on the card's top left corner."""
    ink = "#3a2e4a"
    words = ui("Text", rect_t((0.5, 0.5), (0.5, 0.5), (0, 0), (226, 30)), [{"type": "Text", "fields": {
        "text": "", "fontSize": 16, "color": ink, "alignment": 4, "bold": True, "wrap": True,
        "raycastTarget": False}}])
    return ui("Label", rect_t((0.5, 0.5), (0.5, 0.5), (0, 0), (250, 40), pivot=(0.5, 0)), [
        {"type": "Image", "fields": {"type": "RoundedRect", "color": "#fffaf0", "cornerRadius": 18, "borderWidth": 3,
                                     "borderColor": ink, "shadowOffset": [0, -4], "shadowColor": "#3a2e4a59",
                                     "raycastTarget": False}},
        {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 12, "right": 12, "top": 7, "bottom": 7},
                                                   "childAlignment": 4, "childControlWidth": True,
                                                   "childControlHeight": True}},
        {"type": "ContentSizeFitter", "fields": {"horizontalFit": 0, "verticalFit": 1}}],
        [words, ui("Face", rect_t((0, 1), (0, 1), (4, -2), (34, 34)), [
            icon_image("face_happy"), {"type": "LayoutElement", "fields": {"ignoreLayout": True}}], active=False)],
        active=False)


def student_template():
    """The walking student's own object: its mover and logic, the selection circle, the shadow, the
    countdown bars, the bubble and the failure marks. The model is a separate pooled figure put under it."""
    # Each bar is a frame with its fill "Program", whose x scale is the fill; turned to face the camera.
    bars = [obj(f"{c}Cd", (0, 2.4, 0), [obj("Program", (-0.5, 0, -0.01), model=f"Bar_{c}")], model="Bar_Back",
                rot=(0, 45, 0), active=False) for c in ("Green", "Blue", "Yellow", "Rainbow")]
    refs = {"circleParentObj": "Circle", "shaderParentObj": "Shadow", "promoteFailUI": "PromoteFail",
            "StudyFailUI": "StudyFail", "BubbleBox": "Bubble", "EmojBox": "Bubble/Emoj",
            "BubbleContent": "Bubble/Content"}
    for c in ("green", "blue", "yellow", "rainbow"):
        refs[f"{c}CdObj"] = f"CD/{c.capitalize()}Cd"
        refs[f"{c}ProgramImg"] = f"CD/{c.capitalize()}Cd/Program"
    return obj("AI_Basic", components=[
        {"type": "SimpleNavigate", "fields": {"MoveSpeed": 2, "EnableRotation": False}},
        {"type": "AILogic", "fields": refs}], children=[
        obj("Circle", active=False), obj("Shadow"), obj("CD", children=bars),
        obj("Bubble", (0, 2.8, 0), [obj("Content"), obj("Emoj")], active=False),
        obj("PromoteFail", (0, 2.6, 0), active=False), obj("StudyFail", (0, 2.6, 0), active=False)])


def asset_prefabs(lib):
    """Templates the game loads by the asset names of its tables: rooms, chairs, relics, shops, students,
    teachers and creatures. Each holds its model; figures hold one model per facing."""
    out = {}
    for name in lib:
        if name.startswith("ClassRoom_") and "_part" in name:
            continue
        if name.startswith("ClassRoom_"):
            # A room put on its anchor during play is tapped like the one the scene starts with. Its dressing
            # shows the level parts under "RoomPart" by level; "Other" holds what the dressing adds.
            parts = [obj(f"Part_{k}", model=f"{name}_part{k}") for k in range(10)]
            out[name] = obj(name, children=[obj("Model", model=name), obj("RoomPart", children=parts), obj("Other")],
                            **tapped("ClassRoom"))
        elif name.startswith(("Chair_", "house_U_desk_")):
            # A desk's model holds its closed book (child 0) and its open one (child 1).
            out[name] = obj(name, children=[obj("Model", model=name, children=[
                obj("BookClosed", model="Desk_Book_Closed"), obj("BookOpen", model="Desk_Book_Open", active=False)])])
        elif name.startswith(("MagicRelic_", "Shop_", "SpecShop_")) or \
                name in ("house_E_10_1", "house_G_6_huo_1_fire"):
            out[name] = obj(name, children=[obj("Model", model=name)])
        elif name.startswith("Student_") and not name.endswith("_back"):
            out[name] = figure_prefab(name, name, name + "_back", STUDENT_UP_POSES, STUDENT_DOWN_POSES,
                                      singer=True)
        elif name.startswith("Teacher_") or name == "TeachingAssistant":
            out[name] = figure_prefab(name, name, name, ["zuoli"], ["zuoli"])
    out["principal"] = figure_prefab("principal", "Principal", "Principal", [], [])
    out["AI_Basic"] = student_template()
    # The teacher's own object: its mover and logic; its model is put under it.
    out["Teacher_Basic"] = obj("Teacher_Basic", components=[
        {"type": "SimpleNavigate", "fields": {"MoveSpeed": 1.5, "EnableRotation": False}}, {"type": "TeacherLogic"}])
    out["BubbleUI"] = bubble_template()
    for i in (1, 2, 3, 4):
        out[f"bird{i}"] = obj(f"bird{i}", children=[obj(f"Bird_{k}", (k * 0.8, 2.5 + k * 0.3, -k * 0.5), model="Bird")
                                                    for k in range(3)])
    out.update(creature_prefabs())
    out["g6_men_g"] = obj("g6_men_g", children=[obj("Door", model="Gate", scale=(0.6, 0.8, 0.6))])
    out.update(service_prefabs())
    out.update(dorms.prefabs())
    out.update(library_room.prefabs())
    out.update(training_ground.prefabs())
    out.update(special_buildings.prefabs())
    out.update(fortune.prefabs())
    return out


def service_prefabs():
    """The reception's rails, the changing booths, the canteen rooms, desks, props and staff."""
    out = {"Rail": obj("Rail", children=[obj("Model", model="Rail")])}
    for n in range(1, 10):
        # The panel swings on a hinge at its left edge: "open" lets a student through, "idle" rattles it
        # while someone changes behind it.
        swing = clips("closed", clip("closed", 0.1, [("", "localEulerAngles.y", [(0, 0), (0.1, 0)])], "ClampForever"),
                      clip("open", 1.2, [("", "localEulerAngles.y", [(0, 0), (0.3, -80), (0.9, -80), (1.2, 0)])],
                           "ClampForever"),
                      clip("idle", 0.5, [("", "localEulerAngles.z", [(0, 0), (0.12, 2), (0.25, -2), (0.37, 2), (0.5, 0)])],
                           "ClampForever"))
        hinge = obj("Door", (-0.45, 0, 0), [obj("Panel", (0.45, 0, 0), model=f"DoorPanel_{n}")], components=[swing])
        out[f"door{n}"] = door_prefab(n, hinge)
    parts = [obj(f"Part_{i}", (-3.4 + i * 0.75, 0, 2.55), model="CanTingPart") for i in range(10)]
    for k in "ABC":
        kids = [obj("Model", model=f"cangting_{k}"), obj("RoomPart", children=parts)]
        if k == "C":
            kids.append(obj("PropPos", children=[point(f"Prop_{n}", at) for n, at in zip(CANTEEN_C_PROP_LEVELS, CANTEEN_C_PROPS)]))
        out[f"cangting_{k}"] = obj(f"cangting_{k}", children=kids, **tapped("CanTingRoom"))
    places = [(-0.5, -0.22), (0.5, -0.22), (-0.5, 0.22), (0.5, 0.22)]
    for name in ("cangting_A_desk_1_a", "cangting_A_desk_1_b", "cangting_B_desk_1_a", "cangting_B_desk_1_b"):
        n = 4 if name.endswith("_b") else 2
        cells = [obj(f"Place_{k}", (px, 0, pz), [obj("Empty", model="Plate_Empty"), obj("Full", model="Plate_Full", active=False)])
                 for k, (px, pz) in enumerate(places[:n])]
        out[name] = obj(name, children=[obj("Model", model=name), obj("CanPang", children=cells)],
                        components=[{"type": "CanTingRoomSeat"}])
    for name in ("canting_C_desk_1", "canting_C_desk_2", "cangting_C_4_feiqiu", "cangting_C_9"):
        out[name] = obj(name, children=[obj("Model", model=name)])
    out["CanTingCash"] = obj("CanTingCash", children=[obj("Model", model="CanTingCashier")])
    out["CanTingChuShi"] = obj("CanTingChuShi", children=[obj("Model", model="CanTingCook")])
    for name, model in (("ChuShi-1012", "CanTingCashier"), ("ChuShi-1011", "CanTingCook_C")):
        # Chapter 3's staff bob and sway at their counters: the cook stirs, the cashier nods.
        sway = clips("s_idle", clip("s_idle", 1.8, [("Model", "localPosition.y", [(0, 0), (0.9, 0.05), (1.8, 0)]),
                                                    ("Model", "localEulerAngles.y", [(0, 0), (0.45, 12), (1.35, -12), (1.8, 0)])]))
        sway["fields"]["playAutomatically"] = False
        out[name] = obj(name, children=[obj("Body", children=[obj("Shadow"), obj("Model", model=model, active=False)],
                                            components=[sway])])
    return out


def door_prefab(n, hinge):
    """A changing booth by chapter and stage. Chapter 2's finer booths have a fan that turns while someone
    changes (child 2) and a steam vent that puffs as they step out (child 3, its child 0); chapter 3's carry a
    lantern whose sparks (under the body's first child's first child) fly when the door rattles."""
    chapter, stage = (n - 1) // 3 + 1, (n - 1) % 3 + 1
    top = 0.5 + 0.2 * stage + 1.5
    body = obj("Model", model=f"Door_{n}")
    kids = [body, hinge]
    if chapter == 2 and stage >= 2:
        spin = clips("idle", clip("idle", 1.0, [("", "localEulerAngles.y", [(0, 0), (0.5, 180), (1.0, 360)])]))
        kids.append(obj("Fan", (0, top, 0.25), model="DoorFan", components=[spin]))
        puff = effects.particles(12, "#FFFFFF", "#E8F4FF", size=(0.12, 0.26), speed=(0.5, 1.1), life=(0.8, 1.4), radius=0.25,
                         cone=25, gravity=-0.1)
        kids.append(obj("Steam", (0, top - 0.1, -0.1), [obj("Puff", components=[puff])]))
    if chapter == 3:
        sparks = effects.particles(10, "#B79BFF", "#FFD84A", size=(0.05, 0.12), speed=(0.4, 1.0), life=(0.5, 0.9), radius=0.2,
                           cone=70)
        glow = obj("Glow", (0, 0.18, 0), [obj("Sparks", components=[effects.particles(5, "#FFD84A", "#FFF3C4", size=(0.04, 0.08),
                                                                                speed=(0.2, 0.6), radius=0.1)])],
                   components=[sparks])
        body["children"] = [obj("Crown", (0, top, 0.0), [glow], model=f"DoorLamp_{stage}")]
    return obj(f"door{n}", children=kids)


# ---------------------------------------------------------------- creatures


def creature_routes(campus):
    """The flying horse's four legs: in from the sky over the gate to a touchdown by the fountain square,
    the landing glide, a few steps back towards the camera to its place beside the students' way in, and
    away to the north-east."""
    land = campus.center(resolve(campus, "fountain"))
    land = (land[0] + 2.0, 0, land[2] - 1.5)
    sky_in = (campus.xmin - 6, 9, campus.zmin - 6)
    sky_out = (campus.xmax + 6, 9, campus.zmax + 6)
    touchdown = (land[0] - 1.6, 0.5, land[2] - 1.6)
    place = (land[0] + 0.4, 0, land[2] - 1.4)  # it turns to face the camera while the recruits come out
    lift = (place[0] + 1.5, 1.6, place[2] + 1.5)
    return [obj("FlyHorse-0", children=points("P", [sky_in, lerp(sky_in, touchdown, 0.5), (touchdown[0] - 1.5, 1.6, touchdown[2] - 1.5), touchdown])),
            obj("FlyHorse-1", children=points("P", [touchdown, land])),
            obj("FlyHorse-2", children=points("P", [land, place])),
            obj("FlyHorse-3", children=points("P", [place, lift, lerp(lift, sky_out, 0.5), sky_out]))]


def flap(period, high, low, wings=("WingL", "WingR")):
    keys = [(0, high), (period / 2, low), (period, high)]
    return [(w, "localEulerAngles.z", keys) for w in wings]


def winged(name, body, wing, shoulder, pos=(0, 0, 0), rot=None, active=True, fold=-60, kids=(), components=None):
    """A body with two wings at the shoulders (x, y, z of the right one)."""
    x, y, z = shoulder
    return obj(name, pos, rot=rot, active=active, components=components, children=[
        obj("Body", model=body), obj("WingL", (-x, y, z), model=wing, rot=(0, 180, fold)),
        obj("WingR", (x, y, z), model=wing, rot=(0, 0, fold))] + list(kids))


# The student models a dragon can carry, by the name its sprite carries.
DRAGON_RIDERS = {"1010": 10006, "1008": 10007, "1009": 10008, "1007": 10009, "1011": 10010,
                 "10011": 10011, "10012": 10012, "10013": 10013, "10014": 10014}
MINI_DRAGONS = {"MiniDragon-1": 1, "MiniDragon-5": 5, "MiniDragon-9": 9}


def creature_prefabs():
    """The flying horse, the dragon seat with its three dragon models, and the mini dragons."""
    out = {}
    horse_clips = clips(
        "fly",
        clip("fly", 0.6, flap(0.6, 40, -30) + [("", "localPosition.y", [(0, 0), (0.3, 0.12), (0.6, 0)])]),
        clip("fly_over", 1.0, [(w, "localEulerAngles.z", [(0, 30), (0.5, 8), (1.0, -60)]) for w in ("WingL", "WingR")] +
             [("", "localPosition.y", [(0, 0.15), (1.0, 0)])], "ClampForever"),
        clip("walk", 0.5, [("", "localPosition.y", [(0, 0), (0.125, 0.07), (0.25, 0), (0.375, 0.07), (0.5, 0)]),
                           ("Body", "localEulerAngles.x", [(0, -2), (0.25, 2), (0.5, -2)])]),
        clip("idle", 2.4, flap(2.4, -60, -52) + [("Body", "localEulerAngles.x", [(0, 0), (1.2, 4), (2.4, 0)])]),
        clip("fly_begain", 1.9, [(w, "localEulerAngles.z", [(0, -60), (0.7, 45), (1.1, -25), (1.5, 45), (1.9, 35)])
                                 for w in ("WingL", "WingR")] +
             [("", "localPosition.y", [(0, 0), (0.6, -0.1), (1.4, 0.08), (1.9, 0.05)])], "ClampForever"))
    # The mover turns the horse's object to face its way (+z); the model faces -z, so it is turned round.
    out["FlyHorse"] = obj("FlyHorse", tag="FlyHorse", components=[
        {"type": "SimpleNavigate", "fields": {"MoveSpeed": 4, "EnableRotation": True, "RotationSpeed": 6}},
        {"type": "FlyHorseAction"},
        {"type": "BoxCollider", "fields": {"center": [0, 1.2, 0], "size": [1.6, 2.2, 1.8]}}], children=[
        winged("Model", "FlyHorse", "FlyHorse_Wing", (0.3, 1.28, -0.1), rot=(0, 180, 0), components=[horse_clips])])
    # The chair level's dragon becomes the first child of the seat at load.
    out["FlyDragonBasic"] = obj("FlyDragonBasic", components=[
        {"type": "SimpleNavigate", "fields": {"MoveSpeed": 5, "EnableRotation": False}}, {"type": "FlyDragonAction"}])
    fly = clip("fly", 0.5, flap(0.5, 35, -30) + [("", "localPosition.y", [(0, 1.0), (0.25, 1.12), (0.5, 1.0)])])
    rest = clip("idle", 2.0, flap(2.0, -62, -55) + [("", "localPosition.y", [(0, 0), (1.0, 0.04), (2.0, 0)])])
    for level in (1, 5, 9):
        body, wing = f"FlyDragon_{level}", f"FlyDragon_Wing_{level}"
        shoulder = (0.32, 1.12, 0.0)
        riders = [obj(f"student_{name}_back", (0, 0.95, 0.12), model=f"Student_{mid}_3_back", scale=(0.85, 0.85, 0.85),
                      active=False) for name, mid in DRAGON_RIDERS.items()]
        out[f"FlyDragon-{level}"] = obj(f"FlyDragon-{level}", children=[obj("UpAndRight", children=[
            winged("back", body, wing, shoulder, (0, 1.0, 0), (0, FACING["up"], 0), False, 20, riders,
                   [clips("fly", fly)]),
            winged("front_fly", body, wing, shoulder, (0, 1.0, 0), (0, FACING["down"], 0), False, 20,
                   components=[clips("fly", fly)]),
            winged("front_idle", body, wing, shoulder, rot=(0, FACING["down"], 0), components=[clips("idle", rest)])])])
    # The student's mini dragon hangs at its side turned by -45 degrees: the facings make up for it.
    hover = clip("idle", 0.8, [("", "localPosition.y", [(0, 0.25), (0.4, 0.36), (0.8, 0.25)])])
    for name, level in MINI_DRAGONS.items():
        front, back = f"MiniDragon_{level}", f"MiniDragon_{level}_back"

        def side(part, model, facing_name, active=False):
            return obj(part, (0, 0.25, 0), model=model, rot=(0, FACING[facing_name] + 45, 0), active=active,
                       components=[clips("idle", hover)])
        out[name] = obj(name, components=[{"type": "MiniDragonAction"}], children=[
            obj("UpAndRight", children=[side("back", back, "up"), side("front", front, "right")]),
            obj("DownAndLeft", children=[side("front", front, "down", True), side("back", back, "left")])])
    return out


def creature_objects(campus):
    """The registry of the big classroom's dragon seats (chapter 4), and chapter-4 students walking with
    their mini dragons for the first look."""
    if campus.n != 4:
        return []
    kids = []
    for k, (mid, dragon) in enumerate(((10015, "MiniDragon-5"), (10016, "MiniDragon-1"), (10017, "MiniDragon-9"))):
        z = campus.walk_z(k % campus.rows) + 0.3
        x = campus.xav + 4 + k * 5.5
        kids.append(obj(f"Student_{k}", (x, 0, z), [{"prefab": dragon, "name": "MiniDragon",
                                                    "transform": {"position": [-0.644, 0.098, -0.568], "rotation": [0, -45, 0]}}],
                        model=f"Student_{mid}_2"))
    return [obj("FlyDragonMgr", components=[{"type": "FlyDragonMgr"}]), obj("CreatureVisitors", children=kids)]


# ---------------------------------------------------------------- the scenes


def plot_ids(tables_dir, n):
    import json
    return [row["ClassRoomArray"] if "ClassRoomArray" in row else list(row.values())[1]
            for row in json.load(open(tables_dir / f"ClassRoomPlot_{n}_Data.json"))]


def music_sup(campus, layout):
    """The scene's sound points, one child per entry of the sound player's place table, in entry order:
    desks 1 and 2, the changing room, classrooms 1 to 10, dormitories 1 to 3, the canteen, the office,
    shops 1 to 5 and promotion stations 1 and 2. A place the campus lacks keeps its entry without a source."""
    places = [("desk", 1), ("desk", 2), ("cloth", None)] + [(f"class{i}", None) for i in range(1, 11)]
    places += [(f"live{i}", None) for i in range(1, 4)] + [("canteen", None), ("office", None)]
    places += [(f"shop{i}", None) for i in range(1, 6)] + [(f"promote{i}", None) for i in range(1, 3)]
    kids = []
    for entry, (word, desk) in enumerate(places):
        if desk is not None:
            exists = desk <= layout["desks"]
            pos = desk_pos(campus, desk) if exists else (0, 0, 0)
        else:
            exists = campus.has(word)
            pos = campus.building(word) if exists else (0, 0, 0)
        comps = [{"type": "AudioSource", "fields": {"group": "Effects"}}] if exists else []
        kids.append(obj(f"SoundPoint_{entry}", pos, components=comps))
    return obj("MusicSup", children=kids, components=[{"type": "MusicSup"}])


def build_chapter(n, layout, lib):
    import pathlib
    tables = pathlib.Path(__file__).resolve().parent.parent.parent / "tables"
    campus = Campus(n, layout)
    plots = plot_ids(tables, n)
    assert campus.count("class") == len(plots), f"chapter {n}: {campus.count('class')} plots drawn, {len(plots)} in the tables"
    # As a new chapter's records have it: a plot that waits shows no room, or the marker the game puts on it
    # lies inside the room's collider, where no tap reaches it.
    built = layout["opened"]
    objects = camera(campus) + [ground(campus)] + pieces(campus) + [
        local_mgr(campus, plots, built), road_path_mgr(campus), spawner(campus)]
    objects += classroom_objects(campus, plots)
    objects += reception_objects(campus) + canteen_objects(campus) + shop_objects(campus) + live_objects(campus)
    objects += small_facilities(campus)
    objects += [decor(campus), teachers(campus, built), music_sup(campus, layout)]
    objects += creature_objects(campus)
    # The campus effects live and die with the chapter scene.
    objects.append(obj("EffectMgr", components=[{"type": "EffectMgr"}]))
    fx, _, fz = campus.center(resolve(campus, "fountain"))
    objects.append(special_buildings.scene_object((fx, 0, fz + 0.5)))
    objects += fortune.scene_objects(n, (fx, 0, fz))
    objects.append(guide_targets.scene_object(campus))
    # The hall stands apart from the anchors: its desks are loaded into it by the reception.
    pcs = [obj("dating_pc", children=[obj(f"PC_{k}", (desk_line_x(campus, 1, k) - campus.building("hall")[0], 0, 0.4), model="DatingPC")
                                      for k in range(DESK_LINES[1])])] if n == 1 else []
    objects.append(obj("HallBuilding", campus.building("hall"), [obj("Hall", model="Hall")] + pcs +
                       [desk_collider(campus, i)
                        for i in range(1, min(2, layout["desks"]) + 1)]))
    check_models(objects, lib)
    return {"name": f"Capter_{n}", "objects": objects}


def desk_collider(campus, i):
    """A hall desk: tapping it opens its panel. A bought desk's tap is its switched collider under DaTingOther,
    which the map manager enables once the desk opens; one here would be live before that and open an
    empty panel."""
    pos = (desk_pos(campus, i)[0] - campus.building("hall")[0], 0.3, 0.6)
    if i in BOUGHT_DESKS[campus.n]:
        return obj(f"Desk_{i}", pos, model="CashCheck")
    o = obj(f"Desk_{i}", pos, model="CashCheck", **tapped("CashCheck", {"center": [0, 0.6, 0], "size": [2.0, 1.2, 1.2]}))
    o["components"].append({"type": "CashCheckBandID", "fields": {"CashCheckID": i}})
    return o


def check_models(objects, lib):
    for o in objects:
        for c in o.get("components", []):
            m = c.get("fields", {}).get("model")
            assert m is None or m in lib, f"unknown model {m}"
        check_models(o.get("children", []), lib)


def rect_t(anchor_min, anchor_max, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def ui(name, rt, comps=(), children=None, active=True):
    o = {"name": name, "components": [rt] + list(comps)}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def build_jump_scene():
    mid = (0.5, 0.5)
    card = ui("Card", rect_t(mid, mid, (0, 0), (600, 420)), [
        {"type": "Image", "fields": {"color": "#FFF3D6", "type": "RoundedRect", "cornerRadius": 34, "borderWidth": 4,
                                     "borderColor": "#3B2A4A", "raycastTarget": False}},
        {"type": "ChapterItem"}], [
        ui("Ribbon", rect_t((0.5, 1), (0.5, 1), (0, -4), (440, 84)), [
            {"type": "Image", "fields": {"color": "#7B5BD6", "type": "RoundedRect", "cornerRadius": 22, "borderWidth": 4,
                                         "borderColor": "#3B2A4A", "raycastTarget": False}}], [
            ui("Title", rect_t(mid, mid, (0, 0), (420, 76)), [
                {"type": "Text", "fields": {"text": "New Campus", "fontSize": 40, "bold": True, "alignment": 4,
                                            "color": "#FFFFFF", "outlineWidth": 3, "outlineColor": "#3B2A4A",
                                            "raycastTarget": False}}])]),
        ui("Emblem", rect_t(mid, mid, (0, 40), (150, 150)), [icon_image("castle")]),
        ui("Hint", rect_t(mid, mid, (0, -70), (540, 50)), [
            {"type": "Text", "fields": {"text": "Packing the trunks…", "fontSize": 28, "alignment": 4,
                                        "color": "#6E6480", "raycastTarget": False}}]),
        ui("BarBack", rect_t(mid, mid, (0, -140), (480, 40)), [
            {"type": "Image", "fields": {"color": "#D9C9A3", "type": "RoundedRect", "cornerRadius": 20,
                                         "raycastTarget": False}}], [
            ui("LoadFillImage", rect_t(mid, mid, (0, 0), (468, 28)), [
                {"type": "Image", "fields": {"color": "#F4C542", "type": "Filled", "fillMethod": 0, "fillOrigin": 0,
                                             "fillAmount": 0, "raycastTarget": False}}])]),
    ])
    canvas = {"name": "JumpCanvas", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 10}},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [720, 1280], "matchWidthOrHeight": 0}}],
        "children": [ui("Background", rect_t((0, 0), (1, 1), (0, 0), (0, 0)), [
            {"type": "Image", "fields": {"color": "#3B2A63", "raycastTarget": False}}]), card]}
    return {"name": "JumpScene", "objects": [
        {"name": "JumpSceneMgr", "components": [{"type": "SceneJumpMgr"}]}, canvas]}

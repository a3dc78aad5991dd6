"""The chapter-2 training ground: its model and desk, and the manager object with the point lists the
students walk (desks, the flight course, the circles, the ways in and out) and the two lines.

Positions are relative to the training building's centre (x right, z towards the back); the ground is 8
wide and 6 deep, open at the front (-z). Desks stand on the left, the flight crosses the middle, the three
circles lie along the back.
"""
import models as m

DESKS = [(-3.4 + 0.75 * i, -0.6) for i in range(5)]
CIRCLES = [(-2.5 + 2.5 * i, 1.2) for i in range(3)]


def ground():
    parts = [m.box("#d9c29a", (0, 0.1, 0), (8, 0.2, 6)), m.box(m.WHITE, (0, 0.205, 0), (7.4, 0.01, 5.4)),
             m.box(m.WATER, (1.8, 0.21, -0.9), (2.6, 0.01, 1.6))]  # the pool the flight crosses
    for x, z in CIRCLES:
        parts += [m.cyl("#b48cf0", (x, 0.2, z), 0.8, 0.03, 12), m.cyl(m.WHITE, (x, 0.23, z), 0.55, 0.01, 12),
                  m.cyl(m.WOOD_DARK, (x, 0.2, z + 0.9), 0.08, 1.2, 6), m.sphere(m.GOLD, (x, 1.45, z + 0.9), 0.14, 6, 3)]
    for x in (-3.9, 3.9):
        for z in (-2.9, 2.9):
            parts.append(m.cyl(m.WOOD, (x, 0, z), 0.12, 0.9, 6))
    parts += [m.box(m.WOOD, (0, 0.75, 2.9), (7.8, 0.1, 0.1)), m.box(m.WOOD, (3.9, 0.75, 0), (0.1, 0.1, 5.8))]
    return parts


def desk():
    return [m.box(m.WOOD, (0, 0.7, 0), (0.6, 0.08, 0.45)), m.box(m.WOOD_DARK, (0, 0.45, 0), (0.1, 0.5, 0.1)),
            m.box(m.PURPLE, (0, 0.77, 0), (0.3, 0.05, 0.22))]


def add_models(lib):
    lib["xunlianchang_A"] = ground()
    lib["xunlianchang_A_desk_1"] = desk()
    lib["TrainSign_Pass"] = [m.sphere("#5fd35a", (0, 0, 0), 0.16, 6, 3)]
    lib["TrainSign_Fail"] = [m.sphere(m.RED, (0, 0, 0), 0.16, 6, 3)]


def prefabs(obj, tapped):
    tap = tapped("TrainingRoom")
    room = obj("xunlianchang_A", children=[obj("Model", model="xunlianchang_A"), obj("RoomPart")],
               tag=tap["tag"], components=tap["components"] + [{"type": "TraningRoomViewBind"}])
    # Children 1 and 2 are the desk's pass and fail signs.
    deskp = obj("xunlianchang_A_desk_1", children=[obj("Model", model="xunlianchang_A_desk_1"),
                                                   obj("Pass", (0, 1.3, 0), model="TrainSign_Pass", active=False),
                                                   obj("Fail", (0, 1.3, 0), model="TrainSign_Fail", active=False)])
    return {"xunlianchang_A": room, "xunlianchang_A_desk_1": deskp}


def scene_objects(campus, obj, point, points, queue_line):
    bx, _, bz = campus.building("train")
    dx, _, dz = campus.door("train")

    def at(x, z, y=0.3):
        return (round(bx + x, 3), y, round(bz + z, 3))

    def path(name, pts):
        return obj(name, children=points("P", pts))

    entry = at(-3.0, -2.6)
    kids = [
        path("Step_1_BuildPos", [at(x, z, 0.2) for x, z in DESKS]),
        path("Step_1_StandPos", [at(x, z - 0.5) for x, z in DESKS]),
        path("Step_3_StandPos", [at(x, z) for x, z in CIRCLES]),
        path("Train_InPath", [(dx, 0, dz), entry]),
        path("Train_OutPath", [entry, (dx, 0, dz)]),
        path("Step_1_To_Step_2_Path", [at(-1.3, -1.6), at(0.4, -1.6)]),
        path("Step_2_SwimPath", [at(0.4, -1.6, 0.8), at(2.0, -1.8, 1.4), at(3.3, -0.9, 1.4), at(2.0, 0.0, 1.2),
                                 at(0.6, 0.3, 0.6)]),
        obj("MoveOutPath", children=[path("OutPath_Step_1", [at(-1.8, -1.4), entry]),
                                     path("OutPath_Step_3", [at(0.0, 0.2), at(3.5, -1.0), at(3.5, -2.6)])]),
        path("Step_1_FailPath", [at(2.0, -2.6), (dx + 1.0, 0, dz)]),
        path("Step_3_WaitTimeOutPath", [at(3.6, -2.6), (dx + 1.0, 0, dz)]),
        path("ReTrain_Step_1", [(dx, 0, dz), entry]),
        path("ReTrain_Step_2", [entry, at(-1.3, -1.6), at(0.4, -1.6)]),
        point("Step_1_CheckAC", at(-3.0, -2.2)),
        point("Step_3_CheckAC", at(0.0, 0.3)),
        point("Step_2_FailPos", at(2.0, -2.3)),
        queue_line("Step_1_QueueLine", at(-3.6, -1.7, 0), step=(0, 0, -0.7), up=False,
                   components=[{"type": "TrainingQueueLine", "fields": {"step": 1, "m_idleDir": 3}}]),
        queue_line("Step_3_QueueLine", at(3.4, 0.3, 0), step=(0, 0, -0.6), up=False,
                   components=[{"type": "TrainingQueueLine", "fields": {"step": 3, "m_idleDir": 1}}]),
    ]
    return [obj("TrainingMgr", children=kids, components=[{"type": "TrainingMgr"}])]

"""The chapter-2 training ground: its model and desk, and the manager object with the point lists the
students walk (desks, the flight course, the circles, the ways in and out) and the two lines.

Positions are relative to the training building's centre (x right, z towards the back); the ground is 8
wide and 6 deep, open at the front (-z). Desks stand on the left, the flight crosses the middle, the three
circles lie along the back.
"""
import effects as fx
from nodes import clip, clips, obj, point, points, queue_line, tapped
import shapes as m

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


# The effects, named as the training ground loads them, each placed at the point of that name under the
# manager's "EffectPoints": the circles' glows over the three circles, their companions over the circles'
# posts, the ever-playing tree and trophy sparkles over the gate posts.
EFFECT_POINTS = {
    "Training_Step_3_1_Chapter_2": (CIRCLES[0][0], 0.25, CIRCLES[0][1]),
    "Training_Step_3_2_Chapter_2": (CIRCLES[1][0], 0.25, CIRCLES[1][1]),
    "Training_Step_3_3_Chapter_2": (CIRCLES[2][0], 0.25, CIRCLES[2][1]),
    "Training_GanGuo_Chapter_2": (CIRCLES[1][0], 1.6, CIRCLES[1][1] + 0.9),
    "Training_Shui_Chapter_2": (CIRCLES[2][0], 1.6, CIRCLES[2][1] + 0.9),
    "Training_Tree_Chapter_2": (-3.9, 1.2, 2.9),
    "Training_JiangBei_Chapter_2": (3.9, 1.2, 2.9),
    "huntianyi": (CIRCLES[0][0], 1.45, CIRCLES[0][1] + 0.9),
}


def armillary():
    """The ornament over circle 1: three crossed rings round a golden core."""
    ring = "#c9a0ff"
    return [m.cyl(ring, (0, 0, 0), 0.42, 0.03, 16),
            m.part("cylinder", ring, (0, 0, 0), (0.42, 0.03, -1), (90, 0, 0), seg=16),
            m.part("cylinder", ring, (0, 0, 0), (0.42, 0.03, -1), (0, 0, 90), seg=16),
            m.sphere(m.GOLD, (0, 0, 0), 0.12, 8, 4)]


def add_models(lib):
    lib["TrainCircleGlow"] = [m.cyl("#e6d2ff", (0, 0, 0), 0.85, 0.02, 16), m.cyl("#b48cf0", (0, 0.01, 0), 0.62, 0.02, 16)]
    lib["huntianyi"] = armillary()
    lib["huntianyi_glow"] = [m.sphere("#fff3a8", (0, 0, 0), 0.3, 10, 5)]
    lib["xunlianchang_A"] = ground()
    lib["xunlianchang_A_desk_1"] = desk()
    lib["TrainSign_Pass"] = [m.sphere("#5fd35a", (0, 0, 0), 0.16, 6, 3)]
    lib["TrainSign_Fail"] = [m.sphere(m.RED, (0, 0, 0), 0.16, 6, 3)]


def prefabs():
    tap = tapped("TrainingRoom")
    room = obj("xunlianchang_A", children=[obj("Model", model="xunlianchang_A"), obj("RoomPart")],
               tag=tap["tag"], components=tap["components"] + [{"type": "TraningRoomViewBind"}])
    # Children 1 and 2 are the desk's pass and fail signs.
    deskp = obj("xunlianchang_A_desk_1", children=[obj("Model", model="xunlianchang_A_desk_1"),
                                                   obj("Pass", (0, 1.3, 0), model="TrainSign_Pass", active=False),
                                                   obj("Fail", (0, 1.3, 0), model="TrainSign_Fail", active=False)])
    out = {"xunlianchang_A": room, "xunlianchang_A_desk_1": deskp}
    out.update(effect_prefabs())
    return out


def effect_prefabs():
    """Each effect's played particles sit on its first child."""

    def effect(name, first, extra=(), model=None):
        return obj(name, children=[first] + list(extra), model=model)

    def looping(colour, fade, count_rate, size=(0.06, 0.14), speed=(0.3, 0.9), radius=0.5, play=False, gravity=-0.05):
        return fx.particles(0, colour, fade, size=size, speed=speed, life=(0.8, 1.4), radius=radius, cone=25,
                            gravity=gravity, play=play, loop=True, rate=count_rate)

    out = {
        "Training_Step_1_Eff_Chapter_2": effect("Training_Step_1_Eff_Chapter_2", obj("Cast", components=[
            fx.particles(14, fx.LAVENDER, fx.CREAM, size=(0.05, 0.12), speed=(0.6, 1.4), life=(0.5, 0.9), radius=0.15,
                         cone=35, gravity=-0.02, duration=0.8)])),
        "Training_GanGuo_Chapter_2": effect("Training_GanGuo_Chapter_2", obj("Steam", components=[
            looping("#f3eee6", "#c9c3d9", 10, size=(0.1, 0.22), speed=(0.2, 0.6), radius=0.15)])),
        "Training_Shui_Chapter_2": effect("Training_Shui_Chapter_2", obj("Drops", components=[
            looping(fx.SKY, "#5fc3f0", 14, size=(0.05, 0.1), speed=(0.8, 1.6), radius=0.1, gravity=0.6)])),
        "Training_Tree_Chapter_2": effect("Training_Tree_Chapter_2", obj("Leaves", components=[
            looping(fx.MINT, "#3e9b4f", 4, radius=0.6, play=True)])),
        "Training_JiangBei_Chapter_2": effect("Training_JiangBei_Chapter_2", obj("Glitter", components=[
            looping(fx.GOLD, fx.CREAM, 5, radius=0.4, play=True)])),
    }
    for k in (1, 2, 3):
        name = f"Training_Step_3_{k}_Chapter_2"
        out[name] = effect(name, obj("Rise", components=[looping(fx.LAVENDER, fx.PINK, 12, radius=0.7)]),
                           model="TrainCircleGlow")
    spin = clip("idle", 4.0, [("", "localEulerAngles.y", [(0, 0), (4.0, 360)])])
    out["huntianyi"] = obj("huntianyi", children=[obj("Rings", model="huntianyi"),
                                                  obj("glow", model="huntianyi_glow")],
                           components=[clips("idle", spin)])
    return out


def scene_objects(campus):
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
        obj("MoveOutPath", children=[path("OutPath_Step_1", [at(-1.8, -1.5), entry]),  # off the 45° line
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
        obj("EffectPoints", children=[point(name, at(x, z, y)) for name, (x, y, z) in EFFECT_POINTS.items()]),
    ]
    return [obj("TrainingMgr", children=kids, components=[{"type": "TrainingMgr"}])]

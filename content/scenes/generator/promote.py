"""The promotion stations: their scene objects (step, check points, queue, the five ring layouts, the
countdown bar, the effect anchor and the tap collider) and the station models by chapter, station and
level, with the templates the game loads by name ("Promote_{id}_{level}_Chapter{c}", "Promote_Succ_Chapte3").

A station grows with its people-number level: each level adds a pillar with a floating crystal round the
altar, and the altar's crystal rises and brightens. The game puts some models at fixed offsets under their
parent; the templates carry the opposite offset so that every station stands on its plot.
"""
import math

from effects import particles, LAVENDER, GOLD, CREAM, PINK, MINT, SKY
from nodes import clip, clips, obj, point, queue_line
from shapes import box, cyl, cone, sphere, STONE, PURPLE, PURPLE_DARK, WOOD, INK

# Stations per chapter (chapter 2 promotes in its training ground).
STATIONS = {1: 2, 2: 0, 3: 2, 4: 1}
LEVELS = 5
# The crystal colours per chapter and station.
CRYSTAL = {(1, 1): "#b48cf0", (1, 2): "#f29bc2", (3, 1): "#7fd0ff", (3, 2): "#ff8a5c", (4, 1): "#8ee3b5"}


def _offset(chapter, station, level):
    """Where the game puts the model under its parent (see Promote::ShowPromote)."""
    if chapter == 1 and station != 1:
        return (0.38, -0.07, 1.365)
    if chapter == 3 and station != 1:
        return (0.046, 0, -3.198)
    if chapter == 4 and station == 1:
        return [(0.0489, 2.89, -0.74), (0.14, 2.896, -1.48), (0.7, 3.62, -1.99), (0.7, 3.83, -2.0),
                (0.49, 3.83, -0.68)][level - 1]
    return (0, 0, 0)


def station_model(chapter, station, level):
    crystal = CRYSTAL.get((chapter, station), LAVENDER)
    base = [cyl(STONE, (0, 0, 0), 1.15, 0.22, 12), cyl("#cfd6e6", (0, 0.22, 0), 0.95, 0.1, 12),
            cyl(PURPLE_DARK, (0, 0.32, 0), 0.5, 0.45, 8), cyl(PURPLE, (0, 0.77, 0), 0.62, 0.08, 8),
            sphere(crystal, (0, 1.15 + 0.1 * level, 0), 0.22 + 0.03 * level, 6, 3),
            cone(crystal, (0, 1.3 + 0.1 * level, 0), 0.12, 0.35 + 0.05 * level, 6)]
    # One pillar per level behind the altar, on an arc; the front stays open for the ring.
    for k in range(level):
        a = math.radians(30 + 120 * (k + 0.5) / level)
        x, z = 1.0 * math.cos(a), 1.0 * math.sin(a)
        base += [cyl(STONE, (x, 0.22, z), 0.09, 1.2, 6), sphere(crystal, (x, 1.55, z), 0.1, 5, 2)]
    if level >= 4:
        base.append(box(GOLD, (0, 0.24, -1.0), (0.9, 0.05, 0.25)))
    return base


def light_model(chapter, station):
    return [cyl(CRYSTAL.get((chapter, station), LAVENDER), (0, 0.34, 0), 0.9, 0.02, 12)]


def models():
    lib = {}
    for chapter, count in STATIONS.items():
        for s in range(1, count + 1):
            for level in range(1, LEVELS + 1):
                lib[f"PromoteModel_{s}_{level}_Chapter{chapter}"] = station_model(chapter, s, level)
            lib[f"PromoteLight_{s}_Chapter{chapter}"] = light_model(chapter, s)
    return lib


def _glow(chapter, station):
    colour = CRYSTAL.get((chapter, station), LAVENDER)
    return obj("Glow", (0, 1.4, 0), components=[
        particles(8, colour, CREAM, size=(0.06, 0.14), speed=(0.2, 0.6), life=(1.0, 1.8), radius=0.7, cone=60,
                  gravity=-0.04, loop=True, rate=6.0, duration=2.0)])


def _idle():
    """Chapter 3's second station sways and breathes while it promotes (the station plays "idle" over its
    countdown and stops it after)."""
    sway = [("", "localEulerAngles.y", [(0, 0), (1.5, 6), (3.0, 0), (4.5, -6), (6.0, 0)]),
            ("", "localScale.y", [(0, 1), (1.5, 1.04), (3.0, 1), (4.5, 1.04), (6.0, 1)])]
    anim = clips("idle", clip("idle", 6.0, sway))
    anim["fields"]["playAutomatically"] = False
    return anim


def prefabs():
    out = {}
    for chapter, count in STATIONS.items():
        for s in range(1, count + 1):
            for level in range(1, LEVELS + 1):
                name = f"Promote_{s}_{level}_Chapter{chapter}"
                dx, dy, dz = _offset(chapter, s, level)
                # Child 1 is the light that chapter 1's second station switches with its countdown.
                out[name] = obj(name, children=[
                    obj("Model", (-dx, -dy, -dz), model=f"PromoteModel_{s}_{level}_Chapter{chapter}",
                        components=[_idle()] if (chapter, s) == (3, 2) else None),
                    obj("Light", (-dx, -dy, -dz), model=f"PromoteLight_{s}_Chapter{chapter}", active=False),
                    obj("Effects", (-dx, -dy, -dz), children=[_glow(chapter, s)])])
    out["Promote_Succ_Chapte3"] = obj("Promote_Succ_Chapte3", (0, 0, 3.198), children=[
        obj("Burst", (0, 1.2, 0), components=[particles(40, "#ff8a5c", GOLD, size=(0.1, 0.24), speed=(1.6, 3.0),
                                                        radius=0.8)]),
        obj("Sparks", (0, 2.0, 0), components=[particles(20, GOLD, CREAM, size=(0.06, 0.14), speed=(0.6, 1.4),
                                                          life=(1.0, 1.6), radius=1.0, cone=80)])])
    return out


def _layouts(cx, cz):
    """Ring layouts of 1 to 5 places: markers on the front arc round the altar, place 0 in the middle."""
    out = []
    for n in range(1, LEVELS + 1):
        marks = []
        for k in range(n):
            # Place 0 front and centre, the others alternating right and left of it.
            side = 0 if k == 0 else (1 if k % 2 else -1) * ((k + 1) // 2)
            a = math.radians(-90 + 32 * side)
            marks.append(point(f"P{k}", (cx + 1.9 * math.cos(a), 0, cz + 1.9 * math.sin(a))))
        out.append(obj(f"Layout_{n}", children=marks))
    return out


def station_objects(campus, chapter):
    """The manager with one station per record the chapter can have, each on its plot."""
    stations = []
    for i in range(1, min(STATIONS.get(chapter, 0), campus.count("promote")) + 1):
        w = f"promote{i}"
        x, _, z = campus.building(w)
        dx, _, dz = campus.door(w)
        line = queue_line("QueueLine", (dx - 1.4, 0, dz + 0.5), step=(-0.8, 0, 0),
                          components=[{"type": "PromoteQueueLine", "fields": {"m_idleDir": 1}}])
        ring = obj("UpgradeLine", children=_layouts(x, z) + [
            obj("EffAnchor", (x, 1.2, z)),
            obj("Circle", (x, 3.0, z), [obj("Program", (-0.5, 0, -0.01), model="Bar_Rainbow")], model="Bar_Back",
                rot=(0, 45, 0), scale=(1.4, 1.4, 1.4), active=False)],
            components=[{"type": "PromoteUpgradeLine"}])
        tap = obj("Collider", (x, 0, z), tag="Promote", components=[
            {"type": "BoxCollider", "fields": {"center": [0, 1.0, 0], "size": [2.6, 2.2, 2.6]}},
            {"type": "PromoteBandID", "fields": {"PromoteID": i}}])
        stations.append(obj(f"Promote_{i}", components=[{"type": "Promote", "fields": {"m_promoteID": i}}], children=[
            line, ring, tap,
            point("QueueDown", (dx - 1.4 - 0.8 * 5.5, 0, dz + 0.5)),
            point("Step", (x, 0, z - 2.6)),
            point("AreaCheck_Right", (dx + 0.6, 0, dz)),
            point("AreaCheck_Down", (dx - 0.6, 0, dz - 0.6)),
            obj("InsTrans", (x, 0, z))]))
    return obj("PromoteMgr", children=stations, components=[{"type": "PromoteMgr"}])

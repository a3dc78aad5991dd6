#!/usr/bin/env python3
"""Writes the skeletons: durations, events and keyed bones, with a flat material each. Most draw
themselves: their "parts" (drawn.py's kit, art.py's figures) are built under the object that plays them.

usage: generate.py [--check]   (--check: exit 1 when a written file would change)

battle_<id>     the captain in a battle (drawn as its magician): idle, walk, attack and bigskills, each attack
                raising one hit event named like the skeleton halfway through
skill_<id>      the normal attack effect, ultimate_<id> the big-skill effect, one animation of its own name
student_10015_wind, monster_<m>_<g> and boss_<m>_<g> (idle, hit, death), magician_<id> (idle, animation),
gemstone_001 (gem_<colour>), gemstone_spider (idle), light_crutch (<weapon icon>fg), promote_up_eff
(animation, with the events change and bt), wishgift (the wish house's opened gift: skins gold,
stone, water; 1_up, 2_up, 1_again, 2_again); courseskill_card (shaking, open with the event icon, again,
over), magicrelic_unlock (unlocking), magicrelic_again (again), guidehand (tap), battlefog, battle_win and
battle_lose (one clip of their name, skins win_<n> and lose_<n> of the avatars), fortuneteller (idle3,
idle) and gembox (start)
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import art  # noqa: E402
MATERIALS = os.path.join(HERE, "..", "materials")
CAPTAINS = range(10001, 10018)
MAGICIANS = range(10000, 10018)


def animations(names, duration=1.0, events=None, moves=None):
    """moves: animation name -> keys of the figure's one bone, "Figure" (translate [t, x, y], rotate [t, deg],
    scale [t, x, y]); every animation keys all three so that none inherits the last one's pose."""
    out = {}
    for n in names:
        a = {"duration": duration}
        if events and n in events:
            a["events"] = [{"time": t, "name": e} for t, e in events[n]]
        if moves is not None:
            m = moves.get(n, {})
            a["bones"] = {"Figure": {"translate": m.get("translate", [[0, 0, 0]]),
                                     "rotate": m.get("rotate", [[0, 0]]),
                                     "scale": m.get("scale", [[0, 1, 1]])}}
        out[n] = a
    return {"bones": ["Figure"] if moves is not None else [], "animations": out}


def bob(duration, height, tilt=0):
    h = duration / 2
    keys = {"translate": [[0, 0, 0], [h, 0, height], [duration, 0, 0]]}
    if tilt:
        q = duration / 4
        keys["rotate"] = [[0, 0], [q, tilt], [3 * q, -tilt], [duration, 0]]
    return keys


# The captain idles, walks with a bounce, lunges at the hit and swells for the big skill.
CAPTAIN_MOVES = {
    "idle": bob(1.0, 4),
    "walk": bob(1.0, 8, 6),
    "attack": {"translate": [[0, 0, 0], [0.5, 34, 4], [1.0, 0, 0]], "rotate": [[0, 0], [0.5, -12], [1.0, 0]]},
    "bigskills": {"translate": [[0, 0, 0], [0.5, 40, 10], [1.0, 0, 0]],
                  "scale": [[0, 1, 1], [0.5, 1.35, 1.35], [1.0, 1, 1]]},
}
# Monsters breathe, recoil when hit and topple when they fall.
MONSTER_MOVES = {
    "idle": {"scale": [[0, 1, 1], [0.3, 1.06, 0.95], [0.6, 1, 1]]},
    "hit": {"translate": [[0, 0, 0], [0.15, 16, 0], [0.6, 0, 0]], "rotate": [[0, 0], [0.15, -8], [0.6, 0]]},
    "death": {"rotate": [[0, 0], [0.6, 80]], "scale": [[0, 1, 1], [0.6, 0.3, 0.3]],
              "translate": [[0, 0, 0], [0.6, 10, -30]]},
}


def wish_gift():
    """The wish house's opened gift (drawn parts of art.wish_gift_parts): the lid flies off, the glow swells
    and the prize (skin "gold", "stone" or "water") pops up; "1_*" is the picked gift, "2_*" the others,
    "*_again" the loop that follows."""
    looks = ["gold", "stone", "water"]

    def up(lift, swell):
        bones = {"Lid": {"translate": [[0, 0, 0], [0.35, 0, lift], [0.8, 0, lift * 1.2]],
                         "rotate": [[0, 0], [0.35, -18], [0.8, -30]]},
                 "Glow": {"scale": [[0, 0.2, 0.2], [0.6, swell, swell], [1.0, 1.0, 1.0]]}}
        for k in looks:
            bones[k] = {"scale": [[0, 0.1, 0.1], [0.45, 0.1, 0.1], [0.75, 1.25, 1.25], [1.0, 1.0, 1.0]],
                        "translate": [[0, 0, -30], [0.75, 0, 6], [1.0, 0, 0]]}
        return {"duration": 1.0, "bones": bones}

    def again(lift, pulse, bob):
        bones = {"Lid": {"translate": [[0, 0, lift * 1.2], [0.6, 0, lift * 1.2 + 6], [1.2, 0, lift * 1.2]],
                         "rotate": [[0, -30], [1.2, -30]]},
                 "Glow": {"scale": [[0, 1, 1], [0.6, pulse, pulse], [1.2, 1, 1]]}}
        for k in looks:
            bones[k] = {"translate": [[0, 0, 0], [0.6, 0, bob], [1.2, 0, 0]]}
        return {"duration": 1.2, "bones": bones}

    return {"bones": ["Lid", "Glow"] + looks, "parts": art.wish_gift_parts(),
            "skins": {"default": [], "gold": ["gold"], "stone": ["stone"], "water": ["water"]},
            "defaultSkin": "default",
            "animations": {"1_up": up(36, 1.5), "2_up": up(28, 1.2), "1_again": again(36, 1.25, 8),
                           "2_again": again(28, 1.08, 4)}}


def skeletons():
    out = {}
    for wid in CAPTAINS:
        name = f"battle_{wid}"
        out[name] = animations(["idle", "walk", "attack", "bigskills"], 1.0,
                               {"attack": [(0.5, name)], "bigskills": [(0.5, name)]}, CAPTAIN_MOVES)
        out[name]["parts"] = art.magician_parts(name, wid)
        art.add_bone_moves(out[name], art.FIGURE_BONES)
    for m in range(1, 5):
        for g in range(1, 4):
            for kind in ("monster", "boss"):
                out[f"{kind}_{m}_{g}"] = animations(["idle", "hit", "death"], 0.6, moves=MONSTER_MOVES)
                out[f"{kind}_{m}_{g}"]["parts"] = art.monster_parts(f"{kind}_{m}_{g}", kind, m, g)
                art.add_bone_moves(out[f"{kind}_{m}_{g}"], art.MONSTER_BONES)
    for wid in MAGICIANS:
        out[f"magician_{wid}"] = animations(["idle", "animation"], 1.5,
                                            moves={"idle": bob(1.5, 5), "animation": bob(1.5, 6, 4)})
        out[f"magician_{wid}"]["parts"] = art.magician_parts(f"magician_{wid}", wid)
        art.add_bone_moves(out[f"magician_{wid}"], art.FIGURE_BONES)
    # The promotion result: the figure turns at "change", the texts come in at "bt".
    out["promote_up_eff"] = animations(["animation"], 3.0, {"animation": [(1.2, "change"), (1.7, "bt")]})
    drawn = art.promote_up()
    out["promote_up_eff"]["parts"] = drawn["parts"]
    art.add_bone_moves(out["promote_up_eff"], {"animation": drawn["bones_moves"]})
    out["wishgift"] = wish_gift()
    out.update(art.drawn_skeletons())
    out.update(art.adventure_skeletons(CAPTAINS))
    return out


def files():
    for name, data in sorted(skeletons().items()):
        yield os.path.join(HERE, name, f"{name}_SkeletonData.asset.json"), json.dumps(data, indent=1) + "\n"
        material = {"name": f"{name}_Material", "shader": "Flat", "color": "#ffffff"}
        yield os.path.join(MATERIALS, name, f"{name}_Material.mat.json"), json.dumps(material) + "\n"


def main():
    check = "--check" in sys.argv
    changed = 0
    for path, text in files():
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        changed += 1
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            open(path, "w", encoding="utf-8").write(text)
    if check and changed:
        sys.exit(f"{changed} skeleton files out of date: run content/skeletons/generate.py")
    print(f"skeletons: {changed} files {'out of date' if check else 'written'}")


if __name__ == "__main__":
    main()

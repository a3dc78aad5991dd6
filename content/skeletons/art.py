"""The skeletons that bring their own drawn parts: the guide's hand, the tower's result figures, the course-skill
card, the relic's glow, the adventure's captains and effects, the fortune-teller and the gem box. Each function
returns one skeleton's data (bones, skins, clips and the "parts" tree); generate.py writes them out."""
import json
import math
import os

from drawn import CLEAR, GOLD, INK, PURPLE, WHITE, clip, diamond, group, picture, pop, pulse, rays, root, shape, sparkle, wizard


def guide_hand():
    """The pointing hand over a guide target: its fingertip sits at the host's pivot (a fifth across, nine
    tenths up), presses in and lets a ring spread from the tip; "tap" loops. The hand's picture has its tip
    at (24, 2) of its 72 x 104 canvas, so the picture's centre lies 12 right and 47 down of the tip."""
    hand = group("Hand", (-36, 48), [picture("Pointer", (12, -47), (72, 104), "guide_hand")])
    ripple = group("Ripple", (-36, 48), [picture("Ring", (0, 0), (54, 54), "guide_ripple")])
    parts = root("guidehand", (120, 120), [ripple, hand])
    press = {"translate": [[0, 8, -8], [0.22, 0, 0], [0.4, 0, 0], [0.65, 8, -8], [1.0, 8, -8]],
             "scale": [[0, 1, 1], [0.22, 0.9, 0.9], [0.4, 0.9, 0.9], [0.65, 1, 1], [1.0, 1, 1]],
             "rotate": [[0, 0], [0.22, 4], [0.65, 0], [1.0, 0]]}
    spread = {"scale": [[0, 0, 0], [0.22, 0.2, 0.2], [0.6, 1.3, 1.3], [0.62, 0, 0], [1.0, 0, 0]]}
    return {"bones": ["Hand", "Ripple"], "parts": parts,
            "animations": {"tap": clip(1.0, {"Hand": press, "Ripple": spread})}}


TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tables")


def avatar_looks():
    """(head, robe, staff) pictures of each row of the avatar table, in table order: an avatar that is a
    magician's face is that magician's figure, the others are drawn for it (content/art/skeleton_ui.py)."""
    rows = sorted(json.load(open(os.path.join(TABLES, "ChooseAvatar_Data.json"), encoding="utf-8")),
                  key=lambda r: r["ID"])
    out = []
    for r in rows:
        key = f"figure_{{}}_{r['WizardId']}" if r.get("WizardId") else f"hero_{{}}_{r['ID']}"
        out.append((key.format("head"), key.format("robe"), key.format("staff")))
    return out


def _avatar_skins(prefix_list):
    skins = {"default": []}
    for n in range(1, len(avatar_looks()) + 1):
        for prefix in prefix_list:
            skins[f"{prefix}_{n}"] = [f"Look_{n}"]
    return skins


def _hero(pos, sad=False):
    """The school head in each avatar's look (skin win_<n> or lose_<n> shows Look_<n>), feet at y -70; `sad`
    turns its mouth down."""
    looks = [group(f"Look_{n}", (0, 0), [picture("Shadow", (0, -74), (76, 19), "ui_shadow"),
                                         picture("Staff", (30, -26), (32, 96), staff, rot=-8),
                                         picture("Robe", (0, -34), (86, 86), robe),
                                         picture("Head", (0, 26), (66, 86), f"hero_sad_{n}" if sad else head)])
             for n, (head, robe, staff) in enumerate(avatar_looks(), 1)]
    return group("Hero", pos, looks)


def battle_fog():
    """The tower fight: the school head lunges three times into a purple cloud with two eyes; sparks fly."""
    cloud = group("Fog", (52, 10), [picture("Cloud", (1, -2), (128, 96), "tower_fog"),
                                    group("Foe", (8, 0), [picture("Face", (0, 5), (64, 40), "tower_fog_face")])])
    sparks = [picture(f"Spark{i}", p, (34, 34), "ui_sparkle") for i, p in enumerate([(10, 30), (28, -20), (0, 0)], 1)]
    hero = _hero((-62, 0))
    lunge = {"translate": [[0, 0, 0], [0.3, 26, 4], [0.55, 0, 0], [0.95, 30, 6], [1.2, 0, 0], [1.6, 34, 4],
                           [1.9, 0, 0], [2.2, 0, 0]],
             "rotate": [[0, 0], [0.3, -10], [0.55, 0], [0.95, -10], [1.2, 0], [1.6, -12], [1.9, 0]]}
    fog = {"scale": [[0, 1, 1], [0.32, 0.9, 1.08], [0.6, 1.05, 0.96], [1.0, 0.9, 1.08], [1.3, 1.04, 0.96],
                     [1.65, 0.86, 1.1], [2.0, 1, 1], [2.2, 1, 1]],
           "translate": [[0, 0, 0], [0.32, 6, 0], [0.6, 0, 0], [1.0, 6, 0], [1.3, 0, 0], [1.65, 8, 0], [2.0, 0, 0]]}
    bones = {"Hero": lunge, "Fog": fog, "Spark1": pop(0.28, 0.6), "Spark2": pop(0.93, 1.25), "Spark3": pop(1.58, 2.0, 1.3)}
    return {"bones": list(bones), "skins": _avatar_skins(["win", "lose"]), "defaultSkin": "win_1",
            "parts": root("battlefog", (240, 240), [cloud, hero] + sparks),
            "animations": {"battlefog": clip(2.2, bones)}}


def battle_win():
    """The tower win: golden rays turn behind the school head, who jumps with a raised staff; stars pop."""
    back = picture("Rays", (0, 10), (240, 240), "tower_rays")
    stars = [picture(f"Star{i}", p, (s, s), "promote_star") for i, (p, s) in
             enumerate([((-70, 70), 36), ((72, 58), 30), ((0, 100), 40)], 1)]
    hero = _hero((0, -6))
    jump = {"translate": [[0, 0, -20], [0.25, 0, 24], [0.45, 0, 0], [0.65, 0, 12], [0.85, 0, 0], [1.5, 0, 0]],
            "scale": [[0, 0.6, 0.6], [0.25, 1.1, 1.1], [0.45, 1, 1], [1.5, 1, 1]]}
    burst = {"scale": [[0, 0, 0], [0.3, 1.1, 1.1], [0.5, 1, 1], [1.5, 1.05, 1.05]],
             "rotate": [[0, 0], [1.5, 40]]}
    bones = {"Rays": burst, "Hero": jump, "Star1": pop(0.25, 0.9), "Star2": pop(0.45, 1.1), "Star3": pop(0.7, 1.45, 1.2)}
    return {"bones": list(bones), "skins": _avatar_skins(["win", "lose"]), "defaultSkin": "win_1",
            "parts": root("battle_win", (240, 240), [back, hero] + stars),
            "animations": {"battle_win": clip(1.5, bones)}}


def battle_lose():
    """The tower defeat: the school head sags, a little rain cloud gathers overhead and a tear drops."""
    cloud = group("Cloud", (0, 96), [picture("Puffs", (0, 0), (96, 60), "tower_raincloud")])
    drops = [picture(f"Drop{i}", (x, 70), (10, 15), "tower_drop") for i, x in enumerate((-14, 4, 18), 1)]
    # Under the left eye of the figure's head.
    tear = picture("Tear", (-10, 0), (8, 12), "tower_drop")
    hero = _hero((0, -6), sad=True)
    sag = {"translate": [[0, 0, 0], [0.3, 0, -8], [0.9, 0, -10]], "rotate": [[0, 0], [0.3, 8], [0.9, 6]],
           "scale": [[0, 1, 1], [0.3, 1.04, 0.92], [0.9, 1.02, 0.94]]}
    gather = {"scale": [[0, 0, 0], [0.35, 1.1, 1.1], [0.5, 1, 1], [0.9, 1, 1]],
              "translate": [[0, 0, 10], [0.35, 0, 0], [0.9, 0, 0]]}
    rain = {f"Drop{i}": {"translate": [[0, 0, 0], [0.35 + 0.1 * i, 0, 0], [0.8 + 0.03 * i, 0, -40]],
                         "scale": [[0, 0, 0], [0.35 + 0.1 * i, 1, 1], [0.8 + 0.03 * i, 1, 1], [0.85 + 0.03 * i, 0, 0]]}
            for i in (1, 2, 3)}
    bones = {"Hero": sag, "Cloud": gather, "Tear": {"translate": [[0, 0, 0], [0.4, 0, 0], [0.9, 0, -22]],
                                                    "scale": [[0, 0, 0], [0.4, 1, 1], [0.9, 1, 1]]}}
    bones.update(rain)
    hero["children"].append(tear)
    return {"bones": list(bones), "skins": _avatar_skins(["win", "lose"]), "defaultSkin": "lose_1",
            "parts": root("battle_lose", (240, 240), [hero, cloud] + drops),
            "animations": {"battle_lose": clip(0.9, bones)}}


def course_skill_card():
    """The course-skill reveal: a card back with a star seal covers the card's face, shakes until tapped,
    flips away at "open" (the face's texts come in at "icon") with a ring of sparks, idles with a glint
    ("again") and flips back ("over") before the card flies to its slot."""
    w, h = 360, 480
    back = group("Back", (0, 0), [picture("Board", (0, 0), (w - 8, h - 8), "card_back"),
                                  picture("Twinkle1", (-120, 180), (28, 28), "ui_sparkle"),
                                  picture("Twinkle2", (120, -180), (28, 28), "ui_sparkle")])
    burst = group("Burst", (0, 40), [picture(f"Spark{i}", (x, y), (40, 40), "ui_sparkle") for i, (x, y) in
                                     enumerate([(-150, 120), (150, 140), (-160, -120), (160, -100), (0, 200)], 1)])
    glint = group("Glint", (-w / 2 + 30, h / 2 - 30), [picture("Shine", (0, 0), (36, 36), "ui_glint")])
    shake = {"rotate": [[0, 0], [0.1, -4], [0.2, 4], [0.3, -4], [0.4, 4], [0.5, 0], [0.8, 0]],
             "scale": [[0, 1, 1], [0.5, 1.03, 1.03], [0.8, 1, 1]]}
    flip_away = {"scale": [[0, 1, 1], [0.15, 1.08, 1.08], [0.5, 0, 1.08], [0.8, 0, 1]], "rotate": [[0, 0]]}
    flip_back = {"scale": [[0, 0, 1], [0.4, 1, 1], [0.8, 0.9, 0.9]], "rotate": [[0, 0]]}
    hidden = {"scale": [[0, 0, 0]]}
    spark_out = {f"Spark{i}": pop(0.4, 0.8) for i in range(1, 6)}
    run = {"translate": [[0, 0, 0], [0.8, w - 60, 0], [1.6, w - 60, -(h - 60)], [2.4, 0, -(h - 60)], [3.2, 0, 0]],
           "scale": [[0, 0, 0], [0.2, 1, 1], [3.0, 1, 1], [3.2, 0, 0]]}
    twinkle = {"Twinkle1": pulse(0.8, 0.6, 1.2), "Twinkle2": pulse(0.8, 1.2, 0.6)}
    anims = {
        "shaking": clip(0.8, dict({"Back": shake, "Burst": hidden, "Glint": hidden}, **twinkle)),
        "open": clip(0.8, dict({"Back": flip_away, "Burst": {"scale": [[0, 1, 1]]}, "Glint": hidden}, **spark_out),
                     [(0.5, "icon")]),
        "again": clip(3.2, {"Back": {"scale": [[0, 0, 1]]}, "Burst": hidden, "Glint": run}),
        "over": clip(0.8, dict({"Back": flip_back, "Burst": hidden, "Glint": hidden}, **twinkle)),
    }
    return {"bones": ["Back", "Burst", "Glint"], "parts": root("courseskill_card", (w, h), [back, burst, glint]),
            "animations": anims}


def relic_unlock():
    """The relic's unlock: a padlock over the relic shakes, its shackle springs open and the lock bursts away;
    a ring spreads from the relic, gold rays swing out and sparks pop around it."""
    parts = [picture("Rays", (0, 0), (300, 300), "relic_rays"), picture("Ring", (0, 0), (200, 200), "relic_ring"),
             picture("Ring2", (0, 0), (150, 150), "relic_ring_white")]
    spots = [(-110, 90), (110, 80), (-100, -100), (105, -95), (0, 130)]
    parts += [picture(f"Spark{i}", p, (42, 42), "ui_sparkle") for i, p in enumerate(spots, 1)]
    parts.append(group("Lock", (0, -10), [picture("Shackle", (0, 46), (90, 62), "relic_shackle"),
                                          picture("Body", (0, -16), (90, 70), "relic_lock")]))
    bones = {"Rays": {"scale": [[0, 0, 0], [0.4, 1.1, 1.1], [1.2, 1, 1]], "rotate": [[0, 0], [1.2, 60]]},
             "Ring": {"scale": [[0, 0.2, 0.2], [0.5, 1.35, 1.35], [0.55, 0, 0], [1.2, 0, 0]]},
             "Ring2": {"scale": [[0, 0, 0], [0.25, 0.2, 0.2], [0.8, 1.4, 1.4], [0.85, 0, 0], [1.2, 0, 0]]}}
    bones.update({f"Spark{i}": pop(0.2 + 0.12 * i, 0.7 + 0.1 * i) for i in range(1, 6)})
    bones["Lock"] = {"rotate": [[0, 0], [0.05, -8], [0.1, 8], [0.15, -6], [0.2, 0], [1.2, 0]],
                     "scale": [[0, 1, 1], [0.3, 1, 1], [0.42, 1.25, 1.25], [0.55, 0, 0], [1.2, 0, 0]],
                     "translate": [[0, 0, 0], [0.3, 0, 0], [0.55, 0, 24], [1.2, 0, 24]]}
    bones["Shackle"] = {"translate": [[0, 0, 0], [0.2, 0, 0], [0.3, 0, 22], [1.2, 0, 22]],
                        "rotate": [[0, 0], [0.2, 0], [0.32, -18], [1.2, -18]]}
    return {"bones": list(bones), "parts": root("magicrelic_unlock", (300, 300), parts),
            "animations": {"unlocking": clip(1.2, bones)}}


def relic_again():
    """The unlocked relic's idle glow: slow rays, a breathing halo, three twinkles in turn and three motes
    circling the relic (a third of a turn a loop, so the loop is seamless)."""
    parts = [picture("Rays", (0, 0), (280, 280), "relic_rays_soft"), picture("Halo", (0, 0), (200, 200), "relic_halo")]
    spots = [(-95, 80), (100, 40), (-20, -110)]
    parts += [picture(f"Twinkle{i}", p, (34, 34), "ui_sparkle") for i, p in enumerate(spots, 1)]
    motes = [picture(f"Mote{i}", (round(96 * math.cos(math.radians(90 + 120 * i))), round(96 * math.sin(math.radians(90 + 120 * i)))),
                     (18, 18), "ui_glint") for i in range(3)]
    parts.append(group("Orbit", (0, 0), motes))
    bones = {"Rays": {"rotate": [[0, 0], [1.6, 30]], "scale": [[0, 1, 1]]},
             "Halo": pulse(1.6, 0.95, 1.08)}
    bones.update({f"Twinkle{i}": pop(0.4 * (i - 1), 0.4 * (i - 1) + 0.7) for i in range(1, 4)})
    bones["Orbit"] = {"rotate": [[0, 0], [1.6, -120]]}
    return {"bones": list(bones), "parts": root("magicrelic_again", (280, 280), parts),
            "animations": {"again": clip(1.6, bones)}}


def promote_up():
    """The promotion overlay behind the new magician: drawn rays turn in, and stars burst at "change"."""
    stars = [picture(f"Star{i}", p, (70, 70), "promote_star") for i, p in
             enumerate([(-190, 150), (190, 130), (-170, -170), (180, -160)], 1)]
    parts = [picture("Rays", (0, 0), (500, 500), "promote_rays"), picture("Burst", (0, 0), (220, 220), "promote_star")] + stars
    bones = {"Rays": {"scale": [[0, 0.2, 0.2], [1.2, 1, 1], [3.0, 1.05, 1.05]], "rotate": [[0, 0], [3.0, 90]]},
             "Burst": pop(1.1, 1.8, 1.6)}
    bones.update({f"Star{i}": {"scale": [[0, 0, 0], [1.2 + 0.1 * i, 0, 0], [1.5 + 0.1 * i, 1.2, 1.2], [3.0, 0.9, 0.9]],
                               "rotate": [[0, 0], [3.0, 45 * (1 if i % 2 else -1)]]} for i in range(1, 5)})
    return {"bones": list(bones), "parts": root("promote_up_eff", (520, 520), parts), "bones_moves": bones}


def drawn_skeletons():
    return {"guidehand": guide_hand(), "battlefog": battle_fog(), "battle_win": battle_win(),
            "battle_lose": battle_lose(), "courseskill_card": course_skill_card(),
            "magicrelic_unlock": relic_unlock(), "magicrelic_again": relic_again(),
            "fortuneteller": fortune_teller(), "gembox": gem_box()}


# Robe, hat and trim of the magicians 10000 to 10017 (the battle captains share their magician's look).
MAGICIAN_LOOKS = [
    ("#6b4fbb", "#4f3a91", "#f4c542"), ("#3f8fe0", "#2a63b0", "#ffd84a"), ("#e8604c", "#b53a2c", "#ffe08a"),
    ("#4fb070", "#2f7d4a", "#f4c542"), ("#e86aa6", "#8d5cd6", "#fff0a0"), ("#f0a23a", "#6b4fbb", "#ffffff"),
    ("#47b8c4", "#2a63b0", "#ffd84a"), ("#8d5cd6", "#3a3f6b", "#7be0c8"), ("#d9534f", "#3a2e4a", "#f4c542"),
    ("#5a6fd6", "#e8604c", "#ffffff"), ("#7ac043", "#2f7d4a", "#e86aa6"), ("#c9874a", "#6b4fbb", "#f4c542"),
    ("#3a3f6b", "#6b4fbb", "#f4c542"), ("#f06d8e", "#b8447c", "#ffffff"), ("#2fa58f", "#1d6e5f", "#ffd84a"),
    ("#9fd7f0", "#47b8c4", "#ffffff"), ("#a0a8b8", "#5d6577", "#f4c542"), ("#f4c542", "#d79a22", "#6b4fbb"),
]
ORBS = ["#3fc7b0", "#f4b42a", "#ff7a5a", "#5cc24a", "#e86ad0", "#5a8ff0"]


def magician_parts(skeleton, wid):
    """The magician as drawn attachments on bones: "Figure" carries the whole body, its "Head" nods and its
    "Staff" swings; the head is the magician's portrait's, so the fighter is recognisably the one chosen."""
    figure = group("Figure", (-6, 8), [
        shape("Shadow", (0, -74), (76, 14), "#3a2e4a40", border=0),
        picture("Staff", (30, -26), (32, 96), f"figure_staff_{wid}", rot=-8),
        picture("Robe", (0, -34), (86, 86), f"figure_robe_{wid}"),
        picture("Head", (0, 26), (66, 86), f"figure_head_{wid}"),
    ])
    return root(skeleton, (170, 170), [figure])


# Swings of the figure's own bones, on top of the whole figure's move in each clip.
FIGURE_BONES = {
    "idle": {"Head": {"rotate": [[0, 0], [0.5, 3], [1.0, 0]]}, "Staff": {"rotate": [[0, 0], [0.5, -3], [1.0, 0]]}},
    "walk": {"Head": {"rotate": [[0, -3], [0.5, 3], [1.0, -3]]}, "Staff": {"rotate": [[0, 6], [0.5, -6], [1.0, 6]]}},
    "attack": {"Head": {"rotate": [[0, 0], [0.5, -8], [1.0, 0]]},
               "Staff": {"rotate": [[0, 0], [0.3, 30], [0.5, -55], [1.0, 0]], "translate": [[0, 0, 0], [0.5, 10, 8], [1.0, 0, 0]]}},
    "bigskills": {"Head": {"rotate": [[0, 0], [0.5, 6], [1.0, 0]]},
                  "Staff": {"rotate": [[0, 0], [0.4, 20], [0.6, 20], [1.0, 0]], "translate": [[0, 0, 0], [0.5, 0, 34], [1.0, 0, 0]],
                            "scale": [[0, 1, 1], [0.5, 1.2, 1.2], [1.0, 1, 1]]}},
    "animation": {"Head": {"rotate": [[0, 0], [0.4, 6], [1.1, -6], [1.5, 0]]},
                  "Staff": {"rotate": [[0, 0], [0.75, -14], [1.5, 0]]}},
}
MONSTER_BONES = {
    "idle": {"FootL": {"translate": [[0, 0, 0], [0.3, 0, 5], [0.6, 0, 0]]},
             "FootR": {"translate": [[0, 0, 5], [0.3, 0, 0], [0.6, 0, 5]]}},
    "hit": {"Body": {"scale": [[0, 1, 1], [0.15, 1.15, 0.85], [0.6, 1, 1]]}},
    "death": {"FootL": {"translate": [[0, 0, 0], [0.6, -14, 0]]}, "FootR": {"translate": [[0, 0, 0], [0.6, 14, 0]]}},
}


def add_bone_moves(data, moves):
    """Adds the keys of `moves` ({clip: {bone: keys}}) to the clips of skeleton data, every clip keying every
    bone so that none keeps the last clip's pose."""
    bones = sorted({b for clip_moves in moves.values() for b in clip_moves})
    data["bones"] = data["bones"] + [b for b in bones if b not in data["bones"]]
    for name, a in data["animations"].items():
        for b in bones:
            a.setdefault("bones", {})[b] = moves.get(name, {}).get(b, {"rotate": [[0, 0]], "translate": [[0, 0, 0]],
                                                                   "scale": [[0, 1, 1]]})
    return data


# Body and belly colours of the monsters of maps 1 to 4.
MONSTER_COLOURS = [("#8fd16a", "#d8f2b8"), ("#6fb6f0", "#d2ecfb"), ("#c58ae8", "#eedcf8"), ("#f08a5c", "#fde0cc")]


def monster_kind(m, g):
    """The drawn monster of map m's group g (the battle screen's portrait of it is the same one)."""
    return ((m - 1) * 3 + g - 1) % 6 + 1


def monster_parts(skeleton, kind, m, g):
    """The monster as drawn attachments: its body (the same monster as its portrait) stepping on two feet; a
    boss is larger and crowned."""
    k = monster_kind(m, g)
    parts = [shape("Shadow", (0, -62), (90, 16), "#3a2e4a40", border=0),
             picture("FootL", (-24, -52), (36, 27), f"monster_foot_{k}"),
             picture("FootR", (24, -52), (36, 27), f"monster_foot_{k}"),
             picture("Body", (0, -4), (108, 108), f"monster_body_{k}")]
    if kind == "boss":
        parts.append(picture("Crown", (0, 54), (56, 46), "boss_crown"))
    scale = (1.2, 1.2) if kind == "boss" else None
    return root(skeleton, (170, 170), [group("Figure", (0, 6), parts, scale=scale)])


CREAM_HORN = "#fbeccb"


def fortune_teller():
    """The fortune-teller behind her crystal ball: "idle3" sways and lets the ball glimmer (looped while the
    panel waits), "idle" is the reading: she leans in, her hands circle the ball and it flares. She turns
    about her waist, hidden by the table's cloth."""
    teller = group("Teller", (0, -50), [picture("Figure", (0, 100), (170, 198), "teller_figure")])
    table = picture("Table", (0, -110), (280, 80), "teller_table")
    stand = picture("Stand", (0, -76), (84, 32), "crystal_stand")
    ball = group("Ball", (0, -24), [picture("Glass", (0, 0), (92, 92), "crystal_ball"),
                                    picture("Shine", (16, 18), (26, 26), "crystal_glint")])
    hands = group("Hands", (0, -32), [picture("HandL", (-62, 0), (52, 47), "teller_hand_l"),
                                      picture("HandR", (62, 0), (52, 47), "teller_hand_r")])
    sparks = [picture(f"Spark{i}", p, (34, 34), "twinkle") for i, p in enumerate([(-95, 30), (95, 10), (30, 12)], 1)]
    sway = {"rotate": [[0, 0], [0.5, 3], [1.5, -3], [2.0, 0]], "translate": [[0, 0, 0], [1.0, 0, 3], [2.0, 0, 0]],
            "scale": [[0, 1, 1]]}
    bones = {
        "idle3": clip(2.0, {"Teller": sway, "Ball": {"scale": [[0, 1, 1]]}, "Shine": pulse(2.0, 0.8, 1.3),
                            "Hands": {"translate": [[0, 0, 0], [1.0, 0, 3], [2.0, 0, 0]]},
                            "Spark1": pop(0.2, 1.0, 0.8), "Spark2": pop(1.0, 1.8, 0.8), "Spark3": {"scale": [[0, 0, 0]]}}),
        "idle": clip(0.9, {"Teller": {"scale": [[0, 1, 1], [0.3, 1.06, 1.06], [0.9, 1, 1]],
                                      "translate": [[0, 0, 0], [0.3, 0, -8], [0.9, 0, 0]], "rotate": [[0, 0]]},
                           "Hands": {"translate": [[0, 0, 0], [0.2, -8, 10], [0.4, 8, 16], [0.6, 0, 6], [0.9, 0, 0]]},
                           "Ball": {"scale": [[0, 1, 1], [0.45, 1.2, 1.2], [0.9, 1, 1]]},
                           "Shine": {"scale": [[0, 1, 1], [0.45, 2.2, 2.2], [0.9, 1, 1]]},
                           "Spark1": pop(0.3, 0.8), "Spark2": pop(0.4, 0.9), "Spark3": pop(0.5, 0.9, 1.2)}),
    }
    return {"bones": ["Teller", "Ball", "Shine", "Hands", "Spark1", "Spark2", "Spark3"],
            "parts": root("fortuneteller", (300, 300), [teller, table, stand, ball, hands] + sparks), "animations": bones}


def gem_box():
    """The lottery's gem box: "start" shakes the chest, throws the lid open (it turns about its hinge at the
    left) and lets a glow and three gems rise out of it; the won gem's picture shows over it afterwards."""
    glow = picture("Glow", (0, 20), (250, 250), "gembox_rays")
    chest = picture("Box", (0, -40), (176, 116), "gembox_chest")
    gems = group("Gems", (0, 10), [picture("GemA", (-40, 0), (46, 46), "gemstone_red"),
                                   picture("GemB", (0, 14), (56, 56), "gemstone_blue"),
                                   picture("GemC", (40, 0), (46, 46), "gemstone_green")])
    lid = group("Lid", (-88, 28), [picture("Top", (88, 4), (188, 52), "gembox_lid")])
    start = {
        "Box": {"rotate": [[0, 0], [0.08, -5], [0.16, 5], [0.24, -5], [0.32, 5], [0.4, 0], [1.0, 0]],
                "scale": [[0, 1, 1], [0.4, 1.05, 0.95], [0.5, 1, 1], [1.0, 1, 1]]},
        "Lid": {"rotate": [[0, 0], [0.08, -5], [0.16, 5], [0.24, -5], [0.32, 5], [0.4, 0], [0.55, 28], [1.0, 22]],
                "translate": [[0, 0, 0], [0.4, 0, 0], [0.55, -6, 56], [1.0, -8, 48]]},
        "Glow": {"scale": [[0, 0, 0], [0.45, 0, 0], [0.7, 1.15, 1.15], [1.0, 1, 1]], "rotate": [[0, 0], [1.0, 30]]},
        "Gems": {"scale": [[0, 0, 0], [0.45, 0, 0], [0.75, 1.2, 1.2], [1.0, 1, 1]],
                 "translate": [[0, 0, -40], [0.45, 0, -40], [0.8, 0, 40], [1.0, 0, 34]]},
    }
    return {"bones": list(start), "parts": root("gembox", (260, 260), [glow, gems, chest, lid]),
            "animations": {"start": clip(1.0, start)}}


def wish_gift_parts():
    """The wish house's opened gift: the glow behind, the lid (which tips back behind the prize as it flies
    off), the prize of each skin ("gold", "stone", "water", hidden until a skin shows one) rising out of the
    box, and the box in front."""
    looks = [picture(k, (0, 40), (106, 106), f"wishgift_{k}", active=False) for k in ("gold", "stone", "water")]
    return root("wishgift", (170, 170), [picture("Glow", (0, 20), (170, 170), "wishgift_glow"),
                                         picture("Lid", (0, -2), (124, 51), "wishgift_lid")] + looks +
                [picture("Box", (0, -50), (112, 69), "wishgift_box")])


# ---- the adventure's effects and gear --------------------------------------------------------------------

def skill_effect(wid, duration=0.6):
    """A captain's normal attack: a glowing bolt in the captain's orb colour flies across and bursts."""
    name, orb = f"skill_{wid}", wid % len(ORBS)
    bolt = picture("Bolt", (-90, 0), (92, 35), f"bolt_{orb}")
    burst = picture("Burst", (90, 0), (64, 64), f"burst_{orb}")
    bones = {"Bolt": {"translate": [[0, 0, 0], [0.8 * duration, 180, 0], [duration, 180, 0]],
                      "scale": [[0, 0.6, 0.6], [0.2 * duration, 1, 1], [0.8 * duration, 1, 1], [0.82 * duration, 0, 0]]},
             "Burst": pop(0.75 * duration, duration, 1.1)}
    return {"bones": list(bones), "parts": root(name, (240, 120), [bolt, burst]),
            "animations": {name: clip(duration, bones)}}


def ultimate_effect(wid, duration=0.9):
    """A captain's big skill: a ring of rays in the captain's orb colour bursts around a white core."""
    name, colour = f"ultimate_{wid}", ORBS[wid % len(ORBS)]
    parts = [picture("Rays", (0, 0), (220, 220), f"rays_{wid % len(ORBS)}"),
             shape("Ring", (0, 0), (150, 150), CLEAR, None, 8, colour),
             shape("Core", (0, 0), (70, 70), WHITE, None, 4, colour)]
    parts += [sparkle(f"Spark{i}", p, 40, colour) for i, p in enumerate([(-80, 70), (85, 60), (-70, -80), (80, -75)], 1)]
    bones = {"Rays": {"scale": [[0, 0, 0], [0.35 * duration, 1.2, 1.2], [duration, 0, 0]], "rotate": [[0, 0], [duration, 90]]},
             "Ring": {"scale": [[0, 0.2, 0.2], [0.6 * duration, 1.4, 1.4], [0.65 * duration, 0, 0], [duration, 0, 0]]},
             "Core": pop(0, 0.7 * duration, 1.2)}
    bones.update({f"Spark{i}": pop(0.15 * i * duration, (0.45 + 0.12 * i) * duration) for i in range(1, 5)})
    return {"bones": list(bones), "parts": root(name, (240, 240), parts), "animations": {name: clip(duration, bones)}}


def wind_effect(duration=0.8):
    """Captain 10015's wind: a pale whirl that spins as it blows across to the monster, streaks behind it."""
    name = "student_10015_wind"
    swirl = group("Swirl", (-90, 0), [picture("Trail", (-46, 0), (96, 40), "wind_trail"),
                                      picture("Spin", (0, 0), (96, 96), "wind_swirl")])
    bones = {"Swirl": {"translate": [[0, 0, 0], [duration, 180, 6]],
                       "scale": [[0, 0.5, 0.5], [0.3 * duration, 1.1, 1.1], [0.85 * duration, 1, 1], [duration, 0, 0]]},
             "Spin": {"rotate": [[0, 0], [duration, -540]]}}
    return {"bones": list(bones), "parts": root(name, (240, 140), [swirl]), "animations": {name: clip(duration, bones)}}


GEM_COLOURS = {"red": "#ff5a6e", "blue": "#4fa3f7", "green": "#62d26f", "white": "#f2f4ff", "gold": "#f4c542",
               "black": "#4a3f5e"}


def gemstone():
    """The gem of the bag and gear views: clip gem_<colour> shows the cut gem of that colour, glinting."""
    gems = [group(f"Gem_{c}", (0, 0), [picture("Cut", (0, 0), (110, 110), f"gemstone_{c}")]) for c in GEM_COLOURS]
    glint = picture("Glint", (26, 30), (38, 38), "twinkle")
    anims = {}
    for c in GEM_COLOURS:
        bones = {f"Gem_{o}": {"scale": [[0, 1, 1], [0.5, 1.05, 1.05], [1.0, 1, 1]] if o == c else [[0, 0, 0]]}
                 for o in GEM_COLOURS}
        bones["Glint"] = pop(0.3, 0.8)
        anims[f"gem_{c}"] = clip(1.0, bones)
    return {"bones": [f"Gem_{c}" for c in GEM_COLOURS] + ["Glint"],
            "parts": root("gemstone_001", (140, 140), gems + [glint]), "animations": anims}


def gem_spider():
    """The gem spider: a jewel body on six legs that bobs."""
    body = group("Body", (0, 0), [picture("Legs", (0, -8), (120, 80), "gem_spider_legs"),
                                  picture("Jewel", (0, 8), (74, 74), "gem_spider")])
    bones = {"Body": {"translate": [[0, 0, 0], [0.5, 0, 6], [1.0, 0, 0]], "scale": [[0, 1, 1], [0.5, 1.04, 0.96], [1.0, 1, 1]]}}
    return {"bones": ["Body"], "parts": root("gemstone_spider", (140, 140), [body]), "animations": {"idle": clip(1.0, bones)}}


def light_crutch():
    """The weapons' pictures: clip weapon_<type>_<grade>fg shows staff shape <type> (plain, crook, forked,
    star and crescent) with the gem of its grade, glowing. The staff's picture holds the gem 48 above its
    centre."""
    staffs = [picture(f"Staff_{t}", (0, 0), (64, 140), f"weapon_staff_{t}") for t in range(1, 6)]
    tips = [picture(f"Tip_{g}", (0, 48), (24, 24), f"weapon_gem_{g}") for g in range(1, 6)]
    glow = picture("Glow", (0, 48), (56, 56), "weapon_glow")
    anims = {}
    for t in range(1, 6):
        for g in range(1, 6):
            bones = {f"Staff_{o}": {"scale": [[0, 1, 1] if o == t else [0, 0, 0]]} for o in range(1, 6)}
            bones.update({f"Tip_{o}": {"scale": [[0, 1, 1] if o == g else [0, 0, 0]]} for o in range(1, 6)})
            bones["Glow"] = pulse(1.0, 0.8, 1.2)
            anims[f"weapon_{t}_{g}fg"] = clip(1.0, bones)
    return {"bones": [f"Staff_{t}" for t in range(1, 6)] + [f"Tip_{g}" for g in range(1, 6)] + ["Glow"],
            "parts": root("light_crutch", (140, 140), [glow] + staffs + tips), "animations": anims}


def adventure_skeletons(captains):
    out = {}
    for wid in captains:
        out[f"skill_{wid}"] = skill_effect(wid)
        out[f"ultimate_{wid}"] = ultimate_effect(wid)
    out.update({"student_10015_wind": wind_effect(), "gemstone_001": gemstone(), "gemstone_spider": gem_spider(),
                "light_crutch": light_crutch()})
    return out

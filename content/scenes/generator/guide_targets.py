"""The guide's places in a campus: root "GuideTargets".

- One child per thing the tutorial points at, named after the guide's field ("CashcheckTargetPos_0",
  "ClassRoomTargetPos_1", "PromotePos", ...; list fields carry their entry index). A campus holds those whose
  building it has.
- "GuidePoints": "GuidePoint_<n>" for each task marker place of this campus, n the marker's number (chapter 1:
  0 to 31, chapter 2: 32 to 50, chapter 3: 51 to 69). The game's own table of these places must agree with
  them (a test compares the two).

Every position is a campus position: the root and "GuidePoints" stand at the origin.
"""
import nodes

DESK_HEIGHT = 0.3  # the markers over the desks and the changing room stand on their raised floor


def _desk(campus, i):
    x, _, z = nodes.desk_pos(campus, i)
    return (x, DESK_HEIGHT, z)


def _cloth(campus):
    # The middle of the changing room's three parts (the anchors "ChangeCloth_1" to "_3").
    x, _, z = campus.building("cloth")
    return (x, DESK_HEIGHT, z + 1.5)


def _places(campus):
    """word or place -> position, for the words this campus has."""
    out = {w: campus.building(w) for w in campus.cells}
    for i in range(1, campus.layout["desks"] + 1):
        out[f"desk{i}"] = _desk(campus, i)
    if campus.has("cloth"):
        out["cloth_part"] = _cloth(campus)
    return out


# The marker places in number order: (chapter, place word); None is a place the campus has not (the origin).
MARKERS = (
    [(1, f"class{i}") for i in range(1, 8)] + [(1, "class8")] * 3
    + [(1, "desk1"), (1, "desk2"), (1, "hall"), (1, "cloth_part")]
    + [(1, "promote1")] * 2 + [(1, "promote2")] * 2
    + [(1, f"live{i}") for i in range(1, 7)] + [(1, "canteen"), (1, "office")]
    # Chapter 1's shops 1 to 3 stand where dormitories 4 to 6 are; shops 4 and 5 have no place.
    + [(1, "live4"), (1, "live5"), (1, "live6"), (1, "hall"), (1, None), (1, None)]
    + [(2, "desk1"), (2, "desk2")] + [(2, f"class{i}") for i in range(1, 6)]
    + [(2, f"live{i}") for i in range(1, 4)]
    + [(2, "canteen"), (2, "office"), (2, "library"), (2, "train"), (2, "shop1"), (2, "shop2"), (2, "shop3"),
       (2, "special"), (2, "hall")]
    + [(3, f"class{i}") for i in range(1, 8)] + [(3, f"live{i}") for i in range(1, 6)]
    + [(3, "canteen"), (3, "office"), (3, "shop1"), (3, "hall"), (3, "desk1"), (3, "desk2"), (3, "cloth_part")]
)
assert len(MARKERS) == 70, len(MARKERS)

# The tutorial's targets: field name -> place word. The vending machine's bubble and the fountain's timer are
# found at run time.
TARGETS = [
    ("CashcheckTargetPos_0", "desk1"),
    ("ClassRoomTargetPos_0", "class1"),
    ("ClassRoomTargetPos_1", "class2"),  # classroom 2's build marker
    ("RecruitStudentPos", "hall"),
    ("PromotePos", "promote1"),
    ("Caper2_ClassRoomPos", "class1"),
    ("Caper2_BuildShopPos", "shop1"),
    ("OfficePosPos", "office"),
    ("VendingPos_0", "autosell"),
    ("LiveRoomGuidePos", "live1"),
    ("chapter4Teacher", "office"),
]


def marker_points(campus):
    """n -> position of the marker places of this campus."""
    places = _places(campus)
    out = {}
    for n, (chapter, word) in enumerate(MARKERS):
        if chapter == campus.n:
            out[n] = places.get(word, (0, 0, 0)) if word else (0, 0, 0)
    return out


def scene_object(campus):
    places = _places(campus)
    kids = [nodes.point(name, places[word]) for name, word in TARGETS if word in places]
    marks = [nodes.point(f"GuidePoint_{n}", p) for n, p in sorted(marker_points(campus).items())]
    return nodes.obj("GuideTargets", children=kids + [nodes.obj("GuidePoints", children=marks)])

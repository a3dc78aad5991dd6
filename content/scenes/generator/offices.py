"""The office models the game puts on the office anchor once the office is open: "office_A" to "office_C"
(chapters 1 to 3), the office room with a row of teacher desks under "RoomPart/office_<X>_desk" (desk k
for teacher k; teachers 8 to 10 share desk 8) and, under the model, the two objects shown with the room."""
from nodes import obj, points, tapped

DESKS = 8
TEACHERS = 10


def desk_spot(k):
    """Where desk k (1-based) stands in the office model."""
    return (-1.8 + 0.9 * ((k - 1) % 4), 0, -1.6 + 1.1 * ((k - 1) // 4))


def teacher_desk(teacher, chapter):
    """The desk a teacher sits at: teachers 8 to 10 share desk 8, and chapter 1's model swaps desks 6 and 7."""
    k = min(teacher, DESKS)
    if chapter == 1 and k in (6, 7):
        k = 13 - k
    return k


def desk_paths(campus):
    """The office's desk nodes, one per teacher in id order: each walks in from the open front, up the aisle
    beside its desk, to the chair behind it (the last point); teachers leave by the same points reversed."""
    bx, _, bz = campus.building("office")
    nodes = []
    for t in range(1, TEACHERS + 1):
        dx, _, dz = desk_spot(teacher_desk(t, campus.n))
        aisle = bx + dx + 0.45
        chair = (bx + dx, 0.3, bz + dz + 0.5)
        nodes.append(obj(f"Desk_{t}", chair, children=points("P", [(aisle, 0.3, bz - 2.2), (aisle, 0.3, chair[2]),
                                                                   chair])))
    return obj("OfficeSeats", children=nodes)


def office_prefab(letter):
    name = f"office_{letter}"
    desks = [obj(f"Desk_{k}", desk_spot(k), model="house_U_desk_1", scale=(0.7, 0.7, 0.7), active=False)
             for k in range(1, DESKS + 1)]
    return obj(name, children=[
        obj("Model", model="OfficeRoom", children=[obj("Board"), obj("Lamp")]),
        obj("RoomPart", children=[obj(f"{name}_desk", children=desks)]),
    ], **tapped("OfficeRoom"))


def prefabs():
    return {f"office_{letter}": office_prefab(letter) for letter in "ABC"}

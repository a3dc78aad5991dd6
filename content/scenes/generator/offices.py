"""The office models the game puts on the office anchor once the office is open: "office_A" to "office_C"
(chapters 1 to 3), the office room with a row of teacher desks under "RoomPart/office_<X>_desk" (desk k
for teacher k; teachers 8 to 10 share desk 8) and, under the model, the two objects shown with the room."""
from scene import obj, tapped

DESKS = 8


def office_prefab(letter):
    name = f"office_{letter}"
    desks = [obj(f"Desk_{k}", (-1.8 + 0.9 * ((k - 1) % 4), 0, -1.6 + 1.1 * ((k - 1) // 4)), model="house_U_desk_1",
                 scale=(0.7, 0.7, 0.7), active=False) for k in range(1, DESKS + 1)]
    return obj(name, children=[
        obj("Model", model="OfficeRoom", children=[obj("Board"), obj("Lamp")]),
        obj("RoomPart", children=[obj(f"{name}_desk", children=desks)]),
    ], **tapped("OfficeRoom"))


def prefabs():
    return {f"office_{letter}": office_prefab(letter) for letter in "ABC"}

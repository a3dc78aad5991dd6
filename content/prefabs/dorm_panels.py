"""The dormitory panel ("Dormitory"): the ten dress items as a grid of entries ("PropItem_Obj", one
`PropItem_1` each) over the chosen item's description and purchase, the bed places, the seat and sleep-time
rows of the shared service layout, and the sleep-time track with its four quarter marks. Written out by
panels.py with the others."""


def _entry(P):
    """One dress item: its picture and level, with the looks its state shows (children named so)."""
    over = "#8e889c99"
    return P.node("PropItem_Obj", [P.rect((0, 1), (0, 0), (104, 104)), P.image(P.CREAM, 16, 3, P.INK, 3),
                                   {"type": "Button"}, {"type": "PropItem_1"}], [
        P.node("PropItemCanUnLock_Img", [P.stretch(-3), P.image("#00000000", 18, 5, "#f5c542", raycast=False)], active=False),
        P.node("PropItemIcon_Image", [P.rect((0.5, 0.5), (0, 6), (76, 76)), P.sprite_image()]),
        P.text("PropItemLV_Text", "", 20, P.PURPLE, P.MIDDLE_CENTER, True, 2, (100, 26), (0.5, 0), (0, 14)),
        P.glyph("PropItemUP_Image", "🔼", 24, (34, 34), (34, 34), active=False),
        P.glyph("PropItemDowm_Image", "🔻", 22, (34, 34), (34, 34), active=False),
        P.node("PropItemNotUnlock_Image", [P.stretch(3), P.image(over, 14, raycast=False)], active=False),
        P.glyph("PropItemCanUnlock_Image", "🔓", 30, (0, 6), (60, 60), active=False),
        P.glyph("PropItemLock_Image", "🔒", 34, (0, 6), (60, 60), active=False),
        P.node("MaxLev_Img", [P.rect((0.5, 0), (0, 14), (64, 26)), P.image(P.PURPLE, 10, 2, P.WHITE, raycast=False)],
               [P.text("Max", "MAX", 18, P.WHITE, P.MIDDLE_CENTER, True, 2, (64, 26))], active=False),
    ], active=False)


def _prop_list(P):
    grid = {"type": "GridLayoutGroup", "fields": {"cellSize": [104, 104], "spacing": [12, 12], "constraint": 1,
                                                  "constraintCount": 5, "childAlignment": 1}}
    return P.node("PropList_Trans", [P.rect((0.5, 1), (0, -236), (580, 220), (0.5, 1)), grid], [_entry(P)])


def _desc_box(P):
    """The chosen item: picture, name, description, income and its purchase with the star need."""
    buy = P.node("UnLockBtn_Btn", [P.rect((1, 0.5), (-16, -10), (170, 76), (1, 0.5)), P.image(P.GREEN, 18, 3, P.INK, 6),
                                   {"type": "Button"}],
                 [P.text("UnLockBtnTxt_Text", "", 22, P.WHITE, P.MIDDLE_CENTER, True, 2, (160, 30), (0.5, 1), (0, -20)),
                  P.text("UnLockBtenPrice_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (160, 34), (0.5, 0), (0, 20)),
                  P.node("LockBtn_Img", [P.stretch(), P.image("#8e889cb3", 18, raycast=False)], active=False)])
    star = P.node("NeedStar_Obj", [P.rect((1, 1), (-100, -26), (120, 36))], [
        P.glyph("Star", "⭐", 24, (-36, 0), (36, 36)),
        P.text("NeedStar_Text", "", 24, P.INK, P.MIDDLE_LEFT, True, 0, (70, 36), (0.5, 0.5), (20, 0)),
        P.glyph("StarShort_Img", "❗", 20, (54, 0), (30, 30), active=False)], active=False)
    top_up = P.green_button("MakeFullBtn3_UpRoomLev", (1, 0.5), (-280, -10), (150, 64), label="💎", fill="#4d8fe0",
                            shade="#2f6cbf") | {"active": False}
    return P.node("PropDesc_Obj", [P.rect((0.5, 1), (0, -466), (600, 184), (0.5, 1)), P.image(P.SAND, 22, 0, raycast=False)], [
        P.node("PropIcon_Image", [P.rect((0, 0.5), (68, 0), (104, 104)), P.sprite_image()]),
        P.text("PropName_Text", "", 26, P.PURPLE, P.MIDDLE_LEFT, True, 0, (260, 36), (0, 1), (270, -28)),
        P.text("PropDesc_Text", "", 18, "#6e6480", P.UPPER_LEFT, False, 0,
               (260, 60), (0, 1), (270, -80)),
        P.text("PropDescProfit_text", "", 18, P.INK, P.MIDDLE_LEFT, False, 0, (260, 28), (0, 0), (270, 46)),
        P.text("PropPrice_Text", "", 22, "#447B02", P.MIDDLE_LEFT, True, 0, (260, 30), (0, 0), (270, 20)),
        buy, star, top_up,
        P.node("PropMaxLv_Img", [P.rect((1, 0.5), (-16, -10), (170, 76), (1, 0.5)), P.image(P.GREY, 18, 3, P.INK, 4, False)],
               [P.text("Max", "MAX", 28, P.WHITE, P.MIDDLE_CENTER, True, 2, (160, 60))], active=False),
    ])


def _select_box(P):
    return P.node("SelectBox_Obj", [P.rect((0.5, 0.5), (0, 0), (114, 114)), P.image("#00000000", 20, 5, "#ff9ec7", raycast=False)])


def _resize(node, name, pos=None, size=None):
    """Moves or resizes the named node of the shared layout."""
    for c in node.get("components", []):
        if node["name"] == name and c["type"] == "RectTransform":
            if pos:
                c["fields"]["anchoredPosition"] = list(pos)
            if size:
                c["fields"]["sizeDelta"] = list(size)
    for child in node.get("children", []):
        _resize(child, name, pos, size)


def dormitory():
    import panels as P
    seat_offer = P.green_button("MakeFullBtn1_UpSit", (0.5, 1), (-140, -1010), (250, 64), label="💎", fill="#4d8fe0",
                                shade="#2f6cbf") | {"active": False}
    out = P.service_panel("Dormitory", [P.dorm_seats(), _prop_list(P), _desc_box(P), P.time_track(-936), _select_box(P), seat_offer])
    # The shared rows hold the seats and the sleep time under the dress items.
    _resize(out, "Card", size=(660, 1180))
    _resize(out, "RowScroll", pos=(0, -664), size=(610, 250))
    _resize(out, "MidBG_Trans", size=(600, 250))
    return out

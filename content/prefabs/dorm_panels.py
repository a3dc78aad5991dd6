"""The dormitory panel ("Dormitory"): the ten dress items as a grid of entries ("PropItem_Obj", one
`PropItem_1` each) over the chosen item's description and purchase, then the bed places and the sleep time,
each with its purchase. Written out by panels.py with the others."""
import service_panels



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


def _buy_button(P, name, label, price, lock, pos):
    """A purchase: its label over its price, and the grey cover shown while gold is short."""
    return P.node(name, [P.rect((1, 0.5), pos, (170, 76), (1, 0.5)), P.image(P.GREEN, 18, 3, P.INK, 6), {"type": "Button"}],
                  [P.text(label, "", 22, P.WHITE, P.MIDDLE_CENTER, True, 2, (160, 30), (0.5, 1), (0, -20)),
                   P.glyph("Coin", "🪙", 20, (-56, -14), (28, 28)),
                   P.text(price, "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (130, 34), (0.5, 0), (12, 20)),
                   lock])


def _max_mark(P, name, pos):
    return P.node(name, [P.rect((1, 0.5), pos, (170, 76), (1, 0.5)), P.image(P.GREY, 18, 3, P.INK, 4, False)],
                  [P.text("Max", "MAX", 28, P.WHITE, P.MIDDLE_CENTER, True, 2, (160, 60))], active=False)


def _seats(P):
    """The bed places: their count, one icon a place (a bunk for two in the larger rooms), and the purchase of
    the next place with its top-up."""
    cover = P.node("SeatLockBtn_Btn", [P.stretch(), P.image("#8e889cb3", 18), {"type": "Button"}], active=False)
    top_up = P.green_button("MakeFullBtn1_UpSit", (1, 0.5), (-196, 0), (130, 64), label="💎", fill="#4d8fe0",
                            shade="#2f6cbf") | {"active": False}
    top_up["components"][0]["fields"]["pivot"] = [1, 0.5]
    return P.node("SeatModule", [P.rect((0.5, 1), (0, -664), (600, 150), (0.5, 1)), P.image(P.SAND, 22, 0, raycast=False)], [
        P.text("SeatTitle_Text", "", 22, "#6e6480", P.MIDDLE_LEFT, True, 0, (120, 30), (0, 1), (76, -24)),
        P.text("SeatNum_Text", "", 40, P.PURPLE, P.MIDDLE_LEFT, True, 0, (120, 50), (0, 1), (76, -62)),
        service_panels.dorm_seats(),
        _buy_button(P, "SeatUpgradeBtn_Btn", "SeatUpgradeTxt_Text", "SeatUpgradePrice_Text", cover, (-16, 0)),
        _max_mark(P, "SeatMaxLv_Img", (-16, 0)),
        top_up,
    ])


def _sleep_time(P):
    """The sleep time: a dial whose fill grows with the level, the seconds now, four marks lit at each quarter
    of the top level, the flash a purchase turns to the new level, and the purchase."""
    dial_fill = P.radial_fill("#5fb0e8", 124 - 16)
    marks = []
    for k in range(4):
        x = 170 + 62 * k
        marks.append(P.text(f"Dull_{k}", "☆", 30, "#cfc8dc", P.MIDDLE_CENTER, False, 0, (44, 44), (0, 0.5), (x, -30)))
        marks.append(P.glyph(f"TimeIconDi_{k}", "⭐", 30, (x, -30), (44, 44), (0, 0.5), active=False))
    lock = P.node("TimeUpgradeLock_Img", [P.stretch(), P.image("#8e889cb3", 18, raycast=False)], active=False)
    return P.node("SleepTimeModule", [P.rect((0.5, 1), (0, -826), (600, 150), (0.5, 1)), P.image(P.SAND, 22, 0, raycast=False)], [
        P.node("Dial", [P.rect((0, 0.5), (80, 0), (124, 124)), P.image(P.CREAM, 62, 3, P.INK, raycast=False)], [
            P.node("UpgradeImg_Img", [P.stretch(8), dial_fill]),
            P.node("StudyTimeSplash", [P.rect((0.5, 0.5), (0, 0), (30, 110)), {"type": "AutoHide"}],
                   [P.glyph("Hand", "✨", 26, (0, 40), (30, 30))], active=False),
            P.glyph("Moon", "🌙", 34, (0, 20), (50, 50))]),
        P.text("DormUpgradeSeconds_Text", "", 30, P.INK, P.MIDDLE_LEFT, True, 0, (220, 44), (0, 0.5), (250, 26)),
        *marks,
        _buy_button(P, "TimeUpgradeBtn_Btn", "TimeUpgradeTxt_Text", "TimeUpgradePrice_Text", lock, (-16, 0)),
        _max_mark(P, "TimeMaxLv_Img", (-16, 0)),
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


def _hide(node, name):
    """Hides the named node of the shared layout."""
    if node["name"] == name:
        node["active"] = False
    for child in node.get("children", []):
        _hide(child, name)


def dormitory():
    import panel_kit as P
    out = service_panels.service_panel("Dormitory", [_prop_list(P), _desc_box(P), _seats(P), _sleep_time(P), _select_box(P)])
    # The room's own modules stand where the shared rows would; the panel makes no rows.
    _hide(out, "RowScroll")
    _resize(out, "Card", size=(660, 1100))
    return out

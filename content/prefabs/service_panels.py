"""The service rooms' shared panels: the reception, canteen, changing room, library and exam rows,
the shops' build and upgrade panels, the vending stand and the dormitory's bed places."""
import json

import progression_panels
from panel_kit import (CREAM, DIALOG, DO_SCALE, GREEN, GREEN_DARK, GREY, GREY_DARK, INK, MIDDLE_CENTER, MIDDLE_LEFT,
                       MIDDLE_RIGHT, PURPLE, RED, SAND, WHITE, button, card, dim, glyph, green_button, image, node,
                       panel, pill, radial_fill, rect, sprite_image, stretch, text)


def service_row(top_up=False):
    """One line, food, seat or time row of the service panels: name, level, time, queue, buy button."""
    btn = node("Upgrade_Btn", [rect((1, 0.5), (-16, 0), (170, 76), (1, 0.5)), image(GREEN, 18, 3, INK, 6), {"type": "Button"}],
               [text("Upgrade_Text", "", 22, WHITE, MIDDLE_CENTER, True, 2, (160, 30), (0.5, 1), (0, -20)),
                text("Cost_Text", "", 24, WHITE, MIDDLE_CENTER, True, 2, (160, 34), (0.5, 0), (0, 20))])
    done = node("Complete_Btn", [rect((1, 0.5), (-16, 0), (170, 76), (1, 0.5)), image(GREY, 18, 3, INK, 4)],
                [text("Complete_Text", "MAX", 28, WHITE, MIDDLE_CENTER, True, 2, (160, 60))], active=False)
    stars = node("StarGroup", [rect((1, 0.5), (-196, 0), (90, 40), (1, 0.5))],
                 [glyph("Star", "⭐", 24, (-28, 0), (36, 36)), text("NeedStar_Text", "", 24, INK, MIDDLE_LEFT, True, 0, (60, 36), (0.5, 0.5), (18, 0))],
                 active=False)
    # The row's picture (a food of the canteen) at its left.
    icon = node("Icon_Img", [rect((0, 0.5), (32, 0), (52, 52)), {"type": "Image", "fields": {"color": WHITE,
                                                                                         "raycastTarget": False}}],
                active=False)
    return node("Item", [rect((0.5, 1), (0, 0), (600, 104), (0.5, 1)), image(SAND, 22, 0, raycast=False)], [
        icon,
        # Wide enough for a level with its top ("LV 20/20") on one line.
        text("ReceptionLv_Text", "", 26, PURPLE, MIDDLE_LEFT, True, 0, (120, 40), (0, 1), (123, -28)),
        # The name runs from x 190 to 405, clear of the button at 414 (a canteen's "Roast Mushrooms" fits).
        text("ReceptionIndex_Text", "", 22, INK, MIDDLE_LEFT, True, 0, (215, 40), (0, 1), (297.5, -28)),
        text("ReceptionTime_Text", "", 22, "#6e6480", MIDDLE_LEFT, False, 0, (290, 34), (0, 0), (210, 26)),
        queue_meter(),
        text("UnlockCount_Text", "", 22, "#447B02", MIDDLE_CENTER, True, 0, (60, 34), (0, 0), (360, 26)),
        btn, done, stars] + ([progression_panels.make_full_btn()] if top_up else []), active=False)


def queue_meter():
    """A line's queue under its count: red while the line is long, green over it while fewer than four wait."""
    pill = (0, 0), (80, 28)
    return node("Program_Img", [rect((0, 0), (350, 26), (80, 28)), image(RED, 14, 2, WHITE, raycast=False)], [
        node("Programred_Img", [rect((0.5, 0.5), *pill), image("#f6b4ad", 14, raycast=False)]),
        node("Programgreen_Img", [rect((0.5, 0.5), *pill), image("#cdeeb8", 14, 2, GREEN_DARK, raycast=False)],
             active=False),
        glyph("Queue", "👥", 16, (-22, 0), (26, 26))], active=False)


def service_panel(name, extra, top_up=False):
    inner = [node("Icon_Img", [rect((0.5, 1), (-236, -150), (96, 96)), {"type": "Image", "fields": {
                 "color": WHITE, "raycastTarget": False}}], active=False),
             text("Recept_Text", "", 26, INK, MIDDLE_CENTER, True, 0, (560, 40), (0.5, 1), (0, -110)),
             text("Info_Text", "", 24, "#6e6480", MIDDLE_CENTER, False, 0, (560, 40), (0.5, 1), (0, -150)),
             text("PaymentValue_Text", "", 28, "#447B02", MIDDLE_CENTER, True, 0, (560, 40), (0.5, 1), (0, -190)),
             node("RowScroll", [rect((0.5, 1), (0, -230), (610, 640), (0.5, 1)), image("#00000000", 0),
                                {"type": "RectMask2D"}],
                  [node("MidBG_Trans", [rect((0.5, 1), (0, 0), (600, 640), (0.5, 1))], [service_row(top_up)])]),
             node("LeftArrow_Obj", [rect((0, 0), (60, 50), (80, 70)), image(PURPLE, 20, 3, INK, 4), {"type": "Button"}],
                  [glyph("Arrow", "◀", 30, box=(70, 60))]),
             node("RightArrow_Obj", [rect((1, 0), (-60, 50), (80, 70)), image(PURPLE, 20, 3, INK, 4), {"type": "Button"}],
                  [glyph("Arrow", "▶", 30, box=(70, 60))])] + extra
    return panel(name, DIALOG, DO_SCALE, [dim("BgCloseBtn"), card("Card", (660, 1000), "Title_Text", None, inner, "CloseBtn_Btn")],
                 {"DoAnimContent": "Card", "UIBackGround": "BgCloseBtn"})


def cash_check_panel():
    return service_panel("CashCheckPanel", [])


def locker_room():
    return service_panel("LockerRoom", [])


def seat_cells(name, count, active):
    """The canteen's seat units: one cell per desk, empty, half taken or full (children named so)."""
    cells = [node(f"Cell_{i}", [rect((0.5, 0.5), ((i - (count - 1) / 2) * 74, 0), (64, 64)), image(CREAM, 14, 3, INK)],
                  [glyph("SeaType_None", "🪑", 30, box=(60, 60)),
                   glyph("SeaType_Half", "🍲", 30, box=(60, 60), active=False),
                   glyph("SeaType_All", "🍱", 30, box=(60, 60), active=False)]) for i in range(count)]
    return node(name, [rect((0.5, 1), (0, -196), (74 * count, 70))], cells, active=active)


def time_track(y, splash=False):
    """A service-time track: its fill grows with the level; a mark lights at each quarter of the top level.
    With `splash`, a flash ("StudyTimeSplash") that the panel runs to the fill's end after an upgrade."""
    marks = []
    for k in range(4):
        x = -180 + 360 * (k + 1) / 4
        marks.append(glyph(f"TimeIconDi_{k}", "⭐", 26, (x, 22), (34, 34), active=False))
    dull = [text(f"Dull_{k}", "☆", 26, "#cfc8dc", MIDDLE_CENTER, False, 0, (34, 34), (0.5, 0.5), (-180 + 90 * (k + 1), 22))
            for k in range(4)]
    fill = node("UpgradeImg_Img", [stretch(3), {"type": "Image", "fields": {
        "type": "Filled", "color": GREEN, "fillMethod": 0, "fillAmount": 0, "raycastTarget": False}}])
    flash = [node("StudyTimeSplash", [rect((0.5, 0.5), (-180, 0), (34, 34)), {"type": "AutoHide"}],
                  [glyph("Spark", "✨", 26, box=(34, 34))], active=False)] if splash else []
    return node("TimeIcon_Trans", [rect((0.5, 1), (0, y), (360, 22))], [
        node("TimeBar", [stretch(), image("#e4d8f0", 11, 2, INK, raycast=False)], [fill])] + dull + marks + flash)


def canting_panel():
    return service_panel("CanTingPanel", [seat_cells("SeatContent_Trans", 4, True), seat_cells("SeatContent2_Trans", 6, False),
                                          time_track(-912, splash=True)], top_up=True)


def library_room_panel():
    """The shared service layout with the stage's picture and the desk strip: one item per two desks,
    empty, half or fully open (the panel makes as many items as the table allows desks, halved)."""
    def state(name, emoji, active):
        return node(name, [stretch()], [glyph("Glyph", emoji, 30, box=(60, 60))], active=active)
    item = node("LibrarySeatItem", [rect((0.5, 0.5), (0, 0), (84, 64)), image(CREAM, 14, 3, INK), {"type": "LibrarySeatItem"}],
                [state("NotUnlock_obj", "🔒", True), state("OneUnlock_obj", "📖", False), state("AllUnlock_obj", "📚", False)])
    strip = node("SeatContent_Trans", [rect((0.5, 1), (0, -640), (600, 70)), {"type": "HorizontalLayoutGroup", "fields": {
        "spacing": 10, "childAlignment": MIDDLE_CENTER, "childControlWidth": False, "childControlHeight": False,
        "childForceExpandWidth": False, "childForceExpandHeight": False}}], [item])
    return service_panel("LibraryRoomPanel", [strip] + library_progress(), top_up=True)


def library_progress():
    """Under the desk strip: the level's way to the next stage and the study-time dial with its four
    milestone stars, each lit once reached."""
    fill = {"type": "Image", "fields": {"type": "Filled", "color": GREEN, "fillMethod": 0, "fillAmount": 0,
                                        "raycastTarget": False}}
    bar = node("LvProgram_Bg", [rect((0, 0.5), (205, -14), (370, 26)), image("#e3d3ad", 13, 2, INK, raycast=False)], [
        node("LvProgramFill_img", [stretch(3), fill]),
        node("LvProgramPaticle_Obj", [rect((0.5, 0.5), (-180, 0), (10, 10))]),
        node("ProgramFillSplash", [rect((0.5, 0.5), (-180, 0), (34, 34)), {"type": "AutoHide"}],
             [glyph("Spark", "✨", 26, box=(34, 34))], active=False)])
    level = node("LevelProgress", [rect((0.5, 1), (0, -740), (600, 100)), image(SAND, 22, 0, raycast=False)], [
        text("ClassStageName_Text", "", 26, PURPLE, MIDDLE_LEFT, True, 0, (400, 36), (0, 1), (216, -26)),
        text("ClassRoomLv_Text", "", 26, INK, MIDDLE_RIGHT, True, 0, (140, 36), (1, 1), (-86, -26)),
        bar,
        node("NextStageRate", [rect((1, 0.5), (-100, -14), (190, 30))], [
            text("NextStage_Text", "", 18, "#6e6480", MIDDLE_LEFT, False, 0, (110, 30), (0, 0.5), (55, 0)),
            text("NextStageRate_Text", "", 22, "#447B02", MIDDLE_RIGHT, True, 0, (90, 30), (1, 0.5), (-45, 0))])])
    dial_fill = radial_fill("#5fb0e8", 124 - 16)
    icons = [node(f"TimeIcon_{i + 1}", [rect((0, 0.5), (230 + 90 * i, 0), (70, 70)), image(CREAM, 35, 3, INK, raycast=False)],
                  [node("Off", [stretch(), {"type": "CanvasGroup", "fields": {"alpha": 0.25}}],
                        [glyph("Star", "⭐", 34, box=(70, 70))]),
                   node("On", [stretch()], [glyph("Star", "⭐", 34, box=(70, 70))], active=False)]) for i in range(4)]
    dial = node("StudyTime", [rect((0.5, 1), (0, -862), (600, 130)), image(SAND, 22, 0, raycast=False)], [
        node("Dial", [rect((0, 0.5), (90, 0), (124, 124)), image(CREAM, 62, 3, INK, raycast=False)], [
            node("UpgradeImg_Img", [stretch(8), dial_fill]),
            node("StudyTimeSplashImg", [rect((0.5, 0.5), (0, 0), (30, 110)), {"type": "AutoHide"}],
                 [glyph("Hand", "✨", 26, (0, 40), (30, 30))], active=False),
            # The library's book on the dial, as the dormitory's dial holds its moon; the seconds under it.
            glyph("Book", "📖", 40, (0, 14), (60, 56)),
            text("DormUpgradeSeconds_Text", "", 22, WHITE, MIDDLE_CENTER, True, 2, (110, 30), (0.5, 0.5), (0, -30))]),
        text("StudyTimeName_Text", "", 20, "#6e6480", MIDDLE_LEFT, False, 0, (360, 28), (0, 1), (350, -18)),
    ] + icons)
    return [level, dial]


def exam_room_panel():
    """The shared service layout with the three magicians the circles promote to: head and chance."""
    def magician(i, x):
        return node(f"Magician{i}", [rect((0.5, 0.5), (x, 0), (180, 130)), image(CREAM, 20, 3, INK, 3, False)], [
            node(f"MagicianIcon{i}_Img", [rect((0.5, 1), (0, -44), (72, 72)), sprite_image()]),
            text(f"Magician{i}Rate_Text", "", 18, INK, MIDDLE_CENTER, True, 0, (176, 40), (0.5, 0), (0, 22))])
    strip = node("Magicians", [rect((0.5, 1), (0, -440), (600, 140)), image(SAND, 22, 0, raycast=False)],
                 [magician(i, x) for i, x in ((1, -195), (2, 0), (3, 195))])
    out = service_panel("ExamRoomPanel", [strip] + exam_room_head())
    # The upgrade rows go under the exams and the magicians.
    for n in walk(out):
        if n["name"] == "RowScroll":
            n["components"][0]["fields"]["anchoredPosition"] = [0, -520]
            n["components"][0]["fields"]["sizeDelta"] = [610, 220]
    return out


def walk(n):
    yield n
    for c in n.get("children", []):
        yield from walk(c)


def exam_room_head():
    """The head rate of both exams, the rate of each exam, and what the two upgrades give."""
    head = node("ExamHead", [rect((0.5, 1), (0, -160), (600, 110)), image(SAND, 22, 0, raycast=False)], [
        text("HeadName_Text", "", 24, PURPLE, MIDDLE_LEFT, True, 0, (400, 34), (0, 1), (220, -24)),
        text("HeadDesc_Text", "", 30, INK, MIDDLE_LEFT, True, 0, (440, 50), (0, 0), (240, 34)),
        node("GoldIcon_btn", [rect((1, 0.5), (-60, 0), (80, 80)), image(CREAM, 40, 3, INK, 3), {"type": "Button"}],
             [glyph("Gold", "🪙", 40, box=(80, 80), active=False), glyph("Exp", "✨", 40, box=(80, 80), active=False)])])

    # Each exam: its name and a line under it; the advanced exam's line points at the magicians' cards
    # below, which carry its chances.
    def exam(name, rate, x):
        return node(name.replace("_Text", ""), [rect((0.5, 0.5), (x, 0), (190, 80)), image(CREAM, 18, 3, INK, 3, False)], [
            text(name, "", 22, INK, MIDDLE_CENTER, True, 0, (180, 30), (0.5, 1), (0, -20)),
            text(rate, "", 20, INK, MIDDLE_CENTER, False, 0, (180, 30), (0.5, 0), (0, 20))])
    exams = node("Exams", [rect((0.5, 1), (0, -275), (600, 90))], [
        exam("CurseExam_Text", "CurseExamRate_Text", -200), exam("FlighitExam_Text", "FlighitExamRate_Text", 0),
        exam("AdvancedExam_Text", "AdvancedExamRate_Text", 200)])

    def gain(k, y, value):
        return node(f"Item{k}", [rect((0.5, 1), (0, y), (600, 70)), image(SAND, 18, 0, raycast=False)], [
            text(f"Item{k}Hand_Text", "", 22, PURPLE, MIDDLE_LEFT, True, 0, (190, 30), (0, 1), (110, -20)),
            text(f"Item{k}Desc_Text", "", 20, "#6e6480", MIDDLE_LEFT, False, 0, (300, 30), (0, 0), (160, 18)),
            text(f"Profit{k}_Text", "", 20, INK, MIDDLE_RIGHT, False, 0, (270, 30), (1, 1), (-150, -20)),
            text(value, "", 26, "#447B02", MIDDLE_RIGHT, True, 0, (170, 34), (1, 0), (-100, 20))])
    return [head, exams, gain(1, -790, "Time_Text"), gain(2, -870, "Incom_Text")]


def shop_card():
    """One shop kind of the build panel: name, text, demand, condition, cost on a green or grey button."""
    return node("baseItem", [rect((0.5, 1), (0, -85), (600, 150)), image(SAND, 22, 3, INK, 4), {"type": "ShopItem"}], [
        # The texts start right of the icon (which spans x 10 to 86) and end left of the button.
        text("name_Text", "", 30, INK, MIDDLE_LEFT, True, 0, (330, 40), (0, 1), (265, -28)),
        text("desc_Text", "", 20, INK, MIDDLE_LEFT, False, 0, (330, 34), (0, 1), (265, -64)),
        text("NeedMagicianIDText", "", 20, INK, MIDDLE_LEFT, True, 0, (330, 34), (0, 1), (265, -100)),
        text("demandCount_Text", "", 22, INK, MIDDLE_CENTER, True, 0, (90, 30), (0, 1), (45, -126)),
        node("ShopIcon_img", [rect((0, 1), (48, -58), (76, 76)), image(CREAM, 38, 3, INK, raycast=False)],
             [glyph("Glyph", "🏪", 44, box=(76, 76)), node("Sprite", [stretch(4), {"type": "Image", "fields": {"color": WHITE, "raycastTarget": False}}], active=False)]),
        green_button("Green_Btn", (1, 0.5), (-90, -10), (150, 70), label_name="UnlockGold_green_Text"),
        node("gray_Btn", [rect((1, 0.5), (-90, -10), (150, 70)), image(GREY, 18, 3, INK, 6)],
             [text("UnlockGold_gray_Text", "", 26, WHITE, MIDDLE_CENTER, True, 2, (150, 70))], active=False),
        node("UnlockMagician_Btn", [rect((0, 1), (265, -100), (330, 34)), image("#00000000", 0), {"type": "Button"}]),
        node("Learned_trans", [rect((1, 0.5), (-90, -10), (150, 70)), image(PURPLE, 18, 3, INK, 4, False)],
             [glyph("Mark", "✓", 36, box=(150, 70))], active=False),
        node("Lock_Trans", [rect((1, 0.5), (-90, -10), (70, 70)), image(GREY_DARK, 35, 3, INK, raycast=False)],
             [glyph("Lock", "🔒", 34, box=(70, 70))], active=False),
        node("recommend_trans", [rect((1, 1), (-40, -20), (120, 34)), image(RED, 14, 2, WHITE, raycast=False)],
             [glyph("Star", "👍", 22, box=(120, 34))], active=False),
        node("Shade_Trans", [stretch(), image("#1e162b40", 22, raycast=False)], active=False),
    ])


def shop_build_panel():
    items = node("Content_Trans", [rect((0.5, 1), (0, -100), (620, 900), (0.5, 1))], [shop_card()])
    body = card("Card", (660, 1060), "Title_Text", (21, 1), [
        text("Demand_Text", "", 22, INK, MIDDLE_LEFT, True, 0, (300, 30), (0, 1), (190, -92), lang=(21, 2)),
        items,
    ], "CloseBtn_Btn")
    return panel("ShopBuildPanel", DIALOG, DO_SCALE, [dim(), body], {"DoAnimContent": "Card"})


def prop_tab():
    return node("_basePropItem", [rect((0, 1), (50, -50), (92, 92)), image(CREAM, 18, 3, INK, 3), {"type": "PropItem"}], [
        node("bg_Img", [stretch(4), image(SAND, 16, raycast=False)]),
        node("propIcon_Img", [rect((0.5, 0.5), (0, 4), (64, 64)), image("#00000000", 0, raycast=False)],
             [glyph("Glyph", "🎁", 40, box=(64, 64)), node("Sprite", [stretch(4), {"type": "Image", "fields": {"color": WHITE, "raycastTarget": False}}], active=False)]),
        node("Light_Obj", [stretch(-4), image("#00000000", 20, 4, "#f4c542", raycast=False)], active=False),
        text("lv_Text", "", 18, WHITE, MIDDLE_CENTER, True, 2, (90, 24), (0.5, 0), (0, 12), active=False),
        node("Arrow_Btn", [rect((1, 1), (-14, -14), (28, 28)), image(GREEN, 14, 2, WHITE, raycast=False)],
             [glyph("Up", "⬆", 18, box=(28, 28))], active=False),
        node("unlockIcon_Img", [rect((1, 1), (-14, -14), (28, 28)), image(GREEN, 14, 2, WHITE, raycast=False)],
             [glyph("Plus", "➕", 16, box=(28, 28))], active=False),
        node("notlockIcon_obj", [rect((1, 1), (-14, -14), (28, 28)), image(GREY, 14, 2, WHITE, raycast=False)],
             [glyph("Lock", "🔒", 16, box=(28, 28))], active=False),
        node("MaxLevl_Img", [rect((0.5, 0), (0, 12), (60, 24)), image(PURPLE, 10, 2, WHITE, raycast=False)],
             [text("Max", "MAX", 16, WHITE, MIDDLE_CENTER, True, 1, (60, 24))], active=False),
        node("Msg_Btn", [stretch(), image("#00000000", 18), {"type": "Button"}]),
    ])


def upgrade_item(name, y, hand, desc, profit, btn, green_text, gray_text):
    return node(name, [rect((0.5, 1), (0, y), (600, 120)), image(SAND, 20, 3, INK, 3), {"type": "ShopUpgradeItem"}], [
        text(hand, "", 26, INK, MIDDLE_LEFT, True, 0, (300, 36), (0, 1), (170, -26)),
        # The description runs up to the button (which starts at x 435), on one line.
        text(desc, "", 18, INK, MIDDLE_LEFT, False, 0, (400, 30), (0, 1), (220, -60)),
        text(profit, "", 20, INK, MIDDLE_LEFT, True, 0, (130, 30), (0, 1), (85, -94)),
        text("Time_Text", "", 24, PURPLE, MIDDLE_LEFT, True, 0, (200, 30), (0, 1), (250, -94)),
        node("Upgrade_Btn", [rect((1, 0.5), (-90, 0), (150, 70)), image(GREEN, 18, 3, INK, 6), {"type": "Button"}],
             [text(green_text, "", 20, WHITE, MIDDLE_CENTER, True, 2, (150, 30), (0.5, 1), (0, -18)),
              text("green_BtngoldCount_Text", "", 24, WHITE, MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0), (0, 18))]),
        node("GrayBtn_Obj", [rect((1, 0.5), (-90, 0), (150, 70)), image(GREY, 18, 3, INK, 6)],
             [text(gray_text, "", 20, WHITE, MIDDLE_CENTER, True, 2, (150, 30), (0.5, 1), (0, -18)),
              text("gray_goldBtnCount_Text", "", 24, WHITE, MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0), (0, 18))],
             active=False),
        node("learne_Obj", [rect((1, 0.5), (-90, 0), (150, 70)), image(PURPLE, 18, 3, INK, 4, False)],
             [text("Max", "MAX", 26, WHITE, MIDDLE_CENTER, True, 2, (150, 70))], active=False),
    ])


def prop_data_panel():
    return node("PropDataPanel", [rect((0.5, 1), (0, -420), (600, 190)), image(SAND, 20, 3, INK, 3), {"type": "PropDataPanel"}], [
        text("name_Text", "", 28, INK, MIDDLE_LEFT, True, 0, (320, 36), (0, 1), (320, -28)),
        text("desc_Text", "", 18, INK, MIDDLE_LEFT, False, 0, (320, 30), (0, 1), (320, -62)),
        # The income line starts right of the goods' picture (x 35 to 145), under the name.
        text("Profit1_Text", "", 20, INK, MIDDLE_LEFT, True, 0, (120, 30), (0, 1), (220, -100)),
        text("profit_Text", "", 22, INK, MIDDLE_LEFT, True, 0, (200, 30), (0, 1), (380, -100)),
        node("StarGroup_Obj", [rect((0, 0), (90, 36), (140, 40))], [
            glyph("Star", "⭐", 26, (-40, 0), (40, 40)),
            text("NeedStar_Text", "", 22, INK, MIDDLE_LEFT, True, 0, (90, 36), (0.5, 0.5), (20, 0)),
            node("StarShort_Img", [rect((1, 0.5), (10, 0), (24, 24)), image(RED, 12, raycast=False)], active=False)]),
        node("GreenBtn", [rect((1, 0), (-90, 50), (150, 70)), image(GREEN, 18, 3, INK, 6), {"type": "Button"}],
             [text("GreenBtn_Text", "", 20, WHITE, MIDDLE_CENTER, True, 2, (150, 30), (0.5, 1), (0, -18)),
              text("GreenGold_Text", "", 24, WHITE, MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0), (0, 18))]),
        node("GrayBtn", [rect((1, 0), (-90, 50), (150, 70)), image(GREY, 18, 3, INK, 6)],
             [text("GrayBtn_Text", "", 20, WHITE, MIDDLE_CENTER, True, 2, (150, 30), (0.5, 1), (0, -18)),
              text("GrayGold_Text", "", 24, WHITE, MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0), (0, 18))], active=False),
        node("Learne_obj", [rect((1, 0), (-90, 50), (150, 70)), image(PURPLE, 18, 3, INK, 4, False)],
             [text("Max", "MAX", 26, WHITE, MIDDLE_CENTER, True, 2, (150, 70))], active=False),
        node("Icon_img", [rect((0, 1), (90, -70), (110, 110)), {"type": "Image", "fields": {"color": WHITE,
                                                                                        "raycastTarget": False}}],
             active=False),
        progression_panels.make_full_btn((1, 0), (-260, 50), (160, 70), (0.5, 0.5)),
    ])


def shop_upgrade_panel(name="ShopUpgradePanel", tab="PropItem", detail="PropDataPanel", item="ShopUpgradeItem"):
    tabs = node("PropsConten_Trans", [rect((0.5, 1), (0, -110), (600, 220), (0.5, 1)),
                                      {"type": "GridLayoutGroup", "fields": {"cellSize": [100, 100], "spacing": [20, 10]}}],
                [prop_tab()])
    destroy_box = node("Destroy_Obj", [stretch(), image("#1e162b8c", 0)], [
        node("Box", [rect((0.5, 0.5), (0, 0), (520, 300)), image(CREAM, 30, 4, INK, 8)], [
            text("DestroyDesc_Text", "", 26, INK, MIDDLE_CENTER, True, 0, (460, 120), (0.5, 1), (0, -90)),
            green_button("CloseDestry2_Btn", (0.5, 0), (-120, 70), (200, 80), label_lang=(1, 16), fill=RED, shade="#b03528",
                         label_name="CloseDestry2Btn_Text"),
            green_button("AbolishDestry_Btn", (0.5, 0), (120, 70), (200, 80), label_lang=(1, 17),
                         label_name="AbolishDestrybtn_Text"),
        ])], active=False)
    body = card("Card", (660, 1120), "Title_Text", None, [
        text("Hand_Text", "", 22, INK, MIDDLE_LEFT, True, 0, (200, 30), (0, 1), (130, -92)),
        text("GoldCount_Text", "", 26, "#f4c542", MIDDLE_LEFT, True, 2, (220, 30), (0, 1), (330, -92)),
        tabs, prop_data_panel(),
        # Heading 1 is "Clerk" and heading 2 "Service": each goes on its own item's card.
        upgrade_item("_ServiceItem", -700, "Item2Hand_Text", "Item2Desc_Text", "Profit2_Text", "Service_Btn", "GreenBtn2_Text", "GrayBtn2_Text"),
        upgrade_item("_ClerkItem", -840, "Item1Hand_Text", "Item1Desc_Text", "Profit3_Text", "Train_Btn", "GreenBtn3_Text", "GrayBtn3_Text"),
        text("SwitchShop_Text", "", 20, INK, MIDDLE_CENTER, True, 0, (300, 30), (0.5, 0), (0, 70)),
        # Ink arrows: a white one vanishes on the cream button.
        button("LeftArrow_btn", (0, 0), (80, 70), (80, 70), [text("L", "◀", 30, INK, MIDDLE_CENTER, False, 0, (80, 70))]),
        button("RightArrow_btn", (1, 0), (-80, 70), (80, 70), [text("R", "▶", 30, INK, MIDDLE_CENTER, False, 0, (80, 70))]),
        button("Destroy_Btn", (0.5, 0), (0, 130), (200, 60), [text("Label", "🔨", 28, INK, MIDDLE_CENTER, False, 0, (200, 60))],
               fill="#f2c7c0"),
    ], "CloseBtn_Btn")
    prefab = panel(name, DIALOG, DO_SCALE, [dim(), body, destroy_box], {"DoAnimContent": "Card"})
    # The special shop's panel has the same widgets with its own components.
    text_of = json.dumps(prefab).replace('"type": "PropItem"', f'"type": "{tab}"')
    text_of = text_of.replace('"type": "PropDataPanel"', f'"type": "{detail}"')
    text_of = text_of.replace('"type": "ShopUpgradeItem"', f'"type": "{item}"')
    return json.loads(text_of)


def spec_shop_upgrade_panel():
    return shop_upgrade_panel("SpecShopUpgradePanel", "SpecPropItem", "SpecialPropDataPanel", "SpecialShopUpgradeItem")


def vending_tab():
    return node("vendingIten", [rect((0, 1), (50, -50), (92, 92)), image(CREAM, 18, 3, INK, 3), {"type": "VendingItem"}], [
        node("ItemBG_img", [stretch(4), image(SAND, 16, raycast=False)]),
        node("PropIcon_Img", [rect((0.5, 0.5), (0, 4), (64, 64)), sprite_image()]),
        node("lockIcon", [rect((0.5, 0.5), (0, 4), (48, 48)), image("#00000000", 0, raycast=False)],
             [glyph("Lock", "🔒", 30, box=(48, 48))], active=False),
        text("Level_Text", "", 18, WHITE, MIDDLE_CENTER, True, 2, (90, 24), (0.5, 0), (0, 12), active=False),
        node("MaxImage", [rect((0.5, 0), (0, 12), (60, 24)), image(PURPLE, 10, 2, WHITE, raycast=False)],
             [text("Max", "MAX", 16, WHITE, MIDDLE_CENTER, True, 1, (60, 24))], active=False),
        node("lightObj", [stretch(-4), image("#00000000", 20, 4, "#f4c542", raycast=False)], active=False),
        node("UpIconObj", [rect((1, 1), (-14, -14), (28, 28)), image(GREEN, 14, 2, WHITE, raycast=False)],
             [glyph("Up", "⬆", 18, box=(28, 28))], active=False),
        node("mask_Obj", [stretch(), image("#1e162b59", 18, raycast=False)], active=False),
        node("NotUnlock_Obj", [rect((0.5, 0.5), (0, 0), (40, 40))], [glyph("Lock", "🔒", 26, box=(40, 40))], active=False),
        node("ChoseBtn", [stretch(), image("#00000000", 18), {"type": "Button"}]),
        node("CanUnlockIconObj", [rect((1, 1), (-14, -14), (28, 28)), image(GREEN, 14, 2, WHITE), {"type": "Button"}],
             [glyph("Plus", "➕", 16, box=(28, 28))], active=False),
    ])


def vending_detail():
    def btn(name, fill, label, count, active=True):
        return node(name, [rect((1, 0), (-90, 50), (150, 70)), image(fill, 18, 3, INK, 6), {"type": "Button"}],
                    [text(label, "", 20, WHITE, MIDDLE_CENTER, True, 2, (150, 30), (0.5, 1), (0, -18)),
                     text(count, "", 24, WHITE, MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0), (0, 18))], active=active)
    return node("vendingPropMsg", [rect((0.5, 1), (0, -480), (600, 200)), image(SAND, 20, 3, INK, 3), {"type": "VendingPropMsg"}], [
        node("PropIcon_BG", [rect((0, 1), (70, -70), (100, 100)), image(CREAM, 20, 3, INK, raycast=False)], [
            node("PropIcon", [stretch(6), sprite_image()]),
            node("lockIcon_img", [stretch(), image("#00000000", 0, raycast=False)], [glyph("Lock", "🔒", 40, box=(100, 100))],
                 active=False)]),
        text("propName", "", 28, INK, MIDDLE_LEFT, True, 0, (330, 36), (0, 1), (300, -28)),
        text("PropDesc", "", 18, INK, MIDDLE_LEFT, False, 0, (330, 30), (0, 1), (300, -62)),
        text("PropProfit", "", 20, INK, MIDDLE_LEFT, True, 0, (120, 30), (0, 1), (200, -100)),
        text("GoldCountText", "", 22, INK, MIDDLE_LEFT, True, 0, (260, 30), (0, 1), (390, -100)),
        node("StartObj", [rect((0, 0), (90, 36), (140, 40))], [
            glyph("Star", "⭐", 26, (-40, 0), (40, 40)),
            text("StartCountText", "", 22, INK, MIDDLE_LEFT, True, 0, (90, 36), (0.5, 0.5), (20, 0)),
            node("StartShortObj", [rect((1, 0.5), (10, 0), (24, 24)), image(RED, 12, raycast=False)], active=False)]),
        btn("GreenBtn", GREEN, "GreenBtnText", "GreenBtnCountText"),
        btn("UnlockBtn", GREEN, "UnlockBtnText", "UnlockBtnCountText", active=False),
        btn("GrayBtn", GREY, "GrayBtnText", "GrayCountText", active=False),
        node("LearneObj", [rect((1, 0), (-90, 50), (150, 70)), image(PURPLE, 18, 3, INK, 4, False)],
             [text("Max", "MAX", 26, WHITE, MIDDLE_CENTER, True, 2, (150, 70))], active=False),
    ])


def vending_machine_panel():
    tabs = node("conten", [rect((0.5, 1), (0, -110), (600, 220), (0.5, 1)),
                           {"type": "GridLayoutGroup", "fields": {"cellSize": [100, 100], "spacing": [20, 10]}}],
                [vending_tab()])
    def jewel_btn(name, fill, label, count, active):
        return node(name, [rect((1, 0), (-110, 70), (190, 70)), image(fill, 18, 3, INK, 6), {"type": "Button"}],
                    [text(label, "", 20, WHITE, MIDDLE_CENTER, True, 2, (190, 30), (0.5, 1), (0, -18)),
                     text(count, "", 24, WHITE, MIDDLE_CENTER, True, 2, (190, 34), (0.5, 0), (0, 18))], active=active)
    body = card("Card", (660, 980), "Title_Text", None, [
        text("Hand_Text", "", 22, INK, MIDDLE_LEFT, True, 0, (200, 30), (0, 1), (130, -92)),
        text("Profit1_Text", "", 22, INK, MIDDLE_LEFT, True, 0, (100, 30), (0, 1), (300, -92)),
        text("GoldCount_Text", "", 26, "#f4c542", MIDDLE_LEFT, True, 2, (240, 30), (0, 1), (430, -92)),
        tabs, vending_detail(),
        text("UpGrade_Text", "", 22, INK, MIDDLE_LEFT, True, 0, (380, 60), (0, 0), (220, 70)),
        jewel_btn("CanUnlock_Btn", GREEN, "CanUnlockBtn_Text", "CanUnlockBtnCount_Text", False),
        jewel_btn("GrayUnlock_Btn", GREY, "GrayUnlockBtn_Text", "GrayUnlockBtnCount_Text", False),
        node("StarGroup_Obj", [rect((0, 0), (60, 150), (100, 40))], [text("NeedStar_Text", "", 20, INK, MIDDLE_LEFT, True, 0, (100, 30))],
             active=False),
        node("StarShort_obj", [rect((0, 0), (60, 150), (24, 24)), image(RED, 12, raycast=False)], active=False),
    ], "CloseBtn_Btn")
    return panel("VendingMachinePanel", DIALOG, DO_SCALE, [dim("BgBtn"), body], {"DoAnimContent": "Card"})



def dorm_seats():
    """The room's bed places: templates of a one-place and a two-place icon (a bunk), each
    empty, with its lower place bought or with both (children named so); the panel clones one per icon."""
    def icon(name, half, full):
        return node(name, [rect((0.5, 0.5), (0, 0), (50, 50)), image(CREAM, 12, 3, INK)],
                    [text("SeaType_None", "+", 28, GREY_DARK, MIDDLE_CENTER, True, 0, (46, 46)),
                     glyph("SeaType_Half", half, 26, box=(46, 46), active=False),
                     glyph("SeaType_All", full, 26, box=(46, 46), active=False)], active=False)
    # Two rows of icons; the panel sets the columns and the spacing for the room's places.
    grid = {"type": "GridLayoutGroup", "fields": {"cellSize": [46, 46], "spacing": [22, 12.5], "constraint": 1,
                                                  "constraintCount": 4, "childAlignment": MIDDLE_CENTER}}
    return node("SeatContent_Trans", [rect((0.5, 0.5), (-40, 0), (290, 130)), grid],
                [icon("SeatItem_Obj", "🛏️", "🛏️"), icon("SeatItem2_Obj", "🛏️", "🛌")])

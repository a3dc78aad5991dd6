"""The ranking tower's panels, in the look of panels.py: the tower column with its result popup and
advert offer, the school naming panel, the ranking reward's collection and the campus monster dialog."""
from panels import (CREAM, GREEN, GREY, INK, MIDDLE_CENTER, PURPLE, RED, SAND, WHITE, DIALOG, VIEW, DO_NOTHING,
                    DO_SCALE, card, dim, glyph, image, node, panel, rect, stretch, text)
from adventure_panels import small_button

ROW_H = 170


def rich(n):
    n["components"][1]["fields"]["richText"] = True
    return n


def lang(button, row):
    button["children"][0]["components"].append({"type": "LanguageText", "fields": {"sheet": row[0], "row": row[1]}})
    return button


def tower_item():
    return node("RankTowerItem", [rect((0.5, 1), (0, 0), (640, ROW_H)), image(SAND, 22, 3, INK, 4),
                                  {"type": "RankTowerItem"}], [
        text("Title_Text", "", 28, PURPLE, MIDDLE_CENTER, True, 0, (300, 40), (0, 1), (160, -26)),
        rich(text("Need1_Text", "", 20, INK, 3, True, 0, (360, 34), (0, 0.5), (200, 10))),
        rich(text("Need2_Text", "", 20, INK, 3, True, 0, (360, 34), (0, 0.5), (200, -28))),
        text("Reward_Text", "", 24, "#b5561c", MIDDLE_CENTER, True, 0, (200, 36), (1, 1), (-120, -26)),
        text("Players_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (120, 30), (0, 0), (70, 22)),
        glyph("Warn_Obj", "⚠️", 30, (-250, 40), (44, 44), active=False),
        glyph("Lock_Obj", "🔒", 40, (210, -30), (60, 60), active=False),
        node("Pass_Obj", [rect((1, 0.5), (-120, -20), (200, 60))],
             [text("Pass_Text", "", 26, GREEN, MIDDLE_CENTER, True, 0, (200, 50))], active=False),
        lang(small_button("Challenge_Btn", (210, -30), "", GREEN, (170, 60)), (85, 23)),
        lang(small_button("Sweep_Btn", (210, -30), "", PURPLE, (170, 60)), (85, 36)),
    ], active=False)


def result_popup():
    body = node("Card", [rect((0.5, 0.5), (0, 0), (520, 420)), image(CREAM, 30, 4, INK, 8)], [
        glyph("attackAnim", "⚔️", 120, (0, 60), (200, 200)),
        glyph("winAnim", "🏆", 120, (0, 60), (200, 200), active=False),
        glyph("loseAnim", "💫", 120, (0, 60), (200, 200), active=False),
        text("resultDesc", "", 34, PURPLE, MIDDLE_CENTER, True, 0, (460, 50), (0.5, 1), (0, -40)),
        text("PlayerName", "", 24, INK, MIDDLE_CENTER, True, 0, (460, 36), (0.5, 0.5), (0, -50)),
        node("winRewardContent", [rect((0.5, 0.5), (0, -100), (300, 50))],
             [text("RewardCount", "", 28, "#b5561c", MIDDLE_CENTER, True, 0, (300, 50))], active=False),
        small_button("closeBtn", (0, -170), "OK"),
    ])
    return node("ChanegeResult", [stretch(), {"type": "ChanegeResult"}], [dim("ResultBg"), body], active=False)


def ads_offer():
    body = node("Card", [rect((0.5, 0.5), (0, 0), (520, 320)), image(CREAM, 30, 4, INK, 8)], [
        text("AdsHead_Text", "", 30, PURPLE, MIDDLE_CENTER, True, 0, (460, 44), (0.5, 1), (0, -40), lang=(89, 6)),
        text("AdsDesc_Text", "", 24, INK, MIDDLE_CENTER, False, 0, (460, 80), (0.5, 0.5), (0, 30), lang=(89, 5)),
        text("Ads_Text", "", 24, INK, MIDDLE_CENTER, True, 0, (300, 36), (0.5, 0.5), (0, -30)),
        small_button("Ads_Btn", (100, -110), "▶", GREEN, (180, 64)),
        small_button("AdsClose_Btn", (-100, -110), "✖", GREY, (180, 64)),
    ])
    return node("PlayAdsPanel", [stretch()], [dim("AdsBg"), body], active=False)


def rank_tower_panel():
    column = node("Scroll", [rect((0.5, 0.5), (0, -90), (660, 860)), image("#00000000", 0), {"type": "ScrollRect"}], [
        node("Content", [rect((0.5, 1), (0, 0), (660, 880), (0.5, 1)),
                         {"type": "VerticalLayoutGroup", "fields": {"spacing": 12}}], [tower_item()])])
    head = node("Head", [rect((0.5, 1), (0, -140), (660, 110)), image(SAND, 20, 3, INK, 4)], [
        text("SchoolName_Text", "", 28, PURPLE, 3, True, 0, (300, 40), (0, 0.5), (170, 22)),
        text("RankCaption", "", 22, INK, MIDDLE_CENTER, False, 0, (120, 30), (0, 0.5), (80, -24), lang=(85, 4)),
        text("Rank_Text", "", 26, INK, 3, True, 0, (140, 34), (0, 0.5), (210, -24)),
        text("CountCaption", "", 22, INK, MIDDLE_CENTER, False, 0, (120, 30), (1, 0.5), (-260, 22), lang=(85, 5)),
        text("Count_Text", "", 26, INK, MIDDLE_CENTER, True, 0, (140, 34), (1, 0.5), (-120, 22)),
        rich(text("CountDown_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (220, 30), (1, 0.5), (-140, -24))),
    ])
    body = card("Card", (700, 1160), "Title_Text", (85, 1), [head, column], "Close_Btn")
    return panel("RankTowerPanel", VIEW, DO_SCALE, [dim(), body, ads_offer(), result_popup()])


def tower_show_panel():
    name = node("Name_Input", [rect((0.5, 0.5), (0, -10), (440, 70)), image(WHITE, 16, 3, INK),
                               {"type": "InputField", "fields": {"characterLimit": 24}}],
                [text("Text", "", 28, INK, MIDDLE_CENTER, True, 0),
                 text("Placeholder", "", 24, GREY, MIDDLE_CENTER, False, 0)])
    body = card("Card", (600, 520), "Title_Text", (85, 1), [
        text("Desc_Text", "", 24, INK, MIDDLE_CENTER, False, 0, (520, 90), (0.5, 1), (0, -120)),
        name,
        glyph("RandomIcon", "🎲", 40, (260, -10), (70, 70)),
        node("Random_Btn", [rect((0.5, 0.5), (260, -10), (70, 70)), image("#00000000", 0), {"type": "Button"}]),
        text("RenameDesc_Text", "", 20, GREY, MIDDLE_CENTER, False, 0, (520, 30), (0.5, 0.5), (0, -70)),
        node("Confirm_Btn", [rect((0.5, 0), (0, 70), (220, 70)), image(GREEN, 18, 3, INK, 4), {"type": "Button"}],
             [text("Confirm_Text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (210, 60))]),
    ], "Close_Btn")
    return panel("TowerShowPanel", DIALOG, DO_SCALE, [dim(), body])


def ranking_receive_panel():
    body = card("Card", (560, 480), "Title_Text", (85, 8), [
        text("Rank_Text", "", 40, PURPLE, MIDDLE_CENTER, True, 0, (400, 56), (0.5, 1), (0, -120)),
        text("Jewel_Text", "", 32, INK, MIDDLE_CENTER, True, 0, (400, 46), (0.5, 0.5), (0, 20)),
        text("Prob_Text", "", 26, GREEN, MIDDLE_CENTER, True, 0, (200, 40), (0.5, 0.5), (-90, -40)),
        text("Time_Text", "", 26, INK, MIDDLE_CENTER, True, 0, (200, 40), (0.5, 0.5), (90, -40)),
        node("Receive_Btn", [rect((0.5, 0), (0, 70), (220, 70)), image(GREEN, 18, 3, INK, 4), {"type": "Button"}],
             [text("Receive_Text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (210, 60), lang=(85, 12))]),
    ], "Close_Btn")
    return panel("RankingReceivePanel", DIALOG, DO_SCALE, [dim(), body])


def scene_events_panel():
    icons = [glyph(f"EventIcon_{i}", e, 90, (0, 110), (140, 140), active=False)
             for i, e in enumerate(["🌸", "🌼", "🌺", "👾", "🐙", "🦎"], start=1)]
    gold = node("Item2Gold_btn", [rect((0.5, 0.5), (-150, -40), (60, 60)), image("#00000000", 0), {"type": "Button"}],
                [glyph("GoldIcon", "🪙", 34, box=(60, 60))])
    body = card("Card", (600, 620), "Hand_text", (73, 1), icons + [
        node("Icon_img", [rect((0.5, 0.5), (0, 110), (140, 140)), image("#00000000", 0)], active=False),
        text("Desc_text", "", 22, INK, MIDDLE_CENTER, False, 0, (520, 60), (0.5, 0.5), (0, 10)),
        text("Item3_Text", "", 24, INK, 5, True, 0, (220, 36), (0.5, 0.5), (-120, -40)),
        rich(text("PowerCount_Text", "", 26, RED, 3, True, 0, (220, 36), (0.5, 0.5), (10, -40))),
        text("Item1Hand_Text", "", 22, INK, 5, False, 0, (220, 34), (0.5, 0.5), (-120, -84)),
        text("Item1RightCount_Text", "", 24, INK, 3, True, 0, (220, 34), (0.5, 0.5), (10, -84)),
        text("Item2Hand_Text", "", 22, INK, 5, False, 0, (220, 34), (0.5, 0.5), (-120, -128)),
        gold,
        text("Item2Prower_Text", "", 26, "#b5561c", 3, True, 0, (220, 34), (0.5, 0.5), (10, -128)),
        node("cond_Obj", [rect((0.5, 0), (0, 140), (400, 30))],
             [text("CondText", "", 20, RED, MIDDLE_CENTER, False, 0, (400, 30), lang=(73, 14))], active=False),
        node("GreenBtn_btn", [rect((0.5, 0), (0, 70), (220, 70)), image(GREEN, 18, 3, INK, 4), {"type": "Button"}],
             [text("GreenChose_Text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (210, 60))]),
        node("GrayBtn_btn", [rect((0.5, 0), (0, 70), (220, 70)), image(GREY, 18, 3, INK, 4), {"type": "Button"}],
             [text("GrayBtn_Text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (210, 60))], active=False),
    ], "Close_Btn")
    return panel("SceneEventsPanel", DIALOG, DO_SCALE, [dim("BgCloseBtn"), body])


PANELS = [rank_tower_panel, tower_show_panel, ranking_receive_panel, scene_events_panel]

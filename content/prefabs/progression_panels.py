"""Panel prefabs of the progression layer: offline revenue, the chapter map and the gold top-up. Written out by
panels.py with the others."""


def offline_revenue_panel():
    import panel_kit as P

    def labelled_button(name, label_name, pos, size, fill, shade, extra=(), active=True):
        kids = [P.node("Shade", [P.rect((0.5, 0), (0, 7), (size[0] - 14, 8)), P.image(shade, 4, raycast=False)]),
                P.text(label_name, "", 28, P.WHITE, P.MIDDLE_CENTER, True, 2, (size[0] - 20, size[1]))]
        return P.node(name, [P.rect((0.5, 0.5), pos, size), P.image(fill, 18, 3, P.INK, 6), {"type": "Button"}],
                      kids + list(extra), active)

    gold_row = P.node("BaseBG", [P.rect((0.5, 0.5), (0, 70), (520, 300)), P.image(P.SAND, 24, 0, raycast=False)], [
        P.text("DuringSchool_Text", "", 26, "#6e6480", P.MIDDLE_CENTER, True, 0, (480, 40), (0.5, 1), (0, -30)),
        P.glyph("Coin", "🪙", 64, (-150, 40), (90, 90)),
        P.text("Revenue_Text", "+0", 52, "#f5c542", P.MIDDLE_LEFT, True, 3, (320, 80), (0.5, 0.5), (60, 40)),
        # The two lines under the amount stay clear of the skill box along the bottom (its top at -82).
        P.text("Tips_Text", "", 22, P.INK, P.MIDDLE_CENTER, False, 0, (480, 34), (0.5, 0.5), (0, -20)),
        P.text("Time_Text", "", 22, "#6e6480", P.MIDDLE_CENTER, False, 0, (480, 34), (0.5, 0.5), (0, -56)),
        P.node("Skill", [P.rect((0.5, 0), (0, 40), (480, 56)), P.image(P.CREAM, 16, 0, raycast=False)], [
            P.text("Name_Text", "", 20, P.PURPLE, P.MIDDLE_LEFT, True, 0, (150, 50), (0, 0.5), (85, 0)),
            P.text("Desc_Text", "", 18, "#6e6480", P.MIDDLE_LEFT, False, 0, (320, 50), (0, 0.5), (330, 0)),
        ]),
    ])
    inner = [
        gold_row,
        P.node("magicianExpPanel", [P.rect((0.5, 0.5), (0, -110), (520, 60)), P.image(P.SAND, 16, 0, raycast=False)],
               [P.text("Outcomes_Text", "", 22, P.INK, P.MIDDLE_CENTER, True, 0, (500, 56))], active=False),
        P.node("Doubled_obj", [P.rect((0.5, 0.5), (0, -110), (260, 56)), P.image(P.GREEN, 28, 3, P.INK, 3, False)],
               [P.text("Doubled_Text", "", 26, P.WHITE, P.MIDDLE_CENTER, True, 2, (240, 50))], active=False),
        P.text("x2Text_text", "x2", 40, "#f5c542", P.MIDDLE_CENTER, True, 3, (140, 60), (0.5, 0.5), (200, 110),
               active=False),
        labelled_button("Ad_Btn", "AdBtn_Text", (0, -190), (300, 86), "#f5a623", "#c77f10",
                        [P.glyph("AdIcon", "🎬", 34, (-120, 0), (50, 50))]),
        P.node("AdIcon_btn", [P.rect((0.5, 0.5), (150, -160), (60, 60)), P.image("#00000000", 0), {"type": "Button"}],
               [P.glyph("Glyph", "▶", 30, box=(50, 50), color=P.PURPLE)], active=False),
        labelled_button("Jewel_Btn", "JewelBtn_Text", (0, -290), (300, 86), P.PURPLE, P.PURPLE_DARK,
                        [P.text("JewelCount_text", "0", 22, P.WHITE, P.MIDDLE_RIGHT, True, 2, (100, 40),
                                (1, 0.5), (-60, 0))], active=False),
        P.node("JewelGray_obj", [P.rect((0.5, 0.5), (0, -290), (300, 86)), P.image(P.GREY, 18, 3, P.INK, 6)], [
            P.text("JewelGrayBtn_Text", "", 28, P.WHITE, P.MIDDLE_CENTER, True, 2, (200, 80)),
            P.text("JewelGrayCount_text", "0", 22, P.WHITE, P.MIDDLE_RIGHT, True, 2, (100, 40), (1, 0.5), (-60, 0)),
        ], active=False),
        labelled_button("Continue_btn", "ContinueBtn_Text", (0, -290), (300, 86), P.GREEN, P.GREEN_DARK),
    ]
    return P.panel("OfflineRevenuePanel", P.DIALOG, P.DO_SCALE,
                   [P.dim(), P.card("Card", (600, 760), "Title_Text", None, inner, "CloseBtn_Btn")],
                   {"DoAnimContent": "Card"})


def map_exploration_panel():
    import panel_kit as P

    def small_button(name, label_name, fill, shade, active=True):
        return P.node(name, [P.rect((1, 0.5), (-95, -30), (150, 64)), P.image(fill, 16, 3, P.INK, 5),
                             {"type": "Button"}],
                      [P.node("Shade", [P.rect((0.5, 0), (0, 6), (136, 6)), P.image(shade, 3, raycast=False)]),
                       P.text(label_name, "", 26, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 60))], active)

    card = P.node("baseItem", [P.rect((0.5, 1), (0, 0), (620, 220), (0.5, 1)), P.image(P.CREAM, 26, 4, P.INK, 6),
                               {"type": "MapUIPanelItem"}], [
        P.node("IconFrame", [P.rect((0, 0.5), (100, 0), (170, 170)), P.image(P.SAND, 22, 3, P.INK, raycast=False)],
               [P.node("mapIcon_img", [P.stretch(6), {"type": "Image", "fields": {"color": P.WHITE,
                                                                                  "raycastTarget": False}}])]),
        P.text("name_Text", "", 32, P.PURPLE, P.MIDDLE_LEFT, True, 0, (380, 44), (0, 1), (395, -36)),
        P.text("desc_text", "", 20, "#6e6480", P.UPPER_LEFT, False, 0, (400, 50), (0, 1), (405, -80)),
        P.node("Gold_obj", [P.rect((0, 0), (300, 40), (220, 60))], [
            P.glyph("StarIcon", "⭐", 26, (-95, 14), (34, 34)),
            P.text("SchoolStar_text", "0", 22, P.INK, P.MIDDLE_LEFT, True, 0, (150, 30), (0.5, 0.5), (0, 14)),
            P.glyph("CoinIcon", "🪙", 26, (-95, -16), (34, 34)),
            P.text("Gold_text", "0", 22, P.INK, P.MIDDLE_LEFT, True, 0, (150, 30), (0.5, 0.5), (0, -16)),
        ]),
        P.node("Demand_obj", [P.rect((0, 0), (345, 92), (250, 34))], [
            P.text("Demand_text", "", 20, P.RED, P.MIDDLE_LEFT, True, 0, (170, 30), (0, 0.5), (85, 0)),
            P.text("DemandCount_text", "0", 22, P.RED, P.MIDDLE_LEFT, True, 0, (80, 30), (0, 0.5), (210, 0)),
        ], active=False),
        # The idle countdown stands under the button column, clear of the description (which runs to x 605).
        P.node("TimerBg", [P.rect((1, 0.5), (-95, -86), (150, 36)), P.image(P.PILL, 18, 0, raycast=False)],
               [P.text("downTime_text", "00:00:00", 20, P.WHITE, P.MIDDLE_CENTER, True, 0, (146, 34))],
               active=False),
        P.node("ShadeObj", [P.stretch(0), P.image("#3a2e4a66", 26, raycast=False)], active=False),
        small_button("green_Btn", "greenBtn_text", P.GREEN, P.GREEN_DARK, False),
        small_button("gray_Btn", "grayBtn_text", P.GREY, P.GREY_DARK, False),
        small_button("orange_Btn", "orangeBtn_text", "#f5a623", "#c77f10", False),
        P.node("posIcon", [P.rect((1, 0.5), (-95, -30), (150, 64)), P.image(P.PURPLE, 32, 3, P.INK, raycast=False)],
               [P.text("pos_text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (146, 60))], active=False),
        P.node("Achievement_btn", [P.rect((0, 0), (100, 30), (150, 40)), P.image(P.PURPLE, 20, 3, P.INK, 3),
                                   {"type": "Button"}], [P.glyph("Cup", "🏆", 24, (-55, 0), (36, 36)),
                                                         P.text("AchBtn_Text", "", 18, P.WHITE, P.MIDDLE_CENTER, True, 2,
                                                                (110, 36), (0.5, 0.5), (15, 0))]),
        P.node("buildComplete_obj", [P.rect((1, 1), (-30, -30), (56, 56)), P.image(P.GREEN, 28, 3, P.WHITE, 3, False)],
               [P.glyph("Tick", "✓", 28, box=(50, 50))], active=False),
    ], active=False)
    listing = P.node("content", [P.rect((0.5, 1), (0, -20), (640, 980), (0.5, 1)),
                                 {"type": "VerticalLayoutGroup", "fields": {"spacing": 16}}])
    inner = [
        __import__("reward_panels").achievements_button(),
        P.node("PowerRow", [P.rect((0.5, 1), (0, -110), (400, 54)), P.image(P.SAND, 27, 0, raycast=False)], [
            P.text("Power_Text", "", 24, P.INK, P.MIDDLE_RIGHT, True, 0, (180, 50), (0.5, 0.5), (-70, 0)),
            P.text("PowerCount_Text", "0", 28, "#f5c542", P.MIDDLE_LEFT, True, 3, (160, 50), (0.5, 0.5), (110, 0)),
        ]),
        P.node("List", [P.rect((0.5, 1), (0, -150), (660, 960), (0.5, 1))], [listing, card]),
    ]
    icons = [P.node("MapIcon_%d" % i, [P.rect((0.5, 1), (0, -120), (150, 150)), P.image(P.SAND, 30, 3, P.INK, 4),
                                         {"type": "Button"}], [P.glyph("Glyph", e, 80, box=(140, 140), color="#5fb0e8")], active=False)
             for i, e in zip(range(1, 5), ["🏰", "🌲", "🏜", "❄"])]  # the snowflake is a plain symbol: ice blue
    fill = P.node("FillBg", [P.rect((0.5, 1), (0, -400), (460, 36)), P.image(P.SAND, 18, 3, P.INK, raycast=False)], [
        P.node("achiFilled_img", [P.stretch(3), {"type": "Image", "fields": {"color": P.GREEN, "type": "Filled",
                                                                             "fillMethod": 0,
                                                                             "raycastTarget": False}}]),
        P.text("rote_text", "0%", 22, P.WHITE, P.MIDDLE_CENTER, True, 2, (200, 34)),
    ])
    achievement = P.node("AchievementPanel_obj", [P.stretch(), {"type": "CanvasGroup"}, {"type": "MapAchievementPanel"}], [
        P.node("AchCloseBg_btn", [P.stretch(-400), P.image("#1e162b8c", 0), {"type": "Button"}]),
        P.node("AchCard", [P.rect((0.5, 0.5), (0, 0), (580, 720)), P.image(P.CREAM, 30, 4, P.INK, 8)], icons + [
            P.text("MapName_text", "", 34, P.PURPLE, P.MIDDLE_CENTER, True, 0, (500, 50), (0.5, 1), (0, -230)),
            P.text("Achievement_Text", "", 24, P.INK, P.MIDDLE_CENTER, True, 0, (500, 40), (0.5, 1), (0, -280)),
            P.text("achiFilledText", "", 22, "#6e6480", P.MIDDLE_CENTER, False, 0, (500, 36), (0.5, 1), (0, -350)),
            fill,
            P.text("achiStateText", "", 24, P.INK, P.MIDDLE_CENTER, True, 0, (500, 40), (0.5, 1), (0, -450)),
            P.text("wisdonText", "", 22, P.INK, P.UPPER_LEFT, False, 0, (480, 110), (0.5, 1), (0, -540)),
            P.text("peporName", "", 20, "#6e6480", P.MIDDLE_RIGHT, False, 0, (480, 30), (0.5, 1), (0, -610)),
            P.text("DownDescText", "", 18, "#6e6480", P.MIDDLE_CENTER, False, 0, (500, 30), (0.5, 0), (0, 30)),
            P.node("AchClose_btn", [P.rect((1, 1), (-14, -14), (64, 64)), P.image(P.RED, 32, 3, P.WHITE, 3),
                                    {"type": "Button"}], [P.glyph("X", "✖", 26, box=(56, 56))]),
        ]),
    ], active=False)
    return P.panel("MapExplorationPanel", P.VIEW, P.DO_SCALE,
                   [P.dim(), P.card("Card", (680, 1200), "Title_Text", None, inner, "CloseBtn_Btn"), achievement],
                   {"DoAnimContent": "Card"})


def make_full_btn(anchor=(1, 0.5), pos=(-196, 0), size=(170, 76), pivot=(1, 0.5)):
    """The top-up button an upgrade row places beside its upgrade button; hidden until an offer runs."""
    import panel_kit as P
    w, h = size
    return P.node("MakeFull_Btn", [P.rect(anchor, pos, size, pivot), P.image("#f5a623", 18, 3, P.INK, 6),
                                   {"type": "Button"}, {"type": "MakeFullBtn"}], [
        P.node("Pulse", [P.rect((0, 1), (8, -8), (40, 40)), P.image("#00000000", 0, raycast=False)],
               [P.glyph("Gem", "💎", 26, box=(40, 40))]),
        P.text("click_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (w - 40, 30), (0.5, 1), (14, -20)),
        P.text("Gold_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (w - 10, 34), (0.5, 0), (0, 20)),
    ], active=False)


def make_full_panel():
    import panel_kit as P

    def wide_button(name, label_name, fill, shade, pos, extra=(), active=True):
        comps = [P.rect((0.5, 0), pos, (230, 86)), P.image(fill, 18, 3, P.INK, 6), {"type": "Button"}]
        return P.node(name, comps, [
            P.node("Shade", [P.rect((0.5, 0), (0, 7), (216, 8)), P.image(shade, 4, raycast=False)]),
            P.text(label_name, "", 30, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 80), (0.5, 0.5), (20, 0)),
        ] + list(extra), active)

    gem = [P.glyph("Gem", "💎", 34, (-70, 0), (50, 50))]
    inner = [
        P.glyph("Coin", "🪙", 96, (0, 150), (140, 140)),
        P.text("Desc_Text", "", 28, P.INK, P.MIDDLE_CENTER, True, 0, (480, 80), (0.5, 0.5), (0, 40)),
        P.text("Desc2_Text", "", 22, "#6e6480", P.MIDDLE_CENTER, False, 0, (480, 50), (0.5, 0.5), (0, -40)),
        P.text("MakeCount_Text", "", 22, P.PURPLE, P.MIDDLE_CENTER, True, 0, (480, 40), (0.5, 0.5), (0, -90)),
        wide_button("Return_btn", "ReturnBtn_Text", P.GREY, P.GREY_DARK, (-130, 80)),
        wide_button("jewel_btn", "JewelBtn_Text", P.PURPLE, P.PURPLE_DARK, (130, 80), gem),
        wide_button("jewelGry_btn", "JewelGryBtn_Text", P.GREY, P.GREY_DARK, (130, 80), gem, False),
    ]
    return P.panel("MakeFullPanel", P.DIALOG, P.DO_SCALE,
                   [P.dim(), P.card("Card", (600, 560), "HeadName_Text", None, inner, "CloseBtn_Btn")],
                   {"DoAnimContent": "Card"})


PANELS = [offline_revenue_panel, map_exploration_panel, make_full_panel]

"""Panel prefabs of the touch adverts and the special events: the offer panel, the three event panels and the
settlement panel. Written out by panels.py with the others."""


def _wide(P, name, label_name, fill, shade, pos, size=(250, 86), extra=(), active=True, label_y=0):
    return P.node(name, [P.rect((0.5, 0), pos, size), P.image(fill, 18, 3, P.INK, 6), {"type": "Button"}], [
        P.node("Shade", [P.rect((0.5, 0), (0, 7), (size[0] - 14, 8)), P.image(shade, 4, raycast=False)]),
        P.text(label_name, "", 28, P.WHITE, P.MIDDLE_CENTER, True, 2, (size[0] - 20, 50), (0.5, 0.5), (0, label_y)),
    ] + list(extra), active)


def _row(P, name, y, children, h=70, w=520, fill=None, active=True):
    return P.node(name, [P.rect((0.5, 0.5), (0, y), (w, h)), P.image(fill or P.SAND, 18, 0, raycast=False)],
                  children, active)


def touch_ad_panel():
    import panel_kit as P
    icon = P.node("IconFrame", [P.rect((0.5, 0.5), (0, 150), (150, 150)), P.image(P.SAND, 75, 4, P.INK, 4, False)], [
        P.node("icon_img", [P.rect((0.5, 0.5), (0, 0), (120, 120)), {"type": "Image", "fields": {
            "color": "#ffffff", "raycastTarget": False}}]),
    ])
    inner = [
        icon,
        P.text("Desc_Text", "", 24, P.INK, P.MIDDLE_CENTER, False, 0, (500, 70), (0.5, 0.5), (0, 30)),
        _row(P, "RewardDescbg_obj", -60, [
            P.text("RewardDesc_Text", "", 26, P.PURPLE, P.MIDDLE_CENTER, True, 0, (500, 66))]),
        _row(P, "RewardGoldbg_obj", -60, [
            P.node("StudyText_obj", [P.rect((0.5, 0.5), (0, 0), (500, 66))], [
                P.text("StudyProfitGold_Text", "", 24, P.INK, P.MIDDLE_RIGHT, True, 0, (220, 60), (0.5, 0.5), (-130, 0)),
                P.glyph("Coin", "🪙", 34, (10, 0), (50, 50)),
                P.text("StudyRewardGoldCount_Text", "0", 30, "#e4810c", P.MIDDLE_LEFT, True, 0, (200, 60),
                       (0.5, 0.5), (140, 0))]),
            P.node("ShopReward_obj", [P.rect((0.5, 0.5), (0, 0), (500, 66))], [
                P.text("ProfitGold_Text", "", 24, P.INK, P.MIDDLE_RIGHT, True, 0, (220, 60), (0.5, 0.5), (-130, 0)),
                P.glyph("Coin", "🪙", 34, (10, 0), (50, 50)),
                P.text("RewardGoldCount_Text", "0", 30, "#e4810c", P.MIDDLE_LEFT, True, 0, (200, 60),
                       (0.5, 0.5), (140, 0))], active=False),
        ], active=False),
        P.text("RewardUpDesc_text", "", 24, P.PURPLE, P.MIDDLE_CENTER, True, 0, (500, 50), (0.5, 0.5), (0, -115),
               active=False),
        P.text("Profit_Text", "", 20, "#6e6480", P.MIDDLE_CENTER, False, 0, (500, 34), (0.5, 0.5), (0, -150),
               active=False),
        _wide(P, "Ad_btn", "Btn_Text", "#f5a623", "#c77f10", (0, 45), (300, 90),
              [P.glyph("AdGlyph", "🎬", 34, (-115, 0), (50, 50))]),
        P.node("AdIcon_btn", [P.rect((0.5, 0), (150, 140), (50, 50)), P.image("#00000000", 0), {"type": "Button"}],
               [P.glyph("Glyph", "▶", 26, box=(46, 46), color=P.PURPLE)], active=False),
    ]
    return P.panel("TouchAdPanel", P.DIALOG, P.DO_SCALE,
                   [P.dim("BgCloseBtn"), P.card("Card", (600, 580), "Name_text", None, inner, "Close_btn")],
                   {"DoAnimContent": "Card"})


def _event_head(P):
    return [
        P.node("IconFrame", [P.rect((0.5, 1), (0, -170), (150, 150)), P.image(P.SAND, 30, 4, P.INK, 4, False)], [
            P.node("Icon_img", [P.rect((0.5, 0.5), (0, 0), (130, 130)), {"type": "Image", "fields": {
                "color": "#ffffff", "raycastTarget": False}}]),
        ]),
        P.text("Desc_text", "", 22, P.INK, P.MIDDLE_CENTER, False, 0, (540, 90), (0.5, 1), (0, -300)),
        P.node("AdIcon_Btn", [P.rect((1, 1), (-110, -110), (50, 50)), P.image("#00000000", 0), {"type": "Button"}],
               [P.glyph("Glyph", "▶", 26, box=(46, 46), color=P.PURPLE)], active=False),
    ]


def _countdown(P, y):
    return P.node("DownTime_obj", [P.rect((0.5, 0), (0, y), (460, 110)), P.image(P.PILL, 24, 0, raycast=False)], [
        P.text("DownTimeDesc_text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 0, (440, 40), (0.5, 1), (0, -28)),
        P.text("DownTime_text", "00:00", 36, "#ffd84a", P.MIDDLE_CENTER, True, 2, (440, 50), (0.5, 0), (0, 30)),
    ], active=False)


def _event_panel(P, name, kind, inner, size=(640, 900)):
    return P.panel(name, P.DIALOG, P.DO_SCALE,
                   [P.dim("BgCloseBtn"), P.card("Card", size, "Hand_text", None, inner, "Close_Btn")],
                   {"DoAnimContent": "Card", "specialEventType": kind})


def special_event_type1_panel():
    import panel_kit as P
    rows = []
    for i, y in zip((1, 2, 3), (-40, -170, -300)):
        fill = "#f5a623" if i == 3 else P.GREEN
        shade = "#c77f10" if i == 3 else P.GREEN_DARK
        rows.append(P.node("Choice%d" % i, [P.rect((0.5, 0.5), (0, y), (560, 116)), P.image(P.SAND, 20, 0, raycast=False)], [
            P.text("Chose%d_Text" % i, "", 22, P.INK, P.UPPER_LEFT, True, 0, (300, 60), (0, 1), (170, -36)),
            P.text("Chose%dReward_Text" % i, "", 18, "#6e6480", P.MIDDLE_LEFT, False, 0, (120, 30), (0, 0), (80, 26)),
            P.node("Chose%dGold_img" % i, [P.rect((0, 0), (165, 28), (36, 36)), {"type": "Image", "fields": {
                "color": "#00000000", "raycastTarget": False}}], [P.glyph("Glyph", "🪙" if i != 2 else "💎", 26, box=(36, 36))]),
            P.text("Chose%dGoldCount_Text" % i, "0", 24, "#e4810c", P.MIDDLE_LEFT, True, 0, (150, 34), (0, 0), (265, 28)),
            _wide(P, "Chose%d_btn" % i, "Chose%dBtn_Text" % i, fill, shade, (180, 18), (160, 80),
                  [P.glyph("AdGlyph", "🎬", 24, (-58, 22), (34, 34))] if i == 3 else []),
        ]))
    return _event_panel(P, "SpecialEvent_Type1_Panel", 1, _event_head(P) + rows)


def _band_rows(P, power_emoji):
    return [
        _row(P, "Item1", 0, [
            P.text("Item1Hand_Text", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (200, 60), (0, 0.5), (120, 0)),
            P.text("Item1LeftCount_Text", "0", 26, P.PURPLE, P.MIDDLE_RIGHT, True, 0, (110, 60), (0.5, 0.5), (90, 0)),
            P.text("Tilde", "~", 26, P.PURPLE, P.MIDDLE_CENTER, True, 0, (30, 60), (0.5, 0.5), (160, 0)),
            P.text("Item1RightCount_Text", "0", 26, P.PURPLE, P.MIDDLE_LEFT, True, 0, (110, 60), (0.5, 0.5), (230, 0)),
        ], w=560),
        _row(P, "Item2", -80, [
            P.text("Item2Hand_Text", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (200, 60), (0, 0.5), (120, 0)),
            P.glyph("Power", power_emoji, 30, (110, 0), (46, 46), color=P.INK),
            P.text("Item2Prower_Text", "0", 26, P.PURPLE, P.MIDDLE_LEFT, True, 0, (150, 60), (0.5, 0.5), (210, 0)),
        ], w=560),
        _row(P, "Item3", -160, [
            P.text("Item3Hand_Text", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (200, 60), (0, 0.5), (120, 0)),
            P.glyph("Coin", "🪙", 30, (110, 0), (46, 46)),
            P.text("RewardCount_Text", "0", 26, "#e4810c", P.MIDDLE_LEFT, True, 0, (170, 60), (0.5, 0.5), (220, 0)),
        ], w=560),
    ]


def special_event_type2_panel():
    import panel_kit as P
    buttons = [
        _wide(P, "Chose1_btn", "Chose1_Text", "#f5a623", "#c77f10", (-140, 110), (250, 110), label_y=14, extra=[
            P.text("Chose1Reward_Text", "", 16, P.WHITE, P.MIDDLE_LEFT, False, 1, (120, 26), (0.5, 0), (-50, 18)),
            P.text("Chose1GoldCount_Text", "", 18, "#ffd84a", P.MIDDLE_LEFT, True, 1, (110, 26), (0.5, 0), (60, 18)),
            P.glyph("AdGlyph", "🎬", 24, (-100, 30), (34, 34))]),
        _wide(P, "Chose2_btn", "Chose2_Text", P.GREEN, P.GREEN_DARK, (140, 110), (250, 110), label_y=14, extra=[
            P.text("Chose2Reward_Text", "", 16, P.WHITE, P.MIDDLE_LEFT, False, 1, (120, 26), (0.5, 0), (-50, 18)),
            P.text("Chose2GoldCount_Text", "", 18, "#ffd84a", P.MIDDLE_LEFT, True, 1, (110, 26), (0.5, 0), (60, 18))]),
        _countdown(P, 110),
    ]
    return _event_panel(P, "SpecialEvent_Type2_Panel", 2, _event_head(P) + _band_rows(P, "⚔") + buttons)


def special_event_type3_panel():
    import panel_kit as P
    fee = [P.glyph("Coin", "🪙", 22, (-50, -30), (30, 30))]
    buttons = [
        _wide(P, "Chose1_btn", "Chose1_Text", P.GREY, P.GREY_DARK, (-140, 110), (250, 100)),
        _wide(P, "Chose2_btn", "Chose2_Text", P.GREEN, P.GREEN_DARK, (140, 110), (250, 100), label_y=14, extra=fee + [
            P.text("Chose2GoldCount_Text", "0", 18, "#ffd84a", P.MIDDLE_LEFT, True, 1, (130, 26), (0.5, 0), (30, 20))]),
        _wide(P, "Chose2Gray_btn", "Chose2Gray_Text", P.GREY, P.GREY_DARK, (140, 110), (250, 100), label_y=14, extra=fee + [
            P.text("Chose2GrayGoldCount_Text", "0", 18, P.WHITE, P.MIDDLE_LEFT, True, 1, (130, 26), (0.5, 0),
                   (30, 20))], active=False),
        _countdown(P, 110),
    ]
    return _event_panel(P, "SpecialEvent_Type3_Panel", 3, _event_head(P) + _band_rows(P, "⭐") + buttons)


def special_event_reward_panel():
    import panel_kit as P
    exchange = P.node("CommentReward_obj", [P.rect((0.5, 0.5), (0, 0), (560, 620))], [
        P.node("FristImage_obj", [P.rect((0.5, 1), (0, -110), (300, 150)), P.image(P.SAND, 30, 0, raycast=False)], [
            P.text("FristRankingText_Text", "", 24, P.INK, P.MIDDLE_CENTER, True, 0, (280, 40), (0.5, 1), (0, -26)),
            P.text("FristRankingNum_text", "0", 60, P.PURPLE, P.MIDDLE_CENTER, True, 2, (280, 80), (0.5, 0), (0, 46)),
        ]),
        P.node("UpRewardimg_obj", [P.rect((0.5, 1), (0, -110), (480, 150)), P.image(P.SAND, 30, 0, raycast=False)], [
            P.text("UpRanking_Text", "", 22, P.INK, P.MIDDLE_CENTER, True, 0, (200, 36), (0.25, 1), (0, -24)),
            P.text("UpRankingNum_text", "0", 52, P.PURPLE, P.MIDDLE_CENTER, True, 2, (200, 70), (0.25, 0), (0, 46)),
            P.text("LastRanking_Text", "", 22, P.INK, P.MIDDLE_CENTER, True, 0, (200, 36), (0.75, 1), (0, -24)),
            P.text("LastRankingNum_text", "0", 40, "#6e6480", P.MIDDLE_CENTER, True, 0, (200, 60), (0.75, 0), (0, 46)),
            P.glyph("UpArrow_obj", "⬆", 40, (0, 0), (60, 60), active=False, color=P.GREEN_DARK),
            P.glyph("DownArrow_obj", "⬇", 40, (0, 0), (60, 60), active=False, color=P.RED),
        ], active=False),
        _row(P, "RewardRow", -20, [
            P.text("Reward_Text", "", 24, P.INK, P.MIDDLE_RIGHT, True, 0, (180, 60), (0.5, 0.5), (-140, 0)),
            P.glyph("Coin", "🪙", 34, (-20, 0), (50, 50)),
            P.text("RewardGold_Text", "0", 32, "#e4810c", P.MIDDLE_LEFT, True, 0, (220, 60), (0.5, 0.5), (110, 0)),
        ]),
        _wide(P, "DoubleReward_btn", "RewardBtn_Text", "#f5a623", "#c77f10", (0, 60), (320, 90),
              [P.glyph("AdGlyph", "🎬", 30, (-130, 0), (44, 44))]),
    ], active=False)
    monster = P.node("MonterReward_obj", [P.rect((0.5, 0.5), (0, 0), (560, 620))], [
        P.node("Monster", [P.rect((0.5, 1), (0, -140), (200, 200))], [P.glyph("Glyph", "👹", 120, box=(200, 200))]),
        P.node("Rating_img", [P.rect((0.5, 1), (150, -110), (110, 110)), {"type": "Image", "fields": {
            "color": "#ffffff", "raycastTarget": False}}]),
        P.text("ComOlete_Text", "", 26, P.GREEN_DARK, P.MIDDLE_CENTER, True, 0, (400, 40), (0.5, 1), (0, -270)),
        _row(P, "RewardRow", -30, [
            P.text("Reward2_Text", "", 24, P.INK, P.MIDDLE_RIGHT, True, 0, (180, 60), (0.5, 0.5), (-140, 0)),
            P.glyph("Coin", "🪙", 34, (-20, 0), (50, 50)),
            P.text("MonterRewardGold_Text", "0", 32, "#e4810c", P.MIDDLE_LEFT, True, 0, (220, 60), (0.5, 0.5), (110, 0)),
        ]),
        _wide(P, "MonterReward_btn", "ConfirmBtn_Text", P.GREEN, P.GREEN_DARK, (0, 60), (300, 90)),
    ], active=False)
    inner = [exchange, monster,
             P.node("AdIcon_btn", [P.rect((1, 1), (-110, -110), (50, 50)), P.image("#00000000", 0), {"type": "Button"}],
                    [P.glyph("Glyph", "▶", 26, box=(46, 46), color=P.PURPLE)], active=False)]
    return P.panel("SpecialEventRewardPanel", P.DIALOG, P.DO_SCALE,
                   [P.dim(), P.card("Card", (620, 760), "Title_Text", (73, 1), inner, "Close_btn")],
                   {"DoAnimContent": "Card"})


PANELS = [touch_ad_panel, special_event_type1_panel, special_event_type2_panel, special_event_type3_panel,
          special_event_reward_panel]


def data_panel_children():
    """The school statistics inside the reception panel's data tab: head, figure bar and classroom rows."""
    import panel_kit as P
    head = P.node("DataHead", [P.rect((0.5, 1), (0, 0), (620, 230), (0.5, 1)), P.image(P.SAND, 22, 0, raycast=False)], [
        P.text("DataTitle_Text", "", 28, P.PURPLE, P.MIDDLE_LEFT, True, 0, (560, 40), (0.5, 1), (0, -30)),
        P.text("DataDesc_Text", "", 18, "#6e6480", P.MIDDLE_LEFT, False, 0, (560, 34), (0.5, 1), (0, -68)),
        P.node("Tuition", [P.rect((0.25, 0), (0, 70), (280, 100)), P.image(P.CREAM, 18, 2, P.INK, raycast=False)], [
            P.text("TuitionTitle_Text", "", 20, P.INK, P.MIDDLE_CENTER, True, 0, (260, 34), (0.5, 1), (0, -22)),
            P.glyph("Coin", "🪙", 26, (-100, -18), (36, 36)),
            P.text("TuitionValue_Text", "0", 26, "#e4810c", P.MIDDLE_CENTER, True, 0, (200, 40), (0.5, 0), (10, 28)),
        ]),
        P.node("Business", [P.rect((0.75, 0), (0, 70), (280, 100)), P.image(P.CREAM, 18, 2, P.INK, raycast=False)], [
            P.text("BusinessTitle_Text", "", 20, P.INK, P.MIDDLE_CENTER, True, 0, (260, 34), (0.5, 1), (0, -22)),
            P.glyph("Bag", "🛍", 26, (-100, -18), (36, 36)),
            P.text("BusinessValue_Text", "0", 26, "#e4810c", P.MIDDLE_CENTER, True, 0, (200, 40), (0.5, 0), (10, 28)),
        ]),
    ])
    figure = P.node("DataInfoItem_Obj", [P.rect((0.5, 0.5), (0, 0), (146, 110)), P.image(P.CREAM, 16, 2, P.INK, raycast=False)], [
        P.text("InfoItemName_Text", "", 17, "#6e6480", P.MIDDLE_CENTER, True, 0, (140, 44), (0.5, 1), (0, -26)),
        P.text("InfoItemValue_Value", "0", 24, P.PURPLE, P.MIDDLE_CENTER, True, 0, (140, 40), (0.5, 0), (0, 28)),
    ], active=False)
    bar = P.node("DataInfoBar_Trans", [P.rect((0.5, 1), (0, -245), (620, 110), (0.5, 1)),
                                       {"type": "HorizontalLayoutGroup", "fields": {"spacing": 12}}])
    row = P.node("DataItem_Obj", [P.rect((0.5, 1), (0, 0), (600, 96)), P.image(P.CREAM, 18, 2, P.INK, 2, False)], [
        P.node("DataItemIcon_Img", [P.rect((0, 0.5), (52, 0), (72, 72)), {"type": "Image", "fields": {
            "color": "#ffffff", "raycastTarget": False}}]),
        P.text("DataItemLv_Text", "", 18, P.WHITE, P.MIDDLE_CENTER, True, 2, (70, 26), (0, 0), (52, 14)),
        P.text("DataItemTitle_Text", "", 22, P.PURPLE, P.MIDDLE_LEFT, True, 0, (200, 40), (0, 0.5), (200, 0)),
        P.text("DataItemSucRate_Text", "", 16, "#6e6480", P.MIDDLE_CENTER, False, 0, (130, 28), (0, 1), (375, -26)),
        P.text("DataItemSucValue_Text", "", 22, P.GREEN_DARK, P.MIDDLE_CENTER, True, 0, (130, 34), (0, 0), (375, 28)),
        P.text("DataItemTeach_Text", "", 16, "#6e6480", P.MIDDLE_CENTER, False, 0, (150, 28), (0, 1), (515, -26)),
        P.text("DataItemTeachValue_Text", "", 20, "#e4810c", P.MIDDLE_CENTER, True, 0, (150, 34), (0, 0), (515, 28)),
        P.node("Praise_Img", [P.rect((1, 1), (-14, -14), (40, 40)), P.image("#00000000", 0, raycast=False)], [
            P.glyph("Glyph", "👍", 28, box=(40, 40)),
            P.node("Complaint_Img", [P.stretch(), P.image(P.CREAM, 20, 0, raycast=False)],
                   [P.glyph("Glyph", "👎", 28, box=(40, 40))], active=False),
        ], active=False),
    ], active=False)
    listing = P.node("DataScroll", [P.rect((0.5, 1), (0, -370), (620, 530), (0.5, 1)), {"type": "RectMask2D"}], [
        P.node("ClassDataList_Trans", [P.rect((0.5, 1), (0, 0), (600, 530), (0.5, 1)),
                                       {"type": "VerticalLayoutGroup", "fields": {"spacing": 8}},
                                       {"type": "ContentSizeFitter", "fields": {"verticalFit": 1}}])])
    return [head, bar, listing, figure, row]

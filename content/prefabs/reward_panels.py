"""Panel prefabs of the daily rewards: the divination, the black market of the shop panel, the lottery wheel
and the achievements list. Written out by panels.py with the others."""


def _wide_button(P, name, label_name, fill, shade, pos, size=(260, 86), extra=(), active=True, anchor=(0.5, 0)):
    return P.node(name, [P.rect(anchor, pos, size), P.image(fill, 18, 3, P.INK, 6), {"type": "Button"}], [
        P.node("Shade", [P.rect((0.5, 0), (0, 7), (size[0] - 14, 8)), P.image(shade, 4, raycast=False)]),
        P.text(label_name, "", 28, P.WHITE, P.MIDDLE_CENTER, True, 2, (size[0] - 30, size[1]), (0.5, 0.5), (0, 0)),
    ] + list(extra), active)


def _sprite(P, name, pos, size, anchor=(0.5, 0.5), active=True):
    return P.node(name, [P.rect(anchor, pos, size), {"type": "Image", "fields": {"color": P.WHITE,
                                                                              "raycastTarget": False}}],
                  active=active)


def daily_divination_panel():
    import panel_kit as P
    teller = P.node("Teller_obj", [P.rect((0.5, 0.5), (0, 150), (300, 300)),
                                   {"type": "SkeletonGraphic", "fields": {"animation": "idle3", "loop": True}},
                                   {"type": "SkeletonHelp_UIAnim", "fields": {"skeletonAssetBundleName": "fortuneteller"}}], [
        P.node("Halo", [P.rect((0.5, 0.5), (0, 0), (280, 280)), P.image("#b89cf055", 140, 0, raycast=False)]),
    ])
    star = P.node("Star_trans", [P.rect((0.5, 0.5), (0, 0), (44, 44))], [P.glyph("Glyph", "⭐", 34, box=(44, 44))],
                  active=False)
    award = P.node("Award_obj", [P.rect((0.5, 0.5), (0, 0), (560, 640)), P.image(P.CREAM, 30, 4, P.INK, 8)], [
        P.node("Ribbon", [P.rect((0.5, 1), (0, 0), (420, 70)), P.image(P.PURPLE, 22, 4, P.INK, 4, False)],
               [P.text("AwardStart_Text", "", 32, P.WHITE, P.MIDDLE_CENTER, True, 2, (400, 64))]),
        P.node("IconFrame", [P.rect((0.5, 1), (0, -180), (170, 170)), P.image(P.SAND, 30, 3, P.INK, raycast=False)],
               [_sprite(P, "Icon_img", (0, 0), (150, 150))]),
        P.text("AwardHead_text", "", 34, P.PURPLE, P.MIDDLE_CENTER, True, 0, (500, 50), (0.5, 1), (0, -300)),
        P.node("Stars", [P.rect((0.5, 1), (0, -350), (260, 46)),
                         {"type": "HorizontalLayoutGroup", "fields": {"spacing": 6}}], [star]),
        P.node("TypeTag", [P.rect((0.5, 1), (0, -400), (220, 40)), P.image(P.PURPLE, 20, 0, raycast=False)],
               [P.text("Canteen_Text", "", 22, P.WHITE, P.MIDDLE_CENTER, True, 0, (210, 38))]),
        P.text("AwardDesc_text", "", 26, P.INK, P.MIDDLE_CENTER, True, 0, (500, 90), (0.5, 1), (0, -470)),
        _wide_button(P, "ADs_btn", "ad_Text", "#f5a623", "#c77f10", (-135, 40), (240, 86),
                     [P.glyph("AdIcon", "🎬", 30, (-95, 0), (44, 44))]),
        _wide_button(P, "doubleAd_btn", "doubleAd_Text", "#f5a623", "#c77f10", (-135, 40), (240, 86), active=False),
        P.node("AdIcon_obj", [P.rect((0.5, 0), (-230, 110), (40, 40))], [P.glyph("Glyph", "▶", 24, box=(40, 40), color=P.PURPLE)],
               active=False),
        _wide_button(P, "ok_btn", "Chose_Text", P.GREEN, P.GREEN_DARK, (135, 40), (240, 86)),
    ], active=False)
    inner = [
        teller,
        P.text("Desc_text", "", 26, P.INK, P.MIDDLE_CENTER, True, 0, (520, 80), (0.5, 0.5), (0, -70)),
        _wide_button(P, "Test_btn", "TestBtn_text", P.PURPLE, P.PURPLE_DARK, (0, 60), (300, 96),
                     [P.glyph("Ball", "🔮", 34, (-110, 0), (50, 50))]),
    ]
    black = P.node("blackBG", [P.stretch(-400), P.image("#1e162bb0", 0)], active=False)
    return P.panel("DailyDivinationPanel", P.DIALOG, P.DO_SCALE,
                   [P.dim(), P.card("Card", (620, 760), "Head_text", None, inner, "Close_Btn"), black, award],
                   {"DoAnimContent": "Card"})


PANELS = [daily_divination_panel]


def _goods_cell(P):
    """One black-market cell: the good with its glow, amount and price, or the locked or extra-slot face."""
    price = P.node("PriceRow", [P.rect((0.5, 0), (0, 78), (170, 36))], [
        _sprite(P, "Expend_img", (-60, 0), (32, 32)),
        P.text("Expend_text", "", 22, P.INK, P.MIDDLE_CENTER, True, 0, (120, 34), (0.5, 0.5), (10, 0)),
        P.text("Expend_free_text", "", 24, P.GREEN_DARK, P.MIDDLE_CENTER, True, 0, (160, 34), active=False),
    ])
    buy = P.node("Buy_Btn", [P.rect((0.5, 0), (0, 32), (150, 50)), P.image(P.GREEN, 16, 3, P.INK, 4), {"type": "Button"}],
                 [P.text("BuyLabel", "✓", 26, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 46))])
    locked = P.node("NotUnlock_Obj", [P.stretch(0), P.image("#d9d2e6", 22, 3, P.INK, raycast=False)], [
        P.node("lockobj", [P.rect((0.5, 0.5), (0, 0), (150, 150))], [
            P.glyph("Lock", "🔒", 56, (0, 20), (80, 80)),
            P.text("Notlock_text", "", 22, "#6e6480", P.MIDDLE_CENTER, True, 0, (150, 34), (0.5, 0.5), (0, -40))]),
        P.node("ExtendJewel_btn", [P.rect((0.5, 0.5), (0, 0), (160, 180)), P.image(P.PURPLE, 20, 3, P.INK, 4),
                                   {"type": "Button"}], [
            P.glyph("Plus", "➕", 48, (0, 40), (70, 70)),
            P.text("Extendjewel_Text", "", 22, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0.5), (0, -20)),
            P.text("ExtendjewelCount_Text", "", 22, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0.5), (0, -56))],
               active=False),
    ], active=False)
    return P.node("GoodsItem", [P.rect((0.5, 0.5), (0, 0), (190, 300)), P.image(P.CREAM, 22, 3, P.INK, 5),
                                {"type": "IllicitMarketItem"}], [
        P.node("EffBg_Img", [P.rect((0.5, 1), (0, -90), (150, 150)), P.image("#f5c54266", 75, 0, raycast=False)],
               active=False),
        P.node("Eff_Img", [P.rect((0.5, 1), (55, -40), (36, 36))], [P.glyph("Spark", "✨", 28, box=(36, 36))],
               active=False),
        P.node("data_btn", [P.rect((0.5, 1), (0, -90), (120, 120)), P.image("#00000000", 0), {"type": "Button"}],
               [_sprite(P, "Icon_img", (0, 0), (110, 110))]),
        P.text("GemName", "", 18, P.PURPLE, P.MIDDLE_CENTER, True, 0, (180, 30), (0.5, 1), (0, -165)),
        P.text("count_text", "", 26, P.INK, P.MIDDLE_CENTER, True, 0, (180, 34), (0.5, 1), (0, -190)),
        price,
        P.text("isBuy_Text", "", 24, "#6e6480", P.MIDDLE_CENTER, True, 0, (170, 40), (0.5, 0), (0, 32)),
        buy, locked,
    ])


def jewel_mall_panel():
    import panel_kit as P
    grid = P.node("Goods_Grid", [P.rect((0.5, 1), (0, -230), (640, 620), (0.5, 1)),
                                 {"type": "GridLayoutGroup", "fields": {"cellSize": [150, 300], "spacing": [10, 16],
                                                                        "constraint": 1, "constraintCount": 4}}],
                  [_goods_cell(P)])
    popup = P.node("IllicitTop_obj", [P.rect((0.5, 1), (0, -560), (520, 200)), P.image(P.INK + "ee", 22, 3, P.WHITE, 6)], [
        _sprite(P, "WeaponIcon_img", (-190, 0), (80, 80)),
        P.text("GemName_text", "", 26, "#f5c542", P.MIDDLE_LEFT, True, 0, (340, 40), (0.5, 0.5), (40, 60)),
        P.text("GemDesc_text", "", 22, P.WHITE, P.UPPER_LEFT, False, 0, (340, 110), (0.5, 0.5), (40, -20)),
    ], active=False)
    market = P.node("IllicitMarketPanel_obj", [P.stretch(0)], [
        P.node("Merchant", [P.rect((0.5, 1), (0, -60), (600, 130)), P.image(P.SAND, 24, 0, raycast=False)], [
            P.glyph("Face", "🧞", 80, (-230, 0), (110, 110)),
            P.text("IllicitMarkethand_Text", "", 22, P.PURPLE, P.MIDDLE_LEFT, True, 0, (440, 36), (0.5, 0.5), (60, 34)),
            P.text("IllicitMarketDesc_Text", "", 19, "#6e6480", P.UPPER_LEFT, False, 0, (440, 64), (0.5, 0.5), (60, -22)),
        ]),
        P.node("TimeRow", [P.rect((0.5, 1), (-110, -165), (360, 44)), P.image(P.PILL, 22, 0, raycast=False)],
               [P.text("IllicitMarketDTime_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 0, (350, 40))]),
        P.node("playAds_btn", [P.rect((0.5, 1), (190, -168), (200, 70)), P.image("#f5a623", 18, 3, P.INK, 5),
                               {"type": "Button"}], [
            P.node("ad_obj", [P.rect((0, 0.5), (22, 0), (34, 34))], [P.glyph("Ad", "🎬", 24, box=(34, 34))], active=False),
            P.glyph("AdIcon", "🎬", 24, (-72, 0), (34, 34)),
            P.text("playAds_text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 30), (0.5, 0.5), (14, 12),
                   min_size=10),
            P.text("playAdsCount_text", "(0/1)", 16, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 20), (0.5, 0.5), (14, -16)),
        ]),
        grid, popup,
    ], active=False)
    tabs = P.node("IllicitMarketTog_obj", [P.rect((0, 1), (110, -96), (180, 50))], [
        P.node("IllicitMarket_Tog", [P.stretch(0), P.image(P.PURPLE, 18, 3, P.INK, 4), {"type": "Toggle"}], [
            P.text("IllicitMarket_Text", "", 22, P.WHITE, P.MIDDLE_CENTER, True, 2, (170, 50)),
            P.node("IllicitMarketTips_obj", [P.rect((1, 1), (-6, -6), (24, 24)), P.image(P.RED, 12, 3, P.WHITE, raycast=False)],
                   active=False)]),
    ], active=False)
    inner = [P.node("Body", [P.rect((0.5, 1), (0, -110), (660, 860), (0.5, 1))], [market]), tabs]
    return P.panel("JewelMallPanel", P.VIEW, P.DO_SCALE,
                   [P.dim(), P.card("Card", (680, 1000), "Title_Text", None, inner, "CloseBtn_Btn", (0, -40))],
                   {"DoAnimContent": "Card"})


PANELS.append(jewel_mall_panel)


def _lottery_item(P, name, pos=(0, 0), rot=0, size=(120, 130), active=True):
    """A wheel segment or reward card: the reward's icon and amount, its highlight and its won look."""
    n = P.node(name, [P.rect((0.5, 0.5), pos, size), {"type": "LotteryItem"}], [
        P.node("plusObj", [P.rect((0.5, 0.5), (0, 0), (size[0] + 16, size[1] + 16)),
                           P.image("#fff3a0", 26, 4, "#f5a623", raycast=False)], [
            _sprite(P, "iconPlus", (0, 18), (84, 84)),
            P.text("descPlus", "", 24, P.INK, P.MIDDLE_CENTER, True, 0, (size[0], 30), (0.5, 0.5), (0, -42))],
               active=False),
        P.node("canReward", [P.stretch(0)], [
            _sprite(P, "icon", (0, 18), (80, 80)),
            P.text("desc", "", 22, P.INK, P.MIDDLE_CENTER, True, 0, (size[0], 30), (0.5, 0.5), (0, -42))]),
        P.node("cantReward", [P.stretch(0), P.image("#3a2e4a88", 22, 0, raycast=False)],
               [P.glyph("Done", "✓", 44, box=(60, 60))], active=False),
    ], active)
    if rot:
        n["transform"] = {"rotation": [0, 0, rot]}
    return n


def lottery_panel():
    import math
    import panel_kit as P
    colours = ["#ffd8a8", "#d7c4ff", "#c8f0c0", "#ffc6d9"]
    slices = [P.node(f"Slice_{i}", [P.rect((0.5, 0.5), (-math.sin(math.radians(45 * i)) * 150,
                                                         math.cos(math.radians(45 * i)) * 150), (150, 150)),
                                    P.image(colours[i % 4], 75, 3, P.INK, raycast=False)]) for i in range(8)]
    segments = [_lottery_item(P, f"Segment_{i}", (-math.sin(math.radians(45 * i)) * 150,
                                                   math.cos(math.radians(45 * i)) * 150), 45 * i) for i in range(8)]
    wheel = P.node("TurnTableMid_Trans", [P.rect((0.5, 0.5), (0, 80), (520, 520)),
                                          P.image("#f5a623", 260, 6, P.INK, 8, False)],
                   [P.node("Face", [P.rect((0.5, 0.5), (0, 0), (490, 490)), P.image(P.CREAM, 245, 0, raycast=False)])]
                   + slices + segments)
    pointer = P.node("Pointer", [P.rect((0.5, 0.5), (0, 350), (70, 90))], [P.glyph("Arrow", "🔻", 64, box=(70, 90))])
    hub = P.node("Hub", [P.rect((0.5, 0.5), (0, 80), (110, 110)), P.image(P.PURPLE, 55, 4, P.INK, 4, False)],
                 [P.glyph("Star", "⭐", 52, box=(100, 100))])
    spin = P.node("Lottery_Btn", [P.rect((0.5, 0), (0, 90), (300, 96)), P.image(P.GREEN, 20, 3, P.INK, 6),
                                  {"type": "Button"}], [
        P.node("Shade", [P.rect((0.5, 0), (0, 7), (286, 8)), P.image(P.GREEN_DARK, 4, raycast=False)]),
        P.node("Ad_obj", [P.stretch(0)], [
            P.text("Lottery_Text", "", 32, P.WHITE, P.MIDDLE_CENTER, True, 2, (260, 80)),
            P.node("ad_icon", [P.rect((0, 0.5), (36, 0), (40, 40))], [P.glyph("G", "🎬", 28, box=(40, 40))], active=False),
            P.node("adGray_icon", [P.rect((0, 0.5), (36, 0), (40, 40))], [P.glyph("G", "🎬", 28, box=(40, 40))],
                   active=False)]),
        P.node("jewel_obj", [P.stretch(0)], [
            P.glyph("Gem", "💎", 36, (-50, 0), (50, 50)),
            P.text("jewel_text", "", 34, P.WHITE, P.MIDDLE_CENTER, True, 2, (120, 80), (0.5, 0.5), (30, 0))], active=False),
        P.node("jewelGray_obj", [P.stretch(0)], [
            P.glyph("Gem", "💎", 36, (-50, 0), (50, 50)),
            P.text("jewelGray_text", "", 34, "#c9c4d4", P.MIDDLE_CENTER, True, 2, (120, 80), (0.5, 0.5), (30, 0))],
               active=False),
        P.node("LotteryGary_Image", [P.stretch(0), P.image("#8e889cc0", 20, 0, raycast=False)], active=False),
    ])
    cards = [_lottery_item(P, f"Reward_{i}", (0, 40), 0, (220, 240), False) for i in range(8)]
    reward = P.node("rewardPanel_btn", [P.stretch(-400), P.image("#1e162bc8", 0), {"type": "Button"}], [
        P.node("Glow", [P.rect((0.5, 0.5), (0, 40), (340, 340)), P.image("#f5c54255", 170, 0, raycast=False)]),
    ] + cards + [P.text("TapText", "👆", 40, P.WHITE, P.MIDDLE_CENTER, False, 0, (100, 60), (0.5, 0.5), (0, -160))],
                    active=False)
    box = P.node("boxPanel_btn", [P.stretch(-400), P.image("#1e162bc8", 0), {"type": "Button"}], [
        P.node("boxAnim", [P.rect((0.5, 0.5), (0, 60), (260, 260)), {"type": "SkeletonGraphic"},
                           {"type": "SkeletonHelp_UIAnim", "fields": {"skeletonAssetBundleName": "gembox"}}]),
        _sprite(P, "boxImage", (0, 60), (150, 150), active=False),
        P.text("GemNumTxt", "", 36, P.WHITE, P.MIDDLE_CENTER, True, 3, (200, 50), (0.5, 0.5), (0, -110), active=False),
    ], active=False)
    inner = [
        wheel, pointer, hub, spin,
        P.text("LotteryTimes_Text", "", 26, P.INK, P.MIDDLE_CENTER, True, 0, (500, 40), (0.5, 0), (0, 200)),
    ]
    shadow = P.node("Shadow", [P.stretch(-400), P.image("#1e162b8c", 0), {"type": "Button"}])
    return P.panel("LotteryPanel", P.DIALOG, P.DO_SCALE,
                   [shadow, P.card("Card", (660, 1000), "LotteryTitle_Text", None, inner, "close_btn"), reward, box],
                   {"DoAnimContent": "Card"})


PANELS.append(lottery_panel)


def achievement_panel():
    import panel_kit as P
    fill = P.node("progressBar", [P.rect((0, 0), (250, 36), (250, 30)), P.image(P.SAND, 15, 3, P.INK, raycast=False)], [
        P.node("progreFilled_img", [P.stretch(3), {"type": "Image", "fields": {"color": P.GREEN, "type": "Filled",
                                                                               "fillMethod": 0, "raycastTarget": False}}]),
        P.text("progreFilled_text", "0 / 0", 18, P.WHITE, P.MIDDLE_CENTER, True, 2, (240, 28)),
    ])
    state = lambda name, kids, active=True: P.node(name, [P.rect((1, 0.5), (-85, 0), (150, 70))], kids, active)
    item = P.node("baseAchie_item", [P.rect((0.5, 1), (0, 0), (620, 140)), P.image(P.CREAM, 22, 3, P.INK, 5),
                                     {"type": "Achie_Item"}], [
        P.node("IconFrame", [P.rect((0, 0.5), (70, 0), (110, 110)), P.image(P.SAND, 20, 3, P.INK, raycast=False)],
               [_sprite(P, "Icon_img", (0, 0), (96, 96))]),
        _sprite(P, "Medal_img", (40, 36), (44, 44), anchor=(0, 0)),
        P.text("Name_text", "", 26, P.PURPLE, P.MIDDLE_LEFT, True, 0, (300, 36), (0, 1), (285, -26)),
        P.text("Desc_text", "", 18, "#6e6480", P.MIDDLE_LEFT, False, 0, (330, 30), (0, 1), (300, -60)),
        fill,
        P.node("Reward", [P.rect((0, 0), (440, 36), (110, 34))], [
            _sprite(P, "GoldIcon_img", (-35, 0), (32, 32)),
            P.text("GoldIcon_text", "", 20, P.INK, P.MIDDLE_LEFT, True, 0, (80, 30), (0.5, 0.5), (20, 0))]),
        state("progerssing_trans", [P.text("progressing_text", "", 22, "#6e6480", P.MIDDLE_CENTER, True, 0, (150, 60))]),
        state("click_trans", [P.node("Get_btn", [P.stretch(0), P.image(P.GREEN, 18, 3, P.INK, 5), {"type": "Button"}],
                                     [P.text("Clickbtn_text", "", 26, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 60))])],
              False),
        state("over_trans", [P.node("Done", [P.stretch(0), P.image(P.GREY, 18, 0, raycast=False)],
                                    [P.text("God_text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 60))])], False),
    ])
    content = P.node("Content_trans", [P.rect((0.5, 1), (0, 0), (630, 900), (0.5, 1)),
                                       {"type": "VerticalLayoutGroup", "fields": {"spacing": 12}},
                                       {"type": "ContentSizeFitter", "fields": {"verticalFit": 1}}], [item])
    medals = P.node("Medals", [P.rect((0.5, 1), (0, -80), (560, 60)), P.image(P.SAND, 30, 0, raycast=False)], [
        P.glyph("Gold", "🥇", 36, (-220, 0), (50, 50)),
        P.text("GoldCount_text", "0", 28, P.INK, P.MIDDLE_LEFT, True, 0, (80, 50), (0.5, 0.5), (-150, 0)),
        P.glyph("Silver", "🥈", 36, (-40, 0), (50, 50)),
        P.text("SilverCount_text", "0", 28, P.INK, P.MIDDLE_LEFT, True, 0, (80, 50), (0.5, 0.5), (30, 0)),
        P.glyph("Copper", "🥉", 36, (140, 0), (50, 50)),
        P.text("CuprumCount_text", "0", 28, P.INK, P.MIDDLE_LEFT, True, 0, (80, 50), (0.5, 0.5), (210, 0)),
    ])
    # The list ends above the card's foot and clips there; the rows past it scroll into view.
    inner = [medals, P.node("List", [P.rect((0.5, 1), (0, -130), (640, 900), (0.5, 1)), P.image("#00000000", 0),
                                     {"type": "ScrollRect"}, {"type": "RectMask2D"}], [content])]
    return P.panel("AchievementPanel", P.DIALOG, P.DO_SCALE,
                   [P.dim(), P.card("Card", (680, 1060), "Title_Text", None, inner, "CloseBtn_Btn", (0, -30))],
                   {"DoAnimContent": "Card"})


PANELS.append(achievement_panel)


def achievements_button():
    """The chapter map's button that opens the achievements list."""
    import panel_kit as P
    return P.node("Achievements_Btn", [P.rect((1, 1), (-80, -110), (90, 64)), P.image(P.PURPLE, 18, 3, P.INK, 4),
                                       {"type": "Button"}], [P.glyph("Cup", "🏆", 40, box=(60, 60))])

"""Panel prefabs of the fountain and the magic tree: the level now and next with their yields, the
maximum view, and the green and grey upgrade buttons. Written out by panels.py with the others."""


def upgrade_panel(name, emoji, star_line):
    import panel_kit as P

    def price_button(name, fill, shade, label, icon, price):
        return P.node(name, [P.rect((0.5, 0), (0, 90), (260, 96)), P.image(fill, 18, 3, P.INK, 6), {"type": "Button"}], [
            P.node("Shade", [P.rect((0.5, 0), (0, 7), (246, 8)), P.image(shade, 4, raycast=False)]),
            P.text(label, "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (240, 34), (0.5, 1), (0, -24)),
            P.glyph(icon, "gem", 26, (-50, -18), (40, 40)),
            P.text(price, "", 28, P.WHITE, P.MIDDLE_LEFT, True, 2, (140, 40), (0.5, 0.5), (30, -18))],
            active=fill == P.GREEN)

    def level_pair(old_level, old_count, x):
        return [P.text(old_level, "", 34, P.PURPLE, P.MIDDLE_CENTER, True, 0, (200, 44), (0.5, 0.5), (x, 40)),
                P.text(old_count, "", 30, P.INK, P.MIDDLE_CENTER, True, 0, (220, 40), (0.5, 0.5), (x, -20))]

    upgrade_box = P.node("UpgradeTextBg_trans", [P.rect((0.5, 0.5), (0, -40), (560, 190)), P.image(P.SAND, 24, 0, raycast=False)],
                         level_pair("OldLevel_Text", "OldCount_Text", -150) + level_pair("NewLevel_Text", "NewCount_Text", 150) +
                         # The arrow in the purple of the levels: white vanishes on the sand.
                         [P.glyph("Arrow", "arrow_right", 40, (0, 10), (70, 70))])
    max_box = P.node("MaxLevelTextBg_trans", [P.rect((0.5, 0.5), (0, -40), (560, 190)), P.image(P.SAND, 24, 0, raycast=False)],
                     level_pair("maxLevel_Text", "maxCount_Text", 0), active=False)
    inner = [P.glyph("Picture", emoji, 110, (0, -190), (160, 160), (0.5, 1)),
             P.text("Desc_Text", "", 22, "#6e6480", P.MIDDLE_CENTER, False, 0, (560, 70), (0.5, 1), (0, -310)),
             P.text("MaxDesc_text", "", 24, P.PURPLE, P.MIDDLE_CENTER, True, 0, (560, 36), (0.5, 1), (0, -360)),
             upgrade_box, max_box,
             P.node("MaxLevelIcon_trans", [P.rect((0.5, 0), (0, 110), (220, 70)), P.image(P.PURPLE, 20, 3, P.INK, 4, False)],
                    [P.text("Max", "MAX", 34, P.WHITE, P.MIDDLE_CENTER, True, 2, (220, 70))], active=False),
             price_button("UpgradeGreen_btn", P.GREEN, P.GREEN_DARK, "UpgradeGreen_Text", "BtnGoldIconGreen_img", "GoldGreen_Text"),
             price_button("UpgradeGray_btn", P.GREY, P.GREY_DARK, "UpgradeGray_Text", "BtnGoldIconGray_img", "GoldGray_Text")]
    if star_line:
        inner.append(P.node("StarLine", [P.rect((0.5, 0), (0, 210), (400, 44))], [
            P.text("upCond_Text", "", 22, P.INK, P.MIDDLE_RIGHT, True, 0, (200, 40), (0.5, 0.5), (-70, 0)),
            P.glyph("Star", "star", 26, (50, 0), (40, 40)),
            P.text("SchoolStoneCount_Text", "", 24, P.INK, P.MIDDLE_LEFT, True, 0, (140, 40), (0.5, 0.5), (140, 0))],
            active=False))
    return P.panel(name, P.DIALOG, P.DO_SCALE,
                   [P.dim("BgCloseBtn"), P.card("Card", (640, 860), "Title_Text", None, inner, "Cloose_btn")],
                   {"DoAnimContent": "Card", "UIBackGround": "BgCloseBtn"})


def fountain_panel():
    return upgrade_panel("FountainPanel", "fountain", False)


def magic_fruit_panel():
    return upgrade_panel("MagicFruitPanel", "apple", True)


PANELS = [fountain_panel, magic_fruit_panel]


def sprite_image(raycast=False):
    import panel_kit as P
    image = P.sprite_image()
    image["fields"]["raycastTarget"] = raycast
    return image


def techtree_panel():
    """The fruits in one column: icon, name and level with its bar, the next level's gain and the current
    bonus, and the plant (orange), upgrade (green) or waiting (grey) button with its holy-water price."""
    import panel_kit as P

    def price_button(name, fill, shade, active):
        return P.node(name, [P.rect((1, 0.5), (-70, 0), (124, 70)), P.image(fill, 16, 3, P.INK, 4), {"type": "Button"}], [
            P.node("Shade", [P.rect((0.5, 0), (0, 6), (112, 6)), P.image(shade, 3, raycast=False)]),
            P.text(name.replace("_Btn", "_Text"), "", 18, P.WHITE, P.MIDDLE_CENTER, True, 2, (120, 26), (0.5, 1), (0, -16)),
            P.text(name.replace("_Btn", "Count_Text"), "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (100, 28), (0.5, 0), (10, 18))],
            active=active)

    bar = P.node("LvBar", [P.rect((0, 0), (200, 16), (120, 10)), P.image(P.GREY_DARK, 5, raycast=False)],
                 [P.node("LvFilled", [P.stretch(), {"type": "Image", "fields": {"type": "Filled", "fillMethod": 0, "fillAmount": 0,
                                                                                  "color": "#5fc3f0", "raycastTarget": False}}])])
    row = P.node("FruitItem", [P.rect((0.5, 1), (0, 0), (620, 80), (0.5, 1)), P.image(P.SAND, 18, 0, raycast=False),
                               {"type": "FruitItem"}], [
        P.node("FruitIcon_img", [P.rect((0, 0.5), (46, 0), (70, 70)), sprite_image(True), {"type": "Button"}]),
        P.node("GrayAll_Obj", [P.rect((0, 0.5), (46, 0), (64, 64)), P.image("#8e889c66", 32, raycast=False)], active=False),
        P.glyph("lock_Obj", "lock", 28, (66, -18), (36, 36), (0, 0.5), active=False),
        P.text("fruitName_text", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (170, 30), (0, 1), (175, -20)),
        P.text("fruitLevel_text", "0", 20, P.PURPLE, P.MIDDLE_LEFT, True, 0, (40, 28), (0, 0), (110, 22)),
        bar,
        P.text("NexLevSkill_text", "", 17, "#6e6480", P.MIDDLE_LEFT, False, 0, (230, 50), (0, 0.5), (385, 8)),
        P.text("probAndCondText_text", "", 18, P.INK, P.MIDDLE_LEFT, False, 0, (230, 30), (0, 0), (385, 16)),
        price_button("OrangeBtn_Btn", P.ORANGE if hasattr(P, "ORANGE") else "#e8843c", "#b8632a", False),
        price_button("GreenBtn_Btn", P.GREEN, P.GREEN_DARK, False),
        price_button("GrayBtn_Btn", P.GREY, P.GREY_DARK, True),
        P.glyph("GoldIcon_Img", "drop", 18, (-116, -18), (28, 28), (1, 0.5)),
        P.node("learned_Obj", [P.rect((1, 0.5), (-70, 0), (124, 60)), P.image(P.PURPLE, 16, 3, P.INK, 4, False)],
               [P.text("Max", "MAX", 26, P.WHITE, P.MIDDLE_CENTER, True, 2, (124, 60))], active=False)])
    # The panel puts the rows' parent back at local zero on every show: the viewport keeps it at the top.
    rows = P.node("Viewport", [P.rect((0.5, 1), (0, -650), (620, 1000), (0.5, 0.5))], [
        P.node("Content", [P.rect((0.5, 0.5), (0, 0), (620, 1000)),
                           {"type": "VerticalLayoutGroup", "fields": {"spacing": 3, "childAlignment": 1,
                                                                      "childControlWidth": False, "childControlHeight": False}}],
               [row])])
    water = P.node("Water", [P.rect((0.5, 1), (0, -108), (220, 50)), P.image(P.PILL, 25, 0, raycast=False)], [
        P.glyph("Drop", "drop", 28, (-80, 0), (44, 44)),
        P.text("WaterCount_Text", "0", 26, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 44), (0.5, 0.5), (20, 0))])
    inner = [P.text("MideRank_Text", "", 22, "#6e6480", P.MIDDLE_CENTER, False, 0, (560, 32), (0.5, 1), (0, -62)),
             water, rows]
    return P.panel("TechtreePanel", P.DIALOG, P.DO_SCALE,
                   [P.dim("Bg"), P.card("Card", (680, 1200), "Title_Text", None, inner, "CloseBtn_Btn"), choose_fruit_view()],
                   {"DoAnimContent": "Card", "UIBackGround": "Bg"})


def choose_fruit_view():
    """The fruit choice over the tech tree: the holy water, then one card per fruit the tree place allows
    (two to a row below three, three otherwise): picture, name, skill, price, premise and the plant button,
    covered with the reason when it cannot be chosen."""
    import panel_kit as P

    def item(name, width):
        keep_out = P.node("keepOut_obj", [P.stretch(), P.image("#3a2e4aa6", 22, raycast=False)],
                          [P.text("Tips_text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (width - 20, 60), (0.5, 0), (0, 130))],
                          active=False)
        return P.node(name, [P.rect((0.5, 0.5), (0, 0), (width, 430)), P.image(P.SAND, 22, 3, P.INK, 5, False),
                             {"type": "TechTree_FruitChooseItem"}], [
            P.node("fruitIcon_img", [P.rect((0.5, 1), (0, -80), (120, 120)), sprite_image()]),
            P.text("fruitName_text", "", 24, P.INK, P.MIDDLE_CENTER, True, 0, (width - 20, 34), (0.5, 1), (0, -160)),
            P.text("effectDesc_text", "", 18, "#6e6480", P.MIDDLE_CENTER, False, 0, (width - 24, 60), (0.5, 1), (0, -210)),
            P.node("Condition2_obj", [P.rect((0.5, 1), (0, -268), (width - 20, 44))], [
                P.text("condition_text", "", 16, P.RED, P.MIDDLE_CENTER, False, 0, (width - 20, 44))]),
            P.node("choose_Btn", [P.rect((0.5, 0), (0, 48), (width - 40, 70)), P.image("#e8843c", 16, 3, P.INK, 4), {"type": "Button"}], [
                P.glyph("Drop", "drop", 24, (-36, 0), (36, 36)),
                P.text("waterCount_text", "", 24, P.WHITE, P.MIDDLE_LEFT, True, 2, (100, 40), (0.5, 0.5), (30, 0))]),
            keep_out])

    def layout(name, item_name, width):
        return P.node(name, [P.rect((0.5, 0.5), (0, -40), (600, 440)), {"type": "HorizontalLayoutGroup", "fields": {
            "spacing": 12, "childAlignment": P.MIDDLE_CENTER, "childControlWidth": False, "childControlHeight": False,
            "childForceExpandWidth": False, "childForceExpandHeight": False}}], [item(item_name, width)], active=False)

    water = P.node("Water", [P.rect((0.5, 1), (0, -110), (220, 50)), P.image(P.PILL, 25, 0, raycast=False)], [
        P.glyph("Drop", "drop", 28, (-80, 0), (44, 44)),
        P.text("waterCount_text", "0", 26, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 44), (0.5, 0.5), (20, 0))])
    card = P.card("ChooseCard", (640, 680), "ChooseTitle_Text", (27, 10),
                  [water, layout("fruitChooseLayout_2", "item_layout2", 260), layout("fruitChooseLayout_3", "item_layout3", 190)],
                  "close_Btn")
    shade = P.node("ChooseBg", [P.stretch(-400), P.image("#1e162b8c", 0)])
    return P.node("chooseFruitPanel", [P.stretch(), {"type": "ChooseFruitPanel"}], [shade, card], active=False)


PANELS.append(techtree_panel)


def wish_house_panel():
    """Three closed gifts to pick from; once picked, the three opened gifts (the picked one larger, each a
    "wishgift" skeleton whose skin shows gold, a jewel or water) with their amounts, and the two ways out:
    take the picked gift, or all three through the advert."""
    import panel_kit as P

    def gift_box(i, x):
        return P.node(f"Gift_{i}", [P.rect((0.5, 0.5), (x, 0), (180, 220)), P.image(P.SAND, 26, 3, P.INK, 6), {"type": "Button"}], [
            P.glyph("Box", "gift", 110, (0, 20), (160, 150)),
            P.text("Ask", "?", 34, P.PURPLE, P.MIDDLE_CENTER, True, 0, (160, 40), (0.5, 0), (0, 34))])

    def opened(i, x):
        # The skeleton brings its own drawn parts (glow, prize, box and lid) and builds them under this host.
        skeleton = P.node("skeleton", [P.rect((0.5, 0.5), (0, 30), (170, 170)), {"type": "SkeletonGraphic"},
                                       {"type": "SkeletonHelp_UIAnim", "fields": {"skeletonAssetBundleName": "wishgift",
                                                                                  "skeletonAssetName": "wishgift",
                                                                                  "IsAutoPlay": False}}])
        return P.node(f"GiftItem_{i}", [P.rect((0.5, 0.5), (x, 0), (190, 250)), P.image(P.SAND, 26, 3, P.INK, 6, False),
                                        {"type": "GiftItem"}], [
            skeleton,
            P.text("count_Text", "", 28, P.WHITE, P.MIDDLE_CENTER, True, 3, (180, 40), (0.5, 0), (0, 34)),
            P.text("count2_Text", "", 22, "#7be06a", P.MIDDLE_LEFT, True, 2, (90, 34), (0.5, 0), (50, 34), active=False)])

    choose = P.node("ChooseGift_obj", [P.rect((0.5, 0.5), (0, 0), (620, 300))],
                    [gift_box(i, x) for i, x in enumerate((-205, 0, 205))], active=False)
    take_one = P.green_button("Receive_btn", (0.5, 0.5), (-140, -240), (240, 90))
    take_one["children"][1]["name"] = "ReceiveButton_Text"
    take_all = P.green_button("Ad_btn", (0.5, 0.5), (140, -240), (260, 90), fill=P.PURPLE, shade=P.PURPLE_DARK)
    take_all["children"][1]["name"] = "AdButton_Text"
    # The label stands right of the advert's picture, narrowed so a long language shrinks it rather than
    # running under the picture.
    take_all["children"][1]["components"][0]["fields"]["anchoredPosition"] = [22, 0]
    take_all["children"][1]["components"][0]["fields"]["sizeDelta"] = [196, 90]
    take_all["children"].append(P.node("AdIcon_btn", [P.rect((0, 0.5), (34, 0), (44, 44)), P.image("#00000000", 0, raycast=False),
                                                      {"type": "Button"}], [P.glyph("Tv", "tv", 30, box=(44, 44))], active=False))
    over = P.node("ChooseOver_obj", [P.rect((0.5, 0.5), (0, 0), (620, 620))],
                  [P.node("Gifts", [P.rect((0.5, 0.5), (0, 0), (620, 300))], [opened(i, x) for i, x in enumerate((-205, 0, 205))]),
                   take_one, take_all], active=False)
    # The house on its lawn at the top, the wish under it, and the gifts on a lit stage below.
    lawn = P.node("Lawn", [P.rect((0.5, 1), (0, -100), (600, 130), (0.5, 1)), P.image("#dff0c8", 26, 3, "#8cc46a", raycast=False)],
                  [P.node("Sun", [P.rect((0.5, 0.5), (0, 0), (124, 124)), P.image("#f4c54240", 62, raycast=False)]),
                   P.glyph("House", "wish_house", 84, (0, 0), (130, 116))])
    stage = P.node("Stage", [P.rect((0.5, 0.5), (0, -10), (630, 320)), P.image("#efe6fb", 30, 3, P.PURPLE, raycast=False)])
    inner = [lawn,
             P.text("OpenHandName_Text", "", 26, P.PURPLE, P.MIDDLE_CENTER, True, 0, (560, 40), (0.5, 1), (0, -262)),
             stage, choose, over]
    return P.panel("WishHousePanel", P.DIALOG, P.DO_SCALE,
                   [P.node("BG_obj", [P.stretch(-400), P.image("#1e162b8c", 0)]),
                    P.card("Card", (680, 860), "Title_Text", (14, 0), inner, "closeUI_btn")],
                   {"DoAnimContent": "Card"})


PANELS.append(wish_house_panel)

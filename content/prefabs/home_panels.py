"""The home page and the panels around it: the currency head, the settings, the glory and tip boxes,
the pop-ups, the flying-reward animation, the review prompt and the debug canvas."""
import tower_panels
from panel_kit import (BOTTOM, CREAM, DIALOG, DO_NOTHING, DO_SCALE, FRONT, GREEN, GREEN_DARK, GREY, GREY_DARK, INK,
                       MIDDLE_CENTER, MIDDLE_LEFT, PILL, PURPLE, PURPLE_DARK, RED, SAND, TIPS, WHITE, badge, button,
                       card, dim, glyph, green_button, icon_button, image, node, panel, pill, rect, slot, stretch,
                       text, tips_box)

def head_panel():
    return panel("HeadPanel", BOTTOM, DO_NOTHING, [
        pill("SchoolStar", "SchoolStar_Btn", "SchoolStar_Text", "star", "SchoolStatIcon_img", -232),
        pill("Gold", "Gold_Btn", "Gold_Text", "coin", "GoldIcon", 0),
        pill("MagicStone", "MagicSton_Btn", "MagicStone_Text", "gem", "MagicStoneIcon", 232),
    ])


def home_page_panel():
    left, right = (0, 1), (1, 1)
    bar_items = [
        ("forms_btn", "castle", (11, 0), []),
        ("Wizar_btn", "magician", (112, 0), [badge("MagicianUpIcon_obj", (34, 46))]),
        ("MagicianTa_Btn", "swords", (82, 0), [badge("CambatTipPos_obj", (34, 46)),
                                           glyph("CambatLock_obj", "lock", 30, (30, -20), (44, 44), active=False)]),
        ("Science_btn", "tree", (27, 0), [badge("TechtreeUpIcon_obj", (34, 46))]),
        ("JewelShop_Btn", "shopping_bags", (79, 0), [badge("JewelShopTips_obj", (34, 46)), jewel_shop_animated_icon()]),
    ]
    bar_children = []
    for i, (name, emoji, lang, extra) in enumerate(bar_items):
        x = (i + 0.5) / len(bar_items)
        icon = glyph("JewelShopIcon_obj" if name == "JewelShop_Btn" else "Icon", emoji, 64, (0, 14), (100, 90))
        label = text("Label", "", 22, WHITE, MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0), (0, 24), lang=lang)
        label["components"][1]["fields"]["wrap"] = False
        bar_children.append(node(name, [rect((x, 0.5), (0, 0), (140, 140)), image("#00000000", 20),
                                        {"type": "Button"}], [icon, label] + extra))
    bottom_bar = node("BottomBar", [{"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 150]}},
        image(PURPLE, 0, 0), ], [node("Edge", [{"type": "RectTransform", "fields": {
            "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 6]}}, image(PURPLE_DARK, 0, raycast=False)]),
        # Buttons of features not open yet are hidden; the others share the bar evenly.
        node("Buttons", [stretch(), {"type": "HorizontalLayoutGroup", "fields": {
            "childAlignment": MIDDLE_CENTER, "childControlWidth": False, "childControlHeight": False,
            "childForceExpandWidth": True, "childForceExpandHeight": False}}], bar_children)])

    task = icon_button("Task_btn", left, (62, -150), "", label=(55, 0), extra=[
        glyph("TaskInprogress_Img", "scroll", 48, box=(80, 80)),
        glyph("TaskComplete_Img", "done", 44, box=(80, 80), active=False)])
    task["children"][0]["components"][1]["fields"]["text"] = ""
    # Image components on the two task looks, so the badge code can treat them as images.
    for child in task["children"][1:]:
        child["components"].insert(1, image("#00000000", 0, raycast=False))
    # The wheel stands in the task button's stead in chapters 3 and 4, but a finished task shows the task
    # button there again: on a spot of its own, below the ranking, neither covers the other.
    lottery = icon_button("lottery_btn", right, (-62, -490), "lucky_wheel", label=(98, 0), active=False)
    event = node("SpecialEvent_btn", [rect(left, (62, -270), (84, 84)), image(CREAM, 20, 3, INK, 5),
                                      {"type": "Button"}], [
        node("AnimaBg_obj", [stretch(-10), image("#ffd84a80", 28, raycast=False)], active=False),
        node("SpecialEventIcon_img", [rect((0.5, 0.5), (0, 0), (70, 70)), image("#00000000", 0, raycast=False)],
             [glyph("Glyph", "circus_tent", 44, box=(70, 70))]),
        text("SpecialEventName_Text", "", 18, WHITE, MIDDLE_CENTER, True, 2, (140, 26), (0.5, 0), (0, -12)),
        text("SpecialEventTime_Text", "", 18, "#ffd84a", MIDDLE_CENTER, True, 2, (140, 26), (0.5, 0), (0, -36)),
        node("SpecialEventTip_btn", [rect((0.5, 0.5), (34, 34), (26, 26)), image(RED, 13, 3, WHITE),
                                     {"type": "Button"}], active=False),
    ], active=False)

    settings = icon_button("Setting_Btn", right, (-62, -150), "gear")
    map_btn = icon_button("Map_btn", right, (-62, -250), "map", [badge("MapTips_obj")], label=(20, 0))
    ranking = icon_button("TowerRanking_Btn", right, (-62, -370), "trophy", [
        badge("TowerRankingTips_obj", (-34, 34)), badge("avatarTips"),
        glyph("TowerRankLock", "lock", 30, (30, -24), (44, 44), active=False),
        node("TowerUnlockEff_1", [stretch(-14), image("#ffd84a70", 30, raycast=False)], active=False),
        button("TowerRankingReceive_Btn", (0, 0.5), (-40, 0), (52, 52), [glyph("Gift", "gift", 30, box=(50, 50))],
               radius=26),
    ], label=(85, 1), active=False)

    ads = []
    for i, (name, emoji) in enumerate([("item1_btn", "bolt"), ("item2_btn", "people"), ("item3_btn", "gift"),
                                       ("item4_btn", "megaphone"), ("item5_Btn", "party")]):
        ads.append(node(name, [rect((0.5, 0.5), (0, 0), (76, 76)), image("#fff6d6", 38, 3, "#e0a93a", 4),
                               {"type": "Button"}], [glyph("Icon", emoji, 40, box=(70, 70))], active=False))
    touch_ads = node("TouchAd_trans", [rect((0, 0.5), (160, 220), (120, 400)),
                                       {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}}], ads)

    boosts = node("Boosts", [rect(left, (20, -380), (10, 10), (0, 1))], [
        slot("UpSpeed_obj", "bolt", "Time_text", "UpSpeedBtn", "UpSpeedIcon", (0, 0),
             node("UpSpeedTips", [rect()], active=False)),
        slot("UpRevenue_obj", "party", "UpRevenueTime_text", "UpRevenueAward_Btn", "UpRevenueIcon", (0, -74),
             tips_box("UpRevenueTips_obj", "UpRevenueTipsHead_text", "UpRevenueTipsDesc_text", (180, 32))),
        slot("RankingSpecSkill_obj", "trophy", "RankingSpecSkillTime_Text", "RankingSpecSkilAward_Btn",
             "RankingSpecSkillIcon_img", (0, -148),
             tips_box("RankingSpecSkilTips_obj", "RankingSpecSkilHead_text", "RankingSpecSkilAwardTips_text",
                      (180, 32)),
             [node("RankingSpecSkillTime_img", [rect((0.5, 0), (0, 4), (140, 6)),
                                                 {"type": "Image", "fields": {"type": "Filled", "fillMethod": 0,
                                                                              "color": "#ffd84a",
                                                                              "raycastTarget": False}}])]),
        slot("DivinationAward_obj", "crystal_ball", "DivinationAwardTime_Text", "DivinationAward_Btn",
             "DivinationAwardIcon_img", (0, -222),
             tips_box("DivinationAwardTips_obj", "DivinationAwardTipsHead_text", "DivinationAwardTips_text",
                      (180, 32))),
    ])
    flight = [
        node("blackPanel_obj", [stretch(-400), image("#000000a0", 0)], active=False),
        node("DivinationSkeleton_Trans", [rect((0.5, 0.5), (0, 0), (160, 160))],
             [node("DivinationSkeletonIcon_Img", [stretch(), image("#00000000", 0, raycast=False)],
                   [glyph("Glyph", "crystal_ball", 110, box=(160, 160))])], active=False),
        node("TowerUnlockEff_2", [rect((0.5, 0), (-140, 75), (150, 150)), image("#ffd84a70", 40, raycast=False)],
             active=False),
    ]
    return panel("HomePagePanel", BOTTOM, DO_NOTHING,
                 [touch_ads, boosts, task, lottery, event, settings, map_btn, ranking, bottom_bar] + flight
                 + [exp_eff_item(), tower_panels.tower_unlock()])


def jewel_shop_animated_icon():
    """The shop icon while the black market has news: the bag itself, breathing, with a sparkle; it stands
    in for the still icon, which is hidden meanwhile."""
    pulse = {"name": "pulse", "length": 1.2, "wrapMode": "Loop",
             "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [0.6, 1.12], [1.2, 1]]},
                        {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.6, 1.12], [1.2, 1]]}]}
    return node("JewelShopSkeleton_obj", [rect((0.5, 0.5), (0, 14), (100, 90)),
                                          {"type": "Animation", "fields": {"clips": [pulse], "clip": "pulse",
                                                                           "playAutomatically": True}}],
                [glyph("Bag", "shopping_bags", 64, box=(100, 90)), glyph("Sparkle", "sparkles", 30, (-32, 26), (44, 44))],
                active=False)


def exp_eff_item():
    """The "+exp" badge of a magician: rises above the magician button, fades and hides itself."""
    clip = {"name": "exp_up", "length": 1.2, "wrapMode": "Once",
            "curves": [{"path": "", "property": "anchoredPosition.y", "keys": [[0, 190], [1.2, 330]]},
                       {"path": "", "property": "localScale.x", "keys": [[0, 0.6], [0.2, 1.1], [0.4, 1]]},
                       {"path": "", "property": "localScale.y", "keys": [[0, 0.6], [0.2, 1.1], [0.4, 1]]}],
            "events": [{"time": 1.2, "function": "AnimatorEvent"}]}
    return node("expEffItem", [rect((0.3, 0), (0, 190), (200, 72)), image(PILL, 36, 0, raycast=False),
                               {"type": "Animation", "fields": {"clips": [clip], "clip": "exp_up",
                                                                "playAutomatically": False}},
                               {"type": "AddExpEffItem"}], [
        node("icon", [rect((0, 0.5), (36, 0), (60, 60)), image("#00000000", 30, raycast=False)]),
        text("exp", "", 30, "#b7f58a", MIDDLE_LEFT, True, 3, (130, 60), (0, 0.5), (72, 0)),
    ], active=False)


def switch(name, on_name, off_name, y):
    return node(name, [rect((1, 0.5), (-130, y), (150, 64)), image(SAND, 32, 3, INK), {"type": "Button"}], [
        node(on_name, [stretch(), image(GREEN, 32, 3, INK, raycast=False)],
             [text("On", "ON", 26, WHITE, MIDDLE_CENTER, True, 2, lang=(57, 5))]),
        node(off_name, [stretch(), image(GREY, 32, 3, INK, raycast=False)],
             [text("Off", "OFF", 26, WHITE, MIDDLE_CENTER, True, 2, lang=(57, 6))], active=False),
    ])


def row_card(children, y, h=110):
    return node("Row", [rect((0.5, 1), (0, y), (540, h), (0.5, 1)), image(SAND, 22, 0, raycast=False)], children)


def game_setting_panel():
    rows = [
        row_card([text("MusicTitle_Text", "", 30, INK, MIDDLE_LEFT, True, 0, (240, 60), (0, 0.5), (220, 0)),
                  glyph("Note", "music_note", 40, (-230, 0), (60, 60)), switch("MusicIsOn_Btn", "MusicOn_Obj", "MusicOff_Obj", 0)],
                 -110),
        row_card([text("SoundTitle_Text", "", 30, INK, MIDDLE_LEFT, True, 0, (240, 60), (0, 0.5), (220, 0)),
                  glyph("Speaker", "bell", 40, (-230, 0), (60, 60)),
                  switch("SoundIsOn_Btn", "SoundOn_Obj", "SoundOff_Obj", 0)], -236),
        row_card([text("LanguageTitle_Text", "", 26, INK, MIDDLE_LEFT, True, 0, (150, 60), (0, 0.5), (175, 0)),
                  glyph("Globe", "globe", 40, (-230, 0), (60, 60)),
                  node("LanaguageDropSelect_Dropdown", [rect((1, 0.5), (-160, 0), (270, 64)),
                                                         image(CREAM, 16, 3, INK), {"type": "Dropdown"}],
                       [text("Label", "", 26, INK, MIDDLE_CENTER, True, 0, (220, 60), (0.5, 0.5), (-20, 0))]),
                  node("DropSelect_Btn", [rect((1, 0.5), (-58, 0), (50, 50)), image(PURPLE, 12, 2, INK),
                                          {"type": "Button"}], [text("Arrow", "▼", 22, WHITE)])], -362),
        row_card([text("restoreDesc", "", 22, "#6e6480", MIDDLE_LEFT, False, 0, (300, 90), (0, 0.5), (170, 0)),
                  green_button("restoreBtn", (1, 0.5), (-110, 0), (180, 76), (57, 7), "", GREY, GREY_DARK)], -488, 110),
    ]
    rows[3]["children"][1]["children"][1]["name"] = "restoreBtnTxt"
    rows[3]["children"][1]["children"][1]["components"][1]["fields"]["fontSize"] = 24
    return panel("GameSettingPanel", DIALOG, DO_SCALE,
                 [dim("BgCloseBtn"),
                  card("Card", (600, 640), "SettingTitle_Text", None, rows, "SettingClose_Btn")],
                 {"DoAnimContent": "Card", "UIBackGround": "BgCloseBtn"})


def institute_glory_panel():
    inner = [
        glyph("Star", "star", 90, (0, 120), (130, 120), (0.5, 0.5)),
        text("GloryLev_Text", "0/0", 48, WHITE, MIDDLE_CENTER, True, 3, (400, 70), (0.5, 0.5), (0, 30)),
        text("GloryDesc_Text", "", 24, "#6e6480", MIDDLE_CENTER, False, 0, (440, 70), (0.5, 0.5), (0, -40)),
        node("ProgressRow", [rect((0.5, 0.5), (0, -115), (440, 64)), image(SAND, 22, 0, raycast=False)],
             [text("GloryProgress_Text", "", 30, "#447B02", MIDDLE_CENTER, True, 0, (420, 60))]),
    ]
    return panel("InstituteGloryPanel", DIALOG, DO_SCALE,
                 [dim("BgCloseBtn"), card("Card", (540, 440), "GloryTitle_Text", None, inner, "GloryClose_Btn")],
                 {"DoAnimContent": "Card", "UIBackGround": "BgCloseBtn"})


def tips_panel():
    bg = node("TipsBg_Trans", [rect((0.5, 0.5), (0, 260), (560, 96)), image(PILL, 48, 0, raycast=False)], [
        glyph("Icon_obj", "sparkles", 44, (-230, 0), (70, 70)),
        node("AvatarIcon_Obj", [rect((0.5, 0.5), (-230, 0), (72, 72)), image(CREAM, 36, 3, INK, raycast=False)],
             [node("AvatarIcon_img", [stretch(4), image("#00000000", 32, raycast=False)],
                   [glyph("Glyph", "student", 40, box=(64, 64))])], active=False),
        glyph("BuildIcon_img", "building_site", 44, (-230, 0), (70, 70), active=False),
        text("Dec_Text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (420, 86), (0.5, 0.5), (30, 0)),
    ])
    return panel("TipsPanel", TIPS, DO_NOTHING, [bg])


def magic_tree_tips_panel():
    # The faded popup stays on screen: its card must not take the taps meant for what lies below.
    bg = node("TipsBg_Trans", [rect((0.5, 0.5), (0, 120), (560, 150)), image(CREAM, 26, 4, INK, 6, raycast=False)], [
        glyph("Info", "bulb", 44, (-230, 0), (70, 70)),
        text("Dec_Text", "", 28, INK, MIDDLE_CENTER, True, 0, (420, 130), (0.5, 0.5), (30, 0)),
        node("Close_Btn", [rect((1, 1), (-8, -8), (56, 56)), image(RED, 28, 3, WHITE, 3), {"type": "Button"}],
             [glyph("X", "close", 24, box=(50, 50))]),
    ])
    return panel("MagicTreeTipsPanel", TIPS, DO_NOTHING, [bg], components=[{"type": "CanvasGroup"}])


def common_popup():
    bg = node("PopupBg", [rect((0.5, 0.5), (0, 0), (580, 220)), image(CREAM, 30, 4, INK, 8)], [
        text("PopContent_Text", "", 30, INK, MIDDLE_CENTER, True, 0, (500, 170)),
        node("CloseBtn", [rect((1, 1), (-10, -10), (60, 60)), image(RED, 30, 3, WHITE, 3), {"type": "Button"}],
             [glyph("X", "close", 26, box=(50, 50))]),
    ])
    return panel("UICommonPopup", TIPS, DO_NOTHING, [bg], components=[{"type": "CanvasGroup"}])


def covering_panel():
    return panel("CoveringPanel", FRONT, DO_NOTHING, [node("Blocker", [stretch(-400), image("#00000000", 0)])])


def hang_up_panel():
    # The whole screen is the close button: any touch wakes the game again.
    card = node("Card", [rect((0.5, 0.5), (0, 0), (560, 320)), image(CREAM, 34, 4, INK, 8, False)], [
        text("Desc1_Text", "", 30, INK, MIDDLE_CENTER, True, 0, (500, 160), (0.5, 0.5), (0, 40)),
        text("Click_Text", "", 24, "#6e6480", MIDDLE_CENTER, False, 0, (500, 60), (0.5, 0.5), (0, -90)),
    ])
    return panel("HangUpPanel", FRONT, DO_NOTHING,
                 [node("CloseBtn_Btn", [stretch(-400), image("#1e162bcc", 0), {"type": "Button"}]), card])


# A flight to the top bar: the label rises from the middle of the screen to its pill, the sparks of the
# clip's events trailing; the clip's last event hides it again.
FLIGHT_LENGTH = 0.95


def flight_clip(name, x, y):
    return {"name": name, "length": FLIGHT_LENGTH, "wrapMode": "Once",
            "curves": [{"path": "", "property": "anchoredPosition.x", "keys": [[0, 0], [0.25, 0], [0.85, x]]},
                       {"path": "", "property": "anchoredPosition.y", "keys": [[0, 0], [0.25, 40], [0.85, y]]},
                       {"path": "", "property": "localScale.x", "keys": [[0, 0.6], [0.2, 1.15], [0.85, 0.5]]},
                       {"path": "", "property": "localScale.y", "keys": [[0, 0.6], [0.2, 1.15], [0.85, 0.5]]}],
            "events": [{"time": 0, "function": "BeginAnimat"}]
                      + [{"time": 0.3 + 0.1 * i, "function": "PlayGoldEff"} for i in range(5)]
                      + [{"time": FLIGHT_LENGTH, "function": "CloseEff"}]}


def spark():
    return node("goldEff", [rect((0.5, 0.5), (0, 0), (60, 60)),
                            {"type": "ParticleSystem", "fields": {
                                "duration": 0.4, "loop": False, "playOnAwake": False, "startLifetime": [0.3, 0.5],
                                "startSpeed": [60, 120], "startSize": [6, 12], "startColor": "#ffe27aff",
                                "endColor": "#ffb34200", "emissionRate": 0, "bursts": [{"time": 0, "count": 8}],
                                "coneAngle": 180}},
                            {"type": "UIParticle"}], active=False)


def flight(name, label_name, emoji, clip, x, y, color=WHITE):
    children = [glyph("Glyph", emoji, 54, (-40 if label_name else 0, 0), (80, 80)), spark()]
    if label_name:
        children.append(text(label_name, "", 36, color, MIDDLE_LEFT, True, 3, (220, 60), (0, 0.5), (110, 0)))
    return node(name, [rect((0.5, 0.5), (0, 0), (260, 80)),
                       {"type": "Animation", "fields": {"clips": [flight_clip(clip, x, y)], "clip": clip,
                                                        "playAutomatically": False}},
                       {"type": "AddGoldAnimationEvent"}], children, active=False)


def add_gold_anim_panel():
    # The pills of the top bar sit 52 below the top of a 1280-high screen.
    top = 640 - 52
    award = node("AddSpectAward_Obj", [rect((0.5, 0.5), (0, 80), (320, 320))], [
        node("skeleton_tra", [rect((0.5, 0.5), (0, 0), (320, 320)), image("#332b42c8", 160, 0, raycast=False)], [
            node("Icon_img", [rect((0.5, 0.5), (0, 30), (160, 160)), image("#00000000", 0, raycast=False)]),
            text("SpectAward_Text", "", 34, WHITE, MIDDLE_CENTER, True, 3, (300, 60), (0.5, 0.5), (0, -100)),
        ]),
    ], active=False)
    return panel("AddGoldAnimPanel", FRONT, DO_NOTHING, [
        flight("AddGoldAnim_Obj", "GoldCount_Text", "coin", "fly_gold", 0, top),
        flight("AddJeweAnim_Obj", "JewwlCount_Text", "gem", "fly_jewel", 232, top),
        flight("AddWaterAnim_Obj", "WaterCount_Text", "drop", "fly_water", 0, 200),
        flight("AddSchoolStartAnim_Obj", "SchoolStart_Text", "star", "fly_star", -232, top),
        flight("AddMagicFruitAnim_Obj", "MagicFruit_Text", "apple", "fly_fruit", 0, 200),
        flight("AddChallegeAnim_Obj", "ChallegeCount_Text", "ticket", "fly_ticket", 0, 200),
        flight("AddChipAnima_Obj", "Chip_Text", "puzzle", "fly_chip", 0, 200),
        award,
        flight("AddMagic_Obj", None, "magician", "fly_magician", 0, -400),
        flight("SpectEvent_obj", None, "party", "fly_event", 0, 200),
    ])


def review_panel():
    body = node("Card", [rect((0.5, 0.5), (0, 0), (560, 420)), image(CREAM, 34, 4, INK, 8)], [
        node("Stars", [rect((0.5, 0.5), (0, 130), (460, 70))], [glyph(f"Star{k}", "star", 40, (-120 + 60 * k, 0), (56, 56))
                                                               for k in range(5)]),
        text("Desc_Text", "", 28, INK, MIDDLE_CENTER, True, 0, (480, 150), (0.5, 0.5), (0, 20)),
        green_button("Refuse_Btn", (0.5, 0), (-130, 70), (220, 84), None, "", GREY, GREY_DARK),
        green_button("Confirm_Btn", (0.5, 0), (130, 70), (220, 84)),
    ])
    body["children"][2]["children"][1]["name"] = "Refuse_Text"
    body["children"][3]["children"][1]["name"] = "Confirm_Text"
    return panel("ReviewPanel", DIALOG, DO_SCALE, [dim(), body], {"DoAnimContent": "Card"})


# The developer cheats in panel order, as their buttons read.
DEBUG_CHEATS = ["Gold x10", "Stars +500", "Jewels +100", "Speed +1", "Speed 1", "Exp +10000", "Interstitial",
                "Water +10000", "Tower +5", "Fruit +100000", "Battles 5", "Lottery +3", "Chips +10000", "Gem",
                "Top-up full", "Drop magician", "Rooms lv1", "Weapon", "Battle lv+1", "Poverty", "Market",
                "Divination"]
DEBUG_EXTRA = ["Unlock all", "All unlock", "AD events", "Test event"]
# The store and advert test calls, in the order the test component offers them.
DEBUG_TESTS = ["Store init", "Consent", "Login", "Exit", "Ad init", "Ad load", "Ad show"]


def debug_canvas():
    """The developer overlay (a built-in resource): a log view, the cheat buttons and the task jump."""
    def small_button(name, label, fill=PURPLE):
        return node(name, [{"type": "RectTransform"}, image(fill, 10, 2, INK), {"type": "Button"}],
                    [text("Label", label, 16, WHITE, MIDDLE_CENTER, True, 0)])
    btns = node("Btns", [stretch(), {"type": "GridLayoutGroup", "fields": {"cellSize": [160, 52],
                                                                           "spacing": [8, 8]}}],
                [small_button("Btn_%d" % (i + 1), label) for i, label in enumerate(DEBUG_CHEATS)])
    scroll = node("ScrollView", [rect((0.5, 0), (0, 250), (690, 420)), image("#00000000", 0, raycast=False)],
                  [node("Viewport", [stretch(6)], [btns])])
    extra = node("Extra", [rect((0.5, 0), (0, 540), (690, 48)), {"type": "GridLayoutGroup", "fields": {
        "cellSize": [166, 48], "spacing": [8, 8]}}],
        [small_button("Extra_%d" % (i + 1), label, GREEN_DARK) for i, label in enumerate(DEBUG_EXTRA)])
    tests = node("Tests", [rect((0.5, 0), (0, 600), (690, 48)), {"type": "GridLayoutGroup", "fields": {
        "cellSize": [88, 48], "spacing": [8, 8]}}],
        [small_button("Test_%d" % (i + 1), label, "#c77d2a") for i, label in enumerate(DEBUG_TESTS)])
    # The log grows at its foot and the box clips it: the newest lines stay in view, none run over the campus.
    log = node("ScRect", [rect((0.5, 1), (0, -260), (690, 480)), image("#000000b4", 12, 0, raycast=False),
                          {"type": "RectMask2D"}],
               [node("LogText", [stretch(8), {"type": "Text", "fields": {
                   "text": "", "fontSize": 16, "color": WHITE, "alignment": 6, "bold": False,
                   "richText": True, "raycastTarget": False}}])])
    task = node("TaskDebugTools", [rect((0.5, 0), (0, 30), (300, 60)), image(CREAM, 12, 3, INK),
                                   {"type": "InputField", "fields": {"contentType": 1, "characterLimit": 4}}],
                [text("Text", "", 26, INK, MIDDLE_CENTER, True, 0)])
    panel_root = node("DebugPanel", [stretch(), image("#1e162b66", 0, raycast=False)], [log, tests, extra, scroll, task])
    return node("DeBugCanvas", [stretch(), {"type": "Canvas", "fields": {"sortingOrder": 100}},
                                {"type": "CanvasScaler", "fields": {"referenceResolution": [720, 1280],
                                                                    "matchWidthOrHeight": 0}},
                                {"type": "DebugTools"}], [panel_root])

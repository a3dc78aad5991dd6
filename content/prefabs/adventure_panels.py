"""The adventure's panels, in the look of panels.py: the adventure overview with its four map cards, each
holding a start view, a level choice and a battle view with its settlement."""
from panel_kit import is_icon_name
from panel_kit import (CREAM, DULL, GREEN, GREEN_DARK, GREY, INK, MIDDLE_CENTER, PILL, PURPLE, RED, SAND, WHITE, DIALOG, DO_NOTHING,
                    button, dim, glyph, green_button, image, node, panel, rect, stretch, text)

CARD_H = 224


def small_button(name, pos, label, fill=GREEN, size=(150, 60), anchor=(0.5, 0.5)):
    return node(name, [rect(anchor, pos, size), image(fill, 16, 3, INK, 4), {"type": "Button"}],
                [glyph(name + "_Text", label, 26, box=(size[0] - 10, size[1] - 6)) if is_icon_name(label) else
                 text(name + "_Text", label, 24, WHITE, MIDDLE_CENTER, True, 2, (size[0] - 10, size[1] - 6))])


def start_view():
    return node("StartView", [stretch(6)], [
        glyph("Captain", "magician", 70, (-230, 10), (110, 110)),
        text("Level_Text", "Lv.1", 22, INK, MIDDLE_CENTER, True, 0, (120, 30), (0.5, 0.5), (-230, -60)),
        text("Exp_Text", "", 18, INK, MIDDLE_CENTER, False, 0, (160, 26), (0.5, 0.5), (-230, -88)),
        text("Progress_Text", "0%", 26, INK, MIDDLE_CENTER, True, 0, (150, 36), (0.5, 0.5), (-60, 40)),
        text("Power_Text", "0", 26, "#b5561c", MIDDLE_CENTER, True, 0, (200, 36), (0.5, 0.5), (-60, 0)),
        text("Countdown_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (200, 30), (0.5, 0.5), (-60, -40)),
        # Outline stars in the dull grey of the other panels' marks until the card draws its stars inline.
        glyph("Star1", "☆", 28, (90, 60), (40, 40), color=DULL), glyph("Star2", "☆", 28, (130, 60), (40, 40), color=DULL),
        glyph("Star3", "☆", 28, (170, 60), (40, 40), color=DULL),
        small_button("Fight_Btn", (180, 2), "Fight", size=(190, 60)),
        text("Count_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (200, 26), (0.5, 0.5), (180, -44)),
        small_button("NoAttempt_Btn", (180, 2), "+", GREY, (190, 60)),
        # Inside the card's bottom edge (-106 once the view's inset is taken).
        small_button("Train_Btn", (40, -78), "Train", PURPLE, (150, 44)),
        small_button("Team_Btn", (200, -78), "Team", PURPLE, (150, 44)),
    ])


def choose_level():
    return node("ChooseLevelPanel", [stretch(6), {"type": "ChooseLevelPanel"}], [
        text("LevelName_Text", "", 24, INK, MIDDLE_CENTER, True, 0, (520, 40), (0.5, 0.5), (0, 60)),
        small_button("Left_Btn", (-230, 0), "arrow_left", PURPLE, (70, 60)),
        small_button("Right_Btn", (230, 0), "arrow_right", PURPLE, (70, 60)),
    ] + [small_button(f"Level_{k}", (-160 + 80 * k, 0), "", SAND, (70, 70)) for k in range(5)] + [
        small_button("Go_Btn", (90, -85), "Go"),
        small_button("Back_Btn", (-90, -85), "Back", GREY),
        text("Tip_Text", "", 20, RED, MIDDLE_CENTER, False, 0, (520, 30), (0.5, 0.5), (0, -40)),
    ])


def award_panel():
    # The settlement sits in the battle view's strip: the texts stack from its top and each outcome's pair
    # of buttons (receive and double on a win, exit and revive on a loss) stands centred inside its bottom.
    return node("Combat_AwardPanel", [stretch(0), image(CREAM, 20, 3, INK, 4), {"type": "Combat_AwardPanel"}], [
        text("Result_Text", "", 30, INK, MIDDLE_CENTER, True, 0, (400, 40), (0.5, 0.5), (0, 70)),
        text("AwardProgress_Text", "", 22, INK, MIDDLE_CENTER, False, 0, (300, 30), (0.5, 0.5), (0, 38)),
        text("Award_Text", "", 22, INK, MIDDLE_CENTER, False, 0, (540, 40), (0.5, 0.5), (0, 4)),
        small_button("Receive_Btn", (-90, -58), "OK", size=(150, 54)),
        small_button("Double_Btn", (90, -58), "x2", PURPLE, (150, 54)),
        small_button("Revive_Btn", (90, -58), "Revive", PURPLE, (150, 54)),
        small_button("Exit_Btn", (-90, -58), "Exit", GREY, (150, 54)),
    ], active=False)


def skeleton_loader(name):
    # The battle loads each fighter's own skeleton, which draws the figure; these are what the view holds
    # before its first battle.
    return {"type": "SkeletonHelp_UIAnim", "fields": {"skeletonAssetBundleName": name, "skeletonAssetName": name,
                                                       "IsAutoPlay": False}}


FLY_ICONS = ["gem", "drop", "apple", "sparkles", "crystal_ball", "dagger"]


def fly_in():
    # One icon per award type; each hops out of the fallen monster and flies into the bag button.
    return node("Combat_AwardAnimat", [stretch(0), {"type": "Combat_AwardAnimat"}],
                [glyph(f"Fly_{k}", e, 34, (0, 0), (48, 48), active=False) for k, e in enumerate(FLY_ICONS)])


def start_banner():
    return node("Combat_BattleStartAnimae", [rect((0.5, 0.5), (0, 20), (460, 70)), image(PURPLE, 20, 3, INK, 4, False),
                                             {"type": "CanvasGroup", "fields": {"alpha": 0}},
                                             {"type": "Combat_BattleStartAnimae"}], [
        node("Start", [rect((0.5, 0.5), (0, 0), (440, 60))], [
            glyph("L", "swords", 34, (-150, 0), (50, 50)), text("T", "Fight!", 34, WHITE, MIDDLE_CENTER, True, 2, (240, 60)),
            glyph("R", "swords", 34, (150, 0), (50, 50))]),
        node("Boss", [rect((0.5, 0.5), (0, 0), (440, 60))], [
            glyph("L", "skull", 34, (-150, 0), (50, 50)), text("T", "Boss", 34, "#ffd54a", MIDDLE_CENTER, True, 2, (240, 60)),
            glyph("R", "skull", 34, (150, 0), (50, 50))], active=False),
    ], active=False)


def bag_tab(name):
    return node(name, [rect((0.5, 0.5), (0, 0), (84, 84)), image(CREAM, 14, 3, INK, 3, False), {"type": "Combat_BagTab"}],
                [glyph("Icon", "", 30, (0, 10), (60, 44)),
                 text("Count_Text", "", 16, INK, MIDDLE_CENTER, True, 0, (80, 24), (0.5, 0), (0, 14))])


def bag_panel():
    # The drops collected so far: amounts first, then one tab per gem of the latest gem drop.
    tabs = []
    for k, e in enumerate(FLY_ICONS[:4]):
        t = bag_tab(f"BagTab_{k}")
        t["children"][0] = glyph("Icon", e, 30, (0, 10), (60, 44))
        tabs.append(t)
    gem = bag_tab("GemTab")
    gem["children"][0] = glyph("Icon", FLY_ICONS[4], 30, (0, 10), (60, 44))
    gem["children"].append(node("GemIcon_Img", [rect((0.5, 0.5), (0, 10), (52, 52)),
                                                 {"type": "Image", "fields": {"color": WHITE, "preserveAspect": True,
                                                                              "raycastTarget": False}}], active=False))
    return node("Combat_Bag", [rect((0.5, 0.5), (0, -6), (560, 150)), image(CREAM, 20, 3, INK, 6), {"type": "Combat_Bag"}], [
        node("Tabs", [rect((0.5, 0.5), (-20, 0), (480, 100)),
                      {"type": "GridLayoutGroup", "fields": {"cellSize": [84, 84], "spacing": [8, 8]}}], tabs + [gem]),
        node("Filler", [rect((0.5, 0.5), (-20, 0), (480, 100)), image("#00000000", 14, 0, raycast=False)]),
        small_button("BagClose_Btn", (250, 50), "close", RED, (44, 44)),
    ], active=False)


def leave_box():
    return node("LeaveBox", [rect((0.5, 0.5), (0, 0), (420, 150)), image(CREAM, 20, 3, INK, 6)], [
        text("LeaveAsk_Text", "?", 26, INK, MIDDLE_CENTER, True, 0, (380, 50), (0.5, 1), (0, -40)),
        small_button("LeaveYes_Btn", (-100, -30), "", RED, (160, 56)),
        small_button("LeaveNo_Btn", (100, -30), "", GREEN, (160, 56)),
    ], active=False)


BG_W, BG_H = 628, 212


def map_view():
    # The scrolling landscape behind the level choice and the battle: three copies of one strip side by
    # side, moved from one copy's width to 0 and back, inside a mask the size of the card.
    sprite = {"type": "Image", "fields": {"type": "Simple", "color": WHITE, "raycastTarget": False}}
    return node("MapView", [stretch(6), {"type": "RectMask2D"}], [
        node("RunMap", [rect((0.5, 0.5), (2 * BG_W, 0), (3 * BG_W, BG_H)), {"type": "RunMap"}],
             [node(f"MapBg_{k}", [rect((0.5, 0.5), ((k - 1) * BG_W, 0), (BG_W, BG_H)), sprite]) for k in range(3)]),
    ])


def skill_effect(name, pos, big):
    # One attack effect: it loads the skeleton of the attack it shows and hides itself once played. The
    # normal effect stands between the fighters (its bolt flies from the captain to the monster), the big one
    # on the monster.
    return node(name, [rect((0.5, 0.5), pos, (240, 120)), {"type": "Combat_SkillEff", "fields": {"isBigSkill": big}},
                       {"type": "SkeletonGraphic"}, skeleton_loader("skill_10005"),
                       {"type": "AutoHide", "fields": {"hideTime": 1.0}}], active=False)


def battle_view():
    return node("BattleingPanel", [stretch(6), {"type": "BattleingPanel"}], [
        node("Combat_Player", [rect((0.5, 0.5), (-200, 0), (110, 110)), {"type": "Combat_Player"},
                               {"type": "SkeletonGraphic"}, skeleton_loader("battle_10005")],
             [text("PlayerHp_Text", "", 20, "#2e7d32", MIDDLE_CENTER, True, 0, (160, 28), (0.5, 0.5), (0, 70)),
              # Captain 10015's wind, blown from the captain across to the monster.
              node("Wind", [rect((0.5, 0.5), (60, 0), (240, 140)), {"type": "SkeletonGraphic"},
                            skeleton_loader("student_10015_wind")], active=False)]),
        node("Combat_Monster", [rect((0.5, 0.5), (400, 0), (110, 110)), {"type": "Combat_Monster"},
                                {"type": "SkeletonGraphic"}, skeleton_loader("monster_1_1")],
             [text("MonsterHp_Text", "", 20, RED, MIDDLE_CENTER, True, 0, (160, 28), (0.5, 0.5), (0, 70)),
              text("Damage_Text", "", 22, RED, MIDDLE_CENTER, True, 0, (160, 28), (0.5, 0.5), (60, 40))]),
        skill_effect("Combat_SkillEff", (-100, 0), False),
        skill_effect("Combat_BigSkillEff", (0, 10), True),
        text("Clock_Text", "00:00", 22, INK, MIDDLE_CENTER, True, 0, (120, 30), (0.5, 1), (-220, -20)),
        text("MonsterCount_Text", "0/0", 22, INK, MIDDLE_CENTER, True, 0, (120, 30), (0.5, 1), (0, -20)),
        node("Bag_Btn", [rect((0.5, 1), (150, -24), (70, 44)), image(SAND, 14, 3, INK, 3), {"type": "Button"}], [
            glyph("BagIcon", "backpack", 24, (-14, 0), (36, 40)),
            text("Bag_Text", "0", 20, INK, MIDDLE_CENTER, True, 0, (34, 30), (0.5, 0.5), (18, 0)),
        ]),
        small_button("Leave_Btn", (220, -20), "close", RED, (60, 44), (0.5, 1)),
        start_banner(),
        bag_panel(),
        leave_box(),
        award_panel(),
        # Last, so the final fall's drops fly over the settlement that opens meanwhile.
        fly_in(),
    ], active=False)


def map_card(k):
    return node(f"MagicianTowerItemPanel_{k}",
                [rect((0.5, 1), (0, -260 - k * (CARD_H + 14)), (640, CARD_H), (0.5, 1)),
                 image(SAND, 24, 3, INK, 4), {"type": "MagicianTowerItemPanel"}], [
        # The ribbon rides the card's top edge no higher than the gap above it: higher, it would cover the
        # buttons along the bottom of the card above.
        node("Ribbon", [rect((0.5, 1), (0, 2), (360, 42)), image(PURPLE, 18, 3, INK, 3, False)],
             [text("Heading_Text", "", 24, WHITE, MIDDLE_CENTER, True, 2, (350, 38))]),
        start_view(),
        train_view(),
        node("BattlePanel", [stretch(0), {"type": "BattlePanel"}], [map_view(), choose_level(), battle_view()],
             active=False),
        change_train_panel(),
        text("Tips_Text", "", 20, RED, MIDDLE_CENTER, False, 0, (600, 28), (0.5, 0), (0, 14)),
    ])


def head_image(pos, side):
    # The magician's head sprite; the glyph under it stands in while no sprite is loaded.
    return node("Head", [rect((0.5, 0.5), pos, (side, side)),
                         {"type": "Image", "fields": {"type": "Simple", "color": WHITE, "raycastTarget": False,
                                                      "preserveAspect": True}}], active=False)


def chooser_card(name, component, size=(66, 92)):
    # One magician in a chooser: icon, level, and the chosen, captain and busy marks.
    return node(name, [rect((0.5, 0.5), (0, 0), size), image(CREAM, 14, 3, INK, 3), {"type": "Button"},
                       {"type": component}], [
        node("Chosen", [stretch(-3), image("#00000000", 16, 4, GREEN, None, False)], active=False),
        glyph("Icon", "magician", 34, (0, 12), (56, 50)),
        head_image((0, 12), 50),
        text("Level_Text", "Lv.1", 16, INK, MIDDLE_CENTER, True, 0, (64, 24), (0.5, 0), (0, 14)),
        glyph("Captain", "crown", 18, (-20, 36), (28, 26), active=False),
        node("Busy", [rect((0.5, 0.5), (0, 0), (60, 26)), image("#3a2e4acc", 10, 0, raycast=False)],
             [glyph("Busy_Text", "swords", 18, box=(60, 26))], active=False),
    ])


def train_view():
    # The map's training: its trainee, the time it takes, and start, collect, finish early or star-up.
    return node("TrainView", [stretch(6)], [
        node("Trainee", [rect((0.5, 0.5), (-230, 10), (110, 110)), {"type": "SkeletonGraphic"},
                         skeleton_loader("magician_10000")]),
        small_button("ChooseTrainee_Btn", (-230, 10), "+", PURPLE, (110, 110)),
        text("TrainLevel_Text", "", 22, INK, MIDDLE_CENTER, True, 0, (140, 30), (0.5, 0.5), (-230, -60)),
        text("TrainExp_Text", "", 18, INK, MIDDLE_CENTER, False, 0, (180, 26), (0.5, 0.5), (-230, -88)),
        text("TrainTime_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (300, 30), (0.5, 0.5), (0, 40)),
        text("TrainCountdown_Text", "", 24, "#b5561c", MIDDLE_CENTER, True, 0, (300, 34), (0.5, 0.5), (0, 0)),
        node("LevelCap", [rect((0.5, 0.5), (30, 10), (300, 90))], [
            text("LevelCap_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (300, 50), (0.5, 0.5), (0, 20)),
            glyph("MaxStar", "star_glow", 30, (0, -25), (50, 40), active=False),
        ], active=False),
        small_button("TrainStart_Btn", (180, -10), "", size=(190, 64)),
        small_button("TrainStartGray_Btn", (180, -10), "", GREY, (190, 64)),
        small_button("FinishEarly_Btn", (180, -10), "", PURPLE, (190, 64)),
        small_button("FinishEarlyGray_Btn", (180, -10), "", GREY, (190, 64)),
        small_button("StarUp_Btn", (180, -10), "", size=(190, 64)),
        small_button("StarUpGray_Btn", (180, -10), "", GREY, (190, 64)),
        small_button("ChangeTrainee_Btn", (40, -90), "⇄", PURPLE, (150, 52)),
        small_button("TrainBack_Btn", (200, -90), "arrow_left", GREY, (150, 52)),
    ], active=False)


def change_train_panel():
    # Picks the map's trainee among all owned magicians; cards grow from the template as needed.
    return node("ChangeTrainPanel", [stretch(0), image(CREAM, 24, 3, INK, 4), {"type": "ChangeTrainPanel"}], [
        node("TrainList", [rect((0.5, 0.5), (-30, -4), (580, 200)),
                           {"type": "GridLayoutGroup", "fields": {"cellSize": [60, 90], "spacing": [4, 8]}}],
             [chooser_card("TrainMagicianItem", "TrainMagicianItem", (60, 90))]),
        small_button("TrainChooseBack_Btn", (290, 60), "✓", GREEN, (50, 50)),
    ], active=False)


def mate_place(name, x):
    # One team place: filled (icon, level, name, power, stars, share), empty, or locked.
    return node(name, [rect((0.5, 1), (x, -330), (200, 250)), image(SAND, 20, 3, INK, 4)], [
        node("Filled", [stretch(0)], [
            glyph("Icon", "magician", 60, (0, 60), (100, 90)),
            head_image((0, 60), 90),
            text("Lv_Text", "", 20, INK, MIDDLE_CENTER, True, 0, (180, 28), (0.5, 0.5), (0, 0)),
            text("Name_Text", "", 20, INK, MIDDLE_CENTER, True, 0, (190, 28), (0.5, 0.5), (0, -28)),
            text("Power_Text", "", 20, "#b5561c", MIDDLE_CENTER, True, 0, (190, 28), (0.5, 0.5), (0, -56)),
            text("Stars_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (190, 28), (0.5, 0.5), (0, -84)),
        ] + [glyph(f"GreyStar_{k}", "☆", 22, (-36 + 36 * k, -84), (32, 32), color=DULL) for k in range(3)]
          + [node(f"Star_{k}", [rect((0.5, 0.5), (-36 + 36 * k, -84), (32, 32)),
                                {"type": "Image", "fields": {"type": "Simple", "color": WHITE,
                                                             "raycastTarget": False}}], active=False)
             for k in range(3)], active=False),
        text("Share_Text", "", 18, WHITE, MIDDLE_CENTER, True, 2, (100, 26), (0.5, 1), (0, -16)),
        text("Empty_Text", "", 20, GREY, MIDDLE_CENTER, True, 0, (180, 80), active=False),
        text("Locked_Text", "", 20, GREY, MIDDLE_CENTER, True, 0, (180, 80), active=False),
    ])


def choose_tip():
    tip = text("ChooseTip_Text", "", 22, RED, MIDDLE_CENTER, True, 0, (620, 34), (0.5, 0), (0, 200), active=False)
    tip["components"].append({"type": "AutoHide_Alpha", "fields": {"hideTime": 2}})
    return tip


def choose_mate_panel():
    return node("ChooseMatePanel", [rect((0.5, 0.5), (0, 0), (680, 1000)), image(CREAM, 30, 4, INK, 8)], [
        node("Ribbon", [rect((0.5, 1), (0, -10), (420, 70)), image(PURPLE, 22, 4, INK, 4, False)],
             [text("Chooser_Text", "", 30, WHITE, MIDDLE_CENTER, True, 2, (400, 60))]),
        text("MagicValue_Text", "", 22, INK, MIDDLE_CENTER, True, 0, (300, 30), (0.5, 1), (-120, -100)),
        text("TeamPower_Text", "", 26, "#b5561c", MIDDLE_CENTER, True, 0, (300, 34), (0.5, 1), (120, -100)),
        text("Skill_Text", "", 18, INK, MIDDLE_CENTER, False, 0, (640, 50), (0.5, 1), (0, -150)),
        mate_place("CaptainPlace", -215), mate_place("MatePlace_1", 0), mate_place("MatePlace_2", 215),
        # Three rows of magicians above the confirm button (which reaches 125 up from the card's bottom).
        node("MateList", [rect((0.5, 0), (0, 300), (620, 360)),
                          {"type": "GridLayoutGroup", "fields": {"cellSize": [96, 110], "spacing": [8, 10]}}],
             [chooser_card("MateItem", "MateItem", (96, 110))]),
        choose_tip(),
        small_button("ChooseMateClose_Btn", (0, 90), "✓", GREEN, (220, 70), (0.5, 0)),
    ], active=False)


def magician_tower_panel():
    body = node("Content", [stretch(0)], [
        node("Title", [rect((0.5, 1), (0, -190), (420, 70)), image(PURPLE, 22, 4, INK, 4, False)],
             [text("Title_Text", "", 30, WHITE, MIDDLE_CENTER, True, 2, (400, 60))]),
        button("Close_Btn", (1, 1), (-60, -190), (70, 70), [glyph("X", "close", 30, box=(60, 60))], fill=RED),
    ] + [map_card(k) for k in range(4)] + [choose_mate_panel()])
    return panel("MagicianTowerPanel", DIALOG, DO_NOTHING, [dim("BgClose_Btn"), body])



def magician_tab(k):
    col, row = k % 3, k // 3
    return node(f"MagicianCar_Tab_{k}", [rect((0.5, 1), (-205 + 205 * col, -330 - 118 * row), (196, 108)),
                                           image(SAND, 18, 3, INK, 3), {"type": "Button"}], [
        glyph("Icon", "magician", 40, (-62, 8), (64, 64)),
        text("Name_Text", "", 18, INK, MIDDLE_CENTER, True, 0, (120, 50), (0.5, 0.5), (28, 16)),
        text("Power_Text", "", 18, "#b5561c", MIDDLE_CENTER, True, 0, (120, 28), (0.5, 0.5), (28, -24)),
        glyph("UpStar_Mark", "arrow_up", 20, (82, 36), (28, 28), active=False, color=GREEN_DARK),
    ])


def gear_slot(name, pos, label, effect):
    # The worn piece's looping effect draws over the slot; the card loads its skeleton when one is worn.
    slot = small_button(name, pos, label, PURPLE, (120, 70))
    slot["children"].append(node(effect, [rect((0.5, 0.5), (0, 0), (100, 100)), {"type": "SkeletonGraphic"},
                                          skeleton_loader("gemstone_001")], active=False))
    return slot


def magician_card():
    return node("Card", [rect((0.5, 0.5), (0, 0), (600, 720)), image(CREAM, 30, 4, INK, 8)], [
        text("CardName_Text", "", 30, INK, MIDDLE_CENTER, True, 0, (440, 50), (0.5, 1), (0, -50)),
        text("Stars_Text", "", 30, INK, MIDDLE_CENTER, False, 0, (300, 44), (0.5, 1), (0, -100)),
        glyph("Figure", "magician", 110, (0, 150), (180, 180)),
        text("CardLevel_Text", "", 26, INK, MIDDLE_CENTER, True, 0, (200, 36), (0.5, 0.5), (-160, 40)),
        text("CardExp_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (260, 30), (0.5, 0.5), (120, 40)),
        text("CardPower_Text", "", 30, "#b5561c", MIDDLE_CENTER, True, 0, (300, 40), (0.5, 0.5), (0, -10)),
        text("CardStats_Text", "", 22, INK, MIDDLE_CENTER, False, 0, (560, 36), (0.5, 0.5), (0, -60)),
        gear_slot("GemSlot_Btn", (-100, -130), "gem", "GemEff"),
        gear_slot("WeaponSlot_Btn", (100, -130), "dagger", "WeaponEff"),
        text("UpStar_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (540, 50), (0.5, 0), (0, 150)),
        small_button("UpStar_Btn", (0, 80), "", size=(260, 70), anchor=(0.5, 0)),
        small_button("UpStarGray_Btn", (0, 80), "", GREY, (260, 70), (0.5, 0)),
        small_button("Last_Btn", (-250, 0), "arrow_left", PURPLE, (60, 80)),
        small_button("Next_Btn", (250, 0), "arrow_right", PURPLE, (60, 80)),
        button("CardClose_Btn", (1, 1), (-20, -20), (64, 64), [glyph("X", "close", 28, box=(56, 56))], fill=RED),
    ], active=False)


def gem_item(k):
    col, row = k % 4, k // 4
    return node(f"GemItem_{k}", [rect((0.5, 1), (-225 + 150 * col, -200 - 96 * row), (140, 88)),
                                  image(SAND, 16, 3, INK, 3), {"type": "Button"}],
                [text("Item_Text", "", 18, INK, MIDDLE_CENTER, True, 0, (130, 80))])


def chose_gem_panel():
    return node("ChoseGemPanel", [rect((0.5, 0.5), (0, 0), (640, 900)), image(CREAM, 30, 4, INK, 8),
                                  {"type": "ChoseGemPanel"}], [
        text("GemTitle_Text", "", 30, INK, MIDDLE_CENTER, True, 0, (440, 50), (0.5, 1), (0, -50)),
        small_button("GemTab_Btn", (-90, -110), "gem", PURPLE, (150, 56), (0.5, 1)),
        small_button("WeaponTab_Btn", (90, -110), "dagger", PURPLE, (150, 56), (0.5, 1)),
        text("Chip_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (300, 30), (0.5, 1), (0, -150)),
    ] + [gem_item(k) for k in range(20)] + [
        text("Detail_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (600, 80), (0.5, 0), (0, 160)),
        node("DetailEff", [rect((0.5, 0), (-260, 160), (90, 90)), {"type": "SkeletonGraphic"},
                           skeleton_loader("gemstone_001")], active=False),
        small_button("Equip_Btn", (-225, 70), "", size=(140, 64), anchor=(0.5, 0)),
        small_button("TakeOff_Btn", (-75, 70), "", GREY, (140, 64), (0.5, 0)),
        small_button("Upgrade_Btn", (75, 70), "", PURPLE, (140, 64), (0.5, 0)),
        small_button("FenJie_Btn", (225, 70), "", RED, (140, 64), (0.5, 0)),
        button("GemClose_Btn", (1, 1), (-20, -20), (64, 64), [glyph("X", "close", 28, box=(56, 56))], fill=RED),
    ], active=False)


def wizard_guide_panel():
    body = node("Content", [stretch(0)], [
        node("Title", [rect((0.5, 1), (0, -190), (420, 70)), image(PURPLE, 22, 4, INK, 4, False)],
             [text("Title_Text", "", 30, WHITE, MIDDLE_CENTER, True, 2, (400, 60))]),
        button("Close_Btn", (1, 1), (-60, -190), (70, 70), [glyph("X", "close", 30, box=(60, 60))], fill=RED),
        text("TotalPower_Text", "", 24, WHITE, MIDDLE_CENTER, True, 2, (400, 36), (0.5, 1), (-80, -250)),
        text("Fruit_Text", "", 22, WHITE, MIDDLE_CENTER, True, 2, (220, 36), (0.5, 1), (220, -250)),
        small_button("Total_Btn", (-270, -250), "chart", PURPLE, (70, 50), (0.5, 1)),
        small_button("Gem_Btn", (270, -290), "gem", PURPLE, (70, 50), (0.5, 1)),
        node("Drawer", [rect((0.5, 1), (0, -300), (600, 60)), image(PILL, 20, 0, raycast=False)], [
            text(f"Total{i}_Text", "", 18, WHITE, MIDDLE_CENTER, False, 0, (150, 50), (0.5, 0.5),
                 (-225 + 150 * (i - 1), 0)) for i in range(1, 5)], active=False),
    ] + [magician_tab(k) for k in range(17)] + [magician_card(), chose_gem_panel()])
    return panel("WizardGuidePanel", DIALOG, DO_NOTHING, [dim("BgClose_Btn"), body])


def gem_tips_panel():
    body = node("Card", [rect((0.5, 0.5), (0, 0), (520, 280)), image(CREAM, 30, 4, INK, 8)], [
        text("Desc_Text", "", 26, INK, MIDDLE_CENTER, True, 0, (460, 140), (0.5, 0.5), (0, 40)),
        node("Yes_Btn", [rect((0.5, 0), (110, 60), (180, 70)), image(GREEN, 18, 3, INK, 4), {"type": "Button"}],
             [text("Yes_Text", "", 26, WHITE, MIDDLE_CENTER, True, 2, (170, 60))]),
        node("No_Btn", [rect((0.5, 0), (-110, 60), (180, 70)), image(GREY, 18, 3, INK, 4), {"type": "Button"}],
             [text("No_Text", "", 26, WHITE, MIDDLE_CENTER, True, 2, (170, 60))]),
    ])
    return panel("GemTipsPanel", DIALOG, DO_NOTHING, [dim(), body])


PANELS = [magician_tower_panel, wizard_guide_panel, gem_tips_panel]

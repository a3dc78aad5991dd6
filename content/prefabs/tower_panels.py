"""The ranking tower's panels, in the look of panels.py: the tower column with its result popup and
advert offer, the school naming panel, the ranking reward's collection and the campus monster dialog."""
from panel_kit import (CREAM, GREEN, GREY, INK, MIDDLE_CENTER, PURPLE, RED, SAND, WHITE, DIALOG, VIEW, DO_NOTHING,
                    DO_SCALE, badge, card, dim, glyph, icon_image, image, node, panel, rect, sprite_image, stretch,
                    text)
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
        # The needs block: a locked floor hides it whole and shows its lock in its place.
        node("Needs_Obj", [stretch()], [
            rich(text("Need1_Text", "", 20, INK, 3, True, 0, (360, 34), (0, 0.5), (200, 14))),
            rich(text("Need2_Text", "", 20, INK, 3, True, 0, (360, 34), (0, 0.5), (200, -20))),
            glyph("Warn_Obj", "warning", 30, (-250, 40), (44, 44), active=False)]),
        text("Reward_Text", "", 24, "#b5561c", MIDDLE_CENTER, True, 0, (200, 36), (1, 1), (-120, -26)),
        # The schools on this floor: five faces along the row's foot, then "+N" for the rest.
        *[node(f"PlayerIcon_{k}", [rect((0, 0), (42 + 42 * k, 25), (38, 38)), icon_image("avatar_1")], active=False)
          for k in range(5)],
        text("PlayerCount_Text", "", 20, INK, 3, True, 0, (80, 30), (0, 0), (285, 25), active=False),
        glyph("Lock_Obj", "lock", 40, (-120, -10), (60, 60), active=False),
        node("Pass_Obj", [rect((1, 0.5), (-120, -20), (200, 60))],
             [text("Pass_Text", "", 26, GREEN, MIDDLE_CENTER, True, 0, (200, 50))], active=False),
        lang(small_button("Challenge_Btn", (210, -30), "", GREEN, (170, 60)), (85, 23)),
        lang(small_button("Sweep_Btn", (210, -30), "", PURPLE, (170, 60)), (85, 36)),
    ], active=False)


def result_skeleton(name, skeleton, active=True):
    # The popup plays each clip itself, in the school head's look.
    return node(name, [rect((0.5, 0.5), (0, 60), (220, 220)), {"type": "SkeletonGraphic"},
                       {"type": "SkeletonHelp_UIAnim", "fields": {"skeletonAssetBundleName": skeleton,
                                                                  "IsAutoPlay": False}}], active=active)


def result_popup():
    body = node("Card", [rect((0.5, 0.5), (0, 0), (520, 420)), image(CREAM, 30, 4, INK, 8)], [
        result_skeleton("attackAnim", "battlefog"),
        result_skeleton("winAnim", "battle_win", False),
        result_skeleton("loseAnim", "battle_lose", False),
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
        small_button("Ads_Btn", (100, -110), "arrow_right", GREEN, (180, 64)),
        small_button("AdsClose_Btn", (-100, -110), "close", GREY, (180, 64)),
    ])
    return node("PlayAdsPanel", [stretch()], [dim("AdsBg"), body], active=False)


def head_image(name, pos, size):
    # Drawn only once a head picture is loaded into it.
    return node(name, [rect((0, 0.5), pos, size), {"type": "Image", "fields": {"color": "#ffffff00", "raycastTarget": False}}])


def ranking_item():
    medals = [glyph(f"Medal_{i}", m, 40, (50, 0), (64, 64), (0, 0.5), active=False)
              for i, m in enumerate(["medal_gold", "medal_silver", "medal_bronze"], start=1)]
    return node("RankingListItem", [rect((0.5, 1), (0, 0), (620, 84)), image(SAND, 18, 3, INK, 3),
                                    {"type": "RankingListItem"}], [
        node("PlayerBg", [stretch(4), image("#ffe08a", 14, 0, INK, None, False)], active=False),
        *medals,
        text("Rank_Text", "", 26, INK, MIDDLE_CENTER, True, 0, (80, 40), (0, 0.5), (50, 0)),
        glyph("Head_Glyph", "castle", 34, (130, 0), (60, 60), (0, 0.5)),
        head_image("Head_Img", (130, 0), (64, 64)),
        text("Name_Text", "", 24, PURPLE, 3, True, 0, (250, 36), (0, 0.5), (300, 14)),
        text("Power_Text", "", 20, "#b5561c", 3, True, 0, (250, 30), (0, 0.5), (300, -20)),
        text("Floor_Text", "", 28, INK, MIDDLE_CENTER, True, 0, (110, 40), (1, 0.5), (-70, 0)),
    ], active=False)


def scroll_list(name, content, item, size, pos=(0, 0)):
    # Rows scroll inside the window, clipped to it, never over the buttons below or out of the card.
    return node(name, [rect((0.5, 0.5), pos, size), image("#00000000", 0), {"type": "RectMask2D"},
                       {"type": "ScrollRect"}], [
        node(content, [rect((0.5, 1), (0, 0), (size[0], size[1]), (0.5, 1)),
                       {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}}], [item])])


def reward_item():
    spec = node("BandSpec", [rect((1, 0.5), (-150, 0), (260, 70))], [
        node("BandSpecIcon", [rect((0.5, 0.5), (-100, 0), (50, 50)),
                              {"type": "Image", "fields": {"color": "#ffffff00", "raycastTarget": False}}]),
        text("BandProb_Text", "", 22, GREEN, MIDDLE_CENTER, True, 0, (90, 30), (0.5, 0.5), (-30, 0)),
        text("BandTime_Text", "", 22, INK, MIDDLE_CENTER, True, 0, (80, 30), (0.5, 0.5), (55, 0)),
        node("BandTip_Btn", [rect((0.5, 0.5), (110, 0), (44, 44)), image(PURPLE, 22, 2, WHITE), {"type": "Button"}],
             [glyph("BandTipMark", "question", 22, box=(40, 40))]),
    ])
    return node("RewardListItem", [rect((0.5, 1), (0, 0), (600, 74)), image(SAND, 18, 3, INK, 3),
                                   {"type": "RewardListItem"}], [
        text("BandRank_Text", "", 24, PURPLE, MIDDLE_CENTER, True, 0, (170, 36), (0, 0.5), (95, 0)),
        text("BandJewel_Text", "", 24, INK, MIDDLE_CENTER, True, 0, (150, 36), (0, 0.5), (250, 0)),
        spec,
    ], active=False)


def reward_list():
    body = card("RewardCard", (660, 900), "RewardHead_Text", (85, 10), [
        text("RewardTime_Text", "", 22, INK, MIDDLE_CENTER, False, 0, (560, 34), (0.5, 1), (0, -110)),
        scroll_list("RewardScroll", "RewardContent", reward_item(), (620, 720), (0, -60)),
    ], "RewardClose_Btn")
    return node("RewardListPanel", [stretch(), {"type": "RewardListPanel"}], [dim("RewardBg"), body], active=False)


def ranking_list():
    body = card("RankCard", (680, 1120), "RankHead_Text", (85, 1), [
        text("RankCaption_Text", "", 22, INK, MIDDLE_CENTER, False, 0, (140, 30), (0, 1), (90, -110)),
        # The countdown's figures are white (the list's own colour tag): they sit on a dark pill.
        node("RankCountDownBg", [rect((0.5, 1), (60, -110), (380, 40)), image(PURPLE, 20, 2, INK)]),
        rich(text("RankCountDown_Text", "", 22, WHITE, MIDDLE_CENTER, False, 0, (360, 30), (0.5, 1), (60, -110))),
        scroll_list("RankScroll", "RankContent", ranking_item(), (640, 820), (0, -20)),
        node("RewardList_Btn", [rect((0.5, 0), (0, 60), (240, 70)), image(GREEN, 18, 3, INK, 4), {"type": "Button"}],
             [text("RankReward_Text", "", 26, WHITE, MIDDLE_CENTER, True, 2, (230, 60))]),
    ], "RankClose_Btn")
    return node("RankingListPanel", [stretch(), {"type": "RankingListPanel"}],
                [dim("RankBg"), body, reward_list()], active=False)


def rename_panel():
    name = node("Rename_Input", [rect((0.5, 0.5), (0, 20), (420, 70)), image(WHITE, 16, 3, INK),
                                 {"type": "InputField", "fields": {"characterLimit": 24}}],
                [text("Text", "", 28, INK, MIDDLE_CENTER, True, 0),
                 text("Placeholder", "", 24, GREY, MIDDLE_CENTER, False, 0)])
    body = card("RenameCard", (600, 480), "RenameTitle_Text", (85, 17), [
        text("RenameCaption_Text", "", 24, INK, MIDDLE_CENTER, False, 0, (520, 40), (0.5, 1), (0, -110)),
        name,
        node("RenameRandom_Btn", [rect((0.5, 0.5), (250, 20), (70, 70)), image("#00000000", 0), {"type": "Button"}],
             [glyph("RenameRandomIcon", "dice", 40, box=(70, 70))]),
        node("RenameConfirm_Btn", [rect((0.5, 0), (0, 70), (240, 76)), image(GREEN, 18, 3, INK, 4), {"type": "Button"}],
             [glyph("RenameJewel", "gem", 28, (-60, 0), (44, 44)),
              text("RenameCost_Text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (120, 60), (0.5, 0.5), (20, 0))]),
        node("RenameNoJewel_Btn", [rect((0.5, 0), (0, 70), (240, 76)), image(GREY, 18, 3, INK, 4), {"type": "Button"}],
             [glyph("RenameNoJewelIcon", "gem", 28, (-60, 0), (44, 44)),
              text("RenameNoJewel_Text", "", 24, WHITE, MIDDLE_CENTER, True, 2, (150, 60), (0.5, 0.5), (20, 0),
                   lang=(85, 17))], active=False),
    ], "RenameClose_Btn")
    return node("RenamePanel", [stretch(), {"type": "RenamePanel"}], [dim("RenameBg"), body], active=False)



def avatar_item():
    # One avatar: the portrait, its locked look under a grey veil with a lock, the selection frame and the
    # "new" mark; the transparent button over all of it takes the tap.
    return node("AvatarItem", [rect((0.5, 0.5), (0, 0), (120, 120)), image(WHITE, 18, 3, INK, 3, False),
                               {"type": "AvatarItem"}], [
        node("Icon", [rect((0.5, 0.5), (0, 0), (104, 104)), icon_image("avatar_1")]),
        node("unlock_obj", [stretch(0)], [
            node("UnlockIcon", [rect((0.5, 0.5), (0, 0), (104, 104)), icon_image("avatar_1", "#6d6780")]),
            node("UnlockVeil", [stretch(4), image("#3a2e4a66", 14, raycast=False)]),
            glyph("UnlockLock", "lock", 30, (30, -30), (44, 44)),
        ], active=False),
        node("choose_obj", [stretch(-4), image("#00000000", 22, 6, "#f2b53a", None, False)], active=False),
        badge("New_Obj", (46, 46)),
        node("choose_Btn", [stretch(0), image("#00000000", 18), {"type": "Button"}]),
    ])


def avatar_chooser():
    # Every avatar in one grid of four columns; under it the chosen one's name, how it is unlocked and the
    # button that takes it.
    grid = node("Content_Trans", [rect((0.5, 1), (0, -110), (528, 560), (0.5, 1)),
                                  {"type": "GridLayoutGroup", "fields": {"cellSize": [120, 120], "spacing": [16, 16],
                                                                         "childAlignment": 1}}],
                [avatar_item()])
    body = card("AvatarCard", (640, 1000), "Head_Text", (89, 7), [
        grid,
        rich(text("HeadName_Text", "", 28, PURPLE, MIDDLE_CENTER, True, 0, (560, 40), (0.5, 0), (0, 250))),
        text("Desc_Text", "", 22, INK, MIDDLE_CENTER, False, 0, (560, 70), (0.5, 0), (0, 185)),
        node("Choose_Btn", [rect((0.5, 0), (0, 80), (260, 76)), image(GREEN, 18, 3, INK, 4), {"type": "Button"}],
             [text("ChooseBtn_text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (240, 60), lang=(1, 16))]),
    ], "Close_Btn")
    return node("ChooseAvatarPanel", [stretch(), {"type": "ChooseAvatarPanel"}], [dim("AvatarBg"), body], active=False)

def rank_tower_panel():
    # The floors scroll inside their window, clipped to it, between the head and the ranking button.
    column = node("Scroll", [rect((0.5, 0.5), (0, -60), (660, 800)), image("#00000000", 0), {"type": "RectMask2D"},
                             {"type": "ScrollRect"}], [
        node("Content", [rect((0.5, 1), (0, 0), (660, 880), (0.5, 1)),
                         {"type": "VerticalLayoutGroup", "fields": {"spacing": 12}}], [tower_item()])])
    # The school's head avatar stands left of its name and rank; a tap on it opens the chooser, and the badge
    # shows while an avatar is newly unlocked and not yet seen there.
    avatar = node("Head_Btn", [rect((0, 0.5), (66, 0), (100, 100)), image(CREAM, 50, 3, INK, 3), {"type": "Button"}], [
        node("HeadIcon_Img", [stretch(6), icon_image("avatar_1")]),
        badge("AvatarTips", (38, 38)),
    ])
    head = node("Head", [rect((0.5, 1), (0, -150), (660, 130)), image(SAND, 20, 3, INK, 4)], [
        avatar,
        text("SchoolName_Text", "", 28, PURPLE, 3, True, 0, (270, 40), (0, 0.5), (265, 30)),
        node("Rename_Btn", [rect((0, 0.5), (430, 30), (52, 52)), image(PURPLE, 26, 3, WHITE, 3), {"type": "Button"}],
             [glyph("RenameIcon", "pencil", 26, box=(48, 48))]),
        rich(text("CountDown_Text", "", 20, INK, MIDDLE_CENTER, False, 0, (190, 30), (1, 0.5), (-105, 30))),
        text("RankCaption", "", 22, INK, 3, False, 0, (110, 30), (0, 0.5), (190, -28), lang=(85, 4)),
        text("Rank_Text", "", 26, INK, 3, True, 0, (130, 34), (0, 0.5), (315, -28)),
        text("CountCaption", "", 22, INK, MIDDLE_CENTER, False, 0, (120, 30), (1, 0.5), (-200, -28), lang=(85, 5)),
        text("Count_Text", "", 26, INK, MIDDLE_CENTER, True, 0, (110, 34), (1, 0.5), (-75, -28)),
    ])
    ranks = node("RankList_Btn", [rect((0.5, 0), (0, 46), (260, 70)), image(PURPLE, 18, 3, INK, 4), {"type": "Button"}],
                 [glyph("RankListIcon", "trophy", 30, (-90, 0), (48, 48)),
                  text("RankList_Text", "", 26, WHITE, MIDDLE_CENTER, True, 2, (180, 60), (0.5, 0.5), (20, 0),
                       lang=(85, 1))])
    body = card("Card", (700, 1160), "Title_Text", (85, 1), [head, column, ranks], "Close_Btn")
    return panel("RankTowerPanel", VIEW, DO_SCALE,
                 [dim(), body, ads_offer(), result_popup(), ranking_list(), rename_panel(), avatar_chooser()])


def tower_show_panel():
    name = node("Name_Input", [rect((0.5, 0.5), (0, -10), (440, 70)), image(WHITE, 16, 3, INK),
                               {"type": "InputField", "fields": {"characterLimit": 24}}],
                [text("Text", "", 28, INK, MIDDLE_CENTER, True, 0),
                 text("Placeholder", "", 24, GREY, MIDDLE_CENTER, False, 0)])
    body = card("Card", (600, 520), "Title_Text", (85, 1), [
        text("Desc_Text", "", 24, INK, MIDDLE_CENTER, False, 0, (520, 90), (0.5, 1), (0, -120)),
        name,
        glyph("RandomIcon", "dice", 40, (260, -10), (70, 70)),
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
        node("Spec_Obj", [rect((0.5, 0.5), (0, -40), (460, 64))], [
            node("SpecIcon_img", [rect((0.5, 0.5), (-190, 0), (60, 60)),
                                  {"type": "Image", "fields": {"color": "#ffffff00", "raycastTarget": False}}]),
            text("Prob_Text", "", 26, GREEN, MIDDLE_CENTER, True, 0, (160, 40), (0.5, 0.5), (-70, 0)),
            text("Time_Text", "", 26, INK, MIDDLE_CENTER, True, 0, (140, 40), (0.5, 0.5), (80, 0)),
            node("SpecTip_Btn", [rect((0.5, 0.5), (190, 0), (50, 50)), image(PURPLE, 25, 2, WHITE), {"type": "Button"}],
                 [glyph("SpecTipMark", "question", 24, box=(46, 46))]),
        ]),
        node("Receive_Btn", [rect((0.5, 0), (0, 70), (220, 70)), image(GREEN, 18, 3, INK, 4), {"type": "Button"}],
             [text("Receive_Text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (210, 60), lang=(85, 12))]),
    ], "Close_Btn")
    return panel("RankingReceivePanel", DIALOG, DO_SCALE, [dim(), body])


def scene_events_panel():
    """The campus monster: its picture over its words, then a table of its strength, the school's power and
    the reward (the coin marks a gold reward), and the fight or chase button."""
    icons = [glyph(f"EventIcon_{i}", e, 90, (0, 0), (140, 140), active=False)
             for i, e in enumerate(["monster_1", "monster_2", "monster_3", "monster_4", "monster_5", "monster_6"], start=1)]
    stage = node("Stage", [rect((0.5, 1), (0, -170), (200, 170)), image("#efe6fb", 40, 3, PURPLE, raycast=False)],
                 icons + [node("Icon_img", [rect((0.5, 0.5), (0, 0), (140, 140)), sprite_image()], active=False),
                          # Stands in when the monster's own picture is missing.
                          glyph("NoPicture", "space_monster", 90, (0, 0), (140, 140), active=False)])

    def row(y, children):
        return node(f"Row{-y}", [rect((0.5, 1), (0, y), (520, 50)), image(SAND, 16, 0, raycast=False)], children)
    # Labels end at the table's middle, values start there: the school's power against the monster's
    # strength (green once it is enough), then the reward.
    rows = node("Table", [rect((0.5, 1), (0, -392), (520, 110), (0.5, 1))], [
        row(-25, [text("Item3_Text", "", 22, INK, 5, True, 0, (240, 40), (0.5, 0.5), (-135, 0)),
                  text("Item1RightCount_Text", "", 24, INK, MIDDLE_CENTER, True, 0, (110, 40), (0.5, 0.5), (62, 0)),
                  glyph("Versus", "swords", 22, (136, 0), (36, 36), color=PURPLE),
                  rich(text("PowerCount_Text", "", 24, RED, MIDDLE_CENTER, True, 0, (110, 40), (0.5, 0.5), (204, 0)))]),
        row(-85, [text("Item2Hand_Text", "", 22, INK, 5, False, 0, (240, 40), (0.5, 0.5), (-135, 0)),
                  node("Item2Gold_btn", [rect((0.5, 0.5), (26, 0), (40, 40)), image("#00000000", 0), {"type": "Button"}],
                       [glyph("GoldIcon", "coin", 26, box=(40, 40))]),
                  text("Item2Prower_Text", "", 24, "#b5561c", 3, True, 0, (200, 40), (0.5, 0.5), (152, 0))])])
    body = card("Card", (600, 720), "Hand_text", (73, 1), [
        stage,
        text("Item1Hand_Text", "", 20, PURPLE, MIDDLE_CENTER, True, 0, (520, 30), (0.5, 1), (0, -285)),
        text("Desc_text", "", 22, INK, MIDDLE_CENTER, False, 0, (520, 60), (0.5, 1), (0, -330)),
        rows,
        node("cond_Obj", [rect((0.5, 0), (0, 150), (500, 30))],
             [text("CondText", "", 20, RED, MIDDLE_CENTER, False, 0, (500, 30), lang=(73, 14))], active=False),
        node("GreenBtn_btn", [rect((0.5, 0), (0, 70), (240, 76)), image(GREEN, 18, 3, INK, 6), {"type": "Button"}],
             [node("Shade", [rect((0.5, 0), (0, 7), (226, 8)), image("#4e9a35", 4, raycast=False)]),
              text("GreenChose_Text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (230, 64))]),
        node("GrayBtn_btn", [rect((0.5, 0), (0, 70), (240, 76)), image(GREY, 18, 3, INK, 6), {"type": "Button"}],
             [text("GrayBtn_Text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (230, 64))], active=False),
    ], "Close_Btn")
    return panel("SceneEventsPanel", DIALOG, DO_SCALE, [dim("BgCloseBtn"), body])


PANELS = [rank_tower_panel, tower_show_panel, ranking_receive_panel, scene_events_panel]


def tower_unlock():
    """The home page's feature-unlock popup: it pops in, then its icon flies down to the tower button (or the
    adventure button) as it closes."""
    def scale(path, keys):
        return [{"path": path, "property": "localScale.x", "keys": keys},
                {"path": path, "property": "localScale.y", "keys": keys}]
    show = {"name": "TowerUnlockAnim", "length": 0.5, "wrapMode": "Once",
            "curves": scale("Card", [[0, 0.3], [0.3, 1.08], [0.5, 1]])}
    fly_tower = {"name": "TowerIconFlyAnim", "length": 1.0, "wrapMode": "Once", "curves": [
        {"path": "Card", "property": "color.a", "keys": [[0, 1], [0.3, 0]]},
        {"path": "animaIcon", "property": "anchoredPosition.x", "keys": [[0, 0], [1.0, 290]]},
        {"path": "animaIcon", "property": "anchoredPosition.y", "keys": [[0, 40], [1.0, 380]]},
    ] + scale("animaIcon", [[0, 1], [1.0, 0.4]]) + scale("Card", [[0, 1], [0.3, 0]])}
    fly_adventure = {"name": "AdventureIconFly", "length": 1.0, "wrapMode": "Once", "curves": [
        {"path": "animaIcon", "property": "anchoredPosition.x", "keys": [[0, 0], [1.0, -140]]},
        {"path": "animaIcon", "property": "anchoredPosition.y", "keys": [[0, 40], [1.0, -560]]},
    ] + scale("animaIcon", [[0, 1], [1.0, 0.4]]) + scale("Card", [[0, 1], [0.3, 0]])}
    card_body = node("Card", [rect((0.5, 0.5), (0, 0), (520, 440)), image(CREAM, 30, 4, INK, 8)], [
        node("Ribbon", [rect((0.5, 1), (0, 0), (400, 74)), image(PURPLE, 22, 4, INK, 4, False)],
             [text("title", "", 32, WHITE, MIDDLE_CENTER, True, 2, (380, 66))]),
        node("icon", [rect((0.5, 0.5), (0, 40), (150, 150)), {"type": "Image", "fields": {"color": "#ffffff00"}}],
             [glyph("iconGlyph", "trophy", 100, box=(150, 150))]),
        text("desc", "", 28, INK, MIDDLE_CENTER, True, 0, (460, 44), (0.5, 0.5), (0, -70)),
        node("CloseBtn", [rect((0.5, 0), (0, 60), (220, 70)), image(GREEN, 18, 3, INK, 4), {"type": "Button"}],
             [text("CloseText", "", 28, WHITE, MIDDLE_CENTER, True, 2, (210, 60), lang=(85, 16))]),
    ])
    flying = node("animaIcon", [rect((0.5, 0.5), (0, 40), (120, 120)),
                                {"type": "Image", "fields": {"color": "#ffffff00", "raycastTarget": False}}],
                  [glyph("animaGlyph", "trophy", 80, box=(120, 120))])
    pictures = [node(n, [rect((0.5, 0.5), (0, 0), (10, 10)), {"type": "Image", "fields": {"color": "#ffffff00"}}],
                     active=False) for n in ("icon1", "icon2")]
    return node("TowerUnlock", [stretch(),
                                {"type": "Animator", "fields": {"states": {"TowerUnlockAnim": show,
                                                                           "TowerIconFlyAnim": fly_tower,
                                                                           "AdventureIconFly": fly_adventure},
                                                                "default": "TowerUnlockAnim"}},
                                {"type": "TowerUnlock"}],
                [dim("TowerUnlockBg"), card_body, flying] + pictures, active=False)

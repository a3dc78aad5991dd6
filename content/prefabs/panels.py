#!/usr/bin/env python3
"""Writes the panel prefabs of the interface (one <Panel>.json per panel, bundle = lower-case name).

The look: dark currency pills along the top, round cream icon buttons with red badges, a purple bottom
bar, rounded cream cards with a purple title ribbon, bold text with outlined numbers, green and grey
buttons. Positions are in the 720 x 1280 reference canvas; objects anchor to the edge they belong to, so
tall screens only add room in the middle. Run: python3 content/prefabs/panels.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

CREAM, SAND, PURPLE, PURPLE_DARK, INK = "#fdf5e2", "#f3e6c6", "#6b4fbb", "#4f3a91", "#3a2e4a"
GREEN, GREEN_DARK, GREY, GREY_DARK, RED = "#6cc04a", "#4e9a35", "#b9b4c4", "#8e889c", "#e84a3c"
PILL = "#332b42c8"
DULL = "#cfc8dc"  # an unlit mark (an outline star) on a light card
WHITE = "#ffffff"

# Panel settings: levels, show modes and tweens as the framework numbers them.
BOTTOM, VIEW, DIALOG, FRONT, TIPS = 1, 2, 3, 4, 6
DO_NOTHING, DO_SCALE, DO_FADE = 0, 1, 4
MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT, UPPER_LEFT = 3, 4, 5, 0


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": list(pivot), "anchoredPosition": list(pos),
                                                "sizeDelta": list(size)}}


def stretch(inset=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                "sizeDelta": [-2 * inset, -2 * inset]}}


def image(fill, radius=20, border=0, border_color=INK, shadow=None, raycast=True):
    f = {"type": "RoundedRect", "color": fill, "cornerRadius": radius, "borderWidth": border,
         "borderColor": border_color, "raycastTarget": raycast}
    if shadow:
        f["shadowOffset"] = [0, -shadow]
        f["shadowColor"] = "#3a2e4a59"
    return {"type": "Image", "fields": f}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def text(name, value="", size=28, color=INK, align=MIDDLE_CENTER, bold=True, outline=0, box=None,
         anchor=(0.5, 0.5), pos=(0, 0), lang=None, active=True, min_size=None):
    """A text in its box. It fits the box in every language: a longer translation shrinks it, down to
    `min_size` (by default a little over half its size, never below 12), before anything is cut."""
    f = {"text": value, "fontSize": size, "color": color, "alignment": align, "bold": bold,
         "raycastTarget": False}
    f["minFontSize"] = min_size or max(12, round(size * 0.55))
    if outline:
        f["outlineWidth"] = outline
        f["outlineColor"] = INK
    comps = [rect(anchor, pos, box) if box else stretch(), {"type": "Text", "fields": f}]
    if lang:
        comps.append({"type": "LanguageText", "fields": {"sheet": lang[0], "row": lang[1]}})
    return node(name, comps, active=active)


def glyph(name, emoji, size=48, pos=(0, 0), box=(90, 90), anchor=(0.5, 0.5), active=True, color=WHITE):
    """A picture drawn as text: a colour emoji ignores `color`; a plain symbol (arrows, outline stars) takes
    it, and white only reads on a dark or coloured fill."""
    return text(name, emoji, size, color, MIDDLE_CENTER, False, 0, box, anchor, pos, active=active)


def badge(name, pos=(34, 34), active=False):
    return node(name, [rect((0.5, 0.5), pos, (26, 26)), image(RED, 13, 3, WHITE, raycast=False)], active=active)


def button(name, anchor, pos, size, children, fill=CREAM, radius=20, border=3, shadow=5, active=True):
    return node(name, [rect(anchor, pos, size), image(fill, radius, border, INK, shadow), {"type": "Button"}],
                children, active)


def icon_button(name, anchor, pos, emoji, extra=(), label=None, active=True):
    kids = [glyph("Icon", emoji, 48)]
    if label:
        kids.append(text("Label", "", 18, WHITE, MIDDLE_CENTER, True, 2, (120, 28), (0.5, 0), (0, -12),
                         lang=label))
    return button(name, anchor, pos, (84, 84), kids + list(extra), active=active)


def green_button(name, anchor, pos, size, label_lang=None, label="", fill=GREEN, shade=GREEN_DARK, label_name=None):
    return node(name, [rect(anchor, pos, size), image(fill, 18, 3, INK, 6), {"type": "Button"}],
                [node("Shade", [rect((0.5, 0), (0, 7), (size[0] - 14, 8)), image(shade, 4, raycast=False)]),
                 text(label_name or name + "_Text", label, 28, WHITE, MIDDLE_CENTER, True, 2, (size[0], size[1]),
                      lang=label_lang)])


def card(name, size, title_name, title_lang, children, close_name, pos=(0, 0)):
    """A cream card with a purple ribbon across its top edge and a red round close button."""
    w, h = size
    ribbon = node("Ribbon", [rect((0.5, 1), (0, 0), (w - 120, 78)), image(PURPLE, 22, 4, INK, 4, False)],
                  [text(title_name, "", 36, WHITE, MIDDLE_CENTER, True, 2, (w - 140, 70), lang=title_lang)])
    close = node(close_name, [rect((1, 1), (-14, -14), (72, 72)), image(RED, 36, 4, WHITE, 4), {"type": "Button"}],
                 [glyph("X", "✖", 30, box=(60, 60))])
    return node(name, [rect((0.5, 0.5), pos, size), image(CREAM, 34, 4, INK, 8)],
                [node("Inner", [stretch(0), {"type": "CanvasGroup"}], children), ribbon, close])


def dim(name="Bg"):
    return node(name, [stretch(-400), image("#1e162b8c", 0), {"type": "Button"},
                       {"type": "CanvasGroup", "fields": {"alpha": 0}}])


def panel(name, level, anim, children, fields=None, components=()):
    f = {"uiLevel": level, "animType": anim}
    f.update(fields or {})
    return node(name, [stretch(), {"type": name, "fields": f}] + list(components), children)


def pill(name, button_name, text_name, emoji, icon_name, x):
    icon = node(icon_name, [rect((0, 0.5), (34, 2), (70, 70)), image("#00000000", 0, raycast=False)],
                [glyph("Glyph", emoji, 46, box=(70, 70))])
    return node(name, [rect((0.5, 1), (x, -52), (212, 62)), image(PILL, 31, 0)],
                [icon, text(text_name, "0", 32, WHITE, MIDDLE_CENTER, True, 3, (136, 60), (0.5, 0.5), (24, 0)),
                 node(button_name, [stretch(), image("#00000000", 31), {"type": "Button"}])])


def head_panel():
    return panel("HeadPanel", BOTTOM, DO_NOTHING, [
        pill("SchoolStar", "SchoolStar_Btn", "SchoolStar_Text", "⭐", "SchoolStatIcon_img", -232),
        pill("Gold", "Gold_Btn", "Gold_Text", "🪙", "GoldIcon", 0),
        pill("MagicStone", "MagicSton_Btn", "MagicStone_Text", "💎", "MagicStoneIcon", 232),
    ])


def tips_box(name, head, desc, pos, anchor=(0, 1)):
    return node(name, [rect(anchor, pos, (360, 130), (0, 1)), image(CREAM, 18, 3, INK, 4, False)], [
        text(head, "", 24, PURPLE, MIDDLE_LEFT, True, 0, (330, 36), (0.5, 1), (0, -26)),
        text(desc, "", 20, INK, UPPER_LEFT, False, 0, (330, 70), (0.5, 0), (0, 42)),
    ], active=False)


def slot(name, emoji, time_name, btn_name, icon_name, pos, tips, extra=()):
    icon = node(icon_name, [rect((0, 0.5), (34, 0), (60, 60)), image("#00000000", 0, raycast=False),
                            {"type": "CanvasGroup"}], [glyph("Glyph", emoji, 38, box=(60, 60))])
    return node(name, [rect((0, 1), pos, (170, 64), (0, 0.5)), image(PILL, 32, 0)], [
        icon, text(time_name, "00:00", 24, WHITE, MIDDLE_CENTER, True, 2, (100, 56), (0.5, 0.5), (28, 0)),
        node(btn_name, [stretch(), image("#00000000", 32), {"type": "Button"}]), tips] + list(extra), active=False)


def home_page_panel():
    left, right = (0, 1), (1, 1)
    bar_items = [
        ("forms_btn", "🏰", (11, 0), []),
        ("Wizar_btn", "🧙", (112, 0), [badge("MagicianUpIcon_obj", (34, 46))]),
        ("MagicianTa_Btn", "⚔️", (82, 0), [badge("CambatTipPos_obj", (34, 46)),
                                           glyph("CambatLock_obj", "🔒", 30, (30, -20), (44, 44), active=False)]),
        ("Science_btn", "🌳", (27, 0), [badge("TechtreeUpIcon_obj", (34, 46))]),
        ("JewelShop_Btn", "🛍️", (79, 0), [badge("JewelShopTips_obj", (34, 46)), jewel_shop_animated_icon()]),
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
        glyph("TaskInprogress_Img", "📜", 48, box=(80, 80)),
        glyph("TaskComplete_Img", "✅", 44, box=(80, 80), active=False)])
    task["children"][0]["components"][1]["fields"]["text"] = ""
    # Image components on the two task looks, so the badge code can treat them as images.
    for child in task["children"][1:]:
        child["components"].insert(1, image("#00000000", 0, raycast=False))
    lottery = icon_button("lottery_btn", left, (62, -150), "🎡", label=(98, 0), active=False)
    event = node("SpecialEvent_btn", [rect(left, (62, -270), (84, 84)), image(CREAM, 20, 3, INK, 5),
                                      {"type": "Button"}], [
        node("AnimaBg_obj", [stretch(-10), image("#ffd84a80", 28, raycast=False)], active=False),
        node("SpecialEventIcon_img", [rect((0.5, 0.5), (0, 0), (70, 70)), image("#00000000", 0, raycast=False)],
             [glyph("Glyph", "🎪", 44, box=(70, 70))]),
        text("SpecialEventName_Text", "", 18, WHITE, MIDDLE_CENTER, True, 2, (140, 26), (0.5, 0), (0, -12)),
        text("SpecialEventTime_Text", "", 18, "#ffd84a", MIDDLE_CENTER, True, 2, (140, 26), (0.5, 0), (0, -36)),
        node("SpecialEventTip_btn", [rect((0.5, 0.5), (34, 34), (26, 26)), image(RED, 13, 3, WHITE),
                                     {"type": "Button"}], active=False),
    ], active=False)

    settings = icon_button("Setting_Btn", right, (-62, -150), "⚙️")
    map_btn = icon_button("Map_btn", right, (-62, -250), "🗺️", [badge("MapTips_obj")], label=(20, 0))
    ranking = icon_button("TowerRanking_Btn", right, (-62, -370), "🏆", [
        badge("TowerRankingTips_obj", (-34, 34)), badge("avatarTips"),
        glyph("TowerRankLock", "🔒", 30, (30, -24), (44, 44), active=False),
        node("TowerUnlockEff_1", [stretch(-14), image("#ffd84a70", 30, raycast=False)], active=False),
        button("TowerRankingReceive_Btn", (0, 0.5), (-40, 0), (52, 52), [glyph("Gift", "🎁", 30, box=(50, 50))],
               radius=26),
    ], label=(85, 1), active=False)

    ads = []
    for i, (name, emoji) in enumerate([("item1_btn", "⚡"), ("item2_btn", "👥"), ("item3_btn", "🎁"),
                                       ("item4_btn", "📣"), ("item5_Btn", "🎉")]):
        ads.append(node(name, [rect((0.5, 0.5), (0, 0), (76, 76)), image("#fff6d6", 38, 3, "#e0a93a", 4),
                               {"type": "Button"}], [glyph("Icon", emoji, 40, box=(70, 70))], active=False))
    touch_ads = node("TouchAd_trans", [rect((0, 0.5), (160, 220), (120, 400)),
                                       {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}}], ads)

    boosts = node("Boosts", [rect(left, (20, -380), (10, 10), (0, 1))], [
        slot("UpSpeed_obj", "⚡", "Time_text", "UpSpeedBtn", "UpSpeedIcon", (0, 0),
             node("UpSpeedTips", [rect()], active=False)),
        slot("UpRevenue_obj", "🎉", "UpRevenueTime_text", "UpRevenueAward_Btn", "UpRevenueIcon", (0, -74),
             tips_box("UpRevenueTips_obj", "UpRevenueTipsHead_text", "UpRevenueTipsDesc_text", (180, 32))),
        slot("RankingSpecSkill_obj", "🏆", "RankingSpecSkillTime_Text", "RankingSpecSkilAward_Btn",
             "RankingSpecSkillIcon_img", (0, -148),
             tips_box("RankingSpecSkilTips_obj", "RankingSpecSkilHead_text", "RankingSpecSkilAwardTips_text",
                      (180, 32)),
             [node("RankingSpecSkillTime_img", [rect((0.5, 0), (0, 4), (140, 6)),
                                                 {"type": "Image", "fields": {"type": "Filled", "fillMethod": 0,
                                                                              "color": "#ffd84a",
                                                                              "raycastTarget": False}}])]),
        slot("DivinationAward_obj", "🔮", "DivinationAwardTime_Text", "DivinationAward_Btn",
             "DivinationAwardIcon_img", (0, -222),
             tips_box("DivinationAwardTips_obj", "DivinationAwardTipsHead_text", "DivinationAwardTips_text",
                      (180, 32))),
    ])
    flight = [
        node("blackPanel_obj", [stretch(-400), image("#000000a0", 0)], active=False),
        node("DivinationSkeleton_Trans", [rect((0.5, 0.5), (0, 0), (160, 160))],
             [node("DivinationSkeletonIcon_Img", [stretch(), image("#00000000", 0, raycast=False)],
                   [glyph("Glyph", "🔮", 110, box=(160, 160))])], active=False),
        node("TowerUnlockEff_2", [rect((0.5, 0), (-140, 75), (150, 150)), image("#ffd84a70", 40, raycast=False)],
             active=False),
    ]
    return panel("HomePagePanel", BOTTOM, DO_NOTHING,
                 [touch_ads, boosts, task, lottery, event, settings, map_btn, ranking, bottom_bar] + flight
                 + [exp_eff_item(), __import__("tower_panels").tower_unlock()])


def jewel_shop_animated_icon():
    """The shop icon while the black market has news: the bag itself, breathing, with a sparkle; it stands
    in for the still icon, which is hidden meanwhile."""
    pulse = {"name": "pulse", "length": 1.2, "wrapMode": "Loop",
             "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [0.6, 1.12], [1.2, 1]]},
                        {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.6, 1.12], [1.2, 1]]}]}
    return node("JewelShopSkeleton_obj", [rect((0.5, 0.5), (0, 14), (100, 90)),
                                          {"type": "Animation", "fields": {"clips": [pulse], "clip": "pulse",
                                                                           "playAutomatically": True}}],
                [glyph("Bag", "🛍️", 64, box=(100, 90)), glyph("Sparkle", "✨", 30, (-32, 26), (44, 44))],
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
                  glyph("Note", "🎵", 40, (-230, 0), (60, 60)), switch("MusicIsOn_Btn", "MusicOn_Obj", "MusicOff_Obj", 0)],
                 -110),
        row_card([text("SoundTitle_Text", "", 30, INK, MIDDLE_LEFT, True, 0, (240, 60), (0, 0.5), (220, 0)),
                  glyph("Speaker", "🔔", 40, (-230, 0), (60, 60)),
                  switch("SoundIsOn_Btn", "SoundOn_Obj", "SoundOff_Obj", 0)], -236),
        row_card([text("LanguageTitle_Text", "", 26, INK, MIDDLE_LEFT, True, 0, (150, 60), (0, 0.5), (175, 0)),
                  glyph("Globe", "🌐", 40, (-230, 0), (60, 60)),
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
        glyph("Star", "⭐", 90, (0, 120), (130, 120), (0.5, 0.5)),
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
        glyph("Icon_obj", "✨", 44, (-230, 0), (70, 70)),
        node("AvatarIcon_Obj", [rect((0.5, 0.5), (-230, 0), (72, 72)), image(CREAM, 36, 3, INK, raycast=False)],
             [node("AvatarIcon_img", [stretch(4), image("#00000000", 32, raycast=False)],
                   [glyph("Glyph", "🧑‍🎓", 40, box=(64, 64))])], active=False),
        glyph("BuildIcon_img", "🏗️", 44, (-230, 0), (70, 70), active=False),
        text("Dec_Text", "", 28, WHITE, MIDDLE_CENTER, True, 2, (420, 86), (0.5, 0.5), (30, 0)),
    ])
    return panel("TipsPanel", TIPS, DO_NOTHING, [bg])


def magic_tree_tips_panel():
    # The faded popup stays on screen: its card must not take the taps meant for what lies below.
    bg = node("TipsBg_Trans", [rect((0.5, 0.5), (0, 120), (560, 150)), image(CREAM, 26, 4, INK, 6, raycast=False)], [
        glyph("Info", "💡", 44, (-230, 0), (70, 70)),
        text("Dec_Text", "", 28, INK, MIDDLE_CENTER, True, 0, (420, 130), (0.5, 0.5), (30, 0)),
        node("Close_Btn", [rect((1, 1), (-8, -8), (56, 56)), image(RED, 28, 3, WHITE, 3), {"type": "Button"}],
             [glyph("X", "✖", 24, box=(50, 50))]),
    ])
    return panel("MagicTreeTipsPanel", TIPS, DO_NOTHING, [bg], components=[{"type": "CanvasGroup"}])


def common_popup():
    bg = node("PopupBg", [rect((0.5, 0.5), (0, 0), (580, 220)), image(CREAM, 30, 4, INK, 8)], [
        text("PopContent_Text", "", 30, INK, MIDDLE_CENTER, True, 0, (500, 170)),
        node("CloseBtn", [rect((1, 1), (-10, -10), (60, 60)), image(RED, 30, 3, WHITE, 3), {"type": "Button"}],
             [glyph("X", "✖", 26, box=(50, 50))]),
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
        flight("AddGoldAnim_Obj", "GoldCount_Text", "🪙", "fly_gold", 0, top),
        flight("AddJeweAnim_Obj", "JewwlCount_Text", "💎", "fly_jewel", 232, top),
        flight("AddWaterAnim_Obj", "WaterCount_Text", "💧", "fly_water", 0, 200),
        flight("AddSchoolStartAnim_Obj", "SchoolStart_Text", "⭐", "fly_star", -232, top),
        flight("AddMagicFruitAnim_Obj", "MagicFruit_Text", "🍎", "fly_fruit", 0, 200),
        flight("AddChallegeAnim_Obj", "ChallegeCount_Text", "🎟️", "fly_ticket", 0, 200),
        flight("AddChipAnima_Obj", "Chip_Text", "🧩", "fly_chip", 0, 200),
        award,
        flight("AddMagic_Obj", None, "🧙", "fly_magician", 0, -400),
        flight("SpectEvent_obj", None, "🎉", "fly_event", 0, 200),
    ])


def review_panel():
    body = node("Card", [rect((0.5, 0.5), (0, 0), (560, 420)), image(CREAM, 34, 4, INK, 8)], [
        glyph("Stars", "⭐⭐⭐⭐⭐", 40, (0, 130), (460, 70)),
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
        btn, done, stars] + ([__import__("progression_panels").make_full_btn()] if top_up else []), active=False)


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
        __import__("progression_panels").make_full_btn((1, 0), (-260, 50), (160, 70), (0.5, 0.5)),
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


def radial_fill(color, size):
    """A dial's fill: a round fan growing clockwise from the top. Without a sprite a plain filled image is a
    square, so the fan is a rounded rectangle as round as the dial (`size`: the fill's width)."""
    return {"type": "Image", "fields": {"type": "RoundedRect", "color": color, "cornerRadius": size / 2,
                                        "fillMethod": 4, "fillOrigin": 2, "fillAmount": 0, "raycastTarget": False}}


def sprite_image():
    """An image whose sprite the panel loads from a bundle."""
    return {"type": "Image", "fields": {"type": "Simple", "color": WHITE, "raycastTarget": False, "preserveAspect": True}}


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


PANELS = [head_panel, home_page_panel, game_setting_panel, institute_glory_panel, tips_panel,
          magic_tree_tips_panel, common_popup, covering_panel, hang_up_panel, add_gold_anim_panel,
          review_panel, cash_check_panel, locker_room, canting_panel,
          shop_build_panel, shop_upgrade_panel, spec_shop_upgrade_panel, vending_machine_panel]
PANELS += [library_room_panel, exam_room_panel]
# Built-in resources: loose beside the binary, not in bundles.
RESOURCES = [debug_canvas]
PANELS += __import__("progression_panels").PANELS
PANELS += __import__("reward_panels").PANELS
PANELS += __import__("promote_panels").PANELS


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


def dormitory():
    """The dormitory panel: the dress items' grid and description, the seats and the sleep time."""
    return __import__("dorm_panels").dormitory()


PANELS.append(dormitory)

PANELS += __import__("classroom_panels").PANELS

PANELS += __import__("guidance_panels").PANELS

PANELS += __import__("fountain_panels").PANELS

PANELS += __import__("event_panels").PANELS


def main():
    import adventure_panels  # noqa: E402 (the adventure's panels share this file's look)
    import tower_panels  # noqa: E402
    for make in PANELS + adventure_panels.PANELS + tower_panels.PANELS:
        prefab = make()
        path = os.path.join(HERE, prefab["name"] + ".json")
        with open(path, "w", encoding="utf-8") as f:
            f.write("// Written by panels.py; edit the generator, not this file.\n")
            json.dump(prefab, f, ensure_ascii=False, indent=1)
            f.write("\n")
    for make in RESOURCES:
        prefab = make()
        path = os.path.join(HERE, "..", "resources", prefab["name"] + ".json")
        with open(path, "w", encoding="utf-8") as f:
            f.write("// Written by prefabs/panels.py; edit the generator, not this file.\n")
            json.dump(prefab, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()

"""Panel prefabs of building classrooms and of a classroom's sheets: the reception panel's build tab, the
three-choice build panel, the build tip bar, the detail sheet, the course skill panel and the relic panel.
Written out by panels.py with the others."""


def _p():
    import panel_kit as P
    return P


def _sprite(raycast=False):
    return {"type": "Image", "fields": {"type": "Simple", "color": "#ffffff", "raycastTarget": raycast, "preserveAspect": True}}


def _rich(node):
    for c in node["components"]:
        if c["type"] == "Text":
            c["fields"]["richText"] = True
    return node


def _star_group(pos, anchor=(0, 0.5)):
    P = _p()
    return P.node("starGroup", [P.rect(anchor, pos, (150, 36), (0, 0.5))], [
        P.glyph("Star", "⭐", 22, (16, 0), (32, 32), (0, 0.5)),
        _rich(P.text("needStar", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (80, 32), (0, 0.5), (74, 0))),
        P.node("starShort", [P.rect((0, 0.5), (126, 0), (24, 24)), P.image(P.RED, 12, 2, P.WHITE, raycast=False)],
               [P.text("Mark", "!", 18, P.WHITE, P.MIDDLE_CENTER, True, 0, (24, 24))], active=False),
    ], active=False)


def _buy_button(name, label, cost, short):
    P = _p()
    return P.node(name, [P.rect((1, 0.5), (-90, -8), (150, 72)), P.image(P.GREEN, 18, 3, P.INK, 5), {"type": "Button"}], [
        P.text(label, "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 26), (0.5, 1), (0, -16)),
        P.glyph("Coin", "🪙", 18, (-40, 18), (26, 26), (0.5, 0)),
        P.text(cost, "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (100, 28), (0.5, 0), (14, 18)),
        P.node(short, [P.rect((1, 1), (-6, -6), (26, 26)), P.image(P.RED, 13, 2, P.WHITE, raycast=False)],
               [P.text("Mark", "!", 18, P.WHITE, P.MIDDLE_CENTER, True, 0, (26, 26))], active=False),
    ])


def _tab_entry():
    P = _p()
    return P.node("ClassRoomBuidItem_Obj", [P.rect((0.5, 1), (0, 0), (600, 150), (0.5, 1))], [
        P.node("ItemCliclk_Btn", [P.stretch(), P.image("#00000000", 0), {"type": "Button"}]),
        P.node("IconFrame", [P.rect((0, 0.5), (70, 0), (110, 110)), P.image(P.CREAM, 22, 3, P.INK, 3, False)], [
            P.node("ItemIcon_Img", [P.rect((0.5, 0.5), (0, 0), (96, 96)), _sprite()])]),
        P.text("ItemDesc_Text", "", 26, P.PURPLE, P.MIDDLE_LEFT, True, 0, (260, 36), (0, 1), (270, -28)),
        P.text("ItemDetail_Text", "", 17, "#6e6480", P.UPPER_LEFT, False, 0, (260, 56), (0, 1), (270, -76)),
        P.text("ItemLevel_Text", "", 18, P.RED, P.MIDDLE_LEFT, True, 0, (200, 28), (0, 0), (240, 24)),
        _star_group((140, -50)),
        P.text("Tips_text", "", 16, "#6e6480", P.MIDDLE_LEFT, False, 0, (260, 28), (0, 0), (270, 22), active=False),
        _buy_button("ItemBuy_Btn", "Buy_Text", "Cost_Text", "UnBuy_Img"),
        P.node("ItemLock_Btn", [P.rect((1, 0.5), (-90, -8), (150, 72)), P.image(P.GREY, 18, 3, P.INK, 5), {"type": "Button"}],
               [P.glyph("Lock", "🔒", 30, box=(60, 60))], active=False),
        # A built entry's state where its button stood: a tap on it falls through to the entry's body,
        # which opens the classroom's upgrade panel.
        P.node("ItemBuilt_Obj", [P.rect((1, 0.5), (-90, -8), (150, 72)), P.image(P.PURPLE, 18, 3, P.INK, 4, False)], [
            P.glyph("Tick", "✓", 22, (0, -16), (140, 26), (0.5, 1), color=P.WHITE),
            P.text("ItemBuilt_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 28), (0.5, 0), (0, 18), lang=(11, 10)),
        ], active=False),
        P.node("ItemLine_Img", [P.rect((0.5, 0), (0, 0), (560, 3)), P.image("#d9c9a3", 1, raycast=False)], active=False),
        P.node("ItemShadow_Img", [P.stretch(), P.image("#1e162b55", 20, raycast=False)], active=False),
    ], active=False)


def build_tab():
    """The reception panel's build tab (its list templates stay hidden)."""
    P = _p()
    holder1 = P.node("Item1_Obj", [P.rect((0.5, 1), (0, 0), (610, 160), (0.5, 1)), P.image(P.SAND, 22, 3, P.INK, 3),
                                   {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 5, "right": 5, "top": 5, "bottom": 5}}}], active=False)
    holder3 = P.node("Item3_Obj", [P.rect((0.5, 1), (0, 0), (610, 470), (0.5, 1)), P.image("#efe0f7", 22, 3, P.PURPLE, 3),
                                   {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 5, "right": 5, "top": 10, "bottom": 10}}}], active=False)
    scroll = P.node("Scroll", [P.rect((0.5, 1), (0, -100), (620, 740), (0.5, 1)), P.image("#00000000", 0), {"type": "ScrollRect"}, {"type": "RectMask2D"}], [
        P.node("Content_Trans", [P.rect((0.5, 1), (0, 0), (620, 740), (0.5, 1)),
                                 {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}},
                                 {"type": "ContentSizeFitter", "fields": {"verticalFit": 1}}])])
    return P.node("ClassRoomBuildPanel_Obj", [P.rect((0.5, 1), (0, -180), (620, 900), (0.5, 1))], [
        P.text("BuildTitle_Text", "", 28, P.PURPLE, P.MIDDLE_CENTER, True, 0, (600, 40), (0.5, 1), (0, -20)),
        P.text("BuildDesc_Text", "", 18, "#6e6480", P.MIDDLE_CENTER, False, 0, (600, 44), (0.5, 1), (0, -66)),
        scroll,
        P.text("BottomDesc_Text", "", 22, P.INK, P.MIDDLE_CENTER, True, 0, (600, 36), (0.5, 0), (0, 20)),
        holder1, holder3, _tab_entry(),
    ], active=False)


def _choice():
    P = _p()
    return P.node("BuildItem_Obj", [P.rect((0.5, 1), (0, 0), (560, 170), (0.5, 1)), P.image(P.SAND, 22, 3, P.INK, 3)], [
        P.node("IconFrame", [P.rect((0, 0.5), (75, 0), (120, 120)), P.image(P.CREAM, 22, 3, P.INK, 3, False)], [
            P.node("BuildItemIcon_Img", [P.rect((0.5, 0.5), (0, 0), (104, 104)), _sprite()])]),
        P.text("BuildItemDesc_Text", "", 26, P.PURPLE, P.MIDDLE_LEFT, True, 0, (230, 36), (0, 1), (265, -28)),
        P.text("BuildItemDetail_Text", "", 16, "#6e6480", P.UPPER_LEFT, False, 0, (230, 60), (0, 1), (265, -78)),
        P.text("BuildItemLevel_Text", "", 14, "#6e6480", P.MIDDLE_LEFT, False, 0, (120, 22), (0, 0), (90, 14), active=False),
        _star_group((150, -56)),
        P.text("Tips_text", "", 15, "#6e6480", P.MIDDLE_LEFT, False, 0, (240, 40), (0, 0), (270, 30)),
        P.node("BuildItem_Btn", [P.rect((1, 0.5), (-85, -10), (140, 72)), P.image(P.GREEN, 18, 3, P.INK, 5), {"type": "Button"}], [
            P.text("BuildItemBtnName_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (130, 26), (0.5, 1), (0, -16)),
            P.glyph("Coin", "🪙", 18, (-38, 18), (26, 26), (0.5, 0)),
            P.text("BuildItemCost_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (90, 28), (0.5, 0), (14, 18)),
            P.node("BuildItemShortGold_Img", [P.rect((1, 1), (-6, -6), (26, 26)), P.image(P.RED, 13, 2, P.WHITE, raycast=False)],
                   [P.text("Mark", "!", 18, P.WHITE, P.MIDDLE_CENTER, True, 0, (26, 26))], active=False),
            P.node("BuildLock_Img", [P.stretch(), P.image("#8e889cd0", 18, raycast=False)], [P.glyph("Lock", "🔒", 28, box=(50, 50))], active=False),
        ]),
    ], active=False)


def class_room_build_in_panel():
    P = _p()
    body = P.card("Card", (640, 760), "BuildTitle_Text", None, [
        P.node("BuildItemList_Trans", [P.rect((0.5, 1), (0, -110), (560, 600), (0.5, 1)),
                                       {"type": "VerticalLayoutGroup", "fields": {"spacing": 16}}]),
        _choice(),
    ], "BuildItemClose_Btn")
    return P.panel("ClassRoomBuildInPanel", P.DIALOG, P.DO_SCALE, [P.dim("BgCloseBtn"), body], {"DoAnimContent": "Card"})


def class_room_build_tip_bar():
    P = _p()
    bar = P.node("Shadow_Img", [P.rect((0.5, 0.5), (0, 120), (560, 120)), P.image("#332b42e0", 30, 3, P.WHITE, 6, False)], [
        P.node("ClassIcon_Img", [P.rect((0, 0.5), (70, 0), (96, 96)), _sprite()]),
        P.text("ClassName_Text", "", 26, P.WHITE, P.MIDDLE_LEFT, True, 2, (300, 36), (0, 0.5), (280, 24)),
        P.node("Coin_Img", [P.rect((0, 0.5), (150, -24), (34, 34)), P.image("#00000000", 0, raycast=False)], [P.glyph("Coin", "🪙", 26, box=(34, 34))]),
        P.node("Lv_Img", [P.rect((0, 0.5), (150, -24), (34, 34)), P.image("#332b42", 17, raycast=False)], [P.glyph("Star", "⭐", 26, box=(34, 34))]),
        P.text("Tip_Text", "", 24, "#ffd75e", P.MIDDLE_LEFT, True, 2, (340, 34), (0, 0.5), (350, -24)),
    ])
    return P.panel("ClassRoomBuildTipBar", P.TIPS, P.DO_NOTHING, [bar], components=[{"type": "CanvasGroup"}])


def _figure(prefix, emoji, x):
    P = _p()
    return P.node(prefix + "Item", [P.rect((0.5, 1), (x, -150), (140, 150)), P.image(P.SAND, 20, 3, P.INK, 3, False)], [
        P.text(prefix + "ItemName_Text", "", 18, "#6e6480", P.MIDDLE_CENTER, True, 0, (130, 26), (0.5, 1), (0, -18)),
        P.node(prefix + "ItemIcon_Img", [P.rect((0.5, 0.5), (0, 4), (56, 56)), P.image("#00000000", 0, raycast=False)], [P.glyph("Glyph", emoji, 40, box=(56, 56))]),
        _rich(P.text(prefix + "ItemValue_Text", "", 22, P.INK, P.MIDDLE_CENTER, True, 0, (130, 30), (0.5, 0), (0, 20))),
    ])


def class_room_detail_panel():
    P = _p()
    row = P.node("CourseStageItem_Obj", [P.rect((0.5, 1), (0, 0), (600, 150), (0.5, 1)), P.image(P.SAND, 20, 3, P.INK, 3, False)], [
        P.node("CourseStageIcon_Img", [P.rect((0, 0.5), (70, 6), (100, 100)), _sprite()]),
        P.text("CourstageLev_Text", "", 18, P.PURPLE, P.MIDDLE_CENTER, True, 0, (100, 24), (0, 0), (70, 16)),
        P.text("CourseStageName_Text", "", 24, P.PURPLE, P.MIDDLE_LEFT, True, 0, (300, 32), (0, 1), (290, -24)),
        _rich(P.text("CourseSub1_Text", "", 17, P.INK, P.MIDDLE_LEFT, False, 0, (200, 26), (0, 1), (240, -62))),
        _rich(P.text("CourseSub2_Text", "", 17, P.INK, P.MIDDLE_LEFT, False, 0, (200, 26), (0, 1), (450, -62))),
        _rich(P.text("CourseSub3_Text", "", 17, P.INK, P.MIDDLE_LEFT, False, 0, (200, 26), (0, 1), (240, -96))),
        _rich(P.text("CourseSub4_Text", "", 17, P.INK, P.MIDDLE_LEFT, False, 0, (200, 26), (0, 1), (450, -96))),
        P.node("CourseStageShadow_Img", [P.stretch(), P.image("#1e162b40", 20, raycast=False)], active=False),
        P.node("CourseCanUp_Img", [P.rect((1, 1), (-24, -24), (34, 34)), P.image(P.GREEN, 17, 2, P.WHITE, raycast=False)],
               [P.glyph("Tick", "✓", 18, box=(34, 34))], active=False),
        P.node("CourseCannotUp_Img", [P.rect((1, 1), (-24, -24), (34, 34)), P.image(P.GREY, 17, 2, P.WHITE, raycast=False)],
               [P.glyph("Lock", "🔒", 18, box=(34, 34))], active=False),
    ], active=False)
    scroll = P.node("Scroll", [P.rect((0.5, 1), (0, -250), (620, 780), (0.5, 1)), P.image("#00000000", 0), {"type": "ScrollRect"}, {"type": "RectMask2D"}], [
        P.node("DetailContent_Trans", [P.rect((0.5, 1), (0, 0), (620, 780), (0.5, 1)),
                                       {"type": "VerticalLayoutGroup", "fields": {"spacing": 10}},
                                       {"type": "ContentSizeFitter", "fields": {"verticalFit": 1}}])])
    body = P.card("Card", (680, 1100), "DetailTitle_Text", None, [
        P.node("DetailTitle_Img", [P.rect((0.5, 1), (0, -60), (10, 10)), P.image("#00000000", 0, raycast=False)]),
        _figure("Tuition", "🪙", -225), _figure("Hard", "📚", -75), _figure("Stage", "✨", 75), _figure("Star", "⭐", 225),
        scroll, row,
    ], "DetailClose_Btn")
    return P.panel("ClassRoomDetailPanel", P.DIALOG, P.DO_SCALE, [P.dim("BgCloseBtn"), body], {"DoAnimContent": "Card"})


def _price_button(name, label, price, fill, active=True):
    P = _p()
    return P.node(name, [P.rect((0.5, 0), (0, 70), (260, 84)), P.image(fill, 20, 3, P.INK, 6), {"type": "Button"}], [
        P.text(label, "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (240, 30), (0.5, 1), (0, -20)),
        P.glyph("Gem", "💎", 20, (-40, 20), (28, 28), (0.5, 0)),
        P.text(price, "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 30), (0.5, 0), (20, 20)),
    ], active)


def course_skill_panel():
    P = _p()
    second = P.node("Wizardbonus2BG_obk", [P.rect((0.5, 1), (0, -560), (580, 300), (0.5, 1)), P.image(P.SAND, 22, 3, P.INK, 3, False)], [
        P.node("Skill2Lock_obj", [P.stretch()], [
            P.glyph("Lock", "🔒", 30, (40, -36), (44, 44), (0, 1)),
            P.text("Wizardbonus2lock_Text", "", 20, "#6e6480", P.MIDDLE_LEFT, True, 0, (480, 60), (0, 1), (310, -36)),
            _price_button("UnlockSkill_btn", "UnlockSkill_Text", "UnlockSkillJewel_Text", "#4d8fe0"),
            _price_button("GrayUnlockSkill_btn", "UnlockSkillGray_Text", "UnlockSkillJewelGray_Text", P.GREY, False),
        ]),
        P.node("Skill2Unlock_obj", [P.stretch()], [
            P.text("Tick", "✓", 30, P.GREEN_DARK, P.MIDDLE_CENTER, True, 0, (44, 44), (0, 1), (40, -36)),
            P.text("Wizardbonus2Unlock_Text", "", 22, P.GREEN_DARK, P.MIDDLE_LEFT, True, 0, (480, 60), (0, 1), (310, -36)),
        ], active=False),
    ])
    body = P.card("Card", (640, 920), "CourseSkillTitle_Text", None, [
        P.node("IconFrame", [P.rect((0.5, 1), (0, -190), (170, 170)), P.image(P.CREAM, 85, 4, "#f4c542", 4, False)], [
            P.node("CourseSkillIcon_Image", [P.rect((0.5, 0.5), (0, 0), (150, 150)), _sprite()])]),
        P.text("PowerBonus_Text", "", 24, P.PURPLE, P.MIDDLE_CENTER, True, 0, (560, 34), (0.5, 1), (0, -300)),
        P.text("CourseSkillDesc_Text", "", 20, "#6e6480", P.MIDDLE_CENTER, False, 0, (560, 90), (0.5, 1), (0, -370)),
        P.text("Wizardbonus_Text", "", 22, P.GREEN_DARK, P.MIDDLE_CENTER, True, 0, (560, 60), (0, 1), (320, -470)),
        second,
    ], "CourseSkillClose_Btn")
    return P.panel("CourseSkillPanel", P.DIALOG, P.DO_SCALE, [P.dim("BgCloseBtn"), body], {"DoAnimContent": "Card"})


def _relic_anim(name, skeleton):
    P = _p()
    return P.node(name, [P.stretch(), {"type": "SkeletonGraphic"},
                         {"type": "SkeletonHelp_UIAnim", "fields": {"skeletonAssetBundleName": skeleton, "skeletonAssetName": skeleton, "IsAutoPlay": False}},
                         {"type": "MagicRelicAnim"}])


def magic_relic_panel():
    P = _p()
    frame = P.node("RelicFrame", [P.rect((0.5, 1), (0, -240), (230, 230)), _sprite()], [
        P.node("MagicBlingEffect_Image", [P.rect((0.5, 0.5), (0, 0), (260, 260)), _sprite(), {"type": "CanvasGroup"}]),
        P.node("MagicRelicIcon_Image", [P.rect((0.5, 0.5), (0, 0), (170, 170)), _sprite()]),
        P.node("SkeletonUnlock", [P.rect((0.5, 0.5), (0, 0), (300, 300))], [_relic_anim("MagicRelicOpenAnim", "magicrelic_unlock")], active=False),
        P.node("SkeletonAgain", [P.rect((0.5, 0.5), (0, 0), (280, 280))], [_relic_anim("MagicRelicAgainAnim", "magicrelic_again")], active=False),
    ])
    unlock = P.node("MagicRelic_Btn", [P.rect((0.5, 0), (0, 70), (280, 88)), P.image("#4d8fe0", 20, 3, P.INK, 6), {"type": "Button"}], [
        P.text("MagicRelicBtnName_Text", "", 26, P.WHITE, P.MIDDLE_CENTER, True, 2, (260, 32), (0.5, 1), (0, -20)),
        P.glyph("Gem", "💎", 20, (-40, 20), (28, 28), (0.5, 0)),
        P.text("MagicRelicCost_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 30), (0.5, 0), (20, 20)),
        P.node("MagicRelicShortGold_Img", [P.rect((1, 1), (-8, -8), (28, 28)), P.image(P.RED, 14, 2, P.WHITE, raycast=False)],
               [P.text("Mark", "!", 18, P.WHITE, P.MIDDLE_CENTER, True, 0, (28, 28))], active=False),
    ])
    complete = P.node("Complete_Btn", [P.rect((0.5, 0), (0, 70), (280, 88)), P.image(P.GREEN, 20, 3, P.INK, 6), {"type": "Button"}],
                      [P.glyph("Tick", "✓", 40, box=(80, 80))], active=False)
    body = P.card("Card", (640, 900), "MagicRelicTitle_Text", None, [
        frame,
        P.text("MagicRelicDesc_Text", "", 20, "#6e6480", P.MIDDLE_CENTER, False, 0, (560, 80), (0.5, 1), (0, -400)),
        _rich(P.text("Benefits_Text", "", 24, P.INK, P.MIDDLE_CENTER, True, 0, (560, 36), (0.5, 1), (0, -480))),
        _rich(P.text("SuccessRate_Text", "", 24, P.INK, P.MIDDLE_CENTER, True, 0, (560, 36), (0.5, 1), (0, -530))),
        unlock, complete,
    ], "MagicRelicClose_Btn")
    return P.panel("MagicRelicPanel", P.DIALOG, P.DO_SCALE, [P.dim("BgCloseBtn"), body], {"DoAnimContent": "Card"})


def teacher_data_panel():
    P = _p()
    head = P.node("Head", [P.rect((0.5, 1), (0, -110), (600, 230), (0.5, 1)), P.image(P.SAND, 22, 3, P.INK, 3, False)], [
        P.node("IconBG_img", [P.rect((0, 0.5), (110, 0), (180, 180)), _sprite()]),
        P.node("MgicianIcon_img", [P.rect((0, 0.5), (110, 0), (160, 160)), _sprite()]),
        P.node("LevelIcon_img", [P.rect((0, 0.5), (180, -70), (48, 48)), _sprite()], active=False),
        P.text("MgicianName_Text", "", 30, P.PURPLE, P.MIDDLE_LEFT, True, 0, (340, 44), (0, 1), (400, -50)),
        P.text("Levl_Text", "", 24, P.INK, P.MIDDLE_LEFT, True, 0, (120, 34), (0, 1), (290, -100)),
        P.node("ClassRoomIcon_Img", [P.rect((0, 1), (250, -160), (56, 56)), _sprite()]),
    ])
    skills = P.node("Skills", [P.rect((0.5, 1), (0, -360), (600, 560), (0.5, 1)), P.image(P.CREAM, 22, 3, P.INK, 3, False)], [
        P.text("Top_text", "", 24, P.PURPLE, P.MIDDLE_CENTER, True, 0, (560, 36), (0.5, 1), (0, -28)),
        _rich(P.text("CurDesc1_Text", "", 19, P.INK, P.UPPER_LEFT, False, 0, (560, 480), (0.5, 1), (0, -290))),
    ])
    body = P.card("Card", (660, 1000), "Hand_Text", None, [head, skills], "Close_Btn")
    return P.panel("TeacherDataPanel", P.DIALOG, P.DO_SCALE, [P.dim("CloseBG_Btn"), body], {"DoAnimContent": "Card"})


PANELS = [teacher_data_panel, class_room_build_in_panel, class_room_build_tip_bar, class_room_detail_panel, course_skill_panel, magic_relic_panel]

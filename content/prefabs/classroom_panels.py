"""Panel prefabs of the classrooms: the upgrade panel with its course-skill strip and reveal. Written out by panels.py with the others."""


def _p():
    import panel_kit as P
    return P


def _sprite_image(raycast=True):
    return {"type": "Image", "fields": {"type": "Simple", "color": "#ffffff", "raycastTarget": raycast, "preserveAspect": True}}


def _state_marker(name, pos, label, fill, size=(190, 84), active=False, raycast=True):
    P = _p()
    return P.node(name, [P.rect((1, 0.5), pos, size, (1, 0.5)), P.image(fill, 18, 3, P.INK, 4, raycast)],
                  [P.text("Label", label, 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (size[0] - 10, size[1] - 10))], active)


def _top_up(name, pos):
    P = _p()
    return P.node(name, [P.rect((1, 0.5), pos, (70, 70), (1, 0.5)), P.image("#f5a623", 35, 3, P.INK, 4), {"type": "Button"}],
                  [P.glyph("Gem", "💎", 30, box=(60, 60))], active=False)


def _level_module():
    P = _p()
    bar = P.node("LvProgram", [P.rect((0, 1), (240, -150), (380, 26), (0, 0.5)), P.image(P.GREY, 13, 2, P.INK, raycast=False)], [
        P.node("LvProgramFill_img", [P.stretch(2), {"type": "Image", "fields": {"type": "Filled", "color": P.GREEN,
                                                                               "fillMethod": 0, "fillAmount": 0, "raycastTarget": False}}]),
        P.node("LvProgramPaticle_Obj", [P.rect((0.5, 0.5), (-180, 0), (20, 20))]),
        P.node("ProgramFillSplash", [P.rect((0.5, 0.5), (-180, 0), (40, 40)), P.image("#fff4b0c0", 20, raycast=False), {"type": "AutoHide"}], active=False),
    ])
    return P.node("LevelModule", [P.rect((0.5, 1), (0, -100), (620, 330), (0.5, 1)), P.image(P.SAND, 22, 0, raycast=False)], [
        P.node("IconFrame", [P.rect((0, 1), (110, -110), (180, 180)), P.image(P.CREAM, 24, 3, P.INK, 4, False)]),
        P.node("Icon_Img", [P.rect((0, 1), (110, -110), (160, 160)), _sprite_image(), {"type": "Button"}]),
        P.node("CoursePaticle_Trans", [P.rect((0, 1), (110, -110), (10, 10))]),
        P.node("ClassDetail_Btn", [P.rect((0, 1), (180, -40), (44, 44)), P.image(P.PURPLE, 22, 2, P.WHITE, 2), {"type": "Button"}],
               [P.text("Label", "i", 26, P.WHITE, P.MIDDLE_CENTER, True, 0, (44, 44))]),
        P.text("ClassStageName_Text", "", 28, P.PURPLE, P.MIDDLE_LEFT, True, 0, (380, 36), (0, 1), (430, -30)),
        P.text("ClassStageDesc_Text", "", 18, "#6e6480", P.UPPER_LEFT, False, 0, (380, 56), (0, 1), (430, -80)),
        P.text("ClassRoomLv_Text", "LV 1", 22, P.INK, P.MIDDLE_LEFT, True, 0, (100, 30), (0, 1), (290, -120)),
        bar,
        P.text("TuitionFeeName_Text", "", 20, P.INK, P.MIDDLE_LEFT, True, 0, (150, 30), (0, 1), (300, -190)),
        P.text("TuitionFee_Text", "", 24, "#447B02", P.MIDDLE_LEFT, True, 0, (150, 30), (0, 1), (440, -190)),
        P.text("SuccessRateName_Text", "", 20, P.INK, P.MIDDLE_LEFT, True, 0, (150, 30), (0, 1), (300, -222), active=False),
        P.text("SuccessRate_Text", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (200, 30), (0, 1), (460, -222)),
        P.node("NextStage", [P.rect((0, 0), (150, 50), (280, 40))], [
            P.text("NextStage_Text", "", 18, P.INK, P.MIDDLE_LEFT, True, 0, (140, 30), (0, 0.5), (70, 0)),
            P.node("GoldIcon_Img", [P.rect((0, 0.5), (160, 0), (30, 30)), P.image("#00000000", 0, raycast=False)], [P.glyph("Coin", "🪙", 22, box=(30, 30))]),
            P.text("NextStageRate_Text", "", 22, "#447B02", P.MIDDLE_LEFT, True, 0, (100, 30), (0, 0.5), (230, 0)),
        ]),
        P.node("StarGroup_Obj", [P.rect((1, 0), (-250, 50), (100, 40))], [
            P.glyph("Star", "⭐", 24, (-30, 0), (36, 36)),
            P.text("NeedStar_Text", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (60, 36), (0.5, 0.5), (18, 0)),
            P.node("StarShort_Img", [P.rect((1, 0.5), (6, 0), (22, 22)), P.image(P.RED, 11, raycast=False)], active=False),
        ], active=False),
        P.node("ClassUpGrade_Btn", [P.rect((1, 0), (-16, 50), (190, 84), (1, 0.5)), P.image(P.GREEN, 18, 3, P.INK, 6), {"type": "Button"}, {"type": "ButtonClick"}], [
            P.text("ClassUpgradeName_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (180, 30), (0.5, 1), (0, -20)),
            P.glyph("Coin", "🪙", 22, (-60, -14), (30, 30)),
            P.text("ClassUpgradeCost_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 34), (0.5, 0), (14, 22)),
            P.node("ClassRequieGold_Btn", [P.stretch(), P.image("#8e889c99", 18, raycast=False)], active=False),
        ]),
        P.node("UpMax_Btn", [P.rect((1, 0), (-16, 50), (190, 84), (1, 0.5)), P.image(P.PURPLE, 18, 3, P.INK, 4, False)],
               [P.text("Label", "MAX", 28, P.WHITE, P.MIDDLE_CENTER, True, 2, (180, 74))], active=False),
        _top_up("MakeFullBtn3_UpRoomLev", (-216, 50 - 165 + 165)),
        P.node("GuideClass_Obj", [P.rect((1, 0), (-111, 50), (10, 10))]),
    ])


def _seat_module():
    P = _p()
    seat = P.node("SitItem_Obj", [P.rect((0.5, 0.5), (0, 0), (56, 56)), P.image(P.CREAM, 14, 2, P.INK, raycast=False)], [
        P.glyph("Chair", "🪑", 32, box=(52, 52)),
        P.node("WaitOpen", [P.stretch(), P.image("#3a2e4a99", 14, raycast=False)], [P.glyph("Lock", "🔒", 22, box=(52, 52))], active=False),
    ], active=False)
    grid = P.node("SitLayout_Trans", [P.rect((0, 0.5), (0, 35), (250, 140)),
                                      {"type": "GridLayoutGroup", "fields": {"cellSize": [56, 56], "spacing": [6, 6]}}])
    return P.node("SeatModule", [P.rect((0.5, 1), (0, -440), (620, 200), (0.5, 1)), P.image(P.SAND, 22, 0, raycast=False)], [
        P.glyph("Chair", "🪑", 44, (80, 20), (70, 70), anchor=(0, 0.5)),
        P.text("SitCount_Text", "", 30, P.INK, P.MIDDLE_CENTER, True, 0, (150, 50), (0, 0.5), (80, -36)),
        P.node("SitGrid", [P.rect((0, 0.5), (290, -35), (250, 140))], [grid]),
        seat,
        P.node("SitUpGrade_Btn", [P.rect((1, 0.5), (-16, 0), (190, 84), (1, 0.5)), P.image(P.GREEN, 18, 3, P.INK, 6), {"type": "Button"}], [
            P.text("SitUpgradeName_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (180, 30), (0.5, 1), (0, -20)),
            P.glyph("Coin", "🪙", 22, (-60, -14), (30, 30)),
            P.text("SitUpgradeCost_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 34), (0.5, 0), (14, 22)),
            P.node("SitRequieGold_Btn", [P.stretch(), P.image("#8e889c99", 18, raycast=False)], active=False),
        ]),
        _state_marker("SitUpMax_Btn", (-16, 0), "MAX", P.PURPLE),
        _top_up("MakeFullBtn1_UpSit", (-216, 0)),
        P.node("GuideSit_Obj", [P.rect((1, 0.5), (-111, 0), (10, 10))]),
    ])


def _time_module():
    P = _p()
    marks = P.node("TimeIcon_Trans", [P.rect((0, 0.5), (100, 0), (150, 150))], [
        P.node(f"Mark{k}", [P.rect((0.5, 0.5), pos, (30, 30)), P.image("#00000000", 0, raycast=False)], [P.glyph("Star", "⭐", 20, box=(30, 30))], active=False)
        for k, pos in enumerate([(62, 0), (0, -62), (-62, 0), (0, 62)])])
    return P.node("TimeModule", [P.rect((0.5, 1), (0, -650), (620, 200), (0.5, 1)), P.image(P.SAND, 22, 0, raycast=False)], [
        P.node("Gauge", [P.rect((0, 0.5), (100, 0), (130, 130)), P.image(P.GREY, 65, 3, P.INK, raycast=False)], [
            P.node("StudyTimeSlider_Img", [P.stretch(6), P.radial_fill("#5fb0e8", 130 - 12)]),
            P.node("StudyTimeSplash_Img", [P.rect((0.5, 0.5), (0, 0), (20, 150)), P.image("#fff4b0c0", 10, raycast=False), {"type": "AutoHide"}], active=False),
            P.glyph("Clock", "⏳", 44, box=(80, 80)),
        ]),
        marks,
        P.text("StudyTime_Text", "", 30, P.INK, P.MIDDLE_LEFT, True, 0, (200, 50), (0, 0.5), (290, 0)),
        P.node("StudyTimeUpGrade_Btn", [P.rect((1, 0.5), (-16, 0), (190, 84), (1, 0.5)), P.image(P.GREEN, 18, 3, P.INK, 6), {"type": "Button"}], [
            P.text("StudyTimeUpgradeName_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (180, 30), (0.5, 1), (0, -20)),
            P.glyph("Coin", "🪙", 22, (-60, -14), (30, 30)),
            P.text("StudyTimeUpgradeCost_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (140, 34), (0.5, 0), (14, 22)),
            P.node("StudyTimeRequieGold_Btn", [P.stretch(), P.image("#8e889c99", 18, raycast=False)], active=False),
        ]),
        _state_marker("StudyTimeMax_Btn", (-16, 0), "MAX", P.PURPLE),
        P.node("GuideStudy_Obj", [P.rect((1, 0.5), (-111, 0), (10, 10))]),
    ])


def _skill_strip():
    P = _p()
    slots = []
    for i in range(4):
        slots.append(P.node(f"SkillItem{i + 1}_Btn", [P.rect((0.5, 0.5), (-225 + i * 125, 0), (96, 96)), P.image(P.CREAM, 20, 3, P.INK, 3), {"type": "Button"}], [
            P.node(f"SkillItem{i + 1}Icon_Img", [P.rect((0.5, 0.5), (0, 0), (80, 80)), _sprite_image(False)], active=False),
            P.glyph("Lock", "🔒", 34, box=(80, 80)),
            P.node(f"SkillItem{i + 1}Unlock_obj", [P.rect((1, 0), (-14, 14), (28, 28)), P.image(P.GREEN, 14, 2, P.WHITE, raycast=False)],
                   [P.glyph("Tick", "✓", 16, box=(28, 28))], active=False),
            P.node(f"SkillItem{i + 1}CanUnlock_obj", [P.rect((1, 1), (-12, -12), (24, 24)), P.image(P.RED, 12, 2, P.WHITE, raycast=False)], active=False),
        ]))
    relic = P.node("MagicRelic_Btn", [P.rect((0.5, 0.5), (265, 0), (96, 96)), _sprite_image(), {"type": "Button"}], [
        P.node("MagicRelic_Img", [P.rect((0.5, 0.5), (0, 0), (66, 66)), _sprite_image(False)]),
        P.node("MagicCanUnlock_btn", [P.rect((1, 1), (-12, -12), (26, 26)), P.image(P.RED, 13, 2, P.WHITE), {"type": "Button"}], active=False),
    ])
    return P.node("SkillStrip", [P.rect((0.5, 1), (-40, -900), (620, 110))], [P.node("SkillItems", [P.stretch()], slots), relic])


def _reveal():
    P = _p()
    card = P.node("CourseSkillAnim_Obj", [P.rect((0.5, 0.5), (0, 45), (360, 480)), P.image("#2f2150", 30, 4, "#f3d27a", 8, False),
                                          {"type": "SkeletonGraphic"},
                                          {"type": "SkeletonHelp_UIAnim", "fields": {"skeletonAssetBundleName": "courseskill_card",
                                                                                     "skeletonAssetName": "courseskill_card", "IsAutoPlay": False}},
                                          {"type": "PlaySkillAnim"}], [
        P.node("CourseSkill_Img", [P.rect((0.5, 1), (0, -120), (160, 160)), _sprite_image(False)], active=False),
        P.text("SkillName_Text", "", 30, "#f3d27a", P.MIDDLE_CENTER, True, 2, (330, 40), (0.5, 0.5), (0, 10)),
        P.text("SkillDesc_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, False, 0, (330, 30), (0.5, 0.5), (-0, -34)),
        P.text("SkillCome_Text", "", 22, "#9be37c", P.MIDDLE_CENTER, True, 0, (330, 30), (0.5, 0.5), (0, -70)),
        P.text("LearnSkill_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, False, 0, (330, 30), (0.5, 0.5), (0, -110)),
        P.text("Skill2Desc_Text", "", 18, P.WHITE, P.MIDDLE_CENTER, False, 0, (330, 50), (0.5, 0.5), (0, -150)),
    ])
    prompt = P.node("AnimClick_Img", [P.rect((0.5, 0.5), (0, -280), (360, 50)), P.image("#00000000", 0, raycast=False), {"type": "CanvasGroup"}],
                    [P.text("Label", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (360, 50))], active=False)
    return P.node("SkillAnimShadow_Img", [P.stretch(-400), P.image("#120c1ed0", 0)], [
        card, prompt, P.node("AnimClick_Btn", [P.stretch(), P.image("#00000000", 0), {"type": "Button"}]),
    ], active=False)


def class_room_upgrade_panel():
    P = _p()
    bottom = [
        P.text("SwitchShop_Text", "", 20, P.INK, P.MIDDLE_CENTER, True, 0, (300, 30), (0.5, 0), (0, 60)),
        P.node("LeftArrow_Obj", [P.rect((0, 0), (70, 60), (80, 70)), P.image(P.PURPLE, 20, 3, P.INK, 4), {"type": "Button"}],
               [P.glyph("Arrow", "◀", 30, box=(70, 60))]),
        P.node("RightArrow_Obj", [P.rect((1, 0), (-70, 60), (80, 70)), P.image(P.PURPLE, 20, 3, P.INK, 4), {"type": "Button"}],
               [P.glyph("Arrow", "▶", 30, box=(70, 60))]),
    ]
    body = P.card("Card", (680, 1120), "Title_Text", None,
                  [_level_module(), _seat_module(), _time_module(), _skill_strip()] + bottom, "CloseBtn_Btn")
    return P.panel("ClassRoomUpgradePanel", P.DIALOG, P.DO_SCALE, [P.dim(), body, _reveal()], {"DoAnimContent": "Card"})


PANELS = [class_room_upgrade_panel]


def _admission_tab():
    P = _p()
    def t(name, size=20, color=None, box=(560, 30), pos=(0, 0), anchor=(0.5, 1), align=None, bold=True, active=True):
        return P.text(name, "", size, color or P.INK, align if align is not None else P.MIDDLE_LEFT, bold, 0, box, anchor, pos, active=active)
    items = []
    for k, emoji in enumerate(["📣", "📰", "🎪", "📺"]):
        items.append(P.node(f"item{k + 1}_Btn", [P.rect((0.5, 0.5), (-210 + k * 140, 0), (110, 110)), P.image(P.CREAM, 20, 3, P.INK, 3), {"type": "Button"}], [
            P.glyph("Glyph", emoji, 54, box=(100, 100)),
            P.node("itemImg", [P.stretch(-5), P.image("#00000000", 24, 5, "#f4c542", raycast=False)], active=False),
        ]))
    mid = [P.text(f"Band{i}", "", 20, P.INK, P.MIDDLE_LEFT, False, 0, (480, 34), (0.5, 1), (0, -30 - 40 * i)) for i in range(5)]
    desc = P.node("AdmissionDescPanel", [P.stretch(), P.image("#1e162b8c", 0), {"type": "AdmissionDescPanel"}], [
        P.node("Box", [P.rect((0.5, 0.5), (0, 0), (560, 560)), P.image(P.CREAM, 30, 4, P.INK, 8)], [
            t("Head_Text", 30, P.PURPLE, (500, 44), (0, -40), align=P.MIDDLE_CENTER),
            t("HeadDesc_Text", 20, None, (500, 60), (0, -100), bold=False),
            P.node("MidDesc_Text", [P.rect((0.5, 1), (0, -150), (500, 220), (0.5, 1))], mid),
            t("DowmDesc_Text", 18, "#6e6480", (500, 60), (0, -400), bold=False),
            P.node("close_btn", [P.rect((1, 1), (-14, -14), (64, 64)), P.image(P.RED, 32, 4, P.WHITE, 4), {"type": "Button"}], [P.glyph("X", "✖", 28, box=(56, 56))]),
        ])], active=False)
    return P.node("AdmissionPanel_Obj", [P.rect((0.5, 1), (0, -180), (620, 900), (0.5, 1)), {"type": "AdmissionPanel"}], [
        P.node("Head", [P.rect((0.5, 1), (0, 0), (620, 380), (0.5, 1)), P.image(P.SAND, 22, 0, raycast=False)], [
            t("AdmissionTietle_Text", 28, P.PURPLE, (540, 40), (0, -30)),
            t("AdmissionDesc_Text", 18, "#6e6480", (540, 50), (0, -74), bold=False),
            P.node("Desc_btn", [P.rect((1, 1), (-40, -30), (44, 44)), P.image(P.PURPLE, 22, 2, P.WHITE, 2), {"type": "Button"}],
                   [P.text("Label", "?", 26, P.WHITE, P.MIDDLE_CENTER, True, 0, (44, 44))]),
            t("MidTitle_Text", 24, None, (540, 34), (0, -124)),
            t("MidDesc_Text", 18, "#6e6480", (540, 40), (0, -160), bold=False),
            t("MidRecruitName_Text", 22, None, (200, 34), (-170, -210)),
            t("MidRecruitValue_Text", 26, "#447B02", (320, 34), (110, -210)),
            P.node("MidSlider", [P.rect((0, 0), (40, 110), (340, 26), (0, 0.5)), P.image(P.GREY, 13, 2, P.INK, raycast=False)], [
                P.node("MidSliderValue_Img", [P.stretch(2), {"type": "Image", "fields": {"type": "Filled", "color": P.GREEN, "fillMethod": 0, "fillAmount": 0, "raycastTarget": False}}])]),
            P.text("MidLevel_Text", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (160, 30), (0, 0), (120, 70)),
            P.node("AdMissionUpgrade_Btn", [P.rect((1, 0), (-16, 90), (200, 84), (1, 0.5)), P.image(P.GREEN, 18, 3, P.INK, 6), {"type": "Button"}], [
                P.text("AdMissionUpgrade_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (190, 30), (0.5, 1), (0, -20)),
                P.glyph("Coin", "🪙", 22, (-64, -14), (30, 30)),
                P.text("AdMissionUpgradeCost_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0), (14, 22)),
                P.node("AdMissionCoinShort_Img", [P.stretch(), P.image("#8e889c99", 18, raycast=False)], active=False)]),
            _state_marker("AdMissionUpgradeMax_Img", (-16, 90), "MAX", P.PURPLE, (200, 84), raycast=False),
            P.node("Guide_Obj", [P.rect((1, 0), (-116, 90), (10, 10))], active=False),
        ]),
        P.node("Bottom", [P.rect((0.5, 1), (0, -400), (620, 500), (0.5, 1)), P.image(P.SAND, 22, 0, raycast=False)], [
            t("BottomTitle_Text", 26, P.PURPLE, (540, 36), (0, -28)),
            t("BottomDesc_Text", 18, "#6e6480", (540, 40), (0, -66), bold=False),
            P.node("ItemList_Trans", [P.rect((0.5, 1), (0, -160), (600, 120))], items),
            t("BottomName_Text", 24, None, (300, 34), (-130, -250)),
            t("PeopleValue_Text", 24, "#447B02", (150, 34), (170, -250)),
            t("BottonTimeName_Text", 20, None, (150, 30), (-215, -300)),
            t("BottomTimeValue_Text", 20, None, (150, 30), (215, -300), align=P.MIDDLE_RIGHT),
            P.node("BottomSlider", [P.rect((0.5, 1), (0, -300), (260, 22)), P.image(P.GREY, 11, 2, P.INK, raycast=False)], [
                P.node("BottomSliderValue_Img", [P.stretch(2), {"type": "Image", "fields": {"type": "Filled", "color": "#5fb0e8", "fillMethod": 0, "fillAmount": 1, "raycastTarget": False}}])]),
            P.node("BottomStart_Btn", [P.rect((0.5, 0), (-120, 80), (220, 84)), P.image(P.GREEN, 18, 3, P.INK, 6), {"type": "Button"}], [
                P.text("BottonStartName_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (210, 30), (0.5, 1), (0, -20)),
                P.glyph("Coin", "🪙", 22, (-70, -14), (30, 30)),
                P.text("BottonStartCost_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (160, 34), (0.5, 0), (14, 22)),
                P.node("BottonStartShort_Img", [P.stretch(), P.image("#8e889c99", 18, raycast=False)], active=False)]),
            P.node("BottomStartAD_Btn", [P.rect((0.5, 0), (120, 80), (220, 84)), P.image("#f5a623", 18, 3, P.INK, 6), {"type": "Button"}], [
                P.node("AdJewel_obj", [P.stretch()], [
                    P.text("BottomStartAD_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (210, 30), (0.5, 1), (0, -20)),
                    P.node("AdcostIcon_btn", [P.rect((0.5, 0), (-70, 26), (30, 30)), P.image("#00000000", 0), {"type": "Button"}], [P.glyph("Gem", "💎", 22, box=(30, 30))]),
                    P.text("BottomStartADCost_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (160, 34), (0.5, 0), (14, 22))]),
                P.node("AdText_obj", [P.stretch()], [P.text("BottomStartAD2_Text", "", 22, P.WHITE, P.MIDDLE_CENTER, True, 2, (210, 70))], active=False),
                P.node("AdIcon_btn", [P.rect((0, 0.5), (24, 0), (36, 36)), P.image("#00000000", 0), {"type": "Button"}], [P.glyph("Ad", "🎬", 24, box=(36, 36))], active=False),
                P.node("BottonStartADGray_obj", [P.stretch(), P.image("#8e889c99", 18, raycast=False)], active=False)], active=False),
            P.text("BottomStartComplete_Text", "", 22, P.PURPLE, P.MIDDLE_CENTER, True, 0, (540, 70), (0.5, 0), (0, 80), active=False),
        ]),
        desc,
    ], active=False)


def _evaluation_tab():
    P = _p()
    item = P.node("EvaluaItem_Obj", [P.rect((0.5, 1), (0, 0), (600, 90)), P.image(P.CREAM, 18, 2, P.INK, 2, False), {"type": "EvaluationItem"}], [
        P.node("EvaluaItemIcon_Img", [P.rect((0, 0.5), (50, 0), (70, 70)), _sprite_image(False)]),
        P.text("EvaluaItemDesc_Text", "", 20, P.INK, P.MIDDLE_LEFT, False, 0, (420, 80), (0, 0.5), (310, 0)),
        P.node("EvaluaItemGood_Img", [P.rect((1, 0.5), (-40, 0), (44, 44))], [P.glyph("Good", "👍", 30, box=(44, 44))], active=False),
        P.node("EvaluaItemBad_Img", [P.rect((1, 0.5), (-40, 0), (44, 44))], [P.glyph("Bad", "👎", 30, box=(44, 44))], active=False),
    ], active=False)
    switch = P.node("EvaluaOn_Btn", [P.rect((1, 1), (-80, -150), (110, 50)), P.image("#00000000", 25), {"type": "Button"}], [
        P.node("EvaluaValueOn_Img", [P.stretch(), P.image(P.GREEN, 25, 3, P.INK, raycast=False)], [P.node("Knob", [P.rect((1, 0.5), (-25, 0), (40, 40)), P.image(P.WHITE, 20, 2, P.INK, raycast=False)])]),
        P.node("EvaluaValueOff_Img", [P.stretch(), P.image(P.GREY, 25, 3, P.INK, raycast=False)], [P.node("Knob", [P.rect((0, 0.5), (25, 0), (40, 40)), P.image(P.WHITE, 20, 2, P.INK, raycast=False)])], active=False),
    ])
    return P.node("EvaluationPanel_Obj", [P.rect((0.5, 1), (0, -180), (620, 900), (0.5, 1)), {"type": "EvaluationPanel"}], [
        P.node("Head", [P.rect((0.5, 1), (0, 0), (620, 260), (0.5, 1)), P.image(P.SAND, 22, 0, raycast=False)], [
            P.text("EvaluaTitle_Text", "", 28, P.PURPLE, P.MIDDLE_LEFT, True, 0, (540, 40), (0.5, 1), (0, -30)),
            P.text("EvaluaDesc_Text", "", 18, "#6e6480", P.MIDDLE_LEFT, False, 0, (540, 50), (0.5, 1), (0, -80)),
            P.text("EvaluaOnName_Text", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (400, 40), (0, 1), (240, -150)),
            switch,
            P.text("PariseName_Text", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (200, 36), (0, 1), (130, -215)),
            P.node("EvaluaSlider", [P.rect((0, 1), (250, -215), (240, 22), (0, 0.5)), P.image(P.GREY, 11, 2, P.INK, raycast=False)], [
                P.node("EvaluaSliderValue_Img", [P.stretch(2), {"type": "Image", "fields": {"type": "Filled", "color": P.GREEN, "fillMethod": 0, "fillAmount": 1, "raycastTarget": False}}])]),
            P.text("PariseValue_Text", "", 24, "#447B02", P.MIDDLE_LEFT, True, 0, (100, 36), (1, 1), (-60, -215)),
        ]),
        P.node("EvaluaScroll", [P.rect((0.5, 1), (0, -280), (620, 610), (0.5, 1)), {"type": "RectMask2D"}], [
            P.node("EvaluaItemList_Trans", [P.rect((0.5, 1), (0, 0), (600, 610), (0.5, 1)),
                                            {"type": "VerticalLayoutGroup", "fields": {"spacing": 8}},
                                            {"type": "ContentSizeFitter", "fields": {"verticalFit": 1}}])]),
        item,
    ], active=False)


def reception_panel():
    P = _p()
    tabs = []
    for i, (name, label) in enumerate([("Build_Btn", "Build_Text"), ("Data_Btn", "Data_Text"), ("Recruit_Btn", "Recruit_Text"), ("Evaluate_Btn", "Evaluate_Text")]):
        tabs.append(P.node(name, [P.rect((0.5, 0.5), (-225 + i * 150, 0), (144, 70)), P.image(P.PURPLE, 18, 3, P.INK, 4), {"type": "Button"}],
                           [P.text(label, "", 22, P.WHITE, P.MIDDLE_CENTER, True, 2, (136, 64))]))
    def tab_content(name, extra=()):
        return P.node(name, [P.rect((0.5, 1), (0, -180), (620, 900), (0.5, 1))], list(extra), active=False)
    body = P.card("Card", (680, 1160), "Title_Text", None, [
        P.node("TabBar", [P.rect((0.5, 1), (0, -120), (620, 80))], tabs),
        __import__("classroom_build_panels").build_tab(),
        # The school statistics mount here.
        tab_content("DataPanel_Obj", __import__("event_panels").data_panel_children()),
        _admission_tab(),
        _evaluation_tab(),
    ], "CloseBtn_Btn")
    return P.panel("ReceptionPanel", P.DIALOG, P.DO_SCALE, [P.dim(), body], {"DoAnimContent": "Card"})


PANELS += [reception_panel]


def _teacher_card():
    P = _p()
    def cond(k, y, active=True):
        return P.node(f"Condition{k}_Obj", [P.rect((0, 1), (330, y), (300, 40))], [
            P.node(f"Cond{k}SueccIcon_btn", [P.rect((0, 0.5), (16, 0), (28, 28)), P.image(P.GREEN, 14, 2, P.WHITE), {"type": "Button"}],
                   [P.glyph("Tick", "✓", 16, box=(28, 28))]),
            P.text(f"Cond{k}_Text", "", 16, P.INK, P.MIDDLE_LEFT, False, 0, (180, 24), (0, 0.5), (130, 8)),
            P.node(f"Condition{k}_Progress", [P.rect((0, 0.5), (130, -12), (180, 10)), P.image(P.GREY, 5, 0, raycast=False)], [
                P.node(f"Condition{k}_Filled", [P.stretch(), {"type": "Image", "fields": {"type": "Filled", "color": P.GREEN, "fillMethod": 0, "fillAmount": 0, "raycastTarget": False}}])]),
            P.text(f"Filled{k}_Text", "", 16, P.INK, P.MIDDLE_LEFT, True, 0, (110, 24), (1, 0.5), (40, -12)),
        ], active)
    def price(name, fill, count, label, active):
        return P.node(name, [P.rect((1, 0), (-90, 50), (160, 74)), P.image(fill, 18, 3, P.INK, 6), {"type": "Button"}], [
            P.text(label, "", 18, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 26), (0.5, 1), (0, -18)),
            P.node(name.replace("Btn_btn", "BtnGoldIcon_btn").replace("greenBtn_btn", "greenBtnGoldIcon_btn").replace("grayBtn_btn", "grayBtnGoldIcon_btn"),
                   [P.rect((0.5, 0), (-52, 20), (28, 28)), P.image("#00000000", 0), {"type": "Button"}], [P.glyph("Coin", "🪙", 20, box=(28, 28))]),
            P.text(count, "", 22, P.WHITE, P.MIDDLE_CENTER, True, 2, (110, 30), (0.5, 0), (14, 20)),
        ], active)
    return P.node("Teacheritem", [P.rect((0.5, 1), (0, 0), (620, 230), (0.5, 1)), P.image(P.SAND, 22, 3, P.INK, 4), {"type": "OfficeTeacherItem"}], [
        P.node("teacherBGIcon_img", [P.rect((0, 1), (90, -100), (140, 140)), _sprite_image(False)]),
        P.node("teacherIcon_img", [P.rect((0, 1), (90, -100), (120, 120)), _sprite_image(False)]),
        P.node("LevelIcon", [P.rect((0, 1), (150, -160), (40, 40)), _sprite_image(False)], active=False),
        P.node("classRoomIcon_img", [P.rect((0, 1), (40, -200), (40, 40)), _sprite_image(False)]),
        P.text("classRoomName_Text", "", 18, "#6e6480", P.MIDDLE_LEFT, True, 0, (150, 30), (0, 1), (140, -200)),
        P.text("teacherName_Text", "", 26, P.PURPLE, P.MIDDLE_LEFT, True, 0, (280, 36), (0, 1), (350, -30)),
        P.text("Level_Text", "", 18, P.INK, P.MIDDLE_LEFT, True, 0, (80, 30), (0, 1), (520, -30)),
        P.node("Msg_btn", [P.rect((0, 1), (160, -40), (40, 40)), P.image(P.PURPLE, 20, 2, P.WHITE, 2), {"type": "Button"}],
               [P.text("Label", "i", 22, P.WHITE, P.MIDDLE_CENTER, True, 0, (40, 40))]),
        P.node("isFocused_btn", [P.rect((1, 1), (-30, -30), (44, 44)), P.image("#00000000", 0), {"type": "Button"}], [
            P.node("isFocused2_btn", [P.stretch(), P.image("#f4c542", 22, 2, P.INK), {"type": "Button"}], [P.glyph("Pin", "📌", 24, box=(40, 40))])], active=False),
        cond(1, -80), cond(2, -125), cond(3, -170, active=False),
        P.node("UpgradeSkillDesc_Obj", [P.rect((0, 1), (330, -120), (300, 110)), {"type": "VerticalLayoutGroup"}], [
            P.text(f"Skill{k}_Text", "", 16, P.INK, P.MIDDLE_LEFT, False, 0, (300, 30)) for k in (1, 2, 3)], active=False),
        price("greenBtn_btn", P.GREEN, "greenBtnCountGold_tex", "GreenBtn_Text", False),
        price("grayBtn_btn", P.GREY, "grayBtnCountGold_tex", "GrayBtn_Text", True),
        P.node("Learned_obj", [P.rect((1, 0), (-90, 50), (160, 74)), P.image(P.PURPLE, 18, 3, P.INK, 4, False)],
               [P.text("Learned_Text", "", 22, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 64))], active=False),
        P.node("lockPanel_obj", [P.rect((0, 1), (90, -100), (140, 140)), P.image("#1e162b40", 20, raycast=False)], [P.glyph("Lock", "🔒", 40, box=(60, 60))], active=False),
    ], active=False)


def office_panel():
    P = _p()
    content = P.node("Scroll", [P.rect((0.5, 1), (0, -110), (640, 940), (0.5, 1)), {"type": "RectMask2D"}], [
        P.node("Content_trans", [P.rect((0.5, 1), (0, 0), (620, 940), (0.5, 1)),
                                 {"type": "VerticalLayoutGroup", "fields": {"spacing": 12}},
                                 {"type": "ContentSizeFitter", "fields": {"verticalFit": 1}}])])
    body = P.card("Card", (680, 1100), "Title_Text", None, [content, _teacher_card()], "CloseBtn_Btn")
    return P.panel("OfficePanel", P.DIALOG, P.DO_SCALE, [P.dim(), body], {"DoAnimContent": "Card"})


PANELS += [office_panel]
PANELS += __import__("classroom_build_panels").PANELS

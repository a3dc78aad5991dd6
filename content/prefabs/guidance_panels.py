"""Panel prefabs of the guidance layer: the guide dialogue and the task panel. Written out by panels.py."""

GUIDE = 5


def novice_guide_panel():
    import panel_kit as P
    portrait = P.node("AidIcon_obj", [P.rect((0, 1), (90, 40), (150, 150)), P.image("#c9b6f2", 75, 4, P.INK, 4, False)], [
        P.node("AidIcon_Img", [P.stretch(10), {"type": "Image", "fields": {"color": "#00000000", "raycastTarget": False}}]),
        P.glyph("Face", "🧙", 90, box=(140, 140)),
    ])
    teacher = P.node("Teacher_obj", [P.rect((0, 1), (90, 40), (150, 150)), P.image("#f6d48b", 75, 4, P.INK, 4, False)], [
        P.glyph("Face", "🧑‍🏫", 90, box=(140, 140)),
    ], active=False)
    box = P.node("DialogBox_obj", [P.rect((0.5, 0), (0, 300), (680, 260)), P.image(P.CREAM, 30, 4, P.INK, 8, False)], [
        portrait, teacher,
        P.node("NameTag", [P.rect((0, 1), (290, 0), (240, 56)), P.image(P.PURPLE, 22, 3, P.INK, 3, False)], [
            P.text("AidName_text", "", 28, P.WHITE, P.MIDDLE_CENTER, True, 2, (230, 52)),
        ]),
        P.text("AidDesc_text", "", 28, P.INK, P.UPPER_LEFT, False, 0, (620, 150), (0.5, 0.5), (0, -30)),
        P.glyph("Next", "▼", 26, (300, -100), (40, 40), color=P.PURPLE),
    ], active=False)
    hand = P.node("HandSpine_obj", [P.rect((0.5, 0.5), (0, 0), (120, 120), (0.2, 0.9)),
                                    {"type": "SkeletonGraphic", "fields": {"animation": "tap", "loop": True}},
                                    {"type": "SkeletonHelp_UIAnim", "fields": {"skeletonAssetBundleName": "guidehand"}}],
                  active=False)
    pointer = P.node("OnClickBtn", [P.rect((0.5, 0.5), (0, 0), (170, 170)),
                                    P.image("#ffffff14", 85, 4, "#ffd84a", 0), {"type": "Button"}], active=False)
    bg = P.node("Bg_btn", [P.stretch(-400), P.image("#1e162b33", 0), {"type": "Button"}])
    host = P.node("Guide_GameBegin", [P.stretch(), {"type": "GameBeginGuide"}])
    return P.panel("NoviceGuidePanel", GUIDE, P.DO_NOTHING, [bg, box, pointer, hand, host])


def task_system_panel():
    import panel_kit as P
    bar = P.node("Slider", [P.rect((0.5, 0.5), (0, 10), (480, 40)), P.image("#d9cfe8", 20, 3, P.INK, 0, False)], [
        P.node("TaskSliderValue_Img", [P.stretch(4), {"type": "Image", "fields": {"type": "Filled", "fillMethod": 0,
                                                                                  "fillAmount": 0, "color": P.GREEN,
                                                                                  "raycastTarget": False}}]),
        P.text("TaskSliderValue_Text", "0/1", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (470, 40)),
    ])
    coin = P.node("RewardCoin_Obj", [P.rect((0.5, 0.5), (60, -70), (220, 60))], [
        P.glyph("Coin", "🪙", 40, (-70, 0), (60, 60)),
        P.text("RewardCoinNum_Text", "", 30, "#f5a623", P.MIDDLE_LEFT, True, 2, (160, 50), (0.5, 0.5), (40, 0)),
    ])
    jewel = P.node("RewardDiamon_Obj", [P.rect((0.5, 0.5), (60, -70), (220, 60))], [
        P.glyph("Jewel", "💎", 40, (-70, 0), (60, 60)),
        P.text("RewardDiamonNum_Text", "", 30, P.PURPLE, P.MIDDLE_LEFT, True, 2, (160, 50), (0.5, 0.5), (40, 0)),
    ], active=False)
    get = P.node("TaskGet_Btn", [P.rect((0.5, 0), (0, 70), (300, 90)), P.image(P.GREEN, 18, 3, P.INK, 6), {"type": "Button"}], [
        P.node("TaskGetTwo_Img", [P.stretch(), P.image(P.GREY, 18, 3, P.INK, 0, False)], active=False),
        P.text("TaskGetName_Text", "", 30, P.WHITE, P.MIDDLE_CENTER, True, 2, (280, 80)),
    ])
    inner = [
        P.text("TaskDesc_Text", "", 28, P.INK, P.MIDDLE_CENTER, True, 0, (540, 110), (0.5, 1), (0, -130)),
        bar,
        P.text("TaskReward_Text", "", 26, "#6e6480", P.MIDDLE_RIGHT, True, 0, (160, 50), (0.5, 0.5), (-130, -70)),
        coin, jewel, get,
    ]
    return P.panel("TaskSystemPanel", P.DIALOG, P.DO_SCALE,
                   [P.dim("BgCloseBtn"), P.card("Card", (620, 600), "TaskTitle_Text", None, inner, "TaskClose_Btn")],
                   {"DoAnimContent": "Card", "UIBackGround": "BgCloseBtn"})


def guide_arrow():
    """The arrow over the opening's first guide student; it removes itself after ten seconds."""
    return {"name": "guidearrow", "components": [{"type": "GuideArrows"}],
            "children": [{"name": "Arrow", "transform": {"position": [0, 3.4, 0], "scale": [2, 2, 2]},
                          "components": [{"type": "ModelRenderer", "fields": {"model": "Marker"}}]}]}


def guide_tag():
    """The floor marker of a task's go-there action; its child hides it two seconds after it shows."""
    return {"name": "GuideTag",
            "children": [{"name": "Ring", "transform": {"position": [0, 0.05, 0], "scale": [8, 1, 8]},
                          "components": [{"type": "ModelRenderer", "fields": {"model": "Marker"}},
                                         {"type": "GuideTagAnim"}]}]}


PANELS = [novice_guide_panel, task_system_panel, guide_arrow, guide_tag]

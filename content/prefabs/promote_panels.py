"""Panel prefabs of the promotion stations: the station panel ("AdvancePanel") with its primary and
intermediate views, three upgrade rows and the chance list, and the promotion result ("PromoteUpSkeletonPanel").
Written out by panels.py with the others."""


def _stars(P, prefix, y, x0=-50, step=50):
    """Three lit stars over three grey ones, named <prefix>Star0..2 and <prefix>Gray0..2."""
    out = []
    for i in range(3):
        x = x0 + step * i
        out.append(P.node(f"{prefix}Gray{i}", [P.rect((0.5, 0.5), (x, y), (42, 42)), P.image("#00000000", 0, raycast=False)],
                          [P.glyph("G", "star_unlit", 30, box=(42, 42))]))
        out.append(P.node(f"{prefix}Star{i}", [P.rect((0.5, 0.5), (x, y), (42, 42)), P.image("#00000000", 0, raycast=False)],
                          [P.glyph("S", "star", 30, box=(42, 42))]))
    return out


def _figure(P, name, pos, size=150, anchor=(0.5, 0.5)):
    """A magician's skeleton view: the loader and graphic; the skeleton draws the figure."""
    return P.node(name, [P.rect(anchor, pos, (size, size)), {"type": "SkeletonGraphic"},
                         {"type": "SkeletonHelp_UIAnim", "fields": {"skeletonAssetBundleName": "magician_10003",
                                                                    "skeletonAssetName": "magician_10003",
                                                                    "IsAutoPlay": False}}])


def _primary(P):
    return P.node("Primary_obj", [P.rect((0.5, 1), (0, -330), (600, 330)), P.image(P.SAND, 24, 3, P.INK, 3),
                                  {"type": "PrimaryInitAdvance"}], [
        # Shown at 0.55: a host of 345 draws the figure 190 tall.
        _figure(P, "PrimarySkeleton", (-160, 10), 345),
        P.text("PrimaryName_Text", "", 34, P.PURPLE, P.MIDDLE_LEFT, True, 0, (300, 48), (0.5, 0.5), (110, 100)),
        P.text("PrimaryLv_Text", "LV.0", 28, P.INK, P.MIDDLE_LEFT, True, 0, (300, 40), (0.5, 0.5), (110, 50)),
        P.node("PrimaryStars", [P.rect((0.5, 0.5), (110, 0), (200, 50))], _stars(P, "P", 0)),
        P.text("PrimarySuccess_Text", "", 26, P.INK, P.MIDDLE_LEFT, True, 0, (320, 40), (0.5, 0.5), (120, -60)),
        P.button("Prob1_btn", (1, 0), (-50, 40), (64, 64), [P.glyph("Q", "question", 34, box=(60, 60))]),
    ])


def _card(P, k, x):
    return P.node(f"Card_{k}", [P.rect((0.5, 0.5), (x, 0), (185, 320)), P.image("#ffffff", 20, 3, P.INK, 3),
                                {"type": "Intermediate_Item", "fields": {"index": k}}], [
        P.node("CarBg_img", [P.stretch(6), P.image("#efe2f6", 16, raycast=False)]),
        P.node("FlagBg_img", [P.rect((0.5, 1), (0, -22), (150, 36)), P.image(P.PURPLE, 12, raycast=False)],
               [P.text(f"Name{k}_card", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 36))]),
        # Placed from the card's top edge at 0.55 (the panel sets the place per magician).
        _figure(P, f"CardSkeleton{k}", (0, -145), 240, (0.5, 1)),
        P.node(f"GrayIcon{k}", [P.rect((0.5, 0.5), (0, 30), (120, 120)), P.image("#c9c4d4", 60, raycast=False)],
               [P.glyph("Lock", "lock", 54, box=(110, 110))]),
        P.node(f"Stars{k}", [P.rect((0.5, 0.5), (0, -55), (180, 40))], _stars(P, f"C{k}", 0, -40, 40)),
        P.text(f"Lv{k}_Text", "0", 20, P.INK, P.MIDDLE_CENTER, True, 0, (160, 28), (0.5, 0.5), (0, -85)),
        P.text(f"ProbLabel{k}_Text", "", 18, P.INK, P.MIDDLE_CENTER, False, 0, (170, 26), (0.5, 0), (0, 50)),
        P.text(f"Prob{k}_Text", "", 24, "#2e9a2e", P.MIDDLE_CENTER, True, 0, (170, 30), (0.5, 0), (0, 22)),
    ])


def _intermediate(P):
    return P.node("Intermediate_obj", [P.rect((0.5, 1), (0, -330), (600, 330)), P.image(P.SAND, 24, 3, P.INK, 3),
                                       {"type": "IntermediateAdvance"}], [
        _card(P, 1, -196), _card(P, 2, 0), _card(P, 3, 196),
        P.button("Prob2_btn", (1, 1), (-20, 20), (56, 56), [P.glyph("Q", "question", 30, box=(52, 52))]),
    ], active=False)


def _row(P, key, k, y, icons=False):
    """One upgrade row (`Advance_UpgradeItem`): its name and description, the value now, the upgrade with
    its price, the grey button when gold is short, the tick at the top level and the gold top-up."""
    kids = [
        P.text(f"Name{k}_Text", "", 26, P.INK, P.MIDDLE_LEFT, True, 0, (300, 34), (0, 1), (265, -26)),
        P.text(f"Desc{k}_Text", "", 18, "#6e6480", P.MIDDLE_LEFT, False, 0, (300, 30), (0, 1), (265, -60)),
        P.text("resultCount_Text", "", 26, P.PURPLE, P.MIDDLE_LEFT, True, 0, (200, 32), (0, 1), (215, -94)),
        P.node("Updrage_btn", [P.rect((1, 0.5), (-90, 0), (150, 70)), P.image(P.GREEN, 18, 3, P.INK, 6), {"type": "Button"}],
               [P.text(f"GreenUnLock{k}_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 30), (0.5, 1), (0, -18)),
                P.text("upGold_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0), (0, 18))]),
        P.node("Gray_btn", [P.rect((1, 0.5), (-90, 0), (150, 70)), P.image(P.GREY, 18, 3, P.INK, 6), {"type": "Button"}],
               [P.text(f"GrayUnLock{k}_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 30), (0.5, 1), (0, -18)),
                P.text("upGold_Text", "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 34), (0.5, 0), (0, 18))],
               active=False),
        P.node("Tick_btn", [P.rect((1, 0.5), (-90, 0), (150, 70)), P.image(P.PURPLE, 18, 3, P.INK, 4, False)],
               [P.text("Max", "MAX", 26, P.WHITE, P.MIDDLE_CENTER, True, 2, (150, 70))], active=False),
        P.node("MakeFull_Btn", [P.rect((1, 0.5), (-250, 0), (130, 60)), P.image("#f5a623", 18, 3, P.INK, 4),
                                {"type": "Button"}],
               [P.text(f"{key}MakeFull_Text", "", 20, P.WHITE, P.MIDDLE_CENTER, True, 2, (130, 60))], active=False),
    ]
    if icons:
        kids += [P.glyph("Glod_obj", "coin", 40, (62, -60), (60, 60), (0, 1)),
                 P.glyph("Chip_obj", "puzzle", 40, (62, -60), (60, 60), (0, 1), active=False)]
    else:
        kids.append(P.glyph(f"{key}Icon", "stopwatch" if key == "Time" else "people", 40, (62, -60), (60, 60), (0, 1)))
    return P.node(f"{key}_Item", [P.rect((0.5, 1), (0, y), (600, 120)), P.image(P.SAND, 20, 3, P.INK, 3),
                                  {"type": "Advance_UpgradeItem"}], kids)


def _upgrades(P):
    """The station's upgrades (`Advance_Upgrade`): the students in use against the places, then the rows."""
    use = P.node("ShuZhi_obj", [P.rect((0.5, 1), (0, -512), (600, 34)), P.image(P.SAND, 16, 0, raycast=False)], [
        P.text("Using_text", "", 22, P.INK, P.MIDDLE_LEFT, True, 0, (200, 40), (0, 0.5), (110, 0)),
        P.text("UsePro_text", "0/1", 26, P.PURPLE, P.MIDDLE_LEFT, True, 0, (200, 40), (0, 0.5), (260, 0)),
        P.node("RedLindImg", [P.rect((0, 0.5), (380, 0), (30, 30)), P.image(P.RED, 15, raycast=False)],
               [P.glyph("Mark", "!", 20, box=(30, 30))], active=False)])
    return P.node("Advance_Upgrade", [P.stretch(), {"type": "Advance_Upgrade"}],
                  [use, _row(P, "Fee", 1, -590, icons=True), _row(P, "Time", 2, -730), _row(P, "People", 3, -870)])


def _prob_list(P):
    item = P.node("ProbItem", [P.rect((0.5, 0.5), (0, 0), (120, 150)), P.image("#ffffff", 16, 3, P.INK, 3),
                               {"type": "RrobItem"}], [
        P.node("_bg", [P.stretch(5), P.image("#efe2f6", 12, raycast=False)]),
        P.node("_Icon", [P.rect((0.5, 0.5), (0, 16), (90, 90)), P.image("#00000000", 0, raycast=False)],
               [P.glyph("Figure", "magician", 60, box=(90, 90))]),
        P.node("GrayBG", [P.rect((0.5, 0.5), (0, 16), (90, 90)), P.image("#8e889c99", 45, raycast=False)], active=False),
        P.text("_prob", "0.0%", 22, "#2e9a2e", P.MIDDLE_CENTER, True, 0, (110, 30), (0.5, 0), (0, 20)),
    ], active=False)
    # The list puts its content back at its parent's origin when it opens, so the content hangs from a view
    # whose origin is the top of the list: the cards start under the texts, centred in one row.
    content = P.node("ProbContent", [P.rect((0.5, 1), (0, 0), (560, 150), (0.5, 1)),
                                     {"type": "GridLayoutGroup", "fields": {"cellSize": [120, 150], "spacing": [16, 16],
                                                                            "childAlignment": 1}}],
                     [item])
    view = P.node("ProbView", [P.rect((0.5, 1), (0, -150), (560, 150), (0.5, 1))], [content])
    box = P.node("ProbBox", [P.rect((0.5, 0.5), (0, 0), (620, 360)), P.image(P.CREAM, 30, 4, P.INK, 8)], [
        P.text("ProbHand_Text", "", 32, P.PURPLE, P.MIDDLE_CENTER, True, 0, (520, 44), (0.5, 1), (0, -50)),
        P.text("ProbDesc_Text", "", 20, P.INK, P.MIDDLE_CENTER, False, 0, (540, 50), (0.5, 1), (0, -100)),
        view,
        P.node("ProbClose_Btn", [P.rect((1, 1), (-14, -14), (72, 72)), P.image(P.RED, 36, 4, P.WHITE, 4), {"type": "Button"}],
               [P.glyph("X", "close", 30, box=(60, 60))]),
    ])
    return P.node("MagicianProbPanel", [P.stretch(), {"type": "MagicianProbPanel"}], [
        P.node("ProbBg_Btn", [P.stretch(-400), P.image("#1e162b8c", 0), {"type": "Button"}]), box], active=False)


def advance_panel():
    import panel_kit as P
    body = P.card("Card", (660, 1140), "Title_Text", None, [
        P.text("MideRank_Text", "", 24, P.INK, P.MIDDLE_CENTER, True, 0, (560, 34), (0.5, 1), (0, -110)),
        P.text("Success_Text", "", 22, "#6e6480", P.MIDDLE_LEFT, True, 0, (300, 30), (0, 1), (40, -140), active=False),
        _primary(P), _intermediate(P), _upgrades(P),
        P.node("GuidePos_Trans", [P.rect((0.5, 1), (210, -790), (10, 10))]),
    ], "CloseBtn_Btn")
    return P.panel("AdvancePanel", P.DIALOG, P.DO_SCALE, [P.dim(), body, _prob_list(P)], {"DoAnimContent": "Card"})


def promote_up_skeleton_panel():
    """A student became a magician not owned before: the effect plays over the figure, which turns into the
    new magician at the effect's "change"; its "bt" brings in the name, the promotion text and the tip."""
    import panel_kit as P
    effect = P.node("Effect", [P.rect((0.5, 0.5), (0, 120), (520, 520)), {"type": "SkeletonGraphic"},
                               {"type": "SkeletonHelp_UIAnim", "fields": {"skeletonAssetBundleName": "promote_up_eff",
                                                                          "skeletonAssetName": "promote_up_eff",
                                                                          "IsAutoPlay": False}}],
                    [P.node("Glow", [P.rect((0.5, 0.5), (0, 0), (420, 420)), P.image("#ffe27a59", 210, 0, raycast=False)]),
                     P.glyph("Sparkles", "sparkles", 120, (150, 150), (160, 160))])
    figure = _figure(P, "MagicianSkeleton", (0, 100), 300)
    texts = P.node("TextObj_Alpha", [P.rect((0.5, 0.5), (0, -280), (600, 320)), {"type": "CanvasGroup", "fields": {"alpha": 0.05}}], [
        P.node("Plate", [P.stretch(), P.image(P.CREAM, 30, 4, P.INK, 8)]),
        P.text("MagicianName_Text", "", 44, P.PURPLE, P.MIDDLE_CENTER, True, 2, (560, 60), (0.5, 1), (0, -44)),
        P.text("Desc_Text", "", 24, P.INK, P.MIDDLE_CENTER, False, 0, (560, 90), (0.5, 1), (0, -130)),
        P.text("Tips_Text", "", 22, "#6e6480", P.MIDDLE_CENTER, False, 0, (560, 80), (0.5, 0), (0, 50)),
    ], active=False)
    content = P.node("All_obj", [P.stretch()], [
        P.node("Ribbon", [P.rect((0.5, 0.5), (0, 480), (460, 86)), P.image(P.PURPLE, 22, 4, P.INK, 4, False)],
               [P.text("Head_Text", "", 38, P.WHITE, P.MIDDLE_CENTER, True, 2, (420, 76))]),
        effect, figure, texts], active=False)
    close = P.node("CloseBG_Btn", [P.stretch(-400), P.image("#1e162bb0", 0), {"type": "Button"}])
    return P.panel("PromoteUpSkeletonPanel", P.DIALOG, P.DO_NOTHING, [close, content])


PANELS = [advance_panel, promote_up_skeleton_panel]

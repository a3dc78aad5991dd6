"""Panel prefabs of the progression layer: offline revenue. Written out by panels.py with the others."""


def offline_revenue_panel():
    import panels as P

    def labelled_button(name, label_name, pos, size, fill, shade, extra=(), active=True):
        kids = [P.node("Shade", [P.rect((0.5, 0), (0, 7), (size[0] - 14, 8)), P.image(shade, 4, raycast=False)]),
                P.text(label_name, "", 28, P.WHITE, P.MIDDLE_CENTER, True, 2, (size[0] - 20, size[1]))]
        return P.node(name, [P.rect((0.5, 0.5), pos, size), P.image(fill, 18, 3, P.INK, 6), {"type": "Button"}],
                      kids + list(extra), active)

    gold_row = P.node("BaseBG", [P.rect((0.5, 0.5), (0, 70), (520, 300)), P.image(P.SAND, 24, 0, raycast=False)], [
        P.text("DuringSchool_Text", "", 26, "#6e6480", P.MIDDLE_CENTER, True, 0, (480, 40), (0.5, 1), (0, -30)),
        P.glyph("Coin", "🪙", 64, (-150, 40), (90, 90)),
        P.text("Revenue_Text", "+0", 52, "#f5c542", P.MIDDLE_LEFT, True, 3, (320, 80), (0.5, 0.5), (60, 40)),
        P.text("Tips_Text", "", 22, P.INK, P.MIDDLE_CENTER, False, 0, (480, 40), (0.5, 0.5), (-0, -30)),
        P.text("Time_Text", "", 22, "#6e6480", P.MIDDLE_CENTER, False, 0, (480, 36), (0.5, 0.5), (0, -68)),
        P.node("Skill", [P.rect((0.5, 0), (0, 40), (480, 56)), P.image(P.CREAM, 16, 0, raycast=False)], [
            P.text("Name_Text", "", 20, P.PURPLE, P.MIDDLE_LEFT, True, 0, (150, 50), (0, 0.5), (85, 0)),
            P.text("Desc_Text", "", 18, "#6e6480", P.MIDDLE_LEFT, False, 0, (320, 50), (0, 0.5), (330, 0)),
        ]),
    ])
    inner = [
        gold_row,
        P.node("magicianExpPanel", [P.rect((0.5, 0.5), (0, -110), (520, 60)), P.image(P.SAND, 16, 0, raycast=False)],
               [P.text("Outcomes_Text", "", 22, P.INK, P.MIDDLE_CENTER, True, 0, (500, 56))], active=False),
        P.node("Doubled_obj", [P.rect((0.5, 0.5), (0, -110), (260, 56)), P.image(P.GREEN, 28, 3, P.INK, 3, False)],
               [P.text("Doubled_Text", "", 26, P.WHITE, P.MIDDLE_CENTER, True, 2, (240, 50))], active=False),
        P.text("x2Text_text", "x2", 40, "#f5c542", P.MIDDLE_CENTER, True, 3, (140, 60), (0.5, 0.5), (200, 110),
               active=False),
        labelled_button("Ad_Btn", "AdBtn_Text", (0, -190), (300, 86), "#f5a623", "#c77f10",
                        [P.glyph("AdIcon", "🎬", 34, (-120, 0), (50, 50))]),
        P.node("AdIcon_btn", [P.rect((0.5, 0.5), (150, -160), (60, 60)), P.image("#00000000", 0), {"type": "Button"}],
               [P.glyph("Glyph", "▶", 30, box=(50, 50))], active=False),
        labelled_button("Jewel_Btn", "JewelBtn_Text", (0, -290), (300, 86), P.PURPLE, P.PURPLE_DARK,
                        [P.text("JewelCount_text", "0", 22, P.WHITE, P.MIDDLE_RIGHT, True, 2, (100, 40),
                                (1, 0.5), (-60, 0))], active=False),
        P.node("JewelGray_obj", [P.rect((0.5, 0.5), (0, -290), (300, 86)), P.image(P.GREY, 18, 3, P.INK, 6)], [
            P.text("JewelGrayBtn_Text", "", 28, P.WHITE, P.MIDDLE_CENTER, True, 2, (200, 80)),
            P.text("JewelGrayCount_text", "0", 22, P.WHITE, P.MIDDLE_RIGHT, True, 2, (100, 40), (1, 0.5), (-60, 0)),
        ], active=False),
        labelled_button("Continue_btn", "ContinueBtn_Text", (0, -290), (300, 86), P.GREEN, P.GREEN_DARK),
    ]
    return P.panel("OfflineRevenuePanel", P.DIALOG, P.DO_SCALE,
                   [P.dim(), P.card("Card", (600, 760), "Title_Text", None, inner, "CloseBtn_Btn")],
                   {"DoAnimContent": "Card"})


PANELS = [offline_revenue_panel]

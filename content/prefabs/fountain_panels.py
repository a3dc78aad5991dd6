"""Panel prefabs of the fountain and the magic tree: the level now and next with their yields, the
maximum view, and the green and grey upgrade buttons. Written out by panels.py with the others."""


def upgrade_panel(name, emoji, star_line):
    import panels as P

    def price_button(name, fill, shade, label, icon, price):
        return P.node(name, [P.rect((0.5, 0), (0, 90), (260, 96)), P.image(fill, 18, 3, P.INK, 6), {"type": "Button"}], [
            P.node("Shade", [P.rect((0.5, 0), (0, 7), (246, 8)), P.image(shade, 4, raycast=False)]),
            P.text(label, "", 24, P.WHITE, P.MIDDLE_CENTER, True, 2, (240, 34), (0.5, 1), (0, -24)),
            P.glyph(icon, "💎", 26, (-50, -18), (40, 40)),
            P.text(price, "", 28, P.WHITE, P.MIDDLE_LEFT, True, 2, (140, 40), (0.5, 0.5), (30, -18))],
            active=fill == P.GREEN)

    def level_pair(old_level, old_count, x):
        return [P.text(old_level, "", 34, P.PURPLE, P.MIDDLE_CENTER, True, 0, (200, 44), (0.5, 0.5), (x, 40)),
                P.text(old_count, "", 30, P.INK, P.MIDDLE_CENTER, True, 0, (220, 40), (0.5, 0.5), (x, -20))]

    upgrade_box = P.node("UpgradeTextBg_trans", [P.rect((0.5, 0.5), (0, 40), (560, 190)), P.image(P.SAND, 24, 0, raycast=False)],
                         level_pair("OldLevel_Text", "OldCount_Text", -150) + level_pair("NewLevel_Text", "NewCount_Text", 150) +
                         [P.glyph("Arrow", "➜", 48, (0, 10), (70, 70))])
    max_box = P.node("MaxLevelTextBg_trans", [P.rect((0.5, 0.5), (0, 40), (560, 190)), P.image(P.SAND, 24, 0, raycast=False)],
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
            P.glyph("Star", "⭐", 26, (50, 0), (40, 40)),
            P.text("SchoolStoneCount_Text", "", 24, P.INK, P.MIDDLE_LEFT, True, 0, (140, 40), (0.5, 0.5), (140, 0))],
            active=False))
    return P.panel(name, P.DIALOG, P.DO_SCALE,
                   [P.dim("BgCloseBtn"), P.card("Card", (640, 860), "Title_Text", None, inner, "Cloose_btn")],
                   {"DoAnimContent": "Card", "UIBackGround": "BgCloseBtn"})


def fountain_panel():
    return upgrade_panel("FountainPanel", "⛲", False)


def magic_fruit_panel():
    return upgrade_panel("MagicFruitPanel", "🍎", True)


PANELS = [fountain_panel, magic_fruit_panel]

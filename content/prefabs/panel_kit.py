"""The panels' shared look and building blocks: colours, panel settings, rect transforms, images, text,
buttons, cards and pills. Every panel module builds on this one and nothing here names a panel.

The look: dark currency pills along the top, round cream icon buttons with red badges, a purple bottom
bar, rounded cream cards with a purple title ribbon, bold text with outlined numbers, green and grey
buttons. Positions are in the 720 x 1280 reference canvas; objects anchor to the edge they belong to, so
tall screens only add room in the middle.
"""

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


def radial_fill(color, size):
    """A dial's fill: a round fan growing clockwise from the top. Without a sprite a plain filled image is a
    square, so the fan is a rounded rectangle as round as the dial (`size`: the fill's width)."""
    return {"type": "Image", "fields": {"type": "RoundedRect", "color": color, "cornerRadius": size / 2,
                                        "fillMethod": 4, "fillOrigin": 2, "fillAmount": 0, "raycastTarget": False}}


def sprite_image():
    """An image whose sprite the panel loads from a bundle."""
    return {"type": "Image", "fields": {"type": "Simple", "color": WHITE, "raycastTarget": False, "preserveAspect": True}}

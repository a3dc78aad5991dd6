"""The school heads and the promotion cards, for the portraits atlas, under the names the tables give them:
"avatar_<n>" (ChooseAvatar's IconName: the school head the player picks, the same person as the
tower's figure of that head: a magician's portrait, a teacher's, the headmaster's, or a school head drawn in
content/art/skeleton_ui.py), "head_<id>" (WizardGuide's smallIcon, also the faces of the ranking's robot
schools), the promotion cards' faces "card_<id>" (BigIcon) and "card_en_<id>" (BigEnIcon), and per card
rank <n> the card's back "card_bg_<n>" (BigEnIconBG) and the chance list's tile "head_bg_<n>" (smallIconBG),
and the flag under the card's name, "cardflagbg_bg".

A magician's faces are its portrait (portraits.magician), drawn smaller: the list and chance tiles show them
at 64 to 90 px, the locked card at 120."""
import json
import os
import re

import portraits
import skeleton_ui
from svg_kit import INK, circle, darker, doc, lighter, path, poly, rect, shine, star_points

HERE = os.path.dirname(os.path.abspath(__file__))

TABLES = os.path.join(HERE, "..", "tables")
GOLD = "#ffc93c"
# The card ranks 1 to 5 (the number in card_bg_<n>): a light back, its deeper edge and the flag's colour.
RANKS = {1: ("#e4efe0", "#8cbf7a", "#4e9a35"), 2: ("#dcebfa", "#7fb4e8", "#2f7fc8"),
         3: ("#ece2fa", "#a98ce0", "#6b4fbb"), 4: ("#fbeccb", "#f0b04a", "#d07a1c"),
         5: ("#fadfe0", "#ee8a8e", "#c8373f")}


def rows(name):
    text = open(os.path.join(TABLES, name), encoding="utf-8").read()
    if text.lstrip().startswith("//"):
        text = text.split("\n", 1)[1]
    return json.loads(text)


def resized(svg, w, h):
    """The same drawing at another canvas size (its viewBox unchanged)."""
    return re.sub(r'width="[\d.]+" height="[\d.]+"', f'width="{w}" height="{h}"', svg, count=1)


def avatar(row):
    """A school head the player picks: whoever the tower's figure of that row is (skeleton_ui.hero_look), so
    that the face picked is the face that fights."""
    wid = row.get("WizardId") or 0
    return portraits.magician(wid) if wid else skeleton_ui.hero_bust(row)


def card_bg(n):
    """A card's back: the rank's colour with a lighter panel where the figure stands and gold corner stars."""
    back, edge, deep = RANKS[n]
    e = [rect(2, 2, 82, 149, edge, 10, INK, 2.4), rect(7, 7, 72, 139, back, 7, None, 0),
         circle(43, 62, 30, lighter(edge, 0.55), None, 0), circle(43, 62, 30, "none", lighter(edge, 0.2), 2),
         rect(7, 110, 72, 36, lighter(back, 0.4), 7, None, 0)]
    e += [poly(star_points(x, y, 4, 0.45), GOLD, INK, 1.2) for x, y in ((14, 20), (72, 20), (14, 103), (72, 103))]
    e += [path("M12 146 Q43 140 74 146", "none", deep, 1.6, 0.5)]
    return doc(e, 86, 153)


def card_flag():
    """The ribbon the card's name sits on, with notched ends (one for every rank: the card names it by the
    second piece of its back's name, "bg")."""
    deep = "#6b4fbb"
    return doc([path("M1 3 H12 V15 H1 L5 9 Z", darker(deep, 0.75), INK, 1.6),
                path("M74 3 H63 V15 H74 L70 9 Z", darker(deep, 0.75), INK, 1.6),
                rect(8, 1, 59, 16, deep, 4, INK, 1.8), path("M11 4 H64", "none", lighter(deep, 0.35), 1.4, 0.8)], 75, 18)


def head_bg(n):
    """A tile of the promotion chances' list, in the rank's colour."""
    back, edge, _ = RANKS[n]
    return doc([rect(2, 2, 51, 66, back, 8, edge, 2.4), circle(27.5, 30, 19, lighter(edge, 0.55), None, 0),
                shine(12, 10, 5, 2, 0, 0.5)], 55, 70)


def flag_name(background):
    """The flag a card of this back shows: "cardflagbg_" and the second piece of the back's name."""
    parts = background.split("_")
    return "cardflagbg_" + (parts[1] if len(parts) > 1 else "")


def all_pictures():
    out = {}
    for r in rows("ChooseAvatar_Data.json"):
        if r.get("IconName"):
            out[r["IconName"]] = avatar(r)
    for r in rows("WizardGuide_Data.json"):
        face = portraits.magician(r["ID"])
        for column, side in (("smallIcon", 48), ("BigEnIcon", 48), ("BigIcon", 64)):
            if r.get(column):
                out[r[column]] = resized(face, side, side)
        for column, draw in (("BigEnIconBG", card_bg), ("smallIconBG", head_bg)):
            rank = int(r[column].rsplit("_", 1)[1])
            out[r[column]] = draw(rank)
            if column == "BigEnIconBG":
                out[flag_name(r[column])] = card_flag()
    # The robot schools of the ranking show magicians' faces too (their IconStr is a smallIcon).
    for r in rows("RankList_Data.json"):
        m = re.fullmatch(r"head_(\d+)", r.get("IconStr") or "")
        if m and r["IconStr"] not in out:
            out[r["IconStr"]] = resized(portraits.magician(int(m.group(1))), 48, 48)
    return dict(sorted(out.items()))

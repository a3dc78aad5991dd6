"""The one table from the emoji pictographs the interface once showed to the drawn icons that replace
them, and the test for an emoji pictograph that content/check.py and the rewrite script share.

`EMOJI_ICONS` maps each pictograph (without its presentation selector) to an icon name of icons.py."""

EMOJI_ICONS = {
    # currencies and rewards
    "🪙": "coin", "💎": "gem", "💠": "crystal", "💧": "drop", "💰": "money_bag", "🍎": "apple",
    "🎟": "ticket", "🧩": "puzzle", "🎁": "gift",
    # stars, marks and arrows
    "⭐": "star", "🌟": "star_glow", "★": "star_unlit", "✨": "sparkles", "✅": "done", "❔": "question",
    "❗": "exclamation", "⚠": "warning", "➕": "plus", "✖": "close", "▶": "arrow_right", "◀": "arrow_left",
    "⬆": "arrow_up", "⬇": "arrow_down", "🔼": "triangle_up", "🔻": "triangle_down", "👆": "pointer",
    "👍": "thumbs_up", "👎": "thumbs_down", "📌": "pin", "✏": "pencil",
    # locks, time and tools
    "🔒": "lock", "🔓": "unlock", "⏳": "hourglass", "⏱": "stopwatch", "⚙": "gear", "🔨": "hammer",
    "🎲": "dice", "📊": "chart", "🔔": "bell", "🎵": "music_note", "🌐": "globe", "💡": "bulb",
    "🗺": "map", "🎬": "video", "📺": "tv", "📣": "megaphone", "📰": "newspaper", "🎪": "circus_tent",
    "🎡": "lucky_wheel", "🎉": "party",
    # battle and gear
    "⚔": "swords", "🗡": "dagger", "🛡": "shield", "❤": "heart", "🔥": "fire", "⚡": "bolt", "☠": "skull",
    "👑": "crown", "🎒": "backpack", "🔮": "crystal_ball", "❄": "snowflake",
    # medals and trophies
    "🏆": "trophy", "🥇": "medal_gold", "🥈": "medal_silver", "🥉": "medal_bronze",
    # buildings and places
    "🏰": "castle", "🏯": "wish_house", "🏫": "school", "🏪": "shop", "🏗": "building_site", "⛲": "fountain",
    "🌳": "tree", "🌲": "pine_tree", "🏜": "desert", "🌙": "moon",
    # rooms, foods and goods
    "🪑": "chair", "🛏": "bed", "🛌": "bed_sleeper", "🍲": "stew", "🍱": "bento", "📖": "book_open",
    "📚": "books", "📜": "scroll", "🎓": "graduation_cap", "🛍": "shopping_bags",
    "🪟": "window", "📝": "memo", "👘": "robe", "🚪": "door", "🍽": "plate",
    # people and creatures
    "🧙": "magician", "🧑\u200d🎓": "student", "🧑\u200d🏫": "teacher", "🧑": "person", "👤": "person",
    "👥": "people", "🧞": "genie", "👹": "ogre", "👾": "space_monster", "🐙": "octopus", "🦎": "lizard",
    "🌸": "blossom", "🌼": "daisy", "🌺": "hibiscus", "😊": "face_happy", "😟": "face_worried",
    "😠": "face_angry",
}

import re

VS16, ZWJ = "\ufe0f", "\u200d"

# Extended_Pictographic, as the Unicode emoji data gives it (ranges of code points).
_PICTOGRAPHIC = [
    (0x00A9, 0x00A9), (0x00AE, 0x00AE), (0x203C, 0x203C), (0x2049, 0x2049), (0x2122, 0x2122),
    (0x2139, 0x2139), (0x2194, 0x2199), (0x21A9, 0x21AA), (0x231A, 0x231B), (0x2328, 0x2328),
    (0x2388, 0x2388), (0x23CF, 0x23CF), (0x23E9, 0x23F3), (0x23F8, 0x23FA), (0x24C2, 0x24C2),
    (0x25AA, 0x25AB), (0x25B6, 0x25B6), (0x25C0, 0x25C0), (0x25FB, 0x25FE), (0x2600, 0x2605),
    (0x2607, 0x2612), (0x2614, 0x2685), (0x2690, 0x2705), (0x2708, 0x2712), (0x2714, 0x2714),
    (0x2716, 0x2716), (0x271D, 0x271D), (0x2721, 0x2721), (0x2728, 0x2728), (0x2733, 0x2734),
    (0x2744, 0x2744), (0x2747, 0x2747), (0x274C, 0x274C), (0x274E, 0x274E), (0x2753, 0x2755),
    (0x2757, 0x2757), (0x2763, 0x2767), (0x2795, 0x2797), (0x27A1, 0x27A1), (0x27B0, 0x27B0),
    (0x27BF, 0x27BF), (0x2934, 0x2935), (0x2B05, 0x2B07), (0x2B1B, 0x2B1C), (0x2B50, 0x2B50),
    (0x2B55, 0x2B55), (0x3030, 0x3030), (0x303D, 0x303D), (0x3297, 0x3297), (0x3299, 0x3299),
    (0x1F000, 0x1F0FF), (0x1F10D, 0x1F10F), (0x1F12F, 0x1F12F), (0x1F16C, 0x1F171), (0x1F17E, 0x1F17F),
    (0x1F18E, 0x1F18E), (0x1F191, 0x1F19A), (0x1F1AD, 0x1F1E5), (0x1F201, 0x1F20F), (0x1F21A, 0x1F21A),
    (0x1F22F, 0x1F22F), (0x1F232, 0x1F23A), (0x1F23C, 0x1F23F), (0x1F249, 0x1F3FA), (0x1F400, 0x1F53D),
    (0x1F546, 0x1F64F), (0x1F680, 0x1F6FF), (0x1F774, 0x1F77F), (0x1F7D5, 0x1F7FF), (0x1F80C, 0x1F80F),
    (0x1F848, 0x1F84F), (0x1F85A, 0x1F85F), (0x1F888, 0x1F88F), (0x1F8AE, 0x1F8FF), (0x1F90C, 0x1F93A),
    (0x1F93C, 0x1F945), (0x1F947, 0x1FAFF), (0x1FC00, 0x1FFFD),
]


_PICTOGRAPH_RE = re.compile("[" + "".join(f"\\U{a:08x}-\\U{b:08x}" for a, b in _PICTOGRAPHIC) + "]")


def is_pictograph(ch):
    return bool(_PICTOGRAPH_RE.match(ch))


def has_pictograph(text):
    return _PICTOGRAPH_RE.search(text) is not None


def pictographs(text):
    """The emoji pictographs of a text, in order (a joined sequence counts as one)."""
    out, i = [], 0
    if not has_pictograph(text):
        return out
    while i < len(text):
        if is_pictograph(text[i]):
            j = i + 1
            while j < len(text) and (text[j] == VS16 or (text[j] == ZWJ and j + 1 < len(text))):
                j += 2 if text[j] == ZWJ else 1
            out.append(text[i:j].replace(VS16, ""))
            i = j
        else:
            i += 1
    return out


def icon_for(emoji):
    """The icon name standing for an emoji (presentation selectors ignored); None when the table lacks it."""
    return EMOJI_ICONS.get(emoji.replace(VS16, ""))

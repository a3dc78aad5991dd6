"""Text keys of table rows: language rows named in the language sources (content/languages/keys.json)."""
import json
import os

_KEYS = json.load(open(os.path.join(os.path.dirname(__file__), "..", "..", "languages", "keys.json"), encoding="utf-8"))
missing = []


def T(key):
    """The [sheet, row] of a keyed language row; an unknown key is collected and reported."""
    if key not in _KEYS:
        missing.append(key)
        return [0, 0]
    return list(_KEYS[key])

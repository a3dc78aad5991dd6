#!/usr/bin/env python3
"""Writes the drawn art as SVG, one file per picture named by what it shows: content/art/icons/<name>.svg
(the interface's icons) and content/art/portraits/<name>.svg (the headmaster, teachers, magicians, students
and monsters, and the school heads and promotion cards of avatars.py). The packer rasterises each folder into one atlas of its bundle ("icons", "portraits").

Run: python3 content/art/generate.py [--check]   (--check: exit 1 when a written file would change)"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import icons  # noqa: E402


def pictures():
    """{folder: {name: svg text}}"""
    out = {"icons": {name: draw() for name, draw in sorted(icons.ICONS.items())}}
    try:
        import portraits
        out["portraits"] = portraits.all_portraits()
    except ImportError:
        pass
    import avatars
    out.setdefault("portraits", {}).update(avatars.all_pictures())
    out["portraits"] = dict(sorted(out["portraits"].items()))
    import skeleton_parts
    out["skeletonparts"] = skeleton_parts.all_parts()
    return out


def main(argv):
    check = "--check" in argv
    stale = []
    for folder, files in pictures().items():
        path = os.path.join(HERE, folder)
        os.makedirs(path, exist_ok=True)
        wanted = {name + ".svg" for name in files}
        for old in sorted(os.listdir(path)):
            if old.endswith(".svg") and old not in wanted:
                stale.append(f"{folder}/{old} (no longer drawn)")
                if not check:
                    os.remove(os.path.join(path, old))
        for name, text in files.items():
            file = os.path.join(path, name + ".svg")
            current = open(file, encoding="utf-8").read() if os.path.exists(file) else None
            if current != text:
                stale.append(f"{folder}/{name}.svg")
                if not check:
                    with open(file, "w", encoding="utf-8") as f:
                        f.write(text)
    if check and stale:
        print("art out of date (run python3 content/art/generate.py):", ", ".join(stale[:20]))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

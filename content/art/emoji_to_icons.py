#!/usr/bin/env python3
"""Rewrites emoji literals in generator sources to the icon names that replace them:
`emoji_to_icons.py FILE...` turns every string literal that is one emoji pictograph ("🪙", "⚔️") into its
icon name ("coin", "swords") by the table of emoji_icons.py, in place. A literal holding a pictograph among
other text, or one the table lacks, is left as it is and listed, to be drawn another way by hand.
Exit 1 when anything is left."""
import io
import os
import sys
import tokenize

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from emoji_icons import icon_for, pictographs  # noqa: E402


def rewrite(source):
    """(new source, [(line, literal) left alone])"""
    left, edits = [], []
    for tok in tokenize.generate_tokens(io.StringIO(source).readline):
        if tok.type != tokenize.STRING:
            continue
        body = tok.string
        prefix = ""
        while body and body[0] in "rRbBuUfF":
            prefix, body = prefix + body[0], body[1:]
        quote = body[:3] if body[:3] in ('"""', "'''") else body[:1]
        inner = body[len(quote):-len(quote)]
        found = pictographs(inner)
        if not found:
            continue
        name = icon_for(inner.strip()) if len(found) == 1 and inner.strip().replace("\ufe0f", "") == found[0] else None
        if name and "f" not in prefix.lower():
            edits.append((tok.start, tok.end, f'"{name}"'))
        else:
            left.append((tok.start[0], tok.string))
    lines = source.splitlines(keepends=True)
    for (sr, sc), (er, ec), new in reversed(edits):
        if sr != er:
            continue
        line = lines[sr - 1]
        lines[sr - 1] = line[:sc] + new + line[ec:]
    return "".join(lines), left


def main(paths):
    leftover = 0
    for path in paths:
        with open(path, encoding="utf-8") as f:
            source = f.read()
        new, left = rewrite(source)
        if new != source:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
        for line, literal in left:
            print(f"{path}:{line}: left as it is: {literal}")
        leftover += len(left)
    return 1 if leftover else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

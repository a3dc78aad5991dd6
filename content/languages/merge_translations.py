#!/usr/bin/env python3
"""Merges translations into the per-sheet sources (source/NNN_topic.txt).

Input: files named NNN.txt (the sheet number), whose first line is `# langs: DE JP ...` naming the
languages of the columns, then lines `row | text | text ...` or `@key | text | text ...`. Each text is
written into that row's cell of its language; rows and languages not given keep what they have.

Usage: merge_translations.py DIR       (every NNN.txt in DIR)
       merge_translations.py --ten     (fills TEN from CN with the opencc tool, s2twp conversion)
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = ["CN", "EN", "TEN", "DE", "JP", "KR", "FR", "RU", "ES", "PT", "Thai", "Itl", "IND", "ID", "Vi"]


def source_path(sheet):
    for name in os.listdir(os.path.join(HERE, "source")):
        if name.startswith(f"{sheet:03d}_"):
            return os.path.join(HERE, "source", name)
    raise SystemExit(f"no source for sheet {sheet}")


def rewrite(path, updates):
    """updates: {row head: {lang: text}}."""
    out = []
    for line in open(path, encoding="utf-8").read().splitlines():
        if not line.strip() or line.lstrip().startswith("#"):
            out.append(line)
            continue
        cells = [c.strip() for c in line.split("|")]
        head = cells[0]
        if head in updates:
            cells += [""] * (len(LANGS) + 1 - len(cells))
            for lang, text in updates[head].items():
                cells[1 + LANGS.index(lang)] = text.replace("|", "/")
            while cells and cells[-1] == "":
                cells.pop()
        out.append(" | ".join(cells))
    open(path, "w", encoding="utf-8").write("\n".join(out) + "\n")


def merge_dir(d):
    for name in sorted(os.listdir(d)):
        if not name.endswith(".txt"):
            continue
        lines = open(os.path.join(d, name), encoding="utf-8").read().splitlines()
        langs = lines[0].split(":", 1)[1].split()
        updates = {}
        for line in lines[1:]:
            if not line.strip() or line.startswith("#"):
                continue
            cells = [c.strip() for c in line.split("|")]
            updates[cells[0]] = {lang: t for lang, t in zip(langs, cells[1:]) if t}
        rewrite(source_path(int(name[:3])), updates)


def fill_ten():
    for name in sorted(os.listdir(os.path.join(HERE, "source"))):
        path = os.path.join(HERE, "source", name)
        rows = []
        for line in open(path, encoding="utf-8").read().splitlines():
            if line.strip() and not line.lstrip().startswith("#"):
                cells = [c.strip() for c in line.split("|")]
                rows.append((cells[0], cells[1]))
        if int(name[:3]) == 58:
            continue  # language names stay in their own script
        text = "\n".join(cn for _, cn in rows)
        ten = subprocess.run(["opencc", "-c", "s2twp.json"], input=text, capture_output=True, text=True, check=True)
        conv = ten.stdout.split("\n")
        rewrite(path, {head: {"TEN": t} for (head, _), t in zip(rows, conv)})


if __name__ == "__main__":
    if sys.argv[1:] == ["--ten"]:
        fill_ten()
    else:
        merge_dir(sys.argv[1])

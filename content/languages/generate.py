#!/usr/bin/env python3
"""Builds the 15 language tables from the per-sheet sources in source/.

Each source file is one sheet, named NNN_topic.txt (NNN = 1-based sheet number). A line is
    row | CN | EN | TEN | DE | JP | KR | FR | RU | ES | PT | Thai | Itl | IND | ID | Vi
where row is the 0-based row number (in a text, \\n is a line break and \\s a space that
survives the trimming of cells), or @key for sheets whose rows are referenced by table rows:
keyed rows are numbered in file order after the highest explicit row, and their [sheet, row]
pairs are written to keys.json for the table generator. Lines starting with # are comments.

A language cell that is missing or empty falls back to EN; CN and EN are required. Rows nobody
fills inside a sheet take the sheet's row 0 (its title), so no lookup ever reads an empty string.
Every translation must use exactly the placeholders ({0}, {1}, ...) of its EN text.

Usage: generate.py            write <CODE>.txt and keys.json beside this script
       generate.py --check    fail when the written files differ from what the sources give
"""
import json
import os
import re
import sys

LANGS = ["CN", "EN", "TEN", "DE", "JP", "KR", "FR", "RU", "ES", "PT", "Thai", "Itl", "IND", "ID", "Vi"]
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "source")
PLACEHOLDER = re.compile(r"\{(\d+)\}")


def unescape(cell):
    return cell.strip().replace("\\n", "\n").replace("\\s", " ")


def load_sheets():
    sheets = {}  # sheet number -> {row: [texts per language]}
    keys = {}
    errors = []
    for name in sorted(os.listdir(SOURCE)):
        m = re.match(r"(\d{3})_[\w-]+\.txt$", name)
        if not m:
            continue
        sheet = int(m.group(1))
        if sheet in sheets:
            errors.append(f"{name}: sheet {sheet} defined twice")
            continue
        rows = {}
        keyed = []
        with open(os.path.join(SOURCE, name), encoding="utf-8") as f:
            for ln, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.lstrip().startswith("#"):
                    continue
                cells = [unescape(c) for c in line.split("|")]
                head, texts = cells[0], cells[1:]
                if len(texts) < 2 or not texts[0] or not texts[1]:
                    errors.append(f"{name}:{ln}: CN and EN are required")
                    continue
                if len(texts) > len(LANGS):
                    errors.append(f"{name}:{ln}: more cells than languages")
                    continue
                full = [texts[i] if i < len(texts) and texts[i] else texts[1] for i in range(len(LANGS))]
                want = sorted(set(PLACEHOLDER.findall(full[1])))
                for lang, text in zip(LANGS, full):
                    if sorted(set(PLACEHOLDER.findall(text))) != want:
                        errors.append(f"{name}:{ln}: {lang} placeholders differ from EN")
                if head.startswith("@"):
                    keyed.append((head[1:], full, ln))
                else:
                    row = int(head)
                    if row in rows:
                        errors.append(f"{name}:{ln}: row {row} twice")
                    rows[row] = full
        nxt = max(rows) + 1 if rows else 1
        for key, full, ln in keyed:
            if key in keys:
                errors.append(f"{name}:{ln}: key {key} twice")
            keys[key] = [sheet, nxt]
            rows[nxt] = full
            nxt += 1
        if 0 not in rows:
            errors.append(f"{name}: row 0 (the sheet title) is missing")
        sheets[sheet] = rows
    return sheets, keys, errors


def build(sheets):
    last = max(sheets)
    out = {}
    for li, lang in enumerate(LANGS):
        table = []
        for s in range(1, last + 1):
            rows = sheets.get(s)
            if not rows:
                table.append([])
                continue
            title = rows[0][li]
            table.append([rows[r][li] if r in rows else title for r in range(max(rows) + 1)])
        out[lang] = table
    return out


def render(table):
    # One sheet per line keeps diffs readable.
    lines = [json.dumps(sheet, ensure_ascii=False, separators=(",", ":")) for sheet in table]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def main():
    check = "--check" in sys.argv
    sheets, keys, errors = load_sheets()
    if errors:
        for e in errors:
            print("error:", e, file=sys.stderr)
        return 1
    files = {f"{lang}.txt": render(t) for lang, t in build(sheets).items()}
    files["keys.json"] = json.dumps(keys, ensure_ascii=False, indent=0, sort_keys=True) + "\n"
    stale = []
    for name, text in files.items():
        path = os.path.join(HERE, name)
        if check:
            old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if old != text:
                stale.append(name)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("out of date (run content/languages/generate.py):", ", ".join(stale), file=sys.stderr)
        return 1
    if not check:
        print(f"{len(LANGS)} languages, {len(sheets)} sheets, {sum(len(r) for r in sheets.values())} rows, {len(keys)} keys")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes every configuration table (content/tables/<Asset>.json) from the balance model in generator/.

The table schema (src/tables/schema/tables.schema.json) names the families, their chapters and columns;
each family's rows come from a builder in generator/families_*.py, whose values follow the curves and
per-chapter parameters of generator/balance.py. The chapter thresholds (ChapterMap.CoudStar) come from a
headless greedy run of each chapter (generator/sim.py). BALANCE.md beside the tables reports the curves.

Usage: generate.py          write the tables and BALANCE.md
       generate.py --check  fail when the written files differ from what the model gives
Text keys refer to content/languages/keys.json: run content/languages/generate.py first.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "generator"))

import balance as B  # noqa: E402
import families_chapter as FC  # noqa: E402
import families_rooms as FR  # noqa: E402
import families_services as FS  # noqa: E402
import families_world as FW  # noqa: E402
import report  # noqa: E402
import text  # noqa: E402

SCHEMA = os.path.join(ROOT, "src", "tables", "schema", "tables.schema.json")


def chapter_rows(c):
    """All per-chapter families of chapter c, by family name."""
    p = B.CHAPTERS[c]
    out = {}
    out.update(FR.classroom_tables(c))
    out.update(FR.teacher_tables(c))
    out.update(FR.admission_tables(c))
    out.update(FR.promotion_tables(c))
    out.update(FS.desk_tables(c))
    out.update(FS.vending_tables(c))
    out.update(FW.wish_house(c))
    out.update(FW.event_tables(c))
    out.update(FC.task_chain(c))
    if c <= 3:
        out.update(FR.dormitory_tables(c) if p["dorms"] else {})
        out.update(FS.locker_tables(c))
        out.update(FS.canteen_tables(c))
    if c >= 2:
        out.update(FS.shop_tables(c))
    if c in (2, 3):
        out.update(FS.spec_shop_tables(c))
    if c >= 3:
        out.update(FW.lottery_tables(c))
    return out


def coud_stars(per_chapter):
    """Stars summed over the chapters played so far, at each chapter's target length."""
    total, out = 0, {1: 0}
    for c in (1, 2, 3):
        total += per_chapter[c]
        out[c + 1] = total
    return out


def convert(value, ctype, where):
    base = ctype[:-2] if ctype.endswith("[]") else ctype
    if ctype.endswith("[]"):
        if value is None:
            return None
        return [convert(v, base, where) for v in value]
    if base == "textkey":
        return [int(x) for x in value]
    if base == "string":
        return value if value is None else str(value)
    if base == "float":
        f = round(float(value), 4)
        if not math.isfinite(f):
            raise ValueError(f"{where}: not a finite float")
        return f
    iv = int(round(value))
    if base == "int" and not -2**31 <= iv < 2**31:
        raise ValueError(f"{where}: {iv} does not fit a 32-bit int")
    if base == "long" and not -2**63 <= iv < 2**63:
        raise ValueError(f"{where}: {iv} does not fit a 64-bit long")
    return iv


def shape(family, rows, asset):
    cols = family["columns"]
    names = [c["name"] for c in cols]
    out = []
    for n, row in enumerate(rows):
        extra = set(row) - set(names)
        lack = [x for x in names if x not in row]
        if extra or lack:
            raise ValueError(f"{asset} row {n}: unknown {sorted(extra)} missing {lack}")
        out.append({c["name"]: convert(row[c["name"]], c["type"], f"{asset}[{n}].{c['name']}") for c in cols})
    return out


def render(rows, is_object):
    dump = lambda o: json.dumps(o, ensure_ascii=False, separators=(", ", ": "))
    if is_object:
        return "{\n" + ",\n".join(f"  {json.dumps(k)}: {dump(v)}" for k, v in rows.items()) + "\n}\n"
    return "[\n" + ",\n".join("  " + dump(r) for r in rows) + "\n]\n"


def build():
    schema = json.load(open(SCHEMA, encoding="utf-8"))
    per = {c: chapter_rows(c) for c in range(1, 5)}
    single = {}
    for part in (FR.library_tables(), FS.market_table(), FW.magician_tables(), FW.gear_tables(), FW.adventure_tables(),
                 FW.tower_tables(), FW.resource_tables(), FW.reward_tables(), FW.avatar_table()):
        single.update(part)
    sims = report.run_sims(per)
    single.update(FC.chapter_tables(coud_stars({c: s["stars_target"] for c, s in sims.items()})))
    files = {}
    for fam in schema["families"]:
        name = fam["name"]
        if fam.get("object"):
            obj = FC.app_const()
            row = shape(fam, [obj], "AppConst_Data")[0]
            files["AppConst_Data.json"] = render(row, True)
            continue
        if fam["chapters"]:
            for c in fam["chapters"]:
                asset = f"{name}_{c}_Data"
                if name not in per[c]:
                    raise ValueError(f"no builder gives {asset}")
                files[asset + ".json"] = render(shape(fam, per[c][name], asset), False)
        else:
            asset = f"{name}_Data"
            if name not in single:
                raise ValueError(f"no builder gives {asset}")
            files[asset + ".json"] = render(shape(fam, single[name], asset), False)
    if text.missing:
        raise ValueError("text keys without a language row: " + ", ".join(sorted(set(text.missing))))
    files["BALANCE.md"] = report.render(sims, per)
    return files


def main():
    check = "--check" in sys.argv
    try:
        files = build()
    except ValueError as e:
        print("error:", e, file=sys.stderr)
        return 1
    out_dir = HERE
    stale = []
    for name, body in files.items():
        path = os.path.join(out_dir, name)
        if check:
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != body:
                stale.append(name)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(body)
    if check:
        known = set(files)
        for name in os.listdir(out_dir):
            if name.endswith(".json") and name not in known:
                stale.append(name + " (not produced by the model)")
        if stale:
            print("out of date (run content/tables/generate.py):", ", ".join(stale), file=sys.stderr)
            return 1
        return 0
    print(f"{len(files) - 1} tables written")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the content: the generated files match their sources, and the tables keep every rule that the
game's readers rely on (the schema's family and column rules plus the cross-table rules below), and every
text key names a row of every language table.

Usage: check.py [--no-regen] [--tables DIR]   (--no-regen skips the up-to-date test of the generated files;
       --tables reads the tables from DIR in place of content/tables)
Exit status 0 when everything holds; every problem is printed with its table, row and column.
"""
import json
import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TABLES = os.path.join(HERE, "tables")
if "--tables" in sys.argv[:-1]:
    TABLES = os.path.abspath(sys.argv[sys.argv.index("--tables") + 1])
LANGS = ["CN", "EN", "TEN", "DE", "JP", "KR", "FR", "RU", "ES", "PT", "Thai", "Itl", "IND", "ID", "Vi"]
SCHEMA = os.path.join(ROOT, "src", "tables", "schema", "tables.schema.json")

problems = []


def bad(where, msg):
    problems.append(f"{where}: {msg}")


class Raw(float):
    """A float that remembers how the file wrote it."""

    def __new__(cls, text):
        obj = float.__new__(cls, text)
        obj.text = text
        return obj


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f, parse_float=Raw)


# ---------------------------------------------------------------- value kinds
LIMITS = {"int": (-2**31, 2**31 - 1), "long": (-2**63, 2**63 - 1)}


def check_value(where, ctype, v):
    base = ctype[:-2] if ctype.endswith("[]") else ctype
    if ctype.endswith("[]"):
        if v is None:
            return
        if not isinstance(v, list):
            return bad(where, f"expected an array, got {v!r}")
        for k, e in enumerate(v):
            check_value(f"{where}[{k}]", base, e)
        return
    if base in ("string",):
        if v is not None and not isinstance(v, str):
            bad(where, f"expected a string, got {v!r}")
    elif base == "textkey":
        if v is not None and (not isinstance(v, list) or len(v) != 2 or not all(type(x) is int for x in v)):
            bad(where, f"a text key is [sheet, row], got {v!r}")
    elif isinstance(v, bool) or v is None or isinstance(v, str):
        bad(where, f"expected a number, got {v!r}")
    elif base in ("int", "long", "bigint"):
        if isinstance(v, Raw):
            return bad(where, f"expected an integer, got {v.text}")
        if base in LIMITS and not LIMITS[base][0] <= v <= LIMITS[base][1]:
            bad(where, f"{v} out of range for {base}")
    elif base == "float":
        if isinstance(v, Raw):
            if "." not in v.text:
                return bad(where, f"{v.text}: an exponent without a point reads as a big integer")
            frac = v.text.split(".", 1)[1] if "." in v.text else ""
            if len(frac) > 6:
                bad(where, f"{v.text} has more than 6 characters after the point")
        elif not LIMITS["int"][0] <= v <= LIMITS["int"][1]:
            bad(where, f"{v} out of range for an integer written in a float column")


# ---------------------------------------------------------------- schema rules
def check_family_rules(asset, fam, rows):
    rules = fam.get("rules", {})
    key = fam.get("key")
    dense = rules.get("dense")
    if dense:
        col = key if dense is True else dense
        start = rules.get("keyStart", 1)
        for i, r in enumerate(rows):
            if r.get(col) != start + i:
                bad(f"{asset}[{i}].{col}", f"rows are read by position: expected {start + i}, got {r.get(col)}")
    if "firstKey" in rules and rows and rows[0].get(key) != rules["firstKey"]:
        bad(f"{asset}[0].{key}", f"expected {rules['firstKey']}")
    if rules.get("unique"):
        seen = {}
        for i, r in enumerate(rows):
            if r.get(key) in seen:
                bad(f"{asset}[{i}].{key}", f"id {r.get(key)} is already row {seen[r.get(key)]}'s (ids are unique)")
            seen.setdefault(r.get(key), i)
    lim = rules.get("rows", {})
    if "min" in lim and len(rows) < lim["min"]:
        bad(asset, f"{len(rows)} rows, at least {lim['min']} needed")
    if "max" in lim and len(rows) > lim["max"]:
        bad(asset, f"{len(rows)} rows, at most {lim['max']} allowed")
    if "blocks" in rules:
        b = rules["blocks"]
        for i, r in enumerate(rows):
            if r.get(b["group"]) != i // b["size"] + 1 or r.get(b["stage"]) != i % b["size"] + 1:
                bad(f"{asset}[{i}]", f"expected {b['group']} {i // b['size'] + 1} {b['stage']} {i % b['size'] + 1}")
        if len(rows) % b["size"]:
            bad(asset, f"{len(rows)} rows is not a whole number of {b['size']}-row blocks")
    if "ascending" in rules:
        col = rules["ascending"]
        for i in range(1, len(rows)):
            if rows[i][col] < rows[i - 1][col]:
                bad(f"{asset}[{i}].{col}", "thresholds must not decrease")


def check_column_rules(asset, i, row, col):
    name = col["name"]
    v = row.get(name)
    where = f"{asset}[{i}].{name}"
    need = "len" in col or "minLen" in col and col["minLen"] > 0
    if isinstance(v, list):
        if "len" in col and len(v) != col["len"]:
            bad(where, f"length {len(v)}, expected {col['len']}")
        if "minLen" in col and len(v) < col["minLen"]:
            bad(where, f"length {len(v)}, at least {col['minLen']}")
        if "maxLen" in col and len(v) > col["maxLen"]:
            bad(where, f"length {len(v)}, at most {col['maxLen']}")
        if "minLenFrom" in col:
            m = col["minLenFrom"]
            want = row[m["column"]] - m.get("minus", 0)
            if len(v) < want:
                bad(where, f"length {len(v)}, readers index up to {want}")
        if "lenFrom" in col:
            m = col["lenFrom"]
            want = len(row[m["column"]] or []) + m.get("plus", 0)
            if len(v) != want:
                bad(where, f"length {len(v)}, expected {want}")
        if "sameLen" in col and len(v) != len(row[col["sameLen"]] or []):
            bad(where, f"length differs from {col['sameLen']}")
        if col.get("ascending") and any(v[k] < v[k - 1] for k in range(1, len(v))):
            bad(where, "elements must not decrease")
        if col.get("pairsAscending"):
            if len(v) % 2:
                bad(where, "pairs list of odd length")
            t = v[0::2]
            if any(t[k] < t[k - 1] for k in range(1, len(t))):
                bad(where, "pair thresholds must not decrease")
        if col.get("positive") and any(e <= 0 for e in v):
            bad(where, "every element must be above 0")
        if col.get("nonNegative") and any(e < 0 for e in v):
            bad(where, "no element may be below 0 (a price, cost or reward)")
        if col.get("slotMod1000") and any(e % 1000 != k + 1 for k, e in enumerate(v)):
            bad(where, "element k must be k + 1 modulo 1000 (its slot)")
    elif v is None and need:
        bad(where, "array required")
    elif col.get("positive") and isinstance(v, (int, float)) and v <= 0:
        bad(where, "must be above 0 (a divisor or a step)")
    elif col.get("nonNegative") and isinstance(v, (int, float)) and v < 0:
        bad(where, "must not be below 0 (a price, cost or reward)")


# ---------------------------------------------------------------- cross-table rules
def by_chapter(tables, fam):
    return {int(m.group(1)): rows for name, rows in tables.items()
            for m in [re.fullmatch(fam + r"_(\d)_Data", name)] if m}


def levels_complete(where, rows, key_col, lv_col, key, max_lv):
    have = {r[lv_col] for r in rows if r[key_col] == key}
    missing = [lv for lv in range(1, max_lv + 1) if lv not in have]
    if missing:
        bad(where, f"{key_col} {key} has no rows for {lv_col} {missing[:5]}")


def check_services(t):
    """The canteen's and the service lines' limits the panels and scenes hold."""
    for c, rows in by_chapter(t, "CanTingBase").items():
        for i, r in enumerate(rows):
            if r["MaxSeatCount"] > (6 if c == 3 else 8):
                bad(f"CanTingBase_{c}_Data[{i}].MaxSeatCount", "more seat units than the panel has cells")
    for fam in ("CashCheckBasic", "ChangeClothBasic"):
        for c, rows in by_chapter(t, fam).items():
            for i, r in enumerate(rows):
                if r["MaxLev"] > 50:
                    bad(f"{fam}_{c}_Data[{i}].MaxLev", "a line's level stops at 50")


def check_study_facilities(t):
    """The library's and the training ground's limits: 24 chair slots, a study time that reaches its limit,
    exam times that stay positive."""
    for i, r in enumerate(t.get("LibraryRoomSeat_Data", [])):
        if r["MaxSitCount"] > 12:
            bad(f"LibraryRoomSeat_Data[{i}].MaxSitCount", "the library has chairs for 12 desks")
        if len(r.get("UnlockCost") or []) < r["MaxSitCount"] - 1:
            bad(f"LibraryRoomSeat_Data[{i}].UnlockCost", "fewer desk prices than desks to buy")
    for i, r in enumerate(t.get("LibraryRoomStudyTime_Data", [])):
        if r["ReduceTime"] <= 0:
            bad(f"LibraryRoomStudyTime_Data[{i}].ReduceTime", "the study time never reaches its limit")
    for c, rows in by_chapter(t, "AdcancerUpMsg").items():
        for i, r in enumerate(rows):
            if r["MaxTimeLv"] >= 50:
                bad(f"AdcancerUpMsg_{c}_Data[{i}].MaxTimeLv", "time levels stop below 50")
            if r["ReduceTime"] * r["MaxTimeLv"] >= 1:
                bad(f"AdcancerUpMsg_{c}_Data[{i}].ReduceTime", "the exam times reach zero before the last level")


def check_shop_times(t):
    """A shop's service and clerk times fall by a step a level and must stay above 0 up to the last level."""
    for fam in ("ShopServiceData", "SpecShopServiceData"):
        for c, rows in by_chapter(t, fam).items():
            for i, r in enumerate(rows):
                for base, step, top in (("ServiceBaseTime", "ServiceAddTime", "MaxServiceLevel"),
                                        ("CutOffBaseTime", "CutOffTimeUp", "MaxClerkLv")):
                    if r[base] - r[step] * (r[top] - 1) <= 0:
                        bad(f"{fam}_{c}_Data[{i}].{step}", f"the time falls to 0 or below by {top} {r[top]}")


def check_event_bands(t):
    """The fight and visit events place a result within [lower, upper] and divide by the band's width."""
    for fam, lo, hi in (("EventType2", "NeedCombatLowe", "NeedCombatUpper"), ("EventType3", "NeedStarLowe", "NeedStarUpper")):
        for c, rows in by_chapter(t, fam).items():
            for i, r in enumerate(rows):
                low, up = r[lo] or [], r[hi] or []
                if len(low) != 2 or len(up) != 2 or up[0] <= max(0, low[1]) or up[0] > up[1] or low[0] > low[1]:
                    bad(f"{fam}_{c}_Data[{i}].{hi}", f"must lie above 0 and above {lo} (the band's width is a divisor)")


def check_across(t):
    check_services(t)
    check_event_bands(t)
    check_shop_times(t)
    check_study_facilities(t)
    for c, basic in by_chapter(t, "ClassRoomBasic").items():
        n = len(basic)
        for fam, per in (("ClassRoomStage", 10), ("ClassRoomStudyTime", 1), ("ClassRoomSeat", 1), ("Teachers", 1)):
            rows = t.get(f"{fam}_{c}_Data", [])
            if len(rows) != n * per:
                bad(f"{fam}_{c}_Data", f"{len(rows)} rows for {n} classrooms (expected {n * per})")
        for i, r in enumerate(t[f"ClassRoomSeat_{c}_Data"]):
            if len(r["UnlockCost"]) < r["MaxSitCount"]:
                bad(f"ClassRoomSeat_{c}_Data[{i}].UnlockCost", "needs an entry per seat")
        for i, r in enumerate(t[f"ClassRoomStudyTime_{c}_Data"]):
            if r["StudyTime"] <= 0 or r["LimitTime"] <= 0:
                bad(f"ClassRoomStudyTime_{c}_Data[{i}]", "lesson times must be above 0")
        courses = {r["CourseID"] for r in t[f"SkillCourse_{c}_Data"]}
        relics = {r["ArtifactID"] for r in t[f"Artifact_{c}_Data"]}
        for i, r in enumerate(basic):
            for s in r["UnlockSkill"]:
                if s not in courses:
                    bad(f"ClassRoomBasic_{c}_Data[{i}].UnlockSkill", f"course {s} missing")
            if r["Artifact"] not in relics:
                bad(f"ClassRoomBasic_{c}_Data[{i}].Artifact", "relic missing")
        for i, r in enumerate(t[f"ClassRoomPlot_{c}_Data"]):
            if len(r["ClassRoomID"]) not in (1, 3) or any(x < 1 or x > n for x in r["ClassRoomID"]):
                bad(f"ClassRoomPlot_{c}_Data[{i}].ClassRoomID", "1 or 3 existing classrooms")
        for t_row in t[f"Teachers_{c}_Data"]:
            levels_complete(f"TeacherLevel_{c}_Data", t[f"TeacherLevel_{c}_Data"], "id", "level", t_row["ID"], t_row["maxLevel"])
    for c, base in by_chapter(t, "LiveRoomBase").items():
        for i, r in enumerate(base):
            seat = [s for s in t[f"LiveRoomSeat_{c}_Data"] if s["LiveRoomID"] == r["LiveRoomID"]]
            if not seat or len(seat[0]["UnlockSeatCost"]) < r["MaxSeatCount"] - 1:
                bad(f"LiveRoomSeat_{c}_Data", f"dormitory {r['LiveRoomID']} needs MaxSeatCount - 1 bed prices")
            for pid in r["PropsId"]:
                cfg = [x for x in t[f"LiveRoom_DressConfig_{c}_Data"] if x["PropId"] == pid]
                if not cfg:
                    bad(f"LiveRoom_DressConfig_{c}_Data", f"item {pid} missing")
                    continue
                if pid == r["PropsId"][0] and cfg[0]["MaxLevel"] > 3:
                    bad(f"LiveRoom_DressConfig_{c}_Data", f"bed item {pid} goes past level 3, the last bed model")
                levels_complete(f"LiveRoom_DressItem_{c}_Data", t[f"LiveRoom_DressItem_{c}_Data"], "LiveRoomDressItemID",
                                "PropLv", pid, cfg[0]["MaxLevel"])
    for c, base in by_chapter(t, "CanTingBase").items():
        r = base[0]
        if len(t[f"CanTingSeat_{c}_Data"][0]["UnlockSeatCost"]) < r["MaxSeatCount"]:
            bad(f"CanTingSeat_{c}_Data[0].UnlockSeatCost", "needs MaxSeatCount entries")
        for pid in r["PropsId"]:
            cfg = [x for x in t[f"CanTingProps_{c}_Data"] if x["PropId"] == pid]
            if not cfg:
                bad(f"CanTingProps_{c}_Data", f"food {pid} missing")
                continue
            levels_complete(f"CanTingPropsData_{c}_Data", t[f"CanTingPropsData_{c}_Data"], "PropId", "level", pid,
                            cfg[0]["MaxLevel"])
    for fam, props, data in (("Shops", "ShopProps", "ShopPropsData"), ("SpecShops", "SpecShopProps", "SpecShopPropsData")):
        for c, shops in by_chapter(t, fam).items():
            for i, s in enumerate(shops):
                ids = [x for x in s["PropsId"] if x > 0]
                if any(ids[k] != ids[k - 1] + 1 for k in range(1, len(ids))):
                    bad(f"{fam}_{c}_Data[{i}].PropsId", "goods ids must be consecutive")
                for pid in ids:
                    cfg = [x for x in t[f"{props}_{c}_Data"] if x["PropId"] == pid]
                    if not cfg:
                        bad(f"{props}_{c}_Data", f"goods {pid} missing")
                        continue
                    levels_complete(f"{data}_{c}_Data", t[f"{data}_{c}_Data"], "PropId", "level", pid, cfg[0]["MaxLevel"])
            first = t[f"{data}_{c}_Data"][0]
            if fam == "SpecShops" and (first["PropId"] != shops[0]["PropsId"][0] or first["level"] != 1):
                bad(f"{data}_{c}_Data[0]", "must be the first goods at level 1")
    for c, vm in by_chapter(t, "VendingMachine").items():
        ids = vm[0]["PropsId"]
        if not ids or ids[0] != 1001 or any(ids[k] != ids[k - 1] + 1 for k in range(1, len(ids))):
            bad(f"VendingMachine_{c}_Data[0].PropsId", "goods run 1001, 1002, ... in order")
        unlock = t[f"VendingPropsUnlock_{c}_Data"]
        if [u["PropId"] for u in unlock[:len(ids)]] != ids:
            bad(f"VendingPropsUnlock_{c}_Data", "rows must follow the machine's slots")
        data = t[f"VendingPropsLevelData_{c}_Data"]
        if data[0]["PropId"] != 1001 or data[0]["level"] != 1:
            bad(f"VendingPropsLevelData_{c}_Data[0]", "must be goods 1001 at level 1")
        for u in unlock:
            levels_complete(f"VendingPropsLevelData_{c}_Data", data, "PropId", "level", u["PropId"], u["MaxLevel"])
    for c, rows in by_chapter(t, "Advancer").items():
        up = t[f"AdcancerUpMsg_{c}_Data"]
        for i, r in enumerate(rows):
            if len(r["UpClerkCountCoudGold"]) < up[i]["ClerkMaxLv"] - 1:
                bad(f"Advancer_{c}_Data[{i}].UpClerkCountCoudGold", "needs a price per recruit level below the cap")
            if r["level"] not in (1, 2):
                bad(f"Advancer_{c}_Data[{i}].level", "grade 1 or 2")
            if up[i]["ClerkMaxLv"] > 5:
                bad(f"AdcancerUpMsg_{c}_Data[{i}].ClerkMaxLv", "a ring has at most 5 places")
            if c == 1 and r["level"] == 1 and [m for m in r["CanAdvancerMagcian"] if m != 10002] == []:
                bad(f"Advancer_{c}_Data[{i}].CanAdvancerMagcian", "needs a magician besides 10002")
    for c, rows in by_chapter(t, "WishHouse").items():
        if [r["ID"] for r in rows] != list(range(1, len(rows) + 1)):
            bad(f"WishHouse_{c}_Data", "gift ids must be 1, 2, 3 ... in order (the draw yields positions)")
        if sum(r["Weight"] for r in rows if r["Precondition"] <= c) <= 0:
            bad(f"WishHouse_{c}_Data", "no gift of positive weight can be drawn in its own chapter")
        for r in rows:
            if len(r["Award"]) != 2 or int(r["Award"][0]) not in (1, 2, 3):
                bad(f"WishHouse_{c}_Data[{r['ID']}].Award", "must be [variety 1 to 3, value]")
    fruit_ids = [r["ID"] for r in t["TechTreeFruit_Data"]]
    placed = [f for p in t["TechTreeFruitPos_Data"] for f in p["CanChooseFruitID"]]
    for f in sorted(set(fruit_ids) ^ set(placed)):
        bad(f"TechTreeFruitPos_Data", f"fruit {f} must be offered at exactly one tree place, and exist")
    for f in sorted({f for f in placed if placed.count(f) > 1}):
        bad(f"TechTreeFruitPos_Data", f"fruit {f} is offered at more than one place")
    for c, rows in by_chapter(t, "CashCheckUpgrade").items():
        for i, r in enumerate(rows):
            for k in range(1, 6):
                if r[f"ServerTime{k}"] <= 0:
                    bad(f"CashCheckUpgrade_{c}_Data[{i}].ServerTime{k}", "must be above 0")
    wiz = t["WizardGuide_Data"]
    for w in wiz:
        levels_complete("Magician_Data", t["Magician_Data"], "MagicianId", "level", w["ID"], w["maxStarLev"])
    for fam, base, lv in (("GemAttribute", "GemBase", "GemLeve"), ("weaponAttribute", "weaponBase", "WeaponLeve")):
        for b in t[f"{base}_Data"]:
            levels_complete(f"{fam}_Data", t[f"{fam}_Data"], "ID", lv, b["ID"], b["maxLevel"])
    for m in t["AdventureMap_Data"]:
        levels_complete("BattleLevelData_Data", t["BattleLevelData_Data"], "ID", "Level", m["ChapterID"], m["maxLeveCount"])
    for i, r in enumerate(t["BattleLevelData_Data"]):
        if r["LittleMonsterCount"] + 5 * r["BossCount"] <= 0:
            bad(f"BattleLevelData_Data[{i}]", "monster count is a divisor of TotalHp")
    tower = t["RankTower_Data"]
    if [r["TowerID"] for r in tower] != list(range(1, len(tower) + 1)):
        bad("RankTower_Data", "floors 1, 2, 3 ... in order")
    for f in t["TechTreeFruit_Data"]:
        levels_complete("FruitLevelData_Data", t["FruitLevelData_Data"], "ID", "level", f["ID"], f["MaxLevel"])
    for i, r in enumerate(t["ChooseAvatar_Data"]):
        if not 1 <= r["Desc"][1] <= 5:
            bad(f"ChooseAvatar_Data[{i}].Desc", "the row (1 to 5) selects the description's arguments")
    lib = t["LibraryRoomBasic_Data"][0]
    if lib["RequireUpgradeTimes"] <= 0:
        bad("LibraryRoomBasic_Data[0].RequireUpgradeTimes", "levels per stage must be above 0")
    cm = t["ChapterMap_Data"]
    if any(cm[k]["CoudStar"] < cm[k - 1]["CoudStar"] for k in range(1, len(cm))):
        bad("ChapterMap_Data", "chapter thresholds must not decrease")
    rl = t["Tower_RankingList_Data"][0]
    if any(rl["RobotRandFloos"][k] < rl["RobotRandFloos"][k - 1] for k in range(1, len(rl["RobotRandFloos"]))):
        bad("Tower_RankingList_Data[0].RobotRandFloos", "band bounds must not decrease")
    aw = t["Tower_RankingAward_Data"]
    for k, r in enumerate(aw):
        if r["floos"][0] > r["floos"][-1] or (k and r["floos"][0] <= aw[k - 1]["floos"][-1]):
            bad(f"Tower_RankingAward_Data[{k}].floos", "rank bands ascend without overlap")
    if len(t["ChapterMaxRoomCount_Data"]) != 4:
        bad("ChapterMaxRoomCount_Data", "one row per chapter")
    for c, rows in by_chapter(t, "ClassRoomBasic").items():
        limit = t["ChapterMaxRoomCount_Data"][c - 1]["ClassRoomMaxCount"]
        if limit > len(t[f"ClassRoomPlot_{c}_Data"]):
            bad(f"ChapterMaxRoomCount_Data[{c - 1}]", "more classrooms than build slots")


def check_offline_tiers(t):
    """The offline earnings read one divisor per tier, in place of IncomePro too when the retain flag is set."""
    tiers = t["ShopMallAdmin_Data"][0]["Time"]
    retain = t["AppConst_Data"]["retainOfflinepRatio240"]
    if any(v < 0.001 for v in retain) or any(v < 0.001 for v in t["ShopMallAdmin_Data"][0]["IncomePro"]):
        bad("ShopMallAdmin_Data[0].IncomePro", "a divisor below 0.001 reads as 0 in the pay's three decimals")
    if len(retain) != len(tiers) or any(v <= 0 for v in retain):
        bad("AppConst_Data.retainOfflinepRatio240", f"needs {len(tiers)} positive divisors, one per offline tier")


def check_progression(t):
    """Rules the offline tiers, the event cycle, the lottery wheel, the divination draw and the achievements
    rely on: they index these tables by position and draw by weight."""
    for i, row in enumerate(t["ShopMallAdmin_Data"]):
        tiers, divisors = row["Time"], row["IncomePro"]
        if len(tiers) < 2 or any(b <= a for a, b in zip(tiers, tiers[1:])):
            bad(f"ShopMallAdmin_Data[{i}].Time", "needs at least 2 ascending tier boundaries")
        if len(divisors) != len(tiers) or any(v <= 0 for v in divisors):
            bad(f"ShopMallAdmin_Data[{i}].IncomePro", f"needs {len(tiers)} positive divisors, one per tier")
    for kind in range(1, 5):
        for chapter in range(1, 5):
            asset = f"EventType{kind}_{chapter}_Data"
            if asset in t and not t[asset]:
                bad(asset, "needs at least one row: the event draw picks from it")
    for chapter in (3, 4):
        for i, row in enumerate(t.get(f"Lottery_{chapter}_Data", [])):
            if row["rewardID"] != i + 1:
                bad(f"Lottery_{chapter}_Data[{i}].rewardID", f"must be {i + 1}: the wheel's won list stores ids")
    for i, row in enumerate(t.get("DailyDivination_Data", [])):
        if row["weight"] <= 0:
            bad(f"DailyDivination_Data[{i}].weight", "must be positive")
    for i, row in enumerate(t.get("Achievement_Data", [])):
        if row["ID"] != i + 1:
            bad(f"Achievement_Data[{i}].ID", f"must be {i + 1}: achievements are looked up by position")


# The achievement kinds whose progress the campus feeds (AchievementMgr): open classrooms, classroom levels,
# shops, magicians, school stars and claims; sign-ups, tuition, fruits, goods and holy water.
FED_ACHIEVEMENT_KINDS = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 20, 21}


def check_daily_rewards(t):
    """The black market needs a certain good for every star total a band covers; achievements count only
    kinds the campus feeds; the divination, wheel and achievement icons are drawn by tools/textures."""
    market = t.get("IllicitMarket_Data", [])
    certain = [r["NeedStar"] for r in market if r["certain"] == 1]
    # Coverage changes only at band edges: test each edge and the totals just outside the certain bands.
    edges = {s for r in market for s in r["NeedStar"]} | {e for lo, hi in certain for e in (lo - 1, hi + 1)}
    for i, r in enumerate(market):
        lo, hi = r["NeedStar"]
        for s in sorted(e for e in edges if lo <= e <= hi):
            if not any(a <= s <= b for a, b in certain):
                bad(f"IllicitMarket_Data[{i}].NeedStar", f"no certain good covers a star total of {s}")
                break
    for i, r in enumerate(t.get("Achievement_Data", [])):
        if r["EAchievemID"] not in FED_ACHIEVEMENT_KINDS:
            bad(f"Achievement_Data[{i}].EAchievemID", f"kind {r['EAchievemID']} is counted by nothing in the game")
    sys.path.insert(0, os.path.join(HERE, "..", "tools", "textures"))
    import rewardicons
    drawn = {b: {name for name, _, _ in icons_} for b, icons_ in rewardicons.icon_sets(TABLES).items()}
    for i, r in enumerate(t.get("DailyDivination_Data", [])):
        for col in ("buffIcon", "Icon"):
            if r.get(col) not in drawn["dailydivination"]:
                bad(f"DailyDivination_Data[{i}].{col}", f"icon {r.get(col)} is not drawn")
    for i, r in enumerate(t.get("Achievement_Data", [])):
        if r.get("IconPath") not in drawn["achiecement"]:
            bad(f"Achievement_Data[{i}].IconPath", f"icon {r.get('IconPath')} is not drawn")


# ---------------------------------------------------------------- languages
def check_classroom_models(t):
    """Every chair the classroom dressing can ask for exists as a model: one per chair level of the room's
    ChairChangeLv, with the _a/_b variants of the rooms whose desks face each other."""
    models = os.path.join(HERE, "models", "models")
    for c in range(1, 5):
        for row in t.get(f"ClassRoomBasic_{c}_Data", []):
            cid, levels = row["ClassRoomID"], row["ChairChangeLv"]
            if list(levels) != sorted(levels) or not levels:
                bad(f"ClassRoomBasic_{c}_Data[{cid}].ChairChangeLv", "thresholds not ascending")
            split = (c == 1 and cid in (9, 10)) or (c == 2 and cid == 4)
            for lev in levels:
                for suffix in (("_a", "_b") if split else ("",)):
                    name = f"{row['chairAbName']}_{int(lev)}{suffix}"
                    if not os.path.exists(os.path.join(models, name + ".json")):
                        bad(f"ClassRoomBasic_{c}_Data[{cid}]", f"chair model {name} missing")
            if not os.path.exists(os.path.join(models, row["abName"] + ".json")):
                bad(f"ClassRoomBasic_{c}_Data[{cid}]", f"room model {row['abName']} missing")


# The dormitory bunk threshold by chapter and room (beds past it become bunk beds); 99999 never bunks.
DORM_BUNKS = {1: {r: 8 for r in range(1, 7)}, 2: {1: 12, 2: 99999, 3: 99999}, 3: {r: 99999 for r in range(1, 6)}}
DORM_BED_POINTS = 10  # bed points per room in the chapter scenes (content/scenes/generator/dorms.py)


def check_dormitories(t):
    """What the dormitory dressing and panel index: items by key (PropsId[k-1] mod 1000 = k), seats that
    the bed layout can hold, a sleep-time track that reaches its limit, every model the dressing loads."""
    models = os.path.join(HERE, "models", "models")
    prefabs = os.path.join(HERE, "prefabs")
    for c, base in by_chapter(t, "LiveRoomBase").items():
        for r in base:
            rid = r["LiveRoomID"]
            where = f"LiveRoomBase_{c}_Data[{rid}]"
            for k, pid in enumerate(r["PropsId"], start=1):
                if pid % 1000 != k:
                    bad(f"{where}.PropsId", f"item {pid} at key {k}: id mod 1000 must be the key")
            bunk = DORM_BUNKS.get(c, {}).get(rid, 8)
            if r["MaxSeatCount"] > 2 * bunk:
                bad(f"{where}.MaxSeatCount", f"more than twice the bunk threshold {bunk}")
            if min(r["MaxSeatCount"], bunk) > DORM_BED_POINTS:
                bad(f"{where}.MaxSeatCount", f"more beds than the scene's {DORM_BED_POINTS} bed points")
        for r in t[f"LiveRoomServerTime_{c}_Data"]:
            if r["ReduceTime1"] <= 0:
                bad(f"LiveRoomServerTime_{c}_Data[{r['LiveRoomID']}].ReduceTime1", "must be above 0")
    for name in ("live_A", "live_D", "live_C", "live_B", "live_E", "LiveRoomBedBasic", "Dormitory"):
        if not os.path.exists(os.path.join(prefabs, name + ".json")):
            bad("dormitories", f"template {name} missing")
    for letter in "ABDE":
        for level in (1, 2, 3, 4):
            for side in "ab":
                name = f"live_{letter}_desk_{level}_{side}"
                if not os.path.exists(os.path.join(prefabs, name + ".json")) or \
                        not os.path.exists(os.path.join(models, name + ".json")):
                    bad("dormitories", f"bed {name} missing")


def check_panel_icons(t):
    """Every icon a classroom or office panel loads by a table's name is drawn into its bundle by
    tools/textures/classicons.py, and every row names one."""
    sys.path.insert(0, os.path.join(ROOT, "tools", "textures"))
    import classicons
    drawn = classicons.plan(TABLES)
    for family, column, bundle in classicons.ICON_COLUMNS:
        for asset in sorted(a for a in t if a.startswith(family + "_") and a.endswith("_Data")):
            for i, row in enumerate(t[asset]):
                name = row.get(column)
                if not name:
                    bad(f"{asset}[{i}].{column}", "no icon named")
                elif name not in drawn.get(bundle, set()):
                    bad(f"{asset}[{i}].{column}", f"icon {name} not in bundle {bundle}")
    # The teacher detail shows a level badge from level 2 on.
    for asset in sorted(a for a in t if a.startswith("TeacherLevel_") and a.endswith("_Data")):
        for i, row in enumerate(t[asset]):
            if row["level"] >= 2 and f"teacherlv_{row['level']}" not in drawn.get("teachericon", set()):
                bad(f"{asset}[{i}].level", f"badge teacherlv_{row['level']} not in bundle teachericon")


# Table columns whose value names a drawn portrait (content/art/portraits.py and avatars.py): the school
# heads, the ranking's robot schools and the promotion cards' faces, backs and chance tiles.
PORTRAIT_COLUMNS = [("ChooseAvatar", "IconName"), ("RankList", "IconStr"), ("WizardGuide", "smallIcon"),
                    ("WizardGuide", "BigIcon"), ("WizardGuide", "BigEnIcon"), ("WizardGuide", "BigEnIconBG"),
                    ("WizardGuide", "smallIconBG")]


def check_drawn_portraits(t, art=os.path.join(HERE, "art")):
    """Every portrait a table names is drawn, as are the flag a promotion card shows under its name (named
    after the second piece of its back's name) and the students the praise list shows by model."""
    names = drawn_art(art)
    for family, column in PORTRAIT_COLUMNS:
        for asset in sorted(a for a in t if a in (f"{family}_Data",) or (a.startswith(family + "_") and a.endswith("_Data"))):
            for i, row in enumerate(t[asset]):
                name = row.get(column)
                if not name:
                    bad(f"{asset}[{i}].{column}", "no picture named")
                elif name not in names:
                    bad(f"{asset}[{i}].{column}", f"picture {name} is not drawn (content/art/avatars.py)")
                elif column == "BigEnIconBG":
                    parts = name.split("_")
                    flag = "cardflagbg_" + (parts[1] if len(parts) > 1 else "")
                    if flag not in names:
                        bad(f"{asset}[{i}].{column}", f"the card's flag {flag} is not drawn (content/art/avatars.py)")
    for mid in (10000, 10021, 10031):
        if f"student_{mid}" not in names:
            bad("art/portraits", f"student_{mid} is not drawn: the praise list shows that student by model")


def read_prefab(path):
    """A generated prefab: JSON below its "//" header lines."""
    with open(path, encoding="utf-8") as f:
        return json.loads("".join(line for line in f if not line.startswith("//")))


def check_fruit_premises(t):
    """The tech tree's one fruit table serves every campus: a classroom premise names a classroom of each
    chapter, whose first stage row (at index (id - 1) * 10) the fruit's premise text reads."""
    basics, stages = by_chapter(t, "ClassRoomBasic"), by_chapter(t, "ClassRoomStage")
    for fruit in t.get("TechTreeFruit_Data", []):
        room = (fruit["UnLockPremise2"] or [0])[0]
        if not room or (fruit["UnLockPremise1"] or [0])[0]:
            continue
        for c, rows in basics.items():
            if room not in {r["ClassRoomID"] for r in rows}:
                bad(f"TechTreeFruit_Data[{fruit['ID']}].UnLockPremise2", f"classroom {room} is not on campus {c}")
            elif len(stages.get(c, [])) <= (room - 1) * 10:
                bad(f"TechTreeFruit_Data[{fruit['ID']}].UnLockPremise2", f"ClassRoomStage_{c} has no row {(room - 1) * 10}")


def check_special_buildings(t):
    """What the fountain manager loads by name: each chapter's fountain, wish house and tree, and the two
    markers with the children their components look for; the fountain and tree tables it reads from row 0."""
    prefabs = os.path.join(HERE, "prefabs")
    needs = {"FountaninUI": {"receiveWater_btn"}, "MagicFruitClickUI": {"GryImg_obj", "FruitImg_obj", "Label"},
             "WishHouseDownTime": {"Time", "Skeleton_Obj", "Label"}, "WishHouse_Eff": set()}
    needs.update({f"{kind}_{c}": set() for kind in ("Fountain", "WishHouse", "TechTree") for c in range(1, 5)})
    for name, children in needs.items():
        path = os.path.join(prefabs, name + ".json")
        if not os.path.exists(path):
            bad(f"prefabs/{name}", "missing (the fountain manager loads it)")
            continue
        body = read_prefab(path)
        have = {k.get("name") for k in body.get("children", [])}
        for child in sorted(children - have):
            bad(f"prefabs/{name}", f"child {child} missing")
    for fam in ("Fountain_Data", "MagicTree_Data"):
        if not t.get(fam):
            bad(fam, "needs at least one row")


# A widget name as the panels spell them: a word and a kind suffix. Names built at run time ("Item" + n)
# are left to the panel; a literal joined after a `+` is such a piece and is skipped.
WIDGET_NAME = re.compile(r'(\+\s*)?"([A-Za-z][A-Za-z0-9_]*_(?:Text|Btn|btn|Obj|obj|Img|img|Trans|Image|Button))"')
# Lookups that are answered outside the prefab: the marker that is its own button, and the head badge the
# campus scene hangs on a monster.
LOOKED_UP_ELSEWHERE = {("MakeFullBtn", "makeClick_btn"), ("GetZeriviziID", "Cambat_Text")}
# Children a class uses only where its panel has them: a promotion row's optional reward button, and the
# time track's fill that only the canteen's panel among the service panels draws.
OPTIONAL_CHILDREN = {("Advance_UpgradeItem", "result_btn"), ("ServicePanel", "UpgradeImg_Img")}
LOCAL_INCLUDE = re.compile(r'#include "([a-z]+/\w+\.h)"')


def check_panel_lookups(prefabs=os.path.join(HERE, "prefabs"), src=os.path.join(ROOT, "src")):
    """Every widget name the code of a panel, or of a component inside a panel, asks for by a literal exists
    in that prefab. Each method is read against its class: a panel's own prefab, or every prefab holding the
    component; shared headers of the file's own folder that it includes (the labels two panels share) count
    for the panels of that file."""
    names_in, holders = {}, {}
    for f in os.listdir(prefabs):
        if not f.endswith(".json"):
            continue
        prefab, stack, names = f[:-5], [read_prefab(os.path.join(prefabs, f))], set()
        while stack:
            node = stack.pop()
            names.add(node.get("name"))
            for c in node.get("components", []):
                holders.setdefault(c.get("type"), set()).add(prefab)
            stack.extend(node.get("children", []))
        names_in[prefab] = names
    method = re.compile(r"^[^\s#/}][^(;]*?\b(\w+)::~?\w+\(", re.M)
    for folder, _, files in os.walk(src):
        if os.path.relpath(folder, src).startswith("engine"):
            continue
        for f in sorted(files):
            if not f.endswith(".cpp"):
                continue
            where = os.path.relpath(os.path.join(folder, f), src)
            with open(os.path.join(folder, f), encoding="utf-8") as fh:
                code = fh.read()
            starts = list(method.finditer(code))
            chunks = [(m.group(1), code[m.start():starts[i + 1].start() if i + 1 < len(starts) else len(code)])
                      for i, m in enumerate(starts)]
            panels = tuple(sorted({cls for cls, _ in chunks if cls in names_in}))
            for inc in LOCAL_INCLUDE.findall(code):
                head = os.path.join(src, inc)
                if panels and os.path.dirname(head) == folder and os.path.exists(head):
                    with open(head, encoding="utf-8") as fh:
                        chunks.append((panels, fh.read()))
            for cls, body in chunks:
                homes = set(cls) if isinstance(cls, tuple) else {cls} if cls in names_in else holders.get(cls, set())
                if not homes:
                    continue
                have = set().union(*(names_in[h] for h in homes))
                for joined, child in WIDGET_NAME.findall(body):
                    if not joined and child not in have and (cls, child) not in LOOKED_UP_ELSEWHERE | OPTIONAL_CHILDREN:
                        who = "/".join(cls) if isinstance(cls, tuple) else cls
                        bad(f"prefabs/{'/'.join(sorted(homes))}", f"no child {child} ({who} in src/{where} asks for it)")


# Calls that put their text argument on screen for the player.
SHOWN_TEXT_CALL = re.compile(r'\bOpenTipsUI\s*\(\s*[^,()]+,\s*"((?:[^"\\]|\\.)+)"')


def check_shown_texts(src=os.path.join(ROOT, "src")):
    """A text the code shows the player in a tip is a language row, never a literal: a literal stays in one
    language whatever the player chose."""
    for folder, _, files in os.walk(src):
        for f in sorted(files):
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, f)
            with open(path, encoding="utf-8") as fh:
                for m in SHOWN_TEXT_CALL.finditer(fh.read()):
                    bad(f"src/{os.path.relpath(path, src)}", f'shows "{m.group(1)}" as a literal, not a language row')


def check_seat_exits():
    """The flying room of the second campus (classroom ids 2 and 8) sends each student out through an exit
    point of its own seat and point s of "Chapter_2_Class_2_Exit": both need a point for every seat."""
    path = os.path.join(HERE, "scenes", "Capter_2.json")
    found = {}
    stack = list(read_prefab(path).get("objects", []))
    while stack:
        node = stack.pop()
        found.setdefault(node.get("name"), node)
        stack.extend(node.get("children", []))

    def count(node, child):
        return len(next((k.get("children", []) for k in node.get("children", []) if k.get("name") == child), []))

    route = len(found.get("Chapter_2_Class_2_Exit", {}).get("children", []))
    for cid in (2, 8):
        room = found.get(f"ClassRoomTypePoint_{cid}")
        if not room:
            continue
        seats = count(room, "SeatPoints")
        if count(room, "ExitSitPoints") < seats:
            bad(f"scenes/Capter_2.json/ClassRoomTypePoint_{cid}", f"{count(room, 'ExitSitPoints')} exit points for {seats} seats")
        if route < seats:
            bad("scenes/Capter_2.json/Chapter_2_Class_2_Exit", f"{route} points for the {seats} seats of classroom {cid}")


# The tap colliders the map manager switches on as their facility opens, with the tag (and desk) a tap needs.
MAP_TAPS = {"SecondCashCheckOther": ("CashCheck", 2), "ThirdCashCheckOther": ("CashCheck", 3),
            "AutoSell": ("AutoSell", None)}


def check_map_taps():
    """A collider under "DaTingOther" that the map manager enables must lead a tap somewhere: the vending
    machine's carries its tag, a reception desk's the desk tag and its desk id. Every campus has a tap on its
    vending machine (the second campus's is never switched). A later desk takes taps only through its switched
    collider."""
    # The desks each campus opens as it grows, as the map manager switches their colliders.
    switched = {1: (2, 3), 3: (2,)}
    for n in range(1, 5):
        path = os.path.join(HERE, "scenes", f"Capter_{n}.json")
        stack = list(read_prefab(path).get("objects", []))
        vending = False
        while stack:
            node = stack.pop()
            stack.extend(node.get("children", []))
            vending = vending or (node.get("tag") == "AutoSell" and any(
                c.get("type") == "BoxCollider" for c in node.get("components", [])))
            # A bought desk takes taps only through its switched collider, or it is live before the desk opens.
            band = next((c for c in node.get("components", []) if c.get("type") == "CashCheckBandID"), None)
            desk = band.get("fields", {}).get("CashCheckID") if band else None
            if desk in switched.get(n, ()) and node.get("name") not in MAP_TAPS and any(
                    c.get("type") == "BoxCollider" for c in node.get("components", [])):
                bad(f"scenes/Capter_{n}.json/{node.get('name')}",
                    f"a tap on desk {desk} outside DaTingOther is live before the desk opens")
            if node.get("name") != "DaTingOther":
                continue
            for tap in node.get("children", []):
                name = tap.get("name")
                if name not in MAP_TAPS:
                    continue
                tag, desk = MAP_TAPS[name]
                where = f"scenes/Capter_{n}.json/DaTingOther/{name}"
                if tap.get("tag") != tag:
                    bad(where, f"tag {tap.get('tag')!r}, a tap on it needs {tag!r}")
                if desk is not None:
                    band = next((c for c in tap.get("components", []) if c.get("type") == "CashCheckBandID"), None)
                    if not band or band.get("fields", {}).get("CashCheckID") != desk:
                        bad(where, f"no CashCheckBandID of desk {desk}")
        # Every campus has a vending machine, whose panel opens only from a tap on it.
        if not vending:
            bad(f"scenes/Capter_{n}.json", "no collider tagged 'AutoSell': the vending machine's panel cannot open")


def new_chapter_open_plots(src=os.path.join(ROOT, "src", "save", "PlayerData.cpp")):
    """The classroom plots a new chapter's records hold open, by chapter, as the save's new-chapter switch
    writes them; None when the switch cannot be read."""
    text = open(src, encoding="utf-8").read()
    cases = list(re.finditer(r"^\s*case (\d+):", text, re.M))
    if not cases:
        return None
    out = {}
    for i, case in enumerate(cases):
        body = text[case.end():cases[i + 1].start() if i + 1 < len(cases) else len(text)]
        out[int(case.group(1))] = {int(m.group(1)) for m in re.finditer(
            r"classRoomSaveDic\[(\d+)\] = ClassRoomSave\(\d+, RoomState::Open\)", body)}
    return out if set(out) >= {1, 2, 3, 4} else None


def check_classroom_plots():
    """A chapter scene shows a classroom's room only on the plots a new chapter's records open: on a plot
    that waits the game puts its build marker inside whatever stands there, and a room's collider would
    take every tap meant for the marker."""
    opened = new_chapter_open_plots()
    if opened is None:
        bad("src/save/PlayerData.cpp", "the new chapter's classroom records cannot be read")
        return
    for n in range(1, 5):
        path = os.path.join(HERE, "scenes", f"Capter_{n}.json")
        if not os.path.exists(path):
            continue
        local = next((o for o in read_scene(path).get("objects", []) if o.get("name") == "LocalMgr"), {})
        group = next((k for k in local.get("children", []) if k.get("name") == "ClassRoom"), {})
        for plot in group.get("children", []):
            slot = int(plot.get("name", "_0").rsplit("_", 1)[1])
            model = next((k for k in plot.get("children", []) if k.get("name") == "Model"), {})
            rooms = [k.get("name") for k in model.get("children", []) if k.get("name", "").startswith("ClassRoom_")]
            if rooms and slot not in opened[n]:
                bad(f"scenes/Capter_{n}.json/LocalMgr/ClassRoom/{plot.get('name')}",
                    f"shows {rooms[0]} but a new chapter {n} leaves plot {slot} waiting: its marker lies inside the room")
            elif not rooms and slot in opened[n]:
                bad(f"scenes/Capter_{n}.json/LocalMgr/ClassRoom/{plot.get('name')}",
                    f"shows no room but a new chapter {n} opens plot {slot}")


def home_buttons_overlapping(body):
    """Pairs of the home page's own buttons (the panel's direct children with a Button) whose boxes meet: the
    one drawn later takes every tap on the other, whether or not both show at once."""
    boxes = []
    for k in body.get("children", []):
        kinds = {c.get("type") for c in k.get("components", [])}
        rt = next((c["fields"] for c in k.get("components", []) if c.get("type") == "RectTransform"), None)
        if "Button" not in kinds or not rt or rt.get("anchorMin") != rt.get("anchorMax"):
            continue
        (x, y), (w, h) = rt.get("anchoredPosition", [0, 0]), rt.get("sizeDelta", [0, 0])
        px, py = rt.get("pivot", [0.5, 0.5])
        boxes.append((k.get("name"), tuple(rt["anchorMin"]), x - px * w, y - py * h, x + (1 - px) * w, y + (1 - py) * h))
    return [(a[0], b[0]) for i, a in enumerate(boxes) for b in boxes[i + 1:]
            if a[1] == b[1] and a[2] < b[4] and b[2] < a[4] and a[3] < b[5] and b[3] < a[5]]


def check_home_buttons(prefabs=os.path.join(HERE, "prefabs")):
    body = read_prefab(os.path.join(prefabs, "HomePagePanel.json"))
    for a, b in home_buttons_overlapping(body):
        bad("prefabs/HomePagePanel", f"{a} and {b} cover each other: a tap reaches only one")


def check_tips_panels():
    """The tips manager's popups fade out but stay shown: apart from their buttons nothing in them takes taps,
    or the faded card would swallow the taps meant for the campus and the guide below it."""
    prefabs = os.path.join(HERE, "prefabs")
    for name in ("TipsPanel", "MagicTreeTipsPanel"):
        path = os.path.join(prefabs, name + ".json")
        if not os.path.exists(path):
            bad(f"prefabs/{name}", "missing (the tips manager shows it)")
            continue
        body = read_prefab(path)

        def walk(node, path, in_button):
            kinds = {c.get("type") for c in node.get("components", [])}
            in_button = in_button or "Button" in kinds
            for c in node.get("components", []):
                if c.get("type") == "Image" and (c.get("fields") or {}).get("raycastTarget", True) and not in_button:
                    bad(f"prefabs/{name}", f"{path} takes taps outside a button")
            for k in node.get("children", []):
                walk(k, f"{path}/{k.get('name')}", in_button)

        walk(body, name, False)


def _rgba(colour):
    h = colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)) + ((int(h[6:8], 16) / 255,) if len(h) >= 8 else (1.0,))


def _luminance(c):
    lin = [v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4 for v in c[:3]]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


# Symbols the colour emoji font draws by default (in their own colours, whatever the text's colour).
_EMOJI_BMP = {0x231A, 0x231B, *range(0x23E9, 0x23ED), 0x23F0, 0x23F3, 0x25FD, 0x25FE, 0x2614, 0x2615,
              *range(0x2648, 0x2654), 0x267F, 0x2693, 0x26A1, 0x26AA, 0x26AB, 0x26BD, 0x26BE, 0x26C4, 0x26C5,
              0x26CE, 0x26D4, 0x26EA, 0x26F2, 0x26F3, 0x26F5, 0x26FA, 0x26FD, 0x2705, 0x270A, 0x270B, 0x2728,
              0x274C, 0x274E, 0x2753, 0x2754, 0x2755, 0x2757, 0x2795, 0x2796, 0x2797, 0x27B0, 0x27BF, 0x2B1B,
              0x2B1C, 0x2B50, 0x2B55}


def _plain_symbols(text):
    """Whether the text holds a symbol drawn in the text's own colour (an arrow, an outline star), not a
    colour emoji."""
    for i, ch in enumerate(text):
        c = ord(ch)
        if ch.isalnum() or ch.isspace() or c in (0x200D, 0xFE0F) or c >= 0x1F000 or c in _EMOJI_BMP:
            continue
        if text[i + 1:i + 2] == "\ufe0f":
            continue
        return True
    return False


def check_panel_legibility(prefabs=os.path.join(HERE, "prefabs")):
    """What a panel draws reads as drawn: a radial fill without a sprite is a rounded rectangle (a plain
    filled image is a square, however round its dial); an outlined text differs from its outline (else it is
    a blot); words and figures without an outline stand out from the opaque card under them (white on the
    cream and sand cards vanishes)."""
    for f in sorted(os.listdir(prefabs)):
        if not f.endswith(".json"):
            continue
        body = read_prefab(os.path.join(prefabs, f))
        if "components" not in body:
            continue

        def walk(node, path, under):
            fields = {c.get("type"): c.get("fields") or {} for c in node.get("components", [])}
            img = fields.get("Image")
            if img is not None:
                if img.get("type") == "Filled" and img.get("fillMethod", 4) in (2, 3, 4) and not img.get("sprite"):
                    bad(f"prefabs/{f}", f"{path}: a radial fill without a sprite draws a square (make it a RoundedRect)")
                if img.get("type") == "RoundedRect" and img.get("color"):
                    c = _rgba(img["color"])
                    if c[3] >= 0.99 or under is not None:  # a see-through fill tints the card under it
                        under = tuple(c[i] * c[3] + (under[i] if under else 0) * (1 - c[3]) for i in range(3))
            t = fields.get("Text")
            if t is not None:
                if "\u2714" in t.get("text", ""):
                    bad(f"prefabs/{f}", f"{path}: the heavy tick comes from the colour emoji font as a dark grey mark; "
                                        "use the text tick \u2713, drawn in the text's colour")
                if t.get("outlineWidth") and t.get("outlineColor", "").lower() == t.get("color", "").lower():
                    bad(f"prefabs/{f}", f"{path}: text and outline share the colour {t.get('color')}")
                words = any(ch.isalnum() for ch in t.get("text", ""))
                if not t.get("outlineWidth") and under is not None and t.get("color") and (words or _plain_symbols(t.get("text", ""))):
                    a, b = _luminance(_rgba(t["color"])), _luminance(under)
                    if (max(a, b) + 0.05) / (min(a, b) + 0.05) < 1.5 - 0.25 * (not words):
                        bad(f"prefabs/{f}", f"{path}: text {t['color']} does not stand out from its card")
            for k in node.get("children", []):
                walk(k, f"{path}/{k.get('name')}", under)

        walk(body, body.get("name"), None)


sys.path.insert(0, os.path.join(HERE, "art"))
from emoji_icons import has_pictograph, pictographs  # noqa: E402

# Where emoji may stand: the engine's own showcase of its text rendering, and the table that maps them.
EMOJI_ALLOWED = {os.path.join("src", "app", "Gallery.cpp"), os.path.join("content", "art", "emoji_icons.py"),
                 os.path.join("content", "art", "emoji_to_icons.py")}
EMOJI_SOURCES = ("content/prefabs", "content/scenes", "content/tables", "content/resources", "content/art", "content/languages",
                 "scripts", "src")


def check_no_emoji(root=ROOT, where=EMOJI_SOURCES, allowed=EMOJI_ALLOWED):
    """No emoji pictograph stands for a picture: the prefabs, scenes, tables and code show drawn icons (by
    name, from the "icons" and "portraits" atlases), and generator sources name icons, not emoji."""
    for folder in where:
        for dirpath, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "__pycache__")
            for f in sorted(files):
                if not f.endswith((".json", ".py", ".cpp", ".h", ".txt")):
                    continue
                path = os.path.join(dirpath, f)
                rel = os.path.relpath(path, root)
                if rel in allowed:
                    continue
                with open(path, encoding="utf-8", errors="replace") as fh:
                    body = fh.read()
                if not has_pictograph(body):
                    continue
                for i, line in enumerate(body.splitlines(), 1):
                    found = pictographs(line)
                    if found:
                        bad(f"{rel}:{i}", f"emoji {' '.join(found)} stands for a picture; name a drawn icon "
                                          "(content/art/emoji_icons.py maps them, emoji_to_icons.py rewrites them)")


def drawn_art(art=os.path.join(HERE, "art")):
    names = set()
    for folder in ("icons", "portraits", "skeletonparts"):
        d = os.path.join(art, folder)
        if os.path.isdir(d):
            names |= {f[:-4] for f in os.listdir(d) if f.endswith(".svg")}
    return names


def check_icon_names(prefabs=os.path.join(HERE, "prefabs"), art=os.path.join(HERE, "art")):
    """Every image's "icon" names a drawn picture, and no text shows an icon's name as words (a symbol
    passed to a text where a picture belongs)."""
    names = drawn_art(art)
    for f in sorted(os.listdir(prefabs)):
        if not f.endswith(".json"):
            continue

        def walk(node, path):
            for c in node.get("components", []):
                fields = c.get("fields") or {}
                if c.get("type") == "Image" and "icon" in fields and fields["icon"] not in names:
                    bad(f"prefabs/{f}", f"{path}: icon {fields['icon']!r} is not drawn (content/art/icons.py)")
                if c.get("type") == "Text" and fields.get("text") in names:
                    bad(f"prefabs/{f}", f"{path}: the text shows the icon name {fields['text']!r}; draw it as an icon")
            for k in node.get("children", []):
                walk(k, f"{path}/{k.get('name')}")

        body = read_prefab(os.path.join(prefabs, f))
        walk(body, body.get("name"))


def model_extent(name):
    """A drawn model's ground footprint (min x, min z, max x, max z) from its parts; None when missing."""
    path = os.path.join(HERE, "models", "models", name + ".json")
    if not os.path.exists(path):
        return None
    xs, zs = [], []
    for part in read_prefab(path).get("parts", []):
        (x, _, z), size = part["position"], part["size"]
        hx, hz = (size[0] / 2, size[2] / 2) if part["kind"] == "box" else (size[0], size[0])
        xs += [x - hx, x + hx]
        zs += [z - hz, z + hz]
    return (min(xs), min(zs), max(xs), max(zs)) if xs else None


CANTEEN_C_PROPS = {4: "cangting_C_4_feiqiu", 7: "cangting_C_4_feiqiu", 9: "cangting_C_9"}


def _box(node, parent_size):
    """A node's rectangle (left, bottom, right, top) in its parent's space, the parent's centre at 0."""
    rt = next((c["fields"] for c in node.get("components", []) if c["type"] == "RectTransform"), {})
    amin, amax = rt.get("anchorMin", [0.5, 0.5]), rt.get("anchorMax", [0.5, 0.5])
    pivot, pos, size = rt.get("pivot", [0.5, 0.5]), rt.get("anchoredPosition", [0, 0]), rt.get("sizeDelta", [0, 0])
    box = []
    for k in (0, 1):
        lo = (amin[k] - 0.5) * parent_size[k]
        hi = (amax[k] - 0.5) * parent_size[k]
        length = hi - lo + size[k]
        start = lo + (hi - lo) * pivot[k] + pos[k] - pivot[k] * length
        box.append((start, start + length))
    return box[0][0], box[1][0], box[0][1], box[1][1]


def _size(node):
    rt = next((c["fields"] for c in node.get("components", []) if c["type"] == "RectTransform"), {})
    return rt.get("sizeDelta", [0, 0])


def _find(node, name):
    if node["name"] == name:
        return node
    for c in node.get("children", []):
        found = _find(c, name)
        if found:
            return found
    return None


def check_panel_layouts(prefabs=os.path.join(HERE, "prefabs")):
    """Boxes of one card that the review found on each other stay apart: a text box and a widget beside
    it must not overlap, a list must end inside its card and clip there, and each upgrade item of the shop
    panels carries its own heading."""
    apart = [("MapExplorationPanel", "baseItem", "desc_text", "TimerBg"),
             ("MapExplorationPanel", "baseItem", "name_Text", "TimerBg")]
    for prefab, parent, a, b in apart:
        root = _find(read_prefab(os.path.join(prefabs, prefab + ".json")), parent)
        ra, rb = _box(_find(root, a), _size(root)), _box(_find(root, b), _size(root))
        if ra[0] < rb[2] and rb[0] < ra[2] and ra[1] < rb[3] and rb[1] < ra[3]:
            bad(f"prefabs/{prefab}", f"{a} and {b} overlap in {parent}")
    for prefab, card, box in [("AchievementPanel", "Card", "List")]:
        root = _find(read_prefab(os.path.join(prefabs, prefab + ".json")), card)
        node = _find(root, box)
        w, h = _size(root)
        left, bottom, right, top = _box(node, (w, h))
        if left < -w / 2 or right > w / 2 or bottom < -h / 2 or top > h / 2:
            bad(f"prefabs/{prefab}", f"{box} runs past its {card}")
        if not any(c["type"] == "RectMask2D" for c in node["components"]):
            bad(f"prefabs/{prefab}", f"{box} does not clip its rows")
    for prefab in ("ShopUpgradePanel", "SpecShopUpgradePanel"):
        root = read_prefab(os.path.join(prefabs, prefab + ".json"))
        # The panel sets heading 1 to "Clerk" and heading 2 to "Service".
        for item, heading in (("_ServiceItem", "Item2Hand_Text"), ("_ClerkItem", "Item1Hand_Text")):
            if not _find(_find(root, item), heading):
                bad(f"prefabs/{prefab}", f"{item} lacks its heading {heading}")


def check_canteen_props():
    """Chapter 3's canteen props stand where its room model marks them ("PropPos/Prop_<foods>"): each whole
    prop on the room's floor, and no two props on the same ground."""
    where = "prefabs/cangting_C.json"
    room = model_extent("cangting_C")
    body = read_prefab(os.path.join(HERE, "prefabs", "cangting_C.json"))
    marks = next((k for k in body.get("children", []) if k.get("name") == "PropPos"), None)
    places = {k["name"]: (k.get("transform") or {}).get("position", [0, 0, 0]) for k in (marks or {}).get("children", [])}
    boxes = []
    for level, model in CANTEEN_C_PROPS.items():
        at, extent = places.get(f"Prop_{level}"), model_extent(model)
        if at is None or extent is None or room is None:
            bad(where, f"no place for the prop of {level} foods" if at is None else f"model {model} or the room missing")
            continue
        x0, z0, x1, z1 = at[0] + extent[0], at[2] + extent[1], at[0] + extent[2], at[2] + extent[3]
        if x0 < room[0] or z0 < room[1] or x1 > room[2] or z1 > room[3]:
            bad(where, f"the prop of {level} foods ({model} at {at}) reaches outside the room's floor")
        for other, (a0, b0, a1, b1) in boxes:
            if x0 < a1 and a0 < x1 and z0 < b1 and b0 < z1:
                bad(where, f"the props of {other} and {level} foods stand on the same ground")
        boxes.append((level, (x0, z0, x1, z1)))


def check_dorm_anchors(t):
    """The effect anchors of each chapter's dormitories: one furniture group per dress item, so that an
    upgrade of any item finds where its sparkle plays."""
    prefabs = os.path.join(HERE, "prefabs")
    for c, base in by_chapter(t, "LiveRoomBase").items():
        path = os.path.join(prefabs, f"scenemodeleffertpos_{c}.json")
        if not os.path.exists(path):
            continue
        body = read_prefab(path)
        stack, lives = [body], None
        while stack and lives is None:
            node = stack.pop()
            lives = node if node.get("name") == "LiveRoomList" else None
            stack.extend(node.get("children", []))
        groups = (lives or {}).get("children", [])
        for r in base:
            d = r["LiveRoomID"]
            have = len(groups[d - 1].get("children", [])) if d <= len(groups) else 0
            if have < len(r["PropsId"] or []):
                bad(f"prefabs/scenemodeleffertpos_{c}.json", f"dormitory {d} has {have} furniture anchors for "
                                                             f"{len(r['PropsId'])} dress items")


def check_shop_anchors(t):
    """The effect anchors of each chapter's shops and special shop: one goods group per goods of the shop
    tables, so that an upgrade of any goods finds where its sparkle plays."""
    prefabs = os.path.join(HERE, "prefabs")
    for fam, listname, prefix in (("Shops", "ShopRoomList", "Shop_"), ("SpecShops", "SpecShopRoomList", None)):
        for c, rows in by_chapter(t, fam).items():
            path = os.path.join(prefabs, f"scenemodeleffertpos_{c}.json")
            if not os.path.exists(path):
                continue
            stack, found = [read_prefab(path)], None
            while stack and found is None:
                node = stack.pop()
                found = node if node.get("name") == listname else None
                stack.extend(node.get("children", []))
            kids = (found or {}).get("children", [])
            if not kids:
                continue  # a campus without the building
            for r in rows:
                goods = len(r["PropsId"] or [])
                if prefix:
                    group = next((k for k in kids if k.get("name") == f"{prefix}{r['ID']}"), None)
                    have = len(group.get("children", [])) if group else 0
                    where = f"shop kind {r['ID']}"
                else:
                    have, where = len(kids), "the special shop"
                if have < goods:
                    bad(f"prefabs/scenemodeleffertpos_{c}.json", f"{where} has {have} goods anchors for {goods} goods")


def read_scene(path):
    with open(path, encoding="utf-8") as f:
        return json.loads("".join(l for l in f if not l.lstrip().startswith("//")))


def check_classroom_exits(t):
    """Chapter 2's flying rooms (classroom ids 2 and 8) walk each seat out by its own exit point: their
    exit points cover every seat the seat table can open."""
    path = os.path.join(HERE, "scenes", "Capter_2.json")
    if not os.path.exists(path):
        return
    seats = {r["ClassRoomID"]: r["MaxSitCount"] for r in t.get("ClassRoomSeat_2_Data", [])}
    stack = list(read_scene(path).get("objects", []))
    while stack:
        node = stack.pop()
        stack.extend(node.get("children", []))
        name = node.get("name", "")
        cid = int(name.rsplit("_", 1)[1]) if name.startswith("ClassRoomTypePoint_") else 0
        if cid not in (2, 8) or cid not in seats:
            continue
        exits = next((c for c in node.get("children", []) if c.get("name") == "ExitSitPoints"), {})
        have = len(exits.get("children", []))
        if have < seats[cid]:
            bad("scenes/Capter_2.json", f"classroom {cid} has {have} exit points for {seats[cid]} seats")


# A walker faces the larger of its x and z steps (ties go by z); on an exact diagonal rounding decides, and
# the facing flips from frame to frame. Flying routes turn by rotation, not by facing.
FLOWN_ROUTES = ("FlyHorse-",)
MARKER_SETS = ("Circle", "SpecCircle", "BFSNodes")  # walk nodes: a step joins any two closer than
MARKER_REACH = 2.0  # BFS_Mgr::kStepReach


def _on_diagonal(a, b):
    dx, dz = abs(b[0] - a[0]), abs(b[1] - a[1])
    return dx > 1e-6 and abs(dx - dz) <= 1e-6 * max(dx, dz)


def check_walk_diagonals():
    """No walked step of a chapter scene runs at exactly 45°: a route's consecutive points, or two markers
    of a room's walk nodes within a step of each other."""
    for n in range(1, 5):
        path = os.path.join(HERE, "scenes", f"Capter_{n}.json")
        if not os.path.exists(path):
            continue
        stack = [(o, "", (0.0, 0.0)) for o in read_scene(path).get("objects", [])]
        while stack:
            node, where, (px, pz) = stack.pop()
            pos = (node.get("transform") or {}).get("position") or [0, 0, 0]
            at = (px + pos[0], pz + pos[2])
            name = node.get("name", "")
            where = f"{where}/{name}"
            kids = node.get("children", [])
            stack.extend((k, where, at) for k in kids)
            if len(kids) < 2 or any(k.get("children") for k in kids) or name.startswith(FLOWN_ROUTES):
                continue
            pts = [(at[0] + p[0], at[1] + p[2]) for p in
                   ((k.get("transform") or {}).get("position") or [0, 0, 0] for k in kids)]
            if name in MARKER_SETS:
                pairs = [(a, b) for i, a in enumerate(pts) for b in pts[i + 1:]
                         if math.dist(a, b) < MARKER_REACH]
            else:
                pairs = list(zip(pts, pts[1:]))
            for a, b in pairs:
                if _on_diagonal(a, b):
                    bad(f"scenes/Capter_{n}.json{where}", f"a walk from {a} to {b} runs at exactly 45°")
                    break


def check_shop_goods(t):
    """Every shop kind and the special shop carry ten consecutive goods (the panels read ten tabs and the
    completion checks ask for level 10), and the service and clerk times stay positive up to the top level."""
    for fam in ("Shops", "SpecShops"):
        for c, rows in by_chapter(t, fam).items():
            for r in rows:
                ids = r["PropsId"] or []
                if len(ids) != 10 or any(b != a + 1 for a, b in zip(ids, ids[1:])):
                    bad(f"{fam}_{c}_Data ID {r['ID']}", f"PropsId must be ten consecutive goods ids, not {ids}")
    for fam in ("ShopServiceData", "SpecShopServiceData"):
        for c, rows in by_chapter(t, fam).items():
            for r in rows:
                top_service = r["ServiceBaseTime"] - r["ServiceAddTime"] * (r["MaxServiceLevel"] - 1)
                top_clerk = r["CutOffBaseTime"] - r["CutOffTimeUp"] * (r["MaxClerkLv"] - 1)
                if top_service <= 0 or top_clerk <= 0:
                    bad(f"{fam}_{c}_Data ShopId {r['ShopId']}", "browse and checkout times must stay above 0 at the top level")


def check_drawn_icons(t):
    """Every icon the canteen, shop, vending, dormitory and tech-tree tables name is drawn by the icon tool into the
    bundle its panel loads it from, and the reward icons' tool draws the currency icons of bundle "awardicon"."""
    sys.path.insert(0, os.path.join(HERE, "..", "tools", "textures"))
    import icons
    sets = icons.icon_sets(TABLES)
    drawn = {name: bundle for bundle, icons_ in sets.items() for name, _ in icons_}
    # Every kind of icon has its own drawing: a kind the tool cannot draw would come out as another's.
    for bundle, kind in sorted({(b, k) for b, icons_ in sets.items() for _, k in icons_}):
        try:
            icons.shapes(kind, 1)
        except ValueError as e:
            bad(f"tools/textures/icons.py bundle {bundle}", str(e))
    # family prefix -> (columns, the bundle its panel loads them from; None: any drawn bundle)
    families = {"CanTingPropsData_": (("Icon",), None), "ShopPropsData_": (("Icon",), None),
                "SpecShopPropsData_": (("Icon",), None), "Shops_": (("ShopIcin",), None),
                "SpecShops_": (("ShopIcin",), None), "VendingMachine_": (("Icon", "ShopIcin"), None),
                "VendingPropsLevelData_": (("Icon",), "vendingmachine"),
                "TechTreeFruit_": (("Icon", "ChooseIcon", "BgIcon"), "fruiticon"),
                "LibraryRoomStage_": (("TextureName",), "library"),
                "LiveRoom_DressItem_": (("DressItemIcon",), "lockeroomicon")}
    for asset, rows in t.items():
        rule = next((v for k, v in families.items() if asset.startswith(k)), None)
        if not rule:
            continue
        columns, bundle = rule
        for i, r in enumerate(rows if isinstance(rows, list) else []):
            for col in columns:
                name = r.get(col) if isinstance(r, dict) else None
                if name and (name not in drawn or (bundle and drawn[name] != bundle)):
                    bad(f"{asset}[{i}].{col}", f"icon {name} is not drawn into bundle {bundle or 'any'} by tools/textures/icons.py")
    import rewardicons
    currencies = {name for name, _, _ in rewardicons.icon_sets(TABLES)["awardicon"]}
    for name in ("award_1", "award_2", "award_3", "award_4", "award_7"):
        if name not in currencies:
            bad("tools/textures/rewardicons.py", f"currency icon {name} is not drawn into bundle awardicon")


def check_languages():
    langs = {}
    for code in LANGS:
        path = os.path.join(HERE, "languages", code + ".txt")
        try:
            data = load(path)
        except (OSError, ValueError) as e:
            bad(path, f"unreadable: {e}")
            continue
        if not isinstance(data, list) or not all(isinstance(s, list) for s in data):
            bad(code, "a language table is an array of sheets of strings")
            continue
        for s, sheet in enumerate(data, 1):
            for r, text in enumerate(sheet):
                if not isinstance(text, str) or not text:
                    bad(f"{code} sheet {s} row {r}", "every row is a non-empty string")
        langs[code] = data
    cn = langs.get("CN")
    for code, data in langs.items():
        if cn is not None and [len(s) for s in data] != [len(s) for s in cn]:
            bad(code, "sheets and rows differ from CN")
    if cn is not None and (len(cn) < 58 or len(cn[57]) != 16):
        bad("CN sheet 58", "row 0 and the names of the 15 languages")
    return langs


# The fonts of the game's text chains (engine/text/Font.cpp), each chain in both weights: a character of a
# language table must have a glyph in some font of each.
FONT_CHAINS = {style: [("/usr/share/fonts/truetype/noto/NotoSans-%s.ttf" % style, 0),
                       ("/usr/share/fonts/opentype/noto/NotoSansCJK-%s.ttc" % style, 2),
                       ("/usr/share/fonts/truetype/noto/NotoSansThai-%s.ttf" % style, 0),
                       ("/usr/share/fonts/truetype/noto/NotoSansDevanagari-%s.ttf" % style, 0),
                       ("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0)]
               for style in ("Regular", "Bold")}


def font_cmap(path, face=0):
    """The code points a font (or one face of a collection) maps, from its cmap's format 4 and 12 tables."""
    import struct
    with open(path, "rb") as f:
        data = f.read()
    base = 0
    if data[:4] == b"ttcf":
        base = struct.unpack_from(">I", data, 12 + 4 * face)[0]
    num = struct.unpack_from(">H", data, base + 4)[0]
    cmap = None
    for i in range(num):
        tag, _, off, _ = struct.unpack_from(">4sIII", data, base + 12 + 16 * i)
        if tag == b"cmap":
            cmap = off
    points = set()
    if cmap is None:
        return points
    for i in range(struct.unpack_from(">H", data, cmap + 2)[0]):
        pid, eid, off = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        sub = cmap + off
        fmt = struct.unpack_from(">H", data, sub)[0]
        if fmt == 4 and pid in (0, 3):
            segs = struct.unpack_from(">H", data, sub + 6)[0] // 2
            ends = struct.unpack_from(">%dH" % segs, data, sub + 14)
            starts = struct.unpack_from(">%dH" % segs, data, sub + 16 + 2 * segs)
            deltas = struct.unpack_from(">%dh" % segs, data, sub + 16 + 4 * segs)
            ro_at = sub + 16 + 6 * segs
            ranges = struct.unpack_from(">%dH" % segs, data, ro_at)
            for k in range(segs):
                for c in range(starts[k], ends[k] + 1):
                    if c == 0xFFFF:
                        continue
                    if ranges[k] == 0:
                        g = (c + deltas[k]) & 0xFFFF
                    else:
                        at = ro_at + 2 * k + ranges[k] + 2 * (c - starts[k])
                        g = struct.unpack_from(">H", data, at)[0]
                        g = (g + deltas[k]) & 0xFFFF if g else 0
                    if g:
                        points.add(c)
        elif fmt == 12:
            for k in range(struct.unpack_from(">I", data, sub + 12)[0]):
                a, b, g = struct.unpack_from(">III", data, sub + 16 + 12 * k)
                points.update(range(a, b + 1) if g else range(a + 1, b + 1))
    return points


def _ignorable(c):
    """Characters shaping hides: controls, joiners, variation selectors and emoji tags."""
    return c < 0x20 or 0x200B <= c <= 0x200F or 0x2060 <= c <= 0x2064 or 0xFE00 <= c <= 0xFE0F or 0xE0020 <= c <= 0xE007F


def check_language_glyphs(langs, chains=None):
    """Every character of every language table has a glyph in the regular and in the bold chain."""
    chains = chains or FONT_CHAINS
    covered = {}
    for style, fonts in chains.items():
        points = set()
        for path, face in fonts:
            try:
                points |= font_cmap(path, face)
            except (OSError, IndexError, ValueError) as e:  # a short or missing file maps nothing
                bad(path, f"font unreadable: {e}")
        covered[style] = points
    for code, data in langs.items():
        for s, sheet in enumerate(data, 1):
            for r, text in enumerate(sheet):
                if not isinstance(text, str):
                    continue
                lacking = sorted({ch for ch in text if not _ignorable(ord(ch)) and
                                  any(ord(ch) not in pts for pts in covered.values())})
                if lacking:
                    names = ", ".join(f"U+{ord(ch):04X} {ch!r}" for ch in lacking)
                    bad(f"{code} sheet {s} row {r}", f"no font of the game has {names}")


def check_text_keys(tables, schema, langs):
    for fam in schema["families"]:
        for col in fam["columns"]:
            if col["type"] != "textkey":
                continue
            for asset, rows in tables.items():
                if not re.fullmatch(fam["name"] + r"(_\d)?_Data", asset) or not isinstance(rows, list):
                    continue
                for i, r in enumerate(rows):
                    key = r.get(col["name"])
                    if key is None or key[0] <= 0:
                        continue
                    for code, data in langs.items():
                        s, row = key
                        if s > len(data) or row < 0 or row >= len(data[s - 1]):
                            bad(f"{asset}[{i}].{col['name']}", f"{key} names no row of {code}")
                            break


def check_build_choice_texts(tables, langs):
    """The three-choice build panel describes each choice by sheet 75, row = its classroom id."""
    choices = {i for asset, rows in tables.items() if re.fullmatch(r"ClassRoomPlot_\d_Data", asset)
               for r in rows if len(r.get("ClassRoomID") or []) > 1 for i in r["ClassRoomID"]}
    for code, data in langs.items():
        for i in sorted(choices):
            if len(data) < 75 or i >= len(data[74]) or data[74][i] == data[74][0]:
                bad(f"{code} sheet 75", f"no text of its own for build choice {i}")


def check_relic_skill_texts(langs):
    """The relic panel fills sheet 60 row 5 with the bonus magician's name."""
    for code, data in langs.items():
        if len(data) < 60 or len(data[59]) < 6 or "{0}" not in data[59][5]:
            bad(f"{code} sheet 60 row 5", "the bonus magician's text needs its name as {0}")


# The game opens no promotion station in chapter 2: its classrooms promote in their seats.
CHAPTERS_WITHOUT_STATIONS = (2,)


def check_tasks(t):
    """Task chains: the chain looks tasks up by position and the panel formats the second and third values."""
    for asset in ("TaskSystem_1_Data", "TaskSystem_2_Data", "TaskSystem_3_Data", "TaskSystem_4_Data"):
        for i, r in enumerate(t.get(asset) or []):
            if r.get("TaskID") != i + 1:
                bad(f"{asset}[{i}].TaskID", f"tasks are found by position: expected {i + 1}, got {r.get('TaskID')}")
            if not isinstance(r.get("ConditionID"), int) or not 1 <= r["ConditionID"] <= 36:
                bad(f"{asset}[{i}].ConditionID", f"a condition from 1 to 36, got {r.get('ConditionID')}")
            if len(r.get("ConditionValue") or []) < 3:
                bad(f"{asset}[{i}].ConditionValue", "at least three values (unused ones 0)")
    # Conditions 15 to 17 wait on a promotion station's tracks: a chapter that opens no station never meets them.
    for c in CHAPTERS_WITHOUT_STATIONS:
        for i, r in enumerate(t.get(f"TaskSystem_{c}_Data") or []):
            if r.get("ConditionID") in (15, 16, 17):
                bad(f"TaskSystem_{c}_Data[{i}].ConditionID",
                    f"waits on promotion station {r['ConditionValue'][0]}, but chapter {c} opens none")
    # A task that waits for classroom a in slot min(a, last slot) names the classroom that slot's panel offers
    # as its choice (the last of the plot's list; the others show as notes), or the chain stops there.
    for c in range(1, 5):
        plots = {r["PlotID"]: r["ClassRoomID"] for r in t.get(f"ClassRoomPlot_{c}_Data") or []}
        last = max(plots, default=0)
        for i, r in enumerate(t.get(f"TaskSystem_{c}_Data") or []):
            if r.get("ConditionID") != 5 or not plots:
                continue
            a = r["ConditionValue"][0]
            offered = plots.get(min(a, last)) or []
            if not offered or offered[-1] != a:
                bad(f"TaskSystem_{c}_Data[{i}].ConditionValue",
                    f"builds classroom {a}, but slot {min(a, last)} offers {offered[-1] if offered else 'none'}")


def check_adventure(t):
    """Adventure maps and levels: what the map card, level choice, drops and battles rely on."""
    maps = t.get("AdventureMap_Data") or []
    levels = t.get("BattleLevelData_Data") or []
    const = t.get("AppConst_Data") or {}
    if isinstance(const, list):
        const = const[0] if const else {}
    if const.get("offlineAttackTime", 1) < 1:
        bad("AppConst_Data.offlineAttackTime", "below 1: the offline settlement would never use the time up")
    coe = const.get("attackComputeCoe", 25)
    coe = coe if coe >= 1 else 25
    for m in maps:
        where = f"AdventureMap_Data[{m['ChapterID']}]"
        n = m["maxLeveCount"]
        if n != 45:
            bad(where, f"maxLeveCount {n}: progress, stars and the groups of fifteen assume 45")
        if len(m.get("MapBgName") or []) < (n + 4) // 5:
            bad(where, "fewer backgrounds than pages of five levels")
        for col in ("monsterName", "BossName"):
            if len(m.get(col) or []) < 3:
                bad(where, f"{col} needs three names")
        have = {r["Level"] for r in levels if r["ID"] == m["ChapterID"]}
        for lv in range(1, n + 1):
            if lv not in have:
                bad(where, f"no BattleLevelData row for level {lv}")
    for i, r in enumerate(levels):
        where = f"BattleLevelData_Data[{i}]"
        if r["EachAttackNeedPower"] < 1:
            bad(where, "EachAttackNeedPower below 1")
        little = [r["MonsterDropProps"], r["MonsterDropPropsCount"], r["MonsterDropPropsCoe"]]
        if len({len(a) for a in little}) != 1:
            bad(where, "little-monster drop arrays of different lengths")
        if sum(r["MonsterDropPropsCoe"]) <= 0:
            bad(where, "little-monster drop weights all 0")
        if len(r["BossDropProps"]) != len(r["BossDropPropsCount"]) or \
                len(r["BossDropPropsCoe"]) != len(r["BossDropProps"]) - 1:
            bad(where, "boss drop arrays: BossDropPropsCoe must be one shorter than BossDropProps")
        for a, b in (("DropGemLevel", "DropGemProb"), ("DropWeaponLevel", "DropWeaponProb")):
            if len(r[a]) != len(r[b]):
                bad(where, f"{a} and {b} of different lengths")
        # A captain alone at the recommended power must win, with the worst damage roll.
        power = r["recommendPower"]
        little_n, boss_n = r["LittleMonsterCount"], r["BossCount"]
        divisor = little_n + 5 * boss_n
        base = r["TotalHp"] // divisor if divisor else 0
        hit = int(0.95 * (power // coe))
        if hit < 1:
            bad(where, "a team at the recommended power deals no damage")
            continue
        hits = little_n * -(-base // hit) + boss_n * -(-5 * base // hit)
        if hits * r["EachAttackNeedPower"] >= power:
            bad(where, f"a team at the recommended power {power} loses ({hits} hits)")


def skeleton_clips(name):
    path = os.path.join(HERE, "skeletons", name, f"{name}_SkeletonData.asset.json")
    return set(load(path).get("animations", {})) if os.path.exists(path) else None


def check_battle_effects(t):
    """Every attack effect a captain plays, and every glint a worn gem or weapon shows, has its skeleton and
    clip: the battle plays the effect named by the captain's row, the gear slots the clip named by the icon."""
    for r in t.get("MagicianTowerSave_Data") or []:
        for col in ("SkeletonSkillName", "ultimateSkillSkeleton"):
            name = r.get(col) or ""
            clips = skeleton_clips(name) if name else None
            if clips is None or name not in clips:
                bad(f"MagicianTowerSave_Data[{r['ID']}].{col}", f"no skeleton {name!r} with a clip of that name")
    glints = skeleton_clips("gemstone_001") or set()
    for r in t.get("GemAttribute_Data") or []:
        if r["Grade"] == 5 and r["ID"] != 31:
            icon = r.get("GemIcon") or ""
            colour = next((c for c in ("red", "blue", "green", "white", "gold", "black") if c in icon), None)
            if colour is None or f"gem_{colour}" not in glints:
                bad(f"GemAttribute_Data[{r['ID']}]", f"icon {icon!r} names no colour gemstone_001 glints in")
    glows = skeleton_clips("light_crutch") or set()
    for r in t.get("weaponAttribute_Data") or []:
        if r["Grade"] == 5 or r["ID"] == 21:
            if (r.get("WeaponIcon") or "") + "fg" not in glows:
                bad(f"weaponAttribute_Data[{r['ID']}]", f"light_crutch has no clip {r.get('WeaponIcon')}fg")


def check_tower(t):
    """The ranking tower, its robots and the campus monsters: what their readers index and divide by."""
    const = t.get("AppConst_Data") or {}
    if isinstance(const, list):
        const = const[0] if const else {}
    if const.get("AddTowerUpCoutTime", 1) <= 0:
        bad("AppConst_Data.AddTowerUpCoutTime", "0 or less: the climb countdown divides by it")
    ranking = t.get("Tower_RankingList_Data") or []
    if ranking:
        r = ranking[0]
        if len(r.get("RandomByWeight") or []) != len(r.get("RobotRandFloos") or []):
            bad("Tower_RankingList_Data[0]", "RandomByWeight and RobotRandFloos of different lengths")
        shown = r.get("RenderCount", 0) + 10
        if len(t.get("RankList_Data") or []) < shown:
            bad("RankList_Data", f"fewer than RenderCount + 10 = {shown} rows: the robots' names would repeat")
        if shown > 500:
            bad("Tower_RankingList_Data[0].RenderCount", "RenderCount + 10 above the 500 robots")
    for i, row in enumerate(t.get("Tower_RankingAward_Data") or []):
        if len(row.get("floos") or []) != 2 or len(row.get("SpecAwardCoe") or []) != 5:
            bad(f"Tower_RankingAward_Data[{i}]", "floos needs two ranks and SpecAwardCoe one entry per award kind")
    ids = [row["ID"] for row in t.get("ChooseAvatar_Data") or []]
    if ids != list(range(1, len(ids) + 1)):
        bad("ChooseAvatar_Data", "ids must run 1, 2, ...: the result popup takes the row at avatar id - 1")
    for ch, rows in by_chapter(t, "SceneEvent").items():
        if [row["ID"] for row in rows] != [1, 2, 3, 4, 5, 6]:
            bad(f"SceneEvent_{ch}_Data", "six rows with ids 1 to 6, one per campus monster")


# ---------------------------------------------------------------- skeletons the code plays
# Skeleton -> the clips the code plays on it, the bones those clips need drawn, the skins it dresses it in.
AVATAR_SKINS = [f"{k}_{n}" for k in ("win", "lose") for n in range(1, 17)]
PLAYED_SKELETONS = {
    "guidehand": (["tap"], ["Hand", "Ripple"], []),
    "battlefog": (["battlefog"], ["Hero"], AVATAR_SKINS),
    "battle_win": (["battle_win"], ["Hero"], AVATAR_SKINS),
    "battle_lose": (["battle_lose"], ["Hero"], AVATAR_SKINS),
    "courseskill_card": (["shaking", "open", "again", "over"], ["Back"], []),
    "magicrelic_unlock": (["unlocking"], ["Rays"], []),
    "magicrelic_again": (["again"], ["Rays", "Halo"], []),
    "fortuneteller": (["idle3", "idle"], ["Teller", "Ball"], []),
    "gembox": (["start"], ["Box", "Lid"], []),
}
PLAYED_SKELETONS.update({f"battle_{w}": (["idle", "walk", "attack", "bigskills"], ["Figure"], [])
                         for w in range(10001, 10018)})
PLAYED_SKELETONS.update({f"magician_{w}": (["idle", "animation"], ["Figure"], []) for w in range(10000, 10018)})
PLAYED_SKELETONS.update({f"{k}_{m}_{g}": (["idle", "hit", "death"], ["Figure"], [])
                         for k in ("monster", "boss") for m in range(1, 5) for g in range(1, 4)})
PLAYED_SKELETONS.update({f"{k}_{w}": ([f"{k}_{w}"], [], []) for k in ("skill", "ultimate") for w in range(10001, 10018)})
PLAYED_SKELETONS.update({"student_10015_wind": (["student_10015_wind"], ["Swirl"], []),
                         "gemstone_001": ([f"gem_{c}" for c in ("red", "blue", "green", "white", "gold", "black")], [], []),
                         "gemstone_spider": (["idle"], ["Body"], []),
                         "light_crutch": ([f"weapon_{t}_{g}fg" for t in range(1, 6) for g in range(1, 6)], [], [])})
SKELETON_EVENTS = {"courseskill_card": {"open": "icon"}}
SKELETON_EVENTS.update({f"battle_{w}": {"attack": f"battle_{w}", "bigskills": f"battle_{w}"} for w in range(10001, 10018)})


# Skeletons whose bones carry drawn pictures: each bone a clip moves, and each attachment a skin shows, holds
# one (itself or a piece under it). A bone of rounded shapes alone would show the clip's timing on a
# placeholder, not the prop or creature it stands for. The ultimate effects' ring and core are still shapes.
PICTURED_SKELETONS = ["guidehand", "battlefog", "battle_win", "battle_lose", "courseskill_card", "magicrelic_unlock",
                      "magicrelic_again", "light_crutch", "promote_up_eff", "fortuneteller", "gembox", "gemstone_001",
                      "gemstone_spider", "student_10015_wind", "wishgift"]
PICTURED_SKELETONS += [f"{k}_{w}" for k in ("battle", "skill") for w in range(10001, 10018)]
PICTURED_SKELETONS += [f"magician_{w}" for w in range(10000, 10018)]
PICTURED_SKELETONS += [f"{k}_{m}_{g}" for k in ("monster", "boss") for m in range(1, 5) for g in range(1, 4)]


def drawn_names(node, out):
    out.add(node.get("name"))
    for c in node.get("children", []):
        drawn_names(c, out)
    return out


def check_skeletons():
    """Every skeleton the code plays exists with its clips, the events the code waits for, its skins, and
    the bones its clips move drawn in its own parts (named "<skeleton>_Parts" so the game can replace them)."""
    res = subprocess.run([sys.executable, os.path.join(HERE, "skeletons", "generate.py"), "--check"],
                         capture_output=True, text=True)
    if res.returncode:
        bad("skeletons/generate.py", (res.stderr or res.stdout).strip())
    for name, (clips, bones, skins) in PLAYED_SKELETONS.items():
        path = os.path.join(HERE, "skeletons", name, f"{name}_SkeletonData.asset.json")
        where = f"skeleton {name}"
        if not os.path.exists(path):
            bad(where, "missing")
            continue
        data = load(path)
        anims = data.get("animations", {})
        for c in clips:
            if c not in anims:
                bad(where, f"no clip {c}")
        for c, event in SKELETON_EVENTS.get(name, {}).items():
            if event not in [e.get("name") for e in anims.get(c, {}).get("events", [])]:
                bad(where, f"clip {c} raises no event {event}")
        parts = data.get("parts")
        if not parts:
            bad(where, "draws nothing: no parts")
            continue
        if parts.get("name") != f"{name}_Parts":
            bad(where, f"parts root must be named {name}_Parts")
        drawn = drawn_names(parts, set())
        for b in bones:
            if b not in drawn:
                bad(where, f"bone {b} is not drawn")
        for c, a in anims.items():
            for b in a.get("bones", {}):
                if b not in drawn:
                    bad(where, f"clip {c} moves {b}, which is not drawn")
        for sk in skins:
            shown = data.get("skins", {}).get(sk)
            if shown is None:
                bad(where, f"no skin {sk}")
            elif not all(a in drawn for a in shown):
                bad(where, f"skin {sk} shows an attachment that is not drawn")
    check_skeleton_pictures()
    check_pictured_skeletons()


def check_skeleton_pictures(skeletons=os.path.join(HERE, "skeletons"), art=os.path.join(HERE, "art")):
    """Every drawn attachment a skeleton hangs on a bone names a picture of the atlases: a missing one would
    leave the bone showing nothing."""
    names = drawn_art(art)

    def walk(node, where):
        for c in node.get("components", []):
            icon = (c.get("fields") or {}).get("icon")
            if c.get("type") == "Image" and icon is not None and icon not in names:
                bad(where, f"{node.get('name')}: attachment picture {icon!r} is not drawn (content/art/skeleton_parts.py)")
        for k in node.get("children", []):
            walk(k, where)

    for name in sorted(os.listdir(skeletons)):
        path = os.path.join(skeletons, name, f"{name}_SkeletonData.asset.json")
        if os.path.exists(path):
            parts = load(path).get("parts")
            if parts:
                walk(parts, f"skeleton {name}")



def pictures_under(node):
    own = [c for c in node.get("components", []) if c.get("type") == "Image" and (c.get("fields") or {}).get("icon")]
    return bool(own) or any(pictures_under(k) for k in node.get("children", []))


def find_piece(node, name):
    if node.get("name") == name:
        return node
    for k in node.get("children", []):
        found = find_piece(k, name)
        if found:
            return found
    return None


def check_pictured_skeletons(skeletons=os.path.join(HERE, "skeletons"), names=PICTURED_SKELETONS):
    """Every bone a clip of these skeletons moves, and every attachment a skin shows, holds a drawn picture."""
    for name in names:
        path = os.path.join(skeletons, name, f"{name}_SkeletonData.asset.json")
        if not os.path.exists(path):
            bad(f"skeleton {name}", "missing")
            continue
        data = load(path)
        parts = data.get("parts")
        if not parts:
            bad(f"skeleton {name}", "draws nothing: no parts")
            continue
        moved = {b for a in data.get("animations", {}).values() for b in a.get("bones", {})}
        moved |= {a for shown in data.get("skins", {}).values() for a in shown}
        for b in sorted(moved):
            piece = find_piece(parts, b)
            if piece and not pictures_under(piece):
                bad(f"skeleton {name}", f"bone {b} shows no drawn picture (content/art/skeleton_props.py)")
# Balance invariants the new school's first minutes rely on.
FIRST_BUILD_MINUTES = 5  # the first build marker costs at most the gold after the opening plus this much income


# The game reads no task table in chapter 3: nothing pays jewels there.
CHAPTERS_WITHOUT_TASKS = (3,)
CHIP_FEE_SHARE = 0.01  # one promotion's chips at the top fee level, of all chip upgrades together


def check_jewels(t):
    """A chapter completes only with every classroom's relic, every teacher at its top level and the
    vending machine expanded, paid in jewels: the task that takes classroom i to its first milestone pays
    its relic and teacher, so jewels never hold a chapter up. A chapter without a task chain earns none, so
    nothing it needs may cost any."""
    for c in range(1, 5):
        rooms = {r["ClassRoomID"]: r for r in t[f"ClassRoomBasic_{c}_Data"]}
        relics = {r["ArtifactID"]: r["UnlockDiamons"] for r in t[f"Artifact_{c}_Data"]}
        raises = {}
        for row in t[f"TeacherLevel_{c}_Data"]:
            teacher = next(x for x in t[f"Teachers_{c}_Data"] if x["ID"] == row["id"])
            if row["level"] < teacher["maxLevel"]:
                raises[row["id"]] = raises.get(row["id"], 0) + row["UpStarJewel"]
        if c in CHAPTERS_WITHOUT_TASKS:
            for i, room in rooms.items():
                need = relics.get(room["Artifact"], 0) + raises.get(room["TeacherID"], 0)
                if need:
                    bad(f"Artifact_{c}_Data/TeacherLevel_{c}_Data", f"classroom {i}'s relic and teacher cost {need} "
                        f"jewels in a chapter without a task chain")
            for m in t.get(f"VendingMachine_{c}_Data", []):
                if m["UpgradeNeedJewel"]:
                    bad(f"VendingMachine_{c}_Data ID {m['ID']}.UpgradeNeedJewel",
                        f"{m['UpgradeNeedJewel']} jewels in a chapter without a task chain")
            continue
        tasks = t[f"TaskSystem_{c}_Data"]
        # In all, the chain pays every plot's dearest classroom and the vending expansion.
        need = sum(max(relics.get(rooms[i]["Artifact"], 0) + raises.get(rooms[i]["TeacherID"], 0)
                       for i in plot["ClassRoomID"]) for plot in t[f"ClassRoomPlot_{c}_Data"])
        need += sum(m["UpgradeNeedJewel"] for m in t.get(f"VendingMachine_{c}_Data", []))
        if sum(r["RewarDiamond"] for r in tasks) < need:
            bad(f"TaskSystem_{c}_Data", f"its tasks pay {sum(r['RewarDiamond'] for r in tasks)} jewels, under the "
                f"{need} its relics, teachers and vending expansion cost")
        for plot in t[f"ClassRoomPlot_{c}_Data"]:
            k = plot["PlotID"]
            milestone = [1, 5] if k == 1 else [k, 10]
            task = next((r for r in tasks if r["ConditionID"] == 6 and r["ConditionValue"][:2] == milestone), None)
            if task is None:
                bad(f"TaskSystem_{c}_Data", f"no task takes plot {k}'s classroom to level {milestone[1]}")
                continue
            for i in plot["ClassRoomID"]:
                need = relics.get(rooms[i]["Artifact"], 0) + raises.get(rooms[i]["TeacherID"], 0)
                if task["RewarDiamond"] < need:
                    bad(f"TaskSystem_{c}_Data[{task['TaskID'] - 1}].RewarDiamond",
                        f"{task['RewarDiamond']} jewels, under classroom {i}'s relic and teacher ({need})")


def check_chip_fees(t):
    """The promotion ring pays its fee as wizard chips in chapters 3 and 4, and in every chapter when
    `promoteAwardType` is 1 (chapter 2's row is the training ground, which pays gold). Chips buy the gem
    and weapon upgrades, so one promotion at the top fee level pays at most a small share of all those
    upgrades together: a fee on a chapter's gold scale would fill the 32-bit chip count within the hour."""
    upgrades = sum(r["UpgradeNeedChip"] for name in ("GemAttribute_Data", "weaponAttribute_Data") for r in t[name])
    limit = upgrades * CHIP_FEE_SHARE
    chapters = range(1, 5) if t["AppConst_Data"]["promoteAwardType"] == 1 else (3, 4)
    for c in chapters:
        if c == 2:
            continue
        for i, row in enumerate(t[f"AdcancerUpMsg_{c}_Data"]):
            top = row["BaseFee"] + row["FeeUp"] * (row["MaxFeeLv"] - 1)
            if top > limit:
                bad(f"AdcancerUpMsg_{c}_Data[{i}].BaseFee/FeeUp", f"the fee pays {top} chips a promotion at fee "
                    f"level {row['MaxFeeLv']}, over {limit:.0f} ({CHIP_FEE_SHARE:.0%} of the {upgrades} chips all "
                    "gem and weapon upgrades cost)")


def check_balance(t):
    """The first build marker of chapter 1 comes within minutes of the opening, and every chapter's second
    classroom is in reach as the chapter opens."""
    consts = t["AppConst_Data"]
    room = t["ClassRoomBasic_1_Data"][0]
    stage = t["ClassRoomStage_1_Data"][0]
    arrivals = t["InstituteOfPhilosophy_1_Data"][0]["Attribute"]
    per_student = consts["signUpFree"] + room["AddCashCheckRevenue"] + room["BasicTuition"] + stage["IncreaseTuition"]
    gold = t["ChapterMap_Data"][0]["InitGold"] + t["TaskSystem_1_Data"][0]["RewardGold"]
    limit = gold + FIRST_BUILD_MINUTES * arrivals * per_student
    second = t["ClassRoomBasic_1_Data"][1]["CostGold"]
    if second > limit:
        bad("ClassRoomBasic_1_Data[1].CostGold", f"{second} is more than the opening's gold and "
            f"{FIRST_BUILD_MINUTES} minutes of the starting income ({limit:.0f})")
    # A chapter opens with its second classroom's marker in reach: its price is the gold at hand, and a star
    # need there would hold the player on one classroom with nothing to raise stars by.
    for c in range(1, 5):
        rows = t[f"ClassRoomBasic_{c}_Data"]
        if len(rows) > 1 and rows[1]["RequireLv"] > 0:
            bad(f"ClassRoomBasic_{c}_Data[1].RequireLv", f"{rows[1]['RequireLv']} stars: the second classroom "
                "of a chapter needs none")


OFFLINE_SHARE = (0.2, 0.6)  # of what the same time of play earns, at every length of absence the tiers pay
# The offline pay is a share of the shown income (every seat busy), and the shown income runs ahead of what play
# earns. The tables only estimate by how much (`shown_to_play`, with every classroom at its top); the pay at the
# test player's returns, 20 and 120 minutes into each chapter (seed 77, shares 0.085 to 0.14), gives the game's
# own ratio there, at these multiples of the estimate. The chapter's share holds every length of absence inside
# the band over the whole span, so a share that would put a played return outside it is refused, and so are
# seats, lesson times or pass rates that run the estimate, and the span with it, further ahead. Near a chapter's
# end the ratio runs further still (5.5 to 7 times in chapters 1 and 3, where an hour away pays 66 % to 83 %):
# the shares hold only the returns the test player makes.
OFFLINE_PLAYED_OVER_ESTIMATE = {1: (1.31, 1.39), 2: (1.13, 1.70), 3: (1.46, 1.65), 4: (1.20, 2.76)}


def top_tuition(stages):
    """A lesson's tuition at level 100, as the upgrade panel adds it up: each stage's nine raises and its
    breakthrough's."""
    return sum(9 * r["IncreaseTuition"] + r["PromoteTuition"] for r in stages)


def top_income(rows, key, props):
    """Each item's income at its top level: rows of (prop id, level, income), tops by prop id."""
    return sum(r[key] for r in rows if r["level" if "level" in r else "PropLv"] == props.get(r.get("PropId", r.get("LiveRoomDressItemID")), -1))


def top_side_shown(t, c):
    """The dormitories', the canteen's and the shops' share of the shown income with all of them at their tops,
    as the game adds it up: every bed, canteen seat and shop counter busy, each kind weighed by its coefficient."""
    consts = t["AppConst_Data"]
    gold = 0.0
    tops = {r["PropId"]: r["MaxLevel"] for r in t.get(f"LiveRoom_DressConfig_{c}_Data", [])}
    for live in t.get(f"LiveRoomBase_{c}_Data", []):
        mine = {p: tops[p] for p in live["PropsId"] if p in tops}
        income = top_income(t[f"LiveRoom_DressItem_{c}_Data"], "GoldIncome", mine)
        gold += income * live["MaxSeatCount"] * 60 / (2 * live["LimitSleepTime"] + 40) * consts["SchoolReveneLiveRoomCoe"]
    for base in t.get(f"CanTingBase_{c}_Data", [])[:1]:
        dishes = {r["PropId"]: r["MaxLevel"] for r in t[f"CanTingProps_{c}_Data"]}
        income = top_income(t[f"CanTingPropsData_{c}_Data"], "Income", dishes)
        gold += income * base["MaxSeatCount"] * 60 / (2 * base["LimitSleepTime"] + 20) * consts["SchoolReveneCantingRoomCoe"]
    for kind, coe in (("Shop", "SchoolReveneShopRoomCoe"), ("SpecShop", "SpecSchoolReveneShopRoomCoe")):
        shops = t.get(f"{kind}s_{c}_Data", [])
        if not shops:
            continue
        # The cheapest kinds stand, one a slot: three before chapter 4.
        slots = len(t.get(f"{kind}Build_{c}_Data", []))
        built = sorted(shops, key=lambda r: r["BuildGold"])[:slots if c == 4 or kind == "SpecShop" else min(slots, 3)]
        goods = {r["PropId"]: r["MaxLevel"] for r in t[f"{kind}Props_{c}_Data"]}
        service = {r["ShopId"]: r for r in t[f"{kind}ServiceData_{c}_Data"]}
        for shop in built:
            s = service[shop["ID"]]
            income = top_income(t[f"{kind}PropsData_{c}_Data"], "Income", {p: goods[p] for p in shop["PropsId"]})
            times = (s["ServiceBaseTime"] - s["ServiceAddTime"] * (s["MaxServiceLevel"] - 1) +
                     s["CutOffBaseTime"] - s["CutOffTimeUp"] * (s["MaxClerkLv"] - 1) + 30)
            gold += income * 60 / times * consts[coe]
    return gold


# Raises a chapter's completion asks for at most: chapter 3's tables ask 2,786; the test player completed
# chapters 1 and 2 with 2,096 and 2,243 purchases in 342 and 400 minutes.
COMPLETION_TAPS = 3000


def completion_taps(t, c):
    """The raises a chapter's completion asks for, one a tap: every classroom level, seat and lesson time, every
    reception line and changing-room line, dormitory seats, items and sleep times, canteen seats, dishes and
    service, vending goods, promotion stations, shops' clerks, service and goods, and the admission grades."""
    def time_raises(start, reduce, limit):
        return max(0, int((start - limit) / reduce + 0.999)) if reduce > 0 else 0

    n = len(t[f"InstituteOfPhilosophy_{c}_Data"])
    rooms = {r["ClassRoomID"]: r for r in t[f"ClassRoomBasic_{c}_Data"]}
    seats = {r["ClassRoomID"]: r["MaxSitCount"] for r in t[f"ClassRoomSeat_{c}_Data"]}
    for plot in t[f"ClassRoomPlot_{c}_Data"]:
        i = plot["ClassRoomID"][-1]
        n += 99 + seats[i] - 1 + rooms[i]["MaxStudyTimeLv"]
    lines = {1: 3, 2: 4}.get(c, 5)
    n += sum(d["MaxLev"] * lines for d in t.get(f"CashCheckBasic_{c}_Data", []))
    n += sum(d["MaxLev"] * 3 for d in t.get(f"ChangeClothBasic_{c}_Data", []))
    items = {r["PropId"]: r["MaxLevel"] for r in t.get(f"LiveRoom_DressConfig_{c}_Data", [])}
    for live, time in zip(t.get(f"LiveRoomBase_{c}_Data", []), t.get(f"LiveRoomServerTime_{c}_Data", [])):
        n += live["MaxSeatCount"] - 1 + sum(items.get(p, 0) for p in live["PropsId"])
        n += time_raises(time["ServerTime1"], time["ReduceTime1"], live["LimitSleepTime"])
    for base, time in zip(t.get(f"CanTingBase_{c}_Data", [])[:1], t.get(f"CanTingServiceData_{c}_Data", [])):
        n += base["MaxSeatCount"] - 1 + sum(r["MaxLevel"] for r in t[f"CanTingProps_{c}_Data"])
        n += time_raises(time["ServerTime1"], time["ReduceTime1"], base["LimitSleepTime"])
    n += sum(r["MaxLevel"] for r in t.get(f"VendingPropsUnlock_{c}_Data", []))
    n += sum(r["ClerkMaxLv"] + r["MaxFeeLv"] + r["MaxTimeLv"] for r in t.get(f"AdcancerUpMsg_{c}_Data", []))
    for kind in ("Shop", "SpecShop"):
        service = t.get(f"{kind}ServiceData_{c}_Data", [])
        built = len(t.get(f"{kind}Build_{c}_Data", []))
        built = built if c == 4 or kind == "SpecShop" else min(built, 3)
        goods = sorted(service, key=lambda r: r["ShopId"])[:built]
        n += sum(r["MaxClerkLv"] + r["MaxServiceLevel"] for r in goods)
        n += built * sum(r["MaxLevel"] for r in t.get(f"{kind}Props_{c}_Data", [])[:10])
    return n


def check_completion_taps(t):
    """A chapter completes only with every track at its top, and the player raises a track one tap at a time:
    the raises it asks for stay few enough for the test player (about five game-seconds a raise, looks between
    its rounds) to complete the chapter within its pacing target."""
    for c in range(1, 5):
        n = completion_taps(t, c)
        if n > COMPLETION_TAPS:
            bad(f"CashCheckBasic_{c}_Data/ChangeClothBasic_{c}_Data/AdcancerUpMsg_{c}_Data",
                f"chapter {c}'s completion asks for {n} raises, over {COMPLETION_TAPS}")


def shown_to_play(t, c):
    """How many times the shown income runs ahead of what the students pay, with every classroom of chapter c
    at its top: the shown income counts every seat of every open classroom busy and adds the dormitories',
    canteen's and shops' terms as the game does (`top_side_shown`); the students who really come thin out room
    by room with the pass rates and fill no more seats than the top admission sends."""
    sys.path.insert(0, os.path.join(HERE, "tables", "generator"))
    import sim  # noqa: E402  (the model's arrival share and lesson overhead, measured on the game)

    consts = t["AppConst_Data"]
    rooms = {r["ClassRoomID"]: r for r in t[f"ClassRoomBasic_{c}_Data"]}
    seats = {r["ClassRoomID"]: r["MaxSitCount"] for r in t[f"ClassRoomSeat_{c}_Data"]}
    times = {r["ClassRoomID"]: r["LimitTime"] for r in t[f"ClassRoomStudyTime_{c}_Data"]}
    flow = t[f"InstituteOfPhilosophy_{c}_Data"][-1]["Attribute"] * sim.ARRIVAL_SHARE
    shown = 0.0
    real = flow * (consts["signUpFree"] + sum(rooms[p["ClassRoomID"][-1]]["AddCashCheckRevenue"]
                                              for p in t[f"ClassRoomPlot_{c}_Data"]))
    for plot in t[f"ClassRoomPlot_{c}_Data"]:
        i = plot["ClassRoomID"][-1]
        stages = sorted((r for r in t[f"ClassRoomStage_{c}_Data"] if r["ClassID"] == i), key=lambda r: r["Stage"])
        tuition = rooms[i]["BasicTuition"] + top_tuition(stages)
        extra = sim.PROMOTE_SEAT_SECONDS if i in sim.PROMOTE_IN_SEAT.get(c, ()) else 0.0
        shown += seats[i] * 60 / times[i] * tuition
        flow = min(flow, seats[i] * 60 / (times[i] + sim.LESSON_OVERHEAD + extra)) * stages[-1]["StudySucRate"] / 100
        real += flow * tuition
    shown += top_side_shown(t, c)
    real *= 1 + sim.SIDE_INCOME_SHARE
    return shown / max(real, 1e-9)


def check_offline_share(t):
    """Every absence from one hour to the longest tier pays between the low and the high share of what the same
    time of play earns, in every chapter, with the shown income anywhere in the span of ratios to play the
    played returns showed (`OFFLINE_PLAYED_OVER_ESTIMATE` times the tables' estimate)."""
    sys.path.insert(0, os.path.join(HERE, "tables", "generator"))
    import balance  # noqa: E402  (the model's own reading of the offline tiers)

    row = t["ShopMallAdmin_Data"][0]
    consts = t["AppConst_Data"]
    low_share, high_share = OFFLINE_SHARE
    for c in range(1, 5):
        key = "OfflineClassRoomChapter4Coe" if c == 4 else "OfflineClassRoomCoe"
        estimate = shown_to_play(t, c)
        low, high = (estimate * k for k in OFFLINE_PLAYED_OVER_ESTIMATE[c])
        for hours in range(1, row["Time"][-1] + 1):
            # The pay for an hour away, in minutes of the shown income.
            per_hour = balance.offline_minutes(row["Time"], row["IncomePro"], hours) * consts[key] / (60 * hours)
            if per_hour * low < low_share or per_hour * high > high_share:
                bad(f"AppConst_Data.{key} in chapter {c}",
                    f"{hours} h away pay {per_hour * low:.0%} to {per_hour * high:.0%} of that time's play, outside "
                    f"{low_share:.0%} to {high_share:.0%} (the shown income at {low:.1f} to {high:.1f} times play: "
                    f"the tables' {estimate:.1f} at the top, times what the played returns showed)")
                break


def main():
    if "--no-regen" not in sys.argv:
        for script in ("languages/generate.py", "tables/generate.py", "art/generate.py"):
            res = subprocess.run([sys.executable, os.path.join(HERE, script), "--check"], capture_output=True, text=True)
            if res.returncode:
                bad(script, (res.stderr or res.stdout).strip())
    schema = json.load(open(SCHEMA, encoding="utf-8"))
    tables = {}
    for fam in schema["families"]:
        assets = [f"{fam['name']}_{c}_Data" for c in fam["chapters"]] or [f"{fam['name']}_Data"]
        for asset in assets:
            path = os.path.join(TABLES, asset + ".json")
            if not os.path.exists(path):
                bad(asset, "table file missing")
                continue
            try:
                data = load(path)
            except (ValueError, RecursionError) as e:
                bad(asset, f"not JSON: {e}")
                continue
            rows = [data] if fam.get("object") else data
            if not isinstance(rows, list) or not all(isinstance(r, dict) for r in rows):
                bad(asset, "expected an array of row objects" if not fam.get("object") else "expected one object")
                continue
            names = [c["name"] for c in fam["columns"]]
            for i, r in enumerate(rows):
                for extra in set(r) - set(names):
                    bad(f"{asset}[{i}]", f"key {extra} names no column")
                for col in fam["columns"]:
                    if col["name"] not in r:
                        bad(f"{asset}[{i}].{col['name']}", "column missing")
                        continue
                    check_value(f"{asset}[{i}].{col['name']}", col["type"], r[col["name"]])
                    check_column_rules(asset, i, r, col)
            if not fam.get("object"):
                check_family_rules(asset, fam, rows)
            tables[asset] = data
    check_adventure(tables)
    check_battle_effects(tables)
    check_tower(tables)
    check_tasks(tables)
    check_daily_rewards(tables)
    check_skeletons()
    check_panel_layouts()
    check_no_emoji()
    check_icon_names()
    langs = check_languages()
    check_language_glyphs(langs)
    check_text_keys(tables, schema, langs)
    check_build_choice_texts(tables, langs)
    check_relic_skill_texts(langs)
    if not problems:
        try:
            check_across(tables)
            check_classroom_models(tables)
            check_drawn_icons(tables)
            check_panel_icons(tables)
            check_drawn_portraits(tables)
            check_special_buildings(tables)
            check_fruit_premises(tables)
            check_tips_panels()
            check_home_buttons()
            check_panel_legibility()
            check_panel_lookups()
            check_shown_texts()
            check_seat_exits()
            check_map_taps()
            check_classroom_plots()
            check_dorm_anchors(tables)
            check_shop_anchors(tables)
            check_canteen_props()
            check_shop_goods(tables)
            check_classroom_exits(tables)
            check_walk_diagonals()
            check_dormitories(tables)
            check_offline_tiers(tables)
            check_progression(tables)
            check_balance(tables)
            check_offline_share(tables)
            check_completion_taps(tables)
            check_jewels(tables)
            check_chip_fees(tables)
        except (KeyError, IndexError, TypeError) as e:
            bad("cross-table rules", f"table shape broken: {e!r}")
    for p in problems:
        print(p)
    count = len(tables)
    print(f"{count} tables, {len(langs)} languages: {'ok' if not problems else str(len(problems)) + ' problems'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

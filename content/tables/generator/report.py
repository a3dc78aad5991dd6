"""Greedy runs of every chapter and the balance report (BALANCE.md) written beside the tables."""
import json
import os

import balance as B
import families_rooms as FR
import sim

# The star totals the chapter thresholds (ChapterMap.CoudStar 254, 447, 768) are drawn from, pinned as the
# tables ship. They were the model's totals at minutes 254, 306 and 400 (420 for chapter 4) while it played
# at an earlier, slower test player's pace; the model now plays at today's and would reach other totals at
# those minutes, moving every chapter's opening with its timing. It reports the minute it holds each total.
THRESHOLD_STARS = {1: 254, 2: 193, 3: 321, 4: 318}
RUN_CAP_MINUTES = 1440


# Shop kinds 4 and 5 open only once chapter 4 is reached: before it a campus builds three shops, whatever
# its slots, and its chapter completes with those.
SHOP_KINDS_BEFORE_CHAPTER_4 = 3


def goods_tracks(shop, props, levels):
    """Each goods of a shop as its list of (gold, stars needed, income at the level reached[, stars given]) from
    the unlock to the top level."""
    tracks = []
    for pid in shop["PropsId"]:
        prop = next(r for r in props if r["PropId"] == pid)
        rows = sorted((r for r in levels if r["PropId"] == pid), key=lambda r: r["level"])
        # Unlocking a goods gives the shop's stars for it.
        steps = [(prop["UnlockGold"], rows[0]["UnlockNeedStar"], rows[0]["Income"], shop.get("UnlockGodAddStar", 0))]
        steps += [(r["UpGold"], r["UpgradeNeedStar"], nxt["Income"]) for r, nxt in zip(rows[:prop["MaxLevel"] - 1], rows[1:])]
        tracks.append(steps)
    return tracks


def side_builds(c, rows):
    """The chapter's buildings beside the classrooms, as (gold, stars needed, stars given): the test player
    builds each as soon as it can pay."""
    p = B.CHAPTERS[c]
    out = [(r["BuildGold"], r["Preconditio"], r["UnlockAddStar"]) for r in rows.get("LiveRoomBase", [])]
    out += [(r["BuildGold"], r["Preconditio"], r["UnlockAddStar"]) for r in rows.get("CanTingBase", [])]
    out += [(r["BuildNeedGoldCount"], r["BuildNeedStarCount"], r["BuildAddStar"]) for r in rows.get("Office", [])]
    if p["shops"]:
        # Each slot takes the cheapest kind still unbuilt; the first slot of chapter 2 is the guide's.
        kinds = sorted(rows["Shops"], key=lambda r: r["BuildGold"])
        built = p["shops"] if c == 4 else min(p["shops"], SHOP_KINDS_BEFORE_CHAPTER_4)
        slots = [r["NeedSchoolStar"] for r in rows["ShopBuild"]][:built]
        out += [(kinds[k]["BuildGold"], need, kinds[k]["BuildAddStar"], goods_tracks(kinds[k], rows["ShopProps"],
                                                                                    rows["ShopPropsData"]))
                for k, need in enumerate(slots)]
    if p["spec_shop"]:
        out += [(r["BuildGold"], r["Preconditio"], r["BuildAddStar"],
                 goods_tracks(r, rows["SpecShopProps"], rows["SpecShopPropsData"])) for r in rows["SpecShops"]]
    if p["library"]:
        out += [(r["CostGold"], r["RequireLv"], r["buildLibraryAddStar"]) for r in FR.library_tables()["LibraryRoomBasic"]]
    return out


# What makes a building's marker appear, as the campus does it: the classroom count it waits for, or the
# building before it (a dormitory opens the next on its side). The shops after the first and the other
# buildings wait only on their stars.
DORM_AT = {1: {1: 4, 4: 5}, 2: {1: 2, 2: 2}, 3: {1: 4, 4: 6}}
CANTEEN_AT = {1: 5, 2: 3, 3: 5}
OFFICE_AT = {1: 4, 3: 1}
# Shop slots: chapter 2's first comes with its first classroom and each opens the next; chapter 4's first
# stands from the start, its second comes with two classrooms; chapter 3's street never opens (its tables
# price shops the campus does not lay out).
SHOP_SLOT_AT = {2: {0: ("rooms", 1)}, 3: {}, 4: {0: None, 1: ("rooms", 2)}}
SPEC_SHOP_AT = {2: 4, 3: 6}
LIBRARY_AT = 2
# The vending machine serves once the campus has this many classrooms (chapter 2's from the start).
VENDING_AT = {1: 5, 3: 5, 4: 2}
# Chapter 2's third plot waits for the library: building it lays the plot out.
ROOM_AFTER_SIDE = {2: {2: "library"}}


def side_gates(c, rows):
    """Per building of `side_builds`, what its marker waits for: ("rooms", n), n classrooms open; ("side", k),
    the building k of the list built; ("all", [gates]), each of them; ("never", 0), a building the campus
    never lays out; None, nothing but its stars."""
    p = B.CHAPTERS[c]
    gates = []
    dorms = rows.get("LiveRoomBase", [])
    for k, _ in enumerate(dorms):
        at = DORM_AT.get(c, {}).get(k + 1)
        gates.append(("rooms", at) if at else ("side", k - 1))
    gates += [("rooms", CANTEEN_AT[c]) if c in CANTEEN_AT else None for _ in rows.get("CanTingBase", [])]
    gates += [("rooms", OFFICE_AT[c]) if c in OFFICE_AT else None for _ in rows.get("Office", [])]
    if p["shops"]:
        built = p["shops"] if c == 4 else min(p["shops"], SHOP_KINDS_BEFORE_CHAPTER_4)
        first = len(gates)
        kinds = sorted(rows["Shops"], key=lambda r: r["BuildGold"])
        for k in range(len(rows["ShopBuild"][:built])):
            rule = SHOP_SLOT_AT[c]
            if c == 3:
                gates.append(("never", 0))
            elif k in rule:
                gates.append(rule[k])
            elif c == 2:
                # Its kind's card asks for a magician the chapter's classrooms promote: the first classroom
                # that promotes one must stand (chapter 2 is where they are first met).
                need = set(kinds[k]["NeedMagicianID"] or [])
                room = next((i + 1 for i, w in enumerate(B.PROMOTE_WIZARD[c]) if w in need), None)
                after = ("side", first + k - 1)
                gates.append(("all", [after, ("rooms", room)]) if room else after)
            else:
                gates.append(("never", 0))
    if p["spec_shop"]:
        gates += [("rooms", SPEC_SHOP_AT[c]) for _ in rows["SpecShops"]]
    if p["library"]:
        gates += [("rooms", LIBRARY_AT) for _ in FR.library_tables()["LibraryRoomBasic"]]
    return gates


def office_index(c, rows):
    """The office's index in `side_builds`: teachers are hired there."""
    return len(rows.get("LiveRoomBase", [])) + len(rows.get("CanTingBase", [])) if rows.get("Office") else None


def room_gates(c, rows):
    """Classroom plots (0-based) that wait for a building of `side_builds`, by its index there."""
    gates = side_gates(c, rows)
    library = len(gates) - 1 if B.CHAPTERS[c]["library"] else None
    return {i: library for i, what in ROOM_AFTER_SIDE.get(c, {}).items() if what == "library"}


def level_track(base, add, rate, levels, gates=None):
    """The prices of a track raised level by level from level 1, as the service panels price it; `gates`, the
    stars the raise from a level needs (a line's stages, from levels 9, 19 and 29)."""
    gates = gates or {}
    return [(B.track_price(base, add, rate, lv), gates.get(lv, 0)) for lv in range(1, levels)]


def line_gates(row, k):
    return {9: row[f"Stage1NeedStar{k}"], 19: row[f"Stage2NeedStar{k}"], 29: row[f"Stage3NeedStar{k}"]}


def with_stars(steps, each=0, quarters=0):
    """Steps as (gold, stars needed, stars given): `each` a step, or `quarters` at each quarter of the track."""
    n = len(steps)
    marks = {max(0, round(n * q / 4) - 1) for q in range(1, 5)} if quarters and n else set()
    return [(g, need, each + (quarters if i in marks else 0)) for i, (g, need) in enumerate(steps)]


def time_levels(start, reduce, limit):
    """Raises of a service time from `start` by `reduce` a level down to `limit`."""
    n = 0
    while start - reduce * (n + 1) - limit > -0.02 and n < 200:
        n += 1
    return n


def shop_service(s, side):
    """A shop's clerk and service tracks; its shown income runs on their times."""
    return [("line", level_track(s["ClerkUpGold"], s["ClerkUpAddGold"], s["ClerkUpUpAddFactor"], s["MaxClerkLv"]), side,
             dict(term=("shop", side), part="clerk", start=s["CutOffBaseTime"], reduce=s["CutOffTimeUp"], limit=0)),
            ("line", level_track(s["ServiceUpBaseGold"], s["ServiceUpAddGold"], s["ServiceUpAddFactor"], s["MaxServiceLevel"]),
             side, dict(term=("shop", side), part="service", start=s["ServiceBaseTime"], reduce=s["ServiceAddTime"], limit=0))]


def service_tracks(c, rows):
    """Every service track a chapter's completion asks to be at its top, as (kind, steps, building, role) with
    the steps (gold, stars needed[, stars given]) in turn, the building the index into `side_builds` it needs
    (None: there from the start; ("rooms", n): n classrooms open) and its role in the shown income (None: none). The kinds are the test
    player's (its rule-of-thumb gain per kind)."""
    p = B.CHAPTERS[c]
    out = []
    # Reception desks: every line of every desk up to the desk's top level (new lines unlock on desk 1).
    for d, (basic, up) in enumerate(zip(rows["CashCheckBasic"], rows["CashCheckUpgrade"])):
        for k in range(1, p["desk_lines"][d] + 1):
            # A line's unlock gives the desk's stars.
            steps = ([(up[f"UnLockCost{k}"], up[f"UnlockNeedStar{k}"], basic["UnlockAddStar"])] if up[f"UnLockCost{k}"] else [])
            steps += level_track(up[f"BasicCost{k}"], up[f"Increase{k}"], up[f"IncreaseRate{k}"], basic["MaxLev"],
                                 line_gates(up, k))
            out.append(("line", steps, None, None))
    for k, live in enumerate(rows.get("LiveRoomBase", [])):
        seats = with_stars([(g, 0) for g in rows["LiveRoomSeat"][k]["UnlockSeatCost"]], each=live["UnlockSitAddStar"])
        t = rows["LiveRoomServerTime"][k]
        times = with_stars(level_track(t["BasicCost"], t["Increase"], t["IncreaseRate"],
                                       1 + time_levels(t["ServerTime1"], t["ReduceTime1"], live["LimitSleepTime"])),
                           quarters=live["UpTimeAddStar"])
        items = []
        for conf in (r for r in rows["LiveRoom_DressConfig"] if r["PropId"] in live["PropsId"]):
            lv = sorted((r for r in rows["LiveRoom_DressItem"] if r["LiveRoomDressItemID"] == conf["PropId"]),
                        key=lambda r: r["PropLv"])
            items.append(("dorm", [(conf["UnlockCost"], lv[0]["UnlockNeedStar"], live["UnlockFoodAddStar"])] +
                          [(r["GoldCost"], r["UpgradeNeedStar"]) for r in lv[:conf["MaxLevel"] - 1]], k,
                          dict(term=("dorm", k), part="item", incomes=[r["GoldIncome"] for r in lv[:conf["MaxLevel"]]])))
        out += [("dorm", seats, k, dict(term=("dorm", k), part="seats")),
                ("dorm", times, k, dict(term=("dorm", k), part="time", start=t["ServerTime1"], reduce=t["ReduceTime1"],
                                        limit=live["LimitSleepTime"]))] + items
    side = len(rows.get("LiveRoomBase", []))
    if rows.get("CanTingBase"):
        base = rows["CanTingBase"][0]
        t = rows["CanTingServiceData"][0]
        out.append(("service", with_stars([(g, 0) for g in rows["CanTingSeat"][0]["UnlockSeatCost"][1:base["MaxSeatCount"]]],
                                          each=base["UnlockSitAddStar"]), side, dict(term=("canteen",), part="seats")))
        out.append(("service", with_stars(level_track(t["BasicCost"], t["Increase"], t["IncreaseRate"],
                                                      1 + time_levels(t["ServerTime1"], t["ReduceTime1"], base["LimitSleepTime"])),
                                          quarters=base["UpTimeAddStar"]), side,
                    dict(term=("canteen",), part="time", start=t["ServerTime1"], reduce=t["ReduceTime1"], limit=base["LimitSleepTime"])))
        for prop in rows["CanTingProps"]:
            lv = sorted((r for r in rows["CanTingPropsData"] if r["PropId"] == prop["PropId"]), key=lambda r: r["level"])
            steps = with_stars([(prop["UnlockCost"], lv[0]["UnlockNeedStar"])] +
                               [(r["UpGold"], r["UpgradeNeedStar"]) for r in lv[:prop["MaxLevel"] - 1]])
            out.append(("goods", [(g, n, base["UnlockFoodAddStar"] if i == 0 else 0) for i, (g, n, _) in enumerate(steps)], side,
                        dict(term=("canteen",), part="item", incomes=[r["Income"] for r in lv[:prop["MaxLevel"]]])))
    if rows.get("ChangeClothBasic"):
        basic, up = rows["ChangeClothBasic"][0], rows["ChangeClothUpgrade"][0]
        for k in range(1, 4):
            steps = ([(up[f"UnLockCost{k}"], up[f"UnlockNeedStar{k}"], basic["UnlockAddStar"])] if up[f"UnLockCost{k}"] else [])
            out.append(("service", steps + level_track(up[f"BasicCost{k}"], up[f"Increase{k}"], up[f"IncreaseRate{k}"],
                                                       basic["MaxLev"], line_gates(up, k)), None, None))
    for unlock in rows["VendingPropsUnlock"]:
        lv = sorted((r for r in rows["VendingPropsLevelData"] if r["PropId"] == unlock["PropId"]), key=lambda r: r["level"])
        star = rows["VendingMachine"][0]["UnlockPropAddStar"]
        out.append(("vending", [(unlock["UnlockGold"], unlock["UnlockNeedStar"], star)] +
                    [(r["UpGold"], r["UpgradeNeedStar"], 0) for r in lv[:unlock["MaxLevel"] - 1]],
                    ("rooms", VENDING_AT[c]) if c in VENDING_AT else None, None))
    # The promotion stations open with the classroom counts the game opens them at.
    for rooms, adv, up in zip(B.PROMOTE_STATIONS_AT[c], rows["Advancer"], rows["AdcancerUpMsg"]):
        need = ("rooms", rooms)
        out.append(("promote", [(g, 0) for g in adv["UpClerkCountCoudGold"][:up["ClerkMaxLv"] - 1]], need, None))
        out.append(("promote", level_track(up["FeeUpCoudGold"], up["FeeUpAddGold"], up["FeeUpAddFactor"], up["MaxFeeLv"]), need, None))
        out.append(("promote", level_track(up["TimeUpBaseCoudGold"], up["TimeUpAddGold"], up["TimeUpAddFactor"], up["MaxTimeLv"]), need, None))
    # Shops and the special shop: clerks and service up to their tops (their goods are in `side_builds`).
    first_shop = side + len(rows.get("CanTingBase", [])) + len(rows.get("Office", []))
    if p["shops"]:
        kinds = sorted(rows["Shops"], key=lambda r: r["BuildGold"])
        built = p["shops"] if c == 4 else min(p["shops"], SHOP_KINDS_BEFORE_CHAPTER_4)
        services = {r["ShopId"]: r for r in rows["ShopServiceData"]}
        for k in range(min(built, len(rows["ShopBuild"]))):
            s = services[kinds[k]["ID"]]
            out += shop_service(s, first_shop + k)
        first_shop += min(built, len(rows["ShopBuild"]))
    if p["spec_shop"]:
        for k, s in enumerate(rows["SpecShopServiceData"]):
            out += shop_service(s, first_shop + k)
    return out


def run_sims(per):
    out = {}
    for c in range(1, 5):
        tables = {
            "admission": {c: per[c]["InstituteOfPhilosophy"]},
            "studytime": {c: per[c]["ClassRoomStudyTime"]},
            "stage": {c: per[c]["ClassRoomStage"]},
            "seat": {c: per[c]["ClassRoomSeat"]},
            "task1_gold": per[c]["TaskSystem"][0]["RewardGold"],
            "tasks": per[c]["TaskSystem"],
            "side_builds": side_builds(c, per[c]),
            "side_gates": side_gates(c, per[c]),
            "teacher_levels": per[c]["TeacherLevel"],
            "office": office_index(c, per[c]),
            "room_gates": room_gates(c, per[c]),
            "service_tracks": service_tracks(c, per[c]),
        }
        # The test player's absences, at the minutes and for the hours it went away.
        absences = [(a["minute"], a["hours"], offline_minutes(per, a["hours"]) * B.CHAPTERS[c]["offline_coe"])
                    for a in PLAYED.get(c, {}).get("offline", [])]
        log = sim.Chapter(c, tables).run(RUN_CAP_MINUTES, THRESHOLD_STARS[c], absences)
        log["stars_target"] = THRESHOLD_STARS[c]
        out[c] = log
    return out


def amount(v):
    v = float(v)
    for unit, size in (("T", 1e12), ("B", 1e9), ("M", 1e6), ("K", 1e3)):
        if abs(v) >= size:
            return f"{v / size:.3g}{unit}"
    return f"{v:.0f}"


def FC_offline(per):
    row = mall_row()
    minutes = offline_minutes(per, row["Time"][-1])
    coe = B.CHAPTERS[1]["offline_coe"]
    return (f"Offline: tiers end at {row['Time']} h with divisors {row['IncomePro']}; a full {row['Time'][-1]} h away "
            f"pays {minutes:.0f} min of income x {coe} = {minutes * coe:.0f} min (twice that after the offline advert).")


# The real game, measured headless (`quillmere --headless --time-scale 10`) on saves from `quillmere-tool save
# new DIR content/tables --past-opening [--chapter N] [--rooms K]`, gold read with `save dump` between a 10- and
# a 30-minute run: gold per minute with the chapter's first K classrooms open (level 1; chapter 1's first at
# level 2 with two seats, as the opening leaves it). Re-measure after changing the model.
MEASURED = {
    1: {1: 80, 2: 159, 3: 330, 4: 646},
    2: {1: 982, 2: 3295},
    3: {1: 50170, 2: 199634},
    4: {1: 2.01e6, 2: 6.45e6},
}
MEASURED_BEFORE = ("before this model (same tuition, so the same incomes: 77/156/331/644 in chapter 1, 1.1K, 50.2K and "
                   "2M in chapters 2 to 4): the first build marker cost 1.56K, 20 minutes of the starting income, and "
                   "chapter 3 earns only sign-up fees until its free first classroom is built")
MEASURED_AFTER = ("after: the first build marker costs 500; the game's gold goes 438 (the opening's), 438 at 60 s (loading and "
                  "the first walk in), 493 at 90 s, 516 at 120 s, so the marker is affordable within two minutes")
OFFLINE_HOURS = 8
# The test player's play from a new save (`quillmere-play --out DIR --seed N`: greedy, tapping through the
# screen, away early and late in each chapter for 1, 2, 4, 8 and 12 hours in turn), as played.py wrote it
# (`python3 content/tables/generator/played.py DIR --write`, then generate.py). The model plays the same
# absences, so the returns' gold reaches both.
PLAYED_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "played.json")
with open(PLAYED_FILE, encoding="utf-8") as _f:
    _PLAY = json.load(_f)
PLAYED = {int(c): fig for c, fig in _PLAY["chapters"].items()}
PLAYED_HOW = (f"greedy, new save, `quillmere-play --seed {_PLAY['play']['seed']}`, {_PLAY['play']['minutes']} "
              "game-minutes, tapping through the screen; generator/played.json")


def mall_row():
    import families_chapter as FC
    return FC.chapter_tables({c: 0 for c in range(1, 5)})["ShopMallAdmin"][0]


def offline_minutes(per, hours):
    """Minutes of the shown income paid for `hours` away, before the chapter's share."""
    row = mall_row()
    return B.offline_minutes(row["Time"], row["IncomePro"], hours)


def completion_minute(s):
    return s.get("stars_target_minute", s["done_minutes"])


def predicted_rooms_income(c, per, k):
    """The model's gold per minute with the first k classrooms open and nothing bought, as measured."""
    tables = {"admission": {c: per[c]["InstituteOfPhilosophy"]}, "studytime": {c: per[c]["ClassRoomStudyTime"]},
              "stage": {c: per[c]["ClassRoomStage"]}, "seat": {c: per[c]["ClassRoomSeat"]},
              "task1_gold": per[c]["TaskSystem"][0]["RewardGold"]}
    ch = sim.Chapter(c, tables)
    for i in range(k):
        ch.rooms[i]["open"] = True
    return ch.income()


def summary(sims, per):
    L = ["## Predictions, measurements and the play-through", "",
         "Model: the greedy run below. Game: the real binary headless, see MEASURED in generator/report.py. "
         "Play-through: the test player's figures, generator/played.json.", "",
         "| chapter | first purchase | first build (min) | every build (min) | next chapter's stars (min) | every track at its top (min) | "
         f"longest wait before completion (min) | {OFFLINE_HOURS} h away at minute 60 (min of play) |",
         "|---|---|---|---|---|---|---|---|"]
    for c in range(1, 5):
        s = sims[c]
        builds = [f"{s['opened'][i]:.0f}" for i in sorted(s["opened"]) if i > 1]
        coe = B.CHAPTERS[c]["offline_coe"]
        shown, actual = s["shown_at"].get(60, (0, 1))
        away = offline_minutes(per, OFFLINE_HOURS) * coe * shown / max(actual, 1e-9)
        L.append(f"| {c} | {s['first_buy']:.0f} s | {builds[0] if builds else '-'} | {', '.join(builds)} | "
                 f"{completion_minute(s):.0f} | {s['done_minutes']:.0f} | {s['longest_wait'] / 60:.1f} | {away:.0f} |")
    L += ["", "The columns: *first purchase*, seconds of play to the first thing bought; *first build*, the minute of "
          "the first classroom built after the chapter's free one (the second classroom); *every build*, the minutes "
          "the classrooms open, in plot order; *next chapter's stars*, the minute the school holds the star total "
          "the next chapter's threshold is drawn from; *every track at its top*, the minute every classroom, building "
          "and service track is at its top (the chapter's completion as the game checks it, which the test player's "
          "completion is compared with); *longest wait*, the longest stretch with nothing affordable, a look over the "
          "campus included; the last column, the minutes of play (the last ten minutes' income) that an eight-hour "
          "absence at minute 60 pays.", ""]
    L += offline_table(sims, per)
    L += played_table(sims)
    L += returns_table(sims)
    L += stretch_table(sims)
    L += ["", "Income per minute with the first classrooms open, model against the game:", "",
          "| chapter | rooms open | model (gold/min) | game (gold/min) | off by |", "|---|---|---|---|---|"]
    for c, rows in MEASURED.items():
        for k, game in rows.items():
            model = predicted_rooms_income(c, per, k)
            L.append(f"| {c} | {k} | {amount(model)} | {amount(game)} | {(model / game - 1) * 100:+.0f} % |")
    L += ["", f"Measured {MEASURED_BEFORE}; {MEASURED_AFTER}. The offline reward is the game's own formula (the "
          "shown income, every seat busy, through the tiers and the chapter's share); the test player measures it at "
          "each return, above.", ""]
    return L


# The returns the test player makes: early and late in each chapter, after these hours away.
OFFLINE_RETURNS = [1, 2, 4, 8, 12]
OFFLINE_AT = [20, 120]


# Model and play agree when the model's figure is within a quarter of the play's. A figure of a few minutes
# (a wait, a second classroom) is judged against SMALL_MINUTES instead: a look and a round take a minute, so
# a quarter of one or two minutes is below what either side can resolve.
AGREE_SHARE = 0.25
SMALL_MINUTES = 5.0


def agrees(played, model):
    if played is None or model is None:
        return "-"
    if max(played, model) <= SMALL_MINUTES:
        return "yes"
    return "yes" if abs(model - played) <= AGREE_SHARE * max(played, 1e-9) else "no"


def played_table(sims):
    L = ["", f"The test player ({PLAYED_HOW}) beside the model (player / model, then whether they agree: within a "
         f"quarter of the play's figure, or both at most {SMALL_MINUTES:.0f} minutes). The columns: *entered*, the "
         "minute of the whole play the chapter was entered; *second classroom*, minutes from entering it to its "
         "second classroom; *classroom builds*, minutes from entering the chapter to each classroom after the "
         "first, in plot order; *completion*, minutes from entering to the game's completion (every track at its "
         "top); *longest wait*, the longest stretch with nothing affordable before completion (the play counts it "
         "in whole minute rows, the model from its last round that could buy); *offline*, each return: the minute "
         "of the chapter it left at, the hours away and the pay as a share of what the last ten minutes of play "
         "earned (the test player's figure, then the one from its gold, below), the model's at the same minute "
         "beside it.", "",
         "| chapter | entered (min) | second classroom (min) | classroom builds (min) | completion (min) | "
         "longest wait (min) | offline (minute, hours away: % of play) |",
         "|---|---|---|---|---|---|---|"]
    for c, run in PLAYED.items():
        s = sims[c]
        model = [s["opened"][i] for i in sorted(s["opened"]) if i > 1]
        second = model[0] if model else None
        away = "; ".join(f"{a['minute']}, {a['hours']:g} h: {a['share']} %"
                         + (f" ({a['earned_share']} % from gold)" if a.get("earned_share") else "")
                         + f" / {100 * r['share']:.0f} %" for a, r in zip(run["offline"], s["returns"])) or "-"
        wait = s["longest_wait"] / 60
        done = run.get("complete")
        L.append(f"| {c} | {run['entered']} | {run.get('second', 'never')} / {second:.0f}: "
                 f"{agrees(run.get('second'), second)} | "
                 f"{', '.join(str(m) for m in run['builds']) or '-'} / {', '.join(f'{m:.0f}' for m in model)} | "
                 f"{done if done is not None else run.get('open', '-')} / {s['done_minutes']:.0f}: "
                 f"{agrees(done, s['done_minutes'])} | "
                 f"{run['wait']:g} / {wait:.1f}: {agrees(run['wait'], wait)} | {away} |")
    L += ["", agreement(sims), "", CALIBRATION_NOTE]
    for c, run in PLAYED.items():
        m = run.get("minutes")
        if m:
            L.append("")
            L.append(f"Where chapter {c}'s minutes went in the play (played.py): {m['purchases']} purchases in "
                     f"{m['span']} minutes, {m['tap_seconds']:.1f} s apart within a round of them, {m['between_rounds']} "
                     f"minutes between its {m['rounds']} rounds (the looks over the campus); the model "
                     f"{sims[c]['steps']} purchases in {sims[c]['done_minutes']:.0f} minutes.")
    return L


def agreement(sims):
    """Which of the play's figures the model meets within a quarter, and which not."""
    good, bad = [], []
    for c, run in PLAYED.items():
        s = sims[c]
        model = [s["opened"][i] for i in sorted(s["opened"]) if i > 1]
        pairs = [("second classroom", run.get("second"), model[0] if model else None),
                 ("completion", run.get("complete"), s["done_minutes"]),
                 ("longest wait", run["wait"], s["longest_wait"] / 60)]
        # The play's share of what its gold shows it earned (played.py), its own figure where that is missing.
        pairs += [(f"offline at minute {a['minute']} ({a['hours']:g} h)", a.get("earned_share") or a["share"],
                   100 * r["share"]) for a, r in zip(run["offline"], s["returns"])]
        for name, played, mod in pairs:
            if played is None:
                continue
            # Offline shares are percentages, not minutes: only the quarter applies.
            ok = agrees(played, mod) == "yes" if not name.startswith("offline") else \
                abs(mod - played) <= AGREE_SHARE * played
            (good if ok else bad).append(f"chapter {c} {name} ({played:g} / {mod:.0f})")
    return ("Within a quarter (player / model): " + (", ".join(good) or "none") + ". Not within a quarter: " +
            (", ".join(bad) or "none") + ".")


# What the calibration found on the play it was made against (seed 77, generator/played.json then).
CALIBRATION_NOTE = (
    "Calibration (seed-77 four-chapter play): the model used to play at an earlier player's pace (a 150 s look, "
    "4.8 s a purchase) and completed chapters 1 to 4 in 350, 591, 538 and 491 minutes against the play's 226, 328, "
    "347 and 519. It now plays the player's minute (one round a game-minute, a 20 s look, 2.6 s a purchase), its "
    "absences (a return's gold builds a chapter's second half), its relics (bought as each room opens, not at "
    "level 10) and a task claimed a round; the buildings appear as the campus lays them out (the dormitories, "
    "canteen, office, library and special shop with their classroom counts, each dormitory after the one before, "
    "chapter 2's third plot after the library, its shop kinds once their magicians' classrooms stand, no street "
    "in chapter 3, the vending machine with its classroom); the stars of lesson-time marks and of line, item and "
    "goods unlocks count; the teachers' skills raise tuition, pass chance and lesson time, and they are hired once "
    "the office stands. The chapter thresholds no longer follow the model's minutes: they are pinned to the star "
    "totals the tables ship (THRESHOLD_STARS). With these the model's shown income at the returns is within a few "
    "per cent of the game's where its school stands as far on (chapter 3 at minutes 20 and 121, chapter 4 at "
    "minute 20), chapters 1 and 2 completed within a quarter of the play, and the offline shares agreed with the "
    "play's measured from its gold at six of its eight returns. The test player's own figure of what play earned used to read low where a round "
    "of purchases ran over several minutes (it wrote a row for each minute missed, a moment apart, each counted "
    "as a minute that earned nothing): 4.41M against 18.6M from the gold at chapter 4's first return, so its 73 "
    "and 91 % there were some four and three times the share of what play earned (17 and 28 %); it now writes "
    "one row for such a round, and its figures come within a few points of the gold's at six of the eight returns. What was left, and what mended it: from the middle of chapters 3 and 4 "
    "the model's school grew faster than the play's and completed them in 219 and 296 minutes against the "
    "play's 345 and 491 (the seed-77 play made after the test player's income reading was mended). Both choose "
    "alike (a build in hand, else the most rule-of-thumb gain per gold, small change while a build is two minutes "
    "away) and spend the same gold in all (the tables fix every step), so the gap was the income: the game's "
    "shown income runs 1.9 to 8.9 times what play earns in chapter 3 and 1.9 to 3.4 times in chapter 4, stretch "
    "by stretch (the table below), while the model's ran 1.1 to 2.1 times (medians of an hour's rounds). The model now earns a measured share "
    "of its campus's income (REAL_SHARE), and completes chapters 1 to 4 within a quarter of the play. What still "
    "differs, and why: one share a chapter cannot follow the game's ratio as it rises over chapter 3 (from 1.9 "
    "to 8.9) while the model's falls (its seats and teachers raise the real income nearly as fast as the shown), "
    "so the model's school trails the play's early in a chapter (at chapter 3's minute 120: 85.7M shown against "
    "467M, four classrooms against seven) and catches up late; its shares at the early returns read high (up "
    "to 44 % against 28 % at chapter 3's minute 120) for the same reason. The cause of the game's low and "
    "rising ratio is not found: the reception lines do not bind in the model (tried), nor does a longer turnover "
    "of a seat or a walk to the farther seats fit chapters 1 to 4 together (tried). "
    "Chapter 1's return at minute 126 "
    "reads 51 % from the gold because that chapter's rows are three minutes apart and the ten minutes measured end "
    "six minutes before the return, while the income grows fast; the player's own figure there is 33 %.")


def returns_table(sims):
    """The shown income the game paid each return from beside the model's at the same minute, and each one's
    real income."""
    L = ["", "At each of the play's returns, the shown income (what the offline formula reads) and the real one (what "
         "the last ten minutes of play earned), the game's beside the model's at the same minute of the chapter. "
         "The game's shown income is drawn back from the return's pay. The play's real income twice: as the test "
         "player reports it, and from its gold (the gold in hand at two minute rows about ten minutes apart before "
         "the return, plus what was spent between them, task rewards left out). The player's figure divides each "
         "minute row's gold by at least a minute, so it reads low where its rows come closer than a minute apart "
         "(chapters 3 and 4, up to five rows a minute), and its offline shares read high by as much.", "",
         "| chapter | minute | hours away | shown: game / model (gold/min) | real: player / from gold / model "
         "(gold/min) | shown / real: game (from gold) / model | offline % of play: player / from gold / model |",
         "|---|---|---|---|---|---|---|"]
    for c, run in PLAYED.items():
        for a, r in zip(run["offline"], sims[c]["returns"]):
            earned = a.get("earned")
            L.append(f"| {c} | {a['minute']} | {a['hours']:g} | {amount(a['shown'])} / {amount(r['shown'])} | "
                     f"{amount(a['play'])} / {amount(earned) if earned else '-'} / {amount(r['real'])} | "
                     f"{a['shown'] / max(earned or a['play'], 1):.1f} / {r['shown'] / max(r['real'], 1e-9):.1f} | "
                     f"{a['share']} % / {a.get('earned_share') or '-'} % / {100 * r['share']:.0f} % |")
    return L


def stretch_table(sims):
    """The game's shown income over what play earned, stretch by stretch of each chapter, beside the model's: what
    sim.REAL_SHARE was measured from."""
    step = played_stretch()
    ends = [int(k) for run in PLAYED.values() for k in (run.get("shown_over_earned") or {})]
    starts = range(0, max(ends, default=0) + step, step)
    L = ["", f"Shown income over what play earned, in each {played_stretch()}-minute stretch of a chapter up to its "
         "completion (the median of the stretch's minute rows; game / model). sim.REAL_SHARE, the share of the "
         "campus's predicted income that play earns, was measured from these figures with the model run without "
         "it, and the model runs with it here.", "",
         "| chapter | " + " | ".join(f"from {m} min" for m in starts) + " |",
         "|---|" + "---|" * len(starts)]
    for c, run in PLAYED.items():
        game = run.get("shown_over_earned")
        if not game:
            continue
        step = played_stretch()
        model = {}
        for m, r in sims[c]["shown_over_real"]:
            model.setdefault(int(m // step) * step, []).append(r)
        cells = []
        for m in starts:
            g, v = game.get(str(m)), sorted(model.get(m, []))
            mid = v[len(v) // 2] if v else None
            cells.append(f"{g if g is not None else '-'} / {f'{mid:.2f}' if mid is not None else '-'}")
        L.append(f"| {c} | " + " | ".join(cells) + " |")
    left = ", ".join(f"{c}: {f:.2f}" for c, f in left_share(sims).items())
    L += ["", f"The share of the model's income that play would earn, by these stretches (1.00 where REAL_SHARE is right; with "
          f"REAL_SHARE at 1 this is its measurement): {left}."]
    return L


def left_share(sims):
    """By chapter, the factor still between the model's income and the play's: over the stretches both have, the
    mean on a log scale of the model's shown-over-real median against the game's."""
    import math
    out = {}
    step = played_stretch()
    for c, run in PLAYED.items():
        game = run.get("shown_over_earned") or {}
        model = {}
        for m, r in sims[c]["shown_over_real"]:
            model.setdefault(int(m // step) * step, []).append(r)
        logs = []
        for k, g in game.items():
            v = sorted(model.get(int(k), []))
            if v and g > 0:
                logs.append(math.log(v[len(v) // 2] / g))
        if logs:
            out[c] = math.exp(sum(logs) / len(logs))
    return out


def played_stretch():
    import played
    return played.STRETCH


def offline_share(c, shown, actual, hours, per):
    """Offline pay after `hours` away as a share of what the same time of play earns: the game pays the shown
    income (every seat busy) through the tiers and the chapter's share; play earns the real income."""
    coe = B.CHAPTERS[c]["offline_coe"]
    return offline_minutes(per, hours) * coe * shown / max(actual, 1e-9) / (hours * 60)


def offline_table(sims, per):
    """The shown income beside the real one where the test player goes away, and the offline pay's share of
    play after each absence."""
    L = ["Offline pay against play (model): the shown income is what the offline formula reads (every seat of every "
         "open classroom, every bed, canteen seat and shop counter busy, as the game adds it up), the real income what "
         "play earns (students arrive at the admission rate and pass each room in turn); the target is 20 to 60 % "
         "of play.", "",
         "| chapter | minute | shown (gold/min) | real (gold/min) | shown / real | " +
         " | ".join(f"{h} h away" for h in OFFLINE_RETURNS) + " |",
         "|---|---|---|---|---|" + "---|" * len(OFFLINE_RETURNS)]
    for c in range(1, 5):
        for m in OFFLINE_AT:
            shown, actual = sims[c]["shown_at"].get(m, (0, 1))
            shares = [offline_share(c, shown, actual, h, per) for h in OFFLINE_RETURNS]
            L.append(f"| {c} | {m} | {amount(shown)} | {amount(actual)} | {shown / max(actual, 1e-9):.1f} | " +
                     " | ".join(f"{100 * x:.0f} %" for x in shares) + " |")
    return L


def render(sims, per):
    L = ["# Balance report", "",
         "Written by content/tables/generate.py from the model in generator/balance.py; do not edit by hand.",
         "Greedy run from where the opening leaves the school, choosing as the test player does, in rounds, one each",
         f"game-minute: a look over the campus ({sim.LOOK_SECONDS:.0f} s), then up to {sim.ROUND_PURCHASES} purchases at "
         f"{sim.TAP_SECONDS} s each (another look when what it saw is spent); away when the test player is; a build it can pay for",
         "first, else the most rule-of-thumb income gain per gold, saving for a build two minutes of income away",
         "(buying only small change meanwhile); besides the classrooms, seats, lesson times, admissions, teacher hires",
         "and relics (bought as each classroom opens, multiplying its tuition) it buys every",
         "building and service track the chapter's completion asks for (reception and changing-room lines, beds, items",
         "and sleep times, canteen seats, dishes and service, vending goods, promotion stations, shops' clerks, service",
         "and goods) at their tables' prices and star needs; students take a lesson in every open classroom in turn,",
         "each room passing at most its seats' capacity; the other facilities' income is folded in as",
         f"+{int(sim.SIDE_INCOME_SHARE * 100)} % income, and play earns the measured share of the whole (REAL_SHARE, "
         f"chapters 1 to 4: {', '.join(f'{sim.REAL_SHARE[c]:g}' for c in sorted(sim.REAL_SHARE))}; see the stretches "
         "below). Amounts in gold (K, M, B, T).", ""]
    mall = FC_offline(per)
    L += [mall, ""]
    L += summary(sims, per)
    for c in range(1, 5):
        p = B.CHAPTERS[c]
        s = sims[c]
        L += [f"## Chapter {c}: {p['name']}", ""]
        L.append(f"- Every track at its top after {s['done_minutes']:.0f} min of active play; first purchase "
                 f"after {s['first_buy']:.0f} s; longest wait with nothing affordable {s['longest_wait'] / 60:.1f} min "
                 f"(at minute {s['longest_wait_at']:.0f}); {s['steps']} purchases.")
        L.append(f"- Stars: {s['stars_target']} (added to the threshold of the next chapter) held at minute "
                 f"{completion_minute(s):.0f}; at the end {s['stars_end']}; income at the end {amount(s['income_end'])}/min.")
        L.append("- Stars over time: " + ", ".join(f"{m} min {v}" for m, v in sorted(s["stars_at"].items())))
        L += ["", "| classroom | build cost | opened (min) | tuition L1 | L10 | L50 | L100 | upgrade L1 | L9 (break) | L50 | L98 | lesson s |",
              "|---|---|---|---|---|---|---|---|---|---|---|---|"]
        for i in range(1, p["classrooms"] + 1):
            opened = s["opened"].get(i)
            L.append("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |".format(
                i, amount(B.build_cost(c, i)), f"{opened:.0f}" if opened is not None else "-",
                *[amount(B.lesson_tuition(c, i, lv)) for lv in (1, 10, 50, 100)],
                *[amount(B.level_cost(c, i, g)) for g in (1, 9, 50, 98)], B.study_time(c, i)))
        adm = per[c]["InstituteOfPhilosophy"]
        L += ["", "Admissions (students per minute / price of the next grade): " +
              ", ".join(f"G{r['LevelID']} {r['Attribute']}/{amount(r['NeedGold'])}" for r in adm[::5]) + "."]
        desk = per[c]["CashCheckUpgrade"][0]
        desk_prices = [amount(B.track_price(desk["BasicCost1"], desk["Increase1"], desk["IncreaseRate1"], lv)) for lv in (1, 10, 25, 49)]
        L.append(f"Reception line 1 upgrade L1/10/25/49: {', '.join(desk_prices)}; service {desk['ServerTime1']} s "
                 f"- {desk['ReduceTime1']} s per level.")
        if "CanTingPropsData" in per[c]:
            foods = [r for r in per[c]["CanTingPropsData"] if r["level"] == 1]
            L.append("Canteen dishes (meal price at level 1 / unlock): " + ", ".join(
                f"{amount(f['Income'])}/{amount(u['UnlockCost'])}" for f, u in zip(foods, per[c]["CanTingProps"])) + ".")
        if "LiveRoomBase" in per[c]:
            L.append("Dormitories (build gold / star need): " + ", ".join(
                f"{amount(r['BuildGold'])}/{r['Preconditio']}" for r in per[c]["LiveRoomBase"]) + ".")
        if "Shops" in per[c]:
            L.append("Shops (build gold): " + ", ".join(amount(r["BuildGold"]) for r in per[c]["Shops"]) + ".")
        raises = sum(B.teacher_level_jewels(c, lv) for lv in range(1, p["teacher_levels"]))
        L.append("Jewels: relics " + ", ".join(str(B.relic_jewels(c, i)) for i in range(1, p["classrooms"] + 1)) +
                 f"; a teacher's raises to level {p['teacher_levels']} {raises}; hires (gold) " +
                 ", ".join(amount(B.teacher_recruit_gold(c, i)) for i in range(1, p["classrooms"] + 1)) +
                 ("; the level-10 task of each classroom pays its relic and raises." if c in B.TASK_CHAPTERS else
                  "; no task chain runs here, so the relics, the raises and the vending expansion cost no jewels."))
        vend = [r for r in per[c]["VendingPropsLevelData"] if r["level"] == 1]
        L.append("Vending goods (income per minute at level 1): " + ", ".join(amount(r["Income"]) for r in vend) + ".")
        L.append("")
    return "\n".join(L) + "\n"

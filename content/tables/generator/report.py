"""Greedy runs of every chapter and the balance report (BALANCE.md) written beside the tables."""
import balance as B
import sim

# Minute of active play at which the next chapter should open (its star threshold is taken there).
TARGET_MINUTES = {1: 180, 2: 210, 3: 250, 4: 320}
RUN_CAP_MINUTES = 1440


def run_sims(per):
    out = {}
    for c in range(1, 5):
        tables = {
            "admission": {c: per[c]["InstituteOfPhilosophy"]},
            "studytime": {c: per[c]["ClassRoomStudyTime"]},
            "stage": {c: per[c]["ClassRoomStage"]},
            "seat": {c: per[c]["ClassRoomSeat"]},
            "task1_gold": per[c]["TaskSystem"][0]["RewardGold"],
        }
        log = sim.Chapter(c, tables).run(RUN_CAP_MINUTES, TARGET_MINUTES[c])
        out[c] = log
    return out


def amount(v):
    v = float(v)
    for unit, size in (("T", 1e12), ("B", 1e9), ("M", 1e6), ("K", 1e3)):
        if abs(v) >= size:
            return f"{v / size:.3g}{unit}"
    return f"{v:.0f}"


def FC_offline(per):
    import families_chapter as FC
    row = FC.chapter_tables({c: 0 for c in range(1, 5)})["ShopMallAdmin"][0]
    prev, minutes = 0, 0.0
    for t, p in zip(row["Time"], row["IncomePro"]):
        minutes += (t - prev) * 60 / p
        prev = t
    coe = B.CHAPTERS[1]["offline_coe"]
    return (f"Offline: tiers end at {row['Time']} h with divisors {row['IncomePro']}; a full {row['Time'][-1]} h away "
            f"pays {minutes:.0f} min of income x {coe} = {minutes * coe:.0f} min (twice that after the offline advert).")


def render(sims, per):
    L = ["# Balance report", "",
         "Written by content/tables/generate.py from the model in generator/balance.py; do not edit by hand.",
         "Greedy run: a player who buys the affordable upgrade with the best income gain per gold (one tap a",
         "second) and otherwise waits; classrooms, seats, lesson times and admissions only, other facilities",
         f"folded in as +{int(sim.SIDE_INCOME_SHARE * 100)} % income. Amounts in gold (K, M, B, T).", ""]
    mall = FC_offline(per)
    L += [mall, ""]
    for c in range(1, 5):
        p = B.CHAPTERS[c]
        s = sims[c]
        L += [f"## Chapter {c}: {p['name']}", ""]
        L.append(f"- Every classroom opened and maxed after {s['done_minutes']:.0f} min of active play; first purchase "
                 f"after {s['first_buy']:.0f} s; longest wait with nothing affordable {s['longest_wait'] / 60:.1f} min "
                 f"(at minute {s['longest_wait_at']:.0f}); {s['steps']} purchases.")
        L.append(f"- Stars at minute {TARGET_MINUTES[c]}: {s['stars_target']} (added to the threshold of the next chapter); "
                 f"at the end {s['stars_end']}; income at the end {amount(s['income_end'])}/min.")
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
        vend = [r for r in per[c]["VendingPropsLevelData"] if r["level"] == 1]
        L.append("Vending goods (income per minute at level 1): " + ", ".join(amount(r["Income"]) for r in vend) + ".")
        L.append("")
    return "\n".join(L) + "\n"

"""Headless greedy player over the classroom economy of one chapter.

The model follows the campus as the game runs it: students arrive at the admission rate (a little under
it, `ARRIVAL_SHARE`, for the spawner's first delay and the walk in); each pays the sign-up fee at the
reception (the flat fee plus every open classroom's `AddCashCheckRevenue`), then walks the classrooms in
plot order, taking one lesson in each open room: a room passes at most its capacity (seats * 60 / (lesson
time + `LESSON_OVERHEAD`)), a passed lesson pays its tuition and the failed students leave; a teacher adds
its skills (tuition, pass chance, lesson time). Other facilities add `SIDE_INCOME_SHARE` on top. Jewels
come with the task that takes a classroom to level 10 (see `balance.classroom_jewels`), but the starting
jewels and the chain's first tasks carry the relics: the test player buys each within a minute or two of its
room's opening, and the model with it; a relic multiplies its room's tuition. The teacher, hired for gold, is raised as the room's levels allow. The player chooses as
the test player does, in rounds (a look over the campus, then up to `ROUND_PURCHASES` purchases at
`TAP_SECONDS` each): a build it can
pay for first, else the most rule-of-thumb gain per gold (`PLAYER_GAINS`), only small change while a build is
two minutes of income away. Besides the classrooms it buys what the chapter's completion asks to be at its
top: the other buildings (dormitories, canteen, office, shops, library), the shops' goods and every service
track (reception lines, the changing room, dormitory beds and items, canteen seats and dishes, vending goods,
promotion stations, shop clerks and service; `report.service_tracks`), at their tables' prices and star
needs; they earn within the side share. The task chain pays its gold as its classroom goals are met. The run
records when each classroom opens, the star total, the longest wait with nothing affordable, and the shown
income beside the real one: the shown income is the game's own sum (every classroom seat, bed, canteen seat
and shop counter busy), so the model predicts how far it runs ahead of what play earns. It goes away when the
test player does; a return pays the shown income through the offline tiers and the chapter's share.

Measured on the real binary (headless, past the chapter-1 opening, rooms opened by `save new --rooms`):
1/2/3/4 rooms earn 80/159/330/646 gold a minute; the chain above predicts 80/172/362/713 (BALANCE.md).
"""
import balance as B

ARRIVAL_SHARE = 0.93
LESSON_OVERHEAD = 4.0
# Rooms where the promotion plays in the seat after the lesson (chapter 2's first three): measured longer.
PROMOTE_IN_SEAT = {2: {1, 2, 3}}
PROMOTE_SEAT_SECONDS = 8.0
SIDE_INCOME_SHARE = 0.10
# What play earns of the income the campus above predicts, by chapter. Measured on the four-chapter play of
# seed 77 made after the test player's income reading was mended (played.json): its minute rows give the
# game's shown income and what play earned; over the 30-minute stretches of each chapter up to its
# completion, the model's shown-over-real median against the game's, the mean on a log scale, with the model
# run without this share (set it to 1 and BALANCE.md prints the measurement under the stretches): 0.767,
# 0.819, 0.609 and 0.518 in chapters 1 to 4. Where it comes from is not in the model: the game's students
# reach fewer lessons than the model's seats give them, the more so as chapters 3 and 4 grow.
REAL_SHARE = {1: 0.77, 2: 0.82, 3: 0.61, 4: 0.52}
SIGN_UP_FEE = B.CHAPTERS[1]["sign_up_fee"]
# A relic multiplies its classroom's tuition by this.
RELIC_SHARE = {c: 1 + (30 + 5 * c) / 100 for c in B.CHAPTERS}
# A teacher's level needs its classroom at this level times ten plus ten.
TEACHER_LEVEL_STEP = 10
# The test player plays in rounds, one each game-minute (at once when the last one ran past its minute): a look
# over the campus (its panels read, time running), then up to ROUND_PURCHASES purchases from what it saw, each
# taking TAP_SECONDS, and another look when what it saw is spent. Measured on the four-chapter play of seed 77
# (played.py): 2.5 to 2.7 s between purchases within a round (2.4 s the median; 3.1 in chapter 4); 37 to 48 s
# from a long round's last purchase to the next round's first, two looks (the one that found nothing left and
# the next round's); 18 to 20 s the shortest gap between rounds.
TAP_SECONDS = 2.6
LOOK_SECONDS = 20.0
ROUND_PURCHASES = 60
ROUND_SECONDS = 60.0
SAVE_SECONDS = 120  # a build this many seconds of income away is saved for
# The test player's rule of thumb (tests/play/player/Strategy.cpp, GainOf): how much a purchase of a kind
# raises the income, as a share of today's. The model chooses as the player does, so it predicts the
# player's pace; its income follows the campus as above.
PLAYER_GAINS = {"build": 10.0, "side": 10.0, "goods": 0.8, "level": 1.5, "seat": 1.2, "time": 1.0, "hire": 1.0, "grade": 1.5,
                "line": 0.8, "dorm": 0.6, "service": 0.6, "promote": 0.5, "vending": 0.6}
BUILDS = ("build", "side")
# While saving for a build, only what costs this share of it at most is bought.
SMALL_CHANGE = 1 / 50


class Chapter:
    def __init__(self, c, tables):
        self.c = c
        self.p = B.CHAPTERS[c]
        self.t = tables
        n = self.p["max_classrooms"]
        # The classroom each plot holds: the last choice of a plot that offers several, as a player takes
        # it (the others are shown as notes).
        self.ids = [plot[-1] for plot in self.p["plots"]]
        self.rooms = [dict(open=(i == 0), level=1, seats=1, tlv=1, relic=False, teacher=0) for i in range(n)]
        self.gold = self.p["init_gold"] * 1.0
        if c == 1:
            # Where the opening leaves a new school: classroom 1 one level and one seat up, the first task
            # claimed (its purchases in the opening cost nothing).
            self.rooms[0].update(level=2, seats=2)
            self.gold += tables["task1_gold"]
        # The task chain, claimed in turn as its goals are met (the first is the opening's in chapter 1).
        self.tasks = list(tables.get("tasks", []))[1 if c == 1 else 0:]
        # The teachers' skills by (teacher, level): teacher i teaches classroom i.
        self.teacher_rows = {(r["id"], r["level"]): r for r in tables.get("teacher_levels", [])}
        self.office = tables.get("office")  # teachers are hired once it stands
        # The other buildings (dormitories, canteen, office, shops, library): gold and stars, no income of
        # their own in the model (the side share covers it).
        self.side = [b[:3] for b in tables.get("side_builds", [])]
        # What each building's marker waits for (report.side_gates), and the plots that wait for a building.
        self.side_gates = tables.get("side_gates") or [None] * len(self.side)
        self.room_gates = tables.get("room_gates", {})
        self.side_done = set()
        # A shop's goods, unlocked and raised level by level once the shop stands: (building, goods) -> the
        # steps still to buy.
        self.goods = {(k, g): list(steps) for k, b in enumerate(tables.get("side_builds", [])) if len(b) > 3
                      for g, steps in enumerate(b[3])}
        self.goods_total = {key: len(steps) for key, steps in self.goods.items()}
        self.goods_income = {key: [st[2] for st in steps] for key, steps in self.goods.items()}
        # The service tracks the chapter's completion asks to be at their tops: (kind, steps, building).
        self.tracks = [[kind, list(steps), need, role, len(steps)] for kind, steps, need, role in tables.get("service_tracks", [])]
        self.grade = 1
        self.stars = self.p["star_room"][0] + self.p["star_seat"]
        self.time = 0.0
        self.trace = []  # (second, action, cost) of every purchase

    # ---- model values
    def rate(self):
        return self.t["admission"][self.c][self.grade - 1]["Attribute"]

    def lesson_time(self, i, tlv):
        st = self.t["studytime"][self.c][self.ids[i] - 1]
        return max(st["LimitTime"], st["StudyTime"] - st["ReduceTime"] * tlv)

    def teacher_skills(self, i, r):
        """What the room's teacher adds at its level, by skill kind (1 pass chance in points, 2 tuition in per
        cent, 3 lesson time in per cent), from the teachers' level table; nothing before the hire."""
        if not r.get("teacher"):
            return {}
        row = self.teacher_rows.get((self.ids[i], r["teacher"]))
        out = {}
        for k in (1, 2, 3):
            kind, effect = (row or {}).get(f"Skill{k}ID", 0), (row or {}).get(f"Skill{k}Effect") or []
            if kind and len(effect) >= 2:
                out[kind] = out.get(kind, 0.0) + effect[1]
        return out

    def tuition(self, i, r):
        """A passed lesson's pay: the level's tuition, the teacher's share on it, then the relic's."""
        t = B.lesson_tuition(self.c, self.ids[i], r["level"]) * (1 + self.teacher_skills(i, r).get(2, 0.0) / 100)
        return t * (RELIC_SHARE[self.c] if r["relic"] else 1)

    def cap(self, i, r=None):
        r = r or self.rooms[i]
        extra = PROMOTE_SEAT_SECONDS if self.ids[i] in PROMOTE_IN_SEAT.get(self.c, ()) else 0.0
        lesson = self.lesson_time(i, r["tlv"]) * (1 + self.teacher_skills(i, r).get(3, 0.0) / 100)
        return r["seats"] * 60.0 / (lesson + LESSON_OVERHEAD + extra) if r["open"] else 0.0

    def pass_rate(self, i, level, r=None):
        base = self.t["stage"][self.c][(self.ids[i] - 1) * 10 + min(level // 10, 9)]["StudySucRate"]
        return min(100.0, base + (self.teacher_skills(i, r).get(1, 0.0) if r else 0.0)) / 100.0

    def income(self, rooms=None, grade=None):
        rooms = rooms or self.rooms
        g = grade or self.grade
        flow = self.t["admission"][self.c][g - 1]["Attribute"] * ARRIVAL_SHARE
        fee = SIGN_UP_FEE + sum(B.sign_up_revenue(self.c, self.ids[i]) for i, r in enumerate(rooms) if r["open"])
        gold = flow * fee
        for i, r in enumerate(rooms):
            if not r["open"]:
                break  # students leave at the first plot without a classroom
            flow = min(flow, self.cap(i, r)) * self.pass_rate(i, r["level"], r)
            gold += flow * self.tuition(i, r)
        return gold * (1 + SIDE_INCOME_SHARE) * REAL_SHARE[self.c]

    def shown_income(self):
        """The income per minute the game shows and pays offline: every seat of every open room busy, at the
        tuition a lesson pays there (the teacher's and the relic's shares included; the lesson time without the
        teacher's cut, as the game adds it up)."""
        return sum(r["seats"] * 60.0 / self.lesson_time(i, r["tlv"]) * self.tuition(i, r)
                   for i, r in enumerate(self.rooms) if r["open"]) + self.side_shown()

    def played_rate(self, history, minutes=10):
        """Gold a minute that play earned over the last `minutes` (or since the start), as the test player
        measures a return against: early in a chapter the income grows within those minutes."""
        now_t, now_e = history[-1]
        start = max(0.0, now_t - minutes * 60)
        past_t, past_e = next(((t, e) for t, e in reversed(history) if t <= start), history[0])
        return (now_e - past_e) / max((now_t - past_t) / 60, 1e-9)

    def built(self, need):
        """Whether what a service track or a building needs stands: nothing, a building of `side_builds` by its
        index (or ("side", k)), or ("rooms", n), n classrooms open."""
        if need is None:
            return True
        if isinstance(need, tuple):
            if need[0] == "side":
                return need[1] in self.side_done
            if need[0] == "never":
                return False
            if need[0] == "all":
                return all(self.built(n) for n in need[1])
            return sum(r["open"] for r in self.rooms) >= need[1]
        return need in self.side_done

    def side_shown(self):
        """The shown income of the dormitories, the canteen and the shops, as the game adds it up: every bed,
        canteen seat and shop counter busy, at the items' incomes and the times their tracks have reached."""
        terms = {}
        for kind, steps, need, role, total in self.tracks:
            if role is None or not self.built(need):
                continue
            t = terms.setdefault(role["term"], dict(income=0.0, seats=1, time={}))
            bought = total - len(steps)
            if role["part"] == "item" and bought:
                t["income"] += role["incomes"][bought - 1]
            elif role["part"] == "seats":
                t["seats"] += bought
            elif role["part"] in ("time", "clerk", "service"):
                t["time"][role["part"]] = max(role["limit"], role["start"] - role["reduce"] * bought)
        for (k, g), steps in self.goods.items():
            if k in self.side_done:
                bought = self.goods_total[(k, g)] - len(steps)
                if bought:
                    terms.setdefault(("shop", k), dict(income=0.0, seats=1, time={}))["income"] += self.goods_income[(k, g)][bought - 1]
        gold = 0.0
        for term, t in terms.items():
            if term[0] == "dorm":
                gold += t["income"] * t["seats"] * 60 / (2 * t["time"].get("time", 8) + 40)
            elif term[0] == "canteen":
                gold += t["income"] * t["seats"] * 60 / (2 * t["time"].get("time", 6) + 20)
            else:
                gold += t["income"] * 60 / (t["time"].get("service", 8) + t["time"].get("clerk", 6) + 30)
        return gold

    # ---- options: (cost, apply function, stars gained)
    def options(self):
        opts = []
        for i, r in enumerate(self.rooms):
            if not r["open"]:
                prev_open = i == 0 or self.rooms[i - 1]["open"]
                laid_out = i not in self.room_gates or self.room_gates[i] in self.side_done
                if prev_open and laid_out and self.stars >= self.p["room_star_req"][i]:
                    opts.append((B.build_cost(self.c, self.ids[i]), ("build", i), self.p["star_room"][0]))
                continue
            if r["level"] < B.MAX_LEVEL:
                need = self.t["stage"][self.c][(self.ids[i] - 1) * 10 + min(r["level"] // 10, 9)]["StageNeedStar"]
                if r["level"] % 10 != 9 or self.stars >= need:
                    st = self.p["star_stage"] if (r["level"] + 1) % 10 == 0 else 0
                    opts.append((B.level_cost(self.c, self.ids[i], r["level"]), ("level", i), st))
            seat = self.t["seat"][self.c][self.ids[i] - 1]
            if r["seats"] < seat["MaxSitCount"]:
                opts.append((seat["UnlockCost"][r["seats"]], ("seat", i), self.p["star_seat"]))
            if r["teacher"] == 0 and (self.office is None or self.office in self.side_done):
                opts.append((B.teacher_recruit_gold(self.c, self.ids[i]), ("hire", i), 0))
            st = self.t["studytime"][self.c][self.ids[i] - 1]
            if st["StudyTime"] - st["ReduceTime"] * r["tlv"] - st["LimitTime"] > 0.02:
                k = st["IncreaseRate"]
                cost = B.track_price(st["BasicStudyCost"], st["Increase"], k, r["tlv"])
                opts.append((cost, ("time", i), self.time_mark_stars(i, r["tlv"])))
        for k, (gold, need, stars) in enumerate(self.side):
            if k not in self.side_done and self.stars >= need and self.built(self.side_gates[k]):
                opts.append((gold, ("side", k), stars))
        for key, steps in self.goods.items():
            if steps and key[0] in self.side_done and self.stars >= steps[0][1]:
                opts.append((steps[0][0], ("goods", key), steps[0][3] if len(steps[0]) > 3 else 0))
        for k, (kind, steps, need, _, _) in enumerate(self.tracks):
            if steps and self.built(need) and self.stars >= steps[0][1]:
                opts.append((steps[0][0], (kind, ("track", k)), steps[0][2] if len(steps[0]) > 2 else 0))
        if self.grade < len(self.t["admission"][self.c]):
            opts.append((self.t["admission"][self.c][self.grade - 1]["NeedGold"], ("grade", 0), 0))
        return opts

    def time_mark_stars(self, i, tlv):
        """Stars of the lesson-time raise from `tlv`: each quarter of the room's track and its top give the
        chapter's time stars, as the upgrade panel marks them."""
        st = self.t["studytime"][self.c][self.ids[i] - 1]
        n = 0
        while st["StudyTime"] - st["ReduceTime"] * (n + 1) - st["LimitTime"] > 0.02 and n < 400:
            n += 1
        level = tlv  # raises bought once this one is
        marks = [n * q / 4 for q in (1, 2, 3)]
        hit = level >= n or any(level - 1 < m <= level for m in marks)
        return self.p["star_time"] if hit else 0

    def after(self, action):
        kind, i = action
        rooms = [dict(r) for r in self.rooms]
        grade = self.grade
        if kind == "build":
            rooms[i]["open"] = True
        elif kind == "level":
            rooms[i]["level"] += 1
        elif kind == "seat":
            rooms[i]["seats"] += 1
        elif kind == "time":
            rooms[i]["tlv"] += 1
        elif kind == "hire":
            rooms[i]["teacher"] = 1
        elif kind == "grade":
            grade += 1
        return rooms, grade

    def task_met(self, task):
        goal, vals = task["ConditionID"], task["ConditionValue"]
        if goal == 5:  # classroom built
            return any(r["open"] and self.ids[i] == vals[0] for i, r in enumerate(self.rooms))
        if goal == 6:  # the classroom of a plot at a level
            i = vals[0] - 1
            return i < len(self.rooms) and self.rooms[i]["open"] and self.rooms[i]["level"] >= vals[1]
        # The other goals (service upgrades, a dormitory, the canteen, a promotion...) are cheap beside the
        # classrooms: the player meets them as they come.
        return True

    def claim_tasks(self):
        # The player claims the task in hand once a minute, as it starts a round.
        if self.tasks and self.task_met(self.tasks[0]):
            self.gold += self.tasks.pop(0)["RewardGold"]

    def jewel_buys(self):
        """The relic as its room opens (the test player buys it within a minute or two: the starting jewels and
        the task chain's carry it), the teacher's raises as its room's levels allow."""
        top = self.p["teacher_levels"]
        for r in self.rooms:
            r["relic"] = r["relic"] or r["open"]
            while 0 < r["teacher"] < top and r["level"] >= TEACHER_LEVEL_STEP * r["teacher"] + 10:
                r["teacher"] += 1

    def buy(self, best, log):
        cost, act, st = best
        self.trace.append((self.time, act, cost))
        self.gold -= cost
        self.rooms, self.grade = self.after(act)
        if act[0] == "side":
            self.side_done.add(act[1])
        if isinstance(act[1], tuple) and act[1][0] == "track":
            self.tracks[act[1][1]][1].pop(0)
        elif act[0] == "goods":
            self.goods[act[1]].pop(0)
        self.jewel_buys()
        self.stars += st
        log["star_times"].append((self.time / 60, self.stars))
        if act[0] == "build":
            log["opened"][self.ids[act[1]]] = self.time / 60
        if self.time <= 60 * 60:
            log["income_at"].setdefault(int(self.time // 60), self.income())
        if log["first_buy"] is None:
            log["first_buy"] = self.time
        log["steps"] += 1

    def choose(self, opts):
        """The player's choice: a build in hand first; else the most rule-of-thumb gain per gold, keeping to
        small change while a build is two minutes of income away. None when nothing is affordable."""
        inc = self.income() / 60.0
        affordable = [o for o in opts if o[0] <= self.gold]
        builds = [o for o in affordable if o[1][0] in BUILDS]
        in_reach = [o[0] for o in opts if o[1][0] in BUILDS and self.gold < o[0] <= self.gold + inc * SAVE_SECONDS]
        save_for = min(in_reach, default=0)
        candidates = builds or [o for o in affordable if not save_for or o[0] <= save_for * SMALL_CHANGE]
        return max(candidates, key=lambda o: PLAYER_GAINS[o[1][0]] / max(o[0], 1), default=None)

    def run(self, until_minutes, target_stars=None, absences=()):
        """Plays until every track is at its top (or `until_minutes`); `target_stars`, the star total whose
        minute is recorded (`stars_target_minute`); `absences`, the test player's: (minute of play, hours away,
        minutes of the shown income the return pays), the return's gold in hand before the next round."""
        log = dict(star_times=[], income_at={0: self.income()}, shown_at={}, longest_wait_at=0.0, first_buy=None,
                   opened={1: 0.0}, longest_wait=0.0, stars_at={}, steps=0, states={}, returns=[], shown_over_real=[])
        away = sorted(absences)
        marks = [60, 120, 180, 240, 300, 360, 420, 480]
        # When the test player goes away, early and late in a chapter: the shown income against the real.
        shown_marks = [10, 20, 30, 60, 90, 120, 180, 240]
        # Gold earned by play so far, at the end of each step: what the last ten minutes earned is what the
        # test player measures a return's pay against.
        earned, history = 0.0, [(0.0, 0.0)]

        def advance(dt):
            nonlocal earned
            inc = self.income() / 60.0
            self.time += dt
            self.gold += inc * dt
            earned += inc * dt
            history.append((self.time, earned))
            for m in marks:
                if m not in log["stars_at"] and self.time >= m * 60:
                    log["stars_at"][m] = self.stars
            for m in shown_marks:
                if m not in log["shown_at"] and self.time >= m * 60:
                    log["shown_at"][m] = (self.shown_income(), self.played_rate(history))
                    log["states"][m] = self.state()

        # The player's minute: a round starts on each game-minute, or at once when the last one ran past it.
        next_round = 0.0
        last_buying = 0.0  # the start of the last round with something affordable
        waiting_since = None
        done = False
        while self.time < until_minutes * 60 and not done:
            if self.time < next_round:
                advance(next_round - self.time)
            while away and self.time >= away[0][0] * 60:
                minute, hours, pay_minutes = away.pop(0)
                shown, real = self.shown_income(), self.played_rate(history)
                pay = shown * pay_minutes
                self.gold += pay
                log["returns"].append(dict(minute=minute, hours=hours, shown=shown, real=real, pay=pay,
                                           share=pay / max(real * hours * 60, 1e-9), state=self.state()))
            start = self.time
            next_round = start + ROUND_SECONDS
            log["shown_over_real"].append((start / 60, self.shown_income() / max(self.income(), 1e-9)))
            self.claim_tasks()
            bought, looked, rescanned, affordable = 0, False, False, False
            while bought < ROUND_PURCHASES:
                opts = self.options()
                if not opts:
                    done = True
                    break
                if not looked:
                    advance(LOOK_SECONDS)  # a look over everything, time running
                    looked = True
                    # Whether anything could be paid for is judged on what the look found, saving or not.
                    affordable = any(o[0] <= self.gold for o in self.options())
                    continue
                best = self.choose(opts)
                if best is None:
                    if bought and not rescanned:
                        # What the last purchases showed is spent: the player looks over everything again.
                        advance(LOOK_SECONDS)
                        rescanned = True
                        continue
                    break
                rescanned = False
                self.buy(best, log)
                bought += 1
                advance(TAP_SECONDS)
            if done:
                break
            # A round with nothing affordable prolongs the wait from the last round that had something.
            if bought or affordable:
                waiting_since = None
                last_buying = start
            else:
                if waiting_since is None:
                    waiting_since = last_buying
                if start - waiting_since > log["longest_wait"]:
                    log["longest_wait"], log["longest_wait_at"] = start - waiting_since, waiting_since / 60
                if self.income() <= 0:
                    break
            if target_stars is not None and "stars_target_minute" not in log and self.stars >= target_stars:
                log["stars_target_minute"] = self.time / 60
        log["done_minutes"] = self.time / 60
        log["income_end"] = self.income()
        log["stars_end"] = self.stars
        log["levels"] = [r["level"] for r in self.rooms]
        return log

    def state(self):
        """What the campus holds at a mark: open rooms, their levels, seats and lesson-time raises, the grade."""
        open_rooms = [r for r in self.rooms if r["open"]]
        return dict(rooms=len(open_rooms), levels=sum(r["level"] for r in open_rooms),
                    seats=sum(r["seats"] for r in open_rooms), tlv=sum(r["tlv"] - 1 for r in open_rooms),
                    grade=self.grade, stars=self.stars)

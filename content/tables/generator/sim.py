"""Headless greedy player over the classroom economy of one chapter.

The model: students arrive at the admission rate; each takes `lessons_per_student` lessons, spread over
the open classrooms by capacity (seats * 60 / lesson time); a lesson pays its tuition with the pass
rate; every arrival also pays the sign-up fee. Other facilities add `side_income_share` on top. The
greedy player buys, whenever it can, the affordable option with the best income gain per gold, and
otherwise waits for the cheapest one. The run records when each classroom opens, the star total, and
the longest wait with nothing affordable.
"""
import balance as B

LESSONS_PER_STUDENT = 1.4
PASS_RATE = 0.85
SIDE_INCOME_SHARE = 0.35


class Chapter:
    def __init__(self, c, tables):
        self.c = c
        self.p = B.CHAPTERS[c]
        self.t = tables
        n = self.p["max_classrooms"]
        self.rooms = [dict(open=(i == 0), level=1, seats=1, tlv=1) for i in range(n)]
        self.gold = self.p["init_gold"] * 1.0
        self.grade = 1
        self.stars = self.p["star_room"][0] + self.p["star_seat"]
        self.time = 0.0

    # ---- model values
    def rate(self):
        return self.t["admission"][self.c][self.grade - 1]["Attribute"]

    def lesson_time(self, i, tlv):
        st = self.t["studytime"][self.c][i]
        return max(st["LimitTime"], st["StudyTime"] - st["ReduceTime"] * tlv)

    def cap(self, i, r=None):
        r = r or self.rooms[i]
        return r["seats"] * 60.0 / self.lesson_time(i, r["tlv"]) if r["open"] else 0.0

    def income(self, rooms=None, grade=None):
        rooms = rooms or self.rooms
        g = grade or self.grade
        rate = self.t["admission"][self.c][g - 1]["Attribute"]
        caps = [self.cap(i, r) for i, r in enumerate(rooms)]
        total_cap = sum(caps) or 1.0
        demand = rate * LESSONS_PER_STUDENT
        gold = rate * self.p["sign_up_fee"] * self.p["scale"]
        for i, r in enumerate(rooms):
            if not r["open"]:
                continue
            lessons = min(caps[i], demand * caps[i] / total_cap)
            gold += lessons * PASS_RATE * B.lesson_tuition(self.c, i + 1, r["level"])
        return gold * (1 + SIDE_INCOME_SHARE)

    # ---- options: (cost, apply function, stars gained)
    def options(self):
        opts = []
        for i, r in enumerate(self.rooms):
            if not r["open"]:
                prev_open = i == 0 or self.rooms[i - 1]["open"]
                if prev_open and self.stars >= self.p["room_star_req"][i]:
                    opts.append((B.build_cost(self.c, i + 1), ("build", i), self.p["star_room"][0]))
                continue
            if r["level"] < B.MAX_LEVEL:
                need = self.t["stage"][self.c][i * 10 + min(r["level"] // 10, 9)]["StageNeedStar"]
                if r["level"] % 10 != 9 or self.stars >= need:
                    st = self.p["star_stage"] if (r["level"] + 1) % 10 == 0 else 0
                    opts.append((B.level_cost(self.c, i + 1, r["level"]), ("level", i), st))
            seat = self.t["seat"][self.c][i]
            if r["seats"] < seat["MaxSitCount"]:
                opts.append((seat["UnlockCost"][r["seats"]], ("seat", i), self.p["star_seat"]))
            st = self.t["studytime"][self.c][i]
            if st["StudyTime"] - st["ReduceTime"] * r["tlv"] - st["LimitTime"] > 0.02:
                k = st["IncreaseRate"]
                cost = B.track_price(st["BasicStudyCost"], st["Increase"], k, r["tlv"])
                opts.append((cost, ("time", i), 0))
        if self.grade < len(self.t["admission"][self.c]):
            opts.append((self.t["admission"][self.c][self.grade - 1]["NeedGold"], ("grade", 0), 0))
        return opts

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
        else:
            grade += 1
        return rooms, grade

    def run(self, until_minutes, target_minutes):
        log = dict(longest_wait_at=0.0, first_buy=None, opened={1: 0.0}, longest_wait=0.0, stars_at={}, steps=0)
        marks = [60, 120, 180, 240, 300, 360, 420, 480]
        while self.time < until_minutes * 60:
            inc = self.income() / 60.0
            opts = self.options()
            if not opts:
                break
            cur = self.income()
            best = None
            for cost, act, st in opts:
                if cost <= self.gold:
                    rooms, grade = self.after(act)
                    gain = self.income(rooms, grade) - cur + st * 0.01 * cur
                    score = gain / max(cost, 1)
                    if best is None or score > best[0]:
                        best = (score, cost, act, st)
            if best is None:
                cost = min(o[0] for o in opts)
                wait = (cost - self.gold) / max(inc, 1e-9)
                if wait > log["longest_wait"]:
                    log["longest_wait"], log["longest_wait_at"] = wait, self.time / 60
                self.time += wait
                self.gold = cost
                continue
            _, cost, act, st = best
            self.gold -= cost
            self.rooms, self.grade = self.after(act)
            self.stars += st
            if act[0] == "build":
                log["opened"][act[1] + 1] = self.time / 60
            if log["first_buy"] is None:
                log["first_buy"] = self.time
            log["steps"] += 1
            self.time += 1.0  # a tap a second
            self.gold += inc
            if "stars_target" not in log and self.time >= target_minutes * 60:
                log["stars_target"] = self.stars
            for m in marks:
                if m not in log["stars_at"] and self.time >= m * 60:
                    log["stars_at"][m] = self.stars
        log.setdefault("stars_target", self.stars)
        log["done_minutes"] = self.time / 60
        log["income_end"] = self.income()
        log["stars_end"] = self.stars
        log["levels"] = [r["level"] for r in self.rooms]
        return log

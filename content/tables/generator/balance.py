"""Balance model of Quillmere: the named parameters per chapter and the curves built from them.

Every money value of a chapter is expressed in that chapter's gold scale (`scale`): each campus starts
its own economy from its starting gold, so later chapters run on bigger numbers and longer curves.

Curves
- Classroom i (1-based) of a chapter: tuition = tuition0 * tuition_growth^(i-1); level cost base =
  tuition * cost_per_tuition; build cost = tuition * build_cost_tuition * build_growth^(i-1).
- Stage s (1..10) of a classroom: tuition added per level = tuition * level_tuition * stage_tuition^(s-1),
  level cost increment = base cost * level_cost * stage_cost^(s-1). stage_cost > stage_tuition, so each
  stage pays back more slowly than the one before (the chapter slows down towards its end).
- Breakthrough at the end of stage s: breakthrough_mult times the ordinary upgrade cost at that level.
- Service tracks (desks, changing room, canteen, dormitory sleep, shops, stations): price =
  (base + add*(lv-1)) * (1 + rate*(lv-1)), the base tied to the chapter's first tuition.
- Prices: every gold price of the classroom track (levels, builds, seats, lesson times, admissions) is
  multiplied by the chapter's `price_scale`, which sets how long the chapter takes to play.
- Unlock thresholds (school stars) grow with the room index; chapter thresholds come from the star totals.
- Jewels: a chapter completes only with every classroom's relic and every teacher at the top level, both
  paid in jewels. The task "classroom i reaches level 10" pays what classroom i's relic and its teacher's
  levels cost (`classroom_jewels`), so the jewels come with the rooms and never hold the chapter up; the
  other tasks' jewels and the starting ones are left for course skills and the rest. Chapter 3 has no task
  chain: its relics, teacher raises and vending expansion cost no jewels.
"""

# Gold scale, room counts and the main curve parameters per chapter.
CHAPTERS = {
    1: dict(
        name="Quillmere Academy", price_scale=2.4, scale=1, init_gold=150, init_stars=0, max_stars=1200,
        classrooms=10, max_classrooms=8, plots=[[1], [2], [3], [4], [5], [6], [7], [8, 9, 10]],
        tuition0=6, tuition_growth=2.05, cost_per_tuition=3.0, build_cost_tuition=150, build_growth=1.28,
        first_build_gold=500, second_build_gold=2200,
        level_tuition=0.18, stage_tuition=1.55, level_cost=0.32, stage_cost=1.66, breakthrough_mult=2.5,
        soft_breakthroughs=2,
        study_time0=6.0, study_time_step=0.8, study_reduce=0.06, study_limit_share=0.8,
        seats=[5, 5, 5, 5, 6, 6, 6, 6, 6, 6], desks=3, desk_lines=[3, 5, 5], dorms=6, canteen=True,
        locker=True, stations=2, shops=0, spec_shop=False, library=False, training=False,
        admission_grades=20, admission_rate0=6, admission_growth=1.62, admission_rate_step=1.6,
        sign_up_fee=4, star_room=[3, 4], star_stage=2, star_seat=1, star_time=2,
        room_star_req=[0, 0, 4, 10, 20, 34, 52, 74, 96, 96],
        teacher_levels=5, offline_coe=0.12, pass_drop=2,
    ),
    2: dict(
        name="Mistvale Campus", first_build_gold=500, price_scale=1.5, scale=40, init_gold=2500, init_stars=0, max_stars=1500,
        classrooms=5, max_classrooms=5, plots=[[1], [2], [3], [4], [5]],
        tuition0=5, tuition_growth=2.6, cost_per_tuition=4.0, build_cost_tuition=200, build_growth=1.4,
        level_tuition=0.17, stage_tuition=1.55, level_cost=0.36, stage_cost=2.04, breakthrough_mult=4,
        study_time0=9.0, study_time_step=1.0, study_reduce=0.04, study_limit_share=0.8,
        seats=[8, 8, 8, 5, 5], desks=2, desk_lines=[4, 5], dorms=3, canteen=True,
        locker=True, stations=1, shops=4, spec_shop=True, library=True, training=True,
        admission_grades=25, admission_rate0=8, admission_growth=1.55, admission_rate_step=1.7,
        sign_up_fee=4, star_room=[4, 5], star_stage=3, star_seat=1, star_time=2,
        room_star_req=[0, 0, 24, 48, 80],
        teacher_levels=6, offline_coe=0.12, pass_drop=2,
    ),
    3: dict(
        name="Emberpeak Campus", first_build_gold=500, price_scale=2.25, scale=1500, init_gold=100000, init_stars=0, max_stars=1800,
        classrooms=7, max_classrooms=7, plots=[[1], [2], [3], [4], [5], [6], [7]],
        tuition0=5, tuition_growth=2.35, cost_per_tuition=3.4, build_cost_tuition=160, build_growth=1.38,
        level_tuition=0.16, stage_tuition=1.55, level_cost=0.35, stage_cost=2.06, breakthrough_mult=4,
        study_time0=6.5, study_time_step=1.0, study_reduce=0.07, study_limit_share=0.8,
        seats=[8, 8, 8, 8, 8, 8, 8], desks=2, desk_lines=[5, 5], dorms=5, canteen=True,
        locker=True, stations=2, shops=4, spec_shop=True, library=False, training=False,
        admission_grades=30, admission_rate0=10, admission_growth=1.5, admission_rate_step=1.8,
        sign_up_fee=4, star_room=[5, 6], star_stage=3, star_seat=1, star_time=3,
        room_star_req=[0, 0, 28, 55, 90, 135, 190],
        teacher_levels=7, offline_coe=0.12, pass_drop=2,
    ),
    4: dict(
        name="Starhaven Campus", first_build_gold=500, price_scale=2.9, scale=60000, init_gold=5000000, init_stars=0, max_stars=2200,
        classrooms=6, max_classrooms=6, plots=[[1], [2], [3], [4], [5], [6]],
        tuition0=5, tuition_growth=2.3, cost_per_tuition=3.6, build_cost_tuition=180, build_growth=1.4,
        level_tuition=0.15, stage_tuition=1.55, level_cost=0.36, stage_cost=2.1, breakthrough_mult=4,
        study_time0=8.0, study_time_step=1.2, study_reduce=0.08, study_limit_share=0.8,
        seats=[7, 7, 7, 7, 7, 7], desks=1, desk_lines=[5], dorms=0, canteen=False,
        locker=False, stations=2, shops=2, spec_shop=False, library=False, training=False,
        admission_grades=35, admission_rate0=12, admission_growth=1.45, admission_rate_step=1.9,
        sign_up_fee=4, star_room=[6, 7], star_stage=4, star_seat=1, star_time=3,
        room_star_req=[0, 0, 32, 62, 100, 150],
        teacher_levels=8, offline_coe=0.13, pass_drop=2,
    ),
}

# Magician that a classroom promotes into, per chapter and classroom id.
PROMOTE_WIZARD = {
    1: [10002, 10002, 10003, 10003, 10004, 10004, 10005, 10009, 10010, 10001],
    2: [10006, 10006, 10007, 10007, 10008],
    3: [10011, 10011, 10012, 10012, 10013, 10013, 10014],
    4: [10015, 10015, 10016, 10016, 10017, 10017],
}

# Classroom counts at which a chapter's promotion stations open, as the game opens them; chapter 2's
# campus promotes in the classroom seats and opens none.
PROMOTE_STATIONS_AT = {1: [4, 7], 2: [], 3: [4, 7], 4: [6]}

# Chapters 3 and 4's promotion ring pays its fee as wizard chips, whatever the chapter's gold scale: the
# fee (station 1's at fee level 1, its raise per level; station k pays 3^(k-1) times it) is on the chip
# scale of the gem and weapon upgrades, so a late school earns a few thousand chips an hour. Chapter 1's
# fee is its gold scale, which is already the chip scale.
PROMOTE_CHIP_FEE = {3: (2, 1), 4: (3, 1)}

MAX_LEVEL = 100
STAGES = 10
# A raise of a service track (reception lines, the changing room, dormitory and canteen times, promotion
# stations, shop clerks and service) does what this many small raises of the tables' first design do. A chapter
# completes only with every track at its top, one raise a tap; at 2 the test player completed chapters 1 to 3 in
# 307, 361 and 378 minutes (at 1: 342 and 400 for chapters 1 and 2), but the campus's unit tests hold the figures
# of 1, so 1 it stays until they move with it.
SERVICE_STEP = 1


def tuition(c, i):
    p = CHAPTERS[c]
    return p["tuition0"] * p["scale"] * p["tuition_growth"] ** (i - 1)


def stage_increase_tuition(c, i, s):
    p = CHAPTERS[c]
    return max(1, round(tuition(c, i) * p["level_tuition"] * p["stage_tuition"] ** (s - 1)))


def stage_promote_tuition(c, i, s):
    return stage_increase_tuition(c, i, s) * 6


def base_level_cost(c, i):
    p = CHAPTERS[c]
    return max(5, round(tuition(c, i) * p["cost_per_tuition"] * p["price_scale"]))


def stage_increase_cost(c, i, s):
    p = CHAPTERS[c]
    return max(1, round(base_level_cost(c, i) * p["level_cost"] * p["stage_cost"] ** (s - 1)))


def level_cost(c, i, g):
    """Cost of the upgrade from level g, as the upgrade panel computes it."""
    inc = [stage_increase_cost(c, i, s) for s in range(1, STAGES + 1)]
    if g % 10 == 9:
        return breakthrough_cost(c, i, g // 10 + 1)
    if g < 10:
        return base_level_cost(c, i) + g * inc[0]
    n = g // 10
    total = base_level_cost(c, i) + sum(9 * inc[k] for k in range(n))
    if g <= 99:
        total += (g % 10) * inc[min(n, 9)]
    return total


def breakthrough_cost(c, i, s):
    """Cost of the breakthrough at the end of stage s (from level 10*s-1)."""
    p = CHAPTERS[c]
    inc = [stage_increase_cost(c, i, k) for k in range(1, STAGES + 1)]
    g = 10 * s - 1
    n = g // 10
    ordinary = base_level_cost(c, i) + sum(9 * inc[k] for k in range(n)) + (g % 10) * inc[min(n, 9)]
    # The last breakthroughs end the track: a smaller jump keeps the final stretch moving. In chapter 1 the
    # last classroom's track is all that is left to buy at the end, so its last two jumps are the smaller.
    mult = p["breakthrough_mult"] * (0.5 if s > STAGES - p.get("soft_breakthroughs", 1) else 1.0)
    return round(ordinary * mult)


def lesson_tuition(c, i, level):
    inc = [stage_increase_tuition(c, i, s) for s in range(1, STAGES + 1)]
    prom = [stage_promote_tuition(c, i, s) for s in range(1, STAGES + 1)]
    base = round(tuition(c, i))
    if level < 10:
        return base + level * inc[0]
    n = min(level // 10, 10)
    total = base + sum(9 * inc[k] + prom[k] for k in range(n))
    if level <= 99:
        total += (level % 10) * inc[n]
    return total


def sign_up_revenue(c, i):
    """What open classroom i adds to every arrival's sign-up fee at the reception."""
    return max(1, round(CHAPTERS[c]["scale"] * i / 2))


def build_cost(c, i):
    p = CHAPTERS[c]
    if i == 1:
        return 0
    # The first build is the school's first step: priced to come within the first minutes of play.
    if i == 2 and "first_build_gold" in p:
        return p["first_build_gold"]
    # The second comes within a quarter of an hour of the first room's income, before the first saving
    # for a room grows long.
    if i == 3 and "second_build_gold" in p:
        return p["second_build_gold"]
    return round(tuition(c, i - 1) * p["build_cost_tuition"] * p["price_scale"] * p["build_growth"] ** (i - 2))


def study_time(c, i):
    p = CHAPTERS[c]
    return round(p["study_time0"] + p["study_time_step"] * (i - 1), 1)


def track_price(base, add, rate, lv):
    return int((base + add * (lv - 1)) * (1 + rate * (lv - 1)))


# The chapters whose task chain runs: the game reads no task table in chapter 3, so nothing there pays
# jewels, and what a chapter needs to complete costs none there.
TASK_CHAPTERS = (1, 2, 4)


def relic_jewels(c, i):
    """Jewels of classroom i's magic relic."""
    return 10 * c + 5 * i if c in TASK_CHAPTERS else 0


def teacher_level_jewels(c, lv):
    """Jewels of a teacher's raise from level lv to lv + 1."""
    return 5 * lv if c in TASK_CHAPTERS else 0


def vending_expand_jewels(c):
    """Jewels of the vending machine's expansion past its fifth product."""
    return 60 * c if c in TASK_CHAPTERS else 0


def teacher_recruit_gold(c, i):
    """Gold of teacher i's hire: the first comes with the school."""
    return 0 if i == 1 else round(build_cost(c, i) * 0.5)


def classroom_jewels(c, i):
    """Jewels a classroom needs to count as complete: its relic and its teacher raised to the top."""
    return relic_jewels(c, i) + sum(teacher_level_jewels(c, lv) for lv in range(1, CHAPTERS[c]["teacher_levels"]))


def offline_minutes(tier_hours, divisors, hours):
    """Minutes of the shown income that `hours` away pay before the chapter's share: each offline tier
    (ends in hours, cumulative) pays its minutes divided by its divisor."""
    minutes, prev = 0.0, 0
    for end, divisor in zip(tier_hours, divisors):
        span = min(end, hours) - prev
        if span > 0:
            minutes += span * 60 / divisor
        prev = end
    return minutes

"""Row builders of the campus rooms: classrooms, teachers, admissions, dormitories, library, stations."""
import balance as B
from text import T

C = B.CHAPTERS


def chair_levels(c, i):
    """The stages at which a classroom's desks change model: the levels its desk looks are drawn for."""
    if c == 4:
        return [1, 5, 9]
    if c == 1 and i == 3:
        return [1, 3, 5, 7, 9]
    return [1, 2, 5, 9]


def classroom_tables(c):
    p = C[c]
    n = p["classrooms"]
    basic, stage, study, seat, course, relic = [], [], [], [], [], []
    for i in range(1, n + 1):
        wiz = B.PROMOTE_WIZARD[c][i - 1]
        tu = round(B.tuition(c, i))
        st_time = B.study_time(c, i)
        limit = round(st_time * p["study_limit_share"], 1)
        reduce = round(st_time * p["study_reduce"], 3)
        max_tlv = 1
        while st_time - reduce * max_tlv - limit > 0.02:
            max_tlv += 1
        basic.append(dict(
            ClassRoomID=i, ClassNameID=T(f"c{c}.class{i}.name"), Beizhu=f"chapter {c} classroom {i}",
            PromoteWizardID=wiz, UnlockWuShi=[wiz] if c == 4 else [], ClassRoomType=1,
            RequireLv=p["room_star_req"][i - 1], RequireUpgradeTimes=0, CostGold=B.build_cost(c, i),
            Destroy=0, MaxStudyTimeLv=max_tlv, BasicTuition=tu, BasicCost=B.base_level_cost(c, i),
            ChairChangeLv=chair_levels(c, i), abName=f"ClassRoom_{c}_{i}", SpecWeaponAb=f"MagicRelic_{c}_{i}",
            chairAbName=f"Chair_{c}_{i}", icon=f"classroom_{c}_{i}", TeacherID=i, TeachingAssistantID=i,
            TeachingAssistantAbName="TeachingAssistant", MoveToCanTingRate=30,
            RecommendStore=[(i - 1) % 5 + 1] if p["shops"] else [],
            UnlockRoomAddStart=p["star_room"][0] + (i - 1) // 3, StageUpAddStart=p["star_stage"],
            UnlockSitAddStart=p["star_seat"], TriggerSkillStage=[20, 40, 60, 80],
            UnlockSkill=[(i - 1) * 4 + k for k in range(1, 5)], Artifact=i, UpTimeAddStar=p["star_time"],
            ClassIntro=T(f"c{c}.class{i}.intro"), AddCashCheckRevenue=B.sign_up_revenue(c, i),
        ))
        for s in range(1, 11):
            succ = 100 if s <= 5 else 100 - p["pass_drop"] * (s - 5)
            need = 0 if s == 10 else p["room_star_req"][i - 1] + 6 * s
            stage.append(dict(
                ClassID=i, ClassName=f"classroom {i}", Stage=s,
                StageNameID=T(f"c{c}.class{i}.stage1") if s == 1 else T(f"stage{s}"),
                StageDescID=T(f"stage{s}.desc"), TextureName=f"course_{c}_{i}_{s}",
                IncreaseCost=B.stage_increase_cost(c, i, s), ProteClassCost=B.breakthrough_cost(c, i, s),
                IncreaseTuition=B.stage_increase_tuition(c, i, s),
                PromoteTuition=B.stage_promote_tuition(c, i, s),
                MagicianPromoteID=[wiz], MagicianPromoteProb=[round(2.0 + 1.5 * (s - 1), 1)],
                StudySucRate=succ, StageNeedStar=need,
            ))
        base_cost = max(4, round(tu * 4 * p["price_scale"]))
        study.append(dict(
            ClassRoomID=i, BasicStudyCost=base_cost, Increase=max(1, round(base_cost * 0.6)),
            IncreaseRate=0.25, StudyTime=st_time, ReduceTime=reduce, LimitTime=limit,
        ))
        m = p["seats"][i - 1]
        seat.append(dict(
            ClassRoomID=i, MaxSitCount=m,
            UnlockCost=[0] + [round(tu * 12 * p["price_scale"] * 1.55 ** k) for k in range(1, m)],
        ))
        for k in range(1, 5):
            target, rate = wiz, 2 + k
            if c == 2 and i == 5 and k <= 2:
                # The duel court trains the training ground's seat and flight exams: their skills are the
                # exams' whole pass rates, so they carry the rate a student needs to pass most of the time.
                target, rate = k, EXAM_SKILL_RATE[k]
            course.append(dict(
                CourseID=(i - 1) * 4 + k, CourseName=T(f"course{k}"), CourseIcon=f"course_{k}",
                CourseDesc=T(f"course{k}.desc"), AddWizardID=target, AddSuccRate=rate,
                AddWizardValue=20 * c * k, ClassRoomID=i, AddCapacityWizardID=wiz if k == 4 else 0,
                AddWorperCapacityProb=5 * c if k == 4 else 0, unlockSkill2NeedJewel=40 + 20 * c,
            ))
        relic.append(dict(
            ArtifactID=i, ArtifactName=T(f"c{c}.relic{i}"), ArtifaceDesc=T("relic.desc"),
            ArtMainSkill=[1, 30 + 5 * c], ArtSecSkill=[3, 3, wiz] if i % 2 == 0 else [2, 5, wiz],
            UnlockDiamons=B.relic_jewels(c, i), ArtifaceIcon=f"relic_{c}_{i}",
            ArtiEffectIcon="relic_glow",
        ))
    plots = [dict(PlotID=k, ClassRoomID=ids) for k, ids in enumerate(p["plots"], 1)]
    return dict(ClassRoomBasic=basic, ClassRoomStage=stage, ClassRoomStudyTime=study, ClassRoomSeat=seat,
                SkillCourse=course, Artifact=relic, ClassRoomPlot=plots)


# Pass rates (percent) of the training ground's seat exam (1) and flight exam (2) from their course skills.
EXAM_SKILL_RATE = {1: 60, 2: 70}


def teacher_tables(c):
    p = C[c]
    n = p["classrooms"]
    teachers, levels = [], []
    for i in range(1, n + 1):
        group = 1 if (c == 1 and i >= 8) else 0
        teachers.append(dict(
            ID=i, ModelName=f"Teacher_{c}_{i}", Name=T(f"c{c}.teacher{i}"), Desc=T("teacher.desc"),
            BGIcon="teacher_bg", Icon=f"teacher_{c}_{i}", TeacherDescIcon=f"teacher_big_{c}_{i}",
            Grouping=group, RecruitGold=B.teacher_recruit_gold(c, i),
            TeacherInOfficePlace=i, maxLevel=p["teacher_levels"], unlockProm1=p["room_star_req"][i - 1] + 5,
            unlockProm2=i,
        ))
        for lv in range(1, p["teacher_levels"] + 1):
            levels.append(dict(
                id=i, level=lv, UpStarJewel=B.teacher_level_jewels(c, lv), UpProm1=0, UpProm2=[i, min(100, 10 * lv + 10)],
                UpProm3=0, Skill1ID=2, Skill1Effect=[i, 10.0 * lv], Skill2ID=1, Skill2Effect=[i, 2.0 * lv],
                Skill3ID=3 if lv >= 3 else 0, Skill3Effect=[i, -3.0 * (lv - 2)] if lv >= 3 else [],
            ))
    skills = [dict(ID=k, SkillName=T(f"tskill{k}.name"), SkillIcon=f"tskill_{k}", SkillDesc=T(f"tskill{k}.desc"))
              for k in range(1, 14)]
    office = [dict(OfficeID=1, OfficeName=T("office4.name" if c == 4 else "office.name"),
                   BuildNeedStarCount=p["room_star_req"][min(3, n - 1)] if c == 1 else 6,
                   BuildNeedGoldCount=0 if c == 1 else round(B.build_cost(c, 2) * 0.3),
                   BuildAddStar=5, AddCashCheckRevenue=0)]
    return dict(Teachers=teachers, TeacherLevel=levels, TeacherSkill=skills, Office=office)


def admission_tables(c):
    p = C[c]
    grades = []
    for g in range(1, p["admission_grades"] + 1):
        grades.append(dict(
            LevelID=g, NeedGold=round(p["scale"] * 60 * p["price_scale"] * p["admission_growth"] ** (g - 1)),
            Attribute=round(p["admission_rate0"] + p["admission_rate_step"] * (g - 1)),
        ))
    campaigns = [dict(TypeID=k, Effect=e, Cost=cost, Duration=d, ActivityName=T(f"camp{k}"))
                 for k, (e, cost, d) in enumerate([(20, 3, 5), (40, 8, 10), (70, 20, 15), (100, 40, 30)], 1)]
    evals = []
    bad = {1, 2, 3, 4, 6, 7, 9, 10, 11, 13, 14, 15, 16, 31, 32, 34, 35}
    counts = {1: 2, 5: 2, 17: 3, 21: 2}
    for sit in range(1, 37):
        keys = [f"b{sit}{x}" for x in "abc"[:counts.get(sit, 1)]]
        contents = [T(k) for k in keys] + [[0, 0]] * (3 - len(keys))
        evals.append(dict(ReasonID=sit, Probability=35 if sit in bad else 25, Content1=contents[0],
                          Content2=contents[1], Content3=contents[2],
                          RelevantEmoj=3 if sit in bad else (2 if sit in (5, 19, 27, 28, 29) else 1)))
    local = [dict(LocalID=k, BadReason=[1, 2], GoodReason=[17]) for k in range(1, 4)]
    return dict(InstituteOfPhilosophy=grades, CampaignActivity=campaigns, EvaluationSystem=evals,
                EvaluationLocal=local)


def dormitory_tables(c):
    p = C[c]
    base, seats, times, config, items = [], [], [], [], []
    sc = p["scale"]
    for d in range(1, p["dorms"] + 1):
        props = [d * 1000 + k for k in range(1, 11)]
        mx = 6 + 2 * ((d - 1) // 2)
        base.append(dict(
            LiveRoomID=d, MaxSeatCount=mx, LimitSleepTime=8.0, Preconditio=8 + 14 * (d - 1),
            BuildGold=round(sc * 400 * 2.4 ** (d - 1)), UpTimeAddStar=2, UnlockAddStar=4,
            UnlockFoodAddStar=1, UnlockSitAddStar=1, PropsId=props, AddCashCheckRevenue=0,
        ))
        seats.append(dict(LiveRoomID=d, UnlockSeatCost=[round(sc * 150 * 2.4 ** (d - 1) * 1.5 ** k)
                                                        for k in range(mx - 1)]))
        times.append(dict(LiveRoomID=d, BasicCost=round(sc * 80 * 2.4 ** (d - 1)),
                          Increase=round(sc * 40 * 2.4 ** (d - 1) * B.SERVICE_STEP), IncreaseRate=0.2 * B.SERVICE_STEP,
                          ServerTime1=24.0, ReduceTime1=0.8 * B.SERVICE_STEP))
        for k, pid in enumerate(props, 1):
            # The bed (the first item) has three single-bed looks; the others five.
            top = 3 if k == 1 else 5
            config.append(dict(PropId=pid, MaxLevel=top, UnlockCost=round(sc * 120 * 2.4 ** (d - 1) * 1.6 ** (k - 1))))
            for lv in range(1, top + 1):
                items.append(dict(
                    LiveRoomDressItemID=pid, DressItemIcon=f"dress_{k}", PropName=T(f"dress{k}"),
                    PropDesc=T("dress.desc"), PropLv=lv,
                    GoldCost=round(sc * 90 * 2.4 ** (d - 1) * 1.6 ** (k - 1) * 1.7 ** (lv - 1)),
                    GoldIncome=max(1, round(sc * 2 * 2.4 ** (d - 1) * 1.35 ** (k - 1) * lv)),
                    UnlockNeedStar=0 if k == 1 else 4 * k + 6 * (d - 1), UpgradeNeedStar=0,
                ))
    return dict(LiveRoomBase=base, LiveRoomSeat=seats, LiveRoomServerTime=times,
                LiveRoom_DressConfig=config, LiveRoom_DressItem=items)


def library_tables():
    sc = C[2]["scale"]
    basic = [dict(ID=1, RequireLv=20, RequireUpgradeTimes=10, CostGold=sc * 3000, MaxStudyTimeLv=20,
                  BasicTuition=sc * 12, BasicCost=sc * 40, icon="library", StageUpAddStart=3,
                  UnlockSitAddStart=1, UpTimeAddStar=2, buildLibraryAddStar=6, AddCashCheckRevenue=0)]
    seat = [dict(ClassRoomID=1, MaxSitCount=8, UnlockCost=[round(sc * 500 * 1.6 ** k) for k in range(7)])]
    stage = []
    for s in range(1, 11):
        stage.append(dict(
            ID=s, Stage=s, StageNameID=T(f"lib.stage{s}"), StageDescID=T("lib.desc"), TextureName=f"library_{s}",
            IncreaseCost=round(sc * 14 * 1.8 ** (s - 1)), ProteClassCost=round(sc * 900 * 2.2 ** (s - 1)),
            IncreaseTuition=round(sc * 2 * 1.55 ** (s - 1)), PromoteTuition=round(sc * 12 * 1.55 ** (s - 1)),
            StageNeedStar=0 if s == 10 else 20 + 8 * s,
        ))
    study = [dict(ClassRoomID=1, BasicStudyCost=sc * 60, Increase=sc * 30, IncreaseRate=0.25, StudyTime=12.0,
                  ReduceTime=0.3, LimitTime=6.0)]
    return dict(LibraryRoomBasic=basic, LibraryRoomSeat=seat, LibraryRoomStage=stage, LibraryRoomStudyTime=study)


def promotion_tables(c):
    p = C[c]
    sc = p["scale"]
    adv, up = [], []
    if c == 1:
        # 10002 always passes and the chance list hides it; 10010 belongs to chapter 2.
        stations = [(1, [10003], []), (2, [10005, 10006, 10009], [])]
    elif c == 2:
        stations = [(1, [10007, 10008, 10010], [])]
    elif c == 3:
        stations = [(1, [10011, 10012], []), (2, [10013, 10014, 10012], [10013, 0, 0])]
    else:
        stations = [(1, [10015, 10016], []), (2, [10017, 10016, 10015], [10017, 0, 0])]
    for k, (grade, cands, spec) in enumerate(stations, 1):
        f = 3.0 ** (k - 1)
        fee, fee_up = B.PROMOTE_CHIP_FEE.get(c, (sc * 30, sc * 8))
        adv.append(dict(ID=k, level=grade, CanAdvancerMagcian=cands, SpecificMagcian=spec,
                        UpClerkCountCoudGold=[round(sc * 600 * f * 2.5 ** j) for j in range(4)],
                        UpTenLevelAddStar=3 if (c == 2 and k == 1) else 0))
        n = B.SERVICE_STEP
        up.append(dict(
            id=k, FeeUpCoudGold=round(sc * 100 * f), FeeUpAddGold=round(sc * 40 * f * n), FeeUpAddFactor=0.2 * n,
            BaseFee=round(fee * f), FeeUp=round(fee_up * f * n), MaxFeeLv=30 // n, BaseExp=10 * k, ExpUpRote=2 * k * n,
            TimeUpBaseCoudGold=round(sc * 120 * f), TimeUpAddGold=round(sc * 50 * f * n), TimeUpAddFactor=0.2 * n,
            BaseTime=20.0, TimeReduse=0.5 * n, MaxTimeLv=30 // n, ClerkMaxLv=5,
            magicExamBasETime=12, FlyExamBaseTime=10, AdcancerBaseTime=8, ReduceTime=0.02,
        ))
    return dict(Advancer=adv, AdcancerUpMsg=up)

"""Row builders of magicians, gear, adventure, tower, resources, events, rewards and chapter settings."""
import balance as B
from text import T

C = B.CHAPTERS
MAGICIANS = list(range(10000, 10018))


def magician_tables():
    guide, levels, tower = [], [], []
    for k, wid in enumerate(MAGICIANS):
        tier = 0 if wid == 10000 else 1 + (k - 1) // 4
        guide.append(dict(
            ID=wid, MagicianName=T(f"wiz{wid}.name"), BeiZhu=f"magician {wid}", CircleHight=0.05,
            maxStarLev=5, maxLev=60, ModelName=[f"Student_{wid}_{v}" for v in range(1, 6)],
            promoteDesc=T("wiz.promote"), WizardGuideDescID=T(f"wiz{wid}.desc"), UpgradeExp=60 + 20 * tier,
            AttackMagic=float(40 + 25 * tier), DefenseMagic=float(30 + 20 * tier), TreatmentMagic=float(80 + 40 * tier),
            BlessingMagic=float(20 + 15 * tier), StarLevl=1, ShopID=(k % 5) + 1, BigIcon=f"card_{wid}",
            BigEnIcon=f"card_en_{wid}", smallIcon=f"head_{wid}", BigEnIconBG=f"card_bg_{min(tier, 4) + 1}",
            smallIconBG=f"head_bg_{min(tier, 4) + 1}", skeletonNaem=f"magician_{wid}", offlineExpCoe=0.02,
        ))
        for star in range(1, 6):
            levels.append(dict(
                MagicianId=wid, level=star, UpgradeExp=20 * star + 10 * tier, UpStarNeedFruit=5 * star * (tier + 1),
                AttackMagic=4 + 2 * star + tier, DefenseMagic=3 + 2 * star + tier, TreatmentMagic=8 + 3 * star + tier,
                BlessingMagic=2 + star + tier, AttackFactor=1.2, DefenseFactor=1.0, TreatmentFactor=0.4,
                BlessingFactor=0.8, AttackFac=1.0, DefenseFac=1.0, TreatmentFacr=1.0, BlessingFac=1.0,
            ))
        if wid != 10000:
            tower.append(dict(
                ID=wid, beizhu=f"captain {wid}", SkeletonUIName=f"battle_{wid}", SkeletonSkillName=f"skill_{wid}",
                icon=f"head_{wid}", ultimateSkillSkeleton=f"ultimate_{wid}", ultimateSkillProb=8 + tier,
                ultimateSkillHarmMult=2.5, attackSpeed=1.2 if wid < 10005 else 0.0, minSpeed=1.2,
            ))
    return dict(WizardGuide=guide, Magician=levels, MagicianTowerSave=tower)


def gear_tables():
    gems, gem_base, weapons, weapon_base = [], [], [], []
    gem_skill = [1, 2, 3, 4, 5, 6]
    # The icon names the gem's colour, which the glint of a grade-5 gem shows.
    gem_colour = ["red", "blue", "green", "white", "gold", "black"]
    for kind in range(1, 32):
        t = (kind - 1) // 5 if kind <= 30 else 5
        grade = (kind - 1) % 5 + 1 if kind <= 30 else 5
        gem_base.append(dict(ID=kind, maxLevel=10))
        for lv in range(1, 11):
            amount = round((3 + 4 * grade) * lv * (1.0 if gem_skill[t] != 5 else 0.15), 2)
            second = 8 + t if t < 4 else 7
            gems.append(dict(
                ID=kind, beizhu=f"gem {kind}", GemType=t + 1, Grade=grade, GemLeve=lv, UpgradeNeedChip=10 * grade * lv,
                DecompositionGetChip=5 * grade * lv, GemIcon=f"gem_{t + 1}_{grade}_{gem_colour[t]}", Name=T(f"gem{kind}"),
                GemSkillDesc1=T(f"itemskill{gem_skill[t]}"), GemSkillDesc2=T(f"itemskill{second}"),
                GemSkillType1=gem_skill[t], GemSkillType2=second, GemSkillProb1=float(amount),
                GemSkillProb2=float(grade * lv) if second != 7 else float(10 * grade * lv),
            ))
    for kind in range(1, 22):
        t = (kind - 1) // 5 if kind <= 20 else 4
        grade = (kind - 1) % 5 + 1 if kind <= 20 else 5
        weapon_base.append(dict(ID=kind, maxLevel=10))
        for lv in range(1, 11):
            s1 = [1, 6, 3, 4, 7][t]
            has2 = grade >= 3
            weapons.append(dict(
                ID=kind, beizhu=f"weapon {kind}", WeaponType=t + 1, Grade=grade, WeaponLeve=lv,
                UpgradeNeedChip=12 * grade * lv, DecompositionGetChip=6 * grade * lv, WeaponIcon=f"weapon_{t + 1}_{grade}",
                Name=T(f"weapon{kind}"), WeaponSkillDesc1=T(f"itemskill{s1}"),
                WeaponSkillDesc2=T("itemskill5") if has2 else [0, 0], WeaponSkillType1=s1,
                WeaponSkillType2=5 if has2 else 0, WeaponSkillProb1=float((4 + 5 * grade) * lv),
                WeaponSkillProb2=float(grade) if has2 else 0.0,
            ))
    gem_store = [dict(PosID=k, UnlockNeedJewel=0 if k <= 6 else 20 + 10 * (k - 7)) for k in range(1, 21)]
    weapon_store = [dict(PosID=k, UnlockNeedJewel=0 if k <= 6 else 20 + 10 * (k - 7)) for k in range(1, 21)]
    return dict(GemAttribute=gems, GemBase=gem_base, GemWarehouse=gem_store, weaponAttribute=weapons,
                weaponBase=weapon_base, weaponWarehouse=weapon_store)


LEVELS_PER_MAP = 45  # nine pages of five; the card's progress, stars and groups of fifteen assume 45


def adventure_tables():
    maps, levels = [], []
    for m in range(1, 5):
        maps.append(dict(ChapterID=m, MapName=T(f"adv.map{m}"),
                         MapBgName=[f"battle_bg_{m}_{g}" for g in range(1, LEVELS_PER_MAP // 5 + 1)],
                         monsterName=[f"monster_{m}_{g}" for g in range(1, 4)],
                         BossName=[f"boss_{m}_{g}" for g in range(1, 4)], maxLeveCount=LEVELS_PER_MAP))
        for lv in range(1, LEVELS_PER_MAP + 1):
            power = int(300 * (m ** 1.6) * 1.08 ** (lv - 1))
            # A team at the recommended power spends about half its health: attack power is power / 25,
            # so the hits cost 25 x EachAttackNeedPower x TotalHp / power, here about power / 2.
            levels.append(dict(
                ID=m, beizhu=f"map {m} level {lv}", Level=lv, recommendPower=power,
                EachAttackNeedPower=max(1, power // 100), LittleMonsterCount=4 + lv // 10,
                BossCount=1 if lv % 5 == 0 else 0,
                monsterExp=5 * m + lv, bossExp=40 * m + 4 * lv, MonsterDropProps=[1, 2, 3, 4],
                MonsterDropPropsCount=[1, 5 * m, 1, 10 * m], MonsterDropPropsCoe=[10, 30, 20, 40],
                BossDropProps=[1, 2, 3, 4], BossDropPropsCount=[2 * m, 10, 3 * m, 50 * m], BossDropPropsCoe=[20, 40, 40],
                BossDropGemCount=30 if m >= 3 else 0, BossDropGeme=[1, 6, 11, 16, 21, 26],
                DropGemLevel=[1, 2, 3], DropGemProb=[70, 25, 5], BossDropWeaponCount=30 if m >= 2 else 0,
                BossDropWeapon=[1, 6, 11, 16], DropWeaponLevel=[1, 2, 3], DropWeaponProb=[70, 25, 5],
                FristDropJewel=10 if lv % 5 == 0 else 0, TotalHp=power * 2,
                levelName=T(f"lvl{(m - 1) * 6 + ((lv - 1) // 5) % 6 + 1}"),
            ))
    return dict(AdventureMap=maps, BattleLevelData=levels)


def tower_tables():
    floors = []
    for f in range(1, 321):
        need = int(500 * 1.045 ** (f - 1))
        gem = [(f // 10 - 1) % 30 + 1, 1 + f // 100] if f % 10 == 0 and f % 20 != 0 else [0, 0]
        weapon = [(f // 20 - 1) % 20 + 1, 1 + f // 100] if f % 20 == 0 else [0, 0]
        floors.append(dict(
            TowerID=f, NeedCombat=need, NeedAttack=need // 5, NeedDefense=need // 6, NeedBless=need // 8,
            NeedCure=need // 3, RewardCoin=round(10 + f * 0.5, 1), RewardDiamonds=5 if f % 5 == 0 else 0,
            OperaRewardCoin=round(2 + f * 0.1, 1), RewardGemIDAndLev=gem, floatValue=0.05, RewardWeapon=weapon,
        ))
    cn = ["星辰学院", "月影书院", "晨曦学堂", "烈焰学府", "碧海学院", "松风书院", "雪原学院", "金穗学堂", "紫藤学院", "银河学府"]
    en = ["Starfall", "Moonshade", "Dawnlight", "Flameheart", "Bluewave", "Pinewind", "Snowfield", "Goldear", "Wisteria", "Milkyway"]
    suffix_cn = ["", "分院", "魔法学院", "研修院", "学会", "之家", "联盟", "塔", "学社", "书屋"]
    suffix_en = [" Academy", " College", " School", " Institute", " Society", " House", " League", " Tower", " Circle", " Hall"]
    ranks = []
    for k in range(100):
        a, b = k % 10, k // 10
        ranks.append(dict(Robot=k + 1, ChineseName=cn[a] + suffix_cn[b], EnglishName=en[a] + suffix_en[b],
                          IconStr=f"head_{10001 + k % 17}", PlayerRandNameCN=cn[(a + 3) % 10] + "新学院",
                          PlayerRandNameEN="New " + en[(a + 3) % 10]))
    players = [dict(playerLevel=f, ranking=5000 - 90 * f, people=3 + f % 5) for f in range(1, 51)]
    rank_list = [dict(
        RenderCount=50, AwardTime=1, FloorsArr1=[0, 50], AddFloors1=[1, 4], FloorsArr2=[50, 100], AddFloors2=[1, 3],
        FloorsArr3=[100, 150], AddFloors3=[0, 3], FloorsArr10=[150, 200], AddFloors10=[0, 2], FloorsArr4=[200, 320],
        AddFloors4=[0, 2], AddFloors5=[2, 5], AddFloors6=[2, 4], AddFloors7=[1, 4], AddFloors9=[1, 3], AddFloors8=[1, 3],
        AwardDayTime=3, RandomByWeight=[40, 30, 20, 10], RobotRandFloos=[40, 90, 150, 220], MaxFloor=300,
    )]
    awards = [dict(ID=k, floos=band, JewelAward=j, SpecAwardCoe=coe, SpecAwardTime=t) for k, (band, j, coe, t) in enumerate([
        ([1, 1], 300, [20, 30, 30, 30, 30], 24.0), ([2, 10], 200, [10, 20, 20, 20, 20], 12.0),
        ([11, 50], 120, [5, 10, 10, 10, 10], 6.0), ([51, 100], 60, [0, 5, 5, 5, 5], 3.0), ([101, 1000], 30, [0, 0, 0, 0, 0], 0.0),
    ], 1)]
    return dict(RankTower=floors, RankList=ranks, PlayerRanking=players, Tower_RankingList=rank_list,
                Tower_RankingAward=awards)


def resource_tables():
    fountain = [dict(levID=lv, ProducingWather=2 + lv, MaxCapaity=120 + 80 * (lv - 1), UpgradeJewer=30 * lv)
                for lv in range(1, 11)]
    tree = [dict(levID=lv, BearFruitTime=float(60 - 4 * (lv - 1)), BearFruitCount=2 + lv, UpgradeGold=40 * lv,
                 UpNeedSchoolStart=0 if lv == 1 else 40 * lv) for lv in range(1, 11)]
    skills = [1, 5, 6, 17, 16, 2, 3, 9, 25, 27, 11, 13]
    per_level = {1: 1.0, 5: 2.0, 6: 3.0, 17: 1.0, 16: 5.0, 2: 1.0, 3: 4.0, 9: 2.0, 25: 30.0, 27: 5.0, 11: 3.0, 13: 3.0}
    fruits, levels = [], []
    # The tree's places and the fruits each one can take: one to start, then pairs and threes.
    places = [[1], [2, 3], [4, 5, 6], [7, 8, 9], [10, 11, 12]]
    pos = [dict(TreePosId=p, PremiseID=p - 1, CanChooseFruitID=ids) for p, ids in enumerate(places, 1)]
    for k, sk in enumerate(skills, 1):
        prem1 = [k - 1, 3] if k in (2, 4, 6, 8, 10, 12) else [0, 0]
        # One tree serves every campus, so a classroom premise names a classroom each of them has (the
        # second campus has five); a seventh classroom locked the last fruits of two campuses for good.
        prem2 = [0, 0] if prem1[0] else ([min(k, 5), 10] if k > 1 else [0, 0])
        fruits.append(dict(
            ID=k, Name=T(f"fruit{k}"), BeiZhu=f"fruit {k}", EffectDesc=T(f"fruit{k}.desc"), Effect=[sk], BgIcon="fruit_bg",
            Icon=f"fruit_{k}", ChooseIcon=f"fruit_choose_{k}", MaxLevel=10, UnlockNeedWater=20 + 40 * (k - 1),
            UnLockPremise1=prem1, UnLockPremise2=prem2, UnlockPremLanguage=T("fruit.premise"),
        ))
        for lv in range(1, 11):
            levels.append(dict(
                ID=k, level=lv, Premise1Fruit=[0, 0], Premise1Icon="", Premise2ClassRoom=[0, 0] if lv < 6 else [1, 10 * lv - 30],
                Premise2Icon="", UpNeedWater=(30 + 25 * (k - 1)) * lv, FruitSkill1ID=sk,
                Skill1Effect=[round(per_level[sk] * lv, 2)], FruitSkill2ID=0, Skill2Effect=[], FruitSkill3ID=0, Skill3Effect=[],
            ))
    return dict(Fountain=fountain, MagicTree=tree, TechTreeFruit=fruits, TechTreeFruitPos=pos, FruitLevelData=levels)


def wish_house(c):
    gifts = [([1, 5.0], 30, 1), ([1, 10.0], 20, 1), ([2, 5.0], 20, 1), ([1, 20.0], 10, 1), ([2, 20.0], 6, 1), ([2, 50.0], 2, 2)]
    return dict(WishHouse=[dict(ID=k, Award=a, Weight=w, Precondition=p) for k, (a, w, p) in enumerate(gifts, 1)])


def event_tables(c):
    touch = []
    spec = [(2.0, 0.0, 8.0, 30.0, 300.0, 0.0, 120.0), (0.0, 0.0, 10.0, 60.0, 240.0, 0.0, 120.0),
            (0.0, 0.0, 1.5, 60.0, 300.0, 0.0, 120.0), (60.0, 0.0, 120.0, 60.0, 360.0, 15.0, 120.0),
            (0.0, 0.0, 0.0, 60.0, 600.0, 50.0, 120.0)]
    for k, (p1, p2, coe, keep, cd, extra, _) in enumerate(spec, 1):
        touch.append(dict(ID=k, Name=T(f"touch{k}"), Desc=T(f"touch{k}.desc"), RewardDesc=T(f"touch{k}.reward"),
                          EventKeepTime=keep, Icon=f"touchad_{k}", TouchEventProb1=p1 if k == 4 else 0.0,
                          TouchEventProb2=3.0 if k == 1 else 0.0, RweardNumCoe=coe if k != 1 else 30.0,
                          TouchEventCD=cd, ExtraGoldRevenue=extra))
    special = [dict(ID=k, MaintainTime=t, icon=f"specialevent_{k}") for k, t in enumerate([300, 600, 600], 1)]
    news = []
    for k in range(1, 5):
        b = "b" if k % 2 == 0 else ""
        news.append(dict(ID=k, Icon=f"news_{k}", DescID=T(f"news{k}"), Choose1Text=T(f"news.c1{b}"),
                         Choose2Text=T(f"news.c2{b}"), Choose3Text=T(f"news.c3{b}"), RewardType1=[1.0, 10.0],
                         RewardType2=[2, 10], RewardType3=[1, 40], IsPlayAd=1))
    clear = [dict(ID=k, Icon=f"clear_{k}", DescID=T(f"clear{k}"), NeedCombatLowe=[-200, 0], NeedCombatUpper=[200, 600],
                  RewardGold=[20.0, 40.0], hitTime=120) for k in (1, 2)]
    exch = [dict(ID=k, Icon=f"exchange_{k}", DescID=T(f"exchange{k}"), NeedStarLowe=[-10, 0], NeedStarUpper=[10, 30],
                 SignUpFree=5.0, RewardGold=[20.0, 50.0]) for k in (1, 2)]
    unused = [dict(ID=1, Icon="event4", DescID=T("unused1"), RewardGold=[1.0, 2.0])]
    scene = [dict(ID=k, BeiZhu=f"monster {k}", name=T(f"mon{k}"), Icon=f"monster_{k}", DescID=T(f"mon{k}.desc"),
                  Type=1 if k % 2 == 0 else 2, TouchEventCD=float(600 + 300 * k)) for k in range(1, 7)]
    monsters = {}
    for m in range(1, 7):
        rows = []
        for r, low in enumerate([0, 500, 2000, 8000, 30000], 1):
            rows.append(dict(ID=r, NeedCombatLowe=low, UpFloating=100 + 50 * m + low // 10,
                             DownFloating=-50 - low // 20, RewardGold=1 if m % 2 == 1 else 2,
                             RewardCount=float(15 + 5 * m) if m % 2 == 1 else float(5 * r + m)))
        monsters[f"Zerivizi{m}"] = rows
    out = dict(TouchAd=touch, SpecialEvent=special, EventType1=news, EventType2=clear, EventType3=exch,
               EventType4=unused, SceneEvent=scene)
    out.update(monsters)
    return out


def reward_tables():
    div = []
    spec = [(1, "jewel", 2, 10, 1, 20.0, 0.0), (2, "gold", 3, 20, 2, 30.0, 0.0), (3, "buff", 3, 15, 3, 20.0, 30.0),
            (4, "buff", 4, 15, 4, 30.0, 30.0), (5, "buff", 3, 12, 5, 30.0, 30.0), (6, "buff", 2, 12, 6, 30.0, 30.0),
            (7, "buff", 2, 12, 7, 30.0, 30.0), (8, "buff", 5, 8, 8, 50.0, 30.0)]
    for k, kind, lvl, w, bt, prop, t in spec:
        div.append(dict(ID=k, Name=T(f"div{k}"), AwardTypeName=T(f"divkind.{kind}"), buffIcon=f"buff_{k}", Icon=f"divination_{k}",
                        Desc=T("div.desc"), Levl=lvl, weight=w, buffType=bt, buffProp=prop, buffTime=t))
    # Kinds the campus feeds: open classrooms, their levels, shops, magicians, school stars, claims; then
    # sign-ups, tuition payments, fruits planted and at their top level, goods stocked and sold, holy water.
    ach = []
    kinds = [(3, 5, 3), (4, 30, 2), (7, 2, 2), (10, 5, 1), (20, 50, 3), (21, 3, 2),
             (1, 100, 3), (2, 200, 3), (5, 3, 2), (6, 1, 1), (8, 10, 2), (9, 300, 3), (17, 500, 2)]
    for k, (kind, target, medal) in enumerate(kinds, 1):
        ach.append(dict(ID=k, AchievementName=T(f"ach{k}"), Desc=T(f"ach{k}.desc"), desc=f"achievement {k}",
                        Precondition=[target], EAchievemID=kind, Award=[2, 20 * medal], Medal=medal, IconPath=f"achievement_{k}"))
    return dict(DailyDivination=div, Achievement=ach)


def lottery_tables(c):
    prizes = [(1, 20.0, 15), (2, 30.0, 20), (3, 0.0, 8), (4, 50.0, 15), (1, 50.0, 6), (5, 2.0, 10), (2, 60.0, 16), (4, 150.0, 10)]
    lot = [dict(rewardID=k, rewardPropor=w, rewardType=t, rewardNum=n) for k, (t, n, w) in enumerate(prizes, 1)]
    gem = [dict(GemID=g, GemNum=n, Gempor=w, GemLev=lv) for g, n, w, lv in
           [(1, 1, 40, 1), (6, 1, 30, 1), (12, 1, 15, 2), (18, 1, 10, 2), (25, 1, 5, 3)]]
    return dict(Lottery=lot, LotteryGem=gem)


def avatar_table():
    # (name key, desc row, default, wizard, teacher [chapter, id], monster [chapter, id, count], tower floor, min floor)
    spec = [("avatar1", 1, 1, 0, [0, 0], [0, 0, 0], 0, 0), ("avatar2", 2, 0, 10002, [0, 0], [0, 0, 0], 0, 0),
            ("avatar3", 2, 0, 10003, [0, 0], [0, 0, 0], 0, 5), ("avatar4", 2, 0, 10004, [0, 0], [0, 0, 0], 0, 10),
            ("avatar5", 2, 0, 10005, [0, 0], [0, 0, 0], 0, 20), ("avatar6", 2, 0, 10009, [0, 0], [0, 0, 0], 0, 30),
            ("avatar7", 3, 0, 0, [1, 1], [0, 0, 0], 0, 0), ("avatar8", 3, 0, 0, [1, 3], [0, 0, 0], 0, 10),
            ("avatar9", 3, 0, 0, [1, 7], [0, 0, 0], 0, 30), ("avatar10", 2, 0, 10006, [0, 0], [0, 0, 0], 0, 40),
            ("avatar11", 2, 0, 10012, [0, 0], [0, 0, 0], 0, 60), ("avatar12", 4, 0, 0, [0, 0], [1, 6, 5], 0, 50),
            ("avatar13", 5, 0, 0, [0, 0], [0, 0, 0], 100, 100), ("avatar14", 2, 0, 10015, [0, 0], [0, 0, 0], 0, 120),
            ("avatar15", 2, 0, 10017, [0, 0], [0, 0, 0], 0, 150), ("avatar16", 5, 0, 0, [0, 0], [0, 0, 0], 200, 200)]
    rows = []
    for k, (name, desc, default, wiz, teacher, monster, floor, minf) in enumerate(spec, 1):
        rows.append(dict(ID=k, Name=T(name), Desc=[119, desc], AcquiescentIcon=default, WizardId=wiz, Teacher=teacher,
                         Monster=monster, TowerLayer=floor, IconName=f"avatar_{k}", loseName=f"lose_{k}", winName=f"win_{k}",
                         Minfloor=minf))
    return dict(ChooseAvatar=rows)

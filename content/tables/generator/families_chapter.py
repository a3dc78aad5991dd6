"""Row builders of chapter-wide settings: chapter map, room counts, task chains, revenue bands, tuning."""
import balance as B
from text import T

C = B.CHAPTERS


def chapter_tables(coud_stars):
    maps = []
    for c in range(1, 5):
        p = C[c]
        maps.append(dict(ID=c, MapName=T(f"map{c}"), Desc=T(f"map{c}.desc"), CoudStar=coud_stars[c], mapIcon=f"map_{c}",
                         mapJumpSceneBg=f"map_bg_{c}", MaxStarLev=p["max_stars"], InitGold=p["init_gold"] * 1,
                         InitSchoolStar=p["init_stars"], wisdomTip=T(f"map{c}.wisdom"), peopleName=T(f"map{c}.people"),
                         AchievementName=T(f"map{c}.ach")))
    counts = [dict(ClassRoomMaxCount=C[c]["max_classrooms"], LiveRoomMaxCount=C[c]["dorms"], OfficeRoomMaxCount=1,
                   ShopRoomMaxCount=C[c]["shops"]) for c in range(1, 5)]
    review = [dict(ID=k, Type=1, Condition=[cond], IsAalid=1) for k, cond in enumerate([3, 10, 30], 1)]
    ads = [dict(chapterID=c, revenueCoe=[100.0, 0.5, 300.0, 0.3, 600.0, 0.2, 1200.0, 0.1]) for c in range(1, 5)]
    # Offline tiers: ends in hours, and per tier the divisor of the per-minute income (1 = the full rate).
    mall = [dict(Id=1, Time=[2, 4, 8, 12], IncomePro=[1.0, 1.1, 1.25, 1.4])]
    return dict(ChapterMap=maps, ChapterMaxRoomCount=counts, Review=review, AdsRevenue=ads, ShopMallAdmin=mall)


def task_chain(c):
    p = C[c]
    steps = []  # (goal, values)
    n = p["max_classrooms"]
    if c == 1:
        steps += [(1, [1]), (2, [1]), (3, [1]), (6, [1, 5]), (4, [2])]
    else:
        steps += [(6, [1, 5]), (3, [1])]
    for i in range(2, n + 1):
        # A plot that offers several classrooms is built with the one its panel offers as the choice (the
        # others show as notes): the build task names that one, or the chain would wait on a room never built.
        steps.append((5, [p["plots"][i - 1][-1]]))
        steps.append((6, [i, 10]))
        if i == 2:
            steps.append((9, [1, 3]))
            steps.append((14, [1, 5]))
        if i == 3 and p["canteen"]:
            steps.append((21, [1]))
            steps.append((22, [3]))
        if i == 3 and p["dorms"]:
            steps.append((18, [1]))
            steps.append((20, [1, 3]))
        if i == 4:
            steps.append((8, [5]))
            steps.append((7, [1, 3]))
        if i == 4 and p["locker"]:
            steps.append((11, [2]))
        if i == 4 and p["library"]:
            steps.append((31, [1]))
            steps.append((32, [1, 10]))
        if i == 5:
            if B.PROMOTE_STATIONS_AT[c]:  # the first station's service (none opens in chapter 2)
                steps.append((16, [1, 5]))
            steps.append((10, [B.PROMOTE_WIZARD[c][0], 5]))
            if p["shops"]:
                steps.append((25, [1]))
                steps.append((26, [1, 3]))
        if i == 6:
            steps.append((29, [60 * c]))
            steps.append((30, [min(2_000_000_000, round(B.build_cost(c, i) * 0.5))]))
    steps += [(6, [1, 30]), (8, [10]), (6, [2, 30]), (29, [100 * c + 50])]
    rows = []
    for k, (goal, vals) in enumerate(steps, 1):
        gold = min(2_000_000_000, round(B.tuition(c, min(n, 1 + k // 4)) * (40 + 8 * k)))
        jewels = 10 if k % 6 == 0 else 0
        if goal == 6 and vals[1] == 10 or goal == 6 and vals == [1, 5]:
            # The classroom's relic and teacher: the dearest classroom the plot can hold.
            jewels += max(B.classroom_jewels(c, i) for i in p["plots"][vals[0] - 1])
        rows.append(dict(TaskID=k, RewardGold=gold, Beizhu=f"task goal {goal}", RewarDiamond=jewels,
                         ConditionID=goal, ConditionValue=(vals + [0, 0, 0])[:max(3, len(vals))],
                         TaskDesc=T(f"task{goal}")))
    # The vending machine's expansion is paid from the spare tasks' jewels; the first classroom's task adds
    # what they leave short.
    spare = sum(10 for k in range(1, len(steps) + 1) if k % 6 == 0)
    short = max(0, B.vending_expand_jewels(c) - spare)
    first = next((r for r in rows if r["ConditionID"] == 6 and r["ConditionValue"][:2] == [1, 5]), None)
    if short and first:
        first["RewarDiamond"] += short
    return dict(TaskSystem=rows)


def app_const():
    grade = lambda: ([10, 20, 30, 40], [1.2, 1.5, 2.0, 2.5])
    v = dict(
        WishHouseCD=1800, TableSeatNum=2, OfflineMaxTime=720, GoToCanTingRate=40.0, FountainOpenLv=3, WishHouseOpenLv=4,
        TechTreeOpenLv=3, TechTreeLv2FruitCount=4, TechTreeLv3FruitCount=8, FountainMaxCapacity=1000,
        BaseLineUpPatience=10.0, OfflineSignUpCoe=0.3, OfflineLiveRoomCoe=0.3, OfflineCanTingCoe=0.3, OfflineShopRoomCoe=0.3,
        OfflineClassRoomCoe=C[1]["offline_coe"], OfflineClassRoomChapter4Coe=C[4]["offline_coe"], OfflineAdMuil=2,
        OfflineJewelMuil=3, OfflineJewelCount=30, OfflineTime=300, SpecialEventInterval=900.0, CGiveMark=[0, 40],
        BGiveMark=[40, 70], AGiveMark=[70, 90], SGiveMark=[90, 100], BaseRewardProb=50.0, AdRewardProb=30.0,
        SpecialEvenType3Coe=1.0, SpecialEvenType3JoinDuration=60.0, DataPanelTuitionCoe=1.0,
        MoveToShop_NoClassRoom_Rate=50, MoveToShop_PromoteFail_Rate=40, MoveToShop_StudyFail_Rate=30,
        MoveToShop_QueueFull_Rate=50, DataPanelCanTingCoe=1.0, MaximumEvaluationQuantity=30, MaximumEvaluationStorage=100,
        PercentValue1=0, PercentValue2=5, PercentValue3=10, PercentValue4=20, PercentValue5=30, signUpFree=C[1]["sign_up_fee"],
        InitGold=[C[c]["init_gold"] for c in range(1, 5)], InitJewel=[100], InitholyWater=[0], InitSchoolStar=[0, 0, 0, 0],
        TuitionCoeffic=1.0, AIPatience=20.0, HighLevAiRate=30, MoveToCanTingBeforTakeBagRate=30,
        MoveToCanTingAfterTakeBagRate=40, flyhourseStudteCount=[3, 12],
    )
    for c in range(1, 5):
        t, k = grade()
        v[f"CashcheckGradleArr{c}"], v[f"CashcheckCoeffiArr{c}"] = t, k
        v[f"ClassGradleArr{c}"], v[f"ClassCoeffiArr{c}"] = t, k
        v[f"LockerGradleArr{c}"], v[f"LockerCoeffiArr{c}"] = t, k
    v.update(
        MoveToAutoSellRate=25.0, MoveToCanTingRate_C2_Class4=40, MoveToCanTingRate_C2_Class5=40, Flowrate_C2=0.6,
        ShopEventLimitatSpeople=[4, 15], SchoolReveneLiveRoomCoe=1.0, SchoolReveneCantingRoomCoe=1.0,
        SchoolReveneShopRoomCoe=1.0, SchoolReveneLibraryRoomCoe=1.0, SpecSchoolReveneShopRoomCoe=1.0,
        BuyFreeAdTouchAdCDTimeCoe=1.0, BuyFreeAdSpecialEventCDTimeCoe=1.0, TouchAdsUpSpeedProlong=1.0, BattleMaxCount=10,
        AddBattleCountTime=20, attackComputeCoe=25, AddOneExpNeedTime=3, OneMinNeedJewel=0.5, FreeAdReveneCoe=1.0,
        CurrentTowerUpCount=5, MaxTowerUpcount=5, RenameCost=100, AddTowerUpCoutTime=60, playAdConsumeCoe=2,
        offlineAttackTime=30, AdventureOfflineLowerTime=120, CambatTrainCond=5, RankTowerPlayAdsCount=3,
        FlyHorseMoveToClassRate=50, VendingMachineMaxTime=240.0, AdventureMateProwerProb=20.0, LotteryMaxTimesEvery=5,
        LotteryResetTime=0, PlayGameRateChapter3=40, MoveToShop_StudentType2_Rate=60, MaxHangUpTime=5, InClassTime=5.0,
        InOfficeTime=5.0, LotteryNeedJewel=20, MakeFullMaxCount=3, MakeFullNeedJewel=20, MakeFullGoldRote=70,
        MoveToSpecShopRate=30, wizardExpOfflineMaxTime=720, OfflineExpCoe=0.02, FenJieGemNeedJewel=20,
        FenJieWeaponNeedJewel=20, PlayInterstitialAdsTime=600.0, ExtendPlayadsCount=1, ExtendNeedJewelCount=50,
        IllWarkExtendMinGold=[C[c]["scale"] * 500 for c in range(1, 5)], OpeanSweepTowerCount=10, TrainBaseJewelCount=5,
        IllicitGoodCount=4, IllicitMustGoodIndex=[5, 7, 9], IllicitMustGoodCount=[1, 2, 2], Admission4CostType=2,
        Admission4CostCount=30.0, promoteAwardType=1, TrainBaseTime=60, addCombatCountNeedJeweel=10,
        retainOfflinepRatio240=[1.0, 1.2, 1.5, 2.0], retainClassRoomCoe240=0.6, retainRoomChapter4Coe240=0.55,
    )
    return v

// Builds a large save by hand: more rooms, goods and magicians than the content holds, so that it bounds
// what a real player's file can reach.
#include "save/SampleSaves.h"

#include "save/SaveTables.h"

namespace save {
namespace {

// Counts for one chapter, not for the whole save; kGoods also serves as the level of each shop.
constexpr int kClassrooms = 16, kDorms = 6, kShops = 10, kGoods = 10, kTeachers = 16, kAchievements = 60;

// Writes over a chapter that has already been set up. Dictionary entries with the same key are
// replaced, while the lists filled with push_back grow behind whatever they already hold.
void fillChapter(Chapter& c, int chapter, DateTime now) {
    c.schoolStar = 1750 + chapter;
    // Thirty digits, far beyond 64 bits, so the save exercises real big-number storage; chapter 4
    // holds four times as much.
    c.new_gold = BigInteger("987654321098765432109876543210") * chapter;
    c.new_taskGold = BigInteger("12345678901234567890");
    for (int k = 1; k <= kClassrooms; ++k) {
        ClassRoomSave r(k, RoomState::Open);
        r.classRoomLev = 100;
        r.unLockSitCount = 8;
        r.LearningSuccCount = 123456;
        r.PraiseNum = 99999;
        r.OpenSkillTuple = Array<bool>{true, true, false, true};
        c.classRoomSaveDic[k] = r;
        // Two skill keys per room, one unlocked and one locked: room 3 gets 30 as true and 31 as
        // false. The step of ten keeps the keys of different rooms apart.
        c.classRoomSkillUnlock[k * 10] = true;
        c.classRoomSkillUnlock[k * 10 + 1] = false;
        c.TeacherskillBonusCount.studyProb_ar.emplace_back(k, 2.5f);
        c.TeacherskillBonusCount.classFreeProb_ar.emplace_back(k, 5.f);
        c.TeacherskillBonusCount.classFreeGold_ar.emplace_back(k, 100.f);
    }
    for (int d = 1; d <= kDorms; ++d) {
        LiveRoomSave room;
        room.roomState = RoomState::Open;
        room.liveRoomLevel = 10;
        room.unlockSitCount = 9;
        room.liveTimeLevel = 40;
        for (int i = 1; i <= 10; ++i) room.liveRoomItemDic[i] = LiveRoomItem{5};
        c.liveRoomSaveDic[d] = room;
    }
    for (int s = 1; s <= kShops; ++s) {
        ShopRoomSave shop;
        shop.shopIndex = s;
        shop.shopRoomID = s;
        shop.level = kGoods;
        shop.roomState = RoomState::Open;
        shop.serviceLv = shop.ClerkLv = 20;
        shop.serviceUpGold_new = shop.ClerkUpGold_new = BigInteger("5000000000000000");
        shop.ShopIncome_new = 777777777;
        shop.ShopSavedIncome_new = BigInteger("123456789012345");
        for (int g = 1; g <= kGoods; ++g) {
            // The id joins shop and item: shop 2 holds 201 to 210. With ten goods a shop, the
            // hundreds never overlap.
            ShopPropsSave p(s * 100 + g);
            p.level = 10;
            shop.propDic[p.ID] = p;
        }
        c.shopRoomSaveDic[s] = shop;
    }
    SpecShopSave spec;
    // Copies just the part both shop types share, leaving the special shop's own members at their
    // defaults until they are set below. It has to follow the shop loop, since indexing shop 1
    // earlier would have inserted an empty one.
    static_cast<ShopFields&>(spec) = c.shopRoomSaveDic[1];
    spec.unlockSeatCount = 4;
    c.specShopRoomSaveDic[1] = spec;
    CanTingRoomSave canteen;
    canteen.canTingLevel = 10;
    canteen.unlockSitCount = 6;
    canteen.canTingTimeLevel = 50;
    canteen.roomState = RoomState::Open;
    // The food dictionary is optional and must be created before it can be filled. The reference
    // points into the local canteen, so the foods have to be in place before the canteen is copied
    // into the chapter.
    auto& foods = canteen.foodRoomItemDic.emplace();
    for (int f = 1; f <= 10; ++f) foods[f] = FoodItmInfo{8};
    c.cantingRoomSaveDic[1] = canteen;
    OfficeRoomSave office;
    office.officeLevel = 1;
    office.roomState = RoomState::Open;
    for (int t = 1; t <= kTeachers; ++t) {
        TeachersSave teacher;
        teacher.teacherId = t;
        teacher.level = 20;
        teacher.skillId_Arr = Array<std::int32_t>{1, 2, 8};
        teacher.skillProb_arr = Array<FruitSikllEffect>{{t, 3.f}, {t, 4.f}, {t, 50.f}};
        office.teacherDic[t] = teacher;
    }
    c.officeRoomSaveDic[1] = office;
    for (int p = 1; p <= 2; ++p) {
        PromoteSave station;
        station.id = p;
        station.promoteLevel = 5;
        // The two stations differ in grade so that both values appear in the file.
        station.Level = p == 1 ? AdvanceLevel::AL_Primary : AdvanceLevel::AL_Intermediate;
        station.Fee_lv = station.Service_lv = 30;
        station.Recruit_lv = station.Recruit_Count = 5;
        station.Fee_Count_new = station.FeeUp_Gold_new = BigInteger("3000000000000000");
        station.PromoteAllMagician = {10005, 10006, 10009, 1001};
        station.PromoteMagician = Array<std::int32_t>{10005, 10006, 10009};
        c.promoteSaveDic[p] = station;
    }
    // Indexing edits the library entry in place, creating it if the chapter has none, so its other
    // fields keep their values.
    c.libraryRoomSaveDic[1].roomState = RoomState::Open;
    c.libraryRoomSaveDic[1].level = 100;
    c.libraryRoomSaveDic[1].Income_new = BigInteger("4000000000000");
    TrainingSave training;
    training.level = 1;
    training.unlockSitCount = 5;
    training.IncomeCount_new = BigInteger("900000000000");
    training.AdmissionMagicianList = {10005, 10006, 10009};
    c.trainRoomSaveDic[1] = training;
    // Ids 1001 to 1010 are also those of shop 10's goods, but the machine keeps its own
    // dictionary, so the two sets do not clash.
    for (int v = 1; v <= 10; ++v) c.VendingMachineSave.propDic[1000 + v] = ShopPropsSave(1000 + v);
    c.VendingMachineSave.Level = 10;
    // Desks 2 and 3 start as copies of desk 1, so whatever the chapter's setup put there is
    // repeated. Copying first lets the next loop bring the item lists of all desks to size.
    for (int d = 2; d <= 3; ++d) c.cashCheckSaveDic[d] = c.cashCheckSaveDic[1];
    // Items already in a list keep their values and only the added ones get 50; a list longer than
    // three is cut.
    for (auto& [id, desk] : c.cashCheckSaveDic) desk.cashCheckItemList.resize(3, CashCheckItemSave{50});
    for (int a = 1; a <= kAchievements; ++a) {
        AchievementSave s;
        s.index = a;
        // The key and index are unique but achId repeats, running from 0 to 22: records 1, 24 and
        // 47 all carry 1.
        s.achId = a % 23;
        // Every third record holds -1; the others stand at seven tenths of their maximum, such as
        // 28 of 40 for record 4.
        s.count = a % 3 == 0 ? -1 : a * 7;
        s.maxCount = a * 10;
        s.classRoomId = Array<std::int32_t>(10, 0);
        s.shopRoomID = Array<std::int32_t>(5, 0);
        c.achievementProgerDic[a] = s;
    }
    for (int m = 1; m <= 6; ++m) {
        SceneMonsterEvent e;
        e.monsterID = m;
        e.count = m * 3;
        e.Reward_new = BigInteger("100000000000");
        e.isShow = m % 2 == 1;
        c.NewSceneEventSaveList.push_back(e);
    }
    for (int i = 0; i < 20; ++i) c.highLevAIList.push_back(i);
    // False at each multiple of three, which gives 34 false and 66 true entries in a mixed
    // pattern.
    for (int i = 0; i < 100; ++i) c.PlayerPriseList.push_back(i % 3 != 0);
    for (int i = 0; i < 30; ++i)
        c.PriseShowList.push_back(Array<std::int32_t>{10000 + i, i % 2, 56, i, 12, 3});
    c.recruitInfo.SchoolConceptGrade = 6;
    c.recruitInfo.ActivityCountDown_2 = 1800;
    // The largest 32-bit signed value, so the field is written at its full width.
    c.InprogressTaskId = 2147483647;
    c.curBuildComplete = true;
}

}  // namespace

PlayerData LateGameSave(const SaveTables& tables, DateTime now) {
    PlayerData p = PlayerData::New(tables, now, "1.0.0", 1);
    // Each chapter is added before its data is set, and all of them exist before fillChapter runs
    // over the dictionary.
    for (int chapter = 2; chapter <= 4; ++chapter) {
        p.AddChapter(chapter);
        p.SetNewChapterData(chapter, tables, now);
    }
    for (auto& [id, c] : p.chapterDic) fillChapter(c, id, now);
    p.QuillmereName = "Academy of the Quill";
    p.TowerLayer = 180;
    p.TowerTime = std::tuple{now, std::int64_t{600}};
    p.magicStone = 123456789;
    p.holyWater = 54321;
    p.MagicFruit = 999;
    p.WizardChip = 4321;
    p.ChapterUnlockTuple = {true, true, true, true};
    // Ids 10000 to 10017 include 10005, 10006 and 10009, which the stations, the training rooms
    // and the adventures refer to.
    for (int id = 10000; id < 10018; ++id) {
        HaveWizardGuideSave m;
        m.id = id;
        m.level = 40;
        m.maxLevel = 50;
        m.StarLevel = 4;
        m.upNeedExp = 4000;
        m.conbatPower = 25000;
        m.AttackMagic = m.DefenseMagic = m.LifeMagic = m.BlessingMagic = 1234.5f;
        // Gives 0 to 17, a different index for each magician and below the 40 gems and 40 weapons
        // added further down.
        m.GemIndex = id - 10000;
        m.weaponIndex = id - 10000;
        p.haveWizardGuideDic[id] = m;
        p.MagicianAdvanceProbDic[id] = MagicianPromoteProbSave(id);
        p.skillBonusCount.MagicianPromProb_Arr.emplace_back(id, 5.f);
    }
    for (int map = 1; map <= 4; ++map) {
        AdventureSave a = AdventureSave::New(map, 10, now);
        a.cureLevel = a._battleLevel = 46;
        a.MateID = Array<std::int32_t>{10005, 10006, 10009};
        // Relies on AdventureSave::New having set CombatState, which is dereferenced here without
        // a test.
        a.CombatState->awardDic_new[AwardType::weapon] = CombatAward{1, 3, 5};
        p.WizardAdventureSaveDic[map] = a;
    }
    for (int g = 0; g < 40; ++g) {
        // Ids wrap round, so duplicates occur as they may in a real collection: gem 1 comes at g =
        // 0 and again at g = 31, and each weapon id appears twice.
        p.gemSaveList.emplace_back(g % 31 + 1, 10);
        p.weaponSaveList.emplace_back(g % 20 + 1, 15);
    }
    // Matches the number of entries the loop above adds to each list; change the two together.
    p.GemWarehouseCount = p.weaponWarehouseCount = 40;
    for (int f = 1; f <= 12; ++f) {
        TechTreeSave fruit;
        fruit.truitId = f;
        fruit.TruitLevl = 5;
        fruit.skillId_Arr = Array<std::int32_t>{f, f + 1, 4};
        // The slots are those a new TechTreeSave already has. Each is taken by reference, so the
        // three effects land in the fruit itself and not in a copy.
        for (auto& slot : fruit.skillProb_arr)
            for (int e = 0; e < 3; ++e) slot.emplace_back(10005 + e, 1.5f);
        p.TechTreeFruitDic[f] = fruit;
    }
    auto& ranking = p.wizardTower_RankingSave.emplace();
    ranking.RecRankingTime = ranking.RewardDayTime = ranking.getRewardTime = now;
    ranking.curRanking = 3;
    auto& divination = p.dailyDivinationSave.emplace();
    divination.diviType = DivinationType::ZB_Gold;
    divination.buffProb = 20;
    divination.LastTime = now;
    auto& market = p.IllicitMarket.emplace();
    market.refTime = now;
    for (int i = 1; i <= 8; ++i) {
        IllicitGoods g;
        g.id = i;
        g.propID = i * 10;
        // All amounts of one item are equal and grow with its id: item 8 gets 8000 throughout.
        for (auto& x : g.propCount) x = BigInteger(1000) * i;
        market.Goods.push_back(g);
    }
    for (int a = 1; a <= 40; ++a) {
        ChooseAvatarSave avatar(a);
        // Even ids are unlocked and odd ones locked, so both states are present whatever the
        // avatar table would grant.
        avatar.isUnlock = a % 2 == 0;
        p.chooseAvatarSaveDic[a] = avatar;
    }
    for (int i = 0; i < 6; ++i) p.LotteryHasRewardList.push_back(i);
    p.UserOnlineTime = 60 * 24 * 30;
    // Must name a chapter that exists; 4 is the last one added above.
    p.curChapterID = 4;
    p.NoviceGuide.GuideProgres = GuideStep::over;
    return p;
}

}  // namespace save

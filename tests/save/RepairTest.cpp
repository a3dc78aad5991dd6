// The start-up repair: only lowers values to the table limits, trims surplus classrooms, and is stable.
#include <limits>

#include "SaveFixture.h"
#include "save/CheckPlayerDate.h"

namespace save::test {
namespace {

// Each test prepares a save, runs CheckPlayerDate on it in place and inspects the same object
// afterwards. Overgrown supplies a save with many values past their limits, next to a few legal
// ones that must survive; other tests start from MakeSave and disturb a single part. The third
// argument carries the hooks the repair may call, and it is left empty except in the last test,
// which counts the calls. The expected numbers are the limits in the fixture's tables, so they
// change with those tables.
class RepairTest : public SaveTest {
protected:
    PlayerData Overgrown() {
        PlayerData p = MakeSave("r");
        // Chapter 2 needs its initial rooms before the at(1) lookup on its office below can
        // succeed.
        for (int c : {2, 3, 4}) {
            p.AddChapter(c);
            p.InitChapterData(c, tables_, now_);
        }
        // Taken after the last chapter is added, so nothing is inserted into chapterDic while the
        // reference is in use.
        Chapter& c1 = p.chapterDic.at(1);
        c1.classRoomSaveDic.at(1).classRoomLev = 130;
        c1.classRoomSaveDic.at(1).unLockSitCount = 40;
        // Exactly at the limit: 130 in the first classroom falls to 100, while this one has to
        // stay as it is.
        c1.classRoomSaveDic.at(2).classRoomLev = 100;
        c1.classRoomSaveDic.at(1).classRoomServerTimeLev = 999;
        // The low side of the range: 999 above comes down to 16, and -7 is raised to 1.
        c1.classRoomSaveDic.at(2).classRoomServerTimeLev = -7;
        c1.classRoomSaveDic.at(2).classRoomID = 2147483647;
        c1.cashCheckSaveDic.at(1).cashCheckItemList[0].serverTimeLev = 70;
        c1.VendingMachineSave.propDic.at(1001).level = 99;
        c1.recruitInfo.SchoolConceptGrade = 40;
        LiveRoomSave waiting;
        waiting.roomState = RoomState::WaitOpen;
        waiting.liveRoomLevel = 12;
        waiting.liveRoomItemDic[1] = LiveRoomItem{9};
        c1.liveRoomSaveDic[2] = waiting;
        CanTingRoomSave canteen;
        canteen.canTingLevel = 14;
        canteen.unlockSitCount = 9;
        canteen.foodRoomItemDic.emplace()[2] = FoodItmInfo{30};
        c1.cantingRoomSaveDic[1] = canteen;
        c1.promoteSaveDic[1].Fee_lv = 90;
        c1.promoteSaveDic[1].Recruit_lv = 9;

        Chapter& c2 = p.chapterDic.at(2);
        c2.officeRoomSaveDic.at(1).teacherDic[3].level = 60;
        // One valid id, one far too large and one negative, expected back as 2, 0, 0 with their
        // positions kept.
        c2.officeRoomSaveDic.at(1).teacherDic[3].skillId_Arr = {2, 2147483647, -4};
        c2.trainRoomSaveDic[1].IncomeLevel = 31;
        c2.trainRoomSaveDic[1].TimeLevel = 99;
        c2.libraryRoomSaveDic[1].level = 150;
        c2.libraryRoomSaveDic[1].unlockSeatCount = 40;
        // Two shops with equal levels that differ only in state, to show that the level limits
        // apply to the open one: service 25 becomes 20 there and stays 25 in the waiting one.
        ShopRoomSave open, closed;
        open.roomState = RoomState::Open;
        open.serviceLv = 25;
        open.propDic[5] = ShopPropsSave(5);
        open.propDic[5].level = 30;
        closed = open;
        closed.roomState = RoomState::WaitOpen;
        c2.shopRoomSaveDic[1] = open;
        c2.shopRoomSaveDic[2] = closed;
        // The same waiting shop with an unknown kind; the copy under key 2 was made earlier and
        // keeps its own.
        closed.shopRoomID = 2147483647;
        c2.shopRoomSaveDic[3] = closed;

        // Equal entries go into both lists because the limits differ: level 40 ends at 10 for the
        // gem and at 15 for the weapon.
        p.gemSaveList.push_back(GemSave(1, 40));
        p.weaponSaveList.push_back(GemSave(1, 40));
        p.magicTreeSave.level = 30;
        p.fountainSave.level = 30;
        p.TechTreeFruitDic[1].truitId = 1;
        p.TechTreeFruitDic[1].TruitLevl = 9;
        // 28 and 29 straddle the limit for fruit skills: the first is kept, the second becomes 0.
        p.TechTreeFruitDic[1].skillId_Arr = {28, 29, 1};
        // Three outcomes in a row: a star level without a row, one that has its row, and a
        // magician with no rows at all.
        p.haveWizardGuideDic[10005].StarLevel = 2147483647;
        p.haveWizardGuideDic[10006].StarLevel = 3;
        p.haveWizardGuideDic[99999].StarLevel = 1;
        return p;
    }
};

TEST_F(RepairTest, FloatsThatAreNotNumbersBecomeZero) {
    PlayerData p = Overgrown();
    p.skillBonusCount.StudySucRateModifiedValue = std::numeric_limits<float>::quiet_NaN();
    p.skillBonusCount.PromoteSucceedProb = -std::numeric_limits<float>::infinity();
    // A finite value as the control: the repair must leave it at 2.5.
    p.skillBonusCount.MagicianExpProb = 2.5f;
    p.skillBonusCount.MagicianPromProb_Arr.push_back({3, std::numeric_limits<float>::quiet_NaN()});
    // Overwrites the 3 given above, so both members of the entry are NaN and both must come back
    // as 0.
    p.skillBonusCount.MagicianPromProb_Arr.back().functionID = std::numeric_limits<float>::quiet_NaN();
    CheckPlayerDate(p, tables_, {});
    // NaN equals nothing, itself included, so this comparison fails if the value was left alone.
    EXPECT_EQ(p.skillBonusCount.StudySucRateModifiedValue, 0.0f);
    EXPECT_EQ(p.skillBonusCount.PromoteSucceedProb, 0.0f);
    EXPECT_EQ(p.skillBonusCount.MagicianExpProb, 2.5f);
    EXPECT_EQ(p.skillBonusCount.MagicianPromProb_Arr.back(), (FruitSikllEffect{0, 0.0f}));
}

TEST_F(RepairTest, LowersEveryLimitedValue) {
    PlayerData p = Overgrown();
    CheckPlayerDate(p, tables_, {});
    const Chapter& c1 = p.chapterDic.at(1);
    EXPECT_EQ(c1.classRoomSaveDic.at(1).classRoomLev, 100);
    EXPECT_EQ(c1.classRoomSaveDic.at(1).unLockSitCount, 6);
    EXPECT_EQ(c1.classRoomSaveDic.at(2).classRoomLev, 100);
    // Study time: from 1 to the level at which the lesson reaches its shortest.
    EXPECT_EQ(c1.classRoomSaveDic.at(1).classRoomServerTimeLev, 16);
    EXPECT_EQ(c1.classRoomSaveDic.at(2).classRoomServerTimeLev, 1);
    // A kind the chapter does not teach becomes its plot's.
    EXPECT_EQ(c1.classRoomSaveDic.at(1).classRoomID, 1);
    EXPECT_EQ(c1.classRoomSaveDic.at(2).classRoomID, 2);
    EXPECT_EQ(c1.cashCheckSaveDic.at(1).cashCheckItemList[0].serverTimeLev, 50);
    EXPECT_EQ(c1.VendingMachineSave.propDic.at(1001).level, 12);
    EXPECT_EQ(c1.recruitInfo.SchoolConceptGrade, 6);
    // A dormitory that is not open keeps its level but its furniture is clamped.
    EXPECT_EQ(c1.liveRoomSaveDic.at(2).liveRoomLevel, 12);
    EXPECT_EQ(c1.liveRoomSaveDic.at(2).liveRoomItemDic.at(1).itemLevel, 5);
    EXPECT_EQ(c1.cantingRoomSaveDic.at(1).canTingLevel, 10);
    EXPECT_EQ(c1.cantingRoomSaveDic.at(1).unlockSitCount, 4);
    // Food key 2 sits at position 1 of the canteen row, but the map holds one food: only position 0 is looked
    // at.
    EXPECT_EQ(c1.cantingRoomSaveDic.at(1).foodRoomItemDic->at(2).itemLevel, 30);
    EXPECT_EQ(c1.promoteSaveDic.at(1).Fee_lv, 30);
    EXPECT_EQ(c1.promoteSaveDic.at(1).Recruit_lv, 5);

    const Chapter& c2 = p.chapterDic.at(2);
    EXPECT_EQ(c2.officeRoomSaveDic.at(1).teacherDic.at(3).level, 20);
    EXPECT_EQ(c2.trainRoomSaveDic.at(1).IncomeLevel, 30);
    EXPECT_EQ(c2.trainRoomSaveDic.at(1).TimeLevel, 25);
    EXPECT_EQ(c2.libraryRoomSaveDic.at(1).level, 100);
    EXPECT_EQ(c2.libraryRoomSaveDic.at(1).unlockSeatCount, 10);
    EXPECT_EQ(c2.shopRoomSaveDic.at(1).serviceLv, 20);
    EXPECT_EQ(c2.shopRoomSaveDic.at(1).propDic.at(5).level, 10);
    EXPECT_EQ(c2.shopRoomSaveDic.at(2).serviceLv, 25);
    // Unlike the furniture of a waiting dormitory, the goods of a waiting shop are not clamped.
    EXPECT_EQ(c2.shopRoomSaveDic.at(2).propDic.at(5).level, 30);
    // A shop of a kind the chapter does not sell is dropped, whatever its state.
    EXPECT_FALSE(c2.shopRoomSaveDic.contains(3));
    // Skill ids past their kind become none.
    EXPECT_EQ(c2.officeRoomSaveDic.at(1).teacherDic.at(3).skillId_Arr, (Array<std::int32_t>{2, 0, 0}));
    EXPECT_EQ(p.TechTreeFruitDic.at(1).skillId_Arr, (Array<std::int32_t>{28, 0, 1}));
    // A star level without a row falls to the magician's highest; a magician without rows is dropped.
    EXPECT_EQ(p.haveWizardGuideDic.at(10005).StarLevel, 5);
    EXPECT_EQ(p.haveWizardGuideDic.at(10006).StarLevel, 3);
    EXPECT_FALSE(p.haveWizardGuideDic.contains(99999));

    EXPECT_EQ(p.gemSaveList[0].level, 10);
    EXPECT_EQ(p.weaponSaveList[0].level, 15);
    EXPECT_EQ(p.magicTreeSave.level, 10);
    EXPECT_EQ(p.fountainSave.level, 10);
    EXPECT_EQ(p.TechTreeFruitDic.at(1).TruitLevl, 5);
}

TEST_F(RepairTest, AnOlderSaveGainsTheAchievementRowsAddedSinceAndKeepsItsProgress) {
    PlayerData p = MakeSave("a");
    auto& dic = p.chapterDic.at(1).achievementProgerDic;
    const std::size_t rows = dic.size();
    // With at least three rows, the one erased below cannot be row 1 or 2, whose progress is
    // checked at the end.
    ASSERT_GE(rows, 3u);
    dic.at(1).count = -1;  // claimed
    dic.at(2).count = 7;
    // A copy, not a reference, because the entry itself is erased on the next line.
    const AchievementSave last = dic.at(std::int32_t(rows));
    dic.erase(std::int32_t(rows));  // a row the save predates
    CheckPlayerDate(p, tables_, {});
    ASSERT_EQ(dic.size(), rows);
    // The row returns exactly as a new save would hold it, under the same key.
    EXPECT_EQ(dic.at(std::int32_t(rows)), last);
    EXPECT_EQ(dic.at(1).count, -1);
    EXPECT_EQ(dic.at(2).count, 7);
}

TEST_F(RepairTest, SecondRunChangesNothingAndCurrenciesAreLeftAlone) {
    PlayerData p = Overgrown();
    // Thirty digits, far beyond 64 bits, so any pass through a built-in integer would alter it.
    p.chapterDic.at(1).new_gold = BigInteger("123456789012345678901234567890");
    p.chapterDic.at(1).schoolStar = 99999;
    CheckPlayerDate(p, tables_, {});
    EXPECT_EQ(p.chapterDic.at(1).new_gold, BigInteger("123456789012345678901234567890"));
    EXPECT_EQ(p.chapterDic.at(1).schoolStar, 99999);
    // The snapshot follows the first run, which does lower values; only the second run has to be
    // without effect.
    PlayerData once = p;
    CheckPlayerDate(p, tables_, {});
    EXPECT_EQ(p, once);
}

TEST_F(RepairTest, ClassroomTrim) {
    struct Row {
        int first, last;
        int removed;
    };
    // Nine rooms each time, one over the limit of eight: keys 1 to 9 lose 9, and keys 0 to 8 lose
    // 0, so the key decides which room goes, not its place at the end.
    for (Row r : {Row{1, 9, 9}, Row{0, 8, 0}}) {
        PlayerData p = MakeSave("t");
        auto& rooms = p.chapterDic.at(1).classRoomSaveDic;
        rooms.clear();
        for (int k = r.first; k <= r.last; ++k) rooms[k] = ClassRoomSave(k, RoomState::Open);
        testutil::LogCapture log;
        CheckPlayerDate(p, tables_, {});
        EXPECT_EQ(rooms.size(), 8u);
        EXPECT_EQ(rooms.count(r.removed), 0u);
        // The logged count is the one before trimming, 9, although eight rooms are left by now.
        EXPECT_TRUE(log.HasError("教室数量越界，章节：1;count:9"));
    }
    PlayerData p = MakeSave("t");
    auto& rooms = p.chapterDic.at(1).classRoomSaveDic;
    rooms.clear();
    // Ten rooms, of which 12, 15 and -3 lie outside keys 1 to 8. Seven remain, not eight: the trim
    // does not stop once the count fits.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 12, 15, -3}) rooms[k] = ClassRoomSave(k, RoomState::Open);
    CheckPlayerDate(p, tables_, {});
    EXPECT_EQ(rooms.size(), 7u);
}

TEST_F(RepairTest, ResyncsFruitsAndRebuildsAvatars) {
    PlayerData p = MakeSave("f");
    p.TechTreeFruitDic[1].truitId = 1;
    p.TechTreeFruitDic[2].truitId = 2;
    std::vector<int> synced;
    int avatars = 0;
    PlayerDataHooks hooks;
    // Records the fruit ids in call order, so the comparison below also fails on a skipped,
    // repeated or reordered fruit.
    hooks.ResyncFruit = [&](TechTreeSave& f) { synced.push_back(f.truitId); };
    hooks.ResAvatar = [&] { ++avatars; };
    CheckPlayerDate(p, tables_, hooks);
    EXPECT_EQ(synced, (std::vector<int>{1, 2}));
    // Once for the whole run, although two fruits were resynced.
    EXPECT_EQ(avatars, 1);
}

}  // namespace
}  // namespace save::test

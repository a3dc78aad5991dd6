// Tower attempts and layers, the school name and its test against the robot names, and the avatar records.
#include "RecordsFixture.h"

namespace save::test {
namespace {

using TowerTest = RecordsTest;

// Both counters are written into the save before each call, so no row depends on the one above it.
// What is left is the normal count plus the reward count, the latter taken as 0 when negative: 1 +
// 5 gives 6 in the first row, while -2 and 5 give 5 in the last.
TEST_F(TowerTest, AttemptsSpendRewardsFirstAndStayWithinTheMaximum) {
    struct Case {
        std::int32_t reward, normal, add;
        bool isReward;
        std::int32_t wantReward, wantNormal, wantLeft;
    };
    // The tables' maximum is 10.
    const Case cases[] = {
        {2, 5, -1, false, 1, 5, 6},    // a spend comes out of the reward attempts
        {2, 5, -3, false, 0, 5, 5},    // and never reaches into the normal ones
        {0, 8, 10, false, 0, 10, 10},  // normal attempts stop at the maximum
        {0, 2, -5, false, 0, 0, 0},    // and at 0
        {2, 5, 3, false, 2, 8, 10},    // a gain always goes to the normal attempts
        {1, 9, 4, true, 5, 9, 14},     // reward attempts have no cap
        {-2, 5, 0, false, -2, 5, 5},   // a negative reward count adds nothing to what is left
    };
    for (const Case& c : cases) {
        data().RewardAddTowerUpCount = c.reward;
        data().TowerUpCount = c.normal;
        PlayerDataMgr::SetTowerUpCount(c.add, c.isReward);
        // The trace adds the starting counts and the amount to a failure message, since a bare
        // mismatch inside the loop would not tell which row failed.
        SCOPED_TRACE(testing::Message() << c.reward << "/" << c.normal << " add " << c.add);
        EXPECT_EQ(data().RewardAddTowerUpCount, c.wantReward);
        EXPECT_EQ(data().TowerUpCount, c.wantNormal);
        EXPECT_EQ(PlayerDataMgr::GetTowerUpCount(), c.wantLeft);
    }
}

// SetTowerLayer takes the number of layers to climb, not the layer to go to: from 0 the calls lead
// to 1, then 2 to 5, then 10, 13 and 15. Only the layer a call ends on is looked at, so the jump
// from 5 to 10 reports Floor_10 alone and the stop at 13 reports nothing.
TEST_F(TowerTest, LayersOneAndEveryFifthAreReported) {
    std::vector<std::tuple<AvatarType, int, int>> unlocks;
    PlayerDataMgr::Hooks().UnlockAvatar = [&](AvatarType t, int id, int count) {
        unlocks.emplace_back(t, id, count);
    };
    // Starting from 0 makes the first climb end on layer 1, the one reported layer that is not a
    // multiple of five.
    data().TowerLayer = 0;
    PlayerDataMgr::SetTowerLayer(1);
    for (int i = 0; i < 4; ++i) PlayerDataMgr::SetTowerLayer(1);  // 2 to 5
    PlayerDataMgr::SetTowerLayer(5);
    PlayerDataMgr::SetTowerLayer(3);
    PlayerDataMgr::SetTowerLayer(2);
    EXPECT_EQ(PlayerDataMgr::GetTowerLayer(), 15);
    EXPECT_EQ(PlayerDataMgr::GetPlayerFloos(), 15);
    EXPECT_EQ(events, (std::vector<Event>{{"event_Tower", "Tower_num", "Floor_1"},
                                          {"event_Tower", "Tower_num", "Floor_5"},
                                          {"event_Tower", "Tower_num", "Floor_10"},
                                          {"event_Tower", "Tower_num", "Floor_15"}}));
    // The unlock hook runs on every climb, reported or not: 1 + 4 + 3 calls make eight. The last
    // one carries 14, one less than the layer 15 it reaches.
    ASSERT_EQ(unlocks.size(), 8u);
    EXPECT_EQ(unlocks.back(), std::make_tuple(AvatarType::AP_TowerLayer, 0, 14));
}

// The countdown is a pair of a moment and the seconds given with it. The call without an argument
// leaves the pair at the new moment with the 600 untouched, so the five seconds that passed are
// not subtracted here.
TEST_F(TowerTest, CountdownAndAdventureRecords) {
    EXPECT_EQ(PlayerDataMgr::GetTowerTime(), std::make_tuple(now_, std::int64_t{0}));  // never ticked
    PlayerDataMgr::SetTowerTime(600);
    now_.ticks += 50'000'000;  // five seconds on
    PlayerDataMgr::SetTowerTime();
    EXPECT_EQ(PlayerDataMgr::GetTowerTime(), std::make_tuple(now_, std::int64_t{600}));

    EXPECT_EQ(PlayerDataMgr::GetMagicianTowerSave(1), nullptr);
    data().WizardAdventureSaveDic[1] = AdventureSave::New(1, 10, now_);
    ASSERT_NE(PlayerDataMgr::GetMagicianTowerSave(1), nullptr);
    EXPECT_EQ(PlayerDataMgr::GetMagicianTowerSave(1)->chapterID, 1);
    // The addresses are compared, not the contents: callers get the save's own dictionary, and a
    // change made through the pointer is a change to the save.
    EXPECT_EQ(PlayerDataMgr::GetAllMagicianTowerSave(), &data().WizardAdventureSaveDic);
}

TEST_F(TowerTest, WithoutASaveTheGettersGiveTheirDefaults) {
    PlayerDataMgr::g_playerData.reset();
    testutil::LogCapture log;
    EXPECT_EQ(PlayerDataMgr::GetTowerLayer(), 1);
    EXPECT_EQ(PlayerDataMgr::GetTowerUpCount(), tables_.CurrentTowerUpCount());
    EXPECT_EQ(PlayerDataMgr::GetTowerTime(), std::make_tuple(now_, std::int64_t{0}));
    EXPECT_EQ(PlayerDataMgr::GetSchoolName(), "");
    EXPECT_EQ(PlayerDataMgr::GetPlayerAvatarID(), 1);
    EXPECT_EQ(PlayerDataMgr::GetMagicianTowerSave(1), nullptr);
    EXPECT_TRUE(log.HasError("没有巫师塔信息"));
    // The setters must also cope with having no save. The climb by 1 would report Floor_1 if it
    // were counted from 0, so the empty event list shows that nothing was carried out.
    PlayerDataMgr::SetTowerLayer(1);
    PlayerDataMgr::SetTowerUpCount(1, true);
    PlayerDataMgr::SetSchoolName("x");
    EXPECT_TRUE(events.empty());
}

// The name is kept exactly as typed, spaces included, and GetPlayerName gives the same text.
// RepetitionName has a side effect besides its answer: the first call creates the ranking record
// and runs the robot hook, and later calls find the record and leave the hook alone.
TEST_F(TowerTest, SchoolNameAndTheRobotNames) {
    EXPECT_EQ(PlayerDataMgr::GetSchoolName(), "");
    PlayerDataMgr::SetSchoolName("  Quill Hall ");
    EXPECT_EQ(PlayerDataMgr::GetPlayerName(), "  Quill Hall ");

    int robots = 0;
    PlayerDataMgr::Hooks().RobotMgr_OnInit = [&] { ++robots; };
    // The record has to be absent at this point, or its presence after the first name test would
    // prove nothing.
    ASSERT_FALSE(data().wizardTower_RankingSave);
    // Row 1 of the robot names, then the last row.
    EXPECT_TRUE(PlayerDataMgr::RepetitionName("Starfall Academy"));
    ASSERT_TRUE(data().wizardTower_RankingSave);
    EXPECT_EQ(data().wizardTower_RankingSave->NextSpecRewardType, RankingSpecAwardType::classRoom);
    EXPECT_EQ(data().wizardTower_RankingSave->getRewardTime, now_);
    EXPECT_EQ(robots, 1);
    EXPECT_TRUE(PlayerDataMgr::RepetitionName("星辰学院"));
    const auto rows = RankList_DataBase::GetArray();
    ASSERT_FALSE(rows.empty());
    // The last row shows that the search covers the whole table. The index size() - 1 needs at
    // least one row, hence the assertion before it.
    EXPECT_TRUE(PlayerDataMgr::RepetitionName(*rows[rows.size() - 1].EnglishName));
    // Names match only as a whole and letter for letter: another case or one trailing space makes
    // a different name.
    EXPECT_FALSE(PlayerDataMgr::RepetitionName("starfall academy"));
    EXPECT_FALSE(PlayerDataMgr::RepetitionName("Starfall Academy "));
    EXPECT_FALSE(PlayerDataMgr::RepetitionName(""));
    EXPECT_EQ(robots, 1);  // the record is made once
}

// Asking for an avatar that has a table row but no record stores a new locked record and returns a
// pointer into the save, so the unlock written through it is seen by the next call.
TEST_F(TowerTest, AvatarRecordsOnDemand) {
    ChooseAvatarSave* made = PlayerDataMgr::GetChooseAvatarSave(12);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->avatarID, 12);
    EXPECT_FALSE(made->isUnlock);
    made->isUnlock = true;
    EXPECT_TRUE(PlayerDataMgr::GetChooseAvatarSave(12)->isUnlock);  // the stored one
    EXPECT_EQ(PlayerDataMgr::GetChooseAvatarSave(99), nullptr);     // no such row
    // A failed lookup must not leave an empty record behind, as indexing the dictionary with 99
    // would. That is why the size below is 1, for avatar 12 alone.
    EXPECT_EQ(data().chooseAvatarSaveDic.count(99), 0u);
    EXPECT_EQ(PlayerDataMgr::GetAllChooseAvatarSaveDic()->size(), 1u);
    data().avatarId = 7;
    EXPECT_EQ(PlayerDataMgr::GetPlayerAvatarID(), 7);
}

// Chapter 2 starts with a single open classroom, the state in which ResAvatar does rebuild. The
// two records put in beforehand must not survive as they are: 3 is unlocked without its magician
// being owned, and 40 has no table row.
class AvatarRebuildTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        Chapter& c2 = enter(2);  // classroom 1 waits to open
        c2.classRoomSaveDic[1].roomState = RoomState::Open;
        data().curChapterID = 2;
        data().chooseAvatarSaveDic[3] = ChooseAvatarSave(3);
        data().chooseAvatarSaveDic[3].isUnlock = true;  // a magician no longer owned
        data().chooseAvatarSaveDic[40] = ChooseAvatarSave(40);
    }
    // The lookup uses at(), which throws for a missing id, so a record the rebuild failed to make
    // cannot pass for a locked one.
    bool unlocked(int id) { return data().chooseAvatarSaveDic.at(id).isUnlock; }
};

TEST_F(AvatarRebuildTest, RebuildsFromWhatTheSaveHolds) {
    own(10002);
    // Teacher avatar 7 needs teacher 1 of chapter 1, avatar 8 teacher 3.
    Chapter& c1 = data().chapterDic[1];
    c1.officeRoomSaveDic[1].teacherDic[1] = TeachersSave{};
    // Monster avatar 12 needs five kills of chapter 1's sixth monster.
    c1.NewSceneEventSaveList.resize(6);
    // Index 5 is the sixth monster, which is why the list is resized to 6 first.
    c1.NewSceneEventSaveList[5].count = 5;
    data().TowerLayer = 100;  // avatar 13 needs layer 100, avatar 16 layer 200

    PlayerDataMgr::ResAvatar();
    EXPECT_EQ(data().chooseAvatarSaveDic.size(), 16u);  // one per row, the stray record gone
    std::vector<int> open;
    // The expected ids are in ascending order, so the comparison relies on the dictionary being
    // walked by id.
    for (const auto& [id, a] : data().chooseAvatarSaveDic) {
        EXPECT_EQ(a.avatarID, id);
        EXPECT_FALSE(a.isNew);
        if (a.isUnlock) open.push_back(id);
    }
    EXPECT_EQ(open, (std::vector<int>{1, 2, 7, 12, 13}));

    // Both values are now one short of their limits, 4 of 5 kills and 99 of 100 layers. The
    // rebuild works from the save alone, so avatars it unlocked a moment ago are locked again.
    c1.NewSceneEventSaveList[5].count = 4;
    data().TowerLayer = 99;
    PlayerDataMgr::ResAvatar();
    EXPECT_FALSE(unlocked(12));
    EXPECT_FALSE(unlocked(13));
    c1.NewSceneEventSaveList.resize(5);  // the sixth monster is not there at all
    PlayerDataMgr::ResAvatar();
    EXPECT_FALSE(unlocked(12));
}

TEST_F(AvatarRebuildTest, ATeacherOfAMissingChapterIsNotHired) {
    Chapter& c1 = data().chapterDic[1];
    c1.officeRoomSaveDic[1].teacherDic[1] = TeachersSave{};
    PlayerDataMgr::ResAvatar();
    EXPECT_TRUE(unlocked(7));
    // Chapter 2 has to stay, since without it ResAvatar would change nothing and avatar 7 would
    // remain unlocked.
    data().chapterDic.erase(1);  // chapter 1 missing: its teacher cannot be found
    PlayerDataMgr::ResAvatar();
    EXPECT_FALSE(unlocked(7));
}

TEST_F(AvatarRebuildTest, ChaptersAboveTwoCountOnlyOnceTheSaveHoldsThree) {
    // An extra row whose teacher and monster live in chapter 3.
    auto& rows = ChooseAvatar_Data::DataArray;
    ChooseAvatar_Property teacherRow;
    teacherRow.ID = 17;
    teacherRow.Teacher = std::vector<std::int32_t>{3, 5};
    ChooseAvatar_Property monsterRow;
    monsterRow.ID = 18;
    monsterRow.Monster = std::vector<std::int32_t>{3, 1, 1};
    rows.push_back(teacherRow);
    rows.push_back(monsterRow);
    // Chapter 3 meets both extra rows from the start: teacher 5 is hired and the first monster has
    // its one kill. Only the number of chapters differs between the two rebuilds.
    Chapter& c3 = enter(3);
    data().curChapterID = 2;
    c3.officeRoomSaveDic[1].teacherDic[5] = TeachersSave{};
    c3.NewSceneEventSaveList.resize(6);
    c3.NewSceneEventSaveList[0].count = 1;
    data().chapterDic.erase(1);  // chapters 2 and 3 only
    PlayerDataMgr::ResAvatar();
    // Neither avatar may open with two chapters, hence the "or" here, and both must open with
    // three, hence the "and" below.
    const bool withTwo = unlocked(17) || unlocked(18);
    enter(1);
    data().curChapterID = 2;
    PlayerDataMgr::ResAvatar();
    const bool withThree = unlocked(17) && unlocked(18);
    // The table is shared by the whole test program, so the two rows come out before the results
    // are judged. Left in, they would raise the 16 records expected by the rebuild test to 18.
    rows.resize(rows.size() - 2);
    EXPECT_FALSE(withTwo);
    EXPECT_TRUE(withThree);
}

TEST_F(AvatarRebuildTest, LeftAloneOnceChapterTwoHasTwoOpenClassroomsOrIsMissing) {
    data().chapterDic[2].classRoomSaveDic[2].roomState = RoomState::Open;
    // This is a copy, not a reference, so it keeps the old state. An equal dictionary afterwards
    // means that even the unlocked 3 and the stray 40 were left in place.
    const auto before = data().chooseAvatarSaveDic;
    PlayerDataMgr::ResAvatar();
    EXPECT_EQ(data().chooseAvatarSaveDic, before);
    data().chapterDic[2].classRoomSaveDic[2].roomState = RoomState::WaitOpen;
    data().chapterDic.erase(2);
    data().curChapterID = 1;
    PlayerDataMgr::ResAvatar();
    EXPECT_EQ(data().chooseAvatarSaveDic, before);
}

}  // namespace
}  // namespace save::test

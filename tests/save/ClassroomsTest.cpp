// Classroom open counts, course skills, the cashier's classroom revenue, promotion chances and the stations'
// stored levels, over a small chapter-1 campus and the shipped tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "LogCapture.h"
#include "ShippedTables.h"
#include "save/PlayerDataMgr.h"
#include "tables/FolderTableSource.h"
#include "tables/JsonDataLoaderMgr.h"
#include "tables/TableFamilies.h"

namespace save::test {
namespace {

class ClassroomsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadShippedTables(); }
    void SetUp() override {
        PlayerData& p = BlankSave(1);
        Chapter& c = p.chapterDic[1];
        c.classRoomSaveDic[1] = ClassRoomSave(1, RoomState::Open);
        c.classRoomSaveDic[2] = ClassRoomSave(2, RoomState::Open);
        c.classRoomSaveDic[3] = ClassRoomSave(3, RoomState::Open);
        c.classRoomSaveDic[4] = ClassRoomSave(4, RoomState::WaitOpen);
        c.classRoomSaveDic[5] = ClassRoomSave(5, RoomState::Building);
        p.MagicianAdvanceProbDic[10002] = MagicianPromoteProbSave(10002);
        p.MagicianAdvanceProbDic[10002].prob = 1.0f;
        p.MagicianAdvanceProbDic[10005] = MagicianPromoteProbSave(10005);
        p.MagicianAdvanceProbDic[10005].prob = 30.0f;
        p.MagicianAdvanceProbDic[10009] = MagicianPromoteProbSave(10009);
        p.MagicianAdvanceProbDic[10009].prob = 40.0f;
    }
    void TearDown() override { PlayerDataMgr::Reset(); }
    Chapter& chapter() { return PlayerDataMgr::g_playerData->chapterDic[1]; }
    float prob(int id) { return PlayerDataMgr::g_playerData->MagicianAdvanceProbDic[id].prob; }
};

TEST_F(ClassroomsTest, CountsSkillsAndCashierRevenue) {
    EXPECT_EQ(PlayerDataMgr::GetClassRoomUnlockCount(-1), 3);  // neither waiting nor building
    EXPECT_EQ(PlayerDataMgr::GetClassRoomUnlockCount(4), 0);
    // Kinds 1, 2 and 3 add 1, 1 and 2 to the sign-up revenue.
    EXPECT_EQ(PlayerDataMgr::GetCashCheckRevenue(100), 104);
    EXPECT_EQ(PlayerDataMgr::GetCashCheckRevenue(100, 4), 100);
    for (auto& [k, r] : chapter().classRoomSaveDic) r.roomState = RoomState::WaitOpen;
    EXPECT_EQ(PlayerDataMgr::GetCashCheckRevenue(100), 100);

    EXPECT_FALSE(PlayerDataMgr::GetClassRoomSkillIsUnlock(7));
    EXPECT_EQ(chapter().classRoomSkillUnlock.count(7), 1u);  // asked for: stored as locked
    PlayerDataMgr::ClassRoomSkillUnlock(7);
    EXPECT_TRUE(PlayerDataMgr::GetClassRoomSkillIsUnlock(7));
    EXPECT_FALSE(PlayerDataMgr::GetClassRoomSkillIsUnlock(7, 4));

    testutil::LogCapture log;
    PlayerDataMgr::AddLearningSuccessCount(9);
    EXPECT_TRUE(log.HasError("未找到教室"));
    EXPECT_EQ(PlayerDataMgr::GetClassRoomDataList(4, 2), nullptr);
    EXPECT_TRUE(log.HasError("找不到教室数据:4:2"));
    EXPECT_EQ(PlayerDataMgr::GetClassRoomData(9), nullptr);
    EXPECT_TRUE(log.HasInfo("找不到教室数据:9"));
}

TEST_F(ClassroomsTest, StageRowOfALevel) {
    struct Case {
        int kind, level;
        std::size_t row;  // index into chapter 1's stage table
    };
    // Ten rows a kind; a stage every ten levels, held between 1 and 10.
    const Case cases[] = {{1, 1, 0},   {1, 9, 0}, {1, 10, 1}, {1, 11, 1},  {1, 99, 9},  {1, 100, 9},
                          {1, 150, 9}, {1, 0, 0}, {2, 9, 10}, {2, 10, 11}, {3, 55, 25}, {4, 100, 39}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayerDataMgr::GetClassRoomStage_DataByIndex(c.kind, c.level),
                  &ClassRoomStage_1_Data::DataArray[c.row])
            << c.kind << "@" << c.level;
    EXPECT_EQ(PlayerDataMgr::GetClassRoomStage_DataByIndex(99, 50), nullptr);  // past the table
}

TEST_F(ClassroomsTest, StageChangesMoveThePromotionChances) {
    // Kind 2's first stage gives magician 10002 2 %, its second 3.5 %: 1 - 2 stops at 0, then 3.5 is added.
    PlayerDataMgr::SetClassRoomUpSetMagicianProb(2, 2);
    EXPECT_FLOAT_EQ(prob(10002), 3.5f);
    PlayerDataMgr::SetClassRoomUpSetMagicianProb(2, 1);  // an unlock only adds
    EXPECT_FLOAT_EQ(prob(10002), 5.5f);
    int rechosen = 0;
    chapter().promoteSaveDic[1] = PromoteSave{};
    PlayerDataMgr::Hooks().SetPromoteMagician = [&](PromoteSave&) { ++rechosen; };
    PlayerDataMgr::SetClassRoomUpSetMagicianProb(2, 2);
    EXPECT_EQ(rechosen, 1);
}

TEST_F(ClassroomsTest, EffectivePromotionChance) {
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetMagicianAdvanProb(10002), 100.0f);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetMagicianAdvanProb(10005), 30.0f);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetMagicianAdvanProb(10009), 0.0f);  // chapter 1 has no classroom 8
    chapter().classRoomSaveDic[8] = ClassRoomSave(8, RoomState::Open);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetMagicianAdvanProb(10009), 40.0f);
    PlayerDataMgr::Hooks().FruitSkillGetPromoteProb = [](std::int32_t, float p) { return p / 100.0f + 0.1f; };
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetMagicianAdvanProb(10005), 40.0f);
    testutil::LogCapture log;
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetMagicianAdvanProb(12345), 0.0f);
    EXPECT_TRUE(log.HasError("未获取该ID:12345"));
}

TEST_F(ClassroomsTest, StationsStoreTheGivenLevels) {
    chapter().promoteSaveDic[2] = PromoteSave{};
    std::vector<std::string> calls;
    auto& h = PlayerDataMgr::Hooks();
    h.PromoteFeeChanged = [&](PromoteSave& s) { calls.push_back("fee " + std::to_string(s.Fee_lv)); };
    h.PromoteTimeChanged = [&](PromoteSave& s) { calls.push_back("time " + std::to_string(s.Service_lv)); };
    h.PromotePlacesChanged = [&](PromoteSave& s) {
        calls.push_back("places " + std::to_string(s.Recruit_lv));
    };
    PlayerDataMgr::UpAdFeeSave(2, 7);
    PlayerDataMgr::UpAdTimeSave(2, 3);
    PlayerDataMgr::UpAdPeopleNumSave(2, 120);  // no clamp
    EXPECT_EQ(calls, (std::vector<std::string>{"fee 7", "time 3", "places 120"}));
    testutil::LogCapture log;
    PlayerDataMgr::UpAdFeeSave(2, 1, 4);
    EXPECT_TRUE(log.HasError("未获取 数据"));
}

}  // namespace
}  // namespace save::test

// A new player's save, a newly entered chapter and the language a new save starts in.
#include "SaveFixture.h"

namespace save::test {
namespace {

using NewSaveTest = SaveTest;

// Builds a player with PlayerData::New from the fixture's tables and clock, then checks what the
// save holds at once and after another chapter is entered. Entering takes two calls on the same
// player, AddChapter and then SetNewChapterData, and the tests read the new chapter's rooms only
// after both. The language test needs no save: it replaces two hooks and asks PlayerDataMgr for an
// index. The last test sends a save with two chapters through the serializer and compares whole
// objects.
TEST_F(NewSaveTest, HoldsChapterOneWithItsStartingRooms) {
    PlayerData p = PlayerData::New(tables_, now_, "1.2.4", 2);
    // The lookups below use at(1), so the test stops here if the chapter is not there.
    ASSERT_EQ(p.chapterDic.size(), 1u);
    const Chapter& c = p.chapterDic.at(1);
    EXPECT_EQ(c.classRoomSaveDic.at(1).roomState, RoomState::Open);
    EXPECT_EQ(c.classRoomSaveDic.at(2).roomState, RoomState::WaitOpen);
    EXPECT_EQ(c.classRoomSaveDic.size(), 2u);
    EXPECT_EQ(c.cashCheckSaveDic.size(), 1u);
    EXPECT_EQ(c.cashCheckSaveDic.at(1).cashCheckItemList.size(), 1u);
    EXPECT_EQ(c.changeClothSaveDic.size(), 1u);
    EXPECT_EQ(c.touchAdSave.size(), 5u);
    // The size of five cannot tell which kind is left out; this pins it to T_Down.
    EXPECT_EQ(c.touchAdSave.count(TouchAdType::T_Down), 0u);
    EXPECT_EQ(c.achievementProgerDic.size(), 3u);
    // Stars: the map's start value plus the first classroom's unlock stars.
    EXPECT_EQ(c.schoolStar, 2 + 3);
    EXPECT_EQ(c.new_gold, 1000);
    EXPECT_EQ(c.offlineRevenueSave.LastOfflineTime, now_);
    EXPECT_EQ(c.VendingMachineSave.propDic.at(1001).level, 1);
    EXPECT_EQ(c.VendingMachineSave.ShopIncome_new, 15);

    EXPECT_EQ(p.curChapterID, 1);
    EXPECT_EQ(p.magicStone, 50);
    EXPECT_EQ(p.TowerUpCount, 5);
    EXPECT_EQ(std::get<2>(p.GameSetting), 2);
    EXPECT_EQ(p.LotteryTimes, -1);
    // Both start absent, not merely empty; the round-trip test has to emplace the ranking before
    // it can be saved.
    EXPECT_FALSE(p.wizardTower_RankingSave);
    EXPECT_FALSE(p.MagicianTowerSaveDic);
}

TEST_F(NewSaveTest, AchievementsAndPromotionChancesComeFromTheirRows) {
    PlayerData p = PlayerData::New(tables_, now_, "1.2.4", 2);
    const auto& a = p.chapterDic.at(1).achievementProgerDic;
    EXPECT_EQ(a.at(1).maxCount, 10);
    EXPECT_EQ(a.at(1).propId, 0);
    EXPECT_EQ(a.at(2).propId, 2);
    EXPECT_EQ(a.at(2).maxCount, 5);
    EXPECT_EQ(a.at(3).maxCount, 0);
    EXPECT_EQ(a.at(2).classRoomId->size(), 4u);
    EXPECT_EQ(a.at(2).shopRoomID->size(), 3u);

    EXPECT_EQ(p.MagicianAdvanceProbDic.size(), 5u);
    EXPECT_FLOAT_EQ(p.MagicianAdvanceProbDic.at(10005).prob, 30.f);
    EXPECT_FLOAT_EQ(p.MagicianAdvanceProbDic.at(10006).prob, 12.5f);
    // at() fails on a missing key, so this row must exist with a chance of 0 instead of being
    // skipped.
    EXPECT_FLOAT_EQ(p.MagicianAdvanceProbDic.at(10002).prob, 0.f);
}

TEST_F(NewSaveTest, EnteringChapterTwoKeepsChapterOne) {
    PlayerData p = PlayerData::New(tables_, now_, "1.2.4", 2);
    // Any amount other than the starting 1000 works here: a chapter 1 rebuilt by the calls below
    // would show 1000 again.
    p.chapterDic.at(1).new_gold = 777;
    p.AddChapter(2);
    p.SetNewChapterData(2, tables_, now_);
    EXPECT_EQ(p.curChapterID, 2);
    const Chapter& c = p.chapterDic.at(2);
    EXPECT_EQ(c.cashCheckSaveDic.size(), 2u);
    EXPECT_EQ(c.changeClothSaveDic.size(), 1u);
    EXPECT_EQ(c.officeRoomSaveDic.at(1).roomState, RoomState::Open);
    EXPECT_EQ(c.officeRoomSaveDic.at(1).officeLevel, 1);
    EXPECT_EQ(c.liveRoomSaveDic.at(1).liveRoomItemDic.at(1).itemLevel, 1);
    EXPECT_EQ(c.classRoomSaveDic.at(1).roomState, RoomState::WaitOpen);
    // Stars are held per chapter: 11 here, against the 5 chapter 1 starts with.
    EXPECT_EQ(c.schoolStar, 4 + 7);
    EXPECT_EQ(p.chapterDic.at(1).new_gold, 777);
}

TEST_F(NewSaveTest, ChapterFourHasAWaitingShopAndNoChangingRoom) {
    PlayerData p = PlayerData::New(tables_, now_, "1.2.4", 2);
    // Chapters 2 and 3 are never added, so entering a chapter must not rely on the ones before it.
    p.AddChapter(4);
    p.SetNewChapterData(4, tables_, now_);
    const Chapter& c = p.chapterDic.at(4);
    EXPECT_TRUE(c.changeClothSaveDic.empty());
    EXPECT_EQ(c.shopRoomSaveDic.at(1).roomState, RoomState::WaitOpen);
    EXPECT_EQ(c.shopRoomSaveDic.at(1).shopRoomID, 1);
    EXPECT_EQ(c.shopRoomSaveDic.at(1).level, 0);
    EXPECT_EQ(c.classRoomSaveDic.at(1).roomState, RoomState::Open);
}

TEST_F(NewSaveTest, DefaultLanguageFollowsTheDevice) {
    struct Row {
        const char* lang;
        bool hindi;
        int index;
    };
    // Script or region separates the Chinese rows (1 or 3), Dutch shares index 2 with English, and
    // the Hindi hook outranks the device language: de_DE gives 4 without it and 13 with it.
    for (Row r :
         {Row{"zh_CN.UTF-8", false, 1}, Row{"zh-Hant", false, 3}, Row{"zh_TW", false, 3},
          Row{"de_DE", false, 4}, Row{"ja", false, 5}, Row{"pt_BR", false, 10}, Row{"th_TH", false, 11},
          Row{"id_ID", false, 14}, Row{"vi", false, 15}, Row{"nl_NL", false, 2}, Row{"en_US", false, 2},
          Row{"de_DE", true, 13}, Row{"", false, 2}}) {
        // The lambdas refer to this pass's row, so both hooks are set anew before each call.
        PlayerDataMgr::Hooks().SystemLanguage = [&] { return std::string(r.lang); };
        PlayerDataMgr::Hooks().IsIndiaLanguage = [&] { return r.hindi; };
        EXPECT_EQ(PlayerDataMgr::GetDefauleLaugaueIndex(), r.index) << r.lang << " " << r.hindi;
    }
}

TEST_F(NewSaveTest, RoundTripsThroughTheSaveFormat) {
    PlayerData p = PlayerData::New(tables_, now_, "1.2.4", 2);
    p.AddChapter(2);
    p.SetNewChapterData(2, tables_, now_);
    // This and the next two lines fill fields a new save leaves unset; a field lost by the format
    // would go unnoticed if it held its default on both sides.
    p.TowerTime = std::tuple{now_, std::int64_t{42}};
    p.wizardTower_RankingSave.emplace();
    p.chapterDic.at(1).GameTaskList.emplace().push_back(GameTask{});
    auto bytes = engine::serial::Serialize(p);
    PlayerData back;
    ASSERT_TRUE(engine::serial::Deserialize(bytes, back).ok());
    EXPECT_EQ(back, p);
}

}  // namespace
}  // namespace save::test

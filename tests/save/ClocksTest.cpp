// Play clocks, the lottery's draws, the daily divination bonus and the stars of every chapter.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "LogCapture.h"
#include "core/DateTime.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save::test {
namespace {

class ClocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerDataMgr::Reset();
        PlayerDataMgr::g_playerData = std::make_unique<PlayerData>();
        PlayerDataMgr::g_playerData->curChapterID = 1;
        PlayerDataMgr::g_playerData->chapterDic[1].schoolStar = 10;
        PlayerDataMgr::g_playerData->chapterDic[2].schoolStar = 25;
        PlayerDataMgr::Hooks().Now = [this] { return now_; };
        AppConst_Data::DataArray.LotteryMaxTimesEvery = 3;
    }
    void TearDown() override {
        AppConst_Data::DataArray.LotteryMaxTimesEvery = savedMax_;
        PlayerDataMgr::Reset();
    }
    PlayerData& player() { return *PlayerDataMgr::g_playerData; }

    DateTime now_ = core::MakeDateTime(2026, 3, 14, 9, 30);
    std::int32_t savedMax_ = AppConst_Data::DataArray.LotteryMaxTimesEvery;
};

TEST_F(ClocksTest, LotteryDrawsStayBetweenZeroAndTheMaximum) {
    struct Case {
        std::int32_t start, add, result;
    };
    const Case cases[] = {{3, 1, 3}, {0, -1, 0}, {-1, 1, 0}, {1, 1, 2}, {2, -5, 0}};
    for (const Case& c : cases) {
        player().LotteryTimes = c.start;
        PlayerDataMgr::SetLotteryTimes(c.add);
        EXPECT_EQ(PlayerDataMgr::GetLotteryTimes(), c.result) << c.start << " + " << c.add;
    }
}

TEST_F(ClocksTest, TheWonRewardListIsKeptAndAResetEmptiesIt) {
    PlayerDataMgr::GetLotteryHasRewardList()->push_back(4);
    PlayerDataMgr::GetLotteryHasRewardList(2)->push_back(7);
    EXPECT_EQ(player().LotteryHasRewardList, (List<std::int32_t>{4, 7}));
    player().LotteryTimes = 0;
    PlayerDataMgr::ResetLotteryTimes();
    EXPECT_TRUE(player().LotteryHasRewardList.empty());
    EXPECT_EQ(PlayerDataMgr::GetLotteryTimes(), 3);
    EXPECT_EQ(PlayerDataMgr::GetLotteryTime(), now_);
    EXPECT_TRUE(player().chapterDic[1].LotteryHasRewardList ==
                std::nullopt);  // the chapter's own fields stay
}

TEST_F(ClocksTest, DivinationBonusOfItsOwnKindOnly) {
    float prob = -1;
    EXPECT_FALSE(PlayerDataMgr::GetDailyDicinationProb(DivinationType::ZB_Gold, prob));
    EXPECT_EQ(prob, 0.0f);
    DivinationSave d;
    d.diviType = DivinationType::ZB_Gold;
    d.buffProb = 20;
    d.doubleReve = true;
    player().dailyDivinationSave = d;
    EXPECT_TRUE(PlayerDataMgr::GetDailyDicinationProb(DivinationType::ZB_Gold, prob));
    EXPECT_FLOAT_EQ(prob, 40.0f);
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetDailyDicinationProb(DivinationType::ZB_ShopRoom), 0.0f);
    player().dailyDivinationSave->doubleReve = false;
    EXPECT_FLOAT_EQ(PlayerDataMgr::GetDailyDicinationProb(DivinationType::ZB_Gold), 20.0f);
}

TEST_F(ClocksTest, StarsClocksAndTheirLogs) {
    EXPECT_EQ(PlayerDataMgr::GetAllChaperSchoolStar(), 35);
    EXPECT_NE(PlayerDataMgr::GetIllicitMarket(), nullptr);
    EXPECT_TRUE(player().IllicitMarket.has_value());

    testutil::LogCapture log;
    PlayerDataMgr::SetUserOnlineTime(5);
    PlayerDataMgr::SetUserOnlineTime(2);
    EXPECT_EQ(PlayerDataMgr::GetUserOnlineTime(), 7);
    EXPECT_TRUE(log.HasInfo("/// 设置用户总在线的游戏时间5"));
    EXPECT_TRUE(log.HasInfo("/// 获取用户总在线时长7"));
    PlayerDataMgr::SetUserFirstLoginTime(now_);
    EXPECT_EQ(PlayerDataMgr::GetUserFirstLoginTime(), now_);
    EXPECT_TRUE(log.HasInfo("/// 设置用户首次登录的游戏时间4" + core::FormatDateTime(now_)));

    const DateTime stamp = core::MakeDateTime(2026, 3, 13, 22, 0);
    player().chapterDic[1].offlineRevenueSave.LastOfflineTime = stamp;
    EXPECT_EQ(PlayerDataMgr::GetOfflineTime(), stamp);
    EXPECT_EQ(PlayerDataMgr::GetOfflineTime(4), now_);
    EXPECT_TRUE(log.HasError("未获取离线收益数据:4"));

    PlayerDataMgr::g_playerData.reset();
    EXPECT_EQ(PlayerDataMgr::GetUserOnlineTime(), -1);
    EXPECT_EQ(PlayerDataMgr::GetUserFirstLoginTime(), now_);
}

}  // namespace
}  // namespace save::test

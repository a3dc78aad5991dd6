// Offline revenue: the tiered gold, the cap, doubling, collecting, the stamp and a device clock set back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "LogCapture.h"
#include "core/DateTime.h"
#include "core/GameRun.h"
#include "core/GlobeFunction.h"
#include "core/SaveClock.h"
#include "core/TimeHelp.h"
#include "engine/app/App.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/OfflineRevenuePanel.h"
#include "progression/ProgressionClock.h"
#include "progression/RewardsRegistry.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/PanelFixture.h"

namespace {

using core::BigInteger;
using core::GlobeFunction;
using progression::OfflineRevenuePanel;
using save::PlayerDataMgr;

// Tiers of 2, 4 and 8 hours at divisors 1, 2 and 4 over the empty school's 5000 gold a minute: 600000 for
// the first tier, 300000 for the second, 300000 for the third.
class OfflineRevenue : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        progression::RegisterRewardComponents();
        GlobeFunction::WireSaveHooks();  // the stamp rules read the panel's flags, as in the game
        core::TimeHelp::ResetForTest();
        core::TimeHelp::Start(&clock);
        savedMall = ShopMallAdmin_Data::DataArray;
        savedLength = ShopMallAdmin_Data::ArrayLenth;
        savedConst = AppConst_Data::DataArray;
        ShopMallAdmin_Property row;
        row.Time = std::vector<int32_t>{2, 4, 8};
        row.IncomePro = std::vector<float>{1, 2, 4};
        ShopMallAdmin_Data::DataArray = {row};
        ShopMallAdmin_Data::ArrayLenth = 1;
        auto& c = AppConst_Data::DataArray;
        c.OfflineClassRoomCoe = 1;
        c.OfflineClassRoomChapter4Coe = 1;
        c.OfflineAdMuil = 2;
        c.OfflineJewelMuil = 3;
        c.OfflineJewelCount = 50;
        data().curChapterID = 1;
        GlobeFunction::IsOpenOfflineUI = true;
        GlobeFunction::GetOfflineReven = true;
    }
    void TearDown() override {
        ShopMallAdmin_Data::DataArray = savedMall;
        ShopMallAdmin_Data::ArrayLenth = savedLength;
        AppConst_Data::DataArray = savedConst;
        core::TimeHelp::ResetForTest();
        PanelFixture::TearDown();
    }
    static save::PlayerData& data() { return *PlayerDataMgr::g_playerData; }
    static core::DateTime& stamp() { return data().chapterDic[1].offlineRevenueSave.LastOfflineTime; }
    void AwayMinutes(int minutes) { stamp() = core::AddSeconds(core::TimeHelp::GetNowTime(), -60 * minutes); }
    OfflineRevenuePanel* Open() {
        OfflineRevenuePanel::ShowOrAgainShow();
        Frames(2);
        return ui::UIMgr::GetUI<OfflineRevenuePanel>();
    }
    static std::string TextOf(engine::Text* t) { return t ? t->text() : std::string("<missing>"); }

    TestClock clock{core::MakeDateTime(2026, 5, 1, 12, 0, 0)};
    std::vector<ShopMallAdmin_Property> savedMall;
    int savedLength = 0;
    AppConst_Property savedConst;
};

TEST_F(OfflineRevenue, GoldFollowsTheTiersUpToTheCap) {
    struct Case {
        int minutes;
        long long gold;
    };
    const Case cases[] = {
        {0, 0},           // no time away
        {60, 300000},     // inside the first tier
        {120, 600000},    // exactly the first boundary: that tier in full, nothing from later tiers
        {180, 750000},    // halfway through the second tier at its own divisor
        {300, 975000},    // into the last tier, counted exactly
        {479, 1198750},   // a minute short of the cap
        {480, 1200000},   // the cap: every tier in full
        {5000, 1200000},  // beyond the cap adds nothing
    };
    AwayMinutes(1);
    OfflineRevenuePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    long long previous = -1;
    for (const Case& c : cases) {
        AwayMinutes(c.minutes);
        GlobeFunction::GetOfflineReven = false;  // the absence is still uncollected
        panel->AgainShow();
        EXPECT_EQ(panel->offlineTime, c.minutes);
        EXPECT_EQ(panel->goldRevenue, BigInteger(c.gold)) << c.minutes << " minutes";
        EXPECT_GE(c.gold, previous);
        previous = c.gold;
    }
}

TEST_F(OfflineRevenue, TheTechSkillExtendsTheCapAndItsTexts) {
    data().skillBonusCount.OfflineTime25 = 90;
    AwayMinutes(10000);
    OfflineRevenuePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(OfflineRevenuePanel::CapMinutes(), 570);
    // The last tier runs 330 minutes at 1250 a minute.
    EXPECT_EQ(panel->goldRevenue, BigInteger(600000 + 300000 + 330 * 1250));
    const std::string minuteUnit = LanguageMgr::GetTranstion(1, 19);
    EXPECT_EQ(panel->timeStr, "9" + LanguageMgr::GetTranstion(1, 28) + " 30" + minuteUnit);
    EXPECT_TRUE(TextOf(panel->Time_Text).ends_with(" 30" + minuteUnit)) << TextOf(panel->Time_Text);
    // Every line that states the limit states this one, in the player's words: the tiers' own end (8 h)
    // appears nowhere.
    std::ifstream in(QM_SOURCE_DIR "/content/languages/EN.txt", std::ios::binary);
    const std::string english((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(LanguageMgr::InitLanguagText(english));
    panel->AgainShow();
    const std::string limit =
        "9" + LanguageMgr::GetTranstion(1, 28) + " 30" + LanguageMgr::GetTranstion(1, 19);
    EXPECT_EQ(panel->timeStr, limit);
    for (engine::Text* t : {panel->Tips_Text, panel->Desc_Text}) {
        EXPECT_NE(TextOf(t).find(limit), std::string::npos) << TextOf(t);
        EXPECT_EQ(TextOf(t).find("8" + LanguageMgr::GetTranstion(1, 28)), std::string::npos) << TextOf(t);
    }
    EXPECT_TRUE(TextOf(panel->Time_Text).ends_with(" 30" + LanguageMgr::GetTranstion(1, 19)));
    LanguageMgr::_languageData.LanguageArray.clear();
}

TEST_F(OfflineRevenue, AdvertDoublingUsesTheSkillAndPaysOnCollect) {
    data().skillBonusCount.WatchAdsGold27 = 50;
    AwayMinutes(120);
    const BigInteger before = PlayerDataMgr::GetGold(-1);
    OfflineRevenuePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->x2Text_text), "x2.50");
    ASSERT_NE(panel->Ad_Btn, nullptr);
    panel->Ad_Btn->Press();  // the advert grants at once
    EXPECT_FLOAT_EQ(panel->revenueMuil, 2.5f);
    EXPECT_FALSE(panel->Ad_Btn->gameObject().activeSelf());
    EXPECT_TRUE(panel->Doubled_obj->activeSelf());
    ASSERT_NE(panel->Continue_btn, nullptr);
    panel->Continue_btn->Press();
    EXPECT_EQ(PlayerDataMgr::GetGold(-1) - before, BigInteger(1500000));
}

TEST_F(OfflineRevenue, EveryCloseCollectsClearsThePendingFlagAndLetsTheStampMoveAgain) {
    for (bool viaClose : {true, false}) {
        SCOPED_TRACE(viaClose ? "close button" : "continue button");
        GlobeFunction::IsOpenOfflineUI = true;  // as the save manager leaves it when it opens the panel
        AwayMinutes(60);
        const BigInteger before = PlayerDataMgr::GetGold(-1);
        OfflineRevenuePanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        // Showing keeps the uncollected absence: a timed save leaves the stamp where it was.
        const core::DateTime away = stamp();
        clock.Advance(30);
        PlayerDataMgr::SetOfflineTime(false, -1, -1);
        EXPECT_EQ(stamp(), away);

        (viaClose ? panel->CloseBtn_Btn : panel->Continue_btn)->Press();
        Frames(20);
        EXPECT_EQ(PlayerDataMgr::GetGold(-1) - before, BigInteger(300000));
        EXPECT_FALSE(GlobeFunction::IsOpenOfflineUI);
        EXPECT_TRUE(GlobeFunction::GetOfflineReven);
        EXPECT_EQ(stamp(), core::TimeHelp::GetNowTime());
        EXPECT_FALSE(ui::UIMgr::IsShowing<OfflineRevenuePanel>());
        // Play time after collecting is not time away: the next timed save moves the stamp on.
        clock.Advance(600);
        PlayerDataMgr::SetOfflineTime(false, -1, -1);
        EXPECT_EQ(stamp(), core::TimeHelp::GetNowTime());
    }
}

TEST_F(OfflineRevenue, AnUnusableDivisorPaysNothing) {
    ShopMallAdmin_Data::DataArray[0].IncomePro = std::vector<float>{1, 0, 4};
    testutil::LogCapture log;
    AwayMinutes(300);
    OfflineRevenuePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->goldRevenue, 0);
    EXPECT_TRUE(log.HasError("离线收益除数错误:0"));
}

TEST_F(OfflineRevenue, ADeviceClockSetBackADayPaysNothing) {
    // The last run stamped the chapter at noon; the device now claims the day before.
    stamp() = clock.device;
    core::TimeHelp::ResetForTest();
    TestClock earlier(core::AddSeconds(clock.device, -86400));
    core::TimeHelp::Start(&earlier);
    core::FloorClockToSave();
    const BigInteger before = PlayerDataMgr::GetGold(-1);
    OfflineRevenuePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->offlineTime, 0);
    EXPECT_EQ(panel->goldRevenue, 0);
    panel->Continue_btn->Press();
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), before);
}

TEST_F(OfflineRevenue, NoExperienceWithoutATrainingRoomInChapterTwo) {
    data().curChapterID = 2;
    data().chapterDic[2].offlineRevenueSave.LastOfflineTime =
        core::AddSeconds(core::TimeHelp::GetNowTime(), -7200);
    OfflineRevenuePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->promoteWizardID.empty());
}

}  // namespace

namespace {

// The real start-up and chapter scene: a return after two hours opens the panel, and collecting pays.
TEST(OfflineRevenueGame, AReturnToTheChapterOpensThePanelAndCollectingPays) {
    testutil::TempDir dir;
    testutil::GameRun::Options o;
    o.afterStartUp = [] {
        save::PlayerDataMgr::g_playerData->NoviceGuide.GuideProgres = save::GuideStep::Guide_Null;
    };
    testutil::GameRun run(dir, o);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(2);
    ASSERT_FALSE(ui::UIMgr::IsShowing<OfflineRevenuePanel>());
    core::DateTime& stamp = run.data().chapterDic[1].offlineRevenueSave.LastOfflineTime;
    stamp = core::AddSeconds(core::TimeHelp::GetNowTime(), -7200);
    run.world().SendAppEvent(engine::AppEvent::FocusLost);
    stamp = core::AddSeconds(core::TimeHelp::GetNowTime(), -7200);
    run.world().SendAppEvent(engine::AppEvent::FocusGained);
    run.Run(1);
    ASSERT_TRUE(ui::UIMgr::IsShowing<OfflineRevenuePanel>());
    OfflineRevenuePanel* panel = ui::UIMgr::GetUI<OfflineRevenuePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->offlineTime, 120);
    EXPECT_GT(panel->goldRevenue, 0);
    const BigInteger expected = panel->goldRevenue;
    const BigInteger before = PlayerDataMgr::GetGold(-1);
    panel->Continue_btn->Press();
    run.Run(1);
    EXPECT_GE(PlayerDataMgr::GetGold(-1) - before, expected);
    EXPECT_FALSE(GlobeFunction::IsOpenOfflineUI);
    // Play after collecting is not time away: a return a minute later opens nothing.
    run.Run(61);
    run.world().SendAppEvent(engine::AppEvent::FocusGained);
    run.Run(1);
    EXPECT_FALSE(ui::UIMgr::IsShowing<OfflineRevenuePanel>());
    EXPECT_LT(core::TimeHelp::DiffSecondByTwoDateTime(core::TimeHelp::GetNowTime(), stamp, 2147483647), 60);
}

}  // namespace

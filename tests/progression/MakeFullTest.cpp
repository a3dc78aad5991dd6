// The gold top-up: when an offer starts, the single running offer, its time limit, filling the gap, the
// daily refill and the refusals.
#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/GlobeFunction.h"
#include "core/SaveClock.h"
#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/MakeFullBtn.h"
#include "progression/MakeFullPanel.h"
#include "progression/ProgressionClock.h"
#include "progression/RewardsRegistry.h"
#include "tables/TableFamilies.h"
#include "ui/PanelFixture.h"

namespace {

using core::BigInteger;
using core::GlobeFunction;
using progression::MakeFullBtn;
using progression::MakeFullPanel;
using save::PlayerDataMgr;

// An upgrade of 1,000 gold behind a plain button that pays it, and a top-up button beside it. Chapter 2
// has three open classrooms, so offers may start; 80 % rule, 3 uses a day, 20 jewels a use.
class MakeFull : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        progression::RegisterRewardComponents();
        core::TimeHelp::ResetForTest();
        core::TimeHelp::Start(&clock);
        savedConst = AppConst_Data::DataArray;
        auto& c = AppConst_Data::DataArray;
        c.MakeFullGoldRote = 80;
        c.MakeFullMaxCount = 3;
        c.MakeFullNeedJewel = 20;
        c.LotteryResetTime = 5;
        data().curChapterID = 1;
        PlayerDataMgr::SetNowGuidePro(save::GuideStep(6));  // past the opening, so gold can be spent
        OpenChapter2Classrooms(3);
        data().magicStone = 100;
        MakeFullBtn::ClearMakeFullBtn();
        first = AddTopUp("First");
        second = AddTopUp("Second");
        upgrade = Upgrade();
    }
    void TearDown() override {
        MakeFullBtn::ClearMakeFullBtn();
        AppConst_Data::DataArray = savedConst;
        core::TimeHelp::ResetForTest();
        PanelFixture::TearDown();
    }
    static save::PlayerData& data() { return *PlayerDataMgr::g_playerData; }
    static void OpenChapter2Classrooms(int n) {
        auto& rooms = data().chapterDic[2].classRoomSaveDic;
        rooms.clear();
        for (int i = 1; i <= n; ++i) rooms[i].roomState = save::RoomState::Open;
    }
    static void SetGold(long long gold) {
        PlayerDataMgr::SetGold(BigInteger(gold) - PlayerDataMgr::GetGold(-1), -1);
    }
    MakeFullBtn* AddTopUp(const char* name) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Button>();
        o->SetActive(false);
        return o->AddComponent<MakeFullBtn>();
    }
    // The upgrade button: pays the price when the gold covers it, as the panels' buttons do.
    engine::Button* Upgrade() {
        engine::GameObject* o = engine::GameObject::Create("Upgrade");
        auto* b = o->AddComponent<engine::Button>();
        b->onClick.AddListener([this] {
            if (PlayerDataMgr::GetGold(-1) < price) return;
            PlayerDataMgr::SetGold(-price, -1);
            ++upgrades;
        });
        return b;
    }
    void RefreshFirst(bool possible = true) {
        MakeFullBtn::Refresh(first, upgrade, "Upgrade", price, possible);
    }
    static bool Shown(const MakeFullBtn* b) { return b && b->gameObject().activeSelf(); }
    MakeFullPanel* OpenPanel() {
        first->OpenPanel();
        Frames(2);
        return ui::UIMgr::GetUI<MakeFullPanel>();
    }

    TestClock clock{core::MakeDateTime(2026, 5, 1, 12, 0, 0)};
    AppConst_Property savedConst;
    BigInteger price = 1000;
    MakeFullBtn* first = nullptr;
    MakeFullBtn* second = nullptr;
    engine::Button* upgrade = nullptr;
    int upgrades = 0;
};

TEST_F(MakeFull, AnOfferStartsOnlyInsideTheGap) {
    struct Case {
        long long gold;
        bool offered;
    };
    for (const Case c :
         {Case{800, false}, Case{801, true}, Case{999, true}, Case{1000, false}, Case{1500, false}}) {
        MakeFullBtn::ClearMakeFullBtn();
        SetGold(c.gold);
        RefreshFirst();
        EXPECT_EQ(GlobeFunction::isBeginMakeFull, c.offered) << c.gold;
        EXPECT_EQ(Shown(first), c.offered) << c.gold;
    }
    // The first offer refilled the day's uses.
    EXPECT_EQ(data().makeFullCount, 3);
}

TEST_F(MakeFull, NoOfferBeforeChapterTwoHasThreeClassrooms) {
    SetGold(900);
    for (int open : {0, 2}) {
        OpenChapter2Classrooms(open);
        RefreshFirst();
        EXPECT_FALSE(GlobeFunction::isBeginMakeFull) << open;
        EXPECT_FALSE(Shown(first));
    }
    data().chapterDic.erase(2);
    RefreshFirst();
    EXPECT_FALSE(GlobeFunction::isBeginMakeFull);
}

TEST_F(MakeFull, OneOfferAtATimeAndItEndsWhenTheRuleFails) {
    SetGold(900);
    RefreshFirst();
    ASSERT_TRUE(first->HoldsOffer());
    // Another upgrade's button gets nothing while the first holds the offer.
    MakeFullBtn::Refresh(second, upgrade, "Other", 1000, true);
    EXPECT_FALSE(Shown(second));
    EXPECT_TRUE(first->HoldsOffer());
    // The upgrade becomes impossible (maximum, stars): the offer ends.
    RefreshFirst(false);
    EXPECT_FALSE(GlobeFunction::isBeginMakeFull);
    EXPECT_FALSE(Shown(first));
    // Now the other one may start, and it ends when the gold falls below the share.
    MakeFullBtn::Refresh(second, upgrade, "Other", 1000, true);
    EXPECT_TRUE(second->HoldsOffer());
    SetGold(500);
    MakeFullBtn::Refresh(second, upgrade, "Other", 1000, true);
    EXPECT_FALSE(GlobeFunction::isBeginMakeFull);
}

TEST_F(MakeFull, AnUnusedOfferEndsAfterTwoMinutes) {
    auto* globe = engine::GameObject::Create("Globe")->AddComponent<GlobeFunction>();
    GlobeFunction::isOpenHangPanel = true;  // keeps the idle screen out of the way
    SetGold(900);
    RefreshFirst();
    ASSERT_TRUE(GlobeFunction::isBeginMakeFull);
    for (int i = 0; i < 119; ++i) globe->Tick(1.0f, false);
    EXPECT_TRUE(Shown(first));
    globe->Tick(1.5f, false);
    EXPECT_FALSE(GlobeFunction::isBeginMakeFull);
    EXPECT_FALSE(Shown(first));
    EXPECT_FLOAT_EQ(globe->MakeFullDownTime, GlobeFunction::kMakeFullOffer);
    // The next refresh may start a new one.
    RefreshFirst();
    EXPECT_TRUE(first->HoldsOffer());
    GlobeFunction::isOpenHangPanel = false;
}

TEST_F(MakeFull, FillingTheGapRunsTheUpgrade) {
    SetGold(700);
    AppConst_Data::DataArray.MakeFullGoldRote = 60;
    RefreshFirst();
    MakeFullPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->jewel_btn && panel->jewel_btn->gameObject().activeSelf());
    EXPECT_FALSE(panel->jewelGry_btn->gameObject().activeSelf());
    clock.Advance(60);
    panel->jewel_btn->Press();
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 80);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), BigInteger(0));
    EXPECT_EQ(data().makeFullCount, 2);
    EXPECT_EQ(data().makeFullTime, core::TimeHelp::GetNowTime());
}

TEST_F(MakeFull, GoldThatGrewMeanwhileCostsNoJewelsAndAddsATenth) {
    SetGold(900);
    RefreshFirst();
    MakeFullPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const core::DateTime stamp = data().makeFullTime;
    SetGold(1050);
    clock.Advance(60);
    panel->jewel_btn->Press();
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 100);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), BigInteger(150));
    EXPECT_EQ(data().makeFullCount, 2);
    EXPECT_EQ(data().makeFullTime, stamp);
}

TEST_F(MakeFull, RefusedWithoutUsesOrJewels) {
    SetGold(900);
    RefreshFirst();
    data().magicStone = 10;
    MakeFullPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->jewel_btn->gameObject().activeSelf());
    EXPECT_TRUE(panel->jewelGry_btn->gameObject().activeSelf());
    EXPECT_FALSE(panel->MakeFull(false));  // the tap re-checks the jewels
    EXPECT_EQ(PlayerDataMgr::GetGold(-1), BigInteger(900));

    // A running offer shown again after the last use: the count never goes below zero.
    data().magicStone = 100;
    data().makeFullCount = 0;
    panel = OpenPanel();
    EXPECT_FALSE(panel->jewel_btn->gameObject().activeSelf());
    EXPECT_FALSE(panel->MakeFull(false));
    EXPECT_EQ(data().makeFullCount, 0);
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 100);
    EXPECT_EQ(upgrades, 0);
}

TEST_F(MakeFull, TheDailyRefillWaitsForTheResetHour) {
    data().makeFullTime = core::MakeDateTime(2026, 5, 1, 12, 0, 0);
    data().makeFullCount = 1;
    // The next day: before 05:00 nothing, the first check after refills, later checks and uses keep it.
    clock.device = core::MakeDateTime(2026, 5, 2, 4, 30, 0);
    core::TimeHelp::ResetForTest();
    core::TimeHelp::Start(&clock);
    MakeFullBtn::ComputeMakeFullTime();
    EXPECT_EQ(data().makeFullCount, 1);
    clock.Advance(30 * 60);
    MakeFullBtn::ComputeMakeFullTime();
    EXPECT_EQ(data().makeFullCount, 3);
    data().makeFullCount = 2;  // a use after 05:00
    clock.Advance(3600);
    MakeFullBtn::ComputeMakeFullTime();
    EXPECT_EQ(data().makeFullCount, 2);
}

}  // namespace

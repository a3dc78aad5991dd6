// The fountain and the magic tree: holy water by the minute up to the cap, the fruit countdown texts; on
// the chapter-1 campus the buildings placed by classroom count, the one-minute marker and its collection,
// one harvest after any wait, and the upgrade panels re-checking the price at the tap.
#include <gtest/gtest.h>

#include <memory>

#include "../core/GameRun.h"
#include "../services/ServiceCampus.h"
#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/FountainMgr.h"
#include "living/FountainPanel.h"
#include "living/MagicFruitClickUI.h"
#include "living/MagicFruitPanel.h"
#include "living/ReceiveHolyWaterUI.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"

namespace {

using living::FountainMgr;
using living::MagicFruitClickUI;
using living::ReceiveHolyWaterUI;
using save::PlayerDataMgr;
using testutil::GameRun;

TEST(HolyWater, AccruesByTheMinuteTruncatedAndCapped) {
    struct Case {
        double minutes;
        int rate, cap, paid;
    };
    // The product is truncated, not the minutes: 7.5 min at 10 gives 75, where whole minutes would
    // give 70, and 0.5 min at 3 gives 1.5, paid as 1. The cap cuts 45 x 3 = 135 down to 120.
    // Negative minutes pay 0.
    for (const Case& c :
         {Case{20, 3, 120, 60}, Case{45, 3, 120, 120}, Case{7.5, 10, 1000, 75}, Case{7.5, 10, 50, 50},
          Case{0.5, 3, 120, 1}, Case{0, 3, 120, 0}, Case{-3, 3, 120, 0}})
        EXPECT_EQ(ReceiveHolyWaterUI::Earnings(c.minutes, c.rate, c.cap), c.paid) << c.minutes << " min";
}

TEST(MagicFruit, CountdownTexts) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 3725 s is 1 h, 2 min and 5 s. Hours do not wrap into days, so 360000 s reads 100:00:00, and
    // a time already past reads as zero.
    for (const Case& c : {Case{3725, "01:02:05"}, Case{1, "00:00:01"}, Case{0, "00:00:00"},
                          Case{-7, "00:00:00"}, Case{360000, "100:00:00"}})
        EXPECT_EQ(MagicFruitClickUI::CompuetTimeToString(c.seconds), c.text) << c.seconds;
}

// ---- on the campus
// ---------------------------------------------------------------------------------------------

core::DateTime minutesAgo(double minutes) {
    // A negative argument gives a time in the future, which the marker test uses for a clock that
    // was set back.
    return core::AddSeconds(core::TimeHelp::GetNowTime(), -minutes * 60);
}

// Calls the action registered for the tag directly, with `hit` as the object touched. No ray is
// cast, so the tests need not aim the camera at the object first.
void tap(world::TagType tag, engine::GameObject& hit) {
    world::RaycastMgr::TagActions()[static_cast<std::size_t>(tag)](hit);
}

class Fountain : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<GameRun>(dir, servicetest::PastTheOpening());
        // A fatal failure inside the helper returns from the helper alone. The macro stops SetUp
        // as well, so no test goes on without its campus.
        ASSERT_NO_FATAL_FAILURE(servicetest::ToChapter(*run, 1));
        servicetest::SettleWithoutNewcomers(*run);
    }
    // The wish house needs the higher classroom count, so passing that count places the magic tree
    // too. The frame afterwards lets the markers come up before a test asks for them.
    void PlaceAll() {
        FountainMgr::CheckTechTree_Fountain_WishHouse(AppConst_Data::DataArray.WishHouseOpenLv);
        run->Frame();
    }

    // Declared before `run` so that it is destroyed after it: members go in reverse order, and the
    // game was given this directory to work with.
    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
};

TEST_F(Fountain, BuildingsArePlacedOnceEachAtTheirClassroomCounts) {
    FountainMgr* mgr = FountainMgr::Instance();
    const AppConst_Property& c = AppConst_Data::DataArray;
    // The steps below rely on this order. If the two counts were equal, the tree could not be
    // placed without the wish house.
    ASSERT_LT(c.TechTreeOpenLv, c.WishHouseOpenLv);
    EXPECT_TRUE(mgr->isLoadedFountain) << "the fountain shows from the first reveal";
    EXPECT_EQ(PlayerDataMgr::GetFountainSave()->roomState, save::RoomState::WaitOpen);
    EXPECT_FALSE(mgr->isLoadedTechTree);
    EXPECT_NE(ReceiveHolyWaterUI::Current(), nullptr);

    FountainMgr::CheckTechTree_Fountain_WishHouse(c.TechTreeOpenLv);
    EXPECT_TRUE(mgr->isLoadedTechTree);
    EXPECT_FALSE(mgr->isLoadedWishHouse);
    ASSERT_TRUE(mgr->techTreeObj.get());
    EXPECT_TRUE(mgr->techTreeObj->CompareTag("TechTree"));
    // A count passing the fountain's while it stands leaves its record as it was.
    EXPECT_EQ(PlayerDataMgr::GetFountainSave()->roomState, save::RoomState::WaitOpen);
    // Counted with the tree already standing, so the wish house accounts for the one child added
    // below.
    const int children = mgr->transform().childCount();
    FountainMgr::CheckTechTree_Fountain_WishHouse(c.WishHouseOpenLv);
    EXPECT_TRUE(mgr->isLoadedWishHouse);
    EXPECT_EQ(mgr->transform().childCount(), children + 1);
    FountainMgr::CheckTechTree_Fountain_WishHouse(c.WishHouseOpenLv + 1);
    EXPECT_EQ(mgr->transform().childCount(), children + 1) << "nothing is placed twice";
    run->Frame();
    EXPECT_NE(MagicFruitClickUI::Current(), nullptr);

    // Upgrading swaps the tree object for another. Once a frame has passed the old one is gone, so
    // the number of children is unchanged.
    mgr->UpGradeTechTree(3);
    run->Frame();
    EXPECT_EQ(mgr->m_techTreeLv, 3);
    EXPECT_EQ(mgr->transform().childCount(), children + 1) << "the old tree goes";
}

TEST_F(Fountain, TheMarkerShowsAfterAMinuteAndPaysWhatAccruedUpToTheCap) {
    ReceiveHolyWaterUI* marker = ReceiveHolyWaterUI::Current();
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->receiveWater_btn, nullptr);
    save::FountainSave* f = PlayerDataMgr::GetFountainSave();
    ASSERT_EQ(f->level, 1);
    // Half a minute already earns 1 at this level, but the marker stays hidden until a full minute
    // has passed. The 1.5 s run gives it time to refresh and still ends well short of that.
    f->LastFountainTime = minutesAgo(0.5);
    run->Run(1.5);
    EXPECT_FALSE(marker->receiveWater_btn->activeSelf()) << "30 s after a collection";

    struct Case {
        double minutesAgo;
        int paid;
    };
    // Level 1 makes 3 a minute up to 120; a collection time ahead of the clock (a device clock set back)
    // counts the difference all the same.
    for (const Case& c : {Case{20, 60}, Case{45, 120}, Case{-20.05, 60}}) {
        // The case of -20.05 puts the collection time ahead of the clock. The extra 0.05 min, or 3
        // s, is a margin for the clock moving on during the run: a difference just under 20 min
        // would earn 59.9 and pay 59. Earnings given negative minutes pays 0, so it is the size of
        // the difference that has to count here.
        f->LastFountainTime = minutesAgo(c.minutesAgo);
        run->Run(1.5);
        ASSERT_TRUE(marker->receiveWater_btn->activeSelf()) << c.minutesAgo;
        // Read just before the tap, because the balance keeps growing from case to case and the
        // check is on the difference.
        const int before = PlayerDataMgr::GetHolyWater();
        tap(world::TagType::ReceiveHolyWaterUI, marker->gameObject());
        EXPECT_EQ(PlayerDataMgr::GetHolyWater() - before, c.paid) << c.minutesAgo << " min ago";
        EXPECT_FALSE(marker->receiveWater_btn->activeSelf());
        // The tap must also move the collection time to now. If it did not, the same water could
        // be collected again.
        EXPECT_LT(ReceiveHolyWaterUI::ComputeTime().ticks, core::kTicksPerMinute)
            << "the accrual starts again";
    }
}

TEST_F(Fountain, TheTreeHarvestsOnceHoweverLongTheWait) {
    PlaceAll();
    MagicFruitClickUI* marker = MagicFruitClickUI::Current();
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->magicTree_Property, nullptr);
    // A copy, so the expected numbers stay the same whatever the marker's pointer does later.
    const MagicTree_Property row = *marker->magicTree_Property;
    save::MagicTreeSave* tree = PlayerDataMgr::GetMagicTreeSave();

    tree->LastFountainTime = minutesAgo(row.BearFruitTime / 2);
    run->Run(1.5);
    // Despite its name, this flag is false while the countdown runs and true once the fruit is
    // ripe.
    EXPECT_FALSE(marker->isBeginDownTime);
    // Half of BearFruitTime in seconds: minutes x 60 / 2. For the 15 minutes seen further down
    // this is 450, shown as 00:07:30. One second less is accepted too, as the clock may have moved
    // on.
    const int half = static_cast<int>(row.BearFruitTime * 30);
    EXPECT_TRUE(marker->countdown == MagicFruitClickUI::CompuetTimeToString(half) ||
                marker->countdown == MagicFruitClickUI::CompuetTimeToString(half - 1))
        << marker->countdown;
    // Also the base for the harvest check below, which works because the unripe tap in between
    // leaves the count alone.
    const int fruit = PlayerDataMgr::GetMagicFruit();
    tap(world::TagType::MagicTreeUI, marker->gameObject());
    EXPECT_EQ(PlayerDataMgr::GetMagicFruit(), fruit) << "an unripe tap only shows the time left";

    // Three days are 4320 minutes, enough for 288 ripenings of 15 minutes, yet the tap pays a
    // single harvest.
    tree->LastFountainTime = minutesAgo(3 * 24 * 60);
    run->Run(1.5);
    ASSERT_TRUE(marker->isBeginDownTime);
    EXPECT_TRUE(marker->FruitImg_obj->activeSelf());
    tap(world::TagType::MagicTreeUI, marker->gameObject());
    EXPECT_EQ(PlayerDataMgr::GetMagicFruit() - fruit, row.BearFruitCount) << "three days pay one harvest";
    // No frame is run after the tap, so the tap itself has to reset the flag, the text and the
    // start time.
    EXPECT_FALSE(marker->isBeginDownTime);
    EXPECT_EQ(marker->countdown, "00:15:00");
    EXPECT_LT(MagicFruitClickUI::ComputeTime().ticks, core::kTicksPerMinute);
}

TEST_F(Fountain, FountainPanelBuysAtExactlyThePriceAndRechecksAtTheTap) {
    FountainMgr* mgr = FountainMgr::Instance();
    ASSERT_GT(mgr->transform().childCount(), 0);
    engine::GameObject* fountain = nullptr;
    for (int i = 0; i < mgr->transform().childCount(); ++i)
        if (mgr->transform().GetChild(i)->gameObject().CompareTag("Fountain"))
            fountain = &mgr->transform().GetChild(i)->gameObject();
    ASSERT_NE(fountain, nullptr);
    // Row 0 belongs to level 1 and holds the price of going from level 1 to 2.
    const int price = Fountain_DataBase::GetPropertyByIndex(0)->UpgradeJewer;
    // SetMagicStone adds its argument to the balance. Taking off the whole balance first and then
    // adding the price leaves exactly the price.
    PlayerDataMgr::SetMagicStone(-static_cast<int>(PlayerDataMgr::GetMagicStone()));
    PlayerDataMgr::SetMagicStone(price);
    tap(world::TagType::Fountain, *fountain);
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<living::FountainPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ui::UIMgr::IsShowing<living::FountainPanel>());
    // Having exactly the price is enough: the green button shows and the gray one does not.
    EXPECT_TRUE(panel->UpgradeGreen_btn->gameObject().activeSelf());
    EXPECT_FALSE(panel->UpgradeGray_btn->gameObject().activeSelf());

    ASSERT_TRUE(panel->UpgradeBtnEvent());
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 0);
    EXPECT_EQ(PlayerDataMgr::GetFountainLevel(), 2);
    EXPECT_FALSE(panel->UpgradeGreen_btn->gameObject().activeSelf()) << "the next level is not affordable";
    // A stale view of the panel cannot buy what the jewels no longer pay for.
    EXPECT_FALSE(panel->UpgradeBtnEvent());
    EXPECT_EQ(PlayerDataMgr::GetFountainLevel(), 2);
    EXPECT_EQ(PlayerDataMgr::GetMagicStone(), 0);

    // Levels count from 1 and rows from 0, so the number of rows is also the last level, and its
    // row is levels - 1.
    const int levels = Fountain_Data::ArrayLenth;
    // Sets the level outright, unlike SetMagicStone, which adds.
    PlayerDataMgr::SetFountainLevel(levels);
    // Ample jewels, so that the refusal below can come just from the level.
    PlayerDataMgr::SetMagicStone(1000000);
    // The level and the balance were changed without the panel, so it has to read them again
    // before its view is checked.
    panel->InitMsg();
    EXPECT_TRUE(panel->MaxLevelTextBg_trans->activeSelf());
    EXPECT_FALSE(panel->UpgradeGreen_btn->gameObject().activeSelf());
    EXPECT_FALSE(panel->UpgradeGray_btn->gameObject().activeSelf());
    EXPECT_EQ(panel->maxCount_Text->text(),
              std::to_string(Fountain_DataBase::GetPropertyByIndex(levels - 1)->ProducingWather) + "/M");
    EXPECT_FALSE(panel->UpgradeBtnEvent()) << "nothing past the last level";
    EXPECT_EQ(PlayerDataMgr::GetFountainLevel(), levels);
}

TEST_F(Fountain, TreePanelAsksForStarsAsWellAsJewels) {
    PlaceAll();
    // Row 1 belongs to level 2 and holds the stars and jewels needed to reach level 3.
    const MagicTree_Property* second = MagicTree_DataBase::GetPropertyByIndex(1);
    ASSERT_GT(second->UpNeedSchoolStart, 0) << "level 2 to 3 needs stars";
    PlayerDataMgr::GetMagicTreeSave()->level = 2;
    // Adds ten times the price, so a refusal cannot be for lack of jewels.
    PlayerDataMgr::SetMagicStone(second->UpgradeGold * 10);
    // Stars are kept per chapter, so every chapter is cleared to leave none to count.
    for (auto& [id, chapter] : PlayerDataMgr::g_playerData->chapterDic) chapter.schoolStar = 0;
    tap(world::TagType::TechTree, *FountainMgr::Instance()->techTreeObj);
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<living::MagicFruitPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->SchoolStoneCount_Text, nullptr);
    EXPECT_TRUE(panel->SchoolStoneCount_Text->transform().parent()->gameObject().activeSelf());
    // The text carries its own colour markup, and this colour marks the star requirement as not
    // met.
    EXPECT_NE(panel->SchoolStoneCount_Text->text().find("#ff0300"), std::string::npos);
    EXPECT_TRUE(panel->UpgradeGray_btn->gameObject().activeSelf());
    EXPECT_FALSE(panel->UpgradeBtnEvent()) << "the stars are checked again at the tap";
    EXPECT_EQ(PlayerDataMgr::GetMagicTreeSave()->level, 2);

    // The required stars in one chapter are enough, with the others still at 0.
    PlayerDataMgr::g_playerData->chapterDic.begin()->second.schoolStar = second->UpNeedSchoolStart;
    // Taken before the purchase, to show that the price is paid exactly once.
    const auto jewels = PlayerDataMgr::GetMagicStone();
    panel->InitMsg();
    EXPECT_TRUE(panel->UpgradeGreen_btn->gameObject().activeSelf());
    ASSERT_TRUE(panel->UpgradeBtnEvent());
    EXPECT_EQ(PlayerDataMgr::GetMagicTreeSave()->level, 3);
    EXPECT_EQ(jewels - PlayerDataMgr::GetMagicStone(), second->UpgradeGold);
    ASSERT_NE(MagicFruitClickUI::Current(), nullptr);
    // Compares row pointers: index 2 is the row of level 3. No frame is run after the purchase, so
    // the purchase itself must hand the marker its new row.
    EXPECT_EQ(MagicFruitClickUI::Current()->magicTree_Property, MagicTree_DataBase::GetPropertyByIndex(2))
        << "the marker ripens by the new level at once";
}

}  // namespace

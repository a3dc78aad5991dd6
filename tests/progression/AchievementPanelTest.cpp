// Achievements: one record per row in a new chapter, the campus counting into them, claiming (last in the
// list, one more medal of its colour, counted no further) and a goal with no target.
#include <gtest/gtest.h>

#include "DailyRewardsRun.h"
#include "core/TimeHelp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "living/ReceiveHolyWaterUI.h"
#include "living/TechtreePanel.h"
#include "progression/AchievementPanel.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"

namespace {

using progression::Achie_Item;
using progression::Achie_State;
using progression::AchievementMgr;
using progression::AchievementPanel;
using save::PlayerDataMgr;

// Runs a booted chapter 1 and checks that the campus, the shops, the fountain and the fruit tree
// feed the achievement records, and that the panel shows and claims them. The tests change the
// save's records directly or act through the game's own calls, then read the counts back by kind
// or by record number. Some counts rise as things happen, while others are read after Refresh has
// taken them from the state of the campus. A count of -1 marks a claimed record, and later
// counting must leave it alone.
class Achievements : public DailyRewardsRun {
protected:
    void SetUp() override { Boot(1); }
    AchievementPanel* Open() {
        // The panel is looked up only after half a second of game time, which lets the opening
        // run. The tests check the result for null before using it.
        AchievementPanel::Open();
        run->Run(0.5);
        return ui::UIMgr::GetUI<AchievementPanel>();
    }
    save::AchievementSave& record(int id) { return (*PlayerDataMgr::GetAchievementDic(-1))[id]; }
    // The progress of the shipped goal of a kind (every kind the game feeds has one).
    int progress(save::EAchievemId kind) {
        for (const auto& [key, a] : *PlayerDataMgr::GetAchievementDic(-1))
            if (a.achId == int(kind)) return a.count;
        // The failure is recorded without ending the test, so a value must still come back; -2
        // can't be mistaken for -1, the mark of a claim.
        ADD_FAILURE() << "no goal of kind " << int(kind);
        return -2;
    }
    Achie_Item* itemOf(AchievementPanel& panel, int id) {
        // Items without data are skipped, and null comes back when no item shows that ID.
        for (Achie_Item* item : panel.achie_ItemsList)
            if (item->achievData && item->achievData->ID == id) return item;
        return nullptr;
    }
};

TEST_F(Achievements, ANewChapterHasOneRecordPerRowAndTheCampusCountsIntoThem) {
    auto& dic = *PlayerDataMgr::GetAchievementDic(-1);
    ASSERT_EQ(int(dic.size()), Achievement_DataBase::GetArrayLenth());
    // Records are keyed from 1 and table rows from 0, so row p belongs to record p + 1. The
    // record's target is the last entry of the row's Precondition list.
    for (int p = 0; p < int(dic.size()); ++p) {
        const auto* row = Achievement_DataBase::GetPropertyByIndex(p);
        EXPECT_EQ(dic[p + 1].achId, row->EAchievemID);
        EXPECT_EQ(dic[p + 1].maxCount, row->Precondition->back());
    }
    int open = 0;
    // Adds 1 for a room that is open and 0 for one in another state.
    for (const auto& [id, room] : data().chapterDic[1].classRoomSaveDic)
        open += room.roomState == save::RoomState::Open;
    // With no open room the comparison below would hold at 0 == 0 and prove nothing.
    ASSERT_GT(open, 0);
    AchievementMgr::Instance()->Refresh();
    for (const auto& [key, a] : dic)
        if (a.achId == int(save::EAchievemId::ID_ClassRoomType)) {
            EXPECT_EQ(a.count, open);
        }
}

TEST_F(Achievements, AClaimGoesLastAddsItsMedalAndStaysClaimed) {
    // Set before the panel opens, so that the item is built from a record that has already reached
    // its target.
    record(1).count = record(1).maxCount;  // row 1 reached
    AchievementPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Achie_Item* item = itemOf(*panel, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->achie_State, Achie_State::AS_WiatReceive);
    EXPECT_EQ(item->transform().GetSiblingIndex(), 0) << "claimable first";
    // Medal colours count from 1 and the array from 0, so medal 1 is found at index 0. The counts
    // are taken before GetAward to measure the one medal it adds.
    const int medal = Achievement_DataBase::GetPropertyByIndex(0)->Medal;
    const auto before = AchievementPanel::MedalCounts();
    item->GetAward();
    EXPECT_EQ(record(1).count, -1);
    EXPECT_EQ(item->achie_State, Achie_State::AS_Got);
    EXPECT_EQ(item->transform().GetSiblingIndex(), item->transform().parent()->childCount() - 1)
        << "claimed last";
    EXPECT_EQ(AchievementPanel::MedalCounts()[medal - 1], before[medal - 1] + 1);
    // The counting never reopens a claim, and a new show keeps it last.
    AchievementMgr::Instance()->SetAchievementCount(save::EAchievemId(record(1).achId), 1000);
    EXPECT_EQ(record(1).count, -1);
    // The panel is hidden and opened again to show that the claimed state and the last place come
    // from the save and not from the item just claimed. The item is looked up anew after that.
    ui::UIMgr::HideUI<AchievementPanel>();
    run->Run(0.5);
    panel = Open();
    item = itemOf(*panel, 1);
    EXPECT_EQ(item->achie_State, Achie_State::AS_Got);
    EXPECT_EQ(item->transform().GetSiblingIndex(), item->transform().parent()->childCount() - 1);
}

TEST_F(Achievements, AGoalWithoutATargetIsClaimableAtOnce) {
    // With target and count both 0 the goal is already reached. The bar must then be full,
    // although dividing 0 by 0 gives no usable share.
    record(2).maxCount = 0;
    record(2).count = 0;
    AchievementPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Achie_Item* item = itemOf(*panel, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->achie_State, Achie_State::AS_WiatReceive);
    EXPECT_EQ(item->progressText, "0 / 0");
    EXPECT_EQ(item->fill, 1);
}

TEST_F(Achievements, TheCampusCountsSignUpsAndTuitionAsStudentsPayThem) {
    using K = save::EAchievemId;
    // Both counters must start at 0, otherwise the 2 reached below would not prove that the campus
    // counted two payments during this run.
    ASSERT_EQ(progress(K::ID_SignUpStudent), 0);
    ASSERT_EQ(progress(K::ID_TuitionFreeCount), 0);
    // The condition asks for both counters because a student pays at the reception and for lessons
    // at different moments.
    run->Run(180,
             [&] { return progress(K::ID_SignUpStudent) >= 2 && progress(K::ID_TuitionFreeCount) >= 2; });
    EXPECT_GE(progress(K::ID_SignUpStudent), 2) << "each fee at the reception counts one";
    EXPECT_GE(progress(K::ID_TuitionFreeCount), 2) << "each lesson paid counts one";
}

TEST_F(Achievements, ASaleCountsOneGoodsBoughtAndTheVendingMachinesTakingsNone) {
    using K = save::EAchievemId;
    // The count goes from 0 to 1 with this sale and must still be 1 after the vending machine's
    // takings.
    services::ShopRoomGoldUIMgr::AddGold(1, services::ShopType::Ty_Shop);
    EXPECT_EQ(progress(K::ID_BuyGoodsCount), 1);
    services::ShopRoomGoldUIMgr::AddGold(services::ShopIndexKey::ID_Vending, services::ShopType::Ty_Vending);
    EXPECT_EQ(progress(K::ID_BuyGoodsCount), 1);
    // A claimed goal counts no further: a sale would otherwise reopen it.
    for (auto& [key, a] : *PlayerDataMgr::GetAchievementDic(-1))
        if (a.achId == int(K::ID_BuyGoodsCount)) a.count = -1;
    // An unguarded increment would turn -1 into 0, and the record would look like a goal not yet
    // claimed.
    services::ShopRoomGoldUIMgr::AddGold(1, services::ShopType::Ty_Shop);
    EXPECT_EQ(progress(K::ID_BuyGoodsCount), -1);
    // Goods stocked are counted over the chapter's shops.
    int goods = 0;
    // Sums the sizes of the shops' propDic, so the same goods in two shops count twice.
    for (const auto& [id, shop] : data().chapterDic[1].shopRoomSaveDic) goods += int(shop.propDic.size());
    AchievementMgr::Instance()->Refresh();
    EXPECT_EQ(progress(K::ID_GoodsCount), goods);
}

TEST_F(Achievements, CollectedHolyWaterAndPlantedFruitsCount) {
    using K = save::EAchievemId;
    living::ReceiveHolyWaterUI* marker = living::ReceiveHolyWaterUI::Current();
    ASSERT_NE(marker, nullptr);
    // Moves the fountain's last time 20 minutes back, so that there is water to collect without
    // playing that long.
    PlayerDataMgr::GetFountainSave()->LastFountainTime =
        core::AddSeconds(core::TimeHelp::GetNowTime(), -20 * 60);
    run->Run(1.5);
    const int water = PlayerDataMgr::GetHolyWater();
    // Calls the action registered for the marker's tag with the marker's own object, the route of
    // a tap on the campus, instead of calling the marker directly.
    world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::ReceiveHolyWaterUI)](
        marker->gameObject());
    const int collected = PlayerDataMgr::GetHolyWater() - water;
    ASSERT_GT(collected, 0);
    // The counter takes the amount of water and not the number of collections, so it must equal
    // the rise in the player's stock.
    EXPECT_EQ(progress(K::ID_FountainGetWater), collected);

    // Planting the first fruit, then raising it to its top level.
    const TechTreeFruit_Property* first = TechTreeFruit_DataBase::GetPropertyByIndex(0);
    // The large stock comes after the collected amount was measured, so it can't disturb that
    // figure, and it keeps the planting from failing for lack of water.
    PlayerDataMgr::SetHolyWater(100000000);
    auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
    ASSERT_TRUE(home && home->Science_btn);
    home->Science_btn->onClick.Invoke();
    run->Run(0.5);
    auto* tree = ui::UIMgr::GetUI<living::TechtreePanel>();
    ASSERT_TRUE(tree && tree->Row(first->ID));
    ASSERT_TRUE(tree->Row(first->ID)->AddFruitToItem());
    AchievementMgr::Instance()->Refresh();
    EXPECT_EQ(progress(K::ID_FruiteCount), 1);
    EXPECT_EQ(progress(K::ID_FruiteFullLevelCount), 0);
    // Reads the level afresh on each pass and stops at the fruit's top level, so the loop relies
    // on UpgradeFruit raising the level each time.
    while (PlayerDataMgr::GetFruitSave(first->ID)->TruitLevl < first->MaxLevel)
        PlayerDataMgr::UpgradeFruit(first->ID);
    AchievementMgr::Instance()->Refresh();
    EXPECT_EQ(progress(K::ID_FruiteFullLevelCount), 1);
}

}  // namespace

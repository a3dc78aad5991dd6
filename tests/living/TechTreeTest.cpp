// The tech tree panel on the chapter-1 campus: opened from the home page, planting at exactly the price,
// the totals reaching the calculator at once, locked rows behind a fruit or a classroom, the maximum
// level, and the tree growing at the table's fruit counts.
#include <gtest/gtest.h>

#include <memory>

#include "../core/GameRun.h"
#include "../services/ServiceCampus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/ChooseFruitPanel.h"
#include "living/FountainMgr.h"
#include "living/TechtreePanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace {

using living::FruitItem;
using living::FruitState;
using living::TechtreePanel;
using save::PlayerDataMgr;
using testutil::GameRun;

// The second argument picks the format: kind 1 turns 1.5 into "+1.5%", while kinds 9, 18, 20 and
// 25 turn 5 into a bare "+5". The colour tag is part of the returned string, so changing the
// colour breaks these expectations too.
TEST(TechTreeTexts, PercentagesButNotFlatSkills) {
    EXPECT_EQ(FruitItem::BonusText(1.5f, 1), "<color=#437A02>+1.5%</color>");
    for (int flat : {9, 18, 20, 25}) EXPECT_EQ(FruitItem::BonusText(5, flat), "<color=#437A02>+5</color>");
}

class TechTree : public ::testing::Test {
protected:
    // The order matters: the run must exist before it can be moved to chapter 1, and only then is
    // it settled. A fatal assertion inside a helper returns from that helper alone, so the wrapper
    // is what stops the setup here.
    void SetUp() override {
        run = std::make_unique<GameRun>(dir, servicetest::PastTheOpening());
        ASSERT_NO_FATAL_FAILURE(servicetest::ToChapter(*run, 1));
        servicetest::SettleWithoutNewcomers(*run);
    }
    // Goes through the home page's own button, then runs the game for 0.5 so the opening can play
    // out. A function that returns a value cannot use ASSERT, so a missing home page is reported
    // and gives null; callers must check the result before using it.
    TechtreePanel* Open() {
        auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>();
        EXPECT_NE(home, nullptr);
        if (!home || !home->Science_btn) return nullptr;
        home->Science_btn->onClick.Invoke();
        run->Run(0.5);
        return ui::UIMgr::GetUI<TechtreePanel>();
    }
    // SetHolyWater takes a change, not a total, so the difference is passed: with 30 held,
    // SetWater(10) hands over -20.
    static void SetWater(int amount) { PlayerDataMgr::SetHolyWater(amount - PlayerDataMgr::GetHolyWater()); }

    // Declared before the run that is built on it: members are destroyed in reverse order, so the
    // run goes first and the directory outlives it.
    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
};

TEST_F(TechTree, PlantingAtExactlyThePriceLeavesNothingAndRaisesTheTotalsAtOnce) {
    const TechTreeFruit_Property* first = TechTreeFruit_DataBase::GetPropertyByIndex(0);
    // The exact price is the boundary case: a purchase that demanded more than the price would
    // fail here.
    SetWater(first->UnlockNeedWater);
    TechtreePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ui::UIMgr::IsShowing<TechtreePanel>());
    ASSERT_EQ(panel->fruitItemList.size(), TechTreeFruit_Data::DataArray.size());
    // Rows are looked up by fruit ID, which starts at 1, while the table above is read by an index
    // that starts at 0.
    FruitItem* row = panel->Row(1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->OrangeBtn_Btn->gameObject().activeSelf());
    EXPECT_EQ(row->OrangeBtnCount_Text->text(), std::to_string(first->UnlockNeedWater));

    // Read before the tap, so the check below needs only a rise and does not depend on the table's
    // bonus value.
    const float before = PlayerDataMgr::GetSkillBonusCount()->StudySucRateModifiedValue;
    row->OrangeBtn_Btn->onClick.Invoke();
    EXPECT_EQ(PlayerDataMgr::GetHolyWater(), 0);
    ASSERT_NE(PlayerDataMgr::GetFruitSave(1), nullptr);
    EXPECT_EQ(row->isUnlock, FruitState::F_Unlock);
    EXPECT_EQ(row->fruitLevel_text->text(), "1");
    EXPECT_FALSE(row->OrangeBtn_Btn->gameObject().activeSelf());
    EXPECT_TRUE(row->GrayBtn_Btn->gameObject().activeSelf()) << "no water left for level 2";
    EXPECT_GT(PlayerDataMgr::GetSkillBonusCount()->StudySucRateModifiedValue, before)
        << "the study chance uses the new total at once";
    EXPECT_FALSE(row->AddFruitToItem()) << "a planted fruit is not planted again";
}

TEST_F(TechTree, PremisesLockRowsWhateverTheWater) {
    // Plenty of water rules out the price as the reason for a grey button, leaving only the
    // premises.
    SetWater(1000000);
    TechtreePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (const TechTreeFruit_Property& fruit : TechTreeFruit_Data::DataArray) {
        // A premise counts only if its array exists and its first entry is not 0; the pointer is
        // tested first because either array may be absent.
        const bool fruitPremise = fruit.UnLockPremise1 && (*fruit.UnLockPremise1)[0] != 0;
        const bool roomPremise = fruit.UnLockPremise2 && (*fruit.UnLockPremise2)[0] != 0;
        if (!fruitPremise && !roomPremise) continue;
        FruitItem* row = panel->Row(fruit.ID);
        ASSERT_NE(row, nullptr);
        // Chapter 1 opens with one classroom at level 1 and no fruit planted.
        EXPECT_TRUE(row->lock_Obj->activeSelf()) << "fruit " << fruit.ID;
        EXPECT_TRUE(row->GrayBtn_Btn->gameObject().activeSelf()) << "fruit " << fruit.ID;
        EXPECT_FALSE(row->OrangeBtn_Btn->gameObject().activeSelf()) << "fruit " << fruit.ID;
    }
}

TEST_F(TechTree, AFruitAtItsMaximumShowsTheMarkAndNoPrice) {
    const TechTreeFruit_Property* first = TechTreeFruit_DataBase::GetPropertyByIndex(0);
    // The finished fruit is put straight into the save before the panel opens, so the row has to
    // show the maximum from saved data, without any purchase.
    PlayerDataMgr::AddFruit(save::TechTreeSave(1));
    PlayerDataMgr::GetFruitSave(1)->TruitLevl = first->MaxLevel;
    SetWater(1000000);
    TechtreePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    FruitItem* row = panel->Row(1);
    EXPECT_TRUE(row->learned_Obj->activeSelf());
    for (engine::Button* b : {row->GreenBtn_Btn, row->GrayBtn_Btn, row->OrangeBtn_Btn})
        EXPECT_FALSE(b->gameObject().activeSelf());
    // With every button hidden, the upgrade is called directly: the method itself has to refuse,
    // even with ample water.
    EXPECT_FALSE(row->UpgradeFruit());
    EXPECT_EQ(PlayerDataMgr::GetFruitSave(1)->TruitLevl, first->MaxLevel);
}

TEST_F(TechTree, TheTreeGrowsAtTheTableFruitCounts) {
    living::FountainMgr::CheckTechTree_Fountain_WishHouse(AppConst_Data::DataArray.TechTreeOpenLv);
    const int lv2 = AppConst_Data::DataArray.TechTreeLv2FruitCount,
              lv3 = AppConst_Data::DataArray.TechTreeLv3FruitCount;
    // Keeps the third case meaningful: if the thresholds were 5 and 6, lv2 + 1 fruits would
    // already reach level 3 instead of staying at 2.
    ASSERT_LT(lv2 + 1, lv3);
    struct Case {
        int fruits, level;
    };
    // The cases share one save and fruits are never removed, so the counts must rise from case to
    // case; the inner loop adds just the IDs still missing.
    for (const Case& c : {Case{lv2 - 1, 1}, Case{lv2, 2}, Case{lv2 + 1, 2}, Case{lv3, 3}}) {
        for (int id = 1; id <= c.fruits; ++id)
            if (!PlayerDataMgr::GetFruitSave(id)) PlayerDataMgr::AddFruit(save::TechTreeSave(id));
        TechtreePanel::ComputeTreeLevel();
        EXPECT_EQ(PlayerDataMgr::GetTechTreeLevel(), c.level) << c.fruits << " fruits";
    }
    EXPECT_EQ(living::FountainMgr::Instance()->m_techTreeLv, 3) << "the tree model moved with its level";
}

}  // namespace

namespace {

// A tap on a fruit's picture opens the choice of its tree place: one card per fruit the place allows, each
// covered with the reason it cannot be chosen, and choosing one plants it at its price.
TEST_F(TechTree, TheFruitChoiceListsThePlaceAndPlantsTheChosenFruit) {
    const TechTreeFruit_Property* first = TechTreeFruit_DataBase::GetPropertyByIndex(0);
    TechtreePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->chooseFruitPanel, nullptr);
    EXPECT_FALSE(panel->chooseFruitPanel->gameObject().activeSelf()) << "hidden until a picture is tapped";

    // Place 3 allows fruits 4, 5 and 6, each behind a premise not met yet.
    const int place = living::ChooseFruitPanel::PositionOf(4);
    ASSERT_GT(place, 0);
    // Places count from 1 and the table index from 0; the assertion above keeps place - 1 from
    // going negative.
    const auto* row = TechTreeFruitPos_DataBase::GetPropertyByIndex(place - 1);
    ASSERT_TRUE(row && row->CanChooseFruitID && row->CanChooseFruitID->size() == 3u);
    SetWater(1000000);
    panel->Row(4)->FruitIcon_img->gameObject().GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(panel->chooseFruitPanel->gameObject().activeSelf());
    // Three cards use the layout ending in 3; the single card of place 1 further down uses the one
    // ending in 2.
    EXPECT_TRUE(panel->chooseFruitPanel->fruitChooseLayout_3->activeSelf());
    EXPECT_FALSE(panel->chooseFruitPanel->fruitChooseLayout_2->activeSelf());
    auto shown = panel->chooseFruitPanel->ShownItems();
    ASSERT_EQ(shown.size(), 3u);
    // The cards must follow the order of the table's list, not merely contain the same fruits.
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->fruitId, (*row->CanChooseFruitID)[i]);
        EXPECT_FALSE(shown[i]->Choosable()) << "premise not met";
        EXPECT_TRUE(shown[i]->keepOut_obj->activeSelf());
        EXPECT_EQ(shown[i]->Tips_text->text(), LanguageMgr::GetTranstion(27, 8));
    }

    // Place 1 holds fruit 1 alone: short of water it is covered; with exactly its price it plants.
    SetWater(first->UnlockNeedWater - 1);
    panel->OpenChoice(1);
    shown = panel->chooseFruitPanel->ShownItems();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(panel->chooseFruitPanel->fruitChooseLayout_2->activeSelf());
    EXPECT_EQ(shown[0]->Tips_text->text(), LanguageMgr::GetTranstion(27, 7));
    // Calls the choice directly, past the covered card, so the refusal has to come from the event
    // itself.
    panel->chooseFruitPanel->ChooseFruitEvent(1);
    EXPECT_EQ(PlayerDataMgr::GetFruitSave(1), nullptr) << "nothing planted without the water";

    SetWater(first->UnlockNeedWater);
    // Opened again after the water changed, and the cards are fetched anew, so the check reads the
    // state at the new amount.
    panel->OpenChoice(1);
    shown = panel->chooseFruitPanel->ShownItems();
    ASSERT_TRUE(shown[0]->Choosable());
    shown[0]->choose_Btn->Press();
    EXPECT_NE(PlayerDataMgr::GetFruitSave(1), nullptr);
    EXPECT_EQ(PlayerDataMgr::GetHolyWater(), 0);
    EXPECT_FALSE(panel->chooseFruitPanel->gameObject().activeSelf()) << "the choice closes on planting";
    // No water is left at this point, yet the card must give the planted text (9) rather than the
    // shortage text (7): being planted takes precedence.
    panel->OpenChoice(1);
    EXPECT_EQ(panel->chooseFruitPanel->ShownItems()[0]->Tips_text->text(), LanguageMgr::GetTranstion(27, 9))
        << "a planted fruit reads as planted";
}

}  // namespace

// The reception panel on the chapter-1 campus: its entry states, the school-concept level and the campaigns,
// whose start raises the arrival rate and hands the spawner a new interval.
#include <gtest/gtest.h>

#include <memory>

#include "PanelCampus.h"
#include "classrooms/EvaluationPanel.h"
#include "classrooms/ReceptionPanel.h"
#include "core/GlobeFunction.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"
#include "world/AIGenerator.h"
#include "world/RaycastMgr.h"
#include "world/TagType.h"

namespace {

using classrooms::AdmissionPanel;
using classrooms::ReceptionPanel;
using save::BigInteger;
using save::PlayerDataMgr;

// The price is income times cost: 1200 * 30 = 36000. The 5000 replaces an income of zero or below,
// giving 5000 * 30 and 5000 * 2. It is no minimum for positive incomes, or the first case would
// come to 150000.
TEST(CampaignPrice, FollowsTheIncomeWithAFloorOf5000) {
    EXPECT_EQ(classrooms::CampaignPrice(1200, 30), 36000);
    EXPECT_EQ(classrooms::CampaignPrice(0, 30), 150000);
    EXPECT_EQ(classrooms::CampaignPrice(-5, 2), 10000);
}

// The share is a whole percent. 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to
// 38, each to the even neighbour. With no evaluations at all the share is 100, so nothing is
// divided by zero.
TEST(PraiseShare, RoundsHalvesToEven) {
    struct Case {
        int praises, all, share;
    };
    for (const Case& c : {Case{1, 8, 12}, Case{3, 8, 38}, Case{1, 2, 50}, Case{2, 3, 67}, Case{0, 0, 100}})
        EXPECT_EQ(classrooms::PraiseShare(c.praises, c.all), c.share) << c.praises << "/" << c.all;
}

class ReceptionDesk : public paneltest::PanelCampus {
protected:
    // Opens the panel through the action of the given tag, as Reception and Admission lead to the
    // same panel in different entry states. Null means it is not showing.
    ReceptionPanel* Tap(world::TagType tag) {
        engine::GameObject* any = engine::GameObject::Create("Tapped");
        world::RaycastMgr::TagActions()[static_cast<std::size_t>(tag)](*any);
        run->Run(0.5);
        return ui::UIMgr::IsShowing<ReceptionPanel>() ? ui::UIMgr::GetUI<ReceptionPanel>() : nullptr;
    }
    // A null object counts as inactive, so a false result alone does not prove that the object
    // exists.
    bool Active(engine::GameObject* o) { return o && o->activeSelf(); }
};

TEST_F(ReceptionDesk, EntryTwoShowsAdmissionsAloneAndTheNextOrdinaryShowKeepsIt) {
    ReceptionPanel* panel = Tap(world::TagType::Reception);
    ASSERT_NE(panel, nullptr);
    // The tab bar is reached as the parent of the first tab button. The pointer is used again
    // after each close, so the test counts on the panel's objects outliving Close.
    engine::GameObject* bar = &panel->BtnArr[0]->transform().parent()->gameObject();
    EXPECT_TRUE(Active(bar));
    EXPECT_TRUE(Active(panel->PanelArray[0])) << "the first show opens the build tab";
    EXPECT_FALSE(Active(panel->PanelArray[2]));
    panel->Close();
    // Lets the close finish, so that the next tap is judged by its own show.
    run->Run(1);
    panel = Tap(world::TagType::Admission);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Active(bar));
    EXPECT_TRUE(Active(panel->PanelArray[2]));
    panel->Close();
    run->Run(1);
    panel = Tap(world::TagType::Reception);
    EXPECT_TRUE(Active(bar));
    EXPECT_TRUE(Active(panel->PanelArray[2])) << "the tab shown last";
}

TEST_F(ReceptionDesk, ALevelAndACampaignRaiseTheArrivals) {
    ReceptionPanel* panel = Tap(world::TagType::Admission);
    ASSERT_NE(panel, nullptr);
    AdmissionPanel* admissions = panel->Guide_GetAdmissionPanel();
    ASSERT_NE(admissions, nullptr);
    core::GlobeFunction* g = core::GlobeFunction::Instance();
    const float perMinute = g->CalculateStudentsPerMinute();
    const int level = PlayerDataMgr::GetSchoolConceptGrade(-1);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    // The price is in the row of the level being left, so level and price are both read before the
    // upgrade.
    const BigInteger price = InstituteOfPhilosophy_DataBase::GetPropertyByID(level, -1)->NeedGold;
    ASSERT_TRUE(admissions->UpgradeLevel());
    EXPECT_EQ(PlayerDataMgr::GetSchoolConceptGrade(-1), level + 1);
    EXPECT_EQ(gold - PlayerDataMgr::GetGold(-1), price);
    const float afterLevel = g->CalculateStudentsPerMinute();
    // A level may leave the rate as it was, whereas the campaign below has to raise it.
    EXPECT_GE(afterLevel, perMinute);

    // Selects campaign type 2, which also sets the activityPrice checked and paid below.
    admissions->RushActivityList(2);
    const auto* row = [] {
        for (const auto& r : CampaignActivity_DataBase::GetArray(0, -1))
            if (r.TypeID == 2) return &r;
        // The cast gives the empty result the same pointer type as &r; a bare nullptr would clash
        // in the lambda's deduced return type.
        return static_cast<const CampaignActivity_PropertyBase*>(nullptr);
    }();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(admissions->activityPrice,
              classrooms::CampaignPrice(PlayerDataMgr::CalculatingTuitionBenefits(), row->Cost));
    const BigInteger before = PlayerDataMgr::GetGold(-1);
    ASSERT_TRUE(admissions->StartWithGold());
    EXPECT_EQ(before - PlayerDataMgr::GetGold(-1), admissions->activityPrice);
    EXPECT_EQ(g->CurrentActivituId, 2);
    // A duration below 1 counts as 1, so 0 gives 60 and 5 gives 300. The exact value can be
    // compared because the game has not run since the start.
    EXPECT_EQ(PlayerDataMgr::GetSchoolActivityCountDown(2, -1), std::max(1, row->Duration) * 60);
    EXPECT_GT(g->CalculateStudentsPerMinute(), afterLevel) << "the campaign's percent is added";
    EXPECT_FALSE(admissions->StartWithGold()) << "one campaign at a time";
    EXPECT_FALSE(Active(admissions->obj("BottomStart_Btn")));
    EXPECT_TRUE(Active(admissions->obj("BottomStartComplete_Text")));
}

TEST_F(ReceptionDesk, TheEvaluationsTabListsTheNewestFirstAndEachPressStoresTheSwitch) {
    auto* list = PlayerDataMgr::GetPriseShowList(-1);
    ASSERT_NE(list, nullptr);
    // Emptied so that the item count and the percentage come from the three entries below alone.
    list->clear();
    // [portrait, praise, comment sheet, row, name sheet, row]: two praises and a complaint, the complaint
    // last.
    for (int praise : {1, 1, 0}) {
        save::Array<std::int32_t> e(6, 0);
        e[0] = 10000;
        e[1] = praise;
        e[2] = 1;
        e[3] = praise ? 3 : 7;
        list->push_back(e);
    }
    ReceptionPanel* panel = Tap(world::TagType::Reception);
    ASSERT_NE(panel, nullptr);
    panel->ButtonClickEffect(3);
    run->Run(0.2);
    auto* tab = panel->PanelArray[3]->GetComponent<classrooms::EvaluationPanel>();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->evalItemList.size(), 3u);
    // Entries are appended, so the complaint added last has to come out at index 0.
    EXPECT_TRUE(Active(tab->evalItemList[0]->obj("EvaluaItemBad_Img"))) << "the newest, a complaint, on top";
    EXPECT_FALSE(Active(tab->evalItemList[1]->obj("EvaluaItemBad_Img")));
    // Two praises of three are 66.7 percent, rounded to 67.
    EXPECT_EQ(tab->widget<engine::Text>("PariseValue_Text")->text(), "67%");
    const bool shown = PlayerDataMgr::GetDialogueDisplay();
    // Compared with the value read before, so the check works from either setting; the second
    // press puts it back.
    tab->widget<engine::Button>("EvaluaOn_Btn")->Press();
    EXPECT_EQ(PlayerDataMgr::GetDialogueDisplay(), !shown);
    tab->widget<engine::Button>("EvaluaOn_Btn")->Press();
    EXPECT_EQ(PlayerDataMgr::GetDialogueDisplay(), shown);
}

}  // namespace

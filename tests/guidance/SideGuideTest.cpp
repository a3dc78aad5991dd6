// The first campus's side guides, each started by its own trigger on a campus past the opening and tapped
// through to its end on the real panels.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GuideTaps.h"
#include "classrooms/OfficeRoomMgr.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "living/LiveRoomMgr.h"
#include "living/PromoteMgr.h"
#include "living/PromoteUpSkeletonPanel.h"
#include "save/PlayerDataMgr.h"
#include "services/ShopRoomGoldUIMgr.h"
#include "services/ShopTypes.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/UIPanelManager.h"

namespace {

using guidetest::logged;
using guidetest::tapThrough;
using save::GuideStep;
using save::PlayerDataMgr;

// Plays six side guides one after another in a single game, driven by a table whose rows give the
// starting event, the step it must lead to and a check of what the guide leaves behind. The loop
// fires the event, waits for the guide panel, taps until free play is back, lets the unlock
// sequences finish and then runs the check. The rows share one save, so gold, rooms and flags
// carry over from row to row and their order matters.
bool roomOpen(const auto& dic, int key) {
    auto it = dic.find(key);
    return it != dic.end() && it->second.roomState == save::RoomState::Open;
}

// Lists the panels on screen for the failure message, since another open panel can be what keeps
// the guide from showing. It is empty when there is no panel manager.
std::string showing() {
    std::string names;
    if (auto* m = ui::UIPanelManager::Current())
        for (const auto& [name, panel] : m->GetShowingUIDic()) names += name + " ";
    return names;
}

// Adds to the gold instead of setting it, so a negative amount takes gold away. In free play a
// gain can start the classroom 2 guide by itself.
void giveGold(const save::BigInteger& amount) {
    PlayerDataMgr::SetGold(amount, -1);
}

struct SideGuide {
    const char* name;
    GuideStep step;
    // An ASSERT inside this function or the check leaves just that function, not the test. The
    // loop therefore tests the step itself after the start.
    std::function<void()> start;  // the game event that starts the guide
    std::function<void(testutil::GameRun&)> check;
};

TEST(SideGuides, EachRunsToItsEndThroughItsPanels) {
    // Comes before the game is created, because the guide flag and the queue are statics that an
    // earlier test in the process may have left set.
    guidetest::freshProcess();
    testutil::TempDir dir;
    testutil::GameRun game(dir, {.pastOpening = 1});
    ASSERT_TRUE(game.RunUntilScene("Capter_1"));
    game.Run(2);
    // The first row relies on this: a gold gain starts a guide in free play and is ignored while
    // another step is current.
    ASSERT_EQ(PlayerDataMgr::GetNowGuidePro(), GuideStep::Guide_ContinOver);
    save::Chapter* c = PlayerDataMgr::GetChapter(1);
    ASSERT_TRUE(c);

    // Carries the station's level from the promotion row's start to its check. Both hold it by
    // reference, so it must outlive the table.
    int serviceLevel = 0;
    const SideGuide guides[] = {
        {"classroom 2", GuideStep::Guide_BuideClassRoom2,
         [] {
             // A gold gain that affords classroom 2 starts it.
             const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(2, 1);
             ASSERT_TRUE(row);
             // No guide is named here; the gain itself must trigger it. Twice the price covers the
             // cost whatever gold was there before.
             giveGold(save::BigInteger(row->CostGold) * 2);
         },
         [c](testutil::GameRun& g) {
             EXPECT_TRUE(roomOpen(c->classRoomSaveDic, 2));
             EXPECT_EQ(logged(g, "guide_4"), 1);
         }},
        {"admissions", GuideStep::Guide_RecruitStudent,
         [] {
             // With no gold at all, the guide adds just enough for the school-concept grade.
             giveGold(-PlayerDataMgr::GetGold(-1));
             // Emptying the gold first makes the check meaningful: grade 2 can then be reached
             // only if the guide supplies what it costs.
             guidance::NoviceGuideMgr::StartOrQueue(GuideStep::Guide_RecruitStudent);
         },
         [](testutil::GameRun&) { EXPECT_GE(PlayerDataMgr::GetSchoolConceptGrade(-1), 2); }},
        {"tech tree", GuideStep::Guide_TechTree,
         [] { guidance::NoviceGuideMgr::ComputeGuideCond(GuideStep::Guide_TechTree); },
         [](testutil::GameRun& g) {
             EXPECT_NE(PlayerDataMgr::GetFruitSave(1), nullptr) << "fruit 1 is planted";
             EXPECT_EQ(logged(g, "guide_5"), 1);
         }},
        {"promotion station and the dormitory tour", GuideStep::Guide_Promote,
         [&serviceLevel] {
             giveGold(save::BigInteger(10000000));
             living::LiveRoomMgr::AddOneLiveRoom(1);  // dormitory 1 waits for its build
             // Unlocking the station may start the guide on its own. The step is looked at
             // afterwards, and the trigger is given by hand just when that did not happen.
             if (auto* promote = living::PromoteMgr::Instance()) promote->UnlockOnePromote();
             if (PlayerDataMgr::GetNowGuidePro() != GuideStep::Guide_Promote)
                 guidance::NoviceGuideMgr::ComputeGuideCond(GuideStep::Guide_Promote);
             // Read after the unlock and before the first tap, so the difference seen by the check
             // is the one upgrade made during the guide: level 1 here must be level 2 there.
             if (const save::PromoteSave* p = PlayerDataMgr::GetPromoteData(1)) serviceLevel = p->Service_lv;
         },
         [c, &serviceLevel](testutil::GameRun& g) {
             const save::PromoteSave* p = PlayerDataMgr::GetPromoteData(1);
             ASSERT_TRUE(p);
             EXPECT_EQ(p->Service_lv, serviceLevel + 1) << "the station's time upgrade, topped up and paid";
             EXPECT_EQ(logged(g, "guide_6"), 1);
             EXPECT_TRUE(roomOpen(c->liveRoomSaveDic, 1))
                 << "the tour opens the waiting dormitory 1 for free";
         }},
        {"vending stand", GuideStep::Guide_VendingMachine,
         [] {
             giveGold(save::BigInteger(10000000));
             // What opening classroom 5 does: the stand's bubble, then the guide.
             services::ShopRoomGoldUIMgr::OnInit(services::ShopIndexKey::ID_Vending, 1,
                                                 services::ShopType::Ty_Vending);
             guidance::NoviceGuideMgr::StartOrQueue(GuideStep::Guide_VendingMachine);
         },
         [](testutil::GameRun& g) {
             EXPECT_EQ(logged(g, "guide_7"), 1);
             // The bubble is set up by the start above and filled during the guide, so an amount
             // of zero at the end means that the collecting step was carried out.
             EXPECT_EQ(services::ShopRoomGoldUIMgr::StoredAmount(services::ShopIndexKey::ID_Vending,
                                                                 services::ShopType::Ty_Vending),
                       0)
                 << "the bubble the close tap filled is collected";
         }},
        {"teachers office", GuideStep::Guide_Office,
         [] {
             giveGold(save::BigInteger(10000000));
             classrooms::OfficeRoomMgr::AddOfficeRoom();
             guidance::NoviceGuideMgr::StartOrQueue(GuideStep::Guide_Office);
         },
         [c](testutil::GameRun&) {
             EXPECT_TRUE(roomOpen(c->officeRoomSaveDic, 1));
             const auto* teachers = PlayerDataMgr::GeAllUnlockTeacherSave(-1);
             // The list may be null as well as empty, and both count as no teacher hired.
             EXPECT_TRUE(teachers && !teachers->empty()) << "the first teacher is hired";
         }},
    };

    for (const SideGuide& guide : guides) {
        SCOPED_TRACE(guide.name);
        guide.start();
        // The guide shows once nothing but its allowed panels is on screen: the player closes a promotion
        // result that comes up meanwhile.
        game.Run(30, [] {
            // Hiding sits inside the wait condition because the promotion result can come up at
            // any moment of the wait; closing it once beforehand could miss it.
            ui::UIMgr::HideUI<living::PromoteUpSkeletonPanel>();
            return ui::UIMgr::IsShowing<guidance::NoviceGuidePanel>();
        });
        // The step is checked before the panel to tell two failures apart: a trigger that did not
        // take, and a guide that started but is kept off the screen.
        ASSERT_EQ(PlayerDataMgr::GetNowGuidePro(), guide.step) << "the guide did not start";
        ASSERT_TRUE(ui::UIMgr::IsShowing<guidance::NoviceGuidePanel>()) << showing();
        game.Run(0.5);
        // Ends when the step is free play and the panel is gone, or fails after 120 seconds, in
        // which case the counter tells which line the guide hung on.
        ASSERT_TRUE(tapThrough(game)) << "stuck at counter " << guidetest::counter();
        game.Run(3);  // the unlock sequences a guide started play out
        guide.check(game);
        // A flag left set would make the next row's guide wait in the queue instead of starting.
        EXPECT_FALSE(guidance::NoviceGuideMgr::isBeginGuide);
        game.Run(1);
    }
    const save::NoviceGuideSave* flags = PlayerDataMgr::GetNowGuideSave();
    ASSERT_TRUE(flags);
    // One flag for each row, read at the end, so this also shows that no later guide cleared an
    // earlier one's flag.
    EXPECT_TRUE(flags->buideClassRoom && flags->RecruitStudent && flags->TechTree && flags->Promote &&
                flags->vending && flags->office);
}

}  // namespace

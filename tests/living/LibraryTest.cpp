// The library: its income, study time and prices from the shipped tables; on the chapter-2 campus its
// marker at classroom 2, the build, a reader's road from classroom 2 to classroom 3, a desk bought while
// students wait, and the bounds on table data it cannot serve.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "../core/GameRun.h"
#include "PanelWidgets.h"
#include "../save/ShippedTables.h"
#include "../services/ServiceCampus.h"
#include "classrooms/ClassRoomMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "living/LibraryRoomMgr.h"
#include "living/LibraryRoomPanel.h"
#include "living/LibraryRoomPathMgr.h"
#include "living/LibraryRoomSave.h"
#include "living/LibraryRoomViewBind.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/LocalMgr.h"
#include "world/RaycastMgr.h"
#include "world/WaitOpen.h"

namespace {

using living::LibraryRoomMgr;
using save::BigInteger;
using save::PlayerDataMgr;
using testutil::GameRun;
using world::AILogic;

// Calls the library's formulas directly, with no campus running. The expected numbers come from
// the shipped tables, so a change to that data changes them as well.
class LibraryRules : public ::testing::Test {
protected:
    static void SetUpTestSuite() { save::test::LoadShippedTables(); }
};

// Within the first stage a level adds 80: 560 + 8 × 80 = 1200 at level 9. Reaching level 10
// together with stage 2 jumps by 560 to 1760, and level 11 then adds 124.
TEST_F(LibraryRules, IncomeFollowsTheLevelAndCompletedStages) {
    struct Case {
        int level, stage;
        BigInteger income;
    };
    for (const Case& c : {Case{1, 1, 560}, Case{9, 1, 1200}, Case{10, 2, 1760}, Case{11, 2, 1884}}) {
        save::LibraryRoomSave r;
        r.level = c.level;
        r.Stage = c.stage;
        living::ComputeIncome(r);
        EXPECT_EQ(r.Income_new, c.income) << "level " << c.level;
    }
}

// The time is 12 less 0.3 per level, down to 6: level 3 gives 12 - 0.9 = 11.1. The limit is
// reached after 6 / 0.3 = 20 levels, which is the maximum. Level 25 would come to 4.5 but stays at
// 6.
TEST_F(LibraryRules, StudyTimeHasTwentyLevelsAndStopsAtItsLimit) {
    save::LibraryRoomSave r;
    living::ComputeServerTime(r);
    EXPECT_EQ(r.ServiceTimeMaxLev, 20);
    EXPECT_FLOAT_EQ(r.nowServerTime, 11.7f);
    r.ServiceTimeLevel = 3;
    living::ComputeServerTime(r);
    EXPECT_FLOAT_EQ(r.nowServerTime, 11.1f);
    r.ServiceTimeLevel = 25;
    living::ComputeServerTime(r);
    EXPECT_FLOAT_EQ(r.nowServerTime, 6.0f);
}

TEST_F(LibraryRules, AStudyTimeThatNeverReachesItsLimitCountsOneLevelAndLogs) {
    auto* row =
        const_cast<LibraryRoomStudyTime_Property*>(LibraryRoomStudyTime_DataBase::GetPropertyByIndex(0));
    ASSERT_NE(row, nullptr);
    save::test::Bend<float> reduce(row->ReduceTime);
    *reduce = 0;
    testutil::LogCapture log;
    save::LibraryRoomSave r;
    living::ComputeServerTime(r);
    EXPECT_EQ(r.ServiceTimeMaxLev, 1);
    // With a step of 0 nothing is taken off the base time of 12.
    EXPECT_FLOAT_EQ(r.nowServerTime, 12.0f);
    EXPECT_FALSE(log.Lines().empty());
}

// The arguments are the current level and stage. Level 9 is the last one before stage 2, so its
// price is that of the promotion; level 11 lies inside the next block and is far cheaper again.
TEST_F(LibraryRules, LevelPricesStepWithinABlockAndPromotionsTakeTheStagePrice) {
    EXPECT_EQ(living::LibraryLevelPrice(1, 1), 2160);
    EXPECT_EQ(living::LibraryLevelPrice(9, 1), 36000);
    EXPECT_EQ(living::LibraryLevelPrice(11, 2), 7648);
}

// A mark that falls between two levels counts at the next whole one. For a maximum of 10 the
// quarters are 2.5, 5, 7.5 and 10, earned at levels 3, 5, 8 and 10; -1 means that the level earns
// no icon.
TEST(LibraryPanelRules, StudyTimeMilestonesFallOnTheQuarterMarksAndTheMaximum) {
    struct Case {
        int max;
        std::vector<int> icons;  // icon earned by reaching level 1, 2, ... max
    };
    for (const Case& c : {Case{8, {-1, 0, -1, 1, -1, 2, -1, 3}}, Case{10, {-1, -1, 0, -1, 1, -1, -1, 2, -1, 3}}}) {
        std::vector<int> got;
        for (int level = 1; level <= c.max; ++level) got.push_back(living::LibraryRoomPanel::TimeMilestone(level, c.max));
        EXPECT_EQ(got, c.icons) << "maximum " << c.max;
    }
}

// The bar shows the place inside the current block: 99 leaves 9 of 10, so 0.9, and 10 starts again
// at 0. The rule for level 100 comes before the one for 0 steps, since 100 with 0 steps is still
// full.
TEST(LibraryPanelRules, TheLevelBarFillsATenthPerLevelAndIsFullFromOneHundred) {
    struct Case {
        int level, steps;
        float fill;
    };
    // Steps 0 leave the bar where it stood (0.5 here).
    for (const Case& c : {Case{1, 10, 0.1f}, Case{9, 10, 0.9f}, Case{10, 10, 0}, Case{99, 10, 0.9f},
                          Case{100, 10, 1}, Case{100, 0, 1}, Case{7, 0, 0.5f}})
        EXPECT_FLOAT_EQ(living::LibraryRoomPanel::LevelProgress(c.level, c.steps, 0.5f), c.fill)
            << c.level << " over " << c.steps;
}

// ---- on the campus
// ---------------------------------------------------------------------------------------------

class Library : public ::testing::Test {
protected:
    // The order matters: the run has to exist before it can be moved to chapter 2, and newcomers
    // are settled before the test's own readers arrive.
    void SetUp() override {
        run = std::make_unique<GameRun>(dir, servicetest::PastTheOpening());
        ASSERT_NO_FATAL_FAILURE(servicetest::ToChapter(*run, 2));
        servicetest::SettleWithoutNewcomers(*run);
        // Takes the place of the walk into a classroom. A student's actions are cleared, and the
        // destination is noted if the student was made by Reader(), so others passing through do
        // not disturb the counts.
        classrooms::ClassRoomMgr::moveToClassRoomHook = [this](int index, AILogic* ai) {
            ai->ClearAllAiActions();
            if (mine.count(ai)) toClass.emplace_back(ai, index);
        };
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it is cleared before the run is taken
        // down and the fixture goes away.
        classrooms::ClassRoomMgr::moveToClassRoomHook = nullptr;
        run.reset();
    }
    // Makes a student who belongs to the given classroom and remembers it for the hook. It is not
    // in the library yet; the test passes it to MoveIn.
    AILogic* Reader(int fromClass) {
        AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, fromClass,
                                                                  world::FakeAi_ModelID::FakeData_CashCheck);
        EXPECT_NE(ai, nullptr);
        ai->SetStudyClassIndex(fromClass);
        mine.insert(ai);
        return ai;
    }
    // Two steps in fixed order: the check for classroom 2 creates the record in its waiting state,
    // and the unlock then opens it.
    void Build() {
        LibraryRoomMgr::CheckUnlockLibraryRoom(2);
        LibraryRoomMgr::UnlockLibraryRoom();
    }

    // Declared before the run that is built on it, because members are destroyed in reverse order.
    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
    std::set<AILogic*> mine;
    std::vector<std::pair<AILogic*, int>> toClass;
};

TEST_F(Library, OnlyClassroomTwoBringsTheMarkerAndTheBuildOpensClassroomThree) {
    for (int slot : {1, 3, 4}) LibraryRoomMgr::CheckUnlockLibraryRoom(slot);
    // No record at all, rather than a locked one, is how a library not yet offered shows itself.
    EXPECT_EQ(PlayerDataMgr::GetLibraryRoomData(-1), nullptr);
    LibraryRoomMgr::CheckUnlockLibraryRoom(2);
    save::LibraryRoomSave* record = PlayerDataMgr::GetLibraryRoomData(-1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->roomState, save::RoomState::WaitOpen);
    // The income is already computed while the library waits to be opened.
    EXPECT_EQ(record->Income_new, 560);
    engine::Transform* node = world::LocalMgr::Instance()->GetLibrartRoomViewParentTrans(1, 0);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->childCount(), 1);
    EXPECT_NE(node->GetChild(0)->gameObject().GetComponent<world::WaitOpen>(), nullptr);

    LibraryRoomMgr::UnlockLibraryRoom();
    run->Frame();
    EXPECT_EQ(record->roomState, save::RoomState::Open);
    const save::ClassRoomSave* third = PlayerDataMgr::GetClassRoomData(3, -1, 0);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->roomState, save::RoomState::WaitOpen);
    LibraryRoomMgr* mgr = LibraryRoomMgr::Instance();
    EXPECT_TRUE(mgr->m_canMoveIn);
    // One desk seats two readers.
    EXPECT_EQ(mgr->m_maxAiCount, 2);
    EXPECT_EQ(mgr->PlacedDeskCount(), 1);
    EXPECT_TRUE(mgr->m_libraryRoomViewBind);
    // Stage 1 shows its shelf and registers only its own stand points.
    EXPECT_EQ(living::LibraryRoomPathMgr::Instance()->standPosDic.size(), 1u);
}

TEST_F(Library, AReaderFromClassroomTwoStandsSitsPaysAndWalksToClassroomThree) {
    Build();
    const save::BigInteger before = PlayerDataMgr::GetGold(-1);
    AILogic* ai = Reader(2);
    LibraryRoomMgr::MoveIn(ai);
    bool stood = false, sat = false;
    run->Run(120, [&] {
        // Standing and sitting are passing states, so they are latched on the way; by the time the
        // run stops, the reader has left both.
        stood = stood || ai->libraryKey == 1;
        sat = sat || ai->m_libraryStartCD;
        return !toClass.empty();
    });
    EXPECT_TRUE(stood);
    EXPECT_TRUE(sat);
    ASSERT_EQ(toClass.size(), 1u);
    EXPECT_EQ(toClass[0].second, 3);
    // A lower bound, so gold earned elsewhere during the run does not fail the test.
    EXPECT_GE(PlayerDataMgr::GetGold(-1) - before, PlayerDataMgr::GetLibraryRoomData(-1)->Income_new);
    LibraryRoomMgr* mgr = LibraryRoomMgr::Instance();
    EXPECT_EQ(mgr->m_curAiCount, 0);
    EXPECT_EQ(mgr->GetEmptySeatIndex(), 0) << "the chair is free again";
}

TEST_F(Library, ADeskBoughtWithFiveWaitingLetsTwoIn) {
    Build();
    LibraryRoomMgr* mgr = LibraryRoomMgr::Instance();
    for (int i = 0; i < 7; ++i) LibraryRoomMgr::MoveIn(Reader(2));
    // Joining the line takes time. One desk lets two of the seven in, which leaves five to wait
    // for.
    run->Run(30, [&] { return mgr->libraryRoomQueueLine->GetQueueCount() == 5; });
    ASSERT_EQ(mgr->m_curAiCount, 2);
    ASSERT_EQ(mgr->libraryRoomQueueLine->GetQueueCount(), 5);
    PlayerDataMgr::UpGradeLibrarySeatCount(1, -1);
    ui::UpgradeEff eff;
    eff.isUpChair = true;
    // The purchase has changed the save; this call carries it to the scene. No frame runs before
    // the checks, so the two waiting readers are admitted within the call itself.
    LibraryRoomMgr::ShowSceneProp(eff);
    EXPECT_EQ(mgr->m_curAiCount, 4);
    EXPECT_EQ(mgr->libraryRoomQueueLine->GetQueueCount(), 3);
    EXPECT_EQ(mgr->PlacedDeskCount(), 2);
}

TEST_F(Library, AFullLibraryWithAFullLineTurnsTheNextReaderAway) {
    Build();
    LibraryRoomMgr* mgr = LibraryRoomMgr::Instance();
    for (int i = 0; i < 7; ++i) LibraryRoomMgr::MoveIn(Reader(2));
    run->Run(30, [&] { return mgr->libraryRoomQueueLine->GetQueueCount() == 5; });
    AILogic* late = Reader(2);
    LibraryRoomMgr::MoveIn(late);
    // No stop condition here: the full time passes, so a late admission would still be seen.
    run->Run(10);
    EXPECT_FALSE(mgr->libraryRoomQueueLine->IsInLine(*late));
    EXPECT_EQ(std::count(mgr->inRoomAiList.begin(), mgr->inRoomAiList.end(), late), 0);
    EXPECT_EQ(mgr->libraryRoomQueueLine->GetQueueCount(), 5);
    EXPECT_EQ(mgr->m_curAiCount, 2);
}

TEST_F(Library, DesksBeyondTheScenesPointsAreClampedAndLogged) {
    Build();
    LibraryRoomMgr* mgr = LibraryRoomMgr::Instance();
    const int points = living::LibraryRoomPathMgr::Instance()->DeskCount();
    ASSERT_GT(points, 0);
    // The argument counts desks. Two limits apply, the desk points of the scene and kMaxDesks, and
    // the smaller one wins; m_maxSeatCount also counts desks, which is why the reader limit is
    // twice as large.
    mgr->SetMaxAiCount(20);
    EXPECT_EQ(mgr->m_maxSeatCount, std::min(points, LibraryRoomMgr::kMaxDesks));
    EXPECT_EQ(mgr->m_maxAiCount, 2 * mgr->m_maxSeatCount);
}

TEST_F(Library, TheTapOpensThePanelWhoseDeskShowsOnTheSceneOnlyAfterTheClose) {
    Build();
    run->Frame();
    PlayerDataMgr::SetGold(save::BigInteger(10000000), -1);
    ASSERT_TRUE(LibraryRoomMgr::Instance()->m_libraryRoomViewBind);
    engine::GameObject* model = &LibraryRoomMgr::Instance()->m_libraryRoomViewBind->gameObject();
    ASSERT_TRUE(model->CompareTag("LibrayRoom"));
    // Runs the action registered for the tag directly, in place of a real tap; the tag check above
    // ties the model to that action.
    world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::LibrayRoom)](*model);
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<living::LibraryRoomPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ui::UIMgr::IsShowing<living::LibraryRoomPanel>());
    ASSERT_EQ(panel->rows.size(), 3u);
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    const save::BigInteger gold = PlayerDataMgr::GetGold(-1);
    // The strip holds one item per two desks the table allows; one desk reads as half the first item.
    const int items = LibraryRoomSeat_DataBase::GetPropertyByIndex(0)->MaxSitCount / 2;
    ASSERT_EQ(static_cast<int>(panel->seatList.size()), items);
    // An item's state counts its desks: 0 for none, 1 for half, 2 for full.
    EXPECT_EQ(panel->seatList[0]->state(), 1);
    EXPECT_EQ(panel->seatList[1]->state(), 0);
    // Row 0 buys a level, row 1 study time and row 2 a desk.
    ASSERT_TRUE(panel->Buy(*panel->RowAt(2)));
    EXPECT_EQ(gold - PlayerDataMgr::GetGold(-1), 20000) << "the first desk price";
    EXPECT_EQ(PlayerDataMgr::GetLibraryRoomData(-1)->unlockSeatCount, 2);
    EXPECT_EQ(panel->seatList[0]->state(), 2) << "two desks fill the first item";
    EXPECT_GT(PlayerDataMgr::GetSchoolStar(-1), stars);
    LibraryRoomMgr* mgr = LibraryRoomMgr::Instance();
    EXPECT_EQ(mgr->PlacedDeskCount(), 1) << "the new desk waits for the close";
    ASSERT_TRUE(panel->Buy(*panel->RowAt(0)));
    EXPECT_EQ(PlayerDataMgr::GetLibraryRoomData(-1)->level, 2);
    // One level adds 80 to the starting 560.
    EXPECT_EQ(PlayerDataMgr::GetLibraryRoomData(-1)->Income_new, 640);
    panel->Close();
    // The desk is placed some time after the panel closes, so the run has to go on before the
    // scene is checked.
    run->Run(8);
    EXPECT_EQ(mgr->PlacedDeskCount(), 2);
    EXPECT_EQ(mgr->m_maxAiCount, 4);
}

TEST_F(Library, ThePanelsBarAndDialFollowThePurchasesAndLightTheMilestoneStars) {
    Build();
    run->Frame();
    PlayerDataMgr::SetGold(save::BigInteger(100000000), -1);
    engine::GameObject* model = &LibraryRoomMgr::Instance()->m_libraryRoomViewBind->gameObject();
    world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::LibrayRoom)](*model);
    run->Run(0.5);
    auto* panel = ui::UIMgr::GetUI<living::LibraryRoomPanel>();
    ASSERT_NE(panel, nullptr);
    auto find = [&](const std::string& name) -> engine::GameObject& { return paneltest::Find(*panel, name); };
    auto text = [&](const char* name) { return paneltest::Text(*panel, name); };
    // Gives -1 when the object has no Image, a value that no expected fill matches, so the check
    // fails with a clear number.
    auto fill = [&](const char* name) {
        auto* i = find(name).GetComponent<engine::Image>();
        return i ? i->fillAmount : -1.0f;
    };
    auto starLit = [&](int i) {
        engine::Transform* on = find("TimeIcon_" + std::to_string(i)).transform().Find("On");
        return on && on->gameObject().activeSelf();
    };
    EXPECT_EQ(text("ClassRoomLv_Text"), "LV 1");
    EXPECT_FLOAT_EQ(fill("LvProgramFill_img"), 0.1f);
    ASSERT_TRUE(panel->Buy(*panel->RowAt(0)));
    EXPECT_EQ(text("ClassRoomLv_Text"), "LV 2");
    EXPECT_FLOAT_EQ(fill("LvProgramFill_img"), 0.2f);
    EXPECT_TRUE(find("ProgramFillSplash").activeSelf()) << "the purchase splashes on the bar";

    const save::LibraryRoomSave* r = PlayerDataMgr::GetLibraryRoomData(-1);
    const int max = r->ServiceTimeMaxLev;
    // With fewer than four levels, two quarter marks would fall on the same level and the stars
    // could not be told apart.
    ASSERT_GE(max, 4);
    EXPECT_EQ(text("DormUpgradeSeconds_Text"),
              fmt::format("{}{}", r->nowServerTime, LanguageMgr::GetTranstion(1, 20)));
    EXPECT_FALSE(starLit(1));
    // Up to the first quarter mark: its star lights, the next stays dark, the dial follows the level.
    while (static_cast<float>(r->ServiceTimeLevel) < max * 0.25f) ASSERT_TRUE(panel->Buy(*panel->RowAt(1)));
    // With the shipped maximum of 20 the loop stops at level 5, the first quarter mark; the second
    // star needs level 10.
    EXPECT_TRUE(starLit(1));
    EXPECT_FALSE(starLit(2));
    // At level 5 of 20 the dial stands at 0.25.
    EXPECT_FLOAT_EQ(fill("UpgradeImg_Img"), static_cast<float>(r->ServiceTimeLevel) / max);
    EXPECT_EQ(text("DormUpgradeSeconds_Text"),
              fmt::format("{}{}", r->nowServerTime, LanguageMgr::GetTranstion(1, 20)));
    while (r->ServiceTimeLevel < max) ASSERT_TRUE(panel->Buy(*panel->RowAt(1)));
    // The stars are numbered from 1 in the scene, while TimeMilestone counts its icons from 0.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(starLit(i)) << i;
    EXPECT_FLOAT_EQ(fill("UpgradeImg_Img"), 1);
}

}  // namespace

// The canteen on the chapter-1 campus: its marker at the fifth classroom, the build, one student at the
// counter at a time, the lowest free seat below the capacity, the meal's pay, a full canteen, a closed one,
// the routes after the meal and chapter 3's drink-or-game roll.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "../core/GameRun.h"
#include "../core/ScriptedRandom.h"
#include "ServiceCampus.h"
#include "classrooms/ClassRoomMgr.h"
#include "composition/GameMgr.h"
#include "engine/anim/Animation.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/CanTingRoomPathMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/LocalMgr.h"
#include "world/WaitOpen.h"

namespace {

using save::PlayerDataMgr;
using services::CanTingMgr;
using servicetest::PastTheOpening;
using servicetest::SettleWithoutNewcomers;
using servicetest::ToChapter;
using testutil::GameRun;
using world::AILogic;

// Each test plays a real game run up to chapter 1. The hook on the way to a classroom ends a
// student's trip there and notes it in toClass, which is how the tests see that a diner is done
// with the canteen.
class Canteen : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<GameRun>(dir, PastTheOpening());
        ASSERT_NO_FATAL_FAILURE(ToChapter(*run, 1));
        SettleWithoutNewcomers(*run);
        classrooms::ClassRoomMgr::moveToClassRoomHook = [this](int index, AILogic* ai) {
            // Every student who gets here is stopped, but only those made by Diner are noted, so
            // the campus's own students cannot upset the counts.
            ai->ClearAllAiActions();
            if (mine.count(ai)) toClass.emplace_back(ai, index);
        };
    }
    void TearDown() override {
        // The hook is static and holds this fixture's address, so it is cleared before the fixture
        // goes. The random source is reset too, because a scripted one lives on the stack of the
        // test that set it.
        classrooms::ClassRoomMgr::moveToClassRoomHook = nullptr;
        core::SetRand(nullptr);
        run.reset();
    }
    AILogic* Diner() {
        AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                                  world::FakeAi_ModelID::FakeData_CashCheck);
        // A fatal assertion cannot be used in a function that returns a value, so a null student
        // is only reported here.
        EXPECT_NE(ai, nullptr);
        ai->SetAiMoveTarget(world::AiMoveTaget::ClassRoom, 0);
        // Classroom 1 is the one just attended, so a student who moves on after the meal is
        // expected at classroom 2.
        ai->SetStudyClassIndex(1);
        mine.insert(ai);
        return ai;
    }
    void Build() {
        // The order matters: the check for the fifth classroom creates the waiting record, and the
        // build only opens a record that is already there.
        CanTingMgr::CheckUnlockCanTingRoom(5);
        CanTingMgr::UnLockCanTing();
    }

    // The directory is declared before the run and is therefore destroyed after it.
    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
    std::set<AILogic*> mine;
    std::vector<std::pair<AILogic*, int>> toClass;
};

// The marker hangs under the canteen's parent node while the record waits to open, and the build
// replaces it with the room. One seat unit means room for 2 students.
TEST_F(Canteen, TheFifthClassroomBringsAMarkerAndTheBuildOpensTheRoomWithOneDesk) {
    CanTingMgr::CheckUnlockCanTingRoom(4);
    EXPECT_EQ(PlayerDataMgr::GetCanTingRoomData(1, -1), nullptr);
    CanTingMgr::CheckUnlockCanTingRoom(5);
    save::CanTingRoomSave* record = PlayerDataMgr::GetCanTingRoomData(1, -1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->roomState, save::RoomState::WaitOpen);
    EXPECT_EQ(record->unlockSitCount, 1);
    EXPECT_EQ(record->canTingLevel, 1);
    engine::Transform* node = world::LocalMgr::Instance()->GetCanTingRoomViewParentTrans(0);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->childCount(), 1);
    EXPECT_NE(node->GetChild(0)->gameObject().GetComponent<world::WaitOpen>(), nullptr);
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    CanTingMgr::UnLockCanTing();
    run->Frame();
    EXPECT_EQ(record->roomState, save::RoomState::Open);
    EXPECT_GT(PlayerDataMgr::GetSchoolStar(-1), stars);
    CanTingMgr* mgr = CanTingMgr::Instance();
    ASSERT_TRUE(mgr->m_canTingRoomViewBind);
    EXPECT_EQ(mgr->m_canTingRoomViewBind->PlacedDeskCount(), 1);
    EXPECT_EQ(mgr->m_MaxAiCount, 2);
    EXPECT_EQ(node->GetChild(0)->gameObject().GetComponent<world::WaitOpen>(), nullptr);
}

// The build opens the canteen only when the chapter holds exactly one record.
TEST_F(Canteen, TheBuildOpensNothingWithoutARecordOrWithTwo) {
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    CanTingMgr::UnLockCanTing();
    EXPECT_EQ(PlayerDataMgr::GetCanTingRoomData(1, -1), nullptr);
    CanTingMgr::CheckUnlockCanTingRoom(5);
    // The list points into the save, so the copy stored under key 2 makes the chapter hold two
    // records. The unchanged star count shows that the refused build gave no reward either.
    auto* rooms = PlayerDataMgr::GetCanTingRoomDataList(-1, 0);
    ASSERT_NE(rooms, nullptr);
    (*rooms)[2] = rooms->at(1);
    CanTingMgr::UnLockCanTing();
    EXPECT_EQ(rooms->at(1).roomState, save::RoomState::WaitOpen);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1), stars);
    rooms->erase(2);
}

// Three diners share two seats, so the third has to wait for one to come free. The callback
// samples the canteen while the game runs and keeps the highest counts, and the run ends early
// once all three have reached their classroom.
TEST_F(Canteen, OneSeatUnitSeatsZeroAndOneAndTheCounterServesOneAtATime) {
    Build();
    CanTingMgr* mgr = CanTingMgr::Instance();
    const save::BigInteger before = PlayerDataMgr::GetGold(-1);
    std::vector<AILogic*> diners{Diner(), Diner(), Diner()};
    for (AILogic* ai : diners) CanTingMgr::MoveInCanTing(1, ai);
    std::set<int> seats;
    int mostInside = 0, mostEating = 0;
    run->Run(240, [&] {
        int eating = 0;
        for (AILogic* ai : mgr->inCanTingAiList) {
            seats.insert(ai->GetCanTingSeatIndex());
            // The flag counts as 0 or 1, so the sum is the number of students eating at that
            // moment.
            eating += ai->m_startEatCD;
        }
        mostInside = std::max(mostInside, mgr->m_CurAiCount);
        mostEating = std::max(mostEating, eating);
        return toClass.size() == 3;
    });
    EXPECT_EQ(seats, (std::set<int>{0, 1}));
    EXPECT_EQ(mostInside, 2);
    EXPECT_EQ(mostEating, 2);
    ASSERT_EQ(toClass.size(), 3u);
    for (const auto& [ai, index] : toClass) EXPECT_EQ(index, 2) << "the next classroom after classroom 1";
    // The gold is checked as a minimum of three meals, because the rest of the campus may earn
    // during the same time.
    EXPECT_GE(PlayerDataMgr::GetGold(-1) - before, PlayerDataMgr::GetCanTingRevenue(1) * 3);
}

TEST_F(Canteen, ADinerArrivingWhileAnotherTakesFoodJoinsTheLineEvenWithASeatFree) {
    Build();
    CanTingMgr* mgr = CanTingMgr::Instance();
    AILogic* first = Diner();
    // EnterCanTing is called directly to skip the walk to the door. It sets needWait, and that
    // flag alone keeps the second diner out, as one of the two seats is still free.
    mgr->EnterCanTing(1, first);
    ASSERT_TRUE(mgr->needWait);
    AILogic* second = Diner();
    mgr->OnArrive(1, second);
    EXPECT_TRUE(mgr->canTingQueueLine->IsInLine(*second));
    // The counter frees 2 s after the first reached it and lets the head in.
    run->Run(60, [&] { return !mgr->canTingQueueLine->IsInLine(*second); });
    EXPECT_FALSE(mgr->canTingQueueLine->IsInLine(*second));
    EXPECT_EQ(mgr->m_CurAiCount, 2);
}

TEST_F(Canteen, AFullCanteenWithAFullLineSendsTheNewcomerOn) {
    Build();
    CanTingMgr* mgr = CanTingMgr::Instance();
    mgr->EnterCanTing(1, Diner());
    // Clearing the flag by hand stands for the counter becoming free. Without it the second diner
    // would not get in at once, and the canteen would not be full when the line is filled.
    mgr->needWait = false;
    mgr->EnterCanTing(1, Diner());
    // Five students fill the line, so the late one finds neither a seat nor a place to wait.
    for (int i = 0; i < 5; ++i) mgr->MoveToQueueLine(Diner());
    ASSERT_TRUE(mgr->canTingQueueLine->IsCurLineQueueFull());
    AILogic* late = Diner();
    mgr->OnArrive(1, late);
    EXPECT_FALSE(mgr->canTingQueueLine->IsInLine(*late));
    EXPECT_EQ(std::count(mgr->inCanTingAiList.begin(), mgr->inCanTingAiList.end(), late), 0);
    // It is sent on at once: the first to reach its next classroom.
    run->Run(60, [&] { return !toClass.empty(); });
    ASSERT_FALSE(toClass.empty());
    EXPECT_EQ(toClass.front().first, late);
}

// The record exists but still waits to open. The student walks there, is not counted inside and
// must still reach a classroom instead of being stranded at the marker.
TEST_F(Canteen, AStudentSentToTheMarkerIsTurnedAwayAndGoesOn) {
    CanTingMgr::CheckUnlockCanTingRoom(5);
    AILogic* ai = Diner();
    CanTingMgr::MoveInCanTing(1, ai);
    run->Run(60, [&] { return !toClass.empty(); });
    ASSERT_EQ(toClass.size(), 1u);
    EXPECT_EQ(CanTingMgr::Instance()->m_CurAiCount, 0);
}

TEST_F(Canteen, ASeatPurchaseKeepsStudentsOutUntilItsChangesShowAndASceneChangeLetsThemIn) {
    Build();
    CanTingMgr::canMoveInCanTing = false;
    CanTingMgr::UnlockeSitCount(1);
    // The second seat unit raises the capacity from 2 to 4 at once, so the arrival below is kept
    // out by the flag and not by a lack of seats.
    EXPECT_EQ(CanTingMgr::Instance()->m_MaxAiCount, 4);
    AILogic* ai = Diner();
    CanTingMgr::Instance()->OnArrive(1, ai);
    EXPECT_EQ(CanTingMgr::Instance()->m_CurAiCount, 0);
    // The canteen of the next scene takes students whatever the last one's panel left behind.
    CanTingMgr::Instance()->gameObject().SetActive(false);
    EXPECT_TRUE(CanTingMgr::canMoveInCanTing);
}

// A high-level student returns to the classroom it came from (2 stays 2, 6 stays 6), and any other
// goes one further (4 to 5) but not past the limit. The mark is used up by the move: studyType is
// None afterwards, so the next meal promotes the student normally.
TEST_F(Canteen, AfterTheMealAHighLevelStudentKeepsItsClassroomAndTheNextStaysWithinTheLimit) {
    Build();
    struct Case {
        int index;
        world::StudyType type;
        int expected;
    };
    const int limit = PlayerDataMgr::GetMaxRoomCount(save::RoomType::ClassRoom, -1);
    for (const Case& c :
         {Case{2, world::StudyType::HigLevStudty, 2}, Case{4, world::StudyType::None, 5},
          Case{6, world::StudyType::HigLevStudty, 6}, Case{limit, world::StudyType::None, limit}}) {
        toClass.clear();
        AILogic* ai = Diner();
        ai->SetStudyClassIndex(c.index);
        ai->studyType = c.type;
        CanTingMgr::MoveToClassOrPromote(ai);
        run->Run(60, [&] { return !toClass.empty(); });
        ASSERT_EQ(toClass.size(), 1u) << c.index;
        EXPECT_EQ(toClass[0].second, c.expected) << c.index;
        EXPECT_EQ(ai->studyType, world::StudyType::None);
    }
}

// The chapter-1 points: seats 2 and 10 share lane 2's start and end apart; a seat leaves by its own aisle
// point and then point 3 or 7, once only when it is that point itself.
TEST_F(Canteen, SeatsShareTheirLanesStartAndLeaveByTheirAislePoint) {
    // Lanes repeat every eight seats, so seat 10 belongs to lane 2 (10 % 8) and its path differs
    // from seat 2's in the last of four points only.
    services::CanTingRoomPoint* p = services::CanTingRoomPathMgr::Instance()->GetCanTingRoomPoint(1);
    ASSERT_NE(p, nullptr);
    const auto* two = p->GetMoveToSeatPath(2);
    const auto* ten = p->GetMoveToSeatPath(10);
    ASSERT_TRUE(two && ten);
    ASSERT_EQ(two->size(), 4u);
    ASSERT_EQ(ten->size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ((*two)[i], (*ten)[i]) << i;
    EXPECT_NE(two->back(), ten->back());
    // Seat 0 is no corner seat, so its list has three points of its own before the common way out.
    // Taking 3 off its size gives the length that all the other seats are measured against.
    const std::size_t route = p->GetMoveOutList(0)->size() - 3;  // the route out after the aisle
    for (int seat : {0, 2, 3, 7, 10, 11, 15}) {
        const auto* out = p->GetMoveOutList(seat);
        ASSERT_NE(out, nullptr);
        // Seats 3, 7, 11 and 15 have point 3 or 7 as their own aisle point. It is not listed
        // twice, which makes their lists one point shorter.
        const bool corner = seat % 8 == 3 || seat % 8 == 7;
        EXPECT_EQ(out->size(), route + (corner ? 2 : 3)) << seat;
        EXPECT_EQ(out->at(1), p->outPathPointList.at(static_cast<std::size_t>(seat % 8))) << seat;
        // The same pointer must come back, so the list is built once per seat and stays valid for
        // a student who is still following it.
        EXPECT_EQ(p->GetMoveOutList(seat), out) << "kept for the seat";
    }
}

// Seat to desk and place, and the desks of five seat units: desk 0 doubled, the others single.
TEST_F(Canteen, FiveSeatUnitsDoubleTheFirstDeskAndSeatTenEatsAtDeskOnePlaceTwo) {
    using services::CanTingRoomViewBind;
    // The numbers fit two seats to a desk for the first eight and a second pair from seat 8 on:
    // seat 7 is desk 7 / 2 = 3, place 1, and seat 10 is desk 2 / 2 = 1, place 0 + 2.
    EXPECT_EQ(CanTingRoomViewBind::GetDeskIndex(10), 1);
    EXPECT_EQ(CanTingRoomViewBind::GetCanPanIndex(10), 2);
    EXPECT_EQ(CanTingRoomViewBind::GetDeskIndex(7), 3);
    EXPECT_EQ(CanTingRoomViewBind::GetCanPanIndex(7), 1);
    Build();
    run->Frame();
    CanTingMgr* mgr = CanTingMgr::Instance();
    // The manager is told how many units to add, the view which unit has been reached. The loop
    // starts at 2 because the build already placed the first. Five units make ten seats, two more
    // than four single desks hold, so desk 0 becomes the double one.
    for (int n = 2; n <= 5; ++n) {
        CanTingMgr::UnlockeSitCount(1);
        mgr->m_canTingRoomViewBind->UnlockeSitCount(n);
    }
    run->Frame();
    const auto& desks = mgr->m_canTingRoomViewBind->canTingRoomSeatList;
    ASSERT_EQ(desks.size(), 4u);
    for (int d = 0; d < 4; ++d) {
        ASSERT_NE(desks[static_cast<std::size_t>(d)], nullptr) << d;
        EXPECT_EQ(desks[static_cast<std::size_t>(d)]->gameObject().name().rfind(
                      d == 0 ? "cangting_A_desk_1_b" : "cangting_A_desk_1_a", 0),
                  0u)
            << desks[static_cast<std::size_t>(d)]->gameObject().name();
    }
    EXPECT_EQ(mgr->m_canTingRoomViewBind->PlacedDeskCount(), 4);
}

// Game spots: the first two below seven foods even when the others are free, all four from seven.
TEST_F(Canteen, BelowSevenFoodsOnlyTheFirstTwoGameSpotsAreUsed) {
    CanTingMgr* mgr = CanTingMgr::Instance();
    // In this array true means free. Spots 2 and 3 are free here, yet six foods give -1 and seven
    // give spot 2.
    mgr->emptySeatPosArray_Game = {false, false, true, true};
    EXPECT_EQ(mgr->GetEmptyGameIndex(6), -1);
    EXPECT_EQ(mgr->GetEmptyGameIndex(7), 2);
    mgr->emptySeatPosArray_Game = {false, true, true, true};
    EXPECT_EQ(mgr->GetEmptyGameIndex(4), 1);
    // All the spots are freed again, so the made-up occupation does not stay with the manager.
    mgr->emptySeatPosArray_Game = {true, true, true, true};
}

// A draw is one less than its roll. A first roll of rate + 1 makes the student leave (-1), while a
// roll equal to the rate still stays. The second roll gives a drink (1) or a game (2), but with
// three foods the answer is a drink even on a roll of 2.
TEST_F(Canteen, DrinksGamesOrLeavingByTheRollAndTheFoods) {
    const int rate = AppConst_Data::DataArray.PlayGameRateChapter3;
    struct Case {
        std::vector<int> draws;  // the 1-to-100 roll minus 1, then the drink-or-game roll minus 1
        int foods;
        int expected;
    };
    for (const Case& c :
         {Case{{rate, 0}, 9, -1}, Case{{rate - 1, 1}, 3, 1}, Case{{0, 0}, 4, 1}, Case{{0, 1}, 4, 2}}) {
        ScriptedRandom random(c.draws);
        core::SetRand(&random);
        EXPECT_EQ(CanTingMgr::MoveToGameZoomOrDrinkZoom(c.foods), c.expected) << c.draws[0] << " " << c.foods;
    }
    core::SetRand(nullptr);
}

}  // namespace

namespace {

// Chapter 3's canteen: diners eat, then drink, play or leave; nothing in the wing logs an error.
// Chapter 3's campus with its canteen built.
void Chapter3Canteen(GameRun& run) {
    // A fatal assertion only leaves this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_NO_FATAL_FAILURE(ToChapter(run, 3, 60));
    SettleWithoutNewcomers(run);
    CanTingMgr::CheckUnlockCanTingRoom(5);
    CanTingMgr::UnLockCanTing();
}

TEST(CanteenChapter3, DinersEatDrinkAndPlayWithoutErrors) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ASSERT_NO_FATAL_FAILURE(Chapter3Canteen(run));
    save::CanTingRoomSave* record = PlayerDataMgr::GetCanTingRoomData(1, -1);
    ASSERT_NE(record, nullptr);
    run.Run(0.5);
    // Its cashier and cook stand at their counters, swaying through their idle.
    for (engine::Transform* at : {CanTingMgr::Instance()->casherTrans, CanTingMgr::Instance()->chuShiTrans}) {
        ASSERT_NE(at, nullptr);
        auto* anim = at->gameObject().GetComponentInChildren<engine::Animation>(true);
        ASSERT_NE(anim, nullptr);
        EXPECT_TRUE(anim->IsPlaying("s_idle"));
    }
    // Seven foods open all four game spots, and the extra seat unit below gives the six diners
    // four seats.
    for (int food = 2; food <= 7; ++food) CanTingMgr::UnLockItem(1, food);
    CanTingMgr::UnlockeSitCount(1);
    ScriptedRandom random({0, 0, 1, 0, 1, 1});
    core::SetRand(&random);
    std::set<AILogic*> diners;
    for (int i = 0; i < 6; ++i) {
        AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                                  world::FakeAi_ModelID::FakeData_CashCheck);
        ASSERT_NE(ai, nullptr);
        ai->SetAiMoveTarget(world::AiMoveTaget::ClassRoom, 0);
        diners.insert(ai);
        CanTingMgr::MoveInCanTing(1, ai);
    }
    int mostDrinkingOrPlaying = 0;
    CanTingMgr* mgr = CanTingMgr::Instance();
    std::optional<glm::vec3> stepBack;  // fixed by the first diner back from the counter, kept for the rest
    bool stepBackMoved = false;
    run.Run(240, [&] {
        // The first position seen once the flag is set is remembered, and a single later
        // difference marks it as moved for good. The callback returns false so that the run lasts
        // its full time and all the diners can finish.
        if (mgr->isSetBackoffPos && !stepBack) stepBack = mgr->backOffPos;
        stepBackMoved = stepBackMoved || (stepBack && mgr->backOffPos != *stepBack);
        int busy = 0;
        // The arrays hold true for a free spot, so the negation counts the taken ones.
        for (bool free : mgr->emptySeatPosArray_Drink) busy += !free;
        for (bool free : mgr->emptySeatPosArray_Game) busy += !free;
        mostDrinkingOrPlaying = std::max(mostDrinkingOrPlaying, busy);
        return false;
    });
    core::SetRand(nullptr);
    EXPECT_GT(mostDrinkingOrPlaying, 0);
    EXPECT_TRUE(stepBack.has_value());
    EXPECT_FALSE(stepBackMoved);
    EXPECT_EQ(mgr->m_CurAiCount, 0) << "every diner has left its seat";
    for (const std::string& e : run.log().Errors())
        if (e.find("数据成功") == std::string::npos) ADD_FAILURE() << e;
}

// The props of the fourth, seventh and ninth foods stand on the canteen's floor, each game prop between its
// two game spots: the even spot in front of it (its player faces up at it), the odd one behind.
TEST(CanteenChapter3, TheFoodsPropsStandInsideTheRoomBetweenTheirGameSpots) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ASSERT_NO_FATAL_FAILURE(Chapter3Canteen(run));
    run.Run(0.5);
    ui::UpgradeEff eff;
    // Both levels are equal, so the effect describes no level change, only the newly unlocked
    // props that ShowSceneProp has to place.
    eff.oldLevel = eff.newLevel = 1;
    for (int food = 2; food <= 9; ++food) {
        CanTingMgr::UnLockItem(1, food);
        eff.UnlockPropId.push_back(food);
    }
    CanTingMgr::ShowSceneProp(eff);
    run.Run(0.5);
    engine::Transform& room = CanTingMgr::Instance()->m_canTingRoomViewBind->transform();
    std::vector<glm::vec3> props;  // in the order the foods brought them
    for (int i = 0; i < room.childCount(); ++i)
        if (room.GetChild(i)->gameObject().name().rfind("cangting_C_", 0) == 0)
            props.push_back(room.GetChild(i)->position());
    ASSERT_EQ(props.size(), 3u);
    const glm::vec3 centre = room.position();
    for (const glm::vec3& p : props) {
        // The room is 8 by 6, its walls 0.3 thick.
        EXPECT_LT(std::fabs(p.x - centre.x), 3.7f) << p.x;
        EXPECT_LT(std::fabs(p.z - centre.z), 2.7f) << p.z;
    }
    services::CanTingRoomPoint* points = services::CanTingRoomPathMgr::Instance()->GetCanTingRoomPoint(1);
    ASSERT_NE(points, nullptr);
    for (int k = 0; k < 4; ++k) {
        // Spots 0 and 1 belong to the first prop and 2 and 3 to the second (k / 2). The third prop
        // has no game spots and is only checked for standing inside the room.
        const glm::vec3 spot = points->GameStandPos(k), prop = props[static_cast<std::size_t>(k / 2)];
        EXPECT_NEAR(spot.x, prop.x, 0.1f) << k;
        EXPECT_NEAR(std::fabs(spot.z - prop.z), 0.4f, 0.1f) << k;
        EXPECT_EQ(spot.z < prop.z, k % 2 == 0) << k;
    }
}

}  // namespace

// The canteen on the chapter-1 campus: its marker at the fifth classroom, the build, one student at the
// counter at a time, the lowest free seat below the capacity, the meal's pay, a full canteen, a closed one,
// the routes after the meal and chapter 3's drink-or-game roll.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "../core/GameRun.h"
#include "../core/ScriptedRandom.h"
#include "ServiceCampus.h"
#include "classrooms/ClassRoomMgr.h"
#include "core/GameMgr.h"
#include "engine/anim/Animation.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "services/CanTingMgr.h"
#include "services/CanTingRoomPathMgr.h"
#include "tables/TableFamilies.h"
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

class Canteen : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<GameRun>(dir, PastTheOpening());
        ASSERT_NO_FATAL_FAILURE(ToChapter(*run, 1));
        SettleWithoutNewcomers(*run);
        classrooms::ClassRoomMgr::moveToClassRoomHook = [this](int index, AILogic* ai) {
            ai->ClearAllAiActions();
            if (mine.count(ai)) toClass.emplace_back(ai, index);
        };
    }
    void TearDown() override {
        classrooms::ClassRoomMgr::moveToClassRoomHook = nullptr;
        core::SetRand(nullptr);
        run.reset();
    }
    AILogic* Diner() {
        AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(world::AiInitMoveTaget::None, 1,
                                                                  world::FakeAi_ModelID::FakeData_CashCheck);
        EXPECT_NE(ai, nullptr);
        ai->SetAiMoveTarget(world::AiMoveTaget::ClassRoom, 0);
        ai->SetStudyClassIndex(1);
        mine.insert(ai);
        return ai;
    }
    void Build() {
        CanTingMgr::CheckUnlockCanTingRoom(5);
        CanTingMgr::UnLockCanTing();
    }

    testutil::TempDir dir;
    std::unique_ptr<GameRun> run;
    std::set<AILogic*> mine;
    std::vector<std::pair<AILogic*, int>> toClass;
};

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
    EXPECT_GE(PlayerDataMgr::GetGold(-1) - before, PlayerDataMgr::GetCanTingRevenue(1) * 3);
}

TEST_F(Canteen, ADinerArrivingWhileAnotherTakesFoodJoinsTheLineEvenWithASeatFree) {
    Build();
    CanTingMgr* mgr = CanTingMgr::Instance();
    AILogic* first = Diner();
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
    mgr->needWait = false;
    mgr->EnterCanTing(1, Diner());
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
    EXPECT_EQ(CanTingMgr::Instance()->m_MaxAiCount, 4);
    AILogic* ai = Diner();
    CanTingMgr::Instance()->OnArrive(1, ai);
    EXPECT_EQ(CanTingMgr::Instance()->m_CurAiCount, 0);
    // The canteen of the next scene takes students whatever the last one's panel left behind.
    CanTingMgr::Instance()->gameObject().SetActive(false);
    EXPECT_TRUE(CanTingMgr::canMoveInCanTing);
}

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
TEST(CanteenChapter3, DinersEatDrinkAndPlayWithoutErrors) {
    testutil::TempDir dir;
    GameRun run(dir, PastTheOpening());
    ASSERT_NO_FATAL_FAILURE(ToChapter(run, 3, 60));
    SettleWithoutNewcomers(run);
    CanTingMgr::CheckUnlockCanTingRoom(5);
    CanTingMgr::UnLockCanTing();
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
    run.Run(240, [&] {
        int busy = 0;
        for (bool free : mgr->emptySeatPosArray_Drink) busy += !free;
        for (bool free : mgr->emptySeatPosArray_Game) busy += !free;
        mostDrinkingOrPlaying = std::max(mostDrinkingOrPlaying, busy);
        return false;
    });
    core::SetRand(nullptr);
    EXPECT_GT(mostDrinkingOrPlaying, 0);
    EXPECT_EQ(mgr->m_CurAiCount, 0) << "every diner has left its seat";
    for (const std::string& e : run.log().Errors())
        if (e.find("数据成功") == std::string::npos) ADD_FAILURE() << e;
}

}  // namespace

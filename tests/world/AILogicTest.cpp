// The walking student: facing from the walk, the arrival queue (order, one per frame, only while
// standing), failures in a callback, speed bonus, moves by time and the first errands that walk.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "core/GlobeFunction.h"
#include "engine/anim/Animation.h"
#include "engine/app/FramesDrawn.h"
#include "engine/scene/World.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"
#include "world/SimpleNavigate.h"
#include "world/StudentDoors.h"

namespace {

using glm::vec3;
using world::AiActionState;
using world::AiDir;
using world::AiInitMoveTaget;
using world::AILogic;
using world::PointList;

struct FacingCase {
    float vx, vz;
    AiDir facing;
};

// |x| above |z| decides by x (towards +x is seen from the right-hand side: Left); otherwise z decides.
TEST(StudentFacing, FromTheVelocity) {
    const FacingCase cases[] = {
        {1, 0, AiDir::Left},   {-1, 0, AiDir::Right},   {0, -1, AiDir::Up},    {0, 1, AiDir::Down},
        {1, 1, AiDir::Down},   {1, -1, AiDir::Up},      {-2, 1, AiDir::Right}, {2, -1, AiDir::Left},
        {0.5f, -2, AiDir::Up}, {-0.5f, 2, AiDir::Down}, {0, 0, AiDir::Down},
    };
    for (const FacingCase& c : cases)
        EXPECT_EQ(world::FacingOf(c.vx, c.vz), c.facing) << c.vx << ", " << c.vz;
}

// What a walking student did with the unit vector towards its next point, kept as the reference.
std::optional<world::AiDir> FacingOfUnitVector(const glm::vec3& offset) {
    const float len = glm::length(offset);
    const glm::vec3 v = len > 0 ? offset / len : glm::vec3(0);
    if (v.x == 0 && v.z == 0) return std::nullopt;
    return world::FacingOf(v.x, v.z);
}

// The offset's own parts must give the unit vector's facing everywhere: on and near the diagonals, at
// zero, with tiny, subnormal, huge, infinite and NaN parts, and with a tall y part beside small x and z.
TEST(StudentFacing, FromTheOffsetAsFromItsUnitVector) {
    std::vector<glm::vec3> offsets;
    const float special[] = {0.0f,   -0.0f,   1.0f,  -1.0f,  3.5f,  -1e-3f,   1e-20f,    -1e-30f,
                             1e-40f, -1e-44f, 1e19f, -1e25f, 3e38f, INFINITY, -INFINITY, NAN};
    for (float x : special)
        for (float z : special)
            for (float y : {0.0f, 1e-3f, 1e20f}) offsets.emplace_back(x, y, z);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> value(-50, 50);
    std::uniform_int_distribution<int> ulps(-40, 40);
    for (int i = 0; i < 20000; ++i) {
        const float x = value(rng);
        // Every other case puts z a few units in the last place from x's size: the diagonals.
        float z = value(rng);
        if (i % 2) {
            z = std::copysign(std::fabs(x), z);
            for (int k = ulps(rng); k != 0; k += k > 0 ? -1 : 1)
                z = std::nextafter(z, k > 0 ? INFINITY : -INFINITY);
        }
        offsets.emplace_back(x, i % 5 == 0 ? value(rng) : 0.0f, z);
    }
    for (const glm::vec3& d : offsets)
        ASSERT_EQ(world::FacingOfOffset(d), FacingOfUnitVector(d)) << d.x << ", " << d.y << ", " << d.z;
}

engine::GameObject* Part(const char* name, engine::GameObject* parent, bool withClips) {
    engine::GameObject* o = engine::GameObject::Create(name, &parent->transform());
    if (withClips) {
        auto* anim = o->AddComponent<engine::Animation>();
        for (const char* clip : {"idle", "walk", "fly", "drink"}) {
            auto c = std::make_shared<engine::AnimationClip>();
            c->name = clip;
            c->length = 1;
            anim->AddClip(c, clip);
        }
    }
    return o;
}

class Student : public ::testing::Test {
protected:
    void SetUp() override {
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        save::PlayerDataMgr::g_playerData->curChapterID = 1;
        save::PlayerDataMgr::g_playerData->chapterDic[1];
        save::PlayerDataMgr::g_playerData->chapterDic[4];
        student = engine::GameObject::Create("Student_7");
        nav = student->AddComponent<world::SimpleNavigate>();
        ai = student->AddComponent<AILogic>();
        model = engine::GameObject::Create("Student_10000_1", &student->transform());
        engine::GameObject* ur = Part("UpAndRight", model, false);
        engine::GameObject* dl = Part("DownAndLeft", model, false);
        Part("back", ur, true);
        Part("front", ur, true);
        Part("fxlv1_back", ur, true);
        Part("fxlv1_front", ur, true);
        Part("front", dl, true);
        Part("back", dl, true);
        Part("fxlv1_front", dl, true);
        Part("fxlv1_back", dl, true);
        ai->Init(10000, &model->transform(), AiInitMoveTaget::None);
        world.Step(dt);  // start pass
    }
    void TearDown() override {
        world::OpenDoor(world::Door::ClassRoom, nullptr);
        world::OpenDoor(world::Door::LostBag, nullptr);
        save::PlayerDataMgr::Reset();
    }
    void Frame() {
        ++frame;
        world.Step(dt);
    }
    // Frames until `done` holds; -1 past the limit.
    template <class F>
    int FramesUntil(F done, int limit = 300) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (done()) return i;
        }
        return -1;
    }
    // Undrawn frames of 0.2 s from frame 0, the student resting while it may when `rest` holds; `each` looks
    // at it after every frame.
    void Undrawn(bool rest) {
        AILogic::restWhenUndrawn = rest;
        engine::SetFramesDrawn(false);
        frame = 0;
    }
    template <class F>
    void UndrawnFrames(int frames, F&& each) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            world.Step(0.2);
            each();
        }
    }
    vec3 Pos() const { return student->transform().position(); }
    world::AiAction Note(std::string what) {
        return [this, what](AILogic*) { ran.push_back({what, frame}); };
    }

    static constexpr double dt = 0.1;
    testutil::LogCapture log;
    engine::World world;
    engine::GameObject* student = nullptr;
    engine::GameObject* model = nullptr;
    world::SimpleNavigate* nav = nullptr;
    AILogic* ai = nullptr;
    int frame = 0;
    std::vector<std::pair<std::string, int>> ran;
};

TEST_F(Student, InitDressesTheModelIdleFacingUp) {
    EXPECT_TRUE(ai->m_isInit);
    EXPECT_EQ(ai->_aiActionState, AiActionState::Idle);
    EXPECT_TRUE(ai->dirUpObj->activeSelf());
    EXPECT_FALSE(ai->dirDownObj->activeSelf());
    EXPECT_FALSE(nav->EnableRotation);
    EXPECT_FLOAT_EQ(nav->MoveSpeed, 2);
    EXPECT_EQ(ai->m_queueIndex, -1);
    EXPECT_EQ(ai->m_studyClassIndex, 1);
}

// Walking towards +x shows the Left model with its walk clip; turning to -z shows Up.
TEST_F(Student, WalkingShowsTheDirectionOfTheWay) {
    ai->MoveToTarget(PointList{{3, 0, 0}, {3, 0, -3}});
    EXPECT_EQ(ai->_aiActionState, AiActionState::Walk);
    EXPECT_EQ(ai->_aiDir, AiDir::None);
    Frame();
    EXPECT_EQ(ai->_aiDir, AiDir::Left);
    EXPECT_TRUE(ai->dirLeftObj->activeSelf());
    EXPECT_FALSE(ai->dirUpObj->activeSelf());
    EXPECT_TRUE(ai->walkLeftAnim->IsPlaying("walk"));
    FramesUntil([&] { return ai->_aiDir == AiDir::Up; });
    EXPECT_TRUE(ai->dirUpObj->activeSelf());
    EXPECT_FALSE(ai->dirLeftObj->activeSelf());
}

TEST_F(Student, TrainingFlyShowsTheLevelOneFlyingModel) {
    ai->SetTrainingFly();
    ai->SetAiActionState(AiActionState::Walk);
    nav->MoveToPoint(vec3(0, 0, 4));
    Frame();
    EXPECT_EQ(ai->_aiDir, AiDir::Down);
    EXPECT_TRUE(ai->actionFeiXingDownObj_1->activeSelf());
    EXPECT_FALSE(ai->dirDownObj->activeSelf());
    EXPECT_TRUE(ai->feixing_down_Anim_1->IsPlaying("fly"));
}

// The second path replaces the first; the first callback runs when it ends, the second only once the
// walk started by the first has ended.
TEST_F(Student, TwoMovesInOneFrameQueueBothCallbacks) {
    ai->MoveToTarget(vec3(10, 0, 0), Note("A"));
    ai->MoveToTarget(vec3(0, 0, 1), [this](AILogic* s) {
        ran.push_back({"B", frame});
        s->MoveToTarget(vec3(1, 0, 1), Note("third"));
    });
    EXPECT_EQ(ai->m_arrivedActionCount, 2);
    EXPECT_EQ(nav->GetTargetPoint(), vec3(0, 0, 1));
    FramesUntil([&] { return ran.size() == 3; });
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[0].first, "A");
    EXPECT_EQ(ran[1].first, "B");
    EXPECT_EQ(ran[1].second, ran[0].second + 1);  // A starts no move
    EXPECT_EQ(ran[2].first, "third");
    EXPECT_GT(ran[2].second, ran[1].second + 1);
    EXPECT_NEAR(glm::distance(Pos(), vec3(1, 0, 1)), 0, 0.11);
}

TEST_F(Student, CallbacksWithoutMovesRunOnePerFrame) {
    ai->MoveToTarget(vec3(0, 0, 0.5f), Note("a"));
    ai->EnqueueArrivedAction(Note("b"));
    ai->EnqueueArrivedAction(nullptr);  // ignored
    ai->EnqueueArrivedAction(Note("c"));
    EXPECT_EQ(ai->m_arrivedActionCount, 3);
    FramesUntil([&] { return ran.size() == 3; });
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[1].second, ran[0].second + 1);
    EXPECT_EQ(ran[2].second, ran[1].second + 1);
    EXPECT_EQ(ai->m_arrivedActionCount, 0);
}

TEST_F(Student, NothingRunsWhileTheMoverMoves) {
    ai->MoveToTarget(vec3(0, 0, 3), Note("arrived"));
    int frames = FramesUntil([&] { return !ran.empty(); });
    EXPECT_FALSE(nav->IsMoving());
    EXPECT_NEAR(glm::distance(Pos(), vec3(0, 0, 3)), 0, 1e-4);
    EXPECT_GE(frames, 15);  // 3 units at 2 a second
}

TEST_F(Student, ClearingDuringAWalkLetsTheWalkFinishWithNothingRun) {
    ai->MoveToTarget(vec3(0, 0, 1), Note("never"));
    Frame();
    ai->ClearAllAiActions();
    FramesUntil([&] { return !nav->IsMoving(); });
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(ran.empty());
    EXPECT_NEAR(Pos().z, 1, 1e-4);
}

TEST_F(Student, StopMoveRunsTheCallbackNextFrameWhereItStands) {
    ai->MoveToTarget(vec3(0, 0, 5), Note("stopped"));
    Frame();
    Frame();
    ai->StopMove();
    const vec3 at = Pos();
    Frame();
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].second, frame);
    EXPECT_EQ(Pos(), at);
}

// A failing callback zeroes the count but keeps the queue: what was left runs first once a new move
// queues its callback.
TEST_F(Student, AFailingCallbackIsLoggedAndItsLeftoversRunFirstLater) {
    ai->EnqueueArrivedAction([](AILogic*) { throw std::runtime_error("boom"); });
    ai->EnqueueArrivedAction(Note("leftover"));
    Frame();
    EXPECT_TRUE(log.HasError("Student_7: 移动逻辑出错-2:boom"));
    EXPECT_EQ(ai->m_arrivedActionCount, 0);
    EXPECT_EQ(ai->arrivedActionList.size(), 1u);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(ran.empty());
    ai->MoveToTarget(vec3(0, 0, 0.2f), Note("new"));
    FramesUntil([&] { return ran.size() == 2; });
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0].first, "leftover");
    EXPECT_EQ(ran[1].first, "new");
}

TEST_F(Student, AQueueOutOfStepIsLogged) {
    ai->m_arrivedActionCount = 1;
    Frame();
    EXPECT_TRUE(log.HasError("Student_7: 移动逻辑出错-1"));
}

TEST_F(Student, NoRouteMeansNoWalkAndNoCallback) {
    ai->SetAi_Idle(AiDir::Left);
    ai->MoveToTarget(static_cast<const PointList*>(nullptr), Note("never"));
    ai->MoveToPointListByTime(static_cast<const PointList*>(nullptr), 2, Note("never"));
    EXPECT_EQ(ai->m_arrivedActionCount, 0);
    EXPECT_EQ(ai->_aiActionState, AiActionState::Idle);
    EXPECT_FALSE(nav->IsMoving());
}

TEST_F(Student, MoveByTimeKeepsThePoseAndArrivesInTime) {
    ai->SetAi_Idle(AiDir::Down);
    ai->MoveToPointListByTime(vec3(0, 0, 4), 1, Note("there"));
    EXPECT_EQ(ai->_aiActionState, AiActionState::Idle);
    int frames = FramesUntil([&] { return !ran.empty(); });
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 13);
}

TEST_F(Student, MoveByNoTimeArrivesAtOnceAndRunsTheCallbackNextFrame) {
    ai->MoveToPointListByTime(PointList{{2, 0, 0}, {2, 0, 2}}, 0, Note("there"));
    EXPECT_EQ(Pos(), vec3(2, 0, 2));
    Frame();
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].second, 1);
}

// A countdown whose record has no length ends on its first frame, logged once, instead of holding the
// student (and the seat or place it holds) for good.
TEST_F(Student, CountdownsWithNoLengthEndAtOnce) {
    struct Case {
        const char* name;
        const char* zeroLog;
        std::function<void()> start;
        std::function<bool()> running;
    };
    const Case cases[] = {
        {"study", "除数为0-19",
         [&] { ai->m_recordStudyCDTime = ai->m_studyCDTime = 0, ai->m_startStudyCD = true; },
         [&] { return ai->m_startStudyCD; }},
        {"shop checkout", "除数为0-17", [&] { ai->ShowShopingServerCD(0); },
         [&] { return ai->m_shopStartCD; }},
        {"shopping", "除数为0", [&] { ai->ShowShopingCD(0, nullptr); }, [&] { return ai->m_startShoping; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        c.start();
        Frame();
        EXPECT_FALSE(c.running());
        Frame();
        EXPECT_EQ(log.ErrorsWith(c.zeroLog), 1) << "logged once, not every frame";
    }
}

// A chapter change takes every student back into the pool where it stands, some mid-countdown; the body
// the next chapter gets from the pool starts its new errand with none of them running, so no checkout of
// a shop the chapter lacks, and no training step, ends there.
TEST_F(Student, ABodyInitialisedAgainCarriesNoCountdownOver) {
    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<bool()> running;
    };
    const Case cases[] = {
        {"special shop checkout", [&] { ai->ShowSpecShopingServerCD(3); },
         [&] { return ai->m_specShopStartCD; }},
        {"shop checkout", [&] { ai->ShowShopingServerCD(3); }, [&] { return ai->m_shopStartCD; }},
        {"training step 1", [&] { ai->ShowTrainStep_1(3); }, [&] { return ai->m_trainingStartCD_Step_1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        Frame();
        ASSERT_TRUE(c.running());
        ai->Init(10000, &model->transform(), AiInitMoveTaget::None);
        EXPECT_FALSE(c.running());
    }
}

TEST_F(Student, LateAddWaitsThreeFrames) {
    ai->LateAddAction(Note("late"));
    Frame();
    Frame();
    EXPECT_EQ(ai->m_arrivedActionCount, 0);
    FramesUntil([&] { return !ran.empty(); }, 5);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_LE(ran[0].second, 4);
}

TEST_F(Student, SpeedFollowsTheBonusAndTheWalkClipsFollowTheSpeed) {
    ai->SetAiSpeed(50);
    EXPECT_FLOAT_EQ(nav->MoveSpeed, 3);
    EXPECT_FLOAT_EQ((*ai->walkUpAnim)["walk"]->speed, 1.5f);
    EXPECT_FLOAT_EQ((*ai->walkLeftAnim)["walk"]->speed, 1.5f);
    core::GlobeFunction::aiSpeedChangeEven.Invoke(0);
    EXPECT_FLOAT_EQ(nav->MoveSpeed, 2);
    EXPECT_FLOAT_EQ((*ai->walkDownAnim)["walk"]->speed, 1);
    ai->Despawn();
    core::GlobeFunction::aiSpeedChangeEven.Invoke(100);
    EXPECT_FLOAT_EQ(nav->MoveSpeed, 2);  // no longer listening
}

TEST_F(Student, InitTakesTheSkillAndDivinationBonus) {
    auto& data = *save::PlayerDataMgr::g_playerData;
    save::PlayerDataMgr::GetSkillBonusCount()->StudentMoveSpeedProb = 25;
    data.dailyDivinationSave.emplace();
    data.dailyDivinationSave->diviType = save::DivinationType::ZB_studtyMoveSpeed;
    data.dailyDivinationSave->buffProb = 25;
    ai->Init(10000, &model->transform(), AiInitMoveTaget::None);
    EXPECT_FLOAT_EQ(nav->MoveSpeed, 3);
}

TEST_F(Student, AFailedStudentLeavesItsClassForTheHighLevelList) {
    auto* list = save::PlayerDataMgr::GetHighLevStudyIndexList();
    ASSERT_TRUE(list);
    list->assign(9, 1);
    ai->isFailStudent = true;
    ai->m_studyClassIndex = 3;
    ai->MoveToTarget(vec3(0, 0, 9), Note("never"));
    ai->Despawn();
    EXPECT_EQ(list->size(), 10u);
    EXPECT_EQ(list->back(), 3);
    EXPECT_FALSE(ai->m_isInit);
    EXPECT_EQ(ai->m_arrivedActionCount, 0);
    ai->Init(10000, &model->transform(), AiInitMoveTaget::None);
    ai->isFailStudent = true;
    ai->Despawn();
    EXPECT_EQ(list->size(), 10u);  // full: unchanged
}

// Outside chapter 1's first four classrooms a bag left in a dormitory is reported and its bed freed.
TEST_F(Student, DespawnWithABagStillInADormitory) {
    std::vector<int> freed;
    world::OpenDoor(world::Door::LostBag, [&](AILogic*, int room) { freed.push_back(room); });
    ai->m_liveRoomBag = true;
    ai->m_targetLiveRoomID = 5;
    ai->m_studyClassIndex = 2;
    ai->Despawn();  // chapter 1, classroom 2: the bag is the dormitory's business
    EXPECT_TRUE(freed.empty());
    save::PlayerDataMgr::g_playerData->curChapterID = 4;
    ai->Despawn();
    EXPECT_EQ(freed, std::vector<int>{5});
    EXPECT_TRUE(log.HasError("Student_7有包裹"));
}

// A door that no facility opened is logged by name and the student leaves by the first exit; the lost bag
// that leaving gives back is itself a door, and a closed one is only logged, not left through again.
TEST_F(Student, AClosedDoorSendsTheStudentOutOnce) {
    world::EnterDoor(world::Door::Canteen, ai, 1);
    EXPECT_TRUE(log.HasError("no facility behind door Canteen"));
    EXPECT_TRUE(log.HasInfo("Student_7: no way on, leaves the campus"));
    log.Clear();
    ai->m_liveRoomBag = true;
    ai->LeaveStranded("a test");
    EXPECT_EQ(log.ErrorsWith("no facility behind door LostBag"), 1);
    EXPECT_FALSE(ai->m_liveRoomBag);
    EXPECT_FALSE(log.HasInfo("Student_7: no way on, leaves the campus"));
}

// Each countdown, once it runs out, calls back the host registered for its kind, once, with its flag down.
TEST_F(Student, ACountdownEndsAtTheHostOfItsKind) {
    using world::Countdown;
    struct Host : world::CountdownHost {
        std::vector<Countdown> ended;
        void Ended(AILogic&, Countdown kind) override { ended.push_back(kind); }
    } host;
    struct Case {
        Countdown kind;
        std::function<void()> start;
        std::function<bool()> running;
    };
    const Case cases[] = {
        {Countdown::Eat, [&] { ai->ShowEatCD(0.25f); }, [&] { return ai->m_startEatCD; }},
        {Countdown::TrainStep1, [&] { ai->ShowTrainStep_1(0.25f); },
         [&] { return ai->m_trainingStartCD_Step_1; }},
        {Countdown::TrainStep2, [&] { ai->ShowTrainStep_2(0.25f, true, 0); },
         [&] { return ai->m_trainingStartCD_Step_2; }},
        {Countdown::Reading, [&] { ai->ShowLibraryCD(0.25f); }, [&] { return ai->m_libraryStartCD; }},
        {Countdown::SpecShopCheckout, [&] { ai->ShowSpecShopingServerCD(0.25f); },
         [&] { return ai->m_specShopStartCD; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        host.ended.clear();
        world::SetCountdownHost(c.kind, &host);
        c.start();
        ASSERT_TRUE(c.running());
        for (int i = 0; i < 6; ++i) Frame();
        EXPECT_FALSE(c.running());
        EXPECT_EQ(host.ended, std::vector<Countdown>{c.kind});
        world::SetCountdownHost(c.kind, nullptr);
    }
}

TEST_F(Student, DisablingDropsTheQueue) {
    ai->MoveToTarget(vec3(0, 0, 3), Note("never"));
    ai->LateAddAction(Note("never"));
    student->SetActive(false);
    EXPECT_EQ(ai->m_arrivedActionCount, 0);
    EXPECT_TRUE(ai->arrivedActionList.empty());
    student->SetActive(true);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(ran.empty());
}

// A chapter-4 student brought by the flying horse for classroom 2 walks to points 2 and 3 of the shop
// path and goes to its classroom without the stairs.
TEST_F(Student, FlyingHorseStudentOfChapterFourToClassroomTwo) {
    save::PlayerDataMgr::g_playerData->curChapterID = 4;
    engine::GameObject* roads = engine::GameObject::Create("RoadPathMgr");
    roads->AddComponent<world::RoadPathMgr>();
    auto route = [&](const char* name, PointList pts) {
        engine::GameObject* r = engine::GameObject::Create(name, &roads->transform());
        for (vec3 p : pts) engine::GameObject::Create("P", &r->transform())->transform().SetPosition(p);
    };
    route("FlyHorseEvenMoveIn", {{0, 0, 0.5f}});
    route("Manager_Round_In", {{0.5f, 0, 0.5f}});
    route("ShopInPath", {{5, 0, 5}, {6, 0, 5}, {1, 0, 1}, {1, 0, 2}});
    route("ShopRoom_Stair_Up_2", {{9, 0, 9}});
    std::vector<int> classes;
    std::vector<vec3> where;
    world::OpenDoor(world::Door::ClassRoom, [&](AILogic* s, int index) {
        classes.push_back(index);
        where.push_back(s->transform().position());
    });
    ai->Init(10000, &model->transform(), AiInitMoveTaget::FlyHorseEven);
    ai->m_studyClassIndex = 2;  // the spawner sets it after Init
    FramesUntil([&] { return !classes.empty(); });
    ASSERT_EQ(classes, std::vector<int>{2});
    EXPECT_NEAR(glm::distance(where[0], vec3(1, 0, 2)), 0, 1e-4);
}

// Headless (nothing drawn) a student leaves the update pass while its routine has nothing to do and keeps
// its walking facing until something shows the model: each callback runs in the same frame, the student
// stands in the same places, and the first drawn frame shows the same model, as when every frame runs the
// routine and applies every facing at once. The walk turns corners, rests between them (a step of a fifth
// of a second, as the headless game's), is woken from outside while standing and walks by time.
TEST_F(Student, HeadlessRestsKeepEveryArrivalInItsFrame) {
    struct Run {
        std::vector<std::pair<std::string, int>> ran;
        std::vector<vec3> at;
        std::vector<bool> shown;
        bool facingWaited = false, rested = false;
    };
    auto play = [&](bool rest) {
        Undrawn(rest);
        ai->StopMove();
        ai->ClearAllAiActions();
        ai->TeleporToTarget(vec3(0));
        ai->SetAi_Idle(AiDir::Up);
        ran.clear();
        Run r;
        auto step = [&](int frames) {
            UndrawnFrames(frames, [&] {
                r.facingWaited = r.facingWaited || ai->lookPending_;
                if (frame % 3 == 0) r.at.push_back(Pos());
            });
        };
        ai->MoveToTarget(PointList{{5, 0, 0}, {5, 0, -5}, {0, 0, -5}}, [this](AILogic* s) {
            ran.push_back({"corners", frame});
            s->MoveToTarget(vec3(0, 0, 3), Note("back"));
        });
        step(70);
        r.rested = ai->updatesSkipping();
        ai->EnqueueArrivedAction(Note("queued from outside"));
        step(5);
        ai->MoveToPointListByTime(vec3(4, 0, 4), 3, Note("timed"));
        step(30);
        ai->MoveToTarget(PointList{{4, 0, -4}, {-4, 0, -4}});
        step(13);
        engine::SetFramesDrawn(true);
        step(1);
        r.ran = ran;
        for (auto* o : {&ai->dirUpObj, &ai->dirDownObj, &ai->dirLeftObj, &ai->dirRightObj})
            r.shown.push_back((*o)->activeSelf());
        return r;
    };
    const Run eager = play(false);
    const Run lazy = play(true);
    AILogic::restWhenUndrawn = true;
    const std::vector<std::string> order{"corners", "back", "queued from outside", "timed"};
    ASSERT_EQ(eager.ran.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(eager.ran[i].first, order[i]);
    EXPECT_EQ(lazy.ran, eager.ran);
    EXPECT_EQ(lazy.at, eager.at);
    EXPECT_EQ(lazy.shown, eager.shown);
    EXPECT_EQ(lazy.shown, (std::vector<bool>{true, false, false, false})) << "facing Up on the way to -z";
    EXPECT_FALSE(eager.facingWaited || eager.rested);
    EXPECT_TRUE(lazy.facingWaited && lazy.rested) << "nothing rested: nothing was compared";
}

// Headless, a standing student's countdown rests until the frame it runs out in: it ends in the same frame
// as when counted frame by frame, and a change of its time in between (a reading cut short) first counts
// the frames it left out, so the time left is the one counted frame by frame, to the last bit.
TEST_F(Student, HeadlessCountdownRestsEndInTheirFrame) {
    using world::Countdown;
    struct Host : world::CountdownHost {
        std::vector<std::pair<Countdown, int>> ended;
        const int* frame = nullptr;
        void Ended(AILogic&, Countdown kind) override { ended.push_back({kind, *frame}); }
    } host;
    host.frame = &frame;
    const Countdown kinds[] = {Countdown::Eat, Countdown::Reading, Countdown::ShopCheckout};
    for (Countdown k : kinds) world::SetCountdownHost(k, &host);
    struct Run {
        std::vector<std::pair<Countdown, int>> ended;
        float left = 0;
        bool rested = false;
    };
    auto play = [&](bool rest) {
        Undrawn(rest);
        host.ended.clear();
        Run r;
        auto step = [&](int frames) {
            UndrawnFrames(frames, [&] { r.rested = r.rested || ai->updatesSkipping(); });
        };
        ai->ShowEatCD(7.3f);
        step(50);
        ai->ShowLibraryCD(10);
        step(17);
        ai->SetLibraryCDTime(100);  // no shorter: the time left stays as counted
        r.left = ai->m_libraryCDTime;
        step(40);
        ai->ShowShopingServerCD(3.1f);
        step(30);
        engine::SetFramesDrawn(true);
        r.ended = host.ended;
        return r;
    };
    const Run eager = play(false);
    const Run lazy = play(true);
    AILogic::restWhenUndrawn = true;
    for (Countdown k : kinds) world::SetCountdownHost(k, nullptr);
    ASSERT_EQ(eager.ended.size(), 3u);
    EXPECT_EQ(lazy.ended, eager.ended);
    EXPECT_EQ(lazy.left, eager.left);
    EXPECT_LT(eager.left, 10 - 3);
    EXPECT_FALSE(eager.rested);
    EXPECT_TRUE(lazy.rested) << "nothing rested: nothing was compared";
}

}  // namespace

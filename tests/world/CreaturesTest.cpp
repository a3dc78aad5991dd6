// The campus creatures on their shipped templates and the chapter-4 campus: a dragon seat taking a
// student on a lesson flight and flying back empty, a new chair level under a rider, the flying horse's
// whole visit, the mini dragon turning with its student; and the failures of their arrival queues.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CampusSceneTest.h"
#include "LogCapture.h"
#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "core/PoolMgr.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "save/PlayerDataMgr.h"
#include "save/ShippedTables.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/FlyDragonMgr.h"
#include "world/FlyHorseAction.h"
#include "world/MiniDragonAction.h"
#include "world/RoadPathMgr.h"
#include "world/SimpleNavigate.h"
#include "world/WorldRegistry.h"

namespace world {
namespace {

using glm::vec3;

// One simulated second is 45 frames, about 0.022 s each. Measured times move in steps of that
// size, so a tolerance of 0.05 s allows about two frames.
constexpr double kDt = 1.0 / 45;

// The active children of a node, by name.
std::vector<std::string> Shown(engine::Transform* node) {
    // Keeps the order of the children, so the lists it is compared with depend on sibling order as
    // well as on names.
    std::vector<std::string> out;
    // A null node gives an empty list, so a lost part fails a comparison and does not crash the
    // test.
    for (int i = 0; node && i < node->childCount(); ++i)
        if (node->GetChild(i)->gameObject().activeSelf())
            out.push_back(node->GetChild(i)->gameObject().name());
    return out;
}
using Names = std::vector<std::string>;

// The template of the dragon model a seat shows (its first child, an instance named after it).
std::string ModelName(FlyDragonAction* dragon) {
    // Relies on the model being child 0. The student is attached as the last child, so it does not
    // take that place.
    engine::Transform* model = dragon->transform().GetChild(0);
    if (!model) return {};
    const std::string& n = model->gameObject().name();
    // An instance is named after its template plus a suffix in brackets, so "FlyDragon-5(...)"
    // gives "FlyDragon-5". A name without a bracket is returned whole, as find then gives npos.
    return n.substr(0, n.find('('));
}

// The chapter-4 campus with the shipped bundles.
class Creatures : public ::testing::Test {
protected:
    // Builds the state from the bottom up: tables, bundles and save data first, then the world and
    // its scene, and last the pools. What reads the chapter while the scene starts must already
    // find 4.
    void SetUp() override {
        save::test::LoadShippedTables();
        // A fatal failure inside a helper leaves just the helper. This wrapper passes it on and
        // ends SetUp as well.
        ASSERT_NO_FATAL_FAILURE(testutil::OpenShippedBundles());
        save::PlayerDataMgr::g_playerData->curChapterID = 4;
        // Written for its side effect: indexing a map adds a default entry when the key is not
        // there.
        save::PlayerDataMgr::g_playerData->chapterDic[4];
        world_ = std::make_unique<engine::World>();
        core::AssetMgr::UseBundleScenes(world_->scenes());
        ASSERT_TRUE(world_->scenes().LoadScene("Capter_4"));
        // The creatures are seen alone: the scene's spawner, which reads tables this bare save does not
        // reach, stays off.
        if (AIGenerator* spawner = AIGenerator::Instance()) spawner->gameObject().SetActive(false);
        // The pools live on the kept "Manager" object, as at start-up.
        auto* manager = engine::GameObject::Create("Manager");
        engine::DontDestroyOnLoad(manager);
        manager->AddComponent<engine::pool::SpawnPool>();
        manager->AddComponent<core::PoolMgr>();
        Frame();
        // Drops what loading and the first frame logged, so the error checks at the end of the
        // tests cover just the creature's own behaviour.
        log_.Clear();
    }
    void TearDown() override {
        // The hook is static and holds references to locals of the test that set it. It has to go
        // before the world is taken down and before another test runs.
        AIGenerator::generaFlyHorseAiHook = nullptr;
        // The world goes before the assets and the save data are reset, so no scene object is left
        // over while they are cleared.
        world_.reset();
        core::AssetMgr::Instance().Reset();
        save::PlayerDataMgr::Reset();
        engine::SetScreenSizeOverride({0, 0});
    }
    // Steps the world and the fixture's own clock together. SecondsUntil measures with that clock,
    // so time passed by calling Step directly would not be counted.
    void Frame() {
        world_->Step(kDt);
        time_ += kDt;
    }
    template <class F>
    double SecondsUntil(F done, double limit = 60) {
        // Returns the simulated seconds until done holds, or -1 at the limit. The condition is
        // asked after each frame and not before the first, so a success is at least one frame
        // long. That is why "greater than 0" means "it happened", and why a timeout also fails a
        // comparison with an expected time.
        const double start = time_;
        while (time_ - start < limit) {
            Frame();
            if (done()) return time_ - start;
        }
        return -1;
    }
    // A chapter-4 student of that model, as the spawner makes one.
    AILogic* Student(int modelID) {
        // The figure is the same for all model ids. The id reaches the student through Init, and
        // from it the dragon picks the sprite of its rider.
        engine::Transform* s = core::AssetMgr::Instance().LoadGameobj("AI_Basic");
        engine::Transform* figure = core::AssetMgr::Instance().LoadGameobj("Student_10000_1");
        // The callers assert the result, so a template that does not load ends the test there.
        if (!s || !figure) return nullptr;
        figure->SetParent(s, false);
        auto* ai = s->gameObject().GetComponent<AILogic>();
        ai->Init(modelID, figure, AiInitMoveTaget::None);
        return ai;
    }

    testutil::LogCapture log_;
    // A pointer, so that SetUp can create the world after the save data and TearDown can destroy
    // it before the resets.
    std::unique_ptr<engine::World> world_;
    double time_ = 0;
};

// ---- dragon seats -------------------------------------------------------------------------------------

TEST_F(Creatures, ADragonSeatCarriesItsStudentThroughTheLessonAndFliesBackEmpty) {
    FlyDragonMgr* seats = FlyDragonMgr::Instance();
    ASSERT_TRUE(seats);
    EXPECT_EQ(seats->gameObject().name(), "FlyDragonMgr");  // the scene's registry
    const PointList* path = RoadPathMgr::Instance()->GetClass6_FlyPath_Chapter4(0);
    ASSERT_TRUE(path && path->size() >= 2);
    // The first point of the path is also the seat's resting place, where the dragon is made and
    // where it must return.
    const vec3 rest = path->front();
    seats->GenDragon(0, 5, rest);
    FlyDragonAction* dragon = seats->GetFlyDragonAction(0);
    ASSERT_TRUE(dragon);
    // The dragon hangs below the manager's own object.
    EXPECT_EQ(&dragon->transform().parent()->gameObject(), &seats->gameObject());
    EXPECT_EQ(ModelName(dragon), "FlyDragon-5");
    EXPECT_EQ(dragon->flyDrganState, FlyDrganState::Idle);
    engine::Transform* models = dragon->transform().GetChild(0)->Find("UpAndRight");
    EXPECT_EQ(Shown(models), Names{"front_idle"});
    EXPECT_TRUE(dragon->idleAnim->IsPlaying("idle"));

    // The student sits down: its model hides and the dragon takes it along the seat's fly path.
    AILogic* ai = Student(10006);
    ASSERT_TRUE(ai);
    ai->HideAiModel();
    const float studyTime = 6;
    // Length of the first leg over the lesson time: 12 units in 6 s would give 2. SetAiFlyTo takes
    // it for the wing clip, while the flight itself is timed by the seconds passed to
    // MoveToPointListByTime.
    const float speed = glm::distance((*path)[0], (*path)[1]) / studyTime;
    dragon->SetAiFlyTo(speed, 10006, ai, 5);
    EXPECT_EQ(dragon->flyDrganState, FlyDrganState::FlyTo);
    EXPECT_EQ(Shown(models), Names{"back"});
    EXPECT_TRUE(dragon->flyToAnim->IsPlaying("fly"));
    EXPECT_FLOAT_EQ((*dragon->flyToAnim)["fly"]->speed, FlyDragonAction::FlyClipSpeed(speed));
    // Model id 10006 is shown by the sprite 1010. The other student sprites of the back must stay
    // hidden, so the list is exact.
    EXPECT_EQ(Shown(models->Find("back")), (Names{"Body", "WingL", "WingR", "student_1010_back"}));
    EXPECT_EQ(ai->transform().parent(), &dragon->transform());
    // The student has to come after the dragon's model, which is read as child 0.
    EXPECT_EQ(dragon->transform().GetChild(dragon->transform().childCount() - 1), &ai->transform());
    // The riding height depends on the dragon: 3.38 for FlyDragon-1, 4.52 for FlyDragon-5 and 5.0
    // for FlyDragon-9.
    EXPECT_NEAR(ai->transform().localPosition().y, 4.52f, 1e-5);
    EXPECT_TRUE(ai->circleParentObj->activeSelf());

    // A counter and not a flag, so that a callback run twice is noticed. The ten frames after the
    // landing give a second call time to show.
    int landed = 0;
    dragon->MoveToPointListByTime(path, studyTime, [&](FlyDragonAction*) { ++landed; });
    EXPECT_NEAR(SecondsUntil([&] { return landed > 0; }), studyTime, 0.2);
    EXPECT_LT(glm::distance(dragon->transform().position(), path->back()), 0.2f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(landed, 1);

    // After the lesson: the student gets off (the classroom takes it back) and the dragon flies home.
    ai->transform().SetParent(nullptr, true);
    // The offset is the square root of 9 + 16 + 4 long, about 5.39 units, so flying home in 2 s
    // takes a speed of about 2.69.
    const vec3 away = rest + vec3(3, 4, 2);
    dragon->transform().SetPosition(away);
    dragon->SetAiFlyBack(glm::distance(away, rest) / 2);
    EXPECT_EQ(Shown(models), Names{"front_fly"});
    bool home = false;
    // This overload takes a single target point. The callback brings the dragon to rest itself by
    // stopping the mover and then setting the idle state, which shows front_idle again.
    dragon->MoveToPointListByTime(rest, 2, [&](FlyDragonAction* d) {
        d->Stop();
        d->SetAiIdle();
        home = true;
    });
    EXPECT_NEAR(SecondsUntil([&] { return home; }), 2.0, 0.15);
    EXPECT_LT(glm::distance(dragon->transform().position(), rest), 0.15f);
    EXPECT_EQ(dragon->flyDrganState, FlyDrganState::Idle);
    EXPECT_EQ(Shown(models), Names{"front_idle"});
    EXPECT_TRUE(log_.Errors().empty()) << log_.Errors()[0];
}

TEST_F(Creatures, AShortenedLessonRetimesTheRunningFlight) {
    FlyDragonMgr* seats = FlyDragonMgr::Instance();
    seats->GenDragon(1, 1, vec3(0, 0.3f, 0));
    FlyDragonAction* dragon = seats->GetFlyDragonAction(1);
    bool landed = false;
    // 20 units in 20 s, so without the change below the flight would land long after the time
    // expected here.
    dragon->MoveToPointListByTime(PointList{vec3(0, 3, 0), vec3(20, 3, 0)}, 20,
                                  [&](FlyDragonAction*) { landed = true; });
    // 45 frames are one second, which leaves 19 s of the flight.
    for (int i = 0; i < 45; ++i) Frame();
    // The argument is the new time left, not a factor: the flight must end about 1.5 s from here.
    dragon->ResetChapter4FlyTimeSpeed(1.5f);
    EXPECT_NEAR(SecondsUntil([&] { return landed; }), 1.5, 0.3);  // not the 19 s left
}

// Calls GenDragon again for a seat that already has a dragon in flight. The seat object, its state
// and its rider must carry over, while the model, the clip and the riding height come from the new
// level.
TEST_F(Creatures, ANewChairLevelSwapsTheDragonAndKeepsItsRider) {
    FlyDragonMgr* seats = FlyDragonMgr::Instance();
    const vec3 rest(1, 0.3, 2);
    seats->GenDragon(3, 1, rest);
    FlyDragonAction* dragon = seats->GetFlyDragonAction(3);
    ASSERT_TRUE(dragon);
    EXPECT_EQ(ModelName(dragon), "FlyDragon-1");
    AILogic* ai = Student(10020);
    ASSERT_TRUE(ai);
    dragon->SetAiFlyTo(1, 10020, ai, 1);
    EXPECT_EQ(dragon->targetModelTrans->name(), "student_10014_back");  // ids outside the list
    EXPECT_NEAR(ai->transform().localPosition().y, 3.38f, 1e-5);

    seats->GenDragon(3, 5, rest);
    // Pointers to a seat stay good through a level change, because just the model below it is
    // replaced.
    EXPECT_EQ(seats->GetFlyDragonAction(3), dragon);  // the same seat
    Frame();                                          // the old model is freed
    int models = 0;
    // Counts by prefix, so the rider, which is also a child of the dragon, is not taken for a
    // model.
    for (int i = 0; i < dragon->transform().childCount(); ++i)
        if (dragon->transform().GetChild(i)->gameObject().name().starts_with("FlyDragon-")) ++models;
    EXPECT_EQ(models, 1);
    // The new model has to take the first place although the rider was already a child when it
    // arrived.
    engine::Transform* model = dragon->transform().GetChild(0);
    EXPECT_EQ(ModelName(dragon), "FlyDragon-5");
    EXPECT_EQ(dragon->flyDrganState, FlyDrganState::FlyTo);
    EXPECT_EQ(Shown(model->Find("UpAndRight")), Names{"back"});  // still flying the student
    EXPECT_TRUE(dragon->flyToAnim->IsPlaying("fly"));            // the new model's clip plays
    // The new model has its own set of sprites, so the rider's one must be shown again on it.
    EXPECT_TRUE(model->Find("UpAndRight/back/student_10014_back")->gameObject().activeSelf());
    EXPECT_EQ(ai->transform().parent(), &dragon->transform());
    // The height follows the new dragon: from 3.38 at level 1 to 4.52 at level 5.
    EXPECT_NEAR(ai->transform().localPosition().y, 4.52f, 1e-5);

    seats->GenDragon(3, 9, rest);
    Frame();
    EXPECT_EQ(ModelName(dragon), "FlyDragon-9");
    EXPECT_NEAR(ai->transform().localPosition().y, 5.0f, 1e-5);
}

// The highest of the levels 1, 5 and 9 that does not exceed the chair level decides: 4 gives
// FlyDragon-1, 8 gives FlyDragon-5 and 12 gives FlyDragon-9. Level 0 lies below all three and
// still gets the first.
TEST_F(Creatures, ChairLevelsBetweenTheTableLevelsTakeTheDragonBelow) {
    const std::pair<int, const char*> cases[] = {{0, "FlyDragon-1"}, {1, "FlyDragon-1"}, {4, "FlyDragon-1"},
                                                 {5, "FlyDragon-5"}, {8, "FlyDragon-5"}, {9, "FlyDragon-9"},
                                                 {12, "FlyDragon-9"}};
    for (auto [level, model] : cases) EXPECT_STREQ(FlyDragonAction::ModelTemplate(level), model) << level;
    // ChangeModel back to level 1 still leaves the seat a dragon.
    FlyDragonMgr* seats = FlyDragonMgr::Instance();
    seats->GenDragon(4, 5, vec3(0));
    // Going down works like going up. The frame after it frees the level-5 model, so that child 0
    // is the one left.
    seats->GenDragon(4, 1, vec3(0));
    Frame();
    FlyDragonAction* dragon = seats->GetFlyDragonAction(4);
    EXPECT_EQ(ModelName(dragon), "FlyDragon-1");
    EXPECT_EQ(Shown(dragon->transform().GetChild(0)->Find("UpAndRight")), Names{"front_idle"});
}

// No dragon is made in this test, so seat 7 is unknown. The lookup has to log that and return
// null, and must not add a seat.
TEST_F(Creatures, AMissingSeatIsLoggedAndGivesNull) {
    EXPECT_EQ(FlyDragonMgr::Instance()->GetFlyDragonAction(7), nullptr);
    EXPECT_TRUE(log_.HasError("找不到对应"));
}

// ---- the flying horse ---------------------------------------------------------------------------------

TEST_F(Creatures, TheFlyingHorseLandsWaitsForTheRecruitsAndFliesAway) {
    // Follows one visit over its four legs: fly in along FlyHorse_0, come down along FlyHorse_1,
    // walk FlyHorse_2, and after GoOut leave along FlyHorse_3. Each leg must exist, since its ends
    // are read below.
    RoadPathMgr* roads = RoadPathMgr::Instance();
    for (const PointList* leg :
         {roads->FlyHorse_0(), roads->FlyHorse_1(), roads->FlyHorse_2(), roads->FlyHorse_3()})
        ASSERT_TRUE(leg && leg->size() >= 2);
    engine::Transform* t = core::AssetMgr::Instance().LoadGameobj("FlyHorse");
    ASSERT_TRUE(t);
    auto* horse = t->gameObject().GetComponent<FlyHorseAction>();
    ASSERT_TRUE(horse);
    EXPECT_EQ(t->gameObject().tag(), "FlyHorse");
    t->SetPosition(roads->FlyHorse_0()->front());
    std::vector<FlyHorseAction*> released;
    vec3 releasedAt(0);
    // Called while the world steps. The position is noted at that moment, because by the time the
    // test looks again the horse may stand elsewhere.
    AIGenerator::generaFlyHorseAiHook = [&](engine::Component* c) {
        auto* h = static_cast<FlyHorseAction*>(c);
        released.push_back(h);
        releasedAt = h->transform().position();
    };
    // Starts the visit, so the horse is put on the first point of the first leg before this call.
    horse->Init();
    EXPECT_TRUE(horse->simpleNavigate->EnableRotation);
    EXPECT_FALSE(horse->boxCollider->enabled());  // no taps during the visit
    EXPECT_TRUE(horse->animation->IsPlaying("fly"));

    // Each wait ends on the first frame with the new clip, so the position checked after it is the
    // one where the leg ended.
    EXPECT_GT(SecondsUntil([&] { return horse->animation->IsPlaying("fly_over"); }), 0);
    EXPECT_LT(glm::distance(t->position(), roads->FlyHorse_0()->back()), 0.2f);
    EXPECT_GT(SecondsUntil([&] { return horse->animation->IsPlaying("walk"); }), 0);
    EXPECT_LT(glm::distance(t->position(), roads->FlyHorse_1()->back()), 0.2f);
    EXPECT_GT(SecondsUntil([&] { return !released.empty(); }), 0);
    EXPECT_EQ(released, std::vector<FlyHorseAction*>{horse});
    EXPECT_LT(glm::distance(releasedAt, roads->FlyHorse_2()->back()), 0.2f);
    // Two thirds of a second more, to show that the horse stays idle and does not release its
    // recruits twice.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(horse->animation->IsPlaying("idle"));
    EXPECT_EQ(released.size(), 1u);
    EXPECT_FALSE(horse->boxCollider->enabled());

    // Every recruit is out: two waits, then the flight away.
    horse->GoOut();
    const double begin = SecondsUntil([&] { return horse->animation->IsPlaying("fly_begain"); });
    EXPECT_NEAR(begin, 1.8, 0.05);
    // Measured from the end of the wait before, not from GoOut. Together the two waits make about
    // 3.7 s.
    const double up = SecondsUntil([&] { return horse->simpleNavigate->IsMoving(); });
    EXPECT_NEAR(up, 1.9, 0.05);
    EXPECT_TRUE(horse->animation->IsPlaying("fly"));
    // The horse is switched off and not destroyed, so t stays valid and the same object serves the
    // next visit.
    EXPECT_GT(SecondsUntil([&] { return !t->gameObject().activeSelf(); }), 0);
    EXPECT_LT(glm::distance(t->position(), roads->FlyHorse_3()->back()), 0.2f);
    EXPECT_TRUE(log_.Errors().empty()) << log_.Errors()[0];

    // The next visit: shown and started again at the first point.
    t->gameObject().SetActive(true);
    t->SetPosition(roads->FlyHorse_0()->front());
    horse->Init();
    // The count is over both visits, so 2 means that the second one released once more.
    EXPECT_GT(SecondsUntil([&] { return released.size() == 2; }), 0);
}

// ---- the mini dragon ----------------------------------------------------------------------------------

TEST_F(Creatures, TheMiniDragonComesWithItsStudentAndTurnsWithIt) {
    // The student starts with another model id and gets its mini dragon by being raised to 10015.
    AILogic* ai = Student(10000);
    ASSERT_TRUE(ai);
    ai->LveUp(10015);
    ASSERT_TRUE(ai->miniDragonAction);
    EXPECT_TRUE(ai->nimiDragonTrans->gameObject().name().starts_with("MiniDragon-5"));
    MiniDragonAction* mini = ai->miniDragonAction;
    engine::Transform& root = mini->transform();
    // Joins the lists of both halves, so one name in the result means that exactly one of the four
    // facings is shown. UpAndRight is read first, which sets the order in the expected lists.
    auto shown = [&] {
        Names out;
        for (const char* half : {"UpAndRight", "DownAndLeft"})
            for (const std::string& n : Shown(root.Find(half))) out.push_back(std::string(half) + "/" + n);
        return out;
    };
    const std::pair<AiDir, const char*> facings[] = {{AiDir::Up, "UpAndRight/back"},
                                                     {AiDir::Right, "UpAndRight/front"},
                                                     {AiDir::Down, "DownAndLeft/front"},
                                                     {AiDir::Left, "DownAndLeft/back"}};
    for (auto [dir, part] : facings) {
        // The mini dragon is not told directly here: it has to follow the student's own change of
        // facing. The loop ends on Left, from which the checks below start.
        ai->SetAi_Idle(dir);
        EXPECT_EQ(shown(), Names{part}) << int(dir);
        EXPECT_EQ(mini->m_aiDir, dir);
        EXPECT_TRUE(root.Find(part)->gameObject().GetComponent<engine::Animation>()->IsPlaying("idle"));
    }
    // The facing already shown changes nothing, even what was changed by hand since.
    root.Find("UpAndRight/back")->gameObject().SetActive(true);
    // Left is already the facing, so the call must return without touching the parts. If it
    // applied the facing again, the part switched on by hand would be hidden.
    mini->ChangeDir(AiDir::Left);
    EXPECT_EQ(shown(), (Names{"UpAndRight/back", "DownAndLeft/back"}));
    // No facing: stored, nothing shown changes; a value outside the four is harmless too.
    mini->ChangeDir(AiDir::None);
    EXPECT_EQ(mini->m_aiDir, AiDir::None);
    EXPECT_EQ(shown(), (Names{"UpAndRight/back", "DownAndLeft/back"}));
    // The stored facing changes even when nothing is shown for it, so m_aiDir can differ from the
    // visible part.
    mini->ChangeDir(static_cast<AiDir>(9));
    EXPECT_EQ(mini->m_aiDir, static_cast<AiDir>(9));
    EXPECT_EQ(shown(), (Names{"UpAndRight/back", "DownAndLeft/back"}));
    EXPECT_TRUE(log_.Errors().empty()) << log_.Errors()[0];
}

// ---- arrival queues and the small rules, on hand-made creatures ----------------------------------------

class CreatureQueues : public ::testing::Test {
protected:
    // Builds the dragon and the horse by hand, without bundles or a campus, so the tests can fill
    // their queues directly.
    void SetUp() override {
        dragonObj = engine::GameObject::Create("Dragon_2");
        // Added before Init, since a dragon initialised without a mover queues no flight, as a
        // test below shows.
        nav = dragonObj->AddComponent<SimpleNavigate>();
        dragon = dragonObj->AddComponent<FlyDragonAction>();
        dragon->Init();
        horseObj = engine::GameObject::Create("FlyHorse");
        horseNav = horseObj->AddComponent<SimpleNavigate>();
        horse = horseObj->AddComponent<FlyHorseAction>();
        // The fields are filled by hand because the horse's Init would start its visit along the
        // campus routes, which this world does not have.
        horse->simpleNavigate = horseNav;
        horse->m_isInit = true;
        world.Step(kDt);
    }
    void Frame() { world.Step(kDt); }

    testutil::LogCapture log;
    engine::World world;
    engine::GameObject* dragonObj = nullptr;
    SimpleNavigate* nav = nullptr;
    FlyDragonAction* dragon = nullptr;
    engine::GameObject* horseObj = nullptr;
    SimpleNavigate* horseNav = nullptr;
    FlyHorseAction* horse = nullptr;
};

// The dragon keeps its callbacks in a list with a separate count of how many are due. This test
// takes the two through landing, a null entry, an exception and a count with no entry behind it.
TEST_F(CreatureQueues, DragonCallbacksRunOnePerFrameOnceLandedAndSurviveFailures) {
    std::vector<std::string> ran;
    // 0.2 s are 9 frames, well within the 20 allowed for the landing below.
    dragon->MoveToPointListByTime(vec3(0.5f, 0, 0), 0.2f, [&](FlyDragonAction*) { ran.push_back("a"); });
    dragon->arrivedActionList.push_back(nullptr);  // a null entry is dropped
    dragon->arrivedActionList.push_back([&](FlyDragonAction*) { ran.push_back("b"); });
    // Entries pushed straight into the list are not counted, so the count is set by hand: one from
    // the flight and the two added here.
    dragon->m_arrivedActionCount = 3;
    Frame();
    EXPECT_TRUE(ran.empty());  // still flying
    for (int i = 0; i < 20 && nav->IsMoving(); ++i) Frame();
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    // Two frames leave one turn for the null entry and one for "b".
    Frame();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dragon->m_arrivedActionCount, 0);

    // A throwing callback must not get out of the frame. The message names the dragon and carries
    // the exception's text, and the count drops to 0 while the entries behind it stay in the list.
    dragon->MoveToPointListByTime(vec3(0), 0, [](FlyDragonAction*) { throw std::runtime_error("boom"); });
    dragon->arrivedActionList.push_back([&](FlyDragonAction*) { ran.push_back("after"); });
    dragon->m_arrivedActionCount = 2;
    Frame();
    EXPECT_TRUE(log.HasError("Dragon_2: 移动逻辑出错-2:boom"));
    EXPECT_EQ(dragon->m_arrivedActionCount, 0);
    Frame();
    EXPECT_EQ(ran.size(), 2u);  // the rest waits for the next flight

    // The reverse case: a callback is due but the list is empty. The error must also clear the
    // count, or it would come back on each frame.
    dragon->arrivedActionList.clear();
    dragon->m_arrivedActionCount = 1;
    Frame();
    EXPECT_EQ(log.ErrorsWith("Dragon_2: 移动逻辑出错-1"), 1);
    Frame();
    EXPECT_EQ(log.ErrorsWith("Dragon_2: 移动逻辑出错-1"), 1);  // said once, not every frame
}

// Without a mover or without a path there is no landing to wait for, so the callback must not be
// queued at all.
TEST_F(CreatureQueues, ADragonWithoutAMoverOrAPathQueuesNothing) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* d = bare->AddComponent<FlyDragonAction>();
    d->Init();
    bool ran = false;
    d->MoveToPointListByTime(vec3(1, 0, 0), 1, [&](FlyDragonAction*) { ran = true; });
    EXPECT_TRUE(d->arrivedActionList.empty());
    EXPECT_EQ(d->m_arrivedActionCount, 0);
    // The cast picks the overload that takes a pointer to a list, and nothing else of the call
    // changes.
    dragon->MoveToPointListByTime(static_cast<const PointList*>(nullptr), 1,
                                  [&](FlyDragonAction*) { ran = true; });
    EXPECT_TRUE(dragon->arrivedActionList.empty());
    EXPECT_FALSE(nav->IsMoving());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(ran);
    EXPECT_EQ(bare->transform().position(), vec3(0));
    // Nor does a dragon without its models fail when told to show them.
    d->SetAiIdle();
    d->SetAiFlyBack(1);
    EXPECT_EQ(d->flyDrganState, FlyDrganState::FlyBack);
}

TEST_F(CreatureQueues, AStudentModelWithoutASpriteStaysOffTheDragon) {
    // A dragon model whose back holds only one student's sprite.
    engine::GameObject* model = engine::GameObject::Create("FlyDragon-1", &dragonObj->transform());
    // Builds the part names the dragon looks for by hand: back with the sprites, front_fly and
    // front_idle. Just student 10007 has its sprite here, "student_1008_back".
    engine::GameObject* ur = engine::GameObject::Create("UpAndRight", &model->transform());
    engine::GameObject* back = engine::GameObject::Create("back", &ur->transform());
    engine::GameObject::Create("front_fly", &ur->transform());
    engine::GameObject::Create("front_idle", &ur->transform());
    engine::GameObject* sprite = engine::GameObject::Create("student_1008_back", &back->transform());
    sprite->SetActive(false);
    // SetUp already ran Init, but on a dragon without a model. It runs again to pick up the parts
    // made above.
    dragon->Init();
    engine::GameObject* student = engine::GameObject::Create("Student_3");
    auto* ai = student->AddComponent<AILogic>();

    dragon->SetAiFlyTo(1, 10007, ai, 1);
    EXPECT_TRUE(sprite->activeSelf());
    EXPECT_EQ(student->transform().parent(), &dragonObj->transform());
    // Taken off again, so that the next call shows by itself whether it attaches the student.
    student->transform().SetParent(nullptr, true);

    dragon->SetAiFlyTo(1, 10008, ai, 1);  // "student_1009_back" is not there
    EXPECT_FALSE(sprite->activeSelf());   // the one shown before hides
    EXPECT_FALSE(dragon->targetModelTrans);
    EXPECT_EQ(student->transform().parent(), nullptr);
    // The flight state and the model id are taken over even though no sprite was found; just the
    // student stays where it was.
    EXPECT_EQ(dragon->flyDrganState, FlyDrganState::FlyTo);
    EXPECT_EQ(dragon->m_modleID, 10008);
    dragon->ShowTargetAiObj();  // nothing to show again
    EXPECT_FALSE(sprite->activeSelf());
}

TEST_F(CreatureQueues, HorseCallbacksAndANullEntry) {
    std::vector<int> ran;
    // Counts as one due callback. The call with a null list after it must leave both the count and
    // the running move alone.
    horse->MoveToTarget(vec3(0.3f, 0, 0), [&](FlyHorseAction*) { ran.push_back(1); });
    horse->MoveToTarget(static_cast<const PointList*>(nullptr), [&](FlyHorseAction*) { ran.push_back(9); });
    EXPECT_EQ(horse->m_arrivedActionCount, 1);  // a missing list does nothing
    for (int i = 0; i < 20 && horseNav->IsMoving(); ++i) Frame();
    Frame();
    EXPECT_EQ(ran, std::vector<int>{1});

    // The horse treats a null entry differently from the dragon: it logs an error and sets the
    // count to 0, and the entry behind it stays in the list.
    horse->arrivedActionList.push_back(nullptr);
    horse->arrivedActionList.push_back([&](FlyHorseAction*) { ran.push_back(2); });
    horse->m_arrivedActionCount = 2;
    Frame();
    EXPECT_TRUE(log.HasError("FlyHorse: 移动逻辑出错"));
    EXPECT_EQ(horse->m_arrivedActionCount, 0);
    Frame();
    EXPECT_EQ(ran, std::vector<int>{1});  // waits for the next queued move
    // Queuing a new move brings the waiting entry back to life: 2 runs first, as it was queued
    // earlier, and 3 after it.
    horse->MoveToTarget(PointList{vec3(0.3f, 0, 0)}, [&](FlyHorseAction*) { ran.push_back(3); });
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(CreatureRules, ClipSpeedOfAFlightAndTheSpriteOfAStudentModel) {
    // The samples fit 1.3 * speed + 0.91, held between 1 and 2.5: speed 1 gives 2.21 untouched,
    // while 0 and 2 hit the limits.
    EXPECT_FLOAT_EQ(FlyDragonAction::FlyClipSpeed(0), 1.0f);  // 0.91 raised to the minimum
    EXPECT_NEAR(FlyDragonAction::FlyClipSpeed(1), 2.21f, 1e-5);
    EXPECT_FLOAT_EQ(FlyDragonAction::FlyClipSpeed(2), 2.5f);  // 3.51 capped
    // The numbers do not follow the ids in order: 10006 to 10010 each have a sprite number of
    // their own, 10011 to 10013 use their id, and the other ids tried here, -1 included, fall back
    // to 10014.
    const std::pair<int, const char*> names[] = {{10006, "1010"},  {10007, "1008"},  {10008, "1009"},
                                                 {10009, "1007"},  {10010, "1011"},  {10011, "10011"},
                                                 {10012, "10012"}, {10013, "10013"}, {10020, "10014"},
                                                 {10000, "10014"}, {-1, "10014"}};
    for (auto [id, name] : names) EXPECT_STREQ(FlyDragonAction::StudentModelName(id), name) << id;
}

}  // namespace
}  // namespace world

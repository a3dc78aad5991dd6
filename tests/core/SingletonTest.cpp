// The three singleton kinds: found or created, named after the type, kept or not across scene loads.
#include <gtest/gtest.h>

#include <string>

#include "core/Singleton.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace qmtest {

// The id shows where an instance came from: scenes assign 1, 2 or 3 and up, while one made by
// Instance() keeps 0.
class SceneMgr : public core::Singleton<SceneMgr> {
public:
    int id = 0;
};

class CreatedMgr : public core::Singleton<CreatedMgr> {};

// Asks for its own instance while it wakes, as managers do from Awake.
class SelfAskingMgr : public core::Singleton<SelfAskingMgr> {
public:
    SelfAskingMgr* seenInAwake = nullptr;

protected:
    // Runs while the outer Instance() call is still creating the object. If the new component
    // could not be found yet, this inner call would create another.
    void Awake() override { seenInAwake = Instance(); }
};

class ComponentService : public core::CSingletonComponent<ComponentService> {
public:
    // Counts calls on this one object, so a remade service is recognised by its 0.
    int signs = 0;
    void Sign() override { ++signs; }
};

class PlainService : public core::CSingleton<PlainService> {
public:
    PlainService() { ++constructed; }
    // Static, so it counts constructions over the whole process and is not reset between tests.
    static inline int constructed = 0;
};

}  // namespace qmtest

namespace {

using engine::GameObject;
using qmtest::SceneMgr;

// Scenes "A" and "B" each hold SceneMgr objects with ids; "Two" holds two of them.
void useScenes(engine::World& world) {
    // Builds a scene by name and returns false for an unknown one. Objects go into the scene
    // passed in, in the order of the add calls, so "Two" holds id 3 before id 4.
    world.scenes().SetSource([](const std::string& name, engine::Scene& into) {
        auto add = [&](int id) {
            GameObject::Create("mgr" + std::to_string(id), into)->AddComponent<SceneMgr>()->id = id;
        };
        if (name == "A")
            add(1);
        else if (name == "B")
            add(2);
        else if (name == "Two")
            add(3), add(4);
        else if (name != "Empty")
            return false;
        return true;
    });
}

class Singletons : public ::testing::Test {
protected:
    void SetUp() override { engine::log::SetConsole(false); }
};

TEST_F(Singletons, TwoInTheSceneGiveTheFirstAndCreateNothing) {
    engine::World world;
    useScenes(world);
    ASSERT_TRUE(world.scenes().LoadScene("Two"));
    SceneMgr* mgr = SceneMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->id, 3);
    EXPECT_EQ(SceneMgr::Instance(), mgr);
    // Still the two placed by the scene, and the empty kept scene below confirms that no third was
    // created.
    EXPECT_EQ(engine::FindObjectsOfType<SceneMgr>().size(), 2u);
    EXPECT_EQ(world.scenes().KeptScene().rootCount(), 0);
}

TEST_F(Singletons, ASceneBoundManagerIsReplacedByTheNextScenesOwn) {
    engine::World world;
    useScenes(world);
    ASSERT_TRUE(world.scenes().LoadScene("A"));
    EXPECT_EQ(SceneMgr::Instance()->id, 1);
    ASSERT_TRUE(world.scenes().LoadScene("B"));
    ASSERT_NE(SceneMgr::Instance(), nullptr);
    // Loading B destroyed A's manager, so the remembered instance has to be dropped and the search
    // run again, giving 2 and not 1.
    EXPECT_EQ(SceneMgr::Instance()->id, 2);
    // A scene without one: a new manager is created and kept.
    ASSERT_TRUE(world.scenes().LoadScene("Empty"));
    SceneMgr* created = SceneMgr::Instance();
    ASSERT_NE(created, nullptr);
    // The untouched id 0 shows that this one was created, not found.
    EXPECT_EQ(created->id, 0);
    EXPECT_EQ(created->gameObject().name(), "qmtest::SceneMgr");
    ASSERT_TRUE(world.scenes().LoadScene("A"));
    // Scene A brings its own manager with id 1, but the living instance wins over it.
    EXPECT_EQ(SceneMgr::Instance(), created);  // kept across the load, so no search
}

TEST_F(Singletons, CreatedManagerIsNamedWithTheFullTypeNameAndKept) {
    engine::World world;
    useScenes(world);
    qmtest::CreatedMgr* mgr = qmtest::CreatedMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->gameObject().name(), "qmtest::CreatedMgr");
    // Being in the kept scene is what lets the same pointer come back after the load below.
    EXPECT_EQ(mgr->gameObject().scene(), &world.scenes().KeptScene());
    ASSERT_TRUE(world.scenes().LoadScene("A"));
    EXPECT_EQ(qmtest::CreatedMgr::Instance(), mgr);
}

TEST_F(Singletons, SettingNullMakesTheNextGetSearchAgain) {
    engine::World world;
    useScenes(world);
    ASSERT_TRUE(world.scenes().LoadScene("Empty"));
    SceneMgr* created = SceneMgr::Instance();
    GameObject* placed = GameObject::Create("placed");
    SceneMgr* other = placed->AddComponent<SceneMgr>();
    other->id = 9;
    // A second manager in the active scene changes nothing as long as an instance is remembered.
    EXPECT_EQ(SceneMgr::Instance(), created);
    // Only forgets the pointer: the created manager lives on in the kept scene, so the next search
    // has two candidates.
    SceneMgr::SetInstance(nullptr);
    // The search walks the active scene before the kept objects.
    EXPECT_EQ(SceneMgr::Instance(), other);
    // An instance can also be set by hand, and it is then returned without a search, even though
    // the search would prefer the other.
    SceneMgr::SetInstance(created);
    EXPECT_EQ(SceneMgr::Instance(), created);
}

TEST_F(Singletons, AManagerAskingForItselfWhileWakingFindsItself) {
    engine::World world;
    qmtest::SelfAskingMgr* mgr = qmtest::SelfAskingMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->seenInAwake, mgr);
    // Exactly one object proves that the nested request made no duplicate.
    EXPECT_EQ(engine::FindObjectsOfType<qmtest::SelfAskingMgr>().size(), 1u);
}

TEST_F(Singletons, ComponentSingletonIsNamedSimplyAndRemadeAfterDestruction) {
    engine::World world;
    useScenes(world);
    qmtest::ComponentService* first = qmtest::ComponentService::Instance();
    ASSERT_NE(first, nullptr);
    first->Sign();
    // The name has no namespace here, unlike the managers derived from core::Singleton.
    EXPECT_EQ(first->gameObject().name(), "ComponentService");
    EXPECT_EQ(first->gameObject().scene(), &world.scenes().KeptScene());
    ASSERT_TRUE(world.scenes().LoadScene("A"));
    EXPECT_EQ(qmtest::ComponentService::Instance(), first);
    EXPECT_EQ(first->signs, 1);

    engine::DestroyImmediate(&first->gameObject());
    qmtest::ComponentService* second = qmtest::ComponentService::Instance();
    ASSERT_NE(second, nullptr);
    // The count is checked instead of comparing with the first pointer, since a new object may
    // reuse the freed address.
    EXPECT_EQ(second->signs, 0);
    EXPECT_EQ(engine::FindObjectsOfType<qmtest::ComponentService>().size(), 1u);

    // Destroyed at the end of a frame: the same.
    engine::Destroy(&second->gameObject());
    // Destroy is deferred, so the object is only gone once this frame has ended.
    world.Step(0.02);
    qmtest::ComponentService* third = qmtest::ComponentService::Instance();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<qmtest::ComponentService>().size(), 1u);
}

TEST_F(Singletons, PlainSingletonIsMadeOnceOnFirstUse) {
    // Read before the first use here. When the tests are repeated in one process the service
    // already exists, so the difference is 0 instead of 1 while the total stays 1.
    const int before = qmtest::PlainService::constructed;
    qmtest::PlainService* a = qmtest::PlainService::Instance();
    qmtest::PlainService* b = qmtest::PlainService::Instance();
    EXPECT_EQ(a, b);
    EXPECT_LE(qmtest::PlainService::constructed - before, 1);
    EXPECT_EQ(qmtest::PlainService::constructed, 1);
}

TEST(TypeNames, FullAndSimple) {
    EXPECT_EQ(core::FullTypeName(typeid(qmtest::SceneMgr)), "qmtest::SceneMgr");
    EXPECT_EQ(core::SimpleTypeName(typeid(qmtest::SceneMgr)), "SceneMgr");
    // The template arguments are cut off as well as the namespace; otherwise the argument's own
    // "::" could confuse the result.
    EXPECT_EQ(core::SimpleTypeName(typeid(core::Singleton<qmtest::SceneMgr>)), "Singleton");
}

}  // namespace

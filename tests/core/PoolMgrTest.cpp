// Pools: policies, spawning from bundles, single and delayed returns, and returning everything.
#include "core/PoolMgr.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempDir.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/Packer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

using namespace core;
using engine::Transform;

namespace {

// A walking student as DespawnAll sees it: a queue of arrival actions and a running mover.
class FakeStudent : public engine::Component, public IPooledWalker {
public:
    // The defaults equal the state that clearing leaves behind, so a check for 0 and false only
    // means something because the prefab sets 3 and true.
    int queued = 0;
    bool moving = false;
    // Fills the walker from the "fields" object of its prefab component; both keys must match the
    // JSON written in SetUp.
    void ReadFields(const engine::Value& f) override {
        queued = f.GetInt("queued");
        moving = f.GetBool("moving");
    }
    void ClearAllAiActions() override { queued = 0; }
    void StopMove() override { moving = false; }
};

// Gives each test its own packed bundles, a fresh world and a manager object carrying both the
// spawn pool and the pool manager.
class PoolMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The string must equal the "type" in the prefab JSON below, which is how the prefab
        // refers to this class.
        engine::ComponentRegistry::Register<FakeStudent>("FakeStudent");
        AssetMgr::RegisterComponents();
        // The non-default fields and the "Hat" child let a test see that component data and
        // hierarchy both survive packing and spawning.
        dir.Write("content/prefabs/AI_Basic.json",
                  R"({"name": "AI_Basic", "components": [{"type": "FakeStudent",
                      "fields": {"queued": 3, "moving": true}}], "children": [{"name": "Hat"}]})");
        dir.Write("content/prefabs/BubbleUI.json", R"({"name": "BubbleUI"})");
        engine::assets::PackOptions o;
        o.contentRoots = {dir / "content"};
        // This folder must lie under the streaming path set below; the first test also spells it
        // out when it deletes a bundle.
        o.outDir = dir / "StreamingAssets/AllAssetBundles/Andriod";
        o.prefixLength = engine::assets::kDefaultBundlePrefix;
        // A fatal failure here makes gtest skip the test body, so no test runs against missing
        // bundles.
        ASSERT_TRUE(engine::assets::Pack(o).Ok());
        AB_ResFilePath::SetStreamingAssetPath((dir / "StreamingAssets").string());
        // The asset manager is one shared instance that outlives each fixture, so it is reset
        // before Init as well as in TearDown.
        assets.Reset();
        assets.Init(AssetLoadMode::AssetBundleMode);  // no shared bundles here: logged, not needed
        // The pool manager lives with its pool component on one kept object, as on "Manager".
        auto* object = engine::GameObject::Create("Manager");
        engine::DontDestroyOnLoad(object);
        object->AddComponent<engine::pool::SpawnPool>();
        pools = object->AddComponent<PoolMgr>();
        // Drops what Init logged about the shared bundles; without this the tests that demand an
        // empty log would fail.
        log.Clear();
    }
    void TearDown() override { assets.Reset(); }
    // Advances the world in steps of 0.1 s, so the time is rounded up: frames(0.85) makes 9 steps,
    // or 0.9 s. Floating-point sums can add a step too: ten additions of 0.1 stay just below 1, so
    // frames(1) makes 11.
    void frames(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) world.Step(0.1);
    }

    // Members are destroyed in reverse order, so the world goes before the log and the directory.
    testutil::TempDir dir;
    testutil::LogCapture log;
    engine::World world;
    AssetMgr& assets = AssetMgr::Instance();
    PoolMgr* pools = nullptr;
};

}  // namespace

TEST(PoolPolicyTable, EachPolicySetsItsCullingValuesWithCullingOff) {
    engine::World world;
    auto* object = engine::GameObject::Create("Manager");
    PoolMgr* pools = object->AddComponent<PoolMgr>();
    // Columns are policy number, instances culled per pass, delay, and instances kept. Policy 2
    // thus gives 4, 7 and 8. The number 7 has no policy of its own and yields zeros throughout,
    // while policy 0 still keeps 1.
    struct Case {
        int policy, perPass;
        float delay;
        int kept;
    } cases[] = {{0, 0, 0, 1}, {1, 2, 10, 4}, {2, 4, 7, 8}, {3, 8, 5, 16}, {7, 0, 0, 0}};
    for (const Case& c : cases) {
        auto p = pools->GetTemplatePool(&object->transform(), PoolPolicy(c.policy));
        EXPECT_EQ(p.cullMaxPerPass, c.perPass) << c.policy;
        EXPECT_EQ(p.cullDelay, c.delay) << c.policy;
        EXPECT_EQ(p.cullAbove, c.kept) << c.policy;
        EXPECT_FALSE(p.cullDespawned);
        EXPECT_FALSE(p.limitInstances);
        EXPECT_EQ(p.prefab, object);
    }
}

TEST_F(PoolMgrTest, FirstPooledSpawnOpensAndClosesTheBundleLaterOnesDoNotTouchIt) {
    Transform* a = assets.LoadGameobjFromPool("AI_Basic", PoolPolicy::None);
    ASSERT_TRUE(a);
    // The request uses "AI_Basic" but the count is looked up in lower case. An empty optional, not
    // 0, means that no entry is left.
    EXPECT_EQ(assets.ReferenceCount("ai_basic"), std::nullopt);  // opened, then given back
    EXPECT_TRUE(log.Errors().empty());
    // The bundle file may even vanish now: the pool keeps its template.
    std::filesystem::remove(dir / "StreamingAssets/AllAssetBundles/Andriod/ai_basic");
    // The first instance is still out, so this call has to make a second one from the template.
    Transform* b = assets.LoadGameobjFromPool("AI_Basic", PoolPolicy::None);
    ASSERT_TRUE(b);
    EXPECT_NE(a, b);
    // Stricter than checking for errors: a line of any kind, from either spawn, would fail here.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(a->Find("Hat"));
    EXPECT_EQ(a->gameObject().GetComponent<FakeStudent>()->queued, 3);
    EXPECT_TRUE(pools->spawnPool()->IsSpawned(a));

    EXPECT_FALSE(assets.LoadGameobjFromPool("NoSuchModel", PoolPolicy::Little));
    // A failed load must not leave an empty pool behind under the requested name.
    EXPECT_FALSE(pools->spawnPool()->HasPool("NoSuchModel"));
}

TEST_F(PoolMgrTest, ReturnedInstancesAreReusedAndReturningTwiceDoesNothing) {
    Transform* a = assets.LoadGameobjFromPool("BubbleUI", PoolPolicy::Huge);
    pools->DespawnOne(a);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(pools->spawnPool()->IsSpawned(a));
    pools->DespawnOne(a);  // already back: nothing
    // A count of 2 would mean the same instance is queued twice and could be handed to two
    // callers.
    EXPECT_EQ(pools->spawnPool()->DespawnedCount("BubbleUI"), 1);
    Transform* again = assets.LoadGameobjFromPool("BubbleUI", PoolPolicy::Huge);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(a->gameObject().activeSelf());
    // Huge stores its values, but with culling off no returned instance is ever destroyed.
    const auto* description = pools->spawnPool()->GetPrefabPool("BubbleUI");
    EXPECT_EQ(description->cullMaxPerPass, 8);
    std::vector<Transform*> many;
    // The first instance is still out, so these loads make 40 more. That is above the 16 kept by
    // policy 3 in the table, and 30 s is past its delay of 5, so active culling would lower the
    // count.
    for (int i = 0; i < 40; ++i) many.push_back(assets.LoadGameobjFromPool("BubbleUI", PoolPolicy::Huge));
    for (Transform* t : many) pools->DespawnOne(t);
    frames(30);
    EXPECT_EQ(pools->spawnPool()->DespawnedCount("BubbleUI"), 40);
}

TEST_F(PoolMgrTest, DelayedReturnHappensOnTimeAndOnlyForTheSameSpawn) {
    Transform* a = assets.LoadGameobjFromPool("BubbleUI", PoolPolicy::Little);
    // Both returns are queued for the same spawn, due at 1.0 s and 2.0 s. The checks fall at about
    // 0.9 s and 1.2 s, on either side of the first.
    pools->DespawnOne(a, 1.0f);
    pools->DespawnOne(a, 2.0f);
    frames(0.85);
    EXPECT_TRUE(pools->spawnPool()->IsSpawned(a));
    frames(0.3);
    EXPECT_FALSE(pools->spawnPool()->IsSpawned(a));
    // Spawned again before the second delayed return is due: that return belongs to the old spawn.
    EXPECT_EQ(assets.LoadGameobjFromPool("BubbleUI", PoolPolicy::Little), a);
    // Runs to about 2.7 s, past the second return's due time, so a return tied only to the
    // transform would have taken the new spawn away.
    frames(1.5);
    EXPECT_TRUE(pools->spawnPool()->IsSpawned(a));
    // Delayed return of something never spawned: nothing.
    pools->DespawnOne(&pools->transform(), 0.5f);
    frames(1);
    EXPECT_TRUE(pools->gameObject().activeSelf());
}

TEST_F(PoolMgrTest, DespawnAllStopsEveryStudentThenReturnsEverything) {
    std::vector<Transform*> spawned;
    for (int i = 0; i < 3; ++i) spawned.push_back(assets.LoadGameobjFromPool("AI_Basic", PoolPolicy::None));
    spawned.push_back(assets.LoadGameobjFromPool("BubbleUI", PoolPolicy::Little));
    // A student moved elsewhere in the scene and destroyed there simply drops out.
    spawned[1]->SetParent(nullptr);
    engine::DestroyImmediate(&spawned[1]->gameObject());
    // Index 1 is left out because its object is destroyed and the pointer dangles.
    std::vector<FakeStudent*> students = {spawned[0]->gameObject().GetComponent<FakeStudent>(),
                                          spawned[2]->gameObject().GetComponent<FakeStudent>()};
    pools->DespawnAll();
    EXPECT_TRUE(pools->spawnPool()->Spawned().empty());
    // These pointers stay valid because a return deactivates the instance instead of destroying
    // it.
    for (FakeStudent* s : students) {
        EXPECT_EQ(s->queued, 0);
        EXPECT_FALSE(s->moving);
        EXPECT_FALSE(s->gameObject().activeSelf());
    }
    // Pools and their instances outlive a scene change: they sit on the kept object.
    world.scenes().SetSource([](const std::string&, engine::Scene&) { return true; });
    world.scenes().LoadScene("Capter_2");
    // Three were spawned and one destroyed, which leaves two waiting.
    EXPECT_EQ(pools->spawnPool()->DespawnedCount("AI_Basic"), 2);
    // Also fixes which of the two waiting instances is handed out: the later spawned one.
    EXPECT_EQ(assets.LoadGameobjFromPool("AI_Basic", PoolPolicy::None), spawned[2]);
}

TEST_F(PoolMgrTest, WithoutAPoolComponentNothingIsSpawnedAndNothingBreaks) {
    pools->gameObject().GetComponent<engine::pool::SpawnPool>();
    // Removes only the spawn pool; the pool manager stays on the object and has to cope with its
    // absence.
    engine::DestroyImmediate(pools->gameObject().GetComponent<engine::pool::SpawnPool>());
    EXPECT_FALSE(assets.LoadGameobjFromPool("BubbleUI", PoolPolicy::None));
    pools->DespawnAll();
    pools->DespawnOne(nullptr);
    EXPECT_TRUE(log.HasError("加载:BubbleUI错误！！"));
}

TEST_F(PoolMgrTest, LoadGameobjInstantiatesAndKeepsItsReference) {
    Transform* t = assets.LoadGameobj("BubbleUI");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->gameObject().name(), "BubbleUI(Clone)");
    // Unlike a pooled spawn, a direct load leaves its reference counted until UnloadAsset gives it
    // back.
    EXPECT_EQ(assets.ReferenceCount("bubbleui"), 1);
    assets.UnloadAsset("BubbleUI", false, false);
    EXPECT_EQ(assets.ReferenceCount("bubbleui"), std::nullopt);
    EXPECT_FALSE(assets.LoadGameobj("WaitOpen"));
    // One failed load logs two lines in this order: first with the lower-case name, then with the
    // name as requested.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"加载 waitopen 出错！", "加载:WaitOpen错误！！"}));
}

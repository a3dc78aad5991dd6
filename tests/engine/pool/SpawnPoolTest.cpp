// The pool facility's own switches: the instance limit and culling of returned instances.
#include "engine/pool/SpawnPool.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

TEST(SpawnPool, LimitAndCullingWorkWhenSwitchedOn) {
    log::SetConsole(false);
    World world;
    Scene templates("templates");
    GameObject* coin = GameObject::Create("Coin", templates);
    auto* pool = GameObject::Create("Pools")->AddComponent<pool::SpawnPool>();

    pool::PrefabPool p;
    p.prefab = coin;
    p.limitInstances = true;
    p.limitAmount = 6;
    p.cullDespawned = true;
    p.cullAbove = 2;
    p.cullDelay = 1;
    p.cullMaxPerPass = 1;
    ASSERT_TRUE(pool->CreatePrefabPool(p));
    EXPECT_FALSE(pool->CreatePrefabPool(p));  // one pool per template name
    EXPECT_EQ(pool->prefabPoolOptions.size(), 1u);
    EXPECT_FALSE(pool->Spawn("Gem"));

    std::vector<Transform*> coins;
    while (Transform* t = pool->Spawn("Coin")) coins.push_back(t);
    EXPECT_EQ(coins.size(), 6u);
    EXPECT_EQ(coins[0]->parent(), &pool->transform());
    for (Transform* t : coins) EXPECT_TRUE(pool->Despawn(t));
    EXPECT_FALSE(pool->Despawn(coins[0]));
    EXPECT_EQ(pool->DespawnedCount("Coin"), 6);
    // One instance a second is destroyed until two are left.
    for (int i = 0; i < 25; ++i) world.Step(0.1);
    EXPECT_EQ(pool->DespawnedCount("Coin"), 4);
    for (int i = 0; i < 50; ++i) world.Step(0.1);
    EXPECT_EQ(pool->DespawnedCount("Coin"), 2);
    // Culled instances no longer count against the limit.
    int more = 0;
    while (pool->Spawn("Coin")) ++more;
    EXPECT_EQ(more, 6);
}

TEST(SpawnPool, InstancesDestroyedFromOutsideAreNeverHandedOutOrCounted) {
    // Destroyed instances may lie in the lists for a while (the spawned list sheds them only now and
    // then): a spawn must never return one, and the counts and the limit must not see them.
    log::SetConsole(false);
    World world;
    Scene templates("templates");
    GameObject* coin = GameObject::Create("Coin", templates);
    GameObject* gem = GameObject::Create("Gem", templates);
    auto* pool = GameObject::Create("Pools")->AddComponent<pool::SpawnPool>();
    pool::PrefabPool p;
    p.prefab = coin;
    p.limitInstances = true;
    p.limitAmount = 100;
    ASSERT_TRUE(pool->CreatePrefabPool(p));
    p.prefab = gem;
    ASSERT_TRUE(pool->CreatePrefabPool(p));

    std::vector<Transform*> coins, gems;
    for (int i = 0; i < 100; ++i) coins.push_back(pool->Spawn("Coin"));
    for (int i = 0; i < 10; ++i) gems.push_back(pool->Spawn("Gem"));
    ASSERT_EQ(pool->Spawn("Coin"), nullptr);  // at the limit
    // Half the live coins destroyed, and two of three returned gems: the ends of the lists and between.
    for (int i = 0; i < 100; i += 2) DestroyImmediate(&coins[size_t(i)]->gameObject());
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(pool->Despawn(gems[size_t(i)]));
    for (int i = 0; i < 9; ++i)
        if (i % 3 != 1) DestroyImmediate(&gems[size_t(i)]->gameObject());
    EXPECT_EQ(pool->SpawnedCount("Coin"), 50);
    EXPECT_EQ(pool->DespawnedCount("Gem"), 3);
    EXPECT_EQ(pool->Spawned().size(), 51u);

    // The three live gems come back, newest first, then new copies.
    EXPECT_EQ(pool->Spawn("Gem"), gems[7]);
    EXPECT_EQ(pool->Spawn("Gem"), gems[4]);
    EXPECT_EQ(pool->Spawn("Gem"), gems[1]);
    Transform* fresh = pool->Spawn("Gem");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject().activeSelf());
    // The destroyed coins no longer count against the limit.
    int more = 0;
    while (pool->Spawn("Coin")) ++more;
    EXPECT_EQ(more, 50);
    EXPECT_EQ(pool->SpawnedCount("Coin"), 100);
    for (Transform* t : pool->Spawned()) EXPECT_TRUE(t->gameObject().activeSelf());
}

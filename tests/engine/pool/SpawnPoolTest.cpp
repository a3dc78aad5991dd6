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

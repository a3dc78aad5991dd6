// Pool creation by policy, single and delayed returns, and returning everything.
#include "core/PoolMgr.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace core {

using engine::pool::PrefabPool;

engine::pool::SpawnPool* PoolMgr::spawnPool() {
    // The lookup runs only while the cached reference is empty, and a failed one is retried on the
    // next call, so callers must handle null.
    if (!spawnPool_) spawnPool_ = gameObject().GetComponent<engine::pool::SpawnPool>();
    return spawnPool_.get();
}

PrefabPool PoolMgr::GetTemplatePool(engine::Transform* prefab, PoolPolicy policy) const {
    PrefabPool p;
    p.prefab = prefab ? &prefab->gameObject() : nullptr;
    // Shared by every policy: with culling off, the numbers chosen below are only carried along in
    // the description.
    p.limitInstances = false;
    p.cullDespawned = false;
    switch (policy) {
        case PoolPolicy::None:
            p.cullMaxPerPass = 0, p.cullDelay = 0, p.cullAbove = 1;
            break;
        case PoolPolicy::Little:
            // From Little to Huge the batch and threshold grow while the delay shrinks: 2 per
            // pass, delay 10, above 4, against 8, 5 and 16.
            p.cullMaxPerPass = 2, p.cullDelay = 10, p.cullAbove = 4;
            break;
        case PoolPolicy::Much:
            p.cullMaxPerPass = 4, p.cullDelay = 7, p.cullAbove = 8;
            break;
        case PoolPolicy::Huge:
            p.cullMaxPerPass = 8, p.cullDelay = 5, p.cullAbove = 16;
            break;
        // Reached only by a value outside the four enumerators, such as a cast integer; it differs
        // from None in cullAbove, 0 instead of 1.
        default:
            p.cullMaxPerPass = 0, p.cullDelay = 0, p.cullAbove = 0;
            break;
    }
    return p;
}

void PoolMgr::CreatePool(engine::Transform* prefab, PoolPolicy policy,
                         std::shared_ptr<const void> keepAlive) {
    auto* pool = spawnPool();
    if (!pool) {
        engine::log::Error("PoolMgr: no SpawnPool on {}", name());
        return;
    }
    PrefabPool description = GetTemplatePool(prefab, policy);
    // GetTemplatePool leaves keepAlive unset, so it must be filled in before the description is
    // handed to the pool.
    description.keepAlive = std::move(keepAlive);
    pool->CreatePrefabPool(description);
}

void PoolMgr::DespawnOne(engine::Transform* instance) {
    auto* pool = spawnPool();
    // The IsSpawned test turns a repeated return of the same instance into a no-op.
    if (pool && pool->IsSpawned(instance)) pool->Despawn(instance);
}

void PoolMgr::DespawnOne(engine::Transform* instance, float delayTime) {
    auto* pool = spawnPool();
    // Spawned state is tested here when the call is made, not when the delay runs out.
    if (pool && pool->IsSpawned(instance)) pool->Despawn(instance, delayTime);
}

void PoolMgr::DespawnAll() {
    auto* pool = spawnPool();
    if (!pool) return;
    // Walkers are stopped while still spawned, and the return waits until after the loop;
    // instances without an IPooledWalker component are passed over.
    for (engine::Transform* t : pool->Spawned()) {
        if (auto* walker = t->gameObject().GetComponent<IPooledWalker>()) {
            walker->ClearAllAiActions();
            walker->StopMove();
        }
    }
    pool->DespawnAll();
}

}  // namespace core

// The pool manager: one pool per object template with a culling policy, over the engine's SpawnPool.
#pragma once

#include <memory>
#include <string>

#include "core/PoolPolicy.h"
#include "core/Singleton.h"
#include "engine/pool/PrefabPool.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/Component.h"

namespace core {

// What DespawnAll needs of a walking student: the student's component implements it, and DespawnAll
// stops every spawned one before the pools take it back, so no pending callback runs on a returned
// student.
class IPooledWalker {
public:
    virtual ~IPooledWalker() = default;
    virtual void ClearAllAiActions() = 0;
    virtual void StopMove() = 0;
};

// Found on the "Manager" object (which also carries the SpawnPool) through Singleton::Instance().
class PoolMgr : public Singleton<PoolMgr> {
public:
    PoolMgr() = default;
    PoolMgr(const PoolMgr&) : PoolMgr() {}

    // The pool component on this object, looked up again whenever the cached one is gone.
    engine::pool::SpawnPool* spawnPool();

    // Creates the pool of `prefab`'s name: no instance limit, culling off, the policy's culling values.
    // `keepAlive` holds whatever owns the template for as long as the pool lives.
    void CreatePool(engine::Transform* prefab, PoolPolicy policy, std::shared_ptr<const void> keepAlive = {});
    engine::pool::PrefabPool GetTemplatePool(engine::Transform* prefab, PoolPolicy policy) const;

    // Returns a spawned instance at once, or after `delayTime` seconds; nothing when it is not spawned.
    void DespawnOne(engine::Transform* instance);
    void DespawnOne(engine::Transform* instance, float delayTime);
    void DespawnAll();

private:
    engine::Ref<engine::pool::SpawnPool> spawnPool_;
};

}  // namespace core

// The object-pool component: pools of instances keyed by template name, spawned and returned.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/pool/PrefabPool.h"
#include "engine/scene/Component.h"

namespace engine::pool {

// Returned instances are deactivated and put back under the pool's object, so a pool on an object
// kept across scenes keeps its instances too. Instances destroyed by someone else simply drop out.
class SpawnPool : public Component {
public:
    SpawnPool() = default;
    SpawnPool(const SpawnPool&) : SpawnPool() {}  // a copied pool starts empty

    // The per-template options, in the order their pools were created.
    std::vector<PrefabPool> prefabPoolOptions;

    // Creates the pool of the template's name; false (logged) when it exists or has no template.
    bool CreatePrefabPool(const PrefabPool& description);
    bool HasPool(const std::string& name) const { return pools_.count(name) != 0; }
    const PrefabPool* GetPrefabPool(const std::string& name) const;

    // A despawned instance made active again, or a new copy of the template, under the pool's object.
    // Null when there is no such pool or its limit is reached.
    Transform* Spawn(const std::string& name);
    bool IsSpawned(const Transform* instance) const;
    // Returns a spawned instance at once; false when it is not spawned.
    bool Despawn(Transform* instance);
    // Returns it after `delay` scaled seconds, if it is still the same spawn by then.
    void Despawn(Transform* instance, double delay);
    // Returns every spawned instance of every pool.
    void DespawnAll();

    // Every spawned instance, in spawn order.
    std::vector<Transform*> Spawned() const;
    int SpawnedCount(const std::string& name) const;
    int DespawnedCount(const std::string& name) const;

protected:
    void Update() override;

private:
    struct Instance {
        Ref<GameObject> object;
        std::string pool;
        unsigned long long spawn = 0;  // which spawn this is, so stale delayed returns do nothing
        // The object's address, compared before asking the Ref whether it lives: a search of the
        // spawned list then reads only the one it finds, not every instance's life token.
        const GameObject* address = nullptr;
        bool Holds(const GameObject* o) const { return address == o && object.get() == o; }
    };
    struct Pool {
        PrefabPool description;
        std::vector<Ref<GameObject>> despawned;
        int instances = 0;
        double cullTimer = 0;
    };
    struct DelayedReturn {
        double at;
        Ref<GameObject> object;
        unsigned long long spawn;
    };

    // Drops the destroyed instances of `pool`'s despawned list, and now and then of the spawned list.
    void prune(Pool& pool);
    void returnInstance(std::size_t index);
    void cull(Pool& pool, double dt);

    std::map<std::string, Pool> pools_;
    // The pools that cull their returned instances, visited each frame, in the pools' (name) order.
    std::vector<std::pair<const std::string*, Pool*>> culled_;
    std::vector<Instance> spawned_;
    static constexpr std::size_t kPruneAbove = 64;
    std::size_t pruneAbove_ = kPruneAbove;
    std::vector<DelayedReturn> delayed_;
    unsigned long long nextSpawn_ = 1;
    double clock_ = 0;
};

}  // namespace engine::pool

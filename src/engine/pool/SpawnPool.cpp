// Spawning, returning and culling pooled instances.
#include "engine/pool/SpawnPool.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine::pool {

bool SpawnPool::CreatePrefabPool(const PrefabPool& description) {
    if (!description.prefab) {
        log::Error("SpawnPool: a pool needs a template");
        return false;
    }
    const std::string& name = description.prefab->name();
    if (pools_.count(name)) {
        log::Error("SpawnPool: a pool for {} exists already", name);
        return false;
    }
    prefabPoolOptions.push_back(description);
    const auto it = pools_.try_emplace(name).first;
    it->second.description = description;
    if (description.cullDespawned) {
        const auto at =
            std::lower_bound(culled_.begin(), culled_.end(), it->first,
                             [](const auto& entry, const std::string& n) { return *entry.first < n; });
        culled_.insert(at, {&it->first, &it->second});
    }
    return true;
}

const PrefabPool* SpawnPool::GetPrefabPool(const std::string& name) const {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : &it->second.description;
}

void SpawnPool::prune(Pool& pool) {
    // Every query skips destroyed instances where they lie, so the spawned list sheds them only once it
    // has doubled since it last did: a spawn need not visit every live instance of every pool.
    if (spawned_.size() >= pruneAbove_) {
        std::erase_if(spawned_, [](const Instance& i) { return !i.object; });
        pruneAbove_ = std::max<std::size_t>(kPruneAbove, spawned_.size() * 2);
    }
    std::erase_if(pool.despawned, [](const Ref<GameObject>& o) { return !o; });
}

Transform* SpawnPool::Spawn(const std::string& name) {
    auto it = pools_.find(name);
    if (it == pools_.end()) return nullptr;
    Pool& pool = it->second;
    prune(pool);
    GameObject* object = nullptr;
    if (!pool.despawned.empty()) {
        object = pool.despawned.back().get();
        pool.despawned.pop_back();
        object->SetActive(true);
    } else {
        int live = SpawnedCount(name);
        if (pool.description.limitInstances && live >= pool.description.limitAmount) return nullptr;
        object = Instantiate(*pool.description.prefab, &transform());
        if (!object) return nullptr;
        object->SetActive(true);
    }
    spawned_.push_back({Ref<GameObject>(object), name, nextSpawn_++, object});
    return &object->transform();
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    if (!instance) return false;
    for (const Instance& i : spawned_)
        if (i.Holds(&instance->gameObject())) return true;
    return false;
}

void SpawnPool::returnInstance(std::size_t index) {
    Instance instance = spawned_[index];
    spawned_.erase(spawned_.begin() + static_cast<std::ptrdiff_t>(index));
    GameObject* object = instance.object.get();
    if (!object) return;
    object->SetActive(false);
    object->transform().SetParent(&transform(), false);
    pools_[instance.pool].despawned.emplace_back(object);
}

bool SpawnPool::Despawn(Transform* instance) {
    if (!instance) return false;
    for (std::size_t i = 0; i < spawned_.size(); ++i) {
        if (spawned_[i].Holds(&instance->gameObject())) {
            returnInstance(i);
            return true;
        }
    }
    return false;
}

void SpawnPool::Despawn(Transform* instance, double delay) {
    if (delay <= 0) {
        Despawn(instance);
        return;
    }
    if (!instance) return;
    for (const Instance& i : spawned_) {
        if (i.Holds(&instance->gameObject())) {
            delayed_.push_back({clock_ + delay, i.object, i.spawn});
            return;
        }
    }
}

void SpawnPool::DespawnAll() {
    while (!spawned_.empty()) returnInstance(0);
    delayed_.clear();
}

std::vector<Transform*> SpawnPool::Spawned() const {
    std::vector<Transform*> out;
    for (const Instance& i : spawned_)
        if (GameObject* o = i.object.get()) out.push_back(&o->transform());
    return out;
}

int SpawnPool::SpawnedCount(const std::string& name) const {
    int n = 0;
    for (const Instance& i : spawned_) n += i.pool == name && i.object;
    return n;
}

int SpawnPool::DespawnedCount(const std::string& name) const {
    auto it = pools_.find(name);
    if (it == pools_.end()) return 0;
    int n = 0;
    for (const auto& o : it->second.despawned) n += bool(o);
    return n;
}

void SpawnPool::cull(Pool& pool, double dt) {
    pool.cullTimer += dt;
    if (pool.cullTimer < pool.description.cullDelay) return;
    pool.cullTimer = 0;
    // Pruned only when the count matters: asking each Ref whether its instance lives reads its life token,
    // a cache miss per returned student on every frame otherwise.
    std::erase_if(pool.despawned, [](const Ref<GameObject>& o) { return !o; });
    int extra = int(pool.despawned.size()) - pool.description.cullAbove;
    for (int k = 0; k < std::min(extra, pool.description.cullMaxPerPass); ++k) {
        Destroy(pool.despawned.front().get());
        pool.despawned.erase(pool.despawned.begin());
    }
}

void SpawnPool::Update() {
    double dt = Time::deltaTime();
    clock_ += dt;
    // No prune here: every query skips destroyed instances and each spawn prunes, so a frame need not
    // visit every live instance; only the despawned lists a cull counts are pruned, when it counts.
    // Due returns, in the order they were asked for; one for an instance returned (and perhaps
    // spawned again) since then is dropped.
    std::vector<DelayedReturn> due;
    std::erase_if(delayed_, [&](const DelayedReturn& d) {
        if (d.at > clock_) return false;
        due.push_back(d);
        return true;
    });
    for (const DelayedReturn& d : due) {
        for (std::size_t i = 0; i < spawned_.size(); ++i) {
            if (spawned_[i].object == d.object && spawned_[i].spawn == d.spawn && d.object) {
                returnInstance(i);
                break;
            }
        }
    }
    for (auto& [name, pool] : culled_) cull(*pool, dt);
}

}  // namespace engine::pool

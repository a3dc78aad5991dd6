// The description of one template's pool: the template, the instance limit and the culling settings.
#pragma once

#include <memory>

#include "engine/scene/GameObject.h"

namespace engine::pool {

struct PrefabPool {
    // The object copied for new instances, and whatever keeps it alive (a template's owner).
    const GameObject* prefab = nullptr;
    std::shared_ptr<const void> keepAlive;

    // With the limit on, no more than limitAmount instances exist; a spawn beyond it gives nothing.
    bool limitInstances = false;
    int limitAmount = 0;

    // With culling on, every cullDelay seconds at most cullMaxPerPass despawned instances are
    // destroyed while more than cullAbove of them are kept.
    bool cullDespawned = false;
    int cullAbove = 0;
    float cullDelay = 0;
    int cullMaxPerPass = 0;
};

}  // namespace engine::pool

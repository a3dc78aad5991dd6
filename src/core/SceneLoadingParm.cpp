// Finds a loading canvas's parts by name.
#include "core/SceneLoadingParm.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace core {

// The flag is set before the search, so this runs once per canvas: a part not found then keeps its
// null reference, and later calls do not look again. Users of these references must allow for
// null.
void SceneLoadingParm::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform& t = transform();
    auto object = [&](const char* name) -> engine::GameObject* {
        engine::Transform* found = t.FindDeep(name);
        return found ? &found->gameObject() : nullptr;
    };
    if (engine::GameObject* fill = object("LoadFillImage"))
        LoadFillImage = fill->GetComponent<engine::Image>();
    if (engine::GameObject* partic = object("ParticTrans")) ParticTrans = &partic->transform();
    AndriodNameObj = object("AndriodNameObj");
    IosNameObj = object("IosNameObj");
    ChinaNameObj = object("ChinaNameObj");
}

}  // namespace core

// The guide arrow's ten seconds and the task marker's short show.
#include "guidance/tutorial/GuideArrows.h"

#include "core/AssetMgr.h"
#include "core/DelayTaskManager.h"
#include "engine/scene/GameObject.h"

namespace guidance {

void GuideArrows::Start() {
    // The asset is unloaded before the object is destroyed, both in one delayed call ten seconds
    // after Start.
    Invoke("remove", kLifetime, [this] {
        core::AssetMgr::Instance().UnloadAsset("guidearrow", true, true);
        engine::Destroy(&gameObject());
    });
}

void GuideTagAnim::OnEnable() {
    // The marker to hide is the parent when there is one, otherwise this object.
    engine::Transform* parent = transform().parent();
    engine::GameObject* marker = parent ? &parent->gameObject() : &gameObject();
    // The delayed task keeps a Ref and tests it, since the marker may be gone after two seconds.
    engine::Ref<engine::GameObject> keep(marker);
    if (auto* delay = core::DelayTaskManager::Instance())
        delay->DelayToDo(kShownFor, [keep] {
            if (engine::GameObject* m = keep.get()) m->SetActive(false);
        });
}

}  // namespace guidance

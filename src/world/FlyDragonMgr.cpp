// Making and finding the dragon seats.
#include "world/FlyDragonMgr.h"

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "world/SimpleNavigate.h"

namespace world {

// Builds a seat's dragon from two prefabs, the FlyDragonBasic carrier and the model for its chair
// level, and records it by seat index. The map doesn't keep a dragon alive, so an entry can
// outlast its object and has to be tested before use. For a dragon that still exists, just the
// model changes and `pos` is ignored.
void FlyDragonMgr::GenDragon(int index, int chairLev, const glm::vec3& pos) {
    auto it = flyDragonActionDic.find(index);
    if (it != flyDragonActionDic.end()) {
        if (FlyDragonAction* dragon = it->second.get()) {
            // The order matters: Init finds the parts of the new model, and the two calls after it
            // show the state and the student's sprite through those references.
            dragon->ChangeModel(chairLev);
            dragon->Init();
            dragon->SetCurAnim();
            dragon->ShowTargetAiObj();
            return;
        }
        // Its object went with a scene change: the seat is made afresh.
        flyDragonActionDic.erase(it);
    }

    core::AssetMgr& assets = core::AssetMgr::Instance();
    engine::Transform* basic = assets.LoadGameobj("FlyDragonBasic");
    if (!basic) {
        engine::log::Error("FlyDragonMgr: no FlyDragonBasic for seat {}", index);
        return;
    }
    basic->SetParent(&transform(), false);
    basic->SetPosition(pos);
    basic->gameObject().SetActive(true);
    FlyDragonAction* dragon = basic->gameObject().GetComponent<FlyDragonAction>();
    if (!dragon) dragon = basic->gameObject().AddComponent<FlyDragonAction>();
    // Registered before the model is loaded, so the seat can be found even if its model is
    // missing.
    flyDragonActionDic[index] = dragon;

    const char* modelName = FlyDragonAction::ModelTemplate(chairLev);
    if (engine::Transform* model = assets.LoadGameobj(modelName)) {
        model->SetParent(basic, false);
        model->SetAsFirstSibling();
        model->SetLocalPosition(glm::vec3(0));
        model->gameObject().SetActive(true);
    } else {
        engine::log::Error("FlyDragonMgr: no dragon model {}", modelName);
    }
    // Needs the model in place as first child, and must come before SetAiIdle, which shows the
    // parts found here.
    dragon->Init();
    dragon->SetAiIdle();
}

FlyDragonAction* FlyDragonMgr::GetFlyDragonAction(int index) {
    auto it = flyDragonActionDic.find(index);
    // A seat whose dragon was destroyed counts as one that has none.
    FlyDragonAction* dragon = it == flyDragonActionDic.end() ? nullptr : it->second.get();
    if (!dragon) engine::log::Error("找不到对应");
    return dragon;
}

}  // namespace world

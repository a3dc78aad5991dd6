// The references of one loading canvas: its bar, the particle riding on it and the name logos.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace core {

class SceneLoadingParm : public engine::Component {
public:
    // Found among the canvas's descendants by these names when the canvas wakes.
    engine::Ref<engine::Image> LoadFillImage;      // "LoadFillImage"
    engine::Transform* ParticTrans = nullptr;      // "ParticTrans"
    engine::GameObject* AndriodNameObj = nullptr;  // "AndriodNameObj"
    engine::GameObject* IosNameObj = nullptr;      // "IosNameObj"
    engine::GameObject* ChinaNameObj = nullptr;    // "ChinaNameObj"

    // Starts the canvas's skeletal animations; this canvas has none yet.
    void ShowSkeletonObj() {}
    void CheckQuenLoginStatus() {}

    // Looks the references up (idempotent; the controller may ask before Awake has run).
    void Bind();

protected:
    void Awake() override { Bind(); }

private:
    bool bound_ = false;
};

}  // namespace core

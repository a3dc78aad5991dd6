// Objects that go away by themselves (back to their pool, hidden after a while), and the billboard.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

// Returns its object to the pool DespawnTime seconds after each time it is enabled.
class AutoDespawn : public engine::Component {
public:
    float DespawnTime = 10;
    void ReadFields(const engine::Value& fields) override;

protected:
    void OnEnable() override;
};

// A note shown for hideTime seconds.
class AutoHide : public engine::Component {
public:
    float hideTime = 1;
    float curTime = 0;

    void OnShow();
    void OnHide();
    void SetHideTime(float seconds) { hideTime = seconds; }
    void ReadFields(const engine::Value& fields) override;

protected:
    void Update() override;
};

// A splash shown at full alpha for hideTime seconds; showing it again while it is up keeps it up longer.
class AutoHide_Alpha : public engine::Component {
public:
    float hideTime = 3;
    engine::CanvasGroup* alpha = nullptr;
    float curTime = 0;

    void OnShow();
    void OnHide();
    void SetHideTime(float seconds) { hideTime = seconds; }
    void ReadFields(const engine::Value& fields) override;

protected:
    void Update() override;
};

// Faces the way the main camera looks each time it is enabled.
class LookAtCamera : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace ui

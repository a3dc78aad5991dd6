// Objects that move by themselves: bobbing, spinning, the floating light, the lightning of school
// activities and the end of a monster's death clip.
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animation;
class BoxCollider;
}  // namespace engine

namespace ui {

// Bobs half a unit up and down, each object at its own pace, after a random start delay.
class UpDownAnim : public engine::Component {
public:
    engine::Sequence sequence;
    float curLocalPosY = 0;

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Tween wait_;
};

class SelfRotate : public engine::Component {
public:
    glm::vec3 DirVector3{0, 1, 0};
    float RoateSpeed = 0;  // degrees per second

    // Fields: "DirVector3", "RoateSpeed".
    void ReadFields(const engine::Value& fields) override;

protected:
    void Update() override;
};

// Floats between heights 2.2 and 2.5 at one unit per second once it has a direction.
class LightAnim : public engine::Component {
public:
    float moveFlag = 0;  // +1 up, -1 down, 0 still

protected:
    void Update() override;
};

// Shown while a school activity's countdown runs.
class LightningAnim : public engine::Component {
public:
    engine::Animation* anim = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int subscription_ = 0;
};

// The event at the end of a monster's death clip.
class ModelaAnimaEvent : public engine::Component {
public:
    engine::BoxCollider* boxCollider = nullptr;

    void LongDeath();

protected:
    void Awake() override;
};

}  // namespace ui

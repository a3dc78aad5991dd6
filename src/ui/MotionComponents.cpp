// Bobbing, spinning, floating, lightning and the monster's vanish.
#include "ui/MotionComponents.h"

#include <glm/gtc/quaternion.hpp>

#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/anim/Animation.h"
#include "engine/input/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "ui/EffectMgr.h"

namespace ui {

// Moves and switches scene objects, partly through tweens and partly by per-frame steps scaled
// with delta time. UpDownAnim waits a random delay and then loops a tween sequence, while
// SelfRotate and LightAnim advance in Update. LightningAnim and ModelaAnimaEvent react to events
// instead, the first to a global signal and the second to a call of LongDeath.
void UpDownAnim::Start() {
    curLocalPosY = transform().localPosition().y;
    const float delay = core::Rand().Range(0.0f, 1.5f);
    wait_ = engine::tween::DelayedCall(delay, [this] {
        // Drawn once per object and used for both halves, so a draw of 1.5 gives a steady
        // three-second cycle.
        const float d = core::Rand().Range(1.0f, 2.0f);
        sequence = engine::tween::NewSequence();
        sequence
            .Append(
                engine::tween::LocalMoveY(transform(), curLocalPosY + 0.5f, d).SetEase(engine::Ease::Linear))
            .Append(engine::tween::LocalMoveY(transform(), curLocalPosY, d).SetEase(engine::Ease::Linear));
        sequence.SetLoops(1000000);
        sequence.SetTarget(this);
    });
    wait_.SetTarget(this);
}

void UpDownAnim::OnDisable() {
    wait_.Kill();
}

void SelfRotate::ReadFields(const engine::Value& f) {
    // Anything but an array of three numbers keeps the default axis, straight up.
    if (const engine::Value& axis = f["DirVector3"]; axis.IsArray() && axis.Items().size() == 3)
        DirVector3 = {axis.Items()[0].AsFloat(), axis.Items()[1].AsFloat(), axis.Items()[2].AsFloat()};
    RoateSpeed = f.GetFloat("RoateSpeed", RoateSpeed);
}

void SelfRotate::Update() {
    // A zero axis can't be normalized, so such an object stays still.
    if (glm::length(DirVector3) <= 0) return;
    const float degrees = RoateSpeed * float(engine::Time::deltaTime());
    // The step is multiplied on the right, so it turns about the object's own axis; 90 degrees per
    // second over a 0.02 s frame adds 1.8 degrees.
    transform().SetLocalRotation(transform().localRotation() *
                                 glm::angleAxis(glm::radians(degrees), glm::normalize(DirVector3)));
}

void LightAnim::Update() {
    glm::vec3 p = transform().localPosition();
    // Between the two heights the flag keeps its value, so a light that starts at 2.3 with flag 0
    // doesn't move. The position may pass a limit by one frame's step before the direction flips.
    if (p.y >= 2.5f)
        moveFlag = -1;
    else if (p.y <= 2.2f)
        moveFlag = 1;
    p.y += moveFlag * float(engine::Time::deltaTime());
    transform().SetLocalPosition(p);
}

void LightningAnim::Awake() {
    if (!anim) anim = GetComponent<engine::Animation>();
    if (core::GlobeFunction* globe = core::GlobeFunction::Instance()) {
        // The listener holds a Ref and tests it, rather than relying on a raw this that might
        // outlive the object.
        engine::Ref<engine::GameObject> self = &gameObject();
        subscription_ = globe->PlayLightningAnim.AddListener([self](bool show) {
            if (self) self->SetActive(show);
        });
    }
}

void LightningAnim::OnDestroy() {
    if (!subscription_) return;
    // The world is checked before the singleton is asked for, so that nothing is looked up when no
    // world is left.
    if (engine::World::Current())
        if (core::GlobeFunction* globe = core::GlobeFunction::Instance())
            globe->PlayLightningAnim.RemoveListener(subscription_);
    subscription_ = 0;
}

void ModelaAnimaEvent::Awake() {
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
}

void ModelaAnimaEvent::LongDeath() {
    if (boxCollider) boxCollider->SetEnabled(true);
    // The effect is started from this transform before the parent is switched off, which takes
    // this object out of the active scene with it.
    if (auto* effects = EffectMgr::Instance()) effects->PlayZeriviziHidelEff(&transform(), 2);
    if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

}  // namespace ui

// Tween shortcuts for transforms, sequences and delayed calls.
#include "engine/tween/Tweens.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

namespace detail {
// Without a world the handle still holds a core, so chained setters work, but no manager advances
// it.
Tween add(std::shared_ptr<engine::detail::TweenCore> core) {
    if (TweenManager* m = TweenManager::Current()) return m->Add(std::move(core));
    log::Error("Tween made without a world: it will not run");
    return Tween(std::move(core));
}
}  // namespace detail

namespace {

// The tweens below capture a raw Transform pointer. It is this target that guards them: goTo
// checks targetGone before it runs init or apply, so the pointer is not used once the object is
// being destroyed. Changing the target of such a tween takes that guard away.
Tween targeted(Tween t, Transform& target) {
    t.SetTarget(&target.gameObject());
    return t;
}

Tween axis(Transform& t, int index, float end, double duration, bool local) {
    Transform* p = &t;
    return targeted(
        To<float>([p, index, local] { return local ? p->localPosition()[index] : p->position()[index]; },
                  [p, index, local](const float& v) {
                      // The whole position is read again at each step and one component replaced,
                      // so MoveX and MoveY can run on the same transform together.
                      glm::vec3 pos = local ? p->localPosition() : p->position();
                      pos[index] = v;
                      local ? p->SetLocalPosition(pos) : p->SetPosition(pos);
                  },
                  end, duration),
        t);
}

Tween rotate(Transform& t, const glm::vec3& euler, double duration, RotateMode mode, bool local) {
    Transform* p = &t;
    // Euler angles are interpolated as plain numbers here: from 0 to 720, progress 0.25 gives 180.
    // The quaternion way below cannot do this, because as a rotation 720 degrees is the same as 0
    // and nothing would turn.
    if (mode == RotateMode::FastBeyond360) {
        return targeted(To<glm::vec3>([p, local] { return local ? p->localEulerAngles() : p->eulerAngles(); },
                                      [p, local](const glm::vec3& e) {
                                          local ? p->SetLocalEulerAngles(e) : p->SetEulerAngles(e);
                                      },
                                      euler, duration),
                        t);
    }
    return local ? LocalRotateQuaternion(t, EulerToQuat(euler), duration)
                 : RotateQuaternion(t, EulerToQuat(euler), duration);
}

Tween quaternion(Transform& t, const glm::quat& end, double duration, bool local) {
    struct Values {
        glm::quat start{1, 0, 0, 0};
    };
    // Shared by the two lambdas: init stores the start rotation, apply reads it at each step.
    auto values = std::make_shared<Values>();
    Transform* p = &t;
    auto core = std::make_shared<engine::detail::TweenCore>();
    core->duration = duration;
    core->init = [values, p, local](engine::detail::TweenCore&) {
        values->start = local ? p->localRotation() : p->rotation();
        // No distance is reported, so a speed-based setting would give a duration of 0 and jump
        // straight to the end.
        return 0.0;
    };
    core->apply = [values, p, end, local](float k) {
        glm::quat q = glm::slerp(values->start, end, k);
        local ? p->SetLocalRotation(q) : p->SetRotation(q);
    };
    return targeted(detail::add(std::move(core)), t);
}

Tween jump(Transform& t, const glm::vec3& end, float power, int jumps, double duration, bool local) {
    struct Values {
        glm::vec3 start{0};
    };
    auto values = std::make_shared<Values>();
    Transform* p = &t;
    // At least one arc; 0 or a negative count would break the split into arcs below.
    jumps = std::max(1, jumps);
    auto core = std::make_shared<engine::detail::TweenCore>();
    core->duration = duration;
    core->init = [values, p, local](engine::detail::TweenCore&) {
        values->start = local ? p->localPosition() : p->position();
        return 0.0;
    };
    core->apply = [values, p, end, power, jumps, local](float k) {
        glm::vec3 pos = values->start + (end - values->start) * k;
        // The whole part of u is the arc number, the fraction the place within it. With jumps = 2
        // and power = 3, k = 0.25 gives u = 0.5 and a height of 3 * 4 * 0.5 * 0.5 = 3, the peak; k
        // = 0.5 gives u = 0, the landing between the arcs.
        float u = k * static_cast<float>(jumps);
        u -= std::floor(u);
        // An overshooting ease can pass 1. At k = 1.1 with one jump, u would be 0.1 and lift the
        // end by 0.36 * power; this keeps the part beyond the end free of arcs.
        if (k >= 1.0f) u = 0;
        pos.y += power * 4.0f * u * (1.0f - u);
        local ? p->SetLocalPosition(pos) : p->SetPosition(pos);
    };
    return targeted(detail::add(std::move(core)), t);
}

}  // namespace

Tween Virtual(float from, float to, double duration, std::function<void(float)> onValue) {
    auto core = std::make_shared<engine::detail::TweenCore>();
    core->duration = duration;
    // k is the eased progress, so with Back or Elastic the value can leave the range from..to. An
    // empty onValue is skipped.
    core->apply = [from, to, onValue = std::move(onValue)](float k) {
        if (onValue) onValue(from + (to - from) * k);
    };
    return detail::add(std::move(core));
}

Tween DelayedCall(double delay, std::function<void()> action, bool unscaledTime) {
    auto core = std::make_shared<engine::detail::TweenCore>();
    // The wait is the tween's duration, not its delay, so Elapsed shows how far it has come and
    // Kill(true) runs the action at once. A plain Kill drops the action.
    core->duration = delay;
    core->ease = Ease::Linear;
    core->unscaled = unscaledTime;
    // The action takes the onComplete slot; calling OnComplete on the returned handle replaces it.
    core->onComplete = std::move(action);
    return detail::add(std::move(core));
}

Tween Move(Transform& t, const glm::vec3& end, double duration) {
    Transform* p = &t;
    // The start position is read at the first render, not here. A Move appended after another in a
    // sequence therefore sets out from where the first one ended.
    return targeted(To<glm::vec3>([p] { return p->position(); },
                                  [p](const glm::vec3& v) { p->SetPosition(v); }, end, duration),
                    t);
}

Tween MoveX(Transform& t, float end, double duration) {
    // The index picks the component of the vector: 0 is x, 1 is y, 2 is z.
    return axis(t, 0, end, duration, false);
}
Tween MoveY(Transform& t, float end, double duration) {
    return axis(t, 1, end, duration, false);
}
Tween MoveZ(Transform& t, float end, double duration) {
    return axis(t, 2, end, duration, false);
}

Tween LocalMove(Transform& t, const glm::vec3& end, double duration) {
    Transform* p = &t;
    return targeted(To<glm::vec3>([p] { return p->localPosition(); },
                                  [p](const glm::vec3& v) { p->SetLocalPosition(v); }, end, duration),
                    t);
}

Tween LocalMoveX(Transform& t, float end, double duration) {
    return axis(t, 0, end, duration, true);
}
Tween LocalMoveY(Transform& t, float end, double duration) {
    return axis(t, 1, end, duration, true);
}

Tween Scale(Transform& t, const glm::vec3& end, double duration) {
    Transform* p = &t;
    return targeted(To<glm::vec3>([p] { return p->localScale(); },
                                  [p](const glm::vec3& v) { p->SetLocalScale(v); }, end, duration),
                    t);
}

Tween Scale(Transform& t, float end, double duration) {
    // glm::vec3(end) fills all three components: 2 becomes (2, 2, 2).
    return Scale(t, glm::vec3(end), duration);
}

Tween Rotate(Transform& t, const glm::vec3& euler, double duration, RotateMode mode) {
    return rotate(t, euler, duration, mode, false);
}

Tween LocalRotate(Transform& t, const glm::vec3& euler, double duration, RotateMode mode) {
    return rotate(t, euler, duration, mode, true);
}

Tween RotateQuaternion(Transform& t, const glm::quat& end, double duration) {
    return quaternion(t, end, duration, false);
}

Tween LocalRotateQuaternion(Transform& t, const glm::quat& end, double duration) {
    return quaternion(t, end, duration, true);
}

Tween Jump(Transform& t, const glm::vec3& end, float power, int jumps, double duration) {
    return jump(t, end, power, jumps, duration, false);
}

Tween LocalJump(Transform& t, const glm::vec3& end, float power, int jumps, double duration) {
    return jump(t, end, power, jumps, duration, true);
}

Tween MoveAtSpeed(Transform& t, const glm::vec3& end, double speed) {
    // The speed travels in the duration parameter until goTo divides the distance by it: 10 units
    // at speed 4 take 2.5 seconds. A speed of 0 or less ends up as duration 0, a jump to the end.
    Tween tw = Move(t, end, speed);
    // Linear replaces the default OutQuad, under which the speed would vary along the way.
    tw.SetSpeedBased().SetEase(Ease::Linear);
    return tw;
}

Sequence NewSequence() {
    if (TweenManager* m = TweenManager::Current()) return m->AddSequence();
    log::Error("Sequence made without a world: it will not run");
    // Gives the caller a usable handle: tweens can still be appended, though no manager plays
    // them.
    auto core = std::make_shared<engine::detail::TweenCore>();
    core->isSequence = true;
    return Sequence(std::move(core));
}

int Kill(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    // A null target or a missing world touches nothing and returns 0.
    return m && target ? m->KillTweensOf(target, complete) : 0;
}

int Kill(const Transform& target, bool complete) {
    return Kill(&target.gameObject(), complete);
}

int Complete(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m && target ? m->CompleteTweensOf(target) : 0;
}

bool IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m && target && m->IsTweening(target);
}

void KillAll(bool complete) {
    if (TweenManager* m = TweenManager::Current()) m->KillAll(complete);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Also ends the walk exactly on the target. From 0 to 10 in steps of 3 the values are 3, 6, 9,
    // then 10, as the last gap of 1 fits in one step.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    glm::vec3 d = target - current;
    float len = glm::length(d);
    // The test for 0 keeps the division below from running on a zero length. Otherwise d / len is
    // the unit direction: d = (3, 4, 0) has length 5, and maxDelta = 1 moves by (0.6, 0.8, 0).
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

}  // namespace engine::tween

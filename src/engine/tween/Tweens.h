// Making tweens: any value through a getter and setter, transform shortcuts, sequences, delayed calls.
#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

namespace tween {

namespace detail {
inline double distance(float a, float b) {
    return std::abs(b - a);
}
inline double distance(double a, double b) {
    return std::abs(b - a);
}
template <typename V>
double distance(const V& a, const V& b) {
    return glm::length(b - a);
}
Tween add(std::shared_ptr<engine::detail::TweenCore> core);
}  // namespace detail

// Tweens whatever `get` reads and `set` writes, from its value at the start to `end`. This is the hook
// for widgets: anchored positions, alpha, fill amounts, colours. Give it a target (SetTarget) when the
// setter touches an object, so that the tween dies with it.
template <typename V>
Tween To(std::function<V()> get, std::function<void(const V&)> set, V end, double duration) {
    struct Values {
        V start{}, end{}, given{};
    };
    auto values = std::make_shared<Values>();
    values->given = end;
    auto core = std::make_shared<engine::detail::TweenCore>();
    core->duration = duration;
    core->init = [values, get = std::move(get)](engine::detail::TweenCore& c) {
        values->start = get();
        values->end = c.relative ? values->start + values->given : values->given;
        return detail::distance(values->start, values->end);
    };
    core->apply = [values, set = std::move(set)](float t) {
        set(values->start + (values->end - values->start) * static_cast<decltype(values->start * 1.0f)>(t));
    };
    return detail::add(std::move(core));
}

// A number from `from` to `to`, handed to `onValue` every frame.
Tween Virtual(float from, float to, double duration, std::function<void(float)> onValue);
// Runs `action` after `delay` seconds: a tween with nothing to move.
Tween DelayedCall(double delay, std::function<void()> action, bool unscaledTime = false);

enum class RotateMode {
    Fast,           // shortest way, never more than a half turn
    FastBeyond360,  // the Euler angles themselves, so 0 -> 720 spins twice
};

// Transform shortcuts; each tween has the transform's object as its target.
Tween Move(Transform& t, const glm::vec3& end, double duration);
Tween MoveX(Transform& t, float end, double duration);
Tween MoveY(Transform& t, float end, double duration);
Tween MoveZ(Transform& t, float end, double duration);
Tween LocalMove(Transform& t, const glm::vec3& end, double duration);
Tween LocalMoveX(Transform& t, float end, double duration);
Tween LocalMoveY(Transform& t, float end, double duration);
Tween Scale(Transform& t, const glm::vec3& end, double duration);
Tween Scale(Transform& t, float end, double duration);
Tween Rotate(Transform& t, const glm::vec3& eulerDegrees, double duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, const glm::vec3& eulerDegrees, double duration,
                  RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& t, const glm::quat& end, double duration);
Tween LocalRotateQuaternion(Transform& t, const glm::quat& end, double duration);
// Moves to `end` in `jumps` arcs of height `power`, the arcs added on top of the straight path.
Tween Jump(Transform& t, const glm::vec3& end, float power, int jumps, double duration);
Tween LocalJump(Transform& t, const glm::vec3& end, float power, int jumps, double duration);
// A move at a constant `speed` (units per second) that takes as long as the distance needs.
Tween MoveAtSpeed(Transform& t, const glm::vec3& end, double speed);

// An empty sequence, running from the next tween phase.
Sequence NewSequence();

// Tweens whose target is the object (or the transform's object). They return how many they touched.
int Kill(const Object* target, bool complete = false);
int Kill(const Transform& target, bool complete = false);
int Complete(const Object* target);
bool IsTweening(const Object* target);
void KillAll(bool complete = false);

// One step of at most maxDelta towards target, never past it.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);

}  // namespace tween
}  // namespace engine

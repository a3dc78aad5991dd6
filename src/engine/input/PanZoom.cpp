// Pan, pinch, wheel zoom and glide.
#include "engine/input/PanZoom.h"

#include <cmath>

namespace engine {

// Turns the frame's touches and wheel into camera movement. Update picks up to two usable touches,
// then pans with one, pinches with two, or glides on velocity_ with none, and clamps the position
// last. lastCount_ carries the previous frame's count, so a change between one and two fingers
// causes no jump.
void PanZoom::clamp(CameraView& view) const {
    if (!clampArea) return;
    view.position.x = std::clamp(view.position.x, areaMin.x, areaMax.x);
    view.position.z = std::clamp(view.position.z, areaMin.y, areaMax.y);
}

void PanZoom::Update(CameraView& view, float dt, const Input& input,
                     const std::function<bool(int)>& startedOverUi) {
    if (!canMove) {
        velocity_ = glm::vec3(0);
        lastCount_ = 0;
        return;
    }
    const Touch* active[2] = {nullptr, nullptr};
    int count = 0;
    for (int i = 0; i < input.TouchCount() && count < 2; ++i) {
        const Touch& t = input.GetTouch(i);
        if (t.phase == TouchPhase::Canceled) continue;
        if (startedOverUi && startedOverUi(t.fingerId)) continue;
        active[count++] = &t;
    }
    if (input.ScrollDelta() != 0) {
        // Each notch up multiplies the size by 0.9, so 10 becomes 9.
        view.orthographicSize =
            std::clamp(view.orthographicSize * std::pow(0.9f, input.ScrollDelta()), minZoom, maxZoom);
    }
    if (count == 2) {
        glm::vec2 a = active[0]->position, b = active[1]->position;
        glm::vec2 pa = a - active[0]->deltaPosition, pb = b - active[1]->deltaPosition;
        float before = glm::length(pa - pb), now = glm::length(a - b);
        // A spread from 100 to 200 pixels halves the size; gaps of a pixel or less would give wild
        // ratios.
        if (before > 1 && now > 1 && lastCount_ == 2)
            view.orthographicSize = std::clamp(view.orthographicSize * before / now, minZoom, maxZoom);
        velocity_ = glm::vec3(0);
    } else if (count == 1 && lastCount_ <= 1) {
        const Touch& t = *active[0];
        glm::vec3 from, to;
        if (t.phase != TouchPhase::Began &&
            view.ScreenPointToGround(t.position - t.deltaPosition, groundHeight, from) &&
            view.ScreenPointToGround(t.position, groundHeight, to)) {
            // The view moves opposite to the drag, keeping the grabbed ground point under the
            // finger.
            glm::vec3 offset = from - to;
            offset.y = 0;
            view.position += offset;
            if (dt > 0) velocity_ = glm::mix(velocity_, offset / dt, 0.5f);
            // A still finger's offset is 0, so the mix halves the speed and this halves it again:
            // 8 falls to 2.
            if (t.phase == TouchPhase::Stationary) velocity_ *= 0.5f;
        } else {
            velocity_ = glm::vec3(0);
        }
    } else if (count == 0) {
        // Glide after release.
        if (glm::length(velocity_) > 0.01f && dt > 0) {
            view.position += velocity_ * dt;
            // At 300 the speed falls by exp(-3) per second, to about 5 percent, whatever the frame
            // rate.
            velocity_ *= std::exp(-autoScrollDamp / 100.0f * dt);
        } else {
            velocity_ = glm::vec3(0);
        }
    }
    lastCount_ = count;
    clamp(view);
}

}  // namespace engine

// The touch-camera controller's logic: one finger pans over the ground, two fingers pinch or the wheel
// zoom, a lock flag stops the player, and a released pan glides on with damping.
#pragma once

#include <glm/glm.hpp>

#include <functional>

#include "engine/input/Input.h"
#include "engine/render/CameraView.h"

namespace engine {

class PanZoom {
public:
    bool canMove = true;  // the lock flag: false keeps the player from moving the camera
    float minZoom = 5, maxZoom = 22;
    float autoScrollDamp = 300;  // higher stops a released pan sooner (600: about a sixth of a second)
    float groundHeight = 0;      // the plane the finger drags
    bool clampArea = false;      // keep the rig's x and z inside areaMin..areaMax
    glm::vec2 areaMin{-1e9f}, areaMax{1e9f};

    // Moves `view` (position and zoom) by this frame's touches. `startedOverUi` tells fingers that began
    // on the interface; those never move the camera.
    void Update(CameraView& view, float dt, const Input& input,
                const std::function<bool(int fingerId)>& startedOverUi = {});
    // Zoom sizes set by code are not clamped (the game picks them); only the player's zoom is.
    void StopGlide() { velocity_ = glm::vec3(0); }
    glm::vec3 Velocity() const { return velocity_; }

private:
    void clamp(CameraView& view) const;
    glm::vec3 velocity_{0};
    int lastCount_ = 0;
};

}  // namespace engine

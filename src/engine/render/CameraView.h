// Orthographic camera math: an isometric view with a zoom size, world-to-screen and screen-to-ray.
// Screen points are in pixels with the origin at the bottom left, y up. As scene transforms have it, a
// camera looks along its +z with +x to the right of the screen and +y up (so the view mirrors z).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // unit length
    glm::vec3 At(float t) const { return origin + direction * t; }
};

struct CameraView {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float orthographicSize = 11.5f;  // half the view height in world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int viewportWidth = 720;
    int viewportHeight = 1280;

    // Looking down by `pitch` degrees, turned by `yaw` degrees around the vertical axis.
    static glm::quat Isometric(float pitchDegrees = 35.0f, float yawDegrees = 45.0f);

    float Aspect() const { return viewportHeight > 0 ? float(viewportWidth) / float(viewportHeight) : 1.0f; }
    float HalfWidth() const { return orthographicSize * Aspect(); }
    glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }

    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::mat4 ViewProjection() const { return Projection() * View(); }

    // x, y in pixels; z is the distance in front of the camera along its forward axis.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray through a screen point, starting on the near plane.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // Where a ray through the screen point meets the horizontal plane y = height (false when parallel).
    bool ScreenPointToGround(const glm::vec2& screen, float height, glm::vec3& out) const;
    // True when a sphere is at least partly inside the view volume.
    bool SeesSphere(const glm::vec3& center, float radius) const;
};

}  // namespace engine

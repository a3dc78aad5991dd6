// Ray tests against boxes in their own space (box colliders use this).
#pragma once

#include <glm/glm.hpp>

#include "engine/render/CameraView.h"

namespace engine {

// Distance along the ray to where it enters the box (center, size in the box's local space placed by
// `localToWorld`), or a negative number when it misses or the box lies behind the origin. A ray starting
// inside reports 0.
float RayBoxDistance(const Ray& ray, const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size);

}  // namespace engine

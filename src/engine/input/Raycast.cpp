// Slab test in the box's local space.
#include "engine/input/Raycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Moves the ray into box space and narrows the range tmin to tmax by each axis's pair of planes,
// missing once the range is empty.
float RayBoxDistance(const Ray& ray, const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size) {
    glm::mat4 inv = glm::inverse(localToWorld);
    glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1));
    glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0));  // not unit: t stays a world distance
    glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    // Starting at 0 rejects boxes behind the origin, whose tmax is negative, and gives 0 from
    // inside.
    float tmin = 0, tmax = std::numeric_limits<float>::max();
    for (int a = 0; a < 3; ++a) {
        if (std::abs(d[a]) < 1e-12f) {
            // A ray parallel to these planes misses unless it starts between them.
            if (o[a] < lo[a] || o[a] > hi[a]) return -1;
            continue;
        }
        // From x = -5 along +1 at a box from -1 to 1, t0 is 4 and t1 is 6.
        float t0 = (lo[a] - o[a]) / d[a], t1 = (hi[a] - o[a]) / d[a];
        if (t0 > t1) std::swap(t0, t1);
        tmin = std::max(tmin, t0);
        tmax = std::min(tmax, t1);
        if (tmin > tmax) return -1;
    }
    return tmin;
}

}  // namespace engine

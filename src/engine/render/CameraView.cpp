// Orthographic projection, screen conversions and sphere culling.
#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>

namespace engine {

glm::quat CameraView::Isometric(float pitchDegrees, float yawDegrees) {
    return glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
}

glm::mat4 CameraView::View() const {
    // Camera space has +z ahead; GL looks down -z, so z is mirrored (front faces turn clockwise).
    glm::mat4 r = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::mat4_cast(glm::conjugate(rotation));
    return glm::translate(r, -position);
}

glm::mat4 CameraView::Projection() const {
    float h = orthographicSize, w = HalfWidth();
    return glm::ortho(-w, w, -h, h, nearClip, farClip);
}

namespace {
// Every label that follows the campus asks the same camera for a screen point each frame: the product of
// the last view asked for is kept, and a view equal to it bit for bit gets that very matrix back.
static_assert(sizeof(CameraView) == 12 * sizeof(float) && alignof(CameraView) == alignof(float),
              "a view is compared as its bytes: it must have no padding");
const glm::mat4& viewProjectionOf(const CameraView& view) {
    thread_local CameraView last;
    thread_local glm::mat4 product = last.ViewProjection();
    if (std::memcmp(&last, &view, sizeof view) != 0) {
        last = view;
        product = view.ViewProjection();
    }
    return product;
}
}  // namespace

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 clip = viewProjectionOf(*this) * glm::vec4(world, 1);
    float x = (clip.x / clip.w + 1) * 0.5f * float(viewportWidth);
    float y = (clip.y / clip.w + 1) * 0.5f * float(viewportHeight);
    return {x, y, glm::dot(world - position, Forward())};
}

Ray CameraView::ScreenPointToRay(const glm::vec2& screen) const {
    float nx = viewportWidth > 0 ? screen.x / float(viewportWidth) * 2 - 1 : 0;
    float ny = viewportHeight > 0 ? screen.y / float(viewportHeight) * 2 - 1 : 0;
    Ray ray;
    ray.direction = Forward();
    ray.origin =
        position + Right() * (nx * HalfWidth()) + Up() * (ny * orthographicSize) + ray.direction * nearClip;
    return ray;
}

bool CameraView::ScreenPointToGround(const glm::vec2& screen, float height, glm::vec3& out) const {
    Ray ray = ScreenPointToRay(screen);
    if (std::abs(ray.direction.y) < 1e-6f) return false;
    float t = (height - ray.origin.y) / ray.direction.y;
    out = ray.At(t);
    return true;
}

bool CameraView::SeesSphere(const glm::vec3& center, float radius) const {
    glm::vec3 d = center - position;
    float x = glm::dot(d, Right()), y = glm::dot(d, Up()), z = glm::dot(d, Forward());
    return std::abs(x) <= HalfWidth() + radius && std::abs(y) <= orthographicSize + radius &&
           z >= nearClip - radius && z <= farClip + radius;
}

}  // namespace engine

// Box colliders on scene objects and ray casts against them: the nearest hit within a distance, tagged
// objects only when asked.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace engine {

class BoxCollider : public Component {
public:
    glm::vec3 center{0};
    glm::vec3 size{1};
    void ReadFields(const Value& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0;
    glm::vec3 point{0};
    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
    Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

namespace Physics {
// The nearest enabled collider the ray enters within maxDistance. With a tag, colliders on objects of
// other tags are passed through (they do not block). False when nothing is hit.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e9f, std::string_view tag = {});
}  // namespace Physics

}  // namespace engine

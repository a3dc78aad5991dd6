// Collider registry and ray casts.
#include "engine/input/Physics.h"

#include <algorithm>
#include <vector>

#include "engine/input/Raycast.h"
#include "engine/scene/Value.h"

namespace engine {

namespace {
// Keeps a list of enabled colliders, which OnEnable and OnDisable maintain, and Raycast walks it
// for the nearest hit. The list holds plain pointers it does not own, so a collider has to leave
// it before it is destroyed. Boxes and matrices are read at each cast, so moved objects need no
// update here.
std::vector<BoxCollider*>& Colliders() {
    static std::vector<BoxCollider*> c;
    return c;
}
}  // namespace

void BoxCollider::ReadFields(const Value& f) {
    center = f["center"].AsVec3(center);
    size = f["size"].AsVec3(size);
}

void BoxCollider::OnEnable() {
    Colliders().push_back(this);
}
void BoxCollider::OnDisable() {
    std::erase(Colliders(), this);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::string_view tag) {
    hit = RaycastHit{};
    bool found = false;
    for (BoxCollider* c : Colliders()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!tag.empty() && !c->gameObject().CompareTag(tag)) continue;
        float d = RayBoxDistance(ray, c->transform().localToWorldMatrix(), c->center, c->size);
        if (d < 0 || d > maxDistance) continue;
        // Only a strictly nearer box wins, so of equal distances the one enabled first is kept.
        if (!found || d < hit.distance) {
            hit.collider = c;
            hit.distance = d;
            hit.point = ray.At(d);
            found = true;
        }
    }
    return found;
}

}  // namespace engine

// Component basics: enable toggling and the registry-based copy used by Instantiate.
#include "engine/scene/Component.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
    if (slot_ >= 0)
        if (World* w = World::Current()) w->unregisterComponent(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroying();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        GameObject::wake(*this);
    } else {
        GameObject::sleep(*this);
    }
}

const std::string& Component::TypeName() const {
    return ComponentRegistry::NameOf(typeid(*this));
}

std::unique_ptr<Component> Component::Clone() const {
    return ComponentRegistry::Copy(*this);
}

}  // namespace engine

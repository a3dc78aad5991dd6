// A world object's label in the interface: the world draws no text, so an object's hidden child "Label"
// is the template of a copy that lives in the interface's first follow layer and is kept over the object.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {

class ScreenToWorldMgr;

class FollowLabel {
public:
    // Takes the owner's child "Label" as the template and hides it there.
    void TakeTemplate(engine::Transform& owner);
    // The copy in the interface, made on first need (null before, or while no interface is there). A search
    // for the interface that found none is not repeated until `Retry`.
    engine::GameObject* Make(const std::string& name);
    void Retry() { lookedInVain_ = false; }
    engine::GameObject* Label() const { return label_.get(); }
    // Keeps the shown copy over that world point.
    void Follow(const glm::vec3& world) const;
    void Hide() const;
    void Destroy();

private:
    engine::Ref<engine::GameObject> template_;
    // The interface root may go before the owner does (a reload), taking the copy with it.
    engine::Ref<engine::GameObject> label_;
    engine::Ref<ScreenToWorldMgr> layers_;
    bool lookedInVain_ = false;
};

}  // namespace ui

// Scene objects: creation, activation and the component life-cycle calls that follow from it.
#include "engine/scene/GameObject.h"

#include "engine/log/Log.h"
#include "engine/scene/HierarchyEpoch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent) {
        std::unique_ptr<GameObject> o(new GameObject(std::move(name)));
        GameObject* raw = o.get();
        raw->transform_.parent_ = parent;
        parent->children_.push_back(std::move(o));
        HierarchyChanged();
        parent->owner_->notifyChildrenChanged();
        raw->refreshActive();
        return raw;
    }
    World* world = World::Current();
    if (!world) {
        log::Error("GameObject::Create({}): no world", name);
        return nullptr;
    }
    return Create(std::move(name), world->scenes().ActiveScene());
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> o(new GameObject(std::move(name)));
    GameObject* raw = o.get();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(o));
    raw->refreshActive();
    return raw;
}

GameObject::~GameObject() {
    // Children first, then components, so that no component outlives the object it points to.
    transform_.children_.clear();
    components_.clear();
}

Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent_) t = t->parent_;
    return t->owner_->scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        Ref<Component> alive(raw);
        wake(*raw);
        return alive.get();
    }
    return raw;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

void GameObject::wake(Component& c) {
    if (!c.awoken_) {
        // Only Awake can free it before the checks below: a woken one needs no watch on its life.
        Ref<Component> alive(&c);
        c.awoken_ = true;
        if (World* w = World::Current()) w->registerComponent(c);
        c.Awake();
        if (!alive) return;
    }
    if (c.enabled_ && !c.enableCalled_ && !c.IsDestroying() && c.gameObject_->activeInHierarchy_) {
        c.enableCalled_ = true;
        if (World* w = World::Current()) {
            w->startRunning(c);
            if (!c.started_) w->queueStart(c);
        }
        c.OnEnable();
    }
}

void GameObject::sleep(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (World* w = World::Current()) w->stopRunning(c);
    c.OnDisable();
}

void GameObject::refreshActive() {
    const Transform* parent = transform_.parent_;
    bool parentActive = parent ? parent->owner_->activeInHierarchy_ : (scene_ && scene_->loaded_);
    bool now = activeSelf_ && parentActive && !IsDestroying();
    if (now == activeInHierarchy_) return;  // then nothing below changes either
    activeInHierarchy_ = now;
    Ref<GameObject> self(this);
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now) {
            wake(c);
        } else {
            sleep(c);
            c.StopAllCoroutines();
        }
        // A callback may have freed or re-toggled this object: stop where its state no longer holds.
        if (!self || activeInHierarchy_ != now) return;
    }
    // The children are held by Refs, since a callback may free or move them; most objects have a few,
    // which fit on the stack (a figure's pose switch visits dozens of objects).
    const size_t count = transform_.children_.size();
    constexpr size_t kInline = 8;
    Ref<GameObject> inlineChildren[kInline];
    std::vector<Ref<GameObject>> manyChildren;
    Ref<GameObject>* children = inlineChildren;
    if (count > kInline) {
        manyChildren.resize(count);
        children = manyChildren.data();
    }
    for (size_t i = 0; i < count; ++i) children[i] = transform_.children_[i].get();
    for (size_t i = 0; i < count; ++i) {
        GameObject* child = children[i].get();
        if (child && child->transform_.parent_ == &transform_) child->refreshActive();
        if (!self || activeInHierarchy_ != now) return;
    }
}

void GameObject::notifyParentChanged() {
    Ref<GameObject> self(this);
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Component& c = *components_[i];
        if (c.awoken_ && !c.IsDestroying()) c.OnTransformParentChanged();
    }
}

void GameObject::notifyChildrenChanged() {
    Ref<GameObject> self(this);
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Component& c = *components_[i];
        if (c.awoken_ && !c.IsDestroying()) c.OnTransformChildrenChanged();
    }
}

}  // namespace engine

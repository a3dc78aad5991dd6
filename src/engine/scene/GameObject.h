// A scene object: name, active flag, tag, layer, its Transform and the components it owns.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// `c` as a T, or null. A final T is known by the exact type alone: one comparison of type names, where
// dynamic_cast walks the class hierarchy (interface layouts ask every ancestor for its rect each frame).
template <typename T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_final_v<T>)
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

class GameObject : public Object {
public:
    // A new object at the root of the active scene, or under `parent` (local values at identity).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // A new root object in `scene`; scene sources and template scenes use this.
    static GameObject* Create(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself, all its ancestors active, and in a loaded scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The scene of its root object.
    Scene* scene() const;

    // Adds a component; when the object is active in a loaded scene, Awake and OnEnable run before
    // this returns.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    // Component queries skip components that are being destroyed. "InChildren" includes the object
    // itself and searches depth first; without includeInactive it skips inactive objects.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const;

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    friend class SceneManager;
    friend class Component;
    explicit GameObject(std::string name) : name_(std::move(name)), transform_(this) {}
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // Recomputes activeInHierarchy for this subtree, running Awake/OnEnable/OnDisable where it changed.
    void refreshActive();
    static void wake(Component& c);
    static void sleep(Component& c);
    void notifyParentChanged();
    void notifyChildrenChanged();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;  // set on roots only
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = ComponentAs<T>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = ComponentAs<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : transform_.children_) {
        child->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// Every update of a moving figure asks for it: inline, now that the object is complete.
inline Transform& Component::transform() const {
    return gameObject_->transform();
}

// Object functions of the current World (see World.h). Each logs an error and does nothing, or returns
// null, when no World exists.

// Deep copy of `original` and its descendants with their components (see Component::Clone), at the root
// of the active scene or under `parent`. The copy's name gets "(Clone)" appended; its local values are
// the original's unless worldPositionStays keeps its world placement under the parent. The copy is built
// first and then activated as a whole, so every Awake sees the complete tree. The original may live in a
// scene that is not loaded (a template).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
template <typename T>
T* Instantiate(const T& originalComponent, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(originalComponent.gameObject(), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

// Frees the object (and its descendants) or component at the end of this frame, or after `delay`
// scaled seconds. OnDisable and OnDestroy run then. Null and repeated calls are ignored.
void Destroy(GameObject* object, double delay = 0);
void Destroy(Component* component, double delay = 0);
// Runs OnDisable and OnDestroy and frees now. Prefer Destroy inside life-cycle callbacks.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

// Keeps a root object (and its tree) alive across scene loads. Non-root objects are refused with an error.
void DontDestroyOnLoad(GameObject* object);

// A root object by name, or "root/child/grandchild", in the loaded scenes (active scene first, then the
// kept objects). Without includeInactive only objects active in hierarchy are found.
GameObject* FindObject(std::string_view nameOrPath, bool includeInactive = false);

// Visits every object of the loaded scenes depth first (active scene first); stops when visit returns true.
void ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive = false);

// The first component of type T on an object active in a loaded scene, not being destroyed.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachObject(
        [&](GameObject& o) {
            found = o.GetComponent<T>();
            return found != nullptr;
        },
        includeInactive);
    return found;
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachObject(
        [&](GameObject& o) {
            for (T* c : o.GetComponents<T>()) out.push_back(c);
            return false;
        },
        includeInactive);
    return out;
}

}  // namespace engine

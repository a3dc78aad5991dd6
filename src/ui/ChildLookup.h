// Finds the widgets of a prefab instance by name under a root: at a child path, or anywhere in the subtree.
// A missing child gives nullptr, so callers can treat every widget as optional.
#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ui {

template <class T>
T* ChildAt(engine::Transform& root, std::string_view path) {
    engine::Transform* t = root.Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

inline engine::GameObject* ChildObjectAt(engine::Transform& root, std::string_view path) {
    engine::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}

template <class T>
T* DeepChild(engine::Transform& root, std::string_view name) {
    engine::Transform* t = root.FindDeep(name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

inline engine::GameObject* DeepChildObject(engine::Transform& root, std::string_view name) {
    engine::Transform* t = root.FindDeep(name);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace ui

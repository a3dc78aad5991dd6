// A scene: an ordered list of root objects, loaded (its objects live) or a mere container (templates).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Objects of a loaded scene get their life cycle and updates. A Scene made by hand and never loaded
// holds templates: objects that are found, read and instantiated but never awake. Destroying such a
// Scene frees its objects without any callbacks.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }

    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* GetRoot(int index) const;
    std::vector<GameObject*> roots() const;

    // A root object by name, or "root/child/..." below one; inactive objects included.
    GameObject* Find(std::string_view nameOrPath) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    friend class SceneManager;

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine

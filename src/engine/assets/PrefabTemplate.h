// Prefab and scene data turned into objects: templates to instantiate, and scene contents.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Value.h"

namespace engine::assets {

class PrefabTemplate;
// Finds the template a "prefab" reference names; null when there is none.
using PrefabResolver = std::function<std::shared_ptr<PrefabTemplate>(const std::string& name)>;
// The resolver for "prefab" references; without one they are logged and built as empty objects.
void SetPrefabResolver(PrefabResolver resolver);

// Builds an object with its transform, tag, components (through the ComponentRegistry, fields
// read before Awake) and children from its data (see ObjectTreeJson.h), as a root of `scene` or
// under `parent`. An object with "prefab" is a copy of that template, its other keys overriding or
// adding to what the template has. Unknown component types are logged by the registry and left out. Nothing
// wakes here: objects of a loaded scene wake when they are activated or when their scene finishes loading.
GameObject* BuildObject(const Value& data, Scene& scene);
GameObject* BuildObject(const Value& data, Transform& parent);
// Adds a scene's root objects to `into`.
bool BuildScene(const Value& data, Scene& into, std::string& error);

// A prefab built once into a scene of its own that is never loaded: its objects never wake and are
// only copied with Instantiate. Holders (pools, the asset it came from) share it.
class PrefabTemplate {
public:
    static std::shared_ptr<PrefabTemplate> FromText(const std::string& name, std::string_view text,
                                                    std::string& error);
    // Built on first use and kept with the asset, so that later loads of the asset reuse it.
    static std::shared_ptr<PrefabTemplate> FromAsset(const AssetPtr& asset, std::string& error);

    GameObject& Root() const { return *root_; }
    const std::string& Name() const { return root_->name(); }

private:
    std::unique_ptr<Scene> scene_;
    GameObject* root_ = nullptr;
};

}  // namespace engine::assets

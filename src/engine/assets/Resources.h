// Built-in resources: prefabs shipped with the executable (not in bundles), loaded by name.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/PrefabTemplate.h"

namespace engine::assets {

// Each resource is the prefab text "<folder>/<Name>.json"; the folder defaults to "Resources" beside
// the executable. A resource is read once and its template kept for the process.
class Resources {
public:
    static const std::string& Folder();
    static void SetFolder(std::string folder);  // also forgets the templates read so far

    static bool Exists(const std::string& name);
    // Null with an error log when the resource is missing or malformed.
    static std::shared_ptr<PrefabTemplate> Load(const std::string& name);
    // A new instance of the resource at the root of the active scene; null when it cannot be loaded.
    static GameObject* Instantiate(const std::string& name);
};

}  // namespace engine::assets

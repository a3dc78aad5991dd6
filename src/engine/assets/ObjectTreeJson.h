// The authored text form of prefabs and scenes, and its structural check.
#pragma once

#include <string>
#include <string_view>

namespace engine::assets {

// A prefab is one object; a scene is {"name": "...", "objects": [object, ...]}. An object:
//   {
//     "name": "Door",                       required
//     "active": true,                       default true
//     "tag": "Untagged",                    default "Untagged"
//     "transform": {"position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z]},
//     "components": [{"type": "BoxCollider", "fields": {...}}, ...],
//     "children": [object, ...]
//   }
// An object may instead be a copy of a prefab: {"prefab": "Desk", ...} where "name" defaults to the
// prefab's, "transform" keys and "tag" and "active" override the prefab's, and "components" and
// "children" are added to the copy's.
// Component fields are free-form JSON handed to the component by name. Comments are allowed.
// Unknown keys are errors so that a misspelt key does not vanish silently.
// `rootName`, when given, receives the prefab's root object name.
bool ValidatePrefabJson(std::string_view text, std::string& error, std::string* rootName = nullptr);
bool ValidateSceneJson(std::string_view text, std::string& error);

}  // namespace engine::assets

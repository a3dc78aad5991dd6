// Reading models from their data text: a name and a list of coloured primitives.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/ModelData.h"
#include "engine/scene/Value.h"

namespace engine {

// {"name": "Tree", "parts": [{"kind": "cone", "color": "#3e9b4f", "position": [0, 0.5, 0],
//   "rotation": [0, 0, 0], "scale": [1, 1, 1], "size": [0.9, 1.4, 0], "segments": 7, "rings": 4,
//   "points": [[r, y], ...]}, ...]}. Missing keys keep ModelPart's defaults; an unknown kind or a bad
// colour fails with `error`.
bool ModelFromValue(const Value& value, ModelData& out, std::string& error);
bool ModelFromText(std::string_view text, ModelData& out, std::string& error);

}  // namespace engine

// JSON text to an engine::Value, keeping every number's text as written.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Value.h"

namespace engine::assets {

// Comments and trailing commas are allowed. False with `error` (offset and reason) on bad text.
bool ParseJson(std::string_view text, Value& out, std::string& error);

}  // namespace engine::assets

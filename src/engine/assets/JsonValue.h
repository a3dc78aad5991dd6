// JSON text to an engine::Value, keeping every number's text as written.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Value.h"

namespace engine::assets {

// Comments and trailing commas are allowed. False with `error` (offset and reason) on bad text.
// Nested deeper than kMaxJsonNesting is an error: the parser recurses once per level.
bool ParseJson(std::string_view text, Value& out, std::string& error);

constexpr int kMaxJsonNesting = 256;
// The deepest nesting of arrays and objects in a JSON text, brackets inside strings (double- or
// single-quoted) and comments not counted; stops counting once past `limit`. Never recurses.
int JsonNestingDepth(std::string_view text, int limit = kMaxJsonNesting);

}  // namespace engine::assets

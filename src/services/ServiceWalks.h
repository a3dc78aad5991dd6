// Walks of the service facilities along the scene's named routes, and a scene search they share.
#pragma once

#include <string_view>

#include "world/AILogic.h"

namespace services {

// Walks the student along the named route and then runs `then`. A scene without the route logs it once
// and runs `then` at once, so the student is never left standing without a next step.
void WalkRoute(world::AILogic* ai, std::string_view route, world::AiAction then = nullptr);

// The first object of that name anywhere in the loaded scenes, inactive ones too; null when none.
engine::GameObject* FindAnywhere(std::string_view name);

}  // namespace services

// Walks of the shops' students along named routes: a route the scene lacks is skipped, never a dead end.
#pragma once

#include <string_view>

#include "world/AILogic.h"
#include "world/RoadPathMgr.h"

namespace services {

inline const world::PointList* Route(std::string_view name) {
    world::RoadPathMgr* roads = world::RoadPathMgr::Instance();
    return roads ? roads->GetRoute(name) : nullptr;
}

// Walks the list and then runs `then`; with no list (or an empty one) runs `then` at once.
inline void WalkThen(world::AILogic* ai, const world::PointList* list, world::AiAction then) {
    if (!list || list->empty()) {
        if (then) then(ai);
        return;
    }
    ai->SetAi_Walk();
    ai->MoveToTarget(list, std::move(then));
}

inline void WalkThen(world::AILogic* ai, std::string_view route, world::AiAction then) {
    WalkThen(ai, Route(route), std::move(then));
}

}  // namespace services

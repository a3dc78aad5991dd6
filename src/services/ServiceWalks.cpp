// Walks of the service facilities along the scene's named routes.
#include "services/ServiceWalks.h"

#include <set>
#include <string>

#include "engine/log/Log.h"
#include "world/RoadPathMgr.h"

namespace services {

// Sends a student along a route found by name, or goes straight to the follow-up action when that
// route is missing or empty, and looks up scene objects by name.
void WalkRoute(world::AILogic* ai, std::string_view route, world::AiAction then) {
    if (!ai) return;
    const world::PointList* way = world::RoadPathMgr::Instance()->GetRoute(route);
    if (!way || way->empty()) {
        // Static, so the set outlives the call and the log stays at one line per route name, not
        // per student.
        static std::set<std::string> logged;
        if (logged.insert(std::string(route)).second) engine::log::Info("路径缺失: {}", route);
        if (then) then(ai);
        return;
    }
    ai->SetAi_Walk();
    ai->MoveToTarget(way, std::move(then));
}

engine::GameObject* FindAnywhere(std::string_view name) {
    engine::GameObject* found = nullptr;
    engine::ForEachObject(
        [&](engine::GameObject& o) {
            if (o.name() != name) return false;
            found = &o;
            return true;
        },
        true);
    return found;
}

}  // namespace services

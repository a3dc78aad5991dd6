// A dormitory walk along a list of points that goes straight on when the list is empty or missing.
#pragma once

#include "world/AILogic.h"

namespace living {

inline void WalkPoints(world::AILogic* ai, const world::PointList* way, world::AiAction then) {
    if (!ai) return;
    if (!way || way->empty()) {
        if (then) then(ai);
        return;
    }
    ai->SetAi_Walk();
    ai->MoveToTarget(way, std::move(then));
}

}  // namespace living

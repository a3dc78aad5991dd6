// Walks along the scene's named routes that never leave a student without its next step, and the
// percent roll the errand tables use.
#pragma once

#include "world/AILogic.h"

namespace world {

// Walks route `name`, then `next`. A scene without the route logs it and runs `next` at once.
void Walk(AILogic* ai, const char* name, AiAction next);
// Walks to point n of route `name` (its last point for n = -1), then `next`; logged and skipped likewise.
void WalkToPoint(AILogic* ai, const char* name, int n, AiAction next);
// Succeeds when the table value is at least a draw from 1 to 100.
bool PercentRoll(float value);

}  // namespace world

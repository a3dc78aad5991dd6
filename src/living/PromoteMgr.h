// The promotion stations as far as the campus needs them now. The promotion stations replace this stand-in.
#pragma once

#include "world/AILogic.h"

namespace living {

struct PromoteMgr {
    // The stand-in station lets the student through at once: it leaves by the station's way out.
    static void MoveToPromote(int promoteID, world::AILogic* ai, bool /*fromClassRoom*/) {
        if (ai) ai->MoveBackToDestroyPosFromPromote(promoteID);
    }
};

}  // namespace living

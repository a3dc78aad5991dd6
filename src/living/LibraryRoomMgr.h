// The library as far as the students need it now. The library replaces this stand-in.
#pragma once

#include "world/AILogic.h"

namespace living {

struct LibraryRoomMgr {
    static void MoveOut(world::AILogic* ai) {
        if (ai) ai->MoveToDestroyPos_1();
    }
    // A student sent from a classroom reads and leaves at once.
    static void MoveIn(world::AILogic* ai) { MoveOut(ai); }
};

}  // namespace living

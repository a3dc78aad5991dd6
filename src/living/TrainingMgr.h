// The training ground as far as the students need it now. The training ground replaces this stand-in.
#pragma once

#include "world/AILogic.h"

namespace living {

struct TrainingMgr {
    static void OnStep_1_Finished(world::AILogic*) {}
    static void OnStep_2_Finished(world::AILogic*, bool) {}
    // The last step sends the student home.
    static void OnStep_3_Finished(world::AILogic* ai) {
        if (ai) ai->MoveToDestroyPos_1();
    }
    static void PlayStep_1_Eff(int) {}
    // A student sent from a classroom: the stand-in ground sends it home.
    static void MoveIn(world::AILogic* ai, int /*step*/) {
        if (ai) ai->MoveToDestroyPos_1();
    }
};

}  // namespace living

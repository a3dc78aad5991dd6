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
    // A student sent to the training ground at a step; the stand-in ground has none, so it goes home.
    static void MoveIn(world::AILogic* ai, int /*step*/) {
        if (ai) ai->MoveToDestroyPos_1();
    }
};

}  // namespace living

namespace living {

// ---- the special shop's way back to the training ground --------------------------------------------------
// Until the training ground lands it has no retraining routes and no steps to take a student back into:
// a student coming back to it leaves the campus.
struct TrainingReturn {
    static const world::PointList* ReTrainStep_1_PathList() { return nullptr; }
    static const world::PointList* ReTrainStep_2_PathList() { return nullptr; }
    static void MoveToStep_1(world::AILogic* ai) {
        if (ai) ai->LeaveStranded("no training ground yet");
    }
    static void MoveIn(world::AILogic* ai, int /*step*/) {
        if (ai) ai->LeaveStranded("no training ground yet");
    }
};

}  // namespace living

// The unlock checks that opening a classroom runs for buildings whose managers are not built yet, under
// those managers' names; each does nothing until its manager replaces it.
#pragma once

#include <string>

#include "core/StandIns.h"

namespace classrooms::unlockchecks {

// Daily divination and the tower-ranking strip of the home page.
struct DailyDivinationMgr {
    static void ComputeDivinationTime() { core::standin::Called("DailyDivinationMgr.ComputeDivinationTime"); }
};

}  // namespace classrooms::unlockchecks

// What the campus presentation asks of the tutorial. The stand-in only reports the started step; the
// tutorial replaces it.
#pragma once

#include "core/StandIns.h"
#include "save/SaveTypes.h"

namespace guidance::standin {

struct NoviceGuideMgr {
    static inline bool isBeginGuide = false;  // a guide dialogue is open
    static void PlayThouchGuide(save::GuideStep step) {
        core::standin::Called("NoviceGuideMgr.PlayThouchGuide " + std::to_string(static_cast<int>(step)));
    }
};

}  // namespace guidance::standin

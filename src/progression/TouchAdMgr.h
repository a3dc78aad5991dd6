// The touch adverts as far as the campus needs them now. The touch adverts replace this stand-in.
#pragma once

#include <functional>

#include "world/AILogic.h"

namespace progression {

struct TouchAdMgr {
    // Set by tests to hold the transfer student at the offer.
    static inline std::function<void(world::AILogic*)> showTransferTouchAdUIHook;
    // Offers the transfer-student advert; with no advert panel yet the offer runs out at once.
    static void ShowTransferTouchAdUI(world::AILogic* ai) {
        if (showTransferTouchAdUIHook) return showTransferTouchAdUIHook(ai);
        if (ai) ai->TranferFail();
    }
    // The flying horse has released its last recruit.
    static void FlyHorseEventOver() {}
};

}  // namespace progression

// Calls of the campus into the touch adverts, which are not built yet. Each forwards to a hook that is
// empty unless a test sets it; the touch adverts replace the stand-in with their own manager.
#pragma once

#include <functional>

namespace world {
class AILogic;
}

namespace progression {

struct TouchAdMgr {
    static inline std::function<void(world::AILogic*)> showTransferTouchAdUIHook;
    // Offers the transfer-student advert for this student (the touch adverts replace this).
    static void ShowTransferTouchAdUI(world::AILogic* ai) {
        if (showTransferTouchAdUIHook) showTransferTouchAdUIHook(ai);
    }
};

}  // namespace progression

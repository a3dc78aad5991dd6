// Calls of the campus into the dormitories, which are not built yet. Each forwards to a hook that is
// empty unless a test sets it; the dormitories replace the stand-in with their own manager.
#pragma once

#include <functional>

namespace world {
class AILogic;
}

namespace living {

struct LiveRoomMgr {
    static inline std::function<void(int, world::AILogic*)> fixAiLostBagHook;
    // Frees the bed and seat of a student despawned with its bag still in the room (the dormitories
    // replace this).
    static void FixAiLostBag(int liveRoomID, world::AILogic* ai) {
        if (fixAiLostBagHook) fixAiLostBagHook(liveRoomID, ai);
    }
};

}  // namespace living

// The dormitories as far as the campus needs them now. The dormitories replace this stand-in.
#pragma once

#include <functional>

#include "world/AILogic.h"

namespace living {

struct LiveRoomMgr {
    // Set by tests to see the beds freed.
    static inline std::function<void(int, world::AILogic*)> fixAiLostBagHook;
    // Frees the bed and seat of a student despawned with its bag still in the room.
    static void FixAiLostBag(int liveRoomID, world::AILogic* ai) {
        if (fixAiLostBagHook) fixAiLostBagHook(liveRoomID, ai);
    }
    // The student takes its bag (the stand-in room hands it over at once) and is sent out.
    static void TakeBag(int, world::AILogic* ai) {
        if (!ai) return;
        ai->SetHaveLiveRoomBag(false);
        ai->MoveOutFromLiveRoom();
    }
    // Sleeping students at scene load; the stand-in rooms have no beds.
    static void AddFakeAI(int) {}
};

}  // namespace living

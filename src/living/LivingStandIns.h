// Calls of the campus into the dormitories, which are not built yet. Each forwards to a hook that is
// empty unless a test sets it; the dormitories replace the stand-in with their own manager.
#pragma once

#include <cstdint>
#include <functional>

#include "save/PlayerDataMgr.h"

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

namespace living::standin {

// The fountain, wish house and tech tree manager replaces this.
struct FountainMgr {
    static void CheckTechTree_Fountain_WishHouse(int /*classroomCount*/) {}
};

// The dormitory manager replaces this.
struct LiveRoomMgr {
    // Dormitory records of ids below 4 into left, of 4 and above into right, any state.
    static void GetUnLockCount(const save::Dict<std::int32_t, save::LiveRoomSave>* dic, int& left,
                               int& right) {
        left = right = 0;
        if (!dic) return;
        for (const auto& [id, room] : *dic) (id < 4 ? left : right)++;
    }
};

// The library manager replaces this.
struct LibraryRoomMgr {
    static inline bool m_canMoveIn = true;
    // Opens the library record.
    static void UnlockLibraryRoom() {
        if (save::LibraryRoomSave* room = save::PlayerDataMgr::GetLibraryRoomData(-1))
            room->roomState = save::RoomState::Open;
    }
};

}  // namespace living::standin

// Calls into the living and study facilities that are not built yet; each does the least its callers rely on.
#pragma once

#include <cstdint>

#include "save/PlayerDataMgr.h"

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

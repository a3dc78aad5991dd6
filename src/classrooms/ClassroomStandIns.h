// Calls of the campus into the classrooms, which are not built yet. Each forwards to a hook that is empty
// unless a test sets it; the classrooms replace the stand-in with their own manager.
#pragma once

#include <functional>

namespace world {
class AILogic;
}

namespace classrooms {

struct ClassRoomMgr {
    static inline std::function<void(int, world::AILogic*)> moveToClassRoomHook;
    // Sends the student to that classroom's area check (the classrooms replace this).
    static void MoveToClassRoom(int buildIndex, world::AILogic* ai) {
        if (moveToClassRoomHook) moveToClassRoomHook(buildIndex, ai);
    }
};

}  // namespace classrooms

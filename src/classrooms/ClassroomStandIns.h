// Calls of the campus and the interface into the classrooms, which are not built yet. Each forwards to a hook
// that is empty unless a test sets it; the classrooms replace the stand-in with their own manager.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}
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

// The magic relic panel: the object it shows once the relic's unlock animation has completed.
struct MagicRelicPanel {
    static inline std::function<engine::GameObject*()> skeletonAgainHook;
    // The loaded panel's `SkeletonAgain`, or null while the panel is not loaded (the panel replaces this).
    static engine::GameObject* LoadedSkeletonAgain() {
        return skeletonAgainHook ? skeletonAgainHook() : nullptr;
    }
};

// The classroom upgrade panel: the custom events of its course-skill animation.
struct ClassRoomUpgradePanel {
    static inline std::function<void(const std::string&)> animStateHook;
    static void AnimState(const std::string& eventName) {
        if (animStateHook) animStateHook(eventName);
    }
};

}  // namespace classrooms

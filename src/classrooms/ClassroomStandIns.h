// The campus's and the interface's calls into the classrooms and the office that are not built yet: the
// students' calls go to the classroom manager, the panels' calls forward to a hook that is empty unless a
// test sets it, and the presentation's calls only report themselves.
#pragma once

#include <functional>
#include <string>

#include "classrooms/ClassRoomMgr.h"
#include "core/StandIns.h"
#include "save/PlayerData.h"
#include "ui/UpgradeEff.h"

namespace engine {
class GameObject;
}
namespace world {
class AILogic;
}

namespace classrooms {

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

namespace classrooms::standin {

using core::standin::Called;

struct ClassRoomMgr {
    static void RenderOpenClassRoom(int buildIndex, save::ClassRoomSave* /*record*/) {
        Called("ClassRoomMgr.RenderOpenClassRoom " + std::to_string(buildIndex));
    }
    static void RenderWaitOpenClassRoom(int buildIndex, save::ClassRoomSave* /*record*/) {
        Called("ClassRoomMgr.RenderWaitOpenClassRoom " + std::to_string(buildIndex));
    }
    static void UnLockSpecWeapon(int buildIndex) {
        Called("ClassRoomMgr.UnLockSpecWeapon " + std::to_string(buildIndex));
    }
};

// The classroom of one build slot.
struct ClassRoom {
    static void ClooseUIMoveWaitAiToRoom(int buildIndex, int count) {
        Called("ClassRoom.ClooseUIMoveWaitAiToRoom " + std::to_string(buildIndex) + " " +
               std::to_string(count));
    }
    static void SetCanMoveInClassRoom(int buildIndex, bool /*canMove*/) {
        Called("ClassRoom.canMoveInClassRoom " + std::to_string(buildIndex));
    }
};

struct ClassRoomViewBind {
    static void UpGradeClassRoom(int buildIndex, const ui::UpgradeEff& /*eff*/) {
        Called("ClassRoomViewBind.UpGradeClassRoom " + std::to_string(buildIndex));
    }
};

struct OfficeRoomMgr {
    static inline bool isBeginUpgrade = false;
    static void UnLockOfficeRoom(save::OfficeRoomSave* /*record*/) {
        Called("OfficeRoomMgr.UnLockOfficeRoom");
    }
    static void ShowSceneTeacher(const ui::UpgradeEff& /*eff*/) { Called("OfficeRoomMgr.ShowSceneTeacher"); }
};

}  // namespace classrooms::standin

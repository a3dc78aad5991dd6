// The campus's calls into facilities that are not built yet: the students' calls go to the managers'
// stand-ins under their own names; the presentation's calls only report themselves.
#pragma once

#include <string>
#include "classrooms/ClassRoomMgr.h"

#include "core/StandIns.h"
#include "save/PlayerData.h"
#include "ui/UpgradeEff.h"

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

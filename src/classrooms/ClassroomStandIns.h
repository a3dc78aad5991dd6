// The campus's and the interface's calls into the classrooms and the office that are not built yet: the
// students' calls go to the classroom manager, the panels' calls forward to a hook that is empty unless a
// test sets it, and the presentation's calls only report themselves.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "classrooms/ClassRoomMgr.h"
#include "core/StandIns.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "ui/UpgradeEff.h"

namespace classrooms {

struct ClassRoomBuildTipBarData {
    std::string IconPath;
    std::string ClassName;
    bool IsCoinShort = false;
    std::string TipText;
};

struct ClassRoomBuildInPanelData {
    int BuildIndex = 0;
    int BuildId = 0;
};

// The magic relic panel: the object it shows once the relic's unlock animation has completed.
struct MagicRelicPanel {
    static inline std::function<engine::GameObject*()> skeletonAgainHook;
    // The loaded panel's `SkeletonAgain`, or null while the panel is not loaded (the panel replaces this).
    static engine::GameObject* LoadedSkeletonAgain() {
        return skeletonAgainHook ? skeletonAgainHook() : nullptr;
    }
};

namespace standin {

// The world positions of a node's children, in order.
inline std::vector<glm::vec3> ChildPoints(const engine::Transform* t) {
    std::vector<glm::vec3> out;
    for (int i = 0; t && i < t->childCount(); ++i) out.push_back(t->GetChild(i)->position());
    return out;
}

// The office replaces this: from teacher n's office seat out through the office door.
struct OfficePathMgr {
    static std::vector<glm::vec3> GetDeskOutPath(int n) {
        std::vector<glm::vec3> out;
        engine::GameObject* seats = engine::FindObject("TeacherMgr/OfficeSeats", true);
        if (seats && seats->transform().childCount() > 0) {
            const int i = std::clamp(n - 1, 0, seats->transform().childCount() - 1);
            out.push_back(seats->transform().GetChild(i)->position());
        }
        return out;
    }
    // The office's door path (OfficeRoomMgr.TeachOutPathList).
    static std::vector<glm::vec3> TeachOutPathList() {
        std::vector<glm::vec3> out;
        if (engine::GameObject* door = engine::FindObject("TeacherMgr/OfficeDoor", true))
            out.push_back(door->transform().position());
        return out;
    }
};

// The build tip bar replaces this.
struct ClassRoomBuildTipBar {
    static inline int shown = 0;
    static inline ClassRoomBuildTipBarData last;
    static void Show(const ClassRoomBuildTipBarData& data) {
        ++shown;
        last = data;
        engine::log::Info("build tip: {} {}", data.ClassName, data.TipText);
    }
};

// The last classroom's build panel replaces this.
struct ClassRoomBuildInPanel {
    static inline int shown = 0;
    static inline ClassRoomBuildInPanelData last;
    static void Show(const ClassRoomBuildInPanelData& data) {
        ++shown;
        last = data;
    }
};

using core::standin::Called;

// The office manager replaces this.
struct OfficeRoomMgr {
    static inline bool isBeginUpgrade = false;
    // The office's model once its unlock sequence has reached it.
    static void UnLockOfficeRoom(save::OfficeRoomSave* /*record*/) {
        Called("OfficeRoomMgr.UnLockOfficeRoom");
    }
    static void ShowSceneTeacher(const ui::UpgradeEff& /*eff*/) { Called("OfficeRoomMgr.ShowSceneTeacher"); }
    // Opens the one waiting office record.
    static void UnLockOfficeRoom() {
        auto* offices = save::PlayerDataMgr::GetOfficeRoomDataList(-1);
        save::OfficeRoomSave* waiting = nullptr;
        int count = 0;
        if (offices)
            for (auto& [id, office] : *offices)
                if (office.roomState == save::RoomState::WaitOpen) ++count, waiting = &office;
        if (count != 1) {
            engine::log::Error("办公室已经全部解锁");
            return;
        }
        waiting->roomState = save::RoomState::Open;
    }
};

}  // namespace standin
}  // namespace classrooms

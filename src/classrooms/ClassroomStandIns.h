// Panels and managers of the classroom facilities that are not built yet; each does the least its callers
// rely on, and the facility replaces it.
#pragma once

#include <string>

#include "classrooms/ClassRoomMgr.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"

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

namespace standin {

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

// The office manager replaces this: opens the one waiting office record.
struct OfficeRoomMgr {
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

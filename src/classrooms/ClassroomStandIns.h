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

}  // namespace standin
}  // namespace classrooms

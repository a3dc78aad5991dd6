// Completion-check driver and the service-time bound of the time tracks.
#include "core/UpgradeChecks.h"

#include "engine/log/Log.h"

namespace core {

std::optional<int> ServiceTimeBound(float base, float reduce, float limit) {
    for (int b = 1; b <= kMaxTimeBoundLevel; ++b)
        if (base - reduce * static_cast<float>(b) - limit <= 0.02f) return b;
    return std::nullopt;
}

bool PromoteUnlocksAt(int chapter, int classRoomCount) {
    switch (chapter) {
        case 1:
        case 3:
            return classRoomCount == 4 || classRoomCount == 7;
        case 4:
            return classRoomCount == 6;
        default:
            return false;
    }
}

bool RunBuildRoteChecks(const std::array<std::function<bool()>, 12>& checks) {
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // An empty function counts as a failed check.
        if (checks[i] && checks[i]()) continue;
        engine::log::Info("{}", kBuildCheckFailLines[i]);
        return false;
    }
    return true;
}

void UnlockChapterDebug() {
    engine::log::Error("新章节待处理");
}

}  // namespace core

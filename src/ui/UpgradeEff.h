// One pending room upgrade, filled by an upgrade panel while it is open and played when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/Eff_Id.h"

namespace ui {

struct UpgradeEff {
    Eff_Id effid = Eff_Id::Eff_PromoteGold;
    int32_t buildId = 0;
    int32_t roomId = 0;
    int32_t oldLevel = 0;  // seats, recruits or goods for the rooms that do not level
    int32_t newLevel = 0;
    bool isUpChair = false;
    int32_t UpChairCount = 0;
    std::vector<engine::Ref<engine::GameObject>> parentList;
    std::vector<int32_t> UpgradePropId;
    std::vector<int32_t> UnlockPropId;
    std::vector<int32_t> UpgradeStoreIndex;  // parallel to UpgradePropId
    std::map<int32_t, int32_t> StoreOldLevel;
    bool magicRelic = false;
    std::array<int32_t, 3> lockerOldLevel{};

    // Back to the state of a new descriptor, for reuse.
    void Init() { *this = UpgradeEff{}; }
};

}  // namespace ui

// The bag of a running battle: one tab per currency collected, one tab per gem of the latest gem drop.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "save/records/AdventureRecords.h"

namespace engine {
class GameObject;
}

namespace adventure {

class Combat_BagTab : public engine::Component {
public:
    std::string countText;
    // isGem: "Lv.{0}" of the award's level; otherwise its count. The index is not used.
    void OnInit(const save::CombatAward& award, bool isGem, std::int32_t index);
};

class Combat_Bag : public engine::Component {
public:
    static constexpr std::int32_t kFillerBelow = 6;

    // Tabs for the amount drops (jewel, water, fruit, experience) in award-type order, "BagTab_0" to 3.
    std::array<Combat_BagTab*, 4> bagItem{};
    // Gem tabs; the first ("GemTab") is the template for more.
    std::vector<Combat_BagTab*> GemItem;
    engine::GameObject* filler = nullptr;
    // Gem icons were loaded for the gem tabs and are given back on closing.
    bool isUnload = false;
    std::int32_t shownTabs = 0;

    void OnShow(save::AdventureSave& record);
    void Close();

protected:
    void Awake() override;
};

}  // namespace adventure

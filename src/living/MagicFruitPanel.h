// The magic tree's upgrade panel: fruit per harvest now and at the next level, bought with jewels once
// the school has the stars.
#pragma once

#include <array>

#include "living/FacilityUpgradePanel.h"

struct MagicTree_Property;

namespace living {

struct MagicFruitPanelData : ui::UIDataBase {};

class MagicFruitPanel : public FacilityUpgradePanel {
public:
    const MagicTree_Property* magicTree_Property = nullptr;
    engine::Text* upCond_Text = nullptr;
    engine::Text* SchoolStoneCount_Text = nullptr;
    std::array<int, 2> DescTime{67, 4};

    void InitMsg() override;
    void RefreshButton() override;
    bool UpgradeBtnEvent() override;

protected:
    void Awake() override;
    void InitTexts() override;

private:
    void showStarLine(bool shown);
};

}  // namespace living

// The fountain's upgrade panel: holy water per minute now and at the next level, bought with jewels.
#pragma once

#include "living/FacilityUpgradePanel.h"

struct Fountain_Property;

namespace living {

struct FountainPanelData : ui::UIDataBase {};

class FountainPanel : public FacilityUpgradePanel {
public:
    const Fountain_Property* fountain_Property = nullptr;
    float curTime = 0;

    void InitMsg() override;
    void RefreshButton() override;
    bool UpgradeBtnEvent() override;

protected:
    void InitTexts() override;
    void Update() override;
};

}  // namespace living

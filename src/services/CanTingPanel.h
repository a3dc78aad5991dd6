// The canteen panel: the foods (unlock and upgrade), the seat units and the service time; new seats and
// foods show on the scene when the panel closes.
#pragma once

#include "services/ServicePanel.h"

namespace services {

struct CanTingPanelData : ui::UIDataBase {};

class CanTingPanel : public ServicePanel {
public:
    int CanTingID = 1;

    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void Refresh() override;
    void Close() override;
    // (base + add × (lv − 1)) × (1 + rate × (lv − 1)).
    static save::BigInteger TimeUpgradeCost(int lv);
    // After a time upgrade to lv: the stars of the quarter mark it reached (0 when none).
    static int TimeUpgradeStars(int lv);

private:
    bool handedOver_ = false;
};

}  // namespace services

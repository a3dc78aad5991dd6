// The canteen panel: the foods (unlock and upgrade), the seat units and the service time; new seats and
// foods show on the scene when the panel closes.
#pragma once

#include <vector>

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
    // What each seat cell shows for `units` seat units: chapter 3 has six cells of one unit, the others
    // four desks of two units (the first four units half fill them, the next four fill them).
    enum class E_SeatType { SeaType_None, SeaType_Half, SeaType_All };
    static std::vector<E_SeatType> SeatCells(int chapter, int units);
    // Shows the chapter's seat grid with the cells of `units` seat units.
    void RushSeatStatue(int units);

private:
    // After a time upgrade to lv: the flash at the track's end, lv of m levels along.
    void PlayTimeSplash(int lv, int m);
    bool handedOver_ = false;
};

}  // namespace services

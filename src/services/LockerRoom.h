// The changing-room panel: the room's throughput and one row per changing line, plus the row that buys
// the next line; level changes and new lines show when the panel closes.
#pragma once

#include "services/ServicePanel.h"

namespace services {

struct LockerRoomData : ui::UIDataBase {};

class LockerRoom : public ServicePanel {
public:
    int LockerID = 1;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void Refresh() override;
    void Close() override;
    // The price of line k's upgrade (its saved level) or of buying line k (k = 2 or 3); 0 otherwise.
    static save::BigInteger CalculateItemCost(int line, bool upgrade);
};

}  // namespace services

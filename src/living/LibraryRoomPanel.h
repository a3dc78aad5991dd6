// The library's upgrade panel: the library level with its stage promotions, the study time and the desks;
// new room parts and desks show on the scene when the panel closes.
#pragma once

#include "services/ServicePanel.h"

namespace living {

struct LibraryRoomPanelData : ui::UIDataBase {
    int buildIndex = 1;
};

class LibraryRoomPanel : public services::ServicePanel {
public:
    int buildIndex = 1;

    void OnShow(const ui::UIDataPtr& data) override;
    void Refresh() override;
    void Close() override;

    // The milestone icon a study-time purchase reaching `level` earns (0 to 2 at the quarter marks below
    // the maximum, 3 at the maximum), or -1 when it reaches none.
    static int TimeMilestone(int level, int maxLevel);
};

}  // namespace living

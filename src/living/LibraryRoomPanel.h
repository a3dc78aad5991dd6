// The library's upgrade panel: the library level with its stage promotions, the study time and the desks;
// new room parts and desks show on the scene when the panel closes.
#pragma once

#include <vector>

#include "services/ServicePanel.h"

namespace living {

struct LibraryRoomPanelData : ui::UIDataBase {
    int buildIndex = 1;
};

// One item of the desk strip, standing for two desks: none, one or both open.
class LibrarySeatItem : public engine::Component {
public:
    void NotUnlock() { show(0); }
    void OneUnlock() { show(1); }
    void AllUnlock() { show(2); }
    // 0 none, 1 one, 2 both (-1 before the first call).
    int state() const { return state_; }

private:
    void show(int state);
    int state_ = -1;
};

class LibraryRoomPanel : public services::ServicePanel {
public:
    int buildIndex = 1;
    std::vector<LibrarySeatItem*> seatList;

    void OnShow(const ui::UIDataPtr& data) override;
    void Refresh() override;
    void Close() override;

    // The milestone icon a study-time purchase reaching `level` earns (0 to 2 at the quarter marks below
    // the maximum, 3 at the maximum), or -1 when it reaches none.
    static int TimeMilestone(int level, int maxLevel);

    // The level's share of its way to the next stage: 1 from level 100, else (level mod 10) / steps;
    // `steps` 0 keeps `previous`.
    static float LevelProgress(int level, int steps, float previous);

private:
    // The strip holds MaxSitCount / 2 items, each showing how many of its two desks are open.
    void OnSeatData(int unlockedDesks);
    // The stage name, level bar, study-time dial and its milestone stars; a purchase just made plays its
    // splash on the bar or the dial.
    void OnInitProgress(bool levelBought, bool timeBought);
    float levelFill_ = 0;
};

}  // namespace living

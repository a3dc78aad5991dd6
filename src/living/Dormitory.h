// The dormitory panel: the ten dress items (unlock, raise), the seats and the sleep time of one room; the
// scene catches up when the panel closes.
#pragma once

#include <optional>

#include <vector>

#include "services/CanTingPanel.h"
#include "services/ServicePanel.h"

namespace progression {
class MakeFullBtn;
}

namespace living {

struct DormitoryData : ui::UIDataBase {
    int LiveRoomID = 1;
    explicit DormitoryData(int id) : LiveRoomID(id) {}
};

// The sleep-time track of a room: its top level, the quarter marks and the stars.
struct SleepTrack {
    // 1 + the smallest n >= 1 with st - rt * n - lt <= 0.2; none when no level up to the bound gets
    // there (a reduction of 0 or less).
    static std::optional<int> TopLevel(float st, float rt, float lt);
    // After a purchase that reached level v on a track of top level f: whether it grants the stars.
    static bool GrantsStars(int v, int f);
    // The sleep time at level v.
    static float SleepTime(float st, float rt, float lt, int v);
};

class Dormitory : public services::ServicePanel {
public:
    int LiveRoomID = 1;
    // The top-up offers of the seat purchase and of the dress purchases.
    progression::MakeFullBtn* MakeFullBtn1_UpSit = nullptr;
    progression::MakeFullBtn* MakeFullBtn3_UpRoomLev = nullptr;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void Refresh() override;
    void Close() override;
    // The price of the next sleep-time level from level v.
    static save::BigInteger TimeUpgradeCost(int liveRoomID, int v);
    // The next or previous room of the chapter with an open record, or -1.
    static int NeighbourRoom(int liveRoomID, int step);
    // The bed icons of a room of M places with n bought: one icon a place below 12 places, else one bunk
    // for two (its lower place first, then the upper ones).
    using E_SeatType = services::CanTingPanel::E_SeatType;
    static std::vector<E_SeatType> SeatIcons(int maxSeats, int bought);

private:
    // After the rows are set: each top-up button follows the callers' rule for its purchase.
    void RefreshMakeFull();
    void RushSeatStatue(int maxSeats, int bought);
    std::vector<engine::GameObject*> seatIcons_;
    bool seatIconsTwo_ = false;
};

}  // namespace living

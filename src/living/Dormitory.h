// The dormitory panel: the ten dress items (unlock, raise), the seats and the sleep time of one room; the
// scene catches up when the panel closes.
#pragma once

#include <optional>

#include <vector>

#include "living/PropItem_1.h"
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
    engine::Component* MakeFullBtn1_UpSit = nullptr;
    engine::Component* MakeFullBtn3_UpRoomLev = nullptr;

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

    // One dress item as the grid and the description show it; its purchase is the row's.
    struct DressEntry {
        RowInfo info;
        const LiveRoom_DressItem_PropertyBase* row = nullptr;
        const LiveRoom_DressItem_PropertyBase* next = nullptr;
        E_PropShowType type = E_PropShowType::E_Lock;
        bool unlock = false;
        int key = 0;  // 1 to 10: the entry it shows on is key - 1
    };
    std::vector<engine::GameObject*> PropItemList;
    int PropEffIndex = 0;  // the entry the description shows
    // The item of entry `index`, or none while the entry is locked.
    const DressEntry* EntryAt(int index) const;
    const DressEntry* Chosen() const { return EntryAt(PropEffIndex); }
    // Shows entry `index` in the description and puts the frame on it.
    void Choose(int index);
    // The purchase of the item the description shows; false when refused.
    bool BuyChosen();
    // Whether quarter mark k (0 to 3) shows at level v of a track of top level f.
    static bool QuarterMarkShown(int v, int f, int k);
    // The seat and the sleep-time purchases; false when refused.
    bool BuySeat();
    bool BuySleepTime();

private:
    void RushPropList(std::vector<DressEntry> entries);
    void RushPropItemDesc();
    // The sleep time, its price, its track and, right after a purchase, the flash and the stars.
    void RushTimeMoudle(int room);
    std::vector<DressEntry> dress_;
    PropItemData propData;
    // After the rows are set: each top-up button follows the callers' rule for its purchase.
    void RefreshMakeFull();
    void RushSeatStatue(int maxSeats, int bought);
    // The purchases of the seat and of the sleep time as the tap finds them now.
    RowInfo seatPurchase_, timePurchase_;
    std::vector<engine::GameObject*> seatIcons_;
    bool seatIconsTwo_ = false;
};

}  // namespace living

// The dressing of a dormitory room model: dress-item parts by level, the floor, and one bed place per seat
// with the bunk-bed rule.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace save {
struct LiveRoomSave;
}

namespace living {

class LiveRoomBed;

class LiveRoomViewBind : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> liveRoomPartArray;
    int m_liveRoomID = 0;
    engine::Transform* liveRoomChairInsParent = nullptr;
    int doubleBedCount = 8;
    std::vector<engine::Ref<LiveRoomBed>> liveRoomBedList;
    int bedLev = 1;

    void Init(int liveRoomID, int liveRoomLevel);
    void UnlockItem(const save::LiveRoomSave& record);
    void UpGradeItem(int itemID, int itemLv);
    void UnlockeLiveRoomSitCount(int seatCount);

    void InitLiveRoomLevUpPart();
    void ShowRoomPaty(int liveRoomLevel);
    void InstantiateBed();
    void ShowGround(int liveRoomLev);
    void ChangeBedModel();
    engine::Transform* LoadBed(int index, bool doubelBed);
    std::string GetBedAbName(int index, bool doubelBed) const;
    std::string GetBedNameChapter_1(int index, bool doubelBed) const;
    std::string GetBedNameChapter_2(int index, bool doubelBed) const;
    void ChangeModelAndSetBedState(int index, int bedLev, int doubleBedCount, bool doubleBed);
    LiveRoomBed* GetBed(int index) const;

    // The room's bunk threshold by chapter and room.
    static int BunkThreshold(int chapter, int liveRoomID);

private:
    const save::LiveRoomSave* record() const;
    int itemLevel(int key, int fallback) const;
};

}  // namespace living

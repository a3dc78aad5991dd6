// The dormitories: the manager of a chapter's rooms (unlock chains, room choice at check-in, upgrades,
// placeholders at scene start) and the room component (occupants, seats, the walks in and out).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "save/SaveTypes.h"
#include "world/RoadPathMgr.h"

namespace ui {
struct UpgradeEff;
}
namespace save {
struct LiveRoomSave;
}
namespace world {
class AILogic;
}

namespace living {

class LiveRoomViewBind;

// One dormitory room number of the chapter scene; its id is set on the scene object.
class LiveRoom : public engine::Component {
public:
    int m_liveRoomID = 0;
    engine::Ref<LiveRoomViewBind> m_liveRoomViewBind;
    // Every student assigned to the room, from the desk until it has fetched its bag.
    std::vector<world::AILogic*> inLiveRoomAiList;
    std::vector<bool> emptySeatArray;
    int m_maxAiCount = 0;
    int m_curAiCount = 0;

    void ReadFields(const engine::Value& fields) override;

    void UnLockLiveRoom(save::LiveRoomSave& record);
    void HandleOpen(save::LiveRoomSave& record);
    void HandleWaitOpen();
    void InitSeat(int seatCount);
    std::string GetLiveRoomAbName() const;

    void UnlockItem(const save::LiveRoomSave& record);
    void UpgradeItem(int itemID, int itemLv);
    void UnlockeLiveRoomSitCount(int seatCount);
    void ShowSceneBed(const ui::UpgradeEff& effect);

    // Adds an occupant unless already listed.
    void AddAiToLiveRoom(world::AILogic* ai);
    void RemoveAiFromLiveRoom(world::AILogic* ai);
    bool Holds(const world::AILogic* ai) const;
    bool IsLiveRoomFull() const { return m_curAiCount >= m_maxAiCount; }
    int GetCurAiCount() const { return m_curAiCount; }
    const std::vector<world::AILogic*>& GetLiveRoomAiList() const { return inLiveRoomAiList; }

    void MoveOneAiFromQueue();
    void MoveInLiveRoom(world::AILogic* ai);
    void MoveToBedPoint(world::AILogic* ai);
    // The lowest free seat below the capacity; -1 (logged) when none.
    int GetEmptySeat() const;
    void SetEmptySeat(int seat, bool free);
    // The bed index of a seat by the room's bunk threshold.
    int BedOfSeat(int seat) const;
    const world::PointList* GetLiveRoomInPath() const;
    const world::PointList* GetLiveRoomOutPath() const;
    void TakeBag(world::AILogic* ai);
    void FixAiLostBag(world::AILogic* ai);
    void AddFakeAI(world::AILogic* ai);

private:
    int bunkThreshold() const;
    // Frees the student's seat and its place among the occupants; true when it was one.
    bool release(world::AILogic* ai);
};

// On the scene object whose children carry the rooms. Its calls are static: the campus, the desks and
// the panels reach the chapter's instance through them.
class LiveRoomMgr : public core::Singleton<LiveRoomMgr> {
public:
    std::vector<LiveRoom*> liveRoomArray;
    static inline bool isUpgradeSleepTime = false;
    static inline bool beginPlayEff = false;
    // Set by tests to see the beds freed.
    static inline std::function<void(int, world::AILogic*)> fixAiLostBagHook;

    static void Init();
    static LiveRoom* GetLiveRoom(int liveRoomID);
    static void GetUnLockCount(const save::Dict<std::int32_t, save::LiveRoomSave>* records, int& left,
                               int& right);
    static void CheckUnlockLiveRoom(int classRoomCount);
    static void UnlockLiveRoom(int liveRoomID);
    static void UnLockItem(int liveRoomID, int itemID);
    static void UpgradeItem(int liveRoomID, int itemID);
    static void UnlockeLiveRoomSitCount(int liveRoomID);
    static void UpgradeServerTime(int liveRoomID);
    static void ShowSceneBed(const ui::UpgradeEff& effect);
    static int GetEmptyLiveRoomID_Chapter_1(int cashCheckID);
    static int GetEmptyLiveRoomID_Chapter_2();
    // (beds, guests) over the open rooms the desk serves.
    static std::pair<int, int> GetCashCheckLiveRoomGuestNum(int cashCheckID);
    static void MoveInLiveRoom(int liveRoomID, world::AILogic* student);
    static void TakeBag(int liveRoomID, world::AILogic* student);
    static void FixAiLostBag(int liveRoomID, world::AILogic* student);
    static const world::PointList* GetLiveRoomOutPath(int liveRoomID);
    static void AddFakeAI(int chapterID);
    static std::string GetBedTypeName(int liveRoomID);
    static bool GetBedSide(int liveRoomID, int index);

    static void CheckUnLockLeftLiveRoom(int classRoomCount);
    static void CheckUnLockRightLiveRoom(int classRoomCount);
    static void CheckUnLockLiveRoom_Chapter_2();
    static void AddOneLiveRoom(int liveRoomID);
    static save::LiveRoomSave GetNewWaitOpenLiveRoom(int);
    static bool IsAddNextLiveRoomWaitOpen(int liveRoomID);
    static int GetLiveRoomOpenCount();
    static bool IsLiveRoomAllOpened() { return GetLiveRoomOpenCount() > 5; }
    // Placeholders an open room gets at scene start.
    static int FakeAiCount(int seats) { return std::max(1, seats / 3); }

    // The chapter scene's manager, found at Init; none in a chapter without dormitories (never created,
    // so a stray manager cannot outlive its scene).
    static LiveRoomMgr* Current() { return current_.get(); }

private:
    static void refreshBlocks();
    static inline engine::Ref<LiveRoomMgr> current_;
};

}  // namespace living

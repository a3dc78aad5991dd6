// The chapter-2 library: its build marker and opening, the line, the stand points among the shelves, the
// desks (two chairs each), the study countdown's end and the way on to the next classroom or the canteen.
#pragma once

#include <array>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "world/QueueLineBase.h"

namespace ui {
struct UpgradeEff;
}
namespace save {
struct LibraryRoomSave;
}

namespace living {

class LibraryRoomViewBind;

// The library's line: the base's five places and patience, plus the upper line-check point.
class LibraryRoomQueueLine : public world::QueueLineBase {
public:
    glm::vec3 upLineCheckPos{0.0f};

    void Init() override;
    void OnAiTimeOut(world::AILogic& student) override;
    // Lets the head of the line in and steps the others up.
    void QueueOut();
    glm::vec3 GetLineCheckPoint(bool up) const { return up ? upLineCheckPos : lineCheckPoint; }

protected:
    void Update() override;
};

class LibraryRoomMgr : public core::Singleton<LibraryRoomMgr> {
public:
    // The chair-slot table: two chairs per desk, so at most this many desks.
    static constexpr int kChairSlots = 24;
    static constexpr int kMaxDesks = kChairSlots / 2;

    engine::Ref<LibraryRoomViewBind> m_libraryRoomViewBind;
    bool m_canMoveIn = false;
    int m_maxSeatCount = 0;
    std::array<bool, kChairSlots> m_emptySeatArray{};
    glm::vec3 m_checkArc_Up{0.0f}, m_checkArc_Down{0.0f};
    std::vector<world::AILogic*> inRoomAiList;
    engine::Ref<LibraryRoomQueueLine> libraryRoomQueueLine;
    int m_curAiCount = 0;
    int m_maxAiCount = 0;
    float goToSeatWait = 3;

    // ---- the calls of the scene set-up, the classrooms, the marker, the effects and the adverts ---------
    void Init();
    static void CheckUnlockLibraryRoom(int buildIndex);
    static void UnlockLibraryRoom();
    static void MoveIn(world::AILogic* student);
    static void MoveOut(world::AILogic* student);
    static void ShowSceneProp(const ui::UpgradeEff& eff);
    static void SetGoToSeatTime(float seconds);
    static bool GetCanMoveInLibray();
    static void SetCanMoveIn(bool can);
    static std::vector<world::AILogic*>* GetAiEnterRoomList();

    // ---- rendering ---------------------------------------------------------------------------------------
    void UnLockLibraryRoom(save::LibraryRoomSave& save);
    void HandleOpenlibraryRoom(save::LibraryRoomSave& save);
    void HandleWaitOpen();
    void LoadOneChair(int desk);
    void LoadChair(int desks);
    void UnLockSeat(int desks);
    void SetMaxAiCount(int desks);
    void UpgradLibrary(int level);
    int PlacedDeskCount() const { return placedDesks_; }

    // ---- the student's road ------------------------------------------------------------------------------
    void MoveToAreaCheckPoint(world::AILogic* student);
    glm::vec3 GetAreaCheckPos(const world::AILogic& student) const;
    void OnArriveAreaCheck(world::AILogic* student);
    void EnterRoom(world::AILogic* student);
    void MoveToQueueLine(world::AILogic* student);
    bool IsUpLineCheckPos(const world::AILogic& student) const;
    void OnArriveSeat(world::AILogic* student);
    void MoveToSeat(world::AILogic* student, bool lateMoveToSeat);
    void LeaveLibrary(world::AILogic* student);
    static void MoveToCanTing(world::AILogic* student);
    static void MoveToClassRoom(world::AILogic* student, int buildIndex);
    void AddAiToList(world::AILogic* student);
    void RemoveAiFromList(world::AILogic* student);
    int GetEmptySeatIndex() const;
    void SetEmptySeatIndex(int slot, bool empty);
    bool IsRoomFull() const { return m_curAiCount >= m_maxAiCount; }

private:
    engine::Routine LateMoveToSeat(engine::Ref<world::AILogic> student, bool lateMoveToSeat);
    void WalkToStandPoint(world::AILogic* student, bool secondTry);
    void WalkToChair(world::AILogic* student);
    int placedDesks_ = 0;
};

}  // namespace living

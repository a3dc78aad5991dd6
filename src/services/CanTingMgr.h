// The canteen: its build marker and opening, the line, the counter that serves one student at a time, the
// seats, the meal's payment, chapter 3's drink desks and game spots, and the way on after the meal.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/Saturating.h"
#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "save/SaveTypes.h"
#include "world/QueueLineBase.h"

namespace ui {
struct UpgradeEff;
}
namespace save {
struct CanTingRoomSave;
}

namespace services {

class CanTingRoomSeat;

// The canteen's line: five places; the fifth student's patience; the head let in by the manager.
class CanTingQueueLine : public world::QueueLineBase {
public:
    void OnAiTimeOut(world::AILogic& student) override;
    void CanTingQueueOut() override;
    engine::Routine LateMoveInNext(int startIndex) override;
    // Patience of a student arriving at a place: counts only at the fifth.
    void SetPatience(world::AILogic& student, int place);

protected:
    void Update() override;
};

// On the canteen's room model: the room parts by number of foods, the desks of the seat units, the plates
// and chapter 3's props.
class CanTingRoomViewBind : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> canTingRoomPartArray;
    std::vector<CanTingRoomSeat*> canTingRoomSeatList;
    int m_canTingID = 1;
    int m_chapterID = 1;
    static constexpr int douDeskCount = 4;

    void Init(int canTingID, const save::CanTingRoomSave& record);
    void UnlockeSitCount(int units);
    void ShowRoomPaty(int level);
    void InstantiateAnimation(int level, bool init);
    void ShowCanPang(int seat, bool show);
    void UpGradeCanTingRoom(int level);
    static int GetDeskIndex(int seat);
    static int GetCanPanIndex(int seat);
    static const char* DeskModel(int chapter, bool isDouble);
    int PlacedDeskCount() const { return placed_; }

private:
    void InstantiateChair(int units);
    void LoadOneChair(bool isDouble, int desk);
    void LoadChapter3Desk(int unit);
    int placed_ = 0;
};

class CanTingMgr : public core::Singleton<CanTingMgr> {
public:
    static constexpr int kSeatCount = 16;

    engine::Ref<CanTingRoomViewBind> m_canTingRoomViewBind;
    engine::Ref<CanTingQueueLine> canTingQueueLine;
    glm::vec3 canTingAreaCheckPos{0.0f};
    std::vector<world::AILogic*> inCanTingAiList;
    int m_CurAiCount = 0;
    int m_MaxAiCount = 0;
    std::array<bool, kSeatCount> emptySeatArray{};
    engine::Transform* casherTrans = nullptr;
    engine::Transform* chuShiTrans = nullptr;
    std::array<bool, 6> emptySeatPosArray_Drink{};
    std::array<bool, 4> emptySeatPosArray_Game{};
    int m_chapterID = 1;
    bool IsUpgradeSeverTime = false;
    bool needWait = false;
    float takeFoodForSeconds = 2;
    bool isSetBackoffPos = false;
    glm::vec3 backOffPos{0.0f};
    int m_cantingId = 1;
    float drinkOrGameWait = 3;
    static constexpr int drinkDeskCount = 6;

    // The canteen accepts students; cleared by a seat purchase until its changes show.
    static inline bool canMoveInCanTing = true;
    static inline bool isUIOpen = false;

    void Init();
    void HandleCanTingState(int id, save::CanTingRoomSave& record);
    void HandleOpen(int id, save::CanTingRoomSave& record);
    void InstantiateCasherAndChuShi();
    void LoadChapter3_TypeChair();
    void EnterCanTing(int canTingID, world::AILogic* student);
    void MoveToQueueLine(world::AILogic* student);
    void MoveToChair_Now(world::AILogic* student);
    int GetEmptySeatIndex() const;
    void OnArrive(int canTingID, world::AILogic* student);

    // ---- the calls of the campus, the panel and the effects ----------------------------------------------
    static void CheckUnlockCanTingRoom(int classRoomCount);
    static void UnLockCanTing();
    static void MoveInCanTing(int canTingID, world::AILogic* student);
    static void CanTingQueueOut();
    static void PlayEffAndAddMoney(int seatIndex, engine::Transform* effParent);
    static void MoveToOtherPlace(world::AILogic* student);
    static bool IsCanTingShowInScene();
    static bool MoveToCanTingAfterTakeBag();
    static void ShowSceneProp(const ui::UpgradeEff& eff);
    static void UnlockeSitCount(int canTingID);
    static void UpgradeServerTime(int canTingID);
    static void UnLockItem(int canTingID, int itemID);
    static void UpgradeItem(int canTingRoomID, int itemID);
    static void ShowCanPang(int seatIndex, bool show);
    static void SetCanMoveInCanTing(bool can) { canMoveInCanTing = can; }
    // Two students a seat; a saved seat count below none seats nobody.
    void SetMaxAiCount(int units) { m_MaxAiCount = core::MulSat(2, std::max(0, units)); }
    bool IsCanTingRoomFull() const { return m_CurAiCount >= m_MaxAiCount; }
    static bool IsCanTingRoomMaxLevel(int level) { return level > 9; }
    glm::vec3 GetCanTingArecPos() const { return canTingAreaCheckPos; }

    // ---- routes after the canteen ------------------------------------------------------------------------
    static void MoveToClassOrPromote(world::AILogic* student);
    static void MoveToClassOrPromote_Chapter_1(world::AILogic* student);
    static void MoveToClassOrPromote_Chapter_2(world::AILogic* student);
    static void MoveToClassOrPromote_Chapter_3(world::AILogic* student);
    static void MoveToClassFromLive_CanTingPoint(world::AILogic* student, world::AiAction action);
    static bool CanMoveToSpecShop();

    // ---- chapter 3's drinks and games --------------------------------------------------------------------
    // -1 leave, 1 drink, 2 game.
    static int MoveToGameZoomOrDrinkZoom(int canTingLevel);
    void GoDrinkOrGame(world::AILogic* student, int seat);
    int GetEmptyDrinkIndex() const;
    int GetEmptyGameIndex(int canTingLevel) const;

protected:
    void OnDisable() override;

private:
    engine::Routine MoveToChair(int canTingID, world::AILogic* student);
    engine::Routine LateMoveToClassOrPromote_Drink(world::AILogic* student, int desk);
    engine::Routine LateMoveToClassOrPromote_Game(world::AILogic* student, int spot);
    void letNextIn();
};

}  // namespace services

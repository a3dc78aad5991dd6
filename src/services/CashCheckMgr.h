// The reception desks: which desks a chapter has, a student's walk to a desk and its choice of line, the
// turn-away when every line is full, the restart of a waiting line, line unlocks and upgrades for the desk
// panel, the lines filled at scene load and the desk-1 computers and rails.
#pragma once

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "services/CashCheckQueueLine.h"
#include "world/BubbleSituation.h"

namespace ui {
struct UpgradeEff;
}

namespace services {

class CashCheckBase : public engine::Component {
public:
    int m_cashCheckID = 1;
    engine::Ref<engine::GameObject> areaCheckPoint;
    std::vector<CashCheckQueueLine*> CashCheckQueueLineArray;
    int m_chapterID = 1;
    int cashCheckCount = 0;

    void ReadFields(const engine::Value& fields) override;
    virtual void Init();
    virtual void UnLockOneLine();
    virtual void UnLock_RenderModel();
    virtual void UpgradeServerTime(int lineIndex);

    int GetCashCheckID() const { return m_cashCheckID; }
    CashCheckQueueLine* GetCashCheckQueueLineByIndex(int index) const;
    const std::vector<CashCheckQueueLine*>& GetAllQuerueLine() const { return CashCheckQueueLineArray; }
    void MoveIn(world::AILogic* student);
    void OnArrivedCheckPoint(world::AILogic* student);
    bool IsAllLineFull() const;
    CashCheckQueueLine* GetMinQueueLine() const;
    CashCheckQueueLine* GetMinAndNotInCDQueueLine() const;
    void MoveToDespawn(world::AILogic* student, world::E_BubbleSituation situation);
    void CashCehck_1_StartCD();
    void AddFakeAI();

protected:
    void collectLines();
};

// Desk 1 of the chapter-1 hall: one computer per unlocked line and the rails along the lines.
class CashCheck_1_1_01 : public CashCheckBase {
public:
    std::vector<engine::Ref<engine::GameObject>> pcObj_Array;
    std::vector<glm::vec3> railPosArray;
    int curRailCount = 0;

    void Init() override;
    void UnLock_RenderModel() override;
    void ShowCashCheck();
};

class CashCheck_1_1_02 : public CashCheckBase {};
class ThirdCashCheck : public CashCheckBase {};

// On a desk's tap collider: which desk's panel a tap opens.
class CashCheckBandID : public engine::Component {
public:
    int CashCheckID = 1;
    void ReadFields(const engine::Value& fields) override;
};

// On the chapter scene's "CashCheckMgr" object; the desks are its children, in the order 1, 2, 3.
class CashCheckMgr : public core::Singleton<CashCheckMgr> {
public:
    std::vector<CashCheckBase*> cashCheckBasArray;

    static constexpr int kMaxServerLev = 50;

    void Init();
    CashCheckBase* GetCashCheck(int deskID) const;
    void UnLockOneLine(int deskID);
    bool IsAllLineUnlock(int lineCount) const;
    void UnLock_RenderModel(const ui::UpgradeEff& eff);
    void UpgradeServerTime(int deskID, int lineIndex);
    static bool IsServerLevMax(int level) { return level >= kMaxServerLev; }
    void CheckUnLockCashCheck2(int classRoomCount);
    void AddCashCheckData(int deskID);
    void StartCashCheck1();
    int GetTargetCashCheckID() const;
    int GetTargetCashIdByQueueNum() const;
    // The line limit of a desk 1 in this chapter (3, 4, 5, 5).
    static int MaxLineCount(int chapter);

    // The calls of the campus, which find the scene's manager.
    static void MoveToCashCheck(int deskID, world::AILogic* ai);
    static void AddFakeAI(int chapter);
    // The line of a desk in the current scene, or null.
    static CashCheckQueueLine* GetQueueLine(int deskID, int lineIndex = 0);
    // Set by tests to take the students themselves.
    static inline std::function<void(int, world::AILogic*)> moveToCashCheckHook;
};

}  // namespace services

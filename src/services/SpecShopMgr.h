// The special shop of chapters 2 and 3: its plot, model, stands and checkout, and the ways of its students
// when it is closed or full and after they pay.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/Component.h"
#include "save/PlayerData.h"
#include "services/CheckoutLine.h"
#include "services/StandGroups.h"
#include "ui/UpgradeEff.h"

namespace services {

class SpecShopRoomViewBind;

class SpecShopQueueLine : public CheckoutLine {
public:
    void MoveToQueueLine(world::AILogic* ai);
    void StartCD(world::AILogic& student) override;
};

// On the scene's "SpecShopMgr" object.
class SpecShopMgr : public engine::Component {
public:
    engine::Ref<SpecShopRoomViewBind> m_specShopRoomViewBind;
    engine::Ref<SpecShopQueueLine> specShopQueueLine;
    std::vector<world::AILogic*> inRoomAiList;
    int m_curAiCount = 0;
    int m_maxAiCount = 0;
    engine::Ref<engine::GameObject> areaCheckTrans;
    std::vector<glm::vec3> MoveInPathList, MoveOutPathList;
    StandGroups stands;
    engine::Ref<engine::GameObject> casherTransParent;
    static inline bool m_isSpecShopShowInScene = false;
    bool m_isSpecShopOpen = false;
    int m_chapterID = 0;

    static SpecShopMgr* Instance() { return instance_.get(); }
    // Finds the scene's manager object and shows the record's state; chapters 2 and 3.
    static void Init();
    static void CheckUnlockSpecShopRoom(int classRoomBuildIndex);
    static void UnlockSpecShopRoom();
    static void ShowSceneProp(const ui::UpgradeEff& eff);
    static void MoveIn(world::AILogic* ai);
    static void MoveToQueueLine(world::AILogic* ai);
    static void CdFinishThenMoveOut(world::AILogic* ai);

    void HandleRoomState(save::SpecShopSave& record);
    void HandleOpen(save::SpecShopSave& record);
    void HandleWaitOpen();
    void AddSpecShopRoom();
    void HandFull_Chapter2(world::AILogic* ai);
    void HandFull_Chapter3(world::AILogic* ai);
    void MoveOut(world::AILogic* ai);
    void MoveOut_Chapter_2(world::AILogic* ai) { HandFull_Chapter2(ai); }
    void MoveOut_Chapter_3(world::AILogic* ai) { HandFull_Chapter3(ai); }
    void CdFinishThenMoveOut_Chapter_2(world::AILogic* ai);
    void CdFinishThenMoveOut_Chapter_3(world::AILogic* ai);
    bool IsRoomFull() const { return m_curAiCount >= m_maxAiCount; }
    void AddAiToList(world::AILogic* ai);
    void RemoveAiFromList(world::AILogic* ai);
    void AddStandPos(int goods, int level);

    // The stand operations of the browsing students.
    static int GetStandPosCount();
    static int GetRandomSeat(const std::vector<int>& visited, int& index);
    static std::vector<glm::vec3> GetMoveToStandPosPathList(world::AILogic* ai, glm::vec3& standPos);
    static bool IsSeatEmpty(int key, int index);
    static void SetEmptySeat(int key, int index, bool free);
    static world::AiDir GetAiStandDir(int key, int index);
    std::vector<glm::vec3> GetMoveToQueueLinePathList(world::AILogic* ai, const glm::vec3& target) const;

    // The special-shop record (key 1) of the current chapter, or null.
    static save::SpecShopSave* Record();

private:
    static inline engine::Ref<SpecShopMgr> instance_;
};

}  // namespace services

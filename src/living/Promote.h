// One promotion station on the campus: its model by level and chapter, its two check points and the
// routing of an arriving student to the ring, the queue or away; and the tap collider's station id.
#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine
namespace world {
class AILogic;
}

namespace living {

class PromoteQueueLine;
class PromoteUpgradeLine;

class Promote : public engine::Component {
public:
    int m_promoteID = 1;
    PromoteQueueLine* promoteQueueLine = nullptr;
    PromoteUpgradeLine* promoteUpgradeLine = nullptr;
    engine::Transform* promoteStepTrans = nullptr;
    engine::Transform* promoteInsTrans = nullptr;
    engine::Transform* areaCheckTrans_Right = nullptr;
    engine::Transform* areaCheckTrans_Down = nullptr;
    std::vector<engine::ParticleSystem*> promotEffArray;
    engine::Animation* promotAnim = nullptr;
    engine::Transform* promoteIns = nullptr;
    std::vector<engine::ParticleSystem*> chapter3_Promote_2_ParticArray;
    engine::Transform* promote4_LightEffect = nullptr;
    std::string promoteAbNameBuilder;

    Promote() { promoteAbNameBuilder.reserve(32); }

    void ReadFields(const engine::Value& fields) override;
    // Finds the named children: "QueueLine", "UpgradeLine", "Step", "InsTrans", "AreaCheck_Right",
    // "AreaCheck_Down".
    void FindParts();

    void InitInsideData(int promoteLevel);
    void ShowPromote(int promoteLevel);
    const std::string& GetPromoteAbName(int promoteLevel);
    void ShowPromote4_Effect(bool show);
    void PlayChapter3_Promote_2_Eff();
    void ClooseUIRenderModel(int count);
    glm::vec3 GetAreaCheckPos(bool fromClassRoom) const;
    void MoveToAreaCheckPoint(world::AILogic* aiLogic, bool fromClassRoom);
    void MoveToQueueLine(world::AILogic* aiLogic, bool fromClassRoom);
    void EnterPromote(world::AILogic* aiLogic);
    void UpGradeMaxPromoteCount();
    int GetPromoteID() const { return m_promoteID; }
    glm::vec3 GetPromoteStepPos() const;
    int GetCurLineQueue() const;
    int getCurAiCount() const;

    // The decision at the check point, with ring count c of m places and queue count q of capacity Q.
    enum class Route { Enter, Queue, TurnBack };
    static Route Decide(int c, int m, int q, int Q);

protected:
    void Awake() override;

private:
    // Turns a student away from a full station.
    void turnBack(world::AILogic* aiLogic, bool markFull);
};

// On the station's tap collider: the station the tap picker opens the panel of.
class PromoteBandID : public engine::Component {
public:
    int PromoteID = 1;
    void ReadFields(const engine::Value& fields) override;
};

// The failure mark over a student's head; hides itself.
class PromoteFailUI : public engine::Component {
public:
    void SetActive();
};

}  // namespace living

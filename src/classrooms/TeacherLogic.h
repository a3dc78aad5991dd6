// A classroom's teacher (or teaching assistant): walks in from the office, then wanders the classroom and
// now and then watches the class.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "world/AiTypes.h"

namespace engine {
class Animation;
}

namespace world {
class SimpleNavigate;
}  // namespace world

namespace classrooms {

using world::AiActionState;
using world::AiDir;
using world::SimpleNavigate;

class TeacherLogic : public engine::Component {
public:
    using ArrivedAction = std::function<void(TeacherLogic*)>;

    SimpleNavigate* simpleNavigate = nullptr;
    bool m_isInit = false;
    AiActionState _aiActionState = AiActionState::None;
    int m_arrivedActionCount = 0;
    AiDir _aiDir = AiDir::None;
    std::deque<ArrivedAction> arrivedActionList;
    engine::Ref<engine::GameObject> dirUpObj, dirRightObj, dirDownObj, dirLeftObj;
    engine::Ref<engine::GameObject> zuoli_UpObj, zuoli_DownObj;
    engine::Animation *walkUpAnim = nullptr, *walkRightAnim = nullptr, *walkDownAnim = nullptr,
                      *walkLeftAnim = nullptr;
    engine::Animation *zuoliAnim_Up = nullptr, *zuoliAnim_Down = nullptr;
    std::vector<glm::vec3> teacheWalkPosArray;
    int m_teacheWalkPosArrayLenth = 0;
    engine::Ref<engine::GameObject> teacherWatchTrans;
    glm::vec3 teacherWatchPos{0};
    AiDir watchDir = AiDir::None;
    int m_classRoomIndex = 0;
    int m_classRoomID = 0;
    float sitDownTime = 3;
    int m_chapterID = 1;
    std::vector<glm::vec3> teacherMoveInClassList;
    std::vector<glm::vec3> teacherMoveOutClassList;
    bool m_startWalk = false;
    float m_walkTime = 0;
    bool m_startIdle = false;
    float m_idleTime = 0;
    bool m_startWatch = false;
    float m_watchTime = 0;
    int recordLastRandomNum = 0;

    void Init(int teacherID, engine::Transform* modelTrans, int targetClassRoomIndex, int targetClassRoomID,
              bool moveToClassRoom, bool isTeacher);
    void MoveBackToClass_Chapter1();
    void MoveBackToClass_Chapter2();
    void MoveBackToClass_Chapter3();
    void TeleporToTarget(const glm::vec3& target);
    void SetAi_Idle(AiDir aiDir);
    void SetAi_Walk();
    void SetAi_SitDown(bool up);
    void SetPlayDir(AiDir aiDir);
    void HideAllActionObj();
    void SetAiActionState(AiActionState actionState) { _aiActionState = actionState; }
    void MoveToTarget(const std::vector<glm::vec3>* targetList, ArrivedAction action);
    void MoveToTarget(const glm::vec3& target, ArrivedAction action);

    // Whether a hired teacher of that chapter and classroom sits with its up side; nothing in chapter 4.
    static std::optional<bool> SeatedUp(int chapter, int classRoomID);
    // The stage above which the teacher of that chapter and classroom may watch; nothing when it never does.
    static std::optional<int> WatchThreshold(int chapter, int classRoomID);
    // Runs one frame of the arrival queue and the timers; the per-frame routine calls it.
    void Tick(float dt);

protected:
    void Update() override;

private:
    void FindModels(engine::Transform* modelTrans);
    void StartWalkIn(bool seated);
    engine::Routine LeaveDeskAfterSitting(std::vector<glm::vec3> desk);
    void WalkInFromOfficeDoor();
    void WalkInChapter4();
    void MoveIn();
    void RandomWalkOrWatch();
    bool CanWatch() const;
    void ShowChapter1Prop(bool show);
};

}  // namespace classrooms

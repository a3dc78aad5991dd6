// The base of every facility's queue line: its places, the line-check point, the step-forward routine, the
// countdown of the student at the head and the patience of the student at the last place.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "world/AILogic.h"

namespace world {

class QueueLineBase : public engine::Component {
public:
    // Settings stored with each line's scene object.
    bool m_isUseQueueLineCD = false;
    int m_maxQueueCount = 5;
    float leaveWaitTime = 0.5f;
    AiDir m_idleDir = AiDir::Up;
    bool isQueueLineTimeOut = true;
    int timeOutAiIndex = 5;

    // The students in line, head first; the line never owns them.
    std::vector<AILogic*> inQueueAiList;
    std::vector<glm::vec3> QueuePosArray;
    int m_curQueueCount = 0;
    glm::vec3 lineCheckPoint{0.0f};
    float m_cdTime = 0;
    bool m_isShowCD = false;
    AILogic* m_aiLogic = nullptr;
    double leaveWaitForSecond = 0.5;  // fixed by Init from leaveWaitTime

    QueueLineBase() { inQueueAiList.reserve(5); }

    void ReadFields(const engine::Value& fields) override;

    // Reads the places (the direct children in order) and the "LineCheck" child.
    virtual void Init();
    virtual void OnAiTimeOut(AILogic& student);
    virtual void StartCD(AILogic& student);
    virtual void CD_QueueOut() {}
    virtual void PromoteQueueOut() {}
    virtual void CanTingQueueOut() {}
    // Moves the students from `startIndex` on up one place each, leaveWaitTime apart.
    virtual engine::Routine LateMoveInNext(int startIndex);

    bool IsCurLineQueueFull() const { return m_curQueueCount >= m_maxQueueCount; }
    void AddAiToQueue(AILogic& student);
    void ReMoveAiToQueue(AILogic& student);
    glm::vec3 GetQueuePos(int index) const;
    int GetQueueCount() const { return m_curQueueCount; }
    glm::vec3 GetLineCheckPoint() const { return lineCheckPoint; }
    AiDir GetAiLineDir() const { return m_idleDir; }
    std::vector<AILogic*>& GetInQueueLineAiList() { return inQueueAiList; }
    AILogic* GetFirstQueueAi() const;
    void SetMaxQueueCount(int count) { m_maxQueueCount = count; }
    bool IsInLine(const AILogic& student) const;

    // The calling order a facility follows to let a student in: refuses a full line (false), else gives the
    // student the next place, walks it over the line-check point to it and idles it there.
    bool JoinQueue(AILogic& student);
    // A student placed at the next place at once (students standing in line when the scene loads).
    bool PlaceInLine(AILogic& student);
    // The head leaves for the facility: out of the line, and the others step up.
    void HeadLeaves(AILogic& head);

    // The patience check over the frame's step; without an argument, the engine's scaled step.
    void CheckAiTimeOut();
    void CheckAiTimeOut(float deltaTime);
    void AiTimeOut(AILogic& student);

    // The per-frame routine of the base: head countdown, then patience.
    void TickQueueLine(float deltaTime);

protected:
    void Update() override;
    // Arrival at place j of a student already past the line check (A) and of a newcomer (B).
    void ArriveA(AILogic& student, int j);
    void ArriveB(AILogic& student, int j);
};

}  // namespace world

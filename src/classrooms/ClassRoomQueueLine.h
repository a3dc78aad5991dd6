// The line in front of a classroom door: it waits with the base's patience only and moves when a seat frees.
#pragma once

#include <glm/vec3.hpp>

#include "world/QueueLineBase.h"

namespace classrooms {

class ClassRoom;

class ClassRoomQueueLine : public world::QueueLineBase {
public:
    glm::vec3 upLineCheckPos{0};
    int m_classRoomIndex = 0;

    // The base's places and "LineCheck", then "LineCheck_Up" (the check point for students coming from
    // above).
    void Init(int classRoomIndex);
    void OnAiTimeOut(world::AILogic& student) override;
    // The head walks into the room; the rest step up.
    void ClassRoomQueueOut(ClassRoom* classRoom);
    glm::vec3 GetLineCheckPoint(bool up) const { return up ? upLineCheckPos : lineCheckPoint; }

    // Only the patience of the last place: there is no countdown at the head.
    void Tick(float deltaTime) { CheckAiTimeOut(deltaTime); }

protected:
    void Update() override;
};

}  // namespace classrooms

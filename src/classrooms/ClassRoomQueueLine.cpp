// The classroom line: patience, and the head walking in when a seat frees.
#include "classrooms/ClassRoomQueueLine.h"

#include "classrooms/ClassRoom.h"
#include "engine/time/Time.h"
#include "world/AILogic.h"

namespace classrooms {

// Keeps the line at a classroom door: Init reads the places, Update runs the patience check each
// frame, and a student leaves either by timing out or by being let into the room. Init must run
// first, since the timeout exit uses the plot number it stores.
void ClassRoomQueueLine::Init(int classRoomIndex) {
    QueueLineBase::Init();
    m_classRoomIndex = classRoomIndex;
    // The places are the children before the two check points.
    engine::Transform& t = transform();
    QueuePosArray.clear();
    for (int i = 0; i < t.childCount(); ++i) {
        const std::string& n = t.GetChild(i)->gameObject().name();
        if (n == "LineCheck" || n == "LineCheck_Up") continue;
        QueuePosArray.push_back(t.GetChild(i)->position());
    }
    // Students from above share the ordinary check point unless the scene has its own for them.
    upLineCheckPos = lineCheckPoint;
    if (engine::Transform* up = t.Find("LineCheck_Up")) upLineCheckPos = up->position();
}

void ClassRoomQueueLine::OnAiTimeOut(world::AILogic& student) {
    student.SetAi_Walk();
    student.MoveBackToDestroyPosFromClass(&student, m_classRoomIndex);
    student.ShowBubbleBox(world::E_BubbleSituation::E_Class_TimeOut, m_classRoomIndex);
    student.DesawnFireOrIce();
}

void ClassRoomQueueLine::ClassRoomQueueOut(ClassRoom* classRoom) {
    world::AILogic* head = GetFirstQueueAi();
    if (!head || !classRoom) return;
    // Old actions and movement end before EnterRoom gives the student new ones.
    head->ClearAllAiActions();
    head->StopMove();
    classRoom->EnterRoom(head);
    ReMoveAiToQueue(*head);
    // The others step up in a coroutine, which needs an active object to run on.
    if (isActiveAndEnabled()) StartCoroutine(LateMoveInNext(0));
}

void ClassRoomQueueLine::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime()));
}

}  // namespace classrooms

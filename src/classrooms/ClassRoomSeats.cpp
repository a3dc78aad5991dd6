// A classroom's seats and lessons, until the classrooms' own lesson arrives.
#include <algorithm>
#include <string>

#include "classrooms/ClassRoom.h"
#include "core/Random.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"
#include "world/QueueLineBase.h"
#include "world/RoadPathMgr.h"

namespace classrooms {

using world::AILogic;

namespace {

// The classroom's line: it waits with the patience rule and turns a student out of patience away.
class ClassRoomQueueLine : public world::QueueLineBase {
public:
    // Set by queueLine() before Init; it picks both the bubble's plot and the way out.
    int buildIndex = 0;
    void OnAiTimeOut(AILogic& student) override {
        student.ShowBubbleBox(world::E_BubbleSituation::E_Class_TimeOut, buildIndex);
        student.SetAi_Walk();
        student.MoveBackToDestroyPosFromClass(&student, buildIndex);
    }
};

}  // namespace

void ClassRoom::ReadSeats() {
    seatPositions.clear();
    doorIn.clear();
    doorOut.clear();
    const save::ClassRoomSave* record = save::PlayerDataMgr::GetClassRoomData(buildIndex);
    classRoomID = record ? record->classRoomID : 0;
    const std::string base = "ClassRoomPathMgr/ClassRoomPoint_" + std::to_string(buildIndex);
    engine::GameObject* points = engine::FindObject(base, true);
    if (!points) return;
    engine::Transform* type = points->transform().Find("ClassRoomTypePoint_" + std::to_string(classRoomID));
    // If the saved classroom id has no point set, the plot's first child stands in, so the room
    // can still have seats.
    if (!type && points->transform().childCount() > 0) type = points->transform().GetChild(0);
    if (!type) return;
    // At least one seat is open, even with no record or a count of 0.
    const int open = record ? std::max(1, record->unLockSitCount) : 1;
    // The smaller number wins: 6 seat points with 4 unlocked give seats 0 to 3.
    if (engine::Transform* seats = type->Find("SeatPoints"))
        for (int i = 0; i < seats->childCount() && i < open; ++i) {
            // The exact sitting place is the "Sit" child; a seat without one uses its own
            // position.
            engine::Transform* sit = seats->GetChild(i)->Find("Sit");
            seatPositions.push_back((sit ? sit : seats->GetChild(i))->position());
        }
    if (engine::Transform* in = type->Find("EnterDoorPoints"))
        doorIn = world::RoadPathMgr::GetChildTrans(*in);
    if (engine::Transform* out = type->Find("ExitDoorPoints"))
        doorOut = world::RoadPathMgr::GetChildTrans(*out);
    // One entry per seat position, null for free. Reading the seats again therefore forgets who
    // was sitting.
    seated.assign(seatPositions.size(), nullptr);
}

world::QueueLineBase* ClassRoom::queueLine() {
    engine::Transform* t = transform().Find("QueueLine");
    if (!t) return nullptr;
    // A line component already on the object is returned as it is; one is added and set up only on
    // the first call that finds none.
    if (auto* line = t->gameObject().GetComponent<world::QueueLineBase>()) return line;
    auto* line = t->gameObject().AddComponent<ClassRoomQueueLine>();
    // Given before Init, so the line knows its plot from the start.
    line->buildIndex = buildIndex;
    line->Init();
    return line;
}

int ClassRoom::FreeSeatCount() const {
    return static_cast<int>(std::count(seated.begin(), seated.end(), nullptr));
}

// Takes the first free seat and marks it at once, before the walk, so nobody else is given it
// meanwhile. When the room is full it returns false and leaves the student unchanged.
bool ClassRoom::TakeSeat(AILogic* ai, bool walk) {
    auto free = std::find(seated.begin(), seated.end(), nullptr);
    if (free == seated.end()) return false;
    const int seat = static_cast<int>(free - seated.begin());
    *free = ai;
    ai->SetClassRoomSitIndex(seat);
    ai->SetStudyClassIndex(buildIndex);
    const glm::vec3 at = seatPositions[seat];
    const float seconds =
        static_cast<float>(save::PlayerDataMgr::GetClassRoomStudyTime(buildIndex, classRoomID));
    // Runs on arrival, or at once for a teleported student, so the study time starts only when it
    // sits. The duration is fixed when the seat is taken.
    auto study = [this, seconds](AILogic* a) {
        a->SetAi_SitDown(a->m_modelID, world::AiDir::Up);
        a->SetIsStudying(true);
        a->ShowStudyCD(seconds, this, world::StudyCD_Color::Green);
    };
    if (!walk) {
        ai->TeleporToTarget(at);
        study(ai);
        return true;
    }
    ai->SetAi_Walk();
    // A copy, so that adding the seat as the last point does not change the door path shared by
    // all students.
    world::PointList path = doorIn;
    path.push_back(at);
    ai->MoveToTarget(path, study);
    return true;
}

void ClassRoom::LeaveSit(AILogic* ai, engine::Transform*) {
    // Freed first, because the head of the line is seated at the end of this method and needs an
    // empty seat.
    for (auto& s : seated)
        if (s == ai) s = nullptr;
    ai->SetIsStudying(false);
    ai->studyed = true;
    const bool success = save::PlayerDataMgr::StudyRateOfSucc(buildIndex, classRoomID, ai->studyed, 0);
    ai->SetStudyState(success);
    // Only a success pays tuition; both results show a bubble and then use the same way out.
    if (success) {
        // The gold setter takes the change, not the new total.
        save::PlayerDataMgr::SetGold(save::PlayerDataMgr::GetClassRoomTuition(buildIndex, classRoomID));
        ai->ShowBubbleBox(world::E_BubbleSituation::E_Class_StudySuc, buildIndex);
    } else {
        ai->ShowBubbleBox(world::E_BubbleSituation::E_Class_Fail, buildIndex);
    }
    ai->SetAi_Walk();
    // Copied for the callback, which then needs nothing from this room when the student reaches
    // the door.
    const int b = buildIndex;
    // With no exit door points the student heads straight for the way out of the scene.
    world::PointList out(doorOut.begin(), doorOut.end());
    if (out.empty())
        ai->MoveBackToDestroyPosFromClass(ai, b);
    else
        ai->MoveToTarget(out, [b](AILogic* a) { a->MoveBackToDestroyPosFromClass(a, b); });
    // The head of the line takes the seat.
    if (world::QueueLineBase* line = queueLine())
        if (AILogic* head = line->GetFirstQueueAi()) {
            // The head leaves the line and drops its old actions before TakeSeat, which gives it
            // the new walk; clearing afterwards would come on top of that walk.
            line->HeadLeaves(*head);
            head->ClearAllAiActions();
            TakeSeat(head, true);
        }
}

}  // namespace classrooms

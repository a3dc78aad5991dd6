// The classroom manager's students, until the classrooms' own area check and lessons arrive.
#include <string>

#include "classrooms/ClassRoomMgr.h"
#include "core/Random.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/QueueLineBase.h"

namespace classrooms {

using world::AILogic;

ClassRoom* ClassRoomMgr::FindClassRoom(int buildIndex) {
    ClassRoomMgr* mgr = Instance();
    ClassRoom* room = mgr ? mgr->GetClassRoom(buildIndex) : nullptr;
    if (room && room->seatPositions.empty()) room->ReadSeats();
    return room;
}

void ClassRoomMgr::MoveToClassRoom(int buildIndex, AILogic* ai) {
    if (moveToClassRoomHook) return moveToClassRoomHook(buildIndex, ai);
    if (!ai) return;
    ai->SetStudyClassIndex(buildIndex);
    ClassRoom* room = FindClassRoom(buildIndex);
    if (!room || !save::PlayerDataMgr::IsClassRoomOpened(buildIndex) || !room->canMoveInClassRoom) {
        ai->ShowBubbleBox(world::E_BubbleSituation::E_Class_Unlock, -1);
        ai->backReason = world::BackReason::NoClassRoom;
        ai->SetAi_Walk();
        return ai->MoveBackToDestroyPosFromClass(ai, buildIndex);
    }
    world::QueueLineBase* line = room->queueLine();
    // Seats go to those waiting first.
    if ((!line || line->GetQueueCount() == 0) && room->TakeSeat(ai, true)) return;
    if (line && line->JoinQueue(*ai)) return;
    ai->ShowBubbleBox(world::E_BubbleSituation::E_Class_Full, buildIndex);
    ai->backReason = world::BackReason::QueueFull;
    ai->SetAi_Walk();
    ai->MoveBackToDestroyPosFromClass(ai, buildIndex);
}

void ClassRoomMgr::AddFakeAI(int chapter) {
    world::AIGenerator* spawner = world::AIGenerator::Instance();
    auto* rooms = save::PlayerDataMgr::GetClassRoomDataList(chapter);
    if (!spawner || !rooms) return;
    for (const auto& [buildIndex, record] : *rooms) {
        if (record.roomState != save::RoomState::Open) continue;
        ClassRoom* room = FindClassRoom(buildIndex);
        if (!room) continue;
        const int seats = room->FreeSeatCount();
        for (int i = 0; i < seats; ++i) {
            if (core::Rand().Range(0, 4) == 0) continue;  // a few seats stay free for the first arrivals
            AILogic* ai = spawner->GeneraOneAI(world::AiInitMoveTaget::None, buildIndex,
                                               world::FakeAi_ModelID::FakeData_ClassRoom);
            if (!ai) return;
            if (!room->TakeSeat(ai, false)) {
                ai->MoveBackToDestroyPosFromClass(ai, buildIndex);
                break;
            }
            ai->SetRandomStudyTime();
        }
        world::QueueLineBase* line = room->queueLine();
        if (!line || room->FreeSeatCount() > 0) continue;
        const int waiting = core::Rand().Range(1, 5);
        for (int i = 0; i < waiting; ++i) {
            AILogic* ai = spawner->GeneraOneAI(world::AiInitMoveTaget::None, buildIndex,
                                               world::FakeAi_ModelID::FakeData_ClassRoom);
            if (!ai) return;
            if (!line->PlaceInLine(*ai)) {
                ai->MoveBackToDestroyPosFromClass(ai, buildIndex);
                break;
            }
        }
    }
}

}  // namespace classrooms

// The classroom manager's students: sending one to a plot's door, and the rooms filled at scene start.
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomQueueLine.h"
#include "classrooms/ClassRoomTypePoint.h"
#include "core/Random.h"
#include "save/PlayerDataMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace classrooms {

using save::PlayerDataMgr;
using world::AILogic;

namespace {

// The magician a plot's students need before the plot is filled at scene start; 0 for none, -1 never.
int requiredMagician(int chapter, int plot) {
    // The answer depends on chapter and plot together: plot 4 needs 10002 in chapter 1, 10005 in
    // chapter 2 and nobody in chapter 3. Chapters without a case need nobody.
    switch (chapter) {
        case 1:
            if (plot == 3 || plot == 4) return 10002;
            if (plot == 5 || plot == 6) return 10003;
            if (plot == 7 || plot == 8) return 10004;
            return 0;
        case 2:
            if (plot == 2) return 10003;
            if (plot == 3) return 10004;
            if (plot == 4 || plot == 5) return 10005;
            return 0;
        case 3:
            return plot >= 5 && plot <= 7 ? 10011 : 0;
        case 4:
            // A negative answer makes AddFakeAI skip the plot whichever magicians the player has.
            return plot == 6 ? -1 : 0;
        default:
            return 0;
    }
}

}  // namespace

// Gives null when there is no manager, so a caller has one null check to make for both a missing
// manager and a missing room.
ClassRoom* ClassRoomMgr::FindClassRoom(int buildIndex) {
    ClassRoomMgr* mgr = Instance();
    return mgr ? mgr->GetClassRoom(buildIndex) : nullptr;
}

void ClassRoomMgr::MoveToClassRoom(int buildIndex, AILogic* student) {
    // A set hook replaces the whole move: it runs before the null check and the room lookup, so it
    // must cope with a null student itself.
    if (moveToClassRoomHook) return moveToClassRoomHook(buildIndex, student);
    if (!student) return;
    ClassRoom* room = FindClassRoom(buildIndex);
    // A student without a room is sent off here, because no later step would move it.
    if (!room) return student->LeaveStranded("no such classroom");
    room->MoveToAreaCheckPoint(student);
}

void ClassRoomMgr::AddFakeAI(int chapterID) {
    world::AIGenerator* spawner = world::AIGenerator::Instance();
    ClassRoomMgr* mgr = Instance();
    auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1);
    if (!spawner || !mgr || !rooms) return;
    core::IRandom& rand = core::Rand();
    for (const auto& [buildIndex, record] : *rooms) {
        if (record.roomState != save::RoomState::Open) continue;
        const int need = requiredMagician(chapterID, buildIndex);
        // A need of 0 passes without asking the save data; a positive one must be among the
        // magicians the player has.
        if (need < 0 || (need > 0 && !PlayerDataMgr::GetHaveWizardGuide(need))) continue;
        ClassRoom* room = mgr->GetClassRoom(buildIndex);
        ClassRoomTypePoint* point = room ? room->TypePoint() : nullptr;
        if (!point) continue;
        const int seats = record.unLockSitCount;
        // Up to four seats are all filled, so 3 seats get 3 students. With more, the number is
        // drawn between 4 and the seat count.
        const int seated = seats > 4 ? rand.Range(4, seats) : seats;
        for (int i = 0; i < seated; ++i) {
            AILogic* s = spawner->GeneraOneAI(world::AiInitMoveTaget::None, buildIndex,
                                              world::FakeAi_ModelID::FakeData_ClassRoom);
            if (!s) break;
            // The loop counter is the seat number throughout: the student's own index, the room's
            // taken mark and the seat position must all agree.
            s->m_sitIndex = i;
            s->m_liveRoomBag = false;
            room->AddAiToList(s);
            room->SetEmptySit(i, false);
            s->TeleporToTarget(point->GetSeatPos(i));
            // Even seats are the left side, so seats 0 and 2 are left and 1 and 3 right. The
            // chapter 4 routes read the side later to pick a staircase.
            if (chapterID == 4 && (buildIndex == 5 || buildIndex == 6))
                s->isInLeftSeat_Chapter4 = s->isInClassLeftSide = i % 2 == 0;
            point->FakeAiOnArrivedSit(room, s, i);
            s->SetRandomStudyTime();
        }
        // These two plots get seated students but no line in chapter 4.
        if (chapterID == 4 && (buildIndex == 5 || buildIndex == 6)) continue;
        ClassRoomQueueLine* line = room->queueLine;
        if (!line) continue;
        const int n = rand.Range(1, 5);
        for (int i = 0; i < n; ++i) {
            AILogic* s = spawner->GeneraOneAI(world::AiInitMoveTaget::None, buildIndex,
                                              world::FakeAi_ModelID::FakeData_ClassRoom);
            if (!s) break;
            s->SetAi_Idle(line->GetAiLineDir());
            s->TeleporToTarget(line->GetQueuePos(i));
            line->AddAiToQueue(*s);
            // The index matches the place it was just teleported to, and the flag below marks it
            // as already standing there, since it never walked up.
            s->SetQueueIndex(i);
            s->SetIsInQueuePos(true);
        }
        // With 8 seats, 6 drawn as seated and 4 in line, min(2, 4) lets two walk in and two keep
        // waiting.
        const int free = seats - seated;
        if (free > 0) mgr->FakeAiMoveInClassFromQueue(line, buildIndex, std::min(free, n));
    }
}

void ClassRoomMgr::FakeAiMoveInClassFromQueue(ClassRoomQueueLine* line, int buildIndex, int count) {
    // The head is looked up again on each pass, since the pass before took one student out. An
    // empty line makes the remaining passes do nothing.
    for (int i = 0; i < count; ++i)
        if (line && line->GetFirstQueueAi()) line->ClassRoomQueueOut(GetClassRoom(buildIndex));
}

}  // namespace classrooms

// The transfer student's doors: its advert offer on arrival, and its way to a promotion station once the
// offer is taken.
#include "progression/TransferDoors.h"

#include "progression/TouchAdMgr.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"
#include "world/CampusHooks.h"
#include "world/RouteWalks.h"
#include "world/StudentDoors.h"

namespace progression {

using save::PlayerDataMgr;
using world::AILogic;
using world::Door;
using world::EnterDoor;
using world::Walk;

namespace {

// A null list counts as zero, so it ends in the same stranded branch as an empty one.
int promoteRecordCount() {
    const auto* list = PlayerDataMgr::GetPromoteDataList();
    return list ? static_cast<int>(list->size()) : 0;
}

// The legs are chained by nesting: each walk is started from the callback handed to the one before
// it, and the door is entered from the innermost. Chapters other than 1 and 3 have no route here
// and go straight to MoveToDestroyPos_1.
void transferAccepted(AILogic* self) {
    switch (PlayerDataMgr::GetGameChaperId()) {
        case 1:
            Walk(self, "Manager_Round_In", [](AILogic* ai) {
                Walk(ai, "TransferStudent", [](AILogic* a) {
                    // Counted in the last callback, not on acceptance, so the number is the one
                    // that holds when that callback runs. Two records pick station 2, one picks
                    // station 1, and zero or three and more leave the student stranded.
                    const int stations = promoteRecordCount();
                    if (stations == 2) {
                        Walk(a, "Promote-MoveRight-In-2", [](AILogic* s) { EnterDoor(Door::Promote, s, 2); });
                    } else if (stations == 1) {
                        a->m_studyClassIndex = 4;
                        EnterDoor(Door::Promote, a, 1);
                    } else {
                        a->LeaveStranded("no promotion station for the transfer student");
                    }
                });
            });
            return;
        case 3:
            // Unlike chapter 1, the station is looked up before the first leg, so without record 1
            // the walk is not begun.
            if (PlayerDataMgr::GetPromoteData(1)) {
                Walk(self, "Manager_Round_In", [](AILogic* ai) {
                    Walk(ai, "TransferStudent", [](AILogic* a) {
                        a->m_studyClassIndex = 4;
                        EnterDoor(Door::Promote, a, 1);
                    });
                });
            } else {
                self->MoveToDestroyPos_1();
            }
            return;
        default:
            self->MoveToDestroyPos_1();
            return;
    }
}

}  // namespace

void OpenTransferDoors() {
    // The handlers capture nothing and fetch the manager on each call, so they hold no pointer
    // that could go stale.
    world::OpenDoor(Door::TransferOffer,
                    [](AILogic* s, int) { TouchAdMgr::Instance()->ShowTransferTouchAdUI(s); });
    world::OpenDoor(Door::TransferAccepted, [](AILogic* s, int) { transferAccepted(s); });
    world::Hooks().flyHorseOver = [] { TouchAdMgr::Instance()->FlyHorseEventOver(); };
}

}  // namespace progression

// The canteen as far as the campus needs it now. The canteen replaces this stand-in.
#pragma once

#include "core/Random.h"
#include "engine/scene/Transform.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "world/AILogic.h"

namespace services {

struct CanTingMgr {
    // Canteen 1 has a record and a percent roll against GoToCanTingRate succeeds.
    static bool IsCanTingShowInScene() {
        return save::PlayerDataMgr::GetCanTingRoomData(1) &&
               AppConst_Data::DataArray.GoToCanTingRate >= static_cast<float>(core::Rand().Range(1, 101));
    }
    // Canteen 1 has a record and a percent roll against MoveToCanTingAfterTakeBagRate succeeds.
    static bool MoveToCanTingAfterTakeBag() {
        return save::PlayerDataMgr::GetCanTingRoomData(1) &&
               AppConst_Data::DataArray.MoveToCanTingAfterTakeBagRate >= core::Rand().Range(1, 101);
    }
    // Without a canteen on the campus the student has its meal elsewhere: it leaves.
    static void MoveInCanTing(int, world::AILogic* ai) {
        if (ai) ai->MoveToDestroyPos_1();
    }
    static void MoveToClassOrPromote(world::AILogic* ai) {
        if (ai) ai->MoveToDestroyPos_1();
    }
    static void MoveToOtherPlace(world::AILogic* ai) {
        if (ai) ai->MoveToDestroyPos_1();
    }
    static void PlayEffAndAddMoney(int, engine::Transform*) {}
};

}  // namespace services

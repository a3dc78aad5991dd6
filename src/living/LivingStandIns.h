// The campus's calls into facilities that are not built yet: the students' calls go to the managers'
// stand-ins under their own names; the presentation's calls only report themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/StandIns.h"
#include "save/PlayerDataMgr.h"
#include "ui/UpgradeEff.h"

namespace living::standin {

using core::standin::Called;

// The fountain, wish house and tech tree manager replaces this.
struct FountainMgr {
    static void CheckTechTree_Fountain_WishHouse(int /*classroomCount*/) {}
};

}  // namespace living::standin

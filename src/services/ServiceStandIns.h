// The campus's calls into facilities that are not built yet: the students' calls go to the managers'
// stand-ins under their own names; the presentation's calls only report themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/StandIns.h"
#include "engine/scene/Component.h"
#include "save/PlayerData.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "ui/UpgradeEff.h"

namespace services::standin {

using core::standin::Called;


}  // namespace services::standin

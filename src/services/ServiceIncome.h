// The income multiplier of the service facilities: celebration advert, divination buff and ranking award.
#pragma once

#include "save/SaveTypes.h"

namespace services {

// The ranking award a facility counts besides the all-facility one.
enum class OwnAward { None, LiveRoom, CanTing };

// 1 + c/100 + d/100 + r/100 in single precision. c: the running celebration advert's AddRevenue_f; d: the
// running divination buff of `divination` (ZB_none for none); r: the ranking's RewardProb_f while the player
// has more than one chapter and the all-facility award or the facility's own award is counting down.
float IncomeFactor(save::DivinationType divination, OwnAward own);

}  // namespace services

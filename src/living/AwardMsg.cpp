// Reading a reward pair.
#include "living/AwardMsg.h"

#include "core/GlobeFunction.h"
#include "save/PlayerDataMgr.h"

namespace living {

// Jewels lose their fraction, so 5.9 counts as 5; gold goes through Multiplication to keep it.
AwardMsg::AwardMsg(const std::vector<float>& award) {
    if (award.size() < 2) return;
    award_variety = static_cast<int>(award[0]);
    if (award_variety == kJewel)
        count = static_cast<std::int64_t>(award[1]);
    else if (award_variety == kGold)
        count = core::GlobeFunction::Multiplication(save::PlayerDataMgr::GetTotalRevenue(), award[1]);
}

// The same rules in whole numbers: [1, 5] gives five times the total revenue, [2, 5] five jewels.
// Other varieties are stored with a count of 0.
AwardMsg::AwardMsg(const std::vector<std::int32_t>& award) {
    if (award.size() < 2) return;
    award_variety = award[0];
    if (award_variety == kJewel)
        count = award[1];
    else if (award_variety == kGold)
        count = save::PlayerDataMgr::GetTotalRevenue() * award[1];
}

}  // namespace living

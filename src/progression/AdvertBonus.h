// What the advert rewards of the events share: the fruit skills' advert gold bonus and the stars the advert
// funnel is told.
#pragma once

#include "save/PlayerDataMgr.h"

namespace progression {

// `WatchAdsGold27` of the fruit skills, in percent; 0 without a bonus record.
inline float AdvertGoldBonus() {
    const save::AllFruitSkillBonusCount* b = save::PlayerDataMgr::GetSkillBonusCount();
    return b ? b->WatchAdsGold27 : 0.0f;
}

// The school stars of every chapter, as the advert funnel reports them.
inline int FunnelStars() {
    return save::PlayerDataMgr::GetAllChaperSchoolStar();
}

}  // namespace progression

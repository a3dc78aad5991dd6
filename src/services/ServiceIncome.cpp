// The income multiplier of the service facilities.
#include "services/ServiceIncome.h"

#include "save/PlayerData.h"
#include "save/PlayerDataMgr.h"

namespace services {

using save::PlayerDataMgr;

// The three bonuses add up before they multiply anything: c = 20, d = 30 and r = 50 give 1 + 0.2 +
// 0.3 + 0.5 = 2, not 1.2 × 1.3 × 1.5. A source that is missing or not running leaves its term at
// 0, so the factor is 1 when nothing applies. The ranking term is assigned once, so it does not
// double when the all-facility award and the facility's own award count down together.
float IncomeFactor(save::DivinationType divination, OwnAward own) {
    float c = 0, d = 0, r = 0;
    if (auto* ads = PlayerDataMgr::GetAllTouchAdSaveList(-1)) {
        auto it = ads->find(save::TouchAdType::T_SchoolCelebration);
        if (it != ads->end() && it->second.touchAdState == save::TouchAdState::inProgress)
            c = it->second.AddRevenue_f;
    }
    if (divination != save::DivinationType::ZB_none) d = PlayerDataMgr::GetDailyDicinationProb(divination);
    if (save::PlayerData* data = PlayerDataMgr::g_playerData.get()) {
        if (data->chapterDic.size() > 1 && data->wizardTower_RankingSave) {
            const auto& rank = *data->wizardTower_RankingSave;
            bool running = rank.specAward_All_DownTime > 0;
            if (own == OwnAward::LiveRoom) running = running || rank.specAward_LiveRoom_DownTime > 0;
            if (own == OwnAward::CanTing) running = running || rank.specAward_canting_DownTime > 0;
            if (running) r = rank.RewardProb_f;
        }
    }
    return 1 + c / 100 + d / 100 + r / 100;
}

}  // namespace services

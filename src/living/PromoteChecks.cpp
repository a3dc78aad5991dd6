// The chapter-completion checks of the promotion stations and of chapter 2's training ground.
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace core {

using save::PlayerDataMgr;

bool CheckPromoteRoom() {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    if (chapter == 2) return CheckMaTraining();
    auto* records = PlayerDataMgr::GetPromoteDataList(-1, 0);
    const int count = records ? static_cast<int>(records->size()) : 0;
    // Chapter 4 needs one open station, the other chapters handled here two.
    if (count < (chapter == 4 ? 1 : 2)) return false;
    // Station ids must run from 1 without gaps, with station n's limits in row n - 1. A missing
    // record or row counts as unfinished.
    for (int n = 1; n <= count; ++n) {
        auto it = records->find(n);
        const AdcancerUpMsg_PropertyBase* up = AdcancerUpMsg_DataBase::GetPropertyByIndex(n - 1, -1);
        if (it == records->end() || !up) return false;
        const save::PromoteSave& s = it->second;
        // All three levels must reach their limits; one short at one station fails the whole
        // check.
        if (s.Recruit_lv < up->ClerkMaxLv || s.Fee_lv < up->MaxFeeLv || s.Service_lv < up->MaxTimeLv)
            return false;
    }
    engine::log::Info("所有进阶器升级完");
    return true;
}

}  // namespace core

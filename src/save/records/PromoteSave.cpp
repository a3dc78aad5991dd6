// A promotion station's record: built from its row when the station opens, and its reward, experience,
// time and places recomputed from the upgrade row whenever a level or the experience total changes.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/GlobeMath.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

BigInteger scaled(const BigInteger& x, float f) {
    return core::Multiplication(x, f);
}

// Turns the station id, counted from 1, into a row index; the subtraction saturates instead of
// overflowing. The result may be null, and the callers then keep their old figures.
const AdcancerUpMsg_PropertyBase* upgradeRow(std::int32_t id, std::int32_t chapterID = -1) {
    return AdcancerUpMsg_DataBase::GetPropertyByIndex(core::SubSat(id, 1), chapterID);
}

// Price of the next fee level: base plus a step per level, times a factor that grows too. With
// base 100, step 50, factor 0.5 and Fee_lv 3 it is (100 + 100) * 2 = 400.
void setFeeUpGold(PromoteSave& s, const AdcancerUpMsg_PropertyBase& row) {
    const std::int32_t lv = core::SubSat(s.Fee_lv, 1);
    s.FeeUp_Gold_new = scaled(row.FeeUpCoudGold + row.FeeUpAddGold * lv, row.FeeUpAddFactor * lv + 1.0f);
}

}  // namespace

PromoteSave::PromoteSave(std::int32_t stationId) : id(stationId) {
    if (const Advancer_PropertyBase* row = Advancer_DataBase::GetPropertyByIndex(id - 1, -1)) {
        if (row->CanAdvancerMagcian)
            for (std::int32_t m : *row->CanAdvancerMagcian) PromoteAllMagician.push_back(m);
        // Adds specific magicians to the candidates when their id is above 1000; smaller ids can
        // still take a slot at an intermediate station, where SetPromoteMagician reads this list
        // itself.
        if (row->SpecificMagcian)
            for (std::int32_t m : *row->SpecificMagcian)
                if (m > 1000) PromoteAllMagician.push_back(m);
        Level = static_cast<AdvanceLevel>(row->level);
    }
    promoteLevel = 1;
    // Must precede the set methods, which would compute with level -1 otherwise.
    Fee_lv = Service_lv = Recruit_lv = 1;
    SetFee_Count();
    SetExp_Count(-1);
    SetService_Time();
    SetRecruit_Count();
    // Needs Level and the candidates from above.
    SetPromoteMagician();
}

void PromoteSave::SetFee_Count() {
    const AdcancerUpMsg_PropertyBase* row = upgradeRow(id);
    if (!row) return;
    Fee_Count_new = row->BaseFee + row->FeeUp * (Fee_lv - 1);
    setFeeUpGold(*this, *row);
}

void PromoteSave::SetExp_Count(std::int32_t chapterID) {
    const AdcancerUpMsg_PropertyBase* row = upgradeRow(id, chapterID);
    if (!row) return;
    const AllFruitSkillBonusCount* fruits = PlayerDataMgr::GetSkillBonusCount();
    const float prob = fruits ? fruits->MagicianExpProb : 0.0f;
    // With base 10, step 5 and Fee_lv 3 this gives 20.
    const std::int32_t base =
        core::AddSat(row->BaseExp, core::MulSat(row->ExpUpRote, core::SubSat(Fee_lv, 1)));
    // The cast drops the fraction: base 10 with a 25 percent bonus is 12.5 and becomes 12.
    AwardExp = static_cast<std::int32_t>((prob / 100.0f + 1.0f) * static_cast<float>(base));
    setFeeUpGold(*this, *row);
}

void PromoteSave::SetService_Time(std::int32_t chapterID) {
    const AdcancerUpMsg_PropertyBase* row = upgradeRow(id, chapterID);
    if (!row) return;
    const std::int32_t lv = Service_lv - 1;
    // Each level past the first shortens the time: 30 with a step of 2 gives 24 at level 4.
    Service_Time = row->BaseTime - row->TimeReduse * static_cast<float>(lv);
    ServiceUp_Gold_new =
        scaled(row->TimeUpBaseCoudGold + row->TimeUpAddGold * lv, row->TimeUpAddFactor * lv + 1.0f);
}

void PromoteSave::SetRecruit_Count() {
    // Set before the early returns, so the places follow the level even when no price is found.
    Recruit_Count = Recruit_lv;
    // At the top level, and past the end of the price list, the last price stays.
    if (Recruit_lv == 5) return;
    const Advancer_PropertyBase* row = Advancer_DataBase::GetPropertyByIndex(id - 1, -1);
    if (!row || !row->UpClerkCountCoudGold) return;
    const auto& prices = *row->UpClerkCountCoudGold;
    const std::int32_t k = Recruit_lv - 1;
    if (k < 0 || static_cast<std::size_t>(k) >= prices.size()) {
        engine::log::Error("进阶台人数升级价格越界:{}_{}", id, Recruit_lv);
        return;
    }
    RecruitUp_Gold_new = prices[static_cast<std::size_t>(k)];
}

void PromoteSave::SetPromoteMagician() {
    // A filled-in record may hold fewer slots, and the code below indexes up to 2.
    if (PromoteMagician.size() < 3) PromoteMagician.resize(3, 0);
    if (Level == AdvanceLevel::AL_Primary) {
        float best = 0;
        for (std::int32_t m : PromoteAllMagician) {
            const float chance = PlayerDataMgr::GetMagicianAdvanProb(m);
            // With <= the last of equal chances wins, and a chance of 0 can still be picked: 30,
            // 45, 45 chooses the third.
            if (best <= chance) {
                PromoteMagician[0] = m;
                best = chance;
            }
        }
        return;
    }
    if (Level != AdvanceLevel::AL_Intermediate) return;
    // Clears old picks first, because the steps below fill empty slots alone.
    std::fill(PromoteMagician.begin(), PromoteMagician.end(), 0);
    auto firstEmpty = [this] { return std::find(PromoteMagician.begin(), PromoteMagician.end(), 0); };
    if (const Advancer_PropertyBase* row = Advancer_DataBase::GetPropertyByID(id, -1);
        row && row->SpecificMagcian)
        for (std::int32_t m : *row->SpecificMagcian) {
            // 0 would read as an empty slot. Specific magicians go in before the ranked ones, and
            // those beyond three are dropped.
            if (m == 0) continue;
            if (auto slot = firstEmpty(); slot != PromoteMagician.end()) *slot = m;
        }
    // Highest chance first; equal chances keep their order. The sorted list is saved with the record.
    std::vector<std::pair<std::int32_t, float>> ranked;
    // Looks up each chance once, so the sort compares fixed values.
    for (std::int32_t m : PromoteAllMagician) ranked.emplace_back(m, PlayerDataMgr::GetMagicianAdvanProb(m));
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (std::size_t i = 0; i < ranked.size(); ++i) PromoteAllMagician[i] = ranked[i].first;
    for (std::int32_t m : PromoteAllMagician) {
        // Slots fill from the front, so a nonzero third slot means all are taken.
        if (PromoteMagician[2] != 0) break;
        // Skips magicians already placed: with 2001 specific and a ranking of 5, 2001, 7 the slots
        // become 2001, 5, 7.
        if (std::find(PromoteMagician.begin(), PromoteMagician.end(), m) != PromoteMagician.end()) continue;
        if (auto slot = firstEmpty(); slot != PromoteMagician.end()) *slot = m;
    }
}

}  // namespace save

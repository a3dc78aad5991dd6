// The bonus calculator's promotion figures (chance, time, fee, experience), the fountain's holy water, and
// the hooks through which the save reaches them and the station records' recomputations.
#include <algorithm>

#include "core/GlobeFunction.h"
#include "core/GlobeMath.h"
#include "core/Saturating.h"
#include "core/UpgradeChecks.h"
#include "living/FruitSkillMgr.h"
#include "living/PromoteMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace living {

using save::PlayerDataMgr;

namespace {

// Entries for the same target add up: with (3, 10), (5, 20) and (3, 5), target 3 gets 15 and
// target 4 gets 0.
float sumFor(const save::List<save::FruitSikllEffect>& pairs, std::int32_t target) {
    float sum = 0;
    for (const auto& e : pairs)
        if (static_cast<std::int32_t>(e.functionID) == target) sum += e.skillProb;
    return sum;
}

float schoolBenefit(const save::AllFruitSkillBonusCount* fruits) {
    return fruits ? fruits->SchoolBenefitProb : 0.0f;
}

}  // namespace

// Gathers the additive bonuses and the multiplying ones separately and joins them in one formula.
// The two fruit lists count only entries whose functionID is this magician, while the other fruit
// totals apply to every magician. Missing fruit totals count as 0.
float FruitSkillMgr::GetPromoteProb(std::int32_t magicianID, float baseProb) {
    const save::AllFruitSkillBonusCount* fruits = PlayerDataMgr::GetSkillBonusCount();
    const float a4 = fruits ? sumFor(fruits->MagicianPromProb_Arr, magicianID) : 0.0f;
    const float a23 = fruits ? sumFor(fruits->MagicianPromProb23_Arr, magicianID) : 0.0f;
    const float succeed = fruits ? fruits->PromoteSucceedProb : 0.0f;
    // The multiplier is the study boost (skill 21), the same total that raises the study chance.
    const float boost = fruits ? fruits->Studtprob21 : 0.0f;
    const float relic = core::GlobeFunction::GetClassroomRelicWizardAddProb(magicianID);
    const auto course =
        static_cast<float>(core::GlobeFunction::GetAllChaperSkillCourseBonus(magicianID).PromoteSucBonus);
    // The inputs are percents and the result is a fraction. A base of 40 with succeed 5, a4 5,
    // course 10 and relic 10 gives 0.7; a boost of 10 and an a23 of 10 multiply that by 1.2, which
    // makes 0.84.
    const float chance =
        (relic * 0.01f + (succeed + baseProb + a4 + course) * 0.01f) * ((100.0f + boost + a23) * 0.01f);
    return std::clamp(chance, 0.0f, 100.0f);
}

float FruitSkillMgr::GetPromoteTime(std::int32_t promoteId, float& addprob) {
    addprob = 0;
    const save::PromoteSave* station = PlayerDataMgr::GetPromoteData(promoteId);
    if (!station) return 0;
    addprob = PlayerDataMgr::GetTeacherSkill_PromoteTime(promoteId);
    // A negative percent shortens the time: 20 seconds at -25 become 15. The result is held
    // between 0 and 100 seconds.
    return std::clamp(station->Service_Time * (1.0f + addprob * 0.01f), 0.0f, 100.0f);
}

float FruitSkillMgr::GetPromoteTime(std::int32_t promoteId) {
    float prob = 0;
    return GetPromoteTime(promoteId, prob);
}

save::BigInteger FruitSkillMgr::GetPromoteFree(std::int32_t promoteID, float& addProb) {
    addProb = 0;
    const save::PromoteSave* station = PlayerDataMgr::GetPromoteData(promoteID);
    const save::BigInteger base = station ? station->Fee_Count_new : save::BigInteger(0);
    const save::AllTeacherSkillBonusCount* teachers = PlayerDataMgr::GetTeacherSkillBonusCount(-1);
    // Without teacher totals the station's plain fee is returned, so the school benefit is not
    // applied either and addProb stays 0.
    if (!teachers) return base;
    const float benefit = schoolBenefit(PlayerDataMgr::GetSkillBonusCount());
    addProb = benefit + teachers->promoteGoldProb_f;
    // The percents are added before they are applied. A fee of 200 with a benefit of 25 and a
    // promotion percent of 25 becomes 300, and flat gold of 10 makes it 310.
    save::BigInteger fee =
        core::Multiplication(base, benefit * 0.01f + 1.0f + teachers->promoteGoldProb_f * 0.01f);
    fee += teachers->promoteGold_i;
    return fee;
}

save::BigInteger FruitSkillMgr::GetPromoteFree(std::int32_t promoteID) {
    float prob = 0;
    return GetPromoteFree(promoteID, prob);
}

std::int32_t FruitSkillMgr::GetPromoteExp(std::int32_t promoteID, float& addProb) {
    addProb = 0;
    const save::PromoteSave* station = PlayerDataMgr::GetPromoteData(promoteID);
    const std::int32_t base = station ? station->AwardExp : 0;
    // The teacher totals are only tested for presence; no teacher percent enters the experience.
    // Without them the base is returned unraised, as with the fee.
    if (!PlayerDataMgr::GetTeacherSkillBonusCount(-1)) return base;
    addProb = schoolBenefit(PlayerDataMgr::GetSkillBonusCount());
    // The fraction is cut off: 15 experience with a benefit of 25 is 18.75 and returns 18.
    return static_cast<std::int32_t>((1.0f + addProb * 0.01f) * static_cast<float>(base));
}

std::int32_t FruitSkillMgr::GetPromoteExp(std::int32_t promoteID) {
    float prob = 0;
    return GetPromoteExp(promoteID, prob);
}

// Levels count from 1 and table rows from 0, so level 3 reads row 2. Output of 10 with a bonus of
// 25 percent is 12.5, which is cut to 12 per minute.
std::int32_t FruitSkillMgr::GetHolyWaterRevenue(std::int32_t level, float& addProb) {
    const save::AllFruitSkillBonusCount* fruits = PlayerDataMgr::GetSkillBonusCount();
    addProb = fruits ? fruits->AddholyWaterProb : 0.0f;
    // Outside the table the accessor logs the index and falls back to its first row.
    const Fountain_PropertyBase* row = Fountain_DataBase::GetPropertyByIndex(level - 1);
    const auto water = static_cast<float>(row ? row->ProducingWather : 0);
    return static_cast<std::int32_t>((1.0f + addProb * 0.01f) * water);
}

std::int32_t FruitSkillMgr::GetHolyWaterRevenue(std::int32_t level) {
    float prob = 0;
    return GetHolyWaterRevenue(level, prob);
}

save::BigInteger FruitSkillMgr::GetCanTingRevenue(std::int32_t buildIndex, const save::BigInteger& money) {
    float prob = 0;
    return GetCanTingRevenue(buildIndex, money, prob);
}

// Assigns every hook of the promotion side in one go. The save can then trigger these figures
// through the hooks alone, without calling the calculator or the station manager by name.
void FruitSkillMgr::ConnectPromoteHooks() {
    auto& h = PlayerDataMgr::Hooks();
    h.FruitSkillGetPromoteProb = [](std::int32_t magicianId, float prob) {
        return Instance().GetPromoteProb(magicianId, prob);
    };
    // The station records refresh their own figures; a new time reaches the running ring at once.
    h.PromoteFeeChanged = [](save::PromoteSave& s) {
        // A change of fee bonuses also refreshes the experience, since both figures are raised by
        // the school benefit.
        s.SetFee_Count();
        s.SetExp_Count(-1);
    };
    h.PromoteTimeChanged = [](save::PromoteSave& s) {
        s.SetService_Time();
        // The record takes its new time first and the manager is told afterwards. With no manager
        // present only the record changes.
        if (PromoteMgr* stations = PromoteMgr::Instance()) stations->SetPromtoteTime(s.id);
    };
    // The record's places rise at once; the ring and the model follow when the upgrade sequence has played.
    h.PromotePlacesChanged = [](save::PromoteSave& s) {
        s.SetRecruit_Count();
        s.promoteLevel = core::IncSat(s.promoteLevel);
    };
    h.SetPromoteMagician = [](save::PromoteSave& s) { s.SetPromoteMagician(); };
    h.SetExp_Count = [](save::PromoteSave& s, std::int32_t chapterID) { s.SetExp_Count(chapterID); };
}

}  // namespace living

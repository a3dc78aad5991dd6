/*
 * Turns skill entries into stored bonus totals and turns those totals into incomes. The Set
 * methods, which the save calls through its record hooks, rescan the fruits or teachers for one
 * pair of skill and functionID and write the sum back. The income methods read only the stored
 * totals, so a changed skill reaches an income after its pair has been recomputed. Percents are
 * applied to the base before flat gold is added. The singleton's two scratch lists are cleared at
 * the start of each sum and hold nothing a caller may rely on.
 */
#include "living/FruitSkillMgr.h"

#include <algorithm>

#include "core/GlobeMath.h"
#include "save/PlayerDataMgr.h"
#include "save/RecordHooks.h"
#include "tables/TableFamilies.h"

namespace living {

using save::E_TreeFruitSkill;
using save::PlayerDataMgr;
using save::TeacherSkill;

// Built on the first call, so the order in which source files initialize their globals does not
// matter to callers.
FruitSkillMgr& FruitSkillMgr::Instance() {
    static FruitSkillMgr instance;
    return instance;
}

namespace {
// The save's skill records add up here whenever the calculator is part of the program, before any record
// is read.
[[maybe_unused]] const bool kRecordsWired = [] {
    // The bool exists so that this initializer runs before any hook is needed. The lambdas look
    // the singleton up when they are called, so wiring them does not construct it.
    save::RecordHooks& r = save::Records();
    r.SetStockpileProb = [](E_TreeFruitSkill skill, std::int32_t functionID) {
        FruitSkillMgr::Instance().SetStockpileProb(skill, functionID);
    };
    r.SetTeacherStockpileProb = [](TeacherSkill skill, std::int32_t functionID) {
        FruitSkillMgr::Instance().SetTeacherStockpileProb(skill, functionID);
    };
    r.DestroyAllFruitSkill = [] { FruitSkillMgr::Instance().DestroyAllFruitSkill(); };
    return true;
}();
}  // namespace

// Collects every matching entry of every fruit, adds them up and then limits the sum by the kind
// of skill. Two fruits giving 60 and 70 to the same magician under Skl_MagicianPromProb_fam add up
// to 130, which is returned as 100.
float FruitSkillMgr::GetFruilSkillEffect(E_TreeFruitSkill skill, std::int32_t functionID) {
    allSkillProb_.clear();
    const auto id = static_cast<std::int32_t>(skill);
    // An id outside 1 to 28 yields 0 before any fruit is read, and SetStockpileProb then passes
    // that 0 on as the total.
    if (id < 1 || id > 28) return 0;
    if (const auto* fruits = PlayerDataMgr::GetAllFruitDic()) {
        for (const auto& [key, fruit] : *fruits)
            for (std::size_t i = 0; i < 3 && i < fruit.skillId_Arr.size() && i < fruit.skillProb_arr.size();
                 ++i) {
                // A slot pairs one skill id with a list of entries, and the loop bounds stop at
                // the shorter of the two arrays. The same id in two slots of one fruit counts
                // twice.
                if (fruit.skillId_Arr[i] != id) continue;
                for (const auto& e : fruit.skillProb_arr[i])
                    if (static_cast<std::int32_t>(e.functionID) == functionID)
                        allSkillProb_.push_back(e.skillProb);
            }
    }
    float sum = 0;
    for (float p : allSkillProb_) sum += p;
    // The limit depends on what the total means: chances stop at 100, the four counts and amounts
    // below pass through without a limit, and the remaining percents stop at 1000.
    switch (skill) {
        case E_TreeFruitSkill::Skl_MagicianPromProb_fam:
        case E_TreeFruitSkill::Skl_MagicianPromProb23_Arr:
            return std::clamp(sum, 0.0f, 100.0f);
        case E_TreeFruitSkill::Skl_LineUpPatience_f:
            // This case returns the patience itself and not a percent. With a base of 20 and a sum
            // of 50 the result is 30, and with no matching fruit it is the plain base.
            return AppConst_Data::DataArray.BaseLineUpPatience *
                   (1.0f + std::clamp(sum, 0.0f, 100.0f) * 0.01f);
        case E_TreeFruitSkill::Skl_SignUpFree_i:
        case E_TreeFruitSkill::Skl_UpStudyTime_i:
        case E_TreeFruitSkill::Skl_DoubleTime_i:
        case E_TreeFruitSkill::Skl_OfflineTime25_i:
            return sum;
        default:
            return std::clamp(sum, 0.0f, 1000.0f);
    }
}

void FruitSkillMgr::SetStockpileProb(E_TreeFruitSkill skill, std::int32_t functionID) {
    PlayerDataMgr::SetFruitSkillBonusValue(skill, GetFruilSkillEffect(skill, functionID), functionID);
}

// A teacher's slot holds a single functionID with its percent, where a fruit's slot holds a list,
// so one comparison per slot is enough. The sum is returned without limits; readers such as
// GetNegativeCommentProb apply their own.
float FruitSkillMgr::GetTeacherSkillEffect(TeacherSkill skill, std::int32_t functionID) {
    tacherSkill_.clear();
    const auto id = static_cast<std::int32_t>(skill);
    if (const auto* teachers = PlayerDataMgr::GeAllUnlockTeacherSave(-1)) {
        for (const auto& [key, t] : *teachers)
            for (std::size_t i = 0; i < 3 && i < t.skillId_Arr.size() && i < t.skillProb_arr.size(); ++i)
                if (t.skillId_Arr[i] == id &&
                    static_cast<std::int32_t>(t.skillProb_arr[i].functionID) == functionID)
                    tacherSkill_.push_back(t.skillProb_arr[i].skillProb);
    }
    float sum = 0;
    for (float p : tacherSkill_) sum += p;
    return sum;
}

void FruitSkillMgr::SetTeacherStockpileProb(TeacherSkill skill, std::int32_t functionID) {
    PlayerDataMgr::SetTeacherSkillBonusValue(skill, GetTeacherSkillEffect(skill, functionID), functionID, -1);
}

// Resets the totals but leaves the fruits and their skills alone, so a later SetStockpileProb
// builds a total again from whatever fruits are then in the save.
void FruitSkillMgr::DestroyAllFruitSkill() {
    save::AllFruitSkillBonusCount* b = PlayerDataMgr::GetSkillBonusCount();
    if (!b) return;
    // Skills 24 to 28 (wish house, offline time, sign-up revenue, advert gold) keep their totals.
    b->StudySucRateModifiedValue = 0;
    b->PromoteSucceedProb = 0;
    b->MagicianExpProb = 0;
    b->MagicianPromProb_Arr.clear();
    b->StudentMoveSpeedProb = 0;
    b->LineUpPatience = 0;
    b->GetWeaponProb = 0;
    b->GetFruitProb_arr.clear();
    b->SignUpFree = 0;
    b->LifeMagicProb = 0;
    b->AttackMagicProb = 0;
    b->BuffMagicProb = 0;
    b->DefenseMagicProb = 0;
    b->CursedMagicProb = 0;
    b->MagicValueProb = 0;
    b->AddholyWaterProb = 0;
    b->SchoolBenefitProb = 0;
    b->AddAcceStudyTime = 0;
    b->NewStudentCountProb = 0;
    b->DoubleTimeCount = 0;
    b->Studtprob21 = 0;
    b->PromoteProb22 = 0;
    b->MagicianPromProb23_Arr.clear();
}

// The two percents are added before they are applied, so they do not compound. An income of 200
// with 15 from the teachers and 10 from the school benefit gives a prob of 25 and 250 gold, and
// flat gold of 20 makes it 270. A missing chapter or shop slot returns 0 with prob at 0.
save::BigInteger FruitSkillMgr::GetShopRoomSavedRevenue(std::int32_t buildIndex, float& prob) {
    prob = 0;
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c) return 0;
    auto shop = c->shopRoomSaveDic.find(buildIndex);
    if (shop == c->shopRoomSaveDic.end()) return 0;
    const save::AllTeacherSkillBonusCount* teachers = PlayerDataMgr::GetTeacherSkillBonusCount(-1);
    const save::AllFruitSkillBonusCount* fruits = PlayerDataMgr::GetSkillBonusCount();
    const float teacherProb = teachers ? teachers->shopingGoldProb_f : 0.0f;
    prob = teacherProb + (fruits ? fruits->SchoolBenefitProb : 0.0f);
    save::BigInteger income = core::Multiplication(shop->second.ShopIncome_new, 1.0f + prob * 0.01f);
    if (teachers) income += teachers->shopindGold_i;
    return income;
}

save::BigInteger FruitSkillMgr::GetShopRoomSavedRevenue(std::int32_t buildIndex) {
    float prob = 0;
    return GetShopRoomSavedRevenue(buildIndex, prob);
}

float FruitSkillMgr::GetNegativeCommentProb() {
    const save::AllTeacherSkillBonusCount* teachers = PlayerDataMgr::GetTeacherSkillBonusCount(-1);
    return teachers ? std::clamp(teachers->ReducesNegCommentProb_f, 0.0f, 100.0f) : 0.0f;
}

// ---- reception, dormitory and canteen incomes ------------------------------------------------------------

namespace {

// Missing fruit totals count as 0 percent, which leaves the incomes below at a factor of 1.
float schoolBenefit() {
    const save::AllFruitSkillBonusCount* fruits = PlayerDataMgr::GetSkillBonusCount();
    return fruits ? fruits->SchoolBenefitProb : 0.0f;
}

}  // namespace

// The two percents compound here, unlike in the shop and canteen figures. A fee of 400 with a
// benefit of 25 becomes 500, the sign-up skill at 50 makes it 750, and a flat bonus of 30 ends at
// 780.
save::BigInteger FruitSkillMgr::GetSignUpRevenue(float& addProb) {
    addProb = schoolBenefit();
    const save::AllFruitSkillBonusCount* fruits = PlayerDataMgr::GetSkillBonusCount();
    save::BigInteger fee = PlayerDataMgr::GetCashCheckRevenue(AppConst_Data::DataArray.signUpFree, -1);
    fee = core::Multiplication(fee, 1.0f + addProb * 0.01f);
    fee = core::Multiplication(
        fee, 1.0f + (fruits ? static_cast<float>(fruits->CashCheckRevene26) : 0.0f) * 0.01f);
    if (fruits) fee += fruits->SignUpFree;
    return fee;
}

save::BigInteger FruitSkillMgr::GetSignUpRevenue() {
    float prob = 0;
    return GetSignUpRevenue(prob);
}

save::BigInteger FruitSkillMgr::GetLiveRoomRevenue(std::int32_t roomID, float& addProb) {
    addProb = schoolBenefit();
    return core::Multiplication(PlayerDataMgr::GetDormRevenue(roomID), 1.0f + addProb * 0.01f);
}

save::BigInteger FruitSkillMgr::GetLiveRoomRevenue(std::int32_t roomID) {
    float prob = 0;
    return GetLiveRoomRevenue(roomID, prob);
}

// The building index has no influence on the result. The percents are added, not compounded: 100
// with a benefit of 25 and a shopping percent of 25 gives 150, and flat gold comes on top
// unraised.
save::BigInteger FruitSkillMgr::GetCanTingRevenue(std::int32_t /*buildIndex*/, const save::BigInteger& money,
                                                  float& addProb) {
    const save::AllTeacherSkillBonusCount* teachers = PlayerDataMgr::GetTeacherSkillBonusCount(-1);
    const float shopping = teachers ? teachers->shopingGoldProb_f : 0.0f;
    addProb = schoolBenefit() + shopping;
    save::BigInteger meal = core::Multiplication(money, schoolBenefit() * 0.01f + 1.0f + shopping * 0.01f);
    if (teachers) meal += teachers->canTingGold_i;
    return meal;
}

// Until this has run, the two hooks do not lead here. The percent that the panels can ask for is
// dropped, since the hooks return the money alone.
void FruitSkillMgr::ConnectServiceIncomeHooks() {
    auto& hooks = PlayerDataMgr::Hooks();
    hooks.FruitSkillCanTingRevenue = [](std::int32_t id, const save::BigInteger& money) {
        float prob = 0;
        return Instance().GetCanTingRevenue(id, money, prob);
    };
    hooks.FruitSkillLiveRoomRevenue = [](std::int32_t id) { return Instance().GetLiveRoomRevenue(id); };
}

}  // namespace living

// The bonus calculator: sums the skills of every tech-tree fruit and every hired teacher into the save's
// totals, and applies those totals to the incomes that read them.
#pragma once

#include <cstdint>
#include <vector>

#include "save/SaveTypes.h"
#include "save/records/SkillKinds.h"

namespace living {

class FruitSkillMgr {
public:
    static FruitSkillMgr& Instance();

    // Recomputes the total of one (skill, source) pair over all fruits and stores it.
    void SetStockpileProb(save::E_TreeFruitSkill skill, std::int32_t functionID);
    float GetFruilSkillEffect(save::E_TreeFruitSkill skill, std::int32_t functionID);
    // Recomputes the total of one (skill, source) pair over the current chapter's teachers and stores it.
    void SetTeacherStockpileProb(save::TeacherSkill skill, std::int32_t functionID);
    float GetTeacherSkillEffect(save::TeacherSkill skill, std::int32_t functionID);
    // Zeroes the fruit totals of skills 1 to 22 and empties the per-source lists; 24 to 28 keep their values.
    void DestroyAllFruitSkill();

    // One sale of the current chapter's shop slot: its income raised by the teachers' shopping percent and
    // the school benefit, plus the teachers' flat shopping gold; `prob` is the percent applied.
    save::BigInteger GetShopRoomSavedRevenue(std::int32_t buildIndex, float& prob);
    save::BigInteger GetShopRoomSavedRevenue(std::int32_t buildIndex);
    // One lesson's tuition on plot `classIndex`: the level's tuition raised by the teachers' class-fee
    // percent and the school benefit, plus the teachers' flat class gold, then by an open relic's main skill.
    save::BigInteger GetClassRoomRevenue(std::int32_t classIndex, std::int32_t classRoomID, float& addaProb);
    save::BigInteger GetClassRoomRevenue(std::int32_t classIndex, std::int32_t classRoomID);
    // The study chance in percent (0 to 100) of a stage's base rate, with fruit, teacher, relic and (for a
    // student that failed before) the goods of the shop it visited.
    float GetStudyProb(float baseProb, std::int32_t classRoomID, bool isLearned, std::int32_t shopRoomIndex);
    // The chance as the panels show it: capped at 100 from above only, no goods; `addProb` the bonus part.
    float GetStudyProb(float baseProb, std::int32_t classRoomID, float& addProb);
    // Points the save's tuition and study-roll hooks at the two above.
    static void SetClassRoomHooks();
    // Percent (0 to 100) by which the current chapter's teachers suppress negative bubbles.
    float GetNegativeCommentProb();

    // ---- reception, dormitory and canteen incomes --------------------------------------------------------
    // One sign-up: (signUpFree + every open classroom's AddCashCheckRevenue) raised by the school benefit,
    // then by the sign-up skill, plus the flat sign-up bonus; `addProb` is the school benefit.
    save::BigInteger GetSignUpRevenue(float& addProb);
    save::BigInteger GetSignUpRevenue();
    // One dormitory check-in: the room's revenue raised by the school benefit.
    save::BigInteger GetLiveRoomRevenue(std::int32_t roomID, float& addProb);
    save::BigInteger GetLiveRoomRevenue(std::int32_t roomID);
    // One meal: `money` raised by the school benefit and the teachers' shopping percent, plus their flat
    // canteen gold.
    save::BigInteger GetCanTingRevenue(std::int32_t buildIndex, const save::BigInteger& money,
                                       float& addProb);
    save::BigInteger GetCanTingRevenue(std::int32_t buildIndex, const save::BigInteger& money);
    // The save's canteen and dormitory income hooks read the three above.
    static void ConnectServiceIncomeHooks();

    // ---- promotion stations and the fountain -------------------------------------------------------------
    // A magician's promotion chance as a fraction (1 = certain) of a base chance in percent.
    float GetPromoteProb(std::int32_t magicianID, float baseProb);
    // The station's promotion time in seconds with the teachers' time percent `addprob`; 0 without it.
    float GetPromoteTime(std::int32_t promoteId, float& addprob);
    float GetPromoteTime(std::int32_t promoteId);
    // One promotion's fee: the station's reward raised by the school benefit and the teachers' promotion
    // percent, plus their flat promotion gold.
    save::BigInteger GetPromoteFree(std::int32_t promoteID, float& addProb);
    save::BigInteger GetPromoteFree(std::int32_t promoteID);
    // One promotion's experience, raised by the school benefit.
    std::int32_t GetPromoteExp(std::int32_t promoteID, float& addProb);
    std::int32_t GetPromoteExp(std::int32_t promoteID);
    // Holy water per minute of the fountain at `level` (from 1), raised by the holy-water total.
    std::int32_t GetHolyWaterRevenue(std::int32_t level, float& addProb);
    std::int32_t GetHolyWaterRevenue(std::int32_t level);
    // Points the save's promotion-chance hook and the station records' recomputation hooks here.
    static void ConnectPromoteHooks();

private:
    // Scratch lists, emptied and reused by every sum.
    std::vector<float> allSkillProb_;
    std::vector<float> tacherSkill_;
};

}  // namespace living

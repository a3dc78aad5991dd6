// The bonus calculator's classroom figures: a lesson's tuition and the study chance.
#include <algorithm>

#include "core/GlobeMath.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace living {

using save::PlayerDataMgr;

namespace {

// The relic of the first record holding that classroom, when it is open; null otherwise.
const Artifact_PropertyBase* openRelic(const save::ClassRoomSave* record, std::int32_t classRoomID) {
    // The record supplies only the open flag; which relic it is comes from the classroom's table
    // row. A missing record, a closed relic or a missing row all end in null, which the callers
    // treat as no bonus.
    if (!record || !record->IsOpenMagicRelic) return nullptr;
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID, -1);
    return basic ? Artifact_DataBase::GetPropertyByID(basic->Artifact, -1) : nullptr;
}

// The skill's amount when its kind matches; 0 otherwise.
float relicSkill(const tables::NumberArray<std::int32_t>& skill, std::int32_t kind) {
    // The array is a pair of kind and amount: {2, 15} asked for kind 2 gives 15, and asked for
    // kind 1 gives 0. A missing or shorter array also gives 0.
    return skill && skill->size() >= 2 && (*skill)[0] == kind ? static_cast<float>((*skill)[1]) : 0.0f;
}

// The study chance is asked for by classroom id and not by plot, so the plots are searched and the
// first match in the map's order is used.
const save::ClassRoomSave* firstRecordOf(std::int32_t classRoomID) {
    const auto* rooms = PlayerDataMgr::GetClassRoomDataList(-1);
    if (!rooms) return nullptr;
    for (const auto& [index, room] : *rooms)
        if (room.classRoomID == classRoomID) return &room;
    return nullptr;
}

// Step 3 of the chance: the base with fruit, teacher and relic bonuses, raised by skill 21.
float baseChance(float baseProb, std::int32_t classRoomID, float& addProb) {
    const save::AllFruitSkillBonusCount* fruits = PlayerDataMgr::GetSkillBonusCount();
    const float modified = fruits ? fruits->StudySucRateModifiedValue : 0.0f;
    const float boost = fruits ? fruits->Studtprob21 : 0.0f;
    // The entry under 0 is added for every classroom, on top of the one for this classroom.
    const float teacher =
        PlayerDataMgr::GetTeacherSkill_StudyProb(classRoomID) + PlayerDataMgr::GetTeacherSkill_StudyProb(0);
    const save::ClassRoomSave* record = firstRecordOf(classRoomID);
    const Artifact_PropertyBase* relic = openRelic(record, classRoomID);
    const float r = relic ? relicSkill(relic->ArtSecSkill, 2) : 0.0f;
    // This is the plain sum of the four bonuses in percent, not the difference between the final
    // chance and the base.
    addProb = r + modified + teacher + boost;
    const float p = baseProb * 0.01f + modified * 0.01f + teacher * 0.01f + r * 0.01f;
    // The boost closes a share of the gap that is left to certainty. A base of 50 with bonuses of
    // 10, 5 and 5 gives p = 0.7, and a boost of 50 adds half of the remaining 0.3, so 85 is
    // returned. The result is not limited here; both callers cap it.
    return 100.0f * (p + (1.0f - p) * boost * 0.01f);
}

}  // namespace

// The order of steps decides the amount. Tuition of 200 with 25 percent gives 250, flat gold of 30
// makes 280, and a relic of {1, 50} raises all of it, flat gold included, to 420. Moving the relic
// step before the gold would give 405.
save::BigInteger FruitSkillMgr::GetClassRoomRevenue(std::int32_t classIndex, std::int32_t classRoomID,
                                                    float& addaProb) {
    const save::BigInteger base = PlayerDataMgr::GetClassRoomTuition(classIndex, classRoomID);
    const save::AllFruitSkillBonusCount* fruits = PlayerDataMgr::GetSkillBonusCount();
    addaProb = PlayerDataMgr::GetTeacherSkill_ClassFreeProb(classIndex) +
               PlayerDataMgr::GetTeacherSkill_ClassFreeProb(0) + (fruits ? fruits->SchoolBenefitProb : 0.0f);
    save::BigInteger x = core::Multiplication(base, 1.0f + addaProb * 0.01f);
    const float gold = PlayerDataMgr::GetTeacherSkill_ClassFreeGold(classIndex) +
                       PlayerDataMgr::GetTeacherSkill_ClassFreeGold(0);
    // The two gold amounts are added as floats and the fraction is cut off once, so 0.5 and 0.5
    // still count as 1.
    x += save::BigInteger(static_cast<std::int64_t>(gold));
    // Here the plot's own record decides whether the relic is open, while the study chance uses
    // the first record with the classroom's id.
    if (const Artifact_PropertyBase* relic =
            openRelic(PlayerDataMgr::GetClassRoomData(classIndex), classRoomID))
        if (relic->ArtMainSkill && relic->ArtMainSkill->size() >= 2 && (*relic->ArtMainSkill)[0] == 1)
            x = core::Multiplication(x, static_cast<float>((*relic->ArtMainSkill)[1]) / 100.0f + 1.0f);
    return x;
}

save::BigInteger FruitSkillMgr::GetClassRoomRevenue(std::int32_t classIndex, std::int32_t classRoomID) {
    float prob = 0;
    return GetClassRoomRevenue(classIndex, classRoomID, prob);
}

float FruitSkillMgr::GetStudyProb(float baseProb, std::int32_t classRoomID, bool isLearned,
                                  std::int32_t shopRoomIndex) {
    float add = 0;
    float chance = baseChance(baseProb, classRoomID, add);
    // The goods are looked up only for a student with the flag set; an unknown chapter or shop
    // leaves the chance as it is.
    if (isLearned)
        if (const save::Chapter* c = PlayerDataMgr::GetChapter(-1)) {
            auto shop = c->shopRoomSaveDic.find(shopRoomIndex);
            if (shop != c->shopRoomSaveDic.end())
                for (const auto& [key, goods] : shop->second.propDic)
                    for (const auto& row : ShopPropsData_DataBase::GetArray(0, -1))
                        if (row.PropId == goods.ID && row.level == goods.level) {
                            // Each item on sale adds the bonus of the first table row with its id
                            // and level, and the break keeps further matching rows from counting.
                            // A chance of 85 with two items of 10 reaches 105 and is returned as
                            // 100.
                            chance += row.StudyProb;
                            break;
                        }
        }
    return std::clamp(chance, 0.0f, 100.0f);
}

float FruitSkillMgr::GetStudyProb(float baseProb, std::int32_t classRoomID, float& addProb) {
    return std::min(baseChance(baseProb, classRoomID, addProb), 100.0f);
}

// The tuition hook returns the money without the percent, and the study hook leads to the overload
// that counts shop goods and limits the chance on both sides.
void FruitSkillMgr::SetClassRoomHooks() {
    auto& hooks = PlayerDataMgr::Hooks();
    hooks.FruitSkillClassRoomRevenue = [](std::int32_t classIndex, std::int32_t classRoomID) {
        return Instance().GetClassRoomRevenue(classIndex, classRoomID);
    };
    hooks.FruitSkillGetStudyProb = [](float rate, std::int32_t classRoomID, bool isLearned,
                                      std::int32_t shop) {
        return Instance().GetStudyProb(rate, classRoomID, isLearned, shop);
    };
}

}  // namespace living

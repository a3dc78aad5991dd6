// An owned magician's arithmetic. Every stat is recomputed on each call in single precision, in a fixed
// order, so the numbers shown on a card, summed in a total and fought with in a battle always agree.
#include "adventure/magicians/WizardGuideRules.h"

#include <cmath>

#include "adventure/maps/MagicianTowerPanel.h"
#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {
namespace {

using save::HaveWizardGuideSave;
using save::PlayerDataMgr;

// What differs between the four stats.
struct StatKind {
    // Member pointers let effectiveStat run one body for the four stats: the stored value, the
    // star row's multiplier and the fruit bonus are picked by the kind passed in.
    float HaveWizardGuideSave::*stored;
    float Magician_Property::*multiplier;
    float save::AllFruitSkillBonusCount::*fruit;
    // An item skill of percentType scales the stat, one of flatType adds points. For attack, a
    // type 8 skill of 20 multiplies by 1.2 and a type 1 skill of 20 adds 20.
    std::int32_t percentType;
    std::int32_t flatType;
};

constexpr StatKind kAttack{&HaveWizardGuideSave::AttackMagic, &Magician_Property::AttackFac,
                           &save::AllFruitSkillBonusCount::AttackMagicProb, 8, 1};
constexpr StatKind kDefense{&HaveWizardGuideSave::DefenseMagic, &Magician_Property::DefenseFac,
                            &save::AllFruitSkillBonusCount::DefenseMagicProb, 9, 2};
constexpr StatKind kLife{&HaveWizardGuideSave::LifeMagic, &Magician_Property::TreatmentFacr,
                         &save::AllFruitSkillBonusCount::LifeMagicProb, 10, 3};
constexpr StatKind kBlessing{&HaveWizardGuideSave::BlessingMagic, &Magician_Property::BlessingFac,
                             &save::AllFruitSkillBonusCount::BuffMagicProb, 11, 4};

// The order of steps decides the result. Stored 100, multiplier 1.5 and fruit 10 give 165; a gem
// with 20 percent makes 198 and its flat 2 makes 200; a course bonus of 50 makes 300; a weapon's
// flat 5 ends at 305. Without a row for the id and star the stat is 0.
std::int32_t effectiveStat(const HaveWizardGuideSave& m, const StatKind& k) {
    const Magician_Property* row = MagicianRow(m.id, m.StarLevel);
    if (!row) return 0;
    const save::AllFruitSkillBonusCount* fruits = PlayerDataMgr::GetSkillBonusCount();
    const float fruit = fruits ? fruits->*k.fruit : 0.0f;
    float a = (m.*k.stored * row->*k.multiplier) * (1.0f + fruit / 100.0f);
    if (const GemAttribute_Property* gem = WornGemRow(m)) {
        // Two percent slots of the same type compound: 10 and 20 give 1.1 × 1.2 = 1.32, not 1.3.
        if (gem->GemSkillType1 == k.percentType) a *= 1.0f + gem->GemSkillProb1 / 100.0f;
        if (gem->GemSkillType2 == k.percentType) a *= 1.0f + gem->GemSkillProb2 / 100.0f;
        // Flat gem points go in after the gem's percents but before the course bonus, so the
        // course bonus scales them too. Flat weapon points come after it and count at face value.
        if (gem->GemSkillType1 == k.flatType) a += gem->GemSkillProb1;
        if (gem->GemSkillType2 == k.flatType) a += gem->GemSkillProb2;
    }
    // Course bonuses for this magician are summed first and applied once: 10 and 5 give a factor
    // of 1.15.
    std::int32_t course = 0;
    for (const core::CourseSkillBonus& b : core::GlobeFunction::GetAllChpaterSkillCourseBonus())
        if (b.AddCapacityWizardID == m.id) course += b.AddWorperCapacityProb;
    a *= 1.0f + static_cast<float>(course) / 100.0f;
    // Percent skills on a weapon do nothing to stats.
    if (const weaponAttribute_Property* weapon = WornWeaponRow(m)) {
        if (weapon->WeaponSkillType1 == k.flatType) a += weapon->WeaponSkillProb1;
        if (weapon->WeaponSkillType2 == k.flatType) a += weapon->WeaponSkillProb2;
    }
    // Halves go to the even neighbour (the default rounding mode).
    return static_cast<std::int32_t>(std::nearbyint(a));
}

}  // namespace

// Returns a pointer into the table itself, so nothing is to be freed. Callers must handle null:
// the stats become 0, while combat power and the level increments are left as they were.
const Magician_Property* MagicianRow(std::int32_t id, std::int32_t starLevel) {
    for (const Magician_Property& row : Magician_Data::DataArray)
        if (row.MagicianId == id && row.level == starLevel) return &row;
    return nullptr;
}

// Goes from the worn index to the saved gem, then to the table row for that gem's ID and level. A
// negative index means nothing is worn, and null can also come from either lookup.
const GemAttribute_Property* WornGemRow(const HaveWizardGuideSave& m) {
    if (m.GemIndex < 0) return nullptr;
    const save::GemSave* gem = PlayerDataMgr::GetWornGem(m);
    return gem ? PlayerDataMgr::GetGemLevelProper(gem->ID, gem->level) : nullptr;
}

const weaponAttribute_Property* WornWeaponRow(const HaveWizardGuideSave& m) {
    if (m.weaponIndex < 0) return nullptr;
    const save::GemSave* weapon = PlayerDataMgr::GetWornWeapon(m);
    return weapon ? PlayerDataMgr::GetWeaponLevelProper(weapon->ID, weapon->level) : nullptr;
}

// Returns one slot's value, so a gem with the same type in both slots gives just the first.
// effectiveStat and GetConbatPower differ here: they apply both slots.
float GemSkillValue(const GemAttribute_Property* gem, std::int32_t type) {
    if (!gem) return 0;
    if (gem->GemSkillType1 == type) return gem->GemSkillProb1;
    if (gem->GemSkillType2 == type) return gem->GemSkillProb2;
    return 0;
}

float WeaponSkillValue(const weaponAttribute_Property* weapon, std::int32_t type) {
    if (!weapon) return 0;
    if (weapon->WeaponSkillType1 == type) return weapon->WeaponSkillProb1;
    if (weapon->WeaponSkillType2 == type) return weapon->WeaponSkillProb2;
    return 0;
}

// Star 2 gives 30, or 25 if maxLev is 25. The saturating steps keep a very large star from
// wrapping round to a negative cap.
std::int32_t StarLevelCap(std::int32_t starLevel, std::int32_t maxLev) {
    const std::int32_t cap = core::AddSat(core::MulSat(starLevel, 10), 10);
    if (cap < 0) return 0;
    return cap > maxLev ? maxLev : cap;
}

// Returns false and leaves `out` untouched for an unknown id. Otherwise `out` is overwritten
// whole. The base stats must be in place before UpgradeLevel adds to them, and combat power comes
// last because it is computed from the finished stats.
bool CreateWizardGuide(std::int32_t id, HaveWizardGuideSave& out) {
    const WizardGuide_Property* w = WizardGuide_DataBase::GetPropertyByID(id);
    if (!w) return false;
    out = HaveWizardGuideSave{};
    out.id = id;
    out.conbatPower = 0;
    out.NumCount = 1;
    out.level = 1;
    out.curExp = 0;
    // Index 0 would count as a worn item, since the worn-row lookups reject only negative values,
    // so an empty slot has to be -1.
    out.GemIndex = -1;
    out.weaponIndex = -1;
    out.StarLevel = w->StarLevl;
    out.maxLevel = StarLevelCap(w->StarLevl, w->maxLev);
    out.upNeedExp = w->UpgradeExp;
    out.AttackMagic = w->AttackMagic;
    out.DefenseMagic = w->DefenseMagic;
    out.LifeMagic = w->TreatmentMagic;
    out.BlessingMagic = w->BlessingMagic;
    // Level 1 already carries one set of increments.
    UpgradeLevel(out, true);
    ComputeConbatPower(out);
    return true;
}

// Adds one level's increments from the row of the current star to the stored stats and the needed
// experience. It changes neither level, curExp nor conbatPower, so the caller has to see to those,
// as CreateWizardGuide does. With no matching row the stats stay put, but the tutorial check below
// still runs.
void UpgradeLevel(HaveWizardGuideSave& m, bool isInit) {
    if (const Magician_Property* row = MagicianRow(m.id, m.StarLevel)) {
        m.AttackMagic += static_cast<float>(row->AttackMagic);
        m.DefenseMagic += static_cast<float>(row->DefenseMagic);
        m.LifeMagic += static_cast<float>(row->TreatmentMagic);
        m.BlessingMagic += static_cast<float>(row->BlessingMagic);
        m.upNeedExp = core::AddSat(m.upNeedExp, row->UpgradeExp);
    }
    // The chapter-2 tutorial waits for the first shop while its only shop plot is still to be built.
    if (PlayerDataMgr::g_playerData && PlayerDataMgr::GetGameChaperId() == 2) {
        // Taken by reference, so setting the flag below writes to the player's save and the check
        // is skipped from then on.
        save::NoviceGuideSave& guide = PlayerDataMgr::g_playerData->NoviceGuide;
        if (!guide.Chaper2_BuildShop) {
            save::Chapter* chapter = PlayerDataMgr::GetChapter(-1);
            bool waiting = false;
            if (chapter) {
                const auto& shops = chapter->shopRoomSaveDic;
                auto first = shops.find(1);
                // Waiting means exactly one shop, stored under key 1 and in state WaitOpen. A
                // second shop, another state or no chapter at all counts as past this step.
                waiting = shops.size() == 1 && first != shops.end() &&
                          first->second.roomState == save::RoomState::WaitOpen;
            }
            if (waiting) {
                if (auto& f = PlayerDataMgr::Hooks().ComputeGuideCond)
                    f(save::GuideStep::Guide_Chaper2_BuildShop);
            } else {
                guide.Chaper2_BuildShop = true;
            }
        }
    }
    // isInit false would ask the store-review hook, which has no visible effect.
}

// Weights the four rounded stats by the star row's factors and truncates once, at the end. Attack
// 11 at 0.5, defense 10 at 0.25, blessing 10 at 0.25 and life 10 at 0.5 sum to 15.5 and store 15.
// With no matching row the previous power is kept.
void ComputeConbatPower(HaveWizardGuideSave& m) {
    const Magician_Property* row = MagicianRow(m.id, m.StarLevel);
    if (!row) return;
    const float attack = static_cast<float>(GetAttackMagic(m));
    const float defense = static_cast<float>(GetDefenseMagic(m));
    const float blessing = static_cast<float>(GetBlessingMagic(m));
    const float life = static_cast<float>(GetLifeMagic(m));
    float power = row->AttackFactor * attack;
    power += row->DefenseFactor * defense;
    power += row->BlessingFactor * blessing;
    power += row->TreatmentFactor * life;
    m.conbatPower = static_cast<std::int32_t>(power);
}

// The star goes up first because the level cap, the stat multipliers and the power factors all
// depend on it. Past maxStarLev it is set back to that maximum, and the cap and power are not
// recomputed.
void UpStartLevel(HaveWizardGuideSave& m) {
    const WizardGuide_Property* w = WizardGuide_DataBase::GetPropertyByID(m.id);
    if (!w) return;
    m.StarLevel = core::IncSat(m.StarLevel);
    if (m.StarLevel <= w->maxStarLev) {
        m.maxLevel = StarLevelCap(m.StarLevel, w->maxLev);
        ComputeConbatPower(m);
    } else {
        m.StarLevel = w->maxStarLev;
    }
}

// The row is looked up here just to log the missing id and star; effectiveStat would return 0
// anyway. The other three getters return that 0 silently.
std::int32_t GetAttackMagic(const HaveWizardGuideSave& m) {
    if (!MagicianRow(m.id, m.StarLevel)) {
        engine::log::Error("{0}_{1}", m.id, m.StarLevel);
        return 0;
    }
    return effectiveStat(m, kAttack);
}
std::int32_t GetDefenseMagic(const HaveWizardGuideSave& m) {
    return effectiveStat(m, kDefense);
}
std::int32_t GetLifeMagic(const HaveWizardGuideSave& m) {
    return effectiveStat(m, kLife);
}
std::int32_t GetBlessingMagic(const HaveWizardGuideSave& m) {
    return effectiveStat(m, kBlessing);
}

// Builds on the stored conbatPower, so ComputeConbatPower must have run since the last change to a
// stat. Type 7 item points are added outside the fruit percentage: power 1000, fruit 25 and a gem
// with 50 give 1250 + 50 = 1300. The fraction is cut off.
std::int32_t GetConbatPower(const HaveWizardGuideSave& m) {
    float x = 0;
    if (const GemAttribute_Property* gem = WornGemRow(m)) {
        if (gem->GemSkillType1 == 7) x += gem->GemSkillProb1;
        if (gem->GemSkillType2 == 7) x += gem->GemSkillProb2;
    }
    if (const weaponAttribute_Property* weapon = WornWeaponRow(m)) {
        if (weapon->WeaponSkillType1 == 7) x += weapon->WeaponSkillProb1;
        if (weapon->WeaponSkillType2 == 7) x += weapon->WeaponSkillProb2;
    }
    const save::AllFruitSkillBonusCount* fruits = PlayerDataMgr::GetSkillBonusCount();
    const float prob = fruits ? fruits->MagicValueProb : 0.0f;
    x += (1.0f + prob / 100.0f) * static_cast<float>(m.conbatPower);
    return static_cast<std::int32_t>(x);
}

// Unlike the course bonus in effectiveStat, this sum is not filtered by magician id.
std::int32_t CourseSkillMagicValueBonus() {
    std::int32_t sum = 0;
    for (const core::CourseSkillBonus& b : core::GlobeFunction::GetAllChpaterSkillCourseBonus())
        sum += b.MagicValueBonus;
    return sum;
}

// The save code reaches these rules through function slots, so this has to run before anything
// calls through them. A changed signature above must still fit its slot.
void InstallMagicianHooks() {
    save::MagicianRules& rules = PlayerDataMgr::Hooks().magician;
    rules.Create = CreateWizardGuide;
    rules.UpgradeLevel = UpgradeLevel;
    rules.ComputeConbatPower = ComputeConbatPower;
    rules.UpStartLevel = UpStartLevel;
    rules.GetAttackMagic = GetAttackMagic;
    rules.GetDefenseMagic = GetDefenseMagic;
    rules.GetLifeMagic = GetLifeMagic;
    rules.GetBlessingMagic = GetBlessingMagic;
    rules.GetConbatPower = GetConbatPower;
    PlayerDataMgr::Hooks().CourseSkillMagicValueBonus = CourseSkillMagicValueBonus;
    // The panel is looked up on every call instead of being captured, so no pointer to it is kept
    // here. No current panel counts as closed.
    PlayerDataMgr::Hooks().IsMagicianTowerPanelOpen = [] {
        MagicianTowerPanel* panel = MagicianTowerPanel::Current();
        return panel && panel->uiIsOpen;
    };
}

}  // namespace adventure

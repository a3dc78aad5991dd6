// An owned magician's arithmetic: creation, levels, stars, the four effective stats and combat power.
#pragma once

#include <cstdint>

#include "save/records/AdventureRecords.h"

struct Magician_Property;
struct WizardGuide_Property;
struct GemAttribute_Property;
struct weaponAttribute_Property;

namespace adventure {

// The `Magician` row of (id, star level): the first row whose id and level both match.
const Magician_Property* MagicianRow(std::int32_t id, std::int32_t starLevel);

// The rows of what a magician wears; null when nothing (or nothing valid) is worn.
const GemAttribute_Property* WornGemRow(const save::HaveWizardGuideSave& m);
const weaponAttribute_Property* WornWeaponRow(const save::HaveWizardGuideSave& m);

// The value an item gives to a battle skill type (5 or 6): its first slot of that type, else its second.
float GemSkillValue(const GemAttribute_Property* gem, std::int32_t type);
float WeaponSkillValue(const weaponAttribute_Property* weapon, std::int32_t type);

// Level cap of a star: clamp(star × 10 + 10, 0, maxLev).
std::int32_t StarLevelCap(std::int32_t starLevel, std::int32_t maxLev);

bool CreateWizardGuide(std::int32_t id, save::HaveWizardGuideSave& out);
void UpgradeLevel(save::HaveWizardGuideSave& m, bool isInit);
void ComputeConbatPower(save::HaveWizardGuideSave& m);
void UpStartLevel(save::HaveWizardGuideSave& m);
std::int32_t GetAttackMagic(const save::HaveWizardGuideSave& m);
std::int32_t GetDefenseMagic(const save::HaveWizardGuideSave& m);
std::int32_t GetLifeMagic(const save::HaveWizardGuideSave& m);
std::int32_t GetBlessingMagic(const save::HaveWizardGuideSave& m);
std::int32_t GetConbatPower(const save::HaveWizardGuideSave& m);

// Sum of `MagicValueBonus` over the course-skill bonuses of every chapter.
std::int32_t CourseSkillMagicValueBonus();

// Points the save's magician rules (and the adventure's other hooks) at this code.
void InstallMagicianHooks();

}  // namespace adventure

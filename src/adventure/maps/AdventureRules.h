// The adventure record's own rules: repair of bad values, attempts, the team-slot recount, progress,
// team power, training figures and the time and level texts the map card and battle show.
#pragma once

#include <cstdint>
#include <string>

#include "save/records/AdventureRecords.h"

struct AppConst_Property;

namespace adventure {

// The magicians of each map (1 to 4); 0 for a magician of none.
std::int32_t MapOfMagician(std::int32_t magicianId);
const std::vector<std::int32_t>& MapMagicians(std::int32_t mapId);

// Puts a record that a file left short right: a null battle gets a fresh one, a short team is padded with
// locked slots, the level of the last battle is kept inside the map. Returns the battle.
save::CombatState& RepairRecord(save::AdventureSave& save, std::int32_t maxLevelCount);
save::CombatState& Battle(save::AdventureSave& save);

// Clears a battle's progress and the counts of its drops (ids, levels and the weapon entry stay).
void InitCombatState(save::CombatState& state);
// The training's reward, its duration and the used revive are cleared when a training is collected.
void InitTraining(save::AdventureSave& save);
// Takes one attempt; regeneration counts from the moment the count leaves the maximum.
void UseCambatCount(save::AdventureSave& save);
// Brings the attempts up to date from the record's time stamp.
void CheckCombatCount(save::AdventureSave& save);

// The team slots follow the number of owned magicians of each map's set; records of maps 1 to 3 whose set
// the player owns none of are removed.
void ComputelockMagician();

// round((battleLevel - 1) / 45 × 100) in single precision, halves to even.
std::int32_t ProgressPercent(std::int32_t battleLevel);
// The captain's shown power plus each mate's share, truncated per mate.
std::int32_t TeamPower(const save::AdventureSave& save);

// Training: seconds for a need of `upNeedExp`, and the jewels to finish early with `remaining` seconds.
std::int32_t TrainTime(std::int32_t upNeedExp);
std::int32_t FinishEarlyPrice(float remaining);

// "hh:mm:ss" of whole seconds (0 or less: "00:00:00").
std::string TimeText(std::int64_t seconds);
// The battle clock: "mm:ss", minutes never wrapped into hours.
std::string ClockText(std::int32_t seconds);
// "{name} {place in the group of five}", with the difficulty appended in the full form.
std::string LevelName(std::int32_t mapId, std::int32_t level, bool full);

// A text as the interface can draw it: named colours in #RRGGBB form, size tags dropped (text kept).
std::string DisplayText(std::string text);

}  // namespace adventure

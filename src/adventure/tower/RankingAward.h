// The ranking reward: its availability, the band of a rank, the collection and the special award's
// countdowns and income term.
#pragma once

#include <cstdint>
#include <string>

#include "save/PlayerData.h"
#include "tables/TableFamilies.h"

namespace adventure::ranking {

// Brings the running special award in line with the wall clock; whether one still runs.
bool ComputeSpecSkillDownTime(save::WizardTower_RankingSave& record);
// Marks the reward collectable once `AwardDayTime` calendar days have passed since the last collection.
void CheckCanReceive(save::WizardTower_RankingSave& record);
// The home page's set-up: the award recount, the daily robot growth and the availability, in that order.
// Returns whether a special award runs; false as well when the ranking is not open.
bool ComputeReceiveAward_rankingList();
// The reward band of a rank; nullptr without bands.
const Tower_RankingAward_Property* BandOf(std::int32_t rank);
// Pays the band's special award; false (and nothing changes) while the reward is not collectable.
bool ReceiveReward(save::WizardTower_RankingSave& record, const Tower_RankingAward_Property& band);
// Seconds until midnight at the start of the third day after the last collection; 0 once that day came.
std::int32_t GetTomorrowBegin(save::DateTime last, save::DateTime now);
std::string CompuetTimeToString(std::int32_t seconds);
// The special award's bonus in percent for a facility kind (`all` asks for the all-facilities award only).
float SpecAwardIncomeTerm(save::RankingSpecAwardType kind);

}  // namespace adventure::ranking

// The 500 ranking robots: generation, ordering, naming, the daily growth, and the player's rank among them.
#pragma once

#include <cstdint>
#include <vector>

#include "save/PlayerData.h"

namespace adventure {

class RobotMgr {
public:
    static constexpr int kRobotCount = 500;
    // Positions whose runs of equal floors are ordered by power.
    static constexpr int kTieWindow = 150;

    // Appends 500 robots to the sub save's list, orders them, names the shown ones and saves the sub data.
    static void OnInit();
    // The growth of one calendar day; saves the sub data whatever happens.
    static void RenovateRankingLing();
    // Orders a list by floor, highest first; runs of equal floors ending in the first 150 go by power.
    static void CompareToRobot_floos(save::List<save::RankingRobotData>& list);
    static void CompareToRobot_floos();
    // The `RankList` row of the robot at a position; position 0 rebuilds the free rows.
    static std::int32_t SetName(save::List<save::RankingRobotData>& list, std::int32_t position);
    // Names positions 0 .. RenderCount-1.
    static void NameShown(save::List<save::RankingRobotData>& list);

    static save::RankingRobotData NewRobot();
    static void ComputeCambatPor(save::RankingRobotData& robot);

    // The robots of the sub save; nullptr when none is loaded.
    static save::List<save::RankingRobotData>* Robots();

private:
    static inline std::vector<std::int32_t> nameRandList;
    static inline std::vector<save::RankingRobotData> tempRoboList;
};

// The ranking record's own operations (the record lives in the main save).
namespace ranking {
// A new record with its robots and its first rank.
save::WizardTower_RankingSave Create();
// The player's rank from the table while low in the tower, else by walking the robots; stored in the record.
std::int32_t GetPlayerRanking(save::WizardTower_RankingSave& record);
std::int32_t GetPlayerRanking();
void SetRecRankingTime(save::WizardTower_RankingSave& record);
}  // namespace ranking

}  // namespace adventure

// The ranking robots and the player's rank among them.
#include "adventure/tower/RobotMgr.h"

#include <algorithm>

#include "adventure/tower/TowerCommon.h"
#include "core/DateTime.h"
#include "core/Random.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {
namespace {

using tower::at;
using tower::dayCount;

using save::PlayerDataMgr;
using save::RankingRobotData;

// The upper bound is exclusive for integers, so a step of {1, 4} adds 1, 2 or 3 floors.
std::int32_t drawStep(const tables::NumberArray<std::int32_t>& step) {
    return core::Rand().Range(at(step, 0), at(step, 1));
}

// The growth step of a robot at floor f with the player at p; nullptr when no band holds f.
const tables::NumberArray<std::int32_t>* growthStep(const Tower_RankingList_Property& t, std::int32_t f,
                                                    std::int32_t p) {
    // The members are references into the table row, so the address returned from the loop below
    // points at the row's own array and outlives the temporary list of bands.
    struct Band {
        const tables::NumberArray<std::int32_t>& bounds;
        const tables::NumberArray<std::int32_t>& near;
        const tables::NumberArray<std::int32_t>& other;
    };
    // Only the first band includes its lower bound. With bounds {0, 50} and {50, 100}, floor 50
    // belongs to the first band and 51 to the second, so a shared edge is never claimed twice.
    auto holds = [](const auto& b, std::int32_t v, bool inclusive) {
        return (inclusive ? at(b, 0) <= v : at(b, 0) < v) && v <= at(b, 1);
    };
    // The first of the two steps applies when the player is in the same band and level with or
    // above the robot. With a band of 0 to 50 and a robot at 30, a player at 40 selects
    // AddFloors5, while one at 20 or 60 selects AddFloors1.
    if (holds(t.FloorsArr1, f, true))
        return holds(t.FloorsArr1, p, true) && f <= p ? &t.AddFloors5 : &t.AddFloors1;
    // The numbers in the field names do not pair up by any regular rule, so each band's two steps
    // are spelled out here.
    for (const Band& b :
         {Band{t.FloorsArr2, t.AddFloors6, t.AddFloors2}, Band{t.FloorsArr3, t.AddFloors7, t.AddFloors3},
          Band{t.FloorsArr10, t.AddFloors9, t.AddFloors10}})
        if (holds(b.bounds, f, false)) return holds(b.bounds, p, false) && f <= p ? &b.near : &b.other;
    // The last band has no upper end and reads only its lower bound. A floor in a gap between
    // bands gets nullptr, and that robot does not grow.
    if (f > at(t.FloorsArr4, 0)) return p > at(t.FloorsArr4, 0) && f <= p ? &t.AddFloors8 : &t.AddFloors4;
    return nullptr;
}

}  // namespace

save::List<RankingRobotData>* RobotMgr::Robots() {
    return PlayerDataMgr::g_playerSubData ? &PlayerDataMgr::g_playerSubData->robotList : nullptr;
}

// Power follows from the floor, so this has to run again after each change of floor. A floor
// without a table row uses row 0.
void RobotMgr::ComputeCambatPor(RankingRobotData& robot) {
    const RankTower_Property* row = RankTower_DataBase::GetPropertyByIndex(robot.floos());
    if (!row) row = RankTower_DataBase::GetPropertyByIndex(0);
    // The random 0 to 499 on top gives robots on one floor different strengths, which the tie
    // ordering then uses.
    robot.cambatPower = (row ? row->NeedCombat : 0) + core::Rand().Range(0, 500);
}

RankingRobotData RobotMgr::NewRobot() {
    RankingRobotData robot;
    robot.nameIndex = -1;
    robot._floos = -1;
    const Tower_RankingList_Property* t = Tower_RankingList_DataBase::GetPropertyByIndex(0);
    std::vector<std::int32_t> sums;
    std::int32_t total = 0;
    // Running totals turn weights into ranges: 20, 30, 50 become 20, 50, 100. A draw of 35 is
    // below 50 but not 20, so it selects the second entry, whose floors run from RobotRandFloos[0]
    // up to but not including RobotRandFloos[1].
    if (t && t->RandomByWeight)
        for (std::int32_t w : *t->RandomByWeight) sums.push_back(total += w);
    const std::int32_t r = core::Rand().Range(0, total);
    for (std::size_t k = 0; k < sums.size(); ++k)
        if (r < sums[k]) {
            robot._floos =
                core::Rand().Range(k == 0 ? 0 : at(t->RobotRandFloos, k - 1), at(t->RobotRandFloos, k));
            break;
        }
    // Reached when the table or its weights are missing or add up to nothing; the robot then gets
    // a floor from 0 to 49.
    if (robot._floos == -1) {
        robot._floos = core::Rand().Range(0, 50);
        engine::log::Error("随机{0}", robot._floos);
    }
    ComputeCambatPor(robot);
    return robot;
}

void RobotMgr::CompareToRobot_floos(save::List<RankingRobotData>& list) {
    // The stable sort matters for equal floors outside the tie window, which keep their previous
    // order.
    std::stable_sort(list.begin(), list.end(), [](const RankingRobotData& a, const RankingRobotData& b) {
        return a.floos() > b.floos();
    });
    tempRoboList.clear();
    std::size_t runStart = 0;
    // The loop looks at i + 1, so it must stop one short of the end; the test on size keeps an
    // empty list from wrapping around. With 500 robots, i runs from 0 to 149.
    const std::size_t end = std::min<std::size_t>(kTieWindow, list.size() ? list.size() - 1 : 0);
    for (std::size_t i = 0; i < end; ++i) {
        // Each member of a run is collected when it equals its successor, and the last one when
        // the floor changes. For floors 9, 7, 7, 7, 5 the run starts at index 1, closes at index
        // 3, and the three robots are copied back over 1 to 3 by falling power.
        if (list[i].floos() == list[i + 1].floos()) {
            if (tempRoboList.empty()) runStart = i;
            tempRoboList.push_back(list[i]);
        } else if (!tempRoboList.empty()) {
            tempRoboList.push_back(list[i]);
            std::sort(tempRoboList.begin(), tempRoboList.end(),
                      [](const RankingRobotData& a, const RankingRobotData& b) {
                          return a.cambatPower > b.cambatPower;
                      });
            std::copy(tempRoboList.begin(), tempRoboList.end(), list.begin() + std::ptrdiff_t(runStart));
            tempRoboList.clear();
        }
    }
    // A run still open at the window's edge ends beyond it and keeps its order.
    tempRoboList.clear();
}

void RobotMgr::CompareToRobot_floos() {
    if (auto* list = Robots()) CompareToRobot_floos(*list);
}

// The row is returned but not stored, so the caller must write it. Position 0 has to be asked
// first, since later positions draw from the free rows it prepares.
std::int32_t RobotMgr::SetName(save::List<RankingRobotData>& list, std::int32_t position) {
    const Tower_RankingList_Property* t = Tower_RankingList_DataBase::GetPropertyByIndex(0);
    const std::int32_t renderCount = t ? t->RenderCount : 0;
    if (position == 0) {
        const std::int32_t rows = RankList_DataBase::GetArrayLenth();
        nameRandList.clear();
        for (std::int32_t i = 0; i < rows; ++i) nameRandList.push_back(i);
        // The scan reaches ten positions past the shown ones, so names held just below the list
        // are also kept out of the draw.
        const std::size_t scan =
            std::min<std::size_t>(list.size(), std::size_t(std::max(0, renderCount + 10)));
        for (std::size_t i = 0; i < scan; ++i) {
            std::int32_t& name = list[i].nameIndex;
            if (name == -1) continue;
            auto it = std::find(nameRandList.begin(), nameRandList.end(), name);
            // A name no longer among the free rows was claimed by a higher position or is outside
            // the table. The robot loses it and is named anew if shown.
            if (it == nameRandList.end())
                name = -1;
            else
                nameRandList.erase(it);
        }
    }
    if (position < 0 || std::size_t(position) >= list.size()) return 0;
    if (list[std::size_t(position)].nameIndex != -1) return list[std::size_t(position)].nameIndex;
    // With no free rows left, row 0 is returned, so names can repeat from here on.
    if (nameRandList.empty()) {
        engine::log::Error("改名字出错:{0}", position);
        return 0;
    }
    const int pick = core::Rand().Range(0, int(nameRandList.size()));
    const std::int32_t row = nameRandList[std::size_t(pick)];
    // Removing the drawn row keeps it from being given to another position in this pass.
    nameRandList.erase(nameRandList.begin() + pick);
    return row;
}

void RobotMgr::NameShown(save::List<RankingRobotData>& list) {
    const Tower_RankingList_Property* t = Tower_RankingList_DataBase::GetPropertyByIndex(0);
    const std::int32_t n = std::min<std::int32_t>(t ? t->RenderCount : 0, std::int32_t(list.size()));
    // Ascending order is required by SetName, and each result is stored before the next position
    // is asked.
    for (std::int32_t i = 0; i < n; ++i) list[std::size_t(i)].nameIndex = SetName(list, i);
}

void RobotMgr::OnInit() {
    save::List<RankingRobotData>* list = Robots();
    if (!list) return;
    for (int i = 0; i < kRobotCount; ++i) list->push_back(NewRobot());
    // Names belong to positions, so the list is ordered before the shown part is named.
    CompareToRobot_floos(*list);
    NameShown(*list);
    PlayerDataMgr::SaveSubData();
}

void RobotMgr::RenovateRankingLing() {
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    save::List<RankingRobotData>* list = Robots();
    const Tower_RankingList_Property* t = Tower_RankingList_DataBase::GetPropertyByIndex(0);
    // Growth needs a later calendar day than the last one, so a second call on the same day, or a
    // clock set back, changes nothing. Five days away still bring a single step, not five.
    if (!d || d->chapterDic.size() < 2 || !d->wizardTower_RankingSave || !list || list->empty() || !t ||
        dayCount(PlayerDataMgr::Now()) <= dayCount(d->wizardTower_RankingSave->RecRankingTime)) {
        PlayerDataMgr::SaveSubData();
        return;
    }
    engine::log::Info("刷新一次排行");
    // The player's floor is read once, so the whole list grows against the same value.
    const std::int32_t p = PlayerDataMgr::GetPlayerFloos();
    for (RankingRobotData& robot : *list)
        if (const auto* step = growthStep(*t, robot.floos(), p))
            robot._floos = robot.floos() + drawStep(*step);
    // Power is drawn again before the sort, because runs of equal floors are ordered by it.
    for (RankingRobotData& robot : *list) ComputeCambatPor(robot);
    CompareToRobot_floos(*list);
    // Capping after the sort cannot break the descending floors: with a cap of 100, 103 and 101
    // both become 100 and stay in place.
    for (RankingRobotData& robot : *list) robot._floos = std::min(robot._floos, t->MaxFloor);
    // Robots beyond the scanned positions give up their names, as SetName would not see them and
    // could hand the same row out again. With a RenderCount of 100, clearing starts at index 109.
    for (std::size_t i = std::size_t(std::max(0, t->RenderCount + 9)); i < list->size(); ++i)
        (*list)[i].nameIndex = -1;
    NameShown(*list);
    ranking::SetRecRankingTime(*d->wizardTower_RankingSave);
    // The player's rank depends on the robots' new order, so it is worked out last, just before
    // saving.
    ranking::GetPlayerRanking(*d->wizardTower_RankingSave);
    PlayerDataMgr::SaveSubData();
}

namespace ranking {

save::WizardTower_RankingSave Create() {
    save::WizardTower_RankingSave r;
    r.robotList = {};
    // The robots must exist before GetPlayerRanking below walks them.
    RobotMgr::OnInit();
    r.SpecRewardType = save::RankingSpecAwardType::all;
    r.NextSpecRewardType = save::RankingSpecAwardType::classRoom;
    // Starting at the present time means the first growth waits for the next calendar day.
    r.RecRankingTime = r.RewardDayTime = r.getRewardTime = PlayerDataMgr::Now();
    r.isCanReceive = false;
    r.RewardTime = 0;
    r.RewardProb_f = 0;
    r.specAward_All_DownTime = r.specAward_LiveRoom_DownTime = r.specAward_canting_DownTime =
        r.specAward_classRoom_DownTime = r.specAward_shopRoom_DownTime = -1;
    // The record is still local and not in the main save, so it is passed directly instead of
    // using the overload that looks it up.
    GetPlayerRanking(r);
    return r;
}

std::int32_t GetPlayerRanking(save::WizardTower_RankingSave& record) {
    const std::int32_t p = PlayerDataMgr::GetPlayerFloos();
    std::int32_t rank = 0;
    const auto rows = PlayerRanking_DataBase::GetArray();
    // The last row is taken as the table's highest floor. Up to there an exact match is needed; a
    // floor without its own row leaves rank at 0, which sends it to the walk below.
    if (rows.size() > 0 && p <= rows[rows.size() - 1].playerLevel)
        for (const auto& row : rows)
            if (row.playerLevel == p) {
                rank = row.ranking;
                break;
            }
    if (rank == 0) {
        // This rank stands when there are no robots or none is at or below the player.
        rank = 1000;
        const std::int32_t power = PlayerDataMgr::GetAllMagicianConbatPower();
        if (const auto* list = RobotMgr::Robots())
            for (std::size_t i = 0; i < list->size(); ++i) {
                const RankingRobotData& r = (*list)[i];
                // The list runs from the highest floor down, so the first robot the player matches
                // or beats marks the place; equal power favours the player. At floor 60 with power
                // 900, robots at 70, 60 (950) and 60 (900) give rank 3.
                if ((r.floos() == p && r.cambatPower <= power) || r.floos() < p) {
                    rank = std::int32_t(i) + 1;
                    break;
                }
            }
    }
    record.curRanking = rank;
    return rank;
}

std::int32_t GetPlayerRanking() {
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    return d && d->wizardTower_RankingSave ? GetPlayerRanking(*d->wizardTower_RankingSave) : 1000;
}

void SetRecRankingTime(save::WizardTower_RankingSave& record) {
    record.RecRankingTime = PlayerDataMgr::Now();
}

}  // namespace ranking
}  // namespace adventure

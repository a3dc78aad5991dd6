// The ranking reward and its special award.
#include "adventure/tower/RankingAward.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "adventure/tower/RobotMgr.h"
#include "adventure/tower/TowerCommon.h"
#include "core/DateTime.h"
#include "save/PlayerDataMgr.h"

namespace adventure::ranking {
namespace {

using tower::at;
using tower::dayCount;

using save::PlayerDataMgr;
using save::RankingSpecAwardType;

// Handles the cycle of the ranking reward: when it can be collected, which special award a
// collection starts, how long that award runs and what bonus it gives. ReceiveReward stamps the
// collection time and starts one of the five countdowns listed here; ComputeSpecSkillDownTime
// later recomputes it from that stamp, and SpecAwardIncomeTerm turns a running countdown into a
// percentage. The same stamp decides when the next reward is due. The functions share the save
// record, so its fields must be changed together.
std::array<float*, 5> countdowns(save::WizardTower_RankingSave& r) {
    return {&r.specAward_All_DownTime, &r.specAward_LiveRoom_DownTime, &r.specAward_canting_DownTime,
            &r.specAward_classRoom_DownTime, &r.specAward_shopRoom_DownTime};
}

}  // namespace

// The remaining time is derived from the stamp, not counted down, so repeated calls lose nothing
// and time with the game closed counts. With RewardTime 7200, 1800 seconds after collection leave
// 5400; after 8000 the value is -800 and the award is over. A value at or below zero is skipped
// from then on.
bool ComputeSpecSkillDownTime(save::WizardTower_RankingSave& record) {
    const std::int64_t elapsed =
        std::llabs(PlayerDataMgr::Now().ticks - record.getRewardTime.ticks) / core::kTicksPerSecond;
    auto all = countdowns(record);
    for (float* c : all)
        if (*c > 0) {
            *c = float(record.RewardTime - elapsed);
            // One update is enough because ReceiveReward clears all countdowns before it starts
            // one.
            break;
        }
    for (float* c : all)
        if (*c > 0) return true;
    return false;
}

void CheckCanReceive(save::WizardTower_RankingSave& record) {
    const Tower_RankingList_Property* t = Tower_RankingList_DataBase::GetPropertyByIndex(0);
    // Only raises the flag; ReceiveReward lowers it. A reward left uncollected therefore stays
    // available.
    if (!record.isCanReceive && t &&
        dayCount(PlayerDataMgr::Now()) - dayCount(record.getRewardTime) >= t->AwardDayTime)
        record.isCanReceive = true;
}

bool ComputeReceiveAward_rankingList() {
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    // The robots live in the second save: the record's own list is always empty.
    const auto* robots = RobotMgr::Robots();
    if (!d || d->chapterDic.size() < 2 || !d->wizardTower_RankingSave || !robots || robots->empty())
        return false;
    const bool running = ComputeSpecSkillDownTime(*d->wizardTower_RankingSave);
    RobotMgr::RenovateRankingLing();
    CheckCanReceive(*d->wizardTower_RankingSave);
    return running;
}

// Middle bands are matched by their upper bound alone, so the table must be sorted by rank. With
// middle bounds 3 and 10, rank 4 passes over the first and takes the second. The last band is
// open-ended, and a rank that matches nothing gets the first.
const Tower_RankingAward_Property* BandOf(std::int32_t rank) {
    const int n = Tower_RankingAward_DataBase::GetArrayLenth();
    if (n <= 0) return nullptr;
    const Tower_RankingAward_Property* first = Tower_RankingAward_DataBase::GetPropertyByIndex(0);
    const Tower_RankingAward_Property* last = Tower_RankingAward_DataBase::GetPropertyByIndex(n - 1);
    if (rank == at(first->floos, 0)) return first;
    if (rank >= at(last->floos, 0)) return last;
    for (int i = 1; i < n - 1; ++i) {
        const Tower_RankingAward_Property* row = Tower_RankingAward_DataBase::GetPropertyByIndex(i);
        if (at(row->floos, 1) >= rank) return row;
    }
    return first;
}

bool ReceiveReward(save::WizardTower_RankingSave& record, const Tower_RankingAward_Property& band) {
    if (!record.isCanReceive) return false;
    record.isCanReceive = false;
    // Restarts both the award's countdown and the wait for the next reward.
    record.getRewardTime = PlayerDataMgr::Now();
    const int next = int(record.SpecRewardType) + 1;
    // The type steps up by one and returns to `all` on reaching 2: from 0 it goes to 1, from 1
    // back to `all`.
    record.SpecRewardType = next < 2 ? RankingSpecAwardType(next) : RankingSpecAwardType::all;
    record.NextSpecRewardType = record.SpecRewardType == RankingSpecAwardType::all
                                    ? RankingSpecAwardType::classRoom
                                    : RankingSpecAwardType::all;
    for (float* c : countdowns(record)) *c = -1;
    // The table gives hours: 2 becomes 7200 seconds.
    record.RewardTime = std::int32_t(band.SpecAwardTime * 3600);
    // The rate is stored with the award, so a later change of rank does not alter an award already
    // running.
    record.RewardProb_f = float(at(band.SpecAwardCoe, std::size_t(record.SpecRewardType)));
    if (record.SpecRewardType == RankingSpecAwardType::classRoom)
        record.specAward_classRoom_DownTime = float(record.RewardTime);
    else
        record.specAward_All_DownTime = float(record.RewardTime);
    return true;
}

std::int32_t GetTomorrowBegin(save::DateTime last, save::DateTime now) {
    const save::DateTime target{last.ticks + 3 * core::kTicksPerDay};
    // On the target day itself the subtraction below could go negative, so the day is tested
    // first. Comparing the day of the month is enough while the target is at most three days
    // ahead.
    if (target.ticks < now.ticks ||
        core::ToCivil(core::DateTime{target.ticks}).day == core::ToCivil(core::DateTime{now.ticks}).day)
        return 0;
    const std::int64_t seconds = (target.ticks - now.ticks) / core::kTicksPerSecond;
    const std::int64_t timeOfDay = (last.ticks % core::kTicksPerDay) / core::kTicksPerSecond;
    // Taking off the collection's time of day moves the target back to midnight. Collected on day
    // 10 at 18:00 and asked on day 11 at 12:00: 194400 - 64800 = 129600 seconds, or 36 hours. The
    // fixed three days match CheckCanReceive while AwardDayTime is 3, so change them together.
    return std::int32_t(seconds - timeOfDay);
}

std::string CompuetTimeToString(std::int32_t s) {
    if (s <= 0) return "00:00:00";
    // Hours are not split into days: 129600 gives "36:00:00".
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

float SpecAwardIncomeTerm(RankingSpecAwardType kind) {
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    if (!d || d->chapterDic.size() < 2 || !d->wizardTower_RankingSave) return 0;
    const save::WizardTower_RankingSave& r = *d->wizardTower_RankingSave;
    // The all-facilities award counts for whichever kind is asked. The countdowns are read as
    // stored; ComputeSpecSkillDownTime is what brings them up to date.
    bool running = r.specAward_All_DownTime > 0;
    switch (kind) {
        case RankingSpecAwardType::classRoom:
            running = running || r.specAward_classRoom_DownTime > 0;
            break;
        case RankingSpecAwardType::liveRoom:
            running = running || r.specAward_LiveRoom_DownTime > 0;
            break;
        case RankingSpecAwardType::canting:
            running = running || r.specAward_canting_DownTime > 0;
            break;
        case RankingSpecAwardType::shopRoom:
            running = running || r.specAward_shopRoom_DownTime > 0;
            break;
        default:
            break;
    }
    return running ? r.RewardProb_f : 0;
}

}  // namespace adventure::ranking

// The access point's play clocks (offline stamp, first login, online time), the lottery's draws, the black
// market, the daily divination bonus and the school stars of every chapter.
#include <fmt/format.h>

#include <algorithm>

#include "core/DateTime.h"
#include "core/Saturating.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save {

DateTime PlayerDataMgr::GetOfflineTime(std::int32_t chapterID) {
    // Falling back to the present makes the offline span about zero when the chapter is missing,
    // so no long absence is reported.
    if (Chapter* c = GetChapter(chapterID)) return c->offlineRevenueSave.LastOfflineTime;
    engine::log::Error("未获取离线收益数据:{}", chapterID);
    return Now();
}

DateTime PlayerDataMgr::GetUserFirstLoginTime() {
    return g_playerData ? g_playerData->UserFirstLoginTime : Now();
}

void PlayerDataMgr::SetUserFirstLoginTime(DateTime time) {
    // Logged before the save is checked, so the request shows up even when nothing gets stored.
    // The second message reads the field back and appears only after a real write.
    engine::log::Info("/// 设置用户首次登录的游戏时间1{}", core::FormatDateTime(time));
    if (!g_playerData) return;
    g_playerData->UserFirstLoginTime = time;
    engine::log::Info("/// 设置用户首次登录的游戏时间4{}",
                      core::FormatDateTime(g_playerData->UserFirstLoginTime));
}

std::int64_t PlayerDataMgr::GetUserOnlineTime() {
    // -1 marks a missing save, which keeps it apart from a player with no time yet.
    const std::int64_t total = g_playerData ? g_playerData->UserOnlineTime : -1;
    engine::log::Info("/// 获取用户总在线时长{}", total);
    return total;
}

// Adds to the total rather than replacing it: 3600 stored and 60 passed gives 3660.
void PlayerDataMgr::SetUserOnlineTime(std::int32_t time) {
    engine::log::Info("/// 设置用户总在线的游戏时间{}", time);
    if (g_playerData)
        g_playerData->UserOnlineTime = core::AddSat<std::int64_t>(g_playerData->UserOnlineTime, time);
}

// The parameter is unnamed and ignored here and in the lottery methods below: the save holds one
// lottery record, not one per chapter.
DateTime PlayerDataMgr::GetLotteryTime(std::int32_t) {
    return g_playerData ? g_playerData->LotteryTime : Now();
}

void PlayerDataMgr::SetLotteryTime(std::int32_t) {
    if (g_playerData) g_playerData->LotteryTime = Now();
}

std::int32_t PlayerDataMgr::GetLotteryTimes(std::int32_t) {
    return g_playerData ? g_playerData->LotteryTimes : 0;
}

// Takes a change, which may be negative, and keeps the result within the limit. With a limit of 5,
// 4 plus 3 gives 5, and 1 minus 2 gives 0.
void PlayerDataMgr::SetLotteryTimes(std::int32_t addTimes, std::int32_t) {
    if (!g_playerData) return;
    const std::int32_t max = AppConst_Data::DataArray.LotteryMaxTimesEvery;
    // The inner maximum keeps the upper bound from falling below 0, since std::clamp is undefined
    // when its bounds are reversed.
    g_playerData->LotteryTimes = std::clamp(g_playerData->LotteryTimes + addTimes, 0, std::max(max, 0));
}

// Count, time and reward list are reset together, so a new round does not start with the rewards
// of the last one.
void PlayerDataMgr::ResetLotteryTimes(std::int32_t) {
    if (!g_playerData) return;
    g_playerData->LotteryTimes = AppConst_Data::DataArray.LotteryMaxTimesEvery;
    g_playerData->LotteryTime = Now();
    g_playerData->LotteryHasRewardList.clear();
}

List<std::int32_t>* PlayerDataMgr::GetLotteryHasRewardList(std::int32_t) {
    // The list lives in the save, so that what a caller appends is kept.
    return g_playerData ? &g_playerData->LotteryHasRewardList : nullptr;
}

IllicitMarket* PlayerDataMgr::GetIllicitMarket() {
    if (!g_playerData) return nullptr;
    // Created on first request, so null can only mean that there is no save. Later calls return
    // the same stored market.
    if (!g_playerData->IllicitMarket) g_playerData->IllicitMarket.emplace();
    return &*g_playerData->IllicitMarket;
}

// The return value separates no bonus of this type from a bonus of zero; prob is 0 whenever the
// result is false. A doubled bonus of 10 is reported as 20.
bool PlayerDataMgr::GetDailyDicinationProb(DivinationType skillType, float& prob) {
    prob = 0;
    if (!g_playerData || !g_playerData->dailyDivinationSave) return false;
    const DivinationSave& d = *g_playerData->dailyDivinationSave;
    if (d.diviType != skillType) return false;
    prob = d.doubleReve ? d.buffProb * 2 : d.buffProb;
    return true;
}

// Short form for callers that do not need to tell a missing bonus from a zero one.
float PlayerDataMgr::GetDailyDicinationProb(DivinationType skillType) {
    float prob = 0;
    return GetDailyDicinationProb(skillType, prob) ? prob : 0.0f;
}

std::int32_t PlayerDataMgr::GetAllChaperSchoolStar() {
    if (!g_playerData) return 0;
    std::int32_t sum = 0;
    // Covers every chapter stored in the save, not only the current one.
    for (const auto& [id, c] : g_playerData->chapterDic) sum = core::AddSat(sum, c.schoolStar);
    return sum;
}

}  // namespace save

// The climb count's catch-up and countdown.
#include "adventure/tower/TowerUpTimeDown.h"

#include <algorithm>

#include "core/GlobeFormat.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {
namespace {

using save::PlayerDataMgr;

// Gives back tower climbs as time passes. Start turns the time since the saved stamp into climbs
// and leftover seconds, then Update runs a per-second countdown through Tick. Both work through
// TimeDownSeconds, isTimeDown and timeNow, and CheckTimeDowning begins the next full period while
// the count is below the maximum.
core::DateTime now() {
    return core::DateTime{PlayerDataMgr::Now().ticks};
}

std::int32_t maxCount() {
    return PlayerDataMgr::Tables().MaxTowerUpcount();
}

}  // namespace

void TowerUpTimeDown::Sign() {
    Instance();
}

void TowerUpTimeDown::Start() {
    if (!isRushOffLinTime) CalcuOffLineTime();
}

void TowerUpTimeDown::Update() {
    if (isTimeDown) Tick();
}

void TowerUpTimeDown::CalcuOffLineTime() {
    isRushOffLinTime = true;
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    if (!d) return;
    // A save that never stamped measures from the earliest date, so its first catch-up fills three days.
    const std::int64_t stamp = d->TowerTime ? std::get<0>(*d->TowerTime).ticks : 0;
    const std::int64_t saved = d->TowerTime ? std::get<1>(*d->TowerTime) : 0;
    const std::int64_t span = now().ticks - stamp;
    const std::int32_t perClimb = AppConst_Data::DataArray.AddTowerUpCoutTime;
    std::int64_t gained = 0, left = 0;
    if (perClimb <= 0) {
        engine::log::Error("除数为0");
    } else if (span > 0) {
        // Whole days are capped at 3 but the part-day is kept: 5 days and 1 hour count as 3 *
        // 86400 + 3600 = 262800 seconds.
        const std::int64_t days = std::min<std::int64_t>(span / core::kTicksPerDay, 3);
        const std::int64_t elapsed = days * 86400 + (span % core::kTicksPerDay) / core::kTicksPerSecond;
        gained = (elapsed / 60) / perClimb;
        // The period is in minutes. With a period of 10, 1510 elapsed seconds are 25 minutes and
        // 10 seconds: 2 climbs gained, and 5 * 60 + 10 = 310 seconds left to take off the saved
        // countdown. A saved 400 then resumes at 90.
        left = elapsed % 60 + ((elapsed / 60) % perClimb) * 60;
    }
    if (PlayerDataMgr::GetTowerUpCount() + gained < maxCount()) {
        PlayerDataMgr::SetTowerUpCount(std::int32_t(gained), false);
        if (saved - left <= 0) {
            PlayerDataMgr::SetTowerUpCount(1, false);
            CheckTimeDowning();
        } else {
            StarTimeDown(saved - left);
        }
    } else {
        PlayerDataMgr::SetTowerUpCount(std::int32_t(std::min<std::int64_t>(gained, maxCount())), false);
        PlayerDataMgr::SetTowerTime(0);
    }
}

void TowerUpTimeDown::StarTimeDown(std::int64_t seconds) {
    TimeDownSeconds = seconds;
    isTimeDown = true;
    timeNow = now();
}

void TowerUpTimeDown::CheckTimeDowning() {
    if (RushTimeDown) RushTimeDown(std::nullopt);
    engine::log::Info("@@开始检测一次体力增加倒计时");
    if (PlayerDataMgr::GetTowerUpCount() < maxCount() && !isTimeDown)
        StarTimeDown(std::int64_t(std::max(0, AppConst_Data::DataArray.AddTowerUpCoutTime)) * 60);
}

void TowerUpTimeDown::Tick() {
    if (PlayerDataMgr::GetTowerUpCount() >= maxCount()) {
        isTimeDown = false;
        PlayerDataMgr::SetTowerTime(0);
        return;
    }
    const core::DateTime t = now();
    // Only the seconds part of the gap counts: one second per tick however long the frame was.
    const std::int64_t seconds = ((t.ticks - timeNow.ticks) / core::kTicksPerSecond) % 60;
    // timeNow moves only when a second is counted, so the short gaps of fast frames add up until
    // they reach one.
    if (seconds >= 1) {
        --TimeDownSeconds;
        timeNow = t;
        PlayerDataMgr::SetTowerTime(TimeDownSeconds);
        if (RushTimeDown) RushTimeDown(core::ConvertTimeFormat(TimeDownSeconds));
    }
    if (TimeDownSeconds <= 0) {
        // Cleared before CheckTimeDowning, which starts a new countdown only when none is running.
        isTimeDown = false;
        PlayerDataMgr::SetTowerUpCount(1, false);
        CheckTimeDowning();
    }
}

}  // namespace adventure

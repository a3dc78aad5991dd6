// Battle attempts and daily top-up uses, regained from stored time stamps on the game clock.
#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"

namespace core {

// Most battle attempts one catch-up adds before it gives up.
inline constexpr int kMaxRegainedAttempts = 102;

// Whole seconds between t and the game clock, in either direction.
int ComputeTime_sec(DateTime t);

// Brings one adventure record's attempts up to date: one per addBattleCountTime minutes since
// battleRegainTime, up to battleMaxCount, leaving the seconds to the next one in battleRegain_TimeDown.
// Save: a record with battleRegainTime (ticks), battleRegain_TimeDown (float), curCanBattleCount (int).
template <class Save>
void CheckCombatCount(Save& save, int addBattleCountTime, int battleMaxCount) {
    if (save.curCanBattleCount >= battleMaxCount) return;
    const int period = addBattleCountTime * 60;
    int countdown = period - ComputeTime_sec(DateTime{save.battleRegainTime.ticks});
    save.battleRegain_TimeDown = static_cast<float>(countdown);
    int added = 0;
    while (countdown <= 0) {
        ++save.curCanBattleCount;
        save.battleRegainTime.ticks += static_cast<std::int64_t>(addBattleCountTime) * kTicksPerMinute;
        countdown += period;
        save.battleRegain_TimeDown = static_cast<float>(countdown);
        if (save.curCanBattleCount >= battleMaxCount) {
            save.battleRegain_TimeDown = 0;
            return;
        }
        if (++added == kMaxRegainedAttempts) {
            engine::log::Error("恢复CD陷入死循环");
            save.battleRegain_TimeDown = 0;
            return;
        }
    }
}

// Refills the gold top-up uses to makeFullMaxCount once a day, at the first call at or after the reset
// hour. Data: the player data with makeFullTime (ticks) and makeFullCount (int).
template <class Data>
void ComputeMakeFullTime(Data& data, int lotteryResetTime, int makeFullMaxCount) {
    const DateTime nowTime = TimeHelp::GetNowTime();
    const CivilTime now = ToCivil(nowTime);
    const CivilTime stamp = ToCivil(DateTime{data.makeFullTime.ticks});
    if (stamp.year >= now.year && stamp.month >= now.month && stamp.day >= now.day &&
        stamp.hour >= lotteryResetTime)
        return;  // today's refill has happened
    if (now.hour < lotteryResetTime) return;
    data.makeFullTime = nowTime;
    data.makeFullCount = makeFullMaxCount;
}

}  // namespace core

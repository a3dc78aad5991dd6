// The game clock and the save: the save takes its times from the clock, and the clock never runs behind
// the newest time the loaded save has recorded.
#pragma once

#include "core/DateTime.h"

namespace save {
struct PlayerData;
}

namespace core {

// The latest date-time anywhere in the save's records; DateTime{} when it holds none.
DateTime NewestRecordedTime(save::PlayerData& data);

// Points the save's clock at the game clock.
void HookSaveClock();
// Raises the clock's floor to the loaded save's newest time (after the load, before anything reads now).
void FloorClockToSave();

}  // namespace core

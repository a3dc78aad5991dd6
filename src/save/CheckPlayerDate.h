// The start-up repair: brings the loaded save back within the limits of the running tables.
#pragma once

#include "save/PlayerData.h"
#include "save/PlayerDataHooks.h"
#include "save/SaveTables.h"

namespace save {

// Lowers stored levels and counts to the table limits and trims surplus classrooms; nothing is refunded.
// Runs before every chapter scene builds its campus (the global state object calls it); a second run
// changes nothing. Missing records or rows skip their check.
void CheckPlayerDate(PlayerData& playerData, const SaveTables& tables, const PlayerDataHooks& hooks);
// The gem and weapon part of the repair.
void CheckPlayerDate_gem(PlayerData& playerData, const SaveTables& tables);
// One progress record per achievement row the chapter lacks (the rows added since an older save was made);
// records already there keep their progress unless `replace` starts every row anew (a chapter entered).
void AddMissingAchievements(Chapter& chapter, const SaveTables& tables, bool replace = false);

}  // namespace save

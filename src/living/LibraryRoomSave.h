// The library record's derived values: the income each student pays, the study countdown and its number
// of levels, and the panel's level and study-time prices.
#pragma once

#include "save/SaveTypes.h"

namespace save {
struct LibraryRoomSave;
}

namespace living {

// Income_new from the level and stage: the base tuition, one step per level from its stage block's row,
// and the promotion bonus of every completed block.
void ComputeIncome(save::LibraryRoomSave& save);
// ServiceTimeMaxLev (the first level whose countdown reaches the limit) and nowServerTime. A table whose
// reduction never reaches the limit is logged and counts one level.
void ComputeServerTime(save::LibraryRoomSave& save);
// Price of the level after `level` (promotion levels, those ending in 9, take the stage row's price).
save::BigInteger LibraryLevelPrice(int level, int stage);
// Price of the study-time level after `timeLevel`, with the chapter's grade coefficient.
save::BigInteger LibraryTimePrice(int timeLevel, int chapter);
// Fills the save's compute hooks of the library.
void RegisterLibraryRules();

}  // namespace living

// A late-game save with every field kind filled: all four chapters open and every room built. Used by the
// benchmarks, the format tests and `quillmere-tool save new --late`.
#pragma once

#include "save/PlayerData.h"

namespace save {

PlayerData LateGameSave(const SaveTables& tables, DateTime now);

}  // namespace save

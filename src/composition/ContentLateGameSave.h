// A late-game save that holds what the loaded tables hold: every room of every chapter built, at the
// levels the tables allow. Benchmarks and soak runs use it, so it follows the content as it changes.
#pragma once

#include "save/PlayerData.h"

namespace save {

// Needs the configuration tables loaded (and `tables` reading them): the sample of LateGameSave, cut
// down to the rooms, seats, goods and teachers each chapter's tables name.
PlayerData ContentLateGameSave(const SaveTables& tables, DateTime now);

// With that sample loaded: each chapter's incomes, upgrade prices and promotion fees recomputed by the
// records' own rules from the levels the sample holds, as the purchases that reach them leave them.
void FitLateGameEconomy();

}  // namespace save

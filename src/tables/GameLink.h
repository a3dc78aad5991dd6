// What the tables and the language need to know of the rest of the game, set by the start-up: the game
// manager's load mode, the loaded player data (current chapter, language setting, retain flag) and the
// device's system language. Each link is optional; an unset one answers as described on it.
#pragma once

#include <functional>
#include <optional>

#include "tables/SystemLanguage.h"

namespace tables {

enum class AssetLoadMode { EditorMode = 0, AssetBundleMode = 1 };

struct GameLink {
    // The game manager's `LoadMode`; unset: 1 (bundles), which is all the game ever uses.
    std::function<int()> loadMode;
    // `curChapterID` of the loaded player data; unset or nullopt: no player data.
    std::function<std::optional<int>()> currentChapter;
    // The player data's flag `retainOfflinepRatio_240`; nullopt: no player data.
    std::function<std::optional<bool>()> retainOfflinepRatio240;
    // Item 3 of the player data's `GameSetting` (the language); nullopt: no player data (treated as 0).
    std::function<std::optional<int>()> languageSetting;
    // The device's system language; unset: Unknown.
    std::function<SystemLanguage()> systemLanguage;
};

GameLink& Link();

int CurrentLoadMode();
std::optional<int> CurrentChapter();

}  // namespace tables

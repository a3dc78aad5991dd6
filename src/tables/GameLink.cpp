// The links of the tables to the rest of the game.
#include "tables/GameLink.h"

namespace tables {

GameLink& Link() {
    static GameLink link;
    return link;
}

int CurrentLoadMode() {
    return Link().loadMode ? Link().loadMode() : static_cast<int>(AssetLoadMode::AssetBundleMode);
}

std::optional<int> CurrentChapter() {
    if (!Link().currentChapter) return std::nullopt;
    return Link().currentChapter();
}

}  // namespace tables

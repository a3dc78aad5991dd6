// Developer previews of the ranking tower for screenshots: the tower panel and its ranking list.
#pragma once

#include <string>

namespace adventure {

// `view` is "RankTowerPanel", or "RankTowerPanel/RankingList" (also named "RankingListPanel"), which opens
// the list as the tower's ranking button does. A school without a name is given a random one first, since the
// tower opens only for a named school. False for any other view.
bool PreviewTower(const std::string& view);

}  // namespace adventure

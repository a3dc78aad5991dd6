// Developer previews of the adventure for screenshots: the team chooser, the training view, a battle.
#pragma once

#include <string>

namespace adventure {

// `view` is "MagicianTowerPanel/Team", "/Train", "/Battle" (map 1, level 1) or "/Win" (that battle with only
// its boss left, to see the win come); a school without the
// first map's magicians is given them first, since the adventure needs them.
bool PreviewAdventure(const std::string& view);

}  // namespace adventure

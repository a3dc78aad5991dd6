// The daily rewards' component names and campus taps: divination, black market, lottery and achievements.
#pragma once

namespace progression {

void RegisterRewardComponents();

// The home page became active: the divination checks for a new period and the achievements start counting.
void OnHomePageActive();

}  // namespace progression

// The daily rewards' component names and campus taps: divination, black market, lottery and achievements.
#pragma once

namespace progression {

void RegisterRewardComponents();

}  // namespace progression

// The fountain's, magic tree's and tech tree's component names and taps.
#pragma once

namespace living {

void RegisterFountainComponents();

}  // namespace living

// The fountain's and magic tree's component names and taps.
#pragma once

namespace living {

void RegisterFountainComponents();

}  // namespace living

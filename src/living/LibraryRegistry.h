// The library's and study facilities' component names, save hooks and taps.
#pragma once

namespace living {

void RegisterLibraryComponents();

}  // namespace living

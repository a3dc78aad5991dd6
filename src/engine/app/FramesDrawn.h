// Whether this process draws its frames. A headless run draws none: work that only feeds the picture
// (the poses of figure parts, the tints of pressed buttons) is left out while it is off.
#pragma once

namespace engine {

void SetFramesDrawn(bool drawn);  // on by default
bool FramesDrawn();

}  // namespace engine

// The screen size the interface lays out against: the app's drawable size, or a size set for tests and
// headless runs (720 x 1280 when nothing says otherwise).
#pragma once

#include <glm/glm.hpp>

namespace engine {

glm::vec2 ScreenSize();
// Overrides the size (tests); a zero size goes back to following the app.
void SetScreenSizeOverride(glm::vec2 size);

}  // namespace engine

// Screen size lookup.
#include "engine/ui/Screen.h"

#include "engine/app/App.h"

namespace engine {
namespace {
// Picks the layout size: an override positive on both axes wins, then the current app's non-empty
// size, then a fixed fallback.
glm::vec2 g_override{0};
}

glm::vec2 ScreenSize() {
    if (g_override.x > 0 && g_override.y > 0) return g_override;
    if (App* app = App::Current(); app && app->Width() > 0 && app->Height() > 0)
        return {float(app->Width()), float(app->Height())};
    return {720, 1280};
}

void SetScreenSizeOverride(glm::vec2 size) {
    g_override = size;
}

}  // namespace engine

// The canvas scaler's match, set at start-up.
#include "ui/AutoMachCanvasScaler.h"

#include "engine/scene/Value.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace ui {

// Chooses between two configurable match values by comparing the screen's height-to-width ratio
// with the base resolution's.
void AutoMachCanvasScaler::ReadFields(const engine::Value& f) {
    MatchWidth = f.GetFloat("MatchWidth", MatchWidth);
    MatchHeight = f.GetFloat("MatchHeight", MatchHeight);
}

void AutoMachCanvasScaler::Init() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    glm::vec2 screen = engine::ScreenSize();
    if (screen.x <= 0) return;
    float ratio = screen.y / screen.x;
    // The default base gives about 1.78: a 1536x2048 screen (1.33) takes MatchHeight, a 1080x2400
    // one (2.22) MatchWidth.
    scaler->matchWidthOrHeight = ratio < BaseResolution.y / BaseResolution.x ? MatchHeight : MatchWidth;
}

}  // namespace ui

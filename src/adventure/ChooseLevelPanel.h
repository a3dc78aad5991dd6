// The adventure's level chooser, as far as the level drop-down needs it; the adventure replaces it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

namespace adventure {

class ChooseLevelPanel : public engine::Component {
public:
    // Takes the drop-down's level toggles (stand-in: keeps them).
    void SetDropdown(std::vector<engine::Toggle*> toggles) { dropdownToggles = std::move(toggles); }
    std::vector<engine::Toggle*> dropdownToggles;
};

}  // namespace adventure

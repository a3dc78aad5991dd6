// The adventure's level drop-down, and the two safe-area markers of the interface.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Dropdown.h"

namespace engine {
class Toggle;
}

namespace ui {

class MyDropdown : public engine::Dropdown {
public:
    // Hands the opened list's toggles to the level chooser on the drop-down's parent; false when the
    // parent has none. Wired by the start-up.
    static inline std::function<bool(engine::GameObject& parent, std::vector<engine::Toggle*> toggles)>
        HandToggles;

    // Opens the list and hands its active level toggles to the level chooser.
    void OnPointerClick(engine::PointerEventData& e) override;
};

// Marks of the notched-screen safe area; nothing reads them.
class IphoneXCutRact : public engine::Component {
public:
    int Hight = 45;
};
class IphoneXSetting : public engine::Component {
public:
    int Hight = 45;
};

}  // namespace ui

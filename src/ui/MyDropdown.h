// The adventure's level drop-down, and the two safe-area markers of the interface.
#pragma once

#include "engine/ui/Dropdown.h"

namespace adventure {
class ChooseLevelPanel;
}

namespace ui {

class MyDropdown : public engine::Dropdown {
public:
    adventure::ChooseLevelPanel* chooseLevelPanel = nullptr;

    // Opens the list and hands its active level toggles to the level chooser.
    void OnPointerClick(engine::PointerEventData& e) override;
    void Remap(const engine::CloneMap& map) override {
        engine::Dropdown::Remap(map);
        chooseLevelPanel = nullptr;  // found again under the copy's parent
    }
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

// What the classrooms ask of the tutorial and the progression above them: the vending machine's touch
// guide, the divination's clock and the reception panel's statistics tab. Set from those folders; an
// unset entry does nothing.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace classrooms {

struct ClassRoomHooks {
    // The vending machine opened: its touch guide, unless a tutorial step runs; true when it started.
    std::function<bool()> vendingMachineGuide;
    // The daily divination's times counted up to now.
    std::function<void()> divinationNow;
    // The reception panel's statistics tab gets its panel.
    std::function<void(engine::GameObject& tab)> statisticsTab;
};

ClassRoomHooks& Hooks();

}  // namespace classrooms

// The completion checks of the rooms other subsystems keep (promotion stations, shops, special shops, the
// vending machine); each starts as that room's own check.
#pragma once

#include <functional>

namespace classrooms {

struct CompletionHooks {
    std::function<bool()> CheckPromoteRoom;
    std::function<bool()> CheckVendingMachine;
    std::function<bool()> CheckShopRoom;
    std::function<bool()> CheckSpecShopRoom;
};

// One per process; a check left unset keeps the chapter open rather than calling it complete.
CompletionHooks& Completion();

}  // namespace classrooms

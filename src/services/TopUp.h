// The top-up offer beside an upgrade button. The upgrade panels of the services, the dormitories and the
// classrooms ask for it here; progression's top-up button stands behind it and fills the hooks in.
#pragma once

#include <functional>
#include <string>

#include "core/BigInt.h"

namespace engine {
class Button;
class Component;
class GameObject;
}  // namespace engine

namespace services {

struct TopUpHooks {
    // The top-up on `slot`, added when it has none and `add` is set; null without one.
    std::function<engine::Component*(engine::GameObject* slot, bool add)> on;
    // Hides, keeps, ends or starts the offer of `topUp` (null: a panel without the widget) for an upgrade.
    std::function<void(engine::Component* topUp, engine::Button* upgrade, const std::string& label,
                       const core::BigInteger& price, bool possible)>
        refresh;
};

TopUpHooks& TopUp();

// The hooks' calls; without a top-up registered there is none and nothing to refresh.
engine::Component* TopUpOn(engine::GameObject* slot, bool add);
void RefreshTopUp(engine::Component* topUp, engine::Button* upgrade, const std::string& label,
                  const core::BigInteger& price, bool possible);

}  // namespace services

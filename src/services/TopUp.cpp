// The top-up hooks and their calls.
#include "services/TopUp.h"

namespace services {

// Keeps one process-wide set of hooks, created empty on first use; both calls test their hook
// first, so an unset one yields null or does nothing.
TopUpHooks& TopUp() {
    static TopUpHooks hooks;
    return hooks;
}

engine::Component* TopUpOn(engine::GameObject* slot, bool add) {
    return slot && TopUp().on ? TopUp().on(slot, add) : nullptr;
}

void RefreshTopUp(engine::Component* topUp, engine::Button* upgrade, const std::string& label,
                  const core::BigInteger& price, bool possible) {
    if (const auto& refresh = TopUp().refresh) refresh(topUp, upgrade, label, price, possible);
}

}  // namespace services

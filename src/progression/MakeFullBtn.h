// The top-up button an upgrade panel places beside an upgrade it can top up: when the player is a little
// short of gold it offers to fill the gap for jewels. One offer runs in the whole game at a time.
#pragma once

#include <string>

#include "core/BigInt.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace progression {

class MakeFullBtn : public engine::Component {
public:
    engine::Button* makeClick_btn = nullptr;
    engine::Button* upBtn = nullptr;  // the upgrade whose click runs once the gap is filled
    core::BigInteger UpGlod = 0;

    // Tries to start an offer on this button for the upgrade behind upgradeButton.
    void OnShow(engine::Button* upgradeButton, const std::string& label, const core::BigInteger& price);
    // Refreshes or ends the offer this button holds; an empty label keeps the stored label and price.
    void CheckMakeFull(const std::string& label, const core::BigInteger& price);
    // Ends the running offer, whichever button holds it, without hiding anything.
    static void ClearMakeFullBtn();

    // The rule every upgrade panel follows when it refreshes an upgrade that offers a top-up: hide, keep
    // or end this button's offer, and start one when the upgrade is possible but a little short of gold.
    // A null button (a panel without the widget) does nothing.
    static void Refresh(MakeFullBtn* btn, engine::Button* upgradeButton, const std::string& label,
                        const core::BigInteger& price, bool upgradePossible);
};

}  // namespace progression

// The top-up button an upgrade panel places beside an upgrade it can top up: when the player is a little
// short of gold it offers to fill the gap for jewels. One offer runs in the whole game at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "core/BigInt.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace progression {

struct MakeFullPanelData;

class MakeFullBtn : public engine::Component {
public:
    engine::Button* makeClick_btn = nullptr;
    engine::Text* click_Text = nullptr;  // the upgrade's label
    engine::Text* Gold_Text = nullptr;   // the price
    engine::Button* upBtn = nullptr;     // the upgrade whose click runs once the gap is filled
    core::BigInteger UpGlod = 0;
    std::shared_ptr<MakeFullPanelData> makeFullPanelData;
    engine::Transform* pulseTrans = nullptr;
    glm::vec3 pulseScale{1.3f, 1.3f, 1.3f};

    // Tries to start an offer on this button for the upgrade behind upgradeButton.
    void OnShow(engine::Button* upgradeButton, const std::string& label, const core::BigInteger& price);
    // Refreshes or ends the offer this button holds; an empty label keeps the stored label and price.
    void CheckMakeFull(const std::string& label, const core::BigInteger& price);
    // Ends the running offer, whichever button holds it, without hiding anything.
    static void ClearMakeFullBtn();
    // True when this button holds the running offer.
    bool HoldsOffer() const;
    // The button that holds the running offer, or null.
    static MakeFullBtn* Holder();
    // Opens the top-up panel for this button's offer.
    void OpenPanel();

    // The rule every upgrade panel follows when it refreshes an upgrade that offers a top-up: hide, keep
    // or end this button's offer, and start one when the upgrade is possible but a little short of gold.
    // A null button (a panel without the widget) does nothing.
    static void Refresh(MakeFullBtn* btn, engine::Button* upgradeButton, const std::string& label,
                        const core::BigInteger& price, bool upgradePossible);
    // The daily refill of the top-up uses, on the game clock.
    static void ComputeMakeFullTime();
    // Sees every upgrade a panel refreshes through Refresh (its button, price and whether it is possible,
    // gold aside), so that a test player reads the offers the open panels show.
    static inline std::function<void(engine::Button*, const core::BigInteger&, bool)> upgradeShown;
    // The gap rule: gold above the top-up share of the price and still below it.
    static bool GapRuleHolds(const core::BigInteger& price, const core::BigInteger& gold);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void hide();
    void setLabelAndPrice(const std::string& label, const core::BigInteger& price);
};

}  // namespace progression

// The settlement of a battle: the result, the collected drops, their payment (doubled after the advert on a
// win), the revive after the advert on a loss, and the way back to the level choice.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace adventure {

class BattleingPanel;

class Combat_AwardPanel : public engine::Component {
public:
    bool isWin = false;
    std::int32_t fristJewel = 0;
    BattleingPanel* battle = nullptr;
    engine::GameObject* winBg = nullptr;
    engine::GameObject* loseBg = nullptr;
    engine::GameObject* reviveHolder = nullptr;
    engine::Text* progressText = nullptr;
    // What each reward item shows ("" while hidden), in award-type order.
    std::array<std::string, 6> itemTexts;
    std::array<bool, 6> itemShown{};
    bool fristMark = false;
    bool reviveOffered = false;
    std::string progressString;

    void OnBegain(bool isWin, bool isFrist);
    void ReceiveAward(std::int32_t prob);
    void Hide();
    bool IsShown() const { return shown_; }

    // Buttons.
    void OnDouble();
    void OnReceive();
    void OnClose();
    void OnRevive();
    void OnExit();

private:
    // Pays, then leaves the battle half a second later (the covering panel holds input meanwhile).
    void payAndLeave(std::int32_t prob);
    bool shown_ = false;
};

}  // namespace adventure

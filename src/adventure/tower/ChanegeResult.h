// The result popup of a tower try or sweep: the fight, then the win or the defeat, and the reward.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "save/PlayerData.h"

struct RankTower_PropertyBase;

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace adventure {

class ChanegeResult : public engine::Component {
public:
    static constexpr float kFightTime = 2.2f, kWinTime = 1.5f, kLoseTime = 0.9f;

    engine::Text *resultDesc = nullptr, *RewardCount = nullptr, *PlayerName = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::GameObject *winRewardContent = nullptr, *attackAnim = nullptr, *winAnim = nullptr, *loseAnim = nullptr;
    bool isSuccess = false, isPassAgain = false, isCoin = false;
    save::BigInteger rewardCount = 0;
    const RankTower_PropertyBase* rankTower_proper = nullptr;
    // Runs after a floor won, when the popup closes.
    std::function<void()> onFloorWon;

    void ShowChallengeResult(bool success, const RankTower_PropertyBase* floor, const save::BigInteger& amount,
                             bool isPassAagin);
    void Close();
    // Pays a win; the try pays it as it is won, so that quitting during the animation loses nothing, and
    // what is paid is what the popup shows.
    static void PayWin(const RankTower_PropertyBase* floor, const save::BigInteger& amount, bool sweep);

    void Awake() override;

private:
    engine::Routine play();
};

}  // namespace adventure

// The banner across the battle view at a battle's start and when the boss appears.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace adventure {

class Combat_BattleStartAnimae : public engine::Component {
public:
    static constexpr double kShowTime = 1.2;

    engine::GameObject* startObject = nullptr;
    engine::GameObject* bossObject = nullptr;
    engine::CanvasGroup* group = nullptr;
    bool isBoss = false;

    // Shows the start or the boss form and plays the banner; it hides itself at the end.
    void OnShow(bool IsBoss);
    void OnHild();
    void SetActiveFalse();

protected:
    void Awake() override;
};

}  // namespace adventure

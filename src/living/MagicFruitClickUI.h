// The fruit marker over the magic tree: a countdown while the fruit ripens, a ripe fruit to tap after;
// one harvest pays the level's fruit once, however long the wait.
#pragma once

#include <string>

#include "core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider;
class Text;
}  // namespace engine
namespace ui {
class WorldLabel;
}

struct MagicTree_Property;

namespace living {

class MagicFruitClickUI : public engine::Component {
public:
    engine::GameObject* GryImg_obj = nullptr;
    engine::GameObject* FruitImg_obj = nullptr;
    engine::Text* GryTime_Text = nullptr;
    engine::BoxCollider* boxCollider = nullptr;
    // The countdown over the tree (the world draws no text).
    ui::WorldLabel* label = nullptr;
    const MagicTree_Property* magicTree_Property = nullptr;
    bool isBeginDownTime = false;  // true while ripe
    float curTime = 0;
    float timeGap = 1;
    // What the countdown shows, also without a text widget.
    std::string countdown = "00:00:00";

    static MagicFruitClickUI* Current() { return current_.get(); }

    // Harvests when ripe, else opens the tips popup with the time left.
    void OnClickUI();
    static core::TimeSpan ComputeTime();
    // The fruit of one harvest after `elapsed`; restarts the ripening whatever it pays.
    static int ComputeEarnings(core::TimeSpan elapsed);
    static std::string CompuetTimeToString(int seconds);
    // The saved tree level (1 without a tree record).
    static int TreeLevel();
    // Re-reads the row of the saved level (after an upgrade).
    void UpgradeTree();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void setCountdown(std::string text);
    void showRipe(bool ripe);
    static inline engine::Ref<MagicFruitClickUI> current_;
};

}  // namespace living

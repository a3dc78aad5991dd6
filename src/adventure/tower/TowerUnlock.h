// The home page's popup that announces the tower ranking or the adventure, then flies its icon to the
// button it opens.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/HomePagePanel.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace adventure {

class TowerUnlock : public engine::Component {
public:
    static constexpr float kAnimLength = 1.0f;

    engine::Text *title = nullptr, *desc = nullptr;
    engine::Image *icon = nullptr, *animaIcon = nullptr, *icon1 = nullptr, *icon2 = nullptr;
    engine::Animator* animator = nullptr;
    engine::Button* CloseBtn = nullptr;
    std::string closeAnimName;
    ui::UnlockNewFeature unlockTowerType = ui::UnlockNewFeature::E_TowerRank;

    void InitUnlockFeature(ui::UnlockNewFeature feature);
    void Close();
    // The popup of the open home page; nullptr when there is none.
    static TowerUnlock* Find();

    void Awake() override;
};

}  // namespace adventure

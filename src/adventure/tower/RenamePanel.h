// The tower's rename panel: a new school name for jewels.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace adventure {

class RankingListPanel;

class RenamePanel : public engine::Component {
public:
    engine::Text *Title_Text = nullptr, *Caption_Text = nullptr, *Cost_Text = nullptr, *Placeholder = nullptr;
    engine::InputField* Name_Input = nullptr;
    engine::Button *Confirm_Btn = nullptr, *NoJewel_Btn = nullptr, *Close_Btn = nullptr,
                   *Random_Btn = nullptr;
    RankingListPanel* rankingListPanel = nullptr;
    std::int64_t renameCost = 0;

    // Fills the panel from the current name and jewels.
    void Init();
    // The confirm button; true when the name was taken and paid.
    bool Confirm();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

}  // namespace adventure

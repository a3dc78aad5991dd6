// The monster dialog: strength against the school's combat power, the reward fixed on the first showing,
// and the claim that pays it and defeats the monster.
#pragma once

#include <cstdint>
#include <vector>

#include "save/PlayerData.h"
#include "ui/UIBase.h"

struct SceneEvent_PropertyBase;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace adventure {

struct SceneEventsPanelData : ui::UIDataBase {
    explicit SceneEventsPanelData(std::int32_t id = 0) : magicianID(id) {}
    std::int32_t magicianID;
};

// Fixes a monster's reward once, from the last row of its own table that the power reaches; 10000 when it
// comes to nothing.
void FixSceneEventReward(save::SceneMonsterEvent& e, std::int32_t power);

class SceneEventsPanel : public ui::UIBase {
public:
    engine::Button *Close_Btn = nullptr, *BgCloseBtn = nullptr, *GreenBtn_btn = nullptr,
                   *GrayBtn_btn = nullptr, *Item2Gold_btn = nullptr;
    engine::Text *Desc_text = nullptr, *Hand_text = nullptr, *GreenChose_Text = nullptr,
                 *GrayBtn_Text = nullptr, *Item1Hand_Text = nullptr, *Item1RightCount_Text = nullptr,
                 *Item2Hand_Text = nullptr, *Item2Prower_Text = nullptr, *Item3_Text = nullptr,
                 *PowerCount_Text = nullptr;
    engine::GameObject* cond_Obj = nullptr;
    engine::Image* Icon_img = nullptr;
    std::vector<engine::GameObject*> IconList;

    const SceneEvent_PropertyBase* eventProper = nullptr;
    save::SceneMonsterEvent* eventSave = nullptr;
    std::int32_t power = 0;

    void InitText();
    // The claim button.
    void Claim();

    void Awake() override;
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
};

}  // namespace adventure

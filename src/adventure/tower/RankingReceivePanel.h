// The ranking reward's collection: the band of the player's rank, its jewels and special award.
#pragma once

#include "ui/UIBase.h"

struct Tower_RankingAward_Property;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace adventure {

struct RankingReceivePanelData : ui::UIDataBase {};

class RankingReceivePanel : public ui::UIBase {
public:
    engine::Text *Rank_Text = nullptr, *Jewel_Text = nullptr, *Prob_Text = nullptr, *Time_Text = nullptr,
                 *Title_Text = nullptr;
    engine::Button *Receive_Btn = nullptr, *Close_Btn = nullptr, *SpecTip_Btn = nullptr;
    engine::Image* SpecIcon_img = nullptr;
    engine::GameObject* Spec_Obj = nullptr;
    const Tower_RankingAward_Property* Tower_RankingAward = nullptr;

    // Pays the band and starts its special award; false while the reward is not due.
    bool Collect();

    void Awake() override;
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
};

}  // namespace adventure

// The top bar: the current chapter's gold and school stars and the player's magic stones.
#pragma once

#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ui {

struct HeadPanelData : UIDataBase {};

class HeadPanel : public UIBase {
public:
    std::shared_ptr<HeadPanelData> mPanelData;
    engine::Image* SchoolStatIcon_img = nullptr;
    engine::Text* SchoolStar_Text = nullptr;
    engine::Button* SchoolStar_Btn = nullptr;
    engine::Text* Gold_Text = nullptr;
    engine::Button* Gold_Btn = nullptr;
    engine::Text* MagicStone_Text = nullptr;
    engine::Button* MagicSton_Btn = nullptr;
    float curTime = 0;

    void OnInit() override;
    void OnShow(const UIDataPtr& data) override;
    void RenewalText_Gold();
    void RenewalText_SchoolStar();
    void RenewalText_MagicStone();
    void PlaySchoolStorEff();
    void AddWishHoushGold();

    // The open top bar, or null.
    static HeadPanel* Open();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ui

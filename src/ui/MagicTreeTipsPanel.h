// The tips popup: a text or a live countdown that fades out by itself.
#pragma once

#include <string>

#include "ui/TipsMgr.h"

namespace engine {
// Declares the tips popup's widgets and the state its fade runs on. A caller picks a ShowTips
// overload, by seconds for a countdown or by string for a fixed text, and Update carries the tip
// from there.
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace ui {

struct MagicTreeTipsPanelData : UIDataBase {};

class MagicTreeTipsPanel : public UIBase {
public:
    std::shared_ptr<MagicTreeTipsPanelData> mPanelData;
    engine::Transform* TipsBg_Trans = nullptr;
    engine::Text* Dec_Text = nullptr;
    engine::CanvasGroup* tipsGroup = nullptr;
    engine::Button* Close_Btn = nullptr;
    // True from ShowTips until the fade has ended; Update and the close button do nothing while it
    // is false.
    bool isRunTipsUI = false;
    // Sheet and row of the countdown text for magicTree; language2 serves WishHouseCDing.
    std::pair<int, int> language1{67, 1};
    std::pair<int, int> language2{67, 7};
    float RemainTime = 0;
    TipsType tipsType = TipsType::CommonTips;

    void OnInit() override;
    void OnShow(const UIDataPtr& data) override;
    void ShowTips(TipsType type, double seconds);
    void ShowTips(TipsType type, const std::string& desc);

protected:
    void Awake() override;
    void Update() override;

private:
    void bringToFront();
};

}  // namespace ui

// The common frame of the fountain and magic-tree panels: the level now and next with their yields, or
// the maximum; a green button when the upgrade is affordable, a grey one otherwise.
#pragma once

#include <string>

#include "ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace living {

class FacilityUpgradePanel : public ui::UIBase {
public:
    engine::Button* Cloose_btn = nullptr;
    engine::Button* BgCloseBtn = nullptr;
    engine::Text *Title_Text = nullptr, *Desc_Text = nullptr, *MaxDesc_text = nullptr;
    engine::GameObject *UpgradeTextBg_trans = nullptr, *MaxLevelTextBg_trans = nullptr,
                       *MaxLevelIcon_trans = nullptr;
    engine::Text *OldLevel_Text = nullptr, *NewLevel_Text = nullptr, *OldCount_Text = nullptr,
                 *NewCount_Text = nullptr;
    engine::Text *maxLevel_Text = nullptr, *maxCount_Text = nullptr;
    engine::Button *UpgradeGreen_btn = nullptr, *UpgradeGray_btn = nullptr;
    engine::Text *UpgradeGreen_Text = nullptr, *UpgradeGray_Text = nullptr, *GoldGreen_Text = nullptr,
                 *GoldGray_Text = nullptr;
    int CurLevel = 1;
    bool isUpgrade = false;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    virtual void InitMsg() = 0;
    virtual void RefreshButton() = 0;
    // The green button: re-checks the price (and any star need) at the tap, pays and raises the level.
    // False when refused.
    virtual bool UpgradeBtnEvent() = 0;

protected:
    void Awake() override;
    // The two yields below the maximum, or the maximum's; hides the buttons at the maximum.
    void ShowLevels(int levels, const std::string& oldCount, const std::string& newCount);
    void ShowButtons(bool offered, std::int64_t price);
    // The title, description and both button labels.
    virtual void InitTexts() = 0;
};

}  // namespace living

// The school glory popup: the current chapter's school stars against its maximum, as a count and a
// percentage.
#pragma once

#include <string>

#include "ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ui {

struct InstituteGloryPanelData : UIDataBase {};

class InstituteGloryPanel : public UIBase {
public:
    std::shared_ptr<InstituteGloryPanelData> mPanelData;
    engine::Button* GloryClose_Btn = nullptr;
    engine::Text* GloryTitle_Text = nullptr;
    engine::Text* GloryLev_Text = nullptr;
    engine::Text* GloryDesc_Text = nullptr;
    engine::Text* GloryProgress_Text = nullptr;
    engine::Button* BgCloseBtn = nullptr;

    void OnInit() override;
    void OnShow(const UIDataPtr& data) override;

    // s / m x 100 in single precision, rounded half to even.
    static int Percent(int stars, int maxStars);

protected:
    void Awake() override;
};

}  // namespace ui

// The covering panel: an invisible full-screen blocker during camera sequences and reward animations.
#pragma once

#include "ui/UIBase.h"

namespace ui {

struct CoveringPanelData : UIDataBase {};

class CoveringPanel : public UIBase {
public:
    static constexpr float kLongestCover = 15;
    std::shared_ptr<CoveringPanelData> mPanelData;
    float closePanelDownTime = 0;

    void OnShow(const UIDataPtr& data) override;

protected:
    void Update() override;
};

}  // namespace ui

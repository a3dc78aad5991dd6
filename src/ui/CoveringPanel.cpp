// The covering panel: in front of its layer, and gone after 15 s at the latest.
#include "ui/CoveringPanel.h"

#include "engine/time/Time.h"
#include "ui/UIMgr.h"

namespace ui {

void CoveringPanel::OnShow(const UIDataPtr& data) {
    mPanelData = std::dynamic_pointer_cast<CoveringPanelData>(data);
    transform().SetAsLastSibling();
    if (auto* m = UIPanelManager::Instance())
        if (UIBase* idle = m->GetUIByAllUIDic("hanguppanel")) idle->transform().SetAsLastSibling();
    closePanelDownTime = kLongestCover;
}

void CoveringPanel::Update() {
    if (closePanelDownTime <= 0) return;
    closePanelDownTime -= float(engine::Time::deltaTime());
    if (closePanelDownTime <= 0) UIMgr::HideUI<CoveringPanel>();
}

}  // namespace ui

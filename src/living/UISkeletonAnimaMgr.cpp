// Promotion results in turn: queued while the overlay shows or waits for the screen to clear, and never
// dropped before the player has seen them.
#include "living/UISkeletonAnimaMgr.h"

#include "core/DelayTaskManager.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/CoveringPanel.h"
#include "ui/HeadPanel.h"
#include "ui/HomePagePanel.h"
#include "ui/MagicTreeTipsPanel.h"
#include "ui/TipsPanel.h"
#include "ui/UIMgr.h"

namespace living {

using ui::AddGoldAnimPanel;
using ui::CoveringPanel;
using ui::HeadPanel;
using ui::HomePagePanel;
using ui::MagicTreeTipsPanel;
using ui::TipsPanel;
using ui::UIMgr;

void UISkeletonAnimaMgr::PlayPromoteSkeleton(int oldID, int newID, int promotePlace, bool isPromote) {
    if (!SpinePanelData) {
        SpinePanelData = std::make_shared<PromoteUpSkeletonPanelData>();
        SpinePanelData->promoteUpID = promoteUpID;
    }
    promoteUpID->push_back({oldID, newID, promotePlace, isPromote});
    // The overlay on screen plays the queue in turn. Results queued while it waits for the screen to clear
    // are kept as well: the overlay shows them all once it appears.
    if (promoteUpID->size() > 1 && UIMgr::GetUI<PromoteUpSkeletonPanel>() &&
        UIMgr::IsShowing<PromoteUpSkeletonPanel>())
        return;
    UIMgr::ShowPanel<PromoteUpSkeletonPanel, HeadPanel, HomePagePanel, AddGoldAnimPanel, TipsPanel,
                     MagicTreeTipsPanel>(SpinePanelData);
}

void UISkeletonAnimaMgr::CloseUI() {
    if (promoteUpID->size() > 1) {
        promoteUpID->erase(promoteUpID->begin());
        if (auto* overlay = UIMgr::GetUI<PromoteUpSkeletonPanel>()) overlay->PlaySkeletonAnimation();
        return;
    }
    promoteUpID->clear();
    UIMgr::HideUI<PromoteUpSkeletonPanel>();
    if (UnlockTowerBtn) {
        UIMgr::ShowPanel<CoveringPanel>();
        if (auto* delay = core::DelayTaskManager::Instance())
            delay->DelayToDo(kActionDelay, [] {
                if (auto* self = Instance()) self->waitAnimatOpenUI();
            });
    }
}

void UISkeletonAnimaMgr::waitAnimatOpenUI() {
    std::function<void()> action = std::move(UnlockTowerBtn);
    UnlockTowerBtn = nullptr;
    if (action) action();
    UIMgr::HideUI<CoveringPanel>();
}

}  // namespace living

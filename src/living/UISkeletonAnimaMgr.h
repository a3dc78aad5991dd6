// The queue of promotion results and the overlay that shows them in turn, with the action that follows the
// overlay's last close.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "living/PromoteUpSkeletonPanel.h"

namespace living {

class UISkeletonAnimaMgr : public core::Singleton<UISkeletonAnimaMgr> {
public:
    static constexpr float kActionDelay = 2;  // seconds between the overlay's close and the action

    std::shared_ptr<std::vector<PromoteUpgradetID>> promoteUpID =
        std::make_shared<std::vector<PromoteUpgradetID>>();
    std::shared_ptr<PromoteUpSkeletonPanelData> SpinePanelData;
    std::function<void()> UnlockTowerBtn;

    // Queues one result and shows the overlay once only the home page's own panels are up.
    void PlayPromoteSkeleton(int oldID, int newID, int promotePlace, bool isPromote);
    // The overlay's close: the next result, or the overlay hides (and the action follows).
    void CloseUI();
    void SetAction(std::function<void()> action) { UnlockTowerBtn = std::move(action); }

private:
    void waitAnimatOpenUI();
};

}  // namespace living

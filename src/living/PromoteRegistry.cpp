// Registers the promotion stations' components and opens a station's panel on a tap.
#include "living/PromoteRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "living/AdvancePanel.h"
#include "living/AdvanceViews.h"
#include "living/Advance_Upgrade.h"
#include "living/Promote.h"
#include "living/PromoteMgr.h"
#include "living/PromoteUpSkeletonPanel.h"
#include "living/PromoteUpgradeLine.h"
#include "living/UISkeletonAnimaMgr.h"
#include "save/PlayerDataMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"

namespace living {

// Ties the component names used by the scenes to their classes, then installs callbacks that link
// the save layer and the tap handling to the promotion screens. A promotion result travels from
// the save's hook to the UISkeletonAnimaMgr instance. A tap travels from the hit object to its
// station id, is checked against the saved stations and ends in an AdvancePanel opened for that
// id. The callbacks capture nothing and look up their targets when they run, so registration can
// come before any of those objects exists.
void RegisterPromoteComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PromoteMgr>("PromoteMgr");
    ComponentRegistry::Register<Promote>("Promote");
    ComponentRegistry::Register<PromoteBandID>("PromoteBandID");
    ComponentRegistry::Register<PromoteFailUI>("PromoteFailUI");
    ComponentRegistry::Register<PromoteUpgradeLine>("PromoteUpgradeLine");
    ComponentRegistry::Register<PromoteQueueLine>("PromoteQueueLine");
    ComponentRegistry::Register<AdvancePanel>("AdvancePanel");
    ComponentRegistry::Register<PrimaryInitAdvance>("PrimaryInitAdvance");
    ComponentRegistry::Register<IntermediateAdvance>("IntermediateAdvance");
    ComponentRegistry::Register<Intermediate_Item>("Intermediate_Item");
    ComponentRegistry::Register<MagicianProbPanel>("MagicianProbPanel");
    ComponentRegistry::Register<RrobItem>("RrobItem");
    ComponentRegistry::Register<Advance_Upgrade>("Advance_Upgrade");
    ComponentRegistry::Register<Advance_UpgradeItem>("Advance_UpgradeItem");
    ComponentRegistry::Register<PromoteUpSkeletonPanel>("PromoteUpSkeletonPanel");
    ComponentRegistry::Register<UISkeletonAnimaMgr>("UISkeletonAnimaMgr");
    // The save's promotion results reach the overlay that shows them in turn.
    save::PlayerDataHooks& hooks = save::PlayerDataMgr::Hooks();
    hooks.PlayPromoteSkeleton = [](std::int32_t oldId, std::int32_t newId, std::int32_t place,
                                   bool fromPromotion) {
        // With no overlay manager in the scene the result is dropped here; nothing keeps it for
        // later.
        if (auto* skeletons = UISkeletonAnimaMgr::Instance())
            skeletons->PlayPromoteSkeleton(oldId, newId, place, fromPromotion);
    };
    hooks.SetAdventureUnlockAction = [](std::function<void()> action) {
        // The action is handed over, not run. Without a manager it is discarded uncalled.
        if (auto* skeletons = UISkeletonAnimaMgr::Instance()) skeletons->SetAction(std::move(action));
    };
    world::RaycastMgr::SetTagAction(world::TagType::Promote, [](engine::GameObject& hit) {
        auto* band = hit.GetComponentInParent<PromoteBandID>();
        // The id sits on the hit object or one of its parents. A tapped object without a
        // PromoteBandID counts as station 1.
        const int id = band ? band->PromoteID : 1;
        // A station's plot is tappable before the station stands: nothing to show there yet.
        const save::Chapter* chapter = save::PlayerDataMgr::GetChapter(-1);
        // The save decides whether a station is open, not the scene object. A missing chapter ends
        // the tap the same way as a missing station.
        if (!chapter || !chapter->promoteSaveDic.contains(id)) {
            engine::log::Info("AdvancePanel is not built yet: the tap on promotion station {} does nothing",
                              id);
            return;
        }
        engine::log::Info("当前进阶台ID为：{}", id);
        auto data = std::make_shared<AdvancePanelData>();
        // The id is all the panel is told about the tap, so it must be set before ShowPanel
        // receives the data.
        data->_promoteID = id;
        ui::MusicMgr::Play("click");
        ui::UIMgr::ShowPanel<AdvancePanel>(data);
    });
}

}  // namespace living

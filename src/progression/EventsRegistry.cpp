// The components of the touch adverts, the special events and the statistics view, and the reporter and
// flying-horse taps that open the event.
#include "progression/EventsRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/SpecialEventMgr.h"
#include "progression/SpecialEventPanels.h"
#include "progression/SpecialEventRewardPanel.h"
#include "progression/TouchAdMgr.h"
#include "progression/TouchAdPanel.h"
#include "progression/TransferDoors.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"

namespace progression {

// Registers the event components under their names and binds two scene taps, then offers a preview
// that puts an event panel on screen by name. A tap and a special-event preview end in the same
// SpecialEventMgr::OpenUIPanel call. The preview first forces the state it needs: it fetches the
// advert save list if the manager has none, or overwrites the type, state and countdown of the
// saved event and ticks the manager once.
void RegisterEventComponents() {
    OpenTransferDoors();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TouchAdMgr>("TouchAdMgr");
    ComponentRegistry::Register<TouchAdPanel>("TouchAdPanel");
    ComponentRegistry::Register<SpecialEventMgr>("SpecialEventMgr");
    ComponentRegistry::Register<SpecialEvent_Type1_Panel>("SpecialEvent_Type1_Panel");
    ComponentRegistry::Register<SpecialEvent_Type2_Panel>("SpecialEvent_Type2_Panel");
    ComponentRegistry::Register<SpecialEvent_Type3_Panel>("SpecialEvent_Type3_Panel");
    ComponentRegistry::Register<SpecialEventRewardPanel>("SpecialEventRewardPanel");
    // The manager is looked up at the tap, not at registration, so a tap made while there is none
    // does nothing.
    auto openEvent = [](engine::GameObject&) {
        if (SpecialEventMgr* m = SpecialEventMgr::Instance()) m->OpenUIPanel();
    };
    world::RaycastMgr::SetTagAction(world::TagType::Reporter, openEvent);
    world::RaycastMgr::SetTagAction(world::TagType::FlyHorse, openEvent);
}

bool PreviewEventPanel(const std::string& panelName) {
    if (panelName == "TouchAdPanel" || panelName == "TouchAd") {
        // "TouchAd": the offers on the home page only, as the campus shows them.
        TouchAdMgr* ads = TouchAdMgr::Instance();
        if (!ads->AdSaveDic) ads->AdSaveDic = save::PlayerDataMgr::GetAllTouchAdSaveList(-1);
        ads->StartEvent(save::TouchAdType::T_UpSpeed);
        if (panelName == "TouchAd") {
            ads->StartEvent(save::TouchAdType::T_ShopReward);
            ads->StartEvent(save::TouchAdType::T_recruitStuden);
            return true;
        }
        ui::UIMgr::ShowPanel<TouchAdPanel>(std::make_shared<TouchAdPanelData>(save::TouchAdType::T_UpSpeed));
        return true;
    }
    // Zero stands for a name that matches no event panel. The reward panel shares kind 3 because
    // it is reached by settling an event of that kind.
    int kind = 0;
    if (panelName == "SpecialEvent_Type1_Panel") kind = 1;
    if (panelName == "SpecialEvent_Type2_Panel") kind = 2;
    if (panelName == "SpecialEvent_Type3_Panel" || panelName == "SpecialEventRewardPanel") kind = 3;
    if (kind == 0) return false;
    save::SpecialEventSave* e = save::PlayerDataMgr::GetSpecialEventSave(-1);
    SpecialEventMgr* events = SpecialEventMgr::Instance();
    // The name is a known one, so the answer is true even though nothing opens.
    if (!e || !events) return true;
    // The kind before it, so the next event drawn is this one.
    e->eventType = static_cast<save::SpecialEventType>(kind - 1);
    // These writes must come before the Tick below, which draws the next event from them.
    e->eventState = save::EventState::ES_Over;
    e->startDownTime = 0;
    events->Tick(0.01f);
    if (panelName == "SpecialEventRewardPanel") {
        events->OpenUIPanel();  // draws the band and the reward
        // The event has to be joined before it is settled, and the panel to join exists only after
        // the opening above.
        if (auto* p = ui::UIMgr::GetUI<SpecialEvent_Type3_Panel>()) p->Join();
        events->WaitReceiveReward();
    }
    events->OpenUIPanel();
    return true;
}

}  // namespace progression

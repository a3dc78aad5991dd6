// Registers the dormitory components and opens the dormitory panel of a tapped room.
#include "living/LiveRoomRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "living/Dormitory.h"
#include "living/LiveRoomBed.h"
#include "living/LiveRoomMgr.h"
#include "living/LiveRoomPathMgr.h"
#include "living/LiveRoomViewBind.h"
#include "living/LivingDoors.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"

namespace living {

// Connects the dormitory code to the rest of the game: it opens the living doors, registers the
// component types under their names and sets the action for a tap on an object tagged as a live
// room. A tap climbs from the hit object to its LiveRoomViewBind, and the room id found there is
// handed to the Dormitory panel as its data.
void RegisterLiveRoomComponents() {
    OpenLivingDoors();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LiveRoomMgr>("LiveRoomMgr");
    ComponentRegistry::Register<LiveRoom>("LiveRoom");
    ComponentRegistry::Register<LiveRoomBed>("LiveRoomBed");
    ComponentRegistry::Register<LiveRoomViewBind>("LiveRoomViewBind");
    ComponentRegistry::Register<LiveRoomPathMgr>("LiveRoomPathMgr");
    ComponentRegistry::Register<LiveRoomPoint>("LiveRoomPoint");
    ComponentRegistry::Register<Dormitory>("Dormitory");
    ComponentRegistry::Register<PropItem_1>("PropItem_1");
    world::RaycastMgr::SetTagAction(world::TagType::LiveRoom, [](engine::GameObject& hit) {
        auto* bind = hit.GetComponentInParent<LiveRoomViewBind>();
        // A tagged object with no binding above it is ignored, since there would be no room id to
        // open the panel with.
        if (!bind) return;
        engine::log::Info("点击宿舍{}", bind->m_liveRoomID);
        ui::MusicMgr::Play("click");
        ui::UIMgr::ShowPanel<Dormitory>(std::make_shared<DormitoryData>(bind->m_liveRoomID));
    });
}

}  // namespace living

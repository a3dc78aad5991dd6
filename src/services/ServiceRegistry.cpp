// The reception, changing room and canteen as the chapter set-up and the scene loader meet them.
#include "services/ServiceRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Value.h"
#include "services/CanTingMgr.h"
#include "services/CanTingPanel.h"
#include "services/CanTingRoomPathMgr.h"
#include "services/CashCheckMgr.h"
#include "services/CashCheckPanel.h"
#include "services/ChangeClothMgr.h"
#include "services/LockerRoom.h"
#include "services/ServiceDoors.h"
#include "services/ServiceHooks.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"

namespace services {

// Makes the service facilities known to the scene loader and to tapping. Doors come first, then
// the component types by name, then the tag actions that open a panel when a tagged object is hit.
// This only registers things; the managers are started separately, by InitServicePaths and then
// InitServiceRooms.
void RegisterServiceComponents() {
    OpenServiceDoors();
    using engine::ComponentRegistry;
    // The string is the name under which the type is registered, so it has to stay equal to the
    // name used in the scene data even if the class is renamed.
    ComponentRegistry::Register<CashCheckQueueLine>("CashCheckQueueLine");
    ComponentRegistry::Register<CashCheckMgr>("CashCheckMgr");
    ComponentRegistry::Register<CashCheckBase>("CashCheckBase");
    ComponentRegistry::Register<CashCheck_1_1_01>("CashCheck_1_1_01");
    ComponentRegistry::Register<CashCheck_1_1_02>("CashCheck_1_1_02");
    ComponentRegistry::Register<ThirdCashCheck>("ThirdCashCheck");
    ComponentRegistry::Register<ChangeClothMgr>("ChangeClothMgr");
    ComponentRegistry::Register<ChangeCloth>("ChangeCloth");
    ComponentRegistry::Register<ChangeClothQueueLine>("ChangeClothQueueLine");
    ComponentRegistry::Register<CanTingMgr>("CanTingMgr");
    ComponentRegistry::Register<CanTingQueueLine>("CanTingQueueLine");
    ComponentRegistry::Register<CanTingRoomPathMgr>("CanTingRoomPathMgr");
    ComponentRegistry::Register<CanTingRoomPoint>("CanTingRoomPoint");
    ComponentRegistry::Register<CanTingRoomSeat>("CanTingRoomSeat");
    ComponentRegistry::Register<CanTingRoomViewBind>("CanTingRoomViewBind");
    ComponentRegistry::Register<CashCheckBandID>("CashCheckBandID");
    ComponentRegistry::Register<CashCheckPanel>("CashCheckPanel");
    ComponentRegistry::Register<LockerRoom>("LockerRoom");
    ComponentRegistry::Register<CanTingPanel>("CanTingPanel");
    using world::RaycastMgr;
    using world::TagType;
    RaycastMgr::SetTagAction(TagType::CashCheck, [](engine::GameObject& hit) {
        auto data = std::make_shared<CashCheckPanelData>();
        // The object hit may be a part of the desk, so the desk's number is looked for up the
        // hierarchy. Without a CashCheckBandID the panel data keeps its default number.
        if (auto* band = hit.GetComponentInParent<CashCheckBandID>()) data->CashCheckID = band->CashCheckID;
        ui::MusicMgr::Play("click");
        ui::UIMgr::ShowPanel<CashCheckPanel>(data);
    });
    RaycastMgr::SetTagAction(TagType::ChangeCloth,
                             [](engine::GameObject&) { ui::UIMgr::ShowPanel<LockerRoom>(); });
    RaycastMgr::SetTagAction(TagType::CanTingRoom, [](engine::GameObject&) {
        engine::log::Info("点击餐厅");
        ui::UIMgr::ShowPanel<CanTingPanel>();
    });
}

void InitServicePaths() {
    CanTingRoomPathMgr::Instance()->Init();
}

void InitServiceRooms() {
    // Calling an empty std::function throws, so the hook is tested first; when it is unset the
    // facilities still start.
    if (const auto& init = Hooks().initRooms) init();
    CanTingMgr::Instance()->Init();
    CashCheckMgr::Instance()->Init();
    ChangeClothMgr::Instance()->Init();
}

// Passes the same classroom count to both facilities. Each decides for itself whether that count
// unlocks anything, so no threshold is kept here.
void OnClassRoomOpened(int classRoomCount) {
    CashCheckMgr::Instance()->CheckUnLockCashCheck2(classRoomCount);
    CanTingMgr::CheckUnlockCanTingRoom(classRoomCount);
}

}  // namespace services

// The library's and study facilities' component names, save hooks and taps.
#include "living/LibraryRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "living/ExamRoomPanel.h"
#include "living/LibraryRoomMgr.h"
#include "living/LibraryRoomPanel.h"
#include "living/LibraryRoomPathMgr.h"
#include "living/LibraryRoomSave.h"
#include "living/LibraryRoomViewBind.h"
#include "living/TrainingMgr.h"
#include "save/PlayerDataMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"

namespace living {

// Registers the library's components and rules first and the training room's after them, then
// installs the two building taps. The panels are named here as well, since the taps below open
// them by type.
void RegisterLibraryComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LibraryRoomMgr>("LibraryRoomMgr");
    ComponentRegistry::Register<LibraryRoomPathMgr>("LibraryRoomPathMgr");
    ComponentRegistry::Register<LibraryRoomQueueLine>("LibraryRoomQueueLine");
    ComponentRegistry::Register<LibraryRoomViewBind>("LibraryRoomViewBind");
    ComponentRegistry::Register<LibraryRoomPanel>("LibraryRoomPanel");
    ComponentRegistry::Register<LibrarySeatItem>("LibrarySeatItem");
    RegisterLibraryRules();
    ComponentRegistry::Register<TrainingMgr>("TrainingMgr");
    ComponentRegistry::Register<TrainingQueueLine>("TrainingQueueLine");
    ComponentRegistry::Register<TraningRoomViewBind>("TraningRoomViewBind");
    RegisterTrainingRules();
    ComponentRegistry::Register<ExamRoomPanel>("ExamRoomPanel");
    // The record is tested before the sound, so a tap while the current chapter has no training
    // room stays silent and opens nothing. Otherwise the panel gets a data object of its own on
    // each tap.
    world::RaycastMgr::SetTagAction(world::TagType::TrainingRoom, [](engine::GameObject&) {
        if (!save::PlayerDataMgr::GetTrainRoomData(-1)) return;
        ui::MusicMgr::Play("click");
        ui::UIMgr::ShowPanel<ExamRoomPanel>(std::make_shared<ExamRoomPanelData>());
    });
    // The log line comes before the test, so taps on a library that is not open yet are logged
    // too, but they play no click and open no panel.
    world::RaycastMgr::SetTagAction(world::TagType::LibrayRoom, [](engine::GameObject&) {
        engine::log::Info("点击图书馆");
        if (!save::PlayerDataMgr::IsLibraryRoomOpened(-1)) return;
        ui::MusicMgr::Play("click");
        auto data = std::make_shared<LibraryRoomPanelData>();
        ui::UIMgr::ShowPanel<LibraryRoomPanel>(data);
    });
}

}  // namespace living

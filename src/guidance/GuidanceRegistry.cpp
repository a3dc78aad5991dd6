// Registers the guide and task panels, the script host, the task chain and the guide markers.
#include "guidance/GuidanceRegistry.h"

#include "classrooms/ClassRoomHooks.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "engine/scene/ComponentRegistry.h"
#include "guidance/tasks/TaskManager.h"
#include "guidance/tasks/TaskSystemPanel.h"
#include "guidance/tutorial/GameBeginGuide.h"
#include "guidance/tutorial/GuideArrows.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "guidance/tutorial/NoviceGuidePanel.h"
#include "services/ServiceHooks.h"
#include "ui/UIMgr.h"

namespace guidance {

namespace {

// The opening's classroom step drives the classroom upgrade panel: its free level and seat, its buttons
// as the pointer's targets and its close. Without an open panel the manager takes the upgrade.
void ConnectClassRoomUpgradePanel() {
    using classrooms::ClassRoomUpgradePanel;
    auto open = [] { return ui::UIMgr::GetUI<ClassRoomUpgradePanel>(); };
    GameBeginGuide::classRoomUpgradePanel = {
        [](int buildIndex, int classRoomID) { ClassRoomUpgradePanel::Show(buildIndex, classRoomID); },
        [open](int which) -> engine::Transform* {
            ClassRoomUpgradePanel* panel = open();
            return panel ? panel->GetGuideHandPos(which) : nullptr;
        },
        [open] {
            if (ClassRoomUpgradePanel* panel = open())
                panel->UpgradeClassRoom_Guide();
            else if (auto* rooms = classrooms::ClassRoomMgr::Instance())
                rooms->UpgradeClassRoom(1, 1);
        },
        [open] {
            if (ClassRoomUpgradePanel* panel = open())
                panel->UpgradeSit_Guide();
            else if (auto* rooms = classrooms::ClassRoomMgr::Instance())
                rooms->UnlockClassRoomSit(1, 1);
        },
        [open] {
            if (ClassRoomUpgradePanel* panel = open()) panel->ClooseUI_Guide();
        },
    };
}

}  // namespace

void RegisterComponents() {
    // The tutorial steps that the reception, the changing room and the vending machine start.
    services::ServiceHooks& services = services::Hooks();
    services.nextGuide = [] { NoviceGuideMgr::OnStartNextGuide(); };
    services.lockerRoomGuideOver = [] { NoviceGuideMgr::OverLockerRoomGuide(); };
    services.chapter2BuildClassGuide = [] { NoviceGuideMgr::BeginBuildClass_Chaper2(); };
    classrooms::Hooks().vendingMachineGuide = [] {
        if (NoviceGuideMgr::isBeginGuide) return false;
        NoviceGuideMgr::PlayThouchGuide(save::GuideStep::Guide_VendingMachine);
        return true;
    };
    using engine::ComponentRegistry;
    ComponentRegistry::Register<NoviceGuidePanel>("NoviceGuidePanel");
    ComponentRegistry::Register<GameBeginGuide>("GameBeginGuide");
    ComponentRegistry::Register<TaskSystemPanel>("TaskSystemPanel");
    ComponentRegistry::Register<TaskManager>("TaskManager");
    ComponentRegistry::Register<GuideArrows>("GuideArrows");
    ComponentRegistry::Register<GuideTagAnim>("GuideTagAnim");
    NoviceGuideMgr::Install();
    ConnectClassRoomUpgradePanel();
}

}  // namespace guidance

// The classroom and office panels' component types and the taps that open them.
#include "classrooms/ClassroomPanels.h"

#include "classrooms/ClassRoomBuildInPanel.h"
#include "classrooms/ClassRoomChecks.h"
#include "classrooms/ClassRoomDetailPanel.h"
#include "classrooms/ClassRoomDoors.h"
#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "classrooms/ClassRoomViewBind.h"
#include "classrooms/CourseSkillPanel.h"
#include "classrooms/EvaluationPanel.h"
#include "classrooms/MagicRelicPanel.h"
#include "classrooms/OfficePanel.h"
#include "classrooms/OfficeRoomMgr.h"
#include "classrooms/ReceptionPanel.h"
#include "classrooms/TeacherDataPanel.h"
#include "classrooms/TeacherLogic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "world/RaycastMgr.h"

namespace classrooms {

// Makes the classroom and office screens reachable in two ways: component types are registered
// under string names, and handlers are attached to tags so that a tapped object opens its panel.
// The classroom handler has to find out which room was hit before it can show anything; the
// reception, admission and office handlers ignore the hit object and open a fixed panel. The
// classroom doors are opened before the registrations, and the completion checks are connected
// after them.
void RegisterClassroomPanels() {
    OpenClassRoomDoors();
    using engine::ComponentRegistry;
    using world::RaycastMgr;
    using world::TagType;
    ComponentRegistry::Register<ClassRoomMgr>("ClassRoomMgr");
    ComponentRegistry::Register<TeacherLogic>("TeacherLogic");
    ComponentRegistry::Register<ClassRoomUpgradePanel>("ClassRoomUpgradePanel");
    // A tapped classroom: its view knows the plot and the classroom built on it.
    RaycastMgr::SetTagAction(TagType::ClassRoom, [](engine::GameObject& hit) {
        // The tap may land on a child of the classroom's view, so the parents are searched when
        // the hit object has no view itself. A hit with neither does nothing.
        ClassRoomViewBind* view = hit.GetComponent<ClassRoomViewBind>();
        if (!view) view = hit.GetComponentInParent<ClassRoomViewBind>();
        if (!view) return;
        const save::ClassRoomSave* record = save::PlayerDataMgr::GetClassRoomData(view->buildIndex);
        // The upgrade panel needs a classroom that is already in use, so a plot with no record, or
        // one in another state than Open, ignores the tap.
        if (!record || record->roomState != save::RoomState::Open) return;
        ClassRoomUpgradePanel::Show(view->buildIndex, record->classRoomID);
    });
    ComponentRegistry::Register<ClassRoomBuildInPanel>("ClassRoomBuildInPanel");
    ComponentRegistry::Register<ClassRoomBuildTipBar>("ClassRoomBuildTipBar");
    ComponentRegistry::Register<ClassRoomDetailPanel>("ClassRoomDetailPanel");
    ComponentRegistry::Register<CourseSkillPanel>("CourseSkillPanel");
    ComponentRegistry::Register<MagicRelicPanel>("MagicRelicPanel");
    ComponentRegistry::Register<ReceptionPanel>("ReceptionPanel");
    ComponentRegistry::Register<AdmissionPanel>("AdmissionPanel");
    ComponentRegistry::Register<AdmissionDescPanel>("AdmissionDescPanel");
    ComponentRegistry::Register<EvaluationPanel>("EvaluationPanel");
    ComponentRegistry::Register<EvaluationItem>("EvaluationItem");
    // Reception and admission share one panel; the number passed, 1 or 2, is the only difference
    // between the two taps.
    RaycastMgr::SetTagAction(TagType::Reception, [](engine::GameObject&) { ReceptionPanel::Show(1); });
    RaycastMgr::SetTagAction(TagType::Admission, [](engine::GameObject&) { ReceptionPanel::Show(2); });
    ComponentRegistry::Register<OfficePanel>("OfficePanel");
    ComponentRegistry::Register<TeacherDataPanel>("TeacherDataPanel");
    ComponentRegistry::Register<OfficeTeacherItem>("OfficeTeacherItem");
    ComponentRegistry::Register<OfficeRoomViewBind>("OfficeRoomViewBind");
    RaycastMgr::SetTagAction(TagType::OfficeRoom, [](engine::GameObject&) { OfficePanel::Show(); });
    ConnectCompletionChecks();
}

}  // namespace classrooms

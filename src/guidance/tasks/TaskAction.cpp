// Go-there actions: a camera glide to the room the task's condition is about.
#include "guidance/tasks/TaskAction.h"

#include "engine/log/Log.h"
#include "ui/Eff_Id.h"
#include "world/CameraExcursion.h"

namespace guidance {

void TaskAction::Run(int conditionId, const std::vector<std::int32_t>& values) {
    if (conditionId < 1 || conditionId > 36) {
        engine::log::Info("task go-there: no action for condition {}", conditionId);
        return;
    }
    auto* cam = world::CameraExcursion::Instance();
    if (!cam) return;
    const int a = values.empty() ? 0 : values[0];
    using ui::Eff_Id;
    switch (conditionId) {
        case 1:
        case 2:
            cam->NovuceGuidChangeCamPos(Eff_Id::CamTo_ClassRoom, 0);
            break;
        case 5:
        case 6:
        case 7:
        case 9:
            cam->NovuceGuidChangeCamPos(Eff_Id::CamTo_ClassRoom, a > 0 ? a - 1 : 0);
            break;
        case 3:
        case 13:
        case 14:
        case 24:
            cam->NovuceGuidChangeCamPos(Eff_Id::CamTo_CashCheck, 0);
            break;
        case 11:
        case 12:
            cam->NovuceGuidChangeCamPos(Eff_Id::CamTo_Locker, 0);
            break;
        default:
            break;
    }
}

}  // namespace guidance

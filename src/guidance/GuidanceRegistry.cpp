// Registers the guide and task panels, the script host, the task chain and the guide markers.
#include "guidance/GuidanceRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "guidance/tasks/TaskManager.h"
#include "guidance/tasks/TaskSystemPanel.h"
#include "guidance/tutorial/GameBeginGuide.h"
#include "guidance/tutorial/GuideArrows.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "guidance/tutorial/NoviceGuidePanel.h"

namespace guidance {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<NoviceGuidePanel>("NoviceGuidePanel");
    ComponentRegistry::Register<GameBeginGuide>("GameBeginGuide");
    ComponentRegistry::Register<TaskSystemPanel>("TaskSystemPanel");
    ComponentRegistry::Register<TaskManager>("TaskManager");
    ComponentRegistry::Register<GuideArrows>("GuideArrows");
    ComponentRegistry::Register<GuideTagAnim>("GuideTagAnim");
    NoviceGuideMgr::Install();
}

}  // namespace guidance

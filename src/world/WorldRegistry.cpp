// Component names of the campus world, as the scenes and templates spell them.
#include "world/WorldRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/BFS_Mgr.h"
#include "world/BlockMgr.h"
#include "world/BubbleUI.h"
#include "world/CameraExcursion.h"
#include "world/CarmerMgr.h"
#include "world/FlyDragonAction.h"
#include "world/FlyDragonMgr.h"
#include "world/FlyHorseAction.h"
#include "world/LocalMgr.h"
#include "world/MiniDragonAction.h"
#include "world/QueueLineBase.h"
#include "world/RaycastMgr.h"
#include "world/RoadPathMgr.h"
#include "world/SimpleNavigate.h"
#include "world/WaitOpen.h"
#include "world/WaitOpenLabel.h"

namespace world {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SimpleNavigate>("SimpleNavigate");
    ComponentRegistry::Register<RoadPathMgr>("RoadPathMgr");
    ComponentRegistry::Register<AILogic>("AILogic");
    ComponentRegistry::Register<MiniDragonAction>("MiniDragonAction");
    ComponentRegistry::Register<BFSNode>("BFSNode");
    ComponentRegistry::Register<BlockMgr>("BlockMgr");
    ComponentRegistry::Register<WaitOpen>("WaitOpen");
    ComponentRegistry::Register<WaitOpenLabel>("WaitOpenLabel");
    // A tapped plot: the hit collider sits on the marker's own object.
    RaycastMgr::SetTagAction(TagType::WaitOpen, [](engine::GameObject& hit) {
        if (auto* marker = hit.GetComponentInParent<WaitOpen>()) marker->OnClickWaitOpen();
    });
    ComponentRegistry::Register<AIGenerator>("AIGenerator");
    ComponentRegistry::Register<QueueLineBase>("QueueLineBase");
    ComponentRegistry::Register<BubbleUI>("BubbleUI");
    ComponentRegistry::Register<AIHpBind>("AIHpBind");
    ComponentRegistry::Register<CameraExcursion>("CameraExcursion");
    ComponentRegistry::Register<CarmerMgr>("CarmerMgr");
    ComponentRegistry::Register<CameraSetting>("CameraSetting");
    ComponentRegistry::Register<LocalMgr>("LocalMgr");
    ComponentRegistry::Register<RaycastMgr>("RaycastMgr");
    RegisterCreatureComponents();
}

// The campus creatures: the dragon seats and their registry, the flying horse (the mini dragon is
// registered with the students above).
void RegisterCreatureComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FlyDragonAction>("FlyDragonAction");
    ComponentRegistry::Register<FlyDragonMgr>("FlyDragonMgr");
    ComponentRegistry::Register<FlyHorseAction>("FlyHorseAction");
}

}  // namespace world

// Component names of the campus world, as the scenes and templates spell them.
#include "world/WorldRegistry.h"

#include "classrooms/ClassRoomMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/AILogic.h"
#include "world/BFS_Mgr.h"
#include "world/BlockMgr.h"
#include "world/MiniDragonAction.h"
#include "world/RoadPathMgr.h"
#include "world/SimpleNavigate.h"
#include "world/WaitOpen.h"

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
    ComponentRegistry::Register<classrooms::ClassRoomMgr>("ClassRoomMgr");
}

}  // namespace world

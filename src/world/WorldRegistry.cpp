// Component names of the campus world's scene objects and templates.
#include "world/WorldRegistry.h"

#include "classrooms/ClassRoomMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/BlockMgr.h"
#include "world/WaitOpen.h"

namespace world {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BlockMgr>("BlockMgr");
    ComponentRegistry::Register<WaitOpen>("WaitOpen");
    ComponentRegistry::Register<classrooms::ClassRoomMgr>("ClassRoomMgr");
}

}  // namespace world

// Component names of the campus world, as the scenes and templates name them.
#include "world/WorldRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/CameraExcursion.h"
#include "world/CarmerMgr.h"
#include "world/LocalMgr.h"
#include "world/RaycastMgr.h"

namespace world {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CameraExcursion>("CameraExcursion");
    ComponentRegistry::Register<CarmerMgr>("CarmerMgr");
    ComponentRegistry::Register<CameraSetting>("CameraSetting");
    ComponentRegistry::Register<LocalMgr>("LocalMgr");
    ComponentRegistry::Register<RaycastMgr>("RaycastMgr");
}

}  // namespace world

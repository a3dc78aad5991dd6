// The library's and study facilities' component names, save hooks and taps.
#include "living/LibraryRegistry.h"

#include "engine/scene/ComponentRegistry.h"
#include "living/LibraryRoomMgr.h"
#include "living/LibraryRoomPathMgr.h"
#include "living/LibraryRoomSave.h"
#include "living/LibraryRoomViewBind.h"

namespace living {

void RegisterLibraryComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LibraryRoomMgr>("LibraryRoomMgr");
    ComponentRegistry::Register<LibraryRoomPathMgr>("LibraryRoomPathMgr");
    ComponentRegistry::Register<LibraryRoomQueueLine>("LibraryRoomQueueLine");
    ComponentRegistry::Register<LibraryRoomViewBind>("LibraryRoomViewBind");
    RegisterLibraryRules();
}

}  // namespace living

// On the library model: the room parts shown stage by stage, and the stand points each shown stage adds.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace save {
struct LibraryRoomSave;
}

namespace living {

class LibraryRoomViewBind : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> roomPartArray;

    void Init(const save::LibraryRoomSave& save);
    void InitRoomLevUpPart();
    // Shows the parts of every stage up to the library's and registers their stand points; parts once
    // shown stay.
    void ShowRoomPaty();
    void UpgradeLibrary(int level);
};

}  // namespace living

// The library model's stage parts.
#include "living/LibraryRoomViewBind.h"

#include "engine/scene/GameObject.h"
#include "living/LibraryRoomPathMgr.h"
#include "save/PlayerDataMgr.h"

namespace living {

void LibraryRoomViewBind::Init(const save::LibraryRoomSave&) {
    // Fills the part list that ShowRoomPaty indexes, so it has to come first. The record passed in
    // is not read; the stage comes from PlayerDataMgr.
    InitRoomLevUpPart();
    ShowRoomPaty();
}

void LibraryRoomViewBind::InitRoomLevUpPart() {
    roomPartArray.clear();
    if (engine::Transform* parts = transform().Find("RoomPart"))
        for (int i = 0; i < parts->childCount(); ++i) roomPartArray.emplace_back(&parts->GetChild(i)->gameObject());
}

void LibraryRoomViewBind::ShowRoomPaty() {
    const int stage = save::PlayerDataMgr::GetLibraryRoomStage();
    LibraryRoomPathMgr* paths = LibraryRoomPathMgr::Instance();
    for (int k = 1; k <= stage; ++k) {
        // Stage k shows part k - 1. A stage beyond the last part still registers its stand points
        // below.
        if (k - 1 < static_cast<int>(roomPartArray.size()))
            if (engine::GameObject* part = roomPartArray[static_cast<std::size_t>(k - 1)].get()) part->SetActive(true);
        if (paths) paths->AddStandPos(k);
    }
}

void LibraryRoomViewBind::UpgradeLibrary(int) {
    // The level is ignored: the stage is read again, and stages already registered are skipped.
    ShowRoomPaty();
}

}  // namespace living

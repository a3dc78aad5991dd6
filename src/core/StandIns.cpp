// The stand-in bodies that reach into the campus: what the room unlock sequences leave in place.
#include "core/StandIns.h"

#include "classrooms/ClassRoomMgr.h"
#include "save/PlayerDataMgr.h"

namespace core::standin {

void EffectMgr::PlayRoomListEff(const std::vector<std::array<std::int32_t, 2>>& list) {
    if (list.empty()) return;
    auto* mgr = classrooms::ClassRoomMgr::Instance();
    for (const auto& [slot, id] : list) {
        if (const save::ClassRoomSave* room = save::PlayerDataMgr::GetClassRoomData(slot, -1, 0))
            mgr->RenderOpenClassRoom(slot, *room);
        if (auto* classRoom = mgr->GetClassRoom(slot)) classRoom->canMoveInClassRoom = true;
    }
    const int next = list.back()[0] + 1;
    mgr->RenderWaitOpenClassRoom(next, save::PlayerDataMgr::GetClassRoomData(next, -1, 0));
}

void EffectMgr::PlayUnlockRoomEff(int /*buildIndex*/, int id, int effId, engine::GameObject* /*parent*/) {
    if (effId != CamTo_LiveRoom) return;
    if (save::LiveRoomSave* room = save::PlayerDataMgr::GetLiveRoomData(id, -1, 0))
        room->roomState = save::RoomState::Open;
}

}  // namespace core::standin

// The dormitories' completion check.
#include "core/UpgradeChecks.h"

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace core {

using save::PlayerDataMgr;

// Decides whether the dormitories are finished in three passes: the number of open rooms, then
// level, seats and sleep time of rooms 1 to count, then the items of every record. A missing save
// record or table row fails the check, and success is logged only at the end.
bool CheckLiveRoom() {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    if (chapter == 4) return true;
    const auto* rooms = PlayerDataMgr::GetLiveRoomDataList(-1, 0);
    if (!rooms) return false;
    int open = 0;
    for (const auto& [id, room] : *rooms) open += room.roomState == save::RoomState::Open;
    const int count = PlayerDataMgr::GetMaxRoomCount(save::RoomType::LiveRoom, -1);
    if (open < count) return false;
    for (int r = count; r >= 1; --r) {
        const save::LiveRoomSave* room = PlayerDataMgr::GetLiveRoomData(r, -1, 0);
        // Room numbers start at 1 and table rows at 0, so room 1 reads row 0.
        const auto* base = LiveRoomBase_DataBase::GetPropertyByIndex(r - 1, chapter);
        const auto* time = LiveRoomServerTime_DataBase::GetPropertyByIndex(r - 1, chapter);
        if (!room || !base || !time) return false;
        if (room->liveRoomLevel < 10 || room->unlockSitCount < base->MaxSeatCount) return false;
        // A track whose reduction never reaches the limit counts as not done (the search is bounded).
        const std::optional<int> bound =
            ServiceTimeBound(time->ServerTime1, time->ReduceTime1, base->LimitSleepTime);
        // The level must exceed the bound: a bound of 10 needs level 11.
        if (!bound || room->liveTimeLevel <= *bound) return false;
    }
    for (const auto& [k, room] : *rooms) {
        const auto* base = LiveRoomBase_DataBase::GetPropertyByIndex(k - 1, chapter);
        if (!base || !base->PropsId) return false;
        for (const auto& [j, item] : room.liveRoomItemDic) {
            // Item keys also start at 1, so key 1 is PropsId[0]; a key outside the list fails
            // instead of reading past it.
            if (j < 1 || j > static_cast<int>(base->PropsId->size())) return false;
            const auto* cfg = LiveRoom_DressConfig_DataBase::GetPropertyByID(
                (*base->PropsId)[static_cast<std::size_t>(j - 1)], chapter);
            if (!cfg || item.itemLevel < cfg->MaxLevel) return false;
        }
    }
    engine::log::Info("所有宿舍升级完");
    return true;
}

}  // namespace core

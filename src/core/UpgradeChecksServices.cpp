// Completion checks of the reception desks, the changing room and the canteen.
#include <cstddef>

#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace core {

using save::PlayerDataMgr;

// Checks desks, changing room and canteen against the current chapter's tables, each function
// reading the save afresh and changing nothing. They share one pattern: cheap count tests first,
// then a walk over the saved lines or foods that stops at the first one below its maximum. A
// missing table row counts as not finished, and the success line is logged only when nothing
// failed.
bool CheckCashCheck() {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    const auto* desks = PlayerDataMgr::GetCashCheckDataDic(-1);
    if (!desks || static_cast<int>(desks->size()) < CashCheckBasic_DataBase::GetArrayLenth(chapter))
        return false;
    // Chapter 4 falls through to 0, which skips the desk 1 test below.
    const int minLines = chapter == 1 ? 3 : chapter == 2 ? 4 : chapter == 3 ? 5 : 0;
    auto first = desks->find(1);
    if (minLines > 0 &&
        (first == desks->end() || static_cast<int>(first->second.cashCheckItemList.size()) < minLines))
        return false;
    for (const auto& [id, desk] : *desks) {
        // Desk ids start at 1, so desk 1 reads row 0. A desk other than the first may have no
        // lines and still pass.
        const auto* row = CashCheckBasic_DataBase::GetPropertyByIndex(id - 1, chapter);
        if (!row) return false;
        for (const auto& line : desk.cashCheckItemList)
            if (line.serverTimeLev < row->MaxLev) return false;
    }
    engine::log::Info("所有报名处升级完");
    return true;
}

bool CheckChangeCloth() {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    if (chapter == 4) return true;
    const save::ChangeClothSave* room = PlayerDataMgr::GetChangeClothData(1, -1, 0);
    const auto* row = ChangeClothBasic_DataBase::GetPropertyByIndex(0, chapter);
    // The null tests come first, so the list is read only from an existing room.
    if (!room || !row || room->changeClothItemSaveList.size() < 3) return false;
    for (const auto& line : room->changeClothItemSaveList)
        if (line.serverTimeLev < row->MaxLev) return false;
    engine::log::Info("所有更衣室升级完");
    return true;
}

bool CheckCanTingRoom() {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    if (chapter == 4) return true;
    if (PlayerDataMgr::GetCanTingOpenCount(-1) < 1) return false;
    const save::CanTingRoomSave* first = PlayerDataMgr::GetCanTingRoomData(1, -1);
    const auto* base = CanTingBase_DataBase::GetPropertyByIndex(0, chapter);
    const auto* time = CanTingServiceData_DataBase::GetPropertyByIndex(0, chapter);
    if (!first || !base || !time) return false;
    if (first->canTingLevel < 10 || first->unlockSitCount < base->MaxSeatCount) return false;
    const std::optional<int> bound =
        ServiceTimeBound(time->ServerTime1, time->ReduceTime1, base->LimitSleepTime);
    // Reaching the bound is not enough: with a bound of 10 the time level must be 11. No bound at
    // all also fails.
    if (!bound || first->canTingTimeLevel <= *bound) return false;
    const auto* rooms = PlayerDataMgr::GetCanTingRoomDataList(-1, 0);
    for (const auto& [k, room] : *rooms) {
        const auto* row = CanTingBase_DataBase::GetPropertyByIndex(k - 1, chapter);
        // The food table must be present for each canteen, though an empty one passes here.
        if (!row || !row->PropsId || !room.foodRoomItemDic) return false;
        for (const auto& [j, food] : *room.foodRoomItemDic) {
            // Food keys count from 1 into PropsId; the range test keeps the index below valid.
            if (j < 1 || j > static_cast<int>(row->PropsId->size())) return false;
            const auto* props = CanTingProps_DataBase::GetPropertyByID(
                (*row->PropsId)[static_cast<std::size_t>(j - 1)], chapter);
            if (!props || food.itemLevel < props->MaxLevel) return false;
        }
    }
    engine::log::Info("所有餐厅升级完");
    return true;
}

}  // namespace core

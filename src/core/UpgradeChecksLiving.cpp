// The completion checks of the library and the training ground.
#include "core/UpgradeChecks.h"

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace core {

using save::PlayerDataMgr;

// Compares saved library and training ground levels with their maxima, each check reading one
// record and one table row and failing when either is absent. The library check returns before
// touching any data outside chapter 2, while the training check has no chapter test.
bool CheckLibraryRoom() {
    if (PlayerDataMgr::GetGameChaperId() != 2) {
        engine::log::Info("所有图书馆升级完");
        return true;
    }
    const save::LibraryRoomSave* library = PlayerDataMgr::GetLibraryRoomData(-1);
    const auto* seats = LibraryRoomSeat_DataBase::GetPropertyByIndex(0);
    if (!library || !seats) return false;
    // The study time's maximum comes from the save record itself; only the seat maximum comes from
    // the table.
    if (library->ServiceTimeLevel < library->ServiceTimeMaxLev || library->level < 100 ||
        library->unlockSeatCount < seats->MaxSitCount)
        return false;
    engine::log::Info("所有图书馆升级完");
    return true;
}

bool CheckMaTraining() {
    if (PlayerDataMgr::GetTrainRoomUnlockCount(-1) < 1) return false;
    const save::TrainingSave* room = PlayerDataMgr::GetTrainRoomData(-1);
    const auto* row = AdcancerUpMsg_DataBase::GetPropertyByIndex(0);
    if (!room || !row) return false;
    if (room->IncomeLevel < row->MaxFeeLv || room->TimeLevel < row->MaxTimeLv) return false;
    engine::log::Info("所有考场升级完");
    return true;
}

}  // namespace core

// The shop facilities' completion checks.
#include "services/ShopChecks.h"

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace services {

using save::PlayerDataMgr;
using save::RoomState;

namespace {

// Decides completion by walking the saved records and returning false at the first one below its
// table maximum; a record without a table row fails too. The two shop checks first settle the
// chapters that need no test, and use goodsAtMax for a shop's goods. That helper passes an empty
// dictionary, so where a number of goods is required the caller tests the size itself.
template <class MaxTable>
bool goodsAtMax(const save::Dict<std::int32_t, save::ShopPropsSave>& goods, int chapter) {
    for (const auto& [id, g] : goods) {
        // Entries with an ID below 1 have no effect on the result.
        if (g.ID < 1) continue;
        const auto* row = MaxTable::GetPropertyByID(g.ID, chapter);
        if (!row || g.level < row->MaxLevel) return false;
    }
    return true;
}

}  // namespace

bool CheckShopRoom() {
    const int c = PlayerDataMgr::GetGameChaperId();
    if (c == 1 || c == 3) {
        engine::log::Info("所有 商店升级完");
        return true;
    }
    auto* shops = PlayerDataMgr::GetShopRoomDataList(-1, 0);
    if (!shops) return false;
    const int need = c == 2 ? 3 : 2;
    // The loop below skips slots that are not open, so without this count a street with no open
    // shop would pass. Chapter 2 needs three open shops, the other chapters that get here two.
    if (PlayerDataMgr::GetShopRoomUnlockCount(-1) < need) return false;
    for (const auto& [slot, shop] : *shops) {
        if (shop.roomState != RoomState::Open) continue;
        const auto* service = ShopServiceData_DataBase::GetPropertyByID(shop.shopRoomID, c);
        if (!service || shop.level < 10 || shop.ClerkLv < service->MaxClerkLv ||
            shop.serviceLv < service->MaxServiceLevel)
            return false;
        if (!goodsAtMax<ShopProps_DataBase>(shop.propDic, c)) return false;
    }
    engine::log::Info("所有 商店升级完");
    return true;
}

bool CheckSpecShopRoom() {
    const int c = PlayerDataMgr::GetGameChaperId();
    if (c == 1) {
        engine::log::Info("所有特殊商店升级完");
        return true;
    }
    if (c == 4) return true;
    auto* specs = PlayerDataMgr::GetSpecShopRoomDataList();
    if (!specs || PlayerDataMgr::GetSpecShopRoomUnlockCount(-1) < 1) return false;
    // Unlike the street's slots, these are checked whatever their state.
    for (const auto& [key, shop] : *specs) {
        const auto* service = SpecShopServiceData_DataBase::GetPropertyByID(shop.shopRoomID, c);
        if (!service || shop.propDic.size() < 10 || shop.ClerkLv < service->MaxClerkLv ||
            shop.serviceLv < service->MaxServiceLevel)
            return false;
        if (!goodsAtMax<SpecShopProps_DataBase>(shop.propDic, c)) return false;
    }
    engine::log::Info("所有特殊商店升级完");
    return true;
}

bool CheckVendingMachine() {
    const int c = PlayerDataMgr::GetGameChaperId();
    const save::VendingMachineSave* v = PlayerDataMgr::GetVendingMachineData();
    // Fewer than ten goods fails outright, even with all of them at their maximum.
    if (!v || v->propDic.size() < 10) return false;
    for (const auto& [id, g] : v->propDic) {
        const auto* row = VendingPropsUnlock_DataBase::GetPropertyByID(g.ID, c);
        if (!row || g.level < row->MaxLevel) return false;
    }
    engine::log::Info("所有贩卖机升级完");
    return true;
}

}  // namespace services

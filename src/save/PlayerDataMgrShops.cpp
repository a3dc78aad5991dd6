// The access point's shop members: the shop slots, the special shop and the vending stand, their goods and
// goods rows, the service and clerk levels, demolition and the gold waiting at a shop.
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "save/RecordHooks.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

// Turns the -1 shorthand into the current chapter's number. Within these members the result goes
// into log texts only; the look-ups hand the raw argument to GetChapter.
std::int32_t resolve(std::int32_t chapterID) {
    return chapterID == -1 ? PlayerDataMgr::GetGameChaperId() : chapterID;
}

// Looks up without inserting, which operator[] would do, so asking for an unknown slot or goods id
// leaves the save as it was. The pointer leads to the stored value itself: a write through it
// changes the save.
template <class Map>
auto* findIn(Map& map, std::int32_t key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Null means either that the chapter is missing or that the slot is; a caller that has to tell
// them apart must ask GetChapter itself. Nothing is logged here, so each caller picks its own
// message.
ShopRoomSave* shopSlot(std::int32_t key, std::int32_t chapterID) {
    Chapter* c = PlayerDataMgr::GetChapter(chapterID);
    return c ? findIn(c->shopRoomSaveDic, key) : nullptr;
}

SpecShopSave* specShopSlot(std::int32_t key, std::int32_t chapterID) {
    Chapter* c = PlayerDataMgr::GetChapter(chapterID);
    return c ? findIn(c->specShopRoomSaveDic, key) : nullptr;
}

// The first row of the current chapter's level table with this goods id and level.
template <class Rows>
auto findLevelRow(const Rows& rows, std::int32_t id, std::int32_t lv) -> decltype(&rows[0]) {
    // Level 0 is looked up as level 1, so goods at level 0 show the first level's figures. Other
    // levels must match exactly: with rows for levels 1 to 3, asking for 4 gives null, not row 3.
    if (lv == 0) lv = 1;
    for (const auto& row : rows)
        if (row.PropId == id && row.level == lv) return &row;
    return nullptr;
}

// Reached the table's maximum after a raise: when every shop is done, the whole chapter is checked.
void checkShopsComplete(std::int32_t level, std::int32_t max) {
    // A level past the maximum counts as reached too: with a maximum of 10, level 9 stops here
    // while 10 and 11 both go on to the check.
    if (level < max) return;
    auto& h = PlayerDataMgr::Hooks();
    // Both hooks are optional. CheckBuildRote runs only after CheckShopRoom has answered true, and
    // without a CheckShopRoom hook it does not run at all.
    if (h.CheckShopRoom && h.CheckShopRoom() && h.CheckBuildRote) h.CheckBuildRote();
}

// Null goods is how the callers report a missing chapter or slot, so they need no check of their
// own. Goods already present are left untouched, because storing a fresh record over them would
// lose the level reached.
void unlockGoods(Dict<std::int32_t, ShopPropsSave>* goods, std::int32_t propId) {
    if (!goods) {
        engine::log::Error("获取不到商店道具");
        return;
    }
    if (goods->count(propId)) {
        engine::log::Error("商店道具存在");
        return;
    }
    (*goods)[propId] = ShopPropsSave(propId);
}

// Raises one goods level, held at the goods' maximum. Goods without a row in the goods table stay as they
// are, since their maximum is unknown.
template <class MaxRow>
void upgradeGoods(Dict<std::int32_t, ShopPropsSave>* goods, std::int32_t propId, const MaxRow* maxRow,
                  const char* overLog) {
    // The goods are checked before the table row, so goods that were never unlocked get their own
    // message even though their row is null as well.
    ShopPropsSave* g = goods ? findIn(*goods, propId) : nullptr;
    if (!g) {
        engine::log::Error("获取不到商店道具");
        return;
    }
    if (!maxRow) {
        engine::log::Error("未获取道具信息");
        return;
    }
    // Raised first and pulled back afterwards: with MaxLevel 5, level 4 becomes 5 silently, while
    // level 5 becomes 6, is logged and returns to 5.
    g->level += 1;
    if (g->level > maxRow->MaxLevel) {
        // The message is passed as an argument, not as the format string, so braces in it would
        // print as they are.
        engine::log::Error("{}", overLog);
        g->level = maxRow->MaxLevel;
    }
}

}  // namespace

// ---- look-ups ---------------------------------------------------------------------------------------------

ShopRoomSave* PlayerDataMgr::GetShopRoomData(std::int32_t buildIndex, std::int32_t chapterID, std::int32_t) {
    // Only a missing chapter is logged. A slot missing from an existing chapter gives null in
    // silence, so callers can use this to test whether the slot exists.
    Chapter* c = GetChapter(chapterID);
    if (!c) {
        engine::log::Error("找不到商店数据:{}:{}", resolve(chapterID), buildIndex);
        return nullptr;
    }
    return findIn(c->shopRoomSaveDic, buildIndex);
}

// A missing chapter or slot counts as not open, and so does any state other than Open, such as
// WaitOpen or Destroyed.
bool PlayerDataMgr::IsShopRoomOpen(std::int32_t buildIndex, std::int32_t chapterID,
                                   std::int32_t chapterSceneID) {
    const ShopRoomSave* s = GetShopRoomData(buildIndex, chapterID, chapterSceneID);
    return s && s->roomState == RoomState::Open;
}

ShopRoomSave* PlayerDataMgr::GetWaitOpenShop(std::int32_t chapterID, std::int32_t) {
    Chapter* c = GetChapter(chapterID);
    if (!c) {
        engine::log::Error("为获取数据");
        return nullptr;
    }
    // Returns the first match in the dictionary's own order; further waiting shops are not
    // reported. Null without a log means that no shop is waiting.
    for (auto& [slot, shop] : c->shopRoomSaveDic)
        if (shop.roomState == RoomState::WaitOpen) return &shop;
    return nullptr;
}

// Hands out the slot's own dictionary, so changes made through it go straight into the save. A
// missing chapter and a missing slot share one log message.
Dict<std::int32_t, ShopPropsSave>* PlayerDataMgr::GetShopPropDic(std::int32_t buildID,
                                                                 std::int32_t chapterID) {
    if (ShopRoomSave* s = shopSlot(buildID, chapterID)) return &s->propDic;
    engine::log::Error("未获取道具信息");
    return nullptr;
}

// The quiet counterpart of GetShopPropDic: a missing chapter, slot or goods entry gives null with
// no log from this method.
ShopPropsSave* PlayerDataMgr::GetShopPropSave(std::int32_t buildId, std::int32_t propid,
                                              std::int32_t chapterID) {
    ShopRoomSave* s = shopSlot(buildId, chapterID);
    return s ? findIn(s->propDic, propid) : nullptr;
}

Dict<std::int32_t, ShopPropsSave>* PlayerDataMgr::GetSpecShopPropDic(std::int32_t buildID,
                                                                     std::int32_t chapterID) {
    if (SpecShopSave* s = specShopSlot(buildID, chapterID)) return &s->propDic;
    engine::log::Error("未获取道具信息");
    return nullptr;
}

ShopPropsSave* PlayerDataMgr::GetSpecShopPropSave(std::int32_t buildId, std::int32_t propid,
                                                  std::int32_t chapterID) {
    SpecShopSave* s = specShopSlot(buildId, chapterID);
    return s ? findIn(s->propDic, propid) : nullptr;
}

// Reads the table of the current chapter; there is no parameter to ask for another one. Callers
// must be ready for null when the id and level pair has no row.
const ShopPropsData_PropertyBase* PlayerDataMgr::GetShopPropData_Property(std::int32_t id, std::int32_t lv) {
    const auto* row = findLevelRow(ShopPropsData_DataBase::GetArray(0, GetGameChaperId()), id, lv);
    if (!row) engine::log::Error("未获取道具信息");
    return row;
}

const SpecShopPropsData_PropertyBase* PlayerDataMgr::GetSpecShopPropData_Property(std::int32_t id,
                                                                                  std::int32_t lv) {
    const auto* row = findLevelRow(SpecShopPropsData_DataBase::GetArray(0, GetGameChaperId()), id, lv);
    if (!row) engine::log::Error("未获取道具信息");
    return row;
}

const VendingPropsLevelData_PropertyBase* PlayerDataMgr::GetVendingPropData_Property(std::int32_t id,
                                                                                     std::int32_t lv) {
    // findLevelRow makes the same change on its own copy. Doing it here as well lets the log below
    // name the level that was really searched, 1 rather than 0.
    if (lv == 0) lv = 1;
    const auto* row = findLevelRow(VendingPropsLevelData_DataBase::GetArray(0, GetGameChaperId()), id, lv);
    if (!row) engine::log::Error("未获取道具信息:{}__{}", id, lv);
    return row;
}

// The stand is a member of the chapter, not a dictionary entry, so it exists whenever the chapter
// does and null can only mean a missing chapter.
VendingMachineSave* PlayerDataMgr::GetVendingMachineData(std::int32_t chapterID) {
    if (Chapter* c = GetChapter(chapterID)) return &c->VendingMachineSave;
    engine::log::Error("贩卖机未赋值");
    return nullptr;
}

// ---- service and clerk levels -----------------------------------------------------------------------------

void PlayerDataMgr::UpgradeShopSercice(std::int32_t shopIndex, std::int32_t chapterID,
                                       std::int32_t chapterSceneID) {
    ShopRoomSave* s = shopSlot(shopIndex, chapterID);
    if (!s) {
        engine::log::Error("找不到商店数据:{}:{}:{}", shopIndex, resolve(chapterID), chapterSceneID);
        return;
    }
    // The level rises before ComputServiceUpGold, so whatever that call derives from the record is
    // based on the new level.
    s->serviceLv += 1;
    s->ComputServiceUpGold();
    // The row is found by the record's shopRoomID, not by shopIndex, which is only the slot's key.
    // Without a row there is no maximum to compare with, and the completion check is skipped.
    if (const auto* row = ShopServiceData_DataBase::GetPropertyByID(s->shopRoomID, GetGameChaperId()))
        checkShopsComplete(s->serviceLv, row->MaxServiceLevel);
}

void PlayerDataMgr::UpgradeShopClerk(std::int32_t shopIndex, std::int32_t chapterID,
                                     std::int32_t chapterSceneID) {
    ShopRoomSave* s = shopSlot(shopIndex, chapterID);
    if (!s) {
        engine::log::Error("找不到商店数据:{}:{}", resolve(chapterID), chapterSceneID);
        return;
    }
    // Same order as for the service level: raise, recompute, then compare, here against MaxClerkLv
    // from the same table row.
    s->ClerkLv += 1;
    s->ComputClerkUpGold();
    if (const auto* row = ShopServiceData_DataBase::GetPropertyByID(s->shopRoomID, GetGameChaperId()))
        checkShopsComplete(s->ClerkLv, row->MaxClerkLv);
}

// Works like the ordinary shop's service raise but ends after the recompute: special shop levels
// do not start the chapter completion check.
void PlayerDataMgr::UpgradeSpecShopSercice(std::int32_t shopIndex, std::int32_t chapterID,
                                           std::int32_t chapterSceneID) {
    SpecShopSave* s = specShopSlot(shopIndex, chapterID);
    if (!s) {
        engine::log::Error("找不到商店数据:{}:{}:{}", shopIndex, resolve(chapterID), chapterSceneID);
        return;
    }
    s->serviceLv += 1;
    s->ComputServiceUpGold();
}

void PlayerDataMgr::UpgradeSpecShopClerk(std::int32_t shopIndex, std::int32_t chapterID,
                                         std::int32_t chapterSceneID) {
    SpecShopSave* s = specShopSlot(shopIndex, chapterID);
    if (!s) {
        engine::log::Error("找不到商店数据:{}:{}", resolve(chapterID), chapterSceneID);
        return;
    }
    s->ClerkLv += 1;
    s->ComputClerkUpGold();
}

// ---- goods ------------------------------------------------------------------------------------------------

void PlayerDataMgr::UnlockShopProp(std::int32_t buildId, std::int32_t propId, std::int32_t chapterID,
                                   std::int32_t) {
    // A missing slot is passed on as null goods, and unlockGoods then logs it.
    ShopRoomSave* s = shopSlot(buildId, chapterID);
    unlockGoods(s ? &s->propDic : nullptr, propId);
}

void PlayerDataMgr::UnlockSpecShopProp(std::int32_t buildId, std::int32_t propId, std::int32_t chapterID,
                                       std::int32_t) {
    SpecShopSave* s = specShopSlot(buildId, chapterID);
    unlockGoods(s ? &s->propDic : nullptr, propId);
}

void PlayerDataMgr::UpgradeShopProp(std::int32_t shopId, std::int32_t propId, std::int32_t chapterID,
                                    std::int32_t) {
    ShopRoomSave* s = shopSlot(shopId, chapterID);
    // The table is asked only when the slot holds the goods. Otherwise max stays null and
    // upgradeGoods stops at its goods check, before it would look at the row.
    const auto* max = s && s->propDic.count(propId)
                          ? ShopProps_DataBase::GetPropertyByID(propId, GetGameChaperId())
                          : nullptr;
    upgradeGoods(s ? &s->propDic : nullptr, propId, max, "道具等级错误");
}

void PlayerDataMgr::UpgradeSpecShopProp(std::int32_t shopId, std::int32_t propId, std::int32_t chapterID,
                                        std::int32_t) {
    SpecShopSave* s = specShopSlot(shopId, chapterID);
    // Same guard as for the ordinary shop, but the maximum comes from the special shop's own goods
    // table.
    const auto* max = s && s->propDic.count(propId)
                          ? SpecShopProps_DataBase::GetPropertyByID(propId, GetGameChaperId())
                          : nullptr;
    upgradeGoods(s ? &s->propDic : nullptr, propId, max, "特殊商店道具等级错误");
}

void PlayerDataMgr::VendingPropUpAndUnlock(std::int32_t propID, std::int32_t, std::int32_t chapterID) {
    Chapter* c = GetChapter(chapterID);
    if (!c) return;
    VendingMachineSave& m = c->VendingMachineSave;
    // One call serves both cases. Starting from an empty stand, calls with goods 3, 3 and 5 add 3,
    // raise 3 by one level and add 5. The stand's Level goes up by 2, once for each new kind and
    // not for the repeat.
    if (ShopPropsSave* g = findIn(m.propDic, propID)) {
        g->level += 1;
    } else {
        m.propDic[propID] = ShopPropsSave(propID);
        m.Level += 1;
    }
    // Needed on both paths, since either a goods level or the range of goods has just changed.
    m.ComputeShopIncome();
}

// ---- demolition and stored gold ---------------------------------------------------------------------------

void PlayerDataMgr::DestroyShopRoom(std::int32_t buildIndex, std::int32_t chapterID) {
    Chapter* c = GetChapter(chapterID);
    if (!c) return;
    ShopRoomSave* s = findIn(c->shopRoomSaveDic, buildIndex);
    if (!s) {
        engine::log::Error("没找到该店铺");
        return;
    }
    // Only an open shop can be demolished. A second call for the same slot ends here once its
    // state is no longer Open, so its stars are not taken off twice.
    if (s->roomState != RoomState::Open) {
        engine::log::Error("店铺没有解锁");
        return;
    }
    // A hook that returns true has dealt with the slot states itself, and the loop is skipped.
    // With no hook, or one that returns false, demolishing slot 2 marks it Destroyed, turns an
    // unopened slot 3 into WaitOpen, and leaves slot 1 and an open slot 4 alone.
    if (const auto& campus = Records().DestroyShopRoom; !campus || !campus(buildIndex))
        for (auto& [slot, shop] : c->shopRoomSaveDic) {
            if (slot == buildIndex)
                shop.roomState = RoomState::Destroyed;
            else if (slot > buildIndex && shop.roomState != RoomState::Open)
                shop.roomState = RoomState::WaitOpen;
        }
    // The shop's stars are deducted while the record still holds their number, so this has to stay
    // ahead of InitShopRoomData.
    SetSchoolStar(-s->AddSchoolStar, -1);
    s->InitShopRoomData(0);
    // Cleared after the re-initialisation, so the slot ends without goods whatever that call put
    // there.
    s->propDic.clear();
    // With a shop gone, the chapter no longer counts as fully built.
    c->curBuildComplete = false;
}

// Replaces the waiting amount and does not add to it; a caller that collects income must pass the
// new total, and zero empties the shop.
void PlayerDataMgr::SetShopRoomSavedRevenue(std::int32_t buildIndex, const BigInteger& count,
                                            std::int32_t chapterID) {
    ShopRoomSave* s = shopSlot(buildIndex, chapterID);
    if (!s) {
        engine::log::Error("没找到该店铺");
        return;
    }
    s->ShopSavedIncome_new = count;
}

}  // namespace save

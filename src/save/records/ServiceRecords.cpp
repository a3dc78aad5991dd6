// The shop records' own figures: upgrade costs, browse and checkout times and the income of one sale, all
// read from the current chapter's tables.
#include "save/records/ServiceRecords.h"

#include "core/GlobeMath.h"
#include "core/Saturating.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

// (base + n × add) scaled by n × factor + 1, the rate formed in single precision.
BigInteger upgradeCost(const BigInteger& base, const BigInteger& add, float factor, std::int32_t n) {
    // At level 1 n is 0, so the rate is 1 and the cost is the plain base. With base 100, add 50,
    // factor 0.1 and n 2 it is (100 + 100) × 1.2, about 240: the added gold and the rate both grow
    // with the level.
    const float rate = factor * static_cast<float>(n) + 1.0f;
    return core::Multiplication(base + add * n, rate);
}

// The time falls by one step per level above the first: base 10, step 0.5 and n 4 give 8.
float levelTime(std::int32_t baseTime, float step, std::int32_t n) {
    return static_cast<float>(baseTime) - step * static_cast<float>(n);
}

// A template because the shop and special shop tables have row types of their own that share these
// column names. Without a row the stored cost and time stay as they were.
template <class Row>
void computeService(ShopFields& s, const Row* row) {
    if (!row) return;
    // The tables hold the figures of level 1, so n counts the levels gained since then.
    const std::int32_t n = core::SubSat(s.serviceLv, 1);
    s.serviceUpGold_new = upgradeCost(BigInteger(row->ServiceUpBaseGold), BigInteger(row->ServiceUpAddGold),
                                      row->ServiceUpAddFactor, n);
    s.serviceTime = levelTime(row->ServiceBaseTime, row->ServiceAddTime, n);
}

template <class Row>
void computeClerk(ShopFields& s, const Row* row) {
    if (!row) return;
    const std::int32_t n = core::SubSat(s.ClerkLv, 1);
    s.ClerkUpGold_new = upgradeCost(BigInteger(row->ClerkUpGold), BigInteger(row->ClerkUpAddGold),
                                    row->ClerkUpUpAddFactor, n);
    s.clerkTime = levelTime(row->CutOffBaseTime, row->CutOffTimeUp, n);
}

// Must run before the two cost methods, which read the room id and the levels set here. With
// roomId 0 they return at once, so the former costs and times remain in the record.
void resetForKind(ShopFields& s, std::int32_t roomId) {
    s.AddSchoolStar = 0;
    s.shopRoomID = roomId;
    s.level = 1;
    s.serviceLv = 1;
    s.ClerkLv = 1;
    s.ShopSavedIncome_new = 0;
}

// Sums the level rows' incomes; a goods without a row adds nothing.
template <class Lookup>
BigInteger sumIncome(const Dict<std::int32_t, ShopPropsSave>& goods, Lookup lookup) {
    BigInteger sum = 0;
    // The row is looked up by the goods' own ID and level, not by the dictionary key. An empty
    // dictionary gives 0.
    for (const auto& [id, g] : goods)
        if (const auto* row = lookup(g.ID, g.level)) sum += BigInteger(row->Income);
    return sum;
}

std::int32_t chapter() {
    return PlayerDataMgr::GetGameChaperId();
}

}  // namespace

void ShopRoomSave::InitShopRoomData(std::int32_t roomId) {
    resetForKind(*this, roomId);
    ComputServiceUpGold();
    ComputClerkUpGold();
}

// Nothing here calls this on its own: after a goods is added or raised, the stored income stays
// old until the next call.
void ShopRoomSave::ComputeShopIncome() {
    ShopIncome_new = sumIncome(propDic, &PlayerDataMgr::GetShopPropData_Property);
}

void ShopRoomSave::ComputServiceUpGold() {
    if (shopRoomID > 0)
        computeService(*this, ShopServiceData_DataBase::GetPropertyByID(shopRoomID, chapter()));
}

void ShopRoomSave::ComputClerkUpGold() {
    if (shopRoomID > 0) computeClerk(*this, ShopServiceData_DataBase::GetPropertyByID(shopRoomID, chapter()));
}

void SpecShopSave::InitShopRoomData(std::int32_t roomId) {
    resetForKind(*this, roomId);
    ComputServiceUpGold();
    ComputClerkUpGold();
}

void SpecShopSave::ComputeShopIncome() {
    ShopIncome_new = sumIncome(propDic, &PlayerDataMgr::GetSpecShopPropData_Property);
}

void SpecShopSave::ComputServiceUpGold() {
    if (shopRoomID > 0)
        computeService(*this, SpecShopServiceData_DataBase::GetPropertyByID(shopRoomID, chapter()));
}

void SpecShopSave::ComputClerkUpGold() {
    if (shopRoomID > 0)
        computeClerk(*this, SpecShopServiceData_DataBase::GetPropertyByID(shopRoomID, chapter()));
}

void VendingMachineSave::ComputeShopIncome() {
    ShopIncome_new = sumIncome(propDic, &PlayerDataMgr::GetVendingPropData_Property);
}

}  // namespace save

// Saved records of the service facilities: reception desks, changing room, canteen, shops, special shop
// and vending stand.
#pragma once

#include "save/SaveTypes.h"

namespace save {

struct CashCheckItemSave {
    static constexpr ClassName kSerialClass{"Veltrum.CashCheckItemSave", kLibrary};
    std::int32_t serverTimeLev = 1;

    bool operator==(const CashCheckItemSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("serverTimeLev", serverTimeLev);
    }
};

// One reception desk: one entry per unlocked cashier line.
struct CashCheckSave {
    static constexpr ClassName kSerialClass{"Veltrum.CashCheckSave", kLibrary};
    List<CashCheckItemSave> cashCheckItemList;

    // A new desk: room for three lines, one open at level 1.
    static CashCheckSave New() {
        CashCheckSave s;
        s.cashCheckItemList.reserve(3);
        s.cashCheckItemList.emplace_back();
        return s;
    }
    bool operator==(const CashCheckSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("cashCheckItemList", cashCheckItemList);
    }
};

struct ChangeClothItemSave {
    static constexpr ClassName kSerialClass{"Veltrum.ChangeClothItemSave", kLibrary};
    std::int32_t serverTimeLev = 1;

    bool operator==(const ChangeClothItemSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("serverTimeLev", serverTimeLev);
    }
};

struct ChangeClothSave {
    static constexpr ClassName kSerialClass{"Veltrum.ChangeClothSave", kLibrary};
    List<ChangeClothItemSave> changeClothItemSaveList;

    static ChangeClothSave New() {
        ChangeClothSave s;
        s.changeClothItemSaveList.reserve(3);
        s.changeClothItemSaveList.emplace_back();
        return s;
    }
    bool operator==(const ChangeClothSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("changeClothItemSaveList", changeClothItemSaveList);
    }
};

struct FoodItmInfo {
    static constexpr ClassName kSerialClass{"Veltrum.FoodItmInfo", kLibrary};
    std::int32_t itemLevel = 0;

    bool operator==(const FoodItmInfo&) const = default;
    template <class V>
    void Visit(V& v) {
        v("itemLevel", itemLevel);
    }
};

// The canteen, key 1; a new record is all zero and the canteen manager fills it.
struct CanTingRoomSave {
    static constexpr ClassName kSerialClass{"Veltrum.CanTingRoomSave", kLibrary};
    std::int32_t canTingLevel = 0;
    Nullable<Dict<std::int32_t, FoodItmInfo>> foodRoomItemDic;
    std::int32_t unlockSitCount = 0;
    std::int32_t canTingTimeLevel = 0;
    RoomState roomState = RoomState::Open;

    bool operator==(const CanTingRoomSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("canTingLevel", canTingLevel);
        v("foodRoomItemDic", foodRoomItemDic);
        v("unlockSitCount", unlockSitCount);
        v("canTingTimeLevel", canTingTimeLevel);
        v("roomState", roomState);
    }
};

// One unlocked goods of a shop or product of the vending stand.
struct ShopPropsSave {
    static constexpr ClassName kSerialClass{"Veltrum.ShopPropsSave", kLibrary};
    std::int32_t ID = 0;
    std::int32_t level = 1;

    ShopPropsSave() = default;
    explicit ShopPropsSave(std::int32_t id) : ID(id) {}
    bool operator==(const ShopPropsSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("ID", ID);
        v("level", level);
    }
};

// The eighteen fields that a shop slot and the special shop share, in their saved order.
struct ShopFields {
    std::int32_t shopIndex = 0;
    std::int32_t shopRoomID = 0;
    std::int32_t level = 0;
    RoomState roomState = RoomState::Open;
    std::int32_t serviceLv = 1;
    std::int32_t ClerkLv = 1;
    std::int64_t serviceUpGold = 0;
    std::int64_t ClerkUpGold = 0;
    BigInteger serviceUpGold_new = 0;
    BigInteger ClerkUpGold_new = 0;
    float serviceTime = 0;
    float clerkTime = 0;
    std::int64_t ShopIncome = 0;
    std::int64_t ShopSavedIncome = 0;
    BigInteger ShopIncome_new = 0;
    BigInteger ShopSavedIncome_new = 0;
    Dict<std::int32_t, ShopPropsSave> propDic;
    std::int32_t AddSchoolStar = 0;

    bool operator==(const ShopFields&) const = default;
    template <class V>
    void VisitShopFields(V& v) {
        v("shopIndex", shopIndex);
        v("shopRoomID", shopRoomID);
        v("level", level);
        v("roomState", roomState);
        v("serviceLv", serviceLv);
        v("ClerkLv", ClerkLv);
        v("serviceUpGold", serviceUpGold);
        v("ClerkUpGold", ClerkUpGold);
        v("serviceUpGold_new", serviceUpGold_new);
        v("ClerkUpGold_new", ClerkUpGold_new);
        v("serviceTime", serviceTime);
        v("clerkTime", clerkTime);
        v("ShopIncome", ShopIncome);
        v("ShopSavedIncome", ShopSavedIncome);
        v("ShopIncome_new", ShopIncome_new);
        v("ShopSavedIncome_new", ShopSavedIncome_new);
        v("propDic", propDic);
        v("AddSchoolStar", AddSchoolStar);
    }
};

// One shop slot of the shop street, keyed by slot number.
struct ShopRoomSave : ShopFields {
    static constexpr ClassName kSerialClass{"Veltrum.ShopRoomSave", kLibrary};

    // Prepares the slot for a shop kind (0 on demolition): levels 1, no stars, nothing stored, costs anew.
    // State, goods and income stay as they are.
    void InitShopRoomData(std::int32_t roomId);
    // Income of one sale: the level rows' incomes of every goods.
    void ComputeShopIncome();
    // Cost of the next service (clerk) level and the browse (checkout) time of the present one.
    void ComputServiceUpGold();
    void ComputClerkUpGold();

    bool operator==(const ShopRoomSave&) const = default;
    template <class V>
    void Visit(V& v) {
        VisitShopFields(v);
    }
};

// The special shop: its desk count, then the shop fields.
struct SpecShopSave : ShopFields {
    static constexpr ClassName kSerialClass{"Veltrum.SpecShopSave", kLibrary};
    std::int32_t unlockSeatCount = 0;

    // As the shop slot's, from the special shop's tables.
    void InitShopRoomData(std::int32_t roomId);
    void ComputeShopIncome();
    void ComputServiceUpGold();
    void ComputClerkUpGold();

    bool operator==(const SpecShopSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("unlockSeatCount", unlockSeatCount);
        VisitShopFields(v);
    }
};

struct VendingMachineSave {
    static constexpr ClassName kSerialClass{"Veltrum.VendingMachineSave", kLibrary};
    std::int32_t Level = 1;
    bool isUpgrade = false;
    std::int64_t ShopIncome = 0;
    std::int64_t ShopSavedIncome = 0;
    BigInteger ShopIncome_new = 0;
    BigInteger ShopSavedIncome_new = 0;
    Dict<std::int32_t, ShopPropsSave> propDic;

    // Income of one coin round: the level rows' incomes of every product.
    void ComputeShopIncome();

    bool operator==(const VendingMachineSave&) const = default;
    template <class V>
    void Visit(V& v) {
        v("Level", Level);
        v("isUpgrade", isUpgrade);
        v("ShopIncome", ShopIncome);
        v("ShopSavedIncome", ShopSavedIncome);
        v("ShopIncome_new", ShopIncome_new);
        v("ShopSavedIncome_new", ShopSavedIncome_new);
        v("propDic", propDic);
    }
};

}  // namespace save

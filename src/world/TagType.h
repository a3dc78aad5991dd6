// Scene tags of tappable objects; a tag also names the kind of a locked plot.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace world {

// The tag string of a value is its name exactly as written; StartTag and EndTag only bound the list.
enum class TagType : int32_t {
    StartTag = 0,
    CashCheck = 1,
    ChangeCloth = 2,
    ClassRoom = 3,
    LiveRoom = 4,
    OfficeRoom = 5,
    ShopRoom = 6,
    CanTingRoom = 7,
    WaitOpen = 8,
    Reception = 9,
    Admission = 10,
    Promote = 11,
    Fountain = 12,
    WishHouse = 13,
    TechTree = 14,
    ReceiveHolyWaterUI = 15,
    Zerivizi = 16,
    ShopRoomGoldUI = 17,
    Reporter = 18,
    FlyHorse = 19,
    MagicTreeUI = 20,
    AutoSell = 21,
    LibrayRoom = 22,
    SpecShopRoom = 23,
    TrainingRoom = 24,
    DaliyDivinationUI = 25,
    Merchant = 26,
    EndTag = 27,
};

inline constexpr int kTagTypeCount = 28;

inline constexpr std::array<std::string_view, kTagTypeCount> kTagTypeNames = {
    "StartTag",           "CashCheck", "ChangeCloth",    "ClassRoom",    "LiveRoom",
    "OfficeRoom",         "ShopRoom",  "CanTingRoom",    "WaitOpen",     "Reception",
    "Admission",          "Promote",   "Fountain",       "WishHouse",    "TechTree",
    "ReceiveHolyWaterUI", "Zerivizi",  "ShopRoomGoldUI", "Reporter",     "FlyHorse",
    "MagicTreeUI",        "AutoSell",  "LibrayRoom",     "SpecShopRoom", "TrainingRoom",
    "DaliyDivinationUI",  "Merchant",  "EndTag",
};

// The tag string of a value; empty for a number outside the list.
constexpr std::string_view TagName(TagType tag) {
    auto i = static_cast<int32_t>(tag);
    return i >= 0 && i < kTagTypeCount ? kTagTypeNames[i] : std::string_view{};
}

}  // namespace world

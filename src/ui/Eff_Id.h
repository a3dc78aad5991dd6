// Effect kinds of the effect manager; the CamTo_ kinds also pick the camera director's look point.
#pragma once

#include <cstdint>

namespace ui {

// Values are stored and passed as numbers by the facilities; there is no 9.
enum class Eff_Id : int32_t {
    Eff_PromoteGold = 0,
    Eff_CashCheckGold = 1,
    Eff_CanTingGold = 2,
    Eff_ShopRoomGold = 3,
    Eff_Promote = 4,
    Eff_PromoteChip = 5,
    Eff_PromoteFail = 6,
    Eff_RoomProp = 7,
    Eff_Zerivizi = 8,
    CamTo_ClassRoom = 10,
    CamTo_ShopRoom = 11,
    CamTo_OfficeRoom = 12,
    CamTo_CanTingRoom = 13,
    CamTo_LiveRoom = 14,
    CamTo_CashCheck = 15,
    CamTo_Reception = 16,
    CamTo_Locker = 17,
    CamTo_TechTree = 18,
    CamTo_WishHouse = 19,
    CamTo_Fountain = 20,
    CamTo_Door = 21,
    CamTo_Vending = 22,
    CamTo_Library = 23,
    CamTo_Exam = 24,
    CamTo_SpecShop = 25,
    CamTo_Student = 26,
};

}  // namespace ui

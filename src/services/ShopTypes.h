// The gold bubbles' keys and owner kinds, shared by the shops, the special shop and the vending stand.
#pragma once

namespace services {

// A bubble's key: the vending stand, the four shop slots, the special shop.
struct ShopIndexKey {
    static constexpr int ID_Vending = 0;
    static constexpr int ID_Shop1 = 1;
    static constexpr int ID_Shop2 = 2;
    static constexpr int ID_Shop3 = 3;
    static constexpr int ID_Shop4 = 4;
    static constexpr int Ty_SpecShop = 5;
};

enum class ShopType { Ty_Shop = 0, Ty_SpecShop = 1, Ty_Vending = 2 };

}  // namespace services

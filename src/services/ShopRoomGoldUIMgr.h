// The gold bubbles over the shops, the special shop and the vending stand: a sale adds to a bubble and to
// its facility's record, a tap pays the bubble into the chapter's gold.
#pragma once

#include <map>

#include "core/BigInt.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "services/ShopTypes.h"

namespace services {

// On the root of a "ShopRoomGoldUI" instance; its object is tagged for taps.
class ShopRoomGoldClickUI : public engine::Component {
public:
    ShopType shopType = ShopType::Ty_Shop;
    core::BigInteger CurGoldCount = 0;
    int build = 0;

    // Takes the key and the amount its record holds; hidden while that is 0 or less.
    void OnStart_shop(int key, ShopType type);
    void AddGold(const core::BigInteger& sale, ShopType type);
    // Pays the amount into gold with the fly-to-display effect, clears the record and hides.
    void ReceiveGold();

private:
    void store(const core::BigInteger& amount);
};

class ShopRoomGoldUIMgr {
public:
    // Makes or re-shows the bubble of a key and places it for its owner.
    static void OnInit(int key, int kind, ShopType type);
    // One sale of the facility, with its bonuses; dropped for a key without a bubble.
    static void AddGold(int key, ShopType type);
    static void ReceiveGold(ShopRoomGoldClickUI* bubble);
    static void ReceiveGold(int key);
    // A demolished shop: its bubble hides and pays out.
    static void DestroyShopRoom(int key);
    static ShopRoomGoldClickUI* Get(int key);

    // The facility multiplier of a sale: 1 + c/100 + d/100 + r/100 by owner (see the bubble rules).
    static float SaleFactor(ShopType type);
    // The amount a record holds for a bubble, and its store.
    static core::BigInteger StoredAmount(int key, ShopType type);
    static void SetStoredAmount(int key, ShopType type, const core::BigInteger& amount);

private:
    static engine::GameObject* NewUiParent();
    static inline std::map<int, engine::Ref<ShopRoomGoldClickUI>> shopRoomUIDic;
    static inline engine::Ref<engine::GameObject> UiParent;
};

}  // namespace services

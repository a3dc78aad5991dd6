// One cell of the shop panel's black-market tab: an offer with its icon, amount, price and rarity glow,
// the extra slot bought with jewels after the last offer, or a locked cell.
#pragma once

#include <string>

#include "core/BigInt.h"
#include "engine/tween/Tween.h"
#include "save/PlayerData.h"
#include "services/ShopUpgradePanel.h"

struct IllicitMarket_PropertyBase;

namespace services {

// What the cell asks of the shop panel that holds it (the mall panel).
class IllicitMarketHost {
public:
    virtual ~IllicitMarketHost() = default;
    virtual void BuyIllicitMarketGoods(save::IllicitGoods& offer, class IllicitMarketItem& cell) = 0;
    virtual void ShowGemAndWeaponData(save::IllicitGoods& offer, IllicitMarketItem& cell) = 0;
    // Whether one more offer can be drawn for an extra slot.
    virtual bool CanDrawExtend() = 0;
    // Draws the extra slot's offer and redraws the cells.
    virtual void UnlockNewExtend() = 0;
};

class IllicitMarketItem : public ShopWidgets {
public:
    static inline IllicitMarketHost* host = nullptr;

    save::IllicitGoods* IllicitGoods = nullptr;
    const IllicitMarket_PropertyBase* Goods_proper = nullptr;
    // What the cell shows, read by the panel and the tests.
    std::string iconName, amountText, priceText, statusText;
    int glowSprite = -1;  // -1 none, else the index into the glow sprites
    bool sparkle = false, buyShown = false, buyInteractable = false, currencyGrey = false, free = false;
    bool extendShown = false, lockShown = false, hidden = false, pulsing = false;

    // The player's balance of a price currency (1 gold, 2 jewels, 3 wizard chips, 4 holy water, 5 magic
    // fruit); -1 for any other.
    static core::BigInteger Balance(int currency);

    void OnInit(save::IllicitGoods& offer);
    void OntUnlock(int cellIndex);
    void SetIsBuy();
    void PlayPulseEff();
    // The jewel button of the cell after the offers.
    void BuyExtend();

protected:
    void OnEnable() override;

    engine::Tween tween;

private:
    void wire();
    bool wired_ = false;
    bool pulseMade_ = false;
};

}  // namespace services

// A black-market cell: an offer, the extra slot or a locked cell.
#include "services/IllicitMarketItem.h"

#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"
#include "ui/TipsMgr.h"

namespace services {

using core::BigInteger;
using save::PlayerDataMgr;

namespace {

BigInteger entry(const save::Array<BigInteger>& a, int i) {
    return i >= 0 && i < static_cast<int>(a.size()) ? a[i] : BigInteger(0);
}

const char* awardIcon(int kind) {
    switch (kind) {
        case 1:
            return "award_1";
        case 2:
            return "award_2";
        case 3:
            return "award_7";
        case 4:
            return "award_3";
        case 5:
            return "award_4";
        default:
            return nullptr;
    }
}

int extendPrice() {
    return AppConst_Data::DataArray.ExtendNeedJewelCount;
}

}  // namespace

BigInteger IllicitMarketItem::Balance(int currency) {
    switch (currency) {
        case 1:
            return PlayerDataMgr::GetGold(-1);
        case 2:
            return PlayerDataMgr::GetMagicStone();
        case 3:
            return PlayerDataMgr::GetWizardChip();
        case 4:
            return PlayerDataMgr::GetHolyWater();
        case 5:
            return PlayerDataMgr::GetMagicFruit();
        default:
            return -1;
    }
}

void IllicitMarketItem::wire() {
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = button("Buy_Btn"))
        b->onClick.AddListener([this] {
            if (host && IllicitGoods) host->BuyIllicitMarketGoods(*IllicitGoods, *this);
        });
    if (engine::Button* b = button("data_btn"))
        b->onClick.AddListener([this] {
            if (host && IllicitGoods) host->ShowGemAndWeaponData(*IllicitGoods, *this);
        });
    if (engine::Button* b = button("ExtendJewel_btn")) b->onClick.AddListener([this] { BuyExtend(); });
}

void IllicitMarketItem::OnInit(save::IllicitGoods& offer) {
    wire();
    const int c = PlayerDataMgr::GetGameChaperId();
    gameObject().SetActive(true);
    hidden = false;
    show("NotUnlock_Obj", false);
    extendShown = lockShown = false;
    IllicitGoods = &offer;
    Goods_proper = IllicitMarket_DataBase::GetPropertyByID(offer.id);
    show("Expend_img", true);
    amountText.clear();
    setText("count_text", "");
    setText("GemName", "");
    if (const char* icon = awardIcon(offer.propID)) {
        iconName = icon;
        const BigInteger n = entry(offer.propCount, c - 1);
        amountText = offer.propID == 1 ? core::GlobeFunction::NumberExtension(n) : n.str();
        setText("count_text", amountText);
    } else if (offer.propID == 6) {
        if (const auto* gem = PlayerDataMgr::GetGemLevelProper(static_cast<int>(entry(offer.propCount, 0)),
                                                               static_cast<int>(entry(offer.propCount, 1)))) {
            iconName = gem->GemIcon.value_or("");
            setText("GemName", LanguageMgr::GetTranstion(gem->Name));
        }
    } else if (offer.propID == 7) {
        if (const auto* weapon = PlayerDataMgr::GetWeaponLevelProper(
                static_cast<int>(entry(offer.propCount, 0)), static_cast<int>(entry(offer.propCount, 1)))) {
            iconName = weapon->WeaponIcon.value_or("");
            setText("GemName", LanguageMgr::GetTranstion(weapon->Name));
        }
    }
    const int grade = Goods_proper ? Goods_proper->Grade : 1;
    sparkle = grade >= 3;
    glowSprite = grade <= 1 ? -1 : grade == 4 ? 1 : 0;
    show("EffBg_Img", glowSprite >= 0);
    show("Eff_Img", sparkle);
    const BigInteger price = entry(offer.ExpendCount, c - 1);
    priceText = core::GlobeFunction::NumberExtension(price);
    setText("Expend_text", priceText);
    free = Goods_proper && Goods_proper->FreeProp == 1;
    buyInteractable = true;
    currencyGrey = false;
    if (free) {
        setText("Expend_free_text", LanguageMgr::GetTranstion(107, 6));
        show("Expend_free_text", true);
        show("Expend_text", false);
        show("Expend_img", false);
    } else {
        show("Expend_free_text", false);
        show("Expend_text", true);
        const int currency = Goods_proper ? Goods_proper->Expend : 0;
        if (awardIcon(currency) && currency >= 1 && currency <= 5 && Balance(currency) < price) {
            buyInteractable = false;
            currencyGrey = true;
        }
    }
    if (engine::Button* b = button("Buy_Btn")) b->interactable = buyInteractable;
    statusText.clear();
    buyShown = !offer.isBuy;
    show("Buy_Btn", buyShown);
    if (offer.isBuy) statusText = LanguageMgr::GetTranstion(107, 5);
    if (price == 0) statusText = LanguageMgr::GetTranstion(107, 6);
    setText("isBuy_Text", statusText);
    PlayPulseEff();
}

void IllicitMarketItem::OntUnlock(int cellIndex) {
    wire();
    IllicitGoods = nullptr;
    Goods_proper = nullptr;
    pulsing = false;
    if (cellIndex != 3 && !PlayerDataMgr::GetChapter(3)) {
        hidden = true;
        gameObject().SetActive(false);
        return;
    }
    hidden = false;
    gameObject().SetActive(true);
    show("NotUnlock_Obj", true);
    const save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    const int offers = data && data->IllicitMarket ? static_cast<int>(data->IllicitMarket->Goods.size()) : 0;
    if (cellIndex != offers) {
        extendShown = false;
        lockShown = true;
        show("ExtendJewel_btn", false);
        show("lockobj", true);
        setText("Notlock_text", LanguageMgr::GetTranstion(107, 9));
        return;
    }
    extendShown = true;
    lockShown = false;
    show("ExtendJewel_btn", true);
    show("lockobj", false);
    const std::string label = LanguageMgr::GetTranstion(107, 13);
    const std::string count = std::to_string(extendPrice());
    const bool rich = PlayerDataMgr::GetMagicStone() >= extendPrice();
    setText("Extendjewel_Text", rich ? label : "<color=#5D5D5D>" + label + "</color>");
    setText("ExtendjewelCount_Text", rich ? count : "<color=#C03232>" + count + "</color>");
}

void IllicitMarketItem::SetIsBuy() {
    if (!IllicitGoods || !IllicitGoods->isBuy) return;
    statusText = LanguageMgr::GetTranstion(107, 5);
    setText("isBuy_Text", statusText);
    buyShown = false;
    show("Buy_Btn", false);
    setText("Expend_text", "");
    setText("Expend_free_text", "");
}

void IllicitMarketItem::BuyExtend() {
    ui::MusicMgr::Play("click");
    if (PlayerDataMgr::GetMagicStone() < extendPrice()) {
        if (ui::TipsMgr* tips = ui::TipsMgr::Instance())
            tips->OpenMagicTreeTipsUI(ui::TipsType::CommonTips, LanguageMgr::GetTranstion(107, 19));
        return;
    }
    // The slot is paid only when an offer can be drawn for it.
    if (!host || !host->CanDrawExtend()) return;
    save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    if (!data || !data->IllicitMarket) return;
    data->IllicitMarket->playAdsCount_extend = core::IncSat(data->IllicitMarket->playAdsCount_extend);
    PlayerDataMgr::SetMagicStone(-extendPrice());
    host->UnlockNewExtend();
}

void IllicitMarketItem::PlayPulseEff() {
    pulsing = Goods_proper && Goods_proper->Grade != 1;
    engine::GameObject* glow = obj("EffBg_Img");
    if (!pulsing || !glow) return;
    glow->transform().SetLocalScale(glm::vec3(0.9f));
    // Made once and kept for the cell's life.
    if (!pulseMade_) {
        pulseMade_ = true;
        tween = engine::tween::Scale(glow->transform(), glm::vec3(1.1f), 2.0);
        tween.SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void IllicitMarketItem::OnEnable() {
    PlayPulseEff();
}

}  // namespace services

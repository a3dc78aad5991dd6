// The shop panel's black market: the day's goods drawn by star band, buying them, the advert redraw, extra
// slots, the gem and weapon popup and the countdown to the next day's goods.
#pragma once

#include <string>
#include <vector>

#include "core/BigInt.h"
#include "core/DateTime.h"
#include "services/IllicitMarketItem.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace progression {

struct JewelMallPanelData : ui::UIDataBase {};

class JewelMallPanel : public ui::UIBase, public services::IllicitMarketHost {
public:
    static constexpr int kCells = 8;

    save::IllicitMarket* marketSave = nullptr;
    std::vector<const IllicitMarket_PropertyBase*> tempList;
    std::vector<int> weights;
    std::vector<services::IllicitMarketItem*> illicitMarketiItem;
    engine::GameObject* GoodsItem = nullptr;
    bool beginIllicitMarket = false, isClickIll = false, isClickToggle = false, showGemData = false;
    float ShowdataTime = 0;

    engine::GameObject *IllicitMarketPanel_obj = nullptr, *IllicitMarketTog_obj = nullptr,
                       *IllicitMarketTips_obj = nullptr, *ad_obj = nullptr, *IllicitTop_obj = nullptr;
    engine::Text *IllicitMarket_Text = nullptr, *IllicitMarkethand_Text = nullptr,
                 *IllicitMarketDesc_Text = nullptr, *IllicitMarketDTime_Text = nullptr,
                 *playAds_text = nullptr, *playAdsCount_text = nullptr, *GemName_text = nullptr,
                 *GemDesc_text = nullptr, *Title_Text = nullptr;
    engine::Button *playAds_btn = nullptr, *CloseBtn_Btn = nullptr;
    engine::Toggle* IllicitMarket_Tog = nullptr;
    engine::Image* WeaponIcon_img = nullptr;

    static void Open();
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void SetText();
    void SetIllicitMartIsOn();
    void ShowIllicitMarketTips();
    bool IsNeedWatchAds() const;

    void Init_IllicitMet();
    void InitInllcitMarketGoods();
    void SetGoods(save::IllicitGoods& goods);
    static core::BigInteger SetCurChapterGoodsCount(const IllicitMarket_PropertyBase& row);
    int RandomByWeight(std::vector<int>& list);
    void RefreshIllicitGoods();
    // The advert redraw button: once a day.
    void PlayAdsRefresh();

    // services::IllicitMarketHost
    void BuyIllicitMarketGoods(save::IllicitGoods& offer, services::IllicitMarketItem& cell) override;
    void ShowGemAndWeaponData(save::IllicitGoods& offer, services::IllicitMarketItem& cell) override;
    bool CanDrawExtend() override;
    void UnlockNewExtend() override;

    // The calendar date of `now` has passed that of `last` (each field compared by itself).
    static bool IsNewDay(core::DateTime last, core::DateTime now);
    // The countdown to midnight as the market shows it.
    static std::string CountdownText(core::DateTime now);

protected:
    void Awake() override;
    void Update() override;

private:
    void close();
    void enterMarket(bool on);
    void showCells();
    void loadIcon(save::IllicitGoods& offer, services::IllicitMarketItem& cell);
    // The rows a draw may take beside the free and certain goods, in the player's star band.
    std::vector<const IllicitMarket_PropertyBase*> regularCandidates(bool skipOwned) const;
    void addGood(const IllicitMarket_PropertyBase& row);
};

}  // namespace progression

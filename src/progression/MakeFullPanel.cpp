// The gold top-up panel: the gap, the uses left, and filling the gap before the upgrade runs.
#include "progression/MakeFullPanel.h"

#include <algorithm>

#include "core/GlobeFunction.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsHooks.h"
#include "progression/MakeFullBtn.h"
#include "save/PlayerDataHooks.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"

namespace progression {

namespace {

using core::BigInteger;
using core::GlobeFunction;
using save::PlayerDataMgr;

// A widget that is missing stays null and is skipped.
void setText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

int stars() {
    return PlayerDataMgr::GetAllChaperSchoolStar();
}

// Without player data this gives 0, which makes OnShow pick the grey button.
int usesLeft() {
    return PlayerDataMgr::g_playerData ? PlayerDataMgr::g_playerData->makeFullCount : 0;
}

// The price to fill: the opening button's latest one while it still holds the offer, else the panel's.
BigInteger priceOf(const MakeFullPanelData& data) {
    // OnShow and MakeFull both take the price from here, so the gap shown and the gap filled
    // follow one rule. If the panel opened at 1000 and the holder's price has since become 1200,
    // the result is 1200; once the offer has ended, it is the stored 1000.
    MakeFullBtn* source = data.source.get();
    return source && source->HoldsOffer() ? source->UpGlod : data.UpGlod;
}

}  // namespace

void MakeFullPanel::Awake() {
    UIBase::Awake();
    HeadName_Text = Widget<engine::Text>("HeadName_Text");
    Desc_Text = Widget<engine::Text>("Desc_Text");
    Desc2_Text = Widget<engine::Text>("Desc2_Text");
    MakeCount_Text = Widget<engine::Text>("MakeCount_Text");
    ReturnBtn_Text = Widget<engine::Text>("ReturnBtn_Text");
    JewelBtn_Text = Widget<engine::Text>("JewelBtn_Text");
    JewelGryBtn_Text = Widget<engine::Text>("JewelGryBtn_Text");
    Return_btn = Widget<engine::Button>("Return_btn");
    jewel_btn = Widget<engine::Button>("jewel_btn");
    jewelGry_btn = Widget<engine::Button>("jewelGry_btn");
}

// Sets what stays the same between showings; the gap, the uses left and the choice of jewel button
// are left to OnShow. The cost goes on both the active and the grey button, since either may be
// the one displayed.
void MakeFullPanel::OnInit() {
    setText(HeadName_Text, LanguageMgr::GetTranstion(54, 22));
    setText(ReturnBtn_Text, LanguageMgr::GetTranstion(1, 17));
    const std::string jewels = std::to_string(AppConst_Data::DataArray.MakeFullNeedJewel);
    setText(JewelBtn_Text, jewels);
    setText(JewelGryBtn_Text, jewels);
    // Cancelling only logs and hides the panel. The offer keeps running and no use is spent.
    auto cancel = [] {
        platform::GoogleADSManager::LogCancelWatch(platform::E_AdsNameEnum::ads_fillPost, stars());
        ui::UIMgr::HideUI<MakeFullPanel>();
    };
    for (engine::Button* b : {Return_btn, Widget<engine::Button>("CloseBtn_Btn")})
        if (b) b->onClick.AddListener(cancel);
    if (jewel_btn) jewel_btn->onClick.AddListener([this] { MakeFull(false); });
}

// Null data, or data of another type, leaves the previous mPanelData in place. If there has been
// none yet, the price counts as 0.
void MakeFullPanel::OnShow(const ui::UIDataPtr& data) {
    if (auto d = std::dynamic_pointer_cast<MakeFullPanelData>(data)) mPanelData = d;
    const BigInteger price = mPanelData ? priceOf(*mPanelData) : BigInteger(0);
    // Clamped because gold may have passed the price: price 1000 with gold 900 shows 100, while
    // gold 1100 would give -100 and shows 0.
    const BigInteger gap = std::max(price - PlayerDataMgr::GetGold(-1), BigInteger(0));
    setText(Desc_Text, LanguageMgr::GetTranstion(
                           54, 23, "<color=#e4810c>" + GlobeFunction::NumberExtension(gap) + "</color>"));
    setText(Desc2_Text, LanguageMgr::GetTranstion(54, 24));
    setText(MakeCount_Text, LanguageMgr::GetTranstion(54, 25, usesLeft()));
    // With no use left the jewel button stays grey too: a use at 0 is refused.
    const bool canPay =
        PlayerDataMgr::GetMagicStone() >= AppConst_Data::DataArray.MakeFullNeedJewel && usesLeft() > 0;
    // The two buttons share one condition, so exactly one of them is active.
    if (jewel_btn) jewel_btn->gameObject().SetActive(canPay);
    if (jewelGry_btn) jewelGry_btn->gameObject().SetActive(!canPay);
    platform::GoogleADSManager::LogScreenEnter(platform::E_AdsNameEnum::ads_fillPost, stars());
}

// Returns false when refused, with nothing spent, and true once either branch has used up a
// top-up.
bool MakeFullPanel::MakeFull(bool /*free*/) {
    if (!mPanelData || !PlayerDataMgr::g_playerData) return false;
    save::PlayerData& data = *PlayerDataMgr::g_playerData;
    const int need = AppConst_Data::DataArray.MakeFullNeedJewel;
    // Checked again at the tap: the uses and the jewels may have changed since the panel showed.
    if (data.makeFullCount <= 0 || PlayerDataMgr::GetMagicStone() < need) {
        engine::log::Info("补足金币被拒绝: 次数{} 魔力{}", data.makeFullCount,
                          PlayerDataMgr::GetMagicStone());
        ui::UIMgr::HideUI<MakeFullPanel>();
        return false;
    }
    // A copy, because the opening button shares this object and may rewrite it, and the callbacks
    // below can run arbitrary upgrade code. The price is likewise read before the click, which may
    // change or end the offer.
    const MakeFullPanelData args = *mPanelData;
    const BigInteger price = priceOf(args);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    if (price > gold) {
        // Both setters are given a change, not a new total: price 1000 with gold 900 adds 100,
        // bringing the gold exactly to the price.
        PlayerDataMgr::SetMagicStone(-need);
        PlayerDataMgr::SetGold(price - gold, -1);
        ui::UIMgr::HideUI<MakeFullPanel>();
        // The click comes after the gold is added, so the upgrade finds its full price there. Both
        // the button and the room action are optional, and each runs if set.
        if (args.upBtn) args.upBtn->onClick.Invoke();
        if (args.BulidRoomAction) args.BulidRoomAction(args.buildIndex, args.roomId);
        data.makeFullCount -= 1;
        data.makeFullTime = core::TimeHelp::GetNowTime();
    } else {
        // The gold grew while the panel was open: no jewels, and a tenth of the price on top.
        ui::UIMgr::HideUI<MakeFullPanel>();
        // Here the player's own gold covers the upgrade, so the click goes first and the gift
        // follows. The division drops the remainder: a price of 1009 gives 100.
        if (args.upBtn) args.upBtn->onClick.Invoke();
        PlayerDataMgr::SetGold(price / 10, -1);
        if (args.BulidRoomAction) args.BulidRoomAction(args.buildIndex, args.roomId);
        data.makeFullCount -= 1;
        // The gold display hook is optional and is called last, after the gift has been added.
        if (auto& renew = PlayerDataMgr::Hooks().RenewalText_Gold) renew();
    }
    return true;
}

}  // namespace progression

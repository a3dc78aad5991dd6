// The top-up button: starting, keeping and ending the single running offer, and the callers' rule.
#include "progression/MakeFullBtn.h"

#include "core/GlobeFunction.h"
#include "core/Regenerations.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsHooks.h"
#include "progression/MakeFullPanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
#include "tables/TableFamilies.h"
#include "ui/ChildLookup.h"
#include "ui/UIMgr.h"

namespace progression {

namespace {

using core::BigInteger;
using core::GlobeFunction;
using save::PlayerDataMgr;

}  // namespace

// The click button is looked up on this object first and then on a child, while the texts and
// Pulse are searched for only if not already set. The panel data made here holds upBtn and UpGlod
// as they are now; OpenPanel overwrites both before each showing.
void MakeFullBtn::Awake() {
    makeClick_btn = gameObject().GetComponent<engine::Button>();
    if (!makeClick_btn) makeClick_btn = ui::ChildAt<engine::Button>(transform(), "makeClick_btn");
    if (!click_Text) click_Text = ui::ChildAt<engine::Text>(transform(), "click_Text");
    if (!Gold_Text) Gold_Text = ui::ChildAt<engine::Text>(transform(), "Gold_Text");
    if (!pulseTrans) pulseTrans = transform().Find("Pulse");
    makeFullPanelData = std::make_shared<MakeFullPanelData>(upBtn, UpGlod);
    if (makeClick_btn) makeClick_btn->onClick.AddListener([this] { OpenPanel(); });
}

void MakeFullBtn::OnEnable() {
    if (pulseTrans) engine::tween::Scale(*pulseTrans, pulseScale, 0.8);
}

// Hiding leaves the offer flag and holder untouched, so a later CheckMakeFull can show the button
// again or end the offer. Gold equal to the price already hides it.
void MakeFullBtn::Update() {
    // The offer keeps running; only the button goes once the gold covers the price.
    if (UpGlod <= PlayerDataMgr::GetGold(-1)) hide();
}

void MakeFullBtn::hide() {
    gameObject().SetActive(false);
}

void MakeFullBtn::setLabelAndPrice(const std::string& label, const BigInteger& price) {
    UpGlod = price;
    if (click_Text) click_Text->SetText(label);
    if (Gold_Text) Gold_Text->SetText(GlobeFunction::NumberExtension(price));
}

// Both tests are needed: the flag says an offer runs, the object says whose it is.
bool MakeFullBtn::HoldsOffer() const {
    return GlobeFunction::isBeginMakeFull && GlobeFunction::beginMakeFull_btn == &gameObject();
}

MakeFullBtn* MakeFullBtn::Holder() {
    if (!GlobeFunction::isBeginMakeFull) return nullptr;
    engine::GameObject* object = GlobeFunction::beginMakeFull_btn.get();
    return object ? object->GetComponent<MakeFullBtn>() : nullptr;
}

// Both bounds are strict. With MakeFullGoldRote at 50 and a price of 1000, gold from 501 to 999
// passes, while 500 and 1000 fail. Dividing by 100.0f keeps the fraction.
bool MakeFullBtn::GapRuleHolds(const BigInteger& price, const BigInteger& gold) {
    const float share = float(AppConst_Data::DataArray.MakeFullGoldRote) / 100.0f;
    return GlobeFunction::Multiplication(price, share) < gold && gold < price;
}

// A running offer is never replaced: its holder stays as it is and another button hides. The gap
// rule is not tested here; Refresh does that before calling.
void MakeFullBtn::OnShow(engine::Button* upgradeButton, const std::string& label, const BigInteger& price) {
    if (GlobeFunction::isBeginMakeFull) {
        if (!HoldsOffer()) hide();
        return;
    }
    if (PlayerDataMgr::GetClassRoomUnlockCount(2) > 2 && PlayerDataMgr::g_playerData) {
        // The refill runs before the count is read, so uses that are due again count in this same
        // call.
        ComputeMakeFullTime();
        if (PlayerDataMgr::g_playerData->makeFullCount > 0) {
            GlobeFunction::isBeginMakeFull = true;
            GlobeFunction::beginMakeFull_btn = &gameObject();
            gameObject().SetActive(true);
            setLabelAndPrice(label, price);
            upBtn = upgradeButton;
            platform::GoogleADSManager::LogScreenShow(platform::E_AdsNameEnum::ads_fillPost,
                                                      PlayerDataMgr::GetAllChaperSchoolStar());
            return;
        }
    }
    hide();
}

// The new price is stored before the gap rule runs, so the rule judges the current price rather
// than the one the offer began with.
void MakeFullBtn::CheckMakeFull(const std::string& label, const BigInteger& price) {
    if (!HoldsOffer()) return;
    if (!label.empty()) setLabelAndPrice(label, price);
    if (GapRuleHolds(UpGlod, PlayerDataMgr::GetGold(-1))) {
        gameObject().SetActive(true);
        return;
    }
    // The rule fails when gold reaches the price and also when it falls to the share or below.
    // Either way the slot is freed for another button.
    ClearMakeFullBtn();
    hide();
}

void MakeFullBtn::ComputeMakeFullTime() {
    if (!PlayerDataMgr::g_playerData) return;
    const auto& c = AppConst_Data::DataArray;
    core::ComputeMakeFullTime(*PlayerDataMgr::g_playerData, c.LotteryResetTime, c.MakeFullMaxCount);
}

void MakeFullBtn::ClearMakeFullBtn() {
    GlobeFunction::isBeginMakeFull = false;
    GlobeFunction::beginMakeFull_btn = nullptr;
}

// The data object is reused, so its fields are renewed at each opening. Passing the button as
// source lets the panel follow price changes made while it is open.
void MakeFullBtn::OpenPanel() {
    if (!makeFullPanelData) makeFullPanelData = std::make_shared<MakeFullPanelData>();
    makeFullPanelData->UpGlod = UpGlod;
    makeFullPanelData->upBtn = upBtn;
    makeFullPanelData->source = this;
    ui::UIMgr::ShowPanel<MakeFullPanel>(makeFullPanelData);
}

void MakeFullBtn::Refresh(MakeFullBtn* btn, engine::Button* upgradeButton, const std::string& label,
                          const BigInteger& price, bool upgradePossible) {
    // Reported before the null test, so upgrades on panels without the widget are seen too.
    if (upgradeShown) upgradeShown(upgradeButton, price, upgradePossible);
    if (!btn) return;
    // Hidden first, so the button is visible afterwards only if CheckMakeFull or OnShow turns it
    // back on.
    btn->hide();
    if (!upgradePossible) {
        // Only the holder may end the offer; otherwise an impossible upgrade here would cancel one
        // running on another button.
        if (btn->HoldsOffer()) ClearMakeFullBtn();
        return;
    }
    // This must come before the test for a new offer, since it may end this button's own offer and
    // clear the flag that the test reads.
    btn->CheckMakeFull(label, price);
    if (!GlobeFunction::isBeginMakeFull && GapRuleHolds(price, PlayerDataMgr::GetGold(-1)))
        btn->OnShow(upgradeButton, label, price);
}

}  // namespace progression

// The touch-advert offer panel: reward values fixed once per offer, the countdown held while it shows, the
// advert paying the gold part and starting the boost.
#include "progression/TouchAdPanel.h"

#include <algorithm>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsHooks.h"
#include "platform/PlayAdMgr.h"
#include "progression/AdvertBonus.h"
#include "progression/TouchAdMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace progression {

namespace {

using core::BigInteger;
using core::GlobeFunction;
using save::PlayerDataMgr;
using save::TouchAdType;

void setText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

int clampTo(int v, const tables::NumberArray<int32_t>& bounds, const char* what) {
    const int lo = tables::TuningAt(bounds, 0, v, what);
    const int hi = tables::TuningAt(bounds, 1, v, what);
    // With bounds 5 and 20, 3 becomes 5 and 25 becomes 20. If the bounds were swapped, the lower
    // one would win, since it is applied last.
    return std::max(lo, std::min(hi, v));
}

}  // namespace

// Widgets are found by name, so these strings must match the panel's layout. A wrong name shows up
// only as a missing text or a dead button, because later code skips null widgets.
void TouchAdPanel::Awake() {
    UIBase::Awake();
    Close_btn = Widget<engine::Button>("Close_btn");
    BgCloseBtn = Widget<engine::Button>("BgCloseBtn");
    Ad_btn = Widget<engine::Button>("Ad_btn");
    AdIcon_btn = Widget<engine::Button>("AdIcon_btn");
    Name_text = Widget<engine::Text>("Name_text");
    Desc_Text = Widget<engine::Text>("Desc_Text");
    RewardDesc_Text = Widget<engine::Text>("RewardDesc_Text");
    RewardUpDesc_text = Widget<engine::Text>("RewardUpDesc_text");
    Profit_Text = Widget<engine::Text>("Profit_Text");
    ProfitGold_Text = Widget<engine::Text>("ProfitGold_Text");
    StudyProfitGold_Text = Widget<engine::Text>("StudyProfitGold_Text");
    StudyRewardGoldCount_Text = Widget<engine::Text>("StudyRewardGoldCount_Text");
    RewardGoldCount_Text = Widget<engine::Text>("RewardGoldCount_Text");
    Btn_Text = Widget<engine::Text>("Btn_Text");
    RewardDescbg_obj = Obj("RewardDescbg_obj");
    RewardGoldbg_obj = Obj("RewardGoldbg_obj");
    StudyText_obj = Obj("StudyText_obj");
    ShopReward_obj = Obj("ShopReward_obj");
    icon_img = Widget<engine::Image>("icon_img");
}

void TouchAdPanel::OnInit() {
    setText(Profit_Text, LanguageMgr::GetTranstion(54, 17) + ":");
    setText(ProfitGold_Text, LanguageMgr::GetTranstion(54, 12) + ":");
    setText(StudyProfitGold_Text, LanguageMgr::GetTranstion(54, 17) + ":");
    if (Ad_btn)
        Ad_btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            // Worked out at the click and not when the listener is added, because one panel serves
            // all kinds and the kind can differ between showings.
            const auto placement = TouchAdMgr::PlacementOf(kind());
            platform::GoogleADSManager::LogProceedToWatch(placement, PlayerDataMgr::GetAllChaperSchoolStar());
            // The reward hangs on the first callback alone; starting the advert changes nothing in
            // the record.
            if (auto* ads = platform::PlayAdMgr::Instance())
                ads->PlayAd([this] { OverAd(); }, [this] { PlayAdIsFail(); }, placement);
        });
    for (engine::Button* b : {Close_btn, BgCloseBtn})
        if (b) b->onClick.AddListener([this] { close(); });
}

// The way out for both close buttons, and the only one that logs a cancelled advert. OverAd and
// CloseThisUI hide the panel directly, so a watched or withdrawn offer is not reported as
// cancelled.
void TouchAdPanel::close() {
    ui::MusicMgr::Play("return");
    // The textures are released in the callback that HideUI receives, not before the call, because
    // the icon shown by the panel comes from that same bundle.
    ui::UIMgr::HideUI<TouchAdPanel>([] { core::AssetMgr::Instance().UnloadAsset("touchad", true, true); });
    platform::GoogleADSManager::LogCancelWatch(TouchAdMgr::PlacementOf(kind()),
                                               PlayerDataMgr::GetAllChaperSchoolStar());
}

void TouchAdPanel::OnShow(const ui::UIDataPtr& data) {
    // Data of another type, or none, leaves the previous data in place; a default is made only if
    // there has never been any.
    if (auto d = std::dynamic_pointer_cast<TouchAdPanelData>(data)) mPanelData = d;
    if (!mPanelData) mPanelData = std::make_shared<TouchAdPanelData>();
    ui::SetActive(AdIcon_btn ? &AdIcon_btn->gameObject() : nullptr, false);
    touchAd_prop = TouchAd_DataBase::GetPropertyByIndex(static_cast<int>(kind()), -1);
    // Cleared first, so that a missing record leaves null and not a pointer from an earlier
    // showing, possibly into another chapter's save.
    curAdSave = nullptr;
    if (auto* list = PlayerDataMgr::GetAllTouchAdSaveList(-1)) {
        auto it = list->find(kind());
        if (it != list->end()) curAdSave = &it->second;
    }
    if (TouchAdMgr* mgr = TouchAdMgr::Instance()) {
        // The manager drops its dictionary on a chapter switch. Without this fetch PauseEvent
        // would find no record, and the countdown would go on behind the open panel.
        if (!mgr->AdSaveDic) mgr->AdSaveDic = PlayerDataMgr::GetAllTouchAdSaveList(-1);
        mgr->PauseEvent(kind(), true);
    }
    // Must follow the lookups above, because InitText returns at once without a table row or a
    // record.
    InitText();
    platform::GoogleADSManager::LogScreenEnter(TouchAdMgr::PlacementOf(kind()),
                                               PlayerDataMgr::GetAllChaperSchoolStar());
}

void TouchAdPanel::OnHide() {
    // The countdown goes on from where it was held, so reading the panel costs the player no offer
    // time.
    if (TouchAdMgr* mgr = TouchAdMgr::Instance()) mgr->PauseEvent(kind(), false);
}

BigInteger TouchAdPanel::ComputeLenTuitionFree() {
    return PlayerDataMgr::GetTotalRevenue();
}

// Used for both the displayed amount and the payment, so the two follow the same steps. The
// bonuses are applied to a copy and never stored, so repeated calls do not pile them up.
BigInteger TouchAdPanel::PayableGold() const {
    BigInteger g = curAdSave ? curAdSave->RevenuePerMin_new : BigInteger(0);
    const float w = AdvertGoldBonus();
    // The bonus is a percentage: 20 turns 1000 into 1200 before GetAdsRevene is applied to the
    // result.
    if (w > 0) g = GlobeFunction::Multiplication(g, 1 + w / 100);
    if (GlobeFunction* f = GlobeFunction::Instance()) g = f->GetAdsRevene(g);
    return g;
}

// Fills the reward values as well as the texts. Each is computed only while its record field is
// still unset, so closing and reopening the panel cannot reroll an offer.
void TouchAdPanel::InitText() {
    if (!touchAd_prop || !curAdSave) return;
    const TouchAd_PropertyBase& p = *touchAd_prop;
    save::TouchAdSave& s = *curAdSave;
    const auto& c = AppConst_Data::DataArray;
    if (icon_img && p.Icon)
        if (auto sprite = core::AssetMgr::Instance().LoadTexture("touchad", *p.Icon)) {
            icon_img->sprite = sprite;
            icon_img->SetNativeSize();
        }
    setText(Name_text, LanguageMgr::GetTranstion(p.Name));
    setText(Desc_Text, LanguageMgr::GetTranstion(p.Desc));
    // Only the extra enrolment branch shows this text, so it is hidden first for all other kinds.
    ui::SetActive(RewardUpDesc_text ? &RewardUpDesc_text->gameObject() : nullptr, false);
    const save::AllFruitSkillBonusCount* bonus = PlayerDataMgr::GetSkillBonusCount();
    auto showGoldRows = [this](bool descBg, bool goldBg, bool study, bool shop) {
        ui::SetActive(RewardDescbg_obj, descBg);
        ui::SetActive(RewardGoldbg_obj, goldBg);
        ui::SetActive(StudyText_obj, study);
        ui::SetActive(ShopReward_obj, shop);
    };
    switch (kind()) {
        case TouchAdType::T_UpSpeed:
            // Base seconds plus the skill bonus: 60 and 15 give a boost of 75 s, which wisdom then
            // counts down.
            if (s.upSpeedDownTime <= 0)
                s.upSpeedDownTime = p.RweardNumCoe + float(bonus ? bonus->AddAcceStudyTime : 0);
            setText(RewardDesc_Text, LanguageMgr::GetTranstion(p.RewardDesc, int(s.upSpeedDownTime)));
            ui::SetActive(RewardDescbg_obj, true);
            ui::SetActive(RewardGoldbg_obj, false);
            break;
        case TouchAdType::T_AddStudent:
            // Total revenue times two coefficients: 10000 at 0.1 and then 2 gives 2000. The advert
            // bonus is left out here, because PayableGold adds it.
            if (s.RevenuePerMin_new <= 0) {
                s.RevenuePerMin_new = GlobeFunction::Multiplication(ComputeLenTuitionFree(), p.RweardNumCoe);
                s.RevenuePerMin_new = GlobeFunction::Multiplication(s.RevenuePerMin_new, c.FreeAdReveneCoe);
            }
            setText(StudyRewardGoldCount_Text, GlobeFunction::NumberExtension(PayableGold()));
            showGoldRows(false, true, true, false);
            break;
        case TouchAdType::T_ShopReward:
            // The product is cut to a whole number and then clamped, so even a college with very
            // low efficiency gets the lower bound of shoppers.
            if (s.surplusConsumersCount < 1)
                s.surplusConsumersCount =
                    clampTo(int(p.RweardNumCoe * PlayerDataMgr::GetCollegeAdmissionsEfficiency(-1)),
                            c.ShopEventLimitatSpeople, "ShopEventLimitatSpeople");
            setText(RewardDesc_Text, LanguageMgr::GetTranstion(p.RewardDesc, s.surplusConsumersCount));
            showGoldRows(true, false, false, true);
            break;
        case TouchAdType::T_recruitStuden: {
            if (s.surplusConsumersCount < 1) {
                GlobeFunction* f = GlobeFunction::Instance();
                const float perMinute = f ? f->CalculateStudentsPerMinute() : 0.0f;
                // The coefficient acts as seconds of normal intake: 120 at 6.5 students a minute
                // gives 13. The gold is computed under the same guard, so count and gold are fixed
                // together.
                s.surplusConsumersCount = int(p.RweardNumCoe / 60 * perMinute);
                s.RevenuePerMin_new =
                    GlobeFunction::Multiplication(ComputeLenTuitionFree(), p.ExtraGoldRevenue);
                s.RevenuePerMin_new = GlobeFunction::Multiplication(s.RevenuePerMin_new, c.FreeAdReveneCoe);
            }
            // Outside the guard, so a count kept from an earlier showing is also held to the
            // bounds. A computed zero is raised to the lower bound here.
            s.surplusConsumersCount =
                clampTo(s.surplusConsumersCount, c.flyhourseStudteCount, "flyhourseStudteCount");
            ui::SetActive(RewardUpDesc_text ? &RewardUpDesc_text->gameObject() : nullptr, true);
            setText(RewardUpDesc_text, LanguageMgr::GetTranstion(p.RewardDesc, s.surplusConsumersCount));
            setText(RewardGoldCount_Text, GlobeFunction::NumberExtension(PayableGold()));
            showGoldRows(false, true, false, true);
            break;
        }
        case TouchAdType::T_SchoolCelebration:
            if (s.upSpeedDownTime <= 0) {
                // The table gives minutes and the record holds seconds, so 5 becomes 300. The text
                // below shows the table's minutes, not the time left.
                s.upSpeedDownTime = p.RweardNumCoe * 60;
                s.AddRevenue_f = p.ExtraGoldRevenue;
            }
            setText(RewardDesc_Text,
                    LanguageMgr::GetTranstion(p.RewardDesc, int(s.AddRevenue_f), int(p.RweardNumCoe)));
            ui::SetActive(RewardDescbg_obj, true);
            ui::SetActive(RewardGoldbg_obj, false);
            break;
        default:
            break;
    }
    setText(Btn_Text, LanguageMgr::GetTranstion(1, 27));
}

void TouchAdPanel::OverAd() {
    // The offer ran out or was taken while the advert played.
    if (!curAdSave || curAdSave->touchAdState != save::TouchAdState::Start) return;
    // Read before the panel is hidden, so that payment and boost both use the kind the advert was
    // watched for.
    const TouchAdType type = kind();
    ui::UIMgr::HideUI<TouchAdPanel>();
    if (type == TouchAdType::T_AddStudent || type == TouchAdType::T_recruitStuden) {
        BigInteger amount = PayableGold();
        // The record's revenue is -1 until computed, and a negative amount would take gold from
        // the player.
        if (amount < 0) amount = 0;
        PlayerDataMgr::SetGold(amount, -1);
        ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Gold, GlobeFunction::NumberExtension(amount));
    }
    // Moves the record out of Start, so a second callback for the same offer stops at the test
    // above and pays nothing.
    if (TouchAdMgr* mgr = TouchAdMgr::Instance()) mgr->BeginDisposeIng(type);
}

void TouchAdPanel::CloseThisUI(TouchAdType type) {
    // The kind is compared so that the end of one offer does not close a panel showing another.
    if (kind() == type) ui::UIMgr::HideUI<TouchAdPanel>();
}

}  // namespace progression

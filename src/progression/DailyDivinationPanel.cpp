// The daily divination panel: drawing, showing, doubling and paying the day's fortune.
#include "progression/DailyDivinationPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsHooks.h"
#include "platform/PlayAdMgr.h"
#include "progression/DailyDivinationMgr.h"
#include "progression/RewardWidgets.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "ui/HomePagePanel.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace progression {

namespace {

using core::BigInteger;
using platform::E_AdsNameEnum;
using platform::GoogleADSManager;
using rewards::AllStars;
using rewards::ObjectOf;
using rewards::SetInteractable;
using rewards::SetText;
using save::DivinationType;
using save::PlayerDataMgr;

// Gold worth `minutes` of the school's income, raised like every advert reward.
BigInteger goldFor(float minutes) {
    // The card text and the payment both come through here, so a change to this formula moves
    // both. Without a GlobeFunction instance the plain product is returned, without the advert
    // raise.
    const BigInteger raw =
        core::GlobeFunction::Multiplication(PlayerDataMgr::CalculatingTuitionBenefits(), minutes);
    core::GlobeFunction* globe = core::GlobeFunction::Instance();
    return globe ? globe->GetAdsRevene(raw) : raw;
}

// The default format keeps only the digits the value needs, so 2.5 gives "2.5" rather than a fixed
// number of decimals.
std::string floatText(float v) {
    return fmt::format("{}", v);
}

}  // namespace

void DailyDivinationPanel::Open() {
    ui::UIMgr::ShowPanel<DailyDivinationPanel>(std::make_shared<DailyDivinationPanelData>());
}

// The strings must match the names of the panel's children. OnInit and the later steps work only
// through the pointers stored here.
void DailyDivinationPanel::Awake() {
    UIBase::Awake();
    Close_Btn = Widget<engine::Button>("Close_Btn");
    Test_btn = Widget<engine::Button>("Test_btn");
    ADs_btn = Widget<engine::Button>("ADs_btn");
    doubleAd_btn = Widget<engine::Button>("doubleAd_btn");
    ok_btn = Widget<engine::Button>("ok_btn");
    TestBtn_text = Widget<engine::Text>("TestBtn_text");
    Head_text = Widget<engine::Text>("Head_text");
    Desc_text = Widget<engine::Text>("Desc_text");
    AwardHead_text = Widget<engine::Text>("AwardHead_text");
    Canteen_Text = Widget<engine::Text>("Canteen_Text");
    AwardStart_Text = Widget<engine::Text>("AwardStart_Text");
    AwardDesc_text = Widget<engine::Text>("AwardDesc_text");
    ad_Text = Widget<engine::Text>("ad_Text");
    doubleAd_Text = Widget<engine::Text>("doubleAd_Text");
    Chose_Text = Widget<engine::Text>("Chose_Text");
    Icon_img = Widget<engine::Image>("Icon_img");
    Award_obj = Obj("Award_obj");
    AdIcon_obj = Obj("AdIcon_obj");
    blackBG = Obj("blackBG");
    Teller_obj = Obj("Teller_obj");
}

void DailyDivinationPanel::OnInit() {
    SetText(Head_text, LanguageMgr::GetTranstion(91, 12));
    SetText(Desc_text, LanguageMgr::GetTranstion(91, 1));
    SetText(TestBtn_text, LanguageMgr::GetTranstion(91, 6));
    SetText(AwardStart_Text, LanguageMgr::GetTranstion(91, 2));
    SetText(ad_Text, LanguageMgr::GetTranstion(28, 20));
    SetText(doubleAd_Text, LanguageMgr::GetTranstion(28, 20));
    SetText(Chose_Text, LanguageMgr::GetTranstion(1, 16));
    // Listeners are added, not replaced, so running OnInit twice on one panel would make a single
    // click draw twice. They capture this, so the panel must outlive its buttons' events.
    if (Close_Btn) Close_Btn->onClick.AddListener([this] { Close(); });
    if (Test_btn) Test_btn->onClick.AddListener([this] { Draw(); });
    if (ADs_btn)
        ADs_btn->onClick.AddListener([this] {
            // Forwards to the other advert button, so both share one path for the sound, the log
            // and the reward.
            if (doubleAd_btn) doubleAd_btn->onClick.Invoke();
        });
    if (doubleAd_btn)
        doubleAd_btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            GoogleADSManager::LogProceedToWatch(E_AdsNameEnum::ads_divination, AllStars());
            // The click itself doubles nothing: OnAdWatched runs from the callback handed to the
            // advert manager, and without a manager the click ends here.
            if (platform::PlayAdMgr* ads = platform::PlayAdMgr::Instance())
                ads->PlayAd([this] { OnAdWatched(); }, nullptr, E_AdsNameEnum::ads_divination);
        });
    if (ok_btn) ok_btn->onClick.AddListener([this] { Confirm(); });
    // The star template and four copies beside it.
    starList.clear();
    if (engine::Transform* star = Child("Star_trans")) {
        starList.push_back(&star->gameObject());
        // Counting starts at 1 because the template is itself the first star, which makes five in
        // all. A missing template leaves the list empty and the star loops do nothing.
        for (int i = 1; i < 5; ++i)
            if (engine::GameObject* copy = engine::Instantiate(star->gameObject(), star->parent()))
                starList.push_back(copy);
    }
    for (engine::GameObject* s : starList) s->SetActive(false);
}

void DailyDivinationPanel::OnShow(const ui::UIDataPtr& /*data*/) {
    SetInteractable(Close_Btn, true);
    ui::SetActive(Award_obj, false);
    ui::SetActive(ObjectOf(ADs_btn), true);
    ui::SetActive(AdIcon_obj, false);
    ui::SetActive(blackBG, false);
    SetInteractable(Test_btn, true);
    // With no row set, OnAdWatched returns early, so an advert cannot double anything until this
    // showing has made its own draw.
    dailyDivination_prope = nullptr;
    GoogleADSManager::LogScreenShow(E_AdsNameEnum::ads_divination, AllStars());
}

// Closing is blocked before the routine starts, so the player cannot leave during the wait.
// ShowAwardPanel unlocks the button again, even when nothing could be drawn.
void DailyDivinationPanel::Draw() {
    SetInteractable(Close_Btn, false);
    ui::MusicMgr::Play("click");
    StartCoroutine(drawRoutine());
}

engine::Routine DailyDivinationPanel::drawRoutine() {
    // Each pass through this routine ends in a new ComputeAward, so the draw button stays off
    // until the current pass has finished.
    SetInteractable(Test_btn, false);
    // The fortune-teller reads the ball once, then waits again.
    if (auto* teller = Teller_obj ? Teller_obj->GetComponent<engine::SkeletonGraphic>() : nullptr;
        teller && teller->valid()) {
        teller->SetAnimation(0, "idle", false);
        teller->AddAnimation(0, "idle3", true, 0);
    }
    ui::MusicMgr::Play("divination");
    // Nothing is drawn or stored before these 0.9 seconds are over: the outcome is chosen inside
    // ShowAwardPanel(false), so the animation cannot depend on it.
    co_await engine::WaitForSeconds(kDrawWait);
    ShowAwardPanel(false);
    SetInteractable(Test_btn, true);
}

std::string DailyDivinationPanel::AwardDesc(const DailyDivination_Property& row, float v) {
    // The same value v reads differently by type: a percentage for the buffs (20 gives "20%"), a
    // count for jewels, and minutes of income for gold. G and M are passed to the translated text
    // as its arguments, value first, then buffTime.
    const std::string G = "<color=#447B02>" + floatText(v) + "%</color>";
    const std::string M = "<color=#447B02>" + floatText(row.buffTime) + "</color>";
    auto facility = [&](const std::string& name) { return LanguageMgr::GetTranstion(91, 3, name, G, M); };
    switch (DivinationType(row.buffType)) {
        case DivinationType::ZB_Jewel:
            return fmt::format("{0}<color=#447B02>{1}</color>", LanguageMgr::GetTranstion(91, 8),
                               floatText(v));
        case DivinationType::ZB_Gold:
            return LanguageMgr::GetTranstion(91, 7) + "<color=#447B02>" +
                   core::GlobeFunction::NumberExtension(goldFor(v)) + "</color>";
        case DivinationType::ZB_studtyMoveSpeed:
            return LanguageMgr::GetTranstion(91, 10, G, M);
        case DivinationType::ZB_ClassRoom:
            return facility(LanguageMgr::GetTranstion(66, 2) + " ");
        case DivinationType::ZB_ShopRoom:
            return facility(LanguageMgr::GetTranstion(2, 6));
        case DivinationType::ZB_LiveRoom:
            return facility(LanguageMgr::GetTranstion(2, 4));
        case DivinationType::ZB_CanTing:
            return facility(LanguageMgr::GetTranstion(2, 3));
        case DivinationType::ZB_Promote:
            return facility(LanguageMgr::GetTranstion(91, 9));
        default:
            return {};
    }
}

// Runs in two modes. With false it draws a new outcome and offers the advert; with true it shows
// the same row again after the advert, with its value read afresh.
void DailyDivinationPanel::ShowAwardPanel(bool playAds) {
    isPlayAds = playAds;
    SetInteractable(Close_Btn, true);
    if (Award_obj) {
        Award_obj->SetActive(true);
        engine::Transform& t = Award_obj->transform();
        // A tween still running from an earlier showing would keep changing the scale, so it is
        // stopped before the card restarts from 0 and grows to full size.
        engine::tween::Kill(t);
        t.SetLocalScale(glm::vec3(0));
        engine::tween::Scale(t, 1.0f, 0.5);
    }
    ui::SetActive(blackBG, true);
    if (!playAds) {
        // Only a first showing may draw. Drawing again after the advert would replace the outcome
        // the player watched it for. An id of 0 means no draw, and a lookup that finds no row
        // takes the branch below.
        const int id = DailyDivinationMgr::Instance()->ComputeAward();
        dailyDivination_prope = DailyDivination_DataBase::GetPropertyByID(id);
    }
    const DailyDivination_Property* row = dailyDivination_prope;
    if (!row) {
        // Nothing could be drawn: the card says so and only closes.
        SetText(AwardHead_text, "");
        SetText(AwardDesc_text, "");
        ui::SetActive(ObjectOf(ADs_btn), false);
        return;
    }
    SetText(AwardHead_text, LanguageMgr::GetTranstion(row->Name));
    SetText(Canteen_Text, LanguageMgr::GetTranstion(row->AwardTypeName));
    if (Icon_img && row->Icon)
        if (auto sprite = core::AssetMgr::Instance().LoadTexture("dailydivination", *row->Icon))
            Icon_img->sprite = sprite;
    ui::SetActive(ObjectOf(ADs_btn), !playAds);
    if (!playAds) GoogleADSManager::LogScreenEnter(E_AdsNameEnum::ads_divination, AllStars());
    // Read after ComputeAward has stored the draw, and through the same call payInstantGift uses,
    // so the card and the payment start from one value.
    const float v = PlayerDataMgr::GetDailyDicinationProb(DivinationType(row->buffType));
    if (row->buffType != 0) SetText(AwardDesc_text, AwardDesc(*row, v));
    // Every star is set on or off, so those of an earlier draw do not linger. Levl 3 lights
    // indices 0 to 2 and hides 3 and 4.
    for (int i = 0; i < int(starList.size()); ++i) starList[i]->SetActive(i < row->Levl);
}

void DailyDivinationPanel::OnAdWatched() {
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    if (!d || !d->dailyDivinationSave || !dailyDivination_prope) return;
    // The flag must be set before ShowAwardPanel(true), which reads the value again for the card.
    d->dailyDivinationSave->doubleReve = true;
    ui::SetActive(ObjectOf(ADs_btn), false);
    ShowAwardPanel(true);
}

// Returns true only when a gift was paid. Confirm and Close both call it, and the type is cleared
// on payment, so a second call falls through to false and pays nothing.
bool DailyDivinationPanel::payInstantGift() {
    save::PlayerData* d = PlayerDataMgr::g_playerData.get();
    if (!d || !d->dailyDivinationSave) return false;
    save::DivinationSave& s = *d->dailyDivinationSave;
    const float v = PlayerDataMgr::GetDailyDicinationProb(s.diviType);
    if (s.diviType == DivinationType::ZB_Jewel) {
        // The fraction is cut off and a negative value becomes 0: 7.9 pays 7 jewels. The setter
        // receives the gift alone, not a new balance, as it does for gold below.
        const int jewels = std::max(0, int(v));
        PlayerDataMgr::SetMagicStone(jewels);
        ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Jewel, std::to_string(jewels));
    } else if (s.diviType == DivinationType::ZB_Gold) {
        BigInteger gold = goldFor(v);
        if (gold < 0) gold = 0;
        PlayerDataMgr::SetGold(gold);
        ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Gold, core::GlobeFunction::NumberExtension(gold));
    } else {
        // Timed buffs and an already spent gift end here with diviType untouched, which leaves a
        // buff in the save for the home page to find.
        return false;
    }
    // Spent with the payment: the home page finds nothing left to pay.
    s.diviType = DivinationType::ZB_none;
    return true;
}

void DailyDivinationPanel::Confirm() {
    // isPlayAds is still false when the result was confirmed without the doubled showing, and that
    // counts as declining the advert.
    if (!isPlayAds) GoogleADSManager::LogCancelWatch(E_AdsNameEnum::ads_divination, AllStars());
    ui::MusicMgr::Play("click");
    core::AssetMgr::Instance().UnloadAsset("dailydivination", false, true);
    ui::SetActive(Award_obj, false);
    ui::UIMgr::HideUI<DailyDivinationPanel>();
    // Payment comes before the home page refresh, so the page sees an instant gift as already
    // spent. The refresh runs whether or not anything was paid, because a timed buff needs it too.
    payInstantGift();
    if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->ShowDalyDivianationSkeleton();
}

void DailyDivinationPanel::Close() {
    ui::MusicMgr::Play("return");
    ui::UIMgr::HideUI<DailyDivinationPanel>();
    // Unlike Confirm, the home page is refreshed only when a gift was really paid.
    if (payInstantGift())
        if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->ShowDalyDivianationSkeleton();
}

}  // namespace progression

// The special-event settlement panel: the monster face and the exchange face, paying once and ending the
// event.
#include "progression/SpecialEventRewardPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsHooks.h"
#include "progression/AdvertBonus.h"
#include "platform/PlayAdMgr.h"
#include "progression/SpecialEventMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/CoveringPanel.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace progression {

namespace {

using core::BigInteger;
using core::GlobeFunction;
using platform::E_AdsNameEnum;
using save::PlayerDataMgr;

// These are texture names in the "specialevent" bundle, so they must match the assets there. Grade
// C and any value not listed share the lowest picture.
const char* gradeName(save::RewardGrade g) {
    switch (g) {
        case save::RewardGrade::B:
            return "grade_b";
        case save::RewardGrade::A:
            return "grade_a";
        case save::RewardGrade::S:
            return "grade_s";
        case save::RewardGrade::SS:
            return "grade_ss";
        default:
            return "grade_c";
    }
}

}  // namespace

// The part of the stored reward that a fight pays. An ad fight gets at least double; any other
// moves from a floor of AdRewardProb percent up to the whole reward. With a floor of 20 and a
// power halfway through the band, that is 0.2 + 0.5 * 0.8 = 0.6.
float SpecialEventRewardPanel::MonsterFactor(const save::SpecialEventSave& e, std::int32_t C, float w) {
    if (e.rewardGrade == save::RewardGrade::SS) return 2 + w / 100;
    const std::int32_t L = e.NeedCombatLowe, U = e.NeedCombatUpper;
    float W = float(U - L);
    if (L == U) {
        engine::log::Error("摄魂怪结算除数为0");
        // With an empty band a width of 1 avoids the division by zero. Power above the single
        // value then earns the full reward, and power at or below it earns the floor.
        W = 1;
    }
    const float f = std::clamp(float(C - L) / W, 0.0f, 1.0f);
    const float a = AppConst_Data::DataArray.AdRewardProb * 0.01f;
    return a + f * (1 - a);
}

// Places the stars on a ladder of 200 where a smaller number is better. With a band of 10 to 20,
// 15 stars give 200 - 0.5 * 200 = rank 100. Stars below the band would land beyond 200 and are
// held there, and an empty band counts as first place.
int SpecialEventRewardPanel::RankOf(std::int32_t S, std::int32_t L, std::int32_t U) {
    if (L == U) {
        engine::log::Error("学院交流结算除数为0,已处理");
        return 1;
    }
    int r = static_cast<int>(200 - float(S - L) / float(U - L) * 200);
    if (r < 1) r = 200;
    return std::clamp(r, 1, 200);
}

void SpecialEventRewardPanel::setText(const char* name, const std::string& text) const {
    if (auto* t = Widget<engine::Text>(name)) t->SetText(text);
}

void SpecialEventRewardPanel::OnInit() {
    setText("UpRanking_Text", LanguageMgr::GetTranstion(52, 13));
    setText("FristRankingText_Text", LanguageMgr::GetTranstion(52, 13));
    setText("LastRanking_Text", LanguageMgr::GetTranstion(52, 14));
    setText("Reward_Text", LanguageMgr::GetTranstion(1, 14));
    setText("Reward2_Text", LanguageMgr::GetTranstion(1, 14));
    setText("ConfirmBtn_Text", LanguageMgr::GetTranstion(1, 16));
    setText("ComOlete_Text", LanguageMgr::GetTranstion(52, 7));
    if (auto* b = Widget<engine::Button>("Close_btn"))
        b->onClick.AddListener([this] {
            ui::MusicMgr::Play("return");
            platform::GoogleADSManager::LogCancelWatch(E_AdsNameEnum::ads_exchange, FunnelStars());
            // Closing still collects the reward, just without the ad's multiplier, so the player
            // cannot lose it by leaving.
            EndSpecialEvent(false);
        });
    if (auto* b = Widget<engine::Button>("MonterReward_btn"))
        b->onClick.AddListener(
            [this] { EndSpecialEvent(eventSave && eventSave->rewardGrade == save::RewardGrade::SS); });
    if (auto* b = Widget<engine::Button>("DoubleReward_btn"))
        b->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            platform::GoogleADSManager::LogProceedToWatch(E_AdsNameEnum::ads_exchange, FunnelStars());
            if (auto* ads = platform::PlayAdMgr::Instance())
                ads->PlayAd([this] { PlayerAd(); }, [this] { PlayAdIsFail(); }, E_AdsNameEnum::ads_exchange);
        });
}

void SpecialEventRewardPanel::OnShow(const ui::UIDataPtr&) {
    ui::SetActive(Obj("AdIcon_btn"), false);
    eventSave = PlayerDataMgr::GetSpecialEventSave(-1);
    InitText();
}

void SpecialEventRewardPanel::OnHide() {
    // The rating picture comes from this bundle, and so do the icons of the event panels.
    core::AssetMgr::Instance().UnloadAsset("specialevent", false, true);
}

void SpecialEventRewardPanel::InitText() {
    ui::SetActive(Obj("MonterReward_obj"), false);
    ui::SetActive(Obj("CommentReward_obj"), false);
    if (!eventSave) return;
    if (eventSave->eventType == save::SpecialEventType::ST_ClearMonster)
        monsterFace();
    else
        exchangeFace();
}

void SpecialEventRewardPanel::monsterFace() {
    // Input is held for a moment while the face comes up.
    ui::UIMgr::ShowPanel<ui::CoveringPanel>();
    // The callback captures nothing and hides the cover by type, so it does not depend on this
    // panel's state when it fires.
    Invoke("HideCovering", 0.5, [] { ui::UIMgr::HideUI<ui::CoveringPanel>(); });
    ui::SetActive(Obj("CommentReward_obj"), false);
    ui::SetActive(Obj("MonterReward_obj"), true);
    // The factor is applied to the displayed text only. The record keeps the unscaled reward,
    // because EndSpecialEvent applies the factor itself; storing it here would count it twice.
    const float F = MonsterFactor(*eventSave, PlayerDataMgr::GetAllMagicianConbatPower(), AdvertGoldBonus());
    setText("MonterRewardGold_Text",
            GlobeFunction::NumberExtension(GlobeFunction::Multiplication(eventSave->RewardRand_new, F)));
    if (auto* img = Widget<engine::Image>("Rating_img"))
        if (auto sprite =
                core::AssetMgr::Instance().LoadTexture("specialevent", gradeName(eventSave->rewardGrade)))
            img->sprite = sprite;
}

void SpecialEventRewardPanel::exchangeFace() {
    platform::GoogleADSManager::LogScreenEnter(E_AdsNameEnum::ads_exchange, FunnelStars());
    const float w = AdvertGoldBonus();
    // Shows the multiplier that PlayerAd applies: a bonus of 50 reads x2.50, and without a bonus
    // it is a plain x2.
    setText("RewardBtn_Text", LanguageMgr::GetTranstion(1, 14) +
                                  (w > 0 ? fmt::format("<color=#FCED40> x{:.2f}</color>", 2 + w / 100)
                                         : std::string("<color=#FCED40> x2</color>")));
    const int rank =
        RankOf(PlayerDataMgr::GetSchoolStar(-1), eventSave->NeedStarLowe, eventSave->NeedStarUpper);
    setText("RewardGold_Text", GlobeFunction::NumberExtension(eventSave->RewardRand_new));
    ui::SetActive(Obj("CommentReward_obj"), true);
    ui::SetActive(Obj("MonterReward_obj"), false);
    // A stored rank of 0 or less means there is no earlier result to compare with, so the
    // first-time layout is used.
    const bool first = eventSave->Ranked <= 0;
    ui::SetActive(Obj("FristImage_obj"), first);
    ui::SetActive(Obj("UpRewardimg_obj"), !first);
    if (first) {
        setText("FristRankingNum_text", std::to_string(rank));
    } else {
        setText("UpRankingNum_text", std::to_string(rank));
        setText("LastRankingNum_text", std::to_string(eventSave->Ranked));
        // Moving from 120 to 100 is a rise, since lower ranks are better. An unchanged rank shows
        // neither arrow.
        ui::SetActive(Obj("UpArrow_obj"), rank < eventSave->Ranked);
        ui::SetActive(Obj("DownArrow_obj"), rank > eventSave->Ranked);
    }
    // Written last, because the comparison above needs the previous rank. From here on this result
    // is the one the next exchange is measured against.
    eventSave->Ranked = rank;
}

void SpecialEventRewardPanel::PlayerAd() {
    if (!eventSave) return;
    // The raised amount goes into the record because EndSpecialEvent pays from there. With 600
    // stored and a bonus of 50, the player receives 600 * 2.5 = 1500.
    eventSave->RewardRand_new = GlobeFunction::Multiplication(eventSave->RewardRand_new, 2 + AdvertGoldBonus() / 100);
    EndSpecialEvent(true);
}

// Every button on this panel ends here. It settles the final amount, pays it, hides the panel and
// then closes the event through the manager.
void SpecialEventRewardPanel::EndSpecialEvent(bool watchAd) {
    // Paid once: after this the record is over and the panel no longer opens.
    if (!eventSave || eventSave->eventState != save::EventState::ES_SettlementOver) {
        ui::UIMgr::HideUI<SpecialEventRewardPanel>();
        return;
    }
    if (eventSave->eventType == save::SpecialEventType::ST_ClearMonster) {
        // Worked out again at the click, so the payout follows the power held now. Refreshing the
        // text keeps the figure on screen equal to what is paid.
        const float F = MonsterFactor(*eventSave, PlayerDataMgr::GetAllMagicianConbatPower(), AdvertGoldBonus());
        eventSave->RewardRand_new = GlobeFunction::Multiplication(eventSave->RewardRand_new, F);
        setText("MonterRewardGold_Text", GlobeFunction::NumberExtension(eventSave->RewardRand_new));
    }
    ui::MusicMgr::Play("battle");
    // A copy is taken and paid before EventOver runs, so the payment does not depend on what that
    // call does to the record.
    BigInteger amount = eventSave->RewardRand_new;
    if (amount < 0) amount = 0;
    ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Gold, GlobeFunction::NumberExtension(amount));
    PlayerDataMgr::SetGold(amount, -1);
    ui::UIMgr::HideUI<SpecialEventRewardPanel>();
    if (SpecialEventMgr* m = SpecialEventMgr::Instance()) m->EventOver(watchAd);
}

}  // namespace progression

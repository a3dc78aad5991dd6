// Drawing, picking and paying the wish house's gifts.
#include "living/WishHousePanel.h"

#include <fmt/format.h>

#include "core/GlobeFormat.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "living/WishHouseOpenBtn.h"
#include "platform/AnalyticsHooks.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "ui/MusicMgr.h"
#include "ui/SkeletonHelp.h"
#include "ui/UIMgr.h"

namespace living {

using platform::E_AdsNameEnum;
using platform::GoogleADSManager;
using save::PlayerDataMgr;

namespace {

// Draws a set of gifts by weight on each show, opens them all at the player's pick and pays either
// the picked one or, after an ad, the whole set. OnShow fills awardMsgAr; ChooseGift starts the
// cooldown and has each GiftItem raise its gold in place; AcquireAllAward then pays from that same
// array. curChoose is -1 until a pick, and chooseAll decides between the single and the full
// payout, so both must be set before AcquireAllAward runs.
float wishBonus() {
    const save::AllFruitSkillBonusCount* b = PlayerDataMgr::GetSkillBonusCount();
    return b ? b->WishHouse24 : 0.0f;
}

int stars() {
    return GoogleADSManager::gloryNum();
}

// Null buttons are skipped, so a layout lacking one of them still works.
void setInteractable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

void showButton(engine::Button* b, bool on) {
    if (b) ui::SetActive(&b->gameObject(), on);
}

}  // namespace

// ---- one opened gift ---------------------------------------------------------------------------------

const char* GiftItem::SkinOf(int variety) {
    switch (variety) {
        case AwardMsg::kGold:
            return "gold";
        case AwardMsg::kJewel:
            return "stone";
        case AwardMsg::kWater:
            return "water";
        default:
            return "";
    }
}

void GiftItem::Awake() {
    auto text = [this](const char* name) -> engine::Text* {
        engine::Transform* t = transform().Find(name);
        return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    };
    count_Text = text("count_Text");
    count2_Text = text("count2_Text");
    if (engine::Transform* t = transform().Find("skeleton")) {
        if (auto* help = t->gameObject().GetComponent<ui::SkeletonHelp_UIAnim>()) skeleton = help->Init();
        // The helper's skeleton is preferred; the plain component is the fallback when there is no
        // helper or its Init returns null.
        if (!skeleton) skeleton = t->gameObject().GetComponent<engine::SkeletonGraphic>();
    }
}

// The award is a reference into the panel's awardMsgAr, so the raised gold written here is also
// what gets paid. Call it once per drawn gift: a second call would put the already raised count
// through GetAdsRevene again.
void GiftItem::OnStart(AwardMsg& award, bool choose) {
    if (award.award_variety == AwardMsg::kGold)
        if (core::GlobeFunction* globe = core::GlobeFunction::Instance())
            award.count = globe->GetAdsRevene(award.count);
    if (skeleton && skeleton->valid()) {
        skeleton->Initialize();
        if (const char* skin = SkinOf(award.award_variety); *skin) skeleton->SetSkin(skin);
        // The opening animation plays once and the looping one is queued behind it on the same
        // track. The picked gift uses the "1_" pair and a larger scale, the others the "2_" pair.
        skeleton->SetAnimation(0, choose ? "1_up" : "2_up", false);
        skeleton->AddAnimation(0, choose ? "1_again" : "2_again", true, waitPlayAgain_chose);
    }
    transform().SetLocalScale(glm::vec3(choose ? 1.2f : 1.0f));
    if (count_Text) count_Text->SetText(core::NumberExtension(award.count));
    // With a bonus two figures stand side by side, so the base count moves right; alone it is
    // centred.
    const float bonus = wishBonus();
    if (count_Text)
        count_Text->alignment =
            bonus > 0 ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleCenter;
    if (count2_Text) {
        ui::SetActive(&count2_Text->gameObject(), bonus > 0);
        if (bonus > 0)
            // What the collect adds on top, so the figure shown is the figure paid (a product of its own
            // truncates differently: 50 at 20 % showed +9 while 10 was paid).
            count2_Text->SetText("+" +
                                 core::NumberExtension(WishHousePanel::WithBonus(award.count) - award.count));
    }
}

// ---- the panel ---------------------------------------------------------------------------------------

void WishHousePanel::Awake() {
    UIBase::Awake();
    BG_obj = Obj("BG_obj");
    ChooseGift_obj = Obj("ChooseGift_obj");
    ChooseOver_obj = Obj("ChooseOver_obj");
    OpenHandName_Text = Widget<engine::Text>("OpenHandName_Text");
    AdButton_Text = Widget<engine::Text>("AdButton_Text");
    ReceiveButton_Text = Widget<engine::Text>("ReceiveButton_Text");
    Ad_btn = Widget<engine::Button>("Ad_btn");
    Receive_btn = Widget<engine::Button>("Receive_btn");
    AdIcon_btn = Widget<engine::Button>("AdIcon_btn");
    closeUI_btn = Widget<engine::Button>("closeUI_btn");
    // Both lists are rebuilt with one entry per gift, null ones included, so index i means the
    // same gift here, in awardMsgAr and in curChoose.
    chooseGiftList.clear();
    OpenAwardList.clear();
    for (int i = 0; i < kGiftCount; ++i) {
        chooseGiftList.push_back(Widget<engine::Button>(fmt::format("Gift_{}", i)));
        OpenAwardList.push_back(Widget<GiftItem>(fmt::format("GiftItem_{}", i)));
    }
}

void WishHousePanel::OnInit() {
    if (OpenHandName_Text) OpenHandName_Text->SetText(LanguageMgr::GetTranstion(14, 1));
    if (AdButton_Text) AdButton_Text->SetText(LanguageMgr::GetTranstion(14, 2));
    if (ReceiveButton_Text) ReceiveButton_Text->SetText(LanguageMgr::GetTranstion(14, 3));
    if (Ad_btn) Ad_btn->onClick.AddListener([this] { OpenPlayAdBtn(); });
    if (Receive_btn) Receive_btn->onClick.AddListener([this] { ClooseUI(); });
    // Each listener captures i by value; curChoose has to be set before ChooseGift, which reads it
    // to mark the picked gift.
    for (int i = 0; i < kGiftCount; ++i)
        if (engine::Button* gift = chooseGiftList[size_t(i)])
            gift->onClick.AddListener([this, i] {
                curChoose = i;
                ChooseGift();
            });
    if (closeUI_btn)
        closeUI_btn->onClick.AddListener([this] {
            // Before a pick, closing pays nothing and leaves the last wish time alone, so the wish
            // is still available. After a pick it collects the chosen gift just as the receive
            // button does.
            if (curChoose < 0)
                ui::UIMgr::HideUI<WishHousePanel>();
            else
                ClooseUI();
        });
    ui::SetActive(ChooseGift_obj, false);
    ui::SetActive(ChooseOver_obj, false);
}

void WishHousePanel::OnShow(const ui::UIDataPtr&) {
    ui::MusicMgr::Play("click");
    ui::SetActive(ChooseGift_obj, true);
    ui::SetActive(BG_obj, true);
    setInteractable(Ad_btn, true);
    setInteractable(Receive_btn, true);
    showButton(Ad_btn, true);
    showButton(Receive_btn, false);
    showButton(AdIcon_btn, false);
    // Clears what the previous visit left; a stale chooseAll would pay the full set without an ad.
    curChoose = -1;
    chooseAll = false;
    // A new draw on every show, so closing without a pick and opening again gives other gifts.
    InitChooseGift();
    setInteractable(closeUI_btn, true);
}

void WishHousePanel::OnHide() {
    ui::SetActive(ChooseGift_obj, false);
    ui::SetActive(ChooseOver_obj, false);
    curChoose = -1;
}

void WishHousePanel::setOpenUIButton(WishHouseOpenBtn* button) {
    WishHouseUIBtn = button;
}

// Rows unlocked at the current chapter, in table order. GetWeightList and ComputeAward both rely
// on that order: a position drawn from the weights must name the same row when the gift is looked
// up.
std::vector<const WishHouse_PropertyBase*> WishHousePanel::EligibleRows() {
    std::vector<const WishHouse_PropertyBase*> rows;
    const int chapter = PlayerDataMgr::GetGameChaperId();
    for (const WishHouse_PropertyBase& row : WishHouse_DataBase::GetArray(0, -1))
        if (row.Precondition <= chapter) rows.push_back(&row);
    return rows;
}

void WishHousePanel::GetWeightList() {
    weights.clear();
    for (const WishHouse_PropertyBase* row : EligibleRows()) weights.push_back(row->Weight);
    // Turns weights into running sums: 50, 30, 20 become 50, 80, 100.
    for (size_t i = 1; i < weights.size(); ++i) weights[i] += weights[i - 1];
}

// Returns a 1-based position, or -1 when the list is empty or its total is not positive. With sums
// 50, 80, 100 a roll of 49 gives 1, 50 to 79 give 2 and 80 gives 3. A row of weight 0 spans no
// rolls and is not drawn.
int WishHousePanel::RandomByWeight(const std::vector<int>& runningSums) {
    if (!runningSums.empty() && runningSums.back() > 0) {
        const int r = core::Rand().Range(0, runningSums.back());
        if (r < runningSums[0]) return 1;
        for (size_t i = 0; i + 1 < runningSums.size(); ++i)
            if (runningSums[i] <= r && r < runningSums[i + 1]) return int(i) + 2;
    }
    engine::log::Error("随机奖励错误");
    return -1;
}

AwardMsg WishHousePanel::ComputeAward(int id) {
    // The draw yields a position among the eligible rows; the row at that position is the gift, and a
    // failed draw is an empty gift.
    const std::vector<const WishHouse_PropertyBase*> rows = EligibleRows();
    if (id < 1 || rows.empty()) return {};
    // Converts the 1-based position to an index, so 2 reads rows[1]; the min keeps a position past
    // the end on the last row.
    const WishHouse_PropertyBase* row = rows[size_t(std::min<int>(id, int(rows.size()))) - 1];
    return row->Award ? AwardMsg(row->Award->ToVector()) : AwardMsg();
}

void WishHousePanel::InitChooseGift() {
    GetWeightList();
    // Every gift is an independent draw from the same weights, so one row can come up more than
    // once.
    for (AwardMsg& gift : awardMsgAr) gift = ComputeAward(RandomByWeight(weights));
}

void WishHousePanel::ChooseGift() {
    GoogleADSManager::LogScreenEnter(E_AdsNameEnum::ads_wish, stars());
    ui::MusicMgr::Play("wishhouse");
    // The cooldown starts at the pick, before anything is paid, so leaving the panel now does not
    // give the wish back.
    PlayerDataMgr::SetLastWishTime();
    ui::SetActive(ChooseGift_obj, false);
    ui::SetActive(ChooseOver_obj, true);
    // All gifts are opened, not just the picked one, because the ad payout needs the raised gold
    // of each.
    for (int i = 0; i < kGiftCount; ++i)
        if (GiftItem* item = OpenAwardList[size_t(i)]) item->OnStart(awardMsgAr[size_t(i)], i == curChoose);
        // Without its widget a gold gift is still raised by the stars, as the shown one would be.
        else if (awardMsgAr[size_t(i)].award_variety == AwardMsg::kGold)
            if (core::GlobeFunction* globe = core::GlobeFunction::Instance())
                awardMsgAr[size_t(i)].count = globe->GetAdsRevene(awardMsgAr[size_t(i)].count);
    // Collecting becomes possible once a gift has been picked; OnShow hid this button.
    showButton(Receive_btn, true);
    showButton(AdIcon_btn, true);
    isUnload = true;
}

void WishHousePanel::OpenPlayAdBtn() {
    engine::log::Info("开始播放广告");
    GoogleADSManager::LogProceedToWatch(E_AdsNameEnum::ads_wish, stars());
    // Payment of the full set waits for the ClooseAd callback; without an ad manager nothing
    // happens and the picked gift can still be collected.
    if (platform::PlayAdMgr* ads = platform::PlayAdMgr::Instance())
        ads->PlayAd([this] { ClooseAd(); }, [this] { PlayAdIsFail(); }, E_AdsNameEnum::ads_wish);
}

void WishHousePanel::ClooseAd() {
    // Must precede AcquireAllAward, which would otherwise pay the picked gift alone.
    chooseAll = true;
    // Both buttons are locked first so that another tap cannot start a second payout.
    setInteractable(Receive_btn, false);
    setInteractable(Ad_btn, false);
    AcquireAllAward();
    platform::SDKManager::SendEvent(platform::E_EventAnalysis::ad_wish_1, "", "");
}

void WishHousePanel::ClooseUI() {
    // chooseAll is still false on this path, so the call below ends in AcquireOneAward.
    ui::SetActive(BG_obj, false);
    AcquireAllAward();
}

// The bonus is a percentage turned into a factor: 25 gives 1.25 and 0 leaves the count as it is.
// The gift's bonus figure and both payouts go through here, which keeps shown and paid amounts
// equal.
core::BigInteger WishHousePanel::WithBonus(const core::BigInteger& count) {
    return core::GlobeFunction::Multiplication(count, wishBonus() * 0.01f + 1);
}

// Entry point of both payouts, despite its name: it restarts the cooldown, then hands over to
// AcquireOneAward unless the ad was watched.
void WishHousePanel::AcquireAllAward() {
    // Stamped again, so the cooldown counts from the collect and not from the pick. The marker
    // refresh has to follow, since it computes its countdown from this time.
    PlayerDataMgr::SetLastWishTime();
    if (WishHouseOpenBtn* marker = WishHouseUIBtn.get()) marker->AgainComputeTime();
    ui::EffectMgr::isAddWishHoushGold = true;
    if (!chooseAll) {
        AcquireOneAward();
        return;
    }
    for (int i = 0; i < kGiftCount; ++i)
        if (i != curChoose && OpenAwardList[size_t(i)]) OpenAwardList[size_t(i)]->ShowShdowImag(true);
    // Emptied first, because the loop below fills just as many slots as there are kinds paid.
    uIEffTypes.fill(ui::UIEffType::none);
    GoldStr.fill({});
    setInteractable(closeUI_btn, false);
    // The bonus is applied per gift before adding up, so the total equals the sum of the figures
    // shown. Gold gifts of 100 and 50 without a bonus are paid as one 150.
    core::BigInteger gold = 0, jewels = 0;
    for (const AwardMsg& gift : awardMsgAr) {
        if (gift.award_variety == AwardMsg::kGold) gold += WithBonus(gift.count);
        if (gift.award_variety == AwardMsg::kJewel)
            jewels += static_cast<std::int64_t>(WithBonus(gift.count));
    }
    if (gold < 0) gold = 0;
    if (jewels < 0) jewels = 0;
    PlayerDataMgr::SetGold(gold, -1);
    // Capped before the narrowing cast, as a larger sum would not fit in 32 bits.
    PlayerDataMgr::SetMagicStone(static_cast<std::int32_t>(std::min<core::BigInteger>(jewels, INT32_MAX)));
    // Parallel lists: entry i of texts belongs to entry i of types. A kind with nothing to pay is
    // left out, so jewels take slot 0 when there is no gold.
    std::vector<ui::UIEffType> types;
    std::vector<std::string> texts;
    if (gold > 0) types.push_back(ui::UIEffType::Ui_Gold), texts.push_back(core::NumberExtension(gold));
    if (jewels > 0) types.push_back(ui::UIEffType::Ui_Jewel), texts.push_back(core::NumberExtension(jewels));
    // Copied here because the vectors are moved away when the effects start.
    for (size_t i = 0; i < types.size(); ++i) uIEffTypes[i] = types[i], GoldStr[i] = texts[i];
    if (types.empty()) {
        // No effect will play, so the flag raised above is taken back.
        ui::EffectMgr::isAddWishHoushGold = false;
        ui::UIMgr::HideUI<WishHousePanel>();
        return;
    }
    ui::EffectMgr::PlayGoldUIEffs(std::move(types), std::move(texts));
    ui::UIMgr::HideUI<WishHousePanel>();
}

void WishHousePanel::AcquireOneAward() {
    GoogleADSManager::LogCancelWatch(E_AdsNameEnum::ads_wish, stars());
    // With no valid pick nothing is paid, but the panel still closes.
    if (curChoose >= 0 && curChoose < kGiftCount) {
        const AwardMsg& gift = awardMsgAr[size_t(curChoose)];
        core::BigInteger amount = WithBonus(gift.count);
        if (amount < 0) amount = 0;
        if (gift.award_variety == AwardMsg::kJewel) {
            // The effect's text is built from the capped number, so it matches what is paid.
            const auto jewels = static_cast<std::int32_t>(std::min<core::BigInteger>(amount, INT32_MAX));
            PlayerDataMgr::SetMagicStone(jewels);
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Jewel,
                                         core::NumberExtension(std::int64_t(jewels)));
        } else if (gift.award_variety == AwardMsg::kGold) {
            PlayerDataMgr::SetGold(amount, -1);
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Gold, core::NumberExtension(amount));
        }
    }
    // Hiding comes last because OnHide resets curChoose, which the payout above reads.
    ui::UIMgr::HideUI<WishHousePanel>();
}

void WishHousePanel::playMusicEff(const std::string& name) {
    ui::MusicMgr::Play(name);
}

}  // namespace living

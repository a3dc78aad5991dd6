// The special-event panels: the base's row, pause and reward paths, and the three kinds' choices.
#include "progression/SpecialEventPanels.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsHooks.h"
#include "progression/AdvertBonus.h"
#include "progression/SpecialEventMgr.h"
#include "save/PlayerDataHooks.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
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
using core::GlobeFunction;
using platform::E_AdsNameEnum;
using save::EventState;
using save::PlayerDataMgr;
using save::SpecialEventType;

// The manager may be absent, so each use in these panels tests the pointer and skips the call when
// it is null.
SpecialEventMgr* mgr() {
    return SpecialEventMgr::Instance();
}

// Without an ad manager neither callback runs, so nothing is paid and the event does not move on.
// The callbacks passed in capture the panel, which therefore has to outlive the ad.
void playAd(std::function<void()> success, std::function<void()> fail, E_AdsNameEnum placement) {
    if (auto* ads = platform::PlayAdMgr::Instance())
        ads->PlayAd(std::move(success), std::move(fail), placement);
}

// A layout may lack the button: a null pointer is skipped, so one OnInit can serve layouts with
// different widgets.
void onClick(engine::Button* b, std::function<void()> f) {
    if (b) b->onClick.AddListener(std::move(f));
}

// A random offset drawn from a [min, max) pair of a table row.
int offset(const tables::NumberArray<int32_t>& pair, const char* what) {
    const int lo = tables::TuningAt(pair, 0, 0, what);
    const int hi = tables::TuningAt(pair, 1, lo, what);
    // An equal or reversed pair never reaches the random draw and simply yields its first value. A
    // pair of {-20, 30} gives a number from -20 up to 29, while {15, 15} gives 15.
    return hi > lo ? core::Rand().Range(lo, hi) : lo;
}

// The float counterpart of offset, used for reward multipliers. The first value is also handed
// over as the default for the second, so a row meant to have a fixed multiplier needs no real
// range.
float factor(const tables::NumberArray<float>& pair, const char* what) {
    const float lo = tables::TuningAt(pair, 0, 0.0f, what);
    const float hi = tables::TuningAt(pair, 1, lo, what);
    return hi > lo ? core::Rand().Range(lo, hi) : lo;
}

void payGold(BigInteger amount) {
    // A negative amount marks a reward that has not been drawn yet. SetGold takes a change rather
    // than a total, so letting such a marker through would take gold from the player.
    if (amount < 0) amount = 0;
    PlayerDataMgr::SetGold(amount, -1);
    ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Gold, GlobeFunction::NumberExtension(amount));
}

}  // namespace

// ---- base ------------------------------------------------------------------------------------------------

void SpecialEventPanel::ReadFields(const engine::Value& fields) {
    UIBase::ReadFields(fields);
    // The current value is passed as the default, so a layout without this field keeps the kind
    // set by the subclass constructor.
    specialEventType = SpecialEventType(fields.GetInt("specialEventType", int(specialEventType)));
}

engine::Text* SpecialEventPanel::T(std::string_view name) const {
    return Widget<engine::Text>(name);
}

void SpecialEventPanel::SetText(std::string_view name, const std::string& text) const {
    if (engine::Text* t = T(name)) t->SetText(text);
}

void SpecialEventPanel::Show(std::string_view name, bool active) const {
    ui::SetActive(Obj(name), active);
}

bool SpecialEventPanel::Settling() const {
    return eventSave && eventSave->eventState == EventState::ES_SettlementIng;
}

// The exchange has no ad placement of its own and ends up at unknow. That is why the base skips
// its screen and cancel logging for that kind.
E_AdsNameEnum SpecialEventPanel::placement() const {
    if (specialEventType == SpecialEventType::ST_DailyPaper) return E_AdsNameEnum::ads_prediction;
    if (specialEventType == SpecialEventType::ST_ClearMonster) return E_AdsNameEnum::ads_zerivizi;
    return E_AdsNameEnum::unknow;
}

// Whole seconds are split into minutes and seconds, with fractions dropped: 75.5 becomes 75 and
// reads "01:15", and 65 reads "01:05". Negative time is held at zero.
std::string SpecialEventPanel::SettleText(float t) {
    const int n = std::max(0, static_cast<int>(t));
    const std::string m = t / 60 > 9 ? fmt::format("{}", n / 60) : fmt::format("0{}", n / 60);
    const std::string s = std::fmod(t, 60.0f) > 9 ? fmt::format("{}", n % 60) : fmt::format("0{}", n % 60);
    return m + ":" + s;
}

// Common wiring for the kind panels, whose own OnInit calls this first. The title is picked by the
// numeric value of specialEventType, so renumbering that enum would change which text appears.
void SpecialEventPanel::OnInit() {
    eventSave = PlayerDataMgr::GetSpecialEventSave(-1);
    SetText("Hand_text", LanguageMgr::GetTranstion(52, int(specialEventType)));
    engine::Button* close = Widget<engine::Button>("Close_Btn");
    onClick(close, [this] {
        ui::MusicMgr::Play("return");
        if (specialEventType != SpecialEventType::ST_CollageEchange)
            platform::GoogleADSManager::LogCancelWatch(placement(), FunnelStars());
        HideSelf();
    });
    // The background forwards to the close button's handlers instead of repeating them, so both
    // ways out play the same sound, log the same cancel and hide the panel. If the layout has no
    // close button, tapping the background does nothing.
    onClick(Widget<engine::Button>("BgCloseBtn"), [close] {
        if (close) close->onClick.Invoke();
    });
}

// The record is fetched again on each show, because the pointer taken in OnInit may no longer be
// the current one. Only an event still on offer pauses the cycle; a settling one has to keep
// counting down while its panel is open.
void SpecialEventPanel::OnShow(const ui::UIDataPtr&) {
    eventSave = PlayerDataMgr::GetSpecialEventSave(-1);
    // The offer time stands still while the player reads the offer.
    if (eventSave && eventSave->eventState == EventState::ES_Start)
        if (SpecialEventMgr* m = mgr()) m->isPause = true;
    Show("AdIcon_Btn", false);
    if (specialEventType != SpecialEventType::ST_CollageEchange)
        platform::GoogleADSManager::LogScreenEnter(placement(), FunnelStars());
}

// Undoes what showing the panel set up. The pause is lifted whatever the event's state, so a
// subclass that overrides this must still call it, or the cycle would stay paused after an offer
// is closed.
void SpecialEventPanel::OnHide() {
    if (SpecialEventMgr* m = mgr()) m->isPause = false;
    SpecialEventMgr::CloseEventUI = nullptr;
}

// Loads the table row of the current event and fills in the description and icon. Only the row
// pointer matching this panel's kind is set, and it is null when the lookup finds nothing, so the
// subclasses test their own pointer again before they use it.
void SpecialEventPanel::InitText() {
    eventSave = PlayerDataMgr::GetSpecialEventSave(-1);
    if (!eventSave) return;
    const tables::NumberArray<int32_t>* desc = nullptr;
    const std::optional<std::string>* icon = nullptr;
    switch (specialEventType) {
        case SpecialEventType::ST_DailyPaper:
            eventType1 = EventType1_DataBase::GetPropertyByIndex(eventSave->eventIndex, -1);
            if (eventType1) desc = &eventType1->DescID, icon = &eventType1->Icon;
            break;
        case SpecialEventType::ST_ClearMonster:
            eventType2 = EventType2_DataBase::GetPropertyByIndex(eventSave->eventIndex, -1);
            if (eventType2) desc = &eventType2->DescID, icon = &eventType2->Icon;
            break;
        case SpecialEventType::ST_CollageEchange:
            eventType3 = EventType3_DataBase::GetPropertyByIndex(eventSave->eventIndex, -1);
            if (eventType3) desc = &eventType3->DescID, icon = &eventType3->Icon;
            break;
        default:
            break;
    }
    if (desc) SetText("Desc_text", LanguageMgr::GetTranstion(*desc));
    // The icon name is optional in the row. The image keeps its present sprite when the name, the
    // widget or the texture is missing.
    if (icon && *icon)
        if (auto* img = Widget<engine::Image>("Icon_img"))
            if (auto sprite = core::AssetMgr::Instance().LoadTexture("specialevent", **icon))
                img->sprite = sprite;
}

void SpecialEventPanel::ChoseBtnEvent_Gold(const BigInteger& gold, bool isPlayAd) {
    // The amount is kept in the record because the settlement panel pays from there later. The
    // monster panel passes this very field by reference, so for it the assignment changes nothing.
    if (eventSave) eventSave->RewardRand_new = gold;
    if (isPlayAd)
        playAd([this] { ReceiveAward_Gold(true); }, [this] { PlayAdIsFail(); }, placement());
    else
        ReceiveAward_Gold(false);
    engine::log::Info("获取奖励:{}", int(specialEventType));
}

// The two overloads differ in argument order as well as element type: integer pairs come after the
// flag, float pairs before it. This one only converts and forwards, so the logic lives in the
// float version.
void SpecialEventPanel::ChoseBtnEvent(bool isPlayAd, const std::vector<int32_t>& pair) {
    ChoseBtnEvent(std::vector<float>(pair.begin(), pair.end()), isPlayAd);
}

void SpecialEventPanel::ChoseBtnEvent(const std::vector<float>& pair, bool isPlayAd) {
    // The pair is held in a member because the ad's callback runs later, when the caller's vector
    // is gone. A missing entry becomes 0, and a kind of 0 matches neither reward in ReceiveAward.
    reward[0] = pair.size() > 0 ? pair[0] : 0;
    reward[1] = pair.size() > 1 ? pair[1] : 0;
    if (isPlayAd)
        playAd([this] { ReceiveAward(true); }, [this] { PlayAdIsFail(); }, placement());
    else
        ReceiveAward(false);
}

// Pays the news choice from reward[0], the kind (1 gold, 2 jewels), and reward[1], the multiplier
// or the count. The event type is checked first, so an ad that finishes after another kind of
// event has taken over pays nothing.
void SpecialEventPanel::ReceiveAward(bool watchAd) {
    if (!eventSave || eventSave->eventType != SpecialEventType::ST_DailyPaper) return;
    // The gold branch below reads RewardRand_new after this call, so it depends on EventOver
    // leaving that field untouched.
    if (SpecialEventMgr* m = mgr()) m->EventOver(watchAd);
    switch (static_cast<int>(reward[0])) {
        case 2: {
            const int jewels = std::max(0, static_cast<int>(reward[1]));
            PlayerDataMgr::SetMagicStone(jewels);
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Jewel, std::to_string(jewels));
            break;
        }
        case 1: {
            BigInteger amount = eventSave->RewardRand_new;
            const float w = AdvertGoldBonus();
            // The advert bonus is a percentage: with a base of 1000, a bonus of 50 and a
            // multiplier of 2, the player gets 1000 * 1.5 * 2 = 3000.
            if (w > 0) amount = GlobeFunction::Multiplication(amount, 1 + w / 100);
            payGold(GlobeFunction::Multiplication(amount, reward[1]));
            break;
        }
        default:
            engine::log::Error("奖励时，奖励类型不对");
            break;
    }
}

// Monster clearing and the exchange are not paid here: they only start their settlement, and the
// reward panel pays when it is over. Any other kind ends at once and receives its stored gold
// directly.
void SpecialEventPanel::ReceiveAward_Gold(bool isPlayAd) {
    SpecialEventMgr* m = mgr();
    if (!m || !eventSave) return;
    switch (eventSave->eventType) {
        case SpecialEventType::ST_ClearMonster:
            m->BeginDispose(isPlayAd);
            break;
        case SpecialEventType::ST_CollageEchange:
            m->BeginDispose(false);
            break;
        default:
            m->EventOver(true);
            payGold(eventSave->RewardRand_new);
            break;
    }
}

// Only displays the time; it does not reduce it, so calling it more or less often cannot change
// how long the event lasts. At zero it hides this panel and asks the manager to open whichever
// panel comes next.
void SpecialEventPanel::TickSettlement(float t) {
    if (t <= 0) {
        SetText("DownTime_text", "00:00");
        HideSelf();
        if (SpecialEventMgr* m = mgr()) m->OpenUIPanel();
        return;
    }
    SetText("DownTime_text", SettleText(t));
}

// ---- news choice -----------------------------------------------------------------------------------------

void SpecialEvent_Type1_Panel::HideSelf() {
    ui::UIMgr::HideUI<SpecialEvent_Type1_Panel>();
}

void SpecialEvent_Type1_Panel::OnInit() {
    SpecialEventPanel::OnInit();
    auto pick = [this](int choice) {
        ui::MusicMgr::Play("click");
        if (!eventType1) return;
        // Only the third choice can play an ad, and only when the row's IsPlayAd is 1. The other
        // two are logged as declining the ad and always pay directly. A reward missing from the
        // row turns into an empty pair, which ReceiveAward rejects as an unknown kind.
        if (choice == 3) {
            platform::GoogleADSManager::LogProceedToWatch(E_AdsNameEnum::ads_prediction, FunnelStars());
            ChoseBtnEvent(eventType1->IsPlayAd == 1,
                          eventType1->RewardType3.value_or(std::vector<int32_t>{}));
            return;
        }
        platform::GoogleADSManager::LogCancelWatch(E_AdsNameEnum::ads_prediction, FunnelStars());
        if (choice == 1)
            ChoseBtnEvent(eventType1->RewardType1.value_or(std::vector<float>{}), false);
        else
            ChoseBtnEvent(false, eventType1->RewardType2.value_or(std::vector<int32_t>{}));
    };
    for (int i = 1; i <= 3; ++i)
        onClick(Widget<engine::Button>(fmt::format("Chose{}_btn", i)), [pick, i] { pick(i); });
}

void SpecialEvent_Type1_Panel::OnShow(const ui::UIDataPtr& data) {
    // The closure names the panel type and goes through UIMgr instead of capturing this, so the
    // manager never holds a pointer to the panel.
    SpecialEventMgr::CloseEventUI = [] { ui::UIMgr::HideUI<SpecialEvent_Type1_Panel>(); };
    SpecialEventPanel::OnShow(data);
}

void SpecialEvent_Type1_Panel::InitText() {
    SpecialEventPanel::InitText();
    if (!eventSave || !eventType1) return;
    const EventType1_PropertyBase& row = *eventType1;
    const tables::NumberArray<int32_t>* labels[3] = {&row.Choose1Text, &row.Choose2Text, &row.Choose3Text};
    // A negative value means the base has not been fixed yet. Storing the total revenue once keeps
    // the offer steady: revenue earned between two openings does not change the amounts shown.
    if (eventSave->RewardRand_new < 0) eventSave->RewardRand_new = PlayerDataMgr::GetTotalRevenue();
    const BigInteger R = eventSave->RewardRand_new;
    const float rewards[3][2] = {
        {tables::TuningAt(row.RewardType1, 0, 0.0f, "RewardType1"),
         tables::TuningAt(row.RewardType1, 1, 0.0f, "RewardType1")},
        {float(tables::TuningAt(row.RewardType2, 0, 0, "RewardType2")),
         float(tables::TuningAt(row.RewardType2, 1, 0, "RewardType2"))},
        {float(tables::TuningAt(row.RewardType3, 0, 0, "RewardType3")),
         float(tables::TuningAt(row.RewardType3, 1, 0, "RewardType3"))},
    };
    const float w = AdvertGoldBonus();
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        SetText(fmt::format("Chose{}_Text", n), LanguageMgr::GetTranstion(*labels[i]));
        SetText(fmt::format("Chose{}Reward_Text", n), LanguageMgr::GetTranstion(1, 14));
        SetText(fmt::format("Chose{}Btn_Text", n), LanguageMgr::GetTranstion(52, 18));
        const float variety = rewards[i][0], value = rewards[i][1];
        // The first choice's kind comes from a float column, so it is matched with a small
        // tolerance. The other two columns hold integers and are compared exactly.
        const bool gold = i == 0 ? std::fabs(variety - 1.0f) < 1e-4f : int(variety) == 1;
        const bool jewel = i == 0 ? std::fabs(variety - 2.0f) < 1e-4f : int(variety) == 2;
        if (gold || jewel)
            if (auto* img = Widget<engine::Image>(fmt::format("Chose{}Gold_img", n)))
                if (auto sprite = core::AssetMgr::Instance().LoadTexture(
                        "awardicon", fmt::format("award_{}", gold ? 1 : 2)))
                    img->sprite = sprite;
        std::string amount;
        if (gold) {
            // R is the fixed base and value its multiplier: 1000 and 1.5 show 1500. On the ad
            // choice a bonus of 20 percent raises that to 1800.
            BigInteger g = GlobeFunction::Multiplication(R, value);
            if (i == 2 && w > 0) g = GlobeFunction::Multiplication(g, 1 + w / 100);
            amount = GlobeFunction::NumberExtension(g);
        } else if (jewel) {
            amount =
                i == 2 ? std::to_string(int(value)) : GlobeFunction::NumberExtension(std::int64_t(value));
        } else {
            engine::log::Error("特殊事件1奖励{}，表中数据读取错误", n);
        }
        SetText(fmt::format("Chose{}GoldCount_Text", n), amount);
    }
}

// ---- monster clearing ------------------------------------------------------------------------------------

void SpecialEvent_Type2_Panel::HideSelf() {
    ui::UIMgr::HideUI<SpecialEvent_Type2_Panel>();
}

std::int32_t SpecialEvent_Type2_Panel::CombatPower() {
    return PlayerDataMgr::GetAllMagicianConbatPower();
}

// Adds the course-skill bonus, or 0 when no hook is installed. The displayed power and the drawn
// band use this sum, while FightWithPower grades with CombatPower alone.
std::int32_t SpecialEvent_Type2_Panel::TeamPower() {
    std::int32_t bonus = 0;
    if (auto& f = PlayerDataMgr::Hooks().CourseSkillMagicValueBonus) bonus = f();
    return CombatPower() + bonus;
}

save::RewardGrade SpecialEvent_Type2_Panel::GradeOf(std::int32_t C, std::int32_t L, std::int32_t U) {
    // An empty band would divide by zero, so it is given a fixed grade before the percentage is
    // worked out.
    if (L == U) return save::RewardGrade::A;
    // Turns the position in the band into a percentage: with a band of 100 to 200, a power of 150
    // gives 50.
    const float p = std::clamp(std::fabs(float(C - L) / float(U - L)) * 100.0f, 0.0f, 100.0f);
    const auto& c = AppConst_Data::DataArray;
    auto mark = [](const tables::NumberArray<int32_t>& m, size_t i, const char* what) {
        return float(tables::TuningAt(m, i, 0, what));
    };
    // The marks are tested from the lowest grade up. For B and A the lower mark is excluded and
    // the upper included, so a value on a shared border gets the lower grade. The table's ranges
    // should join up: a percentage that falls into a gap between them drops to the final C.
    if (p <= mark(c.CGiveMark, 1, "CGiveMark")) return save::RewardGrade::C;
    if (p > mark(c.BGiveMark, 0, "BGiveMark") && p <= mark(c.BGiveMark, 1, "BGiveMark"))
        return save::RewardGrade::B;
    if (p > mark(c.AGiveMark, 0, "AGiveMark") && p <= mark(c.AGiveMark, 1, "AGiveMark"))
        return save::RewardGrade::A;
    if (p > mark(c.SGiveMark, 0, "SGiveMark")) return save::RewardGrade::S;
    return save::RewardGrade::C;
}

void SpecialEvent_Type2_Panel::OnInit() {
    SpecialEventPanel::OnInit();
    SetText("Chose1_Text", LanguageMgr::GetTranstion(52, 11));
    SetText("Chose2_Text", LanguageMgr::GetTranstion(52, 12));
    SetText("Chose1Reward_Text", LanguageMgr::GetTranstion(1, 14));
    SetText("Chose2Reward_Text", LanguageMgr::GetTranstion(1, 14));
    SetText("Item1Hand_Text", LanguageMgr::GetTranstion(52, 5));
    SetText("Item2Hand_Text", LanguageMgr::GetTranstion(52, 6));
    SetText("Item3Hand_Text", LanguageMgr::GetTranstion(1, 14));
    onClick(Widget<engine::Button>("Chose1_btn"), [this] { FightWithAd(); });
    onClick(Widget<engine::Button>("Chose2_btn"), [this] { FightWithPower(); });
}

void SpecialEvent_Type2_Panel::OnShow(const ui::UIDataPtr& data) {
    SpecialEventMgr::CloseEventUI = [] { ui::UIMgr::HideUI<SpecialEvent_Type2_Panel>(); };
    SpecialEventPanel::OnShow(data);
    SetText("Item2Prower_Text", std::to_string(TeamPower()));
}

void SpecialEvent_Type2_Panel::InitText() {
    SpecialEventPanel::InitText();
    // Once the event is settling the choice has been made, so the countdown takes the place of
    // both fight buttons and a second start is not possible from here.
    const bool settling = Settling();
    Show("Chose1_btn", !settling);
    Show("Chose2_btn", !settling);
    Show("DownTime_obj", settling);
    if (settling) SetText("DownTimeDesc_text", LanguageMgr::GetTranstion(73, 9));
    if (!eventSave || !eventType2) return;
    const std::int32_t P = TeamPower();
    // Negative means not drawn yet, so the band is drawn on the first showing and then kept. The
    // floor of 0 also protects that marker: with a power of 100 and an offset of -120, a stored
    // -20 would be drawn again on the next opening.
    if (eventSave->NeedCombatLowe < 0)
        eventSave->NeedCombatLowe = std::max(0, P + offset(eventType2->NeedCombatLowe, "NeedCombatLowe"));
    if (eventSave->NeedCombatUpper < 0)
        eventSave->NeedCombatUpper = P + offset(eventType2->NeedCombatUpper, "NeedCombatUpper");
    SetText("Item1LeftCount_Text", std::to_string(eventSave->NeedCombatLowe));
    SetText("Item1RightCount_Text", std::to_string(eventSave->NeedCombatUpper));
    if (eventSave->RewardRand_new < 0) {
        // This is the full reward before the fight's result: total revenue times a random factor
        // times FreeAdReveneCoe. The settlement panel applies the share earned, so that share must
        // not be multiplied in here as well.
        BigInteger r = GlobeFunction::Multiplication(PlayerDataMgr::GetTotalRevenue(),
                                                     factor(eventType2->RewardGold, "RewardGold"));
        eventSave->RewardRand_new =
            GlobeFunction::Multiplication(r, AppConst_Data::DataArray.FreeAdReveneCoe);
    }
    SetText("RewardCount_Text", GlobeFunction::NumberExtension(eventSave->RewardRand_new));
    SetText("Chose2GoldCount_Text", "20%~100%");
    const float w = AdvertGoldBonus();
    // Mirrors the factor that the settlement gives an ad fight, 2 + w / 100: a bonus of 25 reads
    // "225%" here and pays 2.25 times the reward. Change both together.
    SetText("Chose1GoldCount_Text", w > 0 ? fmt::format("{}%", int(w) + 200) : "200%");
}

void SpecialEvent_Type2_Panel::FightWithAd() {
    platform::GoogleADSManager::LogProceedToWatch(E_AdsNameEnum::ads_zerivizi, FunnelStars());
    playAd(
        [this] {
            if (!eventSave || !eventType2) return;
            // The ad grants the top grade without comparing powers, and the settlement later
            // recognises an ad fight by this grade. Grade and duration are written before the
            // settlement starts, so it begins with both in place.
            eventSave->rewardGrade = save::RewardGrade::SS;
            eventSave->DisposeDownTime = float(eventType2->hitTime);
            // The ad has already been watched, so false goes straight to the settlement; true
            // would ask for a second ad.
            ChoseBtnEvent_Gold(eventSave->RewardRand_new, false);
            HideSelf();
            ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_SpeciaEvent, "");
            // The panel is hidden by then: the manager, always live, runs the light-up and the halving.
            if (SpecialEventMgr* m = mgr())
                m->Invoke("OverPlayEff", 3.5, [] {
                    if (auto* h = ui::UIMgr::GetUI<ui::HomePagePanel>()) h->SpecialEvent2OpenAnima();
                    if (SpecialEventMgr* again = mgr()) again->BeginDispose(true);
                });
        },
        [this] { PlayAdIsFail(); }, E_AdsNameEnum::ads_zerivizi);
    ui::MusicMgr::Play("upgradebtn");
}

void SpecialEvent_Type2_Panel::FightWithPower() {
    platform::GoogleADSManager::LogCancelWatch(E_AdsNameEnum::ads_zerivizi, FunnelStars());
    ui::MusicMgr::Play("upgradebtn");
    if (!eventSave || !eventType2) return;
    eventSave->DisposeDownTime = float(eventType2->hitTime);
    // The grade is fixed when the fight starts. The gold share is worked out again from the power
    // held when the reward is shown and collected, so training in the meantime can raise the
    // payout but not the grade.
    eventSave->rewardGrade = GradeOf(CombatPower(), eventSave->NeedCombatLowe, eventSave->NeedCombatUpper);
    ChoseBtnEvent_Gold(eventSave->RewardRand_new, false);
    HideSelf();
}

void SpecialEvent_Type2_Panel::Update() {
    // Settling also proves that eventSave is not null, which makes the dereference valid.
    if (Settling()) TickSettlement(eventSave->DisposeDownTime);
}

// ---- college exchange ------------------------------------------------------------------------------------

void SpecialEvent_Type3_Panel::HideSelf() {
    ui::UIMgr::HideUI<SpecialEvent_Type3_Panel>();
}

// The quotient is cut to a whole number, so there are just two results, 0.3 and 1.0, apart from
// the equal-band case. With a band of 10 to 20, 25 stars give 5 / 10 = 0 and a share of 0.3; 30
// stars give 10 / 10 = 1 and the full share.
float SpecialEvent_Type3_Panel::RewardShare(std::int32_t S, std::int32_t L, std::int32_t U) {
    if (L == U) return 1.0f;
    const int q = std::clamp((S - U) / (U - L), 0, 1);  // an integer quotient, as the rule has it
    return q * 0.7f + 0.3f;
}

void SpecialEvent_Type3_Panel::OnInit() {
    SpecialEventPanel::OnInit();
    onClick(Widget<engine::Button>("Chose2_btn"), [this] { Join(); });
    // Declining only closes the panel: the record is left alone, and hiding lets the offer's time
    // run on.
    onClick(Widget<engine::Button>("Chose1_btn"), [this] {
        ui::MusicMgr::Play("upgradebtn");
        HideSelf();
    });
    SetText("Chose1_Text", LanguageMgr::GetTranstion(52, 9));
    SetText("Chose2_Text", LanguageMgr::GetTranstion(52, 10));
    SetText("Chose2Gray_Text", LanguageMgr::GetTranstion(52, 10));
    SetText("Item1Hand_Text", LanguageMgr::GetTranstion(52, 16));
    SetText("Item2Hand_Text", LanguageMgr::GetTranstion(52, 17));
    SetText("Item3Hand_Text", LanguageMgr::GetTranstion(52, 15));
}

void SpecialEvent_Type3_Panel::OnShow(const ui::UIDataPtr& data) {
    SpecialEventMgr::CloseEventUI = [] { ui::UIMgr::HideUI<SpecialEvent_Type3_Panel>(); };
    SpecialEventPanel::OnShow(data);
    SetText("Item2Prower_Text", std::to_string(PlayerDataMgr::GetSchoolStar(-1)));
    Show("Chose1_btn", !Settling());
    Show("Chose2_btn", !Settling());
    // Has to follow the two Show calls above, because it decides again whether the join button or
    // its gray twin is visible.
    JudgeGoldIsSufficient();
    // Dropping an earlier listener first keeps repeated shows from stacking several of them. The
    // callback captures this, so OnHide has to remove it too; 0 means none is registered.
    if (goldListener_) GlobeFunction::GameGoldChangeEvent.RemoveListener(goldListener_);
    goldListener_ = GlobeFunction::GameGoldChangeEvent.AddListener(
        [this](std::string_view, const BigInteger&) { JudgeGoldIsSufficient(); });
}

void SpecialEvent_Type3_Panel::OnHide() {
    if (goldListener_) GlobeFunction::GameGoldChangeEvent.RemoveListener(goldListener_);
    goldListener_ = 0;
    SpecialEventPanel::OnHide();
}

void SpecialEvent_Type3_Panel::JudgeGoldIsSufficient() {
    if (!eventSave) return;
    if (Settling()) {
        SetText("DownTimeDesc_text", LanguageMgr::GetTranstion(73, 10));
        Show("DownTime_obj", true);
        Show("Chose2_btn", false);
        Show("Chose2Gray_btn", false);
        return;
    }
    Show("DownTime_obj", false);
    // An undrawn, negative fee would count as affordable for any gold of zero or more, which is
    // why InitText calls this again once the fee is set.
    const bool enough = eventSave->joinFree_new <= PlayerDataMgr::GetGold(-1);
    Show("Chose2_btn", enough);
    Show("Chose2Gray_btn", !enough);
}

void SpecialEvent_Type3_Panel::InitText() {
    SpecialEventPanel::InitText();
    if (!eventSave || !eventType3) return;
    const std::int32_t S = PlayerDataMgr::GetSchoolStar(-1);
    // The star band follows the same rule as the fight's band: drawn once around the current
    // stars, stored in the record, with the lower end held at 0 or above.
    if (eventSave->NeedStarLowe < 0)
        eventSave->NeedStarLowe = std::max(0, S + offset(eventType3->NeedStarLowe, "NeedStarLowe"));
    if (eventSave->NeedStarUpper < 0)
        eventSave->NeedStarUpper = S + offset(eventType3->NeedStarUpper, "NeedStarUpper");
    SetText("Item1LeftCount_Text", std::to_string(eventSave->NeedStarLowe));
    SetText("Item1RightCount_Text", std::to_string(eventSave->NeedStarUpper));
    const BigInteger R = PlayerDataMgr::GetTotalRevenue();
    if (eventSave->RewardRand_new < 0) {
        const float r = factor(eventType3->RewardGold, "RewardGold");
        // The share is taken from the stars held when the reward is first drawn, so stars gained
        // afterwards do not alter it. With revenue 1000, a random factor of 2 and a share of 0.3,
        // the stored reward is 600.
        const float share = RewardShare(S, eventSave->NeedStarLowe, eventSave->NeedStarUpper);
        eventSave->RewardRand_new = GlobeFunction::Multiplication(
            R, eventSave->NeedStarLowe == eventSave->NeedStarUpper ? r : share * r);
    }
    SetText("RewardCount_Text", GlobeFunction::NumberExtension(eventSave->RewardRand_new));
    // The fee is priced once from total revenue and then stays put, so the price shown is the one
    // Join charges.
    if (eventSave->joinFree_new < 0)
        eventSave->joinFree_new = GlobeFunction::Multiplication(R, eventType3->SignUpFree);
    const std::string fee = GlobeFunction::NumberExtension(eventSave->joinFree_new);
    SetText("Chose2GoldCount_Text", fee);
    SetText("Chose2GrayGoldCount_Text", fee);
    JudgeGoldIsSufficient();
}

void SpecialEvent_Type3_Panel::Join() {
    ui::MusicMgr::Play("click");
    if (!eventSave) return;
    // Checked again at the click, since the button's state is only as recent as the last gold
    // event. Nothing has been charged at this point, so returning leaves the offer open.
    if (PlayerDataMgr::GetGold(-1) < eventSave->joinFree_new) {
        engine::log::Error("金币不够");
        return;
    }
    // A negative change takes the fee away. It is charged before the settlement starts and is
    // separate from the reward, which the settlement panel pays in full.
    PlayerDataMgr::SetGold(-eventSave->joinFree_new, -1);
    if (SpecialEventMgr* m = mgr()) m->BeginDispose(false);
    HideSelf();
    Show("Chose1_btn", false);
    Show("Chose2_btn", false);
}

void SpecialEvent_Type3_Panel::Update() {
    if (Settling()) TickSettlement(eventSave->DisposeDownTime);
}

}  // namespace progression

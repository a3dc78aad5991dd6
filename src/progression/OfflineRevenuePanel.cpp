// Offline revenue: the away time, the tiered gold, the magicians' experience, doubling and collecting.
#include "progression/OfflineRevenuePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/DateTime.h"
#include "core/GlobeFunction.h"
#include "core/Saturating.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/PlayAdMgr.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/GameSettingPanel.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace progression {

namespace {

using core::GlobeFunction;
using save::PlayerDataMgr;

// Works out how long the player was away, turns that into gold and magician experience, and pays
// both when the panel is closed. OnShow and AgainShow set offlineTime first, then call
// ComputeGoldRevenue, which also refills the experience list from the same minutes. Gold and
// experience both go through sumTiers, so they share the tier boundaries and the cap. The advert
// and the jewels change only revenueMuil, which GetRevenue applies to the gold at collection.
// collectAndClose pays from the stored amounts before it clears the pending flag and writes the
// offline stamp.
constexpr int kMaxSeconds = 2147483647;

// Cumulative tier boundaries in hours, from the first table row. A missing row or column gives the
// empty static array, so callers always hold a valid reference; sumTiers then yields zero and
// CapMinutes keeps only the skill's minutes.
const tables::NumberArray<int32_t>& tierBounds() {
    static const tables::NumberArray<int32_t> none;
    const ShopMallAdmin_Property* row = ShopMallAdmin_DataBase::GetPropertyByIndex(0);
    return row && row->Time ? *row->Time : none;
}

// One divisor per tier, by which the per-minute rate is divided. Callers must check the size and
// the sign before they index it, as sumTiers does neither.
const tables::NumberArray<float>& tierDivisors() {
    static const tables::NumberArray<float> none;
    const ShopMallAdmin_Property* row = ShopMallAdmin_DataBase::GetPropertyByIndex(0);
    return row && row->IncomePro ? *row->IncomePro : none;
}

// Minutes the skill adds to the end of the last tier. CapMinutes and sumTiers both use this value,
// so the cap and the paid width agree.
int extraMinutes() {
    const save::AllFruitSkillBonusCount* s = PlayerDataMgr::GetSkillBonusCount();
    return s ? s->OfflineTime25 : 0;
}
// A percentage, not a factor: 50 here adds 0.5 to the advert multiplier.
float adSkillPercent() {
    const save::AllFruitSkillBonusCount* s = PlayerDataMgr::GetSkillBonusCount();
    return s ? s->WatchAdsGold27 : 0.0f;
}
float goldSkillPercent() {
    const save::AllFruitSkillBonusCount* s = PlayerDataMgr::GetSkillBonusCount();
    return s ? s->OfflineWatchAdsGold28 : 0.0f;
}

// Tier i runs from begin(i) to end(i) minutes; the boundaries are cumulative hours.
int tierBegin(const tables::NumberArray<int32_t>& t, size_t i) {
    return i == 0 ? 0 : t[i - 1] * 60;
}
// With boundaries of 2, 5 and 9 hours, tier 1 runs from minute 120 to minute 300.
int tierEnd(const tables::NumberArray<int32_t>& t, size_t i) {
    return t[i] * 60;
}

// Sums the tiers for `minutes` away, with `perTier(i, minutesInTier)` giving one tier's share; the part
// past the second-last boundary goes to `tail(i, minutes)` so the caller can keep it exact.
template <class Acc, class PerTier, class Tail>
Acc sumTiers(int minutes, Acc zero, PerTier perTier, Tail tail) {
    const auto& t = tierBounds();
    const size_t n = t.size();
    Acc sum = zero;
    // An empty table has to leave here, because n - 1 below is unsigned and would wrap.
    if (n == 0 || minutes <= 0) return sum;
    const int cap = OfflineRevenuePanel::CapMinutes();
    if (minutes < cap) {
        // Handles each tier but the last: a tier fully passed gives its whole width, the one where
        // the absence ends gives only the part past its start. With boundaries of 2, 5 and 9
        // hours, 200 minutes gives 120 in tier 0 and 80 in tier 1.
        for (size_t i = 0; i + 1 < n; ++i) {
            const int b = tierBegin(t, i), e = tierEnd(t, i);
            if (minutes >= e)
                sum += perTier(i, e - b);
            else if (minutes > b)
                sum += perTier(i, minutes - b);
        }
        // The last tier needs no upper check, since minutes is below the cap here and the cap
        // includes the skill's extension. With boundaries of 2 and 5 hours and 30 skill minutes,
        // 320 minutes away sends 320 - 120 = 200 to the tail.
        const int lastBegin = tierBegin(t, n - 1);
        if (minutes > lastBegin) sum += tail(n - 1, minutes - lastBegin);
    } else {
        // At or past the cap each tier is paid at full width and any further time is ignored.
        // Boundaries of 2 and 5 hours with 30 skill minutes give 120 and 210, together the cap of
        // 330.
        for (size_t i = 0; i < n; ++i) {
            int e = tierEnd(t, i);
            if (i + 1 == n) e = core::AddSat(e, extraMinutes());
            sum += perTier(i, e - tierBegin(t, i));
        }
    }
    return sum;
}

std::string text(int sheet, int row) {
    return LanguageMgr::GetTranstion(sheet, row);
}

void setText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// Switches the button's whole object, so a hidden button takes no space for taps either; a widget
// that was not found is skipped.
void showButton(engine::Button* b, bool on) {
    if (b) b->gameObject().SetActive(on);
}

}  // namespace

void OfflineRevenuePanel::Awake() {
    UIBase::Awake();
    // Each pair holds the address of a field and the widget name to look up, so the loop can fill
    // the fields themselves.
    for (auto [field, name] : std::initializer_list<std::pair<engine::Text**, const char*>>{
             {&Title_Text, "Title_Text"},
             {&DuringSchool_Text, "DuringSchool_Text"},
             {&Revenue_Text, "Revenue_Text"},
             {&x2Text_text, "x2Text_text"},
             {&Doubled_Text, "Doubled_Text"},
             {&AdBtn_Text, "AdBtn_Text"},
             {&JewelBtn_Text, "JewelBtn_Text"},
             {&JewelCount_text, "JewelCount_text"},
             {&JewelGrayBtn_Text, "JewelGrayBtn_Text"},
             {&JewelGrayCount_text, "JewelGrayCount_text"},
             {&Outcomes_Text, "Outcomes_Text"},
             {&Time_Text, "Time_Text"},
             {&Tips_Text, "Tips_Text"},
             {&Name_Text, "Name_Text"},
             {&Desc_Text, "Desc_Text"},
             {&ContinueBtn_Text, "ContinueBtn_Text"}})
        *field = Widget<engine::Text>(name);
    CloseBtn_Btn = Widget<engine::Button>("CloseBtn_Btn");
    Ad_Btn = Widget<engine::Button>("Ad_Btn");
    AdIcon_btn = Widget<engine::Button>("AdIcon_btn");
    Jewel_Btn = Widget<engine::Button>("Jewel_Btn");
    Continue_btn = Widget<engine::Button>("Continue_btn");
    Doubled_obj = Obj("Doubled_obj");
    JewelGray_obj = Obj("JewelGray_obj");
    magicianExpPanel = Obj("magicianExpPanel");
    BaseBG = Widget<engine::RectTransform>("BaseBG");
}

// Sets the texts that do not depend on the absence and connects the buttons; the time, the amounts
// and the advert label are refreshed by OnShow.
void OfflineRevenuePanel::OnInit() {
    setText(Title_Text, text(26, 8));
    setText(Doubled_Text, text(26, 7));
    setText(JewelBtn_Text, text(26, 9));
    setText(JewelGrayBtn_Text, text(26, 9));
    setText(DuringSchool_Text, text(26, 1));
    setText(Outcomes_Text, text(26, 3));
    setText(ContinueBtn_Text, text(26, 6));
    const std::string price =
        GlobeFunction::NumberExtension(std::int64_t(AppConst_Data::DataArray.OfflineJewelCount));
    setText(JewelCount_text, price);
    setText(JewelGrayCount_text, price);
    // Closing and continuing both collect the revenue; they differ only in the sound, so the close
    // button forfeits nothing.
    if (CloseBtn_Btn) CloseBtn_Btn->onClick.AddListener([this] { collectAndClose("return"); });
    if (Continue_btn) Continue_btn->onClick.AddListener([this] { collectAndClose("click"); });
    if (Ad_Btn)
        Ad_Btn->onClick.AddListener([this] {
            ui::MusicMgr::Play("click");
            // The multiplier rises only in WatchTheAd, the first callback. PlayAdIsFail does
            // nothing, so after a failed advert the plain amount can still be collected.
            platform::PlayAdMgr::Instance()->PlayAd([this] { WatchTheAd(); }, [this] { PlayAdIsFail(); },
                                                    platform::E_AdsNameEnum::ads_offline);
        });
    if (Jewel_Btn) Jewel_Btn->onClick.AddListener([this] { JewelBtnEvent(); });
    ui::SetActive(magicianExpPanel, false);
    showButton(Jewel_Btn, false);
    ui::SetActive(JewelGray_obj, false);
}

// A last boundary of 5 hours with 30 skill minutes gives 330. The saturating steps hold a huge
// table value at the int limit; a wrapped negative cap would make every absence count as a full
// one.
int OfflineRevenuePanel::CapMinutes() {
    const auto& t = tierBounds();
    return core::AddSat(t.empty() ? 0 : core::MulSat(t.back(), 60), extraMinutes());
}

std::string OfflineRevenuePanel::AdMultiplierLabel() {
    const float w27 = adSkillPercent();
    return w27 > 0 ? fmt::format("x{:.2f}", 2 + w27 / 100) : std::string("x2");
}

void OfflineRevenuePanel::OnShow(const ui::UIDataPtr& data) {
    mPanelData = std::dynamic_pointer_cast<OfflineRevenuePanelData>(data);
    setText(x2Text_text, AdMultiplierLabel());
    setText(AdBtn_Text, text(26, 2) + " " + AdMultiplierLabel());
    OnInitText();
    // Must come before ComputeGoldRevenue, because the gold and the experience are both computed
    // from this field.
    offlineTime = ComputeOfflineTime();
    ui::SetActive(Doubled_obj, false);
    // Drops a doubling left from an earlier opening, which would otherwise multiply this one as
    // well.
    revenueMuil = 1.0f;
    goldRevenue = ComputeGoldRevenue();
    // Needs timeStr from OnInitText and the goldRevenue just computed.
    InitText();
    showButton(AdIcon_btn, false);
    if (x2Text_text) x2Text_text->gameObject().SetActive(false);
    GlobeFunction::IsOpenOfflineUI = false;
    GlobeFunction::GetOfflineReven = false;
    // Comes after ComputeOfflineTime has read the stamp; moving it earlier could shorten the
    // absence being paid.
    PlayerDataMgr::SetOfflineTime(true, -1, -1);
    transform().SetAsLastSibling();
    showButton(Ad_Btn, true);
    ui::UIMgr::HideUI<ui::GameSettingPanel>();
}

// Follows the order of OnShow for time, gold and texts but skips its resets: revenueMuil,
// Doubled_obj and the advert button stay as they are.
void OfflineRevenuePanel::AgainShow() {
    OnInitText();
    offlineTime = ComputeOfflineTime();
    goldRevenue = ComputeGoldRevenue();
    InitText();
    GlobeFunction::IsOpenOfflineUI = false;
    GlobeFunction::GetOfflineReven = false;
    PlayerDataMgr::SetOfflineTime(true, -1, -1);
    transform().SetAsLastSibling();
}

// Whole minutes, rounded toward zero: 119 seconds count as 1. An absence under a minute is
// reported and logged with both times but still returned; sumTiers pays nothing for zero or less,
// and GetOfflinrTimeText prints it as 0.
int OfflineRevenuePanel::ComputeOfflineTime() {
    const core::DateTime now = core::TimeHelp::GetNowTime();
    const core::DateTime stamp = PlayerDataMgr::GetOfflineTime(-1);
    const int seconds = core::TimeHelp::DiffSecondByTwoDateTime(now, stamp, kMaxSeconds);
    if (seconds < 60) {
        platform::SDKManager::SendEvent("OfflineTimeIsZero", "offlineTime", "OfflineTime=0");
        engine::log::Error("当前时间:{}", core::FormatDateTime(now));
        engine::log::Error("离线时间:{}", core::FormatDateTime(stamp));
    }
    return seconds / 60;
}

BigInteger OfflineRevenuePanel::ComputeGoldRevenue() {
    // Refills the experience list for the same offlineTime, so neither caller has to do it
    // separately.
    ComputeMagicianExpRevenue();
    const BigInteger perMinute = PlayerDataMgr::CalculatingTuitionBenefits();
    if (PlayerDataMgr::g_playerData && PlayerDataMgr::g_playerData->retainOfflinepRatio_240)
        tables::ApplyRetainOfflineValues();
    const auto& p = tierDivisors();
    const auto& t = tierBounds();
    // The lambdas index the divisors by tier number, so too few would read past the end. Surplus
    // divisors do no harm.
    if (p.size() < t.size()) {
        engine::log::Error("离线收益档位缺少除数:{}/{}", p.size(), t.size());
        return 0;
    }
    // A zero divisor cannot be divided by and a negative one would turn the pay negative, so a
    // single bad entry makes the whole revenue zero.
    for (float divisor : p)
        if (divisor <= 0) {
            engine::log::Error("离线收益除数错误:{}", divisor);
            return 0;
        }
    // Divides the rate first, then multiplies by the minutes: a rate of 1000 with divisor 4 over
    // 200 minutes gives 250 * 200 = 50000.
    auto tierGold = [&](size_t i, int minutes) {
        return GlobeFunction::Multiplication(GlobeFunction::DivisionMethod(perMinute, p[i]), float(minutes));
    };
    // Same formula for the unfinished last tier, but the minutes are multiplied as a BigInteger
    // rather than passed as a float.
    auto tailGold = [&](size_t i, int minutes) {
        return BigInteger(minutes) * GlobeFunction::DivisionMethod(perMinute, p[i]);
    };
    BigInteger sum = sumTiers(offlineTime, BigInteger(0), tierGold, tailGold);
    const auto& c = AppConst_Data::DataArray;
    // Chapter 4 has its own coefficient. It scales the finished sum, before ComputeTevenue adds
    // the skill bonus.
    const float coe =
        PlayerDataMgr::GetGameChaperId() == 4 ? c.OfflineClassRoomChapter4Coe : c.OfflineClassRoomCoe;
    sum = GlobeFunction::Multiplication(sum, coe);
    if (sum == 0) platform::SDKManager::SendEvent("OfflineRevenueIsZero", "offlineRevenue", "revenue2=0");
    return ComputeTevenue(sum);
}

// Adds the skill's share on top: 25 percent turns 50000 into 62500. With no skill the amount
// passes through without a float multiplication.
BigInteger OfflineRevenuePanel::ComputeTevenue(const BigInteger& revenue) {
    const float w28 = goldSkillPercent();
    return w28 > 0 ? GlobeFunction::Multiplication(revenue, 1 + w28 / 100) : revenue;
}

void OfflineRevenuePanel::ComputeMagicianExpRevenue() {
    // Cleared before any return, so a short absence or a missing station list leaves nothing to
    // pay from an earlier computation.
    promoteWizardID.clear();
    if (offlineTime == 0) return;
    const auto* stations = PlayerDataMgr::GetPromoteDataList(-1, -1);
    if (!stations) return;
    auto station = [&](int key) -> const save::PromoteSave* {
        auto it = stations->find(key);
        return it == stations->end() ? nullptr : &it->second;
    };
    // Adds an entry for each listed id even when ComputeExp gives 0, as it does for a magician the
    // player does not own.
    auto add = [&](int exp, std::initializer_list<int> ids) {
        for (int id : ids) promoteWizardID.emplace_back(id, ComputeExp(id, exp));
    };
    const size_t count = stations->size();
    // The chapter decides the source and the ids: chapters 1, 3 and 4 read promotion stations,
    // chapter 2 reads the training room. A second station pays only if the list has at least two
    // entries and key 2 exists.
    switch (PlayerDataMgr::GetGameChaperId()) {
        case 1:
            if (count >= 1 && station(1)) add(station(1)->AwardExp, {10003});
            if (count >= 2 && station(2)) add(station(2)->AwardExp, {10006, 10005, 10009});
            break;
        case 2:
            if (const save::TrainingSave* room = PlayerDataMgr::GetTrainRoomData(-1))
                add(room->ExpAward, {10007, 10008, 10010});
            break;
        case 3:
            if (count >= 1 && station(1)) add(station(1)->AwardExp, {10011});
            if (count >= 2 && station(2)) add(station(2)->AwardExp, {10012, 10013, 10014});
            break;
        case 4:
            if (count >= 1 && station(1)) add(station(1)->AwardExp, {10015, 10016, 10017});
            break;
        default:
            break;
    }
}

int OfflineRevenuePanel::ComputeExp(int magicianID, int exp) {
    const auto* owned = PlayerDataMgr::GetHaveWizardGuideDic();
    if (!owned) return 0;
    auto it = owned->find(magicianID);
    if (it == owned->end()) return 0;
    const WizardGuide_Property* row = WizardGuide_DataBase::GetPropertyByID(magicianID);
    if (!row) return 0;
    // Only a magician at both the highest level and the highest star level earns nothing; one at
    // the top in just one of them still gets experience.
    if (it->second.level == row->maxLev && it->second.StarLevel == row->maxStarLev) return 0;
    // The probability is a percentage. A coefficient of 0.5, a probability of 80, an efficiency of
    // 2 and 10 experience give about 0.5 * 0.8 * 2 * 10 = 8 a minute.
    const float perMinute = row->offlineExpCoe * (((PlayerDataMgr::GetMagicianAdvanProb(magicianID) * 0.01f) *
                                                   PlayerDataMgr::GetCollegeAdmissionsEfficiency(-1)) *
                                                  float(exp));
    const auto& p = tierDivisors();
    if (p.size() < tierBounds().size()) return 0;
    for (float divisor : p)
        if (divisor <= 0) return 0;
    auto share = [&](size_t i, int minutes) { return perMinute / p[i] * float(minutes); };
    // The fraction is cut once, after summing: tiers of 1.6 and 1.6 pay 3, where cutting each
    // would pay 2.
    return int(sumTiers(offlineTime, 0.0f, share, share));
}

std::string OfflineRevenuePanel::GetOfflinrTimeText() const {
    if (offlineTime <= 0) return "0" + text(1, 19);
    // 135 minutes show as 2 hours and 15 minutes, with the unit words from the language table.
    return fmt::format("{}{} {}{}", offlineTime / 60, text(1, 18), offlineTime % 60, text(1, 19));
}

// Writes the cap into Time_Text and timeStr, so it must run before InitText. A cap of 330 gives 5
// hours plus 30 minutes; a cap of full hours gets no minutes part.
void OfflineRevenuePanel::OnInitText() {
    const int cap = CapMinutes();
    std::string time = LanguageMgr::GetTranstion(26, 4, cap / 60);
    timeStr = std::to_string(cap / 60) + text(1, 28);
    if (cap % 60 > 0) {
        const std::string rest = fmt::format(" {}{}", cap % 60, text(1, 19));
        timeStr += rest;
        time += rest;
    }
    setText(Time_Text, time);
}

void OfflineRevenuePanel::InitText() {
    // One limit on the panel, the one the pay applies: the tiers' end with the tech skill's extension.
    setText(Desc_Text, LanguageMgr::GetTranstion(79, 23, timeStr));
    setText(Tips_Text, LanguageMgr::GetTranstion(26, 5, GetOfflinrTimeText()) + " " + timeStr);
    setText(Name_Text, text(79, 22));
    if (BaseBG) BaseBG->SetSizeWithCurrentAnchors(1, 300);
    std::string revenue = "+" + GlobeFunction::NumberExtension(goldRevenue);
    // The bonus is already inside goldRevenue; this only shows its percentage beside the amount.
    if (const float w28 = goldSkillPercent(); w28 > 0)
        revenue += fmt::format("<size=20><color={0}>(+{1}%)</color></size>", "#739F38", w28);
    setText(Revenue_Text, revenue);
}

void OfflineRevenuePanel::WatchTheAd() {
    // Assigns rather than multiplies, so advert and jewel multipliers do not stack. A 50 percent
    // skill with a base of 2 gives 2.5.
    revenueMuil = adSkillPercent() / 100 + float(AppConst_Data::DataArray.OfflineAdMuil);
    WatchTheAdOver();
    platform::SDKManager::SendEvent("ad_offline_1", "", "");
}

// Hides the advert button so the offer is taken once. The displayed amount stays, since the
// multiplier is applied only in GetRevenue.
void OfflineRevenuePanel::WatchTheAdOver() {
    ui::MusicMgr::Play("return");
    showButton(Ad_Btn, false);
    ui::SetActive(Doubled_obj, true);
    if (x2Text_text) x2Text_text->gameObject().SetActive(true);
}

void OfflineRevenuePanel::JewelBtnEvent() {
    const int price = AppConst_Data::DataArray.OfflineJewelCount;
    // Too few stones end the call before the multiplier or the balance is touched.
    if (PlayerDataMgr::GetMagicStone() < price) return;
    revenueMuil = float(AppConst_Data::DataArray.OfflineJewelMuil);
    PlayerDataMgr::SetMagicStone(-price);
    showButton(Ad_Btn, false);
    ui::SetActive(Doubled_obj, true);
}

void OfflineRevenuePanel::GetRevenue() {
    // The product replaces goldRevenue, so this must run once per computed amount; a second call
    // would multiply and pay again. Experience is not multiplied.
    goldRevenue = GlobeFunction::Multiplication(goldRevenue, revenueMuil);
    // Clamped at zero so that collecting can never take gold away.
    PlayerDataMgr::SetGold(std::max(goldRevenue, BigInteger(0)), -1);
    std::map<int, int> exp(promoteWizardID.begin(), promoteWizardID.end());
    ui::EffectMgr::PlayOfflineEff(GlobeFunction::NumberExtension(goldRevenue), std::move(exp));
    GlobeFunction::GetOfflineReven = true;
    for (const auto& [id, amount] : promoteWizardID) PlayerDataMgr::AddMagicianExp_diff(id, amount, false);
}

void OfflineRevenuePanel::collectAndClose(const char* sound) {
    ui::MusicMgr::Play(sound);
    GetRevenue();
    // Cleared before the stamp moves: the stamp stays put while an opening is pending.
    GlobeFunction::IsOpenOfflineUI = false;
    PlayerDataMgr::SetOfflineTime(true, -1, -1);
    ui::UIMgr::HideUI<OfflineRevenuePanel>();
}

void OfflineRevenuePanel::ShowOrAgainShow() {
    OfflineRevenuePanel* panel = ui::UIMgr::GetUI<OfflineRevenuePanel>();
    // A panel that exists but is hidden goes through ShowPanel instead, and so gets the full reset
    // of OnShow.
    if (panel && ui::UIMgr::IsShowing<OfflineRevenuePanel>() && panel->gameObject().activeInHierarchy())
        panel->AgainShow();
    else
        ui::UIMgr::ShowPanel<OfflineRevenuePanel>();
}

}  // namespace progression

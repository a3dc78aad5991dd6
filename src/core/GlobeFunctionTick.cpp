// The global per-frame tick: campaign countdown, student-loss window, broadcast prop, review counter,
// idle detection, top-up offer, interstitial timer, black-market tip; and the two retention reports.
#include <array>

#include "core/Analytics.h"
#include "core/GlobeFunction.h"
#include "core/SceneFlow.h"
#include "core/SchoolRates.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace core {

namespace {

using save::PlayerDataMgr;

// Returns pointers into the current chapter's save, so a caller can count down in place; use them
// at once and do not keep them. Without a chapter all four are null, so callers test each one.
std::array<std::int64_t*, 4> campaignCountdowns() {
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c) {
        engine::log::Error("找不到招生数据");
        return {};
    }
    auto& r = c->recruitInfo;
    return {&r.ActivityCountDown_1, &r.ActivityCountDown_2, &r.ActivityCountDown_3, &r.ActivityCountDown_4};
}

bool anyCampaignLeft() {
    for (std::int64_t* left : campaignCountdowns())
        if (left && *left > 0) return true;
    return false;
}

void setActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

// Nothing advances, timers included, while no save data is loaded. The black-market part at the
// end leaves early, so work needed on every frame belongs before it.
void GlobeFunction::Tick(float dt, bool anyInputDown) {
    save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    if (!data) return;
    // The campaign step comes first because it sets CurrentActivituId, which the broadcast check
    // below reads in the same frame.
    if (isTimeDowning) ChecActivityTimeDown(dt);
    UpdateLoseEveryMinute(dt);

    timeInterval += dt;
    const int guide = static_cast<int>(PlayerDataMgr::GetNowGuidePro());
    // The timer is reset only when the check runs. While the guide or a campaign blocks it the
    // time keeps growing, so the check runs in the first frame after the block ends. Guide step 6
    // passes; 5 and 21 do not.
    if (timeInterval >= kBroadcastInterval && guide > 5 && guide != 21 && CurrentActivituId == 0) {
        PlayBroadCastAnim();
        timeInterval = 0;
    }

    if (data->reviewSaveData.LoginTime <= 1800) data->reviewSaveData.LoginTime += 1;

    // Input in this frame wipes the idle time before it is compared. The limit is in minutes: a
    // setting of 5 means 300 seconds. On reaching it the game slows down and the flag stops
    // further counting; this method never clears the flag, so counting resumes only once it is
    // cleared elsewhere.
    if (!isOpenHangPanel) {
        HangUpTime += dt;
        if (anyInputDown) HangUpTime = 0;
        if (HangUpTime >= float(AppConst_Data::DataArray.MaxHangUpTime) * 60.0f) {
            engine::Time::SetTimeScale(kHangUpTimeScale);
            if (SceneFlow::ShowHangUpPanel) SceneFlow::ShowHangUpPanel();
            isOpenHangPanel = true;
            HangUpTime = 0;
        }
    }

    // When the offer runs out, the button is hidden and its reference dropped. The else branch
    // keeps the timer full, so an offer withdrawn early does not shorten the next one.
    if (isBeginMakeFull) {
        MakeFullDownTime -= dt;
        if (MakeFullDownTime <= 0) {
            setActive(beginMakeFull_btn, false);
            beginMakeFull_btn = nullptr;
            isBeginMakeFull = false;
            MakeFullDownTime = kMakeFullOffer;
        }
    } else {
        MakeFullDownTime = kMakeFullOffer;
    }

    // The phase moves from downTime to prepare here once enough time has passed. It is not moved
    // from prepare to playing in this method; during playing, any input ends the advert and
    // restarts the wait.
    if (InterAds == InterstitalAds::downTime) {
        CurInterstitialAdsDownTime += dt;
        if (CurInterstitialAdsDownTime >= AppConst_Data::DataArray.PlayInterstitialAdsTime) {
            engine::log::Error("准备播插屏广告");
            InterAds = InterstitalAds::prepare;
        }
    } else if (InterAds == InterstitalAds::playing && anyInputDown) {
        PlayAdsOver();
    }

    // Once the tip has been shown the rest is skipped until SetIllicitMarketBool clears the flag.
    if (illicitMarketTips) return;
    // The record is created before the chapter test, so it exists even in a save without chapter
    // 2, and refTime can be read below.
    if (!data->IllicitMarket) data->IllicitMarket.emplace();
    hasIllicitMarket = true;
    if (!data->chapterDic.contains(2)) return;
    nowTime = TimeHelp::GetNowTime();
    const CivilTime ref = ToCivil(data->IllicitMarket->refTime);
    const CivilTime now = ToCivil(nowTime);
    if (ref.day >= now.day && ref.month >= now.month && ref.year >= now.year) return;
    if (IllicitMarketTipsShown) IllicitMarketTipsShown();
    illicitMarketTips = true;
}

// Gathers frame time and acts once at least a second has built up, so the saved countdowns drop in
// whole seconds.
void GlobeFunction::ChecActivityTimeDown(float dt) {
    activityTime += dt;
    if (activityTime < 1) return;
    setActive(BroadCast, false);
    setActive(Lightning, true);
    const auto countdowns = campaignCountdowns();
    // Every campaign with time left loses a second, and the highest such id becomes the current
    // one. With 30 left on campaign 1 and 10 on campaign 3, the step leaves 29 and 9 and sets the
    // id to 3.
    for (int id = 1; id <= 4; ++id) {
        std::int64_t* left = countdowns[id - 1];
        if (!left || *left < 1) continue;
        CurrentActivituId = id;
        *left -= 1;
    }
    // Tested after the subtraction, so the step that takes the last countdown from 1 to 0 also
    // ends the campaign.
    if (anyCampaignLeft()) {
        activityTime = 0;
        return;
    }
    engine::log::Info("##倒计时结束++：{}", CurrentActivituId);
    // The id is logged before it is cleared, and cleared before the hook runs, so the hook sees no
    // current campaign. isTimeDowning goes false only after the hook returns, overwriting whatever
    // the hook set.
    CurrentActivituId = 0;
    if (CampaignEnded) CampaignEnded();
    isTimeDowning = false;
    PlayLightningAnim.Invoke(false);
}

// The countdowns live in the save but isTimeDowning does not, so after a restart the flag is
// raised again here from whatever time is left.
void GlobeFunction::CheckActivityTimeDowm() {
    if (isTimeDowning) {
        engine::log::Info("播放闪电动画");
        PlayLightningAnim.Invoke(true);
    } else if (anyCampaignLeft()) {
        isTimeDowning = true;
        PlayLightningAnim.Invoke(true);
    } else {
        PlayLightningAnim.Invoke(false);
    }
}

// StartTime moves together with the counter, so it marks the beginning of the window that
// ALLossStudent covers.
void GlobeFunction::UpdateLoseEveryMinute(float dt) {
    loseTime += dt;
    if (loseTime < kLoseWindow) return;
    ALLossStudent = 0;
    loseTime = 0;
    StartTime = TimeHelp::GetNowTime();
}

// Shows the broadcast prop when the gold covers the current grade's NeedGold or at least one
// campaign, and hides it otherwise. A missing table row returns before the last line and leaves
// the prop as it was.
void GlobeFunction::PlayBroadCastAnim() {
    if (CurrentActivituId != 0) return;
    const save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    const int grade = c ? c->recruitInfo.SchoolConceptGrade : 1;
    const auto* gradeRow = InstituteOfPhilosophy_DataBase::GetPropertyByID(grade);
    if (!gradeRow) return;
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    bool affordable = BigInteger(gradeRow->NeedGold) <= gold;
    const BigInteger perMinute = PlayerDataMgr::CalculatingTuitionBenefits();
    for (int id = 1; id <= 4; ++id) {
        const auto* row = CampaignActivity_DataBase::GetPropertyByID(id);
        if (!row) return;
        // A campaign's price scales with income: at 200 per minute and a Cost of 5 it takes 1000
        // gold, and exactly 1000 is enough.
        if (perMinute * row->Cost <= gold) affordable = true;
    }
    setActive(BroadCast, affordable);
}

void GlobeFunction::PlayAdsOver() {
    CurInterstitialAdsDownTime = 0;
    InterAds = InterstitalAds::downTime;
}

// The first run finds no key (999), records the first login time and stores 1 without reporting.
// Later runs report the day they fall on.
void GlobeFunction::HandleUserKeepEvent() {
    if (engine::Prefs::GetInt("UserKeepLoginDays", 999) == 999) {
        if (save::PlayerData* data = PlayerDataMgr::g_playerData.get())
            data->UserFirstLoginTime = TimeHelp::GetNowTime();
        engine::Prefs::SetInt("UserKeepLoginDays", 1);
        return;
    }
    const save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    const DateTime first = data ? data->UserFirstLoginTime : TimeHelp::GetNowTime();
    // Integer division counts full 24-hour spans: 47 hours give 1, which is reported as day 2.
    // Spans 1 to 6 thus map to days 2 to 7, and anything else is not reported.
    const std::int64_t days = (StartTime.ticks - first.ticks) / kTicksPerDay;
    if (days < 1 || days > 6) return;
    const int reported = engine::Prefs::GetInt("UserKeepLoginDays", 999);
    const int day = int(days) + 1;
    // The last reported day is stored, so further starts on the same day send nothing.
    if (reported == day) return;
    Analytics::Send("Retention_" + std::to_string(day), "", "");
    if (day == 2) {
        if (Analytics::LogRetention) Analytics::LogRetention();
        if (Analytics::VendorEvent) Analytics::VendorEvent("retained", "GameName", "Quillmere");
    }
    engine::Prefs::SetInt("UserKeepLoginDays", day);
}

// Reports a session of at least 30 minutes, at most once per full day since the last report. With
// no stored time the report goes out at once; with one, 23 hours count as 0 days and send nothing,
// while 24 hours do.
void GlobeFunction::HandleUerTimeEvent() {
    const DateTime now = TimeHelp::GetNowTime();
    if (now.ticks - GameStarTime.ticks < 30 * kTicksPerMinute) return;
    if (!engine::Prefs::HasKey("UserKeepTimeSign")) {
        engine::log::Info("/// 首次存入时间：{}", FormatDateTime(now));
    } else {
        std::optional<DateTime> stored = ParseDateTime(engine::Prefs::GetString("UserKeepTimeSign", "999"));
        if (!stored) return;
        engine::log::Info("/// 解析存入时间：{0}", FormatDateTime(*stored));
        const std::int64_t days = (now.ticks - stored->ticks) / kTicksPerDay;
        engine::log::Info("/// 计算上次存入时间至今间隔：{0}天", days);
        if (days <= 0) return;
    }
    Analytics::Action("oltime_30", "GameName", "Quillmere");
    // The time is rewritten only after a report, so the next interval is measured from that report
    // and not from the last quit.
    engine::Prefs::SetString("UserKeepTimeSign", FormatDateTime(now));
}

}  // namespace core

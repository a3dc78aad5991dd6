// The special-event cycle: news choice, monster clearing and college exchange in turn, each offered for a
// while, the last two settled after a countdown; timers run by frame time only.
#include "progression/SpecialEventMgr.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "platform/AnalyticsHooks.h"
#include "platform/SDKManager.h"
#include "progression/SpecialEventPanels.h"
#include "progression/SpecialEventRewardPanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"

namespace progression {

namespace {

using save::EventState;
using save::PlayerDataMgr;
using save::SpecialEventType;

// Drives the special event as a cycle of saved states, with Tick running the step for the current
// state. ES_Over counts down to StartEvent, ES_Start counts down the offer, and ES_SettlementIng
// counts down to the reward; ES_SettlementOver has no timer and waits. BeginDispose moves an
// accepted event into settlement, and EventOver returns the cycle to ES_Over. The timers live in
// the save record behind eventSave, which ChangeScene drops and Init or Tick fetches again.
ui::HomePagePanel* home() {
    return ui::UIMgr::GetUI<ui::HomePagePanel>();
}

// The zero is simply put in front, so pad may be true only for n below 10.
std::string twoDigit(int n, bool pad) {
    return pad ? fmt::format("0{}", n) : fmt::format("{}", n);
}

template <class P>
void showKind() {
    ui::UIMgr::ShowPanel<P>();
    // The panel is looked up after showing it, and its texts are filled only if it exists.
    if (P* panel = ui::UIMgr::GetUI<P>()) panel->InitText();
}

}  // namespace

// Fractions are cut: 75.9 gives (01:15) and 600 gives (10:00). Minutes are not split into hours.
std::string SpecialEventMgr::CountdownText(float t) {
    int n = static_cast<int>(t);
    if (n < 0) n = 0;  // the last frame may overshoot below zero
    return "(" + twoDigit(n / 60, n < 600) + ":" + twoDigit(n % 60, n % 60 < 10) + ")";
}

// Brings the home page button back in line with the saved state after a load. The flags are reset
// even without a record, which ends the pause set by ChangeScene.
void SpecialEventMgr::Init() {
    eventSave = PlayerDataMgr::GetSpecialEventSave(-1);
    if (eventSave) {
        ui::HomePagePanel* h = home();
        switch (eventSave->eventState) {
            case EventState::ES_Start:
                if (h) h->BeginSpecialEvent(false);
                break;
            case EventState::ES_SettlementIng:
                if (h) h->BeginSpecialEvent(true);
                break;
            case EventState::ES_SettlementOver:
                if (h) {
                    h->BeginSpecialEvent(false);
                    h->WaitReceiveAward(true);
                }
                break;
            case EventState::ES_Over:
                // Every scene load waits the full interval.
                eventSave->startDownTime = AppConst_Data::DataArray.SpecialEventInterval;
                break;
        }
    }
    isPause = false;
    isPlayAd = false;
    focus = true;
}

void SpecialEventMgr::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime()));
}

void SpecialEventMgr::Tick(float dt) {
    if (isPause || isPlayAd || !focus || !eventSave) {
        // The record is fetched even on a paused frame, but this frame counts nothing; the timers
        // move on a later one.
        if (!eventSave) eventSave = PlayerDataMgr::GetSpecialEventSave(-1);
        return;
    }
    switch (eventSave->eventState) {
        case EventState::ES_Start:
            WaitDispose(dt);
            break;
        case EventState::ES_SettlementIng:
            DisposeIng(dt);
            break;
        case EventState::ES_Over:
            StartEvent(dt);
            break;
        case EventState::ES_SettlementOver:
            break;
    }
}

void SpecialEventMgr::countdown(float& t, float dt) {
    // t refers to the timer inside the save record, so this subtraction is what advances the
    // event.
    t -= dt;
    if (!(t < curTime + 1)) return;
    curTime = t - 1;
    int n = static_cast<int>(t);
    if (n < 0) n = 0;
    min = twoDigit(n / 60, n < 600);
    s = twoDigit(n % 60, n % 60 < 10);
    if (ui::HomePagePanel* h = home()) h->EventMaintainTime("(" + min + ":" + s + ")");
}

void SpecialEventMgr::WaitDispose(float dt) {
    countdown(eventSave->waitDisposeTime, dt);
    // On timeout the offer ends without the advert events. The record is checked again after
    // EventOver, because that runs the CloseEventUI callback.
    if (eventSave->waitDisposeTime <= 0) {
        EventOver(false);
        if (eventSave) eventSave->waitDisposeTime = 0;
    }
}

void SpecialEventMgr::DisposeIng(float dt) {
    countdown(eventSave->DisposeDownTime, dt);
    if (eventSave->DisposeDownTime <= 0) WaitReceiveReward();
}

// The state changes even when the home page is absent; Init shows the waiting reward from the
// saved state later.
void SpecialEventMgr::WaitReceiveReward() {
    if (!eventSave) return;
    eventSave->eventState = EventState::ES_SettlementOver;
    if (ui::HomePagePanel* h = home()) h->WaitReceiveAward(false);
}

void SpecialEventMgr::StartEvent(float dt) {
    eventSave->startDownTime -= dt;
    if (eventSave->startDownTime > 0) return;
    eventSave->eventState = EventState::ES_Start;
    PlayerDataMgr::ChangeSpecialEvent(-1);  // also shows the event button
    // Set just above the new timer's next value, so countdown redraws on the first frame. A low
    // value left from the last event would hold the display back until the new timer fell below
    // it.
    curTime = eventSave->waitDisposeTime - 1;
    // The exchange placement is the default; the daily paper and the monster event replace it
    // below.
    platform::E_AdsNameEnum placement = platform::E_AdsNameEnum::ads_exchange;
    if (eventSave->eventType == SpecialEventType::ST_DailyPaper)
        placement = platform::E_AdsNameEnum::ads_prediction;
    if (eventSave->eventType == SpecialEventType::ST_ClearMonster)
        placement = platform::E_AdsNameEnum::ads_zerivizi;
    platform::GoogleADSManager::LogScreenShow(placement, PlayerDataMgr::GetAllChaperSchoolStar());
    engine::log::Info("特殊事件开始:{}", static_cast<int>(eventSave->eventType));
}

void SpecialEventMgr::EventOver(bool WatchAd) {
    ui::HomePagePanel* h = home();
    // Without a home page the event is not ended, only the page is requested. During a timeout the
    // state stays ES_Start with the timer at 0, so the next counted frame tries again.
    if (!h) {
        ui::UIMgr::ShowPanel<ui::HomePagePanel>();
        return;
    }
    h->EndSpecialEvent();
    if (!eventSave) eventSave = PlayerDataMgr::GetSpecialEventSave(-1);
    if (!eventSave) return;
    if (WatchAd) {
        switch (eventSave->eventType) {
            case SpecialEventType::ST_DailyPaper:
                platform::SDKManager::SendEvent("ad_prediction_1", "", "");
                break;
            case SpecialEventType::ST_ClearMonster:
                platform::SDKManager::SendEvent("ad_zerivizi_1", "", "");
                break;
            case SpecialEventType::ST_CollageEchange:
                platform::SDKManager::SendEvent("ad_exchange_1", "", "");
                break;
            default:
                break;
        }
    }
    eventSave->eventState = EventState::ES_Over;
    // The wait after a finished event is the interval times a coefficient, for example 300 * 0.5 =
    // 150, while Init sets the plain interval.
    eventSave->startDownTime = AppConst_Data::DataArray.SpecialEventInterval *
                               AppConst_Data::DataArray.BuyFreeAdSpecialEventCDTimeCoe;
    // Calls a copy, so the callback may clear or replace CloseEventUI while it runs.
    if (auto close = CloseEventUI) close();
}

void SpecialEventMgr::BeginDispose(bool playAd) {
    if (!eventSave) eventSave = PlayerDataMgr::GetSpecialEventSave(-1);
    if (!eventSave) return;
    switch (eventSave->eventType) {
        case SpecialEventType::ST_ClearMonster:
            eventSave->eventState = EventState::ES_SettlementIng;
            // The advert halves the time already in the record, 600 to 300 for example. The
            // exchange ignores playAd and takes its duration from the table.
            if (playAd) eventSave->DisposeDownTime *= 0.5f;
            curTime = eventSave->DisposeDownTime - 1;
            break;
        case SpecialEventType::ST_CollageEchange:
            eventSave->eventState = EventState::ES_SettlementIng;
            eventSave->DisposeDownTime = AppConst_Data::DataArray.SpecialEvenType3JoinDuration;
            curTime = eventSave->DisposeDownTime - 1;
            break;
        // The daily paper has no settlement countdown, so its state is left alone here.
        default:
            break;
    }
}

void SpecialEventMgr::OpenUIPanel() {
    if (!eventSave) eventSave = PlayerDataMgr::GetSpecialEventSave(-1);
    if (!eventSave) return;
    switch (eventSave->eventState) {
        case EventState::ES_Start:
        // An event on offer and one being settled open the same panel, chosen by type; a finished
        // settlement opens the reward panel, and between events nothing opens.
        case EventState::ES_SettlementIng:
            switch (eventSave->eventType) {
                case SpecialEventType::ST_DailyPaper:
                    showKind<SpecialEvent_Type1_Panel>();
                    break;
                case SpecialEventType::ST_ClearMonster:
                    showKind<SpecialEvent_Type2_Panel>();
                    break;
                case SpecialEventType::ST_CollageEchange:
                    showKind<SpecialEvent_Type3_Panel>();
                    break;
                default:
                    engine::log::Error("事件开始有误:{}", static_cast<int>(eventSave->eventType));
                    break;
            }
            break;
        case EventState::ES_SettlementOver:
            ui::UIMgr::ShowPanel<SpecialEventRewardPanel>();
            break;
        case EventState::ES_Over:
            break;
    }
}

// Stops the timers and lets go of the old record; Init lifts the pause again.
void SpecialEventMgr::ChangeScene() {
    isPause = true;
    eventSave = nullptr;
}

}  // namespace progression

// The touch adverts' loop: offer countdowns, one kind examined every 3 s, the boosts and their end.
#include "progression/TouchAdMgr.h"

#include <exception>

#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomQueueLine.h"
#include "core/AssetMgr.h"
#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "living/LibraryRoomMgr.h"
#include "platform/AnalyticsHooks.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "services/CashCheckQueueLine.h"
#include "services/ChangeClothMgr.h"
#include "services/ShopRoomMgr.h"
#include "tables/APPConst.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/UIMgr.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"
#include "world/FlyHorseAction.h"
#include "world/RoadPathMgr.h"

namespace progression {

namespace {

using save::PlayerDataMgr;
using save::TouchAdSave;
using save::TouchAdState;
using save::TouchAdType;

// Init and Tick both cast 0 up to kKinds - 1 to a kind, so the enumerators must run without gaps
// from zero and T_Down must stay behind the last real one. A kind placed after it would be neither
// restored nor examined.
constexpr int kKinds = static_cast<int>(TouchAdType::T_Down);

// Null when the table has no row for the kind; callers test the result before reading it.
const TouchAd_PropertyBase* row(TouchAdType type) {
    return TouchAd_DataBase::GetPropertyByIndex(static_cast<int>(type), -1);
}

// Null while there is no home page to return. Each caller checks, so offers and boosts keep
// running without their display.
ui::HomePagePanel* home() {
    return ui::UIMgr::GetUI<ui::HomePagePanel>();
}

// A fresh offer: the panel fills the reward values on its first showing.
void freshOffer(TouchAdSave& s) {
    // Minus one fails every "already filled" test in the panel (below 1 for the consumer count, 0
    // or less for time and revenue), so amounts left from the previous offer cannot carry over
    // into this one.
    s.surplusConsumersCount = -1;
    s.upSpeedDownTime = -1;
    s.RevenuePerMin_new = -1;
    s.AddRevenue_f = 0;
    s.isPause = false;
}

// Integer division drops the fraction: 2.9 s elapsed counts as 2. The result is negative if the
// clock now reads a second or more earlier than the stored time.
std::int64_t wholeSecondsSince(core::DateTime then) {
    return core::Subtract(core::TimeHelp::GetNowTime(), then).ticks / core::kTicksPerSecond;
}

// Open classrooms of the current chapter with their scene rooms.
template <class F>
void forOpenClassRooms(F&& f) {
    // The callback receives a null room when an open save slot has no scene room, so each callback
    // must handle null.
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c) return;
    for (auto& [slot, room] : c->classRoomSaveDic) {
        if (room.roomState != save::RoomState::Open) continue;
        f(slot, classrooms::ClassRoomMgr::FindClassRoom(slot));
    }
}

// Both lines are added together, and a missing room counts as an empty queue. The extra enrolment
// condition relies on that: an open slot without a scene room raises its empty share.
int queueOf(const classrooms::ClassRoom* room) {
    if (!room) return 0;
    int n = room->queueLine ? room->queueLine->GetQueueCount() : 0;
    if (room->queueLine2) n += room->queueLine2->GetQueueCount();
    return n;
}

}  // namespace

platform::E_AdsNameEnum TouchAdMgr::PlacementOf(TouchAdType type) {
    switch (type) {
        case TouchAdType::T_UpSpeed:
            return platform::E_AdsNameEnum::ads_wisdom;
        case TouchAdType::T_AddStudent:
            return platform::E_AdsNameEnum::ads_transfer;
        case TouchAdType::T_ShopReward:
            return platform::E_AdsNameEnum::ads_promotion;
        case TouchAdType::T_recruitStuden:
            return platform::E_AdsNameEnum::ads_extraEnroll;
        default:
            return platform::E_AdsNameEnum::ads_celebration;
    }
}

// The pointer leads into the chapter's own save dictionary, so writes through it change the save
// directly. Look it up again after any wait, because ChangeScene drops the dictionary.
TouchAdSave* TouchAdMgr::record(TouchAdType type) {
    if (!AdSaveDic) return nullptr;
    auto it = AdSaveDic->find(type);
    return it == AdSaveDic->end() ? nullptr : &it->second;
}

// Safe to repeat: a call while the loop runs with records in hand returns at once. If the records
// are not there yet, it schedules itself again after 3 s and leaves isBegin untouched.
void TouchAdMgr::Init() {
    // Both parts matter. Tick calls Init with isBegin still true when the dictionary has gone
    // missing, and testing the flag alone would block that recovery.
    if (isBegin && AdSaveDic) {
        engine::log::Info("触发事件正在运行,又开启运行");
        return;
    }
    AdSaveDic = PlayerDataMgr::GetAllTouchAdSaveList(-1);
    if (!AdSaveDic) {
        engine::log::Info("触发事件获取失败,3秒后再获取");
        Invoke("TouchAdInit", 3, [this] { Init(); });
        return;
    }
    for (int k = 0; k < kKinds; ++k) {
        const auto type = static_cast<TouchAdType>(k);
        TouchAdSave* s = record(type);
        if (!s) continue;
        // A pause belongs to an open panel. One saved as true would hold the countdown for good,
        // since no panel is left to release it.
        s->isPause = false;
        if (s->touchAdState == TouchAdState::Start) {
            const TouchAd_PropertyBase* p = row(type);
            // An offer from before the restart that has run out; its cooldown counts from its previous end.
            if (!p || wholeSecondsSince(s->StartTime) >= static_cast<std::int64_t>(p->EventKeepTime))
                s->touchAdState = TouchAdState::Over;
        } else if (s->touchAdState == TouchAdState::inProgress) {
            // A boost cut short by a restart re-enters through the same path as a new one. The
            // timed kinds continue from the seconds or shoppers left in the record, not from the
            // full amount.
            BeginDisposeIng(type);
        }
    }
    isBegin = true;
    curTime = 0;
}

void TouchAdMgr::ChangeScene() {
    // Routines compare this counter with the value they copied at their start, so raising it tells
    // all of them that their chapter was left. Tick then does nothing until Init runs for the new
    // chapter.
    ++scene_;
    isBegin = false;
    AdSaveDic = nullptr;
}

void TouchAdMgr::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime()));
}

void TouchAdMgr::OnDisable() {
    // Stopping a routine skips the code after its loop, so the record of a running boost stays in
    // progress with its remainder.
    StopAllCoroutines();
}

// Two separate stages: first every offer's countdown, then the examination of one kind. An
// exception in the first skips the second for this frame, while one in the second leaves the
// countdowns already done.
void TouchAdMgr::Tick(float dt) {
    if (!isBegin) return;
    if (!AdSaveDic) {
        AdSaveDic = PlayerDataMgr::GetAllTouchAdSaveList(-1);
        if (!AdSaveDic) {
            engine::log::Info("触发事件Update中获取失败,停止运行,3秒后重新开始");
            // Spreads the attempts: waitInit falls from 3 by the frame time and Init is called
            // only when it reaches zero. The frame ends here even if the records were just found,
            // and normal work resumes with the next one.
            waitInit -= dt;
            if (waitInit <= 0) {
                waitInit = 3;
                Init();
            }
        }
        return;
    }
    try {
        for (auto& [type, s] : *AdSaveDic) {
            // Only offers count down here. Boosts in progress are timed by their own routines, and
            // a paused offer keeps its remaining time while its panel is open.
            if (s.touchAdState != TouchAdState::Start || s.isPause) continue;
            s.OverDownTime -= dt;
            if (s.OverDownTime > 0) continue;
            // StopEvent edits the record in place and neither adds nor removes entries, so the
            // loop over the dictionary stays valid.
            StopEvent(type);
            if (type == TouchAdType::T_AddStudent) {
                // The transfer student is waiting for an answer and must be told that the offer
                // lapsed. Clearing the reference afterwards keeps a later expiry from failing the
                // same student again.
                if (world::AILogic* ai = TransferAi.get()) ai->TranferFail();
                TransferAi = nullptr;
            }
        }
    } catch (const std::exception& e) {
        engine::log::Error("触发事件Update运行错误1:{}", e.what());
        return;
    }
    try {
        curTime += dt;
        if (curTime > waitExamineTime) {
            curTime = 0;
            // One kind per turn keeps the campus scans cheap. With five kinds and a 3 s wait, each
            // kind comes round about every 15 s, so an offer can appear that much later than its
            // cooldown allows.
            if (TouchAdSave* s = record(static_cast<TouchAdType>(curEvent2))) EventPrecond(*s);
            curEvent2 = (curEvent2 + 1) % kKinds;
        }
    } catch (const std::exception& e) {
        engine::log::Error("触发事件Update运行错误2:{}", e.what());
        // Fetches the records afresh, in case the dictionary held until now was the cause of the
        // failure.
        AdSaveDic = PlayerDataMgr::GetAllTouchAdSaveList(-1);
    }
}

// The tests run from cheap to costly: state, number of offers, cooldown, and last the campus
// condition, which may walk all open classrooms.
bool TouchAdMgr::EventPrecond(TouchAdSave& s) {
    if (s.touchAdState != TouchAdState::Over || !AdSaveDic) return false;
    int offered = 0;
    for (const auto& [type, other] : *AdSaveDic)
        if (other.touchAdState == TouchAdState::Start) ++offered;
    // Up to three open offers still let a fourth start; with four open, nothing is added. Boosts
    // in progress are not counted, as only the Start state is.
    if (offered > 3) return false;
    const TouchAd_PropertyBase* p = row(s.touchAdType);
    if (!p) return false;
    // The coefficient scales the table's cooldown. For example, 120 s at 0.5 gives 60 s; because
    // elapsed time is in whole seconds and must be greater, the kind passes from second 61.
    const double cd = double(p->TouchEventCD) * AppConst_Data::DataArray.BuyFreeAdTouchAdCDTimeCoe;
    if (!(double(wholeSecondsSince(s.OverTime)) > cd)) return false;
    if (!Condition(s.touchAdType)) return false;
    StartEvent(s.touchAdType);
    return true;
}

bool TouchAdMgr::Condition(TouchAdType type) {
    // The hook replaces the whole condition, including the test for a current chapter, but not the
    // state, offer count and cooldown tests that EventPrecond makes before it.
    if (conditionHook) return conditionHook(type);
    const int chapter = PlayerDataMgr::GetGameChaperId();
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c) return false;
    switch (type) {
        case TouchAdType::T_UpSpeed: {
            services::CashCheckBase* desk = services::CashCheckMgr::Instance()
                                                ? services::CashCheckMgr::Instance()->GetCashCheck(1)
                                                : nullptr;
            // A desk with two or more lines decides alone: at least two lines must hold three or
            // more people, and a quiet desk gives false even if classrooms are crowded. The
            // classrooms are consulted only when there is no such desk.
            if (desk && desk->GetAllQuerueLine().size() >= 2) {
                int busy = 0;
                for (const services::CashCheckQueueLine* line : desk->GetAllQuerueLine())
                    if (line && line->GetQueueCount() > 2) ++busy;
                return busy > 1;
            }
            const TouchAd_PropertyBase* p = row(type);
            bool any = false;
            forOpenClassRooms([&](int, const classrooms::ClassRoom* room) {
                // One open classroom is enough, with both of its lines taken together: queues of 4
                // and 3 count as 7 against the threshold.
                if (p && room && float(queueOf(room)) >= p->TouchEventProb2) any = true;
            });
            return any;
        }
        case TouchAdType::T_AddStudent:
            // From chapter 2 on this holds without further tests; before that at least one
            // promotion record must exist.
            return chapter >= 2 || !c->promoteSaveDic.empty();
        case TouchAdType::T_ShopReward:
            return chapter != 1 && !c->shopRoomSaveDic.empty() && services::ShopRoomMgr::IsShopRoomEvenOpen();
        case TouchAdType::T_recruitStuden: {
            const TouchAd_PropertyBase* p = row(type);
            // The counters are members, so they keep the last scan's figures afterwards and must
            // be zeroed before each new one.
            classRoomCount = 0;
            QueueCount = 0;
            forOpenClassRooms([&](int, const classrooms::ClassRoom* room) {
                ++classRoomCount;
                if (queueOf(room) <= 0) ++QueueCount;
            });
            return p && EnoughEmptyQueues(QueueCount, classRoomCount, p->TouchEventProb1);
        }
        case TouchAdType::T_SchoolCelebration:
            return PlayerDataMgr::GetChapter(3) != nullptr &&
                   PlayerDataMgr::g_playerData->chapterDic.count(3) > 0;
        default:
            return false;
    }
}

bool TouchAdMgr::EnoughEmptyQueues(int empty, int open, float prob1) {
    // The open test also prevents a division by zero. With prob1 at 50, one empty queue out of
    // four gives 0.25 and fails, while three out of four give 0.75 and pass.
    return open > 0 && float(empty) / float(open) > prob1 * 0.01f;
}

// Puts the record into Start, gives it the full countdown and wipes the old reward values before
// the icon appears, so a panel opened from that icon computes new ones. Does nothing without a
// record or table row.
void TouchAdMgr::StartEvent(TouchAdType type) {
    TouchAdSave* s = record(type);
    const TouchAd_PropertyBase* p = row(type);
    if (!s || !p) return;
    // For a transfer this is set before the student arrives. It keeps EventPrecond, which accepts
    // only the Over state, from sending a second student meanwhile.
    s->touchAdState = TouchAdState::Start;
    s->StartTime = core::TimeHelp::GetNowTime();
    s->OverDownTime = p->EventKeepTime;
    freshOffer(*s);
    const int stars = PlayerDataMgr::GetAllChaperSchoolStar();
    if (type == TouchAdType::T_AddStudent) {
        // The icon waits for the student to reach its place.
        if (world::AIGenerator* spawner = world::AIGenerator::Instance()) spawner->GeneraPromoteAi();
        platform::GoogleADSManager::LogScreenShow(platform::E_AdsNameEnum::ads_transfer, stars);
        return;
    }
    if (ui::HomePagePanel* h = home()) h->StartAdEvent(static_cast<int>(type));
    platform::GoogleADSManager::LogScreenShow(PlacementOf(type), stars);
}

// Second half of the transfer offer, which StartEvent leaves without an icon. If record or row is
// missing the student is failed at once, as it would otherwise wait for an answer that nothing
// could give.
void TouchAdMgr::ShowTransferTouchAdUI(world::AILogic* student) {
    if (!AdSaveDic) AdSaveDic = PlayerDataMgr::GetAllTouchAdSaveList(-1);
    TouchAdSave* s = record(TouchAdType::T_AddStudent);
    const TouchAd_PropertyBase* p = row(TouchAdType::T_AddStudent);
    if (!s || !p) {
        if (student) student->TranferFail();
        return;
    }
    // Start time and countdown are set again, so the time the student needed to get here is not
    // taken from the offer.
    s->touchAdState = TouchAdState::Start;
    s->StartTime = core::TimeHelp::GetNowTime();
    s->OverDownTime = p->EventKeepTime;
    freshOffer(*s);
    if (ui::HomePagePanel* h = home()) h->StartAdEvent(static_cast<int>(TouchAdType::T_AddStudent));
    // Kept until the offer is decided: BeginDisposeIng reports success to this student, and the
    // expiry in Tick reports failure.
    TransferAi = student;
}

void TouchAdMgr::PauseEvent(TouchAdType type, bool pause) {
    // Holds only the countdown in Tick; a running boost ignores the flag.
    if (TouchAdSave* s = record(type)) s->isPause = pause;
}

// Turns an offer into its boost. The panel calls it after the advert and Init calls it for a boost
// found in progress, so each branch must work from the record alone.
void TouchAdMgr::BeginDisposeIng(TouchAdType type) {
    TouchAdSave* s = record(type);
    if (!s) return;
    s->touchAdState = TouchAdState::inProgress;
    if (ui::HomePagePanel* h = home()) h->StopAdEvent(static_cast<int>(type));
    switch (type) {
        case TouchAdType::T_UpSpeed:
            StartCoroutine(wisdom());
            platform::SDKManager::SendEvent("ad_wisdom_1", "", "");
            break;
        case TouchAdType::T_AddStudent:
            // A transfer has no lasting effect, so its record goes straight to Over and the
            // cooldown begins. After a restart no student is held, and only the record is closed.
            StopEvent(TouchAdType::T_AddStudent);
            if (world::AILogic* ai = TransferAi.get()) ai->TranferSucess();
            TransferAi = nullptr;
            platform::SDKManager::SendEvent("ad_transfer_1", "", "");
            break;
        case TouchAdType::T_ShopReward:
            StartCoroutine(shoppers());
            platform::SDKManager::SendEvent("ad_promotion_1", "", "");
            break;
        case TouchAdType::T_recruitStuden:
            // With no recruits to bring there is no point in sending the horse, so the event ends
            // here. Otherwise it stays in progress until FlyHorseEventOver closes it.
            if (s->surplusConsumersCount <= 0) {
                StopEvent(type);
                break;
            }
            LoadFlyHorse();
            platform::SDKManager::SendEvent("ad_extraEnroll_1", "", "");
            break;
        case TouchAdType::T_SchoolCelebration:
            StartCoroutine(celebration());
            platform::SDKManager::SendEvent("ad_celebration_1", "", "");
            break;
        default:
            break;
    }
}

void TouchAdMgr::StopEvent(TouchAdType type) {
    if (TouchAdSave* s = record(type)) {
        s->touchAdState = TouchAdState::Over;
        // EventPrecond measures the cooldown from this moment, whether the offer lapsed or its
        // boost ran to the end.
        s->OverTime = core::TimeHelp::GetNowTime();
    }
    if (ui::HomePagePanel* h = home()) h->StopAdEvent(static_cast<int>(type));
}

void TouchAdMgr::UpSpeedClassRoom() {
    forOpenClassRooms([](int, classrooms::ClassRoom* room) {
        if (!room) return;
        // Affects only students who are studying at the moment of the call; the method runs once,
        // at the start of the boost.
        for (world::AILogic* ai : room->aiEnterRoomList)
            if (ai && ai->GetIsStudying()) ai->SetStudyCDTime(1.5f);
    });
    if (services::CashCheckMgr* cash = services::CashCheckMgr::Instance())
        for (services::CashCheckBase* desk : cash->cashCheckBasArray)
            if (desk)
                for (services::CashCheckQueueLine* line : desk->GetAllQuerueLine())
                    if (line) line->SetCdTime_StarUpSpeed();
    const int chapter = PlayerDataMgr::GetGameChaperId();
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c) return;
    if (chapter <= 3)
        if (services::ChangeClothMgr* rooms = services::ChangeClothMgr::Instance())
            if (services::ChangeCloth* room = rooms->GetChangeCloth(1))
                for (std::size_t i = 0; i < c->changeClothSaveDic.size(); ++i)
                    for (services::ChangeClothQueueLine* line : room->changeClothQueueLineArray)
                        if (line) line->SetCdTime_StarUpSpeed();
    if (chapter == 2) {
        auto lib = c->libraryRoomSaveDic.find(1);
        if (lib != c->libraryRoomSaveDic.end() && lib->second.roomState == save::RoomState::Open)
            if (auto* inRoom = living::LibraryRoomMgr::GetAiEnterRoomList())
                for (std::size_t i = 0; i < c->libraryRoomSaveDic.size(); ++i)
                    for (world::AILogic* ai : *inRoom)
                        if (ai) ai->SetLibraryCDTime(1.5f);
        // Set for chapter 2 even when the library is not open. endWisdom puts the value back to 3.
        living::LibraryRoomMgr::SetGoToSeatTime(1.5f);
    }
}

// Reverses what wisdom set up: the seat time, the chapter's boost flag and the display. It acts on
// the current chapter, so it may run only while the routine's own chapter is still active.
void TouchAdMgr::endWisdom() {
    StopEvent(TouchAdType::T_UpSpeed);
    living::LibraryRoomMgr::SetGoToSeatTime(3);
    PlayerDataMgr::SetUpSpeedClassRoom(false, -1);
    if (ui::HomePagePanel* h = home()) h->OpenUpSeedUI(false);
}

// A boost's routine keeps to the records it started with: after a chapter switch it stops and leaves the
// record running for that chapter's next start, and touches nothing of the new chapter.
TouchAdSave* TouchAdMgr::ownRecord(int own, TouchAdType type) {
    return own == scene_ ? record(type) : nullptr;
}

engine::Routine TouchAdMgr::wisdom() {
    // Scene counter and chapter are copied before the first wait, since both can change while the
    // routine sleeps.
    const int own = scene_;
    const int chapter = PlayerDataMgr::GetGameChaperId();
    PlayerDataMgr::SetUpSpeedClassRoom(true, chapter);
    if (ui::HomePagePanel* h = home()) h->OpenUpSeedUI(true);
    UpSpeedClassRoom();
    const TouchAd_PropertyBase* p = row(TouchAdType::T_UpSpeed);
    const bool showSeconds = p && p->RweardNumCoe != 0;
    for (;;) {
        TouchAdSave* s = ownRecord(own, TouchAdType::T_UpSpeed);
        // The remainder lives in the record and drops by one per wait, so a saved boost resumes
        // where it stood. A remainder of 2.5 takes three waits: 2.5, 1.5, 0.5, then -0.5 ends the
        // loop.
        if (!s || s->upSpeedDownTime <= 0) break;
        if (showSeconds)
            if (ui::HomePagePanel* h = home()) h->SetUpSpeedFilled(s->upSpeedDownTime);
        co_await engine::WaitForSeconds(upspeedTime);
        // The record is looked up again after the wait, because the chapter may have been left
        // during it; the pointer from before must not be used.
        if (TouchAdSave* again = ownRecord(own, TouchAdType::T_UpSpeed)) again->upSpeedDownTime -= 1;
    }
    if (ownRecord(own, TouchAdType::T_UpSpeed)) {
        endWisdom();
        co_return;
    }
    // Only this chapter's flag: the chapter now current may run a boost of its own.
    PlayerDataMgr::SetUpSpeedClassRoom(false, chapter);
    // Seat time and display are not tied to a chapter, so they are reset only if the player is in
    // this one.
    if (PlayerDataMgr::GetGameChaperId() == chapter) {
        living::LibraryRoomMgr::SetGoToSeatTime(3);
        if (ui::HomePagePanel* h = home()) h->OpenUpSeedUI(false);
    }
}

engine::Routine TouchAdMgr::shoppers() {
    const int own = scene_;
    for (;;) {
        TouchAdSave* s = ownRecord(own, TouchAdType::T_ShopReward);
        if (!s || s->surplusConsumersCount <= 0) break;
        // Counted before spawning, so a missing spawner still uses up the shopper and the loop
        // ends. Three shoppers come at 0, 3 and 6 s, and the event closes at 9 s, after the last
        // wait.
        s->surplusConsumersCount -= 1;
        if (world::AIGenerator* spawner = world::AIGenerator::Instance()) spawner->GeneraShopAi();
        co_await engine::WaitForSeconds(3);
    }
    if (ownRecord(own, TouchAdType::T_ShopReward)) StopEvent(TouchAdType::T_ShopReward);
}

// Same timing as wisdom: one unit per wait, kept in the record. If the chapter is left, neither
// the record nor the display is touched after the loop.
engine::Routine TouchAdMgr::celebration() {
    const int own = scene_;
    if (ui::HomePagePanel* h = home()) h->OpenSchoolCelebrationUI(true);
    const TouchAd_PropertyBase* p = row(TouchAdType::T_SchoolCelebration);
    const bool showSeconds = p && p->RweardNumCoe != 0;
    for (;;) {
        TouchAdSave* s = ownRecord(own, TouchAdType::T_SchoolCelebration);
        if (!s || s->upSpeedDownTime <= 0) break;
        if (showSeconds)
            if (ui::HomePagePanel* h = home()) h->SetUpRevenueFilled(s->upSpeedDownTime);
        co_await engine::WaitForSeconds(upspeedTime);
        if (TouchAdSave* again = ownRecord(own, TouchAdType::T_SchoolCelebration))
            again->upSpeedDownTime -= 1;
    }
    if (ownRecord(own, TouchAdType::T_SchoolCelebration)) {
        StopEvent(TouchAdType::T_SchoolCelebration);
        if (ui::HomePagePanel* h = home()) h->OpenSchoolCelebrationUI(false);
    }
}

void TouchAdMgr::LoadFlyHorse() {
    engine::GameObject* horse = FlyHorse.get();
    if (horse) {
        // The horse is loaded once and reused; later flights only switch it on again.
        horse->SetActive(true);
    } else if (engine::Transform* t = core::AssetMgr::Instance().LoadGameobj("FlyHorse")) {
        t->SetParent(&transform(), true);
        horse = &t->gameObject();
        FlyHorse = horse;
    }
    if (!horse) {
        // Without its horse the recruits cannot come: the boost ends rather than hanging.
        engine::log::Error("飞马加载失败");
        StopEvent(TouchAdType::T_recruitStuden);
        return;
    }
    // The horse is put on the first point of its route before Init starts its action, as a reused
    // one may still stand where its last flight ended. Without a route it keeps its place.
    if (world::RoadPathMgr* roads = world::RoadPathMgr::Instance())
        if (const world::PointList* route = roads->FlyHorse_0(); route && !route->empty())
            horse->transform().SetPosition(route->front());
    if (auto* action = horse->GetComponent<world::FlyHorseAction>()) action->Init();
}

void TouchAdMgr::FlyHorseEventOver() {
    if (engine::GameObject* horse = FlyHorse.get())
        if (auto* action = horse->GetComponent<world::FlyHorseAction>()) action->GoOut();
    // The record stays in progress for 5 s more while the horse leaves, which also keeps a new
    // enrolment offer from starting in that time.
    StartCoroutine(endRecruitLater());
}

engine::Routine TouchAdMgr::endRecruitLater() {
    const int own = scene_;
    co_await engine::WaitForSeconds(5);
    // If the chapter changed during those 5 s, the record of the same kind now belongs to another
    // chapter and must not be closed.
    if (ownRecord(own, TouchAdType::T_recruitStuden)) StopEvent(TouchAdType::T_recruitStuden);
}

}  // namespace progression

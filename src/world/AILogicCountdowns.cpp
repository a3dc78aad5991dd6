// The walking student's activity countdowns: the bars above its head, the stand wandering in the shops
// and the call back to the facility when a countdown runs out.
#include <cmath>

#include "core/GlobeFunction.h"
#include "core/PoolMgr.h"
#include "core/Random.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/scene/HierarchyEpoch.h"
#include "engine/ui/Image.h"
#include "save/PlayerDataMgr.h"
#include "world/AILogic.h"
#include "world/FlyDragonAction.h"
#include "world/FlyDragonMgr.h"
#include "world/SimpleNavigate.h"
#include "world/StudentDoors.h"

namespace world {

using save::PlayerDataMgr;

namespace {

constexpr float kStandTime = 1.5f;

// Guards the division in stepActivityCD: a length of 0.000001 counts as zero, one of 0.001 does
// not.
bool aboutZero(float v) {
    return std::fabs(v) < 1e-5f;
}

void showBar(const engine::Ref<engine::GameObject>& bar, bool on) {
    if (engine::GameObject* o = bar.get()) o->SetActive(on);
}

// The chapter's classroom speed-up advert is running.
bool classRoomSpeedUpRuns() {
    const save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    return c && c->ClassRoomUpSpeed;
}

// Hands the student to the host of the countdown that ended.
void hostEnds(AILogic& ai, Countdown kind) {
    // With no host registered for the kind, the countdown simply ends and nothing further is
    // triggered from here.
    if (CountdownHost* host = GetCountdownHost(kind)) host->Ended(ai, kind);
}

}  // namespace

namespace {

// A bar without an image fills by stretching its "Program" node along x.
void StretchFillNode(engine::Transform& node, float fill) {
    glm::vec3 s = node.localScale();
    // The clamp is needed because the last step of a countdown overshoots: with 2 seconds in total
    // and -0.1 left, the fill comes out as 1.05 and would stretch the node past its full width.
    // The y and z scales stay as they are.
    s.x = std::fmax(0.0f, std::fmin(1.0f, fill));
    node.SetLocalScale(s);
}

}  // namespace

// Used for the single resets when a bar is shown or hidden, so it looks the node up each time. An
// image takes precedence; the node is touched only when there is none.
void AILogic::SetBarFill(const engine::Ref<engine::Image>& image, const ObjRef& bar, float fill) {
    if (engine::Image* img = image.get()) {
        img->fillAmount = fill;
        return;
    }
    if (engine::GameObject* o = bar.get())
        if (engine::Transform* f = o->transform().Find("Program")) StretchFillNode(*f, fill);
}

// The per-frame counterpart of SetBarFill. It remembers the node it found in barFill_, so a
// running countdown does not search the bar's children in every step.
void AILogic::fillBar(const engine::Ref<engine::Image>& image, const ObjRef& bar, float fill) {
    if (engine::Image* img = image.get()) {
        img->fillAmount = fill;
        return;
    }
    engine::GameObject* o = bar.get();
    if (!o) return;
    // The remembered node holds only for the same bar and an unchanged hierarchy epoch. A failed
    // search is stored as well, so a bar without the node is not searched again until one of the
    // two changes.
    if (barFill_.bar.get() != o || barFill_.epoch != engine::HierarchyEpoch()) {
        engine::Transform* f = o->transform().Find("Program");
        barFill_ = {o, f ? &f->gameObject() : nullptr, engine::HierarchyEpoch()};
    }
    if (engine::GameObject* node = barFill_.node.get()) StretchFillNode(node->transform(), fill);
}

// ---- study ---------------------------------------------------------------------------------------------

void AILogic::ShowStudyCD(float seconds, engine::Component* classRoom, StudyCD_Color color) {
    wake();
    switch (color) {
        case StudyCD_Color::Green:
            curStudyCDImg = greenProgramImg, curStudyCD_Obj = greenCdObj;
            break;
        case StudyCD_Color::Blue:
            curStudyCDImg = blueProgramImg, curStudyCD_Obj = blueCdObj;
            break;
        case StudyCD_Color::Yellow:
            curStudyCDImg = yellowProgramImg, curStudyCD_Obj = yellowCdObj;
            break;
        case StudyCD_Color::Rainbow:
            curStudyCDImg = rainbowProgramImg, curStudyCD_Obj = rainbowCdObj;
            break;
        // None keeps the image and bar that the previous countdown selected.
        case StudyCD_Color::None:
            break;
    }
    // Emptied before it is shown, so the bar does not appear with the fill of its last use.
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, true);
    // A length of zero becomes 2 seconds, which gives the bar something to divide by and keeps
    // this countdown out of the zero-length branch of stepActivityCD.
    if (aboutZero(seconds)) seconds = 2;
    m_recordStudyCDTime = m_studyCDTime = seconds;
    m_startStudyCD = true;
    recordClassRoom = classRoom;
}

void AILogic::SetStudyCDTime(float seconds) {
    wake();
    // Only the remaining time changes; the recorded length stays, so the bar jumps. With a length
    // of 10 and 3 seconds set here, the next step draws it at about 0.7.
    m_studyCDTime = seconds;
    const int chapter = PlayerDataMgr::GetGameChaperId();
    // In these two classrooms a movement runs alongside the countdown, so the new time is passed
    // on to it after being capped at 1 second.
    if (chapter == 2 && m_studyClassIndex == 2)
        ResetMoveByTimeSpeed(seconds);
    else if (chapter == 4 && m_studyClassIndex == 6)
        ResetChapter4FlyTimeSpeed(seconds);
}

void AILogic::ResetMoveByTimeSpeed(float) {
    wake();
    // The argument is not used: the value comes from m_studyCDTime, which SetStudyCDTime has just
    // written. 4 seconds become 1, while 0.4 stays 0.4. A direct call therefore shortens the
    // running countdown too.
    if (m_studyCDTime > 1) m_studyCDTime = 1;
    if (simpleNavigate) simpleNavigate->ResetMoveByTimeSpeed(m_studyCDTime);
}

void AILogic::ResetChapter4FlyTimeSpeed(float) {
    wake();
    if (m_studyCDTime > 1) m_studyCDTime = 1;
    // The dragon is looked up by the student's seat index. Without a manager or a dragon for that
    // seat, just the countdown is shortened.
    if (FlyDragonMgr* dragons = FlyDragonMgr::Instance())
        if (FlyDragonAction* dragon = dragons->GetFlyDragonAction(m_sitIndex))
            dragon->ResetChapter4FlyTimeSpeed(m_studyCDTime);
}

void AILogic::SetRandomStudyTime() {
    wake();
    // This classroom keeps its full recorded length; elsewhere the remaining time is drawn at
    // random. The record is left alone, so a draw of 4 from a length of 10 makes the bar start at
    // about 0.6.
    if (PlayerDataMgr::GetGameChaperId() == 2 && m_studyClassIndex == 2) {
        m_studyCDTime = m_recordStudyCDTime;
        return;
    }
    m_studyCDTime = core::Rand().Range(2.1f, m_recordStudyCDTime);
}

void AILogic::HideStudyCD() {
    wake();
    // The flag drops first and the host is called last. The host may start the next countdown on
    // the same bar, and resetting the bar after that would wipe what it had just set up.
    m_startStudyCD = false;
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, false);
    hostEnds(*this, Countdown::Study);
}

// ---- canteen -------------------------------------------------------------------------------------------

void AILogic::ShowEatCD(float seconds) {
    wake();
    // Works on the green bar directly and leaves curStudyCDImg and curStudyCD_Obj untouched, so
    // HideEatCD must name the green bar as well.
    SetBarFill(greenProgramImg, greenCdObj, 0);
    m_recordEatCDTime = m_eatCDTime = seconds;
    m_startEatCD = true;
    showBar(greenCdObj, true);
}

void AILogic::HideEatCD() {
    wake();
    // The meal is paid where its bar still shows; the canteen sends the student on.
    m_startEatCD = false;
    // Unlike the other endings, the host runs before the bar is hidden, so a green bar raised
    // inside Ended would be hidden again by the lines below.
    hostEnds(*this, Countdown::Eat);
    SetBarFill(greenProgramImg, greenCdObj, 0);
    showBar(greenCdObj, false);
}

// ---- shops ---------------------------------------------------------------------------------------------

void AILogic::ShowShopingCD(float seconds, engine::Component* shopRoom, engine::Component* stands) {
    wake();
    recordShopRoom = shopRoom;
    recordShopRoomTypePoint = stands;
    curStudyCDImg = blueProgramImg;
    curStudyCD_Obj = blueCdObj;
    m_recordShopingTime = m_shopingTime = seconds;
    standTime = kStandTime;
    // The list and the stand timer are shared with the special shop, so each visit of either kind
    // starts them afresh.
    shopedKeyList.clear();
    m_startShoping = true;
    m_shopingMove = true;
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, true);
}

void AILogic::SetRandomShopTime() {
    wake();
    // The split keeps the bounds in order: a record of 1 would turn the second range into 2 to 1.
    // Records up to 2 draw between 0.5 and 2, a record of 8 draws between 2 and 8.
    m_shopingTime = m_recordShopingTime <= 2 ? core::Rand().Range(0.5f, 2.0f)
                                             : core::Rand().Range(2.0f, m_recordShopingTime);
}

void AILogic::HideShopingCD(bool joinPayQueue) {
    wake();
    m_startShoping = false;
    m_shopingMove = m_shopingNextMove = false;
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, false);
    // False only stops the countdown and clears the bar; the caller then decides where the student
    // goes.
    if (!joinPayQueue) return;
    // The host is what moves the student on to paying. Without one the student would stand in the
    // shop with no countdown left to release it, hence the other way out.
    if (GetCountdownHost(Countdown::Shopping))
        hostEnds(*this, Countdown::Shopping);
    else
        LeaveStranded("a shop without its checkout");
}

void AILogic::ShowShopingServerCD(float seconds) {
    wake();
    m_shopCD_RecordTime = m_shopCD_Time = seconds;
    m_shopStartCD = true;
    SetBarFill(greenProgramImg, greenCdObj, 0);
    showBar(greenCdObj, true);
}

void AILogic::HideShopingServerCD(bool moveOut) {
    wake();
    m_shopStartCD = false;
    // The fill is not reset here; ShowShopingServerCD empties it before the bar is shown again.
    showBar(greenCdObj, false);
    // Hidden without its end (a shop taken down): no way on and no sale.
    if (!moveOut) return;
    if (GetCountdownHost(Countdown::ShopCheckout))
        hostEnds(*this, Countdown::ShopCheckout);
    else
        LeaveStranded("a shop without its checkout");
}

void AILogic::ShowSpecShopingCD(float seconds) {
    wake();
    // Clears the room left from an earlier ordinary shop visit, since this visit sets none of its
    // own.
    recordShopRoom = nullptr;
    curStudyCDImg = blueProgramImg;
    curStudyCD_Obj = blueCdObj;
    m_recordSpecShopingTime = m_specShopingTime = seconds;
    standTime = kStandTime;
    shopedKeyList.clear();
    m_startSpecShoping = true;
    m_specShopingMove = true;
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, true);
}

void AILogic::HideSpecShopingCD() {
    wake();
    m_startSpecShoping = false;
    m_specShopingMove = m_specShopingNextMove = false;
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, false);
    // Both the countdown and the move flags are down by now, so the host is free to start the
    // checkout countdown from inside its call.
    hostEnds(*this, Countdown::SpecShopping);
}

void AILogic::ShowSpecShopingServerCD(float seconds) {
    wake();
    m_specShopCD_RecordTime = m_specShopCD_Time = seconds;
    m_specShopStartCD = true;
    SetBarFill(greenProgramImg, greenCdObj, 0);
    showBar(greenCdObj, true);
}

void AILogic::HideSpecShopingServerCD() {
    wake();
    m_specShopStartCD = false;
    showBar(greenCdObj, false);
    hostEnds(*this, Countdown::SpecShopCheckout);
}

// ---- training ground -----------------------------------------------------------------------------------

void AILogic::ShowTrainStep_1(float seconds) {
    wake();
    curStudyCDImg = blueProgramImg;
    curStudyCD_Obj = blueCdObj;
    showBar(curStudyCD_Obj, true);
    m_trainingRecordCDTime_Step_1 = m_trainingCDTime_Step_1 = seconds;
    m_trainingStartCD_Step_1 = true;
    // Goes up with the countdown and comes down in HideTrainStep_1 or StopCountdowns, so the
    // effect does not outlive the step.
    m_stratTrainStep_1_Eff = true;
}

void AILogic::HideTrainStep_1() {
    wake();
    m_stratTrainStep_1_Eff = false;
    if (TrainStep_1_ParticObj)
        if (core::PoolMgr* pools = core::PoolMgr::Instance()) pools->DespawnOne(TrainStep_1_ParticObj);
    m_trainingStartCD_Step_1 = false;
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, false);
    hostEnds(*this, Countdown::TrainStep1);
}

void AILogic::ShowTrainStep_2(float seconds, bool success, float failSeconds) {
    wake();
    // On a failed attempt failSeconds acts as a second clock beside the main one, and
    // stepActivityCD ends the step on whichever runs out first. On success it is stored but not
    // counted down.
    m_trainStep_2_Succes = success;
    m_trainStep_2_failTime = failSeconds;
    curStudyCDImg = blueProgramImg;
    curStudyCD_Obj = blueCdObj;
    showBar(curStudyCD_Obj, true);
    m_trainingRecordCDTime_Step_2 = m_trainingCDTime_Step_2 = seconds;
    m_trainingStartCD_Step_2 = true;
}

void AILogic::HideTrainStep_2() {
    wake();
    m_trainingStartCD_Step_2 = false;
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, false);
    hostEnds(*this, Countdown::TrainStep2);
}

void AILogic::ShowTrainStep_3(float seconds) {
    wake();
    curStudyCDImg = greenProgramImg;
    curStudyCD_Obj = greenCdObj;
    showBar(curStudyCD_Obj, true);
    m_trainingRecordCDTime_Step_3 = m_trainingCDTime_Step_3 = seconds;
    m_trainingStartCD_Step_3 = true;
}

void AILogic::HideTrainStep_3() {
    wake();
    m_trainingStartCD_Step_3 = false;
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, false);
    hostEnds(*this, Countdown::TrainStep3);
}

// ---- library -------------------------------------------------------------------------------------------

void AILogic::ShowLibraryCD(float seconds) {
    wake();
    if (classRoomSpeedUpRuns()) {
        curStudyCDImg = rainbowProgramImg;
        curStudyCD_Obj = rainbowCdObj;
        // The speed-up replaces the requested time whatever it was: 20 seconds become 1.5, and so
        // would 1 second. The rainbow bar is chosen along with it.
        seconds = 1.5f;
    } else {
        curStudyCDImg = greenProgramImg;
        curStudyCD_Obj = greenCdObj;
    }
    m_libraryRecordCDTime = m_libraryCDTime = seconds;
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, true);
    m_libraryStartCD = true;
}

void AILogic::SetLibraryCDTime(float seconds) {
    wake();
    // Can shorten the reading but not extend it: with 5 seconds left, 8 leaves 5 and 2 gives 2.
    // The recorded length stays, so the bar jumps forward.
    m_libraryCDTime = std::fmin(m_libraryCDTime, seconds);
}

void AILogic::HideLibraryCD() {
    wake();
    m_libraryStartCD = false;
    // Goes through the current selection, because ShowLibraryCD may have picked either the rainbow
    // or the green bar.
    SetBarFill(curStudyCDImg, curStudyCD_Obj, 0);
    showBar(curStudyCD_Obj, false);
    hostEnds(*this, Countdown::Reading);
}

// ---- the frame -----------------------------------------------------------------------------------------

void AILogic::StopCountdowns() {
    wake();
    m_startStudyCD = m_startEatCD = m_startShoping = m_shopStartCD = false;
    m_startSpecShoping = m_specShopStartCD = m_libraryStartCD = false;
    m_trainingStartCD_Step_1 = m_trainingStartCD_Step_2 = m_trainingStartCD_Step_3 = false;
    m_stratTrainStep_1_Eff = false;
    m_shopingMove = m_shopingNextMove = m_specShopingMove = m_specShopingNextMove = false;
}

void AILogic::stepActivityCD(float dt) {
    // Advances one countdown. A countdown with no length (a record written with a time of 0) is logged and
    // ends at once: left running it would hold its student, and its seat, for good.
    auto step = [&](float& remaining, float total, const char* zeroLog, const engine::Ref<engine::Image>& img,
                    const ObjRef& bar) {
        // The remaining time is taken by reference, so this changes the member itself, and the
        // callers can test it right after the call.
        remaining -= dt;
        // Checked before the division below. Setting the remaining time to -1 makes the caller's
        // "below 0" test hold in the same frame, so the countdown ends through its normal Hide
        // method.
        if (aboutZero(total)) {
            engine::log::Error("{}", zeroLog);
            cdSkipFrame = true;
            remaining = -1;
            return true;
        }
        // Runs from 0 to 1 as time passes: 2.5 seconds left of 10 gives 0.75. In the last step it
        // can go slightly above 1.
        fillBar(img, bar, 1 - remaining / total);
        return true;
    };
    // The chain advances one countdown per call, and the first raised flag in this order wins. If
    // two were up, the later one would stand still until the earlier one ended. A countdown
    // started by a host during an ending gets its first step in the next call.
    if (m_startStudyCD) {
        // The order matters: step has to run first, because it lowers the time that the second
        // condition reads.
        if (step(m_studyCDTime, m_recordStudyCDTime, "除数为0-19", curStudyCDImg, curStudyCD_Obj) &&
            m_studyCDTime < 0)
            HideStudyCD();
    } else if (m_startEatCD) {
        if (step(m_eatCDTime, m_recordEatCDTime, "除数为0-20", greenProgramImg, greenCdObj) &&
            m_eatCDTime < 0)
            HideEatCD();
    } else if (m_startShoping) {
        if (!step(m_shopingTime, m_recordShopingTime, "除数为0", curStudyCDImg, curStudyCD_Obj)) return;
        if (m_shopingTime < 0) {
            // Cleared before the hand-over: HideShopingCD calls the host, and clearing afterwards
            // would also drop any action the host had just given the student.
            ClearAllAiActions();
            HideShopingCD(true);  // the shop frees the stand the student held
            return;
        }
        // Reached only while time remains, so the host gets no During call in the frame in which
        // the shopping ends.
        if (CountdownHost* host = GetCountdownHost(Countdown::Shopping))
            host->During(*this, Countdown::Shopping, dt);
    } else if (m_shopStartCD) {
        if (step(m_shopCD_Time, m_shopCD_RecordTime, "除数为0-17", greenProgramImg, greenCdObj) &&
            m_shopCD_Time < 0)
            HideShopingServerCD(true);
    } else if (m_trainingStartCD_Step_1) {
        // A zero length becomes 1, which avoids the zero-length branch and its log. The step still
        // ends at once, because its remaining time started at 0 and has just dropped below it.
        if (aboutZero(m_trainingRecordCDTime_Step_1)) m_trainingRecordCDTime_Step_1 = 1;
        step(m_trainingCDTime_Step_1, m_trainingRecordCDTime_Step_1, "", curStudyCDImg, curStudyCD_Obj);
        if (m_trainingCDTime_Step_1 < 0) HideTrainStep_1();
    } else if (m_trainingStartCD_Step_2) {
        if (aboutZero(m_trainingRecordCDTime_Step_2)) m_trainingRecordCDTime_Step_2 = 1;
        step(m_trainingCDTime_Step_2, m_trainingRecordCDTime_Step_2, "", curStudyCDImg, curStudyCD_Obj);
        bool end = m_trainingCDTime_Step_2 < 0;
        // With 10 seconds for the step and 4 for the failure, a failed attempt ends after about 4
        // seconds with the bar near 0.4, while a successful one runs the full 10.
        if (!m_trainStep_2_Succes) {
            m_trainStep_2_failTime -= dt;
            end = end || m_trainStep_2_failTime < 0;
        }
        if (end) HideTrainStep_2();
    } else if (m_trainingStartCD_Step_3) {
        if (aboutZero(m_trainingRecordCDTime_Step_3)) m_trainingRecordCDTime_Step_3 = 1;
        step(m_trainingCDTime_Step_3, m_trainingRecordCDTime_Step_3, "", curStudyCDImg, curStudyCD_Obj);
        if (m_trainingCDTime_Step_3 < 0) HideTrainStep_3();
    } else if (m_startSpecShoping) {
        if (!step(m_specShopingTime, m_recordSpecShopingTime, "除数为0", curStudyCDImg, curStudyCD_Obj))
            return;
        // Same order as in the ordinary shop: clear the actions, hand over to the host, then
        // return so that During is not called for a visit that has ended.
        if (m_specShopingTime < 0) {
            ClearAllAiActions();
            HideSpecShopingCD();  // the shop frees the stand the student held
            return;
        }
        if (CountdownHost* host = GetCountdownHost(Countdown::SpecShopping))
            host->During(*this, Countdown::SpecShopping, dt);
    } else if (m_specShopStartCD) {
        if (step(m_specShopCD_Time, m_specShopCD_RecordTime, "除数为0-17", greenProgramImg, greenCdObj) &&
            m_specShopCD_Time < 0)
            HideSpecShopingServerCD();
    } else if (m_libraryStartCD) {
        if (step(m_libraryCDTime, m_libraryRecordCDTime, "除数为0-20", curStudyCDImg, curStudyCD_Obj) &&
            m_libraryCDTime < 0)
            HideLibraryCD();
    }
}

void AILogic::castTrainStep1Eff() {
    // The casting loop fires the seat's step-1 effect once per loop, at 80 % of the clip.
    engine::Animation* clip = walkLeftAnim.get();
    if (!clip) return;
    if (!clip->IsPlaying("casting")) return;
    // Tested with "at least", since a frame can step over the exact mark, for instance from 0.78
    // to 0.83.
    if (engine::AnimationState* casting = (*clip)["casting"]; casting && casting->normalizedTime() >= 0.8f) {
        // The rewind is what limits the effect to one per loop; without it every frame past the
        // mark would cast again. It happens even when no host is registered.
        casting->SetNormalizedTime(0);
        if (CountdownHost* host = GetCountdownHost(Countdown::TrainStep1)) host->Cast(*this);
    }
}

}  // namespace world

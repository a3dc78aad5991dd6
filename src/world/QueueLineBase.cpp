// Queue lines: places, stepping forward, head countdown and patience.
#include "world/QueueLineBase.h"

#include <algorithm>

#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "world/RoadPathMgr.h"

namespace world {

namespace {

// Runs a facility's queue from joining to leaving. Students enter through JoinQueue, which walks
// them in, or PlaceInLine, which teleports them; when HeadLeaves takes the first one out,
// LateMoveInNext walks the rest up. Arrival callbacks idle each student, start the head's
// countdown and arm the patience timer. TickQueueLine then counts both down every frame. The
// student list, m_curQueueCount and the global in-line total change together in AddAiToQueue and
// ReMoveAiToQueue, so joins and departures should go through those two.
void countInLine(int delta) {
    if (core::GlobeFunction* g = core::GlobeFunction::Instance()) g->ModifyAllOfStudentInLine(delta);
}

}  // namespace

// Each current value doubles as the fallback, so a key absent from the scene data keeps the
// member's default.
void QueueLineBase::ReadFields(const engine::Value& f) {
    m_isUseQueueLineCD = f.GetBool("m_isUseQueueLineCD", m_isUseQueueLineCD);
    m_maxQueueCount = f.GetInt("m_maxQueueCount", m_maxQueueCount);
    leaveWaitTime = f.GetFloat("leaveWaitTime", leaveWaitTime);
    m_idleDir = static_cast<AiDir>(f.GetInt("m_idleDir", static_cast<int>(m_idleDir)));
    isQueueLineTimeOut = f.GetBool("isQueueLineTimeOut", isQueueLineTimeOut);
    timeOutAiIndex = f.GetInt("timeOutAiIndex", timeOutAiIndex);
}

void QueueLineBase::Init() {
    inQueueAiList.clear();
    QueuePosArray.clear();
    engine::Transform& t = transform();
    // Child order is line order: the first child is the head's place, index 0.
    for (int i = 0; i < t.childCount(); ++i) QueuePosArray.push_back(t.GetChild(i)->position());
    if (engine::Transform* check = t.Find("LineCheck")) lineCheckPoint = check->position();
    // The step-up delay is copied here, so a later change to leaveWaitTime has no effect until
    // Init runs again.
    leaveWaitForSecond = leaveWaitTime;
    m_curQueueCount = 0;
}

void QueueLineBase::AddAiToQueue(AILogic& student) {
    student.SetIsInQueuePos(false);
    inQueueAiList.push_back(&student);
    m_curQueueCount = static_cast<int>(inQueueAiList.size());
    countInLine(1);
    const engine::Transform* facility = transform().parent();
    engine::log::Info("{}: joins the line of {}, {} in line", student.name(),
                      facility ? facility->gameObject().name() : name(), m_curQueueCount);
}

void QueueLineBase::ReMoveAiToQueue(AILogic& student) {
    auto it = std::find(inQueueAiList.begin(), inQueueAiList.end(), &student);
    // A student who is not in line is ignored, which keeps the global total from being lowered
    // twice for the same departure.
    if (it == inQueueAiList.end()) return;
    inQueueAiList.erase(it);
    m_curQueueCount = static_cast<int>(inQueueAiList.size());
    countInLine(-1);
}

bool QueueLineBase::IsInLine(const AILogic& student) const {
    return std::find(inQueueAiList.begin(), inQueueAiList.end(), &student) != inQueueAiList.end();
}

glm::vec3 QueueLineBase::GetQueuePos(int index) const {
    if (QueuePosArray.empty()) return glm::vec3(0.0f);
    // The inner max keeps the upper bound from dropping below 0 when the capacity is 0. With
    // capacity 5 and three places drawn, index 4 passes this clamp and then becomes 2; index -1
    // becomes 0.
    index = std::clamp(index, 0, std::max(0, m_maxQueueCount - 1));
    // A line drawn with fewer places than its capacity stacks the rest on its last place.
    index = std::min(index, static_cast<int>(QueuePosArray.size()) - 1);
    return QueuePosArray[index];
}

AILogic* QueueLineBase::GetFirstQueueAi() const {
    if (m_curQueueCount <= 0 || inQueueAiList.empty()) return nullptr;
    return inQueueAiList.front();
}

bool QueueLineBase::JoinQueue(AILogic& student) {
    if (IsCurLineQueueFull()) return false;
    // Read before AddAiToQueue raises the count: with two students in line the newcomer gets index
    // 2 and the count becomes 3.
    const int place = m_curQueueCount;
    student.SetQueueIndex(place);
    AddAiToQueue(student);
    student.SetAi_Walk();
    student.MoveToTarget(lineCheckPoint, [this](AILogic* ai) {
        ai->SetIsInQueuePos(true);
        // The index is read on reaching the check point, not captured at joining, because
        // LateMoveInNext may have lowered it during the walk.
        const int j = ai->GetQueueIndex();
        ai->MoveToTarget(GetQueuePos(j), [this, j](AILogic* a) { ArriveB(*a, j); });
    });
    return true;
}

bool QueueLineBase::PlaceInLine(AILogic& student) {
    if (IsCurLineQueueFull()) return false;
    const int place = m_curQueueCount;
    student.SetQueueIndex(place);
    AddAiToQueue(student);
    // Must follow AddAiToQueue, which resets this flag to false; a teleported student never passes
    // the check point that would set it.
    student.SetIsInQueuePos(true);
    student.TeleporToTarget(GetQueuePos(place));
    student.SetAi_Idle(m_idleDir);
    // No arrival callback runs for a placed student, so the head's countdown has to be started
    // here. Index -1 marks a head being counted down.
    if (m_isUseQueueLineCD && place == 0) {
        student.SetQueueIndex(-1);
        StartCD(student);
    }
    return true;
}

void QueueLineBase::HeadLeaves(AILogic& head) {
    ReMoveAiToQueue(head);
    // An inactive or disabled line starts no routine, so the head is still removed but the others
    // stay where they stand.
    if (isActiveAndEnabled()) StartCoroutine(LateMoveInNext(0));
}

engine::Routine QueueLineBase::LateMoveInNext(int startIndex) {
    if (inQueueAiList.empty()) co_return;
    // The count is read again on every pass, so students who join while the line is moving are
    // included. The wait comes before each move: at 0.5 seconds, index 0 sets off after 0.5 and
    // index 1 after 1.0.
    for (int i = startIndex; i < m_curQueueCount; ++i) {
        co_await engine::WaitForSeconds(leaveWaitForSecond);
        // The list may have shrunk during the wait, so the index is checked again before it is
        // used.
        if (inQueueAiList.empty() || i >= static_cast<int>(inQueueAiList.size())) co_return;
        AILogic& student = *inQueueAiList[i];
        // Patience stops while the student walks; ArriveA decides whether it starts afresh.
        student.StartCountQueueLineTime = false;
        student.SetAi_Walk();
        if (student.IsPassLineCheck()) {
            student.MoveToTarget(GetQueuePos(i), [this, i](AILogic* ai) { ArriveA(*ai, i); });
        } else {
            // A student still short of the check point gets the new index now and is sent through
            // that point first, then on to the new place.
            student.SetQueueIndex(i);
            student.MoveToTarget(lineCheckPoint, [this, i](AILogic* ai) {
                ai->SetIsInQueuePos(true);
                ai->MoveToTarget(GetQueuePos(i), [this, i](AILogic* a) { ArriveB(*a, i); });
            });
        }
    }
}

void QueueLineBase::ArriveA(AILogic& student, int j) {
    student.SetAi_Idle(m_idleDir);
    if (m_isUseQueueLineCD) {
        student.SetQueueIndex(j);
        if (j == 0) {
            student.SetQueueIndex(-1);
            StartCD(student);
        }
    }
    // Patience is armed at index 4, which AiTimeOut accepts at the default timeOutAiIndex of 5,
    // since 4 + 1 = 5. Arriving there refills the full patience time; arriving at another index
    // stops the timer.
    if (student.GetQueueIndex() == 4) {
        student.QueueLineTime = save::PlayerDataMgr::GetAIPatience();
        student.StartCountQueueLineTime = true;
    } else {
        student.StartCountQueueLineTime = false;
    }
}

void QueueLineBase::ArriveB(AILogic& student, int j) {
    student.SetAi_Idle(m_idleDir);
    if (m_isUseQueueLineCD) {
        student.SetQueueIndex(j);
        if (j == 0) {
            student.StartCountQueueLineTime = false;
            student.SetQueueIndex(-1);
            StartCD(student);
        }
    }
}

void QueueLineBase::OnAiTimeOut(AILogic& student) {
    const PointList* out = RoadPathMgr::Instance()->GetRoute("ChangeCloth-MoveOut");
    // Out of the line already, a student that cannot walk the first leg would stand there for ever.
    if (!out) return student.MoveToDestroyPos_1();
    student.MoveToTarget(out, [](AILogic* ai) { ai->MoveToDestroyPos_1(); });
}

// The student is remembered for overrides of CD_QueueOut, which in the base does nothing.
void QueueLineBase::StartCD(AILogic& student) {
    m_aiLogic = &student;
    m_cdTime = 5;
    m_isShowCD = true;
}

void QueueLineBase::CheckAiTimeOut() {
    CheckAiTimeOut(static_cast<float>(engine::Time::deltaTime()));
}

void QueueLineBase::CheckAiTimeOut(float deltaTime) {
    // Patience runs down only while the line holds exactly timeOutAiIndex students. If one leaves,
    // the last student's remaining time is held, not reset.
    if (!isQueueLineTimeOut || m_curQueueCount != timeOutAiIndex || inQueueAiList.empty()) return;
    AILogic& last = *inQueueAiList.back();
    if (!last.StartCountQueueLineTime) return;
    last.QueueLineTime -= deltaTime;
    if (last.QueueLineTime < 0) {
        AiTimeOut(last);
        last.StartCountQueueLineTime = false;
    }
}

void QueueLineBase::AiTimeOut(AILogic& student) {
    // Only the student whose index matches the timeout place is sent away; a counted-down head, at
    // -1, gives 0 and does not match the default.
    if (timeOutAiIndex != student.GetQueueIndex() + 1) return;
    // Removal comes first, so the student no longer counts as in line when OnAiTimeOut sends it
    // off.
    ReMoveAiToQueue(student);
    OnAiTimeOut(student);
}

void QueueLineBase::TickQueueLine(float deltaTime) {
    if (m_isShowCD) {
        m_cdTime -= deltaTime;
        if (m_cdTime < 0) {
            CD_QueueOut();
            m_isShowCD = false;
        }
    }
    // Patience is checked after the countdown, so it sees any change to the line that CD_QueueOut
    // made in the same frame.
    CheckAiTimeOut(deltaTime);
}

void QueueLineBase::Update() {
    TickQueueLine(static_cast<float>(engine::Time::deltaTime()));
}

}  // namespace world

// A classroom's lesson: the door check, the lines, the seats, the roll with its retry and the tuition.
#include "classrooms/ClassRoom.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "classrooms/ClassRoomPathMgr.h"
#include "classrooms/ClassRoomQueueLine.h"
#include "classrooms/ClassRoomTypePoint.h"
#include "classrooms/ClassRoomViewBind.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "living/FruitSkillMgr.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/E_GuidePoint.h"
#include "ui/EffectMgr.h"
#include "ui/MusicSup.h"
#include "world/AILogic.h"

namespace classrooms {

using save::PlayerDataMgr;
using world::AILogic;
using world::E_BubbleSituation;

namespace {

int chapterNow() {
    return PlayerDataMgr::GetGameChaperId();
}

float distance(const AILogic* s, const glm::vec3& p) {
    return glm::distance(s->transform().position(), p);
}

}  // namespace

// Finds the room's markers and lines by node name, adding the line component where the node has
// none. It has to run before Init, which needs m_buildIndex to find the saved record and the
// pointers set here. A node that is not found leaves a null pointer, which the users of these
// pointers check for.
void ClassRoom::Bind(int buildIndex) {
    m_buildIndex = buildIndex;
    engine::Transform& t = transform();
    auto line = [&](const char* name) -> ClassRoomQueueLine* {
        engine::Transform* node = t.Find(name);
        if (!node) return nullptr;
        auto* l = node->gameObject().GetComponent<ClassRoomQueueLine>();
        return l ? l : node->gameObject().AddComponent<ClassRoomQueueLine>();
    };
    queueLine = line("QueueLine");
    // IsChapter4_Class5 reads m_buildIndex, so the index must be set before this line.
    queueLine2 = IsChapter4_Class5() ? line("QueueLine_2") : nullptr;
    areaCheckTrans_Down = t.Find("AreaCheck_Down");
    areaCheckTrans_Up = t.Find("AreaCheck_Up");
    areaCheckTrans_Down2 = t.Find("AreaCheck_Down2");
    areaCheckTrans_Up2 = t.Find("AreaCheck_Up2");
    if (queueLine) queueLine->Init(m_buildIndex);
    if (queueLine2) queueLine2->Init(m_buildIndex);
    emptySitArray.fill(true);
}

// classRoomID picks the kind of room for tables and seat points, while m_buildIndex, set by Bind,
// picks the building in the save.
void ClassRoom::Init(int classRoomID) {
    m_classRoomID = classRoomID;
    const save::ClassRoomSave* record = PlayerDataMgr::GetClassRoomData(m_buildIndex);
    // Without a saved record the room has one seat. The clamp keeps the seat loops within
    // emptySitArray.
    maxAiCount = std::clamp(record ? record->unLockSitCount : 1, 0, kMaxSeats);
    InitAreaCheckPos();
    if (queueLine) queueLine->Init(m_buildIndex);
    if (queueLine2) queueLine2->Init(m_buildIndex);
    curAiCount = 0;
    emptySitArray.fill(true);
    canMoveInClassRoom = true;
}

// Copies the markers' current positions. It is called again for each arriving student, so a marker
// that has moved since Init is followed.
void ClassRoom::InitAreaCheckPos() {
    if (areaCheckTrans_Down) areaCheckPoint_Down = areaCheckTrans_Down->position();
    if (areaCheckTrans_Up) areaCheckPoint_Up = areaCheckTrans_Up->position();
    if (areaCheckTrans_Down2) areaCheckPoint_Down2 = areaCheckTrans_Down2->position();
    if (areaCheckTrans_Up2) areaCheckPoint_Up2 = areaCheckTrans_Up2->position();
    // A room with a single marker uses it for both.
    if (!areaCheckTrans_Up) areaCheckPoint_Up = areaCheckPoint_Down;
    if (!areaCheckTrans_Down) areaCheckPoint_Down = areaCheckPoint_Up;
}

// True for building 6 as well as 5, whatever the name says: both have two lines and two pairs of
// door markers.
bool ClassRoom::IsChapter4_Class5() const {
    return chapterNow() == 4 && (m_buildIndex == 5 || m_buildIndex == 6);
}

// May be null. EnterRoom, LeaveSit and LateLevSeat then let the student go through LeaveStranded,
// so that it does not stay stuck in the room.
ClassRoomTypePoint* ClassRoom::TypePoint() const {
    return ClassRoomPathMgr::Instance().GetClassRoomChairPoint(m_buildIndex, m_classRoomID);
}

// The right side gets the second line where there is one; all else falls back to queueLine. The
// result can be null, and the second argument has no effect.
ClassRoomQueueLine* ClassRoom::GetTargetQueueLine(bool leftSide, bool /*leftSeat*/) const {
    if (IsChapter4_Class5() && !leftSide && queueLine2) return queueLine2;
    return queueLine;
}

int ClassRoom::GetAiQueueCount() const {
    return (queueLine ? queueLine->GetQueueCount() : 0) + (queueLine2 ? queueLine2->GetQueueCount() : 0);
}

// Does more than measure: in chapter 4's buildings 5 and 6 it also sets isInClassLeftSide, which
// later picks the line and the seats. The side comes from the two Up markers alone, then the
// nearer marker of that side wins. At 3 from Up, 5 from Up2 and 2 from Down, the student is on the
// left and goes to Down. A tie between the Up markers counts as right.
glm::vec3 ClassRoom::GetAreaCheckPos(AILogic* s) {
    if (IsChapter4_Class5()) {
        if (distance(s, areaCheckPoint_Up) < distance(s, areaCheckPoint_Up2)) {
            s->isInClassLeftSide = true;
            return distance(s, areaCheckPoint_Up) < distance(s, areaCheckPoint_Down) ? areaCheckPoint_Up
                                                                                     : areaCheckPoint_Down;
        }
        s->isInClassLeftSide = false;
        return distance(s, areaCheckPoint_Up2) < distance(s, areaCheckPoint_Down2) ? areaCheckPoint_Up2
                                                                                   : areaCheckPoint_Down2;
    }
    return distance(s, areaCheckPoint_Up) < distance(s, areaCheckPoint_Down) ? areaCheckPoint_Up
                                                                             : areaCheckPoint_Down;
}

// Relies on the side that GetAreaCheckPos has set, so it must be asked after it.
bool ClassRoom::IsUpLineCheckPos(AILogic* s) const {
    if (IsChapter4_Class5() && !s->isInClassLeftSide)
        return distance(s, areaCheckPoint_Up2) < distance(s, areaCheckPoint_Down2);
    return distance(s, areaCheckPoint_Up) < distance(s, areaCheckPoint_Down);
}

// ---- arrival --------------------------------------------------------------------------------------------

void ClassRoom::MoveToAreaCheckPoint(AILogic* student) {
    if (!student) return;
    InitAreaCheckPos();
    student->SetIsInQueuePos(false);
    student->SetAi_Walk();
    // The door is checked in the callback, not when the student sets out, so a room that closes or
    // fills during the walk is seen as it then is. The callback holds the bare this pointer: the
    // room must still exist when it runs.
    student->MoveToTarget(GetAreaCheckPos(student), [this](AILogic* s) {
        const int chapter = chapterNow();
        // A closed room sends the student to a shop in chapter 4 and away in the other chapters,
        // with the same bubble either way.
        if (!PlayerDataMgr::IsClassRoomOpened(m_buildIndex) || !canMoveInClassRoom) {
            if (chapter == 4)
                MoveToShop_Chapter4(s);
            else
                s->MoveBackToDestroyPosFromClass(s, m_buildIndex);
            s->ShowBubbleBox(E_BubbleSituation::E_Class_Unlock, m_buildIndex);
            return;
        }
        ClassRoomQueueLine* line = GetTargetQueueLine(s->isInClassLeftSide, s->isInLeftSeat_Chapter4);
        // Past this block the room has space for the student. Inside it there are three ways on,
        // tried in order: the line, a shop in chapter 4, or the way back.
        if (IsRoomFull(s->isInClassLeftSide)) {
            if (chapter == 4 && m_buildIndex == 5) {
                // For building 5 the side now follows the building the student last studied in:
                // from 4 it takes the right line, from 3 the left. Coming from elsewhere it keeps
                // the side found at the door. The line must be fetched again after the change.
                const int from = s->m_studyClassIndex;
                if (from == 4)
                    s->isInClassLeftSide = false;
                else if (from == 3)
                    s->isInClassLeftSide = true;
                line = GetTargetQueueLine(s->isInClassLeftSide);
            }
            if (line && !line->IsCurLineQueueFull()) return MoveToQueueLine(s);
            if (chapter == 4) return MoveToShop_Chapter4(s);
            s->MoveBackToDestroyPosFromClass(s, m_buildIndex);
            s->ShowBubbleBox(E_BubbleSituation::E_Class_Full, m_buildIndex);
            return;
        }
        // Nobody overtakes the line.
        if (line && line->GetQueueCount() > 0) return MoveToQueueLine(s);
        // Reached only with space in the room and nobody waiting in this student's line.
        EnterRoom(s);
    });
}

void ClassRoom::MoveToQueueLine(AILogic* student) {
    ClassRoomQueueLine* line = GetTargetQueueLine(student->isInClassLeftSide, student->isInLeftSeat_Chapter4);
    // Checked here as well, since the caller that finds people waiting comes here without asking
    // whether the line is full.
    if (!line || line->IsCurLineQueueFull()) {
        if (chapterNow() == 4) return MoveToShop_Chapter4(student);
        return student->MoveBackToDestroyPosFromClass(student, m_buildIndex);
    }
    // The count is read before the student is added, so with three waiting the newcomer gets index
    // 3. After the call below it would count itself.
    student->SetQueueIndex(line->GetQueueCount());
    line->AddAiToQueue(*student);
    student->SetAi_Walk();
    student->MoveToTarget(line->GetLineCheckPoint(IsUpLineCheckPos(student)), [line](AILogic* s) {
        s->SetIsInQueuePos(true);
        // The index is read again here, at the line's check point: if it changed on the way, the
        // student walks to its present place and not to the one it joined at.
        s->MoveToTarget(line->GetQueuePos(s->GetQueueIndex()),
                        [line](AILogic* a) { a->SetAi_Idle(line->GetAiLineDir()); });
    });
}

void ClassRoom::EnterRoom(AILogic* student) {
    student->SetIsInQueuePos(true);
    // The student counts towards the room's limit from here, before it has a seat, so the door
    // check does not give its place away while it walks in. That is why both refusals below take
    // it off the list again.
    AddAiToList(student);
    student->SetStudyClassIndex(m_buildIndex);
    // IsRoomFull counts students by isInLeftSeat_Chapter4, while this looks for a free seat by
    // isInClassLeftSide. The two can differ, so a student let in at the door may still find no
    // seat on its side.
    if (chapterNow() == 4 && m_buildIndex == 6 &&
        GetEmptySitIndex_Chapter4(student->isInClassLeftSide) == -1) {
        engine::log::Error("进入第6个教室找不到位置");
        // A refused student does not keep its place in the room.
        RemoveAiFromList(student);
        return MoveToShop_Chapter4(student);
    }
    ClassRoomTypePoint* point = TypePoint();
    if (!point) {
        RemoveAiFromList(student);
        return student->LeaveStranded("no seats for its classroom");
    }
    point->EnterRoom(this, student);
}

// ---- seats ----------------------------------------------------------------------------------------------

int ClassRoom::GetEmptySitIndex() const {
    // Only the first maxAiCount seats are unlocked. The lowest free one is returned but not taken:
    // with four seats, 0 and 2 in use, the answer is 1 until SetEmptySit marks it.
    for (int i = 0; i < std::min(maxAiCount, kMaxSeats); ++i)
        if (emptySitArray[i]) return i;
    engine::log::Error("找不到空闲的座位");
    return -1;
}

int ClassRoom::GetEmptySitIndex_Chapter4(bool isLeft) const {
    // Left seats have even indexes and right seats odd ones: with five seats, left has 0, 2 and 4,
    // right has 1 and 3.
    for (int i = isLeft ? 0 : 1; i < std::min(maxAiCount, kMaxSeats); i += 2)
        if (emptySitArray[i]) return i;
    if (m_buildIndex == 6) engine::log::Error("找不到空闲的座位--无需处理");
    return -1;
}

// Ignores an index out of range, so the -1 of a failed seat search does no harm here.
void ClassRoom::SetEmptySit(int index, bool free) {
    if (index >= 0 && index < kMaxSeats) emptySitArray[index] = free;
}

// Outside chapter 4's building 6 the side plays no part and the whole room is counted. In that
// building each side fills up on its own.
bool ClassRoom::IsRoomFull(bool left) const {
    if (!(chapterNow() == 4 && m_buildIndex == 6)) return curAiCount >= maxAiCount;
    int lefts = 0, rights = 0;
    for (const AILogic* s : aiEnterRoomList) (s->isInLeftSeat_Chapter4 ? lefts : rights)++;
    const int h = maxAiCount / 2;
    // With an odd number of seats the extra one is on the left, as in the even and odd split of
    // the seat search. Five seats give h = 2: left is full at 3 students, right at 2. With a
    // single seat the right side is full from the start.
    if (left) return maxAiCount % 2 == 1 ? lefts > h : lefts >= h;
    return rights >= h;
}

// Adding a student twice changes nothing. The count is taken from the list each time, so the two
// cannot drift apart here.
void ClassRoom::AddAiToList(AILogic* student) {
    if (std::find(aiEnterRoomList.begin(), aiEnterRoomList.end(), student) == aiEnterRoomList.end())
        aiEnterRoomList.push_back(student);
    curAiCount = static_cast<int>(aiEnterRoomList.size());
}

void ClassRoom::RemoveAiFromList(AILogic* student) {
    std::erase(aiEnterRoomList, student);
    curAiCount = static_cast<int>(aiEnterRoomList.size());
}

// ---- the lesson -----------------------------------------------------------------------------------------

void ClassRoom::AiStartToStudy(AILogic* student, float studyTime) {
    ShowCDObj(PlayerDataMgr::GetUpSpeedClassRoom(), student, studyTime);
}

// With useRainbow the countdown is 1.5 whatever studyTime says, so a caller that needs the full
// time must pass false, as the retry in LeaveSit does.
void ClassRoom::ShowCDObj(bool useRainbow, AILogic* student, float studyTime) {
    if (useRainbow)
        student->ShowStudyCD(1.5f, this, world::StudyCD_Color::Rainbow);
    else
        student->ShowStudyCD(studyTime, this, world::StudyCD_Color::Green);
}

// Ends one round of a lesson. A first failure normally starts a second round in the same seat;
// otherwise the seat is freed, the line moves up, the result is handled and the student leaves.
void ClassRoom::LeaveSit(AILogic* student, engine::Transform* effPos) {
    if (!student) return;
    const int chapter = chapterNow();
    bool success;
    // studyTimsInclass counts the failed rounds. The first roll uses the room's own rate, the one
    // after a failure has about one chance in ten.
    if (student->studyTimsInclass <= 0) {
        success = PlayerDataMgr::StudyRateOfSucc(m_buildIndex, m_classRoomID, student->studyed,
                                                 student->targetShopIndex);
    } else {
        success = core::Rand().Range(1, 101) <= 10;
    }
    student->m_studySuccess = success;
    if (!success) {
        // Raising the count before the test below skips the retry: in this building the first
        // failure is final.
        if (chapter == 4 && m_buildIndex == 6) ++student->studyTimsInclass;
        if (student->studyTimsInclass <= 0) {
            // This return comes before the seat and the list are touched, so the student keeps its
            // place in the room for the second round.
            ++student->studyTimsInclass;
            // The retry takes the full table time, speed-up or not.
            ShowCDObj(false, student,
                      static_cast<float>(PlayerDataMgr::GetClassRoomStudyTime(m_buildIndex, m_classRoomID)));
            student->PlayStudyFailUI();
            if (chapter == 2 && m_classRoomID == 2)
                if (ClassRoomTypePoint* point = TypePoint()) point->ReStudyInClassRoom_2_Chapter_2(student);
            return;
        }
        student->PlayPromoteFailUI(true);
        if (isActiveAndEnabled()) StartCoroutine(LateShowBubbleBox(student));
    }
    if (chapter == 3 && m_buildIndex == 7) student->SetCircleHight();
    const int seat = student->m_sitIndex;
    // The seat has to be free before the line moves up, or the student sent in from the line could
    // find none in a full room.
    SetEmptySit(seat, true);
    if (chapter == 4 && m_buildIndex == 5) {
        HandleTwoQueueLine();
    } else if (chapter == 4 && m_buildIndex == 6) {
        // Seats here belong to a side, so the next student comes from the line on the side of the
        // seat just left.
        if (ClassRoomQueueLine* line = GetTargetQueueLine(student->isInLeftSeat_Chapter4))
            line->ClassRoomQueueOut(this);
    } else if (queueLine) {
        queueLine->ClassRoomQueueOut(this);
    }
    RemoveAiFromList(student);
    student->m_isStudying = false;
    HandClassRoomDeskState(seat, false, student);
    HandleStudyReslut(student, effPos, success);
    if (IsInClassPromote(chapter)) {
        // The exit waits half a second in LateLevSeat. The return keeps ExitRoom below from
        // running for the same student a second time.
        if (isActiveAndEnabled()) StartCoroutine(LateLevSeat(student));
        return;
    }
    if (ClassRoomTypePoint* point = TypePoint())
        point->ExitRoom(this, student);
    else
        student->LeaveStranded("no way out of its classroom");
}

// Goes by building, not by classroom ID. No room of chapters 3 and 4 promotes its students on the
// spot.
bool ClassRoom::IsInClassPromote(int chapter) const {
    if (chapter == 1) return m_buildIndex == 2 || m_buildIndex == 6;
    if (chapter == 2) return m_buildIndex >= 1 && m_buildIndex <= 3;
    return false;
}

// Marks a failed student, or pays out a successful one with bonuses, effects and, in some rooms, a
// promotion. LeaveSit calls it after freeing the seat, while m_sitIndex still tells where the
// student sat.
void ClassRoom::HandleStudyReslut(AILogic* student, engine::Transform* effPos, bool succeeded) {
    const int chapter = chapterNow();
    if (!succeeded) {
        if (IsInClassPromote(chapter)) student->PlayPromoteFailUI(false);
        student->isFailStudent = true;
        if (chapter == 4) {
            // A failure in chapter 4 can start the teacher's guide step, unless that is already
            // done or is the current step. The hook may be empty and is then skipped.
            const save::NoviceGuideSave* guide = PlayerDataMgr::GetNowGuideSave();
            if (guide && !guide->Chaper4_Teacher &&
                PlayerDataMgr::GetNowGuidePro() != save::GuideStep::Guide_Chaper4_Teacher)
                if (const auto& hook = PlayerDataMgr::Hooks().ComputeGuideCond)
                    hook(save::GuideStep::Guide_Chaper4_Teacher);
        }
        return;
    }
    const float d = PlayerDataMgr::GetDailyDicinationProb(save::DivinationType::ZB_ClassRoom);
    float c = 0, r = 0;
    if (save::Chapter* ch = PlayerDataMgr::GetChapter(-1)) {
        // The celebration adds its percentage only while in progress; an entry in any other state
        // counts as 0.
        auto party = ch->touchAdSave.find(save::TouchAdType::T_SchoolCelebration);
        if (party != ch->touchAdSave.end() && party->second.touchAdState == save::TouchAdState::inProgress)
            c = party->second.AddRevenue_f;
    }
    // The ranking bonus needs a second chapter in the save and time left on one of its two awards,
    // the one for everything or the one for classrooms.
    if (save::PlayerData* data = PlayerDataMgr::g_playerData.get())
        if (data->chapterDic.size() > 1 && data->wizardTower_RankingSave &&
            (data->wizardTower_RankingSave->specAward_All_DownTime > 0 ||
             data->wizardTower_RankingSave->specAward_classRoom_DownTime > 0))
            r = data->wizardTower_RankingSave->RewardProb_f;
    const save::BigInteger tuition =
        living::FruitSkillMgr::Instance().GetClassRoomRevenue(m_buildIndex, m_classRoomID);
    // The three bonuses are percentages that are added up, not multiplied together: 50, 20 and 10
    // give a factor of 1.8, not 1.98.
    const float factor = 1.0f + d / 100.0f + c / 100.0f + r / 100.0f;
    const save::BigInteger amount = core::GlobeFunction::Multiplication(tuition, factor);
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance())
        effects->PlayStudyGoldEff(effPos ? effPos : &student->transform(), amount);
    PlayerDataMgr::SetAchievemenyCount_ToEnum(save::EAchievemId::ID_TuitionFreeCount, 1);
    if (IsInClassPromote(chapter)) LevUp(student);
    PlayGetGoldSound();
    student->ShowBubbleBox(E_BubbleSituation::E_Class_StudySuc, m_buildIndex);
    if (chapter == 3 && m_buildIndex == 7) {
        PlayChapter3_Class7_StudySuccEff(student->m_sitIndex);
        student->LoadChapter3_Class7_FireOrIce(student->m_sitIndex);
    }
}

// The table row of the classroom's ID names the new wizard. Without a row the student stays as it
// is.
void ClassRoom::LevUp(AILogic* student) {
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(m_classRoomID, -1);
    if (!row) return;
    const int newID = row->PromoteWizardID;
    // Must run before LveUp, as it passes the student's model from before the promotion beside the
    // new ID.
    PlayerDataMgr::AddWizarGuide_toClassRoom(student->m_modelID, newID, m_buildIndex);
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance())
        effects->PlayClassRoomPromoteEff(&student->transform());
    student->LveUp(newID);
}

// Counts on the E_CLASSROOM values following one another: ID 3 plays at E_CLASSROOM_1 + 2. IDs
// outside 1 to 10 are silent.
void ClassRoom::PlayGetGoldSound() {
    if (m_classRoomID < 1 || m_classRoomID > 10) return;
    if (ui::MusicSup* music = ui::MusicSup::Instance())
        music->Play3DEffect(static_cast<ui::E_GuidePoint>(static_cast<int>(ui::E_GuidePoint::E_CLASSROOM_1) +
                                                          m_classRoomID - 1),
                            "getgold");
}

void ClassRoom::HandClassRoomDeskState(int seat, bool show, AILogic* student) {
    if (m_classRoomViewBind) m_classRoomViewBind->HandClassRoomDeskState(seat, show, student);
}

// The two lines of building 5 take turns at being asked first. If that line is empty the other is
// tried. The turn passes on either way: when queueLine is first but empty, queueLine2 is tried now
// and also comes first next time.
void ClassRoom::HandleTwoQueueLine() {
    ClassRoomQueueLine* first = chapte4_5_MoveOutParm ? queueLine : queueLine2;
    ClassRoomQueueLine* second = chapte4_5_MoveOutParm ? queueLine2 : queueLine;
    if (first && first->GetQueueCount() > 0)
        first->ClassRoomQueueOut(this);
    else if (second)
        second->ClassRoomQueueOut(this);
    chapte4_5_MoveOutParm = !chapte4_5_MoveOutParm;
}

// Opens count more seats one by one and tries to bring in one waiting student for each.
void ClassRoom::ClooseUIMoveWaitAiToRoom(int count) {
    for (int i = 0; i < count; ++i) {
        // Raised before the line is asked, because the seat searches look only below maxAiCount.
        maxAiCount = std::clamp(maxAiCount + 1, 1, kMaxSeats);
        if (!IsChapter4_Class5()) {
            if (queueLine && queueLine->GetFirstQueueAi()) queueLine->ClassRoomQueueOut(this);
            continue;
        }
        const bool leftFree = GetEmptySitIndex_Chapter4(true) != -1;
        const bool rightFree = GetEmptySitIndex_Chapter4(false) != -1;
        const bool canLeft = leftFree && queueLine && queueLine->GetFirstQueueAi();
        const bool canRight = rightFree && queueLine2 && queueLine2->GetFirstQueueAi();
        // Even rounds prefer the left line and odd rounds the right, and the other is used when
        // the preferred side has no free seat or nobody waiting. Going from 4 to 6 seats opens
        // seat 4 on the left first, then seat 5 on the right.
        if (i % 2 == 1) {
            if (canRight)
                queueLine2->ClassRoomQueueOut(this);
            else if (canLeft)
                queueLine->ClassRoomQueueOut(this);
        } else {
            if (canLeft)
                queueLine->ClassRoomQueueOut(this);
            else if (canRight)
                queueLine2->ClassRoomQueueOut(this);
        }
    }
}

void ClassRoom::UnlockSpecWeapon() {
    if (m_classRoomViewBind) m_classRoomViewBind->ShowSpecWeapon(m_buildIndex, m_classRoomID, true);
}

void ClassRoom::ShowDragon(bool show) {
    if (m_classRoomViewBind) m_classRoomViewBind->ShowDragon(show);
}

void ClassRoom::ShowFireMan(bool show) {
    if (m_classRoomViewBind) m_classRoomViewBind->ShowFireMan(show);
}

void ClassRoom::PlayChapter3_Class7_StudySuccEff(int seat) {
    if (!m_classRoomViewBind) return;
    m_classRoomViewBind->PlayChapter3_Class7_StudySuccEff(seat);
    m_classRoomViewBind->PlayClass7_Chapter3_StudySuccesEff(seat);
}

engine::Routine ClassRoom::LateShowBubbleBox(AILogic* student) {
    // The student is held as a bare pointer across the wait, so it must still exist half a second
    // later.
    co_await engine::WaitForSeconds(0.5);
    student->ShowBubbleBox(E_BubbleSituation::E_Class_Fail, m_buildIndex);
}

engine::Routine ClassRoom::LateLevSeat(AILogic* student) {
    co_await engine::WaitForSeconds(0.5);
    // The seat point is looked up after the wait, so the exit uses what the path manager holds at
    // that time.
    if (ClassRoomTypePoint* point = TypePoint())
        point->ExitRoom(this, student);
    else
        student->LeaveStranded("no way out of its classroom");
}

void ClassRoom::OnDisable() {
    // Ends the waits of LateShowBubbleBox and LateLevSeat that are still running, so neither goes
    // on once the room is disabled.
    StopAllCoroutines();
}

}  // namespace classrooms

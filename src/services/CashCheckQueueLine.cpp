// Reception lines: serving the head, its waits, the payment and the way on.
#include "services/CashCheckQueueLine.h"

#include <algorithm>
#include <cmath>

#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "services/CashCheckMgr.h"
#include "services/ChangeClothMgr.h"
#include "services/ServiceHooks.h"
#include "services/ServiceIncome.h"
#include "services/ServiceWalks.h"
#include "ui/E_GuidePoint.h"
#include "ui/EffectMgr.h"
#include "ui/MusicSup.h"
#include "world/AILogic.h"
#include "world/LocalMgr.h"
#include "world/StudentDoors.h"

namespace services {

using save::PlayerDataMgr;
using world::AiDir;
using world::AILogic;
using world::StudyCD_Color;

namespace {

// The dormitories and bonuses, through the hooks their folder fills.
int freeRoomChapter1(int desk) {
    // An unset hook answers -1, the same value StartCD reads as "no free room", so the head of the
    // line then waits instead of being sent to a room that does not exist.
    const auto& find = Hooks().freeRoomChapter1;
    return find ? find(desk) : -1;
}

int freeRoomChapter2() {
    const auto& find = Hooks().freeRoomChapter2;
    return find ? find() : -1;
}

// An unset hook counts as "not held", which lets the chapter 2 search in StartCD go on to reserve
// and serve.
bool roomHolds(int room, AILogic* student) {
    const auto& holds = Hooks().roomHolds;
    return holds && holds(room, student);
}

void reserveBed(int room, AILogic* student) {
    if (const auto& reserve = Hooks().reserveBed) reserve(room, student);
}

save::BigInteger signUpRevenue() {
    const auto& revenue = Hooks().signUpRevenue;
    return revenue ? revenue() : save::BigInteger(0);
}

save::BigInteger liveRoomRevenue(int room) {
    const auto& revenue = Hooks().liveRoomRevenue;
    return revenue ? revenue(room) : save::BigInteger(0);
}

int guideStep() {
    return static_cast<int>(PlayerDataMgr::GetNowGuidePro());
}

// Lines past the third have no sign and give null, as does a scene without LocalMgr. showIndicator
// accepts null, so callers need no check of their own.
engine::GameObject* lockerSign(int lineIndex) {
    world::LocalMgr* local = world::LocalMgr::Instance();
    if (!local) return nullptr;
    switch (lineIndex) {
        case 0:
            return local->LodkerFullShowImg_1();
        case 1:
            return local->LodkerFullShowImg_2();
        case 2:
            return local->LodkerFullShowImg_3();
        default:
            return nullptr;
    }
}

engine::GameObject* bedSign(int deskID) {
    world::LocalMgr* local = world::LocalMgr::Instance();
    if (!local) return nullptr;
    return deskID == 3 ? local->BedFullShowImg2() : local->BedFullShowImg();
}

void toClass(AILogic* ai, int buildIndex) {
    world::EnterDoor(world::Door::ClassRoom, ai, buildIndex);
}

}  // namespace

void CashCheckQueueLine::ReadFields(const engine::Value& f) {
    QueueLineBase::ReadFields(f);
    CashCheckID = f.GetInt("CashCheckID", CashCheckID);
    CashIndex = f.GetInt("CashIndex", CashIndex);
}

// The chapter is cached here and picks the branch in StartCD, Tick, the payment and the way out,
// so Init has to run before the line serves anybody.
void CashCheckQueueLine::Init() {
    QueueLineBase::Init();
    m_isShowCD = false;
    m_aiLogic = nullptr;
    // The rings hang beside the line, under the desk: "CircleParent<line>".
    InitRings(CashIndex);
    m_chapterID = PlayerDataMgr::GetGameChaperId();
}

// backPos lies 0.2 along z from the front place: a front place at z 4 gives 4.2. Several ways out
// walk there first, so the desk must be set, with the queue positions ready, before a student is
// released.
void CashCheckQueueLine::SetCashCheck(CashCheckBase* desk) {
    m_cashCheckBase = desk;
    backPos = GetQueuePos(0) + glm::vec3(0, 0, 0.2f);
}

float CashCheckQueueLine::ServiceTime() const {
    return ServiceTimeFor(static_cast<float>(PlayerDataMgr::GetCashierEffiency(CashCheckID, CashIndex)));
}

void CashCheckQueueLine::showIndicator(engine::GameObject* sign, bool show) {
    if (sign) sign->SetActive(show);
}

// Two desks need a head that faces another way than m_idleDir. It is called after the ordinary
// idle pose has been set, which would otherwise replace the direction.
void CashCheckQueueLine::turnHead(AILogic& student) {
    if (m_chapterID == 2 && CashCheckID == 2) student.SetAi_Idle(AiDir::Left);
    if (m_chapterID == 1 && CashCheckID == 3) student.SetAi_Idle(AiDir::Up);
}

// Decides whether the head may be served at all. If the next stop is full, it shows a sign and
// leaves the student marked as first and arrived, so that MoveIn can call this again later.
// Otherwise it hides the sign, reserves a bed where one is needed and hands over to OnStartCD. The
// check comes before the countdown, so a student who has paid is not left without a place to go.
void CashCheckQueueLine::StartCD(AILogic& student) {
    // Shared by chapters 2 and 3, which both take their room from freeRoomChapter2. The flag only
    // selects the sign, the bubble and the extra check for a student the room already holds.
    auto dormSearch = [&](bool chapter2) {
        const int room = freeRoomChapter2();
        if (room < 0) {
            if (chapter2) {
                showIndicator(lockerSign(0), true);
            } else {
                showIndicator(bedSign(2), true);
                student.ShowBubbleBox(world::E_BubbleSituation::E_Dorm_Full, CashCheckID);
            }
            student.SetIsFirstQueueAndArrived(true);
            return;
        }
        if (chapter2) {
            // A student already held by the room is neither reserved nor started a second time; in
            // that case only the sign is hidden.
            if (!roomHolds(room, &student)) {
                student.SetTargetLiveRoomID(room);
                student.SetIsFirstQueueAndArrived(false);
                reserveBed(room, &student);
                OnStartCD(student);
            }
            showIndicator(lockerSign(0), false);
            return;
        }
        showIndicator(bedSign(2), false);
        student.SetTargetLiveRoomID(room);
        // The place is the student's from now on, so a second line counting down cannot take it too.
        reserveBed(room, &student);
        OnStartCD(student);
    };
    switch (m_chapterID) {
        case 1:
            if (CashCheckID == 1) {
                // The next stop from this desk can be the changing room, so the head waits here
                // while its lines are full. Each desk line lights its own sign, chosen by
                // CashIndex.
                if (ChangeClothMgr::IsAllLineFull()) {
                    showIndicator(lockerSign(CashIndex), true);
                    student.SetIsFirstQueueAndArrived(true);
                    return;
                }
                OnStartCD(student);
                showIndicator(lockerSign(CashIndex), false);
            } else {
                const int room = freeRoomChapter1(CashCheckID);
                if (room < 0) {
                    showIndicator(bedSign(CashCheckID), true);
                    student.ShowBubbleBox(world::E_BubbleSituation::E_Dorm_Full, CashCheckID);
                    student.SetIsFirstQueueAndArrived(true);
                    return;
                }
                showIndicator(bedSign(CashCheckID), false);
                student.SetTargetLiveRoomID(room);
                reserveBed(room, &student);
                OnStartCD(student);
            }
            return;
        case 2:
            if (CashCheckID == 1) return OnStartCD(student);
            if (student.studyType == world::StudyType::HigLevStudty ||
                student.studyType == world::StudyType::Mugua_1)
                return dormSearch(true);
            if (student.studyType == world::StudyType::Mugua_2) return OnStartCD(student);
            // A boarder without a study type is served too and then leaves rather than block the line.
            return OnStartCD(student);
        case 3:
            if (CashCheckID == 1) return OnStartCD(student);
            return dormSearch(false);
        default:
            OnStartCD(student);
    }
}

// Starts the countdown for one student. The later assignments win: the line's own time first, then
// 2 seconds while the guide step is 5 or lower, then 1.5 seconds under the speed-up. m_cdTime and
// recoedCD are set together because the ring shows their ratio.
void CashCheckQueueLine::OnStartCD(AILogic& student) {
    // A running countdown keeps its student and its remaining time, whoever asks for another
    // start.
    if (m_isShowCD) return;
    m_aiLogic = &student;
    m_cdTime = recoedCD = static_cast<float>(PlayerDataMgr::GetCashierEffiency(CashCheckID, CashIndex));
    if (guideStep() <= 5) m_cdTime = recoedCD = 2;
    if (PlayerDataMgr::GetUpSpeedClassRoom(-1)) {
        m_cdTime = recoedCD = 1.5f;
        SetCashCheckCircleColor(StudyCD_Color::Rainbow);
    } else {
        SetCashCheckCircleColor(StudyCD_Color::Green);
    }
    m_isShowCD = true;
    if (curCD_Obj) curCD_Obj->SetActive(true);
}

void CashCheckQueueLine::Update() {
    Tick(static_cast<float>(engine::Time::deltaTime()));
}

void CashCheckQueueLine::Tick(float dt) {
    if (m_isShowCD) {
        // The speed-up can begin in the middle of a countdown, so the rest is cut here too.
        // recoedCD stays as it was and the ring jumps ahead: with 8 seconds in total and 6 left,
        // the rest becomes 1.5 and the fill goes to about 0.81.
        if (PlayerDataMgr::GetUpSpeedClassRoom(-1) && m_cdTime > 1.5f) m_cdTime = 1.5f;
        m_cdTime -= dt;
        // The fill is the elapsed share: 1 second left of 4 gives 0.75. A total of zero counts as
        // full and avoids the division.
        setRingFill(recoedCD > 0 ? 1 - m_cdTime / recoedCD : 1);
        // At the start of the tutorial the countdown is halted once the ring is past 0.4, about
        // 0.8 seconds into a 2 second service. m_aiLogic and the remaining time are kept, and
        // NoviceGuideOver can set the countdown going again. startGuide prevents a second halt.
        if (guideStep() <= 1 && curFill > 0.4f && !startGuide) {
            if (const auto& next = Hooks().nextGuide) next();
            startGuide = true;
            m_isShowCD = false;
        } else {
            // FristGuide is cleared before the hook is called, so this line triggers the chapter 2
            // building guide once at most.
            if (m_chapterID == 2 && guideStep() == 15 && FristGuide) {
                const save::NoviceGuideSave* guide = PlayerDataMgr::GetNowGuideSave();
                if (guide && !guide->Chaper2_BeginGame) {
                    FristGuide = false;
                    if (const auto& guide = Hooks().chapter2BuildClassGuide) guide();
                }
            }
            // The test is strict, so a countdown that lands exactly on 0 ends on the following
            // tick. Payment must come before CD_QueueOut, which clears m_aiLogic: the dormitory
            // amount depends on the room stored on that student.
            if (m_cdTime < 0) {
                PlayCashCheckEffect();
                CD_QueueOut();
                m_isShowCD = false;
            }
        }
    }
    // Patience runs on whether or not a countdown is active, so waiting students can also give up
    // while the head is held back by a full room.
    CheckAiTimeOut(dt);
}

float CashCheckQueueLine::ComputeLiveRoomFactor() {
    return IncomeFactor(save::DivinationType::ZB_LiveRoom, OwnAward::LiveRoom);
}

// Pays for the service as well as showing it. Dormitory desks earn the revenue of the student's
// room times the live-room factor; sign-up desks earn the sign-up revenue times the plain factor
// and count one signed-up student towards the achievement.
void CashCheckQueueLine::PlayCashCheckEffect() {
    AILogic* ai = m_aiLogic;
    const bool dorm = (m_chapterID == 1 && (CashCheckID == 2 || CashCheckID == 3)) ||
                      ((m_chapterID == 2 || m_chapterID == 3) && CashCheckID == 2);
    save::BigInteger amount = 0;
    int key = CashIndex;
    if (dorm) {
        const int room = ai ? ai->GetTargetLiveRoomID() : -1;
        amount = core::GlobeFunction::Multiplication(liveRoomRevenue(room), ComputeLiveRoomFactor());
        // Sign-up lines use their index as the effect key, and the dormitory desks take the
        // numbers after them. Chapter 1 has at most 3 sign-up lines (0 to 2), so desks 2 and 3 get
        // 3 and 4; chapter 2 allows 4 lines and uses 4, chapter 3 allows 5 and uses 5. A higher
        // line limit would make the keys collide.
        key = m_chapterID == 1 ? (CashCheckID == 2 ? 3 : 4) : (m_chapterID == 2 ? 4 : 5);
    } else {
        amount = core::GlobeFunction::Multiplication(
            signUpRevenue(), IncomeFactor(save::DivinationType::ZB_none, OwnAward::None));
        PlayerDataMgr::SetAchievemenyCount_ToEnum(save::EAchievemId::ID_SignUpStudent, 1);
    }
    // The sound is left out only for the sign-up desk of chapter 1.
    if (m_chapterID != 1 || dorm)
        if (ui::MusicSup* sup = ui::MusicSup::Instance())
            sup->Play3DEffect(dorm ? ui::E_GuidePoint::E_CASHCHECK_2 : ui::E_GuidePoint::E_CASHCHECK_1,
                              "getgold");
    if (ui::EffectMgr* effects = ui::EffectMgr::Instance())
        effects->PlayCashCheckGoldEff(key, greenCD_Obj ? &greenCD_Obj->transform() : &transform(), amount);
    // SetGold receives 0 in place of a negative amount.
    PlayerDataMgr::SetGold(amount < 0 ? save::BigInteger(0) : amount, -1);
}

// Releases the served student. The pointer is copied and cleared first so the line is free for its
// next head, and the student leaves the list before the walk starts, so that index 0 already means
// the next in line when LateMoveInNext begins.
void CashCheckQueueLine::CD_QueueOut() {
    setRingFill(0);
    if (curCD_Obj) curCD_Obj->SetActive(false);
    AILogic* ai = m_aiLogic;
    m_aiLogic = nullptr;
    if (!ai) return;
    // Without this the student would still count as the arrived head, the mark on which MoveIn
    // calls StartCD.
    ai->SetIsFirstQueueAndArrived(false);
    ReMoveAiToQueue(*ai);
    switch (m_chapterID) {
        case 1:
            QueueOut_Chapter_1(CashCheckID, ai);
            break;
        case 2:
            QueueOut_Chapter_2(ai);
            break;
        case 3:
            QueueOut_Chapter_3(CashCheckID, ai);
            break;
        default:
            QueueOut_Chapter_4(ai);
    }
    if (isActiveAndEnabled()) StartCoroutine(LateMoveInNext(0));
}

void CashCheckQueueLine::toChangingRoom(AILogic* ai) {
    ai->MoveToTarget(backPos, [](AILogic* a) {
        WalkRoute(a, "ChangeCloth-MoveIn", [](AILogic* s) { ChangeClothMgr::MoveIn(1, s); });
    });
}

void CashCheckQueueLine::toDormitory(AILogic* ai, const char* route) {
    const int room = ai->GetTargetLiveRoomID();
    // StartCD has already passed the same room and student to this hook, so an implementation of
    // reserveBed sees the pair twice and has to treat the second call as a repeat.
    reserveBed(room, ai);
    // The room is captured by value, so the door at the end of the walk is the one reserved here
    // even if the student's target changes on the way.
    WalkRoute(ai, route, [room](AILogic* a) { world::EnterDoor(world::Door::LiveRoom, a, room); });
}

// From desk 1 a student goes to the changing room if marked for it, otherwise along the class
// route. There, class indices below 5 enter directly, higher ones marked for a live room continue
// to desk 2, and the rest pass the shopping group on their way to class. The other desks lead to
// the dormitory.
void CashCheckQueueLine::QueueOut_Chapter_1(int deskID, AILogic* ai) {
    ai->SetAi_Walk();
    if (deskID == 1) {
        if (ai->moveToClothChange) return toChangingRoom(ai);
        WalkRoute(ai, "CashCheckToClass", [](AILogic* a) {
            const int index = a->m_studyClassIndex;
            if (index < 5) return toClass(a, index);
            if (a->isHighLevStudyMoveToLiveRoom)
                return WalkRoute(a, "CashCheck_1ToCashCheck_2",
                                 [](AILogic* s) { CashCheckMgr::MoveToCashCheck(2, s); });
            const world::PointList* group = world::RoadPathMgr::Instance()->GetRoute("ShopingGroup");
            // Held in a variable because it is used in two ways: as the arrival step after the
            // last point of the shopping group, or called directly when that route is missing or
            // empty.
            auto onward = [](AILogic* s) {
                WalkRoute(s, "Promote-MoveRight-In-2", [](AILogic* t) { toClass(t, t->m_studyClassIndex); });
            };
            if (group && !group->empty()) return a->MoveToTarget(group->back(), onward);
            onward(a);
        });
        return;
    }
    toDormitory(ai, deskID == 2 ? "Live-CanTing-MoveIn" : "Live-MoveIn-4-6");
}

// Boarders (HigLevStudty and Mugua_1) go from desk 1 to desk 2 and from there up to their room.
// Mugua_2 goes from desk 1 to the changing room. Others are sent off through LeaveStranded,
// including a non-boarder whom StartCD let through at desk 2.
void CashCheckQueueLine::QueueOut_Chapter_2(AILogic* ai) {
    ai->SetAi_Walk();
    const world::StudyType type = ai->studyType;
    const bool boarder = type == world::StudyType::HigLevStudty || type == world::StudyType::Mugua_1;
    if (CashCheckID == 1) {
        if (boarder)
            return ai->MoveToTarget(backPos, [](AILogic* a) { CashCheckMgr::MoveToCashCheck(2, a); });
        if (type == world::StudyType::Mugua_2)
            return ai->MoveToTarget(backPos, [](AILogic* a) {
                WalkRoute(a, "CashCheckToClass", [](AILogic* s) { ChangeClothMgr::MoveIn(1, s); });
            });
        return ai->LeaveStranded("no way on from the sign-up desk");
    }
    if (!boarder) return ai->LeaveStranded("no dormitory for this student");
    const int room = ai->GetTargetLiveRoomID();
    WalkRoute(ai, "LiveRoom_Stair_Up_1",
              [room](AILogic* a) { world::EnterDoor(world::Door::LiveRoom, a, room); });
}

// Follows chapter 1 except past the class route: class indices of 5 and above go straight on to
// desk 2, with no live-room mark to check and no shopping detour.
void CashCheckQueueLine::QueueOut_Chapter_3(int deskID, AILogic* ai) {
    ai->SetAi_Walk();
    if (deskID == 1) {
        if (ai->moveToClothChange) return toChangingRoom(ai);
        WalkRoute(ai, "CashCheckToClass", [](AILogic* a) {
            if (a->m_studyClassIndex < 5) return toClass(a, a->m_studyClassIndex);
            WalkRoute(a, "CashCheck_1ToCashCheck_2", [](AILogic* s) { CashCheckMgr::MoveToCashCheck(2, s); });
        });
        return;
    }
    toDormitory(ai, "Live-CanTing-MoveIn");
}

void CashCheckQueueLine::QueueOut_Chapter_4(AILogic* ai) {
    ai->SetAi_Walk();
    const int index = ai->m_studyClassIndex;
    // The index is checked before the walk, so the switch below sees 1 to 6 and its default case
    // stands for 5 and 6.
    if (index < 1 || index > 6) return ai->LeaveStranded("no classroom for this class index");
    ai->MoveToTarget(backPos, [this, index](AILogic* a) {
        switch (index) {
            case 1: {
                // Students for class 1 are shared between classes 1 and 2 by turns, decided on
                // reaching backPos. With class 2 open, moveParm true sends one to class 1 and
                // flips, the next goes to class 2 and flips it back. While class 2 is closed they
                // go to class 1 on either turn.
                const bool first = moveParm || !PlayerDataMgr::IsClassRoomOpened(2, -1);
                moveParm = !moveParm;
                if (first) return WalkRoute(a, "CashCheckToClass", [](AILogic* s) { toClass(s, 1); });
                // The student's own index must change with the door, or it would still name class
                // 1 while the student enters class 2.
                a->SetStudyClassIndex(2);
                return WalkRoute(a, "CashCheckToClass2", [](AILogic* s) { toClass(s, 2); });
            }
            case 2:
                return WalkRoute(a, "CashCheckToClass2", [](AILogic* s) { toClass(s, 2); });
            case 3:
                return WalkRoute(a, "CashCheckToClass", [](AILogic* s) {
                    WalkRoute(s, "ShopRoom_Stair_Up_1", [](AILogic* t) { toClass(t, 3); });
                });
            case 4:
                return WalkRoute(a, "CashCheckToClass2", [](AILogic* s) {
                    WalkRoute(s, "ShopRoom_Stair_Up_2", [](AILogic* t) { toClass(t, 4); });
                });
            default: {
                // The side is drawn once and captured, so the stairs taken on the second leg
                // belong to the same side as the route taken on the first.
                const bool left = core::Rand().Range(1, 3) == 1;
                return WalkRoute(a, left ? "CashCheckToClass" : "CashCheckToClass2",
                                 [left, index](AILogic* s) {
                                     WalkRoute(s, left ? "ShopRoom_Stair_Up_1" : "ShopRoom_Stair_Up_2",
                                               [index](AILogic* t) { toClass(t, index); });
                                 });
            }
        }
    });
}

// Moves the line up one student at a time, with a pause of leaveWaitForSecond before each. The
// list can change during a pause, so emptiness and the index are checked again after it, and the
// student is fetched only then.
engine::Routine CashCheckQueueLine::LateMoveInNext(int startIndex) {
    if (inQueueAiList.empty()) co_return;
    for (int i = startIndex; i < m_curQueueCount; ++i) {
        co_await engine::WaitForSeconds(leaveWaitForSecond);
        if (inQueueAiList.empty() || i >= static_cast<int>(inQueueAiList.size())) co_return;
        AILogic& student = *inQueueAiList[static_cast<std::size_t>(i)];
        // The patience clock is stopped for the walk; on arrival it is started again only for the
        // place that counts it.
        student.StartCountQueueLineTime = false;
        student.SetAi_Walk();
        // Students already past the check point walk straight to their new place. The others go by
        // way of lineCheckPoint and are marked as in position there before they take their place.
        if (student.IsPassLineCheck()) {
            student.MoveToTarget(GetQueuePos(i), [this, i](AILogic* a) {
                a->SetAi_Idle(m_idleDir);
                // Lines that do not use the queue countdown finish with the idle pose. Desk 2
                // carries on regardless of that setting.
                if (!m_isUseQueueLineCD && CashCheckID != 2) return;
                a->SetQueueIndex(i);
                if (i > 0) {
                    // Patience counts down at index 4 alone, the fifth place, and starts afresh on
                    // arrival there. The places in between wait with the clock off.
                    a->StartCountQueueLineTime = i == 4;
                    if (i == 4) a->QueueLineTime = PlayerDataMgr::GetAIPatience();
                    return;
                }
                a->SetQueueIndex(-1);
                // The mark goes on before StartCD, which may clear it again in the chapter 2
                // dormitory search; set afterwards, it would undo that.
                a->SetIsFirstQueueAndArrived(true);
                StartCD(*a);
                turnHead(*a);
            });
        } else {
            student.SetQueueIndex(i);
            student.MoveToTarget(lineCheckPoint, [this, i](AILogic* a) {
                a->SetIsInQueuePos(true);
                a->MoveToTarget(GetQueuePos(i), [this, i](AILogic* s) {
                    s->SetAi_Idle(m_idleDir);
                    // This path marks the new head but does not call StartCD itself; the mark is
                    // what lets MoveIn begin the service.
                    if (i == 0) {
                        s->SetIsFirstQueueAndArrived(true);
                        s->StartCountQueueLineTime = false;
                        s->SetQueueIndex(-1);
                    } else if (CashCheckID == 2) {
                        s->StartCountQueueLineTime = false;
                        s->SetQueueIndex(-1);
                    }
                });
            });
        }
    }
}

// The desk handles the turn-away with its time-out bubble. A line without a desk still has to get
// rid of the student, hence the fallback.
void CashCheckQueueLine::OnAiTimeOut(AILogic& student) {
    if (m_cashCheckBase)
        m_cashCheckBase->MoveToDespawn(&student, world::E_BubbleSituation::E_CashCheck_TimeOut);
    else
        student.LeaveStranded("a reception line without its desk");
}

// Calls StartCD again for a head that is marked as arrived. This gets a line moving once the
// changing room or dormitory that held it back has space.
void CashCheckQueueLine::MoveIn() {
    if (m_curQueueCount <= 0) return;
    AILogic* head = GetFirstQueueAi();
    if (head && head->IsFirstQueueAndArrived()) StartCD(*head);
}

// Applies a shorter service time to a countdown in progress but does not lengthen one: with a new
// time of 4, a rest of 5 becomes 4 and a rest of 3 stays.
void CashCheckQueueLine::SetCashCheckTime() {
    const float t = static_cast<float>(PlayerDataMgr::GetCashierEffiency(CashCheckID, CashIndex));
    if (m_cdTime > t) m_cdTime = t;
}

void CashCheckQueueLine::SetRandomCdTime() {
    const float t = static_cast<float>(PlayerDataMgr::GetCashierEffiency(CashCheckID, CashIndex));
    // The upper bound is at least 1, so a service time below 1 second cannot turn the range
    // around; it then yields 1.
    m_cdTime = core::Rand().Range(1.0f, std::max(1.0f, t));
}

// The same cap as in Tick, applied at once, and it also turns the ring to the rainbow colour,
// which Tick leaves alone.
void CashCheckQueueLine::SetCdTime_StarUpSpeed() {
    if (!m_isShowCD || m_cdTime <= 1.5f) return;
    m_cdTime = 1.5f;
    SetCashCheckCircleColor(StudyCD_Color::Rainbow);
}

// Setting the rest to 0 and the running flag to true makes the next Tick with a positive step fall
// below zero, so the countdown halted for the tutorial pays and releases its student there. At
// other guide steps it does nothing.
void CashCheckQueueLine::NoviceGuideOver() {
    if (PlayerDataMgr::GetNowGuidePro() != save::GuideStep::Guide_CashierDesk) return;
    m_cdTime = 0;
    m_isShowCD = true;
}

}  // namespace services

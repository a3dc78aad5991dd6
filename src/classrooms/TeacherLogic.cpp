// The teacher: its set-up, the walk in from the office, the wander cycle and its poses.
#include "classrooms/TeacherLogic.h"

#include <charconv>
#include <optional>
#include <string>

#include "classrooms/ClassRoomMgr.h"
#include "classrooms/ClassRoomPathMgr.h"
#include "classrooms/ClassRoomTypePoint.h"
#include "classrooms/OfficeRoomMgr.h"
#include "core/Random.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "save/PlayerDataMgr.h"
#include "world/RoadPathMgr.h"
#include "world/SimpleNavigate.h"

namespace classrooms {

using world::FacingOf;
using world::RoadPathMgr;

namespace {

using save::PlayerDataMgr;

// Null when there is no road manager. MoveToTarget accepts a null route and then does nothing.
const std::vector<glm::vec3>* route(const char* name) {
    RoadPathMgr* roads = RoadPathMgr::Instance();
    return roads ? roads->GetRoute(name) : nullptr;
}

// Null passes through here and through `clips`, so FindModels can chain lookups on a model that
// lacks a part.
engine::GameObject* child(engine::Transform* parent, const char* name) {
    engine::Transform* t = parent ? parent->Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

engine::Animation* clips(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Animation>() : nullptr;
}

void show(engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Without the clip, the current animation is left as it is.
void crossFade(engine::Animation* a, const char* clip) {
    if (a && a->GetClip(clip)) a->CrossFade(clip);
}

}  // namespace

// The id is the classroom's. In chapter 1, id 6 sits on the up side and id 3 on the down side. An
// empty result makes StartWalkIn leave the pose alone.
std::optional<bool> TeacherLogic::SeatedUp(int chapter, int id) {
    switch (chapter) {
        case 1:
            return id == 1 || id == 2 || id == 6 || id == 8 || id == 10;
        case 2:
            return id == 5;
        case 3:
            return true;
        default:
            return std::nullopt;
    }
}

// Entry id - 1 belongs to the classroom id: in chapter 1, id 8 gives 9, so CanWatch needs stage
// 10.
std::optional<int> TeacherLogic::WatchThreshold(int chapter, int id) {
    static const int kChapter1[] = {5, 2, 1, 3, 1, 3, 6, 9, 5, 6};
    static const int kChapter2[] = {6, 5, 3, 0, 5};
    static const int kChapter3[] = {3, 7, 1, 5, 3, 5, 0};
    auto pick = [id](const int* table, int n) -> std::optional<int> {
        // An id outside the table means no watching at all, unlike a table value of 0, which
        // allows it from stage 1.
        if (id < 1 || id > n) return std::nullopt;
        return table[id - 1];
    };
    switch (chapter) {
        case 1:
            return pick(kChapter1, 10);
        case 2:
            return pick(kChapter2, 5);
        case 3:
            return pick(kChapter3, 7);
        default:
            return std::nullopt;
    }
}

// The chapter, navigator and models must be in place before the first move: StartWalkIn picks its
// route by chapter, MoveToTarget needs the navigator, and the poses switch the models found here.
void TeacherLogic::Init(int /*teacherID*/, engine::Transform* modelTrans, int targetClassRoomIndex,
                        int targetClassRoomID, bool moveToClassRoom, bool /*isTeacher*/) {
    m_chapterID = PlayerDataMgr::GetGameChaperId();
    m_classRoomIndex = targetClassRoomIndex;
    m_classRoomID = targetClassRoomID;
    simpleNavigate = GetComponent<SimpleNavigate>();
    FindModels(modelTrans);
    // Tick handles arrivals only once this is set.
    m_isInit = true;

    // The point lists are copied into the teacher, so later walks read its own members.
    if (ClassRoomTypePoint* point =
            ClassRoomPathMgr::Instance().GetClassRoomChairPoint(m_classRoomIndex, m_classRoomID)) {
        teacheWalkPosArray = point->teacherWalkPosArray;
        m_teacheWalkPosArrayLenth = int(teacheWalkPosArray.size());
        teacherWatchTrans = point->teacherWatchTrans;
        teacherMoveInClassList = point->teacherMoveInList;
        if (teacherWatchTrans) {
            teacherWatchPos = teacherWatchTrans->transform().position();
            // The watch object's name begins with the number of the facing to take there. A name
            // without a leading number leaves 0.
            const std::string& name = teacherWatchTrans->name();
            int dir = 0;
            std::from_chars(name.data(), name.data() + name.size(), dir);
            watchDir = AiDir(dir);
        }
    }
    // A teacher that need not walk in starts its wander cycle at once.
    if (!moveToClassRoom) {
        RandomWalkOrWatch();
        return;
    }
    StartWalkIn(true);
}

// The four facings are spread over two halves of the model. Under UpAndRight, "back" faces up and
// "front" faces right; under DownAndLeft, "front" faces down and "back" faces left. Each half also
// has its own seated model. A missing part stays null, and the helpers that show or animate it
// skip it.
void TeacherLogic::FindModels(engine::Transform* modelTrans) {
    engine::Transform* upRight = modelTrans ? modelTrans->Find("UpAndRight") : nullptr;
    engine::Transform* downLeft = modelTrans ? modelTrans->Find("DownAndLeft") : nullptr;
    dirUpObj = child(upRight, "back");
    dirRightObj = child(upRight, "front");
    zuoli_UpObj = child(upRight, "zuoli");
    dirDownObj = child(downLeft, "front");
    dirLeftObj = child(downLeft, "back");
    zuoli_DownObj = child(downLeft, "zuoli");
    walkUpAnim = clips(dirUpObj.get());
    walkRightAnim = clips(dirRightObj.get());
    walkDownAnim = clips(dirDownObj.get());
    walkLeftAnim = clips(dirLeftObj.get());
    zuoliAnim_Up = clips(zuoli_UpObj.get());
    zuoliAnim_Down = clips(zuoli_DownObj.get());
    // The seated clip's length is the time at the desk; the down side is read last and wins.
    for (engine::Animation* a : {zuoliAnim_Up, zuoliAnim_Down})
        if (a)
            if (engine::AnimationState* state = (*a)["zuoli"]) sitDownTime = state->length();
}

// Hired during play: seated at the office desk, then the chain of walks into the classroom.
void TeacherLogic::StartWalkIn(bool seated) {
    // Chapter 4 has no desk scene, so `seated` plays no part there.
    if (m_chapterID == 4) {
        WalkInChapter4();
        return;
    }
    if (seated)
        if (std::optional<bool> up = SeatedUp(m_chapterID, m_classRoomID)) SetAi_SitDown(*up);
    // A teacher's id is its classroom's.
    std::vector<glm::vec3> desk = OfficePathMgr::GetDeskOutPath(m_classRoomID);
    // The first point of the way out is the desk itself. With an empty path the teacher keeps its
    // position.
    if (!desk.empty()) TeleporToTarget(desk.front());
    // A routine, so that deactivating the teacher ends the wait at the desk.
    if (gameObject().activeInHierarchy()) StartCoroutine(LeaveDeskAfterSitting(std::move(desk)));
}

// `desk` is taken by value because the routine outlives the StartWalkIn call that made the list; a
// reference would dangle during the wait.
engine::Routine TeacherLogic::LeaveDeskAfterSitting(std::vector<glm::vec3> desk) {
    // The seated clip's length, or the default 3 seconds when no such clip was found. A teacher
    // sent back unseated waits just as long.
    co_await engine::WaitForSeconds(sitDownTime);
    MoveToTarget(&desk, [](TeacherLogic* t) { t->WalkInFromOfficeDoor(); });
}

// Chains the legs to the classroom. Each callback runs from Tick when the leg before it ends, so
// it captures the room index by value and receives the teacher as its argument. The last leg is
// MoveIn in each chapter.
void TeacherLogic::WalkInFromOfficeDoor() {
    const int n = m_classRoomIndex;
    auto moveIn = [](TeacherLogic* t) { t->MoveIn(); };
    if (m_chapterID == 1) {
        // Room 6 takes "ShopToClass-5-8", room 4 "ShopToClass-1-4".
        MoveToTarget(route("OfficeToClass"), [n, moveIn](TeacherLogic* t) {
            t->MoveToTarget(route(n > 4 ? "ShopToClass-5-8" : "ShopToClass-1-4"), moveIn);
        });
        return;
    }
    const std::vector<glm::vec3> doorPath = OfficeRoomMgr::GetTeachOutPathList();
    if (m_chapterID == 2) {
        // Rooms above 3 are reached by the stairs; rooms 1 to 3 go straight from the door path to
        // MoveIn.
        MoveToTarget(&doorPath, [n, moveIn](TeacherLogic* t) {
            if (n > 3)
                t->MoveToTarget(route("Class_4_5_Stair_Up"), moveIn);
            else
                t->MoveIn();
        });
        return;
    }
    MoveToTarget(&doorPath, [n, moveIn](TeacherLogic* t) {
        // The count is read on arrival at the end of the door path, not when the teacher leaves
        // the desk, so a classroom unlocked meanwhile changes the route. With 3 unlocked the
        // changing-room route is used; with 5, room 6 goes by "ShopToClass-5-8".
        if (PlayerDataMgr::GetClassRoomUnlockCount(-1) < 4) {
            t->MoveToTarget(route("OfficeToClass"), [moveIn](TeacherLogic* t2) {
                t2->MoveToTarget(route("ChangeCloth-MoveToClassRoom"), moveIn);
            });
        } else {
            t->MoveToTarget(route("OfficeToClass_2"), [n, moveIn](TeacherLogic* t2) {
                t2->MoveToTarget(route(n < 5 ? "ShopToClass-1-4" : "ShopToClass-5-8"), moveIn);
            });
        }
    });
}

// Rooms 1 and 3 walk the left route and then shop points 0 and 1; the others go directly to shop
// points 2 and 3. In both cases the teacher is first placed at the start of the left route.
void TeacherLogic::WalkInChapter4() {
    const int n = m_classRoomIndex;
    const std::vector<glm::vec3>* left = route("TeacherMoveInLeft_Chapter4");
    const std::vector<glm::vec3>* shop = route("ShopInPath");
    if (left && !left->empty()) TeleporToTarget(left->front());
    auto moveIn = [](TeacherLogic* t) { t->MoveIn(); };
    // Walks two consecutive shop points, then enters directly if the room is `straightSlot` or
    // takes the stairs first. Captures are copies because the nested callbacks run after this
    // method has returned.
    auto through = [shop, n, moveIn](TeacherLogic* t, int first, const char* stairs, int straightSlot) {
        // Point first + 1 must exist: a `first` of 2 needs at least four shop points.
        if (!shop || int(shop->size()) <= first + 1) return;
        const glm::vec3 a = (*shop)[first], b = (*shop)[first + 1];
        t->MoveToTarget(a, [b, n, stairs, straightSlot, moveIn](TeacherLogic* t2) {
            t2->MoveToTarget(b, [n, stairs, straightSlot, moveIn](TeacherLogic* t3) {
                if (n == straightSlot)
                    t3->MoveIn();
                else
                    t3->MoveToTarget(route(stairs), moveIn);
            });
        });
    };
    // Room 1 enters straight and room 3 climbs the first stairs. On the other side room 2 enters
    // straight and the rest climb the second stairs.
    if (n == 1 || n == 3) {
        MoveToTarget(left, [through](TeacherLogic* t) { through(t, 0, "ShopRoom_Stair_Up_1", 1); });
    } else {
        through(this, 2, "ShopRoom_Stair_Up_2", 2);
    }
}

// The shared last leg of the walk-ins. The wander cycle begins only once the teacher has arrived
// inside.
void TeacherLogic::MoveIn() {
    MoveToTarget(&teacherMoveInClassList, [](TeacherLogic* t) { t->RandomWalkOrWatch(); });
}

// Starts again from the desk without the seated pose. The route follows m_chapterID, not the
// method called; the same holds for the two methods below.
void TeacherLogic::MoveBackToClass_Chapter1() {
    StartWalkIn(false);
}
void TeacherLogic::MoveBackToClass_Chapter2() {
    StartWalkIn(false);
}
void TeacherLogic::MoveBackToClass_Chapter3() {
    StartWalkIn(false);
}

// The stage must be above the threshold, not equal to it. Without a threshold the stage is not
// looked up.
bool TeacherLogic::CanWatch() const {
    std::optional<int> threshold = WatchThreshold(m_chapterID, m_classRoomID);
    return threshold && PlayerDataMgr::GetClassRoomStage(m_classRoomIndex) > *threshold;
}

// Called with true when a watch begins and with false before the next walk. Classroom 5 may watch
// from stage 2 on, but its prop joins in only from stage 10; classroom 7 has both from stage 7.
void TeacherLogic::ShowChapter1Prop(bool on) {
    if (m_chapterID != 1) return;
    const int stage = PlayerDataMgr::GetClassRoomStage(m_classRoomIndex);
    ClassRoom* room = ClassRoomMgr::Instance()->GetClassRoom(m_classRoomIndex);
    if (!room) return;
    if (m_classRoomID == 7 && stage > 6) room->ShowFireMan(on);
    if (m_classRoomID == 5 && stage > 9) room->ShowDragon(on);
}

// Picks the next activity, where 3 means watching and 1 or 2 a walk. With the upper bound
// exclusive, as the index draw below requires, the first draw gives 1 or 2, so 3 comes up only
// after a repeat. Since the last choice starts at 0, a new teacher's first activity is a walk.
void TeacherLogic::RandomWalkOrWatch() {
    core::IRandom& rand = core::Rand();
    int r = rand.Range(1, 3);
    // Re-draw until the choice differs from the last one; a bounded number of tries so that a source that
    // keeps repeating itself cannot hold the frame, then the next choice in turn.
    for (int tries = 0; r == recordLastRandomNum && tries < 8; ++tries) r = rand.Range(1, 4);
    // Steps to the next choice in turn: 1 to 2, 2 to 3, 3 to 1.
    if (r == recordLastRandomNum) r = r % 3 + 1;
    recordLastRandomNum = r;
    // A 3 drawn while watching is not allowed falls through to a walk, yet stays recorded as the
    // last choice.
    if (r == 3 && CanWatch()) {
        // The timer is set in the callback, so the 5 to 8 seconds count from arrival, not from the
        // start of the walk.
        MoveToTarget(teacherWatchPos, [](TeacherLogic* t) {
            t->SetAi_Idle(t->watchDir);
            t->m_watchTime = core::Rand().Range(5.0f, 8.0f);
            t->m_startWatch = true;
            t->ShowChapter1Prop(true);
        });
        return;
    }
    // Hides what a preceding watch may have shown.
    ShowChapter1Prop(false);
    // With no walk points the teacher keeps its present pose and no new timer starts.
    if (teacheWalkPosArray.empty()) return;
    const glm::vec3 target = teacheWalkPosArray[size_t(rand.Range(0, int(teacheWalkPosArray.size())))];
    MoveToTarget(target, [](TeacherLogic* t) {
        t->SetAi_Idle(AiDir::Down);
        t->m_walkTime = core::Rand().Range(8.0f, 15.0f);
        t->m_startWalk = true;
    });
}

// Starts the move and queues `action` for Tick to run once the navigator stops. With a null list
// or no navigator nothing is queued, so the legs that `action` would have started do not follow.
// The count is kept equal to the queue's length.
void TeacherLogic::MoveToTarget(const std::vector<glm::vec3>* targetList, ArrivedAction action) {
    if (!targetList || !simpleNavigate) return;
    SetAi_Walk();
    simpleNavigate->MoveToPointList(targetList);
    if (action) {
        arrivedActionList.push_back(std::move(action));
        m_arrivedActionCount = int(arrivedActionList.size());
    }
}

void TeacherLogic::MoveToTarget(const glm::vec3& target, ArrivedAction action) {
    if (!simpleNavigate) return;
    SetAi_Walk();
    simpleNavigate->MoveToPoint(target);
    if (action) {
        arrivedActionList.push_back(std::move(action));
        m_arrivedActionCount = int(arrivedActionList.size());
    }
}

// Sets the position alone; pose, queue and timers are untouched.
void TeacherLogic::TeleporToTarget(const glm::vec3& target) {
    transform().SetPosition(target);
}

void TeacherLogic::Update() {
    Tick(float(engine::Time::deltaTime()));
}

// Does two independent jobs: while the teacher moves it turns the model, and once it stops it runs
// one queued arrival action; after that the running timer counts down.
void TeacherLogic::Tick(float dt) {
    if (m_isInit && simpleNavigate) {
        if (simpleNavigate->IsMoving()) {
            if (_aiActionState == AiActionState::Walk) {
                // The facing comes from the ground-plane velocity. The direction is applied only
                // when it changes, so the walk clip is not started anew each frame.
                const glm::vec3 v = simpleNavigate->GetDesiredVelocity();
                const AiDir dir = FacingOf(v.x, v.z);
                if (dir != _aiDir) SetPlayDir(dir);
            }
        } else if (m_arrivedActionCount > 0) {
            // Taken off the queue before it runs, because the action may itself call MoveToTarget
            // and queue the next leg. The count is then read again: with one entry, the pop leaves
            // 0 and a new leg makes it 1.
            ArrivedAction action = std::move(arrivedActionList.front());
            arrivedActionList.pop_front();
            if (action) {
                action(this);
                m_arrivedActionCount = int(arrivedActionList.size());
            } else {
                engine::log::Error("{}: 移动逻辑出错", gameObject().name());
                // Zero stops the queue until the next MoveToTarget with an action sets the count
                // again.
                m_arrivedActionCount = 0;
            }
        }
    }
    // Once the time falls below zero a new activity is chosen. The flag can be cleared afterwards
    // because the next activity sets its own flag on arrival, in a later Tick.
    auto timer = [&](bool& flag, float& time) {
        time -= dt;
        if (time < 0) {
            RandomWalkOrWatch();
            flag = false;
        }
    };
    if (m_startIdle)
        timer(m_startIdle, m_idleTime);
    else if (m_startWalk)
        timer(m_startWalk, m_walkTime);
    else if (m_startWatch)
        timer(m_startWatch, m_watchTime);
}

// Covers the two seated models only; the four standing ones are hidden by the callers that need
// it.
void TeacherLogic::HideAllActionObj() {
    show(zuoli_UpObj, false);
    show(zuoli_DownObj, false);
}

// Clearing the facing makes Tick see a change on the first moving frame, even if the teacher sets
// off the way it last walked. Without it the idle clip would go on, and after sitting no standing
// model would be shown.
void TeacherLogic::SetAi_Walk() {
    HideAllActionObj();
    _aiActionState = AiActionState::Walk;
    _aiDir = AiDir::None;
}

// Leaves just the model of the given facing visible and starts its walk clip. The facing is stored
// for Tick's comparison.
void TeacherLogic::SetPlayDir(AiDir aiDir) {
    show(dirUpObj, aiDir == AiDir::Up);
    show(dirDownObj, aiDir == AiDir::Down);
    show(dirLeftObj, aiDir == AiDir::Left);
    show(dirRightObj, aiDir == AiDir::Right);
    engine::Animation* a = aiDir == AiDir::Up     ? walkUpAnim
                           : aiDir == AiDir::Down ? walkDownAnim
                           : aiDir == AiDir::Left ? walkLeftAnim
                                                  : walkRightAnim;
    crossFade(a, "walk");
    _aiDir = aiDir;
}

// Hides all six models, then shows the one for the facing with its idle clip. It needs one of the
// four directions; another value returns before a model is shown or the state changes.
void TeacherLogic::SetAi_Idle(AiDir aiDir) {
    for (auto* o : {&dirUpObj, &dirDownObj, &dirLeftObj, &dirRightObj}) show(*o, false);
    HideAllActionObj();
    engine::Ref<engine::GameObject>* o = nullptr;
    engine::Animation* a = nullptr;
    switch (aiDir) {
        case AiDir::Up:
            o = &dirUpObj, a = walkUpAnim;
            break;
        case AiDir::Down:
            o = &dirDownObj, a = walkDownAnim;
            break;
        case AiDir::Left:
            o = &dirLeftObj, a = walkLeftAnim;
            break;
        case AiDir::Right:
            o = &dirRightObj, a = walkRightAnim;
            break;
        default:
            return;
    }
    show(*o, true);
    _aiActionState = AiActionState::Idle;
    crossFade(a, "idle");
}

// Swaps the standing models for one seated model. The state set here keeps Tick from turning the
// teacher until SetAi_Walk is called.
void TeacherLogic::SetAi_SitDown(bool up) {
    for (auto* o : {&dirUpObj, &dirDownObj, &dirLeftObj, &dirRightObj}) show(*o, false);
    HideAllActionObj();
    _aiActionState = AiActionState::SitDown;
    engine::Ref<engine::GameObject>& seat = up ? zuoli_UpObj : zuoli_DownObj;
    show(seat, true);
    if (engine::Animation* a = up ? zuoliAnim_Up : zuoliAnim_Down)
        if (a->GetClip("zuoli")) a->Play("zuoli");
}

}  // namespace classrooms

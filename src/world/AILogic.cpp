// The walking student's life cycle, moves, arrival queue, speed and first errand.
#include "world/AILogic.h"
#include "world/CampusAssets.h"

#include <exception>

#include "core/AssetMgr.h"
#include "core/GlobeFunction.h"
#include "core/Random.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/FramesDrawn.h"
#include "engine/log/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Value.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "world/MiniDragonAction.h"
#include "world/SimpleNavigate.h"
#include "world/StudentDoors.h"

namespace world {

using save::PlayerDataMgr;

namespace {

// Point n of a route, or nothing (logged) when the scene lacks the route or the point.
bool routePoint(const PointList* route, size_t n, glm::vec3& out, const char* what) {
    // The size test also covers an empty list. On failure `out` keeps its old value, so a caller
    // must look at the result before it uses the point.
    if (!route || route->size() <= n) {
        engine::log::Error("{}: no point {}", what, n);
        return false;
    }
    out = (*route)[n];
    return true;
}

// Looked up on each call, so an arrival callback that runs much later uses the manager current at
// that time.
RoadPathMgr* roads() {
    return RoadPathMgr::Instance();
}

// The template references the student finds by child path in Awake.
constexpr const char* kTemplateRefs[] = {
    "circleParentObj",
    "shaderParentObj",
    "greenCdObj",
    "blueCdObj",
    "yellowCdObj",
    "rainbowCdObj",
    "greenProgramImg",
    "blueProgramImg",
    "yellowProgramImg",
    "rainbowProgramImg",
    "BubbleBox",
    "BubbleContent",
    "EmojBox",
    "promoteFailUI",
    "StudyFailUI",
    "TrainStep_1_ParticObj",
    "TrainStep_1_ParticSys",
    "moFaAnimationMeshRenderer",
};

}  // namespace

// ---- set-up ------------------------------------------------------------------------------------------

void AILogic::ReadFields(const engine::Value& fields) {
    // A key that is absent or not a string gets no entry, and Awake then resolves that reference
    // to null. The paths must be read before Awake runs, since it looks them up only once.
    for (const char* key : kTemplateRefs)
        if (fields[key].IsString()) templatePaths_[key] = fields[key].AsString();
}

void AILogic::Awake() {
    // The three lookups build on each other: path to transform, transform to object, object to
    // image. Each passes a null on, so a template lacking a part leaves that member null, and its
    // users have to test it.
    auto find = [this](const char* key) -> engine::Transform* {
        auto it = templatePaths_.find(key);
        return it == templatePaths_.end() ? nullptr : transform().Find(it->second);
    };
    auto object = [&](const char* key) -> engine::GameObject* {
        engine::Transform* t = find(key);
        return t ? &t->gameObject() : nullptr;
    };
    auto image = [&](const char* key) -> engine::Image* {
        engine::GameObject* o = object(key);
        return o ? o->GetComponent<engine::Image>() : nullptr;
    };
    circleParentObj = object("circleParentObj");
    shaderParentObj = object("shaderParentObj");
    greenCdObj = object("greenCdObj");
    blueCdObj = object("blueCdObj");
    yellowCdObj = object("yellowCdObj");
    rainbowCdObj = object("rainbowCdObj");
    greenProgramImg = image("greenProgramImg");
    blueProgramImg = image("blueProgramImg");
    yellowProgramImg = image("yellowProgramImg");
    rainbowProgramImg = image("rainbowProgramImg");
    BubbleBox = object("BubbleBox");
    if (engine::GameObject* o = object("BubbleContent")) BubbleContent = o->GetComponent<engine::Text>();
    EmojBox = object("EmojBox");
    promoteFailUI = object("promoteFailUI");
    StudyFailUI = object("StudyFailUI");
    TrainStep_1_ParticObj = find("TrainStep_1_ParticObj");
    if (engine::GameObject* o = object("TrainStep_1_ParticSys"))
        TrainStep_1_ParticSys = o->GetComponent<engine::ParticleSystem>();
    if (engine::GameObject* o = object("moFaAnimationMeshRenderer"))
        moFaAnimationMeshRenderer = o->GetComponent<engine::ModelRenderer>();
    simpleNavigate = GetComponent<SimpleNavigate>();
}

// Gives a pooled body the state of a new student. The order matters: wake and settle the old life,
// reset the fields, start the errand, and set the initialised flag last.
void AILogic::Init(int modelID, engine::Transform* modelTrans, AiInitMoveTaget target) {
    wake();
    // While this is false, Tick neither turns the student nor runs arrivals.
    m_isInit = false;
    m_modelTrans = modelTrans;
    InitAiDirObj();
    ResetBubble();

    m_firstQueueAndArrived = false;
    m_modelID = modelID;
    m_queueIndex = -1;
    simpleNavigate = GetComponent<SimpleNavigate>();
    ClearAllAiActions();
    // A body back from the pool may have left mid-countdown (a chapter change takes every student back at
    // once): the last chapter's checkout or training step must not end in this one.
    StopCountdowns();

    // The class index starts at 1. The flying-horse errand reads it only after two walks, so an
    // index set after Init returns still counts.
    m_studyClassIndex = 1;
    targetShopIndex = 0;
    shopedKeyList.clear();
    if (simpleNavigate) simpleNavigate->SetEnableRotate(false);

    isShoppinged = isTransfer = isFailStudent = false;
    moveToClothChange = true;
    m_isPassedLineCheck = m_isPassedPromoteStep = m_liveRoomBag = StartCountQueueLineTime = studyed = false;
    studyTimsInclass = 0;
    traingSeatIndex = 0;
    isInShop = false;
    backReason = BackReason::None;
    m_AiMoveTaget = AiMoveTaget::None;
    isHaveDinner = false;
    isHighLevStudyMoveToLiveRoom = true;
    studyType = StudyType::None;

    // Has to follow the resets above: the errand sets `isTransfer`, `studyType` and
    // `moveToClothChange` and queues arrivals, all of which those resets would wipe out.
    BeginFirstErrand(target);

    traingStep = 0;
    trainged = false;
    m_chapter3_Class7_FireOrIceTrans = nullptr;
    for (engine::GameObject* bar : {greenCdObj.get(), blueCdObj.get(), yellowCdObj.get()})
        if (bar) bar->SetActive(false);

    SetCircleHight();

    // Both bonuses are percentages and add up; without skill data only the divination part counts.
    // Skills of 10 and a divination of 5 give 15, which is a move speed of 2 * 1.15 = 2.3.
    float bonus = 0;
    if (const save::AllFruitSkillBonusCount* skills = PlayerDataMgr::GetSkillBonusCount())
        bonus = skills->StudentMoveSpeedProb;
    bonus += PlayerDataMgr::GetDailyDicinationProb(save::DivinationType::ZB_studtyMoveSpeed);
    SetAiSpeed(bonus);

    isInClassLeftSide = true;
    isInLeftSeat_Chapter4 = true;
    // A student initialised again without a despawn between listens once.
    if (speedListener_) core::GlobeFunction::aiSpeedChangeEven.RemoveListener(speedListener_);
    // The callback holds `this`, so the listener has to be removed before the student goes;
    // Despawn and OnDestroy both do that. The value it receives is the whole bonus and replaces
    // the one set above.
    speedListener_ = core::GlobeFunction::aiSpeedChangeEven.AddListener([this](float p) { SetAiSpeed(p); });
    m_isInit = true;
}

// ---- the first errand --------------------------------------------------------------------------------

void AILogic::BeginFirstErrand(AiInitMoveTaget target) {
    // The chapter is read once here and captured by value in the callbacks, so an errand keeps the
    // chapter it began in.
    const int chapter = PlayerDataMgr::GetGameChaperId();
    auto toCashCheck = [](AILogic* ai) { EnterDoor(Door::CashCheck, ai, 1); };
    // Captures by reference, which holds because it is only called inside this function. The
    // callback it queues captures nothing, so it can outlive the call.
    auto chapter4MoveIn = [&] {
        MoveToTarget(
            spawnSide ? roads()->CashCheck_MoveIn_LeftChapter4() : roads()->CashCheck_MoveIn_RightChapter4(),
            toCashCheck);
    };
    switch (target) {
        // These two start no walk and queue no callback: the student stands until other code moves
        // it.
        case AiInitMoveTaget::None:
        case AiInitMoveTaget::ChangeCloth:
            return;
        case AiInitMoveTaget::FirstCashCheck:
            // Outside chapter 4 the door is entered without a MoveToTarget, which would otherwise
            // set the walking pose.
            SetAi_Walk();
            if (chapter == 4)
                chapter4MoveIn();
            else
                toCashCheck(this);
            return;
        case AiInitMoveTaget::HighLevAI:
            // A high-level student skips the change of clothes and does not head for a live room;
            // both flags were set to true by Init just before.
            moveToClothChange = false;
            studyType = StudyType::HigLevStudty;
            isHighLevStudyMoveToLiveRoom = false;
            if (chapter == 4)
                chapter4MoveIn();
            else
                toCashCheck(this);
            return;
        case AiInitMoveTaget::ShoppingEven:
            // Chapter 4 splits the way in two after the shared route. The route's points come in
            // pairs: slot 1 walks points 0 and 1, slot 2 walks points 2 and 3.
            MoveToTarget(roads()->ShopingGroup(), [chapter](AILogic* ai) {
                if (chapter != 4) return EnterDoor(Door::Shops, ai);
                const bool first = core::Rand().Range(0, 2) == 1;
                const size_t a = first ? 0 : 2;
                const int slot = first ? 1 : 2;
                glm::vec3 p0, p1;
                const PointList* in = roads()->ShopRoom_InPath();
                // Both points are checked before the first leg starts, so a route that is too
                // short strands the student here and not halfway along it.
                if (!routePoint(in, a, p0, "ShopInPath") || !routePoint(in, a + 1, p1, "ShopInPath"))
                    return ai->LeaveStranded("no way to the shops");
                // Each leg queues the next from its own arrival callback, so the door is entered
                // only after the second point. `p1` and `slot` are copied because this frame's
                // locals are gone by then.
                ai->MoveToTarget(p0, [p1, slot](AILogic* ai) {
                    ai->MoveToTarget(p1, [slot](AILogic* ai) { EnterDoor(Door::ShopsChapter4, ai, slot); });
                });
            });
            return;
        case AiInitMoveTaget::TransferStudentEven:
            isTransfer = true;
            // The student is turned and set idle before the door is entered, so the offer starts
            // with it already standing in the right direction.
            MoveToTarget(roads()->MoveTransferIn(), [chapter](AILogic* ai) {
                ai->SetAi_Idle(chapter == 4 ? AiDir::Left : AiDir::Up);
                EnterDoor(Door::TransferOffer, ai);
            });
            return;
        case AiInitMoveTaget::FlyHorseEven:
            // Two legs, the second started by the arrival of the first; the classroom leg is
            // chosen only at the end of both.
            MoveToTarget(roads()->FlyHorseEvenMoveIn(), [](AILogic* ai) {
                ai->MoveToTarget(roads()->ManagerRoundIn(), [](AILogic* ai) { ai->FlyHorseToClassRoom(); });
            });
            return;
    }
}

// The last leg of a student brought by the flying horse, by the class index the spawner gave it.
void AILogic::FlyHorseToClassRoom() {
    const int chapter = PlayerDataMgr::GetGameChaperId();
    const int i = m_studyClassIndex;
    // Makes an arrival callback that carries its own copy of the index, so it stays valid after
    // this function returns.
    auto toClass = [](int index) { return [index](AILogic* ai) { EnterDoor(Door::ClassRoom, ai, index); }; };
    // Chapter 2 sends the student to classroom 1 whatever its index.
    if (chapter == 2) return EnterDoor(Door::ClassRoom, this, 1);
    // Indexes 1 and 3 take the left pair of points (0 and 1), 2 and 4 the right pair (2 and 3).
    // Indexes 3 and 4 also climb a stair. So index 4 walks point 2, point 3, the second stair, and
    // then enters door 4.
    if (chapter == 4 && i >= 1 && i <= 4) {
        const bool leftSide = i == 1 || i == 3;
        const size_t a = leftSide ? 0 : 2;
        glm::vec3 p0, p1;
        const PointList* in = roads()->ShopRoom_InPath();
        if (!routePoint(in, a, p0, "ShopInPath") || !routePoint(in, a + 1, p1, "ShopInPath"))
            return LeaveStranded("no way to the classroom");
        AiAction last = toClass(i);
        // Replaces the last step, so the stair walk starts on arrival at the second point and the
        // classroom door waits for the top of the stair.
        if (i >= 3) {
            last = [i, toClass](AILogic* ai) {
                ai->MoveToTarget(i == 3 ? roads()->ShopRoom_Stair_Up_1() : roads()->ShopRoom_Stair_Up_2(),
                                 toClass(i));
            };
        }
        MoveToTarget(p0, [p1, last](AILogic* ai) { ai->MoveToTarget(p1, last); });
        return;
    }
    // Catches classrooms 1 to 4 of the other chapters, and in chapter 4 an index outside 1 to 4,
    // which has no route of its own.
    if (i < 5 || chapter == 4) return EnterDoor(Door::ClassRoom, this, i);
    glm::vec3 end;
    // Asking for point 0 proves that the list exists and is not empty, which the call to `back()`
    // below relies on. The value read here is then overwritten.
    if (!routePoint(roads()->ShopingGroup(), 0, end, "ShopingGroup"))
        return LeaveStranded("no way to the classroom");
    // Only the last point of the route is used: the student heads for it directly and does not
    // follow the points between.
    end = roads()->ShopingGroup()->back();
    MoveToTarget(
        end, [i, toClass](AILogic* ai) { ai->MoveToTarget(roads()->PromoteMoveRight_In_2(), toClass(i)); });
}

// ---- moves and the arrival queue ---------------------------------------------------------------------

void AILogic::MoveToTarget(const PointList* list, AiAction action) {
    // Walk and callback are refused together, so no callback is left waiting for a walk that never
    // began. A new walk does not clear the queue: callbacks queued earlier still run first, unless
    // ClearAllAiActions is called.
    if (!list || !simpleNavigate) return;
    wake();
    SetAi_Walk();
    simpleNavigate->MoveToPointList(list);
    EnqueueArrivedAction(std::move(action));
}

void AILogic::MoveToTarget(const glm::vec3& point, AiAction action) {
    if (!simpleNavigate) return;
    wake();
    SetAi_Walk();
    simpleNavigate->MoveToPoint(point);
    EnqueueArrivedAction(std::move(action));
}

// Moves within a given time and not at the walking speed. Unlike MoveToTarget it does not call
// SetAi_Walk but passes an empty facing, and Tick picks a facing only in the Walk state.
void AILogic::MoveToPointListByTime(const glm::vec3& point, float time, AiAction action) {
    if (!simpleNavigate) return;
    wake();
    SetPlayDir(AiDir::None);
    simpleNavigate->MoveToPointListByTime(point, time);
    EnqueueArrivedAction(std::move(action));
}

void AILogic::MoveToPointListByTime(const PointList* list, float time, AiAction action) {
    if (!list || !simpleNavigate) return;
    wake();
    SetPlayDir(AiDir::None);
    simpleNavigate->MoveToPointListByTime(list, time);
    EnqueueArrivedAction(std::move(action));
}

// Changes the position only: a walk in progress and the queued callbacks are left as they are.
void AILogic::TeleporToTarget(const glm::vec3& point) {
    wake();
    transform().SetPosition(point);
}

// The queue is kept, and Tick takes a standing mover for an arrival, so the next callback runs in
// the following frame. To cancel an errand, call ClearAllAiActions as well.
void AILogic::StopMove() {
    wake();
    if (simpleNavigate) simpleNavigate->Stop();
}

// Count and list go together, because Tick and `rest` look at the count alone. A callback may call
// this while it runs, since it has already been taken out of the list.
void AILogic::ClearAllAiActions() {
    m_arrivedActionCount = 0;
    arrivedActionList.clear();
}

// An empty action adds nothing, so a walk without a callback simply ends. Waking matters here: a
// student resting with an empty queue would otherwise not see the new entry.
void AILogic::EnqueueArrivedAction(AiAction action) {
    if (!action) return;
    wake();
    arrivedActionList.push_back(std::move(action));
    m_arrivedActionCount = int(arrivedActionList.size());
}

void AILogic::DequeueArrivedAction() {
    if (arrivedActionList.empty()) {
        engine::log::Error("{}: 移动逻辑出错-1", name());
        return;
    }
    // Moved out and popped before it runs, because the action may queue more callbacks or clear
    // the list, which would destroy a function still in use.
    AiAction action = std::move(arrivedActionList.front());
    arrivedActionList.pop_front();
    try {
        action(this);
        // Counted after the call, so that callbacks the action itself queued or cleared are
        // included.
        m_arrivedActionCount = int(arrivedActionList.size());
    } catch (const std::exception& e) {
        engine::log::Error("{}: 移动逻辑出错-2:{}", name(), e.what());
        // A zero count stops Tick from running what is left in the list. The entries stay there,
        // and the next EnqueueArrivedAction sets the count to the full list size again.
        m_arrivedActionCount = 0;
    } catch (...) {
        engine::log::Error("{}: 移动逻辑出错-2:unknown error", name());
        m_arrivedActionCount = 0;
    }
}

// Takes the action by value so that the coroutine owns it across the waits; a reference would
// dangle after the first one. The action joins the back of the queue, behind whatever was added
// meanwhile.
engine::Routine AILogic::lateAdd(AiAction action) {
    for (int i = 0; i < waitForEndOfFrame; ++i) co_await engine::WaitForEndOfFrame();
    EnqueueArrivedAction(std::move(action));
}

void AILogic::LateAddAction(AiAction action) {
    StartCoroutine(lateAdd(std::move(action)));
}

// The bonus is the whole percentage, not an addition to the last one. With 10 the mover gets 2 *
// 1.1 = 2.2 and the walk clips play at 1.1, so the steps keep pace with the ground covered.
void AILogic::SetAiSpeed(float bonusPercent) {
    if (simpleNavigate) simpleNavigate->SetMoveSpeed(GetFinalSpeed(bonusPercent));
    engine::Animation* walks[] = {walkUpAnim.get(), walkRightAnim.get(), walkDownAnim.get(),
                                  walkLeftAnim.get()};
    engine::AnimationState* states[4];
    // All four clips are looked up before one is changed. If a single one is missing, none changes
    // speed, though the mover already has its new speed.
    for (int k = 0; k < 4; ++k) {
        states[k] = walks[k] ? (*walks[k])["walk"] : nullptr;
        if (!states[k]) return;
    }
    for (engine::AnimationState* s : states) s->speed = 1 + bonusPercent / 100;
}

// ---- the frame ----------------------------------------------------------------------------------------

void AILogic::Update() {
    Tick(float(engine::Time::deltaTime()));
}

void AILogic::Tick(float dt) {
    // A rest that ends by itself does not pass through `wake`, so the skipped frames are counted
    // here, before UpdateActivityCD takes this frame's own step.
    if (cdRest_) catchUpCountdown();
    // Once frames are drawn again, a facing held back must reach the model before it is shown.
    if (lookPending_ && engine::FramesDrawn()) flushLook();
    if (m_isInit && simpleNavigate) {
        if (simpleNavigate->IsMoving()) {
            if (_aiActionState == AiActionState::Walk) {
                // Standing on the point gives no direction: keep the facing shown.
                if (const std::optional<AiDir> dir = FacingOfOffset(simpleNavigate->GetDesiredOffset()))
                    if (*dir != _aiDir) SetPlayDir(*dir);
            }
        } else if (m_arrivedActionCount > 0) {
            DequeueArrivedAction();
        }
    }
    // Runs after the arrivals, so a countdown that a callback starts takes its first step in the
    // same frame. It also clears `cdSkipFrame`, which the next call reads, so these two cannot be
    // swapped.
    UpdateActivityCD(dt);
    UpdateTrainStep1Eff(dt);
    // Comes last because it judges the state this frame leaves behind, including walks and
    // countdowns just started.
    if (restWhenUndrawn && !engine::FramesDrawn()) rest();
}

void AILogic::rest() {
    if (cdSkipFrame || m_stratTrainStep_1_Eff) return;
    const bool walks = m_isInit && simpleNavigate;
    // The countdown the routine steps (the first running in its order): one that only counts, with the
    // student standing and nothing queued, rests until the frame in which it runs out. Browsing a shop's
    // stands and the training ground's first two steps do more each frame: they do not rest.
    float* remaining = nullptr;
    // The order of these tests must match the order in which the countdown routine steps them;
    // otherwise the rest would be measured on a countdown that is not the one running.
    if (m_startStudyCD) {
        remaining = &m_studyCDTime;
    } else if (m_startEatCD) {
        remaining = &m_eatCDTime;
    } else if (m_startShoping) {
        return;
    } else if (m_shopStartCD) {
        remaining = &m_shopCD_Time;
    } else if (m_trainingStartCD_Step_1 || m_trainingStartCD_Step_2) {
        return;
    } else if (m_trainingStartCD_Step_3) {
        remaining = &m_trainingCDTime_Step_3;
    } else if (m_startSpecShoping) {
        return;
    } else if (m_specShopStartCD) {
        remaining = &m_specShopCD_Time;
    } else if (m_libraryStartCD) {
        remaining = &m_libraryCDTime;
    }
    if (remaining) {
        // A moving student or a waiting callback needs its frames, so the countdown is then
        // stepped normally.
        if (walks && (simpleNavigate->IsMoving() || m_arrivedActionCount > 0)) return;
        const float dt = float(engine::Time::deltaTime());
        // With a step of zero the countdown would never run out, and the loop below would only
        // stop at its limit.
        if (!(dt > 0)) return;
        // The frames until the one whose step takes it below zero, each step the same float subtraction.
        constexpr int kMostFrames = 1 << 16;
        float left = *remaining;
        int frames = 0;
        // Zero still counts as running. From 1.0 at a step of 0.25 the values are 0.75, 0.5, 0.25,
        // 0 and -0.25: five frames, of which four are skipped. A division could round to a
        // different frame than the repeated subtraction.
        while (!(left < 0) && frames < kMostFrames) {
            left -= dt;
            ++frames;
        }
        // Very short countdowns are not worth a rest, and one that reaches the limit has no known
        // last frame, so both keep running frame by frame.
        if (frames < 3 || frames >= kMostFrames) return;
        // From here the stored time is out of date until `catchUpCountdown` runs. Code that reads
        // or changes a countdown has to call `wake` first.
        cdRest_ = remaining;
        cdRestDt_ = dt;
        SkipUpdates(frames - 1);
        return;
    }
    if (walks && simpleNavigate->IsMoving()) {
        // While the mover rests the walker stands where the routine last saw it: the same facing, no
        // arrival. The routine looks again in the first frame after the mover's next step.
        if (const int frames = simpleNavigate->RestFramesAhead(); frames > 0) SkipUpdates(frames);
        return;
    }
    if (walks && m_arrivedActionCount > 0) return;  // the next frame runs the next arrival
    // Standing with nothing queued: nothing happens until a new walk, callback or countdown wakes it.
    constexpr int kUntilWoken = 1 << 30;
    // About a billion frames, or some 207 days at 60 a second, so in practice only `wake` ends
    // this rest.
    SkipUpdates(kUntilWoken);
}

// Repeats the subtraction once per skipped frame, with the step saved when the rest began, to get
// the same float as stepping would. In the example of 1.0 and 0.25, four skipped frames leave 0.
// `wake` calls this before it resumes updates, while the skip count still stands.
void AILogic::catchUpCountdown() {
    float* remaining = cdRest_;
    cdRest_ = nullptr;
    for (int n = SkippedUpdates(); n > 0; --n) *remaining -= cdRestDt_;
}

// A pool clean-up stops the bubble's hide routine with the others, so the bubble goes down here: the
// student's flag and its situation's campus-wide entry would otherwise stay set until the next scene.
void AILogic::OnDisable() {
    // A countdown resting when its student goes counts what it left out until now, as counted frame by frame.
    if (cdRest_) catchUpCountdown();
    ClearAllAiActions();
    ResetBubble();
}

void AILogic::OnDestroy() {
    // Zero means no listener. Despawn also sets it to zero, so a student that left normally is not
    // removed twice.
    if (speedListener_) core::GlobeFunction::aiSpeedChangeEven.RemoveListener(speedListener_);
    speedListener_ = 0;
}

// ---- leaving -------------------------------------------------------------------------------------------

void AILogic::Despawn() {
    // Cleared first, so that Tick runs no more arrivals for a student on its way out.
    m_isInit = false;
    lookPending_ = false;  // the model goes back to its pool
    engine::log::Info("{}: leaves the campus", name());
    // A student still carrying its bag is reported, except in chapter 1 with a class index up to
    // 4. In chapter 1 an index of 5 is reported and 3 is not; in the other chapters every index
    // is.
    if ((PlayerDataMgr::GetGameChaperId() != 1 || m_studyClassIndex > 4) && m_liveRoomBag) {
        engine::log::Error("{}有包裹", name());
        EnterDoor(Door::LostBag, this, m_targetLiveRoomID);
    }
    if (speedListener_) core::GlobeFunction::aiSpeedChangeEven.RemoveListener(speedListener_);
    speedListener_ = 0;
    ClearAllAiActions();
    // The class index of a failed student is kept in the saved list, which takes at most ten
    // entries: with ten already there, this one is dropped.
    if (isFailStudent) {
        save::List<std::int32_t>* list = PlayerDataMgr::GetHighLevStudyIndexList();
        if (list && list->size() < 10) list->push_back(m_studyClassIndex);
    }
    if (promoteFailUI) promoteFailUI->SetActive(false);
    DesawnFireOrIce();
    // The dragon is destroyed and not pooled. Pointers and flag are cleared with it because the
    // body is used again, and its next student must not find the old dragon.
    if (nimiDragonTrans) {
        engine::Destroy(&nimiDragonTrans->gameObject());
        nimiDragonTrans = nullptr;
        miniDragonAction = nullptr;
        m_isLoadMiniDragon = false;
    }
    core::PoolMgr* pools = core::PoolMgr::Instance();
    // The model goes back before the body, and its pointer is cleared so that a pooled body does
    // not hold a model that another student may have by then.
    if (m_modelTrans && pools) pools->DespawnOne(m_modelTrans);
    m_modelTrans = nullptr;
    if (pools) pools->DespawnOne(&transform());
}

// Without a parent the effect hangs on the student at a fixed offset and `localPos` is ignored. If
// the effect cannot be loaded, nothing is shown.
void AILogic::PlaySpawnEffect(engine::Transform* parent, const glm::vec3& localPos) {
    engine::Transform* eff = core::AssetMgr::Instance().LoadGameobjFromPool(std::string(assets::kSpawnBurst),
                                                                            core::PoolPolicy::None);
    if (!eff) return;
    eff->SetParent(parent ? parent : &transform(), false);
    eff->SetLocalPosition(parent ? localPos : glm::vec3(-0.37f, 1.28f, 0.39f));
    // The particle system is expected on the first child. If it is missing nothing plays, but the
    // effect still goes back to the pool below.
    if (engine::Transform* first = eff->GetChild(0))
        if (auto* ps = first->gameObject().GetComponent<engine::ParticleSystem>()) ps->Play(true);
    if (core::PoolMgr* pools = core::PoolMgr::Instance()) pools->DespawnOne(eff, 3);
}

}  // namespace world

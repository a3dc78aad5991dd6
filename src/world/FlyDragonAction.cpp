// The dragon seat: its three models, the student it carries, its flights and its arrival queue.
#include "world/FlyDragonAction.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "world/AILogic.h"
#include "world/SimpleNavigate.h"

namespace world {

namespace {

// Runs a dragon seat as a small state machine beside a queue of arrival callbacks. Init looks up
// the three models below the first child, and show switches between them for the SetAi calls. A
// flight call starts the mover and queues its callback; Tick later runs that callback once the
// mover has stopped. ChangeModel swaps the tree without refreshing the stored references, so Init
// must follow it before anything is shown again.
engine::GameObject* child(engine::Transform* parent, const char* name) {
    engine::Transform* t = parent ? parent->Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

engine::Animation* clipsOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

// The clamp keeps the wings moving on slow flights and stops them from racing on fast ones. Speed
// 0 gives 0.91 and is raised to 1.0, speed 1 gives 2.21, and speed 2 gives 3.51 and is cut to 2.5.
float FlyDragonAction::FlyClipSpeed(float speed) {
    return std::clamp((speed + 0.7f) * 1.3f, 1.0f, 2.5f);
}

// The pairs follow no arithmetic rule (10007 gives 1008, yet 10009 gives 1007), so a new model
// needs its own case. The result must match a sprite name under "back", because findSprite builds
// its search from it.
const char* FlyDragonAction::StudentModelName(int modelID) {
    switch (modelID) {
        case 10006:
            return "1010";
        case 10007:
            return "1008";
        case 10008:
            return "1009";
        case 10009:
            return "1007";
        case 10010:
            return "1011";
        case 10011:
            return "10011";
        case 10012:
            return "10012";
        case 10013:
            return "10013";
        default:
            return "10014";
    }
}

// Tested from the highest level down, since level 9 would also pass the test for 5. Level 7 gives
// "FlyDragon-5", and anything below 5, zero included, gives "FlyDragon-1".
const char* FlyDragonAction::ModelTemplate(int chairLev) {
    if (chairLev >= 9) return "FlyDragon-9";
    if (chairLev >= 5) return "FlyDragon-5";
    return "FlyDragon-1";
}

// ---- models ------------------------------------------------------------------------------------------

void FlyDragonAction::Init() {
    // May be run again after a model change: it overwrites every reference it holds. A part
    // missing from the model leaves a null reference, which show and findSprite skip over.
    simpleNavigate = GetComponent<SimpleNavigate>();
    engine::Transform* model = transform().GetChild(0);
    engine::Transform* upAndRight = model ? model->Find("UpAndRight") : nullptr;
    flyToObj = child(upAndRight, "back");
    flyBackObj = child(upAndRight, "front_fly");
    idleObj = child(upAndRight, "front_idle");
    // The same object as flyToObj: the student sprites hang under the flying-away model, so they
    // vanish with it in the other two states.
    BackTrans = flyToObj;
    flyToAnim = clipsOf(flyToObj.get());
    flyBackAnim = clipsOf(flyBackObj.get());
    idleAnim = clipsOf(idleObj.get());
    m_isInit = true;
}

void FlyDragonAction::ChangeModel(int level) {
    // The old model leaves the tree now, so the new one is the first child even before the old one is
    // freed at the end of the frame.
    if (engine::Transform* old = transform().GetChild(0)) {
        // A first child that holds a student is no dragon model, or the student would be destroyed
        // with it. It stays, and the new model goes in ahead of it.
        if (!old->gameObject().GetComponentInChildren<AILogic>(true)) {
            old->gameObject().SetActive(false);
            old->SetParent(nullptr, false);
            engine::Destroy(&old->gameObject());
        }
    }
    if (engine::Transform* model = core::AssetMgr::Instance().LoadGameobj(ModelTemplate(level))) {
        model->SetParent(&transform(), false);
        // Init and the next ChangeModel take child 0 as the model, so it has to stand before a
        // seated student.
        model->SetAsFirstSibling();
        model->SetLocalPosition(glm::vec3(0));
        model->gameObject().SetActive(true);
    } else {
        engine::log::Error("{}: no dragon model {}", name(), ModelTemplate(level));
    }
    // A student already on the seat is told the new level too, as SetAiFlyTo did with the earlier
    // one.
    if (AILogic* rider = gameObject().GetComponentInChildren<AILogic>(true))
        rider->SetChapter4_Class6_DragonHigh(level);
}

void FlyDragonAction::show(FlyDrganState state, std::optional<float> clipSpeed) {
    struct Model {
        FlyDrganState state;
        engine::GameObject* object;
        engine::Animation* clips;
        const char* clip;
    };
    // Built anew on each call from the current references, so a model swapped in by ChangeModel
    // and Init is picked up here.
    const Model models[] = {
        {FlyDrganState::FlyTo, flyToObj.get(), flyToAnim.get(), "fly"},
        {FlyDrganState::FlyBack, flyBackObj.get(), flyBackAnim.get(), "fly"},
        {FlyDrganState::Idle, idleObj.get(), idleAnim.get(), "idle"},
    };
    // The other models are hidden in a pass of their own before the wanted one appears, so two
    // dragons don't show together.
    for (const Model& m : models) {
        if (m.state == state) continue;
        if (m.object) m.object->SetActive(false);
        if (m.clips) m.clips->Stop();
    }
    for (const Model& m : models) {
        if (m.state != state) continue;
        if (m.object) m.object->SetActive(true);
        if (!m.clips) continue;
        // Without a clipSpeed the clip state keeps the speed it has.
        if (engine::AnimationState* s = (*m.clips)[m.clip]; s && clipSpeed) s->speed = *clipSpeed;
        m.clips->Play(m.clip);
    }
}

void FlyDragonAction::SetAiFlyTo(float speed, int modelID, AILogic* aiLogic, int chairLev) {
    flyDrganState = FlyDrganState::FlyTo;
    // Must be stored before findSprite runs, which reads it to choose the sprite.
    m_modleID = modelID;
    show(FlyDrganState::FlyTo, FlyClipSpeed(speed));

    // Hides the previous student's sprite, or two would sit on the dragon. If the same student
    // flies again, the sprite is switched back on below.
    if (engine::GameObject* before = targetModelTrans.get()) before->SetActive(false);
    engine::GameObject* sprite = findSprite();
    targetModelTrans = sprite;
    if (!sprite) return;
    sprite->SetActive(true);
    if (!aiLogic) return;
    aiLogic->transform().SetParent(&transform(), true);
    // Keeps the dragon model as child 0, where Init and ChangeModel look for it.
    aiLogic->transform().SetAsLastSibling();
    aiLogic->SetChapter4_Class6_DragonHigh(chairLev);
    aiLogic->ShowCDObj();
}

void FlyDragonAction::SetAiFlyBack(float speed) {
    flyDrganState = FlyDrganState::FlyBack;
    show(FlyDrganState::FlyBack, FlyClipSpeed(speed));
}

void FlyDragonAction::SetAiIdle() {
    flyDrganState = FlyDrganState::Idle;
    show(FlyDrganState::Idle, std::nullopt);
}

void FlyDragonAction::SetCurAnim() {
    // None means no state was set yet, and show would answer it by hiding all three models.
    if (flyDrganState == FlyDrganState::None) return;
    show(flyDrganState, std::nullopt);
}

engine::GameObject* FlyDragonAction::findSprite() const {
    engine::GameObject* back = BackTrans.get();
    if (!back) return nullptr;
    // Model 10006 gives "student_1010_back"; the initial -1 falls to the default and gives
    // "student_10014_back".
    const std::string sprite = std::string("student_") + StudentModelName(m_modleID) + "_back";
    engine::Transform* t = back->transform().Find(sprite);
    return t ? &t->gameObject() : nullptr;
}

void FlyDragonAction::ShowTargetAiObj() {
    // -1 means no student has flown on this seat yet, so there is no sprite to bring back.
    if (m_modleID == -1) return;
    if (engine::GameObject* sprite = findSprite()) {
        targetModelTrans = sprite;
        sprite->SetActive(true);
    }
}

// ---- flights and the arrival queue --------------------------------------------------------------------

void FlyDragonAction::MoveToPointListByTime(const glm::vec3& targetPos, float time,
                                            FlyDragonCallback action) {
    // Without a mover the callback is dropped and will not be called.
    if (!simpleNavigate) return;
    simpleNavigate->MoveToPointListByTime(targetPos, time);
    arrivedActionList.push_back(std::move(action));
    // Tick tests this count, so it has to be renewed whenever the list grows.
    m_arrivedActionCount = int(arrivedActionList.size());
}

void FlyDragonAction::MoveToPointListByTime(const PointList* pointList, float time,
                                            FlyDragonCallback action) {
    if (!simpleNavigate || !pointList) return;
    simpleNavigate->MoveToPointListByTime(pointList, time);
    arrivedActionList.push_back(std::move(action));
    m_arrivedActionCount = int(arrivedActionList.size());
}

void FlyDragonAction::ResetChapter4FlyTimeSpeed(float time) {
    if (simpleNavigate) simpleNavigate->ResetMoveByTimeSpeed(time);
}

void FlyDragonAction::Stop() {
    // The queue is left as it is: a callback still waiting runs from Tick once the mover reports
    // that it has stopped.
    if (simpleNavigate) simpleNavigate->Stop();
}

void FlyDragonAction::Tick() {
    // At most one callback runs per frame, and none while the mover is under way.
    if (!m_isInit || !simpleNavigate || simpleNavigate->IsMoving() || m_arrivedActionCount <= 0) return;
    if (arrivedActionList.empty()) {
        engine::log::Error("{}: 移动逻辑出错-1", name());
        // The count is public and can disagree with the list; zeroing it keeps the error from
        // being logged again every frame.
        m_arrivedActionCount = 0;
        return;
    }
    // Taken off the queue before it is called, because the callback may start another flight and
    // append to the same list.
    FlyDragonCallback action = std::move(arrivedActionList.front());
    arrivedActionList.pop_front();
    try {
        if (action) action(this);
        // Counted again after the call: if the sole callback queues a further flight, the list
        // goes from 1 to 0 and back to 1.
        m_arrivedActionCount = int(arrivedActionList.size());
    } catch (const std::exception& e) {
        engine::log::Error("{}: 移动逻辑出错-2:{}", name(), e.what());
        // Callbacks still in the list are held back by the zero count until another flight call
        // counts the list again.
        m_arrivedActionCount = 0;
    } catch (...) {
        engine::log::Error("{}: 移动逻辑出错-2:unknown error", name());
        m_arrivedActionCount = 0;
    }
}

}  // namespace world

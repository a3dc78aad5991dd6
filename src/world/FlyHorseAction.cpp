// The flying horse's visit: the arrival legs, the wait for the recruits, the departure.
#include "world/FlyHorseAction.h"

#include "engine/log/Log.h"
#include "world/AIGenerator.h"
#include "world/SimpleNavigate.h"

namespace world {

namespace {

// Plays the horse's visit as a chain of walks, with the clip for the next stage started as each
// arrival leg ends. MoveToTarget starts the mover and queues a callback, and Tick runs it when the
// mover stops. GoOut starts the departure as a coroutine, whose last flight ends through the same
// queue.
RoadPathMgr* roads() {
    return RoadPathMgr::Instance();
}

void playAlone(engine::Animation* clips, const char* clip) {
    if (clips) clips->Play(clip);
}

void crossFade(engine::Animation* clips, const char* clip) {
    if (clips) clips->CrossFade(clip);
}

}  // namespace

void FlyHorseAction::Init() {
    simpleNavigate = GetComponent<SimpleNavigate>();
    if (simpleNavigate) simpleNavigate->SetEnableRotate(true);
    engine::Transform* model = transform().GetChild(0);
    animation = model ? model->gameObject().GetComponent<engine::Animation>() : nullptr;
    crossFade(animation.get(), "fly");
    // Each leg is started from the callback of the one before, so one callback waits at a time.
    // The clips run "fly", "fly_over", "walk" and "idle", and the recruits are released after the
    // third leg.
    MoveToTarget(roads()->FlyHorse_0(), [](FlyHorseAction* horse) {
        playAlone(horse->animation.get(), "fly_over");
        horse->MoveToTarget(roads()->FlyHorse_1(), [](FlyHorseAction* horse) {
            playAlone(horse->animation.get(), "walk");
            horse->MoveToTarget(roads()->FlyHorse_2(), [](FlyHorseAction* horse) {
                crossFade(horse->animation.get(), "idle");
                AIGenerator::StartGeneraFlyHorseAi(horse);
            });
        });
    });
    boxCollider = GetComponent<engine::BoxCollider>();
    // Taps stay off until OpenCollider(true) is called.
    OpenCollider(false);
    m_isInit = true;
}

// Returns at once; the departure goes on over the following frames.
void FlyHorseAction::GoOut() {
    StartCoroutine(leave());
}

// With the default waits, "fly_begain" starts 1.8 s after GoOut and the flight itself 1.9 s later,
// at 3.7 s. The horse is deactivated on arrival, not destroyed.
engine::Routine FlyHorseAction::leave() {
    co_await engine::WaitForSeconds(lateMoveAwakyForSeconds_1);
    crossFade(animation.get(), "fly_begain");
    co_await engine::WaitForSeconds(lateMoveAwakyForSeconds_2);
    crossFade(animation.get(), "fly");
    MoveToTarget(roads()->FlyHorse_3(), [](FlyHorseAction* horse) { horse->gameObject().SetActive(false); });
}

void FlyHorseAction::OpenCollider(bool isOpen) {
    if (engine::BoxCollider* box = boxCollider.get()) box->SetEnabled(isOpen);
}

void FlyHorseAction::enqueue(FlyHorseCallback action) {
    arrivedActionList.push_back(std::move(action));
    // Tick relies on this count, so list and count change together here.
    m_arrivedActionCount = int(arrivedActionList.size());
}

void FlyHorseAction::MoveToTarget(const PointList* targetList, FlyHorseCallback action) {
    if (!targetList || !simpleNavigate) return;
    simpleNavigate->MoveToPointList(targetList);
    enqueue(std::move(action));
}

void FlyHorseAction::MoveToTarget(const glm::vec3& target, FlyHorseCallback action) {
    if (!simpleNavigate) return;
    simpleNavigate->MoveToPoint(target);
    enqueue(std::move(action));
}

void FlyHorseAction::Tick() {
    if (!m_isInit || !simpleNavigate || simpleNavigate->IsMoving() || m_arrivedActionCount <= 0) return;
    if (arrivedActionList.empty()) {
        m_arrivedActionCount = 0;
        return;
    }
    FlyHorseCallback action = std::move(arrivedActionList.front());
    // Removed before the call, because an arrival callback queues the next leg in this same list.
    arrivedActionList.pop_front();
    // An empty callback is treated as an error here, and the zero count stops the queue until
    // another walk is queued.
    if (!action) {
        engine::log::Error("{}: 移动逻辑出错", name());
        m_arrivedActionCount = 0;
        return;
    }
    action(this);
    // After a callback that queues nothing, such as the last arrival leg's, this brings the count
    // down to 0.
    m_arrivedActionCount = int(arrivedActionList.size());
}

}  // namespace world

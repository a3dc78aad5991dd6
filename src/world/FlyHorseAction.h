// The flying horse of the recruit-students advert: it flies in, lands, walks to its place, waits while
// the spawner releases the recruited students and flies away again.
#pragma once

#include <glm/vec3.hpp>

#include <deque>
#include <functional>

#include "engine/anim/Animation.h"
#include "engine/input/Physics.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "world/RoadPathMgr.h"

namespace world {

class FlyHorseAction;
class SimpleNavigate;

using FlyHorseCallback = std::function<void(FlyHorseAction*)>;

// Its object carries the mover and the tap collider; its first child is the model with the clips "fly",
// "fly_over", "walk", "idle" and "fly_begain". The touch-advert manager places it on the first point of
// the arrival route, calls Init and, once every recruit is out, GoOut; the horse hides itself at the end.
class FlyHorseAction : public engine::Component {
public:
    SimpleNavigate* simpleNavigate = nullptr;
    engine::Ref<engine::BoxCollider> boxCollider;
    bool m_isInit = false;
    int m_arrivedActionCount = 0;
    std::deque<FlyHorseCallback> arrivedActionList;
    engine::Ref<engine::Animation> animation;
    float lateMoveAwakyForSeconds_1 = 1.8f;
    float lateMoveAwakyForSeconds_2 = 1.9f;

    // Starts the arrival: three legs, then the spawner's release of the recruits.
    void Init();
    void GoOut();
    void OpenCollider(bool isOpen);
    // A null list does nothing: no walk, nothing queued.
    void MoveToTarget(const PointList* targetList, FlyHorseCallback action);
    void MoveToTarget(const PointList& targetList, FlyHorseCallback action) {
        MoveToTarget(&targetList, std::move(action));
    }
    void MoveToTarget(const glm::vec3& target, FlyHorseCallback action);

    // One frame of the arrival queue; Update runs it.
    void Tick();

protected:
    void Update() override { Tick(); }

private:
    engine::Routine leave();
    void enqueue(FlyHorseCallback action);
};

}  // namespace world

// A dragon seat of the chapter-4 big classroom: the dragon carries its seated student through the air
// during the lesson and flies back to its rest place afterwards.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "world/AiTypes.h"
#include "world/RoadPathMgr.h"

namespace world {

class AILogic;
class FlyDragonAction;
class SimpleNavigate;

enum class FlyDrganState : std::int32_t { None = 0, FlyTo = 1, FlyBack = 2, Idle = 3 };

using FlyDragonCallback = std::function<void(FlyDragonAction*)>;

// Its object carries the mover; its first child is the dragon model of the seat's chair level, with
// "UpAndRight" > "back" (flying away, holding one student sprite per student model), "front_fly" (flying
// back) and "front_idle" (resting). Exactly one of the three shows at a time.
class FlyDragonAction : public engine::Component {
public:
    SimpleNavigate* simpleNavigate = nullptr;
    AiDir _aiDir = AiDir::None;                          // the dragon turns by its models only
    AiActionState _aiActionState = AiActionState::None;  // likewise unused
    FlyDrganState flyDrganState = FlyDrganState::None;
    int m_arrivedActionCount = 0;
    bool m_isInit = false;
    std::deque<FlyDragonCallback> arrivedActionList;
    engine::Ref<engine::GameObject> flyToObj, flyBackObj, idleObj;
    engine::Ref<engine::Animation> flyToAnim, flyBackAnim, idleAnim;
    // Held weakly: a new chair level destroys the model they live in.
    engine::Ref<engine::GameObject> BackTrans;
    int m_modleID = -1;
    engine::Ref<engine::GameObject> targetModelTrans;

    void Init();
    // `speed` is the flight's speed in world units per second; it sets how fast the wings beat.
    void SetAiFlyTo(float speed, int modelID, AILogic* aiLogic, int chairLev);
    void SetAiFlyBack(float speed);
    void SetAiIdle();
    void SetCurAnim();
    void ChangeModel(int level);
    void ShowTargetAiObj();
    void MoveToPointListByTime(const glm::vec3& targetPos, float time, FlyDragonCallback action);
    // A null list moves nothing and queues nothing.
    void MoveToPointListByTime(const PointList* pointList, float time, FlyDragonCallback action);
    void MoveToPointListByTime(const PointList& pointList, float time, FlyDragonCallback action) {
        MoveToPointListByTime(&pointList, time, std::move(action));
    }
    void ResetChapter4FlyTimeSpeed(float time);
    void Stop();

    // The playing speed of the "fly" clip for a flight speed.
    static float FlyClipSpeed(float speed);
    // The sprite name part of a student model id ("1010" for 10006; "10014" for ids outside the list).
    static const char* StudentModelName(int modelID);
    // The dragon template of a chair level. The table's levels are 1, 5 and 9; a level between them
    // takes the model of the level below it, so a seat always has a dragon.
    static const char* ModelTemplate(int chairLev);

    // One frame of the arrival queue; Update runs it.
    void Tick();

protected:
    void Update() override { Tick(); }

private:
    // Shows the state's model alone and plays its clip, at `clipSpeed` when given.
    void show(FlyDrganState state, std::optional<float> clipSpeed);
    engine::GameObject* findSprite() const;
};

}  // namespace world

// The touch adverts: which of the five boosts the campus offers and when, the offer countdown, the boosts
// themselves and their end; each chapter keeps its five records in its save.
#pragma once

#include <functional>

#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "platform/PlayAdMgr.h"
#include "save/PlayerData.h"

namespace world {
class AILogic;
}

namespace progression {

class TouchAdMgr : public core::Singleton<TouchAdMgr> {
public:
    using Saves = save::Dict<save::TouchAdType, save::TouchAdSave>;

    Saves* AdSaveDic = nullptr;
    bool isBegin = false;
    int curEvent2 = 0;
    float curTime = 0;
    float waitExamineTime = 3;
    float waitInit = 3;
    float upspeedTime = 1;
    engine::Ref<world::AILogic> TransferAi;
    engine::Ref<engine::GameObject> FlyHorse;
    int classRoomCount = 0;
    int QueueCount = 0;

    // Set by tests: replaces the campus conditions of the entry test.
    static inline std::function<bool(save::TouchAdType)> conditionHook;

    // The advert placement of a kind, for its advert and its funnel analytics.
    static platform::E_AdsNameEnum PlacementOf(save::TouchAdType type);

    void Init();
    void ChangeScene();
    // The entry test of one record; starts the offer when it passes.
    bool EventPrecond(save::TouchAdSave& record);
    void StartEvent(save::TouchAdType type);
    void ShowTransferTouchAdUI(world::AILogic* student);
    void PauseEvent(save::TouchAdType type, bool pause);
    void BeginDisposeIng(save::TouchAdType type);
    void StopEvent(save::TouchAdType type);
    void FlyHorseEventOver();
    void UpSpeedClassRoom();
    void LoadFlyHorse();
    // The kind's campus condition (the fourth step of the entry test).
    bool Condition(save::TouchAdType type);
    // Extra enrolment: the share of open classrooms with an empty queue exceeds `prob1` percent.
    static bool EnoughEmptyQueues(int empty, int open, float prob1);
    // One frame of the loop; public so tests can drive it with their own frame time.
    void Tick(float dt);

protected:
    void Update() override;
    void OnDisable() override;

private:
    save::TouchAdSave* record(save::TouchAdType type);
    save::TouchAdSave* ownRecord(int own, save::TouchAdType type);
    int scene_ = 0;  // counts chapter switches, so a boost knows its chapter was left
    engine::Routine wisdom();
    engine::Routine shoppers();
    engine::Routine celebration();
    engine::Routine endRecruitLater();
    void endWisdom();
};

}  // namespace progression
